// The 2016 waste production report: the fixture against its printed values, the reporter
// kinds of the page-1 header, the landfill kinds, pages hidden for absent sections, the
// list-2 rows with their partner texts, and the faults mended (a file without a year, a
// partner entry whose index is no number before the one a row names).
#include "tests/years/2016/report/Rok2016.h"
#include "years/2016/report/uHlaseni_ODP_PROD_2016.h"

#include <gtest/gtest.h>

namespace {

const QStringList kPoleListu2 = {"TAB2_ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_CELKEM",
                                 "MNOZSTVI_MINUS", "ZPUSOBNAKL", "PARTNER", "CISLO_OSVEDCENI"};

std::unique_ptr<TZobrazeni> ZobrazProd(TSoubory& pSoubory, const QString& pSekce1, const QString& pSekce)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("p.xml"),
                                 Xml2016(QStringLiteral("F_ODP_PROD"), QStringLiteral("<sekce1>%1</sekce1>").arg(pSekce1) + pSekce)));
}

TEST(OdpProd2016, FixtureIsFilledAsPrinted)
{
    auto z = Zobraz(Fixture2016(QStringLiteral("F_ODP_PROD.xml")));
    const std::pair<const char*, const char*> promenne[] = {
        {"Rok", "2016"},
        {"OrpKod", "6202"},
        {"OrpNazev", "Magistrát města Brna"},
        // The legal person decides among the four kinds the fixture fills.
        {"puvIc", "25301431"},
        {"puvNazev", "Ekoservis Vysočina a.s."},
        {"puvOrp", "6202"},
        // The reporter's address comes from the basic registers.
        {"puvUlice", "Havlíčkova 1583/12b"},
        {"puvObec", "Jihlava"},
        {"puvPsc", "58601"},
        // The establishment's number: its IČP before its IČZ.
        {"proCislo", "CZP00231"},
        {"proCisloPopis", "Identifikační číslo provozovny (IČP)"},
        {"proNazev", "Provozovna Brno-Řečkovice"},
        {"proUlice", "Brněnská 2210/7a"},
        {"proMisto", "Jihlava"},
        {"proPsc", "58601"},
        {"proZuj", "586846"},
        {"proOrp", "6202"},
        {"proPovoleni", "ANO"},
        {"proIPPC", "MZP/2017/550/123"},
        {"proZapojeni", "ANO"},
        {"proKody", "200301, 200101"},
        {"proVyplnil", "Jana Dvořáková"},
        {"proTel", "+420 541123456"},
        {"proFax", "+420 541123457"},
        {"proMail", "jana.dvorakova@priklad.cz"},
        {"puvDatum", "14.02.2017"},
        {"proPozn", "Údaje za celý rok, sběrný dvůr Žabovřesky."},
        // The one sludge analysis, six decimals; whole numbers keep none.
        {"kalSusina", "22,400000"},
        {"kalPh", "7,200000"},
        {"kalPcb", "0,060000"},
        {"kalAox", "186"},
        {"kalEnterMin", "15"},
        {"kalEnterMax", "160"},
        {"kalTermoMax", "2 400"},
        {"kalSalmPoz", "0"},
        {"kalSalmNeg", "6"},
        // A standard landfill given beside a multi-group one decides.
        {"skaJedVybrana", "Ano"},
        {"skaViceVybrana", "Ne"},
        {"skaOzn", "S-OO3"},
        {"skaJedKapM3", "125 400,500000"},
        {"skaJedKapT", "98 300"},
        {"skaSIOKapM3", ""},
        {"skaFinRez", "12 450 000"},
        {"skaKopieVypisu", "seznam_dodavatelu.pdf"},
        {"skaUlozCelkem", "332,660000"},
        {"skaZpoplKomunalni", "780,217000"},
    };
    for (const auto& [nazev, hodnota] : promenne)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The 2016 header has no zero-report line.
    EXPECT_EQ(z->Var(QStringLiteral("proNuloveHlaseni")), QString());
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));

    // One amount column per row: the total when given, whatever column 7 says; partners
    // without a kind label, the post code before the town only for a subject without IČO.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | 150101 | O | Papírové a lepenkové obaly | 853,158000 |  | R4 | 46347534, 1001234567, "
                           "Kovošrot Jihlava a.s., Romana Havelky 1583/12, Jihlava, 60200, 582786 | OS-2015-041",
                           "2 | 150101 | O | Papírové a lepenkové obaly | 510,164000 |  | R12 | AT, Rakousko, 1004455667, "
                           "Müller Entsorgung GmbH, Havlíčkova 1583/12, 1060, Wien, 582786 | OS-2018-117",
                           "3 | 200301 | N | Směsný komunální odpad | 256,852000 |  | D1 | Občané obce Kralice nad "
                           "Oslavou, 582786 | OS-2015-041",
                           "4 | 200301 | N | Směsný komunální odpad | 772,812000 |  | R5 | 00289736, 1009871234, "
                           "Obec Kralice nad Oslavou, Havlíčkova 1583/12, Kralice nad Oslavou, 60200, 582786 | OS-2018-117"}));
}

