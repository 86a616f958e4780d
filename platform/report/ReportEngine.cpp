#include "platform/report/ReportEngine.h"

#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"
#include "platform/report/TextLayout.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

constexpr int kMaxVariableDepth = 32;

QRgb ToRgb(const QColor& color)
{
    return color.isValid() ? color.rgba() : 0;
}

class Engine : public ExprContext
{
public:
    Engine(TfrxReport& report, TPreparedReport& out) : FReport(report), FOut(out) {}

    void Run()
    {
        for (TfrxDBDataset* ds : FReport.DataSets())
            FTables.insert(ds->UserName().toCaseFolded(), ds);
        CollectSubreportPages(FReport);
        if (FReport.DoublePass() || UsesTotals()) {
            Pass(false);
            FKnownGroupTotals = FGroupCounts;
            FKnownTotal = FPageAll;
            FTotalsKnown = true;
        }
        const int firstSheet = FOut.Count();
        Pass(true);
        // Page numbers of the sheets as they came out (also without a counting pass).
        int group = -1;
        for (int i = firstSheet; i < FOut.Count(); ++i) {
            TPreparedPage& sheet = FOut.pages[i];
            if (sheet.page == 1)
                ++group;
            sheet.totalPages = FGroupCounts[std::max(group, 0)];
            sheet.totalPagesAll = FPageAll;
        }
    }

    // ExprContext
    ReportValue VariableValue(const QString& name, int depth) override
    {
        if (depth > kMaxVariableDepth)
            throw EExpressionError(QStringLiteral("proměnná %1 odkazuje sama na sebe").arg(name));
        bool found = false;
        const ExprPtr expr = FReport.Variables().Compiled(name, &found);
        if (!found || !expr)
            return ReportValue();
        return EvaluateExpression(*expr, *this, depth + 1);
    }

    ReportValue FieldValue(const ExprNode& node) override
    {
        auto it = FFieldCache.find(&node);
        if (it == FFieldCache.end()) {
            FieldRef ref;
            TfrxDBDataset* ds = FTables.value(node.name.toCaseFolded());
            if (!ds)
                throw EExpressionError(QStringLiteral("neznámý datový zdroj %1").arg(node.name));
            ref.table = ds->Table();
            if (ref.table && ref.table->IsOpen()) {
                ref.index = ref.table->FieldIndex(node.field);
                if (ref.index < 0)
                    throw EExpressionError(QStringLiteral("pole %1.\"%2\" neexistuje").arg(node.name, node.field));
            } else {
                ref.table = nullptr;
            }
            it = FFieldCache.insert(&node, ref);
        }
        if (!it->table || it->table->Eof())
            return ReportValue();
        return ReportValue::FromText(it->table->FieldText(it->index));
    }

    ReportValue SystemValue(SystemVariable variable) override
    {
        switch (variable) {
        case SystemVariable::Page: return ReportValue::FromInt(FGroupPage);
        case SystemVariable::PageAll: return ReportValue::FromInt(FPageAll);
        case SystemVariable::TotalPages: {
            const int group = int(FGroupCounts.size()) - 1;
            return ReportValue::FromInt(FTotalsKnown && group >= 0 && group < int(FKnownGroupTotals.size())
                                            ? FKnownGroupTotals[group] : 0);
        }
        case SystemVariable::TotalPagesAll: return ReportValue::FromInt(FTotalsKnown ? FKnownTotal : 0);
        case SystemVariable::Line: return ReportValue::FromInt(FLine);
        }
        return ReportValue();
    }

private:
    struct FieldRef
    {
        ReportDataset* table = nullptr;
        int index = -1;
    };
    // Where bands are being placed: a sheet of a page, or the inside of a subreport.
    struct Flow
    {
        double left = 0;
        double cursor = 0;
        double bottom = 0;          // where the page footer begins
        bool breaks = true;
        bool hasContent = false;
        std::vector<TPreparedItem>* items = nullptr;
    };

    TfrxReport& FReport;
    TPreparedReport& FOut;
    QHash<QString, TfrxDBDataset*> FTables;
    QHash<const ExprNode*, FieldRef> FFieldCache;
    QSet<const TfrxReportPage*> FSubreportPages;
    QHash<qint64, int> FImageIndex;

