/*
 * Carries out the part that all 2012 forms share, for a concrete form subclass. It reads the bound
 * XML by element paths into subjects, report parameters and the header dialog. On import it stores
 * the reporter in the database before the form's own rows, and on export it writes the root
 * attributes, meta-info and section 1 before the form's sections. A subclass binds its document
 * through NavazDokument, which hands the owned document and root to PrevezmiDokument; every other
 * method works through FKoren, so reading needs Import2Object first, and ExportData binds a new
 * document when none is bound. The form's own steps come in through virtual hooks whose defaults
 * here do nothing or give fixed answers.
 */
#include "ds2012/module/uDS2012_ramec.h"

#include "controls/AEdit.h"
#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/fXmlHlavicka2012_zar.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/ui/MessageService.h"
#include "platform/xml/XmlDocument.h"

#include <QSaveFile>

namespace {

// Root-relative path of the block about who filled the report in; section 1 reads its name,
// contact and date beneath it and writes them there.
const QString kVyplnil = QStringLiteral("sekce1/hlaseniVyplnil");
// Branch of the establishment's placement used when it stands away from the seat; its office code
// and the address returned by CestaAdresyProvozovny both hang below it.
const QString kNeniVSidle = QStringLiteral("sekce1/provozovna/umisteni/neniVSidle");

// "sekce1/rok" as a whole number; a missing or unreadable year is 0.
int RokZeSouboru(IXMLNode* pKoren, bool& pJeRok)
{
    // toInt accepts only a whole number after trimming, so "2012 " gives 2012, while "2012a" or an
    // empty element gives 0 with pJeRok false.
    const int rok = TextCesty(pKoren, QStringLiteral("sekce1/rok")).trimmed().toInt(&pJeRok);
    return pJeRok ? rok : 0;
}

QString Dnes()
{
    QString text;
    // The date in the base class's XML text form; section 1 uses it for both the change date and
    // the fill date.
    TDS2012::DateToXmlText(QDate::currentDate(), text);
    return text;
}

} // namespace

// Keeps a copy of the form's literals; no document is bound until Import2Object or ExportData
// binds one.
TDS2012Ramec2012::TDS2012Ramec2012(const TDS2012Formular2012& pFormular, const QString& pXmlFile, TFIBDatabase* pDb,
                                   const QString& pUserLogin, TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)), FFormular(pFormular)
{
}

TDS2012Ramec2012::~TDS2012Ramec2012() = default;

// Takes ownership of the bound document; moving it into FDokument frees any earlier document, so
// the root passed with it must belong to the new one.
void TDS2012Ramec2012::PrevezmiDokument(std::unique_ptr<TXMLDocument> pDokument, IXMLNode* pKoren)
{
    FDokument = std::move(pDokument);
    FKoren = pKoren;
}

const QString& TDS2012Ramec2012::CestaAdresyProvozovny()
{
    // Built once on the first call and then shared by reading, the header dialog and export, so
    // all three address the same element.
    static const QString cesta = kNeniVSidle + QStringLiteral("/adresaProvozovna/adresa/adresaVyber/adresaNonIszr/adresaCr");
    return cesta;
}

// ---- Reading ----------------------------------------------------------------------------

bool TDS2012Ramec2012::Import2Object()
{
    // Without a file name nothing is bound and FKoren keeps its earlier value.
    if (FXmlFile.isEmpty())
        return false;
    // Errors from reading or binding the file come out of the form's binding as exceptions; only
    // an empty name gives false.
    NavazDokument(false);
    return true;
}

int TDS2012Ramec2012::GetRokHlaseni()
{
    bool jeRok = false;
    // Reads the bound root, so Import2Object must have run first; the validity flag is dropped and
    // only the number or 0 is returned.
    return RokZeSouboru(FKoren, jeRok);
}

