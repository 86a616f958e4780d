// The 2020 authorised packaging company report, the printed form of 2019 and 2020: the
// fixture's values with one decimal, the period and its year, the pages by content, the
// attached list of persons offered for saving (only with data, never on the command line),
// and the grids held against the template.
#include "tests/years/2020/report/Rok2020.h"

#include "core/hlaseni/RezimProgramu.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uOblAosHlaseni.h"
#include "platform/report/Report.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"
#include "years/2020/report/uHlaseni_OBL_AOS_2020_1.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes each content to a new numbered file: aos1.xml, then aos2.xml, and so on. The files share
// one static folder that lives as long as the test program. Earlier views keep their files, and
// names never repeat across tests.
std::unique_ptr<TZobrazeni> ZobrazAos(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("aos%1.xml").arg(++cislo), Xml2020(QStringLiteral("F_OBL_AOS"), pObsah)));
}

// Wraps a period fragment in sekce1; an empty fragment leaves ohlasovaneObdobi empty.
QString Obdobi(const char* pObdobi)
{
    return QStringLiteral("<sekce1><ohlasovaneObdobi>%1</ohlasovaneObdobi></sekce1>").arg(QString::fromLatin1(pObdobi));
}

TEST(OblAos2020, AnnualFixture)
{
    RecordingMessageService zpravy;
    // The recorder must be in place before Zobraz, because the offer to save the list comes while
    // the file is being shown.
    RecordingMessageService::Scope rozsah(zpravy);
    auto z = Zobraz(Fixture2020(QStringLiteral("F_OBL_AOS.xml")));
    ASSERT_NE(z->Report, nullptr);
    // The example file fills every part of the report, so all four pages show.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    // Amounts print with one decimal and a space between thousands, e.g. "55 770,2".
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2020"},
        {"p1_Obdobi", "Roční"},
        {"p1_AOS_ID", "AOS-001"},
        {"p1_ZaSpravnostOdpovida", "Ing. Zuzana Říhová, MBA"},
        {"p1_VyrobceNazev", "Obalový systém Česko, a.s."},
        {"p1_VyrobceIco", "25571362"},
        {"p2_SkloVyrobaJednocestne", "55 770,2"},
        {"p2_SkloVyrobaOpakovane", "15 707,1"},
        {"p2_SkloVznikJednocestne", "48 868,7"},
        {"p2_PlastyJINEVznikOpakovane", "1 760,9"},
        {"p2_OstatniVznikOpakovane", "5 724,6"},
        {"p2_OstatniVyrobaJednocestne", "34 465,6"},
        {"p2_UrceneSpotrebiteliVznikCelkem", "72 586,7"},
        {"p3_SkloRecyklaceMatJednocestne", "28 443,7"},
        {"p3_PlastyJINESpalovaniOpakovane", "6 128,6"},
        {"p3_CelkemVyuzitiCelkem", "34 940,9"},
        {"p2_SeznamOsob", "seznam_osob_se_smlouvou_2020.xlsx"},
        {"p2_Datum", "29.03.2021"},
        {"p4_Poznamka", "Údaje za osoby zapojené do systému sdruženého plnění ke dni 31. 12. 2020; čtvrtletní hlášení "
                        "souhrnně."},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The list carries its data: saving it is offered once (and declined here).
    ASSERT_EQ(zpravy.calls.size(), 1u);
    // The message puts the attached file's name into its text and breaks lines with \r\n.
    EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Hlášení obsahuje přiložený soubor seznam_osob_se_smlouvou_2020.xlsx\r\n"
                                                   "Chcete ho uložit na disk?"));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Výkaz o obalech a odpadech z obalů - autorizovaná obalová společnost", "55 770,2",
                             "TATO TABULKA JE POKRAČOVÁNÍM TABULKY PŘEDCHOZÍ", "seznam_osob_se_smlouvou_2020.xlsx",
                             "29.03.2021", "Prodejní obaly určené spotřebiteli"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// The period and its year come from the period element the file fills; a file without one