    bool FFinal = false;
    bool FTotalsKnown = false;
    std::vector<int> FKnownGroupTotals;
    int FKnownTotal = 0;
    std::vector<int> FGroupCounts;
    int FPageAll = 0;
    int FGroupPage = 0;
    int FLine = 0;
    int FSubreportDepth = 0;

    TfrxReportPage* FPage = nullptr;
    Flow* FFlow = nullptr;
    std::vector<TfrxBand*> FReprint;        // headers of the data bands running, to repeat
    std::vector<TPreparedItem> FScratch;    // items of the counting pass, thrown away

    void CollectSubreportPages(const TfrxComponent& parent)
    {
        for (const auto& child : parent.Objects()) {
            if (child->Kind() == TfrxObjectKind::Subreport) {
                auto* sub = static_cast<TfrxSubreport*>(child.get());
                if (!sub->page)
                    sub->page = FReport.FindPage(sub->pageName);
                if (sub->page)
                    FSubreportPages.insert(sub->page);
            }
            CollectSubreportPages(*child);
        }
    }

    static bool UsesTotalsIn(const TfrxComponent& parent)
    {
        for (const auto& child : parent.Objects()) {
            if (child->Kind() == TfrxObjectKind::Memo
                && static_cast<const TfrxMemoView*>(child.get())->Compiled().usesTotals)
                return true;
            if (UsesTotalsIn(*child))
                return true;
        }
        return false;
    }

    bool UsesTotals() const
    {
        if (UsesTotalsIn(FReport))
            return true;
        const TfrxVariables& vars = FReport.Variables();
        for (int i = 0; i < vars.Count(); ++i) {
            if (vars.IsCategory(i))
                continue;
            try {
                if (ExprPtr expr = vars.Compiled(vars.Name(i))) {
                    ExprReferences refs;
                    CollectReferences(*expr, refs);
                    if (refs.usesTotals)
                        return true;
                }
            } catch (const EExpressionError&) {
            }
        }
        return false;
    }

    void Pass(bool final)
    {
        FFinal = final;
        FGroupCounts.clear();
        FPageAll = 0;
        FGroupPage = 0;
        FFieldCache.clear();
        for (int i = 1; i < FReport.PagesCount(); ++i) {
            TfrxPage* page = FReport.Pages(i);
            if (page->Kind() != TfrxObjectKind::ReportPage || !page->Visible())
                continue;
            auto* reportPage = static_cast<TfrxReportPage*>(page);
            if (FSubreportPages.contains(reportPage))
                continue;
            RunPage(reportPage);
        }
    }

    void RunPage(TfrxReportPage* page)
    {
        FPage = page;
        if (page->resetPageNumbers || FGroupCounts.empty())
            FGroupCounts.push_back(0);
        Flow flow;
        FFlow = &flow;
        NewSheet();
        if (TfrxBand* title = page->FindBand(TfrxBandKind::ReportTitle))
            PrintBand(title);
        for (const auto& child : page->Objects())
            if (child->Kind() == TfrxObjectKind::Band
                && static_cast<TfrxBand*>(child.get())->BandKind() == TfrxBandKind::MasterData)
                RunData(static_cast<TfrxBand*>(child.get()));
        FinishSheet();
        FFlow = nullptr;
    }

