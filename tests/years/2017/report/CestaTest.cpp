// The road of 2017 files as the command line takes it: the registered 2017 reader shows each
// file, the result is exported to PDF and HTML, and both carry the values of the file.
#include "tests/years/2017/report/Rok2017.h"

#include "core/reader/CteckaRegistry.h"

namespace {

// One fixture and the texts that both its PDF export and its HTML export must contain.
struct TPripad
{
    const char* soubor; // below tests/fixtures/2017
    // Texts are UTF-8 literals, decoded with QString::fromUtf8 before each search.
    std::vector<const char*> texty;
};

TEST(Cesta2017, EveryCaseToPdfAndHtml)
{
    // Eight of the year's forms. Numbers are matched as the report prints them, with a decimal
    // comma and fixed places as in 38,013000 or a space before thousands as in 1 187, so a change
    // of number format fails these cases.
    const TPripad pripady[] = {
        {"F_ODP_PROD.xml",
         {"Hlášení o produkci a nakládání s odpady", "Technické služby Jihlava, s.r.o.", "Havlíčkova 1043/56a",
          "Čistírna odpadních vod Jihlava – Helenín", "38,013000", "200301, 200101, 150102", "Velké Meziříčí",
          "Směsný komunální odpad", "92,884000", "ENTEROKOKY_ECOLI"}},
        {"F_ODP_ZARIZENI.xml", {"Pneuservis Jiří Černý", "Sběrný dvůr Jihlava – Havlíčkova", "Shromažďování odpadů",
                                "Drtič TDS 820 s magnetickým separátorem"}},
        {"F_ODP_PROD_EL.xml", {"Příloha č. 8 k vyhlášce č. 352/2005 Sb.", "Zpracovatelská linka elektroodpadů Třebíč",
                               "89,065000", "4a"}},
        {"F_ODP_PROD_AV.xml", {"Příloha č. 4 k vyhlášce č. 352/2008 Sb.", "Renault", "75,026", "1 187"}},
        {"F_ODPRZ_EL.xml",
         {"Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení", "Technické služby Jihlava, s.r.o.",
          "Výrobky uvedné na trh v ČR za vykazovaný rok", "38,0130", "90,3380", "Vyřazená elektrická a elektronická zařízení",
          "69,9100", "Údaje převzaty z průběžné evidence odpadů."}},
        {"F_OBL_RV.xml", {"Roční výkazy o obalech a odpadech z obalů", "Verpackung Österreich GmbH", "OS-0004521",
                          "71,7170"}},
        {"F_ODPRZ_BAT.xml", {"Roční zpráva o plnění povinností zpětného odběru", "Celkem skupina 1"}},
        {"F_ODPRZ_PNEU.xml", {"Roční zpráva o plnění povinnosti zpětného odběru pneumatik", "PNEU-0045", "34,1820",
                              "Velké Meziříčí"}},
    };
    TSoubory soubory;
    // One road serves every case, so its recorded messages gather over the whole loop and are
    // checked once at the end.
    TCesta cesta(TCteckaSlot::Ctecka2017, RegisterCteckaHlaseni2017);
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(Fixture2017(QString::fromLatin1(pripad.soubor)));
        // ASSERT_TRUE returns from the whole test, so the first file that is not shown also ends
        // the remaining cases.
        ASSERT_TRUE(vysledek.Zobrazeno);
        for (const char* text : pripad.texty) {
            EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
            // The HTML is searched for the escaped text. None of these texts holds <, >, & or a
            // double quote, so escaping leaves them unchanged, but a text with & would be sought
            // as &amp;.
            EXPECT_TRUE(vysledek.Html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text;
        }
    }
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
