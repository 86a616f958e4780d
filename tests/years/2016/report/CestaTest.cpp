// The road of 2016 files as the command line takes it: the registered 2016 reader shows each
// file, the result is exported to PDF and HTML, and both carry the values of the file. One
// row per case.
#include "tests/years/2016/report/Rok2016.h"

#include "core/reader/CteckaRegistry.h"

#include <gtest/gtest.h>

namespace {

struct TPripad
{
    const char* soubor; // below tests/fixtures/2016
    std::vector<const char*> texty;
};

TEST(Cesta2016, EveryCaseToPdfAndHtml)
{
    const TPripad pripady[] = {
        {"F_ODP_PROD.xml",
         {"Ekoservis Vysočina a.s.", "Provozovna Brno-Řečkovice", "Papírové a lepenkové obaly", "853,158000",
          "200301, 200101", "Kovošrot Jihlava a.s.", "22,400000", "125 400,500000",
          "List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok 2016"}},
        {"F_ODP_PROD_AV.xml", {"Provozovna Brno-Řečkovice", "Škoda", "60,360"}},
        {"F_ODP_PROD_EL.xml", {"Nechlorované minerální motorové oleje", "183,895000", "4b"}},
        {"F_ODPRZ_EL.xml", {"Ekoservis Vysočina a.s.", "491,888"}},
        {"F_ODPRZ_BAT.xml", {"Ekoservis Morava s.r.o.", "8,250"}},
        {"F_ODPRZ_PNEU.xml", {"Ekoservis Vysočina a.s.", "203,506", "8,250"}},
        {"F_ODPRZ_VOZ.xml", {"Ekoservis Vysočina a.s.", "611,750"}},
        {"F_OBL_RV.xml", {"Ekoservis Vysočina a.s.", "F00123456", "27,410", "seznam_dodavatelu_2016.xlsx"}},
        {"F_ODP_ZARIZENI.xml", {"Ekoservis Morava s.r.o.", "Sběrný dvůr Žabovřesky", "Železo a ocel", "Drtička Doppstadt DW 3060"}},
    };
    TCesta cesta(TCteckaSlot::Ctecka2016, RegisterCteckaHlaseni2016);
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(Fixture2016(QString::fromLatin1(pripad.soubor)));
        ASSERT_TRUE(vysledek.Zobrazeno);
        for (const char* text : pripad.texty) {
            EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
            EXPECT_TRUE(vysledek.Html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text;
        }
    }
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
