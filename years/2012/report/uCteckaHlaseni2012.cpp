// The 2012-era reader: recognition of its three kinds of file, the preparation of the
// working folder, the working tables and the choice of template. The envelopes are read in
// uCteckaObalky2012.cpp, the DS2012 files in uCteckaDS2012.cpp.
#include "years/2012/report/uCteckaHlaseni2012.h"

#include "years/2012/report/dReporty2012.h"
#include "years/2012/report/uCiselniky2012.h"

#include "core/reader/CteckaRegistry.h"
#include "core/util/DAfunc.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/DataSetAdapter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataModule.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Flag value passed to ShowMessageBoxStr when p_Prepare reports that the envelope could not be
// read.
constexpr int kInfo = 64;

// The version texts from mvUnknown to DS2014_01, in the order of TDSMzpVerze.
const char* const kVerzeTexty[] = {
    "neznámý",
    "MZP_ODPADY_2008_A",
    "MZP_ODPADY_2009_A_S",
    "MZP_ODPADY_2010_A_S",
    "MZP_ODPADY_2010_B_S",
    "MZP_ODPADY_2011_A_S",
    "DS2012",
    "DS2013",
    "DS2014",
};

// Returns the first top-level node whose name matches one of pJmena, trying the names in the order
// given, so an earlier name wins when several are present. Returns nullptr if none matches. Only
// direct children of the document are searched.
IXMLNode* KorenObalky(TXMLDocument& pDoc, std::initializer_list<const char*> pJmena)
{
    const TXMLNodeList top = pDoc.ChildNodes();
    for (const char* jmeno : pJmena)
        if (IXMLNode* n = top.FindNode(QString::fromLatin1(jmeno)))
            return n;
    return nullptr;
}

} // namespace

// Stores whether the old-format question is skipped and routes the base's show-file callback to
// p_ShowFileHandler, which loads the data and picks the report.
TCteckaHlaseni2012::TCteckaHlaseni2012(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat, bool pNevarovatPredStarymFormatem)
    : TCteckaHlaseni(pSourceFile, pVyslednySoubor, pVyslednyFormat),
      FNevarovatPredStarymFormatem(pNevarovatPredStarymFormatem)
{
    FShowFileHandler = [this](TfrxReport*& pReport) { p_ShowFileHandler(pReport); };
}

TCteckaHlaseni2012::~TCteckaHlaseni2012()
{
    // The module's components point at the adapters, the adapters watch the tables: the
    // module goes first, so nothing it holds can point at a freed table.
    try {
        // Any exception while freeing the report module is swallowed, so the adapters and tables
        // are still released after it.
        FReporty.reset();
    } catch (...) {
    }
    FAdaptery.clear();
    // Tables are freed from the highest index down, after the adapters that read them.
    for (int i = TDSTabulka2012Count - 1; i >= 0; --i)
        FTabulky[size_t(i)].reset();
}

// Maps a version to its text by its offset from mvUnknown, e.g. mvUnknown+6 gives "DS2012". Values
// outside the table give an empty string.
QString TCteckaHlaseni2012::p_GetMzpVerzeText(TDSMzpVerze pMzpVerze)
{
    const int i = int(pMzpVerze) - int(mvUnknown);
    if (i < 0 || i >= int(std::size(kVerzeTexty)))
        return QString();
    return QString::fromUtf8(kVerzeTexty[i]);
}

