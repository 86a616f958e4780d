// The 2015 take-back reports of tyres, batteries and electrical equipment: every amount as the
// file writes it, the page-1 header from the section-1 records, the group pages by the file's
// choices, page estimates of the long tables, partner texts and the faults mended (optional
// values that are missing or malformed read as empty instead of ending the report).
#include "tests/years/2015/report/Rok2015.h"

#include "platform/ui/MessageService.h"

#include <gtest/gtest.h>

namespace {

// Checks each named report variable against its expected text. The name is converted from Latin-1
// and the value from UTF-8 so that Czech letters compare, and the name is streamed into any
// failure.
void OcekavaneHodnoty(const TZobrazeni& z, std::initializer_list<std::pair<const char*, const char*>> pHodnoty)
{
    for (const auto& [nazev, hodnota] : pHodnoty)
        EXPECT_EQ(z.Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}

// Lists compared as one text, so that a failure shows the rows.
std::string Text(const QStringList& pRadky)
{
    return pRadky.join(QLatin1Char('\n')).toStdString();
}

// Page names for ViditelneStrany: {1, 11} gives "Page1", "Page11".
QStringList Strany(std::initializer_list<int> pCisla)
{
    QStringList strany;
    for (int n : pCisla)
        strany << QStringLiteral("Page%1").arg(n);
    return strany;
}

TEST(Pneu2015, Fixture)
{
    auto z = Zobraz(Fixture2015(QStringLiteral("F_ODPRZ_PNEU.xml")));
    OcekavaneHodnoty(*z, {{"p1_Rok", "2015"}, {"p1_VyrobceNazev", "Barum Continental spol. s r.o."},
                          {"p1_VyrobceIco", "45788235"}, {"p1_VyrobceUlice", "Přemyslovců 2612/27c"},
                          {"p1_VyrobcePsc", "70900"}, {"p1_DatumVyhotoveni", "12042016"},
                          {"p1_Poznamky", "Zpětný odběr zajištěn prostřednictvím sítě pneuservisů a obcí."},
                          // Amounts as written, whatever their separators and blanks.
                          {"Tab1UvedenoTrh", "48 215,400"}, {"Tab1OdberPrumysl", "6616,760"},
                          {"Tab1OdberUroven", "23.3"}, {"Tab1NakladaniZustatek", "5529,313"},
                          {"Tab3_Priloha4_Soubor", "ostatní_přílohy.zip"}, {"Tab3_Priloha1_URL", "https://www.eltma.cz/mista"},
                          {"Tab3_Komentar", "Úroveň zpětného odběru přesáhla 35 % hmotnosti pneumatik uvedených na trh."}});
    // Table 2 rows as Radky gives them by default are the row index, treatment code, quantity and
    // partner text joined by "|". The fixture has three rows and the first two are checked.
    const QStringList radky = z->Radky(QStringLiteral("frxSetOdpPneuTab2"));
    ASSERT_EQ(radky.size(), 3);
    // A company partner prints on three lines separated by "\r\n": its numbers and name, then
    // street and number, then the remaining address parts.
    EXPECT_EQ(radky[0], QStringLiteral("0|R3|130.723|45147965, 1002036541, Kovohutě Příbram nástupnická, a.s.\r\n"
                                       "Příbram VI, 530\r\n539911, Příbram, 26181"));
    EXPECT_EQ(radky[1], QStringLiteral("1|R1|204.870|DE Německo"));
    EXPECT_EQ(z->ViditelneStrany(), Strany({1, 2, 3}));
}

TEST(Pneu2015, PartnersHeaderAndNotes)
{
    TSoubory soubory;
    // Worked: the sole trader's ic "1234" prints padded to eight digits as "00001234". The partner
    // lacks street, number and postcode, and each of these prints as " - ".
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("p.xml"),
        Xml2015(QStringLiteral("F_ODPRZ_PNEU"),
                QStringLiteral("<sekce1><rok>2015</rok><ohlasovatel><spolecnostVyber><fyzickaOsobaPodnikajici><osoba>"
                               "<jmeno>Karel</jmeno><prijmeni>Novák</prijmeni></osoba><ic>1234</ic></fyzickaOsobaPodnikajici>"
                               "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice>"
                               "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
                               "<hlaseniVyplnil><datumVyplneni>2015-02-15</datumVyplneni></hlaseniVyplnil>"
                               "<poznamky>Sklad plný</poznamky></sekce1>"
                               "<sekce2><tabulka1a2><tabulka1><mnozstviPneumatikUvedenychNaTrhVTunach>1234.5"
                               "</mnozstviPneumatikUvedenychNaTrhVTunach></tabulka1><tabulka2><tabulka2Seq>"
                               "<kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>12345678901.125</predaneMnozstvi>"
                               "<partner><subjekt><ic>1</ic><cisloProvozu>2</cisloProvozu><nazev>N</nazev>"
                               "<iczuj>x1</iczuj><obecNazev>Obec</obecNazev></subjekt></partner></tabulka2Seq>"
                               "</tabulka2></tabulka1a2></sekce2>"
                               "<sekce3><priloha2><soubor><fileName>b.pdf</fileName></soubor></priloha2></sekce3>"))));
    // A sole trader without a name prints first name and surname; a street without a house
    // number prints alone; the date prints as "ddmmyyyy" for the boxes.
    OcekavaneHodnoty(*z, {{"p1_VyrobceNazev", "Karel Novák"}, {"p1_VyrobceIco", "00001234"},
                          {"p1_VyrobceUlice", "Dlouhá"}, {"p1_DatumVyhotoveni", "15022015"},
                          {"p1_Poznamky", "Sklad plný"}, {"Tab1UvedenoTrh", "1234.5"},
                          {"Tab3_Priloha2_Soubor", "b.pdf"}, {"Tab3_Priloha2_URL", ""}});
    // Missing parts print " - "; a municipality code that is no number prints as written and
    // a quantity is never cut.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpPneuTab2")),
              QStringList{QStringLiteral("0|R1|12345678901.125|1, 2, N\r\n - ,  - \r\nx1, Obec,  - ")});
    // Each digit of "15022015" must appear in the printed text, since the date is printed in
    // separate boxes.
    const QString text = z->Vytisteno();
    for (const char* znak : {"1", "5", "0", "2", "1", "5"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(znak)));
}

