// The 2020 waste production report: the fixture against its printed values, list 4's fee
// table, the landfill kinds, one list-3 page per sludge analysis, and the faults mended
// (a file without a year, a partner entry without an index before the one a row names).
#include "tests/years/2020/report/Rok2020.h"
#include "years/2020/report/uHlaseni_ODP_PROD_2020.h"

#include <gtest/gtest.h>

namespace {

// The list 2 columns compared in the last test, in dataset order.
const QStringList kPoleListu2 = {"TAB2_ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_CELKEM",
                                 "MNOZSTVI_MINUS", "ZPUSOBNAKL", "PARTNER", "CISLO_OSVEDCENI"};

// sekce1 is wrapped, while the rest is appended after it as given. Every file is named p.xml, so
// each test passes its own TSoubory.
std::unique_ptr<TZobrazeni> ZobrazProd(TSoubory& pSoubory, const QString& pSekce1, const QString& pSekce)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("p.xml"),
                                 Xml2020(QStringLiteral("F_ODP_PROD"), QStringLiteral("<sekce1>%1</sekce1>").arg(pSekce1) + pSekce)));
}

TEST(OdpProd2020, FixtureIsFilledAsPrinted)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODP_PROD.xml")));
    const std::pair<const char*, const char*> promenne[] = {
        {"Rok", "2020"},
        {"OrpKod", "6108"},
        {"OrpNazev", "Žďár nad Sázavou"},
        {"puvIc", "27284654"},
        {"puvNazev", "Vodovody a kanalizace Žďársko, a.s."},
        {"puvOrp", "6108"},
        // The reporter's address comes from the basic registers.
        {"puvUlice", "Jihlavská 1139/45a"},
        {"puvObec", "Žďár nad Sázavou"},
        {"puvPsc", "59101"},
        {"puvZuj", "595209"},
        // The establishment's number: its IČP before its IČZ.
        {"proCislo", "1004567823"},
        {"proCisloPopis", "Identifikační číslo provozovny (IČP)"},
        {"proNazev", "Čistírna odpadních vod Žďár nad Sázavou – Veselíčko"},
        {"proUlice", "Na Vápenici 2258/12b"},
        {"proMisto", "Žďár nad Sázavou"},
        {"proPsc", "59101"},
        {"proZuj", "595209"},
        {"proOrp", "6108"},
        {"proPovoleni", "ANO"},
        {"proIPPC", "MZPR0A1B2C3D"},
        {"proZapojeni", "ANO"},
        {"proKody", "200301, 200101, 150102"},
        {"proVyplnil", "Jana Dvořáková"},
        {"proTel", "+420 566 688 111"},
        {"proFax", "+420 566 688 199"},
        {"proMail", "jana.dvorakova@vak-zdarsko.cz"},
        {"puvDatum", "14.02.2021"},
        {"proPozn", "Kaly předány k využití na zemědělské půdě; množství ověřeno vážním lístkem."},
        // A standard landfill given beside a multi-group one decides.
        {"skaJedVybrana", "Ano"},
        {"skaViceVybrana", "Ne"},
        {"skaOzn", "S-OO3"},
        {"skaJedKapM3", "12 750"},
        {"skaJedKapT", "15 300,400000"},
        {"skaSIOKapM3", ""},
        {"skaFinRez", "8 450 000,000000"},
        {"skaKopieVypisu", "výpis_rezerva_2020.pdf"},
        {"skaUlozCelkem", "48 210,350000"},
        {"skaUlozNebezpecne", "1 250,400000"},
        {"skaZpoplKomunalni", "7 089,950000"},
        {"skaPredNebezpecne", "2 500 800,000000"},
        {"skaUhraOstatni", "19 100 000,000000"},
        {"skaRizZpoplCelkem", "1 250,400000"},
        {"skaRizPredNebezpecne", "3 126 000,000000"},
        {"skaRizUhraCelkem", "3 000 000,000000"},
        {"list5PocetPuvodcu", "21346"},
        {"list5PlatbaObcanu", "NE"},
        {"list5StavebniOdpady", "ANO"},
        {"list5SberTextilu", "ANO"},
    };
    // Every variable is compared, and each failure names its variable.
    for (const auto& [nazev, hodnota] : promenne)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The 2020 header has no zero-report line.
    EXPECT_EQ(z->Var(QStringLiteral("proNuloveHlaseni")), QString());
    // Pages 1 to 5 are all shown for the fixture.
    for (int strana = 1; strana <= 5; ++strana)
        EXPECT_TRUE(z->Strana(strana)) << strana;
    // With the standard landfill deciding, only its box is ticked.
    EXPECT_TRUE(z->Zaskrtnuto(QStringLiteral("chkSkaJed")));
    EXPECT_FALSE(z->Zaskrtnuto(QStringLiteral("chkSkaVice")));

    // The first certificate element of a row decides; partner index 0 names no partner.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"TAB2_ID", "ODP_KATALOG", "MNOZSTVI_CELKEM", "ZPUSOBNAKL",
                                                          "CISLO_OSVEDCENI", "PARTNER"}),
              QStringList({"1 | 190805 | 1 254,380000 | A00 | KÚ/2014/118-ČOV | ",
                           "2 | 190805 | 1 198,015000 | BN30 | OŽP/2012/3345 | (Subjekt bez IČO) CZ, Česká republika, "
                           "1009988776, Zemědělské družstvo Bohdalov, Polní 210/3, 592 13, Bohdalov, 595284",
                           "3 | 130205 | 0,845000 | AN3 | ZDR/OŽP/0412/2014 | (Firma) 45193517, 1001122334, "
                           "Recyklace olejů Třebíč s.r.o., Průmyslová 1043/7, Třebíč, 67401, 590266",
                           "4 | 200301 | 12,400000 | AN6 |  | (Obec) 00295841, 1000001234, Město Žďár nad Sázavou, "
                           "Žižkova 227/1, Žďár nad Sázavou, 59101, 595209"}));

    // Two sludge analyses: two list-3 pages.
    const QStringList kaly = z->Radky(QStringLiteral("frsetOdpProdKaly"), {"KodOdp", "typSubjektu", "kalSusina", "kalPh",
                                                                           "typMikroBioUkazatelu", "kalMikroBioMin"});
    // One row per sludge analysis, and each row produces a list 3 page.
    ASSERT_EQ(kaly.size(), 2);
    // A subject-type code the form does not know prints empty; enterokoky win over E. coli.
    EXPECT_EQ(kaly[0], QStringLiteral("190805 |  | 22,400000 | 7,200000 | Enterokoky | 120"));
    const QString texty = z->Vytisteno();
    // The list 3 heading prints once for each analysis page.
    EXPECT_EQ(texty.count(QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 190805)")), 2);
    // The total page count printed in the header and the footer equals the number of sheets
    // actually produced.
    EXPECT_TRUE(texty.contains(QStringLiteral("Celkový počet stran hlášení: %1").arg(z->PocetListu())));
    EXPECT_TRUE(texty.contains(QStringLiteral("Strana č.1 ze %1").arg(z->PocetListu())));
    // One sheet each for lists 1, 2, 4 and 5, plus two list 3 sheets for the two analyses.
    EXPECT_EQ(z->PocetListu(), 1 + 1 + 2 + 1 + 1);
}