// Tries the base detection first. Only if that yields mvUnknown does it probe the file itself and
// cache the result in FMzpVerze.
TDSMzpVerze TCteckaHlaseni2012::p_GetMzpVerze()
{
    TDSMzpVerze verze = TCteckaHlaseni::p_GetMzpVerze();
    if (verze != mvUnknown)
        return verze;
    try {
        // DS2012 type detection runs first. A hlasMzp3 result is taken as the 2011 envelope and
        // any other known type as DS2012_02. FDS2012HlaseniType stays set for the later choice of
        // form.
        FDS2012HlaseniType = TDS2012::GetHlaseniType(FFileTmp);
        if (FDS2012HlaseniType == hlasMzp3) {
            FMzpVerze = MZP_ODPADY_2011_A_S;
            return FMzpVerze;
        }
        if (FDS2012HlaseniType != hlasUnknown) {
            FMzpVerze = DS2012_02;
            return FMzpVerze;
        }
        TXMLDocument doc;
        try {
            doc.LoadFromFile(FFileTmp);
        } catch (const Exception&) {
            // An older envelope with a bare "&" in its header is told by its repaired text,
            // as its reader will read it.
            QFile f(FFileTmp);
            // If the file cannot even be opened, the original parse exception is rethrown; the
            // outer handler catches it and the result is mvUnknown.
            if (!f.open(QIODevice::ReadOnly))
                throw;
            doc.LoadFromXML(p_OpravAmpersandy(f.readAll()));
        }
        // Both upper- and lower-case spellings of the two root names are accepted. Without a root
        // or its popis child, the version is unknown.
        IXMLNode* koren = KorenObalky(doc, {"F_TRALVIN_S", "f_tralvin_s", "F_TRALVIN_U", "f_tralvin_u"});
        IXMLNode* popis = koren ? koren->ChildNodes().FindNode(QStringLiteral("popis")) : nullptr;
        if (!popis)
            return mvUnknown;
        // A missing mzp_verze attribute gives an empty text, which matches no table entry, so
        // verze stays mvUnknown.
        const QString text = popis->HasAttribute(QStringLiteral("mzp_verze"))
                                 ? popis->GetAttribute(QStringLiteral("mzp_verze")).ToText()
                                 : QString();
        // The text is matched exactly against the table, e.g. "MZP_ODPADY_2010_B_S" at position 4
        // gives mvUnknown+4. An unmatched text leaves mvUnknown.
        for (int i = 0; i < int(std::size(kVerzeTexty)); ++i)
            if (text == QString::fromUtf8(kVerzeTexty[i])) {
                verze = TDSMzpVerze(int(mvUnknown) + i);
                break;
            }
    } catch (const std::exception&) {
        // an unreadable file is not of this standard: mvUnknown
    }
    // The result is stored even when it is mvUnknown, so later steps see the probed value.
    FMzpVerze = verze;
    return verze;
}

// Runs after the base preparation. DS2012 files need no envelope step here. The 2011 envelope is
// read and taken over. Any other version first asks the user, unless the warning is turned off,
// and is then read as an old envelope. These non-DS2012 paths must leave firma.txt in the working
// folder.
bool TCteckaHlaseni2012::p_Prepare()
{
    if (!TCteckaHlaseni::p_Prepare())
        return false;
    if (FMzpVerze == DS2012_02)
        return true;
    try {
        if (FMzpVerze == MZP_ODPADY_2011_A_S) {
            if (!p_NactiObalku2011(FFileTmp))
                return false;
            p_PrevezmiObalku2011();
        } else {
            // Any answer other than 6 cancels the preparation.
            if (!FNevarovatPredStarymFormatem &&
                ShowQuestion(QStringLiteral("Hlášení je ve starém formátu (verze: %1)!\r\n\r\nPřejete si pokračovat?")
                                 .arg(p_GetMzpVerzeText(FMzpVerze))) != 6)
                return false;
            if (!p_NactiStarouObalku(FFileTmp))
                return false;
        }
    } catch (const std::exception& e) {
        // Library exceptions carry their text in Message(); other exceptions fall back to what().
        const auto* ex = dynamic_cast<const Exception*>(&e);
        ShowMessageBoxStr(
            QStringLiteral("XML obálku se nepodařilo přečíst, soubor zřejmě není validní!\r\n\r\nText chyby:\r\n\r\n%1")
                .arg(ex ? ex->Message() : QString::fromUtf8(e.what())),
            QStringLiteral("Chyba"), kInfo);
        return false;
    }
    // FPathTmp is used directly as a prefix, so it must already end with a separator.
    const QString firma = FPathTmp + QStringLiteral("firma.txt");
    if (!QFileInfo::exists(firma)) {
        ShowInfo(QStringLiteral("Nelze zpracovat data!\r\nNebyl nalezen soubor '%1'.").arg(firma));
        return false;
    }
    return true;
}

// Returns the reporter chosen for export, or nullptr when FExportOhlasovatel is negative or past
// the end of FOhlasovatele.
const TDSOhlasovatel* TCteckaHlaseni2012::ExportOhlasovatel() const
{
    if (FExportOhlasovatel < 0 || FExportOhlasovatel >= int(FOhlasovatele.size()))
        return nullptr;
    return &FOhlasovatele[size_t(FExportOhlasovatel)];
}

// This method and p_GetExportRok both return an empty string when no export reporter is selected.
QString TCteckaHlaseni2012::p_GetExportOhlasovatelIc()
{
    const TDSOhlasovatel* o = ExportOhlasovatel();
    return o ? o->Ic : QString();
}

QString TCteckaHlaseni2012::p_GetExportRok()
{
    const TDSOhlasovatel* o = ExportOhlasovatel();
    return o ? o->Rok : QString();
}

