// The 2020 packaging statement, the printed form of 2019 and 2020: the fixture's values in
// their places, the five annex sets and a file holding two, the lists of suppliers and
// customers by the columns they document, the § 15a notice, the notes and the grids held
// against the template.
#include "tests/years/2020/report/Rok2020.h"

#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uOblRvHlaseni.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "years/2020/report/uHlaseni_OBL_RV_2020.h"

#include <gtest/gtest.h>

namespace {

// The folder and the counter are static, so every call in this test binary writes into one folder
// under a fresh name (rv1.xml, rv2.xml and so on). The first argument goes into sekce1 as written,
// and the second becomes the content of sekce2's prilohyVyber.
std::unique_ptr<TZobrazeni> ZobrazRv(const QString& pSekce1, const QString& pVyber)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("rv%1.xml").arg(++cislo),
                               Xml2020(QStringLiteral("F_OBL_RV"),
                                       QStringLiteral("<sekce1>%1</sekce1><sekce2><prilohyVyber>%2</prilohyVyber></sekce2>")
                                           .arg(pSekce1, pVyber))));
}

// Names are Latin-1 but expected values are read as UTF-8 because they carry Czech letters. Each
// failure is tagged with the variable name, so one bad value does not hide the others.
void OcekavejPromenne(const TZobrazeni& z, std::initializer_list<std::pair<const char*, const char*>> pOcekavane)
{
    for (const auto& [nazev, hodnota] : pOcekavane)
        EXPECT_EQ(z.Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}

// The fixture fills every annex set: the one-way packaging comes first and alone is printed.
TEST(OblRv2020, FixtureChoosesItsFirstSet)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_OBL_RV.xml")));
    // Stops this test if no report was built, so the checks below never run against an empty view.
    ASSERT_NE(z->Report, nullptr);
    // Page1 is the header, Page3 and Page5 are the two sheets of annex 3, and Page8 is the note
    // page. Page2 and Page6 stay hidden although the fixture fills their annexes.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5", "Page8"}));
    // The annex 2 and annex 4 values come out empty even though the fixture holds them. The
    // supplier list is empty because Page4 is not shown. The note is the one-way set's own.
    OcekavejPromenne(*z, {{"p3_SkloVyroba", "2,2510"},
                          {"p3_SkloZajistenoOdberatelem", "3,5380"},
                          {"p4_SkloRecyklaceProcent", "89,2000"},
                          {"p2_SkloVyroba", ""},
                          {"p5_SkloTrhObeh", ""},
                          {"Page7_SeznamDodavatelu", ""},
                          {"Page8_Poznamka", "Koncept – jednocestné obaly (přepnuto na kombinovaný výkaz)."}});
}

