// The 2016 packaging statement on the shared filler and the form of 2019 and 2020 with the
// year's sheet 1 of annex 3: the fixture and small files of each annex set, one row each,
// with their pages, values, the objects the filler shows, the notes of the note page (annex
// 2's first) and the warning for a file without a set. The rules the years share are tested
// on the 2020 files (tests/years/2020/report/OblRvTest.cpp).
#include "tests/years/2016/report/Rok2016.h"

#include "platform/ui/MessageService.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const char* const kOhlasovatel =
    "<rok>2016</rok><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Obaly Tišnov s.r.o.</nazev>"
    "<ic>301431</ic></pravnickaOsoba></spolecnostVyber></ohlasovatel>"
    "<identifikacniCisloDleSeznamuOsob>F00999</identifikacniCisloDleSeznamuOsob>"
    "<zaSpravnostOdpovida>Ing.  Eva Malá ,  jednatelka</zaSpravnostOdpovida>";

struct TPripad
{
    const char* Nazev;
    const char* Soubor; // a fixture below tests/fixtures/2016, or empty for the set below
    const char* Vyber;  // the content of "sekce2/prilohyVyber" of a small file
    QStringList Strany;
    std::vector<std::pair<const char*, const char*>> Promenne;
    std::vector<const char*> Viditelne; // of chkBoxAno, chkBoxNe, memPoznamkaP2
    bool Varovani;
    QStringList Poznamky = {}; // the texts of the note page, top down, when it prints
};

