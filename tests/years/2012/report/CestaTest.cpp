// The whole road from the command line: a DS2012 file and an envelope shown as PDF and HTML
// through the registered 2012-era reader, and the files that end with a box instead.
#include "Obalky2012.h"

#include "tests/support/ZobrazeniHlaseni.h"

#include <QFileInfo>

namespace {

// Writes the bytes to a file in the temporary folder and returns its path. The open result is not
// checked, so a failed write only shows up when the file is read.
QString Soubor(QTemporaryDir& pDir, const QString& pNazev, const QByteArray& pObsah)
{
    const QString cesta = pDir.filePath(pNazev);
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(pObsah);
    return cesta;
}

// ZobrazPdfAHtml runs the whole road for one file. The last shell call is the HTML it opened,
// whose name is built from the IČ and the report year, as in 25478963_2013.html.
TEST(Cesta2012, DS2012FileAndEnvelopeAsPdfAndHtml)
{
    TCesta cesta(TCteckaSlot::Ctecka2012, RegisterCteckaHlaseni2012);
    const TCesta::TVysledek ds = cesta.ZobrazPdfAHtml(Fixture2012("prod_2013.xml"));
    ASSERT_TRUE(ds.Zobrazeno);
    EXPECT_EQ(QFileInfo(cesta.Shell.calls.back()).fileName(), "25478963_2013.html");
    for (const char* hodnota : {"Technické služby a.s.", "Čistírna Lhota", "Komunální odpady jinak blíže neurčené",
                                "Občané obce Brno (IČZÚJ: 582786)", "10.02.2014", "S-IO"}) {
        EXPECT_TRUE(ds.Pdf.contains(QString::fromUtf8(hodnota))) << hodnota;
        EXPECT_TRUE(ds.Html.contains(QString::fromUtf8(hodnota))) << hodnota;
    }

    QTemporaryDir dir;
    // Two text rows, one company and one waste, are zipped and wrapped into a 2011 envelope. The
    // expected output checks that the firm name, 7,5 and the dates come out of that archive.
    const QString firma = Radek(cTxtDefFirma, {{"FIR_KOD", "25478963"}, {"FIR_ZUJ", "582786"}, {"FIR_PRO", "0"},
                                               {"FIR_TYP", "1"}, {"FIR_NAZEV", "Obálková firma"}, {"FIR_OBEC", "Brno"}});
    const QString odpad = Radek(cTxtDefOdpad, {{"ODP_EVIDKOD", "25478963"}, {"ODP_KOD", "170101"}, {"ODP_KTG", "O"},
                                               {"ODP_MNPLUS", "7.5"}, {"ODP_ZPNAKL", "A00"}});
    TOdesilatel2011 o;
    o.Nazev = QString::fromUtf8("Obálková firma");
    const QByteArray zip = ZipArchiv({{"firma.txt", TextSoubor({firma})}, {"odpad.txt", TextSoubor({odpad})}});
    const TCesta::TVysledek obalka = cesta.ZobrazPdfAHtml(Soubor(dir, "obalka.xml", Obalka2011(o, zip).toUtf8()));
    ASSERT_TRUE(obalka.Zobrazeno) << cesta.Zpravy.calls.size();
    EXPECT_EQ(QFileInfo(cesta.Shell.calls.back()).fileName(), "25478963_2011.html");
    for (const char* hodnota : {"Obálková firma", "Beton", "7,5", "15.02.2012"}) {
        EXPECT_TRUE(obalka.Pdf.contains(QString::fromUtf8(hodnota))) << hodnota;
        EXPECT_TRUE(obalka.Html.contains(QString::fromUtf8(hodnota))) << hodnota;
    }
    // Zpravy records message boxes; an empty list means neither file raised a warning.
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

// Zpravy is cleared after each sample, so a box raised by one envelope is not blamed on the next.
TEST(Cesta2012, EverySampleEnvelopePrints)
{
    TCesta cesta(TCteckaSlot::Ctecka2012, RegisterCteckaHlaseni2012);
    QTemporaryDir dir;
    for (const TUkazkaObalky& u : UkazkoveObalky()) {
        const TCesta::TVysledek v = cesta.ZobrazPdfAHtml(Soubor(dir, u.Nazev, u.Obsah));
        EXPECT_TRUE(v.Zobrazeno) << u.Nazev.toStdString();
        EXPECT_TRUE(v.Pdf.contains(u.Ohlasovatel)) << u.Nazev.toStdString();
        EXPECT_TRUE(cesta.Zpravy.calls.empty()) << u.Nazev.toStdString() << ": " << cesta.Zpravy.calls.size();
        cesta.Zpravy.calls.clear();
    }
}

// The bundled landfill file is shown, but its format lacks the seat of the subject. That raises
// one box per output format, two in all, both worded like the first.
TEST(Cesta2012, TheBundledLandfillExample)
{
    TCesta cesta(TCteckaSlot::Ctecka2012, RegisterCteckaHlaseni2012);
    const TCesta::TVysledek v = cesta.ZobrazPdfAHtml(QStringLiteral(TRALVIN_TEST_FIXTURES "/../../examples/F_ODP_SKL_2013.xml"));
    ASSERT_TRUE(v.Zobrazeno);
    for (const char* hodnota : {"Příloha č. 23 k vyhlášce č. 383/2001 Sb.", "Skládka Černovice", "CZB00123",
                                "Černovice – Pod Kopcem", "S-IO", "S-OO", "128 350,5", "412 800", "48 250 000",
                                "ANO (předpokládaný termín ukončení rekultivace je 30.06.2016)", "2035", "14.02.2014"})
        EXPECT_TRUE(v.Pdf.contains(QString::fromUtf8(hodnota))) << hodnota;
    // The only box: these files do not describe the registered seat.
    ASSERT_EQ(cesta.Zpravy.calls.size(), 2u); // one per format
    EXPECT_EQ(cesta.Zpravy.calls[0].text,
              QString::fromUtf8("Datový standard od roku 2012 pro hlášení typu 'skládka' neobsahuje informace o sídle subjektu!"));
}

// An IRZ report is refused: exactly one warning box, and nothing is handed to the shell.
TEST(Cesta2012, FilesThatEndWithABox)
{
    TCesta cesta(TCteckaSlot::Ctecka2012, RegisterCteckaHlaseni2012);
    EXPECT_FALSE(cesta.ZobrazPdfAHtml(Fixture2012("irz_2012.xml")).Zobrazeno);
    ASSERT_EQ(cesta.Zpravy.calls.size(), 1u);
    EXPECT_EQ(cesta.Zpravy.calls[0].caption, QString::fromUtf8("Upozornění"));
    EXPECT_EQ(cesta.Zpravy.calls[0].text, QString::fromUtf8("Irz hlášení nelze zobrazit!"));
    EXPECT_TRUE(cesta.Shell.calls.empty());
}

} // namespace
