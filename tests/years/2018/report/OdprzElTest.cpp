// The 2018 electrical-equipment take-back report: the full file with its twelve groups and
// two export rows, the grids against the template, table 3 linked per group with its sheets, group keys, and the values a file may leave out.
#include "tests/years/2018/report/Rok2018.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportObjects.h"
#include "years/2018/report/uHlaseni_F_ODPRZ_EL_2018_1.h"

#include <functional>

namespace {

using El = THlaseni_F_ODPRZ_EL_2018;

std::unique_ptr<TZobrazeni> ZobrazEl(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("el%1.xml").arg(++cislo), Hlaseni2018Xml(QStringLiteral("F_ODPRZ_EL"), pObsah)));
}

// The rows of table 3 as each row of table 2 sees them through the link, the listed fields
// joined by " | ".
QStringList Tabulka3(const TZobrazeni& z, std::initializer_list<const char*> pPole)
{
    QStringList radky;
    TDataSet* t2 = z.Modul->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab2"))->DataSet();
    TDataSet* t3 = z.Modul->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab3"))->DataSet();
    for (t2->First(); !t2->Eof(); t2->Next())
        for (t3->First(); !t3->Eof(); t3->Next()) {
            QStringList r;
            for (const char* p : pPole)
                r << t3->FieldByName(QString::fromLatin1(p))->AsString();
            radky << r.join(QStringLiteral(" | "));
        }
    return radky;
}

// One item of section 3: its group choice and waste items of the given numbers of balances.
QString Polozka(const QString& pVyber, std::initializer_list<int> pBilance)
{
    QString odpady;
    for (int pocet : pBilance)
        odpady += QStringLiteral("<odpadList3Seq><katalogoveCisloOdpadu><kod>200135</kod></katalogoveCisloOdpadu>%1"
                                 "</odpadList3Seq>")
                      .arg(QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>2</celkoveMnozstviOdpadu></bilanceSeq>")
                               .repeated(pocet));
    return QStringLiteral("<tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>%1"
                          "</skupinaElektrozarizeniVyberVycet></tabulka2><tabulka3>%2</tabulka3></tabulka2a3Seq>")
        .arg(pVyber, odpady);
}

TEST(OdprzEl2018, FullFileFillsTwelveGroupsAndPrintedForm)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODPRZ_EL.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    OcekavejPromenne(*z, {
                             {"p1_Rok", "2018"},
                             {"p1_VyrobceNazev", "Spolek přátel Vysočiny"},
                             {"p1_TypVyrobce", "Evidenční číslo výrobce - Seznam:"},
                             {"p1_VyrobceEvidCislo", "RETELA-00183"},
                             {"p1_VyrobceOrp", "6202"},
                             {"p1_DatumVyhotoveni", "14.02.2019"},
                             {"Tab1Sk1VlastniVyrobaT", "491,8880"},
                             {"Tab1Sk1VlastniVyrobaKs", "55"},
                             {"Tab1Sk4bTrhT", "60,0050"},
                             {"Tab1Sk5aVlastniVyrobaT", "545,1300"},
                             {"Tab1Sk5aTrhKs", "213"},
                             {"Tab1Sk7VlastniVyrobaT", "123,4440"},
                             {"Tab1Sk9VlastniVyrobaT", "654,6180"},
                             {"Tab1Sk10TrhT", "345,6240"},
                             {"tab4_totalpages", "1"},
                         });
    for (const char* box : {"chkBox1", "chkBox2", "chkBox4a", "chkBox4b", "chkBox5a", "chkBox6", "chkBox7", "chkBox8",
                            "chkBox9"})
        EXPECT_TRUE(z->Viditelny(QString::fromLatin1(box))) << box;
    for (const char* box : {"chkBox3", "chkBox5", "chkBox10"})
        EXPECT_FALSE(z->Viditelny(QString::fromLatin1(box))) << box;
    // The file's choice "1" has no "_": the key is XXX. The export rows of 2018 are two.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"),
                       {"TAB2_ID", "SKUPINA", "POCET_STRANEK_TAB3", "ODBER_DVORY_T", "SBER_UZIVATELE_KS",
                        "NAKLADANI_POUZITI_T", "NAKLADANI_VYVOZEU_T", "NAKLADANI_VYVOZNEEU_KS", "POZNAMKA"})
                  .first(),
              QStringLiteral("0 | XXX | 1 | 2,1680 | 97 | 817,0090 | 800,2860 | 110 | "
                             "Údaje za celý rok, sběrný dvůr Žabovřesky."));
    // The 2018 printed form is that of 2017: group rows "5a." to "10.", two export rows, the
    // register number one character per box, attachment 7 the operators of solar plants.
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení", "5a.", "10.",
                             "- vývoz mimo země Evropské unie (N17)", "800,2860", "Papírové a lepenkové obaly",
                             "Seznam provozovatelů solárních elektráren"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(z->Vytisteny(QStringLiteral("memEvid1")), QStringLiteral("R"));
    EXPECT_EQ(z->Vytisteny(QStringLiteral("memEvid12")), QStringLiteral("3"));
}