// names neither a period nor a year.
TEST(OblAos2020, PeriodAndYear)
{
    // Obdobi is the period fragment. Text and Rok are the expected p1_Obdobi and p1_Rok. Typ is
    // the kind the parsed section must hold.
    struct TPripad
    {
        const char* Obdobi;
        const char* Text;
        const char* Rok;
        OblAosHlaseni::TTypHlaseni Typ;
    };
    // A year that is not a number ("letos") keeps the quarter's text but prints no year. No period
    // prints neither text nor year, yet the kind falls back to thCelorocni.
    const TPripad pripady[] = {
        {"<q3><rok>2020</rok></q3>", "Q3 (1.7. – 30.9.)", "2020", OblAosHlaseni::thQ3},
        {"<q1><rok>2020</rok></q1>", "Q1 (1.1. – 31.3.)", "2020", OblAosHlaseni::thQ1},
        {"<q2><rok>2020</rok></q2>", "Q2 (1.4. – 30.6.)", "2020", OblAosHlaseni::thQ2},
        {"<q4><rok>2021</rok></q4>", "Q4 (1.10. – 31.12.)", "2021", OblAosHlaseni::thQ4},
        {"<rocni><rok>2020</rok></rocni>", "Roční", "2020", OblAosHlaseni::thCelorocni},
        // Both a year and a quarter: the year wins.
        {"<q1><rok>2019</rok></q1><rocni><rok>2020</rok></rocni>", "Roční", "2020", OblAosHlaseni::thCelorocni},
        // An empty element before the filled one gives neither its period nor its year.
        {"<rocni/><q2><rok>2020</rok></q2>", "Q2 (1.4. – 30.6.)", "2020", OblAosHlaseni::thQ2},
        {"<q3><rok>letos</rok></q3>", "Q3 (1.7. – 30.9.)", "", OblAosHlaseni::thQ3},
        {"", "", "", OblAosHlaseni::thCelorocni},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Obdobi);
        auto z = ZobrazAos(Obdobi(p.Obdobi));
        EXPECT_EQ(z->Var(QStringLiteral("p1_Obdobi")), QString::fromUtf8(p.Text));
        EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QString::fromLatin1(p.Rok));
        // With no sekce2 only the first page shows.
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
        // The cast relies on the parsed report of an F_OBL_AOS file being a
        // THlaseni_F_OBL_AOS_2020.
        auto* sekce = static_cast<THlaseni_F_OBL_AOS_2020*>(z->Hlaseni.get())->Sekce1();
        ASSERT_NE(sekce, nullptr);
        EXPECT_EQ(sekce->FOhlasovaneObdobi, p.Typ);
    }
}

