// The composting report: basic data instead of section 1, the operator's ORP, the site's
// IČP, amounts with their municipality, the municipalities served, and files whose lists
// are empty or missing.
#include "tests/years/2021/report/Rok2021.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace {

// Column order for the amount rows. Each expected row joins its values with " | " in this order,
// so "3 | 12,075000 | " reads as ID 3, amount 12.075 and an empty partner.
const QStringList kPoleMnozstvi = {"ID", "MNOZSTVI", "PARTNER"};
// Column order for the served-municipality rows: name, ZUJ code, then IČO, as in "Vlašim | 530301
// | 00232947".
const QStringList kPoleObci = {"NAZEV", "ZUJ", "ICO"};

// Builds a whole F_ODP_KOMPOST file. pZaklad goes inside the basic-data section after the fixed
// year 2021, and pMnozstvi follows that section as a sibling. Either argument may be an empty
// QString, which the missing-lists cases rely on to leave a section out.
QString Kompost(const QString& pZaklad, const QString& pMnozstvi)
{
    return HlaseniXml(QStringLiteral("F_ODP_KOMPOST"),
                      QStringLiteral("<sekceZakladniUdaje><rok>2021</rok>%1</sekceZakladniUdaje>%2").arg(pZaklad, pMnozstvi));
}

} // namespace

// Checks every printed variable of the fixture, both record sets and the sheet count against the
// printed form.
TEST(Kompost, FixtureIsFilledAsPrinted)
{
    auto z = Zobraz(QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/F_ODP_KOMPOST.xml"));
    const std::pair<const char*, const char*> promenne[] = {
        {"Rok", "2021"},
        {"OrpKod", "2114"},
        {"OrpNazev", "Vlašim"},
        {"puvNazev", "Komunitní kompostárna Podblanicko, zapsaný spolek"},
        {"puvUlice", "Blanická 1622/4"},
        {"puvObec", "Vlašim"},
        {"puvPsc", "25801"},
        {"puvZuj", "530301"},
        // The operator's ORP is printed from the form's own "ohlasovatelOstatni".
        {"puvOrp", "2114"},
        {"proCislo", "1007788990"},
        {"proNazev", "Kompostárna U Skládky, Domašín"},
        {"proOrp", "2114"},
        {"proVyplnil", "Věra Řeháková"},
        {"puvDatum", "31.01.2022"},
        {"proNuloveHlaseni", ""},
    };
    // The variable name is streamed into the failure message, so a mismatch names the variable
    // that failed.
    for (const auto& [nazev, hodnota] : promenne)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // Amounts print with six decimals and a decimal comma. In the fixture, 12.075 becomes
    // "12,075000".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetKompost"), kPoleMnozstvi),
              QStringList({"1 | 184,250000 | 00232947, Město Vlašim, Jana Masaryka, Vlašim, 25801, 530301",
                           "2 | 36,800000 | 00231461, Obec Domašín, Domašín, Domašín, 25801, 530476",
                           // No partner entry 9: the place stays empty.
                           "3 | 12,075000 | "}));
    EXPECT_EQ(z->Radky(QStringLiteral("frsetKompostObce"), kPoleObci),
              QStringList({"Vlašim | 530301 | 00232947", "Domašín | 530476 | 00231461",
                           "Louňovice pod Blaníkem | 529761 | 00232131"}));
    // The municipalities are printed inside list 1, not as a sheet of their own.
    const QString texty = z->Vytisteno();
    EXPECT_TRUE(texty.contains(QStringLiteral("Louňovice pod Blaníkem")));
    // Two sheets in all: the three municipalities fit on list 1 and add no sheet of their own.
    EXPECT_EQ(z->PocetListu(), 2);
}

// Row 3 points at partnerIndex 4, which the partnerSeq defines. Row 4 points at "x", which matches
// no partner, so its partner column must print empty. The nested icp element supplies the site
// number.
TEST(Kompost, AmountRowAndSiteNumber)
{
    TSoubory soubory;
    const QString mnozstvi = QStringLiteral(
        "<sekceHlaseniMnozstvi><mnozstviSeq><poradoveCislo>3</poradoveCislo><mnozstvi>12.5</mnozstvi>"
        "<partnerIndex>4</partnerIndex></mnozstviSeq><mnozstviSeq><poradoveCislo>4</poradoveCislo><mnozstvi>1</mnozstvi>"
        "<partnerIndex>x</partnerIndex></mnozstviSeq><partnerSeq><partnerIndex>4</partnerIndex><partner><obec><ic>12345678"
        "</ic><nazev>Obec Lhota</nazev><ulice>Hlavní</ulice><iczuj>500001</iczuj><obecNazev>Lhota</obecNazev><psc>11000"
        "</psc></obec></partner></partnerSeq></sekceHlaseniMnozstvi>");
    auto z = Zobraz(soubory.Zapis(QStringLiteral("k.xml"),
                                  Kompost(QStringLiteral("<provozovna><icp><icp>1001</icp></icp></provozovna>"), mnozstvi)));
    // 12.5 becomes "12,500000", while the whole amount 1 prints as a bare "1", as the second
    // expected row shows.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetKompost"), kPoleMnozstvi),
              QStringList({"3 | 12,500000 | 12345678, Obec Lhota, Hlavní, Lhota, 11000, 500001", "4 | 1 | "}));
    EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QStringLiteral("1001"));
    // Sheet 2 is expected here because the file holds amount rows. The missing-lists test expects
    // it only in its one case with an amount.
    EXPECT_TRUE(z->Strana(2));

    // Same amounts again, written under a new name in the same folder. An empty icp element must
    // give an empty proCislo without stopping the report, while the site name is still read.
    auto bezIcp = Zobraz(soubory.Zapis(QStringLiteral("k2.xml"),
                                       Kompost(QStringLiteral("<provozovna><icp/><nazev>Kompostárna</nazev></provozovna>"),
                                               mnozstvi)));
    EXPECT_EQ(bezIcp->Var(QStringLiteral("proCislo")), QString());
    EXPECT_EQ(bezIcp->Var(QStringLiteral("proNazev")), QStringLiteral("Kompostárna"));
}

