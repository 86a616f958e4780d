// The 2018 waste production report: the fixtures against their printed values, the page-1
// header of the production family (reporter variants, addresses, establishment number,
// permit, municipal collection), the list-2 rows and partner texts, the sludge sheets,
// landfill and municipal lists, and the faults mended for this year.
#include "tests/years/2018/report/Rok2018.h"
#include "years/2018/report/uHlaseni_ODP_PROD_2018.h"

namespace {

// The list-2 fields, read in this order; both list-2 tests compare whole rows joined by " | ", so
// adding, dropping or reordering a name here changes every expected row string.
const QStringList kPoleListu2 = {"TAB2_ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_CELKEM",
                                 "MNOZSTVI_MINUS", "ZPUSOBNAKL", "PARTNER", "CISLO_OSVEDCENI"};

// Wraps pSekce1 inside <sekce1> after a fixed <rok>2018</rok>, and places pDalsi after </sekce1>,
// so sections 2 to 5 are passed whole through pDalsi; with both empty the report gets only the
// year, which is how page 1 alone is tested.
std::unique_ptr<TZobrazeni> ZobrazProd(TSoubory& pSoubory, const QString& pSekce1, const QString& pDalsi = QString())
{
    // The two-string arg replaces %1 and %2 in one pass, so a '%' inside either value is never
    // read again as a placeholder.
    return Zobraz2018(pSoubory, "F_ODP_PROD", QStringLiteral("<sekce1><rok>2018</rok>%1</sekce1>%2").arg(pSekce1, pDalsi));
}

// Reads the shared fixture: page-1 variables in their printed form, all five pages visible, and
// fixed headings in the printed text.
TEST(OdpProd2018, FixtureListOne)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODP_PROD.xml")));
    // Each pair is a variable name and its printed value; dates print as day.month.year and
    // foreign addresses keep their own lines.
    OcekavejPromenne(*z, {
        {"Rok", "2018"},
        {"OrpKod", "6202"},
        {"OrpNazev", "Magistrát města Brna"},
        {"puvIc", "SK2020354187"},
        {"puvNazev", "Spolek přátel Vysočiny"},
        // The reporter's address from the basic registers, in lines.
        {"puvUlice", "Purkyňova 2845/101"},
        {"puvObec", "Královo Pole, 612 00 Brno"},
        {"puvOrp", "6202"},
        {"puvDatum", "14.02.2019"},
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
        {"proZuj", "Rakousko"},
        {"proOrp", "6202"},
        {"proPozn", "Údaje za celý rok, sběrný dvůr Žabovřesky."},
        {"proPovoleni", "ANO"},
        {"proIppc", "MZP/2017/550/123"},
        {"proZapojeni", "ANO"},
        {"proKody", "200301, 200101"},
    });
    // Compared as a list, so both which pages show and their order count.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    const QString text = z->Vytisteno();
    // The headings are UTF-8 literals converted before searching; streaming t into the failure
    // message names the heading that was not found.
    for (const char* t : {"Hlášení o produkci a nakládání s odpady", "Příloha č. 20 k vyhlášce č. 383/2001 Sb.",
                          "LIST č. 1 - Identifikace původce nebo oprávněné osoby", "Strana č.1 ze ",
                          "List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // The head of list 2 names no year: the year stands on list 1.
    EXPECT_FALSE(text.contains(QStringLiteral("za vykazovaný rok 2018")));
}

// The four waste rows of the fixture, each with its handling code, certificate and partner text
// prefixed by the partner's kind.
TEST(OdpProd2018, FixtureWasteRowsWithPartners)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODP_PROD.xml")));
    // TAB2_ID runs 1 to 4 across both waste codes; MNOZSTVI_MINUS is empty in every row, which
    // leaves two spaces between its separators.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | 150101 | O | Papírové a lepenkové obaly | 853,158000 |  | R4 | (Firma) 46347534, CZP00231, "
                           "Kovošrot Jihlava a.s., Romana Havelky 1583/12, Jihlava, 60200, 582786 | OS-2015-041",
                           "2 | 150101 | O | Papírové a lepenkové obaly | 510,164000 |  | R12 | (Subjekt bez IČO) AT, Rakousko, "
                           "CZP00231, Müller Entsorgung GmbH, Havlíčkova 1583/12, 1060, Wien, 582786 | OS-2018-117",
                           "3 | 200301 | N | Směsný komunální odpad | 256,852000 |  | D1 | (Občané obce) Kralice nad Oslavou, "
                           "582786 | OS-2015-041",
                           "4 | 200301 | N | Směsný komunální odpad | 772,812000 |  | R5 | (Obec) 00289736, CZP00231, Obec "
                           "Kralice nad Oslavou, Havlíčkova 1583/12, Kralice nad Oslavou, 60200, 582786 | OS-2018-117"}));
}

