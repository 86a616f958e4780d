// The names as the forms print them, one row per form and the schema year from which that
// version of the printed form is used (a later row of the same form replaces an earlier one).
#include "core/reader/NazvyFormularu.h"

namespace {

// One printed name of a form, valid from the schema year OdRoku until a later row of the same code
// takes over.
struct TNazevFormulare
{
    TDSMzpKod Kod;
    // Rows with 0 hold the names of the 2012-era reader. They match every year from 0 on, until a
    // later row for the same code overrides them.
    int OdRoku;
    const char* Nazev;
};

const TNazevFormulare kNazvy[] = {
    // The forms of the 2012-era reader (before 2015, and the 2015 production family).
    {F_ODP_PROD, 0, "Hlášení o produkci a nakládání s odpady"},
    {F_ODP_PROD_EL, 0, "Hlášení o produkci a nakládání s odpady z elektrozařízení"},
    {F_ODP_PROD_AV, 0, "Hlášení o produkci a nakládání s autovraky a odpady"},
    {F_ODP_ZAR, 0, "Údaje o zařízení k nakládání s odpady"},
    {F_ODP_SKL, 0, "Údaje o skládce odpadů"},
    {ODP_24_383_2001, 0, "Údaje o místech sběru, výkupu a skladování odpadů"},
    {F_ODP_DO, 0, "Hlášení dopravce odpadů"},
    // The schema sets from 2015 on.
    {F_ODP_DO, 2015, "Dopravce odpadů"},
    {F_ODP_ZARIZENI, 2015,
     "Hlášení údajů o zařízení ke sběru a výkupu, využívání a odstraňování odpadů, zařízení podle § 14 odst. 2 "
     "zákona a malých zařízení podle § 33b odst. 1 zákona"},
    {F_ODPRZ_BAT, 2015,
     "Roční zpráva o plnění povinnosti zpětného odběru a odděleného sběru baterií nebo akumulátorů"},
    {F_ODPRZ_BAT, 2018,
     "Roční zpráva o plnění povinností zpětného odběru a odděleného sběru baterií a akumulátorů"},
    {F_ODPRZ_EL, 2015,
     "Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení a odděleného sběru elektroodpadů"},
    {F_ODPRZ_PNEU, 2015, "Roční zpráva o plnění povinnosti zpětného odběru pneumatik"},
    {F_ODPRZ_VOZ, 2015,
     "Roční zpráva o plnění povinnosti zpětného odběru vybraných vozidel s ukončenou životností"},
    {F_ODPRZ_VOZ, 2016,
     "Roční zpráva výrobce nebo akreditovaného zástupce vybraných vozidel o plnění cílů pro autovraky"},
    {F_ODPRZ_VOZ, 2017,
     "Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel o dosažení cílů stanovených v § 37 "
     "odst. 7 písm. b) zákona o odpadech"},
    {F_OBL_RV, 2015, "Roční výkaz o obalech a odpadech z obalů"},
    {F_OBL_RV, 2016, "Roční výkazy o obalech a odpadech z obalů"},
    {F_ODP_PROD_EL, 2016,
     "Hlášení o zpracování, využívání a odstraňování elektroodpadů a o produkci a nakládání s odpady"},
    {F_ODP_PROD_AV, 2016, "Hlášení o sběru a zpracování autovraků, jejich částí, o produkci a nakládání s odpady"},
    {F_OBL_AOS, 2017, "Výkaz o obalech a odpadech z obalů - autorizovaná obalová společnost"},
    {F_ODP_ZARIZENI_541_2020, 2020,
     "Hlášení údajů o zařízení pro nakládání s odpady a údajů o zahájení, ukončení, přerušení nebo obnovení "
     "provozu zařízení"},
    {F_ODP_OZD, 2020,
     "Hlášení údajů o činnosti obchodníka s odpady, zprostředkovatele nakládání s odpady, dopravce odpadů a "
     "údajů o zahájení, ukončení, přerušení nebo obnovení činnosti"},
    {F_ODP_KOMPOST, 2021, "Hlášení o množství zpracovaných rostlinných zbytků"},
};

} // namespace

QString NazevFormulare(TDSMzpKod pKod, int pRok)
{
    const TNazevFormulare* nalezeny = nullptr;
    // The result is the qualifying row with the largest OdRoku not above pRok. Because the test is
    // >=, of two rows with equal OdRoku the later one wins. For example, F_ODPRZ_VOZ with pRok
    // 2016 matches the 2015 and 2016 rows and takes 2016. With pRok 2014 no row matches, so the
    // result is empty.
    for (const TNazevFormulare& n : kNazvy)
        if (n.Kod == pKod && n.OdRoku <= pRok && (!nalezeny || n.OdRoku >= nalezeny->OdRoku))
            nalezeny = &n;
    // The literals hold Czech letters as UTF-8, so they are converted with fromUtf8 rather than as
    // Latin-1.
    return nalezeny ? QString::fromUtf8(nalezeny->Nazev) : QString();
}

// The title is built as name, then the code and year, then the reporter, joined with en dashes.
// Any empty part is left out together with its dash.
QString TitulVysledku(TDSMzpKod pKod, const QString& pKodText, int pRok, const QString& pOhlasovatel)
{
    QString titul = pKodText;
    // A year of 0 or below is omitted. trimmed() drops the leading space when pKodText is empty,
    // so an empty code with 2019 gives "2019".
    if (pRok > 0)
        titul = (titul + QLatin1Char(' ') + QString::number(pRok)).trimmed();
    const QString nazev = NazevFormulare(pKod, pRok);
    // For example, F_OBL_RV with text "F_OBL_RV" and year 2016 gives "Roční výkazy o obalech a
    // odpadech z obalů – F_OBL_RV 2016".
    if (!nazev.isEmpty())
        titul = titul.isEmpty() ? nazev : nazev + QStringLiteral(" – ") + titul;
    // simplified() trims the reporter and collapses runs of inner whitespace. A reporter made only
    // of spaces therefore adds nothing, not even a dash.
    const QString ohlasovatel = pOhlasovatel.simplified();
    if (!ohlasovatel.isEmpty())
        titul += (titul.isEmpty() ? QString() : QStringLiteral(" – ")) + ohlasovatel;
    return titul;
}
