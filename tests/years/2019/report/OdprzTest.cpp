// The 2019 take-back reports (electrical equipment, tyres, batteries, vehicles): each full
// file through the 2019 dispatch table into its printed form, and the small files of the
// rules a 2019 file may meet (a group without waste rows, partners by kind, a subset of
// battery groups, makes sharing a number).
#include "tests/years/2019/report/Rok2019.h"
#include "tests/support/OdprzElTabulky.h"

#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace {

// Wraps the content in a 2019 report file with the given root, writes it into a folder shared by
// every call in this file and shows it. Each call gets its own file name from a running counter.
std::unique_ptr<TZobrazeni> Zobraz2019(const char* pKoren, const QString& pObsah)
{
    // A single static folder object serves every call from every test below.
    static TSoubory slozka;
    // The counter is pre-incremented, so the first file is odprz1.xml and the next is odprz2.xml.
    // Names never repeat within one run of this file's tests.
    static int cislo = 0;
    // The root comes in as a Latin-1 C string, so only plain ASCII roots such as "F_ODPRZ_EL" are
    // passed to it.
    return Zobraz(slozka.Zapis(QStringLiteral("odprz%1.xml").arg(++cislo), Hlaseni2019Xml(QString::fromLatin1(pKoren), pObsah)));
}

// The expectations for one full fixture file. The fields are: the file name under the 2019
// fixtures; the visible pages, in order; report variables with their exact values; texts that must
// appear in the printed output; and texts that must not appear.
struct TFixture
{
    const char* soubor;
    QStringList strany;
    std::vector<std::pair<const char*, const char*>> promenne;
    std::vector<const char*> texty;
    std::vector<const char*> nevytisteno = {}; // texts of another year's printed form
};

