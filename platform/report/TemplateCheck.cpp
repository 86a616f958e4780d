/*
 * Checks report templates in two independent passes. The static pass (Checker) walks a loaded
 * report's component tree and verifies several things: every variable, dataset, field and function
 * named by memo texts, check boxes, band datasets, band links and variable values is declared or
 * known, and pages, objects and bands fit their sheets. The long-value pass fills blank variables
 * and every declared dataset with long values, prepares the report each round, and counts the
 * non-blank characters of text items that end up below their sheet. ForEachReport loads every
 * report listed in a module's module.xml and hands it to a callback, which the module-level
 * functions use. Every problem is one string, prefixed with the report's name where one is known.
 */
#include "platform/report/TemplateCheck.h"

#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataModule.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportMemoryTable.h"
#include "platform/report/TemplateShared.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Lengths that differ by less are equal: a band as tall as its room fits.
constexpr double kTolerance = 0.01;

// Collects the static problems of one report into FProblems. Run is the entry point: it walks the
// objects, then checks heights, then checks the expressions of the report's variables.
class Checker
{
public:
    explicit Checker(const TfrxReport& report) : FReport(report) {}

    QStringList Run()
    {
        // The page name starts empty and is taken from each ReportPage that Walk reaches, so
        // objects above any page are described without one.
        Walk(FReport, QString());
        CheckHeights();
        const TfrxVariables& vars = FReport.Variables();
        // Categories and variables whose value is blank are skipped because they hold no
        // expression. The long-value pass fills exactly these blank, non-category variables.
        for (int i = 0; i < vars.Count(); ++i) {
            if (vars.IsCategory(i) || vars.Value(i).trimmed().isEmpty())
                continue;
            const QString where = QStringLiteral("proměnná %1").arg(vars.Name(i));
            try {
                // A null compiled expression leaves nothing to check. A parse failure arrives as
                // EExpressionError and becomes a problem for this variable instead of ending the
                // run.
                if (ExprPtr expr = vars.Compiled(vars.Name(i)))
                    CheckExpression(*expr, where);
            } catch (const EExpressionError& e) {
                Problem(where, e.Message());
            }
        }
        return FProblems;
    }

private:
    const TfrxReport& FReport;
    QStringList FProblems;

    void Problem(const QString& where, const QString& what)
    {
        // Each problem reads "report: where: what", so problems gathered from several reports of
        // one module stay apart.
        FProblems.append(QStringLiteral("%1: %2: %3").arg(FReport.Name(), where, what));
    }

    // Dataset names compare case-insensitively. The returned pointer points into the report's
    // declaration list, which the checker only reads.
    const TfrxDatasetDeclaration* Declared(const QString& userName) const
    {
        for (const TfrxDatasetDeclaration& decl : FReport.DeclaredDatasets())
            if (decl.userName.compare(userName, Qt::CaseInsensitive) == 0)
                return &decl;
        return nullptr;
    }

    // An undeclared dataset is reported once and its field is then not looked at. Field names also
    // compare case-insensitively.
    void CheckField(const QString& dataset, const QString& field, const QString& where)
    {
        const TfrxDatasetDeclaration* decl = Declared(dataset);
        if (!decl)
            Problem(where, QStringLiteral("datový zdroj \"%1\" není deklarován").arg(dataset));
        else if (!decl->fields.contains(field, Qt::CaseInsensitive))
            Problem(where, QStringLiteral("pole \"%1\" zdroje \"%2\" není deklarováno").arg(field, dataset));
    }

    // CollectReferences fills refs with variable names, (dataset, field) pairs and function names.
    // A name beginning with a blank is reported even when IndexOf finds it, because the loader
    // gives category names a leading blank, so such a name is a category and not a variable.
    void CheckExpression(const ExprNode& expr, const QString& where)
    {
        ExprReferences refs;
        CollectReferences(expr, refs);
        for (const QString& name : refs.variables)
            if (FReport.Variables().IndexOf(name) < 0 || name.startsWith(QLatin1Char(' ')))
                Problem(where, QStringLiteral("proměnná \"%1\" není deklarována").arg(name));
        for (const auto& [dataset, field] : refs.fields)
            CheckField(dataset, field, where);
        for (const QString& function : refs.functions)
            if (!IsKnownFunction(function))
                Problem(where, QStringLiteral("neznámá funkce %1").arg(function));
    }

