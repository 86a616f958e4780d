// The base of the DS2012 module's form classes: one object per report file of the
// production family (read through the 2022 binding) or of the 2012 carrier, landfill and
// facility forms. A form class binds its file and hands out the reporter, its report
// parameters and the waste rows as the plain records declared here; with a product-family
// database it can also import and export. Without a database (the viewer's road) every
// name that a database would give comes from the built-in code lists, else the file's own
// value stands.
#pragma once

#include "core/db/DAdata.h"
#include "core/db/DAdbcfg.h"
#include "core/db/DAdbvul.h"
#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class IXMLNode;
class TXMLDocument;
struct TProvozniCelek;
namespace common_2022_1 {
class IXMLAdresaCrTyp;
class IXMLMetaInfoTyp;
class IXMLZpracovatelTyp;
}
namespace F_ODP_common_2022_12 {
class IXMLSpolecnostVyberTyp;
class IXMLPartnerTyp;
}
class TFIBDatabase;
class TXMLDocument;
class TFIBQuery;
class TFIBParam;
class TFIBTransaction;
class TFIBXSQLVAR;
class TField;
class TDAKodyNakl;
class TDbVulZujCache;
class TfrmXmlHlavicka2012;
struct TResSubjekt;

enum TDS2012HlaseniType {
    hlasUnknown,
    hlasProd,
    hlasProdAv,
    hlasProdEl,
    hlasSkl,
    hlasZar,
    hlasDo,
    hlasKraj,
    hlasMzp3,
    hlasIrz,
    hlasOzd,
    hlasKom,
    hlas541
};
enum TDS2012SubjektSidloProvoz { subSidlo, subProvoz };
enum TDS2012OmezeniSubjektu {
    osVsechnySubjekty,
    osAktualneNastaveny,
    osOznaceneSeSloucenim,
    osOznaceneSamostatne,
    osZaProvozniCelek,
    osZaPcSamostatne
};

using TLogProcedure = std::function<void(const QString& pUdalost)>;
using TSetProgressEvent = std::function<void(int pValue)>;
using TSetProgressCaption = std::function<void(const QString& pCaption)>;
// The import's filter of waste rows.
using TJePovolenyOdpad = std::function<bool(TFIBDatabase* pDb, qint64 pIdSub, const QString& pKodOdp,
                                            const QString& pKtg, const QString& pUpres, qint64& pIdUpres,
                                            bool pDopln)>;
// The export's host callback that prepares the waste rows in a database table.
using TPripravaOdpaduProExport = std::function<void(
    TFIBDatabase* pDb, int pRok, const QString& pRozsahSubjektu, const QString& pUserLogin, bool pRozpocitatVraky,
    bool pVyrovantBilanci, bool pVyrovantBilanciAbc, qint64 pSlucovatDoSubjektuId, qint64 pIdOhlasovatel,
    bool pZaProvozniCelek, bool pSloucitPartneryPodPc, QString& pTableName, bool pExportProTisk,
    bool pZachovatDatum)>;

struct TDS2012DbSession
{
    QString userLogin, kodProg, pcNazev, winUziv;
};

// A street line split by ParserUlice.
struct TDS2012Ulice
{
    QString UliceKomplet, Ulice, CisloPopisne, CisloOrientacni;
    void Clear() { *this = TDS2012Ulice(); }
};

struct TDS2012SubParams
{
    QString supVyplnilJmeno, supVyplnilPrijmeni, supFyzickaOsobaJmeno, supFyzickaOsobaPrijmeni;
    QString supEmail, supTelPred, supTelefon, supFaxPred, supFax, supMobilPred, supMobil;
    bool supZapojDoSystemu = false;
    QString supProcentObyv;
    QDate supDatumOdevzdani;
    QString supTypSubjektu, supTypHlaseni, supPID;
    bool supNuloveHlaseni = false;
    bool supObecKomunal = false;
    QString supList5Puvodci;
    bool supList5Komunal = false;
    bool supList5Stavebni = false;
    bool supList5Textil = false;
    QString supCelkovyPocetVozidelProvozovny, supCelkovyPocetVozidel, supPoznamka;
    QString supUserAgent, supAgentVersion, supFormVersion, supKavVerze;
    // Every text empty and the five flags false; the zero-report flag stays.
    void Clear();
};

struct TDS2012Subjekt
{
    TSubjekt subjekt;
    TDS2012SubParams subParams;
    qint64 partnerIndex = -1; // -1 for the reporter
    void Clear();
};

struct TDS2012XsdAdresaCr
{
    QString ZujKod, ZujNazev, Ulice, UliceUplna, CisloDomovni, CisloOrientacni, CisloPopisne, Obec, Psc, KrajNazev,
        KrajKod, OkresNazev, OkresKod;
    void Init() { *this = TDS2012XsdAdresaCr(); }
};