// Files without amounts or without municipalities are shown: the lists print empty and a
// missing list 2 is hidden.
TEST(Kompost, MissingListsArePreparedEmpty)
{
    TSoubory soubory;
    // Each case carries a trace name, the file content and whether sheet 2 should be shown.
    const struct
    {
        const char* nazev;
        QString xml;
        bool list2;
    } pripady[] = {
        {"bez_obci_a_mnozstvi", Kompost(QStringLiteral("<proObce/>"), QString()), false},
        {"prazdne_mnozstvi", Kompost(QString(), QStringLiteral("<sekceHlaseniMnozstvi/>")), false},
        {"jen_mnozstvi",
         Kompost(QString(), QStringLiteral("<sekceHlaseniMnozstvi><mnozstviSeq><poradoveCislo>1</poradoveCislo><mnozstvi>2"
                                           "</mnozstvi></mnozstviSeq></sekceHlaseniMnozstvi>")),
         true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<TZobrazeni> z;
        // Zobraz runs inside ASSERT_NO_THROW. A throw fails the test there, before the pointer is
        // used below.
        ASSERT_NO_THROW(z = Zobraz(soubory.Zapis(QStringLiteral("k.xml"), p.xml)));
        EXPECT_TRUE(z->Report->Prepared());
        EXPECT_EQ(z->Strana(2), p.list2);
        // None of the three cases lists a municipality, not even the empty proObce, so the
        // municipality set must come out empty.
        EXPECT_TRUE(z->Radky(QStringLiteral("frsetKompostObce"), kPoleObci).isEmpty());
        EXPECT_EQ(z->Var(QStringLiteral("Rok")), QStringLiteral("2021"));
    }
    // A stored fixture without municipalities must also prepare and leave that record set empty.
    auto fixture = Zobraz(QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/F_ODP_KOMPOST_bez_obci.xml"));
    EXPECT_TRUE(fixture->Report->Prepared());
    EXPECT_TRUE(fixture->Radky(QStringLiteral("frsetKompostObce"), kPoleObci).isEmpty());
}

// Generates 74 municipalities with ZUJ codes 500001 to 500074, names "Obec 1" to "Obec 74" and IČO
// 10000001 upward. This is enough to force a page break in the list.
TEST(Kompost, SeventyFourMunicipalitiesBreakAcrossSheetsWithTheirHeads)
{
    TSoubory soubory;
    QString obce;
    for (int i = 1; i <= 74; ++i)
        obce += QStringLiteral("<obec><zujKod>%1</zujKod><zujNazev>Obec %2</zujNazev><ic>%3</ic></obec>")
                    .arg(500000 + i).arg(i).arg(10000000 + i);
    auto z = Zobraz(soubory.Zapis(QStringLiteral("k74.xml"),
                                  Kompost(QStringLiteral("<proObce>%1</proObce>").arg(obce), QString())));
    const TPreparedReport& p = z->Report->PreparedPages();
    QStringList nazvy;
    int listySObcemi = 0;
    for (const TPreparedPage& list : p.pages) {
        bool hlavicka = false, radek = false;
        // The footer line starts at the sheet height and drops to the top of any "Strana ..."
        // text. A name row may reach down to that line but not past it.
        double pata = list.height;
        for (const TPreparedItem& item : list.items) {
            if (item.text.startsWith(QLatin1String("Strana ")))
                pata = std::min(pata, item.rect.top());
            if (item.name == QLatin1String("memObecNazev")) {
                nazvy.append(item.text);
                radek = true;
                // The 1e-6 allows for floating-point rounding when a row ends exactly on the
                // footer line.
                EXPECT_LE(item.rect.bottom(), pata + 1e-6) << item.text.toStdString();
            }
            // Only an IČZÚJ item shorter than 7 counts as the column head, so a taller IČZÚJ item
            // elsewhere on the sheet does not count.
            if (item.text == QStringLiteral("IČZÚJ") && item.rect.height() < 7)
                hlavicka = true;
        }
        // Every sheet that holds at least one municipality row must also repeat the column head.
        if (radek) {
            ++listySObcemi;
            EXPECT_TRUE(hlavicka) << "list " << list.pageAll;
        }
    }
    // ASSERT stops the test here, so the loop below never indexes past a short list. The names
    // must then appear in order, which shows that no row was lost or doubled at a break.
    ASSERT_EQ(nazvy.size(), 74);
    for (int i = 0; i < 74; ++i)
        EXPECT_EQ(nazvy[i], QStringLiteral("Obec %1").arg(i + 1));
    // At least two sheets carry municipality rows, so the list really did break.
    EXPECT_GE(listySObcemi, 2);
}