// The set of reusable and one-way packaging: annex 2, both sheets of annex 3 and the list of
// suppliers.
TEST(OblRv2020, FixtureOfReusableAndOneWayPackaging)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_OBL_RV_opakovaneAJednocestne.xml")));
    ASSERT_NE(z->Report, nullptr);
    // Compared with the one-way set, Page2 (annex 2) and Page4 (the supplier and customer lists)
    // are added. Page6 (annex 4) stays hidden.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5", "Page8"}));
    // Amounts print with a comma and four decimals, and percentages such as 66,9000 do too. The
    // p5_ value stays empty because annex 4 is not part of this set.
    OcekavejPromenne(*z, {
                             {"p1_Rok", "2020"},
                             {"p1_VyrobceNazev", "Pivovar a sodovkárna Královo Pole a.s."},
                             {"p1_VyrobceIco", "46347534"},
                             {"p1_RegistracniCislo", "SO-2015-001872"},
                             {"p1_ZaSpravnostOdpovida", "Ing. Tomáš Vojtíšek, jednatel"},
                             {"p2_SkloVyroba", "15,4920"},
                             {"p2_PlastyPETVyroba", "2,9470"},
                             {"p2_PlastyCELKEMOdstraneno", "21,3870"},
                             {"p2_KovyCELKEMSpalovani", "3,8020"},
                             {"p2_CelkemOdstraneno", "54,7440"},
                             {"p3_PlastyCELKEMVyroba", "21,9350"},
                             {"p3_PlastyCELKEMNevyuziteZasoby", "32,5290"},
                             {"p3_PlastyCELKEMVyuziteZasoby", "48,9450"},
                             {"p3_CelkemDovoz", "132,6130"},
                             {"p4_PlastyCELKEMRecyklaceProcent", "66,9000"},
                             {"p4_KovyALVyuzitoProcent", "57,6000"},
                             {"p4_CelkemOdstraneno", "115,2780"},
                             {"p5_SkloTrhObeh", ""},
                             {"Page7_SeznamDodavatelu", "seznam_dodavatelu_2020.pdf"},
                             {"Page7_SeznamOdberatelu", "seznam_odberatelu_2020.pdf"},
                             {"Page8_Poznamka", "Povinnost zpětného odběru plněna přes AOS EKO-KOM, smlouva č. EK-F00060231."},
                             {"Page2_Poznamka", "Vratné lahve 0,5 l a sudy KEG; oběh lahví průměrně 18×."},
                         });
    // Both notes of the set print on the note page, annex 2's first.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("memPoznamkaP2")));
    // Reads the texts of the last sheet, which is the note page. Each note follows its own
    // heading, and annex 2's heading and note come before the general one.
    EXPECT_EQ(z->TextyListu(z->PocetListu()),
              QStringList({"Poznámka k příloze č. 2:", "Vratné lahve 0,5 l a sudy KEG; oběh lahví průměrně 18×.", "Poznámka:",
                           "Povinnost zpětného odběru plněna přes AOS EKO-KOM, smlouva č. EK-F00060231."}));
    // Besides the variables, the printed output itself must carry the header title, grid amounts,
    // a row label, the list's file name and both notes.
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční výkazy o obalech a odpadech z obalů", "15,4920", "21,9350", "Nevyužité skladové zásoby",
                             "seznam_dodavatelu_2020.pdf", "Vratné lahve 0,5 l a sudy KEG; oběh lahví průměrně 18×.",
                             "Povinnost zpětného odběru plněna přes AOS EKO-KOM"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// Each case builds a selection in sekce2 from the fragments below and checks which pages print and