// Creates each table once, on first request, and keeps it in FTabulky; later calls return the same
// table. The DS2012 layout flag is read from FMzpVerze at first creation, so the version must be
// known before the first call.
TClientDataSet* TCteckaHlaseni2012::p_VytvorDatovouTabulku(int pIndex)
{
    if (pIndex < 0 || pIndex >= TDSTabulka2012Count)
        ::p_VytvorDatovouTabulku(pIndex, false); // raises the table error
    auto& t = FTabulky[size_t(pIndex)];
    if (!t)
        t = ::p_VytvorDatovouTabulku(pIndex, FMzpVerze == DS2012_02);
    return t.get();
}

// Unlike p_VytvorDatovouTabulku, never creates a table. Returns nullptr for an out-of-range index
// or for a table not yet created.
TClientDataSet* TCteckaHlaseni2012::Tabulka(int pIndex) const
{
    return pIndex >= 0 && pIndex < TDSTabulka2012Count ? FTabulky[size_t(pIndex)].get() : nullptr;
}

TSestava2012 TCteckaHlaseni2012::p_VyberSestavu() const
{
    return p_SestavaFormulare(p_VybranyFormular());
}

// DS2012 files pick the form from the detected report type, while older envelopes take the code of
// the first reporter. The result is mkUnknown for an unlisted type or an empty reporter list.
TDSMzpKod TCteckaHlaseni2012::p_VybranyFormular() const
{
    TDSMzpKod kod = mkUnknown;
    if (FMzpVerze == DS2012_02) {
        switch (FDS2012HlaseniType) {
        case hlasProd: kod = F_ODP_PROD; break;
        case hlasProdAv: kod = F_ODP_PROD_AV; break;
        case hlasProdEl: kod = F_ODP_PROD_EL; break;
        case hlasSkl: kod = F_ODP_SKL; break;
        case hlasZar: kod = F_ODP_ZAR; break;
        case hlasDo: kod = F_ODP_DO; break;
        default: break;
        }
    } else if (!FOhlasovatele.empty()) {
        kod = FOhlasovatele.front().MzpKod;
    }
    return kod;
}

// Maps a form code to its template name, the variable setter to run at document start, and the
// dataset components with the tables they read. Codes without a template give an empty
// TSestava2012, whose empty Report name makes p_ShowFileHandler stop. F_ODP_SKL and F_ODP_DO bind
// no datasets here.
TSestava2012 TCteckaHlaseni2012::p_SestavaFormulare(TDSMzpKod pKod)
{
    using B = TBeginDoc2012;
    switch (pKod) {
    case F_ODP_PROD: return {QStringLiteral("repOdpProd"), B::Produkce, {{QStringLiteral("frsetOdpProd"), tblOdpad}}};
    case F_ODP_PROD_EL: return {QStringLiteral("repOdpProdEl"), B::Produkce, {{QStringLiteral("frsetOdpProd"), tblOdpad}}};
    case F_ODP_PROD_AV:
        return {QStringLiteral("repOdpProdAv"), B::Produkce,
                {{QStringLiteral("frsetOdpProdAv"), tblOdpadAv}, {QStringLiteral("frsetOdpProd"), tblOdpad}}};
    case F_ODP_ZAR: return {QStringLiteral("repOdpZar"), B::Zarizeni, {{QStringLiteral("frsetPovOdp"), tblPovOdpZar}}};
    case F_ODP_SKL: return {QStringLiteral("repOdpSka"), B::Zarizeni, {}};
    case ODP_24_383_2001: return {QStringLiteral("repOdpSkd"), B::Zarizeni, {{QStringLiteral("frsetPovOdp"), tblPovOdpSkd}}};
    case F_ODP_DO: return {QStringLiteral("repOdpDo"), B::Dopravci, {}};
    default: return {};
    }
}

// Gathers the current table pointers, export-reporter fields and header values for the begin-doc
// handlers. Tables not yet created are passed as nullptr, and reporter fields keep their defaults
// when none is selected.
TReporty2012Zdroj TCteckaHlaseni2012::Zdroj() const
{
    TReporty2012Zdroj z;
    z.dsvTblFirma = Tabulka(tblFirma);
    z.dsvTblKal = Tabulka(tblKal);
    z.dsvTblSkladka = Tabulka(tblSkladka);
    z.dsvTblZarizeni = Tabulka(tblZarizeni);
    z.dsvTblPovOdpZar = Tabulka(tblPovOdpZar);
    z.dsvTblSklad = Tabulka(tblSklad);
    if (const TDSOhlasovatel* o = ExportOhlasovatel()) {
        z.MzpKod = o->MzpKod;
        z.Ic = o->Ic;
        z.Zuj = o->Zuj;
        z.Provoz = o->Provoz;
        z.KodZeme = o->KodZeme;
        z.Rok = o->Rok;
    }
    z.PrijemceDatum = FPrijemce.Datum;
    z.OrpKodXmlHeader = FMzpOrpKodXmlHeader;
    z.OrpObalky2011 = FHlaseni2011.Orp;
    z.DopravceCelkovyPocetVozidel = dsvDopravceCelkovyPocetVozidel;
    // Wraps the out-parameter lookup so the handler gets the name as a return value, empty unless
    // p_GetNazevOrp fills it.
    z.NazevOrp = [](const QString& pKod) {
        QString nazev;
        p_GetNazevOrp(pKod, nazev);
        return nazev;
    };
    z.NazevObce = [](const QString& pKod) { return p_GetNazevZuj(pKod); };
    return z;
}

