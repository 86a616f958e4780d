// The 2021 packaging statement: the five annex choices with their pages and crosses, the
// annex grids shared with the template, the lists of suppliers and customers, the reporter
// and address variants, the § 15a notice and a file that chooses no annex set.
#include "tests/years/2021/report/Rok2021.h"

#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "years/2021/report/uHlaseni_OBL_RV_2021.h"
#include "core/hlaseni/uMrizka.h"

#include <gtest/gtest.h>

namespace {

using Rv = THlaseni_F_OBL_RV_2021;

// Works like ZobrazAos: pSekce1 goes inside sekce1 and pVyber inside sekce2/prilohyVyber. Each
// call writes a fresh rvN.xml into the shared static folder.
std::unique_ptr<TZobrazeni> ZobrazRv(const QString& pSekce1, const QString& pVyber)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("rv%1.xml").arg(++cislo),
                               HlaseniXml(QStringLiteral("F_OBL_RV"),
                                              QStringLiteral("<sekce1>%1</sekce1><sekce2><prilohyVyber>%2</prilohyVyber>"
                                                             "</sekce2>")
                                                  .arg(pSekce1, pVyber))));
}

// The five annex-choice crosses of page 1. Their order here fixes the order ViditelneKrizky
// reports them in.
const QStringList Krizky = {"p1_OpakovanePouzitelneNesplnujiKriteria", "p1_OpakovanePouzitelne",
                            "p1_OpakovanePouzitelneKtereNevyhovuji", "p1_RocniVykazProOsoby", "p1_OznameniOSplneni"};

// Collects the visible crosses in Krizky order, so each expectation must list them in that same
// order.
QStringList ViditelneKrizky(const TZobrazeni& z)
{
    QStringList k;
    for (const QString& krizek : Krizky)
        if (z.Viditelny(krizek))
            k << krizek;
    return k;
}