TEST(OblAos2020, PagesByContentAndOneDecimal)
{
    struct TPripad
    {
        const char* Sekce2;
        QStringList Strany;
    };
    // Each row fills one part of sekce2, and the page showing that part joins Page1. A list of
    // persons with only a date fills nothing that a page shows.
    const TPripad pripady[] = {
        {"<obalyAOSList1><sklo><vyrobaCRJednoc>1234.56</vyrobaCRJednoc></sklo></obalyAOSList1>", {"Page1", "Page2"}},
        {"<obalyAOSList2><sklo><vyuziteMatRecyklJednoc>7</vyuziteMatRecyklJednoc></sklo></obalyAOSList2>", {"Page1", "Page3"}},
        {"<poznamka>jen poznámka</poznamka>", {"Page1", "Page4"}},
        // A list of persons without the table still prints page 2 with its name and date.
        {"<prilohaSeznamOsob><soubor><fileName>osoby.xlsx</fileName></soubor><datum>2020-03-05</datum></prilohaSeznamOsob>",
         {"Page1", "Page2"}},
        {"<prilohaSeznamOsob><datum>2020-03-05</datum></prilohaSeznamOsob>", {"Page1"}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Sekce2);
        auto z = ZobrazAos(QStringLiteral("<sekce2><obalyAOS>%1</obalyAOS></sekce2>").arg(QString::fromUtf8(p.Sekce2)));
        EXPECT_EQ(z->ViditelneStrany(), p.Strany);
    }
    // Parsing traced in one file: "1234.56" prints as "1 234,6". "7" stays "7". A decimal comma in
    // "12,34" is read and gives "12,3". "abc" prints "#CHYBA". A missing element prints empty. The
    // date 2020-03-05 prints as 05.03.2020.
    auto z = ZobrazAos(QStringLiteral(
        "<sekce2><obalyAOS><obalyAOSList1><sklo><vyrobaCRJednoc>1234.56</vyrobaCRJednoc><vyrobaCROpPouz>7</vyrobaCROpPouz>"
        "<dovozCRJednoc>12,34</dovozCRJednoc><dovozCROpPouz>abc</dovozCROpPouz></sklo></obalyAOSList1>"
        "<prilohaSeznamOsob><soubor><fileName>osoby.xlsx</fileName></soubor><datum>2020-03-05</datum></prilohaSeznamOsob>"
        "<poznamka>jen poznámka</poznamka></obalyAOS></sekce2>"));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p2_SkloVyrobaJednocestne", "1 234,6"}, {"p2_SkloVyrobaOpakovane", "7"}, {"p2_SkloDovozJednocestne", "12,3"},
        {"p2_SkloDovozOpakovane", "#CHYBA"},     {"p2_SkloVyvozJednocestne", ""},  {"p2_SeznamOsob", "osoby.xlsx"},
        {"p2_Datum", "05.03.2020"},              {"p4_Poznamka", "jen poznámka"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}

// Saving the attached list is offered only when the file carries its data, and never on the
// command line, which asks nothing.
TEST(OblAos2020, PersonListOfferedOnlyWithDataAndNotOnTheCommandLine)
{
    // Only this variant carries a data element; its content is what must end up in the saved file,
    // which is read back below.
    const QString sData = QStringLiteral("<sekce2><obalyAOS><prilohaSeznamOsob><soubor><fileName>osoby.pdf</fileName>"
                                         "<data>JVBERi0xLjQK</data></soubor></prilohaSeznamOsob></obalyAOS></sekce2>");
    const QString bezDat = QStringLiteral("<sekce2><obalyAOS><prilohaSeznamOsob><soubor><fileName>osoby.pdf</fileName>"
                                          "</soubor></prilohaSeznamOsob></obalyAOS></sekce2>");
    QTemporaryDir slozka;
    const QString cil = slozka.filePath(QStringLiteral("ulozeno.pdf"));
    {
        RecordingMessageService zpravy;
        RecordingMessageService::Scope rozsah(zpravy);
        RecordingFileDialogService dialogy;
        RecordingFileDialogService::Scope rozsahDialogu(dialogy);
        // The queued answer 6 must lead to saving: the test expects the save dialog to be called
        // next.
        zpravy.answers = {6};
        // The dialog answers with a path in the temporary folder, which removes the file when the
        // test ends.
        dialogy.answers = {cil};
        auto z = ZobrazAos(sData);
        ASSERT_EQ(zpravy.calls.size(), 1u);
        ASSERT_EQ(dialogy.calls.size(), 1u);
        // The dialog proposes the attachment's own file name.
        EXPECT_EQ(dialogy.calls[0].path, QStringLiteral("osoby.pdf"));
        QFile soubor(cil);
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        EXPECT_EQ(soubor.readAll(), QByteArray("%PDF-1.4\n"));
        EXPECT_EQ(z->Var(QStringLiteral("p2_SeznamOsob")), QStringLiteral("osoby.pdf"));
    }
    {
        RecordingMessageService zpravy;
        RecordingMessageService::Scope rozsah(zpravy);
        auto z = ZobrazAos(bezDat);
        EXPECT_TRUE(zpravy.calls.empty());
        // Without data there is no offer, but the name still puts page 2 on show.
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    }
    {
        RecordingMessageService zpravy;
        RecordingMessageService::Scope rozsah(zpravy);
        // A global flag: it is set only around this one call, so later tests run in the normal
        // mode.
        gCommandLineMode = true;
        auto z = ZobrazAos(sData);
        gCommandLineMode = false;
        // On the command line nothing is asked, yet the attachment's name still prints.
        EXPECT_TRUE(zpravy.calls.empty());
        EXPECT_EQ(z->Var(QStringLiteral("p2_SeznamOsob")), QStringLiteral("osoby.pdf"));
    }
}

TEST(OblAos2020, GridsMatchTemplate)
{
    auto z = ZobrazAos(QString());
    // The 2019 grids drive the 2020 form. Each grid is paired with the prefix of its memo names,
    // p2 for list 1 and p3 for list 2.
    const std::pair<const TMrizka*, const char*> mrizky[] = {{&OblAosHlaseni::MrizkaList1_2019(), "p2"},
                                                             {&OblAosHlaseni::MrizkaList2_2019(), "p3"}};
    int pocet = 0;
    for (const auto& [mrizka, bunky] : mrizky)
        for (const TMrizkaRadek& radek : mrizka->Radky())
            for (const TMrizkaSloupec& sloupec : mrizka->Sloupce()) {
                const QString nazev = mrizka->Nazev(radek, sloupec);
                ++pocet;
                // Every grid cell must exist as a report variable.
                EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
                // The memo named prefix_rowKey_columnSuffix must show its variable in square
                // brackets, e.g. "[name]".
                EXPECT_EQ(z->Text(QStringLiteral("%1_%2_%3").arg(QLatin1String(bunky), radek.Klic, sloupec.Pripona)),
                          QLatin1Char('[') + nazev + QLatin1Char(']'));
                // Every column of both grids prints one decimal.
                EXPECT_EQ(sloupec.Desetinna, 1);
            }
    // Both grids together have 357 cells; adding a row or column to either grid changes this
    // count.
    EXPECT_EQ(pocet, 357);
}

} // namespace
