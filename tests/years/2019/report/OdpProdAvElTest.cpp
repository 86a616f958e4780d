// The 2019 electrical-equipment and end-of-life vehicle processing reports: the fixtures
// against their printed values, the establishment lines the forms set themselves, the list
// rules (six decimals and the equipment group, three decimals and the vehicle make) and the
// pages shown per section.
#include "tests/years/2019/report/Rok2019.h"

#include <gtest/gtest.h>

namespace {

// Compares each name/value pair with the rendered variable and names the variable on failure.
// Names are read as Latin-1 and values as UTF-8 for their Czech letters.
void OcekavejPromenne(const TZobrazeni& pZ, const std::vector<std::pair<const char*, const char*>>& pHodnoty)
{
    for (const auto& [nazev, hodnota] : pHodnoty)
        EXPECT_EQ(pZ.Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}

// Renders a 2019 report with root element pKoren and body pObsah, always stored as f.xml in the
// given TSoubory. No section 1 is added, so the caller writes one.
std::unique_ptr<TZobrazeni> ZobrazForm(TSoubory& pSoubory, const char* pKoren, const QString& pObsah)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("f.xml"), Hlaseni2019Xml(QString::fromLatin1(pKoren), pObsah)));
}

// Builds section 1 with a fixed establishment (IČZ CZA00456, street Polní, Brno, ORP 6202).
// pAdresaCr is placed right after the street element, so the cases vary only the house numbers.
QString Provozovna(const QString& pAdresaCr)
{
    return QStringLiteral("<sekce1><rok>2019</rok><provozovna><icz><icz>CZA00456</icz></icz><nazev>Dílna</nazev><adresa>"
                          "<adresaVyber><adresaNonIszr><adresaCr><ulice>Polní</ulice>%1<zujNazev>Brno</zujNazev>"
                          "<psc>60200</psc><zujKod>582786</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>"
                          "<orp>6202</orp></provozovna></sekce1>")
        .arg(pAdresaCr);
}

// Renders the electrical-equipment fixture and checks page 1, the four list rows and the printed
// text.
TEST(OdpProdEl2019, Fixture)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_PROD_EL.xml")));
    OcekavejPromenne(*z, {
        {"Rok", "2019"},
        {"OrpKod", "6202"},
        {"puvIc", "SK2020354187"},
        {"puvNazev", "Recykla Slovakia s.r.o."},
        {"puvUlice", "Purkyňova 2845/101a"},
        {"proCislo", "CZB00412"},
        {"proNazev", "Dílna Jihlava"},
        {"proUlice", "Havlíčkova 1583/12"},
        {"proMisto", "Jihlava"},
        {"proPsc", "60200"},
        {"proZuj", "586846"},
        {"proOrp", "6202"},
        {"proVyplnil", "Jana Dvořáková"},
        {"proPozn", "Údaje za celý rok, sběrný dvůr Žabovřesky."},
    });
    // Radky joins the chosen columns with " | ". Amounts carry six decimals, the minus column
    // stays empty where a plus is given, and the equipment group prints as the given text ("3",
    // "4b").
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_ELSKUP", "MNOZSTVI_PLUS",
                                                        "MNOZSTVI_MINUS", "ZPUSOBNAKL", "CISLO_OSVEDCENI"}),
              QStringList({"1 | 130205 | O | 3 | 183,895000 |  | R12 | OS-2015-041",
                           "2 | 130205 | O | 3 | 916,950000 |  | D1 | OS-2018-117",
                           "3 | 170405 | N | 4b | 779,695000 |  | R5 | OS-2015-041",
                           "4 | 170405 | N | 4b | 443,932000 |  | AN3 | OS-2018-117"}));
    // Only page 1 and the list page are shown.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    const QString text = z->Vytisteno();
    // The print must also carry a partner name that none of the checked variables holds.
    for (const char* t : {"Příloha č. 8 k vyhlášce č. 352/2005 Sb.", "Müller Entsorgung GmbH", "916,950000", "Dílna Jihlava"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// The establishment's street by its numbers, the minus column without a plus one, and a file
// without section 2 printing page 1 only.
TEST(OdpProdEl2019, EstablishmentAndRows)
{
    TSoubory soubory;
    // Traced: house number 12 gives "Polní 12", orientation number 3 alone gives "Polní 3", both
    // give "Polní 12/3a" with the letter kept, and neither gives the street alone.
    const char* const ulice[][2] = {{"<cisloPopisne>12</cisloPopisne>", "Polní 12"},
                                    {"<cisloOrientacni>3</cisloOrientacni>", "Polní 3"},
                                    {"<cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>", "Polní 12/3a"},
                                    {"", "Polní"}};
    for (const auto& u : ulice) {
        auto z = ZobrazForm(soubory, "F_ODP_PROD_EL", Provozovna(QString::fromLatin1(u[0])));
        EXPECT_EQ(z->Var(QStringLiteral("proUlice")), QString::fromUtf8(u[1])) << u[0];
        EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QStringLiteral("CZA00456"));
        // These files have no section 2, so only Page1 is expected.
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
    }
    // One waste with two balance rows. The first has only zTohoPodleSloupce8 0.25, which lands in
    // the minus column as 0,250000 with plus empty. The second has celkem 2 and a column-8 value
    // of 1: plus shows 2 and minus stays empty because a plus is present.
    auto z = ZobrazForm(soubory, "F_ODP_PROD_EL",
                        QStringLiteral("<sekce1><rok>2019</rok></sekce1><sekce2><odpadSeq><katalogoveCisloOdpadu><kod>160213</kod>"
                                       "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
                                       "<oznaceniSkupiny>1</oznaceniSkupiny><bilanceSeq><mnozstviOdpadu><zTohoPodleSloupce8>0.25"
                                       "</zTohoPodleSloupce8></mnozstviOdpadu></bilanceSeq><bilanceSeq><mnozstviOdpadu><celkem>2"
                                       "</celkem><zTohoPodleSloupce8>1</zTohoPodleSloupce8></mnozstviOdpadu></bilanceSeq>"
                                       "</odpadSeq></sekce2>"));
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ODP_ELSKUP", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS"}),
              QStringList({"1 |  | 0,250000", "1 | 2 | "}));
    // Section 1 here has no establishment, so proCislo must be empty.
    EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QString());
}

