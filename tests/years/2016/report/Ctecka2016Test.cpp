// The 2016 reader: version, dispatch of form codes, the box for a root that is no form and
// the silent end for a form the year does not print.
#include "tests/years/2016/report/Rok2016.h"

#include "core/reader/CteckaRegistry.h"
#include "core/reader/uCteckaHlaseni.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"

#include <gtest/gtest.h>

namespace {

// The reader with its working copy set, as the reader base's preparation leaves it.
class TCtecka2016Test : public TCteckaHlaseni2016
{
public:
    // Hands the reader an empty second argument and the PDF format, then makes the given path its
    // own working copy, so p_ShowFileHandler reads the fixture or written file in place with no
    // copy step.
    explicit TCtecka2016Test(const QString& pSoubor)
        : TCteckaHlaseni2016(pSoubor, QString(), frmtPdf)
    {
        FFileTmp = pSoubor;
    }
};

TEST(Ctecka2016, ReportsItsVersion)
{
    TCteckaHlaseni2016 ctecka(QStringLiteral("x.xml"), QString(), frmtPdf);
    // Only construction comes before this call, and "x.xml" never has to exist, so the reported
    // version cannot depend on any file content.
    EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2016);
}

TEST(Ctecka2016, EachFormGetsItsReportAndDatasets)
{
    // Each row is a fixture, the name under which FReporty2016 holds its report, and the dataset
    // components that must carry a table once the file is shown.
    const std::tuple<const char*, const char*, std::vector<const char*>> pripady[] = {
        {"F_ODPRZ_BAT.xml", "repODPRZ_BAT",
         {"frxSetODPRZ_BAT_Tab5Sk1", "frxSetODPRZ_BAT_Tab5Sk2", "frxSetODPRZ_BAT_Tab5Sk3", "frxSetODPRZ_BAT_Tab7"}},
        {"F_ODPRZ_EL.xml", "repODPRZ_EL", {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"}},
        {"F_ODPRZ_PNEU.xml", "repODPRZ_PNEU", {"frxSetODPRZ_PNEU_Tab2"}},
        {"F_ODPRZ_VOZ.xml", "repODPRZ_VOZ", {"frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2"}},
        {"F_ODP_PROD.xml", "repOdpProd", {"frxsetOdpProd"}},
        {"F_ODP_PROD_AV.xml", "repOdpProdAv", {"frxsetOdpProd", "frxsetOdpProdAv"}},
        {"F_ODP_PROD_EL.xml", "repOdpProdEl", {"frxsetOdpProd"}},
        {"F_ODP_ZARIZENI.xml", "repZarizeni", {"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}},
    };
    for (const auto& [soubor, nazev, datasety] : pripady) {
        SCOPED_TRACE(soubor);
        TCtecka2016Test ctecka(Fixture2016(QString::fromLatin1(soubor)));
        TfrxReport* report = nullptr;
        // The handler returns the report through its reference argument; starting from nullptr
        // lets the next check tell whether anything was chosen.
        ctecka.p_ShowFileHandler(report);
        ASSERT_NE(report, nullptr);
        // The chosen report must be the very object the module keeps under that name, not some
        // other instance.
        EXPECT_EQ(report, ctecka.FReporty2016()->Report(QString::fromLatin1(nazev)));
        EXPECT_TRUE(report->Prepared());
        EXPECT_EQ(ctecka.FHlaseni2016()->Verze(), QStringLiteral("2016"));
        // The components the form was given hold its tables.
        for (const char* dataset : datasety)
            EXPECT_NE(DatasetModulu(*ctecka.FReporty2016(), dataset)->DataSet(), nullptr) << dataset;
    }
}

TEST(Ctecka2016, UnknownRootShowsOneErrorAndNoReport)
{
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    TSoubory soubory;
    // The root "F_NECO" matches no form code, so this file exercises the fallback branch.
    TCtecka2016Test ctecka(soubory.Zapis(QStringLiteral("x.xml"), Xml2016(QStringLiteral("F_NECO"), QString())));
    TfrxReport* report = nullptr;
    ctecka.p_ShowFileHandler(report);
    EXPECT_EQ(report, nullptr);
    EXPECT_EQ(ctecka.FHlaseni2016(), nullptr);
    // Exactly one box is expected, so a second message or a missing one both fail.
    ASSERT_EQ(zpravy.calls.size(), 1u);
    EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2016!"));
    EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Chyba!"));
}

TEST(Ctecka2016, FormWithoutClassGivesNoReportAndNoBox)
{
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    TSoubory soubory;
    // These three roots raise no error box, but the reader builds no form object and no report for
    // them.
    for (const char* koren : {"F_OBL_AOS", "F_ODP_DO", "F_ODP_KOMPOST"}) {
        SCOPED_TRACE(koren);
        TCtecka2016Test ctecka(
            soubory.Zapis(QStringLiteral("a.xml"), Xml2016(QString::fromLatin1(koren), QStringLiteral("<sekce1/>"))));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        EXPECT_EQ(report, nullptr);
        EXPECT_EQ(ctecka.FHlaseni2016(), nullptr);
    }
    // The check runs after the loop, so it covers all three roots; the first message text is
    // streamed out to show which box appeared.
    EXPECT_TRUE(zpravy.calls.empty()) << (zpravy.calls.empty() ? QString() : zpravy.calls[0].text).toStdString();
}

} // namespace
