// The 2017 waste production report: the fixtures against their printed values, the page-1
// header of the production family, the list-2 rows and partner texts, the sludge, landfill
// and municipal lists, and the faults mended for this year.
#include "tests/years/2017/report/Rok2017.h"

#include "platform/ui/MessageService.h"

namespace {

// Column order of list-2 rows joined with " | ": TAB2_ID is the running row number,
// MNOZSTVI_CELKEM the plus column, MNOZSTVI_MINUS the minus one, PARTNER the composed partner text
// and CISLO_OSVEDCENI the certificate chosen.
const QStringList kPoleListu2 = {"TAB2_ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_CELKEM",
                                 "MNOZSTVI_MINUS", "ZPUSOBNAKL", "PARTNER", "CISLO_OSVEDCENI"};

// Every call goes through the fixed name "p.xml"; pSekce1 is placed inside sekce1 and pDalsi,
// empty by default, right after it, so a test can add sections 2 to 5 beside section 1.
std::unique_ptr<TZobrazeni> ZobrazProd(TSoubory& pSoubory, const QString& pSekce1, const QString& pDalsi = QString())
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("p.xml"),
                                 Hlaseni2017Xml(QStringLiteral("F_ODP_PROD"), QStringLiteral("<sekce1>%1</sekce1>%2")
                                                                                  .arg(pSekce1, pDalsi))));
}

TEST(OdpProd2017, FixtureListOne)
{
    // The scope records every message shown while it lives, so the test can require at its end
    // that displaying the full fixture raised none.
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_PROD.xml")));
    // The page-1 header: the reporter with its itemised register address, the contact person, and
    // the establishment with its permit and municipal-system codes.
    OcekavejPromenne(*z, {
        {"Rok", "2017"},
        {"OrpKod", "6107"},
        {"OrpNazev", "Jihlava"},
        {"puvIc", "00286010"},
        {"puvNazev", "Technické služby Jihlava, s.r.o."},
        // The reporter's address from the basic registers, itemised.
        {"puvUlice", "Havlíčkova 1043/56a"},
        {"puvObec", "Jihlava"},
        {"puvPsc", "58601"},
        {"puvOrp", "6107"},
        {"puvDatum", "12.02.2018"},
        {"proVyplnil", "Jana Dvořáková"},
        {"proTel", "+420 567 123 456"},
        {"proFax", "+420 602 345 678"},
        {"proMail", "jana.dvorakova@tsjihlava.cz"},
        // IČP before IČZ, without a caption of its kind.
        {"proCislo", "1004567823"},
        {"proNazev", "Čistírna odpadních vod Jihlava – Helenín"},
        {"proUlice", "Průmyslová 1520/7"},
        {"proMisto", "Jihlava"},
        {"proPsc", "58601"},
        {"proZuj", "586846"},
        {"proOrp", "6108"},
        {"proPozn", "Údaje převzaty z průběžné evidence odpadů."},
        {"proPovoleni", "ANO"},
        {"proIppc", "MZPR0NH4R2KJ"},
        {"proZapojeni", "ANO"},
        {"proKody", "200301, 200101, 150102"},
    });
    // The fixture fills every section, so all five pages are visible.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    EXPECT_TRUE(zpravy.calls.empty());
}

