// The 2016 facility report: the fixture, the legal basis in its order, sheets 3 and 3b on
// their own pages, the lists page of both sheets (sheet 3 first) shown for either list, and
// the optional values that no longer end the report.
#include "tests/years/2016/report/Rok2016.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QString Zarizeni(const QString& pSekce1, const QString& pObsah)
{
    return Xml2016(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("<sekce1><rok>2016</rok>%1</sekce1>").arg(pSekce1) + pObsah);
}

TEST(Zarizeni2016, FixtureIsFilledAsPrinted)
{
    auto z = Zobraz(Fixture2016(QStringLiteral("F_ODP_ZARIZENI.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2016"},
        {"p1_koduradu", "170405"},
        {"p1_VyrobceIco", "25318136"},
        {"p1_VyrobceNazev", "Ekoservis Morava s.r.o."},
        // The reporter's address from the basic registers.
        {"p1_VyrobceUlice", "Purkyňova 2845/101a"},
        {"p2_icz", "CZB00412"},
        {"p2_datumzahajeni", "01.04.2005"},
        {"p2_datumukonceni", "31.12.2016"},
        {"p3_prvniohlaseni", "ANO"},
        {"p3_pid", "MZP/2017/550/123"},
        {"p3_provozovnaNazev", "Sběrný dvůr Žabovřesky"},
        {"p3_provozovnaMobilni", "ANO"},
        {"p3_technologieNazev", "Drtička Doppstadt DW 3060"},
        {"p3b_icz", "CZB00412"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The first legal basis with an element decides.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkPar14_1")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkPar14_2")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkPar33_1")));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATALOG_CISLO", "NAZEV"}).mid(0, 2),
              QStringList({"170405 | Železo a ocel", "150101 | Papírové a lepenkové obaly"}));
}

TEST(Zarizeni2016, SheetsKeepTheirOwnValuesAndBothListsPrint)
{
    TSoubory soubory;
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("z.xml"),
        Zarizeni(QStringLiteral("<zarizeni><par14Odst2/></zarizeni>"),
                 QStringLiteral("<sekce3><icz>A1</icz><mobilniZarizeni>true</mobilniZarizeni><nazev>Sklad</nazev>"
                                "<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>170405</kod><nazev>Železo</nazev>"
                                "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
                                "</odpadSeq></katalogOdpadu></sekce3>"
                                "<sekce3b><icz>B2</icz><nazev>Pole</nazev><kodyZpusobuNakladani><kodySeq><kod>R10</kod>"
                                "<nazev>Aplikace do půdy</nazev></kodySeq></kodyZpusobuNakladani></sekce3b>"))));
    // A missing first-report mark prints empty; "true" is a mobile facility as 1 is.
    EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaMobilni")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Var(QStringLiteral("p3_icz")), QStringLiteral("A1"));
    EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaNazev")), QStringLiteral("Sklad"));
    EXPECT_EQ(z->Var(QStringLiteral("p3b_icz")), QStringLiteral("B2"));
    EXPECT_EQ(z->Var(QStringLiteral("p3b_provozovnaNazev")), QStringLiteral("Pole"));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkPar14_2")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page4", "Page5"}));
    // Sheet 3 has only wastes, sheet 3b only codes: the lists page holds both.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATALOG_CISLO", "KATEGORIE", "NAZEV"}),
              QStringList({"170405 | O/N | Železo"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani"), {"KOD", "NAZEV"}),
              QStringList({"R10 | Aplikace do půdy"}));

    // Without sections 2, 3 and 3b only page 1 prints.
    auto prazdny = Zobraz(soubory.Zapis(QStringLiteral("p.xml"), Zarizeni(QString(), QString())));
    EXPECT_EQ(prazdny->ViditelneStrany(), QStringList({"Page1"}));
}

// Page 1 prints the reporter's IČO, PSČ and IČZÚJ whole; a foreign reporter's ZIP code and
// country take the places of PSČ and IČZÚJ, captioned so.
TEST(Zarizeni2016, ReporterNumbersPrintWhole)
{
    TSoubory soubory;
    const QString ceska = QStringLiteral("<adresaCr><ulice>Polní</ulice><zujNazev>Brno</zujNazev><psc>60200</psc>"
                                         "<zujKod>582786</zujKod></adresaCr>");
    const QString cizi = QStringLiteral("<addressNonCr><countryName>Rakousko</countryName><addressLine1>Ring 1</addressLine1>"
                                        "<addressLine2>Wien</addressLine2><zipCode>A-1060</zipCode></addressNonCr>");
    struct TPripad
    {
        QString adresa;
        std::vector<std::pair<const char*, const char*>> vytisteno;
        std::vector<const char*> skryto;
    };
    const TPripad pripady[] = {
        {ceska, {{"memIcoCele", "25318136"}, {"memPsc1", "60200"}, {"memZuj1", "582786"}, {"memPscOhlasovatel", "PSČ:"}},
         {"memZipOhlasovatel", "memStatOhlasovatel"}},
        {cizi, {{"memIcoCele", "25318136"}, {"memZipOhlasovatel", "A-1060"}, {"memStatOhlasovatel", "Rakousko"},
                {"memPscOhlasovatel", "ZIP kód:"}, {"memIcZujOhlasovatel", "Název státu:"}},
         {"memPsc1", "memZuj1"}},
    };
    for (const TPripad& pripad : pripady) {
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("z.xml"),
            Zarizeni(QStringLiteral("<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma</nazev><ic>25318136</ic>"
                                    "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>%1"
                                    "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>")
                         .arg(pripad.adresa),
                     QString())));
        for (const auto& [objekt, text] : pripad.vytisteno)
            EXPECT_EQ(z->Vytisteny(QString::fromLatin1(objekt)), QString::fromUtf8(text)) << objekt;
        for (const char* objekt : pripad.skryto)
            EXPECT_FALSE(z->Vytisteny(QString::fromLatin1(objekt))) << objekt;
    }
}

} // namespace
