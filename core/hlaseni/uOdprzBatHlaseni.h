// The annual report of a producer of batteries and accumulators on their take-back (root
// "F_ODPRZ_BAT") as every schema year since 2020 prints it: page 1 with the reporter, the way
// the obligation is fulfilled and table 2 (amounts placed on the market per group and type),
// table 3 (group 1 over three years), for each group the file selects its tables 4 to 6
// (take-back and handling, the handling with partners as an in-memory table, recycling
// efficiencies), table 7 (the producers the report is filed for) and table 8 (attachments).
// The years differ only in their binding types.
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
struct TPopisPartneru;
}

namespace OdprzBatHlaseni {

// What a year prints its own way: the decimals of every amount, the partner texts of table 5
// (nullptr: PartneriHlaseni::PopisBaterii), what a missing table-6 value prints and whether
// the achieved take-back level of table 4 is printed for every group (else for group 1 only).
struct TParametry
{
    int Desetiny = 4;
    const PartneriHlaseni::TPopisPartneru* Popis = nullptr;
    QString VychoziTabulky6;
    bool UrovenVsechSkupin = false;
};

// The forms up to 2018: a missing value of table 6 prints 0.
TParametry ParametryDo2018();

// The rows "Sk1" to "Sk3" of a table every group has ("skupina<n>/<pSekce>").
std::vector<TMrizkaRadek> RadkySkupin(const char* pSekce);
// The grids of tables 2 (below "sekce2"), 3 (group 1), 4 and 6 (a row per group, below the root).
const TMrizka& MrizkaTabulky2();
const TMrizka& MrizkaTabulky3();
const TMrizka& MrizkaTabulky4();
const TMrizka& MrizkaTabulky6();
// The way the obligation is fulfilled, as printed; any other code is the collective system,
// and so is a missing one unless pBezKoduPrazdny (then it prints empty).
QString TypHlaseni(const QString& pKod, bool pBezKoduPrazdny = false);

// Table 5 of a group ("zaznam" rows of pSekce5: handling code, amount, partner) as a new
// table attached to pDataSet (ID, ZPUSOBNAKL, MNOZSTVI, PARTNER); the table it replaces is
// freed unless one of pDatasety still holds it. The amount has pParametry.Desetiny decimals
// (or is printed as written, TMrizkaSloupec::JakJeZapsano); partners as pParametry.Popis
// describes them (PopisBaterii when none is given).
void VyplnTabulku5(IXMLNode* pSekce5, TfrxDBDataset* pDataSet, const std::vector<TfrxDBDataset*>& pDatasety,
                   const TParametry& pParametry = {});
// Table 7, the producers the report is filed for (ID, CISLO, VYROBCE, ICO of eight
// characters), the same way; a number that is missing or no number leaves CISLO empty.
void VyplnSekci7(IXMLNode* pSekce7, TfrxDBDataset* pDataSet, const std::vector<TfrxDBDataset*>& pDatasety);

// Hides the pages of the three groups; the fill shows those of the selected ones.
void SkryjSkupiny(TfrxReport* pReport);
// The way of fulfilment and the person answering for the report, on page 1.
void VyplnHlavicku(TfrxReport* pReport, IXMLNode* pOhlasovatelOstatni, IXMLNode* pZaSpravnost,
                   bool pBezKoduPrazdny = false);
// "tab5sk1_totalpages" to "tab5sk3_totalpages" and "tab7_totalpages" as the sheets their
// tables take on the prepared form (the report is prepared once to count them): every table
// is a page of its own, and the count prints in the objects "memListuTab5Sk1" to
// "memListuTab5Sk3" and "memListuTab7", so the sheets of the page that prints the object are
// counted. A template without "memListuTab7" keeps the estimates from the number of rows.
void SpocitejListyTabulek(TfrxReport* pReport);
// Table 2, the pages of the selected groups (pRok: the reported year, 0 without one) and
// tables 7 and 8, then the sheets of tables 5 and 7 (SpocitejListyTabulek); pDatasety: the components of table 5 of groups 1 to 3 and of table 7.
void VyplnSekce(TfrxReport* pReport, IXMLNode* pKoren, quint32 pRok, const std::vector<TfrxDBDataset*>& pDatasety,
                const TParametry& pParametry = {});

} // namespace OdprzBatHlaseni

// Section 1 of the form over its section-1 interface IS: the reporter's other data (the way
// the obligation is fulfilled) and the person answering for the report.
template <class TZaklad, class IS> class TSekce1OdprzBat : public TSekce1Formular<TZaklad, IS>
{
public:
    void p_NactiFormular(IS* pSekce) override
    {
        FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
        FZaSpravnost = pSekce->Get_ZaSpravnost();
    }

    decltype(std::declval<IS*>()->Get_OhlasovatelOstatni()) FOhlasovatelOstatni = nullptr;
    decltype(std::declval<IS*>()->Get_ZaSpravnost()) FZaSpravnost = nullptr;
};

// The form class of a year: TZaklad is the year's take-back base, TSekce1 the form's section 1
// (a TSekce1OdprzBat), I and TKoren the root binding; the datasets are those of table 5 of
// groups 1 to 3 and of table 7.
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOdprzBat : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_BAT>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_BAT>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_VymazPromenneReportu(pReport);
        const std::vector<TfrxDBDataset*> datasety = {this->Dataset(0), this->Dataset(1), this->Dataset(2),
                                                      this->Dataset(3)};
        this->p_InicializujDatasety(datasety, nullptr);
        OdprzBatHlaseni::SkryjSkupiny(pReport);
        p_VyplnSekci1(pReport);
        if (!this->FKoren)
            return;
        TSekce1* s = this->Sekce1();
        OdprzBatHlaseni::VyplnSekce(pReport, this->FKoren, s ? s->FRok : 0, datasety, p_Parametry());
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        TZaklad::p_VyplnSekci1(pReport);
        HlavickaHlaseni::VyplnZakon(pReport, this->p_ZakonZpetnehoOdberu());
        if (TSekce1* s = this->Sekce1())
            OdprzBatHlaseni::VyplnHlavicku(pReport, s->FOhlasovatelOstatni, s->FZaSpravnost, p_ZpusobBezKoduPrazdny());
    }

    static const TMrizka& MrizkaTabulky2() { return OdprzBatHlaseni::MrizkaTabulky2(); }
    static const TMrizka& MrizkaTabulky3() { return OdprzBatHlaseni::MrizkaTabulky3(); }
    static const TMrizka& MrizkaTabulky4() { return OdprzBatHlaseni::MrizkaTabulky4(); }
    static const TMrizka& MrizkaTabulky6() { return OdprzBatHlaseni::MrizkaTabulky6(); }
    static QString p_TypHlaseni(const QString& pKod) { return OdprzBatHlaseni::TypHlaseni(pKod); }

protected:
    // Whether a file without a way of fulfilment prints it empty; the years whose form reads
    // the missing way as the collective system keep the default.
    virtual bool p_ZpusobBezKoduPrazdny() const { return false; }

    // How the year prints its amounts and partners; the defaults are those since 2020.
    virtual OdprzBatHlaseni::TParametry p_Parametry() const { return {}; }
};