    void NewSheet()
    {
        ++FPageAll;
        FGroupPage = ++FGroupCounts.back();
        Flow& flow = *FFlow;
        if (FFinal) {
            TPreparedPage sheet;
            sheet.name = FPage->Name();
            sheet.width = FPage->PaperWidth();
            sheet.height = FPage->PaperHeight();
            sheet.landscape = FPage->landscape;
            sheet.page = FGroupPage;
            sheet.pageAll = FPageAll;
            FOut.pages.push_back(std::move(sheet));
            flow.items = &FOut.pages.back().items;
        } else {
            FScratch.clear();
            flow.items = &FScratch;
        }
        flow.left = FPage->leftMargin;
        flow.cursor = FPage->topMargin;
        flow.breaks = true;
        flow.hasContent = false;
        const TfrxBand* footer = FPage->FindBand(TfrxBandKind::PageFooter);
        flow.bottom = FPage->PaperHeight() - FPage->bottomMargin
                      - (footer && footer->Visible() ? footer->height : 0);
        if (FFinal) {
            // Views placed straight on the page: on every sheet of it, at fixed places.
            for (const auto& child : FPage->Objects()) {
                if (child->Kind() == TfrxObjectKind::Band || !child->Visible())
                    continue;
                std::vector<TPreparedItem> items;
                BuildView(static_cast<TfrxView*>(child.get()), nullptr, true, items);
                for (TPreparedItem& item : items) {
                    item.rect.translate(FPage->leftMargin, FPage->topMargin);
                    flow.items->push_back(std::move(item));
                }
            }
        }
        if (TfrxBand* header = FPage->FindBand(TfrxBandKind::PageHeader))
            PlaceBand(header, false);
        for (TfrxBand* header : FReprint)
            PlaceBand(header, false);
    }

    void FinishSheet()
    {
        TfrxBand* footer = FPage->FindBand(TfrxBandKind::PageFooter);
        if (footer && footer->Visible()) {
            FFlow->cursor = FFlow->bottom;
            PlaceBand(footer, false);
        }
    }

    void BreakSheet()
    {
        FinishSheet();
        NewSheet();
    }

    ReportDataset* TableOf(const TfrxBand* band, bool& bound)
    {
        bound = !band->datasetName.isEmpty();
        if (!bound)
            return nullptr;
        TfrxDBDataset* ds = FTables.value(band->datasetName.toCaseFolded());
        ReportDataset* table = ds ? ds->Table() : nullptr;
        return table && table->IsOpen() ? table : nullptr;
    }

    void RunData(TfrxBand* band)
    {
        if (!band->Visible())
            return;
        bool bound = false;
        ReportDataset* table = TableOf(band, bound);
        if (bound && !table)
            return;   // no table or an unopened one: nothing to print
        QString masterValue;
        int detailLinkIndex = -1;
        if (table && !band->linkDetailField.isEmpty()) {
            detailLinkIndex = table->FieldIndex(band->linkDetailField);
            masterValue = MasterLinkValue(band);
        }
        auto matches = [&]() {
            return detailLinkIndex < 0 || table->FieldText(detailLinkIndex) == masterValue;
        };
        auto skipToMatch = [&]() {
            while (!table->Eof() && !matches())
                table->Next();
        };
        int row = 0;
        auto atEnd = [&]() { return table ? table->Eof() : row >= band->rowCount; };
        auto advance = [&]() {
            ++row;
            if (table) {
                table->Next();
                skipToMatch();
            }
        };
        if (table) {
            table->First();
            skipToMatch();
        }
        if (atEnd())
            return;
        const int savedLine = FLine;
        const size_t reprintDepth = FReprint.size();
        if (band->header && band->header->Visible()) {
            if (band->header->startNewPage && FFlow->hasContent && FFlow->breaks)
                BreakSheet();
            PrintBand(band->header);
            if (band->header->reprintOnNewPage && FFlow->breaks)
                FReprint.push_back(band->header);
        }
        FLine = 0;
        while (!atEnd()) {
            ++FLine;
            if (band->startNewPage && FFlow->hasContent && FFlow->breaks)
                BreakSheet();
            PrintBand(band);
            for (TfrxBand* detail : band->details) {
                const int line = FLine;
                RunData(detail);
                FLine = line;
            }
            advance();
        }
        FReprint.resize(reprintDepth);
        if (band->footer && band->footer->Visible())
            PrintBand(band->footer);
        FLine = savedLine;
    }

    QString MasterLinkValue(const TfrxBand* detail)
    {
        const TfrxComponent* parent = detail->Parent();
        if (!parent || parent->Kind() != TfrxObjectKind::Band)
            return QString();
        bool bound = false;
        ReportDataset* master = TableOf(static_cast<const TfrxBand*>(parent), bound);
        return master ? master->FieldText(detail->linkMasterField) : QString();
    }

