/*
 * Converts waste reports between XML and the program's records. It tells a report's kind and year
 * from its root element, turns XML subjects, partners, persons and addresses into TSubjekt and
 * waste records, and picks the identifiers and address parts a report carries. Four in-memory
 * tables, for subjects, wastes and two partner-index maps, are built in the constructor, emptied
 * (all but the export map) at the start of Import2MemTable, and freed in the destructor. The
 * report's year and version live in file-level globals, so every TDS2012 object shares what the
 * last GetHlaseniType, ExportData or SetRokHlaseni set. Lookups go through FDb and differ by
 * FDbType; without a database some fall back to functions that need none, while others throw
 * through DatabazeProDotaz.
 */
#include "ds2012/module/uDS2012.h"

#include "controls/FormatSettings.h"
#include "core/db/DAdata.h"
#include "core/util/DAText.h"
#include "core/util/uGlobalEventHandler.h"
#include "ds2012/bindings/F_ODP_common_2022_12.h"
#include "ds2012/bindings/common_2022_1.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Text.h"
#include "ds2012/module/uDADataCache.h"
#include "ds2012/module/uDAKodyNakl.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "ds2012/module/uDSCiselniky.h"
#include "ds2012/module/uXmlObalka2011AS.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

#include <cmath>
#include <QFileInfo>

namespace {
// Shared by every TDS2012 object and 0 until GetHlaseniType, StaryKoren, ExportData or
// SetRokHlaseni sets it; GetVersionRevision and RokHlaseni read it.
int gRokHlaseni = 0;
// Set by GetHlaseniType to the version attribute of the kKoreny root that matched, even when that
// version is not accepted; empty when no row's root matched.
QString gVerzeHlaseni;
}

namespace {

// Case-insensitive, so "x" counts as well.
bool JeTypX(const QString& pTypSub)
{
    return pTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;
}

// Empty or non-numeric text gives 99999999 instead of 0: " 42 " gives 42, "12a" gives 99999999.
int CisloNeboMax(const QString& pText)
{
    bool ok = false;
    const int cislo = pText.trimmed().toInt(&ok);
    return ok ? cislo : 99999999;
}

// Numbers are appended to the street by PridejCislaKUlici; some callers then overwrite uObec with
// the ZÚJ name.
void AdresaDoSubjektu(const TDS2012XsdAdresaCr& A, TSubjekt& S)
{
    S.uNUTS5 = A.ZujKod;
    S.uUlice = A.Ulice;
    TDS2012::PridejCislaKUlici(S.uUlice, A.CisloDomovni, A.CisloPopisne, A.CisloOrientacni);
    S.uObec = A.Obec;
    S.uPSC = A.Psc;
}

// Empty when every text is empty.
QString PrvniNeprazdny(std::initializer_list<QString> pTexty)
{
    for (const QString& text : pTexty)
        if (!text.isEmpty())
            return text;
    return QString();
}

} // namespace

void p_InitXsdAdresaCr(TDS2012XsdAdresaCr& pAdresa)
{
    pAdresa.Init();
}

void p_InitOdpad(TDS2012Odpad& pOdpad)
{
    pOdpad.Init();
}

TDS2012::TDS2012(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure)
    : FXmlFile(pXmlFile), FLogProcedure(std::move(pLogProcedure))
{
    FdbSession.userLogin = pUserLogin;
    FdbSession.kodProg = QStringLiteral("KAV");
    FdbSession.pcNazev = p_GetComputerName();
    FdbSession.winUziv = p_GetUserName();
    // SetDatabase runs first, so FZujCache is built over the database just set and FDbType is
    // known before anything is looked up.
    SetDatabase(pDb);
    // Neither cache reads its table before it is first asked, so on the viewer's road
    // (no database) they cost nothing.
    FKodyNakl = std::make_unique<TDAKodyNakl>(pDb);
    FZujCache = std::make_unique<TDbVulZujCache>(FDb);
    // The four in-memory tables live as long as the object; the destructor frees them.
    VytvorPomocneTabulky();
}

TDS2012::~TDS2012()
{
    UvolniPomocneTabulky();
}

namespace {

struct SloupecTabulky
{
    const char* nazev;
    TFieldType typ;
    int delka;
};

// Fields are defined and the dataset is created before indexes are added. The index named
// pPrimarni becomes primary and unique and the rest are plain; an index over several fields lists
// them separated by ';', as idxHlas does.
std::unique_ptr<TDS2012MemTable> VytvorTabulku(std::initializer_list<SloupecTabulky> pSloupce,
                                               std::initializer_list<std::pair<const char*, const char*>> pIndexy,
                                               const char* pPrimarni)
{
    auto tab = std::make_unique<TDS2012MemTable>();
    for (const SloupecTabulky& s : pSloupce)
        tab->FieldDefs().Add(QString::fromLatin1(s.nazev), s.typ, s.delka);
    tab->CreateDataSet();
    for (const auto& [nazev, pole] : pIndexy) {
        // qstrcmp compares the texts, so the primary index is chosen by name, not by pointer.
        const bool primarni = qstrcmp(nazev, pPrimarni) == 0;
        tab->AddIndex(QString::fromLatin1(nazev), QString::fromLatin1(pole),
                      primarni ? TIndexOptions(ixPrimary | ixUnique) : TIndexOptions());
    }
    return tab;
}

constexpr TFieldType S = ftString;
constexpr TFieldType I = ftInteger;
constexpr TFieldType F = ftFloat;

} // namespace

void TDS2012::VytvorPomocneTabulky()
{
    // Reset so the ids handed out by NoveIdSubjektu start again at 1.
    FSubjektIdGenerator = 0;
    FOdpadIdGenerator = 0;
    FPartnerIdxGenerator = 0;
    // idSub is the unique key, and partnerIndex has its own index. KlicBezIc filters this table by
    // type, ZÚJ and identifier.
    FTabSubjekty = VytvorTabulku(
        {{"idSub", I, 0},       {"idSubSid", I, 0},   {"kodPro", S, 12},     {"icz", S, 12},     {"icp", S, 12},
         {"ics", S, 12},        {"icob", S, 12},      {"interni_icp", S, 12}, {"typSub", S, 1},   {"pozn", S, 200},
         {"nazev1", S, 255},    {"nazev2", S, 255},   {"prijmeni", S, 60},   {"jmeno", S, 60},   {"ulice", S, 60},
         {"obec", S, 60},       {"psc", S, 5},        {"nuts5", S, 6},       {"kodStat", S, 2},  {"ico", I, 0},
         {"kodOkec", S, 6},     {"identBezIc", S, 12}, {"partnerIndex", I, 0}, {"firKod", S, 10}, {"firZuj", S, 6},
         {"firPro", S, 12}},
        {{"pkSub", "idSub"}, {"idxPartnerIndex", "partnerIndex"}}, "pkSub");
    FTabOdpady = VytvorTabulku(
        {{"idOdp", I, 0},        {"idSub", I, 0},       {"idSubP", I, 0},      {"kodOdp", S, 6},   {"ktg", S, 1},
         {"kodNakl", S, 4},      {"mnPlus", F, 0},      {"mnMinus", F, 0},     {"upres", S, 200},  {"znackaAuta", S, 200},
         {"vrakPocet", S, 6},    {"vrakDruh", S, 1},    {"elSkupina", S, 2},   {"osvedceni", S, 20},
         {"partnerIndex", I, 0}, {"evidKod", S, 10},    {"evidZuj", S, 6},     {"evidPro", S, 12}, {"partKod", S, 10},
         {"partZuj", S, 6},      {"partPro", S, 12}},
        {{"pkOdp", "idOdp"},
         {"idxPartnerIndex", "partnerIndex"},
         {"idxHlas", "kodOdp;ktg;znackaAuta;upres;kodNakl;partKod;partPro"}},
        "pkOdp");
    FTabPartnerIdxImp = VytvorTabulku({{"partnerIndexOld", I, 0}, {"partnerIndexNew", I, 0}},
                                      {{"pkPartIdxImp", "partnerIndexOld"}}, "pkPartIdxImp");
    FTabPartnerIdxExp = VytvorTabulku(
        {{"partnerIndex", I, 0}, {"typSub", S, 1}, {"ico", I, 0},  {"nuts5", S, 6}, {"kodPro", S, 12},
         {"kodStat", S, 2},      {"identBezIc", S, 12}, {"ICZ", S, 12}, {"ICP", S, 12}, {"ICS", S, 12},
         {"ICOB", S, 12},        {"interni_ICP", S, 12}},
        {{"pkPartIdxExp", "partnerIndex"}}, "pkPartIdxExp");
}

