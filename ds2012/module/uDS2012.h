// The base of the DS2012 module's form classes: one object per report file of the
// production family (read through the 2022 binding) or of the 2012 carrier, landfill and
// facility forms. A form class binds its file and hands out the reporter, its report
// parameters and the waste rows as the plain records declared here; with a product-family
// database it can also import and export. Without a database (the viewer's road) every
// name that a database would give comes from the built-in code lists, else the file's own
// value stands.
#pragma once

#include "core/db/DAdbcfg.h"
#include "core/db/DAdbvul.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class IXMLNode;
namespace common_2022_1 {
class IXMLAdresaCrTyp;
class IXMLZpracovatelTyp;
}
namespace F_ODP_common_2022_12 {
class IXMLSpolecnostVyberTyp;
}
class TFIBDatabase;
class TDAKodyNakl;
class TDbVulZujCache;
class TfrmXmlHlavicka2012;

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

struct TDS2012DbSession
{
    QString userLogin, kodProg, pcNazev, winUziv;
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
};

struct TDS2012Subjekt
{
    TSubjekt subjekt;
    TDS2012SubParams subParams;
    qint64 partnerIndex = -1; // -1 for the reporter
};

struct TDS2012XsdAdresaCr
{
    QString ZujKod, ZujNazev, Ulice, UliceUplna, CisloDomovni, CisloOrientacni, CisloPopisne, Obec, Psc, KrajNazev,
        KrajKod, OkresNazev, OkresKod;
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
};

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
    // The filled header dialog of the bound file, owned by the application's main form.
    virtual TfrmXmlHlavicka2012* NaplnXmlHlavicku() = 0;
    virtual TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) = 0;
    virtual void GetVersionRevision(QString& pVersion, QString& pRevision);
    virtual int GetRokHlaseni() = 0;
    virtual bool Import2Object() = 0;

    QString XmlFile() const { return FXmlFile; }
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
    // The date in the user's short date format; empty text for an unreadable date.
    static QString FormatXmlDate(const QString& pDateText);
    static QString GetHlaseniDesc(TDS2012HlaseniType pTyp);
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
    qint64 NoveIdSubjektu();
    void Log(const QString& pText) const;

    static void XsdSubjekt_Init(TDS2012XsdSubjekt& pSubjekt);
    // Stores the values, the four establishment identifiers trimmed.
    static void XsdSubjekt_Set(TDS2012XsdSubjekt& pSubjekt, const TDS2012XsdSubjekt& pHodnoty);
    void UrciZujAObec(const QString& Zuj1, const QString& Obec1, const QString& Zuj2, const QString& Obec2,
                      QString& Zuj, QString& Obec, const QString& Default);
    void GetZujNazev(TFIBDatabase* pDb, const QString& ZujKod, QString& Nazev, const QString& Default);
    void GetAdresaCrFromAdresaIszr(TDS2012XsdAdresaCr& pAdresa, const QString& ZujKod, const QString& ZujNazev,
                                   const QString& Ulice, const QString& CisloDomovni, const QString& CisloOrientacni,
                                   const QString& CisloPopisne, const QString& ObecNazev, const QString& Psc,
                                   const QString& KrajNazev, const QString& KrajKod, const QString& OkresNazev,
                                   const QString& OkresKod);
    // The reporter of a production-family form; pZahranicniBezIc makes a foreign person a
    // subject without IČO (every production-family form passes True).
    void GetSubjektFromXsdSubjekt(const TDS2012XsdSubjekt& X, bool pZahranicniBezIc, TSubjekt& S);
    static void SubParams_Init(TDS2012SubParams& pSubParams);
    void SubParams_SetUserAgent(TDS2012SubParams& pSubParams, const QString& pUserAgent,
                                const QString& pAgentVersion, const QString& pFormVersion) const;
    void GetVrakZnackaNazev(const QString& pKod, QString& pNazev);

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
    TDS2012DbSession FdbSession;
    TFIBDatabase* FDb = nullptr;
    TDbType FDbType = dbtUnknown;
    TFIBDatabase* FDbRes = nullptr;
    bool FResAvailable = false;
    QString FDoplneneHlaseniCislo;
    qint64 FSubjektIdGenerator = 0;
    bool FHromadnyImport = false;
    TLogProcedure FLogProcedure;
    std::unique_ptr<TDAKodyNakl> FKodyNakl;
    std::unique_ptr<TDbVulZujCache> FZujCache;
};
