// The section-1 classes and family bases every schema year builds over its own binding
// interfaces. A year names its classes by deriving from these with its types:
//
//   TSekce1Roku<IRadne, IOhlasovatel, IVyplnil>     what every form's section 1 has
//   TSekce1OdprzRoku<TSekce1>                       take-back: the supplementary-report marks
//   TSekce1OdpRoku<TSekce1, IOverovatel, ...>        production family: office, establishment, note
//   TSekce1OdpAvElRoku<TSekce1Odp, IProvozovna>      vehicles and electrical equipment: their
//                                                    smaller establishment type
//   THlaseniRokuZaklad<TSekce1>                      the year base (amounts with four decimals)
//   THlaseniOdprzRoku<TZaklad>                       take-back page-1 header
//   THlaseniOdpProdRoku<TZaklad, TSekce1Odp>         production page-1 header
//
// The logic reads the nodes by element name, so the years differ only in the types the
// fields hold and in the header parameters a year passes (p_ParametryHlavicky).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uHlavickaHlaseni.h"

#include <QString>

class TfrxReport;

namespace PartneriHlaseni {
struct TPopisPartneru;
}

namespace Sekce1Roku {

// The year of a section element: 0 when "rok" is missing, empty or no number.
quint32 NactiRok(IXMLNode* pXmlSekce1Node);
// A supplementary report: "doplnene" with content under "radneDoplneneHlaseni".
bool DoplneneHlaseni(IXMLNode* pRadneDoplnene);
// The number of the regular report a supplementary one completes; empty for none.
QString EvidCisloRadnehoHlaseni(IXMLNode* pRadneDoplnene);

} // namespace Sekce1Roku

// The first section of a report as the year's binding interfaces. A form's own section-1
// class reads its form's section-1 binding in p_LoadSekce1; the owner calls Init once.
template <class IRadne, class IOhlasovatel, class IVyplnil> class TSekce1Roku
{
public:
    TSekce1Roku() = default;
    virtual ~TSekce1Roku() = default;
    TSekce1Roku(const TSekce1Roku&) = delete;
    TSekce1Roku& operator=(const TSekce1Roku&) = delete;

    // FSekce1Nactena := p_LoadSekce1(pXmlSekce1Node).
    void Init(IXMLNode* pXmlSekce1Node) { FSekce1Nactena = p_LoadSekce1(pXmlSekce1Node); }
    // Reads the fields from the section element; False for none.
    virtual bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) = 0;

    IRadne* FRadneDoplneneHlaseni = nullptr;
    // 0 when the file gives no valid year.
    quint32 FRok = 0;
    IOhlasovatel* FOhlasovatel = nullptr;
    IVyplnil* FHlaseniVyplnil = nullptr;
    bool FSekce1Nactena = false;

protected:
    static quint32 p_NactiRok(IXMLNode* pXmlSekce1Node) { return Sekce1Roku::NactiRok(pXmlSekce1Node); }
    // The fields every form's section 1 has, from its section-1 binding interface.
    template <class S> void p_NactiSpolecne(S* pSekce)
    {
        FRadneDoplneneHlaseni = pSekce->Get_RadneDoplneneHlaseni();
        FRok = p_NactiRok(pSekce);
        FOhlasovatel = pSekce->Get_Ohlasovatel();
        FHlaseniVyplnil = pSekce->Get_HlaseniVyplnil();
    }
};

// Section 1 of the take-back and packaging forms.
template <class TSekce1> class TSekce1OdprzRoku : public TSekce1
{
public:
    // A supplementary report ("doplnene" with content).
    bool DoplneneHlaseni() const { return Sekce1Roku::DoplneneHlaseni(this->FRadneDoplneneHlaseni); }
    // The number of the regular report a supplementary one completes.
    QString EvidCisloRadnehoHlaseni() const { return Sekce1Roku::EvidCisloRadnehoHlaseni(this->FRadneDoplneneHlaseni); }
};

// Section 1 of the production forms.
template <class TSekce1, class IOverovatel, class IOhlasovatelOstatni, class IProvozovna>
class TSekce1OdpRoku : public TSekce1
{
public:
    IOverovatel* FOverovatel = nullptr;
    IOhlasovatelOstatni* FOhlasovatelOstatni = nullptr;
    IProvozovna* FProvozovna = nullptr;
    QString FPoznamka;
};

// Section 1 of the end-of-life-vehicle and electrical-equipment production forms, whose
// establishment has a smaller type (it hides the parent's field, which stays empty).
template <class TSekce1Odp, class IProvozovnaAvEl> class TSekce1OdpAvElRoku : public TSekce1Odp
{
public:
    IProvozovnaAvEl* FProvozovna = nullptr;
};

