// The 2021 electrical-equipment processing report.
#include "years/2021/report/uHlaseni_ODP_PROD_EL_2021.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_PROD_EL_2021_1.h"
#include "core/hlaseni/uHlavickaHlaseni.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "core/hlaseni/uRadkyOdpadu.h"

using namespace F_ODP_PROD_EL_2021_1;
using namespace HlavickaHlaseni;
using namespace PartneriHlaseni;
using namespace RadkyOdpadu;

namespace {

constexpr int StranaOdpady = 2;

} // namespace

bool TSekce1_ODP_PROD_EL_2021::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    auto* sekce = XmlCast<IXMLSekce1Typ>(pXmlSekce1Node);
    if (!sekce)
        return false;
    p_NactiSpolecne(sekce);
    FOverovatel = sekce->Get_Overovatel();
    FOverovatelOstatni = sekce->Get_OverovatelOstatni();
    FOhlasovatelOstatni = sekce->Get_OhlasovatelOstatni();
    TSekce1_ODP_AV_EL_2021::FProvozovna = sekce->Get_Provozovna();
    FProvozovnaOstatni = sekce->Get_ProvozovnaOstatni();
    FPoznamka = THlaseni::p_VratHodnotuProReport(sekce, QStringLiteral("poznamka"), false);
    return true;
}

THlaseniF_ODP_PROD_EL_2021::THlaseniF_ODP_PROD_EL_2021(const QString& pXmlSouborCesta, TfrxDBDataset* pOdpProdDataSet)
    : THlaseni2021_ODP_PROD(pXmlSouborCesta)
    , FOdpProdDataSet(pOdpProdDataSet)
{
}

std::unique_ptr<TSekce1_2021> THlaseniF_ODP_PROD_EL_2021::p_VytvorSekci1()
{
    auto sekce = std::make_unique<TSekce1_ODP_PROD_EL_2021>();
    sekce->Init(FXmlObjekt_ODP_PROD_EL->Get_Sekce1());
    return sekce;
}

bool THlaseniF_ODP_PROD_EL_2021::p_LoadXmlObject(const QString& pXmlSouborCesta)
{
    return p_NactiKoren(pXmlSouborCesta, QStringLiteral("F_ODP_PROD_EL"), TXMLF_ODP_PROD_EL::Class, FXmlObjekt_ODP_PROD_EL);
}

void THlaseniF_ODP_PROD_EL_2021::p_VyplnReport(TfrxReport* pReport)
{
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety({FOdpProdDataSet}, nullptr);
    p_VyplnSekci1(pReport);
    if (pReport && FXmlObjekt_ODP_PROD_EL && FOdpProdDataSet)
        p_VyplnSekci2(pReport, p_Dite(FXmlObjekt_ODP_PROD_EL, QStringLiteral("sekce2")), FOdpProdDataSet);
}

void THlaseniF_ODP_PROD_EL_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    THlaseni2021_ODP_PROD::p_VyplnSekci1(pReport);
    if (TSekce1_ODP_PROD_EL_2021* s = Sekce1())
        VyplnProvozovnu(pReport, s->TSekce1_ODP_AV_EL_2021::FProvozovna, QStringLiteral("icz"), true);
}

void THlaseniF_ODP_PROD_EL_2021::p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet)
{
    if (!p_MaObsah(pSekce2)) {
        p_NastavStranu(pReport, StranaOdpady, false);
        return;
    }
    TClientDataSet* t = p_NovaTabulka({QStringLiteral("ID"), QStringLiteral("ODP_KATALOG"), QStringLiteral("ODP_KATEGORIE"),
                                       QStringLiteral("ODP_NAZEV"), QStringLiteral("ODP_ELSKUP"), QStringLiteral("MNOZSTVI_PLUS"),
                                       QStringLiteral("MNOZSTVI_MINUS"), QStringLiteral("ZPUSOBNAKL"),
                                       QStringLiteral("PARTNER"), QStringLiteral("CISLO_OSVEDCENI")});
    static const TPravidlaRadku pravidla{"ID", "celkem", "MNOZSTVI_PLUS", "zTohoPodleSloupce8", "MNOZSTVI_MINUS", 6,
                                         "CISLO_OSVEDCENI", true, "ODP_ELSKUP"};
    PridejRadky(t, pSekce2, QStringLiteral("odpadSeq"), TPartneri(pSekce2, QStringLiteral("partnerSeq")), pravidla);
    p_PripojTabulku(pDataSet, t, {});
}
