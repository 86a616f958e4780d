// The 2019 reader's dispatch table: form code, report-data class with the module's
// dataset components, and the module's report of the form. A form without a line ends
// with the year's message.
#include "years/2019/report/uCteckaHlaseni2019.h"

#include "core/reader/CteckaRegistry.h"
#include "years/2019/report/dReporty2019.h"
#include "years/2019/report/uHlaseni_F_ODP_DO_2019_1.h"
#include "years/2019/report/uHlaseni_F_ODP_ZARIZENI_2019_1.h"
#include "years/2019/report/uHlaseni_OBL_AOS_2019_1.h"
#include "years/2019/report/uHlaseni_OBL_RV_2019.h"
#include "years/2019/report/uHlaseni_F_ODPRZ_BAT_2019_1.h"
#include "years/2019/report/uHlaseni_F_ODPRZ_EL_2019_1.h"
#include "years/2019/report/uHlaseni_F_ODPRZ_PNEU_2019_1.h"
#include "years/2019/report/uHlaseni_F_ODPRZ_VOZ_2019_1.h"
#include "years/2019/report/uHlaseni_ODP_PROD_2019.h"
#include "years/2019/report/uHlaseni_ODP_PROD_AV_2019.h"
#include "years/2019/report/uHlaseni_ODP_PROD_EL_2019.h"

namespace {

// Called only while Nastaveni2019 initialises its static, so every later reader reuses the result.
TNastaveniRoku VytvorNastaveni()
{
    TNastaveniRoku n;
    n.Verze = DS2019;
    n.NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2019!");
    // All eleven codes below have a line, so this text is reached only for a recognised code
    // outside them.
    n.NelzeZobrazitText = QStringLiteral("Tento typ hlášení za rok 2019 nelze zobrazit.");
    // Stores only a factory: each call builds a new module that the caller owns, so the cached
    // settings never hold a module.
    n.VytvorReporty = [] { return std::make_unique<TdmReporty2019>(); };

    // One line per form: its class with the module's dataset components in the order the
    // class takes them, and its report.
    n.Formulare[F_OBL_RV] = {VytvorFormular<THlaseni_F_OBL_RV_2019>(), QStringLiteral("repOBL_RV")};
    // An empty list hands this class no dataset component; the same holds for F_OBL_RV above and
    // F_ODP_DO below.
    n.Formulare[F_OBL_AOS] = {VytvorFormular<THlaseni_F_OBL_AOS_2019>(), QStringLiteral("repOBL_AOS")};
    // Odpady comes before Nakladani; swapping the names would pair each table with the other
    // component.
    n.Formulare[F_ODP_ZARIZENI] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_2019_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni")};
    // frxsetOdpProd is named by all three production lines, so renaming it in module.xml means
    // changing each of them.
    n.Formulare[F_ODP_PROD] = {VytvorFormular<THlaseniF_ODP_PROD_2019>({"frxsetOdpProd", "frxSetOdpProd_Kaly"}),
                               QStringLiteral("repOdpProd")};
    n.Formulare[F_ODP_PROD_EL] = {VytvorFormular<THlaseniF_ODP_PROD_EL_2019>({"frxsetOdpProd"}),
                                  QStringLiteral("repOdpProdEl")};
    n.Formulare[F_ODP_PROD_AV] = {VytvorFormular<THlaseniF_ODP_PROD_AV_2019>({"frxsetOdpProd", "frxsetOdpProdAv"}),
                                  QStringLiteral("repOdpProdAv")};
    n.Formulare[F_ODP_DO] = {VytvorFormular<THlaseni_F_ODP_DO_2019_1>(), QStringLiteral("repDopravci")};
    // Components for tables 2, 3 and 4, in that order.
    n.Formulare[F_ODPRZ_EL] = {VytvorFormular<THlaseni_F_ODPRZ_EL_2019>(
                                   {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"}),
                               QStringLiteral("repODPRZ_EL")};
    // Tab5Sk1 to Tab5Sk3 come before Tab7: four names in all.
    n.Formulare[F_ODPRZ_BAT] = {VytvorFormular<THlaseni_F_ODPRZ_BAT_2019>({"frxSetODPRZ_BAT_Tab5Sk1",
                                                                           "frxSetODPRZ_BAT_Tab5Sk2",
                                                                           "frxSetODPRZ_BAT_Tab5Sk3",
                                                                           "frxSetODPRZ_BAT_Tab7"}),
                                QStringLiteral("repODPRZ_BAT")};
    n.Formulare[F_ODPRZ_PNEU] = {VytvorFormular<THlaseni_F_ODPRZ_PNEU_2019>({"frxSetODPRZ_PNEU_Tab2"}),
                                 QStringLiteral("repODPRZ_PNEU")};
    n.Formulare[F_ODPRZ_VOZ] = {VytvorFormular<THlaseni_F_ODPRZ_VOZ_2019>({"frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2"}),
                                QStringLiteral("repODPRZ_VOZ")};
    return n;
}

} // namespace

std::shared_ptr<const TNastaveniRoku> Nastaveni2019()
{
    // Function-local static: it is built on the first call, its initialisation is guarded by the
    // language against concurrent first calls, and every 2019 reader shares it as const.
    static const auto nastaveni = std::make_shared<const TNastaveniRoku>(VytvorNastaveni());
    // Each caller gets its own shared_ptr to the same object, and the static keeps that object
    // alive until program exit.
    return nastaveni;
}

// Passes the shared settings with the source file, output file and output format; the class adds
// nothing of its own.
TCteckaHlaseni2019::TCteckaHlaseni2019(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat)
    : TCteckaHlaseniRoku(Nastaveni2019(), pSourceFile, pVyslednySoubor, pVyslednyFormat)
{
}

TCteckaHlaseni2019::~TCteckaHlaseni2019() = default;

void RegisterCteckaHlaseni2019()
{
    // Only the slot is passed as an argument; the class itself is the template argument.
    RegisterCteckaTridy<TCteckaHlaseni2019>(TCteckaSlot::Ctecka2019);
}