TEST(Bat2015, Fixture)
{
    // The recorder is scoped to this test, and a complete fixture must raise no message.
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    auto z = Zobraz(Fixture2015(QStringLiteral("F_ODPRZ_BAT.xml")));
    // Worked: from p1_Rok "2015" the two earlier years print as "2014" and "2013". Amounts keep
    // the file's comma or point, and the report type reads "Kolektivní systém".
    OcekavaneHodnoty(*z, {{"p1_TypHlaseni", "Kolektivní systém"}, {"p1_Rok", "2015"}, {"p1_Ico", "28391519"},
                          {"p1_VyrobceNazev", "Bateria Slaný CS s.r.o."}, {"p1_RokPred", "2014"},
                          {"p1_RokPredPred", "2013"}, {"p1_Sk1PriAlkalicke", "176,663"}, {"p1_Sk3Celkem", "699.092"},
                          {"Sk1Tab3X2", "745,244"}, {"Sk1Tab4Sklad", "126.620"}, {"Sk1Tab4DosazenaUroven", "94.8"},
                          {"Sk1Tab6Typ3UcinnostRecyklace", "98.2"}, {"tab5sk1_totalpages", "1"},
                          {"tab7_totalpages", "1"}, {"Tab8_Priloha5_soubor", "vyvoz_2015.pdf"}});
    // The fixture chooses every group, so all twelve pages show.
    EXPECT_EQ(z->ViditelneStrany(), Strany({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const QStringList tab5 = z->Radky(QStringLiteral("frxSetOdpBatTab5Sk1"));
    ASSERT_EQ(tab5.size(), 3);
    // Table-5 partners carry a kind prefix, "(Firma)" for a company and "(Zahraniční subjekt)" for
    // a foreign one, and print on one line separated by ", ".
    EXPECT_EQ(tab5[0], QStringLiteral("0|R4|3,927|(Firma) 45147965, Kovohutě Příbram nástupnická, a.s., 1002036541, "
                                      "Příbram VI, 530, 26181, Příbram, 539911"));
    EXPECT_EQ(tab5[1], QStringLiteral("1|R13|66,634|(Zahraniční subjekt) DE Německo"));
    // A table-7 row holds the index, the record's number, the producer name and the ICO.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab7"))[0], QStringLiteral("0|1|Bateria Slaný CS s.r.o.|28391519"));
    EXPECT_TRUE(zpravy.calls.empty());
}

// A battery document made from section 1 and the remaining sections, concatenated in that order.
QString BatXml(const QString& pSekce1, const QString& pZbytek)
{
    return Xml2015(QStringLiteral("F_ODPRZ_BAT"), pSekce1 + pZbytek);
}

// Builds pPocet identical table-5 records (R4, quantity 1) to test table 5 against its page
// estimate.
QString Radky5(int pPocet)
{
    QString radky;
    for (int i = 0; i < pPocet; ++i)
        radky += QStringLiteral("<zaznam><zpusobNakladaniKod>R4</zpusobNakladaniKod><predaneMnozstvi>1</predaneMnozstvi></zaznam>");
    return radky;
}

// Builds pPocet table-7 records numbered from 1, each with producer "V" and ICO "123".
QString Radky7(int pPocet)
{
    QString radky;
    for (int i = 0; i < pPocet; ++i)
        radky += QStringLiteral("<zaznam><cislo>%1</cislo><vyrobce>V</vyrobce><ico>123</ico></zaznam>").arg(i + 1);
    return radky;
}

TEST(Bat2015, GroupsByTheirChoicesAndPageEstimates)
{
    // Section 1 gives INDIVIDUALNI as the way of fulfilment, which every case expects to print as
    // "Individuální".
    const QString sekce1 = Sekce1_2015(QStringLiteral("<ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>INDIVIDUALNI"
                                                      "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni>"));
    // One case holds its name, the sections after section 1, the expected pages and the expected
    // page counts of table 5 (group 1) and table 7.
    struct Pripad
    {
        const char* nazev;
        QString zbytek;
        QStringList strany;
        const char* tab5sk1;
        const char* tab7;
    };
    // Worked estimates: 24 table-5 rows give 1 page and 25 give 2; 26 table-7 rows give 1 and 27
    // give 2. "true" and "1" choose a group, while "false" and "0" do not. Without group 1, table
    // 5's count prints empty, while table 7 counts 1 even with no rows. Group 1 adds pages 2 to 4
    // and group 3 adds pages 8 to 10. Pages 1, 11 and 12 show in every case.
    const Pripad pripady[] = {
        {"group 1 only, 24 and 26 rows",
         QStringLiteral("<sekce2><vyber1>true</vyber1><vyber2>false</vyber2><vyber3>0</vyber3></sekce2>"
                        "<skupina1><sekce5>%1</sekce5></skupina1><sekce7>%2</sekce7>")
             .arg(Radky5(24), Radky7(26)),
         Strany({1, 2, 3, 4, 11, 12}), "1", "1"},
        {"25 and 27 rows",
         QStringLiteral("<sekce2><vyber1>1</vyber1></sekce2><skupina1><sekce5>%1</sekce5></skupina1><sekce7>%2</sekce7>")
             .arg(Radky5(25), Radky7(27)),
         Strany({1, 2, 3, 4, 11, 12}), "2", "2"},
        // Choices the file leaves out, or writes as no yes/no value, choose nothing.
        {"no choices", QStringLiteral("<sekce2><vyber2>snad</vyber2></sekce2>"), Strany({1, 11, 12}), "", "1"},
        {"group 3", QStringLiteral("<sekce2><vyber3>true</vyber3></sekce2>"), Strany({1, 8, 9, 10, 11, 12}), "", "1"},
    };
    // One TSoubory serves every case; each case writes its document as "b.xml".
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("b.xml"), BatXml(sekce1, p.zbytek)));
        EXPECT_EQ(z->ViditelneStrany(), p.strany);
        EXPECT_EQ(z->Var(QStringLiteral("tab5sk1_totalpages")), QString::fromLatin1(p.tab5sk1));
        EXPECT_EQ(z->Var(QStringLiteral("tab7_totalpages")), QString::fromLatin1(p.tab7));
        EXPECT_EQ(z->Var(QStringLiteral("p1_TypHlaseni")), QStringLiteral("Individuální"));
    }
}

