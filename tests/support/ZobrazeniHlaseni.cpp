// Test support of every year's report data.
#include "tests/support/ZobrazeniHlaseni.h"

#include "core/hlaseni/RezimProgramu.h"
#include "core/reader/CteckaKoren.h"
#include "core/reader/CteckaRegistry.h"
#include "core/reader/uCteckaHlaseniRoku.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataModule.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

// The form object was created against the module and filled into its report, so it is destroyed
// before the module that owns that report and its datasets.
TZobrazeni::~TZobrazeni()
{
    Hlaseni.reset();
    Modul.reset();
}

// Only an expression quoted at both ends is unquoted, with doubled quotes collapsed: 'O''Brien'
// prints as O'Brien. Both 42 and a lone quote are returned unchanged.
QString TZobrazeni::Var(const QString& pName) const
{
    const QString expr = Report->Variables().Get(pName);
    if (expr.size() < 2 || !expr.startsWith(QLatin1Char('\'')) || !expr.endsWith(QLatin1Char('\'')))
        return expr;
    return expr.mid(1, expr.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Index 0 is skipped; the loop starts at 1, the same numbering Strana uses.
QStringList TZobrazeni::ViditelneStrany() const
{
    QStringList strany;
    for (int i = 1; i < Report->PagesCount(); ++i)
        if (Report->Pages(i)->Visible())
            strany << Report->Pages(i)->Name();
    return strany;
}

bool TZobrazeni::Strana(int pIndex) const
{
    return Report->Pages(pIndex)->Visible();
}

// A name with no object counts as invisible rather than as an error.
bool TZobrazeni::Viditelny(const QString& pName) const
{
    TfrxComponent* object = Report->FindObject(pName);
    return object && object->Visible();
}

QString TZobrazeni::Text(const QString& pName) const
{
    // An object of that name that is not a text object also gives "<není>".
    auto* memo = dynamic_cast<TfrxMemoView*>(Report->FindObject(pName));
    return memo ? memo->Text() : QStringLiteral("<není>");
}

QStringList TZobrazeni::Radky(const QString& pUserName) const
{
    return Radky(pUserName, QStringList());
}

namespace {

// The table attached to a component, by component name or by the user name the templates
// use; nullptr when there is none or it is closed.
TDataSet* Tabulka(TReportDataModule& pModul, const QString& pUserName)
{
    // A component name wins. Otherwise the first dataset whose user name matches, ignoring case,
    // is taken; later matches are ignored because dataset is already set.
    TfrxDBDataset* dataset = pModul.Dataset(pUserName);
    for (TfrxDBDataset* d : pModul.Datasets())
        if (!dataset && d->UserName().compare(pUserName, Qt::CaseInsensitive) == 0)
            dataset = d;
    TDataSet* tabulka = dataset ? dataset->DataSet() : nullptr;
    // A closed table counts as none, so Radky returns no rows instead of reading a table that is
    // not open.
    return tabulka && tabulka->Active() ? tabulka : nullptr;
}

// The current row: every field joined by "|", or the listed ones joined by " | ".
QString Radek(TDataSet* pTabulka, const QStringList& pPole)
{
    QStringList hodnoty;
    if (pPole.isEmpty()) {
        // With no fields listed, every field is read in field order.
        for (int i = 0; i < pTabulka->FieldCount(); ++i)
            hodnoty << pTabulka->Fields(i)->AsString();
        return hodnoty.join(QLatin1Char('|'));
    }
    for (const QString& pole : pPole)
        hodnoty << pTabulka->FieldByName(pole)->AsString();
    return hodnoty.join(QStringLiteral(" | "));
}

} // namespace

QStringList TZobrazeni::Radky(const QString& pUserName, const QStringList& pPole) const
{
    QStringList radky;
    // A missing or closed table gives an empty list.
    if (TDataSet* tabulka = Tabulka(*Modul, pUserName))
        for (tabulka->First(); !tabulka->Eof(); tabulka->Next())
            radky << Radek(tabulka, pPole);
    return radky;
}

QStringList TZobrazeni::Radky(const QString& pMaster, const QStringList& pPoleMaster, const QString& pDetail,
                              const QStringList& pPoleDetail) const
{
    QStringList radky;
    TDataSet* master = Tabulka(*Modul, pMaster);
    TDataSet* detail = Tabulka(*Modul, pDetail);
    if (!master || !detail)
        return radky;
    // Moving the master is what makes the linked detail show that row's records, so the detail is
    // rewound and read again for each master row. If either table is missing, the result is empty.
    for (master->First(); !master->Eof(); master->Next()) {
        radky << Radek(master, pPoleMaster);
        for (detail->First(); !detail->Eof(); detail->Next())
            radky << QStringLiteral("  ") + Radek(detail, pPoleDetail);
    }
    return radky;
}

// Sheets are searched in order and the first check box whose name matches, ignoring case, decides.
// When there is none, the call throws, so an absent box cannot pass for an unchecked one.
bool TZobrazeni::Zaskrtnuto(const QString& pName) const
{
    for (const TPreparedPage& page : Report->PreparedPages().pages)
        for (const TPreparedItem& item : page.items)
            if (item.kind == TPreparedKind::CheckBox && item.name.compare(pName, Qt::CaseInsensitive) == 0)
                return item.checked;
    throw std::runtime_error("no such check box");
}

QString TZobrazeni::Vytisteno() const
{
    QStringList texty;
    // Texts are joined by newlines both within a sheet and between sheets.
    for (int i = 0; i < Report->PreparedPages().Count(); ++i)
        texty << Report->PreparedPages().Texts(i);
    return texty.join(QLatin1Char('\n'));
}

// Any kind of prepared item matches, not only text objects; nullopt tells "not printed" apart from
// an empty printed text.
std::optional<QString> TZobrazeni::Vytisteny(const QString& pName) const
{
    for (const TPreparedPage& page : Report->PreparedPages().pages)
        for (const TPreparedItem& item : page.items)
            if (item.name.compare(pName, Qt::CaseInsensitive) == 0)
                return item.text;
    return std::nullopt;
}

int TZobrazeni::PocetListu() const
{
    return Report->PreparedPages().Count();
}

// Sheets are numbered from 1: 0, or anything above PocetListu, gives an empty list.
QStringList TZobrazeni::TextyListu(int pList) const
{
    if (pList < 1 || pList > PocetListu())
        return {};
    return Report->PreparedPages().Texts(pList - 1);
}

// The module comes first because the form object is built against it. The file's root name picks
// the form, and a root with no form throws. Init runs before the report is looked up.
std::unique_ptr<TZobrazeni> Zobraz(const TNastaveniRoku& pNastaveni, const QString& pSoubor)
{
    auto z = std::make_unique<TZobrazeni>();
    z->Modul = pNastaveni.VytvorReporty();
    const TDSMzpKod kod = KorenMzpKod(NactiKorenHlaseni(pSoubor).LocalName);
    const auto formular = pNastaveni.Formulare.find(kod);
    if (formular == pNastaveni.Formulare.end())
        throw std::runtime_error("the year has no form of that root");
    z->Hlaseni = formular->second.VytvorHlaseni(pSoubor, *z->Modul);
    z->Hlaseni->Init();
    z->Report = z->Modul->Report(formular->second.Report);
    // As the reader does: bind again, import, fill, prepare.
    z->Hlaseni->p_LoadXmlObject(pSoubor);
    z->Hlaseni->p_ImportDat();
    z->Hlaseni->p_VyplnReport(z->Report);
    z->Report->PrepareReport(true);
    return z;
}

// For example, Fixture("2021", "a.xml") gives the fixtures folder, then "/2021/a.xml".
QString Fixture(const QString& pRok, const QString& pName)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/") + pRok + QLatin1Char('/') + pName;
}

// A file of the same name is overwritten; the content is written as UTF-8.
QString TSoubory::Zapis(const QString& pNazev, const QString& pObsah)
{
    const QString cesta = FSlozka.filePath(pNazev);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write a test file");
    f.write(pObsah.toUtf8());
    return cesta;
}

// Root, version and content are inserted without escaping.
QString HlaseniXml(const QString& pKoren, const QString& pObsah, const QString& pVerze)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"%2\" revision=\"1\">"
                          "<meta-info/>%3</%1>")
        .arg(pKoren, pVerze, pObsah);
}

