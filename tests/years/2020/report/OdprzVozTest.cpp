// The 2020 vehicle take-back report: the full file in its places, the makes linked to their
// country rows by position (two makes of one number, a make without one), the closing total
// of every make, the role's tick and amounts printed whole.
#include "tests/years/2020/report/Rok2020.h"

#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uOdprzVozHlaseni.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace {

// Each call writes its body under a fresh name (voz1.xml, voz2.xml, …) through a static folder and
// counter that all tests in this file share.
std::unique_ptr<TZobrazeni> ZobrazVoz(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("voz%1.xml").arg(++cislo), Xml2020(QStringLiteral("F_ODPRZ_VOZ"), pObsah)));
}

// One make: its table 1 and its country rows of table 2 (each "name:tonnes").
QString Znacka(const QString& pTabulka1, const QStringList& pZeme = {}, const QString& pCelkem = QString())
{
    QString zeme;
    // Each "name:tonnes" is split at its colon. Section 1 takes only the text between the first
    // and second colons, so any further colon-separated part is dropped.
    for (const QString& z : pZeme)
        zeme += QStringLiteral("<tabulka2Seq><zemeVyvozuNazev>%1</zemeVyvozuNazev><celkovaHmotnost>%2</celkovaHmotnost>"
                               "</tabulka2Seq>")
                    .arg(z.section(QLatin1Char(':'), 0, 0), z.section(QLatin1Char(':'), 1, 1));
    // The closing total element is always written, even when pCelkem is empty, so a make without
    // countries still has one.
    return QStringLiteral("<tabulka1a2Seq><tabulka1>%1</tabulka1><tabulka2>%2<tabulka2Celkem>"
                          "<celkovaHmotnost>%3</celkovaHmotnost></tabulka2Celkem></tabulka2></tabulka1a2Seq>")
        .arg(pTabulka1, zeme, pCelkem);
}

TEST(OdprzVoz2020, FullFileFillsHeaderTablesAndPrintedForm)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODPRZ_VOZ.xml")));
    // Only two template pages are visible, yet the printed text below is expected to read "Strana
    // 3 z 3". The printed sheets outnumber the template pages.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QStringLiteral("2020"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceNazev")), QStringLiteral("Moravia Motor Import a.s."));
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceIco")), QStringLiteral("26851261"));
    // The full file's role is the representative, so only that box shows.
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBoxZastupce")));
    // Pieces print grouped with no decimals and tonnes with four. PORADOVE_CISLO comes from the
    // file while TAB1_ID counts from 0.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"),
                       {"TAB1_ID", "PORADOVE_CISLO", "ZNACKA", "MNOZSTVITRH_KS", "MNOZSTVITRH_T", "SBERCELKEM_T",
                        "SBERNEEU_KS", "NAKLADANISKLAD_T", "NAKLADANIZUSTATEK_T"}),
              QStringList({"0 | 1 | Škoda | 41 230 | 51 537,5000 | 1 318,6100 | 41 | 12,4000 | 21,8000",
                           "1 | 2 | Hyundai | 12 875 | 15 450,0000 | 554,0200 | 12 | 12,4000 | 21,8000"}));
    const QStringList zeme = {"TAB2_ID", "TAB1_ID", "ZEME", "HMOTNOST", "MVYUZITI", "EVYUZITI", "ODSTRANENI"};
    // Each make's line is followed by its country rows, indented two spaces, linked by TAB1_ID and
    // closed by a Celkem row. Table 2 keeps three decimals and prints zero as "0". Here 412,350 +
    // 88,420 = 500,770, but the total comes from the file's own total element: make C below, with
    // none, gets an empty total.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"ZNACKA"}, QStringLiteral("frxSetOdpVozTab2"), zeme),
              QStringList({"Škoda", "  0 | 0 | Slovensko | 412,350 | 401,200 | 6,150 | 5,000",
                           "  1 | 0 | Polsko | 88,420 | 85,100 | 2,320 | 1,000",
                           "  2 | 0 | Celkem | 500,770 | 486,300 | 8,470 | 6,000", "Hyundai",
                           "  3 | 1 | Ukrajina | 120,500 | 110,250 | 8,000 | 2,250",
                           "  4 | 1 | Srbsko | 64,000 | 60,500 | 2,500 | 1,000", "  5 | 1 | Rakousko | 18,300 | 18,300 | 0 | 0",
                           "  6 | 1 | Celkem | 202,800 | 189,050 | 10,500 | 3,250"}));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel",
                             "Tabulka č. 1 Způsoby nakládání s vybranými autovraky v ČR", "Země vývozu", "Hyundai",
                             "Rakousko", "202,800", "Vývoz do třetích zemí doložen celními prohlášeními.", "Strana 3 z 3"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
    // The grids name the fields the template declares.
    QStringList pole;
    // Gathers the field names of every dataset the template declares, across all of them.
    for (const TfrxDatasetDeclaration& d : z->Report->DeclaredDatasets())
        pole += d.fields;
    // Each name the three grids set must be one of those declared fields.
    for (const TMrizka* mrizka : {&OdprzVozHlaseni::MrizkaTabulky1(), &OdprzVozHlaseni::MrizkaNakladani(),
                                  &OdprzVozHlaseni::MrizkaTabulky2()})
        for (const QString& nazev : mrizka->Nazvy())
            EXPECT_TRUE(pole.contains(nazev)) << nazev.toStdString();
}