// Both grids name the template's cells and fields: every variable of table 1 is declared and
// printed by its grid construct, every amount of table 2 is a field with its cell.
TEST(OdprzEl2018, GridsMatchTemplate)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODPRZ_EL.xml")));
    const TMrizka& mrizka = El::MrizkaTabulky1();
    EXPECT_EQ(mrizka.Nazvy().size(), 96);
    for (const TMrizkaRadek& radek : mrizka.Radky())
        for (const TMrizkaSloupec& sloupec : mrizka.Sloupce()) {
            const QString nazev = mrizka.Nazev(radek, sloupec);
            EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
            EXPECT_EQ(z->Text(QStringLiteral("t1_%1_%2").arg(radek.Klic, sloupec.Pripona)),
                      QStringLiteral("[Tab1Sk%1%2]").arg(radek.Klic, sloupec.Pripona));
        }
    TDataSet* t2 = z->Modul->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab2"))->DataSet();
    EXPECT_EQ(El::MrizkaTabulky2().Nazvy().size(), 42);
    QStringList texty;
    std::function<void(const TfrxComponent&)> projdi = [&](const TfrxComponent& c) {
        if (auto* memo = dynamic_cast<const TfrxMemoView*>(&c))
            texty << memo->Text();
        for (const auto& dite : c.Objects())
            projdi(*dite);
    };
    projdi(*z->Report);
    for (const QString& pole : El::MrizkaTabulky2().Nazvy()) {
        EXPECT_NE(t2->FindField(pole), nullptr) << pole.toStdString();
        EXPECT_TRUE(texty.contains(QStringLiteral("[frxSetOdpElTab2.\"%1\"]").arg(pole))) << pole.toStdString();
    }
}

// 16 and 17 balances each fit one sheet of table 3 (the sheets printed); an item without
// wastes keeps one empty line; keys: "Skupina_5a" is 5a, "Skupina5a" and "A_B_C" are XXX; rows are numbered across
// the groups. An empty group of section 4 has no row of table 4.
TEST(OdprzEl2018, TableThreeSheetsGroupKeysAndTableFour)
{
    auto z = ZobrazEl(QStringLiteral("<sekce3>%1%2%3%4</sekce3><sekce4><skupina5a><vyuzitiTuny>1.5</vyuzitiTuny>"
                                     "</skupina5a><skupina7/><skupina10><odber/><vyuzitiProcenta>80</vyuzitiProcenta>"
                                     "</skupina10></sekce4>")
                          .arg(Polozka(QStringLiteral("Skupina_5a"), {16}), Polozka(QStringLiteral("Skupina5a"), {}),
                               Polozka(QStringLiteral("A_B_C"), {10, 7}), Polozka(QStringLiteral("Skupina_10"), {1})));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"), {"SKUPINA", "POCET_STRANEK_TAB3"}),
              QStringList({"5a | 1", "XXX | 1", "XXX | 1", "10 | 1"}));
    const QStringList t3 = Tabulka3(*z, {"TAB3_ID", "TAB2_ID", "SKUPINA", "ODP_KATALOG", "MNOZSTVI"});
    ASSERT_EQ(t3.size(), 16 + 1 + 17 + 1);
    EXPECT_EQ(t3.at(16), QStringLiteral("17 | 1 | XXX |  | "));
    EXPECT_EQ(t3.last(), QStringLiteral("35 | 3 | 10 | 200135 | 2"));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab4"), {"SKUPINA", "VYUZITI_P", "VYUZITI_T"}),
              QStringList({"5a |  | 1,5000", "10 | 80 | "}));
}

// A flag, an "orp" or a partner index the file leaves out or writes oddly never stops the
// report; an entry whose index is no number is skipped, and amounts print whole.
TEST(OdprzEl2018, OptionalValuesAndWholeAmounts)
{
    auto z = ZobrazEl(QStringLiteral(
        "<sekce1><rok>2018</rok><provozovna><evidencniCislo><evidencniCisloProvozovatele>KS-01"
        "</evidencniCisloProvozovatele></evidencniCislo></provozovna></sekce1>"
        "<sekce2><skupina5a><jeSkupinaVybrana/><vlastniVyroba><tuny>12345678.9</tuny></vlastniVyroba></skupina5a>"
        "<skupina10><jeSkupinaVybrana>1</jeSkupinaVybrana></skupina10></sekce2>"
        "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>S_7</skupinaElektrozarizeniVyberVycet>"
        "<zpusobNakladaniSElektroodpady><VyvozDoZemiEvropskeUnie><tuny>12345678.9</tuny>"
        "</VyvozDoZemiEvropskeUnie></zpusobNakladaniSElektroodpady></tabulka2><tabulka3><odpadList3Seq>"
        "<bilanceSeq><celkoveMnozstviOdpadu>1234567890123.5</celkoveMnozstviOdpadu><partnerIndex>7</partnerIndex>"
        "</bilanceSeq><bilanceSeq><partnerIndex>x</partnerIndex></bilanceSeq><bilanceSeq/></odpadList3Seq>"
        "</tabulka3></tabulka2a3Seq><partnerSeq><partnerIndex>abc</partnerIndex><partner><obcanObce><obecNazev>Chyba"
        "</obecNazev></obcanObce></partner></partnerSeq><partnerSeq><partnerIndex>7</partnerIndex><partner><obcanObce>"
        "<obecNazev>Brno</obecNazev><iczuj>582786</iczuj></obcanObce></partner></partnerSeq></sekce3>"));
    OcekavejPromenne(*z, {{"p1_TypVyrobce", "Evidenční číslo provozovatele kolektivního systému - Seznam:"},
                          {"p1_VyrobceEvidCislo", "KS-01"},
                          {"p1_VyrobceOrp", ""},
                          {"Tab1Sk5aVlastniVyrobaT", "12 345 678,9000"}});
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox5a")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBox10")));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"), {"SKUPINA", "NAKLADANI_VYVOZEU_T", "NAKLADANI_VYVOZNEEU_T"}),
              QStringList({"7 | 12 345 678,9000 | 0,0000"}));
    EXPECT_EQ(Tabulka3(*z, {"MNOZSTVI", "PARTNER"}),
              QStringList({"1 234 567 890 123,5000 | (Občan obce) Brno, 582786", " | ", " | "}));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"12 345 678,9000", "1 234 567 890 123,5000", "(Občan obce) Brno, 582786"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

} // namespace
