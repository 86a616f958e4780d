// The 2018 reader: version, dispatch of form codes to their reports, the error box for a
// root that is no form, no report for the forms the year does not print, and the module's
// components.
#include "tests/years/2018/report/Rok2018.h"

#include "platform/base/Exception.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"

namespace {

using TCtecka2018Test = TCteckaSKopii<TCteckaHlaseni2018>;

TEST(Ctecka2018, ReportsItsVersionFromTheStart)
{
    TCteckaHlaseni2018 ctecka(QStringLiteral("x.xml"), QString(), frmtPdf);
    EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2018);
}

// One table of roots and outcomes: each form the year prints goes to its report, filled and
// prepared, without a message; a root that is no form gives the error box once; a form the
// year has no class for hands back nothing, without a message or an error.
TEST(Ctecka2018, RootsAndOutcomes)
{
    struct TPripad
    {
        const char* koren;      // a root of a few lines, or a fixture file
        const char* report;     // nullptr: none handed back
        const char* zprava;     // nullptr: no message
    };
    const TPripad pripady[] = {
        {"F_ODP_PROD.xml", "repOdpProd", nullptr},
        {"F_ODP_PROD_skladka_standardni.xml", "repOdpProd", nullptr},
        {"F_ODP_PROD_AV.xml", "repOdpProdAv", nullptr},
        {"F_ODP_PROD_EL.xml", "repOdpProdEl", nullptr},
        {"F_ODP_ZARIZENI.xml", "repZarizeni", nullptr},
        {"F_ODP_ZARIZENI_mobilni.xml", "repZarizeni", nullptr},
        {"F_ODPRZ_EL.xml", "repODPRZ_EL", nullptr},
        {"F_ODPRZ_BAT.xml", "repODPRZ_BAT", nullptr},
        {"F_ODPRZ_PNEU.xml", "repODPRZ_PNEU", nullptr},
        {"F_ODPRZ_EL", "repODPRZ_EL", nullptr},
        {"F_ODP_PROD", "repOdpProd", nullptr},
        {"F_NECO", nullptr, "Soubor neodpovídá žádnému typu hlášení DS 2018!"},
        {"f_odp_prod", nullptr, "Soubor neodpovídá žádnému typu hlášení DS 2018!"},
        {"F_ODP_OZD", nullptr, nullptr},
        {"F_ODP_ZARIZENI_541_2020", nullptr, nullptr},
        {"F_ODP_KOMPOST", nullptr, nullptr},
        {"F_ODP_DO", nullptr, nullptr},
        {"F_OBL_RV.xml", "repOBL_RV", nullptr},
        {"F_OBL_AOS_q1.xml", "repOBL_AOS", nullptr},
        {"F_ODPRZ_VOZ.xml", "repODPRZ_VOZ", nullptr},
    };
    TSoubory soubory;
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.koren);
        const QString koren = QString::fromLatin1(pripad.koren);
        const QString soubor = koren.endsWith(QLatin1String(".xml"))
                                   ? Fixture2018(koren)
                                   : soubory.Zapis(QStringLiteral("x.xml"), Hlaseni2018Xml(koren, QStringLiteral("<sekce1/>")));
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        TCtecka2018Test ctecka(soubor);
        TfrxReport* report = nullptr;
        EXPECT_NO_THROW(ctecka.p_ShowFileHandler(report));
        if (pripad.report) {
            ASSERT_NE(report, nullptr);
            EXPECT_EQ(report, ctecka.Reporty()->Report(QString::fromLatin1(pripad.report)));
            EXPECT_TRUE(report->Prepared());
            EXPECT_NE(ctecka.Hlaseni(), nullptr);
        } else {
            EXPECT_EQ(report, nullptr);
            EXPECT_EQ(ctecka.Hlaseni(), nullptr);
        }
        if (pripad.zprava) {
            ASSERT_EQ(zpravy.calls.size(), 1u);
            EXPECT_EQ(zpravy.calls[0].text, QString::fromUtf8(pripad.zprava));
            EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Chyba!"));
        } else {
            EXPECT_TRUE(zpravy.calls.empty());
        }
    }
}

// The module: the year's dataset components in their order with the names the templates use,
// and the reports of the forms it prints.
TEST(Ctecka2018, ModuleComponents)
{
    TdmReporty2018 modul;
    EXPECT_EQ(modul.ComponentNames(),
              QStringList({"repZarizeni", "frxSetZarizeniOdpady", "frxSetZarizeniNakladani", "repOdpProd", "frxsetOdpProd",
                           "frxSetOdpProd_Kaly", "repODPRZ_PNEU", "frxSetODPRZ_PNEU_Tab2", "repOBL_RV", "frxSetODPRZ_EL_Tab3",
                           "frxSetODPRZ_EL_Tab2", "repODPRZ_EL", "frxSetODPRZ_EL_Tab4", "repODPRZ_BAT",
                           "frxSetODPRZ_BAT_Tab5Sk1", "frxSetODPRZ_BAT_Tab5Sk2",
                           "frxSetODPRZ_BAT_Tab5Sk3", "frxSetODPRZ_BAT_Tab7", "repODPRZ_VOZ", "frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2",
                           "frxsetOdpProdAv", "repOdpProdAv", "repOdpProdEl", "repOBL_AOS"}));
    QStringList uzivatelska;
    for (TfrxDBDataset* dataset : modul.Datasets())
        uzivatelska << dataset->UserName();
    EXPECT_EQ(uzivatelska, QStringList({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani", "frsetOdpProd", "frsetOdpProdKaly",
                                        "frxSetOdpPneuTab2", "frxSetOdpElTab3", "frxSetOdpElTab2", "frxSetOdpElTab4",
                                        "frxSetOdpBatTab5Sk1", "frxSetOdpBatTab5Sk2", "frxSetOdpBatTab5Sk3", "frxSetOdpBatTab7",
                                        "frxSetOdpVozTab1", "frxSetOdpVozTab2", "frsetOdpProdAv"}));
    for (const char* report : {"repZarizeni", "repOdpProd", "repOdpProdAv", "repOdpProdEl", "repODPRZ_PNEU", "repODPRZ_EL",
                               "repODPRZ_BAT", "repOBL_RV", "repOBL_AOS", "repODPRZ_VOZ"})
        EXPECT_NE(modul.Report(QString::fromLatin1(report)), nullptr) << report;
}

} // namespace