// The combined fixture shows eight pages, including the continuation Page2_1 and the list pages.
// It marks only the p1_OpakovanePouzitelne cross and the regular-report marker.
TEST(OblRv2021, FullCombinedFile)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_OBL_RV.xml")));
    EXPECT_EQ(z->ViditelneStrany(),
              QStringList({"Page1", "Page2", "Page2_1", "Page2_3", "Page3", "Page4", "Page5", "Page8"}));
    EXPECT_EQ(ViditelneKrizky(*z), QStringList({"p1_OpakovanePouzitelne"}));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("p1_RadneHlaseni")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("p1_DoplneneHlaseni")));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_ZaRok", "2021"},
        {"p1_TypOhlasovatele", "Právnická osoba"},
        {"p1_Nazev", "Pivovar a sodovkárna Královo Pole a.s."},
        {"p1_ICO", "46347534"},
        {"p1_Ulice", "Purkyňova"},
        {"p1_CisloPopisne", "2961"},
        {"p1_Obec", "Brno-Královo Pole"},
        {"p1_PSC", "61200"},
        {"p1_ICZUJ", "551007"},
        {"p1_JmenoAPrijmeni", "Kateřina Procházková"},
        {"p1_Telefon", "+420541 211 870"},
        {"p1_DatumVyhotoveni", "15.02.2022"},
        {"p1_RegistracniCisloDleSeznamuOsob", "SO-2015-001872"},
        {"p2_SkloVyroba", "136,4830"},
        {"p2_SkloDovoz", "0"},
        {"p2_SkloRecEnerProc", "64,6000"},
        {"p3_SkloDovoz", "816,8770"},
        {"p3_SkloOdpovednaOsoba", "884,0250"},
        {"p4_SkloOdpovednaOsoba", "884,0250"},
        {"p4_SkloRecyklaceEU", "2,4180"},
        {"Page2_Poznamka", "Vratné lahve a sudy – oběh 12×."},
        {"Page8_Poznamka", "Plechovky a PET lahve; povinnost přenesena na autorizovanou obalovou společnost."},
        {"Page7_SeznamDodavatelu", "seznam_dodavatelů.xlsx"},
        {"Page7_SeznamOdberatelu", "seznam_odběratelů.xlsx"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    const QString tisk = z->Vytisteno();
    // The printed texts must include the continuation notice of a split table and the
    // supplier-list heading.
    for (const char* text : {"Roční výkazy o obalech a odpadech z obalů", "TATO TABULKA JE POKRAČOVÁNÍM TABULKY PŘEDCHOZÍ",
                             "Seznam dodavatelů:", "136,4830", "884,0250", "seznam_odběratelů.xlsx", "Poznámka:"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// Every cell a grid fills is declared by the template and laid out by its grid construct.
TEST(OblRv2021, GridsMatchTemplate)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_OBL_RV.xml")));
    const std::pair<const TMrizka*, const char*> mrizky[] = {{&Rv::MrizkaPrilohy3(), "p3"},
                                                                 {&Rv::MrizkaPrilohy3Pokracovani(), "p4"},
                                                                 {&Rv::MrizkaPrilohy4(), "p6"}};
    // The same cell check as in the AOS grids, applied to the annex 3 grid, its continuation and
    // the annex 4 grid.
    for (const auto& [mrizka, bunky] : mrizky)
        for (const TMrizkaRadek& radek : mrizka->Radky())
            for (const TMrizkaSloupec& sloupec : mrizka->Sloupce()) {
                const QString nazev = mrizka->Nazev(radek, sloupec);
                EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
                EXPECT_EQ(z->Text(QStringLiteral("%1_%2_%3").arg(QLatin1String(bunky), radek.Klic, sloupec.Pripona)),
                          QLatin1Char('[') + nazev + QLatin1Char(']'));
            }
    // Annex 2 has 320 names, annex 3 has 520 split across two grids, and annex 4 has 140. Annex 2
    // is checked only for declared variables, not for laid-out texts.
    EXPECT_EQ(Rv::MrizkaPrilohy2().Nazvy().size(), 320);
    EXPECT_EQ(Rv::MrizkaPrilohy3().Nazvy().size() + Rv::MrizkaPrilohy3Pokracovani().Nazvy().size(), 520);
    EXPECT_EQ(Rv::MrizkaPrilohy4().Nazvy().size(), 140);
    for (const QString& nazev : Rv::MrizkaPrilohy2().Nazvy())
        EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
}

TEST(OblRv2021, AnnexChoices)
{
    // An annex 2 fragment holding one glass production value.
    const QString p2 = QStringLiteral("<priloha2><sklo><vyroba>1234.5</vyroba></sklo></priloha2>");
    // An annex 3 fragment holding one aluminium amount and a supplier-list file name.
    const QString p3 = QStringLiteral("<priloha3><kovy><al><obalyZaNezNeseOsobaOdpovednost>7</obalyZaNezNeseOsobaOdpovednost>"
                                      "</al></kovy><prilohaSeznamDodavatelu><fileName>seznam.pdf</fileName>"
                                      "</prilohaSeznamDodavatelu></priloha3>");
    struct Pripad
    {
        QString Vyber;
        QStringList Strany;
        QString Krizek;
    };
    // Each choice lists the pages it must show and its one cross. The one-way choice with a P3
    // note adds Page8. The combined choice holding only annex 3 has no note and lacks Page8, yet
    // it expects the same cross.
    const Pripad pripady[] = {
        {QStringLiteral("<jednocestneObaly>%1<poznamkaP3>n3</poznamkaP3></jednocestneObaly>").arg(p3),
         {"Page1", "Page3", "Page4", "Page5", "Page8"}, "p1_OpakovanePouzitelneNesplnujiKriteria"},
        {QStringLiteral("<opakovanePouzitelneAJednocestneObaly>%1</opakovanePouzitelneAJednocestneObaly>").arg(p3),
         {"Page1", "Page3", "Page4", "Page5"}, "p1_OpakovanePouzitelneNesplnujiKriteria"},
        {QStringLiteral("<opakovanePouzitelneObaly>%1<poznamkaP2>n2</poznamkaP2></opakovanePouzitelneObaly>").arg(p2),
         {"Page1", "Page2", "Page2_1", "Page2_3"}, "p1_OpakovanePouzitelneKtereNevyhovuji"},
        {QStringLiteral("<zjednodusenaEvidence><priloha4><plastyCelkem><uvedenoNaTrhADoObehu>0.25</uvedenoNaTrhADoObehu>"
                        "</plastyCelkem></priloha4></zjednodusenaEvidence>"),
         {"Page1", "Page6"}, "p1_RocniVykazProOsoby"},
        {QStringLiteral("<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>true</uvedeniVSeznamuOsob></priloha5>"
                        "</oznameniOSplneniPodminek>"),
         {"Page1", "Page7"}, "p1_OznameniOSplneni"},
    };
    for (const Pripad& p : pripady) {
        // Section 1 carries only the year, so the chosen annex alone decides the pages and the
        // cross.
        auto z = ZobrazRv(QStringLiteral("<rok>2021</rok>"), p.Vyber);
        EXPECT_EQ(z->ViditelneStrany(), p.Strany) << p.Krizek.toStdString();
        EXPECT_EQ(ViditelneKrizky(*z), QStringList({p.Krizek}));
    }
    // The values of each choice, and the one-way annex prints its own lists.
    auto z = ZobrazRv(QString(), pripady[0].Vyber);
    // The aluminium amount 7 fills both the annex 3 cell and its continuation cell.
    EXPECT_EQ(z->Var(QStringLiteral("p3_KovyALOdpovednaOsoba")), QStringLiteral("7"));
    EXPECT_EQ(z->Var(QStringLiteral("p4_KovyALOdpovednaOsoba")), QStringLiteral("7"));
    EXPECT_EQ(z->Var(QStringLiteral("Page7_SeznamDodavatelu")), QStringLiteral("seznam.pdf"));
    EXPECT_EQ(z->Var(QStringLiteral("Page8_Poznamka")), QStringLiteral("n3"));
    z = ZobrazRv(QString(), pripady[2].Vyber);
    // 1234.5 prints as "1 234,5000", while the unset wood cell stays empty.
    EXPECT_EQ(z->Var(QStringLiteral("p2_SkloVyroba")), QStringLiteral("1 234,5000"));
    EXPECT_EQ(z->Var(QStringLiteral("p2_DrevoVyroba")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("Page2_Poznamka")), QStringLiteral("n2"));
    z = ZobrazRv(QString(), pripady[3].Vyber);
    // The simplified choice maps 0.25 for total plastics to "0,2500" on page 6.
    EXPECT_EQ(z->Var(QStringLiteral("p6_PlastyCELKEMNaTrh")), QStringLiteral("0,2500"));
}

// A combined choice with annexes 2 and 3, no supplier or customer lists and a blank note. Page2_3,
// Page5 and Page8, all shown by the full fixture, must stay hidden here.
TEST(OblRv2021, ListsAbsentKeepTheirPageHidden)
{
    auto z = ZobrazRv(QString(), QStringLiteral("<opakovanePouzitelneAJednocestneObaly><priloha2><sklo><vyroba>1</vyroba>"
                                                "</sklo></priloha2><priloha3><sklo><uvedenoNaTrh>2</uvedenoNaTrh></sklo>"
                                                "</priloha3><poznamkaP3>  </poznamkaP3></opakovanePouzitelneAJednocestneObaly>"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page2_1", "Page3", "Page4"}));
    // With both annexes present, the cross is p1_OpakovanePouzitelne. This differs from
    // AnnexChoices, where the combined choice with annex 3 alone gets
    // p1_OpakovanePouzitelneNesplnujiKriteria.
    EXPECT_EQ(ViditelneKrizky(*z), QStringList({"p1_OpakovanePouzitelne"}));
}

TEST(OblRv2021, SupplementaryReportReporterAndAddressVariants)
{
    // A foreign reporter with a non-Czech address, plus a notice whose uvedeniVSeznamuOsob is
    // false.
    auto z = ZobrazRv(QStringLiteral(
                          "<radneDoplneneHlaseni><doplnene><evidencniCislo>123</evidencniCislo></doplnene>"
                          "</radneDoplneneHlaseni><ohlasovatel><spolecnostVyber><zahranicniOsoba><nazev>Foreign Ltd"
                          "</nazev><identifikacniCislo>X1</identifikacniCislo></zahranicniOsoba></spolecnostVyber><adresa>"
                          "<adresaVyber><adresaNonIszr><addressNonCr><addressLine1>Main St 1</addressLine1><addressLine2>"
                          "Wien</addressLine2><zipCode>1010</zipCode></addressNonCr></adresaNonIszr></adresaVyber></adresa>"
                          "</ohlasovatel>"),
                      QStringLiteral("<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>false"
                                     "</uvedeniVSeznamuOsob></priloha5></oznameniOSplneniPodminek>"));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("p1_RadneHlaseni")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("p1_DoplneneHlaseni")));
    // A foreign person has no IČO, and its house number and IČZÚJ print as a single space. With no
    // rok element, the year is empty. Page 7 names the person with an "ISPOP ID" identifier whose
    // value is empty.
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_EvidCisloRadnehoHlaseni", "123"}, {"p1_TypOhlasovatele", "Zahraniční osoba"},
        {"p1_Nazev", "Foreign Ltd"},            {"p1_ICO", ""},
        {"p1_Ulice", "Main St 1"},              {"p1_CisloPopisne", " "},
        {"p1_Obec", "Wien"},                    {"p1_PSC", "1010"},
        {"p1_ICZUJ", " "},                      {"p1_ZaRok", ""},
        {"p7_Osoba", "Foreign Ltd"},            {"p7_IdentifikatorTyp", "ISPOP ID"},
        {"p7_IdentifikatorHodnota", ""},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The false flag shows the "no" checkbox and hides the "yes" one.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBoxNe")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxAno")));

    // A register address given in lines prints its lines; a "doplnene" without a number is regular.
    z = ZobrazRv(QStringLiteral("<radneDoplneneHlaseni><doplnene/></radneDoplneneHlaseni><rok>2022</rok><ohlasovatel>"
                                "<spolecnostVyber><pravnickaOsoba><nazev>A</nazev><ic>1234</ic></pravnickaOsoba>"
                                "</spolecnostVyber><adresa><adresaVyber><adresaIszr><adresaRadkova><radekAdresy1>Dlouhá 5"
                                "</radekAdresy1><radekAdresy3>110 00 Praha 1</radekAdresy3></adresaRadkova></adresaIszr>"
                                "</adresaVyber></adresa></ohlasovatel>"),
                 QStringLiteral("<oznameniOSplneniPodminek><priloha5/></oznameniOSplneniPodminek>"));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("p1_RadneHlaseni")));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ICO")), QStringLiteral("1234"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_Ulice")), QStringLiteral("Dlouhá 5"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_Obec")), QStringLiteral("110 00 Praha 1"));
    EXPECT_EQ(z->Var(QStringLiteral("p7_IdentifikatorTyp")), QStringLiteral("IČO"));
    EXPECT_EQ(z->Var(QStringLiteral("p7_IdentifikatorHodnota")), QStringLiteral("1234"));
    EXPECT_EQ(z->Var(QStringLiteral("p7_Rok")), QStringLiteral("2022"));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxAno")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxNe")));
}

