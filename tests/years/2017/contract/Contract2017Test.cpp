// Every 2017 fixture through its form: the fillers set only variables their templates
// declare, look up only objects that exist and fill no field that nothing prints, and their
// prepared pages match the golden pages. Every form of the year has its report.
#include "tests/support/FormContract.h"

#include "years/2017/report/uCteckaHlaseni2017.h"

#include <gtest/gtest.h>

// Runs every 2017 fixture through the form-contract check under the 2017 settings and compares the
// whole outcome as one table, so a new fixture, a fixture that reaches another report or any
// change in the third column fails this one expectation.
TEST(Contract2017, EveryFixtureSetsOnlyDeclaredNames)
{
    // Each returned line describes one fixture of the directory; the braces pass a
    // value-initialised third argument, and the year is given as text.
    const QStringList table = CheckFormContracts(Nastaveni2017(), QStringLiteral(TRALVIN_TEST_FIXTURES "/2017"), {}, QStringLiteral("2017"));
    // The table is joined with newlines and compared as std::string, so a failure prints both
    // tables in full, and the rows must come in the order the check returns them. Each row reads
    // file | report | -, and the third column must be - for all 23 fixtures. Several files share a
    // report: the five F_OBL_AOS files reach repOBL_AOS, the five F_OBL_RV files reach repOBL_RV,
    // the five F_ODP_ZARIZENI files reach repZarizeni, and F_ODP_PROD_skladka_standardni.xml
    // reaches repOdpProd like F_ODP_PROD.xml.
    EXPECT_EQ(table.join(QLatin1Char('\n')).toStdString(), QStringLiteral("F_OBL_AOS.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_ctvrtleti1.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_ctvrtleti2.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_ctvrtleti3.xml | repOBL_AOS | -\n"
                                                                            "F_OBL_AOS_ctvrtleti4.xml | repOBL_AOS | -\n"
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
                                                                            "F_ODP_ZARIZENI_kaly_ulozeni.xml | repZarizeni | -\n"
                                                                            "F_ODP_ZARIZENI_par14odst1.xml | repZarizeni | -\n"
                                                                            "F_ODP_ZARIZENI_par33b.xml | repZarizeni | -")
                                                                  .toStdString());
}
