// The 2018 reader's dispatch table: form code, report-data class with the module's dataset
// components, and the module's report of the form. A form the year knows without a line
// here (a trader's report, the facility under act 541/2020, composting) hands back no report,
// without a message of its own.
#include "years/2018/report/uCteckaHlaseni2018.h"

#include "core/reader/CteckaRegistry.h"
#include "years/2018/report/dReporty2018.h"
#include "years/2018/report/uHlaseni_F_ODPRZ_BAT_2018_1.h"
#include "years/2018/report/uHlaseni_F_ODPRZ_EL_2018_1.h"
#include "years/2018/report/uHlaseni_F_ODPRZ_PNEU_2018_1.h"
#include "years/2018/report/uHlaseni_F_ODPRZ_VOZ_2018_1.h"
#include "years/2018/report/uHlaseni_F_ODP_ZARIZENI_2018_1.h"
#include "years/2018/report/uHlaseni_OBL_AOS_2018_1.h"
#include "years/2018/report/uHlaseni_OBL_RV_2018.h"
#include "years/2018/report/uHlaseni_ODP_PROD_2018.h"
#include "years/2018/report/uHlaseni_ODP_PROD_AV_2018.h"
#include "years/2018/report/uHlaseni_ODP_PROD_EL_2018.h"

namespace {

TNastaveniRoku VytvorNastaveni()
{
    TNastaveniRoku n;
    n.Verze = DS2018;
    n.NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2018!");
    // Empty: a recognised form without a line hands back no report.
    n.NelzeZobrazitText = QString();
    n.VytvorReporty = [] { return std::make_unique<TdmReporty2018>(); };

    // One line per form: its class with the module's dataset components in the order the
    // class takes them, and its report.
    n.Formulare[F_ODP_PROD] = {VytvorFormular<THlaseniF_ODP_PROD_2018>({"frxsetOdpProd", "frxSetOdpProd_Kaly"}),
                               QStringLiteral("repOdpProd")};
    n.Formulare[F_ODP_PROD_EL] = {VytvorFormular<THlaseniF_ODP_PROD_EL_2018>({"frxsetOdpProd"}),
                                  QStringLiteral("repOdpProdEl")};
    n.Formulare[F_ODP_PROD_AV] = {VytvorFormular<THlaseniF_ODP_PROD_AV_2018>({"frxsetOdpProd", "frxsetOdpProdAv"}),
                                  QStringLiteral("repOdpProdAv")};
    n.Formulare[F_ODP_ZARIZENI] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_2018_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni")};
    n.Formulare[F_ODPRZ_EL] = {VytvorFormular<THlaseni_F_ODPRZ_EL_2018>(
                                   {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"}),
                               QStringLiteral("repODPRZ_EL")};
    n.Formulare[F_ODPRZ_BAT] = {VytvorFormular<THlaseni_F_ODPRZ_BAT_2018>({"frxSetODPRZ_BAT_Tab5Sk1",
                                                                           "frxSetODPRZ_BAT_Tab5Sk2",
                                                                           "frxSetODPRZ_BAT_Tab5Sk3",
                                                                           "frxSetODPRZ_BAT_Tab7"}),
                                QStringLiteral("repODPRZ_BAT")};
    n.Formulare[F_OBL_RV] = {VytvorFormular<THlaseni_F_OBL_RV_2018>(), QStringLiteral("repOBL_RV")};
    n.Formulare[F_OBL_AOS] = {VytvorFormular<THlaseni_F_OBL_AOS_2018>(), QStringLiteral("repOBL_AOS")};
    n.Formulare[F_ODPRZ_VOZ] = {VytvorFormular<THlaseni_F_ODPRZ_VOZ_2018>({"frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2"}),
                                QStringLiteral("repODPRZ_VOZ")};
    n.Formulare[F_ODPRZ_PNEU] = {VytvorFormular<THlaseni_F_ODPRZ_PNEU_2018>({"frxSetODPRZ_PNEU_Tab2"}),
                                 QStringLiteral("repODPRZ_PNEU")};
    return n;
}

} // namespace

std::shared_ptr<const TNastaveniRoku> Nastaveni2018()
{
    static const auto nastaveni = std::make_shared<const TNastaveniRoku>(VytvorNastaveni());
    return nastaveni;
}

TCteckaHlaseni2018::TCteckaHlaseni2018(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat)
    : TCteckaHlaseniRoku(Nastaveni2018(), pSourceFile, pVyslednySoubor, pVyslednyFormat)
{
}

TCteckaHlaseni2018::~TCteckaHlaseni2018() = default;

void RegisterCteckaHlaseni2018()
{
    RegisterCteckaTridy<TCteckaHlaseni2018>(TCteckaSlot::Ctecka2018);
}