// One sheet per sludge table headed with its waste code; enterococci before E. coli.
TEST(OdpProd2018, FixtureSludgeLandfillAndMunicipality)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODP_PROD.xml")));
    // Both tables carry waste code 190805 but differ in Cd (864,612000 against 209,710000), so
    // each table gives its own row, both with enterococci as the indicator.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"), {"KodOdp", "kalSusina", "kalCd", "typMikroBioUkazatelu",
                                                            "kalMikroBioMin", "kalMikroBioMax", "kalTermoMax", "kalSalmNeg"}),
              QStringList({"190805 | 22,400000 | 864,612000 | Enterokoky | 15 | 16 | 20 | 22",
                           "190805 | 22,400000 | 209,710000 | Enterokoky | 23 | 24 | 28 | 30"}));
    // count rather than contains: the heading with its waste code must print once per table, so
    // two tables give exactly two sheets.
    EXPECT_EQ(z->Vytisteno().count(QStringLiteral("List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 190805)")), 2);
    // Numbers print with a space between thousands and a decimal comma, e.g. 18 240 and 15
    // 200,500000; a capacity absent for this landfill prints empty.
    OcekavejPromenne(*z, {
        {"skaJedVybrana", "Ne"},
        {"skaViceVybrana", "Ano"},
        {"skaSIOKapM3", "15 200,500000"},
        {"skaSNOKapT", "18 240"},
        {"skaSOOKapM3", ""},
        {"skaFinRez", "12 450 000"},
        {"skaKopieVypisu", "seznam_dodavatelu.pdf"},
        {"skaUlozCelkem", "332,660000"},
        {"skaZpoplNebezpecne", "839,616000"},
        {"skaUhraKomunalni", "768,595000"},
        {"skaRizUhraNebezpecne", "709,518000"},
        {"list5PocetPuvodcu", "250"},
        {"list5PlatbaObcanu", "ANO"},
    });
    // A second fixture with a standard landfill swaps the two flags and moves the capacity to
    // skaJedKapT, leaving the multi-group SIO capacity empty.
    auto s = Zobraz(Fixture2018(QStringLiteral("F_ODP_PROD_skladka_standardni.xml")));
    OcekavejPromenne(*s, {{"skaJedVybrana", "Ano"}, {"skaViceVybrana", "Ne"}, {"skaJedKapT", "18 240"}, {"skaSIOKapM3", ""}});
}