// The four cases run one after another in a single test. A failed ASSERT in one of them stops the
// cases that follow.
TEST(Odprz2019, EachFullFileFillsItsPrintedForm)
{
    // The vehicle case gives no texts to exclude, so its last field keeps the empty default. The
    // other three cases each exclude captions and row texts from another year's form.
    const TFixture pripady[] = {
        {"F_ODPRZ_EL.xml",
         {"Page1", "Page2", "Page3", "Page4"},
         {{"p1_Rok", "2019"}, {"p1_VyrobceNazev", "Spolek přátel Vysočiny"}, {"p1_VyrobceEvidCislo", "RETELA-00183"},
          {"p1_TypVyrobce", "Evidenční číslo výrobce - Seznam:"}, {"p1_VyrobceOrp", "6202"},
          {"p1_Zakon", "zákona č. 185/2001 Sb., o odpadech"}},
         {"Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení", "Evidenci vyplnil:",
          "Datum vyhotovení dokladu:", "Razítko:", "Počet listů celkem", "Kód ORP (SOP):",
          "Způsoby nakládání s elektrozařízeními a elektroodpady", "Plnění povinností podle § 37m odst. 3 zákona",
          "Tabulka č. 3 - Údaje o způsobech nakládání s elektroodpady", "Spolek přátel Vysočiny",
          "- vývoz do zemí Evropské unie za účelem materiálového využití (N7)",
          "- vývoz mimo země Evropské unie za účelem opětovného použití (N17)"},
         {"2. Zprávu vyplnil", "Jméno a příjmení:", "- vývoz do zemí Evropské unie (N7)"}},
        {"F_ODPRZ_PNEU.xml",
         {"Page1", "Page2", "Page3"},
         {{"p1_Rok", "2019"}, {"p1_VyrobceNazev", "Recykla Slovakia s.r.o."}, {"p1_EvidCisloOsoby", "PNEU-0042"},
          {"p1_EvidCisloProvozovatele", "KOV-0075"}},
         {"Roční zpráva o plnění povinnosti zpětného odběru pneumatik", "Kovošrot Jihlava a.s.",
          "Počet listů roční zprávy celkem", "Evidenční číslo povinné osoby - Seznam:", "Hlášení vyplnil:", "E-mail:",
          "Poznámky:", "Datum vyhotovení:", "- opětovné použití (N8, N15)",
          "Seznam míst zpětného odběru odpadních pneumatik", "Samostatná příloha ročních zpráv:"},
         {"2. Zprávu vyplnil", "Jméno a příjmení:", "podpis a razítko"}},
        {"F_ODPRZ_BAT.xml",
         {"Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7", "Page8", "Page9", "Page10", "Page11", "Page12",
          "Page13"},
         {{"p1_Rok", "2019"}, {"p1_VyrobceNazev", "Ekoservis Morava s.r.o."}, {"p1_VyrobceIco", "25318136"},
          {"p1_Zakon", "zákona č. 185/2001 Sb., o odpadech"}},
         {"SUEZ CZ a.s.", "podle zákona č. 185/2001 Sb., o odpadech", "Počet listů roční zprávy celkem",
          "Způsob plnění povinností výrobce", "IČO bylo-li přid.", "Výrobce baterií a akumulátorů (název):",
          "Evidenci vyplnil:", "Mail:", "Datum vyhotovení dokladu:", "Za správnost:", "Razítko:",
          "skupina 3 - automobilové baterie a akumulátory"},
         {"2. Zprávu vyplnil", "Jméno a příjmení:", "Vykazovaný rok:", "Počet listů tabulky č. 5:"}},
        {"F_ODPRZ_VOZ.xml",
         {"Page1", "Page2"},
         {{"p1_Rok", "2019"}},
         {"Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel", "Škoda Auto", "Hyundai", "Celkem"}},
    };
    for (const TFixture& f : pripady) {
        // Tags each failure with the fixture's file name, because all four cases share the same
        // assertions.
        SCOPED_TRACE(f.soubor);
        // Shows the file through the 2019 settings from Rok2019.h, not through Zobraz2019, because
        // these files are stored fixtures rather than generated content.
        auto z = Zobraz(Fixture2019(QString::fromLatin1(f.soubor)));
        // A null report would make every check below dereference nothing, so this check returns
        // from the whole test.
        ASSERT_NE(z->Report, nullptr);
        // The page list is compared in full and in order, and only when a case gives one.
        if (!f.strany.isEmpty())
            EXPECT_EQ(z->ViditelneStrany(), f.strany);
        // Values are decoded from UTF-8 so that Czech characters compare correctly. The variable
        // name goes to the failure message.
        for (const auto& [nazev, hodnota] : f.promenne)
            EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
        // The printed text is read once per case. Each expected text is a substring test, so it
        // also matches inside a longer line.
        const QString tisk = z->Vytisteno();
        for (const char* text : f.texty)
            EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
        // Guards against a 2019 file printing through another year's layout, whose captions are
        // listed in this field.
        for (const char* text : f.nevytisteno)
            EXPECT_FALSE(tisk.contains(QString::fromUtf8(text))) << text;
    }
}