// A partner of a waste movement: one of the five kinds, told by its flag.
struct TDS2012XsdPartner
{
    qint64 partnerIndex = 0;
    bool provozniCelek = false;
    bool jeSidlo = false;
    bool subj = false;
    QString subj_Ic, subj_Icz, subj_Icp, subj_Ics, subj_Icob, subj_Nazev;
    TDS2012XsdAdresaCr subj_AdresaCr;
    bool subjBezIc = false;
    QString subjBezIc_StatKod, subjBezIc_StatNazev, subjBezIc_CisloProvozu, subjBezIc_Nazev;
    TDS2012XsdAdresaCr subjBezIc_AdresaCr;
    bool obcanObce = false;
    QString obcanObce_Iczuj, obcanObce_ObecNazev;
    bool Obec = false;
    QString obec_Ic, obec_Icz, obec_Icp, obec_Nazev;
    TDS2012XsdAdresaCr obec_AdresaCr;
    bool zahSubj = false;
    QString zahSubj_StatKod, zahSubj_StatNazev;
    void Init() { *this = TDS2012XsdPartner(); }
};

// The reporter of a 2012 carrier, landfill or facility form.
struct TDS2012XsdSubjektZarSkl
{
    QString ispopId, ispopNazev, ispopAdresa, CzNace, ic, fyzOs_IspopId, fyzOs_CisloOp, fyzOs_CisloPasu;
    QString provoz_Nazev, provoz_Icp, provoz_OrpSopKod, provoz_OrpSopText;
    TDS2012XsdAdresaCr provoz_AdresaCr;
};

struct TDS2012ZujOrpKraj
{
    QString ZujKod, ZujNazev, orpKod, orpNazev, KrajKod;
    void Clear() { *this = TDS2012ZujOrpKraj(); }
    int orpKodInt() const;
};

struct TDS2012XsdSubjekt
{
    bool JeSidlo = false;
    QString pravOs_Ic, pravOs_Nazev;
    bool fyzOs = false;
    QString fyzOs_Ic, fyzOs_Nazev, fyzOs_Jmeno, fyzOs_Prijmeni;
    bool zahOs = false;
    QString zahOs_KodZeme, zahOs_NazevZeme, zahOs_Nazev, zahOs_IdCislo;
    bool pravOsBezIc = false;
    QString pravOsBezIc_Nazev, pravOsBezIc_IdCislo;
    TDS2012XsdAdresaCr sidlo_AdresaCr;
    QString provoz_Nazev, provoz_Icp, provoz_Icz, provoz_Ics, provoz_Icob;
    TDS2012XsdAdresaCr provoz_AdresaCr;
    QString CzNace, Poznamka;
};

// One waste row. A quantity keeps the file's text beside its value, and whether that text
// was a number, so that an import can refuse the file and a reader can print the text; an
// empty text is the number 0.
struct TDS2012Odpad
{
    qint64 idOdp = 0, idSub = 0, idSubP = 0;
    QString kodOdp, ktg, kodNakl;
    double mnPlus = 0, mnMinus = 0;
    QString upres, znackaAuta, vrakPocet, vrakDruh, elSkupina, osvedceni;
    qint64 partnerIndex = 0;
    QString mnPlusText, mnMinusText;
    bool mnPlusJeCislo = true, mnMinusJeCislo = true;
    void Init() { *this = TDS2012Odpad(); }
};

// An auxiliary table of an import or export.
class TDS2012MemTable : public TClientDataSet
{
public:
    using TClientDataSet::TClientDataSet;
};

// The FIRMA key of a subject (the other family database's key, also the link between the
// auxiliary tables' subjects and waste rows).
struct TDS2012FirmaKlic
{
    QString firKod, firZuj, firPro;
};

// A partner of a waste row as the partner check resolves it.
struct TPartner
{
    qint64 IdSub = 0;
    QString Ico, Pro, Zuj;
};

// A subject of a working waste row of an export.
struct TOdpadyPracovniSubjekt
{
    qint64 Id = 0;
    QString Ico, Zuj, Provoz;
    QChar Typ = QLatin1Char(' ');
    QString Orp, Stat, Ident, Icz, Icp, InterniIcp, Ics, Icob;
};

// One waste row of an export, read from the table that the host's preparation filled.
class TOdpadyPracovni
{
public:
    explicit TOdpadyPracovni(int pRokHlaseni);
    void Vymaz();
    // The current row of the prepared table (a select over it, opened).
    void InitData(TFIBQuery* pDataset);

    int FRokHlaseni = 0;
    qint64 Polozka = 0;
    TOdpadyPracovniSubjekt Evident, Partner;
    QDate Datum;
    QString KodOdpadu;
    QChar Kategorie = QLatin1Char(' ');
    QString Nazev, Upresneni, KodNakladani;
    double MnozstviPlus = 0, MnozstviMinus = 0;
    QString Osvedceni;
    QChar vrakDruh = QLatin1Char(' ');
    qint64 vrakPocet = 0;
    QString Elektroskupina;
    bool ZVraku = false;
};

// An address of section 1 of an export, its street split into parts.
struct TDS2012AdresaExport
{
    uint ZujKod = 0;
    QString ZujNazev, Psc, Ulice, CisloPopisne, CisloOrientacni;
    bool ZapsatPsc = true; // an operating unit's empty postcode is not written
};

