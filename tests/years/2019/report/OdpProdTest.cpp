// The 2019 waste production report: the fixtures against their printed values, the
// page-1 header of the production family, the list-2 rows and partner texts, the sludge,
// landfill and municipal lists, and the faults mended for this year.
#include "tests/years/2019/report/Rok2019.h"
#include "years/2019/report/uHlaseni_ODP_PROD_2019.h"

#include <gtest/gtest.h>

namespace {

// Column order for list 2 rows. Both the fixture test and WasteRows build their expected strings
// in this order.
const QStringList kPoleListu2 = {"TAB2_ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_CELKEM",
                                 "MNOZSTVI_MINUS", "ZPUSOBNAKL", "PARTNER", "CISLO_OSVEDCENI"};

// Compares each name/value pair with the rendered variable and names the variable on failure.
void OcekavejPromenne(const TZobrazeni& pZ, const std::vector<std::pair<const char*, const char*>>& pHodnoty)
{
    for (const auto& [nazev, hodnota] : pHodnoty)
        EXPECT_EQ(pZ.Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}

// Builds an F_ODP_PROD report with pSekce1 inside sekce1 exactly as given; no year is added, so
// YearThatCannotBeReadPrintsEmpty can leave it out. pDalsi follows as further sections. Every call
// stores under p.xml.
std::unique_ptr<TZobrazeni> ZobrazProd(TSoubory& pSoubory, const QString& pSekce1, const QString& pDalsi = QString())
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("p.xml"),
                                 Hlaseni2019Xml(QStringLiteral("F_ODP_PROD"), QStringLiteral("<sekce1>%1</sekce1>%2")
                                                                                  .arg(pSekce1, pDalsi))));
}

TEST(OdpProd2019, FixtureListOneFromTheHeaderAndTheEstablishment)
{
    // Traced from the expected values: the register address joins part, post code and municipality
    // in puvObec ("Královo Pole, 612 00 Brno"). The foreign establishment puts zip and town in
    // proMisto and the country name in proZuj.
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_PROD.xml")));
    OcekavejPromenne(*z, {
        {"Rok", "2019"},
        {"OrpKod", "6202"},
        {"OrpNazev", "Magistrát města Brna"},
        // A legal person without IČO: its identification as written.
        {"puvIc", "SK2020354187"},
        {"puvNazev", "Spolek přátel Vysočiny"},
        // The reporter's address from the basic registers, in lines.
        {"puvUlice", "Purkyňova 2845/101"},
        {"puvObec", "Královo Pole, 612 00 Brno"},
        {"puvOrp", "6202"},
        {"puvDatum", "14.02.2020"},
        {"proVyplnil", "Jana Dvořáková"},
        {"proTel", "+420 541123456"},
        {"proFax", "+420 541123457"},
        {"proMail", "jana.dvorakova@priklad.cz"},
        // IČP before IČZ.
        {"proCislo", "CZP00231"},
        {"proNazev", "Provozovna Brno-Řečkovice"},
        // A foreign establishment address prints its lines.
        {"proUlice", "Mariahilfer Straße 45"},
        {"proMisto", "1060 Wien"},
        {"proPsc", "1060"},
        {"proZuj", "Rakousko"},
        {"proOrp", "6202"},
        {"proPozn", "Údaje za celý rok, sběrný dvůr Žabovřesky."},
        {"proPovoleni", "ANO"},
        {"proIppc", "MZP/2017/550/123"},
        {"proZapojeni", "ANO"},
        {"proKody", "200301, 200101"},
    });
    // The fixture carries every list, so all five pages are shown.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
}

TEST(OdpProd2019, FixtureWasteRowsWithPartners)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_PROD.xml")));
    // Each partner text starts with its kind in parentheses, followed by its fields joined with ",
    // ". The entity without IČO starts with country code and name; citizens of a municipality give
    // only the name and code. Row numbers run 1 to 4 across both wastes.
    const QStringList ocekavane = {
        "1 | 150101 | O | Papírové a lepenkové obaly | 853,158000 |  | R4 | (Firma) 46347534, CZP00231, Kovošrot Jihlava a.s., "
        "Romana Havelky 1583/12, Jihlava, 60200, 582786 | OS-2015-041",
        "2 | 150101 | O | Papírové a lepenkové obaly | 510,164000 |  | R12 | (Subjekt bez IČO) AT, Rakousko, CZP00231, "
        "Müller Entsorgung GmbH, Havlíčkova 1583/12, 1060, Wien, 582786 | OS-2018-117",
        "3 | 200301 | N | Směsný komunální odpad | 256,852000 |  | D1 | (Občané obce) Kralice nad Oslavou, 582786 | OS-2015-041",
        "4 | 200301 | N | Směsný komunální odpad | 772,812000 |  | R5 | (Obec) 00289736, CZP00231, Obec Kralice nad Oslavou, "
        "Havlíčkova 1583/12, Kralice nad Oslavou, 60200, 582786 | OS-2018-117",
    };
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2), ocekavane);
}