TEST(Obaly2016, EveryAnnexSet)
{
    const QString priloha5 = QStringLiteral("<oznameniOSplneniPodminek><priloha5>%1</priloha5></oznameniOSplneniPodminek>");
    const TPripad pripady[] = {
        {"fixture: one-way packaging with both lists", "F_OBL_RV.xml", "",
         {"Page1", "Page3", "Page4", "Page5", "Page8"},
         {{"p1_Rok", "2016"},
          {"Page8_Poznamka", "Údaje za jednocestné obaly podle evidence skladu."},
          {"p1_RegistracniCislo", "F00123456"},
          {"p1_ZaSpravnostOdpovida", "Ing. Petr Novák"},
          {"p3_SkloVyroba", "27,410"},
          {"p3_SkloZajistenoAOS", "1,250"},
          {"Page7_SeznamDodavatelu", "seznam_dodavatelu_2016.xlsx"},
          {"Page7_SeznamOdberatelu", "seznam_odberatelu_2016.xlsx"},
          {"p2_SkloVyroba", ""}},
         {},
         false,
         {"Poznámka:", "Údaje za jednocestné obaly podle evidence skladu."}},
        // Both notes of the set print, annex 2's first; a list named without amounts of its
        // column still prints.
        {"reusable and one-way packaging", "",
         "<opakovanePouzitelneAJednocestneObaly><priloha2><sklo><vyroba>1234.5</vyroba></sklo></priloha2>"
         "<priloha3list1><plasty><celkem><radek><povinnostZajistenaAos>2</povinnostZajistenaAos></radek></celkem></plasty>"
         "<prilohaSeznamDodavatelu><fileName>dodavatele.pdf</fileName></prilohaSeznamDodavatelu></priloha3list1>"
         "<priloha3list2><celkem><recyklace>55,5</recyklace></celkem></priloha3list2>"
         "<poznamkaP2>Opakovaně použitelné</poznamkaP2><poznamkaP3>Jednocestné</poznamkaP3>"
         "</opakovanePouzitelneAJednocestneObaly>",
         {"Page1", "Page2", "Page3", "Page4", "Page5", "Page8"},
         {{"p1_ZaSpravnostOdpovida", "Ing. Eva Malá, jednatelka"},
          {"p2_SkloVyroba", "1 234,500"},
          {"p2_SkloDovoz", ""},
          {"p3_PlastyCELKEMZajistenoAOS", "2"},
          {"p4_CelkemRecyklaceProcent", "55,500"},
          {"Page7_SeznamDodavatelu", "dodavatele.pdf"},
          {"Page7_SeznamOdberatelu", ""},
          {"Page2_Poznamka", "Opakovaně použitelné"},
          {"Page8_Poznamka", "Jednocestné"}},
         {"memPoznamkaP2"},
         false,
         {"Poznámka k příloze č. 2:", "Opakovaně použitelné", "Poznámka:", "Jednocestné"}},
        // The first set with content is taken: annex 2 of the second stays hidden and empty.
        {"one-way before reusable", "",
         "<jednocestneObaly><priloha3list1><sklo><vyroba>1</vyroba></sklo></priloha3list1></jednocestneObaly>"
         "<opakovanePouzitelneObaly><priloha2><sklo><vyroba>5</vyroba></sklo></priloha2></opakovanePouzitelneObaly>",
         {"Page1", "Page3", "Page5"},
         {{"p3_SkloVyroba", "1"}, {"p2_SkloVyroba", ""}, {"Page7_SeznamDodavatelu", ""}},
         {},
         false},
        {"reusable packaging alone", "",
         "<opakovanePouzitelneObaly><priloha2><kovy><al><odstraneno>3</odstraneno></al></kovy></priloha2>"
         "<poznamkaP2>  Jen opakovaně </poznamkaP2></opakovanePouzitelneObaly>",
         {"Page1", "Page2", "Page8"},
         {{"p2_KovyALOdstraneno", "3"}, {"Page8_Poznamka", "Jen opakovaně"}},
         {},
         false,
         {"Poznámka:", "Jen opakovaně"}},
        // A note of blanks only reads as no note: the reader keeps no text of blanks alone.
        {"simplified records", "",
         "<zjednodusenaEvidence><priloha4><plastyCelkem><recyklace>60.25</recyklace></plastyCelkem></priloha4>"
         "<poznamkaP4>   </poznamkaP4></zjednodusenaEvidence>",
         {"Page1", "Page6"},
         {{"p5_PlastyCELKEMRecyklaceProcent", "60,250"}, {"Page8_Poznamka", ""}},
         {},
         false},
        // The notice of this year names the reporter and the year by page 1's variables and
        // the kind and value of its number by "p6_" ones.
        {"notice, answer 1", "", "",
         {"Page1", "Page7"},
         {{"p1_Osoba", "Obaly Tišnov s.r.o."},
          {"p6_IdentifikatorTyp", "IČO"},
          {"p6_IdentifikatorHodnota", "00301431"},
          {"p1_Rok", "2016"},
          {"p7_Osoba", ""},
          {"p7_IdentifikatorTyp", ""}},
         {"chkBoxAno"},
         false},
        {"notice, answer 0", "", "0", {"Page1", "Page7"}, {}, {"chkBoxNe"}, false},
        {"notice, answer 2", "", "2", {"Page1", "Page7"}, {}, {"chkBoxNe"}, false},
        {"notice without an answer", "", "-", {"Page1", "Page7"}, {}, {}, false},
        {"notice with no number", "", "ano", {"Page1", "Page7"}, {}, {}, false},
        {"no annex set", "", "<jednocestneObaly/>", {"Page1"}, {{"p1_RegistracniCislo", "F00999"}}, {}, true},
    };
    TSoubory slozka;
    int cislo = 0;
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        QString soubor;
        if (*p.Soubor) {
            soubor = Fixture2016(QString::fromLatin1(p.Soubor));
        } else {
            QString vyber = QString::fromUtf8(p.Vyber);
            // The notices: "" answers 1, "-" leaves the answer out, anything else is the answer.
            if (QLatin1String(p.Nazev).startsWith(QLatin1String("notice")))
                vyber = priloha5.arg(vyber == QLatin1String("-") ? QString()
                                                                  : QStringLiteral("<uvedeniVSeznamuOsob>%1</uvedeniVSeznamuOsob>")
                                                                        .arg(vyber.isEmpty() ? QStringLiteral("1") : vyber));
            soubor = slozka.Zapis(QStringLiteral("rv%1.xml").arg(++cislo),
                                  Xml2016(QStringLiteral("F_OBL_RV"),
                                          QStringLiteral("<sekce1>%1</sekce1><sekce2><prilohyVyber>%2</prilohyVyber></sekce2>")
                                              .arg(QString::fromUtf8(kOhlasovatel), vyber)));
        }
        RecordingMessageService zpravy;
        RecordingMessageService::Scope rozsah(zpravy);
        auto z = Zobraz(soubor);
        ASSERT_NE(z->Report, nullptr);
        EXPECT_EQ(z->ViditelneStrany(), p.Strany);
        for (const auto& [nazev, hodnota] : p.Promenne)
            EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
        for (const char* objekt : {"chkBoxAno", "chkBoxNe", "memPoznamkaP2"}) {
            const bool ocekavano =
                std::any_of(p.Viditelne.begin(), p.Viditelne.end(), [&](const char* v) { return qstrcmp(v, objekt) == 0; });
            EXPECT_EQ(z->Viditelny(QString::fromLatin1(objekt)), ocekavano) << objekt;
        }
        if (p.Strany.contains(QLatin1String("Page7"))) {
            const QStringList texty = z->TextyListu(z->PocetListu());
            EXPECT_TRUE(std::any_of(texty.begin(), texty.end(), [](const QString& t) {
                return t.startsWith(QStringLiteral("Ohlašujeme, že společnost Obaly Tišnov s.r.o. s IČO 00301431 v roce 2016"));
            })) << texty.join(QLatin1Char('|')).toStdString();
        }
        if (!p.Strany.isEmpty() && p.Strany.last() == QLatin1String("Page8")) {
            EXPECT_EQ(z->TextyListu(z->PocetListu()), p.Poznamky);
        }
        if (p.Varovani) {
            ASSERT_EQ(zpravy.calls.size(), 1u);
            EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Nelze určit typ přílohy hlášení !"));
            EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Upozornění"));
        } else {
            EXPECT_TRUE(zpravy.calls.empty());
        }
    }
}

} // namespace