// Section 1 of a production-family export as read from the database: the reporter and its
// seat, the establishment, the authority, the filler. The forms write it into their own
// binding types (DS2012Export.h).
struct TDS2012Sekce1Export
{
    enum TOsoba { Zahranicni, BezIc, Fyzicka, Pravnicka };
    QString DoplneneCislo;
    int Rok = 0;
    uint Orp = 0;
    QString Cznace;
    TOsoba Osoba = Pravnicka;
    QString KodZeme, NazevZeme, Nazev, IdentifikacniCislo, Jmeno, Prijmeni, Ic;
    TDS2012AdresaExport Sidlo;
    QString Icz, Icp, Ics, Icob, ProvozovnaNazev;
    TDS2012AdresaExport Provozovna;
    uint ProvozovnaOrp = 0;
    QString OrpSopKod, OrpSopText, Pid;
    QString VyplnilJmeno, VyplnilPrijmeni, Email, TelPred, Telefon, FaxPred, Fax, MobilPred, Mobil, DatumVyplneni;
    QString Poznamka;
    // The reporter as the evident of the exported waste rows.
    TOdpadyPracovniSubjekt Evident;
    // What a production report adds: the establishment at the seat's address, the type of
    // the subject (or unit), and whether it takes part in the municipal system.
    bool NaAdreseSidla = false;
    QString TypSub;
    bool ObecKomunal = false;
};

// The insert statement of a table, generated from its columns, each value a parameter named
// as its column; raises "Tabulka %s v databázi chybí!" when there is no such table.
QString p_InsertTabulky(TFIBDatabase* pDb, const QString& pTabulka);
// The seat-check key: the IČO padded with "0" to 8 characters, then the establishment code
// padded with blanks to 12.
QString p_KlicSubjektu(const QString& pIco, const QString& pKodPro);
// Writes one report parameter (SUB_PARAMS); an empty value writes nothing.
void p_UlozSubParam(TFIBDatabase* pDatabase, TFIBTransaction* pTransaction, const QString& pNazev, qint64 pIdSub,
                    const QString& pSekce, const QString& pHodnota, bool pDoPoznamky);

void p_InitXsdAdresaCr(TDS2012XsdAdresaCr& pAdresa);
void p_InitOdpad(TDS2012Odpad& pOdpad);

