// The waste production and handling report (root "F_ODP_PROD") as every schema year since
// 2019 prints it: list 1 identification with the permit and municipal-collection lines,
// list 2 one row per waste and handling, list 3 one page per sludge analysis, list 4 the
// landfill's reserve and capacity, list 5 the municipality's waste system. The years differ
// in their binding types, in the fees list 4 shows (p_VyplnPoplatky), in their sludge sheet
// (p_ParametryKalu) and in their page-1 header's parameters (their family base).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uHlavickaHlaseni.h"

#include <QString>

class IXMLNode;
class TMrizka;
class TfrxDBDataset;
class TfrxReport;

namespace PartneriHlaseni {
struct TPopisPartneru;
}

namespace OdpProdHlaseni {

// Pages of the form, the data page being 0.
enum TStrana { StranaOdpady = 2, StranaKaly = 3, StranaSkladka = 4, StranaObec = 5 };
enum TStranaAv { StranaAutovraky = 2, StranaOstatni = 3, StranaMaterialy = 4, StranaSredr = 5 };

// The description of a sludge subject's type code; empty for an unknown code.
QString PopisTypuSubjektu(const QString& pKod);
// "proZapojeni" and "proKody": participation in the municipal collection system with the
// codes of the wastes, from "provozovnaOstatni".
void VyplnZapojeni(TfrxReport* pReport, IXMLNode* pProvozovnaOstatni);
// List 2 into a new table attached to pDataSet (pDruhy: the form's other component). The
// lists' pPopis describes the partners (nullptr: PartneriHlaseni::PopisVyroby), here and in
// the vehicle and electrical-equipment lists.
void VyplnOdpady(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet, TfrxDBDataset* pDruhy,
                 const PartneriHlaseni::TPopisPartneru* pPopis = nullptr);
// How a year's sludge sheet differs: what an unknown subject type prints, whether the
// table has the chosen microbiological indicator.
struct TParametryKalu
{
    // A code outside the seven known ones prints as written instead of empty.
    bool NeznamyTypJakJeZapsan = false;
    // The table has the field "volbaMikroBio" with "volbaProMikrobiologickeUkazatele".
    bool SVolbou = false;
};

// List 3: one record, and so one page, per sludge analysis.
void VyplnKaly(TfrxReport* pReport, IXMLNode* pSekce3, TfrxDBDataset* pDataSet, TfrxDBDataset* pDruhy,
               const TParametryKalu& pParametry = {});
// The sludge sheet of a form with one analysis in section 3 (2016): its values, the
// microbiological counts and salmonella as variables ("kalSusina" ... "kalSalmNeg"); the
// page is hidden when the file has no section 3.
void VyplnKalyPromenne(TfrxReport* pReport, IXMLNode* pSekce3);
// List 4's landfill kind, capacities, reserve and statement copy; False (page hidden) when
// the file has no section 4.
bool VyplnSkladku(TfrxReport* pReport, IXMLNode* pSekce4);
// List 5.
void VyplnObecniSystem(TfrxReport* pReport, IXMLNode* pSekce5);
// The fee table of list 4 as the 2019 and 2020 forms have it ("ska" + row + column from
// "tabulka2"): the landfill fee's rows with four columns, the risk fee's with two.
const TMrizka& MrizkaPoplatku();
const TMrizka& MrizkaRizikovehoPoplatku();
void VyplnPoplatkySkladky(TfrxReport* pReport, IXMLNode* pSekce4);
// The information box after a failure in the reporter's data; the lists are filled anyway.
void ChybaOhlasovatele();

// The end-of-life vehicle report: lists 2 (selected vehicles, into pAvDataSet) and 3 (other
// vehicles and wastes, into pDataSet), list 4 (materials and targets), list 5 (shredder).
void VyplnAutovraky(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet, TfrxDBDataset* pAvDataSet,
                    const PartneriHlaseni::TPopisPartneru* pPopis = nullptr);
void VyplnMaterialyAutovraku(TfrxReport* pReport, IXMLNode* pSekce4);
void VyplnSredr(TfrxReport* pReport, IXMLNode* pSekce5);
// The electrical-equipment report's list 2, the equipment group in every row of its waste.
void VyplnOdpadyEl(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet,
                   const PartneriHlaseni::TPopisPartneru* pPopis = nullptr);

} // namespace OdpProdHlaseni

// The form class of a year: TZaklad is the year's production base, TSekce1 the form's
// section 1 (with FProvozovnaOstatni), I and TKoren the root binding.
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOdpProd : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODP_PROD>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_ODP_PROD>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        this->p_VymazPromenneReportu(pReport);
        this->p_InicializujDatasety({FOdpProdDataSet, FOdpProdDataSetKaly}, nullptr);
        try {
            p_VyplnSekci1(pReport);
        } catch (...) {
            OdpProdHlaseni::ChybaOhlasovatele();
        }
        if (!pReport || !this->FKoren)
            return;
        IXMLNode* root = this->FKoren;
        if (FOdpProdDataSet)
            OdpProdHlaseni::VyplnOdpady(pReport, this->p_Dite(root, QStringLiteral("sekce2")), FOdpProdDataSet,
                                        FOdpProdDataSetKaly, this->p_PopisPartneru());
        p_VyplnKaly(pReport, this->p_Dite(root, QStringLiteral("sekce3")));
        IXMLNode* sekce4 = this->p_Dite(root, QStringLiteral("sekce4"));
        if (OdpProdHlaseni::VyplnSkladku(pReport, sekce4))
            p_VyplnPoplatky(pReport, sekce4);
        OdpProdHlaseni::VyplnObecniSystem(pReport, this->p_Dite(root, QStringLiteral("sekce5")));
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        TZaklad::p_VyplnSekci1(pReport);
        TSekce1* s = this->Sekce1();
        if (!s || !s->FProvozovnaOstatni)
            return;
        HlavickaHlaseni::VyplnPovoleni(pReport, s->FProvozovnaOstatni);
        OdpProdHlaseni::VyplnZapojeni(pReport, s->FProvozovnaOstatni);
    }

    // The description of a sludge subject's type code; empty for an unknown code.
    static QString p_VratPopisTypuSubjektu(const QString& pKod) { return OdpProdHlaseni::PopisTypuSubjektu(pKod); }