TEST(Bat2015, ValuesAsWrittenAndOptionalValuesThatAreNot)
{
    TSoubory soubory;
    // The recorder collects the warnings of this one document.
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    // No year, a street without a name, a table-7 number and partner numbers that are no
    // numbers: the report is still shown, with those printed empty or as written.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("b.xml"),
        BatXml(QStringLiteral("<sekce1><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>A</nazev></pravnickaOsoba>"
                              "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><cisloPopisne>5</cisloPopisne>"
                              "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel></sekce1>"),
               QStringLiteral("<sekce2><vyber1>true</vyber1><skupina1><primarni><Alkalicke>0012,50</Alkalicke></primarni>"
                              "</skupina1></sekce2><skupina1><sekce4><mnozstviOdObci>1.5</mnozstviOdObci></sekce4>"
                              "<sekce5><zaznam><zpusobNakladaniKod>R4</zpusobNakladaniKod>"
                              "<predaneMnozstvi>123456789012.5</predaneMnozstvi><partner><subjekt><ic>1</ic><nazev>S</nazev>"
                              "<psc>PSČ?</psc></subjekt></partner></zaznam></sekce5></skupina1>"
                              "<sekce7><zaznam><vyrobce>V</vyrobce><ico>123456789</ico></zaznam></sekce7>"))));
    // Worked: without a year, p1_Rok and both earlier years print empty instead of computed. A
    // street with only its house number prints "5", and a missing ICO prints as eight blanks.
    // Sk1Tab6Typ3CelkoveMnozstvi prints "0" when the file gives no section 6. Without a way of
    // fulfilment the report type is "Kolektivní systém".
    OcekavaneHodnoty(*z, {{"p1_Rok", ""}, {"p1_RokPred", ""}, {"p1_RokPredPred", ""}, {"p1_VyrobceUlice", "5"},
                          {"p1_Ico", "        "}, {"p1_Sk1PriAlkalicke", "0012,50"}, {"Sk1Tab4Obce", "1.5"},
                          {"Sk1Tab6Typ3CelkoveMnozstvi", "0"}, {"p1_TypHlaseni", "Kolektivní systém"}});
    // The partner's missing fields leave empty slots between the separators, the postcode "PSČ?"
    // prints as written, and the long quantity is kept whole.
    EXPECT_EQ(Text(z->Radky(QStringLiteral("frxSetOdpBatTab5Sk1"))), "0|R4|123456789012.5|(Firma) 1, S, , , , PSČ?, , ");
    // A table-7 record without a number leaves that field empty, and the nine-digit ICO prints as
    // eight blanks, the same as a missing one.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab7")), QStringList{QStringLiteral("0||V|        ")});
    // The way of fulfilment is missing: section 1 is incomplete, warned once.
    EXPECT_EQ(zpravy.calls.size(), 1u);
}

