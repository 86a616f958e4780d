// The 2017 reader: version, dispatch of form codes to their reports, what happens to files
// it cannot show, and the tables it attaches and frees.
#include "tests/years/2017/report/Rok2017.h"

#include "core/reader/uCteckaHlaseni.h"
#include "platform/base/Exception.h"
#include "platform/dataset/DataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"

#include <QPointer>

namespace {

using TCtecka2017Test = TCteckaSKopii<TCteckaHlaseni2017>;

TEST(Ctecka2017, ReportsItsVersionFromTheStart)
{
    TCteckaHlaseni2017 ctecka(QStringLiteral("x.xml"), QString(), frmtPdf);
    EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2017);
}

// Each form the year shows goes to its report, filled and prepared; the production forms
// share one dataset component and only the recognised form's report is handed back.
TEST(Ctecka2017, EachFormToItsReport)
{
    const char* const pripady[][2] = {
        {"F_ODP_PROD.xml", "repOdpProd"},
        {"F_ODP_PROD_AV.xml", "repOdpProdAv"},
        {"F_ODP_PROD_EL.xml", "repOdpProdEl"},
        {"F_ODP_ZARIZENI.xml", "repZarizeni"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad[0]);
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        TCtecka2017Test ctecka(Fixture2017(QString::fromLatin1(pripad[0])));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report, ctecka.Reporty()->Report(QString::fromLatin1(pripad[1])));
        EXPECT_TRUE(report->Prepared());
        ASSERT_NE(ctecka.Hlaseni(), nullptr);
        EXPECT_TRUE(zpravy.calls.empty());
    }
}

// A root that is no 2017 form, a form's name in lower case included, shows the year's box;
// a known form without a 2017 report shows none. Neither gets a report.
TEST(Ctecka2017, RootsItCannotShow)
{
    TSoubory soubory;
    const QString zadnyTyp = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2017!");
    const std::pair<const char*, QString> pripady[] = {
        {"F_NECO", zadnyTyp},      {"f_odp_zarizeni", zadnyTyp}, {"F_Odp_Prod", zadnyTyp},
        {"F_ODP_KOMPOST", QString()}, {"F_ODP_OZD", QString()},    {"F_ODP_ZARIZENI_541_2020", QString()},
    };
    for (const auto& [koren, box] : pripady) {
        SCOPED_TRACE(koren);
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        TCtecka2017Test ctecka(soubory.Zapis(QStringLiteral("x.xml"),
                                             Hlaseni2017Xml(QString::fromLatin1(koren), QStringLiteral("<sekce1/>"))));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        EXPECT_EQ(report, nullptr);
        EXPECT_EQ(ctecka.Hlaseni(), nullptr);
        QStringList texty;
        for (const auto& zprava : zpravy.calls)
            texty << zprava.caption + QStringLiteral(": ") + zprava.text;
        EXPECT_EQ(texty, box.isEmpty() ? QStringList() : QStringList({QStringLiteral("Chyba!: ") + box}));
    }
}

// On the road, a known form without a report ends with the export's "Není nastaven typ
// sestavy!" and no box.
TEST(Ctecka2017, KnownFormWithoutReportOnTheRoad)
{
    TSoubory soubory;
    TCesta cesta(TCteckaSlot::Ctecka2017, RegisterCteckaHlaseni2017);
    const QString kompost =
        soubory.Zapis(QStringLiteral("kompost.xml"), Hlaseni2017Xml(QStringLiteral("F_ODP_KOMPOST"), QStringLiteral("<sekce1/>")));
    try {
        TCteckaHlaseni::p_SaveToTempAndShowFile(kompost, frmtPdf, false);
        ADD_FAILURE() << "a composting file of 2017 was shown";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Není nastaven typ sestavy!"));
    }
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
    EXPECT_TRUE(cesta.Shell.calls.empty());
}

// The module holds the year's dataset components in their order with the names the
// templates use.
TEST(Ctecka2017, ModuleDatasetsByUserName)
{
    TdmReporty2017 modul;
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

// A form that fills no table of its own leaves its components on the one shared empty
// table; the module frees that table once when it goes.
TEST(Ctecka2017, SharedPlaceholderFreedOnce)
{
    TSoubory soubory;
    QPointer<TDataSet> zastupce;
    {
        TCtecka2017Test ctecka(soubory.Zapis(
            QStringLiteral("av.xml"), Hlaseni2017Xml(QStringLiteral("F_ODP_PROD_AV"), QStringLiteral("<sekce1><rok>2017</rok></sekce1>"))));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        ASSERT_NE(report, nullptr);
        TDataSet* list3 = ctecka.Reporty()->Dataset(QStringLiteral("frxsetOdpProd"))->DataSet();
        ASSERT_NE(list3, nullptr);
        EXPECT_EQ(list3, ctecka.Reporty()->Dataset(QStringLiteral("frxsetOdpProdAv"))->DataSet());
        zastupce = list3;
    }
    EXPECT_TRUE(zastupce.isNull());
}

} // namespace
