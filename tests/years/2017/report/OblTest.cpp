// The 2017 packaging forms, printed as those of 2019 and 2020 through the shared fillers: each
// fixture with the pages of its annex set or period and a value in its place, the notes of the
// note page, the warning of a statement without any set, and the year of the chosen period.
#include "tests/years/2017/report/Rok2017.h"

#include "platform/report/Report.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/MessageService.h"

namespace {

struct TPripad
{
    const char* soubor;
    QStringList strany;
    std::vector<std::pair<const char*, const char*>> hodnoty;
};

TEST(Obl2017, EveryFixtureShowsItsPagesAndValues)
{
    const TPripad pripady[] = {
        {"F_OBL_RV.xml", {"Page1", "Page2", "Page3", "Page4", "Page5", "Page8"}, {{"p1_Rok", "2017"}}},
        {"F_OBL_RV_opakovane.xml", {"Page1", "Page2", "Page8"}, {{"p1_Rok", "2017"}}},
        {"F_OBL_RV_jednocestne.xml", {"Page1", "Page3", "Page4", "Page5", "Page8"}, {{"p1_Rok", "2017"}}},
        {"F_OBL_RV_zjednodusena.xml", {"Page1", "Page6", "Page8"}, {{"p1_Rok", "2017"}}},
        {"F_OBL_RV_oznameni.xml", {"Page1", "Page7"}, {{"p1_Rok", "2017"}}},
        {"F_OBL_AOS.xml", {"Page1", "Page2", "Page3", "Page4"}, {{"p1_Rok", "2017"}, {"p1_Obdobi", "Roční"}}},
        {"F_OBL_AOS_ctvrtleti1.xml", {"Page1", "Page2", "Page4"}, {{"p1_Obdobi", "Q1 (1.1. – 31.3.)"}}},
        {"F_OBL_AOS_ctvrtleti2.xml", {"Page1", "Page2", "Page4"}, {{"p1_Obdobi", "Q2 (1.4. – 30.6.)"}}},
        {"F_OBL_AOS_ctvrtleti3.xml", {"Page1", "Page2", "Page4"}, {{"p1_Obdobi", "Q3 (1.7. – 30.9.)"}}},
        {"F_OBL_AOS_ctvrtleti4.xml", {"Page1", "Page2", "Page4"}, {{"p1_Obdobi", "Q4 (1.10. – 31.12.)"}}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.soubor);
        auto z = Zobraz(Fixture2017(QString::fromLatin1(p.soubor)));
        ASSERT_NE(z->Report, nullptr);
        EXPECT_EQ(z->ViditelneStrany(), p.strany);
        OcekavejPromenne(*z, p.hodnoty);
    }
}

// The note page of 2017 prints the note to annex 2 above the statement's note; a set without
// a note to annex 2 prints its note alone at the top.
TEST(Obl2017, NotePageAnnex2First)
{
    const struct
    {
        const char* soubor;
        QStringList texty;
    } pripady[] = {
        {"F_OBL_RV.xml",
         {"Poznámka k příloze č. 2:", "Vratné přepravky na nápoje.", "Poznámka:", "Údaje z průběžné evidence obalů."}},
        {"F_OBL_RV_jednocestne.xml", {"Poznámka:", "Údaje z průběžné evidence obalů."}},
        {"F_OBL_RV_opakovane.xml", {"Poznámka:", "Vratné přepravky na nápoje."}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        auto z = Zobraz(Fixture2017(QString::fromLatin1(p.soubor)));
        ASSERT_NE(z->Report, nullptr);
        EXPECT_EQ(z->TextyListu(z->PocetListu()), p.texty);
    }
}

// A statement whose annex choice holds no set with content warns and prints page 1 alone.
TEST(Obl2017, NoAnnexSetWarns)
{
    static TSoubory slozka;
    RecordingMessageService zpravy;
    RecordingMessageService::Scope rozsah(zpravy);
    auto z = Zobraz(slozka.Zapis(QStringLiteral("rv.xml"),
                                 Hlaseni2017Xml(QStringLiteral("F_OBL_RV"),
                                                QStringLiteral("<sekce1><rok>2017</rok></sekce1><sekce2><prilohyVyber>"
                                                               "<jednocestneObaly/></prilohyVyber></sekce2>"))));
    ASSERT_EQ(zpravy.calls.size(), 1u);
    EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Nelze určit typ přílohy hlášení !"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
}

// The company's year is the one of the period the file chose, printed as the digits of its
// value, as written when it is no number, and empty, not 0, without a period or a year.
TEST(Obl2017, PeriodAndItsYear)
{
    static TSoubory slozka;
    const struct
    {
        const char* obdobi;
        const char* text;
        const char* rok;
    } pripady[] = {
        {"<rocni/><q2><rok>2017</rok></q2>", "Q2 (1.4. – 30.6.)", "2017"},
        {"<q1><rok>2016</rok></q1><rocni><rok>2017</rok></rocni>", "Roční", "2017"},
        {"<q4><rok></rok></q4>", "Q4 (1.10. – 31.12.)", ""},
        {"<q3><rok> 02017 </rok></q3>", "Q3 (1.7. – 30.9.)", "2017"},
        {"<rocni><rok>MMXVII</rok></rocni>", "Roční", "MMXVII"},
        {"<q1><rok>2017/18</rok></q1>", "Q1 (1.1. – 31.3.)", "2017/18"},
        {"<q2/>", "", ""},
        {"", "", ""},
    };
    int cislo = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obdobi);
        auto z = Zobraz(slozka.Zapis(QStringLiteral("aos%1.xml").arg(++cislo),
                                     Hlaseni2017Xml(QStringLiteral("F_OBL_AOS"),
                                                    QStringLiteral("<sekce1><ohlasovaneObdobi>%1</ohlasovaneObdobi></sekce1>")
                                                        .arg(QString::fromLatin1(p.obdobi)))));
        EXPECT_EQ(z->Var(QStringLiteral("p1_Obdobi")), QString::fromUtf8(p.text));
        EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QString::fromLatin1(p.rok));
    }
}

// Both packaging forms print every page, the portrait ones included, with the form's margins
// of 10 mm on every side.
TEST(Obl2017, PagesHaveTenMillimetreMargins)
{
    TdmReporty2017 modul;
    for (const char* nazev : {"repOBL_RV", "repOBL_AOS"}) {
        TfrxReport* report = modul.Report(QString::fromLatin1(nazev));
        ASSERT_NE(report, nullptr) << nazev;
        int portretu = 0;
        for (int i = 1; i < report->PagesCount(); ++i) {
            const auto* strana = dynamic_cast<const TfrxReportPage*>(report->Pages(i));
            ASSERT_NE(strana, nullptr) << nazev << " " << i;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(nazev), strana->Name()).toStdString());
            portretu += strana->landscape ? 0 : 1;
            EXPECT_EQ(strana->leftMargin, 10);
            EXPECT_EQ(strana->topMargin, 10);
            EXPECT_EQ(strana->rightMargin, 10);
            EXPECT_EQ(strana->bottomMargin, 10);
        }
        EXPECT_EQ(portretu, 2) << nazev;
    }
}

} // namespace