class TDS2012
{
public:
    TDS2012(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    virtual ~TDS2012();
    TDS2012(const TDS2012&) = delete;
    TDS2012& operator=(const TDS2012&) = delete;

    // Virtual slots, in the order the form classes override them.
    // Adds a partner element to the file being exported; the base adds nothing.
    virtual void PridejPartneraDoXml(const TDS2012XsdPartner& pPartner);
    // The filled header dialog of the bound file, owned by the application's main form.
    virtual TfrmXmlHlavicka2012* NaplnXmlHlavicku() = 0;
    // The base checks that the file is named and exists.
    virtual bool ImportData(TFIBDatabase* pDb, TJePovolenyOdpad pJePovolenyOdpad);
    // The base stores the range, the year and the callback, and gives False.
    virtual bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                            TPripravaOdpaduProExport pOnPripravOdpady);
    virtual TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) = 0;
    virtual void GetVersionRevision(QString& pVersion, QString& pRevision);
    virtual int GetRokHlaseni() = 0;
    virtual bool Import2Object() = 0;
    // The base clears the reporter and, with a family database of its own kind, reads the
    // user's "SidloDoProvozu" setting.
    virtual bool Import2MemTable(TDS2012Subjekt& Ohlasovatel);

    QString XmlFile() const { return FXmlFile; }
    void SetXmlFile(const QString& Value) { FXmlFile = Value; }
    bool ResAvailable() const { return FResAvailable; }
    void SetResAvailable(bool pValue) { FResAvailable = pValue; }
    // The host's product type (-1 until a host sets it); 4 imports the vehicle lists 4 and 5
    // and answers the database's "E_NAKLODP_PART" while the wastes are stored.
    qint16 TypProduktu() const { return FTypProduktu; }
    void SetTypProduktu(qint16 pValue) { FTypProduktu = pValue; }
    bool ExportProTisk() const { return FExportProTisk; }
    void SetExportProTisk(bool pValue) { FExportProTisk = pValue; }
    void SetDoplneneHlaseniCislo(const QString& pValue) { FDoplneneHlaseniCislo = pValue; }
    TDS2012OmezeniSubjektu RozsahSubjektu() const { return FRozsahSubjektu; }
    bool SidloDoProvozu() const { return FSidloDoProvozu; }

    TSetProgressEvent OnNastavPoziciProgressBaru() const { return FOnNastavPoziciProgressBaru; }
    void SetOnNastavPoziciProgressBaru(TSetProgressEvent p) { FOnNastavPoziciProgressBaru = std::move(p); }
    TSetProgressEvent OnNastavMaximumProgressBaru() const { return FOnNastavMaximumProgressBaru; }
    void SetOnNastavMaximumProgressBaru(TSetProgressEvent p) { FOnNastavMaximumProgressBaru = std::move(p); }
    TSetProgressCaption OnNastavPopisProgressBaru() const { return FOnNastavPopisProgressBaru; }
    void SetOnNastavPopisProgressBaru(TSetProgressCaption p) { FOnNastavPopisProgressBaru = std::move(p); }
    // The caption first, then the position; each only when assigned.
    void NastavPopisAPoziciProgressu(const QString& pPopis, int pPozice);
    void NastavMaximumProgressu(int pValue);
    void NastavPoziciProgressu(int pValue);

    // Only a value that is not empty is assigned; a number field's own parser takes "." or
    // "," as the decimal separator, whatever the machine's settings.
    static void SetValueIfNotEmpty(TFIBParam& Param, const QString& Value);
    static void SetValueIfNotEmpty(TField* Field, const QString& Value);
    // A number of the report by the fixed rule of XmlTextToNumber, a whole one when pCele;
    // an empty text leaves the parameter NULL, a text that is no such number raises
    // "Údaj '<pPopis>' není číslo: '<text>'.".
    static void SetCisloIfNotEmpty(TFIBParam& Param, const QString& Value, const QString& pPopis, bool pCele);
    TFIBDatabase* Database() const { return FDb; }
    TDbType DatabaseType() const { return FDbType; }
    void SetDatabase(TFIBDatabase* Value);
    QString DoplneneHlaseniCislo() const { return FDoplneneHlaseniCislo; }
    bool HromadnyImport() const { return FHromadnyImport; }
    void SetHromadnyImport(bool pValue) { FHromadnyImport = pValue; }
    TDS2012DbSession dbSession() const { return FdbSession; }

    // The module's report year: the classified file's version or an export's year.
    static int RokHlaseni();
    static void SetRokHlaseni(int pRok);

    static bool ObsahujeChildNode(IXMLNode* pNode, const QString& pName);
    static QChar GetKategorieChar(const QString& pKategorie);
    static QString GetTextZaLomitkem(const QString& pText);
    // A null date for text that is not "yyyy-mm-dd".
    static QDate XmlTextToDate(const QString& pDateText);
    // The date as "dd.mm.yyyy"; empty text for an unreadable date.
    static QString FormatXmlDate(const QString& pDateText);
    static QString GetHlaseniDesc(TDS2012HlaseniType pTyp);
    // The form type of a report file by its root element and "version"; sets the report
    // year (and the version text) as a side effect.
    static TDS2012HlaseniType GetHlaseniType(const QString& XmlFile);
    // The newest schema-set version the module writes.
    static QString GetHlaseniVersion();
    // The "version" text the last GetHlaseniType read.
    static QString VerzeHlaseni();
    // The digits of the text appended to pVysledek in their order.
    static void JenCislice(const QString& pText, QString& pVysledek);
    static bool StejnaAdresa(const QString& pUlice1, const QString& pObec1, const QString& pPsc1,
                             const QString& pZuj1, const QString& pUlice2, const QString& pObec2,
                             const QString& pPsc2, const QString& pZuj2);
    // With pSubjektMaIcz the whole text is the street; otherwise street and numbers apart.
    static TDS2012Ulice ParserUlice(const QString& UliceCisloPopisneOrientacni, bool pSubjektMaIcz);
    // The facility identifiers a report names a subject by; at most one is set.
    static void UrciIczIcpNaHlaseni(const TSubjekt& pSubjekt, QString& pIcz, QString& pIcp, QString& pIcs,
                                    QString& pIcob, bool pHlaseniVraky, bool pHlaseniElektro);
    static void UrciIczIcpNaHlaseni(const TProvozniCelek& pPc, QString& pIcz, QString& pIcp, QString& pIcs,
                                    QString& pIcob);
    // The fields the import and export carry; the others (the facility identifiers among
    // them) stay empty.
    static void CopySubjekt(const TSubjekt& SourceSubjekt, TSubjekt& DestinationSubjekt);
    // The reporter's kind kept with the report parameters: "SUBJEKT_BEZ_IC" for type "X",
    // "FYZICKA_OSOBA_PODNIKAJICI" when the natural person's "ic" is given, else
    // "PRAVNICKA_OSOBA". Read without creating elements.
    static QString TypSubjektuOhlasovatele(const TSubjekt& pProvozovna, IXMLNode* pSpolecnostVyber);
    static void SubParams_Init(TDS2012SubParams& pSubParams);
    // Everything but the date of filing, the zero-report flag and the meta-info texts.
    static void SubParams_Copy(const TDS2012SubParams& SrcSubParams, TDS2012SubParams& DstSubParams);
    static void XsdAdresaCr_Copy(const TDS2012XsdAdresaCr& pZdroj, TDS2012XsdAdresaCr& pCil) { pCil = pZdroj; }

    // A partner element of the 2022 binding, read without creating anything in it.
    TDS2012Subjekt GetSubjektFromPartner(F_ODP_common_2022_12::IXMLPartnerTyp* pPartner, qint64 pPartnerIndex);
    // Stores the index and the seat flag, and each kind's values only when its flag is set.
    void XsdPartner_Copy(TDS2012XsdPartner& pPartner, const TDS2012XsdPartner& pHodnoty);
    void GetSubjektFromXsdPartner(const TDS2012XsdPartner& pPartner, TDS2012Subjekt& pVysledek);
    static void XsdSubjektZarSkl_Init(TDS2012XsdSubjektZarSkl& pSubjekt) { pSubjekt = TDS2012XsdSubjektZarSkl(); }
    static void XsdSubjektZarSkl_Set(TDS2012XsdSubjektZarSkl& pSubjekt, const TDS2012XsdSubjektZarSkl& pHodnoty)
    {
        pSubjekt = pHodnoty;
    }
    static void GetSubjektFromXsdSubjektZarSkl(const TDS2012XsdSubjektZarSkl& X, TSubjekt& S);
    void GetAdresaCrFromAdresaNonIszr(TDS2012XsdAdresaCr& pAdresa, const QString& ZujKod, const QString& UliceUplna,
                                      const QString& Ulice, const QString& CisloPopisne,
                                      const QString& CisloOrientacni, const QString& ObecNazev, const QString& Psc);

    // Names by code. Without a database the municipality and make names come from the
    // built-in lists; the other look-ups need one and raise "Není nastavena databáze!".
    void GetZujNazev(TFIBDatabase* pDb, const QString& ZujKod, QString& Nazev, const QString& Default);
    // The first pair whose code is given; a missing name is looked up by the code.
    void UrciZujAObec(const QString& Zuj1, const QString& Obec1, const QString& Zuj2, const QString& Obec2,
                      QString& Zuj, QString& Obec, const QString& Default);
    static void GetZujAndOrp(TFIBQuery* pQry, const QString& ZujKod, TDS2012ZujOrpKraj& ZujOrpKraj);
    void GetZujOrpKraj(const QString& ZujKod, TDS2012ZujOrpKraj& ZujOrpKraj);
    void GetStatNazev(const QString& KodStat, QString& Nazev);
    void GetKodKatastru(const QString& ZujKod, QString& KodKatastru);
    void GetVrakZnackaKod(const QString& Nazev, QString& Kod);
    // Never raises for a missing database: the built-in list answers, an unknown code
    // stays the code.
    void GetVrakZnackaNazev(const QString& pKod, QString& pNazev);

    // ---- Import into a family database ----------------------------------------------
    // The RES register's connection, which the host supplies with ResAvailable.
    TFIBDatabase* DatabaseRes() const { return FDbRes; }
    void SetDatabaseRes(TFIBDatabase* pDbRes) { FDbRes = pDbRes; }
    // Merges the subject into tabSubjekty or appends it; it comes back trimmed and with its
    // auxiliary ids. False after a shown duplicate or failure.
    bool UlozSubjektDoPomocneTabulky(TDS2012Subjekt& Subjekt);
    bool UlozOdpadDoPomocneTabulky(TDS2012MemTable* Table, const TDS2012Odpad& Odpad, const TSubjekt& Evident);
    // False when the user declines a report of another district.
    bool KontrolaOrpHlaseni(const TSubjekt& Subjekt);
    bool KontrolaSubjektuPodleRes();
    // Every establishment gets its seat's id; a row that cannot get one is shown once and
    // left without it, and the check then gives False.
    bool KontrolaSidelSubjektu();
    bool KontrolaVyplneniZuj();
    bool KontrolaPartneruOdpadu(TDS2012MemTable* Subjekty, TDS2012MemTable* Odpady, TDS2012MemTable* PartnerIdx);
    // The subjects of tabSubjekty into SUBJEKT (dbtVUL) or FIRMA (dbtVELD), seats first.
    bool UlozSubjektyDoDb(TFIBDatabase* Database);
    // One subject and, for an establishment, a new seat.
    bool UlozSubjektDoDb(TFIBDatabase* Database, const TSubjekt& Subjekt);
    bool UlozOdpadyDoDb(TFIBDatabase* Database, const TJePovolenyOdpad& pJePovolenyOdpad);
    bool DoplnPodleRes(TSubjekt& Subjekt);
    bool NajdiVRes(const QString& Ico, TFIBQuery* Query, TResSubjekt& ResSubjekt);
    bool NajdiVRes(const QString& Ico, TResSubjekt& ResSubjekt);
    static QString TypSubjektuPodleFormy(const QString& Forma);
    static TDS2012FirmaKlic SestavFirmaKlic(const QString& pIco, const QString& pZuj, const QString& pKodPro,
                                            const QString& pTyp, const QString& pStat, const QString& pIdent,
                                            const QString& pObcanka);
    static TDS2012FirmaKlic GetFirmaKlic(const TSubjekt& pSubjekt);
    static quint8 GetFirTyp(const QString& pTyp);
    void NastavDbSession(TFIBDatabase* Database);
    void ZapisOsvedceni(TFIBDatabase* Database, const QString& KodOdp, qint64 IdSub, const QString& Ktg,
                        qint64 IdUpres, const QString& Osvedceni);
    // The SUBJEKT id a subject of the auxiliary tables got in the family database (new ids
    // come from the generator); 0 when it has not been written.
    qint64 IdSubVDatabazi(qint64 pIdSub) const { return FIdSubDb.value(pIdSub, 0); }

    // ---- Report parameters -------------------------------------------------------------
    // pIdSub is the subject's id in the family database.
    void SubParams_SaveToDb(TFIBDatabase* pImportDatabase, qint64 pIdSub, const TDS2012SubParams& pSubPar);
    void SubParams_GetFromDb(TFIBDatabase* ExportDatabase, const TSubjekt& subjekt, const TProvozniCelek& pPC,
                             TDS2012SubParams& ppSubPar, bool pForceSubjekt);
    void GetPidHlaseni(bool pProvozniCelek, QString& pPid, qint64 pId);
    static QString BoolToXmlText(bool pValue);

    // ---- Export from a family database ----------------------------------------------
    // The SQL condition of a subject range; the login's apostrophes are doubled.
    static QString GetRozsahSubjektuSql(TDS2012OmezeniSubjektu pRozsahSubjektu, qint64 pIdSub,
                                        const QString& pUserName, const QString& pPrefix);
    void PripravOdpadyProExport(int pRok, bool pRozpocitatVraky, qint64 pIdSub);
    QString TabulkaPripravyOdpadu() const { return FTabulkaPripravyOdpadu; }
    // The number of rows of the prepared table, its name quoted as an identifier.
    qint64 PocetPripravenychOdpadu();
    // The prepared table's name as it may stand in a statement: checked to exist (as given,
    // else in capitals) and quoted; raises when the host prepared no table.
    QString PripravenaTabulkaSql();
    bool ExportovatPartnera(const TOdpadyPracovniSubjekt& pPartner, const TOdpadyPracovniSubjekt& pEvident,
                            const QString& pKodNakl);
    // Finds or registers the partner in tabPartnerIdxExp; the first partner gets index 1.
    bool GetFiltrSubjektu(const TOdpadyPracovniSubjekt& pPartner, qint64& pPartnerIndex);
    void ExportujPartnery();
    void GetXsdPartnerZTabulky(TDS2012XsdPartner& Partner);
    static void SetXmlPartner(const TDS2012XsdPartner& Partner, F_ODP_common_2022_12::IXMLPartnerTyp* pPartner);
    void GetKategorieProXml(const QString& pKod, const QString& pKategorie, QString& pText);
    void GetNazevOdpadu(const QString& pKod, const QString& pNazev, const QString& pUpresneni, QString& pText);
    bool MaOsvedceniNO(const TOdpadyPracovni& pOdpad, bool& pPresunoutDoO);
    // Values for a report file: numbers with a point, dates "yyyy-mm-dd".
    static void SqlVarToXmlText(const TFIBXSQLVAR& pValue, const QString& pDefault, int pDecimals, QString& pText);
    static void SqlVarToXmlCislo(const TFIBXSQLVAR& pValue, int pDecimals, QString& pText);
    static void FloatToXmlText(double pValue, QString& pText);
    static void DateToXmlText(const QDate& pValue, QString& pText);
    static QString CarkaNaTecku(const QString& pText);
    static QString TeckaNaCarku(const QString& pText);
    static void NahradText(const QString& pText, const QString& pOld, const QString& pNew, QString& pVysledek);
    static void GetPovinnyUdaj(const QString& pValue, const QString& pPopis, const QString& pDefault,
                               QString& pText);
    // Names the export file unless XmlFile is set: "f_odp_<type>_<time>.xml" in the user's
    // documents folder (home when there is none).
    void GetExportniSoubor(TDS2012HlaseniType pTyp);
    static void GetUserAgent(QString& pText);
    // With a bulk import the file's meta-info goes into the parameters.
    void SubParams_SetUserAgent(TDS2012SubParams& pSubParams, const QString& pUserAgent,
                                const QString& pAgentVersion, const QString& pFormVersion) const;
    // The product version of the family's main program beside the executable, else "8.x".
    static void GetUserAgentVersion(QString& pText);
    bool GetIdSidlaPodleIco(int pIco, TSubjekt& Subjekt);
    // Section 1 of the subject (or, with osZaProvozniCelek, of the operating unit) pIdSub
    // from the database; the establishment identifier chosen for the form by the two flags.
    // Raises the form's own text pSidloNenalezeno (with the seat's id for %1) for a missing
    // seat of a subject and "Není známé sídlo subjektu." for an operating unit without one.
    void NactiSekci1Exportu(qint64 pIdSub, bool pHlaseniVraky, bool pHlaseniElektro, const QString& pSidloNenalezeno,
                            TDS2012Sekce1Export& S);
    // The document into the file, whole or not at all: a failed save leaves an existing file
    // as it was. Raises with the reason.
    static void UlozDokumentExportu(const QByteArray& pXml, const QString& pSoubor);
    // The export's file name (GetExportniSoubor), never the file this object imported.
    void UrciExportniSoubor(TDS2012HlaseniType pTyp);
    // A number of a report file with at most pDesetinna decimals, trailing zeros dropped, "."
    // as the separator ("0.###").
    static QString CisloDoXml(double pHodnota, int pDesetinna);

    // ---- Pieces of an exported report both production-family forms write ---------------
    // The file the last export wrote; empty before one succeeded.
    QString ExportovanySoubor() const { return FExportovanySoubor; }
    // The subject of an export (pIdSub in SUBJEKT), or with osZaProvozniCelek the operating
    // unit; raises when there is none.
    void NactiExportovanyObjekt(qint64 pIdSub, TSubjekt& pSubjekt, TProvozniCelek& pPc);

