// The annual report of a producer or accredited representative of selected vehicles on the
// take-back targets (root "F_ODPRZ_VOZ") as every schema year since 2015 prints it: page 1
// with the reporter and the tick of its role, then a sheet per vehicle make with its table 1
// (vehicles placed on the market, collected and handled) and table 2 (exports by country,
// closed by the file's "Celkem" row). The years differ only in their binding types.
//
// Table 2 is linked to its make by the make's position in the file, not by "poradoveCislo":
// two makes with one number, or a make without one, keep their own country rows, and the
// number prints as the file writes it.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"

#include <QString>
#include <type_traits>
#include <utility>
#include <vector>

class IXMLNode;
class TMrizka;
class TfrxDBDataset;
class TfrxReport;

namespace OdprzVozHlaseni {

// The amounts of table 1 (fields "<row>_KS" / "<row>_T" and "NAKLADANI..._T") and of the
// country and total rows of table 2 ("HMOTNOST", ...).
const TMrizka& MrizkaTabulky1();
const TMrizka& MrizkaNakladani();
const TMrizka& MrizkaTabulky2();

// The role's tick on page 1: "VYROBCE" ticks the producer, any other value the accredited
// representative; without a value neither box is ticked.
void VyplnRoli(TfrxReport* pReport, IXMLNode* pOhlasovatelOstatni);
// Tables 1 and 2 of "sekce2" into the components of table 1 and table 2.
void VyplnSekci2(IXMLNode* pSekce2, TfrxDBDataset* pTab1DataSet, TfrxDBDataset* pTab2DataSet);

} // namespace OdprzVozHlaseni

// Section 1 of the form over its section-1 interface IS: the reporter's role.
template <class TZaklad, class IS> class TSekce1OdprzVoz : public TSekce1Formular<TZaklad, IS>
{
public:
    void p_NactiFormular(IS* pSekce) override { FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni(); }

    decltype(std::declval<IS*>()->Get_OhlasovatelOstatni()) FOhlasovatelOstatni = nullptr;
};

// The form class of a year: TZaklad is the year's take-back base, TSekce1 the form's section 1
// (a TSekce1OdprzVoz), I and TKoren the root binding; the datasets are those of tables 1 and 2.
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOdprzVoz : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_VOZ>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_VOZ>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_VymazPromenneReportu(pReport);
        this->p_InicializujDatasety({this->Dataset(0), this->Dataset(1)}, nullptr);
        p_VyplnSekci1(pReport);
        if (this->FKoren && this->Dataset(0) && this->Dataset(1))
            OdprzVozHlaseni::VyplnSekci2(THlaseniRoku::p_Dite(this->FKoren, QStringLiteral("sekce2")), this->Dataset(0),
                                         this->Dataset(1));
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        TZaklad::p_VyplnSekci1(pReport);
        if (TSekce1* s = this->Sekce1())
            OdprzVozHlaseni::VyplnRoli(pReport, s->FOhlasovatelOstatni);
    }
};