    // Unnamed objects get a generic label. The page suffix is left out when no page encloses the
    // object.
    static QString Describe(const TfrxComponent& object, const QString& page)
    {
        const QString name = object.Name().isEmpty() ? QStringLiteral("objekt bez názvu") : object.Name();
        return page.isEmpty() ? name : QStringLiteral("%1 (stránka %2)").arg(name, page);
    }

    static QString DescribeBand(const TfrxBand& band, const QString& page)
    {
        // The array is indexed by the numeric value of BandKind, so its order has to follow the
        // enum's order.
        static const char* const kinds[] = {"reportTitle", "pageHeader", "pageFooter", "header",
                                            "masterData", "detailData", "footer"};
        const QString name = band.Name().isEmpty() ? QStringLiteral("pás %1").arg(QLatin1String(kinds[int(band.BandKind())]))
                                                   : band.Name();
        // Unlike Describe, a band's description always names its page.
        return QStringLiteral("%1 (stránka %2)").arg(name, page);
    }

    // The room for bands on a sheet of a page: its paper less its margins, page header and
    // page footer, as the engine lays a sheet out.
    static double Room(const TfrxReportPage& page)
    {
        // Worked example: paper 297, margins 10 and 10, a page header of 20 and a page footer of
        // 15 leave 297 − 20 − 20 − 15 = 242 for the other bands.
        double room = page.PaperHeight() - page.topMargin - page.bottomMargin;
        for (const TfrxBandKind kind : {TfrxBandKind::PageHeader, TfrxBandKind::PageFooter})
            if (const TfrxBand* band = page.FindBand(kind))
                room -= band->height;
        return room;
    }

    // Pages and bands that cannot fit their sheet: a page whose header and footer leave no
    // room, an object placed on a page below its printable area, a band taller than the
    // room, and a row of a table taller than the room left below its repeated heads. A page
    // printed inside another page's subreport takes its room from that page.
    void CheckHeights()
    {
        // hosts maps a page shown by a subreport to the page holding that subreport. The host is
        // null when the subreport sits outside any page.
        QHash<const TfrxReportPage*, const TfrxReportPage*> hosts;
        std::function<void(const TfrxComponent&, const TfrxReportPage*)> findHosts = [&](const TfrxComponent& parent,
                                                                                          const TfrxReportPage* page) {
            for (const auto& child : parent.Objects()) {
                if (child->Kind() == TfrxObjectKind::Subreport) {
                    const auto* sub = static_cast<const TfrxSubreport*>(child.get());
                    // ResolveSubreports sets sub->page after loading; when it is null, the page is
                    // looked up by name. A subreport showing its own page is not recorded, so a
                    // page never hosts itself.
                    if (const TfrxReportPage* inner = sub->page ? sub->page : FReport.FindPage(sub->pageName))
                        if (inner != page)
                            hosts.insert(inner, page);
                }
                // The recursion reaches every object and carries the innermost enclosing page down
                // to it.
                findHosts(*child, child->Kind() == TfrxObjectKind::ReportPage ? static_cast<const TfrxReportPage*>(child.get())
                                                                               : page);
            }
        };
        findHosts(FReport, nullptr);
        for (const auto& child : FReport.Objects()) {
            if (child->Kind() != TfrxObjectKind::ReportPage)
                continue;
            const auto* page = static_cast<const TfrxReportPage*>(child.get());
            const TfrxReportPage* sheet = page;
            // Follows the chain of hosts to the outermost page, stopping at a null host or after 8
            // steps, so a cycle of subreports still ends. Example: C is shown on B and B is shown
            // on A, so the sheet goes C → B → A and A's room is used for C's bands.
            for (int depth = 0; hosts.contains(sheet) && hosts.value(sheet) && depth < 8; ++depth)
                sheet = hosts.value(sheet);
            const double room = Room(*sheet);
            const QString where = QStringLiteral("stránka %1").arg(page->Name());
            // When no room is left, no band can fit, so the object and band checks of this page
            // are skipped.
            if (room <= kTolerance) {
                Problem(where, QStringLiteral("okraje, záhlaví a zápatí stránky nenechávají na listu místo pro pásy"));
                continue;
            }
            // Loose objects are judged against the page's own paper and margins. The page header
            // and page footer do not reduce this area, since these objects are not laid out among
            // the bands.
            const double area = page->PaperHeight() - page->topMargin - page->bottomMargin;
            // Every non-band child of a page is treated as a view.
            for (const auto& object : page->Objects()) {
                if (object->Kind() == TfrxObjectKind::Band)
                    continue;
                const auto* view = static_cast<const TfrxView*>(object.get());
                // std::max keeps the top edge when the height is negative, as for a line drawn
                // upward. Example: top 280 and height −10 give a bottom of 280.
                const double bottom = std::max(view->Top(), view->Top() + view->Height());
                // Example: an area of 277 and a bottom of 280 give the message 3.0 mm below an
                // area of 277.0 mm.
                if (bottom > area + kTolerance)
                    Problem(Describe(*view, page->Name()),
                            QStringLiteral("sahá %1 mm pod tisknutelnou plochu listu (%2 mm)")
                                .arg(Mm(bottom - area), Mm(area)));
            }
            // Top-level bands start with no repeated heads above them.
            CheckBandHeights(*page, page->Name(), room, 0);
        }
    }

