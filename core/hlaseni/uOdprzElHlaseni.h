// The annual report on the take-back of electrical equipment (root "F_ODPRZ_EL") as every
// schema year since 2020 prints it: page 1 with the reporter and table 1 (equipment placed on
// the Czech market per group), tables 2 and 3 per reported group (amounts taken back,
// collected and handled, and the wastes handled with their partners, a detail table linked
// to its group row), table 4 (recovery targets per group) and table 5 (the names of the
// separate annexes). The years differ only in their binding types.
//
// Values are read by element name without creating anything, so an optional element the
// file leaves out (a group of table 1, its selection flag, an "orp", a partner reference)
// prints empty instead of stopping the report.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uHlavickaHlaseni.h"

#include <QString>
#include <type_traits>
#include <utility>
#include <vector>

class IXMLNode;
class TMrizka;
struct TMrizkaRadek;
class TfrxDBDataset;
class TfrxReport;

namespace PartneriHlaseni {
class TPartneri;
struct TPopisPartneru;
}

namespace OdprzElHlaseni {

// What a year prints its own way: the equipment groups of tables 1 and 4, its own grids of
// tables 1, 2 and 4 (else those of the groups), the decimals of every amount
// (TMrizkaSloupec::JakJeZapsano: as the file writes it), the partner texts of table 3 and the
// reporter's CZ-NACE and the person answering for the report on page 1. Null pointers: the
// forms since 2020.
struct TParametry
{
    const std::vector<QString>* Skupiny = nullptr;
    const TMrizka* Tabulka1 = nullptr;
    const TMrizka* Tabulka2 = nullptr;
    const TMrizka* Tabulka4 = nullptr;
    int Desetiny = 4;
    const PartneriHlaseni::TPopisPartneru* Popis = nullptr;
    bool ZaSpravnost = false;
};

// The groups of the forms since 2020 ("1" to "6" with "4a" and "4b").
const std::vector<QString>& Skupiny();

// The group key of "prefix_group" in lower case; "XXX" for any text without exactly one "_".
QString VratKodSkupiny(const QString& pText);
// The text of the partner with that "partnerIndex" (kind, identification, name and
// address); empty when there is none.
QString VratTextPartnera(const PartneriHlaseni::TPartneri& pPartneri, const QString& pPartnerIndex,
                         const PartneriHlaseni::TPopisPartneru* pPopis = nullptr);

// Table 1 (variables "Tab1Sk<group><column><unit>") and the amounts of table 2 (fields
// "<row>_T" / "<row>_KS").
const TMrizka& MrizkaTabulky1();
const TMrizka& MrizkaTabulky2();
// Table 4: one record per group, its fields named by the column suffixes.
const TMrizka& MrizkaTabulky4();
// Table 1 over other groups; table 2 (its columns) over other rows.
TMrizka MrizkaTabulky1(const std::vector<QString>& pSkupiny);
TMrizka MrizkaTabulky2(std::vector<TMrizkaRadek> pRadky);

// The forms up to 2018: twelve equipment groups ("1" to "10" with "4a", "4b" and "5a") and
// the rows of table 2 (one export row into the EU, "NAKLADANI_VYVOZEU", and one out of it,
// "NAKLADANI_VYVOZNEEU", in place of the four of the later years).
const std::vector<QString>& SkupinyDo2018();
const std::vector<TMrizkaRadek>& RadkyTabulky2Do2018();

// The registration number with its label and the "orp" of page 1 (with pParametry.ZaSpravnost
// also the CZ-NACE and the person answering for the report, from pZaSpravnost).
void VyplnHlavicku(TfrxReport* pReport, IXMLNode* pProvozovna, IXMLNode* pOhlasovatelOstatni,
                   IXMLNode* pZaSpravnost = nullptr, const TParametry& pParametry = {});
// The names of the titles of tables 2 and 3 in the templates: the head of table 3 prints on
// every sheet of the table, the title of table 2 on the first sheet of each group.
inline constexpr const char* kNadpisTabulky2 = "memTab2Nadpis";
inline constexpr const char* kNadpisTabulky3 = "memTab3Nadpis";
// "POCET_STRANEK_TAB3" of every group as the sheets its table 3 takes on the prepared form
// (the report is prepared once to count them; the rows of the table grow with their text, so
// no estimate from the number of rows holds). A template that names no title of table 3
// keeps the estimate.
void SpocitejListyTabulky3(TfrxReport* pReport, TfrxDBDataset* pTab2DataSet);
// Sections 2 to 5 of the bound root, then the sheets of table 3 (SpocitejListyTabulky3);
// pDatasety are the components of tables 2, 3 and 4.
void VyplnSekce(TfrxReport* pReport, IXMLNode* pKoren, const std::vector<TfrxDBDataset*>& pDatasety,
                const TParametry& pParametry = {});

} // namespace OdprzElHlaseni