// Seven balance rows of three wastes numbered on, the plus column before the minus one,
// the certificate before 2016 first, every partner kind of the section.
TEST(OdpProd2017, FixtureWasteRowsWithPartners)
{
    // A partner text begins with its kind in parentheses and then joins the filled parts with ",
    // ": for a company, IČO, IČP, name, street, town, postcode and municipality code.
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_PROD.xml")));
    const QString firma = QStringLiteral("(Firma) 25318829, 1009876512, Sběrné suroviny Třebíč, s.r.o., Na Hrázi 208/3a, "
                                         "Velké Meziříčí, 67401, 586846");
    // A subject without an IČO starts with its country code and country, then its number.
    const QString bezIc = QStringLiteral("(Subjekt bez IČO) SK, Slovensko, 1004567823, Sběrné suroviny Třebíč, s.r.o., "
                                         "Nádražní 4312/12b, 586 01, Třebíč, 590266");
    // Citizens of a municipality carry only the municipality name and its code.
    const QString obcane = QStringLiteral("(Občané obce) Žďár nad Sázavou, 596230");
    const QString komunalni = QStringLiteral("200301 | O | Směsný komunální odpad");
    const QString obaly = QStringLiteral("150101 | N | Papírové a lepenkové obaly");
    const QString kaly = QStringLiteral("190805 | O/N | Kaly z čištění komunálních odpadních vod");
    // Seven rows over three wastes are numbered 1 to 7 without restarting per waste; every amount
    // is a plus one, so the minus column stays empty throughout.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | " + komunalni + " | 38,013000 |  | R4 | " + firma + " | OS-2015/117",
                           "2 | " + komunalni + " | 15,039000 |  | R3 | " + bezIc + " | KUJI 45021/2016",
                           "3 | " + obaly + " | 89,065000 |  | D10 | " + obcane + " | OS-2015/117",
                           "4 | " + obaly + " | 66,091000 |  | R4 | " + bezIc + " | OS-2015/117",
                           "5 | " + obaly + " | 43,117000 |  | R3 | " + firma + " | KUJI 45021/2016",
                           "6 | " + kaly + " | 20,143000 |  | D10 | " + firma + " | OS-2015/117",
                           "7 | " + kaly + " | 94,169000 |  | R4 | " + bezIc + " | OS-2015/117"}));
}

