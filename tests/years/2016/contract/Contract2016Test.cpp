// Every 2016 fixture of the forms the year shows, through its form: the fillers set only
// variables their templates declare, look up only objects that exist and fill no field that
// nothing prints, and their prepared pages match the golden pages.
#include "tests/support/FormContract.h"

#include "years/2016/report/uCteckaHlaseni2016.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Contract2016, EveryFixtureSetsOnlyDeclaredNames)
{
    const QStringList expected = {
        "F_OBL_RV.xml | repOBL_RV | -",
        "F_OBL_RV_oznameni.xml | repOBL_RV | -",
        "F_OBL_RV_varianty.xml | repOBL_RV | -",
        "F_OBL_RV_zjednodusena.xml | repOBL_RV | -",
        "F_ODPRZ_BAT.xml | repODPRZ_BAT | -",
        "F_ODPRZ_EL.xml | repODPRZ_EL | -",
        "F_ODPRZ_PNEU.xml | repODPRZ_PNEU | -",
        "F_ODPRZ_VOZ.xml | repODPRZ_VOZ | -",
        "F_ODP_PROD.xml | repOdpProd | -",
        "F_ODP_PROD_AV.xml | repOdpProdAv | -",
        "F_ODP_PROD_EL.xml | repOdpProdEl | -",
        "F_ODP_ZARIZENI.xml | repZarizeni | -",
    };
    QTemporaryDir slozka;
    for (const QString& radek : expected) {
        const QString soubor = radek.section(QLatin1Char(' '), 0, 0);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRALVIN_TEST_FIXTURES "/2016/") + soubor, slozka.filePath(soubor)));
    }
    const QStringList table = CheckFormContracts(Nastaveni2016(), slozka.path(), {}, QStringLiteral("2016"));
    EXPECT_EQ(table.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}
