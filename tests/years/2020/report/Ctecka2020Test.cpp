// The 2020 reader: version, dispatch of form codes and the messages for files it cannot
// show.
#include "tests/years/2020/report/Rok2020.h"

#include "core/reader/uCteckaHlaseni.h"
#include "platform/base/Exception.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"

#include <gtest/gtest.h>

namespace {

// The reader with its working copy set, as the reader base's preparation leaves it.
class TCtecka2020Test : public TCteckaHlaseni2020
{
public:
    // FFileTmp points at the file itself, so p_ShowFileHandler reads it directly without the base
    // class's preparation step.
    explicit TCtecka2020Test(const QString& pSoubor)
        : TCteckaHlaseni2020(pSoubor, QString(), frmtPdf)
    {
        FFileTmp = pSoubor;
    }
};

TEST(Ctecka2020, ReportsItsVersion)
{
    // Only the version is asked for; no example file is needed.
    TCteckaHlaseni2020 ctecka(QStringLiteral("x.xml"), QString(), frmtPdf);
    EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2020);
}

TEST(Ctecka2020, EachFormGetsItsReport)
{
    // Pairs of example file and the report name the reader must choose. The names do not follow
    // the form codes, e.g. F_ODP_DO maps to repDopravci.
    const std::pair<const char*, const char*> pripady[] = {
        {"F_OBL_AOS.xml", "repOBL_AOS"},
        {"F_OBL_RV.xml", "repOBL_RV"},
        {"F_ODPRZ_BAT.xml", "repODPRZ_BAT"},
        {"F_ODPRZ_EL.xml", "repODPRZ_EL"},
        {"F_ODPRZ_PNEU.xml", "repODPRZ_PNEU"},
        {"F_ODPRZ_VOZ.xml", "repODPRZ_VOZ"},
        {"F_ODP_DO.xml", "repDopravci"},
        {"F_ODP_OZD.xml", "repODP_OZD"},
        {"F_ODP_PROD.xml", "repOdpProd"},
        {"F_ODP_PROD_AV.xml", "repOdpProdAv"},
        {"F_ODP_PROD_EL.xml", "repOdpProdEl"},
        {"F_ODP_ZARIZENI.xml", "repZarizeni"},
        {"F_ODP_ZARIZENI_541_2020.xml", "repZarizeni541"},
    };
    for (const auto& [soubor, nazev] : pripady) {
        SCOPED_TRACE(soubor);
        TCtecka2020Test ctecka(Fixture2020(QString::fromLatin1(soubor)));
        TfrxReport* report = nullptr;
        // The chosen report comes back through the reference argument.
        ctecka.p_ShowFileHandler(report);
        ASSERT_NE(report, nullptr);
        // The report must be the same object that the reader's report store holds under that name,
        // not a separate one.
        EXPECT_EQ(report, ctecka.FReporty2020()->Report(QString::fromLatin1(nazev)));
        EXPECT_TRUE(report->Prepared());
        // The parsed report stays on the reader afterwards and gives its version as "2020".
        EXPECT_EQ(ctecka.FHlaseni2020()->Verze(), QStringLiteral("2020"));
    }
}

// The root "F_ODP_ZAR" is only a prefix of F_ODP_ZARIZENI and must not be taken for that form. It
// gives exactly one error message, no report, and no parsed report.
TEST(Ctecka2020, UnknownRootShowsOneErrorAndNoReport)
{
    RecordingMessageService zpravy;
    // While the scope lives, messages go to the recorder instead of a dialog.
    RecordingMessageService::Scope scope(zpravy);
    TSoubory soubory;
    TCtecka2020Test ctecka(soubory.Zapis(QStringLiteral("x.xml"), Xml2020(QStringLiteral("F_ODP_ZAR"), QString())));
    TfrxReport* report = nullptr;
    ctecka.p_ShowFileHandler(report);
    EXPECT_EQ(report, nullptr);
    EXPECT_EQ(ctecka.FHlaseni2020(), nullptr);
    ASSERT_EQ(zpravy.calls.size(), 1u);
    EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2020!"));
    EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Chyba!"));
}

// A known form that this year cannot show throws an Exception instead of showing a message. It
// leaves neither a report nor a parsed report behind.
TEST(Ctecka2020, CompostingFileEndsWithTheYearsMessage)
{
    TSoubory soubory;
    TCtecka2020Test ctecka(
        soubory.Zapis(QStringLiteral("k.xml"), Xml2020(QStringLiteral("F_ODP_KOMPOST"), QStringLiteral("<sekce1/>"))));
    TfrxReport* report = nullptr;
    try {
        ctecka.p_ShowFileHandler(report);
        // Reached only if the handler returned normally.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tento typ hlášení za rok 2020 nelze zobrazit."));
    }
    EXPECT_EQ(report, nullptr);
    EXPECT_EQ(ctecka.FHlaseni2020(), nullptr);
}

} // namespace