void TDS2012::UvolniPomocneTabulky()
{
    // Each table is closed before it is freed, in reverse order of creation; a table already freed
    // is only reset again.
    for (auto* tab : {&FTabPartnerIdxExp, &FTabPartnerIdxImp, &FTabOdpady, &FTabSubjekty}) {
        if (*tab && (*tab)->Active())
            (*tab)->Close();
        tab->reset();
    }
}

void TDS2012::SetDatabase(TFIBDatabase* Value)
{
    // A null Value keeps the previous FDb but still resets FDbType to dbtUnknown, so the dbtVUL
    // and dbtVELD branches are then skipped.
    FDbType = dbtUnknown;
    if (Value) {
        FDb = Value;
        FDbType = p_GetDbType(Value, false);
    }
}

void TDS2012::PridejPartneraDoXml(const TDS2012XsdPartner&)
{
}

// Only checks that the file is named and exists, throwing otherwise, and returns true.
bool TDS2012::ImportData(TFIBDatabase*, TJePovolenyOdpad)
{
    if (FXmlFile.isEmpty())
        throw Exception(QStringLiteral("Není nastaven importní soubor!"));
    if (!QFileInfo::exists(FXmlFile))
        throw Exception(QStringLiteral("Soubor '%1' nenalezen!").arg(FXmlFile));
    return true;
}

// Stores the subject range, the year (into the shared gRokHlaseni) and the waste callback, and
// returns false.
bool TDS2012::ExportData(qint64, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                         TPripravaOdpaduProExport pOnPripravOdpady)
{
    FRozsahSubjektu = pRozsahSubjektu;
    gRokHlaseni = pRok;
    FOnPripravOdpady = std::move(pOnPripravOdpady);
    return false;
}

bool TDS2012::Import2MemTable(TDS2012Subjekt& Ohlasovatel)
{
    Ohlasovatel.Clear();
    // Every import starts from empty tables: a second import of one object stored the
    // first one's rows again.
    for (TDS2012MemTable* tab : {tabSubjekty(), tabOdpady(), tabPartnerIdxImp()}) {
        // The filter that KlicBezIc leaves on FTabSubjekty is removed along with the others before
        // the rows go.
        tab->SetFiltered(false);
        tab->SetFilter(QString());
        tab->EmptyDataSet();
    }
    // The partner index list and the database id list start empty too.
    FPartnerIndexList.clear();
    FIdSubDb.clear();
    // Read only from a VUL database; otherwise FSidloDoProvozu keeps its value.
    if (FDb && FDbType == dbtVUL)
        FSidloDoProvozu = p_DbVulReadBool(FDb, TGeh::UserLogin(false), TGeh::KodProg(false), QStringLiteral("IMPORT"),
                                          QStringLiteral("SidloDoProvozu"), false);
    return true;
}

void TDS2012::NastavPopisAPoziciProgressu(const QString& pPopis, int pPozice)
{
    // Each callback is optional, and an unset one is skipped.
    if (FOnNastavPopisProgressBaru)
        FOnNastavPopisProgressBaru(pPopis);
    if (FOnNastavPoziciProgressBaru)
        FOnNastavPoziciProgressBaru(pPozice);
}

void TDS2012::NastavMaximumProgressu(int pValue)
{
    if (FOnNastavMaximumProgressBaru)
        FOnNastavMaximumProgressBaru(pValue);
}

void TDS2012::NastavPoziciProgressu(int pValue)
{
    if (FOnNastavPoziciProgressBaru)
        FOnNastavPoziciProgressBaru(pValue);
}

void TDS2012::SetValueIfNotEmpty(TFIBParam& Param, const QString& Value)
{
    // An empty value leaves the parameter as it was.
    if (!Value.isEmpty())
        Param.SetAsString(Value);
}

void TDS2012::SetValueIfNotEmpty(TField* Field, const QString& Value)
{
    if (!Value.isEmpty())
        Field->SetAsString(Value);
}

void TDS2012::SetCisloIfNotEmpty(TFIBParam& Param, const QString& Value, const QString& pPopis, bool pCele)
{
    // Blank text leaves the parameter untouched. With pCele the number must be whole: "12.0" binds
    // as 12, while "12.5" throws with pPopis naming the item. Without pCele the number binds as a
    // double.
    const QString text = Value.trimmed();
    if (text.isEmpty())
        return;
    double cislo = 0;
    if (!XmlTextToNumber(text, cislo) || (pCele && cislo != std::trunc(cislo)))
        throw Exception(QStringLiteral("Údaj '%1' není číslo: '%2'.").arg(pPopis, text));
    if (pCele)
        Param.SetAsInt64(qint64(cislo));
    else
        Param.SetAsDouble(cislo);
}

void TDS2012::GetVersionRevision(QString& pVersion, QString& pRevision)
{
    // Trace: 2010 gives "2010" revision 1, 2012 gives revision 2, and 2015 gives "2015" revision
    // 1. Any year after 2021, 2023 for one, gives "2022" revision 1, and an unset year 0 gives
    // "0".
    const int rok = gRokHlaseni;
    if (rok <= 2011) {
        pVersion = QString::number(rok);
        pRevision = QStringLiteral("1");
    } else if (rok == 2012) {
        pVersion = QStringLiteral("2012");
        pRevision = QStringLiteral("2");
    } else if (rok <= 2021) {
        pVersion = QString::number(rok);
        pRevision = QStringLiteral("1");
    } else {
        pVersion = QStringLiteral("2022");
        pRevision = QStringLiteral("1");
    }
}

int TDS2012::RokHlaseni()
{
    return gRokHlaseni;
}

void TDS2012::SetRokHlaseni(int pRok)
{
    gRokHlaseni = pRok;
}

qint64 TDS2012::NoveIdSubjektu()
{
    // Pre-increment, so the first id after VytvorPomocneTabulky is 1.
    return ++FSubjektIdGenerator;
}

void TDS2012::Log(const QString& pText) const
{
    if (FLogProcedure)
        FLogProcedure(pText);
}

