#include "ds2012/module/uDS2012.h"

#include "controls/FormatSettings.h"
#include "core/db/DAdata.h"
#include "core/util/DAText.h"
#include "ds2012/bindings/F_ODP_common_2022_12.h"
#include "ds2012/bindings/common_2022_1.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Text.h"
#include "ds2012/module/uDADataCache.h"
#include "ds2012/module/uDAKodyNakl.h"
#include "ds2012/module/uDSCiselniky.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/xml/XmlNode.h"

namespace {
int gRokHlaseni = 0;
}

void p_InitXsdAdresaCr(TDS2012XsdAdresaCr& pAdresa)
{
    pAdresa = TDS2012XsdAdresaCr();
}

void p_InitOdpad(TDS2012Odpad& pOdpad)
{
    pOdpad = TDS2012Odpad();
}

TDS2012::TDS2012(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure)
    : FXmlFile(pXmlFile), FLogProcedure(std::move(pLogProcedure))
{
    FdbSession.userLogin = pUserLogin;
    FdbSession.kodProg = QStringLiteral("KAV");
    FdbSession.pcNazev = p_GetComputerName();
    FdbSession.winUziv = p_GetUserName();
    SetDatabase(pDb);
    // Neither cache reads its table before it is first asked, so on the viewer's road
    // (no database) they cost nothing.
    FKodyNakl = std::make_unique<TDAKodyNakl>(pDb);
    FZujCache = std::make_unique<TDbVulZujCache>(FDb);
}

TDS2012::~TDS2012() = default;

void TDS2012::SetDatabase(TFIBDatabase* Value)
{
    FDbType = dbtUnknown;
    if (Value) {
        FDb = Value;
        FDbType = p_GetDbType(Value, false);
    }
}

void TDS2012::GetVersionRevision(QString& pVersion, QString& pRevision)
{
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
    return ++FSubjektIdGenerator;
}

void TDS2012::Log(const QString& pText) const
{
    if (FLogProcedure)
        FLogProcedure(pText);
}

bool TDS2012::ObsahujeChildNode(IXMLNode* pNode, const QString& pName)
{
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
    return date.isValid() ? DateToStr(date) : QString();
}

QString TDS2012::GetHlaseniDesc(TDS2012HlaseniType pTyp)
{
    switch (pTyp) {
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
    default:
        return QStringLiteral("neznámý typ hlášení");
    }
}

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
    pSubjekt.provoz_Icp = pHodnoty.provoz_Icp.trimmed();
    pSubjekt.provoz_Icz = pHodnoty.provoz_Icz.trimmed();
    pSubjekt.provoz_Ics = pHodnoty.provoz_Ics.trimmed();
    pSubjekt.provoz_Icob = pHodnoty.provoz_Icob.trimmed();
}

void TDS2012::UrciZujAObec(const QString& Zuj1, const QString& Obec1, const QString& Zuj2, const QString& Obec2,
                           QString& Zuj, QString& Obec, const QString& Default)
{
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

void TDS2012::GetAdresaCrFromAdresaIszr(TDS2012XsdAdresaCr& pAdresa, const QString& ZujKod, const QString& ZujNazev,
                                        const QString& Ulice, const QString& CisloDomovni,
                                        const QString& CisloOrientacni, const QString& CisloPopisne,
                                        const QString& ObecNazev, const QString& Psc, const QString& KrajNazev,
                                        const QString& KrajKod, const QString& OkresNazev, const QString& OkresKod)
{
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
    S.uIdSub = NoveIdSubjektu();
    S.uTypSub = QStringLiteral("F");
    QString ico = X.pravOs_Ic;
    S.uNazev1 = X.pravOs_Nazev;
    if (ico.isEmpty()) {
        if (X.fyzOs) {
            ico = X.fyzOs_Ic;
            S.uNazev1 = X.fyzOs_Nazev;
            S.uJmeno = X.fyzOs_Jmeno;
            S.uPrijmeni = X.fyzOs_Prijmeni;
        } else if (X.zahOs) {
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
    S.uICO = ok ? cislo : 0;
    S.uKodOkec = X.CzNace;

    const bool bezIc = S.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;
    if (bezIc) {
        S.uKodPro = QStringLiteral("0");
        S.uInterniIcp = X.provoz_Icp;
    } else {
        S.uKodPro = X.JeSidlo ? QStringLiteral("0") : QString();
        QString oznaceni;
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
        if (!X.JeSidlo && !oznaceni.isEmpty())
            S.uKodPro = oznaceni;
    }

    const bool provozovna = S.uKodPro != QLatin1String("0") || bezIc;
    if (provozovna)
        S.uNazev1 = X.provoz_Nazev;
    const TDS2012XsdAdresaCr& adresa = provozovna ? X.provoz_AdresaCr : X.sidlo_AdresaCr;
    S.uNUTS5 = adresa.ZujKod;
    S.uObec = adresa.ZujNazev;
    S.uPSC = adresa.Psc;
    S.uUlice = adresa.Ulice;
    PridejCislaKUlici(S.uUlice, adresa.CisloDomovni, adresa.CisloPopisne, adresa.CisloOrientacni);
    S.uPozn = X.Poznamka;
}

void TDS2012::SubParams_Init(TDS2012SubParams& pSubParams)
{
    // The zero-report flag and the date of filing keep their values.
    const bool nulove = pSubParams.supNuloveHlaseni;
    const QDate odevzdani = pSubParams.supDatumOdevzdani;
    pSubParams = TDS2012SubParams();
    pSubParams.supNuloveHlaseni = nulove;
    pSubParams.supDatumOdevzdani = odevzdani;
}

void TDS2012::SubParams_SetUserAgent(TDS2012SubParams& pSubParams, const QString& pUserAgent,
                                     const QString& pAgentVersion, const QString& pFormVersion) const
{
    if (!FHromadnyImport)
        return;
    pSubParams.supUserAgent = pUserAgent;
    pSubParams.supAgentVersion = pAgentVersion;
    pSubParams.supFormVersion = pFormVersion;
}

void TDS2012::GetVrakZnackaNazev(const QString& pKod, QString& pNazev)
{
    pNazev.clear();
    if (pKod.isEmpty())
        return;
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
        if (!pPritomnostPodleDeti)
            return pPodleCisla();
        IXMLNode* node = S->ChildNodes().FindNode(QString::fromLatin1(pNazev));
        return node && node->HasChildNodes();
    };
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
    O.ktg = GetKategorieChar(pKategorieOdpadu);
    O.kodNakl = pKodNakl;
    CtiMnozstvi(pMnPlus, O.mnPlus, O.mnPlusText, O.mnPlusJeCislo);
    CtiMnozstvi(pMnMinus, O.mnMinus, O.mnMinusText, O.mnMinusJeCislo);
    O.upres = GetTextZaLomitkem(pNazevOdpadu);
    O.osvedceni = (pOsvedceniPred.isEmpty() ? pOsvedceniPo : pOsvedceniPred).left(20);
}