TEST(El2015, Fixture)
{
    auto z = Zobraz(Fixture2015(QStringLiteral("F_ODPRZ_EL.xml")));
    // The fixture's section 1 gives the producer's evidence number, so the header labels it as the
    // producer's number from the list.
    OcekavaneHodnoty(*z, {{"p1_TypVyrobce", "Evidenční číslo výrobce - Seznam:"},
                          {"p1_VyrobceEvidCislo", "02285/05-ECZ"}, {"p1_VyrobceOrp", "6203"},
                          {"p1_VyrobceCzNace", "38320"}, {"p1_VyrobceNazev", "ELEKTROWIN a.s."},
                          {"Tab1Sk1VlastniVyrobaT", "398,688"}, {"Tab1Sk1VlastniVyrobaKs", "52234"},
                          {"Tab8_Priloha1_soubor", "čestné_prohlášení.pdf"}, {"tab4_totalpages", "1"}});
    // The groups the fixture chooses show their boxes; the others stay hidden.
    for (const char* box : {"chkBox1", "chkBox2", "chkBox4a", "chkBox4b", "chkBox5a", "chkBox6", "chkBox8", "chkBox9"})
        EXPECT_TRUE(z->Viditelny(QString::fromLatin1(box))) << box;
    for (const char* box : {"chkBox3", "chkBox5", "chkBox7", "chkBox10"})
        EXPECT_FALSE(z->Viditelny(QString::fromLatin1(box))) << box;
    // Given a column list, Radky returns only those columns of each row, joined by " | ".
    const QStringList tab2 = z->Radky(QStringLiteral("frxSetOdpElTab2"), {QStringLiteral("TAB2_ID"), QStringLiteral("SKUPINA")});
    EXPECT_EQ(tab2, (QStringList{QStringLiteral("0 | 1"), QStringLiteral("1 | 4a"), QStringLiteral("2 | 5a")}));
    const QStringList tab3 = z->Radky(QStringLiteral("frxSetOdpElTab3"),
                                      {QStringLiteral("ODP_KATALOG"), QStringLiteral("MNOZSTVI"), QStringLiteral("PARTNER")});
    ASSERT_FALSE(tab3.isEmpty());
    // Table 3's first row holds the waste catalogue code, the quantity as written, and the partner
    // on one line after its "(Firma)" prefix.
    EXPECT_EQ(tab3[0].toStdString(), std::string("200121 | 130,047 | (Firma) 25836161, EKOLAMP Recycling s.r.o., 1003255874, Olomoucká, "
                                      "75131, Lipník nad Bečvou, 513784"));
    // Table 4 holds twelve rows in the fixture.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab4")).size(), 12);
    // The printed text carries the label for table 3's sheet count.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Počet listů tabulky č. 3")));
}

