// Every 2018 fixture through its form: the fillers set only variables their templates
// declare, look up only objects that exist and fill no field that nothing prints, and their
// prepared pages match the golden pages.
#include "tests/support/FormContract.h"

#include "years/2018/report/uCteckaHlaseni2018.h"

#include <gtest/gtest.h>

// Checks all 2018 fixtures against their forms in one call and compares the whole result as text,
// so that a fixture added, removed, renamed or sent to another report changes the expected table
// and fails here.
TEST(Contract2018, EveryFixtureSetsOnlyDeclaredNames)
{
    // CheckFormContracts is given the year's settings from Nastaveni2018(), the 2018 fixture
    // directory, an empty braced argument and the year as text, and returns one string per file in
    // the form "file | report | third column".
    const QStringList table = CheckFormContracts(Nastaveni2018(), QStringLiteral(TRALVIN_TEST_FIXTURES "/2018"), {}, QStringLiteral("2018"));
    // Joining the rows with newlines lets a mismatch print the whole table at once. The expected
    // rows follow the byte order of the file names, so "F_ODPRZ_VOZ.xml" precedes "F_ODP_PROD.xml"
    // because 'R' sorts before '_'. Several files share one report: the five F_OBL_AOS files all
    // go to repOBL_AOS. Every row must end in "-", and any other text in that column fails the
    // comparison.
    EXPECT_EQ(table.join(QLatin1Char('\n')).toStdString(), QStringLiteral("F_OBL_AOS.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_q1.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_q2.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_q3.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_q4.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_RV.xml | repOBL_RV | -\n"
                                                                            "F_OBL_RV_jednocestne.xml | repOBL_RV | -\n"
                                                                            "F_OBL_RV_opakovane.xml | repOBL_RV | -\n"
                                                                            "F_OBL_RV_oznameni.xml | repOBL_RV | -\n"
                                                                            "F_OBL_RV_zjednodusena.xml | repOBL_RV | -\n"
                                                                            "F_ODPRZ_BAT.xml | repODPRZ_BAT | -\n"
                                                                            "F_ODPRZ_EL.xml | repODPRZ_EL | -\n"
                                                                            "F_ODPRZ_PNEU.xml | repODPRZ_PNEU | -\n"
                                                                            "F_ODPRZ_VOZ.xml | repODPRZ_VOZ | -\n"
                                                                            "F_ODP_PROD.xml | repOdpProd | -\n"
                                                                            "F_ODP_PROD_AV.xml | repOdpProdAv | -\n"
                                                                            "F_ODP_PROD_EL.xml | repOdpProdEl | -\n"
                                                                            "F_ODP_PROD_skladka_standardni.xml | repOdpProd | -\n"
                                                                            "F_ODP_ZARIZENI.xml | repZarizeni | -\n"
                                                                            "F_ODP_ZARIZENI_kaly.xml | repZarizeni | -\n"
                                                                            "F_ODP_ZARIZENI_kaly_bez_ulozeni.xml | repZarizeni | -\n"
                                                                            "F_ODP_ZARIZENI_mobilni.xml | repZarizeni | -")
                                                                  .toStdString());
}
