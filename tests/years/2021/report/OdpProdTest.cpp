// The waste production report: the full fixture against its printed values, the list-2
// row rules, the partner descriptions, the sludge, landfill and municipal lists.
#include "tests/years/2021/report/Rok2021.h"
#include "years/2021/report/uHlaseni_ODP_PROD_2021.h"

#include <gtest/gtest.h>

namespace {

// Fields of each list-2 row. The expected rows show them joined with " | ", and TAB2_ID numbers
// the rows.
const QStringList kPoleListu2 = {"TAB2_ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_CELKEM",
                                 "MNOZSTVI_MINUS", "ZPUSOBNAKL", "PARTNER", "CISLO_OSVEDCENI"};

// Builds a path into the 2021 fixture folder. The macro is a string literal joined with the rest
// at compile time.
QString Fixture(const char* pNazev)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/%1").arg(QString::fromLatin1(pNazev));
}

// One waste 150101 whose category defaults to "O". "O_N" is expected to print as "O/N".
QString Odpad(const QString& pBilance, const char* pKategorie = "O")
{
    return QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>150101</kod><nazev>Papírové obaly</nazev>"
                          "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>%1</kategorieOdpaduVyberVycet>%2</odpadSeq>")
        .arg(QString::fromLatin1(pKategorie), pBilance);
}

// One balance with handling code AN3. The partner index element is added only when pPartner is
// non-empty, so an empty string gives a balance without any partner. pDalsi follows it.
QString Bilance(const QString& pMnozstvi, const QString& pPartner = QString(), const QString& pDalsi = QString())
{
    return QStringLiteral("<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
                          "</kodZpusobuNakladani>%2%3</bilanceSeq>")
        .arg(pMnozstvi, pPartner.isEmpty() ? QString() : QStringLiteral("<partnerIndex>%1</partnerIndex>").arg(pPartner),
             pDalsi);
}

// A minimal production report: section 1 with year 2021, then pSekce, always written as p.xml.
std::unique_ptr<TZobrazeni> ZobrazProd(TSoubory& pSoubory, const QString& pSekce)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("p.xml"),
                                 HlaseniXml(QStringLiteral("F_ODP_PROD"), QStringLiteral("<sekce1><rok>2021</rok></sekce1>") + pSekce)));
}

} // namespace