TEST(El2015, TablesAndOptionalValues)
{
    TSoubory soubory;
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    // Section 1 gives an ORP that is no code and an operator's evidence number. Section 3 has two
    // master groups: the first has three balance rows with partner indexes 7, "x" and none, and
    // the second has no wastes.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("e.xml"),
        Xml2015(QStringLiteral("F_ODPRZ_EL"),
                Sekce1_2015(QStringLiteral("<ohlasovatelOstatni><orp>ORP?</orp></ohlasovatelOstatni><provozovna>"
                                           "<evidencniCislo><evidencniCisloProvozovatele>KH-1</evidencniCisloProvozovatele>"
                                           "</evidencniCislo></provozovna>"))
                    // Group 4a chosen, group 5 without its choice: no box, no abort.
                    + QStringLiteral("<sekce2><skupina4a><jeSkupinaVybrana>true</jeSkupinaVybrana><vlastniVyroba><tuny>12.5"
                                     "</tuny></vlastniVyroba></skupina4a><skupina5><dovoz><ks>3</ks></dovoz></skupina5></sekce2>"
                                     "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>skupina_5A"
                                     "</skupinaElektrozarizeniVyberVycet><mnozstviElektrozarizeniProSkupinu><tuny>0012,50</tuny>"
                                     "</mnozstviElektrozarizeniProSkupinu></tabulka2><tabulka3><odpadList3Seq>"
                                     "<katalogoveCisloOdpadu><kod>200135</kod></katalogoveCisloOdpadu>"
                                     "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
                                     "<bilanceSeq><celkoveMnozstviOdpadu>1.5</celkoveMnozstviOdpadu><partnerIndex>7"
                                     "</partnerIndex></bilanceSeq><bilanceSeq><celkoveMnozstviOdpadu>2</celkoveMnozstviOdpadu>"
                                     "<partnerIndex>x</partnerIndex></bilanceSeq><bilanceSeq/></odpadList3Seq></tabulka3>"
                                     "</tabulka2a3Seq><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>5a"
                                     "</skupinaElektrozarizeniVyberVycet></tabulka2></tabulka2a3Seq>"
                                     // A partner entry whose index is no number is skipped; the next still serves.
                                     "<partnerSeq><partnerIndex>y</partnerIndex><partner><obcanObce><obecNazev>X</obecNazev>"
                                     "</obcanObce></partner></partnerSeq><partnerSeq><partnerIndex>7</partnerIndex><partner>"
                                     "<zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt>"
                                     "</partner></partnerSeq></sekce3>"
                                     "<sekce4><skupina1><vyuzitiProcenta>85</vyuzitiProcenta></skupina1><skupina5a>"
                                     "<vyuzitiTuny>1</vyuzitiTuny></skupina5a></sekce4>"
                                     "<sekce5><prilohaJinePrilohy><fileName>a.pdf</fileName></prilohaJinePrilohy></sekce5>"))));
    // The ORP prints as written, and the operator's evidence number switches the header label. A
    // file with only the other-attachments file leaves Tab8_Priloha1_soubor empty.
    OcekavaneHodnoty(*z, {{"p1_TypVyrobce", "Evidenční číslo provozovatele kolektivního systému - Seznam:"},
                          {"p1_VyrobceEvidCislo", "KH-1"}, {"p1_VyrobceOrp", "ORP?"}, {"Tab1Sk4aVlastniVyrobaT", "12.5"},
                          {"Tab1Sk5DovozKs", "3"}, {"Tab8_Priloha8_soubor", "a.pdf"}, {"Tab8_Priloha1_soubor", ""}});
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBox4a")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox5")));
    // Worked: "skupina_5A" prints as "5a" with "0012,50" as written and one table-3 page. A group
    // written directly as "5a" prints "XXX" with no quantity.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"), {QStringLiteral("SKUPINA"), QStringLiteral("MNOZSTVI_POVINNOST_T"),
                                                           QStringLiteral("POCET_STRANEK_TAB3")}),
              (QStringList{QStringLiteral("5a | 0012,50 | 1"), QStringLiteral("XXX |  | 1")}));
    // The detail rows of the last group (the table follows its master row): a group without
    // wastes has one empty row numbered on from the rows before.
    EXPECT_EQ(Text(z->Radky(QStringLiteral("frxSetOdpElTab3"), {QStringLiteral("TAB3_ID"), QStringLiteral("TAB2_ID"),
                                                                QStringLiteral("ODP_KATEGORIE"), QStringLiteral("MNOZSTVI"),
                                                                QStringLiteral("PARTNER")})),
              "4 | 1 |  |  | ");
    // The first group's rows as printed: the partner found past the entry whose index is no
    // number, a row whose index is no number and one without any printed without a partner.
    const QString text = z->Vytisteno();
    EXPECT_TRUE(text.contains(QStringLiteral("(Zahraniční subjekt) DE Německo")));
    EXPECT_TRUE(text.contains(QStringLiteral("O/N")));
    EXPECT_FALSE(text.contains(QStringLiteral("(Občan obce)")));
    // Table 4: group 1 shows its percentage of 85. Group 5a gives only tonnes, so its percentage
    // column stays empty.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab4"), {QStringLiteral("SKUPINA"), QStringLiteral("VYUZITI_P")}),
              (QStringList{QStringLiteral("1 | 85"), QStringLiteral("5a | ")}));
}

