// The 2019 packaging forms, the printed forms of 2019 and 2020 over the 2019 bindings: each
// fixture (the five annex sets of the statement, the annual and the quarterly company
// report) with its pages and values. The rules of the shared fillers are tested on the
// 2020 files (tests/years/2020/report/OblRvTest.cpp, OblAosTest.cpp).
#include "tests/years/2019/report/Rok2019.h"

#include "platform/ui/MessageService.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The expectations for one fixture. Strany is the exact, ordered list of visible pages. Promenne
// lists variable/value pairs. Each of the three checked objects named in Viditelne must be shown,
// and each one not named must be hidden.
struct TPripad
{
    const char* Soubor;
    QStringList Strany;
    std::vector<std::pair<const char*, const char*>> Promenne;
    std::vector<const char*> Viditelne; // named objects shown
    size_t Dotazy;                      // questions asked (an attachment offered for saving)
};

// Renders each of the seven fixtures with its own message recorder. For each one it checks the
// exact visible pages, every listed variable and, for the statement files only, the visibility of
// three named objects.
TEST(Obaly2019, EveryFixture)
{
    // The statement's amounts are expected with four decimals and the company reports' with one,
    // both with a decimal comma. The one-way file expects an empty p2_SkloVyroba and no Page2 in
    // its page list.
    const TPripad pripady[] = {
        {"F_OBL_RV.xml",
         {"Page1", "Page2", "Page3", "Page4", "Page5", "Page8"},
         {{"p1_Rok", "2019"},
          {"p1_VyrobceNazev", "Jan Novák – Autovrakoviště"},
          {"p1_VyrobceIco", "67894512"},
          {"p1_RegistracniCislo", "F00123456"},
          {"p1_ZaSpravnostOdpovida", "Ing. Petr Novák"},
          {"p2_SkloVyroba", "324,3350"},
          {"p2_SkloOdstraneno", "90,3190"},
          {"p3_SkloNevyuziteZasoby", "8,9220"},
          {"p3_PlastyCELKEMVyroba", "798,1750"},
          {"p3_PlastyCELKEMZajistenoOdberatelem", "944,3310"},
          {"Page7_SeznamDodavatelu", "cestne_prohlaseni.pdf"},
          {"Page7_SeznamOdberatelu", "zprava_2019.pdf"},
          {"Page2_Poznamka", "140,363"},
          {"Page8_Poznamka", "322,371"}},
         {"memPoznamkaP2"},
         0},
        {"F_OBL_RV_jednocestne.xml",
         {"Page1", "Page3", "Page4", "Page5", "Page8"},
         {{"p1_VyrobceNazev", "Recykla Slovakia s.r.o."},
          {"p3_SkloVyroba", "403,2180"},
          {"p3_PlastyCELKEMObeh", "581,6520"},
          {"p4_SkloRecyklaceProcent", "284,2380"},
          {"p4_SkloOdstraneno", "536,1080"},
          {"p2_SkloVyroba", ""},
          {"Page7_SeznamDodavatelu", "seznam_odberatelu.xlsx"},
          {"Page7_SeznamOdberatelu", "seznam_dodavatelu.pdf"},
          {"Page8_Poznamka", "907,563"}},
         {},
         0},
        {"F_OBL_RV_opakovane.xml",
         {"Page1", "Page2", "Page8"},
         {{"p1_VyrobceNazev", "Spolek přátel Vysočiny"}, {"p2_SkloVyroba", "811,0640"}, {"Page8_Poznamka", "595,122"}},
         {},
         0},
        {"F_OBL_RV_zjednodusena.xml",
         {"Page1", "Page6", "Page8"},
         {{"p1_VyrobceNazev", "Ekoservis Morava s.r.o."},
          {"p5_SkloTrhObeh", "600,4810"},
          {"p5_SkloVyuzitiProcent", "23,4100"},
          {"p5_DrevoPovinnostPrenesena", "5,0540"},
          {"Page8_Poznamka", "30,508"}},
         {},
         0},
        {"F_OBL_RV_oznameni.xml",
         {"Page1", "Page7"},
         {{"p7_Osoba", "Jan Novák – Autovrakoviště"},
          {"p7_IdentifikatorTyp", "IČO"},
          {"p7_IdentifikatorHodnota", "67894512"},
          {"p7_Rok", "2019"}},
         {"chkBoxNe"},
         0},
        {"F_OBL_AOS.xml",
         {"Page1", "Page2", "Page3", "Page4"},
         {{"p1_Rok", "2019"},
          {"p1_Obdobi", "Roční"},
          {"p1_AOS_ID", "AOS-001"},
          {"p1_ZaSpravnostOdpovida", "Ing. Petr Novák"},
          {"p1_VyrobceNazev", "Ekoservis Morava s.r.o."},
          {"p2_SkloVyrobaJednocestne", "893,4"},
          {"p2_SkloVznikOpakovane", "23,7"},
          {"p3_SkloSpalovaniOpakovane", "1,3"},
          {"p3_SkloVyuzitiCelkem", "19,3"},
          {"p2_SeznamOsob", "zprava_2019.pdf"},
          {"p2_Datum", "01.03.2019"},
          {"p4_Poznamka", "Údaje za celý rok, sběrný dvůr Žabovřesky."}},
         {},
         1},
        {"F_OBL_AOS_ctvrtleti.xml",
         {"Page1", "Page2", "Page3", "Page4"},
         {{"p1_Rok", "2019"},
          {"p1_Obdobi", "Q3 (1.7. – 30.9.)"},
          {"p1_VyrobceNazev", "Jan Novák – Autovrakoviště"},
          {"p2_SkloVyrobaJednocestne", "499,9"},
          {"p3_SkloVyuzitiCelkem", "841,0"},
          {"p2_SeznamOsob", "seznam_odberatelu.xlsx"}},
         {},
         1},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Soubor);
        // Created inside the loop, so each fixture starts with an empty calls list and the count
        // compared at the end is its own.
        RecordingMessageService zpravy;
        RecordingMessageService::Scope rozsah(zpravy);
        auto z = Zobraz(Fixture2019(QString::fromLatin1(p.Soubor)));
        // Stops the test on a missing report, since every later check reads from it.
        ASSERT_NE(z->Report, nullptr);
        EXPECT_EQ(z->ViditelneStrany(), p.Strany);
        for (const auto& [nazev, hodnota] : p.Promenne)
            EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
        // The statement's objects that the filler shows: the answers of the notice, the note to annex 2.
        if (QLatin1String(p.Soubor).startsWith(QLatin1String("F_OBL_RV")))
            for (const char* objekt : {"chkBoxAno", "chkBoxNe", "memPoznamkaP2"}) {
                // Visible is expected exactly when the object's name is in p.Viditelne. qstrcmp
                // compares the text because two equal literals need not share one address.
                const bool ocekavano = std::any_of(p.Viditelne.begin(), p.Viditelne.end(),
                                                   [&](const char* v) { return qstrcmp(v, objekt) == 0; });
                EXPECT_EQ(z->Viditelny(QString::fromLatin1(objekt)), ocekavano) << objekt;
            }
        // Only the two company-report fixtures expect one question; the five statement fixtures
        // expect none.
        EXPECT_EQ(zpravy.calls.size(), p.Dotazy);
    }
}

} // namespace