// One sheet per sludge, each titled with its own waste code; the chosen microbiological
// indicator is printed, a known subject type as its text and one outside the known codes as
// written; without enterococci the indicator is Escherichia coli.
TEST(OdpProd2017, FixtureSludgeOneSheetEach)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_PROD.xml")));
    const QStringList pole = {"KodOdp", "typSubjektu", "kalSusina", "kalPh", "kalZn", "kalPau", "typMikroBioUkazatelu",
                              "kalMikroBioMin", "kalMikroBioMax", "kalTermoMin", "kalTermoMax", "kalSalmPoz",
                              "kalSalmNeg", "volbaMikroBio"};
    // The first sheet's subject "PUVODCE" is outside the known codes and prints as written, while
    // the second maps to its text. The first chose enterococci; the second has none and shows
    // Escherichia coli. Whole values print without decimals, as "1 500", and others with six, as
    // "14,395000".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"), pole),
              QStringList({"190805 | PUVODCE | 14,395000 | 2,408000 | 0,673000 | 6,351000 | Enterokoky | 10 | 1 500 | 10 | "
                           "1 500 | 0 | 12 | ENTEROKOKY_ECOLI",
                           "200304 | Provozovatel zařízení na úpravu kalů ve smyslu § 32 písm. b)zákona | 13,764000 | "
                           "1,777000 | 19,442000 | 5,720000 | Escherichia coli | 10 | 1 500 | 120 | 3 400 | 1 | 11 | "
                           "TERMOTOLERANTNI"}));
    const QString text = z->Vytisteno();
    // Each title appears exactly once, which shows one printed sheet per sludge, each titled with
    // the waste code of its own row.
    EXPECT_EQ(text.count(QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 190805)")), 1);
    EXPECT_EQ(text.count(QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 200304)")), 1);
    // The choice code itself must reach the printed text, not only the data set.
    EXPECT_TRUE(text.contains(QStringLiteral("TERMOTOLERANTNI")));
}

TEST(OdpProd2017, FixtureLandfillAndMunicipality)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_PROD.xml")));
    // The fixture chose the several-landfills variant, so the single-landfill capacity and the SOO
    // capacity stay empty while the SIO and SNO capacities are filled; the financial reserve keeps
    // six decimals.
    OcekavejPromenne(*z, {
        {"skaJedVybrana", "Ne"},
        {"skaViceVybrana", "Ano"},
        {"skaSIOKapM3", "63,533000"},
        {"skaSIOKapT", "3,546000"},
        {"skaSNOKapM3", "40,559000"},
        {"skaSNOKapT", "77,572000"},
        {"skaSOOKapM3", ""},
        {"skaJedKapM3", ""},
        {"skaFinRez", "1 254 300,500000"},
        {"skaKopieVypisu", "výpis účtu rezervy.pdf"},
        {"skaUlozCelkem", "91,611000"},
        {"skaUlozKomunalni", "8,650000"},
        {"skaZpoplNebezpecne", "82,676000"},
        {"skaPredOstatni", "73,741000"},
        {"skaUhraKomunalni", "64,806000"},
        {"skaRizZpoplCelkem", "4,819000"},
        {"skaRizPredNebezpecne", "18,858000"},
        {"skaRizUhraNebezpecne", "92,884000"},
        {"list5PocetPuvodcu", "214"},
        {"list5PlatbaObcanu", "NE"},
        {"list5StavebniOdpady", "ANO"},
        {"list5SberTextilu", "ANO"},
    });
    const QString text = z->Vytisteno();
    // These values must appear in the printed text, not only in the variables.
    for (const char* hodnota : {"91,611000", "64,806000", "92,884000", "63,533000", "1 254 300,500000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(hodnota))) << hodnota;

    // The standard-landfill fixture reverses the choice: the single landfill is marked, its mark
    // skaOzn is filled and the several-landfills capacity is empty.
    auto s = Zobraz(Fixture2017(QStringLiteral("F_ODP_PROD_skladka_standardni.xml")));
    EXPECT_EQ(s->Var(QStringLiteral("skaJedVybrana")), QStringLiteral("Ano"));
    EXPECT_EQ(s->Var(QStringLiteral("skaViceVybrana")), QStringLiteral("Ne"));
    EXPECT_FALSE(s->Var(QStringLiteral("skaOzn")).isEmpty());
    EXPECT_EQ(s->Var(QStringLiteral("skaSIOKapM3")), QString());
}

// A year that is missing, empty or no number prints empty; the report is still shown.
TEST(OdpProd2017, YearThatCannotBeReadPrintsEmpty)
{
    TSoubory soubory;
    // A missing element, an empty one, a word and a negative number all leave Rok empty, and the
    // report must still be built for each.
    for (const char* rok : {"", "<rok/>", "<rok>dvacet</rok>", "<rok>-5</rok>"}) {
        auto z = ZobrazProd(soubory, QString::fromLatin1(rok));
        ASSERT_NE(z->Report, nullptr) << rok;
        EXPECT_EQ(z->Var(QStringLiteral("Rok")), QString()) << rok;
    }
    // Control case: a valid year prints exactly as written.
    EXPECT_EQ(ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"))->Var(QStringLiteral("Rok")), QStringLiteral("2017"));
}

// Wraps one address variant in adresa and adresaVyber, as both the reporter block and the
// establishment block expect.
QString Adresa(const QString& pAdresaVyber)
{
    return QStringLiteral("<adresa><adresaVyber>%1</adresaVyber></adresa>").arg(pAdresaVyber);
}

// The reporter's identification by kind and in order, the IČO padding, the street rules, the
// register and foreign addresses, the establishment's number (IČP, else IČZ), the note, the
// contacts and the date.
TEST(OdpProd2017, ReporterAndEstablishment)
{
    TSoubory soubory;
    // Five repeats of the 25-character phrase, trimmed, give 124 characters, above the 93 checked
    // further down.
    const QString dlouhyNazev = QString(QStringLiteral("Dlouhý název společnosti ")).repeated(5).trimmed();
    // One case: a fragment of section 1 and the variable values it must produce; only the listed
    // variables are checked.
    struct TPripad
    {
        QString sekce1;
        std::vector<std::pair<const char*, const char*>> hodnoty;
    };
    // With both a legal and a foreign person present, the legal one wins and its IČO 1234 is
    // padded to "00001234"; a nine-digit IČO prints as eight spaces; a natural person's IČO stays
    // unpadded; an empty legal-person element yields to the foreign person. The street line joins
    // house number and orientation number as "12/3a", uses either alone, or shows the street by
    // itself; a foreign address leaves every line empty.
    const std::vector<TPripad> pripady = {
        {"<ohlasovatel><spolecnostVyber><pravnickaOsoba><ic>1234</ic><nazev>Alfa</nazev></pravnickaOsoba>"
         "<zahranicniOsoba><identifikacniCislo>ATU1</identifikacniCislo><nazev>Gamma</nazev></zahranicniOsoba>"
         "</spolecnostVyber></ohlasovatel>",
         {{"puvIc", "00001234"}, {"puvNazev", "Alfa"}}},
        {"<ohlasovatel><spolecnostVyber><pravnickaOsoba><ic>123456789</ic><nazev>Alfa</nazev></pravnickaOsoba>"
         "</spolecnostVyber></ohlasovatel>",
         {{"puvIc", "        "}}},
        {"<ohlasovatel><spolecnostVyber><fyzickaOsobaPodnikajici><ic>4567</ic><nazev>Beta</nazev>"
         "</fyzickaOsobaPodnikajici></spolecnostVyber></ohlasovatel>",
         {{"puvIc", "4567"}, {"puvNazev", "Beta"}}},
        {"<ohlasovatel><spolecnostVyber><pravnickaOsoba/><zahranicniOsoba><identifikacniCislo>ATU123</identifikacniCislo>"
         "<nazev>Gamma GmbH</nazev></zahranicniOsoba></spolecnostVyber></ohlasovatel>",
         {{"puvIc", "ATU123"}, {"puvNazev", "Gamma GmbH"}}},
        {"<ohlasovatel><spolecnostVyber><pravnickaOsobaBezIc><identifikacniCislo>X-9</identifikacniCislo>"
         "<nazev>Delta</nazev></pravnickaOsobaBezIc></spolecnostVyber></ohlasovatel>",
         {{"puvIc", "X-9"}, {"puvNazev", "Delta"}}},
        {"<ohlasovatel>" + Adresa("<adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
                                  "<cisloOrientacni>3a</cisloOrientacni><zujNazev>Brno</zujNazev><psc>60200</psc>"
                                  "<zujKod>582786</zujKod></adresaCr></adresaNonIszr>") + "</ohlasovatel>",
         {{"puvUlice", "Dlouhá 12/3a"}, {"puvObec", "Brno"}, {"puvPsc", "60200"}, {"puvZuj", "582786"}}},
        {"<ohlasovatel>" + Adresa("<adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
                                  "</adresaCr></adresaNonIszr>") + "</ohlasovatel>",
         {{"puvUlice", "Dlouhá 12"}}},
        {"<ohlasovatel>" + Adresa("<adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloOrientacni>3a</cisloOrientacni>"
                                  "</adresaCr></adresaNonIszr>") + "</ohlasovatel>",
         {{"puvUlice", "Dlouhá 3a"}}},
        {"<ohlasovatel>" + Adresa("<adresaNonIszr><adresaCr><ulice>Dlouhá</ulice></adresaCr></adresaNonIszr>") + "</ohlasovatel>",
         {{"puvUlice", "Dlouhá"}}},
        // No place for a foreign address on the 2017 form: its lines stay empty.
        {"<ohlasovatel>" + Adresa("<adresaNonIszr><addressNonCr><addressLine1>Mariahilfer Straße 45</addressLine1>"
                                  "<addressLine2>Wien</addressLine2><zipCode>1060</zipCode><countryName>Rakousko"
                                  "</countryName></addressNonCr></adresaNonIszr>") + "</ohlasovatel>",
         {{"puvUlice", ""}, {"puvObec", ""}, {"puvPsc", ""}, {"puvZuj", ""}}},
        {"<provozovna><icp><icp>123</icp></icp><icz><icz>CZA00456</icz></icz><nazev>Dílna</nazev>"
         + Adresa("<adresaIszr><adresaPolozkova><uliceNazev>Polní</uliceNazev><cisloDomovni>7</cisloDomovni>"
                  "<obecNazev>Brno</obecNazev><postaKod>60200</postaKod><obecKod>582786</obecKod></adresaPolozkova>"
                  "</adresaIszr>") + "</provozovna>",
         {{"proCislo", "123"}, {"proNazev", "Dílna"}, {"proUlice", "Polní 7"}, {"proMisto", "Brno"}, {"proPsc", "60200"}}},
        {"<provozovna><icp/><icz><icz>CZA00456</icz></icz></provozovna>", {{"proCislo", "CZA00456"}}},
        {"<provozovna><nazev>Bez čísla</nazev></provozovna>", {{"proCislo", ""}, {"proNazev", "Bez čísla"}}},
        {"<poznamka>první\nřádek</poznamka>", {{"proPozn", "první řádek"}}},
        {"<hlaseniVyplnil><datumVyplneni>2018-02-15</datumVyplneni></hlaseniVyplnil>",
         {{"proVyplnil", " "}, {"proTel", " "}, {"proMail", ""}, {"puvDatum", "15.02.2018"}}},
        {"<hlaseniVyplnil><datumVyplneni>2018-02-15+01:00</datumVyplneni></hlaseniVyplnil>", {{"puvDatum", ""}}},
    };
    // Each case is displayed with year 2017 in front of it. Establishment cases: IČP 123 beats the
    // IČZ, an empty icp falls back to the IČZ, and neither leaves proCislo empty. The note's
    // newline becomes a space. A filler with no name or phone prints single spaces where proMail
    // stays empty. 2018-02-15 prints as 15.02.2018, while a date with a zone suffix prints empty.
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.sekce1.toStdString());
        OcekavejPromenne(*ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>") + pripad.sekce1), pripad.hodnoty);
    }
    // A legal person's name is printed whole.
    auto z = ZobrazProd(soubory, QStringLiteral("<ohlasovatel><spolecnostVyber><pravnickaOsoba><ic>1</ic><nazev>%1</nazev>"
                                                "</pravnickaOsoba></spolecnostVyber></ohlasovatel>")
                                     .arg(dlouhyNazev));
    EXPECT_GT(dlouhyNazev.size(), 93);
    // The legal person's name prints whole, not cut to 93 characters.
    EXPECT_EQ(z->Var(QStringLiteral("puvNazev")), dlouhyNazev);
}

// One waste 150101 of category O_N_X, which prints as "O/N/X"; pBilance holds its balance rows,
// and an empty string gives a waste with none.
QString Odpad(const QString& pBilance)
{
    return QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>150101</kod><nazev>Obaly</nazev></katalogoveCisloOdpadu>"
                          "<kategorieOdpaduVyberVycet>O_N_X</kategorieOdpaduVyberVycet>%1</odpadSeq>")
        .arg(pBilance);
}

// A balance with handling method AN3; partnerIndex is always written, even when pPartner is empty,
// and pOsvedceni is inserted as given after it.
QString Bilance(const QString& pMnozstvi, const QString& pPartner = QString(), const QString& pOsvedceni = QString())
{
    return QStringLiteral("<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
                          "</kodZpusobuNakladani><partnerIndex>%2</partnerIndex>%3</bilanceSeq>")
        .arg(pMnozstvi, pPartner, pOsvedceni);
}

// A partner entry that ties the index pIndex to the partner body pPartner.
QString Partner(const char* pIndex, const QString& pPartner)
{
    return QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner>%2</partner></partnerSeq>")
        .arg(QString::fromLatin1(pIndex), pPartner);
}

// List 2: a waste with three balance rows and another with one give four rows numbered 1 to
// 4, the plus column before the minus one, six decimals, the category with "/", the older
// certificate first; a partner entry whose index is no number is skipped, the first entry
// of an index wins, empty parts of a description collapse.
TEST(OdpProd2017, WasteRowsAndPartners)
{
    TSoubory soubory;
    // Both certificates are given, and the pre-2016 one, PRED-1, is the one printed.
    const QString osvedceni = QStringLiteral("<osvedceniPo01012016><cisloOsvedceni>PO-2</cisloOsvedceni></osvedceniPo01012016>"
                                             "<osvedceniPred01012016><cisloOsvedceni>PRED-1</cisloOsvedceni>"
                                             "</osvedceniPred01012016>");
    // The partners with indexes "x" and "" come before the wastes and are skipped. Index 1 has two
    // entries, the municipality one first, so the DE entry is dropped. The empty waste adds no
    // row, and the third waste, with the amount "abc" and the unknown partner 9, gives row 4.
    const QString sekce2 =
        QStringLiteral("<sekce2>") + Partner("x", QStringLiteral("<zahranicniSubjekt><statKod>XX</statKod></zahranicniSubjekt>"))
        + Partner("", QStringLiteral("<zahranicniSubjekt><statKod>YY</statKod></zahranicniSubjekt>"))
        + Odpad(Bilance(QStringLiteral("<celkem>1250.5</celkem><zTohoDleSloupce7>3</zTohoDleSloupce7>"), QStringLiteral("1"),
                        osvedceni)
                + Bilance(QStringLiteral("<zTohoDleSloupce7>12</zTohoDleSloupce7>"), QStringLiteral("2"))
                + Bilance(QStringLiteral("<celkem>1250</celkem>"), QStringLiteral("3")))
        + Odpad(QString())
        + Odpad(Bilance(QStringLiteral("<celkem>abc</celkem>"), QStringLiteral("9")))
        + Partner("1", QStringLiteral("<subjekt/><obec><ic>12345678</ic><nazev>Obec Alfa</nazev><obecNazev>Praha</obecNazev>"
                                      "<psc>11000</psc><iczuj>554782</iczuj></obec>"))
        + Partner("1", QStringLiteral("<zahranicniSubjekt><statKod>DE</statKod></zahranicniSubjekt>"))
        + Partner("2", QStringLiteral("<subjekt><ic>12345678</ic><icp><icp>1234567890</icp></icp><nazev>Alfa</nazev>"
                                      "<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
                                      "<obecNazev>Praha</obecNazev><psc>11000</psc><iczuj>554782</iczuj></subjekt>"))
        + Partner("3", QStringLiteral("<subjekt><ic>12345678</ic><nazev>Alfa</nazev><obecNazev>Praha</obecNazev><psc>11000</psc>"
                                      "<iczuj>554782</iczuj></subjekt>"))
        + QStringLiteral("</sekce2>");
    auto z = ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"), sekce2);
    // Row 1 prints 1250.5 with six decimals and drops the minus 3 beside it; row 2 has only the
    // minus 12; the whole 1250 in row 3 prints as "1 250" without decimals; row 4 shows #CHYBA and
    // an empty partner. Partner 3 lacks an IČP and a street, and those parts vanish without
    // leaving empty separators.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | 150101 | O/N/X | Obaly | 1 250,500000 |  | AN3 | (Obec) 12345678, Obec Alfa, Praha, 11000, "
                           "554782 | PRED-1",
                           "2 | 150101 | O/N/X | Obaly |  | 12 | AN3 | (Firma) 12345678, 1234567890, Alfa, Dlouhá 12/3, Praha, "
                           "11000, 554782 | ",
                           "3 | 150101 | O/N/X | Obaly | 1 250 |  | AN3 | (Firma) 12345678, Alfa, Praha, 11000, 554782 | ",
                           "4 | 150101 | O/N/X | Obaly | #CHYBA |  | AN3 |  | "}));
}

