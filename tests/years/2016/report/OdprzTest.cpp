// The 2016 take-back reports (electrical equipment, batteries, tyres) over the shared forms:
// the year's twelve equipment groups and table-2 rows, three decimals, the partner texts of
// the 2016 forms, the page estimates at their boundaries, and the optional values that no
// longer end the report.
#include "tests/years/2016/report/Rok2016.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Writes the given XML to a new file and shows it as a report. The folder and counter are static,
// so every call in this test file shares one folder. The pre-increment gives the first call the
// name o1.xml, the next o2.xml and so on, so no call overwrites a file that an earlier call wrote.
std::unique_ptr<TZobrazeni> ZobrazXml(const QString& pKoren, const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("o%1.xml").arg(++cislo), Xml2016(pKoren, pObsah)));
}

// Returns pObsah written pPocet times in a row. With a count below 1, QString::repeated gives an
// empty string, so such a call adds no rows.
QString Opakuj(int pPocet, const QString& pObsah)
{
    return pObsah.repeated(pPocet);
}

// One electrical report covers the reporter lines on page 1, the group flags and amounts of table
// 1, and tables 2 to 4 with a partner resolved by index.
TEST(OdprzEl2016, TwelveGroupsTablesAndPartners)
{
    // Section 2 selects group 5a with "true" and group 10 with "1", and leaves group 1 out with
    // "0". Table 3 gets one balance row with amount 0.5 and partner index 7, followed by twenty
    // rows with amount 1 and no partner, 21 rows in all. Before the partner with index 7 stands a
    // partner whose index is "q".
    auto z = ZobrazXml(
        QStringLiteral("F_ODPRZ_EL"),
        QStringLiteral(
            "<sekce1><rok>2016</rok><ohlasovatelOstatni><cznace>46.43</cznace></ohlasovatelOstatni>"
            "<provozovna><evidencniCislo><evidencniCisloProvozovatele>KH-0042</evidencniCisloProvozovatele>"
            "</evidencniCislo></provozovna><zaSpravnost><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni></zaSpravnost></sekce1>"
            "<sekce2><skupina5a><jeSkupinaVybrana>true</jeSkupinaVybrana><dovoz><tuny>1234.5</tuny><ks>12000</ks></dovoz>"
            "</skupina5a><skupina10><jeSkupinaVybrana>1</jeSkupinaVybrana></skupina10>"
            "<skupina1><jeSkupinaVybrana>0</jeSkupinaVybrana></skupina1></sekce2>"
            "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>SKUPINA_10</skupinaElektrozarizeniVyberVycet>"
            "<zpusobNakladaniSElektroodpady><VyvozDoZemiEvropskeUnie><tuny>2.25</tuny></VyvozDoZemiEvropskeUnie>"
            "</zpusobNakladaniSElektroodpady></tabulka2><tabulka3><odpadList3Seq><katalogoveCisloOdpadu><kod>160214</kod>"
            "<nazev>Vyřazená zařízení</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
            "%1</odpadList3Seq></tabulka3></tabulka2a3Seq>"
            "<partnerSeq><partnerIndex>q</partnerIndex><partner><obcanObce><obecNazev>Lhota</obecNazev></obcanObce></partner>"
            "</partnerSeq><partnerSeq><partnerIndex>7</partnerIndex><partner><subjekt><ic>12345678</ic><nazev>Recyklace a.s."
            "</nazev><cisloProvozu>1001</cisloProvozu><ulice>Dlouhá</ulice><cisloPopisne>5</cisloPopisne><psc>60200</psc>"
            "<obecNazev>Brno</obecNazev><iczuj>582786</iczuj></subjekt></partner></partnerSeq></sekce3>"
            "<sekce4><skupina10><vyuzitiProcenta>85</vyuzitiProcenta></skupina10></sekce4>")
            .arg(QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>0.5</celkoveMnozstviOdpadu><partnerIndex>7</partnerIndex>"
                                "</bilanceSeq>")
                 + Opakuj(20, QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu></bilanceSeq>"))));
    // The only reporter identification in the file is the operator's registration number. With it,
    // page 1 is expected to caption that number as the collective system's.
    EXPECT_EQ(z->Var(QStringLiteral("p1_TypVyrobce")),
              QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceEvidCislo")), QStringLiteral("KH-0042"));
    // No "orp": the line prints empty instead of ending the report.
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceOrp")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceCzNace")), QStringLiteral("46.43"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZaSpravnost")), QStringLiteral("Eva Malá"));
    // The tonnage 1234.5 prints with a space between thousands, a decimal comma and three
    // decimals.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk5aDovozT")), QStringLiteral("1 234,500"));
    // The piece count 12000 keeps the thousands space but gets no decimals.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk5aDovozKs")), QStringLiteral("12 000"));
    // A group shows as ticked for "true" and for "1". It stays unticked for "0" (group 1) and when
    // the file has no element for the group at all (group 2).
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBox5a")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBox10")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox1")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox2")));
    // Table 2: the 2016 export rows; a missing tonnage is nought, a missing count nothing.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"),
                       {"TAB2_ID", "SKUPINA", "POCET_STRANEK_TAB3", "NAKLADANI_VYVOZEU_T", "NAKLADANI_VYVOZEU_KS",
                        "ODBER_CELKEM_T"}),
              QStringList({"0 | 10 | 2 | 2,250 |  | 0,000"}));
    // 21 rows: ceil((22 × 1.3 + 5) / 28) = 2 sheets. An index that is no number does not hide
    // the partner after it.
    const QStringList radky3 = z->Radky(QStringLiteral("frxSetOdpElTab3"), {"TAB3_ID", "ODP_KATEGORIE", "MNOZSTVI", "PARTNER"});
    // Asserted rather than expected, so first() and last() below never run on a short list. The
    // count is the one row with a partner plus the twenty repeated rows.
    ASSERT_EQ(radky3.size(), 21);
    // Table 3 ids start at 1, while table 2's id above is 0. O_N prints as O/N, and 0.5 gets three
    // decimals. Index 7 picks the partner with that index, which prints as "(Firma)" followed by
    // its fields separated by commas.
    EXPECT_EQ(radky3.first(), QStringLiteral("1 | O/N | 0,500 | (Firma) 12345678, Recyklace a.s., 1001, Dlouhá, 60200, Brno, 582786"));
    // The last repeated row keeps its amount as the text 1, not 1,000. Without a partner index,
    // its partner column is empty.
    EXPECT_EQ(radky3.last(), QStringLiteral("21 | O/N | 1 | "));
    // Only group 10 has a section 4 element, so table 4 has one row, and its percentage prints as
    // the file gives it.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab4"), {"SKUPINA", "VYUZITI_P"}), QStringList({"10 | 85"}));
    EXPECT_EQ(z->Var(QStringLiteral("tab4_totalpages")), QStringLiteral("1"));
}

