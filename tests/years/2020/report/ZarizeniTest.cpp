// The 2020 facility reports: the facility report (sheets 3a and 3b apart, the lists page of
// both naming their sheets, the lists page for either list) and the report under act
// 541/2020 (the kind of facility, its activity, the OPŽP mark, the texts of section 3).
#include "tests/years/2020/report/Rok2020.h"

#include <gtest/gtest.h>

namespace {

QString Zarizeni(const QString& pObsah)
{
    return Xml2020(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("<sekce1><rok>2020</rok></sekce1>") + pObsah);
}

QString Zarizeni541(const QString& pSekce1, const QString& pObsah = QString())
{
    return Xml2020(QStringLiteral("F_ODP_ZARIZENI_541_2020"),
                   QStringLiteral("<sekce1><rok>2020</rok>%1</sekce1>").arg(pSekce1) + pObsah);
}

const QString kOdpad = QStringLiteral("<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>%2</nazev>"
                                      "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
                                      "</odpadSeq></katalogOdpadu>");

TEST(Zarizeni2020, FixtureFillsSheetsThreeAAndThreeBApart)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODP_ZARIZENI.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2020"},
        // The regional office the file names.
        {"p1_koduradu", "KUJHM"},
        {"p1_VyrobceIco", "05187648"},
        // Addresses of the basic registers: itemised and in lines.
        {"p1_VyrobceUlice", "Dobšická 3521/40c"},
        {"p1_VyrobceObec", "Znojmo"},
        {"p1_DatumVyhotoveni", "01.03.2021"},
        {"p2_icz", "CZB00821"},
        {"p2_datumpreruseni", "15.01.2020"},
        {"p3_prvniohlaseni", "ANO"},
        {"p3_icz", "CZB00822"},
        {"p3_pid", "MZPR0K4L5M6N"},
        {"p3_provozovnaNazev", "Kompostárna Dobšice – plocha B"},
        {"p3_provozovnaUlice", "Polní trať „Za Dráhou“ parc. č. 1187/4/4a"},
        {"p3_provozovnaIczuj", "594288"},
        {"p3_provozovnaGPSn", "48° 50' 41.275''"},
        {"p3_provozovnaMobilni", "NE"},
        {"p3_kapacita4", "1800"},
        // Sheet 3b from its own variables: sheet 3a keeps its values.
        {"p3b_prvniohlaseni", "NE"},
        {"p3b_icz", "CZB00823"},
        {"p3b_datumzahajeni", "16.09.2019"},
        {"p3b_provozovnaNazev", "Aplikace upravených kalů – ZD Dobšice, honu „Nad Mlýnem“"},
        {"p3b_provozovnaUlice", "Dobšice, Družstevní 181"},
        {"p3b_provozovnaGPSe", "16° 4' 58.02''"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The first legal basis the file names.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkPar14_1")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkPar14_2")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkKalyBezUlozeni")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkKalySUlozenim")));
    // Both sheets' lists, sheet 3a first, each row naming its sheet.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady")),
              QStringList({"200201|O|Biologicky rozložitelný odpad|3a", "020103|O|Odpad rostlinných pletiv|3a",
                           "190805|O|Kaly z čištění komunálních odpadních vod|3a",
                           "190805|O|Kaly z čištění komunálních odpadních vod|3b"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani")),
              QStringList({"R3|Recyklace/znovuzískání organických látek|3a", "R13|Skladování odpadů před využitím|3a",
                           "R10|Aplikace do půdy, která je přínosem pro zemědělství|3b"}));
    const QString texty = z->Vytisteno();
    EXPECT_TRUE(texty.contains(QStringLiteral("Kompostárna Dobšice – plocha B")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Aplikace upravených kalů – ZD Dobšice, honu „Nad Mlýnem“")));
}

TEST(Zarizeni2020, ListsPageShowsForEitherListAndNamesNoSheetForOne)
{
    TSoubory soubory;
    // Sheet 3a with wastes and no handling codes; "true" is as much a mobile facility as 1.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("z.xml"), Zarizeni(QStringLiteral("<sekce3><jePrvniOhlaseni/><mobilniZarizeni>true</mobilniZarizeni>%1"
                                                         "</sekce3>")
                                              .arg(kOdpad.arg(QStringLiteral("170101"), QStringLiteral("Beton"))))));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady")), QStringList({"170101|O/N|Beton|"}));
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetZarizeniNakladani")).isEmpty());
    // A first-report flag without a value prints empty and does not stop the report.
    EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaMobilni")), QStringLiteral("ANO"));

    // Sheet 3b alone: page 4 only, page 3 keeps nothing of it.
    auto z3b = Zobraz(soubory.Zapis(
        QStringLiteral("z3b.xml"),
        Zarizeni(QStringLiteral("<sekce3b><jePrvniOhlaseni>true</jePrvniOhlaseni><nazev>Pole</nazev></sekce3b>"))));
    EXPECT_EQ(z3b->ViditelneStrany(), QStringList({"Page1", "Page4"}));
    EXPECT_EQ(z3b->Var(QStringLiteral("p3b_provozovnaNazev")), QStringLiteral("Pole"));
    EXPECT_EQ(z3b->Var(QStringLiteral("p3_provozovnaNazev")), QString());
}

