// The road of 2019 files as the command line takes it: the registered 2019 reader shows each
// file, the result is exported to PDF and HTML, and both carry the values of the file. One
// row per case; the fixtures carry a form version, so each case is written with the year's
// schema version as the reader base reads it.
#include "tests/years/2019/report/Rok2019.h"

#include "core/reader/CteckaRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct TPripad
{
    const char* soubor; // below tests/fixtures/2019
    std::vector<const char*> texty;
};

TEST(Cesta2019, EveryCaseToPdfAndHtml)
{
    const TPripad pripady[] = {
        {"F_ODP_PROD.xml",
         {"Spolek přátel Vysočiny", "Magistrát města Brna", "Purkyňova 2845/101", "Kovošrot Jihlava a.s.", "853,158000",
          "200301, 200101", "Kralice nad Oslavou", "Směsný komunální odpad", "709,518000",
          "List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok"}},
        {"F_ODP_DO.xml", {"Dopravce odpadů", "Recykla Slovakia s.r.o.", "Havlíčkova 1583/12", "31.12.2019"}},
        {"F_OBL_RV_jednocestne.xml", {"Recykla Slovakia s.r.o.", "F00123456", "Ing. Petr Novák"}},
        {"F_OBL_AOS_ctvrtleti.xml", {"Jan Novák – Autovrakoviště", "Q3 (1.7. – 30.9.)", "AOS-001"}},
        {"F_ODP_ZARIZENI.xml", {"Ekoservis Morava s.r.o.", "Sběrný dvůr Žabovřesky", "Pozemek Kralice – využití kalů",
                                "Spalování na pevnině", "Drtička Doppstadt DW 3060"}},
        {"F_ODP_PROD_EL.xml", {"Příloha č. 8 k vyhlášce č. 352/2005 Sb.", "Dílna Jihlava", "916,950000", "4b"}},
        {"F_ODP_PROD_AV.xml", {"Příloha č. 4 k vyhlášce č. 352/2008 Sb.", "Renault", "60,360", "294,100"}},
        {"F_ODPRZ_EL.xml", {"Spolek přátel Vysočiny", "Papírové a lepenkové obaly"}},
        {"F_ODPRZ_PNEU.xml", {"Recykla Slovakia s.r.o.", "Kovošrot Jihlava a.s."}},
        {"F_ODPRZ_BAT.xml", {"Ekoservis Morava s.r.o.", "SUEZ CZ a.s."}},
        {"F_ODPRZ_VOZ.xml", {"Škoda Auto", "Hyundai", "Země vývozu"}},
    };
    TSoubory soubory;
    TCesta cesta(TCteckaSlot::Ctecka2019, RegisterCteckaHlaseni2019);
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        QFile fixture(Fixture2019(QString::fromLatin1(pripad.soubor)));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(fixture.readAll());
        xml.replace(QRegularExpression(QStringLiteral("(<F_[A-Z_]+) version=\"[^\"]*\"")), QStringLiteral("\\1 version=\"2019\""));
        const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(soubory.Zapis(QString::fromLatin1(pripad.soubor), xml));
        ASSERT_TRUE(vysledek.Zobrazeno);
        for (const char* text : pripad.texty) {
            EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
            EXPECT_TRUE(vysledek.Html.contains(QString::fromUtf8(text).toHtmlEscaped())) << text;
        }
    }
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
