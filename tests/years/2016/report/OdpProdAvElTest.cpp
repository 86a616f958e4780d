// The 2016 end-of-life vehicle and electrical-equipment production reports: their fixtures,
// the establishment of the family header (IČP before IČZ), the vehicle make naming the
// waste, the vehicle count in column 9, three decimals in the vehicle report and six with
// the equipment group in the electrical one, and the lists hidden without section 2.
#include "tests/years/2016/report/Rok2016.h"

#include <gtest/gtest.h>

namespace {

// Radky joins these fields with " | " in this order; SLOUPEC9 holds column 9, which carries either
// the vehicle count or the certificate number.
const QStringList kPoleAv = {"ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_PLUS",
                             "MNOZSTVI_MINUS", "ZPUSOBNAKL", "PARTNER", "SLOUPEC9"};

// Both IČP and IČZ are given so the header's choice between them shows; the integrated permit's
// pid turns into proPovoleni "ANO" and proIPPC.
const QString kSekce1 = QStringLiteral(
    "<rok>2016</rok><provozovna><icp><icp>1009876543</icp></icp><icz><icz>CZB00412</icz></icz>"
    "<nazev>Linka</nazev></provozovna><provozovnaOstatni><integrovanePovoleni><pid>P-1</pid>"
    "</integrovanePovoleni></provozovnaOstatni>");

// A single partner under index 1; a row that names index 1 prints it as "IČ, name, town", for
// example "12345678, Šrot a.s., Brno".
const QString kPartneri = QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>12345678</ic>"
                                         "<nazev>Šrot a.s.</nazev><obecNazev>Brno</obecNazev></subjekt></partner>"
                                         "</partnerSeq>");

TEST(OdpProdAv2016, VehicleListsAndHeader)
{
    TSoubory soubory;
    // Two list-2 rows, the first with a make and a partner and the second with a certificate, one
    // list-3 row, and a section-4 vehicle total, plus section 1 and the partners.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("av.xml"),
        Xml2016(QStringLiteral("F_ODP_PROD_AV"),
                QStringLiteral("<sekce1>%1</sekce1><sekce2>"
                               "<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev>"
                               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
                               "<tovarniZnackaAutovraku>Škoda</tovarniZnackaAutovraku>"
                               "<bilanceSeq><mnozstviOdpadu><plus>1234.5</plus></mnozstviOdpadu><partnerIndex>1</partnerIndex>"
                               "<pocetKusuSesbiranychAutovraku>49</pocetKusuSesbiranychAutovraku></bilanceSeq>"
                               "</odpadList2Seq>"
                               "<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev>"
                               "</katalogoveCisloOdpadu><bilanceSeq><mnozstviOdpadu><minus>2</minus></mnozstviOdpadu>"
                               "<osvedceniPo01012016><cisloOsvedceni>OS-1</cisloOsvedceni></osvedceniPo01012016>"
                               "<pocetKusuSesbiranychAutovraku>3</pocetKusuSesbiranychAutovraku></bilanceSeq>"
                               "</odpadList2Seq>"
                               "<odpadList3Seq><katalogoveCisloOdpadu><kod>160601</kod><nazev>Olověné akumulátory</nazev>"
                               "</katalogoveCisloOdpadu><bilanceSeq><mnozstviOdpadu><plus>0.25</plus></mnozstviOdpadu>"
                               "<pocetKusuSesbiranychAutovraku>7</pocetKusuSesbiranychAutovraku></bilanceSeq>"
                               "</odpadList3Seq>%2</sekce2>"
                               "<sekce4><pocetAHmotnost><pocetVybranychAutovraku>1520</pocetVybranychAutovraku>"
                               "</pocetAHmotnost></sekce4>")
                    .arg(kSekce1, kPartneri))));
    // The family header numbers the establishment by its IČP.
    EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QStringLiteral("1009876543"));
    EXPECT_EQ(z->Var(QStringLiteral("proNazev")), QStringLiteral("Linka"));
    EXPECT_EQ(z->Var(QStringLiteral("proPovoleni")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Var(QStringLiteral("proIPPC")), QStringLiteral("P-1"));
    // 1520 prints as "1 520" with a space between thousands and no decimals, as whole numbers do;
    // in the list-2 rows 1234.5 becomes "1 234,500" while the minus amount 2 stays "2".
    EXPECT_EQ(z->Var(QStringLiteral("p4_radek1")), QStringLiteral("1 520"));
    // The make names the waste; without a certificate column 9 holds the vehicle count; the
    // other list prints no count.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), kPoleAv),
              QStringList({"1 | 160104 | N | Škoda | 1 234,500 |  |  | 12345678, Šrot a.s., Brno | 49",
                           "2 | 160104 |  | Autovraky |  | 2 |  |  | OS-1"}));
    // The list-3 row lands in frsetOdpProd: its count of 7 does not appear in column 9, and 0.25
    // prints with three decimals as "0,250".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleAv),
              QStringList({"1 | 160601 |  | Olověné akumulátory | 0,250 |  |  |  | "}));
    // With sections 2 and 4 present and no others, four pages print.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
}

