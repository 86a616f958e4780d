// The 2020 tyre take-back report: the full file in its places, the stock carried over read
// where a file puts it, the three-line partner texts, amounts printed whole and the
// attachments 5 and 6.
#include "tests/years/2020/report/Rok2020.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/report/Report.h"
#include "years/2020/report/uHlaseni_F_ODPRZ_PNEU_2020_1.h"

#include <gtest/gtest.h>

namespace {

// Each call writes its body under a fresh name (pneu1.xml, pneu2.xml, …) through a static folder
// and counter that all tests in this file share.
std::unique_ptr<TZobrazeni> ZobrazPneu(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("pneu%1.xml").arg(++cislo), Xml2020(QStringLiteral("F_ODPRZ_PNEU"), pObsah)));
}

QString Tabulky(const QString& pTabulka1, const QString& pTabulka2)
{
    // Both bodies sit inside one tabulka1a2 of section 2. An empty argument leaves its table
    // element empty.
    return QStringLiteral("<sekce2><tabulka1a2><tabulka1>%1</tabulka1><tabulka2>%2</tabulka2></tabulka1a2></sekce2>")
        .arg(pTabulka1, pTabulka2);
}

TEST(OdprzPneu2020, FullFileFillsHeaderTablesAndPrintedForm)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODPRZ_PNEU.xml")));
    // The full tyre file shows three template pages.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3"}));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2020"},
        {"p1_VyrobceIco", "00261611"},
        {"p1_VyrobceNazev", "Pneuservis Vysočina a.s."},
        {"p1_EvidCisloOsoby", "PO-PNEU-00417"},
        {"p1_EvidCisloProvozovatele", "KS-PNEU-003"},
        {"Tab1UvedenoTrh", "1 842,3050"},
        {"Tab1OdberPrumysl", "655,1200"},
        {"Tab1OdberUroven", "96,0400"},
        {"Tab1NakladaniSklad", "44,7000"},
        {"Tab1NakladaniMaterialoveVyuziti", "1 102,6600"},
        {"Tab1NakladaniZustatek", "69,6600"},
        {"Tab3_Priloha1_URL", "https://www.pneuservis-vysocina.cz/vykaz/2020/p1.pdf"},
        {"Tab3_Priloha5_Soubor", "pneu_příloha_5.pdf"},
        {"Tab3_Priloha6_URL", "https://www.pneuservis-vysocina.cz/vykaz/2020/p6.pdf"},
        {"Tab3_Komentar", "Úroveň zpětného odběru přepočtena dle hmotnosti pneumatik uvedených na trh."},
        {"Tab3_SamostatnaPriloha", "roční_zpráva_příloha.pdf"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // With no field list the rows come back as index|code|amount|partner. A company partner spans
    // three lines joined by CRLF: IČO, establishment number and name; street and number;
    // municipality code, town and post code. A foreign partner stays one line of country code and
    // name, and a whole amount prints as "11" without decimals.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_PNEU_Tab2")),
              QStringList({"0|R3|1 102,6600|04875265, 1006655443, Gumárny Humpolec s.r.o.\r\nPražská, 3120/11\r\n"
                           "548405, Humpolec, 39601",
                           "1|R1|590,2000|47002191, 1000900800, Cementárna Čížkovice – energetické využití\r\n"
                           "Ústecká, 27\r\n565032, Čížkovice, 41112",
                           "2|N7|11|AT Rakousko"}));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru pneumatik", "Tabulka č. 2",
                             "1 842,3050", "Gumárny Humpolec s.r.o.", "pneu_příloha_6.pdf", "Strana 3 z 3"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
    // Each name that table 1's grid sets must be a declared report variable, or IndexOf returns a
    // negative index.
    for (const QString& nazev : THlaseni_F_ODPRZ_PNEU_2020::MrizkaTabulky1().Nazvy())
        EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
}

// The stock carried over is table 1's own element; a file that has it only among the ways of
// handling still prints it, and table 1's own wins.
TEST(OdprzPneu2020, StockCarriedOverWhereverTheFilePutsIt)
{
    const QString vNakladani = QStringLiteral("<zpusobNakladaniSeZpetneOdebranymiPneumatikami>"
                                              "<prevodZeSkladuK31ProsinciPredchozihoRoku>7.25"
                                              "</prevodZeSkladuK31ProsinciPredchozihoRoku>"
                                              "</zpusobNakladaniSeZpetneOdebranymiPneumatikami>");
    const QString vTabulce = QStringLiteral("<prevodZeSkladuK31ProsinciPredchozihoRoku>5.5"
                                            "</prevodZeSkladuK31ProsinciPredchozihoRoku>");
    // The cases are: only table 1's element, giving 5,5000; only the handling element, giving
    // 7,2500; both, where table 1's 5,5000 is kept; and neither, giving an empty variable.
    const std::pair<QString, const char*> pripady[] = {
        {vTabulce, "5,5000"}, {vNakladani, "7,2500"}, {vTabulce + vNakladani, "5,5000"}, {QString(), ""}};
    for (const auto& [tabulka1, sklad] : pripady) {
        auto z = ZobrazPneu(Tabulky(tabulka1, QString()));
        // The case's table 1 body is streamed with a failure, so the message shows which case
        // broke.
        EXPECT_EQ(z->Var(QStringLiteral("Tab1NakladaniSklad")), QString::fromLatin1(sklad)) << tabulka1.toStdString();
    }
}

TEST(OdprzPneu2020, PartnerTextsAndWholeAmounts)
{
    // Builds one R3 row of table 2 handing the given amount to a company partner.
    auto polozka = [](const QString& pMnozstvi, const QString& pSubjekt) {
        return QStringLiteral("<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>%1"
                              "</predaneMnozstvi><partner><subjekt>%2</subjekt></partner></tabulka2Seq>")
            .arg(pMnozstvi, pSubjekt);
    };
    auto z = ZobrazPneu(Tabulky(
        QString(),
        polozka(QStringLiteral("1234567.5"), QStringLiteral("<ic>1</ic><nazev>A</nazev><icp><icp>100</icp></icp>"
                                                            "<ulice>U Lesa</ulice><cisloPopisne>5</cisloPopisne>"
                                                            "<iczuj>554782</iczuj><obecNazev>Praha</obecNazev>"
                                                            "<psc>110 00</psc>")) +
            // Without an establishment number the company keeps its IČO and name; without a
            // street the second line is a comma and a blank.
            polozka(QStringLiteral("1"), QStringLiteral("<ic>2</ic><nazev>B</nazev><iczuj>x</iczuj>")) +
            QStringLiteral("<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><partner/></tabulka2Seq>")));
    // The first partner reads "1, 100, A" because the establishment number 100 sits between IČO
    // and name. The last row has neither amount nor partner, and both print empty rather than as
    // zero.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_PNEU_Tab2")),
              QStringList({"0|R3|1 234 567,5000|1, 100, A\r\nU Lesa, 5\r\n554782, Praha, 110 00",
                           "1|R3|1|2, B\r\n, \r\nx,  ", "2|R1||"}));
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("1 234 567,5000")));
}

} // namespace