TSubjekt TDS2012Ramec2012::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz)
{
    TDS2012XsdSubjektZarSkl X;
    XsdSubjektZarSkl_Init(X);
    TDS2012XsdAdresaCr adresa;
    adresa.Init();

    const auto text = [this](const QString& pCesta) { return TextCesty(FKoren, pCesta); };
    const QString A = CestaAdresyProvozovny() + QLatin1Char('/');
    QString zuj;
    QString obec;
    // Both the zuj and the iczuj code and name pairs are passed, and UrciZujAObec fills zuj and
    // obec from them.
    UrciZujAObec(text(A + "zujKod"), text(A + "zujNazev"), text(A + "iczujKod"), text(A + "iczujNazev"), zuj, obec,
                 QString());
    // The transport form's address has a descriptive number of its own; it stands when the
    // house number is not given.
    QString cisloDomovni = text(A + "cisloDomovni");
    if (cisloDomovni.isEmpty())
        cisloDomovni = text(A + "cisloPopisne");
    GetAdresaCrFromAdresaIszr(adresa, zuj, obec, text(A + "ulice"), cisloDomovni, text(A + "cisloOrientacni"),
                              QString(), QString(), text(A + "psc"), text(A + "krajNazev"), text(A + "krajKod"),
                              text(A + "okresNazev"), text(A + "okresKod"));

    const QString O = QStringLiteral("sekce1/ohlasovatel/ohlasovatel/");
    const QString V = O + QStringLiteral("ohlasovatelIdentifikatorVyber/");
    TDS2012XsdSubjektZarSkl hodnoty;
    // Each field is read from the file as it stands; a missing element gives empty text and
    // nothing is created.
    hodnoty.ispopId = text(V + "ispopId");
    hodnoty.ispopNazev = text(O + "ispopNazev");
    hodnoty.ispopAdresa = text(O + "ispopAdresa");
    hodnoty.CzNace = text(QStringLiteral("sekce1/ohlasovatel/cznace"));
    hodnoty.ic = text(V + "ic");
    hodnoty.fyzOs_IspopId = text(V + "identifikaceFyzickeOsoby/ispopId");
    hodnoty.fyzOs_CisloOp = text(V + "identifikaceFyzickeOsoby/cisloOP");
    hodnoty.fyzOs_CisloPasu = text(V + "identifikaceFyzickeOsoby/cisloPasu");
    hodnoty.provoz_Nazev = text(QStringLiteral("sekce1/provozovna/provozovna/nazev"));
    hodnoty.provoz_Icp = text(QStringLiteral("sekce1/provozovna/provozovna/icp"));
    hodnoty.provoz_OrpSopKod = text(kNeniVSidle + QStringLiteral("/orpSop/orpSopKod"));
    hodnoty.provoz_OrpSopText = text(kNeniVSidle + QStringLiteral("/orpSop/orpSopText"));
    hodnoty.provoz_AdresaCr = adresa;
    // The seat and the establishment are both built from these same values; only the establishment
    // number differs below.
    XsdSubjektZarSkl_Set(X, hodnoty);

    // For the seat the establishment number becomes "0"; the seat's address and identifiers remain
    // those the file gives for the establishment.
    if (SidloProvoz == subSidlo)
        X.provoz_Icp = QStringLiteral("0");
    TSubjekt S;
    // Converts the schema-shaped record into the program's subject record, which the import and
    // the header dialog use.
    GetSubjektFromXsdSubjektZarSkl(X, S);
    return S;
}

TDS2012SubParams TDS2012Ramec2012::GetSubParamsFromOhlasovatel()
{
    // Starts from SubParams_Init, so every field not read below keeps its initial value.
    TDS2012SubParams P;
    SubParams_Init(P);
    // Every path is relative to the filler block; for example, "kontakt/email" reads
    // sekce1/hlaseniVyplnil/kontakt/email.
    const auto text = [this](const char* pCesta) { return TextCesty(FKoren, kVyplnil + QLatin1Char('/') + pCesta); };
    P.supVyplnilJmeno = text("jmeno");
    P.supVyplnilPrijmeni = text("prijmeni");
    P.supEmail = text("kontakt/email");
    P.supTelPred = text("kontakt/telefon/predvolba");
    P.supTelefon = text("kontakt/telefon/cislo");
    P.supFaxPred = text("kontakt/fax/predvolba");
    P.supFax = text("kontakt/fax/cislo");
    P.supMobilPred = text("kontakt/mobil/predvolba");
    P.supMobil = text("kontakt/mobil/cislo");
    return P;
}