TEST(Voz2015, FixtureAndTheProducersBox)
{
    auto z = Zobraz(Fixture2015(QStringLiteral("F_ODPRZ_VOZ.xml")));
    OcekavaneHodnoty(*z, {{"p1_VyrobceNazev", "ŠKODA AUTO a.s."}, {"p1_VyrobceIco", "00177041"},
                          {"p1_VyrobceUlice", "Havlíčkova 5529/111b"}, {"p1_VyrobceZuj", "586846"}});
    // The fixture reports as the producer, so the producer's box shows and the representative's
    // box does not.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxZastupce")));
    // Table 1 has one row per make, and the fixture has two.
    const QStringList tab1 = z->Radky(QStringLiteral("frxSetOdpVozTab1"), {QStringLiteral("TAB1_ID"), QStringLiteral("ZNACKA"),
                                                                           QStringLiteral("MNOZSTVITRH_T")});
    ASSERT_EQ(tab1.size(), 2);
    EXPECT_EQ(tab1[0], QStringLiteral("0 | Škoda | 24054,985"));
    const QString text = z->Vytisteno();
    // Table 2's export country, amounts and totals row appear in the printed text, each amount
    // with its own separator.
    for (const char* hodnota : {"Slovensko", "487,285", "Celkem", "494.444", "Vozidla převzata ve sběrné síti"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hodnota))) << hodnota;
}