// No value is cut to a field width: a long waste name, a long partner text, a long amount
// and a long sludge subject type stay whole.
TEST(OdpProd2017, LongValuesStayWhole)
{
    TSoubory soubory;
    // Twenty repeats of a 15-character phrase, trimmed, give 299 characters.
    const QString nazev = QString(QStringLiteral("Odpad z výroby ")).repeated(20).trimmed();
    // Forty-five repeats of 13 characters, trimmed, give 584 characters.
    const QString firma = QString(QStringLiteral("Sběrná firma ")).repeated(45).trimmed();
    // Thirty repeats of 12 characters, untrimmed, give 360 characters; no known subject code
    // matches them, so they print as written.
    const QString typ = QString(QStringLiteral("NEZNAMY_TYP_")).repeated(30);
    // The amount has 15 integer digits and 6 decimals.
    auto z = ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"),
                        QStringLiteral("<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>150101</kod><nazev>%1</nazev>"
                                       "</katalogoveCisloOdpadu>%2</odpadSeq>%3</sekce2><sekce3><tabulkySekce3>"
                                       "<tabulkaSekce3Seq><typSubjektu>%4</typSubjektu></tabulkaSekce3Seq></tabulkySekce3>"
                                       "</sekce3>")
                            .arg(nazev, Bilance(QStringLiteral("<celkem>123456789012345.123456</celkem>"), QStringLiteral("1")),
                                 Partner("1", QStringLiteral("<subjekt><ic>12345678</ic><nazev>%1</nazev></subjekt>").arg(firma)),
                                 typ));
    // The amount keeps every digit, grouped by threes, and the partner text keeps the whole name.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ODP_NAZEV", "MNOZSTVI_CELKEM", "PARTNER"}),
              QStringList({nazev + QStringLiteral(" | 123 456 789 012 345,123456 | (Firma) 12345678, ") + firma}));
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"), {"typSubjektu"}), QStringList({typ}));
}