TEST(OdpProd, FixtureIsFilledAsPrinted)
{
    auto z = Zobraz(Fixture("F_ODP_PROD.xml"));
    const std::pair<const char*, const char*> promenne[] = {
        {"Rok", "2021"},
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
        {"proNuloveHlaseni", "NE"},
        {"proCislo", "CZJ00B0035"},
        {"proCisloPopis", "Identifikační číslo obchodníka (IČOB)"},
        {"proNazev", "Čistírna odpadních vod Žďár nad Sázavou – Veselíčko"},
        {"proUlice", "Na Vápenici 2258/12b"},
        {"proMisto", "Žďár nad Sázavou"},
        {"proPsc", "59101"},
        {"proZuj", "595209"},
        {"proPovoleni", "ANO"},
        {"proIPPC", "MZPR0A1B2C3D"},
        {"proZapojeni", "ANO"},
        {"proKody", "200301, 200101, 150102"},
        {"proVyplnil", "Jana Dvořáková"},
        {"proTel", "+420 566 688 111"},
        {"proFax", "+420 566 688 199"},
        {"proMail", "jana.dvorakova@vak-zdarsko.cz"},
        {"puvDatum", "14.02.2022"},
        {"proPozn", "Kaly předány k využití na zemědělské půdě; množství ověřeno vážním lístkem."},
        {"skaJedVybrana", "Ne"},
        {"skaViceVybrana", "Ano"},
        {"skaKopieVypisu", "výpis_rezerva_2021.pdf"},
    };
    for (const auto& [nazev, hodnota] : promenne)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    for (int strana = 1; strana <= 5; ++strana)
        EXPECT_TRUE(z->Strana(strana)) << strana;
    // The checkboxes follow skaViceVybrana "Ano" and skaJedVybrana "Ne" from the fixture.
    EXPECT_TRUE(z->Zaskrtnuto(QStringLiteral("chkSkaVice")));
    EXPECT_FALSE(z->Zaskrtnuto(QStringLiteral("chkSkaJed")));

    const QStringList radky = z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2);
    // ASSERT_EQ stops the test before the four rows are indexed if the count differs.
    ASSERT_EQ(radky.size(), 4);
    // Partner index 0 names no partner; the first existing certificate element decides even
    // when its number is empty.
    EXPECT_EQ(radky[0], QStringLiteral("1 | 190805 | O | Kaly z čištění komunálních odpadních vod | 1 254,380000 |  | A00 |  | "
                                       "KÚ/2014/118-ČOV"));
    EXPECT_EQ(radky[1], QStringLiteral("2 | 190805 | O | Kaly z čištění komunálních odpadních vod | 1 198,015000 |  | BN30 | "
                                       "(Subjekt bez IČO) CZ, Česká republika, 1009988776, Zemědělské družstvo Bohdalov, "
                                       "Polní 210/3, 592 13, Bohdalov, 595284 | OŽP/2012/3345"));
    EXPECT_EQ(radky[2], QStringLiteral("3 | 130205 | N | Nechlorované minerální motorové, převodové a mazací oleje | 0,845000 |  | "
                                       "AN3 | (Firma) 45193517, 1001122334, Recyklace olejů Třebíč s.r.o., Průmyslová 1043/7, "
                                       "Třebíč, 67401, 590266 | "));
    EXPECT_EQ(radky[3], QStringLiteral("4 | 200301 | O | Směsný komunální odpad | 12,400000 |  | AN6 | (Obec) 00295841, "
                                       "1000001234, Město Žďár nad Sázavou, Žižkova 227/1, Žďár nad Sázavou, 59101, 595209 | "));

    // Fields of the sludge rows. The sludge's waste code comes first, so each row can be tied to
    // its sheet title.
    const QStringList kaly = z->Radky(QStringLiteral("frsetOdpProdKaly"),
                                      {"KodOdp", "typSubjektu", "kalSusina", "kalPh", "typMikroBioUkazatelu",
                                       "kalMikroBioMin", "kalMikroBioMax", "kalTermoMax", "kalSalmNeg"});
    ASSERT_GE(kaly.size(), 1);
    // A subject-type code the form does not know prints empty.
    EXPECT_EQ(kaly[0], QStringLiteral("190805 |  | 22,400000 | 7,200000 | Enterokoky | 120 | 950 | 2 100 | 12"));

    // The printed form: one sheet per sludge, the total page count on page 1.
    const QString texty = z->Vytisteno();
    EXPECT_TRUE(texty.contains(QStringLiteral("List č. 3 - Údaje o složení kalu (190805)")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Počet stran hlášení celkem: %1").arg(z->PocetListu())));
    // Page 1, list 2, one sheet per sludge row, list 4 and list 5. With one sludge row this gives
    // 1 + 1 + 1 + 1 + 1 = 5 sheets.
    EXPECT_EQ(z->PocetListu(), 1 + 1 + kaly.size() + 1 + 1);
}

TEST(OdpProd, ListTwoRowRules)
{
    TSoubory soubory;
    // Partner 1 is a company with IČ, IČZ, name, municipality, post code and ZÚJ but no street.
    // Partner 2 is citizens of a municipality with only its name. Partner 3 is a foreign subject.
    const QString partneri =
        QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>12345678</ic><icz><icz>CZJ9</icz>"
                       "</icz><nazev>Sběrna</nazev><obecNazev>Lhota</obecNazev><psc>11000</psc><iczuj>500001</iczuj>"
                       "</subjekt></partner></partnerSeq>"
                       "<partnerSeq><partnerIndex>2</partnerIndex><partner><obcanObce><obecNazev>Lhota</obecNazev>"
                       "</obcanObce></partner></partnerSeq>"
                       "<partnerSeq><partnerIndex>3</partnerIndex><partner><zahranicniSubjekt><statKod>AT</statKod>"
                       "<statNazev>Rakousko</statNazev></zahranicniSubjekt></partner></partnerSeq>");
    // The first waste has two balances and category O_N. The second waste has none. The third has
    // three balances, with partner indexes 7 (no such partner), "x" (not a number) and 3. Amounts
    // "abc", "0" and "5" cover an unreadable, a zero and a whole value.
    const QString sekce2 =
        QStringLiteral("<sekce2>%1%2%3%4</sekce2>")
            .arg(Odpad(Bilance(QStringLiteral("<celkem>1234.5</celkem><zTohoDleSloupce7>1</zTohoDleSloupce7>"),
                               QStringLiteral("1"),
                               QStringLiteral("<osvedceniPo01012016><cisloOsvedceni>OS-9</cisloOsvedceni></osvedceniPo01012016>"))
                       + Bilance(QStringLiteral("<zTohoDleSloupce7>12</zTohoDleSloupce7>"), QStringLiteral("2")),
                       "O_N"),
                 Odpad(QString()),
                 Odpad(Bilance(QStringLiteral("<celkem>abc</celkem>"), QStringLiteral("7"))
                       + Bilance(QStringLiteral("<celkem>0</celkem>"), QStringLiteral("x"))
                       + Bilance(QStringLiteral("<celkem>5</celkem>"), QStringLiteral("3"))),
                 partneri);
    auto z = ZobrazProd(soubory, sekce2);
    const QStringList radky = z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2);
    // Row numbers run across wastes, and 1234.5 is expected as "1 234,500000" with six decimals.
    // An unreadable amount prints "#CHYBA", while 0 and 5 print without decimals.
    const QStringList ocekavane = {
        // Both amounts given: only the total; a company without street or numbers leaves
        // no empty places in its description.
        "1 | 150101 | O/N | Papírové obaly | 1 234,500000 |  | AN3 | (Firma) 12345678, CZJ9, Sběrna, Lhota, 11000, 500001 | OS-9",
        // An empty last part leaves no separator behind.
        "2 | 150101 | O/N | Papírové obaly |  | 12 | AN3 | (Občané obce) Lhota | ",
        // A waste without balances gives no row; an unknown or broken partner index an
        // empty partner, the row being printed all the same.
        "3 | 150101 | O | Papírové obaly | #CHYBA |  | AN3 |  | ",
        "4 | 150101 | O | Papírové obaly | 0 |  | AN3 |  | ",
        "5 | 150101 | O | Papírové obaly | 5 |  | AN3 | (Zahraniční subjekt) AT Rakousko | ",
    };
    EXPECT_EQ(radky, ocekavane);
    EXPECT_TRUE(z->Strana(2));
}

