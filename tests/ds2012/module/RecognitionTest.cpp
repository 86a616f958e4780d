// Telling a report file's form and year by its root, and the names the module gives codes
// without a database.
#include "ReportXml.h"

#include "ds2012/module/uDS2012_prod.h"
#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace {

// Checks that the module recognises a report's form and year from the root element of a file,
// describes form types, and turns codes into names with no database, while the look-ups that need
// one raise. Each recognition case writes a one-element file, resets the shared report year to 1
// and reads the file, so the type, year and version it leaves are seen per case. Failing inputs
// are checked by the messages of the exceptions they raise.
TEST(Recognition, FormTypeAndYear)
{
    // An unknown form may still set the year (F_TRALVIN_S 1999 gives hlasUnknown and 1999) or the
    // version (F_ODP_PROD_EL 2023 keeps the year 1 but records "2023"); for f_tralvin_u the source
    // MZP gives hlasMzp3 with mzp_rok as the year, another source gives hlasKraj and leaves the
    // year, and a non-numeric mzp_rok gives 0.
    struct Case
    {
        const char* xml;
        TDS2012HlaseniType typ;
        int rok;     // the year afterwards; the run starts from 1
        const char* verze;
    } cases[] = {
        {"<F_ODP_ZARIZENI version=\"2019\"/>", hlasZar, 2019, "2019"},
        {"<F_ODP_PROD_EL version=\"2022\"/>", hlasProdEl, 2022, "2022"},
        {"<F_ODP_PROD_EL version=\"2023\"/>", hlasUnknown, 1, "2023"},
        {"<F_ODP_PROD version=\"2005\"><sekce1/></F_ODP_PROD>", hlasProd, 2005, "2005"},
        {"<F_ODP_PROD_AV version=\"1999\"/>", hlasUnknown, 1, "1999"},
        {"<F_ODP_PROD/>", hlasUnknown, 1, ""},
        {"<F_ODP_PROD version=\"\"/>", hlasUnknown, 1, ""},
        {"<F_TRALVIN_S version=\"2009\"/>", hlasMzp3, 2009, "2009"},
        {"<F_TRALVIN_S version=\"1999\"/>", hlasUnknown, 1999, "1999"},
        {"<f_tralvin_s version=\"2008\"/>", hlasUnknown, 2008, ""},
        {"<f_tralvin_s version=\"x\"/>", hlasUnknown, 1, ""},
        {"<f_tralvin_u><popis mzp_zdroj=\"CZ051\" mzp_rok=\"2010\"/></f_tralvin_u>", hlasKraj, 1, ""},
        {"<F_TRALVIN_U><popis mzp_zdroj=\"MZP\" mzp_rok=\"2010\"/></F_TRALVIN_U>", hlasMzp3, 2010, ""},
        {"<f_tralvin_u><popis mzp_rok=\"x\"/></f_tralvin_u>", hlasMzp3, 0, ""},
        {"<f_tralvin_u><jine/></f_tralvin_u>", hlasUnknown, 1, ""},
        {"<F_IRZ version=\"2015\"/>", hlasIrz, 2015, "2015"},
        {"<F_ODP_KOMPOST version=\"2021\"/>", hlasKom, 2021, "2021"},
        {"<F_ODP_ZARIZENI_541_2020 version=\"2020\"/>", hlas541, 2020, "2020"},
        {"<jiny version=\"2019\"/>", hlasUnknown, 1, ""},
    };
    ReportFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        // Without the reset a case that sets no year would show the year of the case before it.
        TDS2012::SetRokHlaseni(1);
        const QString soubor = files.Write("typ.xml", QString::fromUtf8(c.xml));
        EXPECT_EQ(TDS2012::GetHlaseniType(soubor), c.typ);
        EXPECT_EQ(TDS2012::RokHlaseni(), c.rok);
        EXPECT_EQ(TDS2012::VerzeHlaseni(), c.verze);
    }

    // An empty name and a missing path each raise their own message.
    EXPECT_EQ(ExceptionText([] { TDS2012::GetHlaseniType(QString()); }), "Zadejte XML soubor!");
    EXPECT_EQ(ExceptionText([] { TDS2012::GetHlaseniType("/nikde/f.xml"); }), "Soubor /nikde/f.xml nenalezen!");
    // A file that is no XML fails in the XML layer's words.
    const QString poskozeny = files.Write("zly.xml", "<F_ODP_PROD version=");
    EXPECT_NE(ExceptionText([&] { TDS2012::GetHlaseniType(poskozeny); }), "");
    // The version answer is expected to be "2022" whatever files were read before.
    EXPECT_EQ(TDS2012::GetHlaseniVersion(), "2022");
}