// One battery report covers the way of fulfilment, the years before the reporting year, the pages
// each selected group brings, and tables 4 to 6 of group 2. The group's own sections sit in a
// top-level skupina2, apart from the skupina2 inside sekce2.
TEST(OdprzBat2016, GroupsByFlagsAmountsAndPartners)
{
    auto z = ZobrazXml(
        QStringLiteral("F_ODPRZ_BAT"),
        QStringLiteral(
            "<sekce1><rok>2016</rok><ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>individualni"
            "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni></sekce1>"
            "<sekce2><vyber2>true</vyber2><skupina2><olovene>1234.5678</olovene></skupina2></sekce2>"
            "<skupina2><sekce4><mnozstviOdObci>7.5</mnozstviOdObci></sekce4><sekce5><zaznam><zpusobNakladaniKod>R4"
            "</zpusobNakladaniKod><predaneMnozstvi>100000.5</predaneMnozstvi><partner><subjekt><ic>12345678</ic><nazev>Baterie"
            " s.r.o.</nazev><cisloProvozu>1002</cisloProvozu><ulice>Krátká</ulice><cisloPopisne>12</cisloPopisne>"
            "<cisloOrientacni>3a</cisloOrientacni><psc>60200</psc><obecNazev>Brno</obecNazev><iczuj>582786</iczuj></subjekt>"
            "</partner></zaznam><zaznam><partner><subjekt><ic>1</ic><nazev>Bez čísel</nazev></subjekt></partner></zaznam>"
            "</sekce5><sekce6><olovene><recyklace>5</recyklace></olovene></sekce6></skupina2>"));
    // A lower-case code is no known way of fulfilment.
    EXPECT_EQ(z->Var(QStringLiteral("p1_TypHlaseni")), QStringLiteral("Kolektivní systém"));
    // Both earlier years come from rok: 2016 gives 2015 and 2014.
    EXPECT_EQ(z->Var(QStringLiteral("p1_RokPred")), QStringLiteral("2015"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_RokPredPred")), QStringLiteral("2014"));
    // Four decimals are rounded to three: 1234.5678 prints as 1 234,568.
    EXPECT_EQ(z->Var(QStringLiteral("p1_Sk2Olovene")), QStringLiteral("1 234,568"));
    // The same set without Page6 to Page8 shows when no group is selected (see the last case of
    // SheetCountsAndMissingFlagsAndYear). Selecting group 2 adds those three pages.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page6", "Page7", "Page8", "Page12", "Page13"}));
    // The amount taken from municipalities, 7.5, prints as 7,500.
    EXPECT_EQ(z->Var(QStringLiteral("Sk2Tab4Obce")), QStringLiteral("7,500"));
    // Table 6: a missing value prints 0.
    EXPECT_EQ(z->Var(QStringLiteral("Sk2Tab6Typ1MaterialoveVyuziti")), QStringLiteral("5"));
    EXPECT_EQ(z->Var(QStringLiteral("Sk2Tab6Typ1UcinnostRecyklace")), QStringLiteral("0"));
    // The amount is never cut; a partner without post code or municipality code prints what it has.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab5Sk2"), {"ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}),
              QStringList({"R4 | 100 000,500 | (Firma) 12345678, Baterie s.r.o., 1002, Krátká, 12, 3a, 60200, Brno, 582786",
                           " |  | (Firma) 1, Bez čísel"}));
    // The two rows of table 5 for group 2 fit on one sheet.
    EXPECT_EQ(z->Var(QStringLiteral("tab5sk2_totalpages")), QStringLiteral("1"));
}

// Runs the same check for groups 1, 2 and 3. Each pass selects only that group and gives its
// section 4 one achieved level.
TEST(OdprzBat2016, AchievedLevelOfEveryGroupIsPrinted)
{
    // Table 4 of each selected group ends with the achieved take-back level the file gives.
    for (const auto& [n, uroven, vytisteno] : {std::tuple{1, "38.5", "38,500"}, std::tuple{2, "41.25", "41,250"},
                                               std::tuple{3, "73.125", "73,125"}}) {
        // Tags each failure with the group number, because the three passes share these
        // assertions.
        SCOPED_TRACE(n);
        // %1 appears three times and each is replaced by the group number. %2 becomes the level
        // text.
        auto z = ZobrazXml(QStringLiteral("F_ODPRZ_BAT"),
                           QStringLiteral("<sekce1><rok>2016</rok></sekce1><sekce2><vyber%1>true</vyber%1></sekce2>"
                                          "<skupina%1><sekce4><dosazenaUrovenZpetOdberu>%2</dosazenaUrovenZpetOdberu>"
                                          "</sekce4></skupina%1>")
                               .arg(n)
                               .arg(QString::fromLatin1(uroven)));
        // For example, 41.25 is expected to print as 41,250, with a decimal comma and three
        // decimals.
        EXPECT_EQ(z->Var(QStringLiteral("Sk%1Tab4DosazenaUroven").arg(n)), QString::fromLatin1(vytisteno));
        // Set once any printed sheet carries the table 4 caption. Without it, the checks inside
        // the loop could pass by never running.
        bool nalezeno = false;
        // Sheets are numbered from 1 up to and including PocetListu().
        for (int list = 1; list <= z->PocetListu(); ++list) {
            const QStringList texty = z->TextyListu(list);
            // filter() matches the caption as part of a longer text. contains() below needs a
            // whole text equal to the label or value.
            if (!texty.filter(QStringLiteral("Tabulka č. 4")).isEmpty()) {
                // On failure, the message lists all texts of the sheet joined by "|".
                EXPECT_TRUE(texty.contains(QStringLiteral("Dosažená úroveň zpětného odběru (%)"))) << texty.join('|').toStdString();
                EXPECT_TRUE(texty.contains(QString::fromLatin1(vytisteno))) << texty.join('|').toStdString();
                nalezeno = true;
            }
        }
        // Fails the pass when no sheet printed table 4 at all.
        EXPECT_TRUE(nalezeno);
    }
}

TEST(OdprzBat2016, SheetCountsAndMissingFlagsAndYear)
{
    // One case: how many rows go into table 5 of group 1 and into table 7, and the sheet count
    // each table is expected to report, given as text.
    struct TPripad
    {
        int radky5;
        int radky7;
        const char* stran5;
        const char* stran7;
    };
    // The sheets tables 5 and 7 take as printed, at the boundary of one sheet (an estimate of
    // ceil((rows × 0.9 + 5.9) / 28) would say 2 for the 25 rows that one sheet holds).
    for (const TPripad& p : {TPripad{25, 35, "1", "1"}, TPripad{28, 36, "2", "2"}}) {
        // Names the case by its table 5 row count, 25 or 28.
        SCOPED_TRACE(p.radky5);
        // The pairs 25/35 and 28/36 put the one-sheet limit of table 5 between 25 and 28 rows, and
        // that of table 7 between 35 and 36 rows. sekce7 sits at the root, outside skupina1. Each
        // table 7 row has a producer and an IČO of 471 but no cislo element.
        auto z = ZobrazXml(QStringLiteral("F_ODPRZ_BAT"),
                           QStringLiteral("<sekce1><rok>2016</rok></sekce1><sekce2><vyber1>1</vyber1></sekce2>"
                                          "<skupina1><sekce5>%1</sekce5></skupina1><sekce7>%2</sekce7>")
                               .arg(Opakuj(p.radky5, QStringLiteral("<zaznam><zpusobNakladaniKod>R4</zpusobNakladaniKod></zaznam>")),
                                    Opakuj(p.radky7, QStringLiteral("<zaznam><vyrobce>V</vyrobce><ico>471</ico></zaznam>"))));
        // Compared as text, the way the report variable holds it.
        EXPECT_EQ(z->Var(QStringLiteral("tab5sk1_totalpages")), QString::fromLatin1(p.stran5));
        EXPECT_EQ(z->Var(QStringLiteral("tab7_totalpages")), QString::fromLatin1(p.stran7));
        // A producer without "cislo" still prints; its IČO is padded.
        EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab7"), {"CISLO", "ICO"}).first(), QStringLiteral(" | 00000471"));
    }
    // No year and no flags: the earlier years print empty, no group page shows.
    auto z = ZobrazXml(QStringLiteral("F_ODPRZ_BAT"), QStringLiteral("<sekce1/>"));
    // With rok missing, no earlier year is derived. The variable stays empty rather than holding a
    // number.
    EXPECT_EQ(z->Var(QStringLiteral("p1_RokPred")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QString());
    // These four pages remain when no group flag is set; each selected group adds its own pages
    // (compare the battery report above).
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page12", "Page13"}));
}

// One tyre report covers table 1 amounts, the notes text, the attachment columns, and three table
// 2 rows: a Czech subject with gaps, a foreign subject and a row with nothing in it.
TEST(OdprzPneu2016, AmountsAndThreeLinePartners)
{
    // The amount placed on the market is written with a decimal comma, 1234,5. The notes contain a
    // line break.
    auto z = ZobrazXml(
        QStringLiteral("F_ODPRZ_PNEU"),
        QStringLiteral(
            "<sekce1><rok>2016</rok><poznamky>Řádek 1\nŘádek 2</poznamky></sekce1>"
            "<sekce2><tabulka1a2><tabulka1><mnozstviPneumatikUvedenychNaTrhVTunach>1234,5</mnozstviPneumatikUvedenychNaTrhVTunach>"
            "<celkoveMnozstviZpetneOdebranychPneumatik><urovenZpetnehoOdberu>85</urovenZpetnehoOdberu>"
            "</celkoveMnozstviZpetneOdebranychPneumatik></tabulka1><tabulka2>"
            "<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>100000.5</predaneMnozstvi><partner>"
            "<subjekt><ic>12345678</ic><cisloProvozu>1003</cisloProvozu><nazev>Guma a.s.</nazev><cisloPopisne>7</cisloPopisne>"
            "<iczuj>582786</iczuj><obecNazev>Brno</obecNazev></subjekt></partner></tabulka2Seq>"
            "<tabulka2Seq><partner><zahranicniSubjekt><statKod>AT</statKod><statNazev>Rakousko</statNazev>"
            "</zahranicniSubjekt></partner></tabulka2Seq><tabulka2Seq/></tabulka2></tabulka1a2></sekce2>"
            "<sekce3><priloha5><url>http://a.cz</url></priloha5></sekce3>"));
    // Unlike the decimal point elsewhere in these tests, the comma in 1234,5 is still read as a
    // number and prints as 1 234,500.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1UvedenoTrh")), QStringLiteral("1 234,500"));
    // A whole percentage prints as given, without decimals.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1OdberUroven")), QStringLiteral("85"));
    // The line break in the notes prints as a single space.
    EXPECT_EQ(z->Var(QStringLiteral("p1_Poznamky")), QStringLiteral("Řádek 1 Řádek 2"));
    // The attachment has only a URL, so its file column stays empty.
    EXPECT_EQ(z->Var(QStringLiteral("Tab3_Priloha5_URL")), QStringLiteral("http://a.cz"));
    EXPECT_EQ(z->Var(QStringLiteral("Tab3_Priloha5_Soubor")), QString());
    // A Czech partner prints on three lines joined by CR LF. The first holds IČ, establishment
    // number and name. The second holds a street placeholder " - " and the house number. The third
    // holds IČZÚJ, municipality and a final " - ". A foreign partner prints as country code and
    // name without "(Firma)". The empty tabulka2Seq still yields a row with every column empty.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpPneuTab2"), {"ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}),
              QStringList({"R1 | 100 000,500 | 12345678, 1003, Guma a.s.\r\n - , 7\r\n582786, Brno,  - ",
                           " |  | AT Rakousko", " |  | "}));
}

// One vehicle report has two table 1 blocks that both carry number 1. The first has two export
// rows and the second has none.
TEST(OdprzVoz2016, BlocksWithTheSameNumberBothPrint)
{
    // %1 is the brand and %2 the export rows. Both blocks repeat the same amounts. odstraneni uses
    // a decimal comma, and materialoveVyuziti holds text with a percent sign.
    const QString polozka = QStringLiteral(
        "<tabulka1a2Seq><tabulka1><poradoveCislo>1</poradoveCislo><vyrobniZnackaAuta>%1</vyrobniZnackaAuta>"
        "<mnozstviVybranychVozidelUvedenychNaTrh><ks>1500</ks><t>12.5</t></mnozstviVybranychVozidelUvedenychNaTrh>"
        "<zTohoCelkem><t>1234567.5</t></zTohoCelkem><odstraneni>0,25</odstraneni></tabulka1><tabulka2>%2"
        "<tabulka2Celkem><celkovaHmotnost>3</celkovaHmotnost><materialoveVyuziti>85 %</materialoveVyuziti></tabulka2Celkem>"
        "</tabulka2></tabulka1a2Seq>");
    // One export row. Its odstraneni "x" is no number.
    const QString vyvoz = QStringLiteral("<tabulka2Seq><zemeVyvozuNazev>%1</zemeVyvozuNazev><celkovaHmotnost>1.5"
                                         "</celkovaHmotnost><odstraneni>x</odstraneni></tabulka2Seq>");
    // The file marks the reporter with upper-case "VYROBCE".
    auto z = ZobrazXml(QStringLiteral("F_ODPRZ_VOZ"),
                       QStringLiteral("<sekce1><rok>2016</rok><ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                      "VYROBCE</vyrobceNeboAkreditovanyZastupceVyberVycet></ohlasovatelOstatni></sekce1><sekce2>")
                           + polozka.arg(QStringLiteral("Škoda"), vyvoz.arg(QStringLiteral("Slovensko")) + vyvoz.arg(QStringLiteral("Polsko")))
                           + polozka.arg(QStringLiteral("Tatra"), QString()) + QStringLiteral("</sekce2>"));
    // Only the exact upper-case code ticks the producer box, and then the representative box stays
    // unticked.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxZastupce")));
    // TAB1_ID counts blocks from 0 in file order, and the shared number 1 is kept for both rows.
    // The comma value 0,25 prints as 0,250.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"TAB1_ID", "PORADOVE_CISLO", "ZNACKA", "MNOZSTVITRH_KS",
                                                              "MNOZSTVITRH_T", "SBERCELKEM_T", "NAKLADANIODSTRANENI_T"}),
              QStringList({"0 | 1 | Škoda | 1 500 | 12,500 | 1 234 567,500 | 0,250",
                           "1 | 1 | Tatra | 1 500 | 12,500 | 1 234 567,500 | 0,250"}));
    // Each block's exports and total, linked by the block's position: the detail of the last
    // block holds its total only; the printed form has both blocks with their rows.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab2"), {"TAB2_ID", "TAB1_ID", "ZEME", "HMOTNOST", "MVYUZITI", "ODSTRANENI"}),
              QStringList({"3 | 1 | Celkem | 3 | 85 % | "}));
    // Vytisteno() returns all printed text, so the checks below cover both blocks, including rows
    // that the table 2 dataset above does not hold.
    const QString texty = z->Vytisteno();
    for (const char* text : {"Škoda", "Tatra", "Slovensko", "Polsko", "1 234 567,500"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(text))) << text;
    // Each block prints its own total line, including the block without exports, so the word
    // appears exactly twice.
    EXPECT_EQ(texty.count(QStringLiteral("Celkem")), 2);
    EXPECT_EQ(texty.count(QStringLiteral("85 %")), 2);

    // Any other text, lower case or none, is the representative.
    for (const char* text : {"vyrobce", ""}) {
        // The file has no year and no section 2, only the reporter field.
        auto r = ZobrazXml(QStringLiteral("F_ODPRZ_VOZ"),
                           QStringLiteral("<sekce1><ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>%1"
                                          "</vyrobceNeboAkreditovanyZastupceVyberVycet></ohlasovatelOstatni></sekce1>")
                               .arg(QString::fromLatin1(text)));
        EXPECT_FALSE(r->Viditelny(QStringLiteral("chkBoxVyrobce"))) << text;
        EXPECT_TRUE(r->Viditelny(QStringLiteral("chkBoxZastupce"))) << text;
        // With no section 2, table 1 has no rows; Radky is called here without columns.
        EXPECT_TRUE(r->Radky(QStringLiteral("frxSetOdpVozTab1")).isEmpty());
    }
}

// Each 2016 example file of these reports loads and fills its main table or value.
TEST(Odprz2016, FixturesAreShown)
{
    auto el = Zobraz(Fixture2016(QStringLiteral("F_ODPRZ_EL.xml")));
    EXPECT_FALSE(el->Radky(QStringLiteral("frxSetOdpElTab2")).isEmpty());
    // The electrical example file is expected to show exactly four pages.
    EXPECT_EQ(el->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    auto bat = Zobraz(Fixture2016(QStringLiteral("F_ODPRZ_BAT.xml")));
    EXPECT_EQ(bat->Var(QStringLiteral("p1_Rok")), QStringLiteral("2016"));
    auto voz = Zobraz(Fixture2016(QStringLiteral("F_ODPRZ_VOZ.xml")));
    EXPECT_FALSE(voz->Radky(QStringLiteral("frxSetOdpVozTab1")).isEmpty());
    auto pneu = Zobraz(Fixture2016(QStringLiteral("F_ODPRZ_PNEU.xml")));
    EXPECT_FALSE(pneu->Radky(QStringLiteral("frxSetOdpPneuTab2")).isEmpty());
}

} // namespace