// what the chosen variables hold.
TEST(OblRv2020, AnnexSetsAndTwoAtOnce)
{
    // 1234.5 is written with a dot and prints as "1 234,5000": a space between thousands, a comma
    // and four decimals.
    const QString p2 = QStringLiteral("<priloha2><sklo><vyroba>1234.5</vyroba></sklo></priloha2>");
    // Sheet 1 holds a fraction, 12.5, which prints as 12,5000. Sheet 2 holds the whole number 55,
    // which prints as written, without decimals.
    const QString p3 = QStringLiteral("<priloha3list1><sklo><vyroba>12.5</vyroba></sklo></priloha3list1>"
                                      "<priloha3list2><kovy><al><recyklace>55</recyklace></al></kovy></priloha3list2>");
    // The simplified-record set carries annex 4 and its own note. Its plastics total 0.25 lands in
    // a p5_ variable on Page6.
    const QString p4 = QStringLiteral("<zjednodusenaEvidence><priloha4><plastyCelkem><uvedenoNaTrh>0.25</uvedenoNaTrh>"
                                      "</plastyCelkem></priloha4><poznamkaP4>n4</poznamkaP4></zjednodusenaEvidence>");
    // One case: Vyber is the selection content, Strany the expected visible pages, and Promenne
    // the variables to check with their expected values.
    struct TPripad
    {
        QString Vyber;
        QStringList Strany;
        std::vector<std::pair<const char*, const char*>> Promenne;
    };
    // Across the cases, Page8 appears only when the printed set supplies a note of its own. The
    // notice set's poznamkaP3 ("nikdy") is never printed, and with two sets the one-way set wins
    // over the simplified record.
    const TPripad pripady[] = {
        {QStringLiteral("<jednocestneObaly>%1<poznamkaP3>n3</poznamkaP3></jednocestneObaly>").arg(p3),
         {"Page1", "Page3", "Page5", "Page8"},
         {{"p3_SkloVyroba", "12,5000"}, {"p4_KovyALRecyklaceProcent", "55"}, {"Page8_Poznamka", "n3"}}},
        // The note to annex 2 prints beside the set's own.
        {QStringLiteral("<opakovanePouzitelneAJednocestneObaly>%1%2<poznamkaP2>n2</poznamkaP2></opakovanePouzitelneAJednocestneObaly>")
             .arg(p2, p3),
         {"Page1", "Page2", "Page3", "Page5", "Page8"},
         {{"p2_SkloVyroba", "1 234,5000"}, {"p3_SkloVyroba", "12,5000"}, {"Page2_Poznamka", "n2"}, {"Page8_Poznamka", ""}}},
        {QStringLiteral("<opakovanePouzitelneObaly>%1<poznamkaP2>n2</poznamkaP2></opakovanePouzitelneObaly>").arg(p2),
         {"Page1", "Page2", "Page8"},
         {{"p2_SkloVyroba", "1 234,5000"}, {"Page8_Poznamka", "n2"}, {"Page2_Poznamka", ""}}},
        {p4, {"Page1", "Page6", "Page8"}, {{"p5_PlastyCELKEMTrhObeh", "0,2500"}, {"Page8_Poznamka", "n4"}}},
        {QStringLiteral("<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>true</uvedeniVSeznamuOsob></priloha5>"
                        "<poznamkaP3>nikdy</poznamkaP3></oznameniOSplneniPodminek>"),
         {"Page1", "Page7"},
         {{"p7_Rok", "2020"}, {"Page8_Poznamka", ""}}},
        // A file holding two sets: the first in the order of precedence alone is printed.
        {QStringLiteral("<jednocestneObaly>%1</jednocestneObaly>%2").arg(p3, p4),
         {"Page1", "Page3", "Page5"},
         {{"p3_SkloVyroba", "12,5000"}, {"p5_PlastyCELKEMTrhObeh", ""}, {"Page8_Poznamka", ""}}},
    };
    // The sekce1 content is the same in every case, so only the selection differs between runs.
    for (const TPripad& p : pripady) {
        // Labels every failure with the selection XML of the case that produced it.
        SCOPED_TRACE(p.Vyber.toStdString());
        auto z = ZobrazRv(QStringLiteral("<rok>2020</rok>"), p.Vyber);
        EXPECT_EQ(z->ViditelneStrany(), p.Strany);
        for (const auto& [nazev, hodnota] : p.Promenne)
            EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    }
}

// A list of suppliers or customers belongs to the column it documents: it prints only when
// a row of sheet 1 carries an amount there.
TEST(OblRv2020, ListsPrintWithTheirColumn)
{
    // Both lists are supplied in every run below. Whether each one prints depends only on the
    // sheet 1 columns that hold amounts.
    const QString seznamy = QStringLiteral("<prilohaSeznamDodavatelu><fileName>dod.pdf</fileName></prilohaSeznamDodavatelu>"
                                           "<prilohaSeznamOdberatelu><fileName>odb.pdf</fileName></prilohaSeznamOdberatelu>");
    // Only glass production carries an amount. Neither list's column is used, so both lists print
    // empty and Page4 stays hidden.
    auto z = ZobrazRv(QString(), QStringLiteral("<jednocestneObaly><priloha3list1><sklo><vyroba>1</vyroba></sklo>%1"
                                                "</priloha3list1></jednocestneObaly>")
                                     .arg(seznamy));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    OcekavejPromenne(*z, {{"Page7_SeznamDodavatelu", ""}, {"Page7_SeznamOdberatelu", ""}});

    // The plastics total of sheet 1 is the "radek" of its wrapper.
    z = ZobrazRv(QString(), QStringLiteral("<jednocestneObaly><priloha3list1><plasty><celkem><radek>"
                                           "<povinnostZajistenaDodavatelem>2</povinnostZajistenaDodavatelem></radek>"
                                           "<celkemVypocet>true</celkemVypocet></celkem></plasty>%1</priloha3list1>"
                                           "</jednocestneObaly>")
                                .arg(seznamy));
    // An amount in the "obligation met by supplier" column of the plastics total row brings in
    // Page4 with the supplier list. The customer list remains empty.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page4", "Page5"}));
    OcekavejPromenne(*z, {{"p3_PlastyCELKEMZajistenoDodavatelem", "2"},
                          {"Page7_SeznamDodavatelu", "dod.pdf"},
                          {"Page7_SeznamOdberatelu", ""}});
    // The supplier file name must also reach the printed output, not only the variable.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("dod.pdf")));
}

