// The 2019 reader: version, dispatch of form codes to their reports, the messages for files
// it cannot show, and the tables it attaches.
#include "tests/years/2019/report/Rok2019.h"

#include "core/reader/uCteckaHlaseni.h"
#include "platform/base/Exception.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The reader with its working copy set, as the reader base's preparation leaves it.
class TCtecka2019Test : public TCteckaHlaseni2019
{
public:
    explicit TCtecka2019Test(const QString& pSoubor)
        : TCteckaHlaseni2019(pSoubor, QString(), frmtPdf)
    {
        FFileTmp = pSoubor;
    }
};

TEST(Ctecka2019, ReportsItsVersionFromTheStart)
{
    TCteckaHlaseni2019 ctecka(QStringLiteral("x.xml"), QString(), frmtPdf);
    EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2019);
}

// Each form the year shows goes to its report, filled and prepared.
TEST(Ctecka2019, EachFormToItsReport)
{
    const char* const pripady[][2] = {
        {"F_ODP_DO.xml", "repDopravci"},
        {"F_ODP_PROD.xml", "repOdpProd"},
        {"F_ODP_PROD_skladka_standardni.xml", "repOdpProd"},
        {"F_ODP_PROD_AV.xml", "repOdpProdAv"},
        {"F_ODP_PROD_EL.xml", "repOdpProdEl"},
        {"F_ODP_ZARIZENI.xml", "repZarizeni"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad[0]);
        TCtecka2019Test ctecka(Fixture2019(QString::fromLatin1(pripad[0])));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report, ctecka.Reporty()->Report(QString::fromLatin1(pripad[1])));
        EXPECT_TRUE(report->Prepared());
        ASSERT_NE(ctecka.Hlaseni(), nullptr);
    }
}

// A root that is no form, or one that is a form's name in other letter case, is no 2019
// form; a form the year has no report for raises the year's message.
TEST(Ctecka2019, RootsItCannotShow)
{
    TSoubory soubory;
    for (const char* koren : {"F_NECO", "f_odp_prod", "F_Odp_Prod"}) {
        SCOPED_TRACE(koren);
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        TCtecka2019Test ctecka(soubory.Zapis(QStringLiteral("x.xml"),
                                             Hlaseni2019Xml(QString::fromLatin1(koren), QStringLiteral("<sekce1/>"))));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        EXPECT_EQ(report, nullptr);
        EXPECT_EQ(ctecka.Hlaseni(), nullptr);
        ASSERT_EQ(zpravy.calls.size(), 1u);
        EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2019!"));
        EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Chyba!"));
    }
    for (const char* koren : {"F_ODP_KOMPOST", "F_ODP_OZD", "F_ODP_ZARIZENI_541_2020"}) {
        SCOPED_TRACE(koren);
        TCtecka2019Test ctecka(soubory.Zapis(QStringLiteral("x.xml"),
                                             Hlaseni2019Xml(QString::fromLatin1(koren), QStringLiteral("<sekce1/>"))));
        TfrxReport* report = nullptr;
        try {
            ctecka.p_ShowFileHandler(report);
            ADD_FAILURE() << koren << " was shown";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tento typ hlášení za rok 2019 nelze zobrazit."));
        }
        EXPECT_EQ(report, nullptr);
        EXPECT_EQ(ctecka.Hlaseni(), nullptr);
    }
}

// The module holds the year's dataset components in their order with the names the
// templates use.
TEST(Ctecka2019, ModuleDatasetsByUserName)
{
    TdmReporty2019 modul;
    const char* const datasety[][2] = {
        {"frxSetZarizeniOdpady", "frxSetZarizeniOdpady"}, {"frxSetZarizeniNakladani", "frxSetZarizeniNakladani"},
        {"frxsetOdpProd", "frsetOdpProd"},                {"frxSetOdpProd_Kaly", "frsetOdpProdKaly"},
        {"frxSetODPRZ_PNEU_Tab2", "frxSetOdpPneuTab2"},   {"frxSetODPRZ_EL_Tab3", "frxSetOdpElTab3"},
        {"frxSetODPRZ_EL_Tab2", "frxSetOdpElTab2"},       {"frxSetODPRZ_EL_Tab4", "frxSetOdpElTab4"},
        {"frxSetODPRZ_BAT_Tab5Sk1", "frxSetOdpBatTab5Sk1"}, {"frxSetODPRZ_BAT_Tab5Sk2", "frxSetOdpBatTab5Sk2"},
        {"frxSetODPRZ_BAT_Tab5Sk3", "frxSetOdpBatTab5Sk3"}, {"frxSetODPRZ_BAT_Tab7", "frxSetOdpBatTab7"},
        {"frxSetODPRZ_VOZ_Tab1", "frxSetOdpVozTab1"},     {"frxSetODPRZ_VOZ_Tab2", "frxSetOdpVozTab2"},
        {"frxsetOdpProdAv", "frsetOdpProdAv"},
    };
    for (const auto& d : datasety) {
        TfrxDBDataset* dataset = modul.Dataset(QString::fromLatin1(d[0]));
        ASSERT_NE(dataset, nullptr) << d[0];
        EXPECT_EQ(dataset->UserName(), QString::fromLatin1(d[1]));
    }
}

} // namespace