// The text is written to standard output ("-"); a run that has not finished within 30 seconds
// gives an empty string.
QString TextPdf(const QString& pPdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pPdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The old TMPDIR is saved before it is replaced, so the destructor can restore it. Registration
// comes last, after the working folder and command-line mode are set.
TCesta::TCesta(TCteckaSlot pSlot, const std::function<void()>& pRegistruj)
    : FSlot(pSlot)
    , FStaryTmp(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", FTemp.path().toUtf8());
    // The command line asks the user nothing (an attachment is not offered for saving).
    gCommandLineMode = true;
    pRegistruj();
}

TCesta::~TCesta()
{
    // The slot is left with an empty factory; the factory registered before this object is not
    // restored.
    RegisterCtecka(FSlot, TCteckaFactory());
    qputenv("TMPDIR", FStaryTmp);
    gCommandLineMode = false;
}

TCesta::TVysledek TCesta::ZobrazPdfAHtml(const QString& pSoubor)
{
    TVysledek vysledek;
    // Clearing the recorded calls means the counts 1 and 2 below refer to this call's two shows
    // only.
    Shell.calls.clear();
    if (!TCteckaHlaseni::p_SaveToTempAndShowFile(pSoubor, frmtPdf, false) || Shell.calls.size() != 1
        || !Shell.calls[0].endsWith(QStringLiteral(".pdf")))
        return vysledek;
    // The next show clears the working folders: read the PDF first.
    vysledek.Pdf = TextPdf(Shell.calls[0]);
    // Zobrazeno becomes true only after both shows succeed and the HTML file is read; a failure at
    // this point still returns the PDF text.
    if (!TCteckaHlaseni::p_SaveToTempAndShowFile(pSoubor, frmtHtml, false) || Shell.calls.size() != 2
        || !Shell.calls[1].endsWith(QStringLiteral(".html")))
        return vysledek;
    QFile html(Shell.calls[1]);
    if (!html.open(QIODevice::ReadOnly))
        return vysledek;
    vysledek.Html = QString::fromUtf8(html.readAll());
    vysledek.Zobrazeno = true;
    return vysledek;
}