TEST(OdpProd2016, ReporterKinds)
{
    struct TPripad
    {
        const char* osoba;
        const char* ico;
        const char* nazev;
    };
    const TPripad pripady[] = {
        // A legal person's IČO is padded to eight digits; a self-employed person's is not.
        {"<pravnickaOsoba><nazev>Alfa</nazev><ic>4711</ic></pravnickaOsoba>", "00004711", "Alfa"},
        {"<fyzickaOsobaPodnikajici><nazev>Beta</nazev><ic>4711</ic></fyzickaOsobaPodnikajici>", "4711", "Beta"},
        // A foreign person's number does not fill the IČO line of the production form.
        {"<zahranicniOsoba><nazev>Gamma GmbH</nazev><identifikacniCislo>AT99</identifikacniCislo></zahranicniOsoba>",
         "", "Gamma GmbH"},
        {"<pravnickaOsobaBezIc><nazev>Delta</nazev><identifikacniCislo>X-1</identifikacniCislo></pravnickaOsobaBezIc>",
         "X-1", "Delta"},
        {"", "", ""},
    };
    TSoubory soubory;
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.osoba);
        auto z = ZobrazProd(soubory,
                            QStringLiteral("<rok>2016</rok><ohlasovatel><spolecnostVyber>%1</spolecnostVyber>"
                                           "<adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice>"
                                           "<cisloPopisne>12</cisloPopisne></adresaCr></adresaNonIszr></adresaVyber>"
                                           "</adresa></ohlasovatel>")
                                .arg(QString::fromLatin1(p.osoba)),
                            QString());
        EXPECT_EQ(z->Var(QStringLiteral("puvIc")), QString::fromUtf8(p.ico));
        EXPECT_EQ(z->Var(QStringLiteral("puvNazev")), QString::fromUtf8(p.nazev));
        EXPECT_EQ(z->Var(QStringLiteral("puvUlice")), QStringLiteral("Dlouhá 12"));
    }
}

TEST(OdpProd2016, LandfillKindsAndMissingLists)
{
    TSoubory soubory;
    const QString kapacita = QStringLiteral("<je><kapacita><volnaKapacitaM3>10.5</volnaKapacitaM3>"
                                            "<volnaKapacitaT>7</volnaKapacitaT></kapacita></je>");
    auto vice = ZobrazProd(soubory, QStringLiteral("<rok>2016</rok>"),
                           QStringLiteral("<sekce4><tabulka1><skladky><skladkaOdpVyber><viceskupinova><sio>%1</sio>"
                                          "<soo><neni/></soo><sno>%1</sno></viceskupinova></skladkaOdpVyber></skladky>"
                                          "</tabulka1></sekce4>")
                               .arg(kapacita));
    EXPECT_EQ(vice->Var(QStringLiteral("skaJedVybrana")), QStringLiteral("Ne"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaViceVybrana")), QStringLiteral("Ano"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaSIOKapM3")), QStringLiteral("10,500000"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaSNOKapT")), QStringLiteral("7"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaSOOKapT")), QString());
    EXPECT_EQ(vice->Var(QStringLiteral("skaJedKapM3")), QString());
    // Without sections 2, 3 and 5 only lists 1 and 4 print, and no sludge value is set.
    EXPECT_EQ(vice->ViditelneStrany(), QStringList({"Page1", "Page4"}));
    EXPECT_EQ(vice->Var(QStringLiteral("kalSusina")), QString());
    EXPECT_EQ(vice->PocetListu(), 2);
}

TEST(OdpProd2016, FileWithoutYearIsShownWithAnEmptyYear)
{
    TSoubory soubory;
    auto z = ZobrazProd(soubory, QStringLiteral("<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Alfa</nazev>"
                                                "<ic>25596641</ic></pravnickaOsoba></spolecnostVyber></ohlasovatel>"),
                        QString());
    EXPECT_EQ(z->Var(QStringLiteral("Rok")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("puvNazev")), QStringLiteral("Alfa"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
}

TEST(OdpProd2016, PartnerRowsAndIndexes)
{
    TSoubory soubory;
    auto z = ZobrazProd(
        soubory, QStringLiteral("<rok>2016</rok>"),
        QStringLiteral("<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>150101</kod><nazev>Papírové obaly</nazev>"
                       "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
                       "<bilanceSeq><mnozstviOdpadu><zTohoDleSloupce7>2.5</zTohoDleSloupce7></mnozstviOdpadu>"
                       "<partnerIndex>3</partnerIndex></bilanceSeq>"
                       "<bilanceSeq><mnozstviOdpadu><celkem>12</celkem></mnozstviOdpadu>"
                       "<partnerIndex>x</partnerIndex></bilanceSeq>"
                       "<bilanceSeq><mnozstviOdpadu><celkem>1.25</celkem></mnozstviOdpadu>"
                       "<partnerIndex>9</partnerIndex></bilanceSeq>"
                       "<bilanceSeq><mnozstviOdpadu><celkem>1</celkem></mnozstviOdpadu>"
                       "<partnerIndex>4</partnerIndex></bilanceSeq></odpadSeq>"
                       // An entry whose index is no number does not stop the look-up of later ones.
                       "<partnerSeq><partnerIndex>x</partnerIndex><partner><obcanObce><obecNazev>Lhota</obecNazev>"
                       "</obcanObce></partner></partnerSeq>"
                       "<partnerSeq><partnerIndex>3</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod>"
                       "<statNazev>Německo</statNazev></zahranicniSubjekt></partner></partnerSeq>"
                       "<partnerSeq><partnerIndex>4</partnerIndex><partner><jiny/></partner></partnerSeq></sekce2>"));
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | 150101 | O/N | Papírové obaly |  | 2,500000 |  | DE Německo | ",
                           // An index that is no number, one no partner has, and a partner of no
                           // known kind leave the partner empty.
                           "2 | 150101 | O/N | Papírové obaly | 12 |  |  |  | ",
                           "3 | 150101 | O/N | Papírové obaly | 1,250000 |  |  |  | ",
                           "4 | 150101 | O/N | Papírové obaly | 1 |  |  |  | "}));
    EXPECT_TRUE(z->Strana(2));
}

} // namespace