// The reporter by its first kind with content, a legal person's IČO padded to eight digits,
// the whole name (it was cut to 93 characters), addresses written out or from the basic
// registers, the establishment's number, the date.
TEST(OdpProd2018, ReporterAndEstablishment)
{
    // One TSoubory is shared by every case in the table below.
    TSoubory soubory;
    // Three copies of a 41-character phrase, with the last space trimmed, give 3 × 41 − 1 = 122
    // characters, well past 93, so a cut at that width would show in puvNazev.
    const QString dlouhy = QString(QStringLiteral("Technické služby a odpadové hospodářství ")).repeated(3).trimmed();
    // Puts one reporter body inside spolecnostVyber; a case with two kinds shows which one is
    // read.
    auto ohlasovatel = [](const QString& pObsah) {
        return QStringLiteral("<ohlasovatel><spolecnostVyber>%1</spolecnostVyber></ohlasovatel>").arg(pObsah);
    };
    // Builds a Czech address outside the basic registers; the parts come in as UTF-8 because
    // street names carry diacritics.
    auto adresa = [](const char* pAdresaCr) {
        return QStringLiteral("<adresa><adresaVyber><adresaNonIszr><adresaCr>%1</adresaCr></adresaNonIszr></adresaVyber>"
                              "</adresa>")
            .arg(QString::fromUtf8(pAdresaCr));
    };
    // One case: the contents of sekce1 and the variables to check; variables not listed are not
    // checked.
    struct TPripad
    {
        // Inserted into sekce1 by ZobrazProd, after the fixed year.
        QString sekce1;
        // Pairs of variable name and expected value, checked in order.
        std::vector<std::pair<const char*, QString>> hodnoty;
    };
    // Legal person IČO 123 pads to 00000123, and an empty IČO prints eight spaces; a self-employed
    // person's 123 stays as written; an empty pravnickaOsoba yields to the foreign person after
    // it. Street parts: "Dlouhá 12/3a", then "Dlouhá 12", then " 12" with no street. IČP wins over
    // IČZ, and an empty icp falls back to IČZ. 2018-02-28 prints 28.02.2018, but the unpadded
    // 2018-2-28 prints empty.
    const TPripad pripady[] = {
        {ohlasovatel(QStringLiteral("<pravnickaOsoba><ic>123</ic><nazev>%1</nazev></pravnickaOsoba>").arg(dlouhy)),
         {{"puvIc", QStringLiteral("00000123")}, {"puvNazev", dlouhy}}},
        {ohlasovatel(QStringLiteral("<pravnickaOsoba><ic/><nazev>Alfa</nazev></pravnickaOsoba>")),
         {{"puvIc", QStringLiteral("        ")}, {"puvNazev", QStringLiteral("Alfa")}}},
        {ohlasovatel(QStringLiteral("<fyzickaOsobaPodnikajici><ic>123</ic><nazev>Beta</nazev></fyzickaOsobaPodnikajici>")),
         {{"puvIc", QStringLiteral("123")}, {"puvNazev", QStringLiteral("Beta")}}},
        {ohlasovatel(QStringLiteral("<pravnickaOsoba/><zahranicniOsoba><identifikacniCislo>ATU1</identifikacniCislo>"
                                    "<nazev>Gamma</nazev></zahranicniOsoba>")),
         {{"puvIc", QStringLiteral("ATU1")}, {"puvNazev", QStringLiteral("Gamma")}}},
        {QStringLiteral("<ohlasovatel>%1</ohlasovatel>")
             .arg(adresa("<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>"
                         "<zujNazev>Brno</zujNazev><psc>60200</psc><zujKod>582786</zujKod>")),
         {{"puvUlice", QStringLiteral("Dlouhá 12/3a")}, {"puvObec", QStringLiteral("Brno")}, {"puvPsc", QStringLiteral("60200")},
          {"puvZuj", QStringLiteral("582786")}}},
        {QStringLiteral("<ohlasovatel>%1</ohlasovatel>").arg(adresa("<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>")),
         {{"puvUlice", QStringLiteral("Dlouhá 12")}}},
        {QStringLiteral("<ohlasovatel>%1</ohlasovatel>").arg(adresa("<cisloPopisne>12</cisloPopisne>")),
         {{"puvUlice", QStringLiteral(" 12")}}},
        {QStringLiteral("<provozovna><icp><icp>1005006007</icp></icp><icz><icz>CZA00456</icz></icz><adresa><adresaVyber>"
                        "<adresaIszr><adresaRadkova><radekAdresy1>Polní 5</radekAdresy1><radekAdresy2>Brno</radekAdresy2>"
                        "</adresaRadkova></adresaIszr></adresaVyber></adresa></provozovna>"),
         {{"proCislo", QStringLiteral("1005006007")}, {"proUlice", QStringLiteral("Polní 5")}}},
        {QStringLiteral("<provozovna><icp/><icz><icz>CZA00456</icz></icz></provozovna>"),
         {{"proCislo", QStringLiteral("CZA00456")}, {"proUlice", QString()}}},
        {QStringLiteral("<hlaseniVyplnil><datumVyplneni>2018-02-28</datumVyplneni></hlaseniVyplnil>"),
         {{"puvDatum", QStringLiteral("28.02.2018")}, {"proVyplnil", QStringLiteral(" ")}, {"proTel", QStringLiteral(" ")}}},
        {QStringLiteral("<hlaseniVyplnil><datumVyplneni>2018-2-28</datumVyplneni></hlaseniVyplnil>"),
         {{"puvDatum", QString()}}},
    };
    for (const TPripad& pripad : pripady) {
        // The cases have no names, so the case's XML is attached to every failure raised inside
        // this iteration.
        SCOPED_TRACE(pripad.sekce1.toStdString());
        // Only sekce1 is filled; no other section is present.
        auto z = ZobrazProd(soubory, pripad.sekce1);
        // The name is an ASCII literal, so fromLatin1 converts it exactly; streaming it names the
        // variable that failed.
        for (const auto& [nazev, hodnota] : pripad.hodnoty)
            EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), hodnota) << nazev;
    }
}