// The groups of the electrical-equipment report: the seven rows of table 1, ticks by
// "jeSkupinaVybrana" (a group the file leaves out or leaves empty is not ticked), and a group
// without waste rows keeps one empty row of table 3 and one sheet.
TEST(Odprz2019, ElectricalGroupsWithAndWithoutWasteRows)
{
    // The group flags are: 4a set to true, 5 present but empty, and the other groups missing.
    // Section 3 has two groups: SK_4A with an empty table 3, and "6" with no table 3 element at
    // all.
    auto z = Zobraz2019("F_ODPRZ_EL",
                        QStringLiteral("<sekce1><rok>2019</rok><ohlasovatelOstatni><orp/></ohlasovatelOstatni></sekce1>"
                                       "<sekce2><skupina4a><jeSkupinaVybrana>true</jeSkupinaVybrana></skupina4a>"
                                       "<skupina5><jeSkupinaVybrana/></skupina5></sekce2>"
                                       "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>SK_4A"
                                       "</skupinaElektrozarizeniVyberVycet></tabulka2><tabulka3/></tabulka2a3Seq>"
                                       "<tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>6"
                                       "</skupinaElektrozarizeniVyberVycet></tabulka2></tabulka2a3Seq></sekce3>"));
    // Exactly one box may be visible. The expression is true only for chkBox4a, so the empty flag
    // of group 5 and the missing flags do not tick anything.
    for (const char* box : {"chkBox1", "chkBox2", "chkBox3", "chkBox4a", "chkBox4b", "chkBox5", "chkBox6"})
        EXPECT_EQ(z->Viditelny(QString::fromLatin1(box)), QByteArray(box) == "chkBox4a") << box;
    // Table 1 of the 2019 form has these seven groups, not the twelve of 2017.
    for (const char* box : {"chkBox5a", "chkBox7", "chkBox10"})
        EXPECT_EQ(z->Report->FindObjectIfAny(QString::fromLatin1(box)), nullptr) << box;
    // An empty <orp/> prints as an empty string, not as missing text.
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceOrp")), QString());
    // Radky lists each table-2 row followed by its table-3 rows, which are indented by two spaces.
    // Group SK_4A prints as "4a" with 1 sheet and an empty table-3 row (id 1 pointing to 0). Group
    // "6" prints as "XXX", also with 1 sheet and an empty row (id 2 pointing to 1). Table-3 ids
    // keep counting across groups.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"), {"TAB2_ID", "SKUPINA", "POCET_STRANEK_TAB3"},
                       QStringLiteral("frxSetOdpElTab3"), {"TAB3_ID", "TAB2_ID", "SKUPINA", "ODP_KATALOG", "PARTNER"}),
              QStringList({"0 | 4a | 1", "  1 | 0 | 4a |  | ", "1 | XXX | 1", "  2 | 1 | XXX |  | "}));
}

// Tyre partners: a foreign one by its country, a company without an establishment number
// with its number and name first, without a municipality code.
TEST(Odprz2019, TyrePartnersByKind)
{
    // There are three rows. The first has a foreign partner given only by country. The second has
    // a Czech company with an IČ and no establishment number. The third is a D10 row with neither
    // amount nor partner.
    auto z = Zobraz2019(
        "F_ODPRZ_PNEU",
        QStringLiteral("<sekce2><tabulka1a2><tabulka2>"
                       "<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>12345.5</predaneMnozstvi>"
                       "<partner><zahranicniSubjekt><statKod>AT</statKod><statNazev>Rakousko</statNazev>"
                       "</zahranicniSubjekt></partner></tabulka2Seq>"
                       "<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>1</predaneMnozstvi>"
                       "<partner><subjekt><ic>12345678</ic><nazev>Gumárna s.r.o.</nazev><ulice>Polní</ulice>"
                       "<cisloPopisne>5</cisloPopisne><obecNazev>Humpolec</obecNazev><psc>39601</psc></subjekt>"
                       "</partner></tabulka2Seq>"
                       "<tabulka2Seq><kodZpusobNakladani>D10</kodZpusobNakladani></tabulka2Seq>"
                       "</tabulka2></tabulka1a2></sekce2>"));
    // The amount 12345.5 prints as "12 345,5000", with a space between thousands, a decimal comma
    // and four places, while 1 prints as plain "1". The company prints its IČ and name, then
    // street and house number, then a line starting with ", " before the town and postcode, joined
    // by CRLF. The D10 row keeps both columns empty.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpPneuTab2"), {"ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}),
              QStringList({"R3 | 12 345,5000 | AT Rakousko",
                           "R1 | 1 | 12345678, Gumárna s.r.o.\r\nPolní, 5\r\n, Humpolec, 39601", "D10 |  | "}));
}