protected:
    // The fees of list 4 as the year's form has them; runs when the file has section 4. The
    // default is the fee table of 2019 and 2020.
    virtual void p_VyplnPoplatky(TfrxReport* pReport, IXMLNode* pSekce4)
    {
        OdpProdHlaseni::VyplnPoplatkySkladky(pReport, pSekce4);
    }
    // How the year prints its sludge sheet.
    virtual OdpProdHlaseni::TParametryKalu p_ParametryKalu() const { return {}; }
    // The sludge sheet (list 3); the default is one page per analysis of the sludge table.
    virtual void p_VyplnKaly(TfrxReport* pReport, IXMLNode* pSekce3)
    {
        OdpProdHlaseni::VyplnKaly(pReport, pSekce3, FOdpProdDataSetKaly, FOdpProdDataSet, p_ParametryKalu());
    }

private:
    TfrxDBDataset* FOdpProdDataSet = this->Dataset(0);
    TfrxDBDataset* FOdpProdDataSetKaly = this->Dataset(1);
};

// The production form as 2018 and 2019 print it: the sludge sheet has the chosen
// microbiological indicator and prints a subject type it does not know as written.
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOdpProdSVolbou : public TFormularOdpProd<TZaklad, TSekce1, I, TKoren>
{
public:
    using TFormularOdpProd<TZaklad, TSekce1, I, TKoren>::TFormularOdpProd;

protected:
    OdpProdHlaseni::TParametryKalu p_ParametryKalu() const override
    {
        return {.NeznamyTypJakJeZapsan = true, .SVolbou = true};
    }
};

// The vehicle and electrical-equipment forms of a year: their establishment is the smaller
// one of TSekce1 (numbered by its IČZ), and the year base's header parameters say whether
// it carries the zero-report mark.
template <class TZaklad, class TSekce1, class I, class TKoren, TDSMzpKod Kod>
class TFormularOdpProdAvEl : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, Kod>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, Kod>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        this->p_VymazPromenneReportu(pReport);
        if constexpr (Kod == F_ODP_PROD_AV)
            this->p_InicializujDatasety({FOdpProdDataSet, FOdpProdAvDataSet}, nullptr);
        else
            this->p_InicializujDatasety({FOdpProdDataSet}, nullptr);
        p_VyplnSekci1(pReport);
        if (!pReport || !this->FKoren)
            return;
        IXMLNode* root = this->FKoren;
        if constexpr (Kod == F_ODP_PROD_AV) {
            if (FOdpProdDataSet && FOdpProdAvDataSet)
                OdpProdHlaseni::VyplnAutovraky(pReport, this->p_Dite(root, QStringLiteral("sekce2")), FOdpProdDataSet,
                                               FOdpProdAvDataSet, this->p_PopisPartneru());
            OdpProdHlaseni::VyplnMaterialyAutovraku(pReport, this->p_Dite(root, QStringLiteral("sekce4")));
            OdpProdHlaseni::VyplnSredr(pReport, this->p_Dite(root, QStringLiteral("sekce5")));
        } else if (FOdpProdDataSet) {
            OdpProdHlaseni::VyplnOdpadyEl(pReport, this->p_Dite(root, QStringLiteral("sekce2")), FOdpProdDataSet,
                                          this->p_PopisPartneru());
        }
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        TZaklad::p_VyplnSekci1(pReport);
        TSekce1* s = this->Sekce1();
        if (!s)
            return;
        p_VyplnProvozovnu(pReport, s);
        if constexpr (Kod == F_ODP_PROD_AV)
            HlavickaHlaseni::VyplnPovoleni(pReport, s->FProvozovnaOstatni);
    }

protected:
    // The establishment lines of the form's own, smaller establishment type, numbered by its
    // IČZ. A year whose forms have the family's establishment leaves them to the header.
    virtual void p_VyplnProvozovnu(TfrxReport* pReport, TSekce1* pSekce)
    {
        const HlavickaHlaseni::TParametryOdpProd parametry = this->p_ParametryHlavicky();
        HlavickaHlaseni::VyplnProvozovnu(pReport, pSekce->FProvozovna, QStringLiteral("icz"), parametry.NuloveHlaseni,
                                         parametry.CiziAdresa);
    }

private:
    TfrxDBDataset* FOdpProdDataSet = this->Dataset(0);   // list 2 (electrical equipment), list 3 (vehicles)
    TfrxDBDataset* FOdpProdAvDataSet = this->Dataset(1); // list 2 of the vehicles
};

template <class TZaklad, class TSekce1, class I, class TKoren>
using TFormularOdpProdAv = TFormularOdpProdAvEl<TZaklad, TSekce1, I, TKoren, F_ODP_PROD_AV>;
template <class TZaklad, class TSekce1, class I, class TKoren>
using TFormularOdpProdEl = TFormularOdpProdAvEl<TZaklad, TSekce1, I, TKoren, F_ODP_PROD_EL>;
