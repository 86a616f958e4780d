// The 2020 end-of-life vehicle and electrical-equipment production reports: their
// establishment (numbered by its IČZ, no zero-report line), the vehicle make against the
// catalogue name, the collected count in column 9, the equipment group in every row of its
// waste, the amounts of lists 4 and 5.
#include "tests/years/2020/report/Rok2020.h"

#include <gtest/gtest.h>

namespace {

// The columns read from each dataset row, in this order. Radky joins them with " | ", and an empty
// field leaves nothing between the separators.
const QStringList kPoleAv = {"ID", "ODP_KATALOG", "ODP_NAZEV", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS", "PARTNER", "SLOUPEC9"};

TEST(OdpProdAv2020, FixtureIsFilledAsPrinted)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODP_PROD_AV.xml")));
    // The establishment number here is its IČZ, and the zero-report line is empty.
    const std::pair<const char*, const char*> promenne[] = {
        {"Rok", "2020"},
        {"OrpNazev", "Plzeň"},
        // A foreign reporter prints its address lines whole.
        {"puvIc", "DE287451903"},
        {"puvUlice", "Regensburger Straße 114"},
        {"puvZuj", "Německo"},
        {"proCislo", "CZP00912"},
        {"proNazev", "Zařízení ke sběru a zpracování autovraků Plzeň – Křimice"},
        {"proUlice", "Vejprnická 56/9"},
        {"proPovoleni", "ANO"},
        {"proIPPC", "MZPR3KTT5Q2W"},
        {"proNuloveHlaseni", ""},
        {"p4_radek1", "287"},
        {"p4_radek2", "315,620"},
        {"p5_radek1", "240,300"},
    };
    for (const auto& [nazev, hodnota] : promenne)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The state line is shown because the reporter is foreign.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("memPuvStat")));
    // List 2 (vehicles) has three rows in the fixture.
    const QStringList list2 = z->Radky(QStringLiteral("frsetOdpProdAv"), kPoleAv);
    ASSERT_EQ(list2.size(), 3);
    // The make names the vehicle; the first certificate wins over the collected count.
    EXPECT_EQ(list2[0], QStringLiteral("1 | 160104 | Škoda | 312,450 |  | (Firma) 28135041, 1005544332, Šrédr Západ s.r.o., "
                                       "Tyršova 2301/62, Plzeň, 30100, 554791 | AV/2013/0081"));
    // Only the first three fields, ID, code and make, are compared.
    EXPECT_EQ(list2[2].section(QStringLiteral(" | "), 0, 2), QStringLiteral("3 | 160103 | Volkswagen"));
    // List 3 uses its own dataset. Its single row has a foreign partner, printed as a type in
    // brackets followed by the country code and name.
    const QStringList list3 = z->Radky(QStringLiteral("frsetOdpProd"), kPoleAv);
    ASSERT_EQ(list3.size(), 1);
    EXPECT_EQ(list3[0], QStringLiteral("1 | 160601 | Olověné akumulátory | 4,120 |  | (Zahraniční subjekt) PL Polsko | AV/2014/0005"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
}

// The make element is empty, so the name falls back to the catalogue's. With no certificate,
// column 9 carries the count of collected vehicles.
TEST(OdpProdAv2020, MakeOrCatalogueNameAndCollectedCount)
{
    TSoubory soubory;
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("av.xml"),
        Xml2020(QStringLiteral("F_ODP_PROD_AV"),
                QStringLiteral("<sekce1><rok>2020</rok></sekce1><sekce2><odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod>"
                               "<nazev>Autovraky</nazev></katalogoveCisloOdpadu><tovarniZnackaAutovraku/><bilanceSeq>"
                               "<mnozstviOdpadu><plus>1.5</plus></mnozstviOdpadu><pocetKusuSesbiranychAutovraku>12"
                               "</pocetKusuSesbiranychAutovraku></bilanceSeq></odpadList2Seq><odpadList3Seq>"
                               "<katalogoveCisloOdpadu><kod>160601</kod><nazev>Akumulátory</nazev></katalogoveCisloOdpadu>"
                               "<bilanceSeq><mnozstviOdpadu><minus>2</minus></mnozstviOdpadu><pocetKusuSesbiranychAutovraku>5"
                               "</pocetKusuSesbiranychAutovraku></bilanceSeq></odpadList3Seq></sekce2>"))));
    // The amount 1.5 prints with three decimals as 1,500, and 12 lands in column 9.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), kPoleAv), QStringList({"1 | 160104 | Autovraky | 1,500 |  |  | 12"}));
    // A minus amount of 2 prints as written. The count 5 given in a list-3 row does not reach
    // column 9.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleAv), QStringList({"1 | 160601 | Akumulátory |  | 2 |  | "}));
    // With lists 2 and 3 filled, pages 2 and 3 print beside the header.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3"}));
}

// The establishment is numbered by its IČZ, and no zero-report text is printed.
TEST(OdpProdEl2020, GroupInEveryRowOfItsWaste)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODP_PROD_EL.xml")));
    EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QStringLiteral("CZM00318"));
    EXPECT_EQ(z->Var(QStringLiteral("proUlice")), QStringLiteral("Hamerská 512/16"));
    EXPECT_EQ(z->Var(QStringLiteral("proNuloveHlaseni")), QString());
    // Amounts in this report print with six decimals.
    const QStringList radky = z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_KATALOG", "ODP_ELSKUP", "MNOZSTVI_PLUS"});
    ASSERT_GE(radky.size(), 3);
    // The first two rows belong to the same waste 160211 and both repeat its group 1. The third
    // waste carries group 4a.
    EXPECT_EQ(radky[0], QStringLiteral("1 | 160211 | 1 | 84,215000"));
    EXPECT_EQ(radky[1], QStringLiteral("2 | 160211 | 1 | 83,900000"));
    EXPECT_EQ(radky[2], QStringLiteral("3 | 160214 | 4a | 12,600000"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));

    // A file holding only the year prints the header page alone.
    TSoubory soubory;
    auto bez = Zobraz(soubory.Zapis(QStringLiteral("el.xml"),
                                    Xml2020(QStringLiteral("F_ODP_PROD_EL"), QStringLiteral("<sekce1><rok>2020</rok></sekce1>"))));
    EXPECT_EQ(bez->ViditelneStrany(), QStringList({"Page1"}));
}

} // namespace
