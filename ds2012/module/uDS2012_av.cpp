/*
 * Reads an end-of-life-vehicle report through the 2022 binding. Import2Object loads the file into
 * Xml_F_ODP_PROD_AV, and every other method here dereferences that root without a null check, so
 * the load must have succeeded first. From the root come the year, the version and revision, the
 * reporter's seat or establishment, the report parameters and the header form. List 2 and list 3
 * balance entries become waste records through one shared template that fills the fields both
 * kinds have in common.
 */
#include "ds2012/module/uDS2012_av.h"

#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Hlavicka.h"

using namespace F_ODP_PROD_AV_2022_1;

// The list 4 and 5 records are copied into members that ExportujSekci4 and ExportujSekci5 later
// write; the log procedure is moved into the base.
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
    // An empty path returns false and leaves Xml_F_ODP_PROD_AV as it was, which is null for a
    // fresh object.
    if (FXmlFile.isEmpty())
        return false;
    Xml_F_ODP_PROD_AV = NavazSoubor(LoadF_ODP_PROD_AV(FXmlFile));
    return true;
}

int TDS2012_av::GetRokHlaseni()
{
    return static_cast<int>(Xml_F_ODP_PROD_AV->Get_Sekce1()->Get_Rok());
}

void TDS2012_av::GetVersionRevision(QString& pVersion, QString& pRevision)
{
    // The base values are fetched first so that, for any year but 2012, they are the result
    // unchanged.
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
    // From 2017 on, the establishment element is not searched and the ICP is empty.
    if (rok >= 2017)
        return QString();
    return HlidanyText([sekce1] {
        // Only a direct child of the establishment named exactly "icp" counts; without one, the
        // result is an empty string.
        IXMLNode* icp = sekce1->Get_Provozovna()->ChildNodes().FindNode(QStringLiteral("icp"));
        return icp ? icp->Text() : QString();
    });
}

TSubjekt TDS2012_av::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz)
{
    auto* sekce1 = Xml_F_ODP_PROD_AV->Get_Sekce1();
    TDS2012XsdSubjekt hodnoty;
    // The seat carries no establishment identifier.
    if (SidloProvoz == subProvoz) {
        hodnoty.provoz_Icp = IcpStarehoHlaseni();
        hodnoty.provoz_Icz = sekce1->Get_Provozovna()->Get_Icz()->Get_Icz();
    }
    return SubjektZeSekce1(sekce1, SidloProvoz, true, hodnoty);
}

TDS2012SubParams TDS2012_av::GetSubParamsFromOhlasovatel()
{
    TDS2012SubParams P;
    SubParamsZKorene(Xml_F_ODP_PROD_AV, QStringLiteral("4_352/2008"), P);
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
    // p_InitOdpad first sets the record's defaults, and any field not assigned below keeps them;
    // partnerIndex is read guarded and is 0 when it cannot be read.
    p_InitOdpad(O);
    O.partnerIndex = Hlidane([B] { return static_cast<qint64>(B->Get_PartnerIndex()); }, qint64(0));
    // The arguments in order are the handling code, the plus and minus quantities, and then the
    // pre-2016 and post-2016 certificate numbers.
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
    // The make from the list 2 element becomes O.znackaAuta and the count of collected vehicles is
    // read guarded; vrakDruh "V" matches the filter the export uses to pick list 2 rows.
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
    // Only these two codes are marked "O"; other codes keep the vrakDruh from p_InitOdpad, and the
    // export puts rows of kind "O" or empty into list 3.
    if (O.kodOdp == QLatin1String("160104") || O.kodOdp == QLatin1String("160106"))
        O.vrakDruh = QStringLiteral("O");
    return O;
}

TfrmXmlHlavicka2012* TDS2012_av::NaplnXmlHlavicku()
{
    return NaplnHlavicku2022(*this, Xml_F_ODP_PROD_AV, QStringLiteral("F_ODP_PROD_AV"), hlasProdAv);
}