    // `heads`: the height of the repeated heads of the tables around `parent`'s data bands.
    void CheckBandHeights(const TfrxComponent& parent, const QString& page, double room, double heads)
    {
        for (const auto& child : parent.Objects()) {
            if (child->Kind() != TfrxObjectKind::Band)
                continue;
            const auto* band = static_cast<const TfrxBand*>(child.get());
            // Page headers and page footers have already been taken out of the room by Room.
            if (band->BandKind() == TfrxBandKind::PageHeader || band->BandKind() == TfrxBandKind::PageFooter)
                continue;
            // own is the height of this data band's header when that header reprints on each new
            // sheet, because every continued sheet repeats it above the rows.
            const double own = band->IsData() && band->header && band->header->reprintOnNewPage ? band->header->height : 0;
            // A band taller than the whole room is reported only as such. Otherwise a data row
            // must fit below all repeated heads. Example: room 242, outer heads 20, own header 10
            // and a row of 215 give 245 > 242.01, so the row is reported.
            if (band->height > room + kTolerance)
                Problem(DescribeBand(*band, page), QStringLiteral("pás je vysoký %1 mm, na list se vejde nejvýše %2 mm")
                                                       .arg(Mm(band->height), Mm(room)));
            else if (band->IsData() && band->height + heads + own > room + kTolerance)
                Problem(DescribeBand(*band, page),
                        QStringLiteral("řádek vysoký %1 mm se pod opakované hlavičky tabulky (%2 mm) na list nevejde "
                                       "(místo %3 mm)")
                            .arg(Mm(band->height), Mm(heads + own), Mm(room)));
            // Only data bands recurse. Their nested header, footer and detail bands then see the
            // heads accumulated so far, so a detail row must fit below both the master's head and
            // its own.
            if (band->IsData())
                CheckBandHeights(*band, page, room, heads + own);
        }
    }

    static QString Mm(double value)
    {
        // One decimal, e.g. 3.04 becomes "3.0".
        return QString::number(value, 'f', 1);
    }

