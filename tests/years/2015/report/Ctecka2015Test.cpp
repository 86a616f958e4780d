// The 2015 reader: the version it reports, the dispatch of form codes (the carrier form also
// for 2016 to 2018 files), the messages for files it cannot show and the result's name from
// the reporter's number and the year.
#include "tests/years/2015/report/Rok2015.h"

#include "core/reader/CteckaRegistry.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"

#include <gtest/gtest.h>

namespace {

// The reader with its working copy set, as the reader base's preparation leaves it.
class TCtecka2015Test : public TCteckaHlaseni2015
{
public:
    // The second argument is empty and the format is PDF; the file given is also the file the
    // reader works on.
    explicit TCtecka2015Test(const QString& pSoubor)
        : TCteckaHlaseni2015(pSoubor, QString(), frmtPdf)
    {
        // The working copy is the fixture itself, so p_ShowFileHandler can be called at once and
        // reads the file where it lies.
        FFileTmp = pSoubor;
    }
};

TEST(Ctecka2015, ServesTheSlotOf2015AndOfLaterCarrierFiles)
{
    // Registering an empty factory hands back the one that held the slot; it is kept in stary and
    // put back at the end.
    const TCteckaFactory stary = RegisterCtecka(TCteckaSlot::Ctecka2015, {});
    // The 2015 registration must fill the slot just emptied; FindCtecka finding a factory proves
    // that it did.
    RegisterCteckaHlaseni2015();
    const TCteckaFactory* ctecka = FindCtecka(TCteckaSlot::Ctecka2015);
    ASSERT_NE(ctecka, nullptr);
    // A bare name is enough here: building the reader does not read the file, so both 2015
    // pointers are still null.
    const auto reader = (*ctecka)(QStringLiteral("hlaseni.xml"), QString(), frmtPdf, false);
    const auto* ctecka2015 = dynamic_cast<TCteckaHlaseni2015*>(reader.get());
    ASSERT_NE(ctecka2015, nullptr);
    // Before a file is shown, the reader holds neither the parsed report nor the report set.
    EXPECT_EQ(ctecka2015->FHlaseni2015(), nullptr);
    EXPECT_EQ(ctecka2015->FReporty2015(), nullptr);
    RegisterCtecka(TCteckaSlot::Ctecka2015, stary);

    // Each row is year, root name and the slot expected. The carrier root F_ODP_DO of 2016, 2017
    // and 2018 goes to the 2015 slot, and so does the lower-case root. F_ODP_PROD_EL of 2015 goes
    // to the 2012 slot.
    const struct { int rok; const char* koren; TCteckaSlot slot; } pripady[] = {
        {2015, "F_ODPRZ_EL", TCteckaSlot::Ctecka2015}, {2015, "F_ODP_DO", TCteckaSlot::Ctecka2015},
        {2017, "F_ODP_DO", TCteckaSlot::Ctecka2015},   {2016, "f_odp_do", TCteckaSlot::Ctecka2015},
        {2018, "F_ODP_DO", TCteckaSlot::Ctecka2015},   {2015, "F_ODP_PROD_EL", TCteckaSlot::Ctecka2012},
    };
    for (const auto& p : pripady) {
        TCteckaSlot slot{};
        // VyberCtecku must accept every row; a false return would mean that no reader serves that
        // year and root.
        ASSERT_TRUE(VyberCtecku(p.rok, QString::fromLatin1(p.koren), slot)) << p.koren;
        EXPECT_EQ(slot, p.slot) << p.rok << p.koren;
    }
}

TEST(Ctecka2015, EachFormGetsItsReportAndTheVersionIsDS2015)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"F_OBL_RV.xml", "repOblRv"}, {"F_ODPRZ_BAT.xml", "repOdpBat"},   {"F_ODPRZ_EL.xml", "repOdpEl"}, {"F_ODPRZ_PNEU.xml", "repOdpPneu"},
        {"F_ODPRZ_VOZ.xml", "repOdpVoz"},
        {"F_ODP_DO.xml", "repDopravci"},    {"F_ODP_DO_2017.xml", "repDopravci"},
        {"F_ODP_ZARIZENI.xml", "repZarizeni"},
    };
    for (const auto& [soubor, nazev] : pripady) {
        SCOPED_TRACE(soubor);
        // Each fixture is shown through p_ShowFileHandler, which gives back the prepared report
        // through its reference argument.
        TCtecka2015Test ctecka(Fixture2015(QString::fromLatin1(soubor)));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        ASSERT_NE(report, nullptr);
        // The report handed back must be the named report of the reader's own set, e.g.
        // F_ODPRZ_EL.xml gives repOdpEl.
        EXPECT_EQ(report, ctecka.Reporty()->Report(QString::fromLatin1(nazev)));
        // Once a file is shown, FReporty2015 and Reporty point to one and the same report set.
        EXPECT_EQ(ctecka.FReporty2015(), ctecka.Reporty());
        EXPECT_NE(ctecka.FHlaseni2015(), nullptr);
        EXPECT_TRUE(report->Prepared());
        // Every form reports DS2015, the 2017 carrier file among them.
        EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2015);
    }
    // A carrier file of 2017: its own version, the 2015 reader's, its year in the name.
    TCtecka2015Test ctecka(Fixture2015(QStringLiteral("F_ODP_DO_2017.xml")));
    TfrxReport* report = nullptr;
    ctecka.p_ShowFileHandler(report);
    // Hlaseni()->Verze() is the file's own "2017". The version the reader reports stays DS2015.
    // The export name takes the carrier's IČO 25216949 and the year 2017 of the file.
    EXPECT_EQ(ctecka.Hlaseni()->Verze(), QStringLiteral("2017"));
    EXPECT_EQ(ctecka.p_GetMzpVerze(), DS2015);
    EXPECT_EQ(ctecka.p_GetExportOhlasovatelIc(), QStringLiteral("25216949"));
    EXPECT_EQ(ctecka.p_GetExportRok(), QStringLiteral("2017"));
}

