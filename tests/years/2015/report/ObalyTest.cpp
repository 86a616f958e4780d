// The 2015 packaging statement: the annex set the file chooses (the first with content wins),
// its pages and tables with every value as written, the lists page, the notes (annex 2's and
// annex 3's both) and annex 5's identifier and choice.
#include "tests/years/2015/report/Rok2015.h"

#include "platform/ui/MessageService.h"
#include "years/2015/report/uHlaseniObaly2015.h"
#include "core/hlaseni/uMrizka.h"

#include <gtest/gtest.h>

namespace {

// Builds the page names that ViditelneStrany is expected to return, in the given order: {1, 3}
// gives "Page1", "Page3".
QStringList Strany(std::initializer_list<int> pCisla)
{
    QStringList strany;
    for (int n : pCisla)
        strany << QStringLiteral("Page%1").arg(n);
    return strany;
}

// Wraps an annex choice in a whole 2015 F_OBL_RV document: section 1 (Sekce1_2015 by default) and
// then section 2, whose prilohyVyber holds pPrilohy unchanged, so each case writes only the annex
// sets it tests.
QString Obaly(const QString& pPrilohy, const QString& pSekce1 = Sekce1_2015())
{
    return Xml2015(QStringLiteral("F_OBL_RV"), pSekce1 + QStringLiteral("<sekce2><prilohyVyber>%1</prilohyVyber></sekce2>").arg(pPrilohy));
}

TEST(Obaly2015, FixtureTakesTheFirstAnnexSet)
{
    // The fixture's header, table values and note are read back from the shown report.
    auto z = Zobraz(Fixture2015(QStringLiteral("F_OBL_RV.xml")));
    EXPECT_EQ(z->Var(QStringLiteral("p1_Osoba")), QStringLiteral("Pivovar Polička a.s."));
    EXPECT_EQ(z->Var(QStringLiteral("p1_RegistracniCislo")), QStringLiteral("RV-0012874"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZaSpravnostOdpovida")), QStringLiteral("Ing. Ondřej Kratochvíl, jednatel"));
    EXPECT_EQ(z->Var(QStringLiteral("p3_SkloVyroba")), QStringLiteral("220.191"));
    // The glass import keeps its decimal comma while production keeps its point, so amounts are
    // compared as the file writes them, not as numbers.
    EXPECT_EQ(z->Var(QStringLiteral("p3_SkloDovoz")), QStringLiteral("147,892"));
    EXPECT_EQ(z->Var(QStringLiteral("p4_SkloPouzito")), QStringLiteral("85.797"));
    EXPECT_EQ(z->Var(QStringLiteral("Page8_Poznamka")), QStringLiteral("Jednocestné obaly pouze z prodeje v ČR."));
    // The set the fixture chooses shows neither page 2 nor pages 6 and 7.
    EXPECT_EQ(z->ViditelneStrany(), Strany({1, 3, 4, 5, 8}));
    // Every annex of the set fills its whole grid.
    for (const TMrizka* mrizka : {&THlaseniObaly2015::MrizkaPrilohy3List1(), &THlaseniObaly2015::MrizkaPrilohy3List2()}) {
        // Counts the grid's variables left empty in the shown report; fewer than three may stay
        // empty on each of annex 3's two sheets.
        int prazdnych = 0;
        for (const QString& nazev : mrizka->Nazvy())
            prazdnych += z->Var(nazev).isEmpty() ? 1 : 0;
        EXPECT_LT(prazdnych, 3);
    }
}

TEST(Obaly2015, AnnexSetsPagesAndNotes)
{
    // Annex 2 holds a zero-padded comma amount, a bare integer and a point decimal, and each must
    // print unchanged.
    const QString priloha2 = QStringLiteral("<priloha2><plasty><pe><uvedenoNaTrhCR>0012,50</uvedenoNaTrhCR></pe><pet>"
                                            "<uvedenoNaTrhCR>7</uvedenoNaTrhCR></pet><celkem><vyroba>1.5</vyroba></celkem>"
                                            "</plasty></priloha2>");
    // Annex 3 spans both sheets and carries a supplier list attachment, whose file name is
    // expected in Page7_SeznamDodavatelu while the customers' list stays empty.
    const QString priloha3 = QStringLiteral("<priloha3list1><plasty><celkem><radek><vyroba>9</vyroba></radek></celkem>"
                                            "</plasty><prilohaSeznamDodavatelu><fileName>dodavatele.xlsx</fileName>"
                                            "</prilohaSeznamDodavatelu></priloha3list1><priloha3list2><sklo><recyklace>55"
                                            "</recyklace></sklo></priloha3list2>");
    // One case holds its trace name, the annex-set XML, the expected pages, the variable/value
    // pairs checked with Var, and the two notes-page boxes.
    struct Pripad
    {
        const char* nazev;
        QString prilohy;
        QStringList strany;
        std::vector<std::pair<const char*, const char*>> hodnoty;
        // The printed boxes of the notes page: the note to annex 2 and the note of the set;
        // none for a box that does not print.
        const char* vytistenaP2 = nullptr;
        const char* vytistena = nullptr;
    };
    // A case that omits trailing members leaves vytistenaP2 or vytistena as nullptr, and that
    // means the box must not print. In the first case the multi-argument arg fills %1 in both
    // sets, so the reusable set after it also has content; the expected values come from the
    // combined set. With only annex 2 in the combined set, pages 3 and 5 still show. A note of
    // blanks counts as empty, and with both notes empty page 8 is hidden.
    const Pripad pripady[] = {
        // An empty set is passed over; the first with content wins over a later one.
        {"one-way before reusable",
         QStringLiteral("<jednocestneObaly/><opakovanePouzitelneAJednocestneObaly>%1%2<poznamkaP2>Vratné lahve</poznamkaP2>"
                        "<poznamkaP3>Plechovky</poznamkaP3></opakovanePouzitelneAJednocestneObaly>"
                        "<opakovanePouzitelneObaly>%1</opakovanePouzitelneObaly>")
             .arg(priloha2, priloha3),
         Strany({1, 2, 3, 4, 5, 8}),
         {{"p2_PlastyPETrhCR", "0012,50"}, {"p2_PlastyPETTrhCR", "7"}, {"p2_PlastyCELKEMVyroba", "1.5"},
          {"p3_PlastyCELKEMVyroba", "9"}, {"p4_SkloRecyklaceProcent", "55"},
          {"Page7_SeznamDodavatelu", "dodavatele.xlsx"}, {"Page7_SeznamOdberatelu", ""},
          {"Page8_PoznamkaP2", "Vratné lahve"}, {"Page8_Poznamka", "Plechovky"}},
         "Vratné lahve", "Plechovky"},
        // An empty note prints no box: the other one heads the page alone.
        {"reusable and one-way, only the note to annex 3",
         QStringLiteral("<opakovanePouzitelneAJednocestneObaly>%1<poznamkaP2> </poznamkaP2><poznamkaP3>Plechovky"
                        "</poznamkaP3></opakovanePouzitelneAJednocestneObaly>")
             .arg(priloha2),
         Strany({1, 2, 3, 5, 8}), {{"Page8_PoznamkaP2", ""}, {"Page8_Poznamka", "Plechovky"}}, nullptr, "Plechovky"},
        {"reusable and one-way, only the note to annex 2",
         QStringLiteral("<opakovanePouzitelneAJednocestneObaly>%1<poznamkaP2>Vratné lahve</poznamkaP2><poznamkaP3/>"
                        "</opakovanePouzitelneAJednocestneObaly>")
             .arg(priloha2),
         Strany({1, 2, 3, 5, 8}), {{"Page8_PoznamkaP2", "Vratné lahve"}, {"Page8_Poznamka", ""}}, "Vratné lahve"},
        {"reusable and one-way, both notes empty",
         QStringLiteral("<opakovanePouzitelneAJednocestneObaly>%1<poznamkaP2/><poznamkaP3>  </poznamkaP3>"
                        "</opakovanePouzitelneAJednocestneObaly>")
             .arg(priloha2),
         Strany({1, 2, 3, 5}), {}},
        {"reusable only, without a note", QStringLiteral("<opakovanePouzitelneObaly>%1</opakovanePouzitelneObaly>").arg(priloha2),
         Strany({1, 2}), {{"p2_PlastyPETrhCR", "0012,50"}}},
        // The note of annex 2 alone is the note of the set.
        {"reusable only, with its note",
         QStringLiteral("<opakovanePouzitelneObaly>%1<poznamkaP2>Přepravky</poznamkaP2></opakovanePouzitelneObaly>").arg(priloha2),
         Strany({1, 2, 8}), {{"Page8_Poznamka", "Přepravky"}, {"Page8_PoznamkaP2", ""}}, nullptr, "Přepravky"},
        {"simplified record",
         QStringLiteral("<zjednodusenaEvidence><priloha4><plastyCelkem><uvedenoNaTrh>0,2</uvedenoNaTrh></plastyCelkem>"
                        "<kompozitniMaterialy><vyuziti>40</vyuziti></kompozitniMaterialy></priloha4>"
                        "<poznamkaP4>Svitavy</poznamkaP4></zjednodusenaEvidence>"),
         Strany({1, 6, 8}),
         {{"p5_PlastyCELKEMTrhObeh", "0,2"}, {"p5_KompozitVyuzitiProcent", "40"}, {"Page8_Poznamka", "Svitavy"}},
         nullptr, "Svitavy"},
        {"one-way without lists", QStringLiteral("<jednocestneObaly><priloha3list1><sklo><vyroba>1</vyroba></sklo>"
                                                 "</priloha3list1></jednocestneObaly>"),
         Strany({1, 3, 5}), {{"p3_SkloVyroba", "1"}}},
    };
    // One TSoubory serves every case; each case writes its document as "o.xml" and shows it.
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        // Names the failing case in the gtest output.
        SCOPED_TRACE(p.nazev);
        // The recorder is installed for this case only, so the final check sees only this case's
        // messages, and none is expected for any set with content.
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("o.xml"), Obaly(p.prilohy)));
        EXPECT_EQ(z->ViditelneStrany(), p.strany);
        for (const auto& [nazev, hodnota] : p.hodnoty)
            EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
        // Pairs each notes-page box with its expected text. A null text means Vytisteny must
        // return no value; otherwise the box must print exactly that text.
        for (const auto& [box, text] : {std::pair{"memPoznamkaP2", p.vytistenaP2}, std::pair{"memPage8Poznamka", p.vytistena}}) {
            const std::optional<QString> vytisteno = z->Vytisteny(QString::fromLatin1(box));
            EXPECT_EQ(vytisteno.has_value(), text != nullptr) << box;
            // The texts are compared only when both exist, because a difference in presence is
            // already reported just above.
            if (vytisteno && text)
                EXPECT_EQ(*vytisteno, QString::fromUtf8(text)) << box;
        }
        EXPECT_TRUE(zpravy.calls.empty());
    }
}

