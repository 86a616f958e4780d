// The titles of the results: each form's printed name in its schema year's version, the
// reporter after it, and the form code and year alone for a form without a known name.
#include "core/reader/NazvyFormularu.h"

#include <gtest/gtest.h>

namespace {

TEST(NazvyFormularu, TitleNamesTheFormsVersionOfItsYear)
{
    struct Case
    {
        TDSMzpKod kod;
        const char* kodText;
        int rok;
        const char* ohlasovatel;
        const char* titul;
    };
    const Case cases[] = {
        {F_ODP_PROD, "F_ODP_PROD", 2021, "", "Hlášení o produkci a nakládání s odpady – F_ODP_PROD 2021"},
        {F_ODP_PROD, "F_ODP_PROD", 2022, "  Vodovody   a kanalizace, a.s. ",
         "Hlášení o produkci a nakládání s odpady – F_ODP_PROD 2022 – Vodovody a kanalizace, a.s."},
        // The 2015 production family still prints the older forms.
        {F_ODP_PROD_EL, "F_ODP_PROD_EL", 2015, "",
         "Hlášení o produkci a nakládání s odpady z elektrozařízení – F_ODP_PROD_EL 2015"},
        {F_ODP_PROD_EL, "F_ODP_PROD_EL", 2016, "",
         "Hlášení o zpracování, využívání a odstraňování elektroodpadů a o produkci a nakládání s odpady – "
         "F_ODP_PROD_EL 2016"},
        {F_ODP_SKL, "F_ODP_SKL", 2010, "Obec Lhota", "Údaje o skládce odpadů – F_ODP_SKL 2010 – Obec Lhota"},
        {F_ODP_DO, "F_ODP_DO", 2014, "", "Hlášení dopravce odpadů – F_ODP_DO 2014"},
        {F_ODP_DO, "F_ODP_DO", 2018, "", "Dopravce odpadů – F_ODP_DO 2018"},
        {F_ODPRZ_BAT, "F_ODPRZ_BAT", 2017, "",
         "Roční zpráva o plnění povinnosti zpětného odběru a odděleného sběru baterií nebo akumulátorů – "
         "F_ODPRZ_BAT 2017"},
        {F_ODPRZ_BAT, "F_ODPRZ_BAT", 2018, "",
         "Roční zpráva o plnění povinností zpětného odběru a odděleného sběru baterií a akumulátorů – F_ODPRZ_BAT 2018"},
        {F_OBL_RV, "F_OBL_RV", 2015, "", "Roční výkaz o obalech a odpadech z obalů – F_OBL_RV 2015"},
        {F_OBL_RV, "F_OBL_RV", 2021, "", "Roční výkazy o obalech a odpadech z obalů – F_OBL_RV 2021"},
        // Without a known name: the code and the year, never a template's name.
        {mkUnknown, "F_ODP_NECO", 2021, "", "F_ODP_NECO 2021"},
        {F_ODP_KOMPOST, "F_ODP_KOMPOST", 2020, "Obec", "F_ODP_KOMPOST 2020 – Obec"},
        {F_ODP_PROD, "F_ODP_PROD", 0, "", "Hlášení o produkci a nakládání s odpady – F_ODP_PROD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitulVysledku(c.kod, QString::fromUtf8(c.kodText), c.rok, QString::fromUtf8(c.ohlasovatel)),
                  QString::fromUtf8(c.titul));
}

// Every form a reader of a year prints has a name in that year.
TEST(NazvyFormularu, EveryYearsFormsHaveANameInThatYear)
{
    const std::pair<int, std::vector<TDSMzpKod>> roky[] = {
        {2012, {F_ODP_PROD, F_ODP_PROD_EL, F_ODP_PROD_AV, F_ODP_ZAR, F_ODP_SKL, ODP_24_383_2001, F_ODP_DO}},
        {2015, {F_ODP_ZARIZENI, F_ODP_DO, F_ODPRZ_PNEU, F_ODPRZ_BAT, F_ODPRZ_EL, F_ODPRZ_VOZ, F_OBL_RV}},
        {2017, {F_ODP_PROD, F_ODP_PROD_EL, F_ODP_PROD_AV, F_ODP_ZARIZENI, F_ODPRZ_EL, F_ODPRZ_BAT, F_ODPRZ_PNEU,
                F_ODPRZ_VOZ, F_OBL_RV, F_OBL_AOS}},
        {2020, {F_OBL_RV, F_OBL_AOS, F_ODP_ZARIZENI, F_ODP_ZARIZENI_541_2020, F_ODP_DO, F_ODP_OZD, F_ODP_PROD,
                F_ODP_PROD_EL, F_ODP_PROD_AV, F_ODPRZ_EL, F_ODPRZ_BAT, F_ODPRZ_PNEU, F_ODPRZ_VOZ}},
        {2022, {F_ODP_ZARIZENI, F_ODP_OZD, F_ODP_ZARIZENI_541_2020, F_ODP_PROD, F_ODP_PROD_EL, F_ODP_PROD_AV,
                F_ODP_KOMPOST, F_ODPRZ_EL, F_ODPRZ_PNEU, F_ODPRZ_BAT, F_OBL_RV, F_OBL_AOS}},
    };
    for (const auto& [rok, kody] : roky)
        for (TDSMzpKod kod : kody)
            EXPECT_FALSE(NazevFormulare(kod, rok).isEmpty()) << MzpKodName(kod).toStdString() << ' ' << rok;
}

} // namespace
