// The annual report on the take-back of tyres (root "F_ODPRZ_PNEU") as every schema year
// since 2020 prints it: page 1 with the obliged person or the collective system operator,
// its register numbers and notes and table 1 (tyres placed on the market, taken back and
// handled), page 2 with table 2 (waste tyres handed over with the partners who took them)
// and page 3 with table 3 (attachments). The years differ only in their binding types.
#pragma once

#include "core/hlaseni/uHlaseni.h"
#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uHlavickaHlaseni.h"

#include <QString>
#include <type_traits>
#include <utility>

class IXMLNode;
class TMrizka;
class TfrxDBDataset;
class TfrxReport;

namespace OdprzPneuHlaseni {

// Table 1: the variables "Tab1<column>" below "tabulka1".
const TMrizka& MrizkaTabulky1();
// A Czech partner company in three lines: identification numbers and name, street and
// house number, municipality code, municipality and post code.
QString VratTextSubjektu(IXMLNode* pSubjekt);
// The same three lines as the older forms (2016) write them: IČO, operation number and name;
// street and conscription number; municipality code, municipality and post code, with
// " - " for a missing street, number or post code.
QString VratTextSubjektuSPomlckami(IXMLNode* pSubjekt);

// What a year prints its own way: the decimals of every amount and the partner company's
// text (nullptr: VratTextSubjektu).
struct TParametry
{
    int Desetiny = 4;
    QString (*TextSubjektu)(IXMLNode* pSubjekt) = nullptr;
};

// The notes and the register numbers of page 1.
void VyplnHlavicku(TfrxReport* pReport, const QString& pPoznamky, IXMLNode* pProvozovna);
// Tables 1 to 3 of the bound root; pTab2DataSet: the component of table 2.
void VyplnSekce(TfrxReport* pReport, IXMLNode* pKoren, TfrxDBDataset* pTab2DataSet, const TParametry& pParametry = {});

} // namespace OdprzPneuHlaseni

// Section 1 of the form over its section-1 interface IS: the reporter's other data, the
// establishment with its register numbers and the notes.
template <class TZaklad, class IS> class TSekce1OdprzPneu : public TSekce1Formular<TZaklad, IS>
{
public:
    void p_NactiFormular(IS* pSekce) override
    {
        FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
        FProvozovna = pSekce->Get_Provozovna();
        FPoznamky = THlaseni::p_VratHodnotuProReport(pSekce, QStringLiteral("poznamky"), false);
    }

    decltype(std::declval<IS*>()->Get_OhlasovatelOstatni()) FOhlasovatelOstatni = nullptr;
    decltype(std::declval<IS*>()->Get_Provozovna()) FProvozovna = nullptr;
    QString FPoznamky;
};

// The form class of a year: TZaklad is the year's take-back base, TSekce1 the form's section 1
// (a TSekce1OdprzPneu), I and TKoren the root binding; the dataset is that of table 2.
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOdprzPneu : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_PNEU>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODPRZ_PNEU>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_VymazPromenneReportu(pReport);
        this->p_InicializujDatasety({this->Dataset(0)}, nullptr);
        p_VyplnSekci1(pReport);
        if (this->FKoren)
            OdprzPneuHlaseni::VyplnSekce(pReport, this->FKoren, this->Dataset(0), p_Parametry());
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        TZaklad::p_VyplnSekci1(pReport);
        HlavickaHlaseni::VyplnZakon(pReport, this->p_ZakonZpetnehoOdberu());
        if (TSekce1* s = this->Sekce1())
            OdprzPneuHlaseni::VyplnHlavicku(pReport, s->FPoznamky, s->FProvozovna);
    }

    static const TMrizka& MrizkaTabulky1() { return OdprzPneuHlaseni::MrizkaTabulky1(); }
    static QString p_VratTextSubjektu(IXMLNode* pSubjekt) { return OdprzPneuHlaseni::VratTextSubjektu(pSubjekt); }

protected:
    // How the year prints its amounts and partners; the defaults are those since 2020.
    virtual OdprzPneuHlaseni::TParametry p_Parametry() const { return {}; }
};