// The battery group pages follow "vyber1" to "vyber3"; a flag the file leaves out or empty
// selects nothing.
TEST(Odprz2019, BatteryGroupPagesByTheirFlags)
{
    // Pages 1, 2, 12 and 13 appear in every case. vyber1 adds pages 3 to 5 and vyber2 adds pages 6
    // to 8. The empty vyber3 adds nothing, and neither does a section 2 with no flags.
    const std::pair<const char*, QStringList> pripady[] = {
        {"<vyber1>true</vyber1>", {"Page1", "Page2", "Page3", "Page4", "Page5", "Page12", "Page13"}},
        {"<vyber2>true</vyber2><vyber3/>", {"Page1", "Page2", "Page6", "Page7", "Page8", "Page12", "Page13"}},
        {"", {"Page1", "Page2", "Page12", "Page13"}},
    };
    for (const auto& [vyber, strany] : pripady) {
        SCOPED_TRACE(vyber);
        // The empty case produces an empty <sekce2></sekce2>, so the section is present but holds
        // no flags.
        auto z = Zobraz2019("F_ODPRZ_BAT", QStringLiteral("<sekce1><rok>2019</rok></sekce1><sekce2>%1</sekce2>")
                                               .arg(QString::fromLatin1(vyber)));
        EXPECT_EQ(z->ViditelneStrany(), strany);
    }
}

// The way of fulfilment: a code prints its text, any other value the collective system, a
// missing or empty one nothing.
TEST(Odprz2019, BatteryWayOfFulfilment)
{
    // Three codes map to their printed texts. An empty element and a missing element both leave
    // p1_TypHlaseni empty.
    const std::pair<const char*, const char*> pripady[] = {
        {"<zpusobPlneniPovinnostiVyberVycet>INDIVIDUALNI</zpusobPlneniPovinnostiVyberVycet>", "Individuální"},
        {"<zpusobPlneniPovinnostiVyberVycet>SOLIDARNI_SYSTEM</zpusobPlneniPovinnostiVyberVycet>", "Solidární systém"},
        {"<zpusobPlneniPovinnostiVyberVycet>KOLEKTIVNI</zpusobPlneniPovinnostiVyberVycet>", "Kolektivní systém"},
        {"<zpusobPlneniPovinnostiVyberVycet/>", ""},
        {"", ""},
    };
    for (const auto& [zpusob, text] : pripady) {
        SCOPED_TRACE(zpusob);
        // Only sekce1 is written, without a <rok>. That is why the two previous-year variables are
        // also checked to stay empty.
        auto z = Zobraz2019("F_ODPRZ_BAT", QStringLiteral("<sekce1><ohlasovatelOstatni>%1</ohlasovatelOstatni></sekce1>")
                                               .arg(QString::fromLatin1(zpusob)));
        EXPECT_EQ(z->Var(QStringLiteral("p1_TypHlaseni")), QString::fromUtf8(text));
        EXPECT_EQ(z->Var(QStringLiteral("p1_RokPred")), QString());
        EXPECT_EQ(z->Var(QStringLiteral("p1_RokPredPred")), QString());
    }
}

// A foreign reporter of the take-back forms: its ZIP code and country print in the fields of
// their own, captioned so, in place of the Czech letter boxes.
TEST(Odprz2019, ForeignReporterOnPageOne)
{
    // The reporter's address takes the non-Czech branch (addressNonCr), with a foreign ZIP code
    // and a country name.
    const QString sekce1 = QStringLiteral(
        "<sekce1><rok>2019</rok><ohlasovatel><adresa><adresaVyber><adresaNonIszr><addressNonCr>"
        "<addressLine1>Mariahilfer Straße 45</addressLine1><addressLine2>Wien</addressLine2>"
        "<zipCode>A-1060</zipCode><countryName>Rakousko</countryName>"
        "</addressNonCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel></sekce1>");
    // The same section 1 is shown under three different roots, so each take-back form must handle
    // a foreign reporter the same way.
    for (const char* koren : {"F_ODPRZ_PNEU", "F_ODPRZ_BAT", "F_ODPRZ_EL"}) {
        SCOPED_TRACE(koren);
        auto z = Zobraz2019(koren, sekce1);
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memZipOhlasovatel")), QStringLiteral("A-1060"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memStatOhlasovatel")), QStringLiteral("Rakousko"));
        // The caption fields themselves change to "ZIP kód:" and "Název státu:", matching the
        // values printed beside them.
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memPscOhlasovatel")), QStringLiteral("ZIP kód:"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memIcZujOhlasovatel")), QStringLiteral("Název státu:"));
        // The Czech postcode and municipality letter boxes must be hidden, not merely blank.
        EXPECT_FALSE(z->Viditelny(QStringLiteral("memPsc1")));
        EXPECT_FALSE(z->Viditelny(QStringLiteral("memZuj1")));
        // The first address line only has to appear somewhere in the printed text.
        EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Mariahilfer Straße 45")));
    }
}