    // Prints a band at the flow's cursor, starting a new sheet first when it does not fit.
    void PrintBand(TfrxBand* band)
    {
        if (!band->Visible())
            return;
        Flow& flow = *FFlow;
        const bool needItems = FFinal || FSubreportDepth > 0;
        std::vector<TPreparedItem> items;
        double height = BuildBand(band, needItems, items);
        if (flow.breaks && flow.hasContent && flow.cursor + height > flow.bottom + 1e-6) {
            BreakSheet();
            // Built again on the new sheet, so that page numbers in it are the new ones.
            items.clear();
            height = BuildBand(band, needItems, items);
        }
        Append(items, flow.left, flow.cursor);
        flow.cursor += height;
        flow.hasContent = true;
    }

    // Prints a page header or footer at the cursor, with no break.
    void PlaceBand(TfrxBand* band, bool content)
    {
        if (!band->Visible())
            return;
        std::vector<TPreparedItem> items;
        const double height = BuildBand(band, FFinal, items);
        Append(items, FFlow->left, FFlow->cursor);
        FFlow->cursor += height;
        if (content)
            FFlow->hasContent = true;
    }

    void Append(std::vector<TPreparedItem>& items, double dx, double dy)
    {
        for (TPreparedItem& item : items) {
            item.rect.translate(dx, dy);
            FFlow->items->push_back(std::move(item));
        }
    }

    // Builds the items of a band relative to its top-left corner and returns its height.
    double BuildBand(TfrxBand* band, bool makeItems, std::vector<TPreparedItem>& items)
    {
        double height = band->height;
        bool measure = makeItems || band->stretch;
        if (!measure) {
            for (const auto& child : band->Objects())
                if (child->Kind() == TfrxObjectKind::Subreport && child->Visible())
                    measure = true;
            if (!measure)
                return height;
        }
        std::vector<std::pair<const TfrxMemoView*, size_t>> fillToBottom;
        for (const auto& child : band->Objects()) {
            if (child->Kind() == TfrxObjectKind::Band || !child->Visible())
                continue;
            auto* view = static_cast<TfrxView*>(child.get());
            const bool memo = view->Kind() == TfrxObjectKind::Memo;
            const bool grows = memo && band->stretch
                               && static_cast<TfrxMemoView*>(view)->stretchMode != TfrxStretchMode::None;
            if (!makeItems && !grows && view->Kind() != TfrxObjectKind::Subreport)
                continue;
            const size_t before = items.size();
            const double bottom = BuildView(view, band, makeItems, items);
            if (band->stretch || view->Kind() == TfrxObjectKind::Subreport)
                height = std::max(height, bottom);
            // In the measuring pass the items are dropped again below, so only a kept
            // item may be remembered for growing to the band's bottom.
            if (makeItems && grows
                && static_cast<TfrxMemoView*>(view)->stretchMode == TfrxStretchMode::MaxHeight
                && items.size() > before)
                fillToBottom.push_back({static_cast<TfrxMemoView*>(view), before});
            if (!makeItems)
                items.resize(before);
        }
        for (const auto& [memo, index] : fillToBottom) {
            TPreparedItem& item = items[index];
            const double grow = height - memo->Top() - item.rect.height();
            if (grow > 1e-6) {
                item.rect.setHeight(item.rect.height() + grow);
                AlignVertically(*memo, item, grow);
            }
        }
        return height;
    }

    // Moves the runs of a memo whose box grew by `grow` mm to keep its vertical alignment.
    static void AlignVertically(const TfrxMemoView& memo, TPreparedItem& item, double grow)
    {
        double shift = 0;
        if (memo.vAlign == TfrxVAlign::Center)
            shift = grow / 2;
        else if (memo.vAlign == TfrxVAlign::Bottom)
            shift = grow;
        for (TPreparedRun& run : item.runs)
            run.y += float(shift);
    }