// Section 1 of a production form over the form's section-1 interface IS: office, reporter's
// further data, establishment (into TZaklad's field: the vehicle and electrical-equipment
// forms have their own), the further data of both and the note.
template <class TZaklad, class IS, class IOverovatelOstatni, class IProvozovnaOstatni>
class TSekce1OdpFormular : public TSekce1Formular<TZaklad, IS>
{
public:
    IOverovatelOstatni* FOverovatelOstatni = nullptr;
    IProvozovnaOstatni* FProvozovnaOstatni = nullptr;

    void p_NactiFormular(IS* pSekce) override
    {
        this->FOverovatel = pSekce->Get_Overovatel();
        FOverovatelOstatni = pSekce->Get_OverovatelOstatni();
        this->FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
        this->TZaklad::FProvozovna = pSekce->Get_Provozovna();
        FProvozovnaOstatni = pSekce->Get_ProvozovnaOstatni();
        this->FPoznamka = THlaseni::p_VratHodnotuProReport(pSekce, QStringLiteral("poznamka"), false);
    }
};

// The nodes every section 1 has, for the shared headers.
template <class TSekce1> HlavickaHlaseni::TSekce1Uzly UzlySekce1(const TSekce1& pSekce)
{
    HlavickaHlaseni::TSekce1Uzly uzly;
    uzly.Rok = pSekce.FRok;
    uzly.Ohlasovatel = pSekce.FOhlasovatel;
    uzly.HlaseniVyplnil = pSekce.FHlaseniVyplnil;
    return uzly;
}

// The year base: the section-1 object of a form (built by the first binding of the form's
// THlaseniFormular) and the amounts with four decimals.
template <class TSekce1> class THlaseniRokuZaklad : public THlaseniSekce1<TSekce1>
{
public:
    using THlaseniSekce1<TSekce1>::THlaseniSekce1;

    // An amount with four decimals.
    static QString p_VratMnozstviText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                      const QString& pDefaultHodnota, bool pOddelujRady)
    {
        return THlaseni::p_VratCisloText(pParentNode, pNazevNode, pDejDoUvozovek, pDefaultHodnota, pOddelujRady, 4);
    }
};

// Base of the take-back, packaging and facility forms.
template <class TZaklad> class THlaseniOdprzRoku : public TZaklad
{
public:
    using TZaklad::TZaklad;

    // The take-back page-1 header (HlavickaHlaseni::VyplnOdprz).
    virtual void p_VyplnSekci1(TfrxReport* pReport)
    {
        auto* s = this->p_GetSekce1();
        if (!pReport || !s)
            return;
        HlavickaHlaseni::VyplnOdprz(pReport, UzlySekce1(*s), p_ParametryHlavicky());
    }

    // The act the year's take-back reports are filed under, as the subtitle of the
    // electrical-equipment, battery and tyre forms names it ("p1_Zakon"); the years before
    // the act on end-of-life products name the waste act.
    virtual QString p_ZakonZpetnehoOdberu() const
    {
        return QStringLiteral("zákona č. 542/2020 Sb., o výrobcích s ukončenou životností");
    }

protected:
    // The header's names and rules of the year; the defaults are those of 2021.
    virtual HlavickaHlaseni::TParametryOdprz p_ParametryHlavicky() const { return {}; }
};

// Base of the production forms; their page-1 header is the family's, with the year's
// parameters.
template <class TZaklad, class TSekce1Odp> class THlaseniOdpProdRoku : public TZaklad
{
public:
    using TZaklad::TZaklad;

    TSekce1Odp* Sekce1() { return this->template Sekce1Jako<TSekce1Odp>(); }

    // The family's page-1 header (HlavickaHlaseni::VyplnOdpProd).
    virtual void p_VyplnSekci1(TfrxReport* pReport)
    {
        TSekce1Odp* s = Sekce1();
        if (!pReport || !s)
            return;
        HlavickaHlaseni::TSekce1Uzly uzly = UzlySekce1(*s);
        uzly.OhlasovatelOstatni = s->FOhlasovatelOstatni;
        uzly.Overovatel = s->FOverovatel;
        uzly.Provozovna = s->FProvozovna;
        uzly.Poznamka = s->FPoznamka;
        HlavickaHlaseni::VyplnOdpProd(pReport, uzly, p_ParametryHlavicky());
    }

protected:
    // The header's names and rules of the year; the defaults are those of 2021.
    virtual HlavickaHlaseni::TParametryOdpProd p_ParametryHlavicky() const { return {}; }
    // How the year's lists describe their partners; nullptr: PartneriHlaseni::PopisVyroby.
    virtual const PartneriHlaseni::TPopisPartneru* p_PopisPartneru() const { return nullptr; }
};