    // Depth-first over the whole tree. The page name switches at each ReportPage, so nested
    // objects are described with their own page.
    void Walk(const TfrxComponent& parent, const QString& page)
    {
        for (const auto& child : parent.Objects()) {
            const QString pageName = child->Kind() == TfrxObjectKind::ReportPage ? child->Name() : page;
            const QString where = Describe(*child, pageName);
            switch (child->Kind()) {
            case TfrxObjectKind::Memo: {
                const auto* memo = static_cast<const TfrxMemoView*>(child.get());
                // A memo's compiled text alternates plain and expression segments. An expression
                // segment without a parsed expression carries its parse error in seg.error.
                for (const TextSegment& seg : memo->Compiled().segments) {
                    if (!seg.isExpression)
                        continue;
                    if (!seg.expression)
                        Problem(where, seg.error);
                    else
                        CheckExpression(*seg.expression, where);
                }
                break;
            }
            case TfrxObjectKind::CheckBox:
                try {
                    // A check box with a fixed state yields no expression (null). An expression
                    // that fails to compile throws, and that is turned into a problem here.
                    if (ExprPtr expr = static_cast<const TfrxCheckBoxView*>(child.get())->CompiledExpression())
                        CheckExpression(*expr, where);
                } catch (const EExpressionError& e) {
                    Problem(where, e.Message());
                }
                break;
            case TfrxObjectKind::Band: {
                const auto* band = static_cast<const TfrxBand*>(child.get());
                // Bands without a dataset (title, headers, footers) have an empty datasetName and
                // are not checked here.
                if (!band->datasetName.isEmpty() && !Declared(band->datasetName))
                    Problem(where, QStringLiteral("datový zdroj \"%1\" není deklarován").arg(band->datasetName));
                // A table of a dataset can run onto further sheets: its heads go with it.
                const TfrxComponent* owner = band->Parent();
                // A header nested in a band that has a dataset belongs to a table that may run
                // onto further sheets, so it is required to reprint.
                if (band->BandKind() == TfrxBandKind::Header && !band->reprintOnNewPage && owner
                    && owner->Kind() == TfrxObjectKind::Band && !static_cast<const TfrxBand*>(owner)->datasetName.isEmpty())
                    Problem(where, QStringLiteral("hlavička tabulky se na dalších listech neopakuje (reprint=\"true\")"));
                // The detail field is checked against the band's own dataset, and the master field
                // against the parent band's dataset. When the parent is not a band, the master
                // field is not checked.
                if (!band->linkDetailField.isEmpty()) {
                    CheckField(band->datasetName, band->linkDetailField, where);
                    const TfrxComponent* master = band->Parent();
                    if (master && master->Kind() == TfrxObjectKind::Band)
                        CheckField(static_cast<const TfrxBand*>(master)->datasetName, band->linkMasterField, where);
                }
                break;
            }
            default:
                break;
            }
            // The recursion happens after the switch, so children of every kind, including the
            // views inside bands, are walked.
            Walk(*child, pageName);
        }
    }
};

// label names the round in problem messages; text is the value that fills variables and fields.
struct LongValue
{
    const char* label;
    QString text;
};

// Appends piece until the text reaches length, cuts it to exactly length, then trims blanks at
// both ends, so the result can be shorter. Example: piece "ab " and length 3 give "ab " → "ab".
QString Repeated(const QString& piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length).trimmed();
}

const std::vector<LongValue>& LongValues()
{
    // Built once, on the first call.
    static const std::vector<LongValue> values = {
        {"dlouhý text", Repeated(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy u Štěpánkovy "
                                                "hospody v Dolní Lhotě nad Vltavou, č. p. 1234/56, "), 255)},
        {"patnáctimístné číslo", QStringLiteral("123456789012345")},
        {"název bez mezer", Repeated(QStringLiteral("Zpracovatelskéodpadovéspolečenstvíobcí"), 100)},
    };
    return values;
}

// Makes every object visible, recursively, so objects that are normally hidden are checked too.
void ShowEverything(TfrxComponent& parent)
{
    for (const auto& child : parent.Objects()) {
        child->SetVisible(true);
        ShowEverything(*child);
    }
}

// Marks the characters of a prepared text that its runs print within the sheet.
void MarkPrinted(const TPreparedItem& item, const TPreparedPage& sheet, std::vector<bool>& printed)
{
    // resize keeps the marks already set by earlier sheets of a continued text and adds unmarked
    // entries. The descent is converted from points to millimetres using the font size.
    printed.resize(item.text.size(), false);
    const double descent = ReportFonts::Instance().Descent() * item.fontSize * kMmPerPt;
    for (const TPreparedRun& run : item.runs) {
        // A run counts as printed when its baseline, taken relative to the item's top, plus the
        // descent stays within the sheet's height (with 0.01 of slack).
        if (item.rect.top() + run.y + descent > sheet.height + 0.01)
            continue;
        // The bound on printed.size() keeps a run that reaches past the text from writing out of
        // range.
        for (int i = run.start; i < run.start + run.length && i < int(printed.size()); ++i)
            printed[i] = true;
    }
}

// Blanks are not counted, so only characters that carry content count as lost. printed must be at
// least as long as text, which MarkPrinted's resize ensures.
int Unprinted(const QString& text, const std::vector<bool>& printed)
{
    int lost = 0;
    for (int i = 0; i < text.size(); ++i)
        if (!printed[i] && !text[i].isSpace())
            ++lost;
    return lost;
}