TEST(OdpProd, AbsentListsHideTheirPages)
{
    TSoubory soubory;
    // Nothing follows section 1, so no rows exist and only page 1 is printed and counted.
    auto z = ZobrazProd(soubory, QString());
    EXPECT_TRUE(z->Strana(1));
    for (int strana = 2; strana <= 5; ++strana)
        EXPECT_FALSE(z->Strana(strana)) << strana;
    EXPECT_TRUE(z->Radky(QStringLiteral("frsetOdpProd"), kPoleListu2).isEmpty());
    EXPECT_EQ(z->PocetListu(), 1);
}

TEST(OdpProd, LandfillSingleAndMultiGroup)
{
    TSoubory soubory;
    // A single-group landfill: 1500.5 m³ is expected as "1 500,500000", the whole 2000 t as "2
    // 000", and the reserve 1000000 as "1 000 000". The single-group checkbox is ticked and page 4
    // shown.
    auto jedna = ZobrazProd(
        soubory, QStringLiteral("<sekce4><tabulka1><skladky><skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>S-OO3"
                                "</skladkaStandardniVyberVycet><skladkaOdpKapacita><volnaKapacitaM3>1500.5</volnaKapacitaM3>"
                                "<volnaKapacitaT>2000</volnaKapacitaT></skladkaOdpKapacita></standardni></skladkaOdpVyber>"
                                "</skladky><stavFinancniRezervy>1000000</stavFinancniRezervy></tabulka1></sekce4>"));
    EXPECT_EQ(jedna->Var(QStringLiteral("skaJedVybrana")), QStringLiteral("Ano"));
    EXPECT_EQ(jedna->Var(QStringLiteral("skaOzn")), QStringLiteral("S-OO3"));
    EXPECT_EQ(jedna->Var(QStringLiteral("skaJedKapM3")), QStringLiteral("1 500,500000"));
    EXPECT_EQ(jedna->Var(QStringLiteral("skaJedKapT")), QStringLiteral("2 000"));
    EXPECT_EQ(jedna->Var(QStringLiteral("skaFinRez")), QStringLiteral("1 000 000"));
    EXPECT_TRUE(jedna->Zaskrtnuto(QStringLiteral("chkSkaJed")));
    EXPECT_FALSE(jedna->Zaskrtnuto(QStringLiteral("chkSkaVice")));
    EXPECT_TRUE(jedna->Strana(4));

    // A multi-group landfill: the SIO group has capacities 10 and 20, the SNO group is marked
    // neni, and no SOO element exists. Those groups and the single-group capacity are expected
    // empty.
    auto vice = ZobrazProd(
        soubory, QStringLiteral("<sekce4><tabulka1><skladky><skladkaOdpVyber><viceskupinova><sio><je><kapacita>"
                                "<volnaKapacitaM3>10</volnaKapacitaM3><volnaKapacitaT>20</volnaKapacitaT></kapacita></je>"
                                "</sio><sno><neni/></sno></viceskupinova></skladkaOdpVyber></skladky></tabulka1></sekce4>"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaViceVybrana")), QStringLiteral("Ano"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaSIOKapM3")), QStringLiteral("10"));
    EXPECT_EQ(vice->Var(QStringLiteral("skaSIOKapT")), QStringLiteral("20"));
    for (const char* v : {"skaSNOKapM3", "skaSNOKapT", "skaSOOKapM3", "skaSOOKapT", "skaJedKapM3"})
        EXPECT_EQ(vice->Var(QString::fromLatin1(v)), QString()) << v;
}