TfrmXmlHlavicka2012* TDS2012Ramec2012::NaplnXmlHlavicku()
{
    // The reporter first: an error there leaves no half-filled dialog behind.
    const TSubjekt E = GetSubjektFromOhlasovatel(subProvoz);
    const TSubjekt S = GetSubjektFromOhlasovatel(subSidlo);
    // The main window is the parent, but showing and freeing the dialog stay with the caller.
    auto* f = new TfrmXmlHlavicka2012_zar(HlavniOkno());
    const auto text = [this](const QString& pCesta) { return TextCesty(FKoren, pCesta); };
    // The version is the root attribute that ExportovatAtributyKorene writes on export.
    f->edtVerze->setText(FKoren->GetAttribute(QStringLiteral("version")).ToText());
    f->edtOrpKod->setText(text(QStringLiteral("sekce1/overovatel/orpSop/orpSopKod")));
    f->edtOrpNazev->setText(text(QStringLiteral("sekce1/overovatel/orpSop/orpSopText")));
    f->edtKodHlaseni->setText(QString::fromLatin1(FFormular.Kod));
    f->edtPopisHlaseni->setText(GetHlaseniDesc(FFormular.Typ));
    bool jeRok = false;
    const int rok = RokZeSouboru(FKoren, jeRok);
    // An unreadable year shows as empty text rather than as 0.
    f->edtRok->setText(jeRok ? QString::number(rok) : QString());
    f->edtDatum->setText(FormatXmlDate(text(kVyplnil + QStringLiteral("/datumVyplneni"))));
    const QString evidencniCislo = text(QStringLiteral("sekce1/radneDoplneneHlaseni/doplnene/evidencniCislo"));
    // An evidence number marks a supplementary report; its absence marks a regular one.
    f->edtOznaceni->setText(evidencniCislo.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    f->edtEvidencniCislo->setText(evidencniCislo);
    // The IČO is padded to eight digits, so 12345 shows as "00012345".
    f->edtIc->setText(PadLeft(QLatin1Char('0'), QString::number(E.uICO), 8));
    f->edtZeme->setText(E.uKodStat);
    f->edtProvoz->setText(E.uKodPro);
    f->edtNazevSidla->setText(S.uNazev1);
    f->edtNazevProvozovny->setText(text(QStringLiteral("sekce1/provozovna/provozovna/nazev")));
    f->edtJmeno->setText(text(kVyplnil + QStringLiteral("/jmeno")));
    f->edtPrijmeni->setText(text(kVyplnil + QStringLiteral("/prijmeni")));
    f->edtTelefonPredvolba->setText(text(kVyplnil + QStringLiteral("/kontakt/telefon/predvolba")));
    f->edtTelefon->setText(text(kVyplnil + QStringLiteral("/kontakt/telefon/cislo")));
    f->edtEmail->setText(text(kVyplnil + QStringLiteral("/kontakt/email")));
    f->edtSidloAdresa->setText(text(QStringLiteral("sekce1/ohlasovatel/ohlasovatel/ispopAdresa")));
    const QString A = CestaAdresyProvozovny() + QLatin1Char('/');
    f->edtProvozovnaUlice->setText(text(A + "ulice"));
    f->edtProvozovnaObec->setText(text(A + "zujNazev"));
    f->edtProvozovnaZuj->setText(text(A + "zujKod"));
    f->edtProvozovnaCp->setText(text(A + "cisloDomovni"));
    f->edtProvozovnaCo->setText(text(A + "cisloOrientacni"));
    f->edtProvozovnaPsc->setText(text(A + "psc"));
    // The hook runs last, so a form can overwrite any field set above.
    DoplnXmlHlavicku(*f);
    return f;
}

// Default hook: the frame adds nothing to the dialog.
void TDS2012Ramec2012::DoplnXmlHlavicku(TfrmXmlHlavicka2012_zar&)
{
}

// ---- Import -----------------------------------------------------------------------------

bool TDS2012Ramec2012::ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad)
{
    // Unlike Import2Object, which returns false, this treats a missing file name as an error.
    if (FXmlFile.isEmpty())
        throw Exception(QStringLiteral("Není nastaven XML soubor!"));
    if (!Import2Object())
        throw Exception(QStringLiteral("Chyba při přípravě importu dat!"));
    // One unit of work: a step that fails leaves nothing of the import behind.
    ImportujJakoCelek(ImportDatabase, [&] { return Import2Db(ImportDatabase); });
    return true;
}