// A year that is missing, empty or no number prints empty; the report is still shown.
TEST(OdpProd2018, YearThatCannotBeReadPrintsEmpty)
{
    TSoubory soubory;
    // Three ways to spoil the year: no element, an empty element, and text that is not a number.
    for (const char* rok : {"", "<rok/>", "<rok>osmnáct</rok>"}) {
        auto z = Zobraz2018(soubory, "F_ODP_PROD",
                            QStringLiteral("<sekce1>%1<provozovna><nazev>Dílna</nazev></provozovna></sekce1>")
                                .arg(QString::fromUtf8(rok)));
        // ASSERT ends the whole test on a null report, so the Var calls below never run on a
        // report that was not built.
        ASSERT_NE(z->Report, nullptr) << rok;
        EXPECT_EQ(z->Var(QStringLiteral("Rok")), QString()) << rok;
        // The establishment name still prints, so an unreadable year empties only Rok.
        EXPECT_EQ(z->Var(QStringLiteral("proNazev")), QStringLiteral("Dílna")) << rok;
    }
}

// The permit and the municipal-system codes, read by name from the bound document.
TEST(OdpProd2018, PermitAndMunicipalCodes)
{
    TSoubory soubory;
    // One case: the provozovnaOstatni body and the four expected page-1 texts.
    struct TPripad
    {
        // Raw XML inserted inside provozovnaOstatni; may be empty.
        const char* provozovnaOstatni;
        const char* povoleni;
        const char* ippc;
        // ANO or NE, decided by the codes rather than by the element being present.
        const char* zapojeni;
        // Codes joined by ", " in the file's order.
        const char* kody;
    };
    // A pid gives ANO with the number, and two codes give "200301, 200307"; an empty odpady list
    // gives NE just like no element at all.
    const TPripad pripady[] = {
        {"<integrovanePovoleni><pid>12345</pid></integrovanePovoleni><zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq>"
         "<kod>200301</kod></odpadySeq><odpadySeq><kod>200307</kod></odpadySeq></odpady></zapojeniDoSystemuSberuKomunOdpadu>",
         "ANO", "12345", "ANO", "200301, 200307"},
        {"<zapojeniDoSystemuSberuKomunOdpadu><odpady/></zapojeniDoSystemuSberuKomunOdpadu>", "NE", "", "NE", ""},
        {"", "NE", "", "NE", ""},
    };
    for (const TPripad& p : pripady) {
        // The case bodies are ASCII, so fromLatin1 converts them exactly.
        auto z = ZobrazProd(soubory, QStringLiteral("<provozovnaOstatni>%1</provozovnaOstatni>").arg(QString::fromLatin1(p.provozovnaOstatni)));
        OcekavejPromenne(*z, {{"proPovoleni", p.povoleni}, {"proIppc", p.ippc}, {"proZapojeni", p.zapojeni}, {"proKody", p.kody}});
    }
}

// One list-2 balance with the handling code fixed at R4; pMnozstvi goes in raw, so callers choose
// celkem, zTohoDleSloupce7, bad text or nothing, and pOsvedceni follows partnerIndex.
QString Bilance(const QString& pMnozstvi, const QString& pPartner, const QString& pOsvedceni = QString())
{
    return QStringLiteral("<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>R4</kod>"
                          "</kodZpusobuNakladani><partnerIndex>%2</partnerIndex>%3</bilanceSeq>")
        .arg(pMnozstvi, pPartner, pOsvedceni);
}