protected:
    // What every form's export starts with: the base settings (TDS2012::ExportData), False at
    // once while another import or export runs, "Není nastavena databáze!" without a database
    // and the exported subject or operating unit (NactiExportovanyObjekt). pExport then writes
    // the report while the work is held; its result is the export's.
    bool ExportujObjekt(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                        TPripravaOdpaduProExport pOnPripravOdpady,
                        const std::function<bool(const TSubjekt&, const TProvozniCelek&)>& pExport);
    // Every export starts afresh: the zero-report flag cleared and the register of exported
    // partners emptied, so nothing of an earlier export on the object carries over.
    void ZacniExport();
    // Version and revision, the schema location ("<pFormular>_<version>_<revision>.xsd") and
    // the meta-info of the family's agent.
    void ZapisKorenAMetaInfo(IXMLNode* pKoren, common_2022_1::IXMLMetaInfoTyp* pMeta, const QString& pFormular);
    // Names the file (UrciExportniSoubor) and saves the document in UTF-8, whole or not at all.
    void UlozExport(TXMLDocument& pDokument, TDS2012HlaseniType pTyp);
    // The export file's generated name: "f_odp_<type>_<time>.xml" in the documents folder.
    static QString VychoziExportniSoubor(TDS2012HlaseniType pTyp);

    QString FExportovanySoubor;