bool TDS2012Ramec2012::Import2Db(TFIBDatabase* ImportDatabase)
{
    // Checks that a document is bound before any table is touched.
    KontrolaPredImportemDoDb(FKoren != nullptr);
    // The base empties the auxiliary tables, so a second import starts afresh.
    TDS2012Subjekt R;
    TDS2012::Import2MemTable(R);
    // The reporter is the first partner, index 0.
    R.partnerIndex = 0;
    R.subjekt = GetSubjektFromOhlasovatel(subProvoz);
    // The reporter goes into the auxiliary tables first so the checks below can work on it; each
    // false ends the import before the target database is written.
    if (!UlozSubjektDoPomocneTabulky(R))
        return false;
    R.subParams = GetSubParamsFromOhlasovatel();
    // The RES check runs only when RES is available, and its failure throws instead of returning
    // false.
    if (FResAvailable && !KontrolaSubjektuPodleRes())
        throw Exception(QStringLiteral("Chyba při opravě subjektů!"));
    if (!KontrolaSidelSubjektu())
        return false;
    // Progress is reset to position 0 with the mandatory-data message before the ZUJ check.
    NastavPopisAPoziciProgressu(QStringLiteral("Probíhá kontrola povinných údajů ..."), 0);
    if (!KontrolaVyplneniZuj())
        return false;
    // The reporter reaches the target database only after every check has passed.
    if (!UlozSubjektDoDb(ImportDatabase, R.subjekt))
        return false;
    // The reporter's rows go to the id the database gave it.
    const qint64 idSub = IdSubVDatabazi(R.subjekt.uIdSub);
    // The parameters are stored under the database id, not the auxiliary one.
    SubParams_SaveToDb(ImportDatabase, idSub, R.subParams);
    // The form's rows come last, and the form's answer becomes the import's result.
    return UlozFormularDoDb(ImportDatabase, R, idSub);
}

// ---- Export -----------------------------------------------------------------------------

bool TDS2012Ramec2012::UlozFormularDoDb(TFIBDatabase*, const TDS2012Subjekt&, qint64)
{
    // The default hooks below let every step go on without doing anything: no form rows, no form
    // data and no further sections.
    return true;
}

bool TDS2012Ramec2012::NactiFormularZDb(const TSubjekt&)
{
    return true;
}

void TDS2012Ramec2012::ExportovatSekceFormulare(const TSubjekt&)
{
}

bool TDS2012Ramec2012::OverovatelZeSidla() const
{
    // False places the verifying office after the establishment's place, written from the
    // establishment's office when it stands elsewhere.
    return false;
}

void TDS2012Ramec2012::DoplnSekci1(const TDS2012SubParams&)
{
}

bool TDS2012Ramec2012::ZapsatPrazdnouObecProvozovny() const
{
    // True writes zujNazev even when the municipality name is empty.
    return true;
}

void TDS2012Ramec2012::OznamExportSekce(int pSekce)
{
    // Puts the section number into the message with position 0; section 2, for example, shows
    // "probíhá export dat v sekci 2 ...".
    NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci %1 ...").arg(pSekce), 0);
}