// One waste item named "Odpad " plus its code (%1 is used twice), with category O_N, which prints
// as "O/N".
QString Odpad(const char* pKod, const QString& pBilance)
{
    return QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad %1</nazev></katalogoveCisloOdpadu>"
                          "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>%2</odpadSeq>")
        .arg(QString::fromLatin1(pKod), pBilance);
}

// One partner entry; the index is text, so entries whose index is not a number can be built.
QString Partner(const char* pIndex, const QString& pPartner)
{
    return QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner>%2</partner></partnerSeq>")
        .arg(QString::fromLatin1(pIndex), pPartner);
}

// List 2: numbering across wastes, one amount per balance, the category with "/", the
// certificate before 2016 first; partners by kind, the first entry of an index winning, an
// entry whose index is no number skipped, separators of empty parts dropped.
TEST(OdpProd2018, WasteRowsAndPartners)
{
    TSoubory soubory;
    // firma keeps its own %1 for the street parts: filled, it gives "Dlouhá 12" in the partner
    // text; empty, that part and its separator drop out.
    const QString firma = QStringLiteral("<subjekt><ic>12345678</ic><nazev>Alfa s.r.o.</nazev>%1<obecNazev>Brno</obecNazev>"
                                         "<psc>60200</psc><iczuj>582786</iczuj></subjekt>");
    // Five balances over two wastes: 1234.5 with both certificates, only column 7 (12), "abc", 12,
    // and one with no amount whose index "pět" is not a number. Index 1 has two entries, "x" is
    // not a number, 3 has an empty subjekt before obcanObce, and 4 is foreign.
    const QString sekce2 =
        QStringLiteral("<sekce2>")
        + Odpad("150101", Bilance(QStringLiteral("<celkem>1234.5</celkem><zTohoDleSloupce7>1</zTohoDleSloupce7>"), "1",
                                  QStringLiteral("<osvedceniPo01012016><cisloOsvedceni>PO</cisloOsvedceni></osvedceniPo01012016>"
                                                 "<osvedceniPred01012016><cisloOsvedceni>PRED</cisloOsvedceni>"
                                                 "</osvedceniPred01012016>"))
                          + Bilance(QStringLiteral("<zTohoDleSloupce7>12</zTohoDleSloupce7>"), "2")
                          + Bilance(QStringLiteral("<celkem>abc</celkem>"), "3"))
        + Odpad("200301", Bilance(QStringLiteral("<celkem>12</celkem>"), "4") + Bilance(QString(), "pět"))
        + Partner("1", firma.arg(QStringLiteral("<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>")))
        + Partner("1", QStringLiteral("<obcanObce><obecNazev>Jiná</obecNazev></obcanObce>"))
        + Partner("x", QStringLiteral("<obcanObce><obecNazev>Špatná</obecNazev></obcanObce>"))
        + Partner("2", firma.arg(QString()))
        + Partner("3", QStringLiteral("<subjekt/><obcanObce><obecNazev>Brno</obecNazev><iczuj>582786</iczuj></obcanObce>"))
        + Partner("4", QStringLiteral("<zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev>"
                                      "</zahranicniSubjekt>"))
        + Partner("5", QStringLiteral("<obcanObce><obecNazev>Brno</obecNazev></obcanObce>")) + QStringLiteral("</sekce2>");
    auto z = ZobrazProd(soubory, QString(), sekce2);
    // 1234.5 prints "1 234,500000" with the pre-2016 certificate PRED; row 2's 12 lands in
    // MNOZSTVI_MINUS; "abc" prints #CHYBA; row 3's empty subjekt yields to the citizens; row 5
    // finds no partner for "pět" although partner 5 exists.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2),
              QStringList({"1 | 150101 | O/N | Odpad 150101 | 1 234,500000 |  | R4 | (Firma) 12345678, Alfa s.r.o., Dlouhá 12, "
                           "Brno, 60200, 582786 | PRED",
                           "2 | 150101 | O/N | Odpad 150101 |  | 12 | R4 | (Firma) 12345678, Alfa s.r.o., Brno, 60200, 582786 | ",
                           "3 | 150101 | O/N | Odpad 150101 | #CHYBA |  | R4 | (Občané obce) Brno, 582786 | ",
                           "4 | 200301 | O/N | Odpad 200301 | 12 |  | R4 | (Zahraniční subjekt) DE Německo | ",
                           "5 | 200301 | O/N | Odpad 200301 |  |  | R4 |  | "}));
    // A partner description ends without the separator of an empty last part.
    auto p = ZobrazProd(soubory, QString(),
                        QStringLiteral("<sekce2>") + Odpad("150101", Bilance(QStringLiteral("<celkem>1</celkem>"), "1"))
                            + Partner("1", QStringLiteral("<obcanObce><obecNazev>Brno</obecNazev></obcanObce>"))
                            + QStringLiteral("</sekce2>"));
    // A citizen partner without a municipality code ends at its name, with no trailing ", ".
    EXPECT_EQ(p->Radky(QStringLiteral("frsetOdpProd"), {"PARTNER"}), QStringList({"(Občané obce) Brno"}));
}

