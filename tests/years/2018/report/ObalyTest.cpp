// The 2018 packaging forms, printed as the forms of 2019 and 2020 over the 2018 bindings:
// each fixture (the five annex sets of the statement, the annual and the four quarterly
// company reports) with its pages, its values, the objects the filler shows and the list of
// persons offered for saving. The rules of the shared fillers are tested on the 2020 files
// (tests/years/2020/report/OblRvTest.cpp, OblAosTest.cpp).
#include "tests/years/2018/report/Rok2018.h"

#include "platform/ui/MessageService.h"

#include <algorithm>

namespace {

struct TPripad
{
    const char* Soubor;
    QStringList Strany;
    std::vector<std::pair<const char*, const char*>> Promenne;
    std::vector<const char*> Viditelne; // named objects of the statement shown
    size_t Dotazy;                      // questions asked (a list of persons with data offered for saving)
};

TEST(Obaly2018, EveryFixture)
{
    const TPripad pripady[] = {
        {"F_OBL_RV.xml",
         {"Page1", "Page2", "Page3", "Page4", "Page5", "Page8"},
         {{"p1_Rok", "2018"}, {"p1_VyrobceNazev", "Jan Novák – Autovrakoviště"}, {"p1_RegistracniCislo", "F00123456"}},
         {"memPoznamkaP2"},
         0},
        {"F_OBL_RV_jednocestne.xml", {}, {{"p1_VyrobceNazev", "Recykla Slovakia s.r.o."}}, {}, 0},
        // Annex 2 alone prints its note on the note page itself.
        {"F_OBL_RV_opakovane.xml", {}, {{"p1_VyrobceNazev", "Spolek přátel Vysočiny"}, {"Page8_Poznamka", "595,122"}}, {}, 0},
        {"F_OBL_RV_oznameni.xml", {}, {{"p1_VyrobceNazev", "Jan Novák – Autovrakoviště"}}, {"chkBoxNe"}, 0},
        {"F_OBL_RV_zjednodusena.xml", {}, {{"p1_VyrobceNazev", "Ekoservis Morava s.r.o."}}, {}, 0},
        {"F_OBL_AOS.xml", {}, {{"p1_Rok", "2018"}, {"p1_Obdobi", "Roční"}, {"p1_AOS_ID", "AOS-001"}}, {}, 1},
        {"F_OBL_AOS_q1.xml", {}, {{"p1_Obdobi", "Q1 (1.1. – 31.3.)"}}, {}, 0},
        {"F_OBL_AOS_q2.xml", {}, {{"p1_Obdobi", "Q2 (1.4. – 30.6.)"}}, {}, 0},
        {"F_OBL_AOS_q3.xml", {}, {{"p1_Obdobi", "Q3 (1.7. – 30.9.)"}}, {}, 1},
        {"F_OBL_AOS_q4.xml", {}, {{"p1_Obdobi", "Q4 (1.10. – 31.12.)"}}, {}, 0},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Soubor);
        RecordingMessageService zpravy;
        RecordingMessageService::Scope rozsah(zpravy);
        auto z = Zobraz(Fixture2018(QString::fromLatin1(p.Soubor)));
        ASSERT_NE(z->Report, nullptr);
        if (!p.Strany.isEmpty())
            EXPECT_EQ(z->ViditelneStrany(), p.Strany);
        OcekavejPromenne(*z, p.Promenne);
        if (QLatin1String(p.Soubor).startsWith(QLatin1String("F_OBL_RV")))
            for (const char* objekt : {"chkBoxAno", "chkBoxNe", "memPoznamkaP2"}) {
                const bool ocekavano = std::any_of(p.Viditelne.begin(), p.Viditelne.end(),
                                                   [&](const char* v) { return qstrcmp(v, objekt) == 0; });
                EXPECT_EQ(z->Viditelny(QString::fromLatin1(objekt)), ocekavano) << objekt;
            }
        EXPECT_EQ(zpravy.calls.size(), p.Dotazy);
    }
}

} // namespace
