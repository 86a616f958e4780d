// The road of 2018 files as the command line takes it: the registered 2018 reader shows each
// fixture, the result is exported to PDF and HTML, and both carry the values of the file.
#include "tests/years/2018/report/Rok2018.h"

#include "core/reader/CteckaRegistry.h"

namespace {

// Each case is a fixture and the texts that must appear in both the PDF and the HTML export of
// that file.
TEST(Cesta2018, EveryCaseToPdfAndHtml)
{
    // The texts are UTF-8 literals. Amounts are given as printed, with a decimal comma, so
    // "853,158000" is matched as that exact string.
    const std::pair<const char*, std::vector<const char*>> pripady[] = {
        {"F_ODP_PROD.xml",
         {"Spolek přátel Vysočiny", "Magistrát města Brna", "Purkyňova 2845/101", "Kovošrot Jihlava a.s.", "853,158000",
          "200301, 200101", "Směsný komunální odpad", "709,518000", "14.02.2019",
          "List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok"}},
        {"F_ODP_ZARIZENI.xml", {"Ekoservis Morava s.r.o.", "KUJHM", "Sběrný dvůr Žabovřesky", "Drtička Doppstadt DW 3060",
                                "Úprava před využitím"}},
        {"F_ODP_PROD_EL.xml", {"Příloha č. 8 k vyhlášce č. 352/2005 Sb.", "Dílna Jihlava", "916,950000", "4b"}},
        {"F_ODP_PROD_AV.xml", {"Příloha č. 4 k vyhlášce č. 352/2008 Sb.", "Renault", "60,360", "294,100"}},
        {"F_ODPRZ_BAT.xml", {"a odděleného sběru baterií a akumulátorů", "Petr Svoboda", "868,5820", "SUEZ CZ a.s.",
                             "GP Batteries s.r.o.", "seznam_sbernych_mist_2018.xlsx"}},
        {"F_ODPRZ_EL.xml", {"Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení", "Evidenční číslo výrobce - Seznam:",
                            "545,1300", "Papírové a lepenkové obaly", "800,2860"}},
        {"F_OBL_RV.xml", {"Roční výkazy o obalech a odpadech z obalů", "F00123456", "Ing. Petr Novák"}},
        {"F_ODPRZ_VOZ.xml", {"Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel", "Hyundai", "326,440"}},
        {"F_ODPRZ_PNEU.xml", {"Roční zpráva o plnění povinnosti zpětného odběru pneumatik", "PNEU-0042",
                              "Kovošrot Jihlava a.s.", "562,7370"}},
    };
    // The route is built from the 2018 slot and RegisterCteckaHlaseni2018, which reaches the
    // reader through registration rather than by constructing it directly.
    TCesta cesta(TCteckaSlot::Ctecka2018, RegisterCteckaHlaseni2018);
    for (const auto& [soubor, texty] : pripady) {
        SCOPED_TRACE(soubor);
        const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(Fixture2018(QString::fromLatin1(soubor)));
        // An ASSERT inside the loop ends the whole test, so later files go unchecked once one file
        // is not shown.
        ASSERT_TRUE(vysledek.Zobrazeno);
        for (const char* text : texty) {
            EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
            // The HTML holds escaped text, so each expected string is escaped the same way before
            // the search; a '&' or '<' in a text would otherwise never match.
            EXPECT_TRUE(vysledek.Html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text;
        }
    }
    // Messages from all nine files collect in the one route. Any message at all fails the test,
    // and this is checked only after the loop.
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