// Section 1 of the form over its section-1 interface IS: the reporter's other data and the
// establishment with its registration numbers.
template <class TZaklad, class IS> class TSekce1OdprzEl : public TSekce1Formular<TZaklad, IS>
{
public:
    void p_NactiFormular(IS* pSekce) override
    {
        FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
        FProvozovna = pSekce->Get_Provozovna();
        FProvozovnaOstatni = pSekce->Get_ProvozovnaOstatni();
        if constexpr (requires(IS* pS) { pS->Get_ZaSpravnost(); })
            FZaSpravnost = pSekce->Get_ZaSpravnost();
    }

    decltype(std::declval<IS*>()->Get_OhlasovatelOstatni()) FOhlasovatelOstatni = nullptr;
    decltype(std::declval<IS*>()->Get_Provozovna()) FProvozovna = nullptr;
    decltype(std::declval<IS*>()->Get_ProvozovnaOstatni()) FProvozovnaOstatni = nullptr;
    // "zaSpravnost", in a year whose form has one.
    IXMLNode* FZaSpravnost = nullptr;
};

// The form class of a year: TZaklad is the year's take-back base, TSekce1 the form's section 1
// (a TSekce1OdprzEl), I and TKoren the root binding; the datasets are those of tables 2, 3, 4.
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOdprzEl : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_EL>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_EL>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_VymazPromenneReportu(pReport);
        const std::vector<TfrxDBDataset*> datasety = {this->Dataset(0), this->Dataset(1), this->Dataset(2)};
        this->p_InicializujDatasety(datasety, nullptr);
        p_VyplnSekci1(pReport);
        if (this->FKoren)
            OdprzElHlaseni::VyplnSekce(pReport, this->FKoren, datasety, p_Parametry());
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        TZaklad::p_VyplnSekci1(pReport);
        HlavickaHlaseni::VyplnZakon(pReport, this->p_ZakonZpetnehoOdberu());
        if (TSekce1* s = this->Sekce1())
            OdprzElHlaseni::VyplnHlavicku(pReport, s->FProvozovna, s->FOhlasovatelOstatni, s->FZaSpravnost, p_Parametry());
    }

    static QString p_VratKodSkupiny(const QString& pText) { return OdprzElHlaseni::VratKodSkupiny(pText); }
    static QString p_VratTextPartnera(const PartneriHlaseni::TPartneri& pPartneri, const QString& pPartnerIndex)
    {
        return OdprzElHlaseni::VratTextPartnera(pPartneri, pPartnerIndex);
    }
    static const TMrizka& MrizkaTabulky1() { return OdprzElHlaseni::MrizkaTabulky1(); }
    static const TMrizka& MrizkaTabulky2() { return OdprzElHlaseni::MrizkaTabulky2(); }

protected:
    // How the year prints its groups, amounts and partners; the defaults are those since 2020.
    virtual OdprzElHlaseni::TParametry p_Parametry() const { return {}; }
};