// Roots the 2015 reader cannot show raise a single error box, while a known form with no class
// stays silent.
TEST(Ctecka2015, UnknownRootsAndFormsWithoutAClass)
{
    TSoubory soubory;
    // A root that is no form (a lower-case carrier root among them): one error box.
    for (const char* koren : {"F_ODP_ZAR", "f_odp_do"}) {
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        // HlaseniXml writes the given root, an empty second part and the version "2016".
        TCtecka2015Test ctecka(soubory.Zapis(QStringLiteral("x.xml"), HlaseniXml(QString::fromLatin1(koren), QString(),
                                                                                  QStringLiteral("2016"))));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        // The file is refused whole: no report and no parsed document. There is exactly one box,
        // with this text and the caption "Chyba!".
        EXPECT_EQ(report, nullptr);
        EXPECT_EQ(ctecka.Hlaseni(), nullptr);
        ASSERT_EQ(zpravy.calls.size(), 1u) << koren;
        EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2015!"));
        EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Chyba!"));
    }
    // A form the year has no class for: no report and no message.
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    // F_OBL_AOS is a root with no 2015 class: nothing is prepared and nothing is said.
    TCtecka2015Test ctecka(soubory.Zapis(QStringLiteral("a.xml"), Xml2015(QStringLiteral("F_OBL_AOS"), Sekce1_2015())));
    TfrxReport* report = nullptr;
    ctecka.p_ShowFileHandler(report);
    EXPECT_EQ(report, nullptr);
    EXPECT_TRUE(zpravy.calls.empty());
    // Without a parsed report, the exported identifier is empty.
    EXPECT_EQ(ctecka.p_GetExportOhlasovatelIc(), QString());
}

// The export identifier is the legal person's ic if there is one, else the foreign person's
// identifikacniCislo. The year is taken from sekce1.
TEST(Ctecka2015, ResultNamedByIcoElseTheIspopNumber)
{
    struct Pripad
    {
        const char* vyber;
        const char* rok;
        const char* ic;
        const char* ocekavanyRok;
    };
    // Each row gives the reporter choice and the year element put into the file, then the
    // identifier and year the export must give.
    const Pripad pripady[] = {
        {"<pravnickaOsoba><nazev>A</nazev><ic>12345678</ic></pravnickaOsoba>", "<rok>2015</rok>", "12345678", "2015"},
        {"<zahranicniOsoba><nazev>B</nazev><identifikacniCislo>SK2020318256</identifikacniCislo></zahranicniOsoba>",
         "<rok>2015</rok>", "SK2020318256", "2015"},
        // Neither number, no year: an empty identifier and the year 0.
        {"", "", "", "0"},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vyber);
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        // The template puts the year element before ohlasovatel. With both parts empty, sekce1
        // holds only an empty spolecnostVyber.
        TCtecka2015Test ctecka(soubory.Zapis(
            QStringLiteral("d.xml"),
            Xml2015(QStringLiteral("F_ODP_DO"),
                    QStringLiteral("<sekce1>%1<ohlasovatel><spolecnostVyber>%2</spolecnostVyber></ohlasovatel></sekce1>")
                        .arg(QString::fromLatin1(p.rok), QString::fromLatin1(p.vyber)))));
        TfrxReport* report = nullptr;
        ctecka.p_ShowFileHandler(report);
        EXPECT_EQ(ctecka.p_GetExportOhlasovatelIc(), QString::fromLatin1(p.ic));
        // A missing year exports as "0", not as an empty string.
        EXPECT_EQ(ctecka.p_GetExportRok(), QString::fromLatin1(p.ocekavanyRok));
    }
}

} // namespace
