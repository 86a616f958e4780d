// The yearly landfill parameters: both tables of a subject and of an operating unit, the
// attachment kept or replaced, nothing for id or year 0, failures shown.
#include "FamilyDb.h"

#include "core/db/DAdata.h"
#include "ds2012/module/uDASkladky.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TParametrySkladky Parametry(const char* priloha)
{
    TParametrySkladky p;
    p.Clear();
    TCurrency::FromText("1000,50", p.Tab1.FinRezerva);
    TCurrency::FromText("12.25", p.Tab1.ZaplacenePoplatky);
    p.Tab1.PrilohaNazevSouboru = QString::fromUtf8(priloha);
    p.Tab1.Viceskupinova = true;
    p.Tab1.JS_OZNACENI = "S-OO3";
    p.Tab1.JS_VK_M3 = 1234;
    p.Tab1.VS_SNO_VK_T = -5;
    p.Tab2.NEB_ULOZENYCH = 1.5;
    p.Tab2.KOM_ZAK_UHRAZENE = 99.25;
    return p;
}

TEST(Landfill, SavedAndLoaded)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    TSkladkySub sub;
    TParametrySkladky p = sub.NacteniParametru(db.Database(), 5, 2021);
    EXPECT_TRUE(p.Tab1.IsEmpty);
    EXPECT_TRUE(p.Tab2.IsEmpty);
    EXPECT_EQ(p.Tab1.JS_VK_M3, 0);

    QTemporaryDir dir;
    const QString soubor = dir.filePath("vypis.pdf");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("%PDF\0\x01\xff", 7));
    f.close();
    // The name from a report is only a name: its folder part is dropped, no file is read.
    sub.UlozeniParametru(Parametry("../../etc/vypis.pdf"), db.Database(), 5, 2021, soubor);
    p = sub.NacteniParametru(db.Database(), 5, 2021);
    EXPECT_FALSE(p.Tab1.IsEmpty);
    EXPECT_EQ(p.Tab1.FinRezerva.ToString().toStdString(), TCurrency::FromDouble(1000.5).ToString().toStdString());
    EXPECT_EQ(p.Tab1.ZaplacenePoplatky.ToDouble(), 12.25);
    EXPECT_EQ(p.Tab1.PrilohaNazevSouboru, "vypis.pdf");
    EXPECT_TRUE(p.Tab1.Viceskupinova);
    EXPECT_EQ(p.Tab1.JS_OZNACENI, "S-OO3");
    EXPECT_EQ(p.Tab1.JS_VK_M3, 1234);
    EXPECT_EQ(p.Tab1.VS_SNO_VK_T, -5);
    EXPECT_EQ(p.Tab2.NEB_ULOZENYCH, 1.5);
    EXPECT_EQ(p.Tab2.KOM_ZAK_UHRAZENE, 99.25);
    const auto priloha = [&] {
        return DA_SqlGetString("select octet_length(PRILOHA) || ':' || coalesce(PRILOHA_NAZEV_SOUBORU, '-') from "
                               "SKLADKA_TAB1 where ID_SUB = 5",
                               db.Database())
            .toStdString();
    };
    EXPECT_EQ(priloha(), "7:vypis.pdf");
    // A new name without content keeps the stored attachment; no name clears both.
    sub.UlozeniParametru(Parametry("novy.pdf"), db.Database(), 5, 2021);
    EXPECT_EQ(priloha(), "7:novy.pdf");
    sub.UlozeniParametru(Parametry(""), db.Database(), 5, 2021, soubor);
    EXPECT_EQ(DA_SqlGetString("select coalesce(octet_length(PRILOHA), -1) || ':' || coalesce(PRILOHA_NAZEV_SOUBORU, "
                              "'-') from SKLADKA_TAB1 where ID_SUB = 5",
                              db.Database())
                  .toStdString(),
              "-1:-");

    // A path the host names that has vanished keeps the stored attachment, the name changes.
    sub.UlozeniParametru(Parametry("vypis.pdf"), db.Database(), 5, 2021, soubor);
    sub.UlozeniParametru(Parametry("jiny.pdf"), db.Database(), 5, 2021, dir.filePath("zmizel.pdf"));
    EXPECT_EQ(priloha(), "7:jiny.pdf");

    // Written out under its stored name reduced to a plain name, or "priloha" without one.
    struct Case
    {
        const char* ulozeny;
        const char* soubor;
    } cases[] = {{"jiny.pdf", "jiny.pdf"}, {"../../etc/hesla.pdf", "hesla.pdf"}, {nullptr, "priloha"}};
    for (const Case& c : cases) {
        if (!c.ulozeny)
            db.Exec("update SKLADKA_TAB1 set PRILOHA_NAZEV_SOUBORU = null where ID_SUB = 5");
        else
            db.Exec(QStringLiteral("update SKLADKA_TAB1 set PRILOHA_NAZEV_SOUBORU = '%1' where ID_SUB = 5").arg(c.ulozeny));
        QString cesta = "x";
        ASSERT_TRUE(sub.VykopirovaniPrilohyZDB(db.Database(), 5, 2021, cesta)) << c.soubor;
        const QFileInfo info(cesta);
        EXPECT_EQ(info.fileName(), c.soubor);
        EXPECT_TRUE(info.absolutePath().endsWith("Vul/SkladkaPriloha"));
        QFile vypis(cesta);
        ASSERT_TRUE(vypis.open(QIODevice::ReadOnly));
        EXPECT_EQ(vypis.readAll(), QByteArray("%PDF\0\x01\xff", 7));
        vypis.remove();
    }
    QString cesta = "x";
    EXPECT_FALSE(sub.VykopirovaniPrilohyZDB(db.Database(), 5, 1999, cesta));
    EXPECT_EQ(cesta, "");
    EXPECT_FALSE(sub.VykopirovaniPrilohyZDB(nullptr, 5, 2021, cesta));

    // "0" and null read as a single-group landfill ("T" is no value of the column's type).
    db.Exec("update SKLADKA_TAB1 set VICESKUPINOVA = 0");
    EXPECT_FALSE(sub.NacteniParametru(db.Database(), 5, 2021).Tab1.Viceskupinova);
    db.Exec("update SKLADKA_TAB1 set VICESKUPINOVA = null");
    EXPECT_FALSE(sub.NacteniParametru(db.Database(), 5, 2021).Tab1.Viceskupinova);

    // Id or year 0: nothing written, nothing shown.
    sub.UlozeniParametru(Parametry(""), db.Database(), 0, 2021);
    sub.UlozeniParametru(Parametry(""), db.Database(), 6, 0);
    EXPECT_EQ(DA_SqlGetString("select count(*) from SKLADKA_TAB1", db.Database()).toStdString(), "1");

    // An operating unit's tables are their own.
    TSkladkyPc pc;
    pc.UlozeniParametru(Parametry(""), db.Database(), 5, 2020);
    EXPECT_FALSE(pc.NacteniParametru(db.Database(), 5, 2020).Tab2.IsEmpty);
    EXPECT_TRUE(sub.NacteniParametru(db.Database(), 5, 2020).Tab1.IsEmpty);
    EXPECT_TRUE(boxes.calls.empty());

    // A database without the tables: the failure is shown, nothing raised.
    TestDatabase veld = FamilyDb(TFamilyDbKind::Veld);
    sub.UlozeniParametru(Parametry(""), veld.Database(), 5, 2021);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith("Chyba při ukládání parametrů skládky.\r\n"));
}

} // namespace
