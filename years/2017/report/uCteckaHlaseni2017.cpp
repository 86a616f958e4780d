// The 2017 reader's dispatch table: form code, report-data class with the module's
// dataset components, and the module's report of the form. A form without a line is
// handed back without a report.
#include "years/2017/report/uCteckaHlaseni2017.h"

#include "core/reader/CteckaRegistry.h"
#include "years/2017/report/dReporty2017.h"
#include "years/2017/report/uHlaseni_F_ODPRZ_BAT_2017_1.h"
#include "years/2017/report/uHlaseni_F_ODPRZ_EL_2017_1.h"
#include "years/2017/report/uHlaseni_F_ODPRZ_PNEU_2017_1.h"
#include "years/2017/report/uHlaseni_F_ODPRZ_VOZ_2017_1.h"
#include "years/2017/report/uHlaseni_F_ODP_ZARIZENI_2017_1.h"
#include "years/2017/report/uHlaseni_OBL_AOS_2017_1.h"
#include "years/2017/report/uHlaseni_OBL_RV_2017.h"
#include "years/2017/report/uHlaseni_ODP_PROD_2017.h"
#include "years/2017/report/uHlaseni_ODP_PROD_AV_2017.h"
#include "years/2017/report/uHlaseni_ODP_PROD_EL_2017.h"

namespace {

// Called only to initialise the static in Nastaveni2017, so the table is built once.
TNastaveniRoku VytvorNastaveni()
{
    TNastaveniRoku n;
    n.Verze = DS2017;
    // Shown for a file that matches no 2017 form type; the Czech text reads "File does not match
    // any type of DS 2017 report!".
    n.NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2017!");
    // No text for a known form without a class: no box, no report.
    n.VytvorReporty = [] { return std::make_unique<TdmReporty2017>(); };

    // One line per form: its class with the module's dataset components in the order the
    // class takes them, and its report.
    n.Formulare[F_ODP_ZARIZENI] = {
        VytvorFormular<THlaseniF_ODP_ZARIZENI_2017_1>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni")};
    // The order of the names matters: the class takes its datasets in this order, so the sludge
    // set comes second here.
    n.Formulare[F_ODP_PROD] = {VytvorFormular<THlaseniF_ODP_PROD_2017>({"frxsetOdpProd", "frxSetOdpProd_Kaly"}),
                               QStringLiteral("repOdpProd")};
    n.Formulare[F_ODP_PROD_EL] = {VytvorFormular<THlaseniF_ODP_PROD_EL_2017>({"frxsetOdpProd"}),
                                  QStringLiteral("repOdpProdEl")};
    n.Formulare[F_ODP_PROD_AV] = {VytvorFormular<THlaseniF_ODP_PROD_AV_2017>({"frxsetOdpProd", "frxsetOdpProdAv"}),
                                  QStringLiteral("repOdpProdAv")};
    n.Formulare[F_ODPRZ_EL] = {VytvorFormular<THlaseni_F_ODPRZ_EL_2017>(
                                   {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"}),
                               QStringLiteral("repODPRZ_EL")};
    // The battery form takes four datasets: three for the table-5 groups, then table 7.
    n.Formulare[F_ODPRZ_BAT] = {VytvorFormular<THlaseni_F_ODPRZ_BAT_2017>({"frxSetODPRZ_BAT_Tab5Sk1",
                                                                           "frxSetODPRZ_BAT_Tab5Sk2",
                                                                           "frxSetODPRZ_BAT_Tab5Sk3",
                                                                           "frxSetODPRZ_BAT_Tab7"}),
                                QStringLiteral("repODPRZ_BAT")};
    n.Formulare[F_ODPRZ_PNEU] = {VytvorFormular<THlaseni_F_ODPRZ_PNEU_2017>({"frxSetODPRZ_PNEU_Tab2"}),
                                 QStringLiteral("repODPRZ_PNEU")};
    // The vehicle form's table-1 and table-2 sets come first and second, in the same order as its
    // master and detail tables.
    n.Formulare[F_ODPRZ_VOZ] = {VytvorFormular<THlaseni_F_ODPRZ_VOZ_2017>({"frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2"}),
                                QStringLiteral("repODPRZ_VOZ")};
    // The two packaging forms are created with no dataset components.
    n.Formulare[F_OBL_RV] = {VytvorFormular<THlaseni_F_OBL_RV_2017>(), QStringLiteral("repOBL_RV")};
    n.Formulare[F_OBL_AOS] = {VytvorFormular<THlaseni_F_OBL_AOS_2017>(), QStringLiteral("repOBL_AOS")};
    return n;
}

} // namespace

// The settings are built on the first call and shared as a const object by every 2017 reader after
// that.
std::shared_ptr<const TNastaveniRoku> Nastaveni2017()
{
    static const auto nastaveni = std::make_shared<const TNastaveniRoku>(VytvorNastaveni());
    return nastaveni;
}

// Each reader receives the same shared settings along with its source file, output file and output
// format.
TCteckaHlaseni2017::TCteckaHlaseni2017(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat)
    : TCteckaHlaseniRoku(Nastaveni2017(), pSourceFile, pVyslednySoubor, pVyslednyFormat)
{
}

TCteckaHlaseni2017::~TCteckaHlaseni2017() = default;

// Registers the 2017 reader class under the Ctecka2017 slot.
void RegisterCteckaHlaseni2017()
{
    RegisterCteckaTridy<TCteckaHlaseni2017>(TCteckaSlot::Ctecka2017);
}
