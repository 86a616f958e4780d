// The road of 2021 files as the command line takes it: the registered 2021 reader shows each
// file, the result is exported to PDF and HTML, and both carry the values of the file. One
// row per case.
#include "tests/years/2021/report/Rok2021.h"

#include "core/reader/CteckaRegistry.h"

#include <gtest/gtest.h>

namespace {

struct TPripad
{
    const char* soubor; // below tests/fixtures/2021, or a path of its own
    std::vector<const char*> texty;
};

TEST(Cesta2021, EveryCaseToPdfAndHtml)
{
    const TPripad pripady[] = {
        {"F_ODP_ZARIZENI_541_2020.xml",
         {"KUPAK", "Miroslav Bělohlávek – Zemní práce a recyklace", "Sklad stavebních odpadů Semtín", "Hradecká 1290/8",
          "Recyklace/znovuzískání ostatních anorganických materiálů"}},
        {"F_ODPRZ_EL.xml",
         {"Elektrosystém Bohemia, z. s. – kolektivní systém", "1 513,4300", "Zpracování elektroodpadu Kladno a.s."}},
        {"F_ODPRZ_PNEU.xml", {"Pneuservis Vysočina a.s.", "1 842,3050", "Gumárny Humpolec s.r.o."}},
        {"F_ODPRZ_BAT.xml", {"Akumulátory Morava s.r.o.", "1 208,0700", "Hutní recyklace baterií Příbram a.s."}},
        {"F_OBL_RV.xml", {"Pivovar a sodovkárna Královo Pole a.s.", "136,4830", "seznam_dodavatelů.xlsx"}},
        {"F_OBL_AOS.xml", {"Obalový systém Česko, a.s.", "48 210 550", "91 850,9910"}},
        // The bundled example, a waste production report.
        {"../../../examples/default.xml",
         {"Technické služby Havlíčkův Brod, s.r.o.", "Čistírna odpadních vod Havlíčkův Brod",
          "Kaly z čištění komunálních odpadních vod", "1 254,380000", "200301, 200307", "Zemědělské družstvo Krucemburk",
          "Hana Svobodová", "List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok 2021"}},
    };
    TCesta cesta(TCteckaSlot::Ctecka2021, RegisterCteckaHlaseni2021);
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(Fixture2021(QString::fromLatin1(pripad.soubor)));
        ASSERT_TRUE(vysledek.Zobrazeno);
        for (const char* text : pripad.texty) {
            EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
            EXPECT_TRUE(vysledek.Html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text;
        }
    }
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