// One sheet per sludge; the chosen microbiological indicator is printed, and a subject type
// outside the known codes as written.
TEST(OdpProd2019, FixtureSludgeOneSheetEach)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_PROD.xml")));
    const QStringList pole = {"KodOdp", "typSubjektu", "kalSusina", "kalPh", "kalCd", "kalPau", "typMikroBioUkazatelu",
                              "kalMikroBioMin", "kalMikroBioMax", "kalTermoMin", "kalTermoMax", "kalSalmPoz",
                              "kalSalmNeg", "volbaMikroBio"};
    // Two items with the same code 190805 give two rows. The chosen indicator prints both as its
    // label "Enterokoky" and as the raw choice "enterokoky".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"), pole),
              QStringList({"190805 | ČOV | 22,400000 | 7,200000 | 864,612000 | 278,878000 | Enterokoky | 15 | 16 | 19 | 20 | 21 | 22 | enterokoky",
                           "190805 | ČOV | 22,400000 | 7,200000 | 209,710000 | 937,403000 | Enterokoky | 23 | 24 | 27 | 28 | 29 | 30 | enterokoky"}));
    const QString text = z->Vytisteno();
    // The sheet heading with the waste code must appear twice in the print, once per item.
    EXPECT_EQ(text.count(QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 190805)")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Volba pro mikrobiologické ukazatele:")));
}