TEST(Voz2015, MakesNumberedAlikeOrNotAtAllPrintEach)
{
    TSoubory soubory;
    // One make's block: %1 is the order-number element or nothing, and %2 is the make name. The
    // name is reused in the export country so that each make's table 2 can be found in print.
    const QString blok = QStringLiteral("<tabulka1a2Seq><tabulka1>%1<vyrobniZnackaAuta>%2</vyrobniZnackaAuta>"
                                        "<mnozstviVybranychVozidelUvedenychNaTrh><t>12.5</t><ks>1500</ks>"
                                        "</mnozstviVybranychVozidelUvedenychNaTrh></tabulka1><tabulka2><tabulka2Seq>"
                                        "<zemeVyvozuNazev>Vývoz %2</zemeVyvozuNazev><celkovaHmotnost>1</celkovaHmotnost>"
                                        "</tabulka2Seq><tabulka2Celkem><celkovaHmotnost>1</celkovaHmotnost></tabulka2Celkem>"
                                        "</tabulka2></tabulka1a2Seq>");
    // Three blocks: Alfa and Beta are both numbered 1 and Gama has no number. The choice is
    // written in lower case as "vyrobce".
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("v.xml"),
        Xml2015(QStringLiteral("F_ODPRZ_VOZ"),
                Sekce1_2015(QStringLiteral("<ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>vyrobce"
                                           "</vyrobceNeboAkreditovanyZastupceVyberVycet></ohlasovatelOstatni>"))
                    + QStringLiteral("<sekce2>%1%2%3</sekce2>")
                          .arg(blok.arg(QStringLiteral("<poradoveCislo>1</poradoveCislo>"), QStringLiteral("Alfa")),
                               blok.arg(QStringLiteral("<poradoveCislo>1</poradoveCislo>"), QStringLiteral("Beta")),
                               blok.arg(QString(), QStringLiteral("Gama"))))));
    // Only "VYROBCE" itself is the producer.
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    // With the lower-case choice the representative's box is the one marked.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBoxZastupce")));
    // Rows keep the file's order: a shared number prints on both rows, and a missing number prints
    // empty.
    EXPECT_EQ(Text(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {QStringLiteral("PORADOVE_CISLO"), QStringLiteral("ZNACKA"),
                                                                  QStringLiteral("MNOZSTVITRH_T"), QStringLiteral("MNOZSTVITRH_KS")})),
              Text({QStringLiteral("1 | Alfa | 12.5 | 1500"), QStringLiteral("1 | Beta | 12.5 | 1500"),
                    QStringLiteral(" | Gama | 12.5 | 1500")}));
    const QString text = z->Vytisteno();
    for (const char* zeme : {"Vývoz Alfa", "Vývoz Beta", "Vývoz Gama"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeme))) << zeme;
    // Each make's table 2 prints its own totals row, so "Celkem" appears three times.
    EXPECT_EQ(text.count(QStringLiteral("Celkem")), 3);
}

} // namespace
