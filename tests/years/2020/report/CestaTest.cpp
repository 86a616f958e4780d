// The road of 2020 files as the command line takes it: the registered 2020 reader shows each
// file, the result is exported to PDF and HTML, and both carry the values of the file. One
// row per case.
#include "tests/years/2020/report/Rok2020.h"

#include "core/reader/CteckaRegistry.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs one example file with texts that both exports must contain.
struct TPripad
{
    // The name goes through QString::fromLatin1 and Fixture2020, so only plain ASCII file names
    // arrive intact.
    const char* soubor; // below tests/fixtures/2020
    // UTF-8 texts spelled as the report prints them, e.g. "1 254,380000" with a space between
    // thousands and a decimal comma, so a change in number or date formatting breaks these rows.
    std::vector<const char*> texty;
};

TEST(Cesta2020, EveryCaseToPdfAndHtml)
{
    const TPripad pripady[] = {
        {"F_ODP_PROD.xml",
         {"Vodovody a kanalizace Žďársko, a.s.", "Čistírna odpadních vod Žďár nad Sázavou – Veselíčko",
          "Kaly z čištění komunálních odpadních vod", "1 254,380000", "200301, 200101, 150102",
          "Bohdalov", "48 210,350000", "Příloha č. 20 k vyhlášce č. 383/2001 Sb.",
          "List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok"}},
        {"F_ODP_PROD_AV.xml", {"Autoverwertung Oberpfalz GmbH, odštěpný závod Plzeň", "Škoda", "312,450",
                               "Příloha č. 4 k vyhlášce č. 352/2008 Sb."}},
        {"F_ODP_PROD_EL.xml", {"Demontážní linka elektrozařízení Holice", "84,215000", "4a",
                               "Příloha č. 8 k vyhlášce č. 352/2005 Sb."}},
        {"F_ODP_ZARIZENI.xml", {"KUJHM", "Kompostárna Dobšice – plocha B", "Odpad rostlinných pletiv",
                                "Aplikace upravených kalů – ZD Dobšice, honu „Nad Mlýnem“"}},
        {"F_ODP_ZARIZENI_541_2020.xml", {"KUPAK", "Sklad stavebních odpadů Semtín", "Beton", "SÚ/4411/2020/Vr"}},
        {"F_ODP_OZD.xml", {"Odpadový servis Zlín, spol. s r.o.", "CZZ00B0214", "15.03.2020"}},
        {"F_OBL_RV.xml", {"Pivovar a sodovkárna Královo Pole a.s.", "SO-2015-001872", "2,2510", "89,2000",
                          "Kompozitní materiály ostatní", "Koncept – jednocestné obaly"}},
        {"F_OBL_AOS.xml", {"Obalový systém Česko, a.s.", "AOS-001", "Roční", "55 770,2", "28 443,7",
                           "seznam_osob_se_smlouvou_2020.xlsx"}},
        {"F_ODPRZ_BAT.xml", {"Akumulátory Morava s.r.o.", "1 208,0700", "Ing. Pavla Műllerová", "příloha_1.pdf"}},
        {"F_ODPRZ_EL.xml", {"Elektrosystém Bohemia, z. s. – kolektivní systém", "1 513,4300", "1 204,5000",
                            "hospodaření_s_příspěvky.xlsx", "Počet listů tabulky č. 3"}},
        {"F_ODPRZ_PNEU.xml", {"Pneuservis Vysočina a.s.", "Gumárny Humpolec s.r.o.", "1 842,3050", "pneu_příloha_6.pdf"}},
        {"F_ODPRZ_VOZ.xml", {"Moravia Motor Import a.s.", "Hyundai", "51 537,5000", "Srbsko", "202,800"}},
        {"F_ODP_DO.xml", {"Dopravce odpadů", "Transports Internationaux Lemaire SARL – odštěpný závod Ostrava",
                          "Mošnovská 3127/14", "30.11.2020"}},
    };
    // One path object serves every case, so its Zpravy recorder gathers the messages of all
    // thirteen files for the check at the end.
    TCesta cesta(TCteckaSlot::Ctecka2020, RegisterCteckaHlaseni2020);
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        // The file goes through the 2020 reader and then is exported once to PDF and once to HTML;
        // the result holds both texts.
        const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(Fixture2020(QString::fromLatin1(pripad.soubor)));
        // ASSERT leaves the whole test, so one file that is not shown skips every later case.
        ASSERT_TRUE(vysledek.Zobrazeno);
        for (const char* text : pripad.texty) {
            EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
            // The HTML holds escaped text, so the expected string is escaped the same way before
            // the search; an '&' or '<' in a text must appear as an entity there.
            EXPECT_TRUE(vysledek.Html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text;
        }
    }
    // No message box may appear on this path for any file.
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