public:

    // The auxiliary tables of an import and export; each object has its own.
    TDS2012MemTable* tabSubjekty() const { return FTabSubjekty.get(); }
    TDS2012MemTable* tabOdpady() const { return FTabOdpady.get(); }
    TDS2012MemTable* tabPartnerIdxImp() const { return FTabPartnerIdxImp.get(); }
    TDS2012MemTable* tabPartnerIdxExp() const { return FTabPartnerIdxExp.get(); }
    // The street followed by a blank and the non-empty numbers joined by "/".
    static void PridejCislaKUlici(QString& pUlice, const QString& pCisloDomovni, const QString& pCisloPopisne,
                                  const QString& pCisloOrientacni);
    // A quantity of a waste row by the fixed rule of XmlTextToNumber.
    static void CtiMnozstvi(const QString& pText, double& pHodnota, QString& pTextOut, bool& pJeCislo);

    // A waste row from the texts of one balance entry.
    static void VyplnOdpad(TDS2012Odpad& O, qint64 pIdSub, const QString& pKodOdpadu, const QString& pNazevOdpadu,
                           const QString& pKategorieOdpadu, const QString& pKodNakl, const QString& pMnPlus,
                           const QString& pMnMinus, const QString& pOsvedceniPred, const QString& pOsvedceniPo);