bool TDS2012Ramec2012::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                                  TPripravaOdpaduProExport pOnPripravOdpady)
{
    // The base class's export runs first with all the arguments; the database check comes after
    // it.
    TDS2012::ExportData(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady));
    if (!FDb)
        throw Exception(QStringLiteral("Není nastavena databáze!"));
    TSubjekt T;
    T.Clear();
    T.uIdSub = pIdSub;
    // This throw happens outside the try below, so it reaches the caller instead of becoming a
    // warning box.
    if (!p_NactiSubjekt(FDb, T))
        throw Exception(QStringLiteral("Nebyl nalezen subjekt s ID=%1!").arg(pIdSub));
    try {
        // A document bound by an earlier import is reused and written into; otherwise a new empty
        // one is bound.
        if (!FKoren)
            NavazDokument(true);
        // Adds auto-indentation to the document's existing options.
        FDokument->SetOptions(FDokument->Options() | doNodeAutoIndent);
        // The form's data is read before anything is written, so false leaves this export's
        // document unchanged.
        if (!NactiFormularZDb(T))
            return false;
        // Root attributes come first because ExportovatMetaInfo reads version and revision back
        // from them.
        ExportovatAtributyKorene();
        ExportovatMetaInfo();
        OznamExportSekce(1);
        ExportovatSekci1(T, TProvozniCelek());
        ExportovatSekceFormulare(T);
        GetExportniSoubor(FFormular.Typ);
        // The encoding is set before serialising, so the saved bytes are UTF-8.
        FDokument->SetEncoding(QStringLiteral("utf-8"));
        // The whole file or none: a failed write leaves no partial report behind.
        const QByteArray obsah = FDokument->SaveToXML();
        QSaveFile soubor(FXmlFile);
        if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() || !soubor.commit())
            throw EInOutError(QStringLiteral("Soubor %1 nelze uložit: %2").arg(FXmlFile, soubor.errorString()));
        return true;
    } catch (const Exception& e) {
        ShowMessageBoxStr(e.Message(), QStringLiteral("Upozornění"),
                          MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONWARNING);
    }
    return false;
}