// Reads the module in `folder` and hands each of its reports, loaded, to `check`; a
// module or template that does not load is a problem. `check` also gets the module's
// components; so does the caller.
template <class Check>
std::vector<TReportModuleEntry> ForEachReport(const QString& folder, QStringList& problems, Check check)
{
    // A module whose module.xml fails to read becomes a single problem, and empty entries are
    // returned.
    const QDir dir(folder);
    std::vector<TReportModuleEntry> entries;
    try {
        entries = ReadReportModule(dir.filePath(QStringLiteral("module.xml")));
    } catch (const EReportError& e) {
        problems.append(e.Message());
        return entries;
    }
    for (const TReportModuleEntry& entry : entries) {
        // Entries that are not reports are the module's components, which reports match by dataset
        // name.
        if (!entry.isReport)
            continue;
        TfrxReport report(entry.name);
        try {
            // entry.file is resolved against the module folder. The module's parameter values for
            // the template are passed to the loader.
            report.LoadFromFile(QDir::cleanPath(dir.filePath(entry.file)), entry.parametry);
        } catch (const EReportError& e) {
            problems.append(e.Message());
            // A template that fails to load is a problem of its own; the remaining reports are
            // still checked.
            continue;
        }
        // The name is set again after loading, so problems carry the module's entry name whatever
        // the template itself declares.
        report.SetName(entry.name);
        check(entries, entry, report);
    }
    // All entries are returned, components included, even when some reports failed to load.
    return entries;
}

} // namespace

QStringList CheckReportLongValues(TfrxReport& report,
                                  const std::function<void(TfrxReport&, const QString& round)>& prepared)
{
    QStringList problems;
    // Every page and every object is made visible, so hidden parts also get printed and checked.
    for (int i = 0; i < report.PagesCount(); ++i)
        report.Pages(i)->SetVisible(true);
    ShowEverything(report);
    TfrxVariables& vars = report.Variables();
    // free holds the non-category variables with a blank value, i.e. those without a value of
    // their own. Only these receive the round's value.
    QStringList free;
    for (int i = 0; i < vars.Count(); ++i)
        if (!vars.IsCategory(i) && vars.Value(i).trimmed().isEmpty())
            free.append(vars.Name(i));
    for (const LongValue& value : LongValues()) {
        QString quoted = value.text;
        // The value becomes an expression string literal, with each apostrophe doubled. Example:
        // O'Neil becomes 'O''Neil'.
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        quoted = QLatin1Char('\'') + quoted + QLatin1Char('\'');
        for (const QString& name : free)
            vars.Set(name, quoted);
        // The tables and datasets of one round live until the end of the iteration. The datasets
        // are removed from the report again before they are destroyed.
        std::vector<std::unique_ptr<ReportMemoryTable>> tables;
        std::vector<std::unique_ptr<TfrxDBDataset>> datasets;
        for (const TfrxDatasetDeclaration& decl : report.DeclaredDatasets()) {
            auto table = std::make_unique<ReportMemoryTable>(decl.fields);
            // Every field of every row holds the plain, unquoted value. 80 rows push tables onto
            // further sheets.
            const QStringList row(decl.fields.size(), value.text);
            for (int r = 0; r < 80; ++r)
                table->AppendRow(row);
            auto dataset = std::make_unique<TfrxDBDataset>(decl.userName, decl.userName);
            dataset->SetTable(table.get());
            report.AddDataset(dataset.get());
            tables.push_back(std::move(table));
            datasets.push_back(std::move(dataset));
        }
        try {
            report.PrepareReport();
            // The callback sees the prepared report before its sheets are examined.
            if (prepared)
                prepared(report, QString::fromUtf8(value.label));
            const TPreparedReport& result = report.PreparedPages();
            QSet<QString> reported;   // an object once per page: its first sheet
            // Texts split across sheets: what their earlier parts print, by name, left edge
            // and text.
            QHash<QString, std::vector<bool>> continued;
            for (int s = 0; s < result.Count(); ++s) {
                const TPreparedPage& sheet = result.pages[s];
                for (const TPreparedItem& item : sheet.items) {
                    if (item.kind != TPreparedKind::Text)
                        continue;
                    // The key joins name, left edge and text with newlines. The parts of one text
                    // split across sheets share this key, so each part finds the marks left by the
                    // parts before it.
                    const QString part = item.name + QLatin1Char('\n') + QString::number(item.rect.x()) + QLatin1Char('\n') + item.text;
                    // take removes the entry; when there is none, it returns an empty vector.
                    std::vector<bool> printed = continued.take(part);
                    MarkPrinted(item, sheet, printed);
                    // A text continuing on the next sheet is judged only at its last part, once
                    // all its parts have been marked.
                    if (item.fit & pfContinued) {
                        continued.insert(part, std::move(printed));
                        continue;
                    }
                    const int lost = Unprinted(item.text, printed);
                    if (!lost)
                        continue;
                    const QString key = sheet.name + QLatin1Char('/') + item.name;
                    // Named objects are reported once per page, at their first sheet. Unnamed
                    // objects are reported each time.
                    if (!item.name.isEmpty() && reported.contains(key))
                        continue;
                    reported.insert(key);
                    // The sheet number s + 1 is 1-based. Unnamed objects are described by their
                    // position, with one decimal place.
                    problems.append(QStringLiteral("%1: %2 (stránka %3, list %4, %5): nevytiskne se %6 znaků")
                                        .arg(report.Name(), item.name.isEmpty() ? QStringLiteral("objekt bez názvu na x %1, y %2 mm")
                                                                     .arg(item.rect.x(), 0, 'f', 1).arg(item.rect.y(), 0, 'f', 1)
                                                               : item.name,
                                             sheet.name)
                                        .arg(s + 1)
                                        .arg(QString::fromUtf8(value.label))
                                        .arg(lost));
                }
            }
        } catch (const EReportError& e) {
            // A preparation failure is reported together with its round. The datasets are still
            // removed afterwards and the next round runs.
            problems.append(QStringLiteral("%1 (%2): %3").arg(report.Name(), QString::fromUtf8(value.label), e.Message()));
        }
        // The datasets are unregistered before the unique_ptr vectors destroy them at the end of
        // the round.
        for (const auto& dataset : datasets)
            report.RemoveDataset(dataset.get());
    }
    return problems;
}