protected:
    // Before an import writes: a database is set, the file is bound (pDataPripravena) and,
    // when the register is wanted, its connection has a started transaction.
    void KontrolaPredImportemDoDb(bool pDataPripravena);
    // Holds StillWorking for an import or export while it lives; Volno() is False when
    // another one already runs, and then nothing is held.
    class TZamekPrace
    {
    public:
        explicit TZamekPrace(bool& pStillWorking) : FPriznak(pStillWorking), FVolno(!pStillWorking)
        {
            if (FVolno)
                FPriznak = true;
        }
        ~TZamekPrace()
        {
            if (FVolno)
                FPriznak = false;
        }
        TZamekPrace(const TZamekPrace&) = delete;
        TZamekPrace& operator=(const TZamekPrace&) = delete;
        bool Volno() const { return FVolno; }

    private:
        bool& FPriznak;
        bool FVolno;
    };

    // ---- What the production-family forms' imports share --------------------------------
    // The whole import: False at once while another import or export runs; otherwise the
    // file bound (Import2Object), the auxiliary tables filled (Import2MemTable) and
    // pImport2Db run inside one unit of work on the database's default transaction, so that
    // all of it is stored or nothing. Each failure raises its message.
    bool ImportJakoCelek(TFIBDatabase* ImportDatabase,
                         const std::function<bool(const TDS2012Subjekt& Ohlasovatel)>& pImport2Db);
    // The reporter's establishment (index -1) and, when it is not the seat, the seat (index
    // -2) into tabSubjekty; a refused one raises an empty message.
    void UlozOhlasovateleDoPomocneTabulky(TDS2012Subjekt& Ohlasovatel);
    // A waste row whose quantity is no number is shown ("Množství odpadu %s není číslo: '%s'.")
    // and gives False: it is never stored as 0.
    static bool MnozstviJsouCisla(const TDS2012Odpad& pOdpad);
    // The checks that end filling the auxiliary tables: register (with RES), seats (logged
    // as pPopisKontrolySidel), ZÚJ (logged as pPopisKontrolyZuj) and the partners of the waste
    // rows.
    bool KontrolyPomocnychTabulek(const QString& pPopisKontrolyZuj,
                                  const QString& pPopisKontrolySidel = QStringLiteral("Kontrola sídel"));
    // The subjects, the reporter's report parameters and the waste rows into the database;
    // the RES connection is started first when the register is available. Raises without a
    // database or a bound file.
    bool UlozPomocneTabulkyDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                                const TJePovolenyOdpad& pJePovolenyOdpad);

    qint64 NoveIdSubjektu();
    void Log(const QString& pText) const;

    static void XsdSubjekt_Init(TDS2012XsdSubjekt& pSubjekt);
    // Stores the values, the four establishment identifiers trimmed.
    static void XsdSubjekt_Set(TDS2012XsdSubjekt& pSubjekt, const TDS2012XsdSubjekt& pHodnoty);
    void GetAdresaCrFromAdresaIszr(TDS2012XsdAdresaCr& pAdresa, const QString& ZujKod, const QString& ZujNazev,
                                   const QString& Ulice, const QString& CisloDomovni, const QString& CisloOrientacni,
                                   const QString& CisloPopisne, const QString& ObecNazev, const QString& Psc,
                                   const QString& KrajNazev, const QString& KrajKod, const QString& OkresNazev,
                                   const QString& OkresKod);
    // The reporter of a production-family form; pZahranicniBezIc makes a foreign person a
    // subject without IČO (every production-family form passes True).
    void GetSubjektFromXsdSubjekt(const TDS2012XsdSubjekt& X, bool pZahranicniBezIc, TSubjekt& S);

    // Keeps the document of a loaded file and gives its bound root; a supplementary report
    // ("Doplnene" under radneDoplneneHlaseni, any case) sets DoplneneHlaseniCislo, and a
    // failure there is passed over (defined in DS2012Hlavicka.h).
    template <class Bound> auto NavazSoubor(Bound pBound) -> decltype(pBound.Root);

    // Section 1 of the production-family forms, whose elements have the same shape in each
    // form's binding (defined in DS2012Hlavicka.h). The reporter as seat or establishment,
    // the establishment's identifiers given in pHodnoty; the person kinds present by their
    // elements' children with pPritomnostPodleDeti (see GetOsobyFromXml).
    template <class Sekce1>
    TSubjekt SubjektZeSekce1(Sekce1* sekce1, TDS2012SubjektSidloProvoz SidloProvoz, bool pPritomnostPodleDeti,
                             TDS2012XsdSubjekt pHodnoty);
    // The report parameters every production-family form reads: filler and contacts, the
    // natural person's name, the report type, PID, note, zero report and meta-info texts.
    template <class Root> void SubParamsZKorene(Root* pRoot, const QString& pTypHlaseni, TDS2012SubParams& P);
    // The start of filling the auxiliary tables of the forms whose partners all count:
    // "Data nejsou připravena!" without a bound file, the emptied tables (Import2MemTable of
    // this class; False ends the import), then the reporter (UlozOhlasovateleDoPomocneTabulky),
    // its parameters (pParametry, read after it) with the reporter's kind, and every partner
    // of section 2 with a readable index (one without can be named by no row; as index -1 it
    // would stand for the reporter).
    template <class Root, class FParametry>
    bool ZacniPomocneTabulky(Root* pRoot, TDS2012Subjekt& Ohlasovatel, FParametry pParametry);

    // Reading shared by the production-family forms, whose sections 1 have the same types.
    // A Czech itemised address, its municipality chosen from zujKod, else iczujKod.
    void GetAdresaCrFromXml(common_2022_1::IXMLAdresaCrTyp* A, TDS2012XsdAdresaCr& pAdresa);
    // The reporter's person kinds. A kind is present when its number (zahOs: its country
    // code) is given, or, with pPritomnostPodleDeti, when its element has children; the
    // test comes before any read, since reading creates missing children.
    static void GetOsobyFromXml(F_ODP_common_2022_12::IXMLSpolecnostVyberTyp* S, bool pPritomnostPodleDeti,
                                TDS2012XsdSubjekt& X);
    // Who filled the report in, with contacts, and the natural person's name.
    static void GetVyplnilFromXml(common_2022_1::IXMLZpracovatelTyp* V,
                                  F_ODP_common_2022_12::IXMLSpolecnostVyberTyp* S, TDS2012SubParams& P);

    QString FXmlFile;
    // The file the last Import2Object bound; an export never writes over it.
    QString FImportovanySoubor;
    TDS2012DbSession FdbSession;
    TFIBDatabase* FDb = nullptr;
    TDbType FDbType = dbtUnknown;
    TFIBDatabase* FDbRes = nullptr;
    bool FResAvailable = false;
    QString FDoplneneHlaseniCislo;
    bool StillWorking = false;
    TDS2012OmezeniSubjektu FRozsahSubjektu = osVsechnySubjekty;
    TPripravaOdpaduProExport FOnPripravOdpady;
    QString FTabulkaPripravyOdpadu;
    qint16 FTypProduktu = -1;
    QList<qint64> FPartnerIndexList;
    bool FExportProTisk = false;
    bool FSidloDoProvozu = false;
    bool FNuloveHlaseni = false;
    TSetProgressEvent FOnNastavPoziciProgressBaru;
    TSetProgressEvent FOnNastavMaximumProgressBaru;
    TSetProgressCaption FOnNastavPopisProgressBaru;
    qint64 FSubjektIdGenerator = 0;
    qint64 FOdpadIdGenerator = 0;
    qint64 FPartnerIdxGenerator = 0;
    bool FHromadnyImport = false;
    TLogProcedure FLogProcedure;
    // The document of the bound file, or of the file being exported.
    std::unique_ptr<TXMLDocument> FDokument;
    std::unique_ptr<TDAKodyNakl> FKodyNakl;
    std::unique_ptr<TDbVulZujCache> FZujCache;

private:
    TFIBDatabase* DatabazeProDotaz() const;
    void VytvorPomocneTabulky();
    void UvolniPomocneTabulky();
    // The identifier of a subject without IČO, unique among the import's subjects of its ZÚJ.
    QString KlicBezIc(const QString& pCisloProvozu, const QString& pNazev, const QString& pZuj);
    // Inserts one subject of UlozSubjektDoDb under its seat's database id (0: its own id, a
    // seat); its new database id is recorded and given back.
    bool VlozSubjektDoDb(TFIBDatabase* Database, const TSubjekt& S, qint64 pIdSidlaVDb, qint64& pIdVDb);
    // A subject of SUBJEKT by a bound condition; S keeps its values when no row comes.
    void DoplnZeSubjektu(const QString& pPodminka, const TDASqlParams& pParams, TSubjekt& S);

    QHash<qint64, qint64> FIdSubDb;

    std::unique_ptr<TDS2012MemTable> FTabSubjekty, FTabOdpady, FTabPartnerIdxImp, FTabPartnerIdxExp;
};