// Two makes of one number keep their own countries; a make without countries prints its total.
TEST(Odprz2019, VehicleMakesSharingANumber)
{
    // A template for one make. %1 is the make, %2 the country rows and %3 the total weight. The
    // order number is fixed at 1, so both makes share it.
    const QString znacka = QStringLiteral(
        "<tabulka1a2Seq><tabulka1><poradoveCislo>1</poradoveCislo><vyrobniZnackaAuta>%1</vyrobniZnackaAuta></tabulka1>"
        "<tabulka2>%2<tabulka2Celkem><celkovaHmotnost>%3</celkovaHmotnost></tabulka2Celkem></tabulka2></tabulka1a2Seq>");
    // The outer two-argument arg fills both placeholders in one pass. Tatra gets one country row
    // and a total of 2.5; Avia gets no country rows and a total of 0.
    auto z = Zobraz2019("F_ODPRZ_VOZ",
                        QStringLiteral("<sekce1><rok>2019</rok></sekce1><sekce2>%1%2</sekce2>")
                            .arg(znacka.arg(QStringLiteral("Tatra"),
                                            QStringLiteral("<tabulka2Seq><zemeVyvozuNazev>Slovensko</zemeVyvozuNazev>"
                                                           "<celkovaHmotnost>2.5</celkovaHmotnost></tabulka2Seq>"),
                                            QStringLiteral("2.5")),
                                 znacka.arg(QStringLiteral("Avia"), QString(), QStringLiteral("0"))));
    // TAB1_ID (0 and 1) keeps the two makes apart even though both have number 1. Tatra's 2.5
    // prints as "2,500" in both its country row and its Celkem row. Avia prints only its Celkem
    // row, with "0".
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"TAB1_ID", "PORADOVE_CISLO", "ZNACKA"},
                       QStringLiteral("frxSetOdpVozTab2"), {"TAB1_ID", "ZEME", "HMOTNOST"}),
              QStringList({"0 | 1 | Tatra", "  0 | Slovensko | 2,500", "  0 | Celkem | 2,500", "1 | 1 | Avia",
                           "  1 | Celkem | 0"}));
    // With no producer or representative kind in the file, neither box is ticked.
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxZastupce")));
    // The computed number of sheets for these two makes is 3.
    EXPECT_EQ(z->PocetListu(), 3);
}

// "Počet listů tabulky č. 3" is the number of sheets the group's table 3 takes on the form;
// column 8 prints the purpose of recovery.
TEST(Odprz2019, ElectricalTableThreeSheetsAndPurpose)
{
    // For the file built by DlouhaTabulka3El(30), the table-3 sheet values of the groups, joined
    // by a space, read "5/5 1/1".
    auto z = Zobraz2019("F_ODPRZ_EL", DlouhaTabulka3El(30));
    EXPECT_EQ(ListyTabulky3(*z).join(QLatin1Char(' ')).toStdString(), "5/5 1/1");
    // A single item S_1 whose purpose of recovery is the five-character value R3XYZ.
    auto u = Zobraz2019("F_ODPRZ_EL", QStringLiteral("<sekce3>%1</sekce3>")
                                          .arg(PolozkaEl(QStringLiteral("S_1"), {1}, QStringLiteral("<ucelVyuziti>R3XYZ</ucelVyuziti>"))));
    // The texts printed on sheet 3, where table 3 with its column 8 appears.
    const QStringList texty = u->TextyListu(3);
    EXPECT_TRUE(texty.contains(QStringLiteral("Účel využití"))) << texty.join(QLatin1Char('|')).toStdString();
    // QStringList::contains matches whole elements, so column 8 must print exactly "R3XY", the
    // first four characters of R3XYZ.
    EXPECT_TRUE(texty.contains(QStringLiteral("R3XY"))) << texty.join(QLatin1Char('|')).toStdString();
}

} // namespace
