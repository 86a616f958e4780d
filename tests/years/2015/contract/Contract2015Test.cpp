// Every 2015 fixture of the forms the year shows, through its form: the fillers set only
// variables their templates declare, look up only objects that exist and fill no field that
// nothing prints, and their prepared pages match the golden pages.
#include "tests/support/FormContract.h"

#include "years/2015/report/uCteckaHlaseni2015.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Contract2015, EveryFixtureSetsOnlyDeclaredNames)
{
    const QStringList expected = {
        "F_OBL_RV.xml | repOblRv | -",
        "F_OBL_RV_opakovane.xml | repOblRv | -",
        "F_OBL_RV_oznameni.xml | repOblRv | -",
        "F_OBL_RV_zjednodusena.xml | repOblRv | -",
        "F_ODPRZ_BAT.xml | repOdpBat | -",
        "F_ODPRZ_EL.xml | repOdpEl | -",
        "F_ODPRZ_PNEU.xml | repOdpPneu | -",
        "F_ODPRZ_VOZ.xml | repOdpVoz | -",
        "F_ODP_DO.xml | repDopravci | -",
        "F_ODP_DO_2017.xml | repDopravci | -",
        "F_ODP_ZARIZENI.xml | repZarizeni | -",
    };
    QTemporaryDir slozka;
    for (const QString& radek : expected) {
        const QString soubor = radek.section(QLatin1Char(' '), 0, 0);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRALVIN_TEST_FIXTURES "/2015/") + soubor, slozka.filePath(soubor)));
    }
    const QStringList table = CheckFormContracts(Nastaveni2015(), slozka.path(), {}, QStringLiteral("2015"));
    EXPECT_EQ(table.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}