// For each listed component, creates or reuses its table and binds it through a new adapter kept
// in FAdaptery. Components missing from the module are skipped without creating their table.
void TCteckaHlaseni2012::p_PripojTabulky(TReportDataModule& pModul, const TSestava2012& pSestava)
{
    for (const auto& [komponenta, index] : pSestava.Datasety) {
        TfrxDBDataset* ds = pModul.Dataset(komponenta);
        if (!ds)
            continue;
        // The reader keeps the tables; the component only reads them through an adapter.
        FAdaptery.push_back(std::make_unique<TDataSetReportAdapter>(p_VytvorDatovouTabulku(index)));
        ds->SetTable(FAdaptery.back().get());
    }
}

// DS2012 files are imported straight into the tables; older formats go through p_ImportTxt.
bool TCteckaHlaseni2012::p_NactiData()
{
    if (FMzpVerze == DS2012_02) {
        if (!p_ImportDS2012(FFileTmp, FDS2012HlaseniType))
            return false;
        if (FDS2012HlaseniType == hlasProd || FDS2012HlaseniType == hlasProdAv || FDS2012HlaseniType == hlasProdEl) {
            const TClientDataSet* odpady = Tabulka(tblOdpad);
            const TClientDataSet* vraky = Tabulka(tblOdpadAv);
            // A production report counts as empty when the tblOdpad table is missing or empty and,
            // for hlasProdAv only, the tblOdpadAv table is too. The user is only informed, and
            // loading still succeeds.
            const bool prazdne = (!odpady || odpady->IsEmpty()) &&
                                 (FDS2012HlaseniType != hlasProdAv || !vraky || vraky->IsEmpty());
            if (prazdne)
                ShowInfo(QStringLiteral("Hlášení neobsahuje data!"));
        }
        return true;
    }
    return p_ImportTxt();
}

// Leaves pReport null on every failure. Only a data-load failure sets FBreak; a missing template
// or report just returns with no report.
void TCteckaHlaseni2012::p_ShowFileHandler(TfrxReport*& pReport)
{
    pReport = nullptr;
    if (!p_NactiData()) {
        FBreak = true;
        return;
    }
    const TDSMzpKod kod = p_VybranyFormular();
    const TSestava2012 sestava = p_SestavaFormulare(kod);
    if (sestava.Report.isEmpty())
        return;
    // FFormular is set before the module is built, so it records the chosen form even if the
    // template is then not found.
    FFormular = kod;
    // A new module replaces any earlier one held in FReporty.
    FReporty = std::make_unique<TdmReporty2012>();
    TfrxReport* report = FReporty->Report(sestava.Report);
    if (!report)
        return;
    p_PripojTabulky(*FReporty, sestava);
    // The variables are set when the engine starts the document, from the tables as they
    // are then.
    report->SetOnBeginDoc([this, druh = sestava.BeginDoc](TfrxReport& r) {
        const TReporty2012Zdroj zdroj = Zdroj();
        switch (druh) {
        case TBeginDoc2012::Produkce: p_BeginDocProdukce(r, zdroj); break;
        case TBeginDoc2012::Zarizeni: p_BeginDocZarizeni(r, zdroj); break;
        case TBeginDoc2012::Dopravci: p_BeginDocDopravci(r, zdroj); break;
        }
    });
    pReport = report;
}

// Registers a factory under the Ctecka2012 slot that builds this reader from the four constructor
// arguments.
void RegisterCteckaHlaseni2012()
{
    RegisterCtecka(TCteckaSlot::Ctecka2012,
                   [](const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat,
                      bool pNevarovatPredStarymFormatem) -> std::unique_ptr<TCteckaHlaseni> {
                       return std::make_unique<TCteckaHlaseni2012>(pSourceFile, pVyslednySoubor, pVyslednyFormat,
                                                                   pNevarovatPredStarymFormatem);
                   });
}