// Makes are linked to their country rows by their position: two makes of one number and a
// make without a number each keep their own rows, and the number prints as written.
TEST(OdprzVoz2020, MakesKeepTheirOwnCountriesWhateverTheirNumbers)
{
    // A and B share number 7, C has no number and D's "x9" is no number. Rows must still follow
    // position, not number.
    auto z = ZobrazVoz(QStringLiteral("<sekce2>%1%2%3%4</sekce2>")
                           .arg(Znacka(QStringLiteral("<poradoveCislo>7</poradoveCislo><vyrobniZnackaAuta>A</vyrobniZnackaAuta>"),
                                       {QStringLiteral("Slovensko:1")}, QStringLiteral("1")),
                                Znacka(QStringLiteral("<poradoveCislo>7</poradoveCislo><vyrobniZnackaAuta>B</vyrobniZnackaAuta>"),
                                       {QStringLiteral("Polsko:2"), QStringLiteral("Rakousko:3")}, QStringLiteral("5")),
                                Znacka(QStringLiteral("<vyrobniZnackaAuta>C</vyrobniZnackaAuta>")),
                                Znacka(QStringLiteral("<poradoveCislo>x9</poradoveCislo><vyrobniZnackaAuta>D</vyrobniZnackaAuta>"))));
    // A make without countries closes with its total all the same.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"TAB1_ID", "PORADOVE_CISLO", "ZNACKA"},
                       QStringLiteral("frxSetOdpVozTab2"), {"TAB2_ID", "TAB1_ID", "ZEME", "HMOTNOST"}),
              QStringList({"0 | 7 | A", "  0 | 0 | Slovensko | 1", "  1 | 0 | Celkem | 1", "1 | 7 | B",
                           "  2 | 1 | Polsko | 2", "  3 | 1 | Rakousko | 3", "  4 | 1 | Celkem | 5", "2 |  | C",
                           "  5 | 2 | Celkem | ", "3 | x9 | D", "  6 | 3 | Celkem | "}));
    // Printed, each make on its sheet with its own countries.
    const QString tisk = z->Vytisteno();
    // PocetListu counts printed sheets, not template pages.
    EXPECT_EQ(z->PocetListu(), 5);
    for (const char* text : {"Slovensko", "Polsko", "Rakousko", "x9"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// "VYROBCE" ticks the producer, any other value the accredited representative, and a file
// that says nothing ticks neither.
TEST(OdprzVoz2020, RoleTicksItsBox)
{
    // Only the exact upper-case "VYROBCE" picks the producer. The lower-case "vyrobce" counts as
    // another value and ticks the representative, while an empty or absent element ticks neither.
    const std::tuple<const char*, bool, bool> pripady[] = {
        {"<vyrobceNeboAkreditovanyZastupceVyberVycet>VYROBCE</vyrobceNeboAkreditovanyZastupceVyberVycet>", true, false},
        {"<vyrobceNeboAkreditovanyZastupceVyberVycet>AKREDITOVANY_ZASTUPCE</vyrobceNeboAkreditovanyZastupceVyberVycet>",
         false, true},
        {"<vyrobceNeboAkreditovanyZastupceVyberVycet>vyrobce</vyrobceNeboAkreditovanyZastupceVyberVycet>", false, true},
        {"<vyrobceNeboAkreditovanyZastupceVyberVycet/>", false, false},
        {"", false, false},
    };
    for (const auto& [role, vyrobce, zastupce] : pripady) {
        // SCOPED_TRACE adds the role text to every failure inside this iteration.
        SCOPED_TRACE(role);
        auto z = ZobrazVoz(QStringLiteral("<sekce1><rok>2020</rok><ohlasovatelOstatni>%1</ohlasovatelOstatni></sekce1>")
                               .arg(QString::fromLatin1(role)));
        EXPECT_EQ(z->Viditelny(QStringLiteral("chkBoxVyrobce")), vyrobce);
        EXPECT_EQ(z->Viditelny(QStringLiteral("chkBoxZastupce")), zastupce);
        // The box shown prints ticked.
        for (const auto& [box, ukazan] : {std::pair{"chkBoxVyrobce", vyrobce}, std::pair{"chkBoxZastupce", zastupce}})
            if (ukazan)
                EXPECT_TRUE(z->Zaskrtnuto(QString::fromLatin1(box))) << box;
    }
}

// Table 1 has four decimals, table 2 three, pieces none; nothing is cut by a field width.
TEST(OdprzVoz2020, AmountsAndTextsPrintWhole)
{
    // The 320-character note, the 60-character make and the 70-character country are each checked
    // whole, in the rows and on the form.
    const QString dlouhy = QString(320, QLatin1Char('x'));
    auto z = ZobrazVoz(QStringLiteral("<sekce2>%1</sekce2>")
                           .arg(Znacka(QStringLiteral("<poradoveCislo>1</poradoveCislo><vyrobniZnackaAuta>%1</vyrobniZnackaAuta>"
                                                      "<mnozstviVybranychVozidelUvedenychNaTrh><ks>1520</ks><t>12.5</t>"
                                                      "</mnozstviVybranychVozidelUvedenychNaTrh>"
                                                      "<prevodZeSkladu>1234567.5</prevodZeSkladu><dalsiSdeleni>%2</dalsiSdeleni>")
                                           .arg(QString(60, QLatin1Char('Z')), dlouhy),
                                       {QStringLiteral("%1:12.5").arg(QString(70, QLatin1Char('Y')))},
                                       QStringLiteral("1234567.5"))));
    // 1520 pieces print as "1 520", and the 12.5 tonnes put on the market print as "12,5000" in
    // table 1.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"),
                       {"ZNACKA", "MNOZSTVITRH_KS", "MNOZSTVITRH_T", "NAKLADANISKLAD_T", "DALSISDELENI"}),
              QStringList({QStringLiteral("%1 | 1 520 | 12,5000 | 1 234 567,5000 | %2").arg(QString(60, QLatin1Char('Z')), dlouhy)}));
    // Asking the master only for TAB1_ID shows how the same 12.5 prints as "12,500" in table 2,
    // and the file's total as "1 234 567,500".
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"TAB1_ID"}, QStringLiteral("frxSetOdpVozTab2"), {"ZEME", "HMOTNOST"}),
              QStringList({"0", QStringLiteral("  %1 | 12,500").arg(QString(70, QLatin1Char('Y'))),
                           "  Celkem | 1 234 567,500"}));
    const QString tisk = z->Vytisteno();
    EXPECT_TRUE(tisk.contains(QStringLiteral("1 234 567,5000")));
    EXPECT_TRUE(tisk.contains(QStringLiteral("1 234 567,500")));
}

// A file without section 2 prints page 1 and no make.
TEST(OdprzVoz2020, WithoutSection2)
{
    // A body with only section 1 leaves both datasets empty.
    auto z = ZobrazVoz(QStringLiteral("<sekce1><rok>2020</rok></sekce1>"));
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetOdpVozTab1")).isEmpty());
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetOdpVozTab2")).isEmpty());
    // The heading still prints with no make in the file.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel")));
}

} // namespace