TEST(Zarizeni541_2020, FixtureFillsEveryPage)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODP_ZARIZENI_541_2020.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_koduradu", "KUPAK"},
        {"p1_VyrobceNazev", "Miroslav Bělohlávek – Zemní práce a recyklace"},
        {"p1_VyrobceUlice", "Hradecká 1290/8"},
        {"p2_icz", "CZE00417"},
        {"p2_mobilnizarizeni", "ANO"},
        {"p2_PID", "MZPR0P1Q2R3S"},
        {"p3_prvniohlaseni", ""},
        {"p3_zmena", "Změna"},
        {"p3_SOP", "5309"},
        {"p3_cjSouhlasu", "OŽP/12345/2021/Ko"},
        {"p3_provozovnaUlice", "Průmyslová 112/3b"},
        {"p3_BAT", "ANO"},
        {"p3_kalyBezUlozeni", "ANO"},
        {"p3_kalySUlozenim", "ANO"},
        // What the file holds and the form has a place for is printed.
        {"p3_nazevZarizeni", "Sklad stavebních odpadů Semtín"},
        {"p3_suRozhodnuti", "ANO"},
        {"p3_zaverZjistovacihoRizeni", "ANO"},
        // The decisions' dates print as written, the operation dates turned around.
        {"p3_suDatumVydani", "2020-10-05"},
        {"p3_puDatumVydani", "2020-06-22"},
        {"p3_datumzahajeni", "03.05.2020"},
        {"p3_kapacita6", "4200"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    EXPECT_EQ(z->Text(QStringLiteral("memZarIdent1")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Text(QStringLiteral("memSkladOdpadu")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Text(QStringLiteral("memVyrobaSkla")), QString());
    EXPECT_TRUE(z->Viditelny(QStringLiteral("memZarOpzp")));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani")).size(), 3);
}

TEST(Zarizeni541_2020, ActivitiesAndMarks)
{
    struct Pripad
    {
        const char* sekce1;
        const char* ident;   // the identification object marked ANO
        const char* cinnost; // the activity object marked ANO, or ""
        bool opzp;
    };
    const Pripad pripady[] = {
        // The activity's code in lower case.
        {"<zarizeni><par21Odst3><podidentifikace>sklad_odpadu</podidentifikace></par21Odst3></zarizeni>"
         "<zarizeniPodporeneOpzp>false</zarizeniPodporeneOpzp>",
         "memZarIdent3", "memSkladOdpadu", false},
        // A small facility empties every activity.
        {"<zarizeni><par64Odst2/></zarizeni>", "memZarIdent2", "", false},
        // A missing or unreadable OPŽP mark hides the mark and does not stop the report.
        {"<zarizeni><par21Odst2ZOIP/></zarizeni><zarizeniPodporeneOpzp>snad</zarizeniPodporeneOpzp>", "memZarIdent1", "",
         false},
        {"<zarizeni><par21Odst2ZOIP/></zarizeni><zarizeniPodporeneOpzp>1</zarizeniPodporeneOpzp>", "memZarIdent1", "", true},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sekce1);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("z.xml"), Zarizeni541(QString::fromUtf8(p.sekce1))));
        for (const char* ident : {"memZarIdent1", "memZarIdent2", "memZarIdent3"})
            EXPECT_EQ(z->Text(QString::fromLatin1(ident)),
                      qstrcmp(ident, p.ident) == 0 ? QStringLiteral("ANO") : QString()) << ident;
        for (const char* cinnost : {"memVyrobaPapiruLepenky", "memBioplynovaStanice", "memSkladOdpadu"})
            EXPECT_EQ(z->Text(QString::fromLatin1(cinnost)),
                      qstrcmp(cinnost, p.cinnost) == 0 ? QStringLiteral("ANO") : QString()) << cinnost;
        EXPECT_EQ(z->Viditelny(QStringLiteral("memZarOpzp")), p.opzp);
    }
}

} // namespace
