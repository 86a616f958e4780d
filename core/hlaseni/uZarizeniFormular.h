// The facility reports (root "F_ODP_ZARIZENI", and "F_ODP_ZARIZENI_541_2020" under act
// 541/2020) as every schema year since 2020 prints them. The logic reads the sections by
// element name (uZarizeniHlaseni); a year gives its binding types and its year base:
//
//   TSekce1Zarizeni<TSekce1, IS, IOverovatel, IZarizeni>       section 1 of both forms
//   TFormularZarizeni<TZaklad, TSekce1, I, TKoren>             the facility report
//   TFormularZarizeni541<TZaklad, TSekce1, I, TKoren>          the report under act 541/2020
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"

#include <QString>

class IXMLNode;
class TfrxDBDataset;
class TfrxReport;

namespace ZarizeniHlaseni {

// What the templates below fill, over the nodes of a bound root.
struct TFormular
{
    IXMLNode* Koren = nullptr;
    IXMLNode* Overovatel = nullptr; // "overovatel" of section 1
    IXMLNode* Zarizeni = nullptr;   // "zarizeni" of section 1
    bool PodporenoOpzp = false;     // "zarizeniPodporeneOpzp" (act 541/2020)
    TfrxDBDataset* Odpady = nullptr;
    TfrxDBDataset* Nakladani = nullptr;
    // The lists page names each row's sheet ("3a", "3b") when the file has both sections.
    bool ListyVRadcich = false;
};

// Page 1 of the facility report after the header: the regional office and the legal basis.
void VyplnStranu1(TfrxReport* pReport, const TFormular& pFormular);
// Its sections 2, 3 and 3b, each on its sheet, and the lists page.
void VyplnSekce(TfrxReport* pReport, const TFormular& pFormular);
// Page 1 of the report under act 541/2020 after the header: the office, the kind of
// facility and its annex-4 activity, the OPŽP mark.
void VyplnStranu1_541(TfrxReport* pReport, const TFormular& pFormular);
// Its sections 2 and 3 and the lists page.
void VyplnSekce541(TfrxReport* pReport, const TFormular& pFormular);

} // namespace ZarizeniHlaseni

// Section 1 of the facility forms over the form's section-1 interface IS.
template <class TSekce1, class IS, class IOverovatel, class IZarizeni>
class TSekce1Zarizeni : public TSekce1Formular<TSekce1, IS>
{
public:
    IOverovatel* FOverovatel = nullptr;
    IZarizeni* FZarizeni = nullptr;
    // 1 when the facility was supported from the environment operational programme; a
    // missing or empty element, or one that is no yes/no value, counts as 0.
    qint16 FZarizeniPodporeneOpzp = 0;

    void p_NactiFormular(IS* pSekce) override
    {
        FOverovatel = pSekce->Get_Overovatel();
        FZarizeni = pSekce->Get_Zarizeni();
        FZarizeniPodporeneOpzp = THlaseniRoku::p_Ano(pSekce, QStringLiteral("zarizeniPodporeneOpzp")) ? 1 : 0;
    }
};

// A facility form of a year: Kod chooses the facility report or the one under act 541/2020.
template <class TZaklad, class TSekce1, class I, class TKoren, TDSMzpKod Kod>
class TFormularZarizeniRoku : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, Kod>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, Kod>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        this->p_VymazPromenneReportu(pReport);
        this->p_SkryjVsechnyStranyReportu(pReport);
        this->p_InicializujDatasety({FSetZarizeniOdpady, FSetZarizeniNakladani}, nullptr);
        p_VyplnSekci1(pReport);
        if (!pReport || !this->FKoren)
            return;
        if constexpr (Kod == F_ODP_ZARIZENI_541_2020)
            ZarizeniHlaseni::VyplnSekce541(pReport, p_Formular());
        else
            ZarizeniHlaseni::VyplnSekce(pReport, p_Formular());
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_NastavStranu(pReport, 1, true);
        TZaklad::p_VyplnSekci1(pReport);
        if (!this->Sekce1())
            return;
        if constexpr (Kod == F_ODP_ZARIZENI_541_2020)
            ZarizeniHlaseni::VyplnStranu1_541(pReport, p_Formular());
        else
            ZarizeniHlaseni::VyplnStranu1(pReport, p_Formular());
    }

protected:
    // Whether the lists page names each row's sheet when the file has sections 3 and 3b.
    virtual bool p_ListyVRadcich() const { return false; }

private:
    ZarizeniHlaseni::TFormular p_Formular()
    {
        ZarizeniHlaseni::TFormular formular;
        formular.Koren = this->FKoren;
        if (TSekce1* s = this->Sekce1()) {
            formular.Overovatel = s->FOverovatel;
            formular.Zarizeni = s->FZarizeni;
            formular.PodporenoOpzp = s->FZarizeniPodporeneOpzp == 1;
        }
        formular.Odpady = FSetZarizeniOdpady;
        formular.Nakladani = FSetZarizeniNakladani;
        formular.ListyVRadcich = p_ListyVRadcich();
        return formular;
    }

    TfrxDBDataset* FSetZarizeniOdpady = this->Dataset(0);
    TfrxDBDataset* FSetZarizeniNakladani = this->Dataset(1);
};

template <class TZaklad, class TSekce1, class I, class TKoren>
using TFormularZarizeni = TFormularZarizeniRoku<TZaklad, TSekce1, I, TKoren, F_ODP_ZARIZENI>;
template <class TZaklad, class TSekce1, class I, class TKoren>
using TFormularZarizeni541 = TFormularZarizeniRoku<TZaklad, TSekce1, I, TKoren, F_ODP_ZARIZENI_541_2020>;