TEST(Recognition, Descriptions)
{
    EXPECT_EQ(TDS2012::GetHlaseniDesc(hlasUnknown), "neznámý typ hlášení");
    EXPECT_EQ(TDS2012::GetHlaseniDesc(hlasProdAv), "zpracování autovraků");
    EXPECT_EQ(TDS2012::GetHlaseniDesc(hlasKom), "kompostárna");
    for (TDS2012HlaseniType typ : {hlasKraj, hlasMzp3, hlasIrz, hlasOzd, hlas541})
        EXPECT_EQ(TDS2012::GetHlaseniDesc(typ), "") << typ;
}

TEST(Recognition, NamesWithoutDatabase)
{
    // Built with a null second argument and empty strings, so only look-ups that need no database
    // can succeed.
    TDS2012_prod modul(QString(), nullptr, QString());
    QString nazev;
    // A code the module knows gives its own name over the default; an unknown or empty code gives
    // the default as it stands.
    struct Zuj
    {
        const char *kod, *vychozi, *nazev;
    } zuj[] = {
        {"563889", "jiný", "Liberec"},
        {"554782", "Praha", "Praha"}, // not in the list
        {"", "výchozí", "výchozí"},
    };
    for (const Zuj& c : zuj) {
        modul.GetZujNazev(nullptr, c.kod, nazev, QString::fromUtf8(c.vychozi));
        EXPECT_EQ(nazev, QString::fromUtf8(c.nazev)) << c.kod;
    }

    QString kod, obec;
    // With no own code the other code is used and its name comes from the code (Liberec), not from
    // the given "A"; an own code is kept with its own name; with neither code the code is empty
    // and the name is the last argument.
    modul.UrciZujAObec("", "A", "563889", "", kod, obec, "D");
    EXPECT_EQ(kod, "563889");
    EXPECT_EQ(obec, "Liberec");
    modul.UrciZujAObec("500054", "Vlastní", "563889", "", kod, obec, "D");
    EXPECT_EQ(kod, "500054");
    EXPECT_EQ(obec, "Vlastní");
    modul.UrciZujAObec("", "A", "", "B", kod, obec, "D");
    EXPECT_EQ(kod, "");
    EXPECT_EQ(obec, "D");

    // A known brand code gives its display name, an unknown one is echoed, and an empty one stays
    // empty.
    modul.GetVrakZnackaNazev("SKODA", nazev);
    EXPECT_EQ(nazev, "Škoda");
    modul.GetVrakZnackaNazev("NEZNAMA", nazev);
    EXPECT_EQ(nazev, "NEZNAMA");
    modul.GetVrakZnackaNazev("", nazev);
    EXPECT_EQ(nazev, "");

    // The look-ups that need a database say so, except for an empty code.
    EXPECT_EQ(ExceptionText([&] { modul.GetStatNazev("de", nazev); }), "Není nastavena databáze!");
    EXPECT_EQ(ExceptionText([&] { modul.GetKodKatastru("563889", nazev); }), "Není nastavena databáze!");
    EXPECT_EQ(ExceptionText([&] { modul.GetVrakZnackaKod("Škoda", nazev); }), "Není nastavena databáze!");
    // Filled beforehand so the next check shows that an empty country code clears the name rather
    // than raising.
    nazev = "x";
    modul.GetStatNazev("", nazev);
    EXPECT_EQ(nazev, "");
}

} // namespace