void TDS2012Ramec2012::ExportovatAtributyKorene()
{
    QString verze;
    QString revize;
    // Version and revision come from the base and also name the schema file; for example,
    // F_ODP_SKL with version 2 and revision 1 gives F_ODP_SKL_2_1.xsd.
    GetVersionRevision(verze, revize);
    FKoren->SetAttribute(QStringLiteral("version"), TXMLValue(verze));
    FKoren->SetAttribute(QStringLiteral("revision"), TXMLValue(revize));
    FKoren->SetAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"),
                         TXMLValue(QStringLiteral("%1_%2_%3.xsd").arg(QString::fromLatin1(FFormular.Kod), verze, revize)));
    FKoren->SetAttribute(QStringLiteral("xmlns:xsi"),
                         TXMLValue(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")));
}

void TDS2012Ramec2012::ExportovatMetaInfo()
{
    QString agent;
    GetUserAgent(agent);
    ZapisCestu(FKoren, QStringLiteral("meta-info/user-agent"), agent);
    QString verzeAgenta;
    GetUserAgentVersion(verzeAgenta);
    // A dot is appended to the agent version before it is written.
    ZapisCestu(FKoren, QStringLiteral("meta-info/user-agent-version"), verzeAgenta + QLatin1Char('.'));
    // Reads version and revision back from the root, so this depends on ExportovatAtributyKorene
    // having run first.
    ZapisCestu(FKoren, QStringLiteral("meta-info/custom-data"),
               QStringLiteral("BREMLIX s.r.o. - datový standard %1_%2_%3")
                   .arg(QString::fromLatin1(FFormular.Kod), FKoren->GetAttribute(QStringLiteral("version")).ToText(),
                        FKoren->GetAttribute(QStringLiteral("revision")).ToText()));
}

void TDS2012Ramec2012::ExportovatSekci1(const TSubjekt& T, const TProvozniCelek& PC)
{
    const auto zapis = [this](const QString& pCesta, const QString& pText) { ZapisCestu(FKoren, pCesta, pText); };
    // 1. The seat, and whether the establishment stands at its address.
    TSubjekt S;
    bool vSidle = false;
    // A subject whose seat id is its own id is itself the seat.
    const bool jeSidlem = T.uIdSubSid == T.uIdSub;
    if (jeSidlem) {
        CopySubjekt(T, S);
        vSidle = true;
    } else {
        S.Clear();
        S.uIdSub = T.uIdSubSid;
        // The seat is loaded from the database, and a missing seat ends the export through the
        // caller's warning.
        if (!p_NactiSubjekt(FDb, S))
            throw Exception(QStringLiteral("Nebyl nalezen subjekt s ID=%1!").arg(T.uIdSubSid));
        // A separate establishment still counts as being at the seat when its street,
        // municipality, PSČ and NUTS5 all match the seat's.
        vSidle = StejnaAdresa(T.uUlice, T.uObec, T.uPSC, T.uNUTS5, S.uUlice, S.uObec, S.uPSC, S.uNUTS5);
    }
    // The elements of section 1 in the schema's order; the steps below fill them in
    // their own order.
    for (const char* prvek : {"radneDoplneneHlaseni", "zmenaHlasenaKeDni", "rok", "overovatel", "overovatelOstatni",
                              "ohlasovatel", "ohlasovatelOstatni", "provozovna", "provozovnaOstatni", "hlaseniVyplnil"})
        ZalozCestu(FKoren, QStringLiteral("sekce1/") + QLatin1String(prvek));
    // 2. Regular or supplementary.
    if (!FDoplneneHlaseniCislo.isEmpty())
        zapis(QStringLiteral("sekce1/radneDoplneneHlaseni/doplnene/evidencniCislo"), FDoplneneHlaseniCislo);
    else
        ZalozCestu(FKoren, QStringLiteral("sekce1/radneDoplneneHlaseni/radne"));
    // 3. to 6. Date, year, reporter, establishment.
    zapis(QStringLiteral("sekce1/zmenaHlasenaKeDni"), Dnes());
    zapis(QStringLiteral("sekce1/rok"), QString::number(RokHlaseni()));
    TDS2012ZujOrpKraj Z;
    // Z first holds the seat's offices; the branch for an establishment elsewhere reloads it with
    // the establishment's.
    GetZujOrpKraj(S.uNUTS5, Z);
    zapis(QStringLiteral("sekce1/ohlasovatel/ohlasovatel/ohlasovatelIdentifikatorVyber/ic"),
          PadLeft(QLatin1Char('0'), QString::number(S.uICO), 8));
    zapis(QStringLiteral("sekce1/ohlasovatel/cznace"), S.uKodOkec);
    zapis(QStringLiteral("sekce1/provozovna/provozovna/nazev"), T.uNazev1);
    // The establishment number is written without surrounding spaces.
    zapis(QStringLiteral("sekce1/provozovna/provozovna/icp"), T.uKodPro.trimmed());
    // Captures Z by reference, so it writes whatever offices Z holds when called: the seat's if
    // called before step 7, or the establishment's after it when the establishment stands
    // elsewhere.
    const auto overovatel = [&] {
        zapis(QStringLiteral("sekce1/overovatel/orpSop/orpSopKod"), Z.orpKod);
        zapis(QStringLiteral("sekce1/overovatel/orpSop/orpSopText"), Z.orpNazev);
    };
    if (OverovatelZeSidla())
        overovatel();
    // 7. Where the establishment stands.
    if (jeSidlem || vSidle) {
        // At the seat, only the empty jeVSidle choice is created and no address is written.
        ZalozCestu(FKoren, QStringLiteral("sekce1/provozovna/umisteni/jeVSidle"));
    } else {
        GetZujOrpKraj(T.uNUTS5, Z);
        zapis(kNeniVSidle + QStringLiteral("/orpSop/orpSopKod"), Z.orpKod);
        zapis(kNeniVSidle + QStringLiteral("/orpSop/orpSopText"), Z.orpNazev);
        const QString A = CestaAdresyProvozovny() + QLatin1Char('/');
        // The address's ZUJ code is the establishment's NUTS5.
        zapis(A + "zujKod", T.uNUTS5);
        if (!T.uObec.isEmpty() || ZapsatPrazdnouObecProvozovny())
            zapis(A + "zujNazev", T.uObec);
        // The street text is split into street, descriptive number and orientation number; only
        // the digits of the descriptive number are kept, and an empty part leaves its element out.
        const TDS2012Ulice U = ParserUlice(T.uUlice, false);
        QString cisloDomovni;
        JenCislice(U.CisloPopisne, cisloDomovni);
        if (!U.Ulice.isEmpty())
            zapis(A + "ulice", U.Ulice);
        // The PSČ is always written, even when it is empty.
        zapis(A + "psc", T.uPSC);
        if (!cisloDomovni.isEmpty())
            zapis(A + "cisloDomovni", cisloDomovni);
        if (!U.CisloOrientacni.isEmpty())
            zapis(A + "cisloOrientacni", U.CisloOrientacni);
    }
    // 8. The verifying office: the seat's, or the establishment's when it stands elsewhere.
    if (!OverovatelZeSidla())
        overovatel();
    // 9. to 12. Who filled the report in.
    TDS2012SubParams P;
    SubParams_Init(P);
    // The filler's details come from the database for the subject and production unit, not from
    // any file.
    SubParams_GetFromDb(FDb, T, PC, P, false);
    const QString H = kVyplnil + QLatin1Char('/');
    const auto povinny = [&](const QString& pCesta, const QString& pHodnota, const QString& pPopis,
                             const QString& pVychozi) {
        QString text;
        GetPovinnyUdaj(pHodnota, pPopis, pVychozi, text);
        zapis(H + pCesta, text);
    };
    povinny(QStringLiteral("jmeno"), P.supVyplnilJmeno, QStringLiteral("jméno ohlašovatele"), QString());
    povinny(QStringLiteral("prijmeni"), P.supVyplnilPrijmeni, QStringLiteral("příjmení ohlašovatele"), QString());
    povinny(QStringLiteral("kontakt/email"), P.supEmail, QStringLiteral("email ohlašovatele"), QString());
    // Only the telephone prefix is given a default, 00420; the other required values pass empty
    // text as their default.
    povinny(QStringLiteral("kontakt/telefon/predvolba"), P.supTelPred, QStringLiteral("předvolba telefonu ohlašovatele"),
            QStringLiteral("00420"));
    povinny(QStringLiteral("kontakt/telefon/cislo"), P.supTelefon, QStringLiteral("telefon ohlašovatele"), QString());
    for (const auto& [prvek, predvolba, cislo] :
         {std::tuple{"fax", P.supFaxPred, P.supFax}, std::tuple{"mobil", P.supMobilPred, P.supMobil}}) {
        // Fax and mobile are optional: an empty number leaves the whole element out, and a number
        // without a prefix gets 00420.
        if (cislo.isEmpty())
            continue;
        const QString K = H + QStringLiteral("kontakt/") + prvek;
        zapis(K + QStringLiteral("/predvolba"), predvolba.isEmpty() ? QStringLiteral("00420") : predvolba);
        zapis(K + QStringLiteral("/cislo"), cislo);
    }
    zapis(H + QStringLiteral("datumVyplneni"), Dnes());
    // 13. The elements the form requires, empty.
    for (const char* prvek : {"sekce1/overovatelOstatni", "sekce1/ohlasovatelOstatni", "sekce1/provozovnaOstatni"})
        zapis(QString::fromLatin1(prvek), QString());
    // The form's additions run last and get the parameters already read.
    DoplnSekci1(P);
}