TEST(OdpProd2020, LandfillKindsAndMissingLists)
{
    TSoubory soubory;
    // The same capacity fragment is used for the SIO and SNO groups, while SOO is marked as not
    // present.
    const QString kapacita = QStringLiteral("<je><kapacita><volnaKapacitaM3>10.5</volnaKapacitaM3>"
                                            "<volnaKapacitaT>7</volnaKapacitaT></kapacita></je>");
    auto vice = ZobrazProd(soubory, QStringLiteral("<rok>2020</rok>"),
                           QStringLiteral("<sekce4><tabulka1><skladky><skladkaOdpVyber><viceskupinova><sio>%1</sio>"
                                          "<soo><neni/></soo><sno>%1</sno></viceskupinova></skladkaOdpVyber></skladky>"
                                          "</tabulka1></sekce4>")
                               .arg(kapacita));
    // A multi-group landfill leaves the standard landfill's designation and capacity empty.
    EXPECT_EQ(vice->Var(QStringLiteral("skaViceVybrana")), QStringLiteral("Ano"));
    // 10.5 prints as 10,500000 and 7 prints as written. The SOO group, marked as not present,
    // prints empty.
    EXPECT_EQ(vice->Var(QStringLiteral("skaSIOKapM3")), QStringLiteral("10,500000"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaSNOKapT")), QStringLiteral("7"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaSOOKapT")), QString());
    EXPECT_EQ(vice->Var(QStringLiteral("skaOzn")), QString());
    EXPECT_EQ(vice->Var(QStringLiteral("skaJedKapM3")), QString());
    // A section 4 without its fee table leaves the fees empty.
    EXPECT_EQ(vice->Var(QStringLiteral("skaUlozCelkem")), QString());
    // Without sections 2, 3 and 5 only lists 1 and 4 print.
    EXPECT_EQ(vice->ViditelneStrany(), QStringList({"Page1", "Page4"}));
    // Lists 1 and 4 make two sheets in total.
    EXPECT_EQ(vice->PocetListu(), 2);
}

TEST(OdpProd2020, FileWithoutYearIsShownWithAnEmptyYear)
{
    TSoubory soubory;
    auto z = ZobrazProd(soubory, QStringLiteral("<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Alfa</nazev>"
                                                "<ic>25596641</ic></pravnickaOsoba></spolecnostVyber></ohlasovatel>"),
                        QString());
    // The missing year prints empty, while the reporter's name still fills page 1.
    EXPECT_EQ(z->Var(QStringLiteral("Rok")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("puvNazev")), QStringLiteral("Alfa"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
}

TEST(OdpProd2020, PartnerFoundAfterAnEntryWithoutIndex)
{
    TSoubory soubory;
    auto z = ZobrazProd(
        soubory, QStringLiteral("<rok>2020</rok>"),
        QStringLiteral("<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>150101</kod><nazev>Papírové obaly</nazev>"
                       "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
                       "<bilanceSeq><mnozstviOdpadu><celkem>1</celkem><zTohoDleSloupce7>2</zTohoDleSloupce7>"
                       "</mnozstviOdpadu><partnerIndex>3</partnerIndex></bilanceSeq>"
                       "<bilanceSeq><mnozstviOdpadu><zTohoDleSloupce7>2.5</zTohoDleSloupce7></mnozstviOdpadu>"
                       "<partnerIndex>x</partnerIndex></bilanceSeq></odpadSeq>"
                       "<partnerSeq><partner><obcanObce><obecNazev>Lhota</obecNazev></obcanObce></partner></partnerSeq>"
                       "<partnerSeq><partnerIndex>3</partnerIndex><partner><subjekt><ic>12345678</ic>"
                       "</subjekt></partner></partnerSeq></sekce2>"));
    // Row 1 names index 3. The partner entry without an index is passed over, and the later entry
    // with index 3 is used, printed as a firm with its IČO. Row 2's index "x" names no partner.
    // Both rows repeat the waste's code, category (O_N printed as O/N) and name.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | 150101 | O/N | Papírové obaly | 1 |  |  | (Firma) 12345678 | ",
                           "2 | 150101 | O/N | Papírové obaly |  | 2,500000 |  |  | "}));
}

} // namespace