TEST(OdpProd2019, FixtureLandfillAndMunicipality)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_PROD.xml")));
    // Exactly one of the two landfill choices is Ano. Volume prints with six decimals and space
    // grouping ("15 200,500000"), the tonnage "18 240" without decimals, and an unfilled capacity
    // empty.
    OcekavejPromenne(*z, {
        {"skaJedVybrana", "Ne"},
        {"skaViceVybrana", "Ano"},
        {"skaSIOKapM3", "15 200,500000"},
        {"skaSIOKapT", "18 240"},
        {"skaSNOKapM3", "15 200,500000"},
        {"skaSOOKapM3", ""},
        {"skaKopieVypisu", "seznam_dodavatelu.pdf"},
        {"skaUlozCelkem", "332,660000"},
        {"skaUlozKomunalni", "302,627000"},
        {"skaZpoplNebezpecne", "839,616000"},
        {"skaPredOstatni", "106,592000"},
        {"skaUhraKomunalni", "768,595000"},
        {"skaRizZpoplCelkem", "347,002000"},
        {"skaRizPredNebezpecne", "141,698000"},
        {"skaRizUhraNebezpecne", "709,518000"},
        {"list5PocetPuvodcu", "250"},
        {"list5PlatbaObcanu", "ANO"},
        {"list5StavebniOdpady", "ANO"},
        {"list5SberTextilu", "ANO"},
    });
    // The fees print in their cells of table 2.
    const QString text = z->Vytisteno();
    for (const char* hodnota : {"332,660000", "768,595000", "709,518000", "141,698000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(hodnota))) << hodnota;

    // In the standard landfill file the single choice is Ano, its capacity fields are filled and
    // the multi-landfill ones are empty.
    auto s = Zobraz(Fixture2019(QStringLiteral("F_ODP_PROD_skladka_standardni.xml")));
    OcekavejPromenne(*s, {
        {"skaJedVybrana", "Ano"},
        {"skaViceVybrana", "Ne"},
        {"skaOzn", "S-ostatní odpad"},
        {"skaJedKapM3", "15 200,500000"},
        {"skaJedKapT", "18 240"},
        {"skaSIOKapM3", ""},
    });
}

// A year that is missing, empty or no number prints empty; the report is still shown.
TEST(OdpProd2019, YearThatCannotBeReadPrintsEmpty)
{
    TSoubory soubory;
    // Four inputs: no element, an empty element, a word and a negative number. Each must still
    // render and leave Rok empty, so -5 counts as unreadable too.
    for (const char* rok : {"", "<rok/>", "<rok>dvacet</rok>", "<rok>-5</rok>"}) {
        auto z = ZobrazProd(soubory, QString::fromLatin1(rok));
        ASSERT_NE(z->Report, nullptr) << rok;
        EXPECT_EQ(z->Var(QStringLiteral("Rok")), QString()) << rok;
    }
    // The control case: a valid year prints unchanged.
    EXPECT_EQ(ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>"))->Var(QStringLiteral("Rok")), QStringLiteral("2019"));
}

// The reporter's identification by kind, the establishment's number (IČP, else IČZ) and the
// address lines.
TEST(OdpProd2019, ReporterAndEstablishment)
{
    TSoubory soubory;
    struct TPripad
    {
        const char* sekce1;
        std::vector<std::pair<const char*, const char*>> hodnoty;
    };
    // Traced: a legal person's 4567 is padded to "00004567", while a sole trader's stays "4567".
    // An empty pravnickaOsoba next to a foreign person yields the foreign one's data. A present
    // IČP wins over IČZ, and an empty icp falls back to IČZ. A newline in the note becomes a
    // space. An empty filler yields a single space for the name and empty mail and date.
    const TPripad pripady[] = {
        {"<ohlasovatel><spolecnostVyber><pravnickaOsoba><ic>4567</ic><nazev>Alfa</nazev></pravnickaOsoba>"
         "</spolecnostVyber></ohlasovatel>",
         {{"puvIc", "00004567"}, {"puvNazev", "Alfa"}}},
        {"<ohlasovatel><spolecnostVyber><fyzickaOsobaPodnikajici><ic>4567</ic><nazev>Beta</nazev>"
         "</fyzickaOsobaPodnikajici></spolecnostVyber></ohlasovatel>",
         {{"puvIc", "4567"}, {"puvNazev", "Beta"}}},
        {"<ohlasovatel><spolecnostVyber><pravnickaOsoba/><zahranicniOsoba><identifikacniCislo>ATU123</identifikacniCislo>"
         "<nazev>Gamma GmbH</nazev></zahranicniOsoba></spolecnostVyber></ohlasovatel>",
         {{"puvIc", "ATU123"}, {"puvNazev", "Gamma GmbH"}}},
        {"<ohlasovatel><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
         "<cisloOrientacni>3a</cisloOrientacni><zujNazev>Brno</zujNazev><psc>60200</psc><zujKod>582786</zujKod>"
         "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>",
         {{"puvUlice", "Dlouhá 12/3a"}, {"puvObec", "Brno"}, {"puvPsc", "60200"}, {"puvZuj", "582786"}}},
        {"<ohlasovatel><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
         "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>",
         {{"puvUlice", "Dlouhá 12"}}},
        {"<provozovna><icp><icp>123</icp></icp><icz><icz>CZA00456</icz></icz><nazev>Dílna</nazev></provozovna>",
         {{"proCislo", "123"}, {"proNazev", "Dílna"}}},
        {"<provozovna><icp/><icz><icz>CZA00456</icz></icz></provozovna>", {{"proCislo", "CZA00456"}}},
        {"<poznamka>první\nřádek</poznamka>", {{"proPozn", "první řádek"}}},
        {"<hlaseniVyplnil/>", {{"proVyplnil", " "}, {"proMail", ""}, {"puvDatum", ""}}},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.sekce1);
        // Each case gets rok 2019 in front, so only its own elements vary.
        OcekavejPromenne(*ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>") + QString::fromUtf8(pripad.sekce1)),
                         pripad.hodnoty);
    }
}

// One waste with code 150101, name Obaly and category O_N, wrapping the given balance rows.
QString Odpad(const QString& pBilance)
{
    return QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>150101</kod><nazev>Obaly</nazev></katalogoveCisloOdpadu>"
                          "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>%1</odpadSeq>")
        .arg(pBilance);
}

