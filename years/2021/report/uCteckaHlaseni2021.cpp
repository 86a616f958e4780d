// The 2021 reader's dispatch table: form code, report-data class with the module's
// dataset components, and the module's report of the form.
#include "years/2021/report/uCteckaHlaseni2021.h"

#include "core/reader/CteckaRegistry.h"
#include "years/2021/report/dReporty2021.h"
#include "years/2021/report/uHlaseni_F_ODP_KOMPOST_2021_1.h"
#include "years/2021/report/uHlaseni_F_ODP_OZD_2021_1.h"
#include "years/2021/report/uHlaseni_F_ODP_ZARIZENI_2021_1.h"
#include "years/2021/report/uHlaseni_F_ODP_ZARIZENI_541_2020_2021_1.h"
#include "years/2021/report/uHlaseni_ODP_PROD_2021.h"
#include "years/2021/report/uHlaseni_ODP_PROD_AV_2021.h"
#include "years/2021/report/uHlaseni_ODP_PROD_EL_2021.h"
#include "years/2021/report/uHlaseni_F_ODPRZ_EL_2021_1.h"
#include "years/2021/report/uHlaseni_F_ODPRZ_PNEU_2021_1.h"
#include "years/2021/report/uHlaseni_F_ODPRZ_BAT_2021_1.h"
#include "years/2021/report/uHlaseni_OBL_RV_2021.h"
#include "years/2021/report/uHlaseni_OBL_AOS_2021_1.h"

namespace {

// Builds the 2021 settings, which Nastaveni2021 keeps once for every 2021 reader.
TNastaveniRoku VytvorNastaveni()
{
    TNastaveniRoku n;
    n.Verze = DS2021;
    // Shown when the file's root matches no 2021 form.
    n.NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2021!");
    // Shown for a recognised form that has no entry below; F_ODP_DO and F_ODPRZ_VOZ, for example,
    // have none in 2021.
    n.NelzeZobrazitText = QStringLiteral("Tento typ hlášení za rok 2021 nelze zobrazit.");
    // Each call makes a new 2021 module, owned by the caller.
    n.VytvorReporty = [] { return std::make_unique<TdmReporty2021>(); };

    // One line per form: its class with the module's dataset components in the order the
    // class takes them, and its report.
    n.Formulare[F_ODP_ZARIZENI] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_2021_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni")};
    // The empty name list hands the class no dataset components.
    n.Formulare[F_ODP_OZD] = {VytvorFormular<THlaseni_F_ODP_OZD_2021_1>(), QStringLiteral("repODP_OZD")};
    // This entry shares both component names with the facility entry above but has its own report.
    n.Formulare[F_ODP_ZARIZENI_541_2020] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_541_2020_2021_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni541")};
    // The order is binding: production first, then sludge, as the class takes them.
    n.Formulare[F_ODP_PROD] = {VytvorFormular<THlaseniF_ODP_PROD_2021>({"frxsetOdpProd", "frxSetOdpProd_Kaly"}),
                               QStringLiteral("repOdpProd")};
    n.Formulare[F_ODP_PROD_EL] = {VytvorFormular<THlaseniF_ODP_PROD_EL_2021>({"frxsetOdpProd"}),
                                  QStringLiteral("repOdpProdEl")};
    // frxsetOdpProd is shared with the other production forms; frxsetOdpProdAv belongs to this
    // form alone.
    n.Formulare[F_ODP_PROD_AV] = {VytvorFormular<THlaseniF_ODP_PROD_AV_2021>({"frxsetOdpProd", "frxsetOdpProdAv"}),
                                  QStringLiteral("repOdpProdAv")};
    // The composting form is new in this table; its two components are the last two the module
    // declares.
    n.Formulare[F_ODP_KOMPOST] = {
        VytvorFormular<THlaseni_F_ODP_KOMPOST_2021_1>({"frxSetKompost", "frxSetKompostObce"}),
        QStringLiteral("repKompost")};
    // The names follow the class's order of tables 2, 3 and 4, while the module declares Tab3
    // before Tab2.
    n.Formulare[F_ODPRZ_EL] = {VytvorFormular<THlaseni_F_ODPRZ_EL_2021>(
                                   {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"}),
                               QStringLiteral("repODPRZ_EL")};
    n.Formulare[F_ODPRZ_PNEU] = {VytvorFormular<THlaseni_F_ODPRZ_PNEU_2021>({"frxSetODPRZ_PNEU_Tab2"}),
                                 QStringLiteral("repODPRZ_PNEU")};
    // Table 5 comes in three components, with table 7 last.
    n.Formulare[F_ODPRZ_BAT] = {VytvorFormular<THlaseni_F_ODPRZ_BAT_2021>({"frxSetODPRZ_BAT_Tab5Sk1",
                                                                           "frxSetODPRZ_BAT_Tab5Sk2",
                                                                           "frxSetODPRZ_BAT_Tab5Sk3",
                                                                           "frxSetODPRZ_BAT_Tab7"}),
                                QStringLiteral("repODPRZ_BAT")};
    // Both packaging forms take no dataset components.
    n.Formulare[F_OBL_RV] = {VytvorFormular<THlaseni_F_OBL_RV_2021>(), QStringLiteral("repOBL_RV")};
    n.Formulare[F_OBL_AOS] = {VytvorFormular<THlaseni_F_OBL_AOS_2021>(), QStringLiteral("repOBL_AOS")};
    // Returned by value and moved into the shared const object.
    return n;
}

} // namespace

std::shared_ptr<const TNastaveniRoku> Nastaveni2021()
{
    // Built on the first call, once even under concurrent calls, and each caller shares ownership
    // of it.
    static const auto nastaveni = std::make_shared<const TNastaveniRoku>(VytvorNastaveni());
    return nastaveni;
}

TCteckaHlaseni2021::TCteckaHlaseni2021(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat)
    : TCteckaHlaseniRoku(Nastaveni2021(), pSourceFile, pVyslednySoubor, pVyslednyFormat)
{
}

TCteckaHlaseni2021::~TCteckaHlaseni2021() = default;

// A static_cast with no run-time check: each class in the 2021 table must derive from
// THlaseni2021; a null pointer stays null.
THlaseni2021* TCteckaHlaseni2021::FHlaseni2021() const
{
    return static_cast<THlaseni2021*>(Hlaseni());
}

// The cast holds because VytvorReporty only makes TdmReporty2021.
TdmReporty2021* TCteckaHlaseni2021::FReporty2021() const
{
    return static_cast<TdmReporty2021*>(Reporty());
}

void RegisterCteckaHlaseni2021()
{
    // Binds this class to the 2021 slot of the reader registry.
    RegisterCteckaTridy<TCteckaHlaseni2021>(TCteckaSlot::Ctecka2021);
}