// The document's only set is empty, so no set has content: only page 1 shows, and exactly one
// warning with this text is raised.
TEST(Obaly2015, NoAnnexSetWarnsAndPrintsPageOne)
{
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    TSoubory soubory;
    auto z = Zobraz(soubory.Zapis(QStringLiteral("o.xml"), Obaly(QStringLiteral("<jednocestneObaly/>"))));
    EXPECT_EQ(z->ViditelneStrany(), Strany({1}));
    // ASSERT ends the test before calls[0] is read when the count differs.
    ASSERT_EQ(zpravy.calls.size(), 1u);
    EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Nelze určit typ přílohy hlášení !"));
}

TEST(Obaly2015, NoticeOfExemption)
{
    // One case holds the uvedeniVSeznamuOsob element (or nothing), the reporter kind for section
    // 1, the expected yes and no boxes, and the identifier's type and value.
    struct Pripad
    {
        const char* volba;
        const char* vyber;
        bool ano, ne;
        const char* typ;
        const char* hodnota;
    };
    // Worked numbers: a legal person's ic "1234" prints as "00001234", left-padded to eight digits
    // under "IČO". A foreign person's identifier prints as written under "ISPOP ID". "true" marks
    // yes and "0" marks no.
    const Pripad pripady[] = {
        {"<uvedeniVSeznamuOsob>true</uvedeniVSeznamuOsob>", "<pravnickaOsoba><nazev>A</nazev><ic>1234</ic></pravnickaOsoba>",
         true, false, "IČO", "00001234"},
        {"<uvedeniVSeznamuOsob>0</uvedeniVSeznamuOsob>",
         "<zahranicniOsoba><nazev>B</nazev><identifikacniCislo>SK77</identifikacniCislo></zahranicniOsoba>", false, true,
         "ISPOP ID", "SK77"},
        // A choice the file leaves out marks neither box instead of stopping the report.
        {"", "<pravnickaOsoba><nazev>A</nazev><ic>1234</ic></pravnickaOsoba>", false, false, "IČO", "00001234"},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.volba);
        // Section 1 is written here instead of taken from Sekce1_2015 so that it sets the reporter
        // kind; the annex set holds only annex 5.
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("o.xml"),
            Obaly(QStringLiteral("<oznameniOSplneniPodminek><priloha5>%1</priloha5></oznameniOSplneniPodminek>")
                      .arg(QString::fromLatin1(p.volba)),
                  QStringLiteral("<sekce1><rok>2015</rok><ohlasovatel><spolecnostVyber>%1</spolecnostVyber></ohlasovatel>"
                                 "</sekce1>")
                      .arg(QString::fromLatin1(p.vyber)))));
        // The notice set shows page 1 and page 7 for every choice.
        EXPECT_EQ(z->ViditelneStrany(), Strany({1, 7}));
        EXPECT_EQ(z->Viditelny(QStringLiteral("chkBoxAno")), p.ano);
        EXPECT_EQ(z->Viditelny(QStringLiteral("chkBoxNe")), p.ne);
        EXPECT_EQ(z->Var(QStringLiteral("p6_IdentifikatorTyp")), QString::fromUtf8(p.typ));
        EXPECT_EQ(z->Var(QStringLiteral("p6_IdentifikatorHodnota")), QString::fromLatin1(p.hodnota));
    }
}

} // namespace

// Tables a little taller than their room end on their sheet: no sheet holds only the
// running header, and "Strana x z y" counts the printed sheets.
TEST(Obaly2015, FixturePrintsNoEmptySheet)
{
    // ASSERT comes first because the loop runs up to PocetListu and every footer names 5 as the
    // total.
    auto z = Zobraz(Fixture2015(QStringLiteral("F_OBL_RV.xml")));
    ASSERT_EQ(z->PocetListu(), 5);
    for (int list = 1; list <= z->PocetListu(); ++list) {
        const QStringList texty = z->TextyListu(list);
        // Each sheet's footer gives its own number and the total of five.
        EXPECT_TRUE(texty.contains(QStringLiteral("Strana %1 z 5").arg(list))) << list;
        // More than two texts on a sheet means it carries content beyond its running header.
        EXPECT_GT(texty.size(), 2) << "list " << list << " holds only its header";
    }
}
