// The road of 2015 files as the command line takes it: the registered 2015 reader shows each
// file, the result is exported to PDF and HTML, and both carry the values of the file.
#include "tests/years/2015/report/Rok2015.h"

#include "core/reader/CteckaRegistry.h"

#include <gtest/gtest.h>

namespace {

// One road case: a file below the 2015 fixtures and the texts that both exports of that file must
// contain.
struct TPripad
{
    const char* soubor; // below tests/fixtures/2015
    // UTF-8 literals; each must be found in the PDF text as it stands and in the HTML in its
    // HTML-escaped form.
    std::vector<const char*> texty;
};

TEST(Cesta2015, EveryCaseToPdfAndHtml)
{
    const TPripad pripady[] = {
        {"F_ODP_DO.xml", {"Dopravce odpadů", "Dopravní služby Vysočina s.r.o.", "Havlíčkova 5529/111b", "31.12.2015"}},
        {"F_ODP_DO_2017.xml", {"Plzeňská odpadová doprava a.s.", "Masarykova 1119/59d", "08.02.2018"}},
        {"F_ODP_ZARIZENI.xml", {"OZO Recyklace Ostrava s.r.o.", "Třídicí linka Mariánské Hory", "Plastové obaly",
                                "List č. 1: Identifikační údaje ohlašovatele"}},
        {"F_ODPRZ_PNEU.xml", {"Barum Continental spol. s r.o.", "48 215,400", "Kovohutě Příbram nástupnická, a.s."}},
        {"F_ODPRZ_BAT.xml", {"Bateria Slaný CS s.r.o.", "176,663", "vyvoz_2015.pdf", "Varta Consumer Czech spol. s r.o."}},
        {"F_OBL_RV.xml", {"Pivovar Polička a.s.", "RV-0012874", "Jednocestné obaly pouze z prodeje v ČR."}},
        {"F_ODPRZ_VOZ.xml", {"ŠKODA AUTO a.s.", "Škoda", "24054,985", "Slovensko"}},
        {"F_ODPRZ_EL.xml", {"ELEKTROWIN a.s.", "398,688", "EKOLAMP Recycling s.r.o.", "Počet listů tabulky č. 3"}},
    };
    // One road serves all cases: it uses the 2015 reader slot and is given the function that
    // registers the 2015 reader.
    TCesta cesta(TCteckaSlot::Ctecka2015, RegisterCteckaHlaseni2015);
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(Fixture2015(QString::fromLatin1(pripad.soubor)));
        // ASSERT returns from the whole test, so a file that is not shown ends the run and skips
        // the cases after it.
        ASSERT_TRUE(vysledek.Zobrazeno);
        for (const char* text : pripad.texty) {
            EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
            // The HTML holds escaped text, so "&", "<" or ">" in a value compare as "&amp;",
            // "&lt;" and "&gt;".
            EXPECT_TRUE(vysledek.Html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text;
        }
    }
    // Messages are collected across all eight files; none of them may raise one.
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