// Each case sets one reporter kind under spolecnostVyber and one answer in the notice (annex 5).
// It then checks the identifier page 7 shows and which box is ticked.
TEST(OblRv2020, NoticeByReporterKindAndAnswer)
{
    const QString oznameni = QStringLiteral("<oznameniOSplneniPodminek><priloha5>%1</priloha5></oznameniOSplneniPodminek>");
    // Osoba is the reporter XML and Odpoved the answer text, where null means the element is left
    // out. Typ and Cislo are the expected identifier label and value. Ano and Ne tell which
    // checkbox should show.
    struct TPripad
    {
        const char* Osoba;
        const char* Odpoved;
        const char* Typ;
        const char* Cislo;
        bool Ano;
        bool Ne;
    };
    // Legal persons and persons in business are identified by IČO. Foreign persons and legal
    // persons without one are identified by their identifikacniCislo under "ISPOP ID". "true" and
    // "1" tick yes, and "false" ticks no.
    const TPripad pripady[] = {
        {"<pravnickaOsoba><nazev>Obaly a.s.</nazev><ic>12345678</ic></pravnickaOsoba>", "true", "IČO", "12345678", true, false},
        {"<fyzickaOsobaPodnikajici><nazev>Jan Obal</nazev><ic>87654321</ic></fyzickaOsobaPodnikajici>", "false", "IČO",
         "87654321", false, true},
        {"<zahranicniOsoba><nazev>Pack GmbH</nazev><identifikacniCislo>DE123</identifikacniCislo></zahranicniOsoba>", "1",
         "ISPOP ID", "DE123", true, false},
        // A notice without an answer (or with one that is no yes or no) ticks nothing.
        {"<pravnickaOsobaBezIc><nazev>Spolek</nazev><identifikacniCislo>CZ9</identifikacniCislo></pravnickaOsobaBezIc>",
         nullptr, "ISPOP ID", "CZ9", false, false},
        // (an IČO prints with its eight digits, as page 1 prints it)
        {"<pravnickaOsoba><nazev>B</nazev><ic>1</ic></pravnickaOsoba>", "snad", "IČO", "00000001", false, false},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Osoba);
        // With a null answer the uvedeniVSeznamuOsob element is left out entirely, rather than
        // written empty.
        const QString odpoved = p.Odpoved ? QStringLiteral("<uvedeniVSeznamuOsob>%1</uvedeniVSeznamuOsob>")
                                                .arg(QString::fromLatin1(p.Odpoved))
                                          : QString();
        auto z = ZobrazRv(QStringLiteral("<rok>2020</rok><ohlasovatel><spolecnostVyber>%1</spolecnostVyber></ohlasovatel>")
                              .arg(QString::fromUtf8(p.Osoba)),
                          oznameni.arg(odpoved));
        // The notice set prints only the header and page 7, whatever the reporter kind.
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page7"}));
        // The notice takes the reporter's name from the same source as page 1. The check below
        // rules out both being empty.
        EXPECT_EQ(z->Var(QStringLiteral("p7_Osoba")), z->Var(QStringLiteral("p1_VyrobceNazev")));
        EXPECT_FALSE(z->Var(QStringLiteral("p7_Osoba")).isEmpty());
        EXPECT_EQ(z->Var(QStringLiteral("p7_IdentifikatorTyp")), QString::fromUtf8(p.Typ));
        EXPECT_EQ(z->Var(QStringLiteral("p7_IdentifikatorHodnota")), QString::fromLatin1(p.Cislo));
        EXPECT_EQ(z->Var(QStringLiteral("p7_Rok")), QStringLiteral("2020"));
        // The yes and no boxes are read through the visibility of their controls, so Ano and Ne
        // false means neither shows.
        EXPECT_EQ(z->Viditelny(QStringLiteral("chkBoxAno")), p.Ano);
        EXPECT_EQ(z->Viditelny(QStringLiteral("chkBoxNe")), p.Ne);
    }
}

