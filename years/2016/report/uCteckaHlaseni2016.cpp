// The 2016 reader's dispatch table: form code, report-data class with the module's
// dataset components, and the module's report of the form. A known form without a line
// here (the authorised packaging company, the older facility form, ...) hands back no
// report and shows no box; the reader base then says "Není nastaven typ sestavy!".
#include "years/2016/report/uCteckaHlaseni2016.h"

#include "core/reader/CteckaRegistry.h"
#include "years/2016/report/dReporty2016.h"
#include "years/2016/report/uHlaseni_F_ODPRZ_BAT_2016_1.h"
#include "years/2016/report/uHlaseni_F_ODPRZ_EL_2016_1.h"
#include "years/2016/report/uHlaseni_F_ODPRZ_PNEU_2016_1.h"
#include "years/2016/report/uHlaseni_F_ODPRZ_VOZ_2016_1.h"
#include "years/2016/report/uHlaseni_F_ODP_ZARIZENI_2016.h"
#include "years/2016/report/uHlaseni_ODP_PROD_2016.h"
#include "years/2016/report/uHlaseni_ODP_PROD_AV_2016.h"
#include "years/2016/report/uHlaseni_ODP_PROD_EL_2016.h"
#include "years/2016/report/uHlaseni_OBL_RV_2016.h"

namespace {

TNastaveniRoku VytvorNastaveni()
{
    TNastaveniRoku n;
    n.Verze = DS2016;
    n.NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2016!");
    n.VytvorReporty = [] { return std::make_unique<TdmReporty2016>(); };

    // One line per form: its class with the module's dataset components in the order the
    // class takes them, and its report.
    n.Formulare[F_ODP_PROD] = {VytvorFormular<THlaseniF_ODP_PROD_2016>({"frxsetOdpProd"}), QStringLiteral("repOdpProd")};
    n.Formulare[F_ODP_PROD_EL] = {VytvorFormular<THlaseniF_ODP_PROD_EL_2016>({"frxsetOdpProd"}),
                                  QStringLiteral("repOdpProdEl")};
    n.Formulare[F_ODP_PROD_AV] = {VytvorFormular<THlaseniF_ODP_PROD_AV_2016>({"frxsetOdpProd", "frxsetOdpProdAv"}),
                                  QStringLiteral("repOdpProdAv")};
    n.Formulare[F_ODP_ZARIZENI] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_2016_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni")};
    n.Formulare[F_ODPRZ_EL] = {VytvorFormular<THlaseni_F_ODPRZ_EL_2016>(
                                   {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"}),
                               QStringLiteral("repODPRZ_EL")};
    n.Formulare[F_ODPRZ_BAT] = {VytvorFormular<THlaseni_F_ODPRZ_BAT_2016>({"frxSetODPRZ_BAT_Tab5Sk1",
                                                                           "frxSetODPRZ_BAT_Tab5Sk2",
                                                                           "frxSetODPRZ_BAT_Tab5Sk3",
                                                                           "frxSetODPRZ_BAT_Tab7"}),
                                QStringLiteral("repODPRZ_BAT")};
    n.Formulare[F_ODPRZ_PNEU] = {VytvorFormular<THlaseni_F_ODPRZ_PNEU_2016>({"frxSetODPRZ_PNEU_Tab2"}),
                                 QStringLiteral("repODPRZ_PNEU")};
    n.Formulare[F_ODPRZ_VOZ] = {VytvorFormular<THlaseni_F_ODPRZ_VOZ_2016>({"frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2"}),
                                QStringLiteral("repODPRZ_VOZ")};
    n.Formulare[F_OBL_RV] = {VytvorFormular<THlaseni_F_OBL_RV_2016>(), QStringLiteral("repOBL_RV")};
    return n;
}

} // namespace

std::shared_ptr<const TNastaveniRoku> Nastaveni2016()
{
    static const auto nastaveni = std::make_shared<const TNastaveniRoku>(VytvorNastaveni());
    return nastaveni;
}

TCteckaHlaseni2016::TCteckaHlaseni2016(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat)
    : TCteckaHlaseniRoku(Nastaveni2016(), pSourceFile, pVyslednySoubor, pVyslednyFormat)
{
}

TCteckaHlaseni2016::~TCteckaHlaseni2016() = default;

THlaseni2016* TCteckaHlaseni2016::FHlaseni2016() const
{
    return static_cast<THlaseni2016*>(Hlaseni());
}

TdmReporty2016* TCteckaHlaseni2016::FReporty2016() const
{
    return static_cast<TdmReporty2016*>(Reporty());
}

void RegisterCteckaHlaseni2016()
{
    RegisterCteckaTridy<TCteckaHlaseni2016>(TCteckaSlot::Ctecka2016);
}