TEST(OdpProd, MunicipalSystemAndPermitLines)
{
    TSoubory soubory;
    // Section 5 alone: platbaObcanuPodleMnozstvi 1 is expected as ANO and nastavenSystemNakladani
    // false as NE in list5StavebniOdpady. Textile collection has no element and prints empty. Page
    // 5 is shown without page 4.
    auto z = ZobrazProd(
        soubory,
        QStringLiteral("<sekce5><systemNakladaniSOdpadyVObci><pocetPuvodcu>42</pocetPuvodcu><platbaObcanuPodleMnozstvi>1"
                       "</platbaObcanuPodleMnozstvi><nastavenSystemNakladani>false</nastavenSystemNakladani>"
                       "</systemNakladaniSOdpadyVObci></sekce5>"));
    EXPECT_EQ(z->Var(QStringLiteral("list5PocetPuvodcu")), QStringLiteral("42"));
    EXPECT_EQ(z->Var(QStringLiteral("list5PlatbaObcanu")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Var(QStringLiteral("list5StavebniOdpady")), QStringLiteral("NE"));
    EXPECT_EQ(z->Var(QStringLiteral("list5SberTextilu")), QString());
    EXPECT_TRUE(z->Strana(5));
    EXPECT_FALSE(z->Strana(4));

    const struct
    {
        // An empty pid gives NE with an empty IPPC number. A pid gives ANO and the pid itself.
        // Listed municipal waste codes give ANO and the codes joined with ", ". An empty odpady
        // element gives NE.
        const char* ostatni;
        const char* povoleni;
        const char* ippc;
        const char* zapojeni;
        const char* kody;
    } pripady[] = {
        {"<integrovanePovoleni><pid/></integrovanePovoleni>", "NE", "", "NE", ""},
        {"<integrovanePovoleni><pid>P1</pid></integrovanePovoleni><zapojeniDoSystemuSberuKomunOdpadu><odpady>"
         "<odpadySeq><kod>200301</kod></odpadySeq><odpadySeq><kod>200307</kod></odpadySeq></odpady>"
         "</zapojeniDoSystemuSberuKomunOdpadu>",
         "ANO", "P1", "ANO", "200301, 200307"},
        {"<zapojeniDoSystemuSberuKomunOdpadu><odpady/></zapojeniDoSystemuSberuKomunOdpadu>", "NE", "", "NE", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ostatni);
        auto s = Zobraz(soubory.Zapis(
            QStringLiteral("o.xml"),
            HlaseniXml(QStringLiteral("F_ODP_PROD"), QStringLiteral("<sekce1><rok>2021</rok><provozovnaOstatni>%1"
                                                                    "</provozovnaOstatni></sekce1>")
                                                         .arg(QString::fromUtf8(p.ostatni)))));
        EXPECT_EQ(s->Var(QStringLiteral("proPovoleni")), QString::fromUtf8(p.povoleni));
        EXPECT_EQ(s->Var(QStringLiteral("proIppc")), QString::fromUtf8(p.ippc));
        EXPECT_EQ(s->Var(QStringLiteral("proZapojeni")), QString::fromUtf8(p.zapojeni));
        EXPECT_EQ(s->Var(QStringLiteral("proKody")), QString::fromUtf8(p.kody));
    }
}

TEST(OdpProd, SludgeSubjectTypes)
{
    // The description is looked up by exact code. The lower-case spelling and the empty code are
    // expected to give an empty description, so the match is case-sensitive.
    const std::pair<const char*, const char*> pripady[] = {
        {"PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který provádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU", "Provozovatel zařízení na použití upravených kalů (zemědělec)"},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_KALU_NEURCENYCH_NA_ZEM_PUDU",
         "Provozovatel zařízení ke sběru kalů neurčených k použití na zemědělskou půdu"},
        {"provozovatel_cov_provadi_upravu_kalu", ""},
        {"", ""},
    };
    for (const auto& [kod, popis] : pripady)
        EXPECT_EQ(THlaseniF_ODP_PROD_2021::p_VratPopisTypuSubjektu(QString::fromLatin1(kod)), QString::fromUtf8(popis)) << kod;
}