// Pages of the lists the file leaves out are hidden.
TEST(OdpProd2017, PagesShownPerSection)
{
    TSoubory soubory;
    // A file with only section 1 shows page 1 alone.
    EXPECT_EQ(ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"))->ViditelneStrany(), QStringList({"Page1"}));
    // Empty sekce3 and sekce5 bodies are enough to show pages 3 and 5, while pages 2 and 4 stay
    // hidden.
    EXPECT_EQ(ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"),
                         QStringLiteral("<sekce3><tabulkySekce3/></sekce3><sekce5><systemNakladaniSOdpadyVObci/></sekce5>"))
                  ->ViditelneStrany(),
              QStringList({"Page1", "Page3", "Page5"}));
}

// The sludge subject by code, the microbiological indicator, landfill kinds and list-5 yes/no.
TEST(OdpProd2017, SludgeLandfillAndMunicipalCases)
{
    TSoubory soubory;
    // Two known codes map to their texts; the lowercase spelling of a known code is not recognised
    // and prints as written, and an empty type prints empty.
    const char* const typy[][2] = {
        {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU", "Provozovatel zařízení na použití upravených kalů (zemědělec)"},
        {"PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který provádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"provozovatel_cov_provadi_upravu_kalu", "provozovatel_cov_provadi_upravu_kalu"},
        {"", ""},
    };
    for (const auto& typ : typy) {
        // Each sludge has an E. coli minimum of 1 and maximum of 2.5, with ECOLI chosen; 1 prints
        // as "1" and 2.5 as "2,500000".
        auto z = ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"),
                            QStringLiteral("<sekce3><tabulkySekce3><tabulkaSekce3Seq><uvedenyKod>190805</uvedenyKod>"
                                           "<typSubjektu>%1</typSubjektu><mikrobiologickeUkazateleKalu><escherichiaColi>"
                                           "<minHodnota>1</minHodnota><maxHodnota>2.5</maxHodnota></escherichiaColi>"
                                           "</mikrobiologickeUkazateleKalu><volbaProMikrobiologickeUkazatele>ECOLI"
                                           "</volbaProMikrobiologickeUkazatele></tabulkaSekce3Seq></tabulkySekce3></sekce3>")
                                .arg(QString::fromLatin1(typ[0])));
        EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"),
                           {"typSubjektu", "typMikroBioUkazatelu", "kalMikroBioMin", "kalMikroBioMax", "volbaMikroBio"}),
                  QStringList({QString::fromUtf8(typ[1]) + QStringLiteral(" | Escherichia coli | 1 | 2,500000 | ECOLI")}));
    }
    // A single standard landfill: 1500.25 m3 prints as "1 500,250000" and 800 t as "800".
    auto standardni = ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"),
                                 QStringLiteral("<sekce4><tabulka1><skladky><skladkaOdpVyber><standardni>"
                                                "<skladkaStandardniVyberVycet>S-OO3</skladkaStandardniVyberVycet>"
                                                "<skladkaOdpKapacita><volnaKapacitaM3>1500.25</volnaKapacitaM3>"
                                                "<volnaKapacitaT>800</volnaKapacitaT></skladkaOdpKapacita></standardni>"
                                                "</skladkaOdpVyber></skladky></tabulka1></sekce4>"));
    OcekavejPromenne(*standardni, {{"skaJedVybrana", "Ano"},
                                   {"skaViceVybrana", "Ne"},
                                   {"skaOzn", "S-OO3"},
                                   {"skaJedKapM3", "1 500,250000"},
                                   {"skaJedKapT", "800"}});
    // "true" and "1" give ANO, "0" gives NE, and an unreadable "x" leaves the field empty.
    const char* const anoNe[][2] = {{"true", "ANO"}, {"1", "ANO"}, {"0", "NE"}, {"x", ""}};
    for (const auto& t : anoNe) {
        auto z = ZobrazProd(soubory, QStringLiteral("<rok>2017</rok>"),
                            QStringLiteral("<sekce5><systemNakladaniSOdpadyVObci><platbaObcanuPodleMnozstvi>%1"
                                           "</platbaObcanuPodleMnozstvi></systemNakladaniSOdpadyVObci></sekce5>")
                                .arg(QString::fromLatin1(t[0])));
        EXPECT_EQ(z->Var(QStringLiteral("list5PlatbaObcanu")), QString::fromLatin1(t[1])) << t[0];
        // Textile collection is absent from the file, so it prints empty rather than NE.
        EXPECT_EQ(z->Var(QStringLiteral("list5SberTextilu")), QString()) << t[0];
    }
}

