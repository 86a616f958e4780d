#include "platform/report/ReportEngine.h"

#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/TextLayout.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

constexpr int kMaxVariableDepth = 32;
// A text that does not fit its box is printed smaller, in these steps, down to this size.
constexpr double kMinFontSize = 5;
constexpr double kFontStep = 0.5;
constexpr double kEps = 1e-6;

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
            FReport.NotePrintedField(node.name, node.field);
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
    // Headers of the data bands running, to repeat, with the indent they print at.
    std::vector<std::pair<TfrxBand*, double>> FReprint;
    double FIndent = 0;                     // of the bands of a subreport flowing on sheets
    std::vector<TPreparedItem> FScratch;    // items of the counting pass, thrown away
    TfrxSubreport* FFlowingSubreport = nullptr;   // left out while its band is built
    // Texts without expressions come out the same every time: laid out once.
    struct ConstantText
    {
        TPreparedItem item;
        double bottom = 0;
    };
    QHash<const TfrxMemoView*, ConstantText> FConstantTexts;

    // An object of a band that came out taller than its box: the band's content below it
    // moves down. Items [itemBegin, itemEnd) are its own.
    struct Growth
    {
        double top = 0, bottom = 0, growth = 0;
        size_t itemBegin = 0, itemEnd = 0;
        bool text = false;
        double total = 0;                   // the growth with that of the objects above it
    };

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
        RunBandsOf(page);
        FinishSheet();
        FFlow = nullptr;
    }

    // The report title and the data bands of a page, into the current flow.
    void RunBandsOf(const TfrxReportPage* page)
    {
        if (TfrxBand* title = page->FindBand(TfrxBandKind::ReportTitle))
            PrintBand(title);
        for (const auto& child : page->Objects())
            if (child->Kind() == TfrxObjectKind::Band
                && static_cast<TfrxBand*>(child.get())->BandKind() == TfrxBandKind::MasterData)
                RunData(static_cast<TfrxBand*>(child.get()));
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
            // A sheet mostly holds about as many items as the one before it: reserving that
            // many spares the growing list moving every item again and again.
            if (!FOut.pages.empty())
                sheet.items.reserve(FOut.pages.back().items.size());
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
            RowChoice rows;
            for (const auto& child : FPage->Objects()) {
                if (child->Kind() == TfrxObjectKind::Band || !Shown(static_cast<TfrxView*>(child.get()), rows))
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
        for (const auto& [header, indent] : FReprint) {
            flow.left = FPage->leftMargin + indent;
            PlaceBand(header, false);
        }
        flow.left = FPage->leftMargin + FIndent;
    }

    void FinishSheet()
    {
        TfrxBand* footer = FPage->FindBand(TfrxBandKind::PageFooter);
        if (footer && footer->Visible()) {
            FFlow->cursor = FFlow->bottom;
            FFlow->left = FPage->leftMargin;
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
            if (band->header->startNewPage && FFlow->hasContent && FFlow->breaks) {
                BreakSheet();
            } else if (FFlow->hasContent && FFlow->breaks) {
                // Column heads never stay alone at the foot of a sheet.
                std::vector<TPreparedItem> none;
                const double need = BuildBand(band->header, false, none) + BuildBand(band, false, none);
                if (FFlow->cursor + need > FFlow->bottom + kEps)
                    BreakSheet();
            }
            PrintBand(band->header);
            if (band->header->reprintOnNewPage && FFlow->breaks)
                FReprint.push_back({band->header, FIndent});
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

    // Prints a band at the flow's cursor, starting a new sheet first when it does not fit;
    // a band taller than a whole sheet continues on the next ones.
    void PrintBand(TfrxBand* band)
    {
        if (!band->Visible())
            return;
        Flow& flow = *FFlow;
        if (flow.breaks) {
            if (TfrxSubreport* sub = FlowingSubreportOf(band)) {
                PrintAroundSubreport(band, sub);
                return;
            }
        }
        const bool needItems = FFinal || FSubreportDepth > 0;
        std::vector<TPreparedItem> items;
        double height = BuildBand(band, needItems, items);
        if (flow.breaks && flow.hasContent && flow.cursor + height > flow.bottom + kEps) {
            BreakSheet();
            // Built again on the new sheet, so that page numbers in it are the new ones.
            items.clear();
            height = BuildBand(band, needItems, items);
        }
        if (flow.breaks && flow.cursor + height > flow.bottom + kEps && !needItems) {
            // Split the same way in both passes: the counting pass needs the items too.
            items.clear();
            height = BuildBand(band, true, items);
        }
        PlaceItems(items, height);
    }

    // Places a built band at the cursor; what reaches below the sheet's foot continues at
    // the top of the next sheets (after the page header and the repeated column heads).
    void PlaceItems(std::vector<TPreparedItem>& items, double height)
    {
        Flow& flow = *FFlow;
        for (int sheets = 0; flow.breaks && flow.cursor + height > flow.bottom + kEps && sheets < 1000; ++sheets) {
            const double room = flow.bottom - flow.cursor;
            if (room < 1) {
                if (!flow.hasContent)
                    break;       // the sheet's heads leave no room: printed as it is
                BreakSheet();
                continue;
            }
            std::vector<TPreparedItem> rest;
            const double restHeight = SplitItems(items, room, height, rest);
            Append(items, flow.left, flow.cursor);
            flow.cursor += room;
            flow.hasContent = true;
            items = std::move(rest);
            height = restHeight;
            BreakSheet();
        }
        Append(items, flow.left, flow.cursor);
        flow.cursor += height;
        flow.hasContent = true;
    }

    // Cuts band-relative items at `cut`: `items` keeps what lies above, `rest` gets what lies
    // below, moved up by the cut. A text line is never cut: it goes whole to the part where
    // its foot lies. Returns the height of the rest.
    double SplitItems(std::vector<TPreparedItem>& items, double cut, double height, std::vector<TPreparedItem>& rest)
    {
        const ReportFonts& fonts = ReportFonts::Instance();
        double restHeight = height - cut;
        std::vector<TPreparedItem> kept;
        for (TPreparedItem& item : items) {
            const QRectF r = item.rect;
            const double top = std::min(r.top(), r.top() + r.height());
            const double bottom = std::max(r.top(), r.top() + r.height());
            if (bottom <= cut + kEps || (top < cut && (item.kind == TPreparedKind::Image || item.kind == TPreparedKind::CheckBox))) {
                kept.push_back(std::move(item));
                continue;
            }
            if (top >= cut - kEps) {
                item.rect.translate(0, -cut);
                restHeight = std::max(restHeight, bottom - cut);
                rest.push_back(std::move(item));
                continue;
            }
            TPreparedItem lower = item;
            if (item.kind == TPreparedKind::Line) {
                // The point where the line crosses the cut divides it.
                const double t = (cut - r.top()) / r.height();
                const QPointF at(r.left() + t * r.width(), cut);
                const QPointF p1 = r.topLeft(), p2(r.left() + r.width(), r.top() + r.height());
                const QPointF upperEnd = p1.y() < p2.y() ? p1 : p2, lowerEnd = p1.y() < p2.y() ? p2 : p1;
                item.rect = QRectF(upperEnd, QSizeF(at.x() - upperEnd.x(), at.y() - upperEnd.y()));
                lower.rect = QRectF(QPointF(at.x(), 0), QSizeF(lowerEnd.x() - at.x(), lowerEnd.y() - cut));
            } else {
                item.rect.setBottom(cut);
                lower.rect = QRectF(r.left(), 0, r.width(), bottom - cut);
            }
            if (item.kind == TPreparedKind::Text) {
                const double em = item.fontSize * kMmPerPt;
                const double offset = cut - r.top();
                std::vector<TPreparedRun> runs = std::move(item.runs);
                item.runs.clear();
                lower.runs.clear();
                double highest = 0;
                for (TPreparedRun& run : runs) {
                    if (run.y + fonts.Descent() * em <= offset + kEps) {
                        item.runs.push_back(run);
                        continue;
                    }
                    run.y -= float(offset);
                    highest = std::min(highest, run.y - fonts.Ascent() * em);
                    lower.runs.push_back(run);
                }
                // A line that began above the cut starts the continuation.
                if (highest < 0) {
                    for (TPreparedRun& run : lower.runs)
                        run.y -= float(highest);
                    lower.rect.setHeight(lower.rect.height() - highest);
                }
                // A part without lines is only the box: the text belongs to the other part.
                if (lower.runs.empty())
                    lower.text.clear();
                else if (item.runs.empty())
                    item.text.clear();
                else
                    item.fit |= pfContinued;
            }
            kept.push_back(std::move(item));
            restHeight = std::max(restHeight, lower.rect.bottom());
            rest.push_back(std::move(lower));
        }
        items = std::move(kept);
        return restHeight;
    }

    // The subreport of a band that holds a list, when the band is printed where sheets
    // break: its bands then flow on as the band's own (see PrintAroundSubreport).
    TfrxSubreport* FlowingSubreportOf(const TfrxBand* band) const
    {
        TfrxSubreport* found = nullptr;
        for (const auto& child : band->Objects()) {
            if (child->Kind() != TfrxObjectKind::Subreport || !child->Visible())
                continue;
            if (found)
                return nullptr;     // two side by side: printed together, in one block
            found = static_cast<TfrxSubreport*>(child.get());
        }
        return found && found->page && FSubreportDepth == 0 ? found : nullptr;
    }

    // A band with a subreport: the band's objects above the subreport, then the bands of the
    // subreport's page printed into this flow at the subreport's left edge (so that its rows
    // break across sheets and its column heads repeat), then the band's objects below it.
    void PrintAroundSubreport(TfrxBand* band, TfrxSubreport* sub)
    {
        Flow& flow = *FFlow;
        std::vector<TPreparedItem> items;
        FFlowingSubreport = sub;
        const double height = BuildBand(band, true, items);
        FFlowingSubreport = nullptr;
        const double subBottom = sub->Top() + sub->Height();
        std::vector<TPreparedItem> above, below;
        double aboveHeight = sub->Top();
        double firstBelow = height;
        for (TPreparedItem& item : items) {
            const double top = std::min(item.rect.top(), item.rect.bottom());
            if (top >= subBottom - kEps) {
                firstBelow = std::min(firstBelow, top);
                below.push_back(std::move(item));
            } else {
                aboveHeight = std::max(aboveHeight, std::max(item.rect.top(), item.rect.bottom()));
                above.push_back(std::move(item));
            }
        }
        // The space between the subreport and what follows it stays.
        const double belowTop = std::min(std::max(subBottom, aboveHeight), firstBelow);
        if (flow.hasContent && flow.cursor + aboveHeight > flow.bottom + kEps)
            BreakSheet();
        PlaceItems(above, aboveHeight);
        const double start = flow.cursor;
        const int sheet = FPageAll;
        const double indent = FIndent;
        const int savedLine = FLine;
        FIndent += sub->Left();
        flow.left += sub->Left();
        RunBandsOf(sub->page);
        FIndent = indent;
        flow.left -= sub->Left();
        FLine = savedLine;
        if (FPageAll == sheet)
            flow.cursor = std::max(flow.cursor, start + sub->Height() - (aboveHeight - sub->Top()));
        for (TPreparedItem& item : below)
            item.rect.translate(0, -belowTop);
        const double belowHeight = height - belowTop;
        if (flow.hasContent && flow.cursor + belowHeight > flow.bottom + kEps)
            BreakSheet();
        PlaceItems(below, belowHeight);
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
    // Objects that came out taller than their boxes push the band's content below them down
    // and stretch what reaches across their foot, and the band grows by as much.
    double BuildBand(TfrxBand* band, bool makeItems, std::vector<TPreparedItem>& items)
    {
        double height = band->height;
        std::vector<Growth> growths;
        std::vector<std::pair<double, double>> stretched;   // top and bottom of objects growing with the band
        std::vector<size_t> fillToBottom;
        const size_t first = items.size();
        RowChoice rows;
        for (const auto& child : band->Objects()) {
            if (child->Kind() == TfrxObjectKind::Band || child.get() == FFlowingSubreport)
                continue;
            auto* view = static_cast<TfrxView*>(child.get());
            if (!Shown(view, rows))
                continue;
            const bool memo = view->Kind() == TfrxObjectKind::Memo;
            const bool subreport = view->Kind() == TfrxObjectKind::Subreport;
            const bool grows = memo && band->stretch
                               && static_cast<TfrxMemoView*>(view)->stretchMode != TfrxStretchMode::None;
            if (!makeItems && !memo && !subreport)
                continue;
            const size_t before = items.size();
            const double bottom = BuildView(view, band, makeItems, items);
            const double boxBottom = view->Top() + view->Height();
            if (grows)
                stretched.push_back({view->Top(), bottom});
            else if (bottom > boxBottom + kEps)
                growths.push_back({view->Top(), boxBottom, bottom - boxBottom, before, items.size(), memo, 0});
            else if (band->stretch)
                stretched.push_back({view->Top(), bottom});
            // In the measuring pass the items are dropped again below, so only a kept
            // item may be remembered for growing to the band's bottom.
            if (makeItems && grows
                && static_cast<TfrxMemoView*>(view)->stretchMode == TfrxStretchMode::MaxHeight
                && items.size() > before)
                fillToBottom.push_back(before);
            if (!makeItems)
                items.resize(before);
        }
        if (!growths.empty()) {
            std::sort(growths.begin(), growths.end(), [](const Growth& a, const Growth& b) { return a.bottom < b.bottom; });
            for (Growth& g : growths)
                g.total = Displacement(growths, g.top) + g.growth;
            if (makeItems)
                Displace(items, first, growths);
            height += Displacement(growths, height);
            for (auto& [top, bottom] : stretched)
                bottom += Displacement(growths, top);
        }
        for (const auto& [top, bottom] : stretched)
            height = std::max(height, bottom);
        for (const size_t index : fillToBottom) {
            TPreparedItem& item = items[index];
            const double grow = height - item.rect.bottom();
            if (grow > kEps) {
                item.rect.setHeight(item.rect.height() + grow);
                ShiftRuns(item, grow);
            }
        }
        return height;
    }

    // Which way the letter-box row met last prints: box by box, or whole over the row.
    struct RowChoice
    {
        const TfrxBoxRow* row = nullptr;
        bool whole = false;
    };

    // Whether a view prints: its visibility and, for a letter-box row, whether its value
    // fits the boxes (one character each) or is longer and prints whole over the row.
    bool Shown(const TfrxView* view, RowChoice& choice)
    {
        if (view->Kind() != TfrxObjectKind::Memo)
            return view->Visible();
        const auto* memo = static_cast<const TfrxMemoView*>(view);
        const TfrxBoxRow* row = memo->boxRow.get();
        if (!row || !row->whole || !row->first)
            return memo->Visible();
        if (choice.row != row) {
            QString value;
            std::vector<quint8> styles;
            EvaluateMemo(row->whole, value, styles);
            choice = {row, value.size() > row->count};
        }
        return memo == row->whole ? choice.whole && row->first->Visible() : !choice.whole && memo->Visible();
    }

    // How far the content of a band at `y` moves down because objects above it grew.
    static double Displacement(const std::vector<Growth>& growths, double y)
    {
        double d = 0;
        for (const Growth& g : growths) {
            if (g.bottom > y + kEps)
                break;
            d = std::max(d, g.total);
        }
        return d;
    }

    static void Displace(std::vector<TPreparedItem>& items, size_t first, const std::vector<Growth>& growths)
    {
        auto ownerOf = [&](size_t index) -> const Growth* {
            for (const Growth& g : growths)
                if (index >= g.itemBegin && index < g.itemEnd)
                    return &g;
            return nullptr;
        };
        for (size_t i = first; i < items.size(); ++i) {
            TPreparedItem& item = items[i];
            QRectF& r = item.rect;
            const Growth* own = ownerOf(i);
            if (own && !own->text) {
                r.translate(0, Displacement(growths, own->top));   // the inside of a subreport moves as one
                continue;
            }
            const double y1 = r.top(), y2 = r.top() + r.height();
            const double d1 = Displacement(growths, y1);
            if (own) {
                // A text laid out taller than its box: down to the box's displaced foot.
                const double laid = r.height();
                const double foot = own->bottom + Displacement(growths, own->bottom);
                r.moveTop(y1 + d1);
                r.setHeight(std::max(laid, foot - r.top()));
                ShiftRuns(item, r.height() - laid);
                continue;
            }
            // A plain text (no frame, no fill) beside a grown one keeps its own box.
            const bool plainText = item.kind == TPreparedKind::Text && !item.frameSides && qAlpha(item.fill) == 0;
            if (item.kind == TPreparedKind::Image || item.kind == TPreparedKind::CheckBox || plainText) {
                r.translate(0, d1);
                continue;
            }
            const double d2 = Displacement(growths, y2);
            r.moveTop(y1 + d1);
            r.setHeight(y2 + d2 - r.top());
            if (item.kind == TPreparedKind::Text && d2 > d1)
                ShiftRuns(item, d2 - d1);
        }
    }

    // Moves the runs of a text whose box grew by `grow` mm to keep its vertical alignment.
    static void ShiftRuns(TPreparedItem& item, double grow)
    {
        const double shift = item.vAlign == 1 ? grow / 2 : item.vAlign == 2 ? grow : 0;
        if (shift == 0)
            return;
        for (TPreparedRun& run : item.runs)
            run.y += float(shift);
    }

    // Builds the item(s) of one view relative to its band; returns the view's bottom.
    double BuildView(TfrxView* view, TfrxBand* band, bool makeItems, std::vector<TPreparedItem>& items)
    {
        switch (view->Kind()) {
        case TfrxObjectKind::Memo:
            return BuildMemo(static_cast<TfrxMemoView*>(view), band, makeItems, items);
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

    struct FittedText
    {
        TextLayoutResult layout;
        double size = 0;
    };

    // Lays a text out at the largest size, going down in steps to a floor, at which it fits
    // its box: within the box's height (unless the box grows with its band), no line wider
    // than the box, no word broken between two characters. When no size fits, words may
    // break and a one-line text wraps; what does not fit even then is laid out at the floor
    // and needs a taller box. Nothing of the text is ever left out.
    static FittedText FitText(const TfrxMemoView* memo, const QString& text, const std::vector<quint8>& styles,
                              quint8 fontStyle, double innerWidth, double innerHeight, bool growsWithBand)
    {
        const int align = memo->hAlign == TfrxHAlign::Center ? 1 : memo->hAlign == TfrxHAlign::Right ? 2 : 0;
        const double size0 = memo->font.size;
        auto layoutAt = [&](double size, bool wrap) {
            return LayoutText(text, styles, size, fontStyle, innerWidth, wrap, align);
        };
        auto fits = [&](const TextLayoutResult& l, bool wrap, bool brokenWordsAllowed) {
            return (growsWithBand || l.height <= innerHeight + 0.01) && (brokenWordsAllowed || !l.brokenWord)
                   && (wrap || l.width <= innerWidth + 0.01);
        };
        FittedText first{layoutAt(size0, memo->wordWrap), size0};
        if (text.isEmpty() || innerWidth <= 0 || fits(first.layout, memo->wordWrap, false))
            return first;
        const double floor = std::min(size0, kMinFontSize);
        std::vector<double> sizes;
        for (double size = size0 - kFontStep; size > floor + kEps; size -= kFontStep)
            sizes.push_back(size);
        if (floor < size0)
            sizes.push_back(floor);
        for (const double size : sizes) {
            TextLayoutResult l = layoutAt(size, memo->wordWrap);
            if (fits(l, memo->wordWrap, false))
                return {std::move(l), size};
        }
        if (growsWithBand)
            return memo->wordWrap ? std::move(first) : FittedText{layoutAt(size0, true), size0};
        sizes.insert(sizes.begin(), size0);
        for (const double size : sizes) {
            TextLayoutResult l = layoutAt(size, true);
            if (fits(l, true, true))
                return {std::move(l), size};
        }
        return {layoutAt(floor, true), floor};
    }

    // Builds a text object; returns its bottom, below the box when its text needs more room.
    double BuildMemo(const TfrxMemoView* memo, const TfrxBand* band, bool makeItem, std::vector<TPreparedItem>& items)
    {
        const bool constant = memo->Compiled().constant;
        if (constant) {
            auto it = FConstantTexts.constFind(memo);
            if (it != FConstantTexts.constEnd()) {
                if (makeItem)
                    items.push_back(it->item);
                return it->bottom;
            }
        }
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
        const bool growsWithBand = band && band->stretch && memo->stretchMode != TfrxStretchMode::None;
        const double innerWidth = memo->Width() - 2 * memo->paddingX;
        FittedText fitted = FitText(memo, text, styles, fontStyle, innerWidth,
                                    memo->Height() - 2 * memo->paddingY, growsWithBand);
        TextLayoutResult& layout = fitted.layout;
        const double needed = layout.height + 2 * memo->paddingY;
        const double height = std::max(memo->Height(), needed);

        TPreparedItem item = BaseItem(memo, TPreparedKind::Text);
        item.rect.setHeight(height);
        item.text = std::move(text);
        item.fontSize = float(fitted.size);
        item.fontStyle = fontStyle;
        if (fitted.size < memo->font.size)
            item.fit |= pfShrunk;
        if (!growsWithBand && needed > memo->Height() + 0.01)
            item.fit |= pfOverflow;
        item.vAlign = quint8(memo->vAlign == TfrxVAlign::Center ? 1 : memo->vAlign == TfrxVAlign::Bottom ? 2 : 0);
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
        for (TPreparedRun& run : item.runs) {
            run.x += float(memo->paddingX);
            run.y += float(memo->paddingY + shift);
        }
        const double bottom = memo->Top() + height;
        if (constant)
            FConstantTexts.insert(memo, ConstantText{item, bottom});
        items.push_back(std::move(item));
        return bottom;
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
        RunBandsOf(sub->page);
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