    // Builds the item(s) of one view relative to its band; returns the view's bottom.
    double BuildView(TfrxView* view, TfrxBand* band, bool makeItems, std::vector<TPreparedItem>& items)
    {
        switch (view->Kind()) {
        case TfrxObjectKind::Memo:
            return BuildMemo(static_cast<TfrxMemoView*>(view), band, items);
        case TfrxObjectKind::CheckBox: {
            auto* box = static_cast<TfrxCheckBoxView*>(view);
            TPreparedItem item = BaseItem(view, TPreparedKind::CheckBox);
            item.checked = box->checked;
            try {
                if (ExprPtr expr = box->CompiledExpression())
                    item.checked = EvaluateExpression(*expr, *this).IsTrue();
            } catch (const EExpressionError&) {
                item.checked = false;
            }
            item.checkStyle = quint8(box->checkStyle);
            item.frameSides = box->frame.sides;
            item.frameWidth = float(box->frame.width);
            item.frameColor = ToRgb(box->frame.color);
            item.color = ToRgb(box->color);
            items.push_back(std::move(item));
            break;
        }
        case TfrxObjectKind::Line: {
            auto* line = static_cast<TfrxLineView*>(view);
            TPreparedItem item = BaseItem(view, TPreparedKind::Line);
            item.frameWidth = float(line->lineWidth);
            item.frameColor = ToRgb(line->color);
            items.push_back(std::move(item));
            return view->Top() + std::max(0.0, view->Height());
        }
        case TfrxObjectKind::Shape: {
            auto* shape = static_cast<TfrxShapeView*>(view);
            TPreparedItem item = BaseItem(view, TPreparedKind::Rect);
            item.frameSides = shape->frame.sides;
            item.frameWidth = float(shape->frame.width);
            item.frameColor = ToRgb(shape->frame.color);
            item.fill = ToRgb(shape->fill);
            items.push_back(std::move(item));
            break;
        }
        case TfrxObjectKind::Picture: {
            auto* picture = static_cast<TfrxPictureView*>(view);
            if (picture->image.isNull())
                break;
            TPreparedItem item = BaseItem(view, TPreparedKind::Image);
            const qint64 key = picture->image.cacheKey();
            auto it = FImageIndex.find(key);
            if (it == FImageIndex.end()) {
                it = FImageIndex.insert(key, int(FOut.images.size()));
                FOut.images.push_back(picture->image);
            }
            item.imageIndex = *it;
            if (picture->keepAspectRatio && picture->image.width() > 0 && picture->image.height() > 0) {
                const double ratio = double(picture->image.width()) / picture->image.height();
                QRectF r = item.rect;
                if (r.width() / r.height() > ratio) {
                    const double w = r.height() * ratio;
                    r.setX(r.x() + (r.width() - w) / 2);
                    r.setWidth(w);
                } else {
                    const double h = r.width() / ratio;
                    r.setY(r.y() + (r.height() - h) / 2);
                    r.setHeight(h);
                }
                item.rect = r;
            }
            items.push_back(std::move(item));
            break;
        }
        case TfrxObjectKind::Subreport:
            return BuildSubreport(static_cast<TfrxSubreport*>(view), items);
        default:
            break;
        }
        (void)makeItems;
        (void)band;
        return view->Top() + view->Height();
    }

    static TPreparedItem BaseItem(const TfrxView* view, TPreparedKind kind)
    {
        TPreparedItem item;
        item.kind = kind;
        item.name = view->Name();
        item.rect = QRectF(view->Left(), view->Top(), view->Width(), view->Height());
        return item;
    }

    void EvaluateMemo(const TfrxMemoView* memo, QString& text, std::vector<quint8>& styles)
    {
        const CompiledText& compiled = memo->Compiled();
        for (const TextSegment& seg : compiled.segments) {
            QString part;
            if (!seg.isExpression) {
                part = seg.text;
            } else if (!seg.expression) {
                part = ExpressionErrorText(seg.error);
            } else {
                try {
                    part = EvaluateExpression(*seg.expression, *this).ToText();
                } catch (const EExpressionError& e) {
                    part = ExpressionErrorText(e.Message());
                }
            }
            if (compiled.rich) {
                if (seg.isExpression)
                    styles.insert(styles.end(), part.size(), seg.style);
                else
                    styles.insert(styles.end(), seg.styles.begin(), seg.styles.end());
            }
            text += part;
        }
    }