// Also covers amount text that is not in the dot form: "12,5" with a comma still prints as
// 12,5000, the whole "3" prints as written, "abc" prints as #CHYBA, and a missing element prints
// empty.
TEST(OblRv2020, ValuesAndYearAsWritten)
{
    // A year that is missing or no number prints empty instead of ending the report.
    for (const char* rok : {"", "<rok/>", "<rok>dvacet</rok>"}) {
        auto z = ZobrazRv(QString::fromLatin1(rok),
                          QStringLiteral("<opakovanePouzitelneObaly><priloha2><sklo><vyroba>12,5</vyroba><vyvoz>3</vyvoz>"
                                         "<dovozAPreshranicniPreprava>abc</dovozAPreshranicniPreprava></sklo>"
                                         "</priloha2></opakovanePouzitelneObaly>"));
        // Checked for each of the three forms: no rok element, an empty one and one holding words.
        EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QString()) << rok;
        OcekavejPromenne(*z, {{"p2_SkloVyroba", "12,5000"}, {"p2_SkloVyvoz", "3"}, {"p2_SkloDovoz", "#CHYBA"}, {"p2_SkloTrhCR", ""}});
    }
}

TEST(OblRv2020, NoAnnexSetWarnsAndPrintsPageOne)
{
    // The first case has no set element at all. The second has set elements, but with nothing
    // inside them.
    for (const char* vyber : {"", "<jednocestneObaly/><zjednodusenaEvidence></zjednodusenaEvidence>"}) {
        // Installed for this iteration only, so the messages of one case are not counted in the
        // next.
        RecordingMessageService zpravy;
        RecordingMessageService::Scope rozsah(zpravy);
        auto z = ZobrazRv(QStringLiteral("<rok>2020</rok>"), QString::fromLatin1(vyber));
        // Exactly one message is expected. Using ASSERT stops the case before calls[0] is read
        // from an empty list.
        ASSERT_EQ(zpravy.calls.size(), 1u) << vyber;
        EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Nelze určit typ přílohy hlášení !"));
        // Apart from the warning, the report still prints its header page.
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
    }
}

// Every cell of the four grids is declared by the template and laid out by its grid, and
// the template's lists name the grids' keys in their order.
TEST(OblRv2020, GridsMatchTemplate)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_OBL_RV.xml")));
    // The 2019 description drives the 2020 printed form as well.
    const OblRvHlaseni::TPopis& popis = OblRvHlaseni::Popis2019();
    // Each grid is paired with the prefix of its text objects: annex 3 sheet 2 uses p4 and annex 4
    // uses p5, matching the variable prefixes in the tests above.
    const std::pair<const TMrizka*, const char*> mrizky[] = {
        {popis.Priloha2, "p2"}, {popis.Priloha3List1, "p3"}, {popis.Priloha3List2, "p4"}, {popis.Priloha4, "p5"}};
    int pocet = 0;
    for (const auto& [mrizka, bunky] : mrizky)
        for (const TMrizkaRadek& radek : mrizka->Radky())
            for (const TMrizkaSloupec& sloupec : mrizka->Sloupce()) {
                const QString nazev = mrizka->Nazev(radek, sloupec);
                ++pocet;
                // The grid's variable name must be declared among the report's variables.
                EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
                // The text object named prefix_rowkey_columnsuffix must show the bracketed
                // variable name, which is how the template refers to that cell.
                EXPECT_EQ(z->Text(QStringLiteral("%1_%2_%3").arg(QLatin1String(bunky), radek.Klic, sloupec.Pripona)),
                          QLatin1Char('[') + nazev + QLatin1Char(']'));
            }
    // Total cells over the four grids. Adding or removing a row or a column in any grid changes
    // this count.
    EXPECT_EQ(pocet, 620);
}

} // namespace