TEST(OdpProdEl2016, EquipmentRowsAndHiddenList)
{
    TSoubory soubory;
    // One group-1 equipment waste with two balances: the first has a total, a column-8 share and a
    // partner, and the second has only a column-8 amount.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("el.xml"),
        Xml2016(QStringLiteral("F_ODP_PROD_EL"),
                QStringLiteral("<sekce1>%1</sekce1><sekce2><odpadSeq><katalogoveCisloOdpadu><kod>160213</kod>"
                               "<nazev>Vyřazená zařízení</nazev></katalogoveCisloOdpadu><oznaceniSkupiny>1</oznaceniSkupiny>"
                               "<bilanceSeq><mnozstviOdpadu><celkem>0.5</celkem><zTohoPodleSloupce8>0.2</zTohoPodleSloupce8>"
                               "</mnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq>"
                               "<bilanceSeq><mnozstviOdpadu><zTohoPodleSloupce8>3</zTohoPodleSloupce8></mnozstviOdpadu>"
                               "</bilanceSeq></odpadSeq>%2</sekce2>")
                    .arg(kSekce1, kPartneri))));
    EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QStringLiteral("1009876543"));
    // When a total is given it fills MNOZSTVI_PLUS with six decimals ("0,500000") and the 0.2 of
    // column 8 is dropped. Without a total, the column-8 amount goes to MNOZSTVI_MINUS ("3").
    // Every row repeats the group, and only the row that names an index gets a partner.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_ELSKUP", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS", "PARTNER"}),
              QStringList({"1 | 1 | 0,500000 |  | 12345678, Šrot a.s., Brno", "2 | 1 |  | 3 | "}));

    // The same section 1 without any section 2 shows that the lists hide when there are no rows.
    auto bez = Zobraz(soubory.Zapis(QStringLiteral("el2.xml"),
                                    Xml2016(QStringLiteral("F_ODP_PROD_EL"), QStringLiteral("<sekce1>%1</sekce1>").arg(kSekce1))));
    EXPECT_EQ(bez->ViditelneStrany(), QStringList({"Page1"}));
}

TEST(OdpProdAvEl2016, FixturesAreFilled)
{
    auto av = Zobraz(Fixture2016(QStringLiteral("F_ODP_PROD_AV.xml")));
    EXPECT_EQ(av->Var(QStringLiteral("proCislo")), QStringLiteral("1009876543"));
    EXPECT_EQ(av->Radky(QStringLiteral("frsetOdpProdAv"), {"ODP_NAZEV", "MNOZSTVI_PLUS"}).value(0),
              QStringLiteral("Škoda | 60,360"));
    // Five pages print for the vehicle fixture, but only two for the electrical one below.
    EXPECT_EQ(av->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));

    auto el = Zobraz(Fixture2016(QStringLiteral("F_ODP_PROD_EL.xml")));
    // In the fixture's first row, the group, the six-decimal amount and the certificate number all
    // print.
    EXPECT_EQ(el->Radky(QStringLiteral("frsetOdpProd"), {"ODP_KATALOG", "ODP_ELSKUP", "MNOZSTVI_PLUS", "CISLO_OSVEDCENI"}).value(0),
              QStringLiteral("130205 | 3 | 183,895000 | OS-2015-041"));
    EXPECT_EQ(el->ViditelneStrany(), QStringList({"Page1", "Page2"}));
}

} // namespace