// No value is cut by a field width: a name of 200 characters and more, a partner of more than
// 500, an amount of more than 20.
TEST(OdpProd2018, LongValuesStayWhole)
{
    TSoubory soubory;
    // Ten copies of a 29-character phrase, minus the trailing space: 289 characters.
    const QString nazev = QString(QStringLiteral("Kaly z čištění odpadních vod ")).repeated(10).trimmed();
    // Twenty-five copies of a 26-character phrase, minus the trailing space: 649 characters, past
    // 500.
    const QString firma = QString(QStringLiteral("Sběrná a recyklační firma ")).repeated(25).trimmed();
    // The amount is 20 characters as written; it prints as "98 765 432 109 876,543210", 25
    // characters with its spaces and six decimals.
    auto z = ZobrazProd(soubory, QString(),
                        QStringLiteral("<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>190805</kod><nazev>%1</nazev>"
                                       "</katalogoveCisloOdpadu>%2</odpadSeq>%3</sekce2>")
                            .arg(nazev, Bilance(QStringLiteral("<celkem>98765432109876.54321</celkem>"), "1"),
                                 Partner("1", QStringLiteral("<subjekt><ic>12345678</ic><nazev>%1</nazev></subjekt>").arg(firma))));
    // Guards the premise: with a shorter phrase the test would no longer reach a 200-character
    // name.
    EXPECT_GT(nazev.size(), 200);
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ODP_NAZEV", "MNOZSTVI_CELKEM", "PARTNER"}),
              QStringList({nazev + QStringLiteral(" | 98 765 432 109 876,543210 | (Firma) 12345678, ") + firma}));
    // Checks the printed page as well as the dataset field.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("98 765 432 109 876,543210")));
}

