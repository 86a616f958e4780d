// The 2018 electrical-equipment and end-of-life vehicle processing reports: the fixtures
// against their printed values, the establishment block (its IČZ, address, ORP), the permit
// of the vehicle form, and the list rules (six decimals and the equipment group; three
// decimals, the vehicle make and the vehicle count in column 9).
#include "tests/years/2018/report/Rok2018.h"

namespace {

// Builds a sekce1 for the year 2018 whose provozovna element starts with the given markup and
// always ends with the fixed name "Dílna" and ORP 6202. That fixed tail is why every case below
// expects proNazev "Dílna" and proOrp "6202".
QString Provozovna(const QString& pObsah)
{
    // The markup goes in raw through arg, so it must be well-formed XML. For example, "<icz/>"
    // yields "<provozovna><icz/><nazev>Dílna</nazev><orp>6202</orp></provozovna>".
    return QStringLiteral("<sekce1><rok>2018</rok><provozovna>%1<nazev>Dílna</nazev><orp>6202</orp></provozovna>"
                          "</sekce1>")
        .arg(pObsah);
}

TEST(OdpProdEl2018, Fixture)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODP_PROD_EL.xml")));
    // Each pair is a report variable and its expected printed text. The pro* variables carry the
    // establishment block: its IČZ, street, place, postcode, ZÚJ code and ORP.
    OcekavejPromenne(*z, {
        {"Rok", "2018"},
        {"OrpKod", "6202"},
        {"proCislo", "CZB00412"},
        {"proNazev", "Dílna Jihlava"},
        {"proUlice", "Havlíčkova 1583/12"},
        {"proMisto", "Jihlava"},
        {"proPsc", "60200"},
        {"proZuj", "586846"},
        {"proOrp", "6202"},
        {"proVyplnil", "Jana Dvořáková"},
    });
    // Radky reads the named dataset's rows as the given columns joined by " | ". An empty column
    // leaves nothing between the separators, as in "183,895000 |  | R12", where there is no minus
    // amount. Amounts carry six decimals, and ODP_ELSKUP holds the group, "3" or "4b".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_ELSKUP", "MNOZSTVI_PLUS",
                                                        "MNOZSTVI_MINUS", "ZPUSOBNAKL", "CISLO_OSVEDCENI"}),
              QStringList({"1 | 130205 | O | 3 | 183,895000 |  | R12 | OS-2015-041",
                           "2 | 130205 | O | 3 | 916,950000 |  | D1 | OS-2018-117",
                           "3 | 170405 | N | 4b | 779,695000 |  | R5 | OS-2015-041",
                           "4 | 170405 | N | 4b | 443,932000 |  | AN3 | OS-2018-117"}));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    // The printed text ends with "Strana č.2 ze 2", which matches the two visible pages checked
    // just above.
    const QString text = z->Vytisteno();
    for (const char* t : {"Příloha č. 8 k vyhlášce č. 352/2005 Sb.", "a o produkci a nakládání s odpady", "Dílna Jihlava",
                          "916,950000", "Strana č.2 ze 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// The establishment block on both forms: the IČZ when given, the street by its numbers, the
// four address lines only with an address; the minus column without a plus one.
TEST(OdpProdEl2018, EstablishmentAndRows)
{
    // One TSoubory serves every case, and Zobraz2018 writes each generated file through it.
    TSoubory soubory;
    struct TPripad
    {
        const char* provozovna;
        std::vector<std::pair<const char*, const char*>> hodnoty;
    };
    // The first case gives a full Czech address: cisloPopisne 12 and cisloOrientacni 3a join the
    // street as "Polní 12/3a". The second case has an empty icz and no address, so proCislo and
    // the address lines stay empty while the name and ORP still come from the fixed tail.
    const TPripad pripady[] = {
        {"<icz><icz>CZA00456</icz></icz><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Polní</ulice>"
         "<cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni><zujNazev>Brno</zujNazev><psc>60200</psc>"
         "<zujKod>582786</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>",
         {{"proCislo", "CZA00456"}, {"proUlice", "Polní 12/3a"}, {"proMisto", "Brno"}, {"proPsc", "60200"}, {"proZuj", "582786"},
          {"proNazev", "Dílna"}, {"proOrp", "6202"}}},
        {"<icz/>", {{"proCislo", ""}, {"proUlice", ""}, {"proMisto", ""}, {"proNazev", "Dílna"}, {"proOrp", "6202"}}},
    };
    // Both roots run the same cases, because the establishment block is expected to print the same
    // on both forms.
    for (const char* koren : {"F_ODP_PROD_EL", "F_ODP_PROD_AV"})
        for (const TPripad& p : pripady) {
            SCOPED_TRACE(std::string(koren) + " " + p.provozovna);
            auto z = Zobraz2018(soubory, koren, Provozovna(QString::fromUtf8(p.provozovna)));
            OcekavejPromenne(*z, p.hodnoty);
            // Only sekce1 is given, so every other page is expected to be hidden.
            EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
        }
    // The file has three bilanceSeq entries under one waste. The first has only zTohoPodleSloupce8
    // 0.125, the second celkem 1234.5, and the third celkem 12.
    auto z = Zobraz2018(soubory, "F_ODP_PROD_EL",
                        QStringLiteral("<sekce1><rok>2018</rok></sekce1><sekce2><odpadSeq><katalogoveCisloOdpadu><kod>160213</kod>"
                                       "<nazev>Vyřazená zařízení</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N"
                                       "</kategorieOdpaduVyberVycet><oznaceniSkupiny>5</oznaceniSkupiny>"
                                       "<bilanceSeq><mnozstviOdpadu><zTohoPodleSloupce8>0.125</zTohoPodleSloupce8>"
                                       "</mnozstviOdpadu></bilanceSeq><bilanceSeq><mnozstviOdpadu><celkem>1234.5</celkem>"
                                       "</mnozstviOdpadu></bilanceSeq><bilanceSeq><mnozstviOdpadu><celkem>12</celkem>"
                                       "</mnozstviOdpadu></bilanceSeq></odpadSeq></sekce2>"));
    // Each bilanceSeq becomes one row that repeats the waste's name and group 5. A
    // zTohoPodleSloupce8 value lands in the minus column as "0,125000". A celkem value lands in
    // the plus column: 1234.5 prints as "1 234,500000", with a space between thousands, and 12 is
    // expected as plain "12".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ODP_NAZEV", "ODP_ELSKUP", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS"}),
              QStringList({"Vyřazená zařízení | 5 |  | 0,125000", "Vyřazená zařízení | 5 | 1 234,500000 | ",
                           "Vyřazená zařízení | 5 | 12 | "}));
}

TEST(OdpProdAv2018, Fixture)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODP_PROD_AV.xml")));
    // Vehicle amounts carry three decimals, such as "838,558", while the count p4_radek1 prints as
    // the whole number "53". A permit prints as ANO, together with its IPPC number.
    OcekavejPromenne(*z, {
        {"Rok", "2018"},
        {"proCislo", "CZB00412"},
        {"proNazev", "Provozovna Brno-Řečkovice"},
        {"proOrp", "6202"},
        {"proPovoleni", "ANO"},
        {"proIppc", "MZP/2017/550/123"},
        {"p4_radek1", "53"},
        {"p4_radek2", "838,558"},
        {"p4_radek8", "371,433"},
        {"p4_radek15", "464,648"},
        {"p5_radek1", "567,246"},
        {"p5_radek6_1", "57,651"},
        {"p5_radek10_3", "294,100"},
    });
    // List 2: the make names the waste; list 3: its own numbering from 1.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), {"ID", "ODP_KATALOG", "ODP_NAZEV", "MNOZSTVI_PLUS", "ZPUSOBNAKL",
                                                          "SLOUPEC9"}),
              QStringList({"1 | 160104 | Škoda | 60,360 | R5 | OS-2015-041", "2 | 160104 | Škoda | 342,232 | AN3 | OS-2018-117",
                           "3 | 160106 | Renault | 691,208 | R4 | OS-2015-041", "4 | 160106 | Renault | 199,493 | R12 | OS-2018-117"}));
    // List 3 goes to frsetOdpProd with its own numbering from 1. Its SLOUPEC9 holds the
    // certificate number, as list 2's does in this fixture.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_KATALOG", "MNOZSTVI_PLUS", "SLOUPEC9"}),
              QStringList({"1 | 160107 | 740,916 | OS-2015-041", "2 | 160107 | 16,176 | OS-2018-117",
                           "3 | 160103 | 612,337 | OS-2015-041", "4 | 160103 | 656,893 | OS-2018-117"}));
    // All five pages are shown here, which the reduced file below is compared against.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    const QString text = z->Vytisteno();
    for (const char* t : {"Příloha č. 4 k vyhlášce č. 352/2008 Sb.", "Renault", "294,100", "Mariahilfer Straße 45"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// List 2 without a certificate gives the vehicle count in column 9, list 3 leaves it empty;
// amounts with three decimals; pages of the sections the file leaves out are hidden; no
// permit prints NE.
TEST(OdpProdAv2018, ListsPagesAndPermit)
{
    TSoubory soubory;
    // One balance with plus 1234.5 and a count of 7 is placed in both list 2 and list 3 through
    // the two %1 markers.
    const QString bilance = QStringLiteral("<bilanceSeq><mnozstviOdpadu><plus>1234.5</plus></mnozstviOdpadu>"
                                           "<pocetKusuSesbiranychAutovraku>7</pocetKusuSesbiranychAutovraku></bilanceSeq>");
    auto z = Zobraz2018(soubory, "F_ODP_PROD_AV",
                        QStringLiteral("<sekce1><rok>2018</rok><provozovnaOstatni/></sekce1><sekce2><odpadList2Seq>"
                                       "<katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev></katalogoveCisloOdpadu>"
                                       "<tovarniZnackaAutovraku/>%1</odpadList2Seq><odpadList3Seq><katalogoveCisloOdpadu>"
                                       "<kod>160104</kod><nazev>Autovraky</nazev></katalogoveCisloOdpadu>%1</odpadList3Seq>"
                                       "</sekce2><sekce4><pocetAHmotnost><pocetVybranychAutovraku>1234</pocetVybranychAutovraku>"
                                       "<celkovaHmotnost>12.5</celkovaHmotnost></pocetAHmotnost><plneniCilu>"
                                       "<opetovnePouzitiAVyuziti>95,2</opetovnePouzitiAVyuziti></plneniCilu></sekce4>")
                            .arg(bilance));
    // List 2 has no certificate, so its column 9 carries the count 7. The amount prints with three
    // decimals as "1 234,500".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), {"ID", "ODP_NAZEV", "MNOZSTVI_PLUS", "SLOUPEC9"}),
              QStringList({"1 | Autovraky | 1 234,500 | 7"}));
    // The same balance in list 3 leaves column 9 empty.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "MNOZSTVI_PLUS", "SLOUPEC9"}), QStringList({"1 | 1 234,500 | "}));
    // The count 1234 prints as "1 234" without decimals, and the weight 12.5 prints as "12,500".
    // The share, written in the file with a comma as 95,2, prints as "95,200". Row 3 is absent
    // from the file and stays empty. With no permit, NE prints and the IPPC number is empty.
    OcekavejPromenne(*z, {{"p4_radek1", "1 234"}, {"p4_radek2", "12,500"}, {"p4_radek14", "95,200"}, {"p4_radek3", ""},
                          {"proPovoleni", "NE"}, {"proIppc", ""}});
    // Page5, shown for the fixture, is hidden for this file.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    // A file that holds only sekce1 shows Page1 alone.
    EXPECT_EQ(Zobraz2018(soubory, "F_ODP_PROD_AV", QStringLiteral("<sekce1><rok>2018</rok></sekce1>"))->ViditelneStrany(),
              QStringList({"Page1"}));
}

} // namespace