// One balance row with the given quantities, method AN3 and partner index. An empty pPartner
// leaves partnerIndex empty.
QString Bilance(const QString& pMnozstvi, const QString& pPartner = QString())
{
    return QStringLiteral("<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
                          "</kodZpusobuNakladani><partnerIndex>%2</partnerIndex></bilanceSeq>")
        .arg(pMnozstvi, pPartner);
}

// List 2: quantities with six decimals, the minus column only without a plus one, the
// category with "/", numbering across wastes, partner texts by kind.
TEST(OdpProd2019, WasteRows)
{
    TSoubory soubory;
    // Traced: celkem 1234.5 gives "1 234,500000" and partner 1, a German entity. A row with only
    // zTohoDleSloupce7 12 shows 12 under minus, with partner 2. The second waste has no rows, and
    // numbering continues past it. "12,5" with a comma is read as 12,500000. Partner index 9
    // matches no partnerSeq and prints empty. "abc" prints "#CHYBA".
    const QString sekce2 =
        QStringLiteral("<sekce2>") + Odpad(Bilance(QStringLiteral("<celkem>1234.5</celkem>"), QStringLiteral("1"))
                                           + Bilance(QStringLiteral("<zTohoDleSloupce7>12</zTohoDleSloupce7>"), QStringLiteral("2")))
        + Odpad(QString())
        + Odpad(Bilance(QStringLiteral("<celkem>12,5</celkem>"), QStringLiteral("9"))
                + Bilance(QStringLiteral("<celkem>abc</celkem>"), QString()))
        + QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod>"
                         "<statNazev>Německo</statNazev></zahranicniSubjekt></partner></partnerSeq>"
                         "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjekt><ic>12345678</ic><nazev>Alfa s.r.o.</nazev>"
                         "<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
                         "<obecNazev>Brno</obecNazev><psc>60200</psc><iczuj>582786</iczuj></subjekt></partner></partnerSeq>"
                         "</sekce2>");
    auto z = ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>"), sekce2);
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | 150101 | O/N | Obaly | 1 234,500000 |  | AN3 | (Zahraniční subjekt) DE Německo | ",
                           "2 | 150101 | O/N | Obaly |  | 12 | AN3 | (Firma) 12345678, Alfa s.r.o., Dlouhá 12/3, Brno, 60200, 582786 | ",
                           "3 | 150101 | O/N | Obaly | 12,500000 |  | AN3 |  | ",
                           "4 | 150101 | O/N | Obaly | #CHYBA |  | AN3 |  | "}));
}

// No value is cut to a field width: a long waste name, a partner text over 500 characters, an
// amount of more than 20 characters and a long sludge subject type stay whole.
TEST(OdpProd2019, LongValuesStayWhole)
{
    TSoubory soubory;
    // Sizes: the name is 299 characters, the firm name 584, enough for a partner text over 500,
    // and the subject type 360. The amount "123456789012345.123456" has 22 characters.
    const QString nazev = QString(QStringLiteral("Odpad z výroby ")).repeated(20).trimmed();
    const QString firma = QString(QStringLiteral("Sběrná firma ")).repeated(45).trimmed();
    const QString typ = QString(QStringLiteral("NEZNAMY_TYP_")).repeated(30);
    auto z = ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>"),
                        QStringLiteral("<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>150101</kod><nazev>%1</nazev>"
                                       "</katalogoveCisloOdpadu>%2</odpadSeq><partnerSeq><partnerIndex>1</partnerIndex>"
                                       "<partner><subjekt><ic>12345678</ic><nazev>%3</nazev></subjekt></partner></partnerSeq>"
                                       "</sekce2><sekce3><tabulkySekce3><tabulkaSekce3Seq><typSubjektu>%4</typSubjektu>"
                                       "</tabulkaSekce3Seq></tabulkySekce3></sekce3>")
                            .arg(nazev, Bilance(QStringLiteral("<celkem>123456789012345.123456</celkem>"), QStringLiteral("1")),
                                 firma, typ));
    // Fifteen integer digits survive exactly as "123 456 789 012 345,123456", and the partner text
    // keeps the whole firm name after its prefix and IČO.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ODP_NAZEV", "MNOZSTVI_CELKEM", "PARTNER"}),
              QStringList({nazev + QStringLiteral(" | 123 456 789 012 345,123456 | (Firma) 12345678, ") + firma}));
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"), {"typSubjektu"}), QStringList({typ}));
}