// Renders the vehicle fixture. The p4 and p5 amounts carry three decimals, while p4_radek1 is a
// count and prints without decimals.
TEST(OdpProdAv2019, Fixture)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_PROD_AV.xml")));
    OcekavejPromenne(*z, {
        {"Rok", "2019"},
        {"proCislo", "CZB00412"},
        {"proNazev", "Provozovna Brno-Řečkovice"},
        {"proOrp", "6202"},
        {"proPovoleni", "ANO"},
        {"proIppc", "MZP/2017/550/123"},
        {"p4_radek1", "53"},
        {"p4_radek2", "838,558"},
        {"p4_radek8", "371,433"},
        {"p4_radek13", "226,551"},
        {"p4_radek15", "464,648"},
        {"p5_radek1", "567,246"},
        {"p5_radek5", "831,847"},
        {"p5_radek6_1", "57,651"},
        {"p5_radek10_3", "294,100"},
    });
    // List 2: the make names the waste, the vehicle count stands in column 9 only without a
    // certificate; list 3: the certificate.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), {"ID", "ODP_KATALOG", "ODP_NAZEV", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS",
                                                          "ZPUSOBNAKL", "SLOUPEC9"}),
              QStringList({"1 | 170405 | Škoda | 60,360 |  | R5 | OS-2015-041", "2 | 170405 | Škoda | 342,232 |  | AN3 | OS-2018-117",
                           "3 | 150101 | Renault | 691,208 |  | R4 | OS-2015-041", "4 | 150101 | Renault | 199,493 |  | R12 | OS-2018-117"}));
    // List 3 rows fill frsetOdpProd, and there SLOUPEC9 holds the certificate number.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_KATALOG", "MNOZSTVI_PLUS", "SLOUPEC9"}),
              QStringList({"1 | 200301 | 740,916 | OS-2015-041", "2 | 200301 | 16,176 | OS-2018-117",
                           "3 | 160103 | 612,337 | OS-2015-041", "4 | 160103 | 656,893 | OS-2018-117"}));
    // Five pages: page 1, the two list pages and the pages of sections 4 and 5.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    const QString text = z->Vytisteno();
    for (const char* t : {"Příloha č. 4 k vyhlášce č. 352/2008 Sb.", "Renault", "294,100", "Mariahilfer Straße 45"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// Section 2 with list 3 only keeps both list pages; a file without sections 4 and 5 hides
// their pages; the vehicle count in column 9 of list 2 without a certificate.
TEST(OdpProdAv2019, ListsAndPages)
{
    TSoubory soubory;
    // Only list 3 is given. Category O_N prints as "O/N". The plus 1234,56789, written with a
    // decimal comma, is rounded to three decimals and grouped as "1 234,568".
    auto z = ZobrazForm(soubory, "F_ODP_PROD_AV",
                        QStringLiteral("<sekce1><rok>2019</rok></sekce1><sekce2><odpadList3Seq><katalogoveCisloOdpadu><kod>200301</kod>"
                                       "<nazev>Směsný</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N"
                                       "</kategorieOdpaduVyberVycet><bilanceSeq><mnozstviOdpadu><plus>1234,56789</plus>"
                                       "</mnozstviOdpadu></bilanceSeq></odpadList3Seq></sekce2>"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_PLUS"}),
              QStringList({"O/N | Směsný | 1 234,568"}));
    // No list 2 item is given, so the vehicle dataset must have no rows.
    EXPECT_TRUE(z->Radky(QStringLiteral("frsetOdpProdAv")).isEmpty());

    // A list 2 item with an empty make element is expected to print the catalogue name
    // "Autovraky". Minus 1520 prints as "1 520", and with no certificate, column 9 holds the
    // vehicle count 7.
    auto s = ZobrazForm(soubory, "F_ODP_PROD_AV",
                        QStringLiteral("<sekce1><rok>2019</rok></sekce1><sekce2><odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod>"
                                       "<nazev>Autovraky</nazev></katalogoveCisloOdpadu><tovarniZnackaAutovraku/><bilanceSeq>"
                                       "<mnozstviOdpadu><minus>1520</minus></mnozstviOdpadu>"
                                       "<pocetKusuSesbiranychAutovraku>7</pocetKusuSesbiranychAutovraku></bilanceSeq>"
                                       "</odpadList2Seq></sekce2>"));
    EXPECT_EQ(s->Radky(QStringLiteral("frsetOdpProdAv"), {"ODP_NAZEV", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS", "SLOUPEC9"}),
              QStringList({"Autovraky |  | 1 520 | 7"}));
    // With no sections 2, 4 or 5, only page 1 is expected.
    EXPECT_EQ(ZobrazForm(soubory, "F_ODP_PROD_AV", QStringLiteral("<sekce1><rok>2019</rok></sekce1>"))->ViditelneStrany(),
              QStringList({"Page1"}));
}

} // namespace