// The permit and the municipal-system codes, read by name from the bound document.
TEST(OdpProd2017, PermitAndMunicipalSystemCodes)
{
    TSoubory soubory;
    // An empty pid gives NE and no IPPC; with no municipal-system block, proZapojeni is NE and
    // proKody is empty.
    auto bez = ZobrazProd(soubory, QStringLiteral("<rok>2017</rok><provozovnaOstatni><integrovanePovoleni><pid/>"
                                                  "</integrovanePovoleni></provozovnaOstatni>"));
    OcekavejPromenne(*bez, {{"proZapojeni", "NE"}, {"proKody", ""}, {"proPovoleni", "NE"}, {"proIppc", ""}});
    // Two codes under zapojeniDoSystemuSberuKomunOdpadu join as "200301, 200307" and set
    // proZapojeni to ANO, while pid X1 fills proIppc.
    auto s = ZobrazProd(soubory, QStringLiteral("<rok>2017</rok><provozovnaOstatni><integrovanePovoleni><pid>X1</pid>"
                                                "</integrovanePovoleni><zapojeniDoSystemuSberuKomunOdpadu><odpady>"
                                                "<odpadySeq><kod>200301</kod></odpadySeq><odpadySeq><kod>200307</kod>"
                                                "</odpadySeq></odpady></zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>"));
    OcekavejPromenne(*s, {{"proZapojeni", "ANO"}, {"proKody", "200301, 200307"}, {"proPovoleni", "ANO"}, {"proIppc", "X1"}});
}

} // namespace
