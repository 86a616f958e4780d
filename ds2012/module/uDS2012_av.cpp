#include "ds2012/module/uDS2012_av.h"

#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Hlavicka.h"

using namespace F_ODP_PROD_AV_2022_1;

TDS2012_av::TDS2012_av(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                       const TVrakyList4Udaje& pUdajeList4, const TVrakyList5Udaje& pUdajeList5,
                       TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)), FUdajeList4(pUdajeList4),
      FUdajeList5(pUdajeList5)
{
}

TDS2012_av::~TDS2012_av() = default;

bool TDS2012_av::Import2Object()
{
    if (FXmlFile.isEmpty())
        return false;
    auto bound = LoadF_ODP_PROD_AV(FXmlFile);
    FDokument = std::move(bound.Document);
    Xml_F_ODP_PROD_AV = bound.Root;
    FImportovanySoubor = FXmlFile;
    try {
        auto* radneDoplnene = Xml_F_ODP_PROD_AV->Get_Sekce1()->Get_RadneDoplneneHlaseni();
        if (ObsahujeChildNode(radneDoplnene, QStringLiteral("Doplnene")))
            FDoplneneHlaseniCislo = radneDoplnene->Get_Doplnene()->Get_EvidencniCislo();
    } catch (const Exception&) {
    }
    return true;
}

int TDS2012_av::GetRokHlaseni()
{
    return static_cast<int>(Xml_F_ODP_PROD_AV->Get_Sekce1()->Get_Rok());
}

void TDS2012_av::GetVersionRevision(QString& pVersion, QString& pRevision)
{
    TDS2012::GetVersionRevision(pVersion, pRevision);
    if (RokHlaseni() == 2012) {
        pVersion = QStringLiteral("2012");
        pRevision = QStringLiteral("3");
    }
}

// Reports before 2017 may give the establishment's ICP in an element "icp" that the 2022
// binding does not know. A report without a readable year is searched as an older one.
QString TDS2012_av::IcpStarehoHlaseni()
{
    auto* sekce1 = Xml_F_ODP_PROD_AV->Get_Sekce1();
    const int rok = Hlidane([sekce1] { return static_cast<int>(sekce1->Get_Rok()); }, 0);
    if (rok >= 2017)
        return QString();
    return HlidanyText([sekce1] {
        IXMLNode* icp = sekce1->Get_Provozovna()->ChildNodes().FindNode(QStringLiteral("icp"));
        return icp ? icp->Text() : QString();
    });
}

TSubjekt TDS2012_av::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz)
{
    TDS2012XsdSubjekt X;
    XsdSubjekt_Init(X);
    auto* sekce1 = Xml_F_ODP_PROD_AV->Get_Sekce1();
    auto* provozovna = sekce1->Get_Provozovna();
    TDS2012XsdSubjekt hodnoty;
    hodnoty.JeSidlo = SidloProvoz == subSidlo;
    GetAdresaCrFromXml(sekce1->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(),
                       hodnoty.sidlo_AdresaCr);
    GetAdresaCrFromXml(provozovna->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(),
                       hodnoty.provoz_AdresaCr);
    hodnoty.provoz_Icp = IcpStarehoHlaseni();
    GetOsobyFromXml(sekce1->Get_Ohlasovatel()->Get_SpolecnostVyber(), true, hodnoty);
    hodnoty.provoz_Nazev = provozovna->Get_Nazev();
    hodnoty.provoz_Icz = provozovna->Get_Icz()->Get_Icz();
    hodnoty.CzNace = sekce1->Get_OhlasovatelOstatni()->Get_Cznace();
    hodnoty.Poznamka = sekce1->Get_Poznamka();
    XsdSubjekt_Set(X, hodnoty);
    if (SidloProvoz == subSidlo) {
        // The seat carries no establishment identifier.
        X.provoz_Icp.clear();
        X.provoz_Icz.clear();
    }
    TSubjekt S;
    GetSubjektFromXsdSubjekt(X, true, S);
    return S;
}

TDS2012SubParams TDS2012_av::GetSubParamsFromOhlasovatel()
{
    TDS2012SubParams P;
    auto* sekce1 = Xml_F_ODP_PROD_AV->Get_Sekce1();
    GetVyplnilFromXml(sekce1->Get_HlaseniVyplnil(), sekce1->Get_Ohlasovatel()->Get_SpolecnostVyber(), P);
    P.supTypHlaseni = QStringLiteral("4_352/2008");
    P.supPID = sekce1->Get_ProvozovnaOstatni()->Get_IntegrovanePovoleni()->Get_Pid();
    P.supPoznamka = sekce1->Get_Poznamka();
    P.supNuloveHlaseni = Hlidane([sekce1] { return sekce1->Get_Provozovna()->Get_NuloveHlaseni(); }, false);
    auto* meta = Xml_F_ODP_PROD_AV->Get_Meta_info();
    SubParams_SetUserAgent(P, meta->Get_User_agent(), meta->Get_User_agent_version(), meta->Get_Form_version());
    return P;
}

namespace {

// What the balance entries of lists 2 and 3 share; their binding types differ, their
// elements do not.
template <class Bilance>
TDS2012Odpad OdpadZBilance(qint64 pIdSub, const QString& pKod, const QString& pNazev, const QString& pKategorie,
                           Bilance* B)
{
    TDS2012Odpad O;
    p_InitOdpad(O);
    O.partnerIndex = Hlidane([B] { return static_cast<qint64>(B->Get_PartnerIndex()); }, qint64(0));
    TDS2012_av::VyplnOdpad(O, pIdSub, pKod, pNazev, pKategorie, B->Get_KodZpusobuNakladani()->Get_Kod(),
                           B->Get_MnozstviOdpadu()->Get_Plus(), B->Get_MnozstviOdpadu()->Get_Minus(),
                           B->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(),
                           B->Get_OsvedceniPo01012016()->Get_CisloOsvedceni());
    return O;
}

} // namespace

TDS2012Odpad TDS2012_av::GetOdpadFromOdpad2Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                               const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                               const QString& VyrobniZnackaAuta, IXMLBilanceProdList2Typ* Bilance)
{
    TDS2012Odpad O = OdpadZBilance(OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu, Bilance);
    GetVrakZnackaNazev(VyrobniZnackaAuta, O.znackaAuta);
    O.vrakPocet = HlidaneCislo([Bilance] { return Bilance->Get_PocetKusuSesbiranychAutovraku(); });
    O.vrakDruh = QStringLiteral("V");
    return O;
}

TDS2012Odpad TDS2012_av::GetOdpadFromOdpad3Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                               const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                               IXMLBilanceProdList3Typ* Bilance)
{
    TDS2012Odpad O = OdpadZBilance(OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu, Bilance);
    if (O.kodOdp == QLatin1String("160104") || O.kodOdp == QLatin1String("160106"))
        O.vrakDruh = QStringLiteral("O");
    return O;
}

TfrmXmlHlavicka2012* TDS2012_av::NaplnXmlHlavicku()
{
    return NaplnHlavicku2022(*this, Xml_F_ODP_PROD_AV, QStringLiteral("F_ODP_PROD_AV"), hlasProdAv);
}