// Pages of the lists the file leaves out are hidden; a sludge section without items keeps
// its page.
TEST(OdpProd2019, PagesShownPerSection)
{
    TSoubory soubory;
    // With section 1 alone only page 1 is shown, while an empty tabulkySekce3 still brings Page3.
    EXPECT_EQ(ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>"))->ViditelneStrany(), QStringList({"Page1"}));
    EXPECT_EQ(ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>"), QStringLiteral("<sekce3><tabulkySekce3/></sekce3>"))
                  ->ViditelneStrany(),
              QStringList({"Page1", "Page3"}));
}

// The subject type by code: the seven known codes by their text, another code as written,
// an empty one empty; "sberTextilu" as ANO, NE or empty.
TEST(OdpProd2019, SludgeSubjectTypeAndYesNo)
{
    TSoubory soubory;
    // One known code with its text, an unknown code expected as written, and an empty code
    // expected empty.
    const char* const typy[][2] = {
        {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU", "Provozovatel zařízení na použití upravených kalů (zemědělec)"},
        {"JINY_PROVOZOVATEL", "JINY_PROVOZOVATEL"},
        {"", ""},
    };
    for (const auto& typ : typy) {
        auto z = ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>"),
                            QStringLiteral("<sekce3><tabulkySekce3><tabulkaSekce3Seq><uvedenyKod>190805</uvedenyKod>"
                                           "<typSubjektu>%1</typSubjektu><mikrobiologickeUkazateleKalu><escherichiaColi>"
                                           "<minHodnota>1</minHodnota></escherichiaColi></mikrobiologickeUkazateleKalu>"
                                           "<volbaProMikrobiologickeUkazatele>escherichiaColi</volbaProMikrobiologickeUkazatele>"
                                           "</tabulkaSekce3Seq></tabulkySekce3></sekce3>")
                                .arg(QString::fromLatin1(typ[0])));
        // Choosing escherichiaColi prints the label "Escherichia coli" and the raw choice.
        EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"), {"typSubjektu", "typMikroBioUkazatelu", "volbaMikroBio"}),
                  QStringList({QString::fromUtf8(typ[1]) + QStringLiteral(" | Escherichia coli | escherichiaColi")}));
    }
    // "true" and "1" give ANO, "0" gives NE, and any other text gives an empty value.
    const char* const textil[][2] = {{"true", "ANO"}, {"1", "ANO"}, {"0", "NE"}, {"x", ""}};
    for (const auto& t : textil) {
        auto z = ZobrazProd(soubory, QStringLiteral("<rok>2019</rok>"),
                            QStringLiteral("<sekce5><systemNakladaniSOdpadyVObci><sberTextilu>%1</sberTextilu>"
                                           "</systemNakladaniSOdpadyVObci></sekce5>")
                                .arg(QString::fromLatin1(t[0])));
        EXPECT_EQ(z->Var(QStringLiteral("list5SberTextilu")), QString::fromLatin1(t[1])) << t[0];
    }
}

// The municipal-system codes are read by name from the bound document.
TEST(OdpProd2019, MunicipalSystemCodes)
{
    TSoubory soubory;
    // An empty provozovnaOstatni prints NE for both involvement and permit, and no codes.
    auto bez = ZobrazProd(soubory, QStringLiteral("<rok>2019</rok><provozovnaOstatni/>"));
    EXPECT_EQ(bez->Var(QStringLiteral("proZapojeni")), QStringLiteral("NE"));
    EXPECT_EQ(bez->Var(QStringLiteral("proKody")), QString());
    EXPECT_EQ(bez->Var(QStringLiteral("proPovoleni")), QStringLiteral("NE"));
    // The two codes are expected joined with ", " in document order.
    auto s = ZobrazProd(soubory, QStringLiteral("<rok>2019</rok><provozovnaOstatni><zapojeniDoSystemuSberuKomunOdpadu><odpady>"
                                                "<odpadySeq><kod>200301</kod></odpadySeq><odpadySeq><kod>200307</kod></odpadySeq>"
                                                "</odpady></zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>"));
    EXPECT_EQ(s->Var(QStringLiteral("proZapojeni")), QStringLiteral("ANO"));
    EXPECT_EQ(s->Var(QStringLiteral("proKody")), QStringLiteral("200301, 200307"));
}

} // namespace
