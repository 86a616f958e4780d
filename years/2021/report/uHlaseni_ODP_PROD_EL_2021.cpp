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

// The page of list 2, hidden when sekce2 has no content.
constexpr int StranaOdpady = 2;

} // namespace

void THlaseniF_ODP_PROD_EL_2021::p_VyplnReport(TfrxReport* pReport)
{
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety({FOdpProdDataSet}, nullptr);
    p_VyplnSekci1(pReport);
    // Section 2 needs the report, the parsed root and the one dataset; section 1 above runs
    // regardless and guards itself.
    if (pReport && FKoren && FOdpProdDataSet)
        p_VyplnSekci2(pReport, p_Dite(FKoren, QStringLiteral("sekce2")), FOdpProdDataSet);
}

void THlaseniF_ODP_PROD_EL_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    THlaseni2021_ODP_PROD::p_VyplnSekci1(pReport);
    // The establishment lines from the shared page 1 are set again from the TSekce1_ODP_AV_EL_2021
    // base's FProvozovna, with the number from icz and the zero-report flag.
    if (TSekce1_ODP_PROD_EL_2021* s = Sekce1())
        VyplnProvozovnu(pReport, s->TSekce1_ODP_AV_EL_2021::FProvozovna, QStringLiteral("icz"), true);
}

void THlaseniF_ODP_PROD_EL_2021::p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet)
{
    if (!p_MaObsah(pSekce2)) {
        p_NastavStranu(pReport, StranaOdpady, false);
        return;
    }
    // Compared with other production lists, this table adds ODP_ELSKUP for the equipment group and
    // CISLO_OSVEDCENI for the certificate.
    TClientDataSet* t = p_NovaTabulka({QStringLiteral("ID"), QStringLiteral("ODP_KATALOG"), QStringLiteral("ODP_KATEGORIE"),
                                       QStringLiteral("ODP_NAZEV"), QStringLiteral("ODP_ELSKUP"), QStringLiteral("MNOZSTVI_PLUS"),
                                       QStringLiteral("MNOZSTVI_MINUS"), QStringLiteral("ZPUSOBNAKL"),
                                       QStringLiteral("PARTNER"), QStringLiteral("CISLO_OSVEDCENI")});
    // "celkem" goes to MNOZSTVI_PLUS and "zTohoPodleSloupce8" to MNOZSTVI_MINUS, with six
    // decimals; PridejRadky writes only one of the two per row, plus when present. The group code
    // goes to ODP_ELSKUP.
    static const TPravidlaRadku pravidla{"ID", "celkem", "MNOZSTVI_PLUS", "zTohoPodleSloupce8", "MNOZSTVI_MINUS", 6,
                                         "CISLO_OSVEDCENI", true, "ODP_ELSKUP"};
    // The partner table is a temporary that lives only for this call, which is enough because
    // PridejRadky resolves each partner while adding rows.
    PridejRadky(t, pSekce2, QStringLiteral("odpadSeq"), TPartneri(pSekce2, QStringLiteral("partnerSeq")), pravidla);
    // No other datasets are named here, unlike the vehicle report, which joins two.
    p_PripojTabulku(pDataSet, t, {});
}