TEST(OblRv2021, NoAnnexSetWarnsAndPrintsPageOne)
{
    // The recording service captures every message shown while rozsah is alive, so the count below
    // covers only this report.
    RecordingMessageService zpravy;
    RecordingMessageService::Scope rozsah(zpravy);
    auto z = ZobrazRv(QStringLiteral("<rok>2021</rok>"), QString());
    // Exactly one warning, with this text and caption, must be raised when no annex choice is
    // present. The report then prints page 1 alone with no cross.
    ASSERT_EQ(zpravy.calls.size(), 1u);
    EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Nelze určit typ přílohy hlášení !"));
    EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
    EXPECT_TRUE(ViditelneKrizky(*z).isEmpty());
}

TEST(OblRv2021, FirstPresentChoiceWinsInVariantsFile)
{
    // The variants fixture holds several choices, and only the first present one is used. Values
    // from it appear, such as PET 1,7500, while an annex 2 cell stays empty. The file has no year,
    // so p1_ZaRok is empty.
    auto z = Zobraz(Fixture2021(QStringLiteral("F_OBL_RV_varianty.xml")));
    EXPECT_EQ(ViditelneKrizky(*z), QStringList({"p1_OpakovanePouzitelneNesplnujiKriteria"}));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page4", "Page8"}));
    EXPECT_EQ(z->Var(QStringLiteral("p3_PlastyPETNaTrh")), QStringLiteral("1,7500"));
    EXPECT_EQ(z->Var(QStringLiteral("p2_DrevoOpravDrevo")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZaRok")), QString());
}

} // namespace

// Tables a little taller than their room end on their sheet: no sheet holds only the
// running header, and "Strana x z y" counts the printed sheets.
TEST(OblRv2021, PackagingFormsPrintNoEmptySheet)
{
    // Each fixture is paired with the sheet count it must print.
    const std::pair<const char*, int> pripady[] = {
        {"F_OBL_RV.xml", 8}, {"F_OBL_RV_varianty.xml", 4}, {"F_OBL_RV_zjednodusena.xml", 3}, {"F_OBL_RV_oznameni.xml", 2},
        {"F_OBL_AOS.xml", 7}, {"F_OBL_AOS_ctvrtleti.xml", 2},
    };
    for (const auto& [soubor, listu] : pripady) {
        auto z = Zobraz(Fixture2021(QString::fromLatin1(soubor)));
        EXPECT_EQ(z->PocetListu(), listu) << soubor;
        for (int list = 1; list <= z->PocetListu(); ++list) {
            const QStringList texty = z->TextyListu(list);
            // Each sheet must carry "Strana n z total" with the real total. It must also hold more
            // than two texts, so a sheet with only its running header and page number fails.
            EXPECT_TRUE(texty.contains(QStringLiteral("Strana %1 z %2").arg(list).arg(z->PocetListu()))) << soubor << " " << list;
            EXPECT_GT(texty.size(), 2) << soubor << " list " << list << " holds only its header";
        }
    }
}