// Pages of the sections the file leaves out are hidden; the sludge sheet names the one
// microbiological indicator present; a landfill with both kinds is a single-group one;
// yes/no answers of list 5.
TEST(OdpProd2018, SectionsSludgeLandfillAndMunicipality)
{
    TSoubory soubory;
    // Only the year is present, so page 1 alone shows.
    EXPECT_EQ(ZobrazProd(soubory, QString())->ViditelneStrany(), QStringList({"Page1"}));
    // Empty section elements count as absent and keep their pages hidden.
    EXPECT_EQ(ZobrazProd(soubory, QString(), QStringLiteral("<sekce2/><sekce3/><sekce4/><sekce5/>"))->ViditelneStrany(),
              QStringList({"Page1"}));
    // pH 0.25 prints 0,250000, cd "abc" prints #CHYBA, the subject-type code prints its long text,
    // and only E. coli is filled.
    auto kal = ZobrazProd(soubory, QString(),
                          QStringLiteral("<sekce3><tabulkySekce3><tabulkaSekce3Seq><uvedenyKod>190805</uvedenyKod>"
                                         "<typSubjektu>PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU</typSubjektu><ph>0.25</ph>"
                                         "<cd>abc</cd><mikrobiologickeUkazateleKalu><escherichiaColi><minHodnota>1</minHodnota>"
                                         "<maxHodnota>2</maxHodnota></escherichiaColi></mikrobiologickeUkazateleKalu>"
                                         "</tabulkaSekce3Seq></tabulkySekce3></sekce3>"));
    EXPECT_EQ(kal->Radky(QStringLiteral("frsetOdpProdKaly"), {"typSubjektu", "kalPh", "kalCd", "typMikroBioUkazatelu",
                                                              "kalMikroBioMin", "kalMikroBioMax"}),
              QStringList({"Provozovatel zařízení na úpravu kalů ve smyslu § 32 písm. b)zákona | 0,250000 | #CHYBA | "
                           "Escherichia coli | 1 | 2"}));
    // A sludge table makes Page3 visible and nothing else beyond page 1.
    EXPECT_EQ(kal->ViditelneStrany(), QStringList({"Page1", "Page3"}));
    // The microbiological indicator: enterococci win when filled, an empty element never hides
    // the other one's values.
    const char* const ukazatele[][2] = {
        {"<enterokoky/><escherichiaColi><minHodnota>3</minHodnota><maxHodnota>4</maxHodnota></escherichiaColi>",
         "Escherichia coli | 3 | 4"},
        {"<enterokoky><minHodnota>1</minHodnota></enterokoky><escherichiaColi><minHodnota>3</minHodnota></escherichiaColi>",
         "Enterokoky | 1 | "},
        {"<enterokoky/><escherichiaColi/>", "Enterokoky |  | "},
        {"<escherichiaColi/>", "Escherichia coli |  | "},
        {"", " |  | "}};
    // Each pair holds the indicator XML and the expected "type | min | max"; filled enterococci
    // win over E. coli, and with neither element even the type is empty.
    for (const auto& u : ukazatele) {
        auto z = ZobrazProd(soubory, QString(),
                            QStringLiteral("<sekce3><tabulkySekce3><tabulkaSekce3Seq><uvedenyKod>190805</uvedenyKod>"
                                           "<mikrobiologickeUkazateleKalu>%1</mikrobiologickeUkazateleKalu>"
                                           "</tabulkaSekce3Seq></tabulkySekce3></sekce3>")
                                .arg(QString::fromLatin1(u[0])));
        // Expected texts are converted from UTF-8 and inputs from Latin-1, since only the inputs
        // are plain ASCII.
        EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdKaly"), {"typMikroBioUkazatelu", "kalMikroBioMin", "kalMikroBioMax"}),
                  QStringList({QString::fromUtf8(u[1])}))
            << u[0];
    }
    // A multi-group landfill and a standard one in the same choice: the standard one wins, so the
    // single-group flag is Ano, S-OO is printed, and the multi-group SIO capacity of 1 is not.
    auto skladka = ZobrazProd(soubory, QString(),
                              QStringLiteral("<sekce4><tabulka1><skladky><skladkaOdpVyber><viceskupinova><sio><je><kapacita>"
                                             "<volnaKapacitaM3>1</volnaKapacitaM3></kapacita></je></sio></viceskupinova>"
                                             "<standardni><skladkaStandardniVyberVycet>S-OO</skladkaStandardniVyberVycet>"
                                             "</standardni></skladkaOdpVyber></skladky></tabulka1></sekce4>"));
    OcekavejPromenne(*skladka, {{"skaJedVybrana", "Ano"}, {"skaViceVybrana", "Ne"}, {"skaOzn", "S-OO"}, {"skaSIOKapM3", ""}});
    // TRUE gives ANO and 0 gives NE; "ano" is not read as a yes/no value and prints empty.
    const char* const odpovedi[][2] = {{"TRUE", "ANO"}, {"0", "NE"}, {"ano", ""}};
    // Each answer builds its own report just to read list5PlatbaObcanu.
    for (const auto& o : odpovedi)
        EXPECT_EQ(ZobrazProd(soubory, QString(),
                             QStringLiteral("<sekce5><systemNakladaniSOdpadyVObci><platbaObcanuPodleMnozstvi>%1"
                                            "</platbaObcanuPodleMnozstvi></systemNakladaniSOdpadyVObci></sekce5>")
                                 .arg(QString::fromLatin1(o[0])))
                      ->Var(QStringLiteral("list5PlatbaObcanu")),
                  QString::fromLatin1(o[1]))
            << o[0];
}

} // namespace