QStringList CheckTemplateModuleLongValues(const QString& folder)
{
    QStringList problems;
    // An existing folder without module.xml is a shared folder with nothing to print. A folder
    // that does not exist goes on to ForEachReport.
    if (const QDir shared(folder); !shared.exists(QStringLiteral("module.xml")) && shared.exists())
        return problems; // fragments are checked where a template uses them
    ForEachReport(folder, problems, [&](const std::vector<TReportModuleEntry>&, const TReportModuleEntry&, TfrxReport& report) {
        // Each report is run with no prepared callback.
        problems += CheckReportLongValues(report);
    });
    return problems;
}

QStringList CheckReportTemplate(const TfrxReport& report)
{
    // A temporary Checker per report, since its problems accumulate.
    return Checker(report).Run();
}

QStringList CheckTemplateModule(const QString& folder)
{
    QStringList problems;
    // The same test as in the long-value pass decides whether the folder is a shared one.
    if (const QDir shared(folder); !shared.exists(QStringLiteral("module.xml")) && shared.exists())
        return CheckSharedTemplates(folder); // a folder of style sheets and fragments
    const std::vector<TReportModuleEntry> entries = ForEachReport(folder, problems,
        [&](const std::vector<TReportModuleEntry>& all, const TReportModuleEntry& entry, TfrxReport& report) {
            problems += CheckReportTemplate(report);
            // Each dataset a report declares must match, case-insensitively, a component
            // (non-report entry) of the module.
            for (const TfrxDatasetDeclaration& decl : report.DeclaredDatasets())
                if (!std::any_of(all.begin(), all.end(), [&](const TReportModuleEntry& e) {
                        return !e.isReport && e.userName.compare(decl.userName, Qt::CaseInsensitive) == 0; }))
                    problems.append(QStringLiteral("%1: datový zdroj \"%2\" nemá v modulu komponentu").arg(entry.name, decl.userName));
        });
    // No entries means the module did not read, so the file listing is not compared.
    if (entries.empty())
        return problems;
    QStringList listed;
    for (const TReportModuleEntry& entry : entries)
        if (entry.isReport)
            listed.append(entry.file);
    const QDir dir(folder);
    // Every *.xml file in the folder, other than module.xml itself, must be named by a report
    // entry, compared as an exact string.
    for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files))
        if (file != QLatin1String("module.xml") && !listed.contains(file))
            problems.append(QStringLiteral("%1: šablona není v popisu modulu").arg(file));
    return problems;
}
