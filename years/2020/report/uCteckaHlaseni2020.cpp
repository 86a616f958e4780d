// The 2020 reader's dispatch table: form code, report-data class with the module's
// dataset components, and the module's report of the form. A known form without a line
// here (composting, which the 2020 set does not print) ends with the year's message.
#include "years/2020/report/uCteckaHlaseni2020.h"

#include "core/reader/CteckaRegistry.h"
#include "years/2020/report/dReporty2020.h"
#include "years/2020/report/uHlaseni_F_ODPRZ_BAT_2020_1.h"
#include "years/2020/report/uHlaseni_F_ODPRZ_EL_2020_1.h"
#include "years/2020/report/uHlaseni_F_ODPRZ_PNEU_2020_1.h"
#include "years/2020/report/uHlaseni_F_ODPRZ_VOZ_2020_1.h"
#include "years/2020/report/uHlaseni_F_ODP_DO_2020_1.h"
#include "years/2020/report/uHlaseni_F_ODP_OZD_2020_1.h"
#include "years/2020/report/uHlaseni_F_ODP_ZARIZENI_2020_1.h"
#include "years/2020/report/uHlaseni_F_ODP_ZARIZENI_541_2020_2020_1.h"
#include "years/2020/report/uHlaseni_OBL_AOS_2020_1.h"
#include "years/2020/report/uHlaseni_OBL_RV_2020.h"
#include "years/2020/report/uHlaseni_ODP_PROD_2020.h"
#include "years/2020/report/uHlaseni_ODP_PROD_AV_2020.h"
#include "years/2020/report/uHlaseni_ODP_PROD_EL_2020.h"

namespace {

// Builds the value that Nastaveni2020 wraps once, so every 2020 reader shares one table and one
// set of messages.
TNastaveniRoku VytvorNastaveni()
{
    TNastaveniRoku n;
    n.Verze = DS2020;
    // Shown when the file's root matches no form of the 2020 set.
    n.NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2020!");
    // Shown for a recognised form that has no entry in Formulare.
    n.NelzeZobrazitText = QStringLiteral("Tento typ hlášení za rok 2020 nelze zobrazit.");
    // Each call makes a new module, and the caller owns it through the unique_ptr.
    n.VytvorReporty = [] { return std::make_unique<TdmReporty2020>(); };

    // One line per form: its class with the module's dataset components in the order the
    // class takes them, and its report.
    n.Formulare[F_OBL_RV] = {VytvorFormular<THlaseni_F_OBL_RV_2020>(), QStringLiteral("repOBL_RV")};
    // An empty name list hands the class no dataset components.
    n.Formulare[F_OBL_AOS] = {VytvorFormular<THlaseni_F_OBL_AOS_2020>(), QStringLiteral("repOBL_AOS")};
    // This entry uses the same two component names as the 541 entry below; each entry keys its own
    // report.
    n.Formulare[F_ODP_ZARIZENI] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_2020_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni")};
    n.Formulare[F_ODP_ZARIZENI_541_2020] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_541_2020_2020_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni541")};
    n.Formulare[F_ODP_DO] = {VytvorFormular<THlaseni_F_ODP_DO_2020_1>(), QStringLiteral("repDopravci")};
    n.Formulare[F_ODP_OZD] = {VytvorFormular<THlaseni_F_ODP_OZD_2020_1>(), QStringLiteral("repODP_OZD")};
    // The order is binding: with the two names swapped, the production rows and the sludge rows
    // would each go to the other's component.
    n.Formulare[F_ODP_PROD] = {VytvorFormular<THlaseniF_ODP_PROD_2020>({"frxsetOdpProd", "frxSetOdpProd_Kaly"}),
                               QStringLiteral("repOdpProd")};
    // The electrical-equipment production form uses only the shared production component.
    n.Formulare[F_ODP_PROD_EL] = {VytvorFormular<THlaseniF_ODP_PROD_EL_2020>({"frxsetOdpProd"}),
                                  QStringLiteral("repOdpProdEl")};
    // It reuses frxsetOdpProd and adds frxsetOdpProdAv for its own table.
    n.Formulare[F_ODP_PROD_AV] = {VytvorFormular<THlaseniF_ODP_PROD_AV_2020>({"frxsetOdpProd", "frxsetOdpProdAv"}),
                                  QStringLiteral("repOdpProdAv")};
    // The names follow the class's order of tables 2, 3 and 4, not the order in which the module
    // declares its components.
    n.Formulare[F_ODPRZ_EL] = {VytvorFormular<THlaseni_F_ODPRZ_EL_2020>(
                                   {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"}),
                               QStringLiteral("repODPRZ_EL")};
    // Four battery tables: table 5 split into three components, then table 7.
    n.Formulare[F_ODPRZ_BAT] = {VytvorFormular<THlaseni_F_ODPRZ_BAT_2020>({"frxSetODPRZ_BAT_Tab5Sk1",
                                                                           "frxSetODPRZ_BAT_Tab5Sk2",
                                                                           "frxSetODPRZ_BAT_Tab5Sk3",
                                                                           "frxSetODPRZ_BAT_Tab7"}),
                                QStringLiteral("repODPRZ_BAT")};
    n.Formulare[F_ODPRZ_PNEU] = {VytvorFormular<THlaseni_F_ODPRZ_PNEU_2020>({"frxSetODPRZ_PNEU_Tab2"}),
                                 QStringLiteral("repODPRZ_PNEU")};
    n.Formulare[F_ODPRZ_VOZ] = {VytvorFormular<THlaseni_F_ODPRZ_VOZ_2020>({"frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2"}),
                                QStringLiteral("repODPRZ_VOZ")};
    // Returned by value; Nastaveni2020 moves it into the shared const object.
    return n;
}

} // namespace

// The function-local static is built on the first call, once even under concurrent calls, and each
// caller shares ownership of it.
std::shared_ptr<const TNastaveniRoku> Nastaveni2020()
{
    static const auto nastaveni = std::make_shared<const TNastaveniRoku>(VytvorNastaveni());
    return nastaveni;
}

// The base receives the shared 2020 settings with the source file, the result file and the format.
TCteckaHlaseni2020::TCteckaHlaseni2020(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat)
    : TCteckaHlaseniRoku(Nastaveni2020(), pSourceFile, pVyslednySoubor, pVyslednyFormat)
{
}

TCteckaHlaseni2020::~TCteckaHlaseni2020() = default;

// static_cast checks nothing at run time, so every class put into Formulare must derive from
// THlaseni2020; a null pointer stays null.
THlaseni2020* TCteckaHlaseni2020::FHlaseni2020() const
{
    return static_cast<THlaseni2020*>(Hlaseni());
}

// The cast holds because VytvorReporty here only ever makes a TdmReporty2020.
TdmReporty2020* TCteckaHlaseni2020::FReporty2020() const
{
    return static_cast<TdmReporty2020*>(Reporty());
}

void RegisterCteckaHlaseni2020()
{
    // Binds this class to the 2020 slot of the reader registry.
    RegisterCteckaTridy<TCteckaHlaseni2020>(TCteckaSlot::Ctecka2020);
}