bool TDS2012::ObsahujeChildNode(IXMLNode* pNode, const QString& pName)
{
    // Only direct children are compared, case-insensitively; a null node, or one without children,
    // gives false.
    if (!pNode || !pNode->HasChildNodes())
        return false;
    const TXMLNodeList children = pNode->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        if (children[i]->NodeName().compare(pName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QChar TDS2012::GetKategorieChar(const QString& pKategorie)
{
    // Trace: "O_N" gives 'N', "N_O" gives 'O', "" gives a space, and any other text gives its
    // first character, so "O" gives 'O'.
    if (pKategorie == QLatin1String("O_N"))
        return QLatin1Char('N');
    if (pKategorie == QLatin1String("N_O"))
        return QLatin1Char('O');
    if (pKategorie.isEmpty())
        return QLatin1Char(' ');
    return pKategorie[0];
}

QString TDS2012::GetTextZaLomitkem(const QString& pText)
{
    // Only the first slash counts, and only leading spaces after it are dropped: "170101 /  beton"
    // gives "beton". Text without a slash comes back whole.
    const int pos = pText.indexOf(QLatin1Char('/'));
    if (pos < 0)
        return pText;
    QString zbytek = pText.mid(pos + 1);
    int i = 0;
    while (i < zbytek.size() && zbytek[i] == QLatin1Char(' '))
        ++i;
    return zbytek.mid(i);
}

QDate TDS2012::XmlTextToDate(const QString& pDateText)
{
    return ::XmlTextToDate(pDateText);
}

QString TDS2012::FormatXmlDate(const QString& pDateText)
{
    const QDate date = XmlTextToDate(pDateText);
    // An unreadable date gives an empty text.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString TDS2012::GetHlaseniDesc(TDS2012HlaseniType pTyp)
{
    switch (pTyp) {
    case hlasUnknown:
        return QStringLiteral("neznámý typ hlášení");
    case hlasProd:
        return QStringLiteral("produkce odpadů");
    case hlasProdAv:
        return QStringLiteral("zpracování autovraků");
    case hlasProdEl:
        return QStringLiteral("zpracování elektroodpadů");
    case hlasSkl:
        return QStringLiteral("skládka");
    case hlasZar:
        return QStringLiteral("zařízení");
    case hlasDo:
        return QStringLiteral("dopravci");
    case hlasKom:
        return QStringLiteral("kompostárna");
    // Kinds without a description here, such as hlasMzp3, give an empty text.
    default:
        return QString();
    }
}

namespace {

struct KorenHlaseni
{
    const char* koren;
    TDS2012HlaseniType typ;
};

// Roots are compared whole and case-sensitively, so F_ODP_PROD does not match F_ODP_PROD_AV; two
// roots give hlasZar.
constexpr KorenHlaseni kKoreny[] = {
    {"F_ODP_PROD", hlasProd},   {"F_ODP_PROD_AV", hlasProdAv}, {"F_ODP_PROD_EL", hlasProdEl},
    {"F_ODP_SKL", hlasSkl},     {"F_ODP_ZAR", hlasZar},        {"F_ODP_ZARIZENI", hlasZar},
    {"F_TRALVIN_S", hlasMzp3},  {"F_ODP_DO", hlasDo},          {"F_IRZ", hlasIrz},
    {"F_ODP_OZD", hlasOzd},     {"F_ODP_KOMPOST", hlasKom},    {"F_ODP_ZARIZENI_541_2020", hlas541},
};

// No trimming: " 2019" gives 0, as any non-number does.
int CeleCislo(const QString& pText)
{
    bool ok = false;
    const int cislo = pText.toInt(&ok);
    return ok ? cislo : 0;
}

// Accepts 2011 to 2021 as listed, the current GetHlaseniVersion "2022", and any whole number from
// 2000 to 2010; "2023" is refused.
bool PrijataVerze(const QString& pVerze)
{
    static const QStringList roky = {"2011", "2012", "2013", "2014", "2015", "2016",
                                     "2017", "2018", "2019", "2020", "2021"};
    if (roky.contains(pVerze) || pVerze == TDS2012::GetHlaseniVersion())
        return true;
    const int rok = CeleCislo(pVerze);
    return rok >= 2000 && rok <= 2010;
}

// The legacy envelope roots. Only a "u" root is read beyond its start tag: its kind and
// year stand in the "popis" child.
TDS2012HlaseniType StaryKoren(const QString& pSoubor, const TXMLRootElement& pKoren)
{
    // Trace: an f_tralvin_u root whose popis has mzp_zdroj starting with "CZ" gives hlasKraj and
    // leaves the year alone. Otherwise the year comes from mzp_rok (0 without it) and the kind is
    // hlasMzp3, and no popis gives hlasUnknown. An f_tralvin_s root only sets the year from a
    // numeric version and stays hlasUnknown.
    TDS2012HlaseniType vysledek = hlasUnknown;
    try {
        if (pKoren.LocalName == QLatin1String("f_tralvin_u") || pKoren.LocalName == QLatin1String("F_TRALVIN_U")) {
            TXMLDocument dokument;
            dokument.LoadFromFile(pSoubor);
            IXMLNode* koren = dokument.DocumentElement();
            IXMLNode* popis = koren ? koren->ChildNodes().FindNode(QStringLiteral("popis")) : nullptr;
            if (popis) {
                const TXMLValue zdroj = popis->GetAttribute(QStringLiteral("mzp_zdroj"));
                if (!zdroj.IsNull() && zdroj.ToText().startsWith(QLatin1String("CZ"))) {
                    vysledek = hlasKraj;
                } else {
                    const TXMLValue rok = popis->GetAttribute(QStringLiteral("mzp_rok"));
                    gRokHlaseni = rok.IsNull() ? 0 : CeleCislo(rok.ToText());
                    vysledek = hlasMzp3;
                }
            }
        } else if (pKoren.LocalName == QLatin1String("f_tralvin_s") ||
                   pKoren.LocalName == QLatin1String("F_TRALVIN_S")) {
            bool ok = false;
            const int rok = pKoren.Attribute(QStringLiteral("version")).toInt(&ok);
            if (ok)
                gRokHlaseni = rok;
        }
    } catch (const std::exception&) {
        // A legacy root that cannot be told apart leaves the type unknown.
    }
    return vysledek;
}

} // namespace

TDS2012HlaseniType TDS2012::GetHlaseniType(const QString& XmlFile)
{
    // An empty name and a missing file both throw.
    if (XmlFile.isEmpty())
        throw Exception(QStringLiteral("Zadejte XML soubor!"));
    if (!QFileInfo::exists(XmlFile))
        throw Exception(QStringLiteral("Soubor %1 nenalezen!").arg(XmlFile));
    // The root's start tag decides; a report of many megabytes is not parsed for it.
    const TXMLRootElement koren = ReadRootElement(XmlFile);
    QString verze;
    // Trace: root F_ODP_SKL with version "2019" sets verze at that row, is accepted, sets the year
    // to 2019 and returns hlasSkl. With version "2023" the loop runs out, gVerzeHlaseni keeps
    // "2023", and the legacy roots are tried.
    for (const KorenHlaseni& radek : kKoreny) {
        if (koren.LocalName == QLatin1String(radek.koren))
            verze = koren.Attribute(QStringLiteral("version"));
        gVerzeHlaseni = verze;
        if (!verze.isEmpty() && PrijataVerze(verze)) {
            gRokHlaseni = CeleCislo(verze);
            return radek.typ;
        }
    }
    return StaryKoren(XmlFile, koren);
}

QString TDS2012::GetHlaseniVersion()
{
    return QStringLiteral("2022");
}

QString TDS2012::VerzeHlaseni()
{
    return gVerzeHlaseni;
}

// pCisloPopisne, pCisloDomovni and pCisloOrientacni, in that order and only those not blank, are
// joined by '/' after a space: "Hlavní" with 12 and 3a gives "Hlavní 12/3a". With no numbers the
// street is unchanged; an empty street gets a leading space.
void TDS2012::PridejCislaKUlici(QString& pUlice, const QString& pCisloDomovni, const QString& pCisloPopisne,
                                const QString& pCisloOrientacni)
{
    QStringList cisla;
    for (const QString& cislo : {pCisloPopisne.trimmed(), pCisloDomovni.trimmed(), pCisloOrientacni.trimmed()})
        if (!cislo.isEmpty())
            cisla << cislo;
    if (!cisla.isEmpty())
        pUlice = QStringLiteral("%1 %2").arg(pUlice, cisla.join(QLatin1Char('/')));
}

// The raw text is kept whether or not it parses, and pJeCislo tells which.
void TDS2012::CtiMnozstvi(const QString& pText, double& pHodnota, QString& pTextOut, bool& pJeCislo)
{
    pTextOut = pText;
    pJeCislo = XmlTextToNumber(pText, pHodnota);
}

void TDS2012::XsdSubjekt_Init(TDS2012XsdSubjekt& pSubjekt)
{
    pSubjekt = TDS2012XsdSubjekt();
}

void TDS2012::XsdSubjekt_Set(TDS2012XsdSubjekt& pSubjekt, const TDS2012XsdSubjekt& pHodnoty)
{
    pSubjekt = pHodnoty;
    // After the copy, the four establishment identifiers are trimmed.
    pSubjekt.provoz_Icp = pHodnoty.provoz_Icp.trimmed();
    pSubjekt.provoz_Icz = pHodnoty.provoz_Icz.trimmed();
    pSubjekt.provoz_Ics = pHodnoty.provoz_Ics.trimmed();
    pSubjekt.provoz_Icob = pHodnoty.provoz_Icob.trimmed();
}

void TDS2012::UrciZujAObec(const QString& Zuj1, const QString& Obec1, const QString& Zuj2, const QString& Obec2,
                           QString& Zuj, QString& Obec, const QString& Default)
{
    // The first non-empty ZÚJ wins, together with its own name. The name is looked up only when
    // that name is empty, and Default stands when the lookup gives nothing. With both ZÚJ empty,
    // Zuj stays empty and the lookup runs for an empty code.
    Zuj.clear();
    Obec.clear();
    if (!Zuj1.isEmpty()) {
        Zuj = Zuj1;
        Obec = Obec1;
    } else if (!Zuj2.isEmpty()) {
        Zuj = Zuj2;
        Obec = Obec2;
    }
    if (Obec.isEmpty())
        GetZujNazev(FDb, Zuj, Obec, Default);
}

void TDS2012::GetZujNazev(TFIBDatabase* pDb, const QString& ZujKod, QString& Nazev, const QString& Default)
{
    // Without pDb the name comes from p_VratNazevZuj. A VUL database reads FZujCache, built over
    // FDb whatever pDb is, and a VELD database queries ZUJ. Any other type finds nothing, so
    // Default is used.
    Nazev.clear();
    if (!pDb) {
        Nazev = p_VratNazevZuj(ZujKod);
    } else if (FDbType == dbtVUL) {
        FZujCache->GetNazev(ZujKod, Nazev);
    } else if (FDbType == dbtVELD) {
        Nazev = DA_SqlGetString(QStringLiteral("select ZUJ_NAZEV from ZUJ where ZUJ_KOD = :pZujKod"), pDb, QString(),
                                nullptr, {{QStringLiteral("pZujKod"), ZujKod}});
    }
    if (Nazev.isEmpty())
        Nazev = Default;
}

void TDS2012::GetZujAndOrp(TFIBQuery* pQry, const QString& ZujKod, TDS2012ZujOrpKraj& ZujOrpKraj)
{
    ZujOrpKraj.Clear();
    // The caller's query is reused: its SQL is replaced and it is closed before and after, also on
    // error, so nothing earlier on it survives.
    pQry->Close();
    // The left joins keep a ZÚJ without ORP or district, with those fields left empty; when no row
    // comes back, the result stays cleared.
    pQry->SetSQL(QStringLiteral("select zuj.nazev as zujnazev, obecrp.kod_orp as orpkod, obecrp.nazev orpnazev, "
                                "okres.nuts3 as krajkod\r\nfrom zuj\r\nleft join obecrp on obecrp.kod_orp = "
                                "zuj.kod_orp\r\nleft join okres on okres.nuts4 = zuj.nuts4\r\nwhere nuts5 = :pZuj"));
    try {
        pQry->ParamByName(QStringLiteral("pZuj")).SetAsString(ZujKod);
        pQry->ExecQuery();
        if (!pQry->Eof()) {
            ZujOrpKraj.ZujNazev = pQry->FieldByName(QStringLiteral("zujnazev")).AsString();
            ZujOrpKraj.orpKod = pQry->FieldByName(QStringLiteral("orpkod")).AsString();
            ZujOrpKraj.orpNazev = pQry->FieldByName(QStringLiteral("orpnazev")).AsString();
            ZujOrpKraj.KrajKod = pQry->FieldByName(QStringLiteral("krajkod")).AsString();
        }
    } catch (...) {
        pQry->Close();
        throw;
    }
    pQry->Close();
}

void TDS2012::GetZujOrpKraj(const QString& ZujKod, TDS2012ZujOrpKraj& ZujOrpKraj)
{
    // Without FDb, no transaction is set on the query.
    TFIBQuery qry;
    qry.SetDatabase(FDb);
    if (FDb)
        qry.SetTransaction(FDb->DefaultTransaction());
    GetZujAndOrp(&qry, ZujKod, ZujOrpKraj);
}

namespace {

// The first column of the first row; null when no row came or the value is NULL.
QVariant PrvniHodnota(TFIBDatabase* pDb, const QString& pSql, const QString& pParametr, const QString& pHodnota)
{
    // pDb is used directly; callers pass DatabazeProDotaz, which throws instead of giving null.
    TDASqlQry qry(pDb, pSql, pDb->DefaultTransaction(), {{pParametr, pHodnota}});
    if (qry.Qry()->Eof() || qry.Qry()->Fields(0).IsNull())
        return QVariant();
    return qry.Qry()->Fields(0).AsString();
}

} // namespace

TFIBDatabase* TDS2012::DatabazeProDotaz() const
{
    if (!FDb)
        throw Exception(QStringLiteral("Není nastavena databáze!"));
    return FDb;
}

void TDS2012::GetStatNazev(const QString& KodStat, QString& Nazev)
{
    Nazev.clear();
    if (KodStat.isEmpty())
        return;
    // The code is trimmed and uppercased before the lookup, so " cz" is searched as "CZ"; a code
    // not found throws.
    const QString kod = KodStat.trimmed().toUpper();
    const QVariant nazev = PrvniHodnota(DatabazeProDotaz(),
                                        QStringLiteral("select first 1 nazev from stat where kod_stat = :pKodStat"),
                                        QStringLiteral("pKodStat"), kod);
    if (nazev.isNull())
        throw Exception(QStringLiteral("Stát s kódem %1 není v číselníku států!").arg(kod));
    Nazev = nazev.toString();
}

void TDS2012::GetKodKatastru(const QString& ZujKod, QString& KodKatastru)
{
    KodKatastru.clear();
    if (ZujKod.isEmpty())
        return;
    TFIBDatabase* db = DatabazeProDotaz();
    // A VELD database has its own column names; every other type uses the kod_katas and nuts5
    // columns.
    const QString sql = FDbType == dbtVELD
                            ? QStringLiteral("select first 1 kts_kod from katastr where kts_zuj = :pZujKod")
                            : QStringLiteral("select first 1 kod_katas from katastr where nuts5 = :pZujKod");
    const QVariant kod = PrvniHodnota(db, sql, QStringLiteral("pZujKod"), ZujKod.trimmed());
    if (kod.isNull())
        throw Exception(QStringLiteral("Podle ZÚJ '%1' nelze najít odpovídající katastr!").arg(ZujKod.trimmed()));
    KodKatastru = kod.toString();
}

// The name is matched case-insensitively first, then as a code; when neither is found, the method
// throws.
void TDS2012::GetVrakZnackaKod(const QString& Nazev, QString& Kod)
{
    Kod.clear();
    if (Nazev.isEmpty())
        return;
    TFIBDatabase* db = DatabazeProDotaz();
    const QString nazev = Nazev.trimmed();
    const QString parametr = QStringLiteral("pVrakZnackaNazev");
    QVariant kod = PrvniHodnota(
        db, QStringLiteral("select first 1 KOD from VRAK_ZNACKAMAISOH where upper(NAZEV) = upper(:pVrakZnackaNazev)"),
        parametr, nazev);
    // The name may already be a code.
    if (kod.isNull())
        kod = PrvniHodnota(
            db, QStringLiteral("select first 1 KOD from VRAK_ZNACKAMAISOH where KOD = upper(:pVrakZnackaNazev)"),
            parametr, nazev);
    if (kod.isNull())
        throw Exception(
            QStringLiteral("Podle názvu značky autovraku '%1' nelze najít odpovídající kód značky!").arg(nazev));
    Kod = kod.toString();
}

void TDS2012::GetAdresaCrFromAdresaIszr(TDS2012XsdAdresaCr& pAdresa, const QString& ZujKod, const QString& ZujNazev,
                                        const QString& Ulice, const QString& CisloDomovni,
                                        const QString& CisloOrientacni, const QString& CisloPopisne,
                                        const QString& ObecNazev, const QString& Psc, const QString& KrajNazev,
                                        const QString& KrajKod, const QString& OkresNazev, const QString& OkresKod)
{
    // Unlike GetAdresaCrFromAdresaNonIszr, this does not reset pAdresa, so fields not set here
    // keep what they held. Obec comes from the ZÚJ lookup, with ObecNazev only as its default.
    pAdresa.ZujKod = ZujKod;
    pAdresa.ZujNazev = ZujNazev;
    pAdresa.Ulice = Ulice;
    pAdresa.CisloDomovni = CisloDomovni;
    pAdresa.CisloOrientacni = CisloOrientacni;
    pAdresa.CisloPopisne = CisloPopisne;
    pAdresa.Psc = Psc;
    pAdresa.KrajNazev = KrajNazev;
    pAdresa.KrajKod = KrajKod;
    pAdresa.OkresNazev = OkresNazev;
    pAdresa.OkresKod = OkresKod;
    GetZujNazev(FDb, ZujKod, pAdresa.Obec, ObecNazev);
}

void TDS2012::GetSubjektFromXsdSubjekt(const TDS2012XsdSubjekt& X, bool pZahranicniBezIc, TSubjekt& S)
{
    p_InitSubjekt(S);
    // Each call takes a new id, so converting one subject twice gives two ids.
    S.uIdSub = NoveIdSubjektu();
    S.uTypSub = QStringLiteral("F");
    QString ico = X.pravOs_Ic;
    S.uNazev1 = X.pravOs_Nazev;
    // Without a legal person's IČO, the first present kind decides, in the order natural person,
    // foreign person, legal person without IČO.
    if (ico.isEmpty()) {
        if (X.fyzOs) {
            ico = X.fyzOs_Ic;
            S.uNazev1 = X.fyzOs_Nazev;
            S.uJmeno = X.fyzOs_Jmeno;
            S.uPrijmeni = X.fyzOs_Prijmeni;
        } else if (X.zahOs) {
            // Trace for a foreign person: with pZahranicniBezIc the type is X and the country is
            // kept unless it is CZ. Otherwise a country code gives type Z, with the country's name
            // as Nazev1 and the person's as Nazev2, and no code gives type X.
            if (pZahranicniBezIc) {
                S.uTypSub = QStringLiteral("X");
                if (X.zahOs_KodZeme != QLatin1String("CZ"))
                    S.uKodStat = X.zahOs_KodZeme;
                S.uNazev1 = X.zahOs_Nazev;
            } else if (!X.zahOs_KodZeme.isEmpty()) {
                S.uTypSub = QStringLiteral("Z");
                S.uKodStat = X.zahOs_KodZeme;
                S.uNazev1 = X.zahOs_NazevZeme;
                S.uNazev2 = X.zahOs_Nazev;
            } else {
                S.uTypSub = QStringLiteral("X");
                S.uNazev1 = X.zahOs_Nazev;
            }
            S.uIdentifikator = X.zahOs_IdCislo;
        } else if (X.pravOsBezIc) {
            S.uTypSub = QStringLiteral("X");
            S.uNazev1 = X.pravOsBezIc_Nazev;
            S.uIdentifikator = X.pravOsBezIc_IdCislo;
        }
    }
    bool ok = false;
    const int cislo = ico.trimmed().toInt(&ok);
    // An IČO that does not parse gives 0.
    S.uICO = ok ? cislo : 0;
    S.uKodOkec = X.CzNace;

    const bool bezIc = JeTypX(S.uTypSub);
    if (bezIc) {
        // A subject without IČO counts as a seat and keeps its establishment number as internal
        // ICP.
        S.uKodPro = QStringLiteral("0");
        S.uInterniIcp = X.provoz_Icp;
    } else {
        S.uKodPro = X.JeSidlo ? QStringLiteral("0") : QString();
        QString oznaceni;
        // The order is ICZ, ICS, ICOB, then ICP, and only the first present identifier is used. An
        // ICP that fails IsValidIcp but passes IsValidIcz is stored uppercased as ICZ; otherwise
        // it is stored as internal ICP.
        if (!X.provoz_Icz.isEmpty()) {
            oznaceni = X.provoz_Icz;
            S.uIcz = oznaceni;
        } else if (!X.provoz_Ics.isEmpty()) {
            oznaceni = X.provoz_Ics;
            S.uIcs = oznaceni;
        } else if (!X.provoz_Icob.isEmpty()) {
            oznaceni = X.provoz_Icob;
            S.uIcob = oznaceni;
        } else if (!X.provoz_Icp.isEmpty()) {
            oznaceni = X.provoz_Icp;
            if (IsValidIcp(oznaceni))
                S.uIcp = oznaceni;
            else if (IsValidIcz(oznaceni.toUpper()))
                S.uIcz = oznaceni.toUpper();
            else
                S.uInterniIcp = oznaceni;
        }
        // An establishment without any identifier keeps an empty uKodPro, which still counts as an
        // establishment below.
        if (!X.JeSidlo && !oznaceni.isEmpty())
            S.uKodPro = oznaceni;
    }

    // Establishments and X subjects take the establishment's name and address; a seat takes the
    // seat's address.
    const bool provozovna = S.uKodPro != QLatin1String("0") || bezIc;
    if (provozovna)
        S.uNazev1 = X.provoz_Nazev;
    const TDS2012XsdAdresaCr& adresa = provozovna ? X.provoz_AdresaCr : X.sidlo_AdresaCr;
    AdresaDoSubjektu(adresa, S);
    // Replaces the municipality set by AdresaDoSubjektu with the ZÚJ name.
    S.uObec = adresa.ZujNazev;
    S.uPozn = X.Poznamka;
}

void TDS2012SubParams::Clear()
{
    // The zero-report flag survives the reset.
    const bool nulove = supNuloveHlaseni;
    *this = TDS2012SubParams();
    supNuloveHlaseni = nulove;
}

void TDS2012Subjekt::Clear()
{
    subjekt.Clear();
    subParams.Clear();
    partnerIndex = -1;
}

int TDS2012ZujOrpKraj::orpKodInt() const
{
    bool ok = false;
    const int kod = orpKod.trimmed().toInt(&ok);
    // A code that does not parse gives 0.
    return ok ? kod : 0;
}

void TDS2012::SubParams_Init(TDS2012SubParams& pSubParams)
{
    // The date of filing keeps its value, as the zero-report flag does.
    const QDate odevzdani = pSubParams.supDatumOdevzdani;
    pSubParams.Clear();
    pSubParams.supDatumOdevzdani = odevzdani;
}

void TDS2012::SubParams_Copy(const TDS2012SubParams& SrcSubParams, TDS2012SubParams& DstSubParams)
{
    // Everything comes from the source except the filing date, the zero-report flag, the user
    // agent, and the agent, form and KAV versions, which the destination keeps.
    TDS2012SubParams kopie = SrcSubParams;
    kopie.supDatumOdevzdani = DstSubParams.supDatumOdevzdani;
    kopie.supNuloveHlaseni = DstSubParams.supNuloveHlaseni;
    kopie.supUserAgent = DstSubParams.supUserAgent;
    kopie.supAgentVersion = DstSubParams.supAgentVersion;
    kopie.supFormVersion = DstSubParams.supFormVersion;
    kopie.supKavVerze = DstSubParams.supKavVerze;
    DstSubParams = kopie;
}

void TDS2012::CopySubjekt(const TSubjekt& SourceSubjekt, TSubjekt& DestinationSubjekt)
{
    const TSubjekt& Z = SourceSubjekt;
    // Only the fields assigned below are copied; others, such as uIcz, uIcp, uIcs, uIcob and
    // uInterniIcp, come out as Clear leaves them.
    TSubjekt C;
    C.Clear();
    C.uIdSub = Z.uIdSub;
    C.uIdSubSid = Z.uIdSubSid;
    C.uIdSubNad = Z.uIdSubNad;
    C.uKodPro = Z.uKodPro;
    C.uTypSub = Z.uTypSub;
    C.uPozn = Z.uPozn;
    C.uNazev1 = Z.uNazev1;
    C.uNazev2 = Z.uNazev2;
    C.uPrijmeni = Z.uPrijmeni;
    C.uJmeno = Z.uJmeno;
    C.uTitulP = Z.uTitulP;
    C.uTitulZ = Z.uTitulZ;
    C.uDIC = Z.uDIC;
    C.uObcanka = Z.uObcanka;
    C.uUlice = Z.uUlice;
    C.uObec = Z.uObec;
    C.uPSC = Z.uPSC;
    C.uNUTS2 = Z.uNUTS2;
    C.uNUTS3 = Z.uNUTS3;
    C.uNUTS4 = Z.uNUTS4;
    C.uNUTS5 = Z.uNUTS5;
    C.uKodStat = Z.uKodStat;
    C.uICO = Z.uICO;
    C.uKodOkec = Z.uKodOkec;
    C.uRC1 = Z.uRC1;
    C.uRC2 = Z.uRC2;
    C.uZmenil = Z.uZmenil;
    C.uDatum = Z.uDatum;
    C.uInterKod = Z.uInterKod;
    C.uIdentifikator = Z.uIdentifikator;
    C.uDatumNarozeni = Z.uDatumNarozeni;
    C.uTypZar = Z.uTypZar;
    C.uZnak = Z.uZnak;
    C.uOznEvid = Z.uOznEvid;
    DestinationSubjekt = C;
}

void TDS2012::JenCislice(const QString& pText, QString& pVysledek)
{
    // Digits are appended, and pVysledek is not cleared first: "A1-2b" appends "12".
    for (QChar ch : pText)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            pVysledek += ch;
}

bool TDS2012::StejnaAdresa(const QString& pUlice1, const QString& pObec1, const QString& pPsc1, const QString& pZuj1,
                           const QString& pUlice2, const QString& pObec2, const QString& pPsc2, const QString& pZuj2)
{
    // Exact, case-sensitive comparison of all four parts.
    return pUlice1 == pUlice2 && pObec1 == pObec2 && pPsc1 == pPsc2 && pZuj1 == pZuj2;
}

TDS2012Ulice TDS2012::ParserUlice(const QString& UliceCisloPopisneOrientacni, bool pSubjektMaIcz)
{
    TDS2012Ulice vysledek;
    // With an ICZ, the whole text goes into Ulice, trimmed and cut to 48 characters, and the
    // numbers and UliceKomplet stay empty.
    if (pSubjektMaIcz) {
        vysledek.Ulice = UliceCisloPopisneOrientacni.trimmed().left(48);
        return vysledek;
    }
    QString ulice = UliceCisloPopisneOrientacni;
    QString popisne;
    QString orientacni;
    // Otherwise the text is split into street and numbers, and each part is cut: the street to 48
    // characters, each number to 5.
    TXmlObalka2011AS::ParserUlice(ulice, popisne, orientacni);
    vysledek.UliceKomplet = UliceCisloPopisneOrientacni;
    vysledek.Ulice = ulice.left(48);
    vysledek.CisloPopisne = popisne.left(5);
    vysledek.CisloOrientacni = orientacni.left(5);
    return vysledek;
}

void TDS2012::UrciIczIcpNaHlaseni(const TSubjekt& pSubjekt, QString& pIcz, QString& pIcp, QString& pIcs,
                                  QString& pIcob, bool pHlaseniVraky, bool pHlaseniElektro)
{
    pIcz.clear();
    pIcp.clear();
    pIcs.clear();
    pIcob.clear();
    const TSubjekt& S = pSubjekt;
    // A subject without IČO reports its internal ICP as ICP, or its identifier when that is blank.
    if (JeTypX(S.uTypSub)) {
        pIcp = S.uInterniIcp.trimmed();
        if (pIcp.isEmpty())
            pIcp = S.uIdentifikator.trimmed();
    } else if (pHlaseniVraky || pHlaseniElektro) {
        // With pHlaseniVraky or pHlaseniElektro only an ICZ is given: uIcz, or else the internal
        // ICP or uKodPro when it passes IsValidIcz. Failing those, all four outputs stay empty.
        if (!S.uIcz.trimmed().isEmpty())
            pIcz = S.uIcz;
        else if (IsValidIcz(S.uInterniIcp.toUpper()))
            pIcz = S.uInterniIcp.toUpper();
        else if (IsValidIcz(S.uKodPro.toUpper()))
            pIcz = S.uKodPro.toUpper();
    } else if (!S.uIcz.isEmpty()) {
        // Otherwise the first non-empty of ICZ, ICP, ICS, ICOB and internal ICP is used. After
        // those, uKodPro goes in as ICZ when valid, or as ICP unless it is "0".
        pIcz = S.uIcz;
    } else if (!S.uIcp.isEmpty()) {
        pIcp = S.uIcp;
    } else if (!S.uIcs.isEmpty()) {
        pIcs = S.uIcs;
    } else if (!S.uIcob.isEmpty()) {
        pIcob = S.uIcob;
    } else if (!S.uInterniIcp.isEmpty()) {
        pIcp = S.uInterniIcp;
    } else if (IsValidIcz(S.uKodPro.toUpper())) {
        pIcz = S.uKodPro.toUpper();
    } else if (S.uKodPro != QLatin1String("0")) {
        pIcp = S.uKodPro;
    }
    // All four outputs are trimmed at the end.
    for (QString* vystup : {&pIcz, &pIcp, &pIcs, &pIcob})
        *vystup = vystup->trimmed();
}

void TDS2012::UrciIczIcpNaHlaseni(const TProvozniCelek& pPc, QString& pIcz, QString& pIcp, QString& pIcs,
                                  QString& pIcob)
{
    pIcz.clear();
    pIcp.clear();
    pIcs.clear();
    pIcob.clear();
    // The unit's one identifier is sorted by the first check it passes; one that passes none, even
    // an empty one, goes to ICP.
    if (IsValidIcz(pPc.ICZ))
        pIcz = pPc.ICZ;
    else if (IsValidIcs(pPc.ICZ))
        pIcs = pPc.ICZ;
    else if (IsValidIcob(pPc.ICZ))
        pIcob = pPc.ICZ;
    else
        pIcp = pPc.ICZ;
    // Three outputs are uppercased; ICP is only trimmed.
    pIcz = pIcz.trimmed().toUpper();
    pIcs = pIcs.trimmed().toUpper();
    pIcob = pIcob.trimmed().toUpper();
    pIcp = pIcp.trimmed();
}

void TDS2012::GetAdresaCrFromAdresaNonIszr(TDS2012XsdAdresaCr& pAdresa, const QString& ZujKod,
                                           const QString& UliceUplna, const QString& Ulice,
                                           const QString& CisloPopisne, const QString& CisloOrientacni,
                                           const QString& ObecNazev, const QString& Psc)
{
    // Reset first, so no field from an earlier address stays.
    p_InitXsdAdresaCr(pAdresa);
    pAdresa.ZujKod = ZujKod;
    pAdresa.UliceUplna = UliceUplna;
    pAdresa.Ulice = Ulice;
    pAdresa.CisloPopisne = CisloPopisne;
    pAdresa.CisloOrientacni = CisloOrientacni;
    pAdresa.Psc = Psc;
    GetZujNazev(FDb, ZujKod, pAdresa.Obec, ObecNazev);
}

TDS2012Subjekt TDS2012::GetSubjektFromPartner(F_ODP_common_2022_12::IXMLPartnerTyp* pPartner, qint64 pPartnerIndex)
{
    TDS2012Subjekt vysledek;
    vysledek.Clear();
    // Every read goes by path without creating elements: the binding would add the absent
    // kinds, and a second read of the same partner would then find them present.
    IXMLNode* uzel = pPartner;
    // A null partner gives null for every kind.
    auto druh = [uzel](const char* pNazev) -> IXMLNode* {
        return uzel ? uzel->ChildNodes().FindNode(QString::fromLatin1(pNazev)) : nullptr;
    };
    IXMLNode* subjekt = druh("subjekt");
    IXMLNode* bezIc = druh("subjektBezIc");
    IXMLNode* obcan = druh("obcanObce");
    IXMLNode* obec = druh("obec");
    IXMLNode* zahranicni = druh("zahranicniSubjekt");

    TDS2012XsdAdresaCr adresa;
    // The address comes from the first of subject, subject without IČ and municipality that has
    // children, and that same address is given to all three kinds below.
    for (IXMLNode* k : {subjekt, bezIc, obec}) {
        if (k && k->HasChildNodes()) {
            GetAdresaCrFromAdresaNonIszr(adresa, CisloNaCeste(k, {"iczuj"}), QString(), TextNaCeste(k, {"ulice"}),
                                         TextNaCeste(k, {"cisloPopisne"}), TextNaCeste(k, {"cisloOrientacni"}),
                                         TextNaCeste(k, {"obecNazev"}), TextNaCeste(k, {"psc"}));
            break;
        }
    }
    const QString subjektZuj = CisloNaCeste(subjekt, {"iczuj"});
    const QString bezIcZuj = CisloNaCeste(bezIc, {"iczuj"});
    const QString obcanZuj = CisloNaCeste(obcan, {"iczuj"});
    const QString obecZuj = CisloNaCeste(obec, {"iczuj"});

    TDS2012XsdPartner P;
    P.partnerIndex = pPartnerIndex;
    // A subject counts only with both an IČ and a ZÚJ.
    P.subj = !TextNaCeste(subjekt, {"ic"}).isEmpty() && !subjektZuj.isEmpty();
    P.subj_Ic = TextNaCeste(subjekt, {"ic"});
    // Only the first identifier the subject carries is taken.
    const QString icz = TextNaCeste(subjekt, {"icz", "icz"});
    const QString icp = TextNaCeste(subjekt, {"icp", "icp"});
    const QString ics = TextNaCeste(subjekt, {"ics", "ics"});
    const QString icob = TextNaCeste(subjekt, {"icob", "icob"});
    // With none of ICZ, ICP and ICS present, ICOB is taken even when it is empty too.
    if (!icz.isEmpty())
        P.subj_Icz = icz;
    else if (!icp.isEmpty())
        P.subj_Icp = icp;
    else if (!ics.isEmpty())
        P.subj_Ics = ics;
    else
        P.subj_Icob = icob;
    P.subj_Nazev = TextNaCeste(subjekt, {"nazev"});
    P.subj_AdresaCr = adresa;

    // The other kinds count as present by their ZÚJ, and the foreign kind by its state code.
    P.subjBezIc = !bezIcZuj.isEmpty();
    P.subjBezIc_StatKod = TextNaCeste(bezIc, {"statKod"});
    P.subjBezIc_StatNazev = TextNaCeste(bezIc, {"statNazev"});
    P.subjBezIc_CisloProvozu = TextNaCeste(bezIc, {"icp", "icp"});
    P.subjBezIc_Nazev = TextNaCeste(bezIc, {"nazev"});
    P.subjBezIc_AdresaCr = adresa;

    P.obcanObce = !obcanZuj.isEmpty();
    P.obcanObce_Iczuj = obcanZuj;
    P.obcanObce_ObecNazev = TextNaCeste(obcan, {"obecNazev"});

    P.Obec = !obecZuj.isEmpty();
    P.obec_Ic = TextNaCeste(obec, {"ic"});
    P.obec_Icz = TextNaCeste(obec, {"icz", "icz"});
    // The municipality's ICP is read only when it has no ICZ.
    if (P.obec_Icz.isEmpty())
        P.obec_Icp = TextNaCeste(obec, {"icp", "icp"});
    P.obec_Nazev = TextNaCeste(obec, {"nazev"});
    P.obec_AdresaCr = adresa;

    P.zahSubj_StatKod = TextNaCeste(zahranicni, {"statKod"});
    P.zahSubj = !P.zahSubj_StatKod.isEmpty();
    P.zahSubj_StatNazev = TextNaCeste(zahranicni, {"statNazev"});

    TDS2012XsdPartner partner;
    // Copying into a fresh partner keeps only the fields of flagged kinds, sets the default state
    // and looks up the state name.
    XsdPartner_Copy(partner, P);
    GetSubjektFromXsdPartner(partner, vysledek);
    return vysledek;
}

void TDS2012::XsdPartner_Copy(TDS2012XsdPartner& pPartner, const TDS2012XsdPartner& H)
{
    TDS2012XsdPartner& P = pPartner;
    P.partnerIndex = H.partnerIndex;
    P.jeSidlo = H.jeSidlo;
    P.subj = H.subj;
    // Fields of kinds not flagged are left as pPartner had them.
    if (P.subj) {
        P.subj_Ic = H.subj_Ic;
        P.subj_Icz = H.subj_Icz;
        P.subj_Icp = H.subj_Icp;
        P.subj_Ics = H.subj_Ics;
        P.subj_Icob = H.subj_Icob;
        P.subj_Nazev = H.subj_Nazev;
        P.subj_AdresaCr = H.subj_AdresaCr;
    }
    P.subjBezIc = H.subjBezIc;
    if (P.subjBezIc) {
        // A subject without IČ and without a state code becomes CZ, "Česko".
        if (H.subjBezIc_StatKod.isEmpty()) {
            P.subjBezIc_StatKod = QStringLiteral("CZ");
            P.subjBezIc_StatNazev = QStringLiteral("Česko");
        } else {
            P.subjBezIc_StatKod = H.subjBezIc_StatKod;
            P.subjBezIc_StatNazev = H.subjBezIc_StatNazev;
        }
        P.subjBezIc_CisloProvozu = H.subjBezIc_CisloProvozu;
        P.subjBezIc_Nazev = H.subjBezIc_Nazev;
        P.subjBezIc_AdresaCr = H.subjBezIc_AdresaCr;
    }
    P.obcanObce = H.obcanObce;
    if (P.obcanObce) {
        P.obcanObce_Iczuj = H.obcanObce_Iczuj;
        P.obcanObce_ObecNazev = H.obcanObce_ObecNazev;
    }
    P.Obec = H.Obec;
    if (P.Obec) {
        P.obec_Ic = H.obec_Ic;
        P.obec_Icz = H.obec_Icz;
        P.obec_Icp = H.obec_Icp;
        P.obec_Nazev = H.obec_Nazev;
        P.obec_AdresaCr = H.obec_AdresaCr;
    }
    P.zahSubj = H.zahSubj;
    if (P.zahSubj) {
        P.zahSubj_StatKod = H.zahSubj_StatKod;
        P.zahSubj_StatNazev = H.zahSubj_StatNazev;
        // Without a database the file's name stands.
        QString nazev;
        if (FDb && p_GetNazevStatu(FDb, H.zahSubj_StatKod, nazev) && !nazev.trimmed().isEmpty())
            P.zahSubj_StatNazev = nazev;
    }
}


// Trace: number "123" and name "Firma ABC" give the base "123-Firma ABC", cut to "123-Firma AB".
// If that is taken, the next tries are "123-Firma A2" and "123-Firma A3", and from 10 on two
// digits replace two characters, as in "123-Firma 10". The length 12 matches the identBezIc
// column.
QString TDS2012::KlicBezIc(const QString& pCisloProvozu, const QString& pNazev, const QString& pZuj)
{
    constexpr int delka = 12;
    const QString zaklad = pCisloProvozu + QLatin1Char('-') + pNazev;
    QString klic = zaklad.left(delka);
    auto obsazeny = [this, &pZuj](const QString& pKlic) {
        // The filter stays on FTabSubjekty after return, and Import2MemTable removes it. Only rows
        // already in the table are checked, so a key is unique only among stored X subjects of
        // that ZÚJ.
        FTabSubjekty->SetFilter(QStringLiteral("(typsub = 'X' and nuts5 = %1 and identbezic = %2)")
                                    .arg(FilterQuote(pZuj), FilterQuote(pKlic)));
        FTabSubjekty->SetFiltered(true);
        return !FTabSubjekty->IsEmpty();
    };
    // The counter always keeps its place at the end: the establishment number and name
    // give way to it, so every further duplicate gets a key of its own.
    for (int citac = 2; obsazeny(klic); ++citac) {
        const QString pripona = QString::number(citac);
        klic = zaklad.left(delka - pripona.size()) + pripona;
    }
    return klic;
}

// The first flagged kind decides, in the order subject, without IČ, citizens, municipality,
// foreign. With none flagged, the type stays empty and only uKodPro "0" is set.
void TDS2012::GetSubjektFromXsdPartner(const TDS2012XsdPartner& P, TDS2012Subjekt& pVysledek)
{
    TSubjekt& S = pVysledek.subjekt;
    S.Clear();
    pVysledek.partnerIndex = P.partnerIndex;
    if (P.subj) {
        S.uTypSub = QStringLiteral("F");
        S.uICO = CisloNeboMax(P.subj_Ic);
        // uKodPro takes the first non-empty of ICZ, ICS, ICOB and ICP, while the checks below try
        // ICZ, ICP, ICS and ICOB by validity. With none valid, the first non-empty raw value
        // becomes the internal ICP.
        S.uKodPro = P.jeSidlo ? QStringLiteral("0") : PrvniNeprazdny({P.subj_Icz, P.subj_Ics, P.subj_Icob, P.subj_Icp});
        if (IsValidIcz(P.subj_Icz.toUpper()))
            S.uIcz = P.subj_Icz.toUpper();
        else if (IsValidIcp(P.subj_Icp))
            S.uIcp = P.subj_Icp;
        else if (IsValidIcs(P.subj_Ics.toUpper()))
            S.uIcs = P.subj_Ics.toUpper();
        else if (IsValidIcob(P.subj_Icob.toUpper()))
            S.uIcob = P.subj_Icob.toUpper();
        else
            S.uInterniIcp = PrvniNeprazdny({P.subj_Icz, P.subj_Ics, P.subj_Icob, P.subj_Icp});
        S.uNazev1 = P.subj_Nazev;
        AdresaDoSubjektu(P.subj_AdresaCr, S);
    } else if (P.subjBezIc) {
        S.uTypSub = QStringLiteral("X");
        S.uKodPro = QStringLiteral("0");
        S.uNazev1 = P.subjBezIc_Nazev;
        AdresaDoSubjektu(P.subjBezIc_AdresaCr, S);
        S.uKodStat = P.subjBezIc_StatKod;
        // Built from the establishment number and name, and kept unique per ZÚJ among subjects
        // already in FTabSubjekty.
        S.uIdentifikator = KlicBezIc(P.subjBezIc_CisloProvozu, P.subjBezIc_Nazev, S.uNUTS5);
    } else if (P.obcanObce) {
        S.uTypSub = QStringLiteral("B");
        S.uKodPro = QStringLiteral("0");
        S.uNUTS5 = P.obcanObce_Iczuj;
        S.uObec = P.obcanObce_ObecNazev;
        S.uNazev1 = QStringLiteral("Občané obce %1").arg(P.obcanObce_ObecNazev);
    } else if (P.Obec) {
        S.uTypSub = QStringLiteral("M");
        S.uICO = CisloNeboMax(P.obec_Ic);
        S.uKodPro = P.jeSidlo ? QStringLiteral("0") : PrvniNeprazdny({P.obec_Icz, P.obec_Icp});
        if (IsValidIcz(P.obec_Icz.toUpper()))
            S.uIcz = P.obec_Icz.toUpper();
        else if (IsValidIcp(P.obec_Icp))
            S.uIcp = P.obec_Icp;
        else
            S.uInterniIcp = PrvniNeprazdny({P.obec_Icz, P.obec_Icp});
        S.uNazev1 = P.obec_Nazev;
        AdresaDoSubjektu(P.obec_AdresaCr, S);
    } else if (P.zahSubj) {
        S.uTypSub = QStringLiteral("Z");
        S.uKodStat = P.zahSubj_StatKod;
        S.uNazev1 = P.zahSubj_StatNazev;
        S.uKodPro = QStringLiteral("0");
        // A foreign subject gets ZÚJ "000000" and the state's name as its name.
        S.uNUTS5 = QStringLiteral("000000");
    }
    // A subject or municipality that is not a seat and has no identifier ends up here with "0".
    if (S.uKodPro.isEmpty())
        S.uKodPro = QStringLiteral("0");
}

void TDS2012::GetSubjektFromXsdSubjektZarSkl(const TDS2012XsdSubjektZarSkl& X, TSubjekt& S)
{
    S.Clear();
    bool ok = false;
    const int ico = X.ic.trimmed().toInt(&ok);
    S.uICO = ok ? ico : 0;
    // An IČO that is missing, non-numeric or 0 throws.
    if (S.uICO == 0)
        throw Exception(QStringLiteral("Nelze importovat data ohlašovatele s nevyplněným IČO!"));
    S.uTypSub = QStringLiteral("F");
    S.uKodOkec = X.CzNace;
    S.uNazev1 = X.provoz_Nazev;
    // An empty ICP makes the subject a seat.
    S.uKodPro = X.provoz_Icp.isEmpty() ? QStringLiteral("0") : X.provoz_Icp;
    AdresaDoSubjektu(X.provoz_AdresaCr, S);
    S.uObec = X.provoz_AdresaCr.ZujNazev;
}

void TDS2012::SubParams_SetUserAgent(TDS2012SubParams& pSubParams, const QString& pUserAgent,
                                     const QString& pAgentVersion, const QString& pFormVersion) const
{
    // Only a bulk import records the user agent; otherwise nothing changes.
    if (!FHromadnyImport)
        return;
    pSubParams.supUserAgent = pUserAgent;
    pSubParams.supAgentVersion = pAgentVersion;
    pSubParams.supFormVersion = pFormVersion;
    QString vlastni;
    GetUserAgent(vlastni);
    if (pUserAgent.compare(vlastni, Qt::CaseInsensitive) == 0 && pAgentVersion.count(QLatin1Char('.')) >= 4) {
        int tecka = -1;
        for (int i = 0; i < 4; ++i)
            tecka = pAgentVersion.indexOf(QLatin1Char('.'), tecka + 1);
        pSubParams.supKavVerze = pAgentVersion.left(tecka);
    }
}

void TDS2012::GetVrakZnackaNazev(const QString& pKod, QString& pNazev)
{
    pNazev.clear();
    if (pKod.isEmpty())
        return;
    // A VUL database gives the name for the code, or the code itself when there is none. Every
    // other case, including a database of another type, uses p_VratNazevZnacky.
    if (FDb && FDbType == dbtVUL) {
        pNazev = DA_SqlGetString(QStringLiteral("select first 1 NAZEV from VRAK_ZNACKAMAISOH where KOD = :pVrakZnackaKod"),
                                 FDb, QString(), nullptr, {{QStringLiteral("pVrakZnackaKod"), pKod.trimmed()}})
                     .trimmed();
        if (pNazev.isEmpty())
            pNazev = pKod;
        return;
    }
    pNazev = p_VratNazevZnacky(pKod);
}

void TDS2012::GetAdresaCrFromXml(common_2022_1::IXMLAdresaCrTyp* A, TDS2012XsdAdresaCr& pAdresa)
{
    const QString zujKod = HlidaneCislo([A] { return A->Get_ZujKod(); });
    const QString iczujKod = HlidaneCislo([A] { return A->Get_IczujKod(); });
    const QString cisloDomovni = HlidaneCislo([A] { return A->Get_CisloDomovni(); });
    const QString psc = HlidanyText([A] { return A->Get_Psc(); });
    const QString krajKod = HlidanyText([A] { return A->Get_KrajKod(); });
    const QString okresKod = HlidanyText([A] { return A->Get_OkresKod(); });
    const QString zujNazev = A->Get_ZujNazev();
    QString zuj;
    QString obec;
    // The ZÚJ code wins over the IČZÚJ code, and the name chosen here becomes ZujNazev. Obec is
    // looked up for the code, with the file's ZÚJ name as its default.
    UrciZujAObec(zujKod, zujNazev, iczujKod, A->Get_IczujNazev(), zuj, obec, QString());
    GetAdresaCrFromAdresaIszr(pAdresa, zuj, obec, A->Get_Ulice(), cisloDomovni, A->Get_CisloOrientacni(),
                              A->Get_CisloPopisne(), zujNazev, psc, A->Get_KrajNazev(), krajKod, A->Get_OkresNazev(),
                              okresKod);
}

void TDS2012::GetOsobyFromXml(F_ODP_common_2022_12::IXMLSpolecnostVyberTyp* S, bool pPritomnostPodleDeti,
                              TDS2012XsdSubjekt& X)
{
    X.pravOs_Ic = S->Get_PravnickaOsoba()->Get_Ic();
    X.pravOs_Nazev = S->Get_PravnickaOsoba()->Get_Nazev();

    // With presence by children an absent kind is not read at all: reading would create
    // its children, and the next read of the reporter would find it present.
    auto pritomna = [S, pPritomnostPodleDeti](const char* pNazev, const std::function<bool()>& pPodleCisla) {
        // Without presence by children, a kind counts as present when its identifying value is
        // non-empty.
        if (!pPritomnostPodleDeti)
            return pPodleCisla();
        IXMLNode* node = S->ChildNodes().FindNode(QString::fromLatin1(pNazev));
        return node && node->HasChildNodes();
    };
    // Fields are read for a present kind, and always when presence is judged by values.
    auto cist = [pPritomnostPodleDeti](bool pPritomna) { return pPritomna || !pPritomnostPodleDeti; };

    X.fyzOs = pritomna("fyzickaOsobaPodnikajici",
                       [S] { return !S->Get_FyzickaOsobaPodnikajici()->Get_Ic().isEmpty(); });
    if (cist(X.fyzOs)) {
        auto* fyz = S->Get_FyzickaOsobaPodnikajici();
        X.fyzOs_Ic = fyz->Get_Ic();
        X.fyzOs_Nazev = fyz->Get_Nazev();
        X.fyzOs_Jmeno = fyz->Get_Osoba()->Get_Jmeno();
        X.fyzOs_Prijmeni = fyz->Get_Osoba()->Get_Prijmeni();
    }

    X.zahOs = pritomna("zahranicniOsoba", [S] { return !S->Get_ZahranicniOsoba()->Get_KodZeme().isEmpty(); });
    if (cist(X.zahOs)) {
        auto* zah = S->Get_ZahranicniOsoba();
        X.zahOs_KodZeme = zah->Get_KodZeme();
        X.zahOs_NazevZeme = zah->Get_NazevZeme();
        X.zahOs_Nazev = zah->Get_Nazev();
        X.zahOs_IdCislo = zah->Get_IdentifikacniCislo();
    }

    X.pravOsBezIc = pritomna("pravnickaOsobaBezIc",
                             [S] { return !S->Get_PravnickaOsobaBezIc()->Get_IdentifikacniCislo().isEmpty(); });
    if (cist(X.pravOsBezIc)) {
        auto* bezIc = S->Get_PravnickaOsobaBezIc();
        X.pravOsBezIc_Nazev = bezIc->Get_Nazev();
        X.pravOsBezIc_IdCislo = bezIc->Get_IdentifikacniCislo();
    }
}

void TDS2012::GetVyplnilFromXml(common_2022_1::IXMLZpracovatelTyp* V, F_ODP_common_2022_12::IXMLSpolecnostVyberTyp* S,
                                TDS2012SubParams& P)
{
    P.supVyplnilJmeno = V->Get_Jmeno();
    P.supVyplnilPrijmeni = V->Get_Prijmeni();
    // Read by path from the reporter's element S, not from the person V who filled in the report.
    P.supFyzickaOsobaJmeno = TextNaCeste(S, {"fyzickaOsobaPodnikajici", "osoba", "jmeno"});
    P.supFyzickaOsobaPrijmeni = TextNaCeste(S, {"fyzickaOsobaPodnikajici", "osoba", "prijmeni"});
    auto* kontakt = V->Get_Kontakt();
    P.supEmail = kontakt->Get_Email();
    P.supTelPred = kontakt->Get_Telefon()->Get_Predvolba();
    P.supTelefon = kontakt->Get_Telefon()->Get_Cislo();
    P.supFaxPred = kontakt->Get_Fax()->Get_Predvolba();
    P.supFax = kontakt->Get_Fax()->Get_Cislo();
    P.supMobilPred = kontakt->Get_Mobil()->Get_Predvolba();
    P.supMobil = kontakt->Get_Mobil()->Get_Cislo();
}

void TDS2012::VyplnOdpad(TDS2012Odpad& O, qint64 pIdSub, const QString& pKodOdpadu, const QString& pNazevOdpadu,
                         const QString& pKategorieOdpadu, const QString& pKodNakl, const QString& pMnPlus,
                         const QString& pMnMinus, const QString& pOsvedceniPred, const QString& pOsvedceniPo)
{
    O.idSub = pIdSub;
    O.kodOdp = pKodOdpadu;
    // GetKategorieChar turns the category text into one character, and the detail is the waste
    // name after its first slash.
    O.ktg = GetKategorieChar(pKategorieOdpadu);
    O.kodNakl = pKodNakl;
    // Each amount keeps its raw text along with a flag for whether it parsed.
    CtiMnozstvi(pMnPlus, O.mnPlus, O.mnPlusText, O.mnPlusJeCislo);
    CtiMnozstvi(pMnMinus, O.mnMinus, O.mnMinusText, O.mnMinusJeCislo);
    O.upres = GetTextZaLomitkem(pNazevOdpadu);
    // The certificate before is preferred, cut to 20 characters, the width of osvedceni in
    // FTabOdpady.
    O.osvedceni = (pOsvedceniPred.isEmpty() ? pOsvedceniPo : pOsvedceniPred).left(20);
}