    double BuildMemo(const TfrxMemoView* memo, const TfrxBand* band, std::vector<TPreparedItem>& items)
    {
        QString text;
        std::vector<quint8> styles;
        EvaluateMemo(memo, text, styles);
        quint8 fontStyle = 0;
        if (memo->font.bold)
            fontStyle |= tsBold;
        if (memo->font.italic)
            fontStyle |= tsItalic;
        if (memo->font.underline)
            fontStyle |= tsUnderline;
        const double innerWidth = memo->Width() - 2 * memo->paddingX;
        const int align = memo->hAlign == TfrxHAlign::Center ? 1 : memo->hAlign == TfrxHAlign::Right ? 2 : 0;
        TextLayoutResult layout = LayoutText(text, styles, memo->font.size, fontStyle, innerWidth,
                                             memo->wordWrap, align);
        double height = memo->Height();
        if (band && band->stretch && memo->stretchMode != TfrxStretchMode::None)
            height = std::max(height, layout.height + 2 * memo->paddingY);

        TPreparedItem item = BaseItem(memo, TPreparedKind::Text);
        item.rect.setHeight(height);
        item.text = std::move(text);
        item.fontSize = float(memo->font.size);
        item.fontStyle = fontStyle;
        item.color = ToRgb(memo->font.color);
        item.frameSides = memo->frame.sides;
        item.frameWidth = float(memo->frame.width);
        item.frameColor = ToRgb(memo->frame.color);
        item.fill = ToRgb(memo->fill);
        const double innerHeight = height - 2 * memo->paddingY;
        double shift = 0;
        if (layout.height < innerHeight) {
            if (memo->vAlign == TfrxVAlign::Center)
                shift = (innerHeight - layout.height) / 2;
            else if (memo->vAlign == TfrxVAlign::Bottom)
                shift = innerHeight - layout.height;
        }
        item.runs = std::move(layout.runs);
        const double lineHeight = LineHeightMm(memo->font.size);
        const float firstBaseline = item.runs.empty() ? 0 : item.runs.front().y;
        // Lines that fall below the box are not printed (the first line always is).
        const double limit = height - memo->paddingY + 0.25 * lineHeight;
        auto out = std::remove_if(item.runs.begin(), item.runs.end(), [&](const TPreparedRun& run) {
            return run.y > firstBaseline + 0.01f && memo->paddingY + shift + run.y > limit;
        });
        item.runs.erase(out, item.runs.end());
        for (TPreparedRun& run : item.runs) {
            run.x += float(memo->paddingX);
            run.y += float(memo->paddingY + shift);
        }
        items.push_back(std::move(item));
        return memo->Top() + height;
    }

    double BuildSubreport(TfrxSubreport* sub, std::vector<TPreparedItem>& items)
    {
        if (!sub->page || FSubreportDepth > 8)
            return sub->Top() + sub->Height();
        Flow inner;
        inner.left = 0;
        inner.cursor = 0;
        inner.breaks = false;
        std::vector<TPreparedItem> innerItems;
        inner.items = &innerItems;
        Flow* outer = FFlow;
        FFlow = &inner;
        ++FSubreportDepth;
        const int savedLine = FLine;
        if (TfrxBand* title = sub->page->FindBand(TfrxBandKind::ReportTitle))
            PrintBand(title);
        for (const auto& child : sub->page->Objects())
            if (child->Kind() == TfrxObjectKind::Band
                && static_cast<TfrxBand*>(child.get())->BandKind() == TfrxBandKind::MasterData)
                RunData(static_cast<TfrxBand*>(child.get()));
        FLine = savedLine;
        --FSubreportDepth;
        FFlow = outer;
        for (TPreparedItem& item : innerItems) {
            item.rect.translate(sub->Left(), sub->Top());
            items.push_back(std::move(item));
        }
        return sub->Top() + std::max(sub->Height(), inner.cursor);
    }
};

} // namespace

void RunReportEngine(TfrxReport& report, TPreparedReport& out)
{
    Engine engine(report, out);
    engine.Run();
}
