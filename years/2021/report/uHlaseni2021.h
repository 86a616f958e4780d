// What every report-data class of the 2021 schema set shares: the year base with the
// section-1 object over the 2021 binding interfaces (regular or supplementary report, year,
// reporter, who filled it in) and the family bases of the take-back/facility forms and of
// the production forms, whose page-1 headers are the shared ones of core/hlaseni.
//
// A report-data object binds its working copy more than once (the reader binds it again
// after construction) and the section-1 object keeps the nodes of the first binding, so
// every document a report-data object loads stays alive until the object is destroyed
// (core/hlaseni/uHlaseniFormular.h).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "platform/base/Exception.h"
#include "platform/xml/XmlNode.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class TDataSet;
class TfrxDBDataset;
class TfrxReport;

namespace common_2021_1 {
class IXMLRadneDoplneneHlaseniTyp;
class IXMLZpracovatelTyp;
}
namespace F_ODP_common_2021_1 {
class IXMLOhlasovatelOdpProdTyp;
class IXMLOverovatelOdpTyp;
class IXMLOhlasovatelOdpProdOstatniTyp;
class IXMLProvozovnaOdpProdTyp;
class IXMLProvozovnaOdpProdAvElTyp;
class IXMLProvozovnaOdpProdOstatniTyp;
}

// The first section of a 2021 report as its binding interfaces. A form's own section-1
// class reads its form's section-1 binding in p_LoadSekce1; the owner calls Init once.
class TSekce1_2021
{
public:
    TSekce1_2021() = default;
    virtual ~TSekce1_2021();
    TSekce1_2021(const TSekce1_2021&) = delete;
    TSekce1_2021& operator=(const TSekce1_2021&) = delete;

    // FSekce1Nactena := p_LoadSekce1(pXmlSekce1Node).
    void Init(IXMLNode* pXmlSekce1Node);
    // Reads the fields from the section element; False for none.
    virtual bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) = 0;

    common_2021_1::IXMLRadneDoplneneHlaseniTyp* FRadneDoplneneHlaseni = nullptr;
    // 0 when the file gives no valid year.
    quint32 FRok = 0;
    F_ODP_common_2021_1::IXMLOhlasovatelOdpProdTyp* FOhlasovatel = nullptr;
    common_2021_1::IXMLZpracovatelTyp* FHlaseniVyplnil = nullptr;
    bool FSekce1Nactena = false;

protected:
    // The year of a section element: 0 when "rok" is missing, empty or no number.
    static quint32 p_NactiRok(IXMLNode* pXmlSekce1Node);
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
class TSekce1_ODPRZ_2021 : public TSekce1_2021
{
public:
    // A supplementary report ("doplnene" with content).
    bool DoplneneHlaseni() const { return p_GetDoplneneHlaseni(); }
    // The number of the regular report a supplementary one completes.
    QString EvidCisloRadnehoHlaseni() const { return p_GetEvidCisloRadnehoHlaseni(); }

protected:
    bool p_GetDoplneneHlaseni() const;
    QString p_GetEvidCisloRadnehoHlaseni() const;
};

// Section 1 of the production forms and of composting.
class TSekce1_ODP_2021 : public TSekce1_2021
{
public:
    F_ODP_common_2021_1::IXMLOverovatelOdpTyp* FOverovatel = nullptr;
    F_ODP_common_2021_1::IXMLOhlasovatelOdpProdOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODP_common_2021_1::IXMLProvozovnaOdpProdTyp* FProvozovna = nullptr;
    QString FPoznamka;
};

// Section 1 of the end-of-life-vehicle and electrical-equipment production forms, whose
// establishment has a smaller type (it hides the parent's field).
class TSekce1_ODP_AV_EL_2021 : public TSekce1_ODP_2021
{
public:
    F_ODP_common_2021_1::IXMLProvozovnaOdpProdAvElTyp* FProvozovna = nullptr;
};

// Section 1 of those two forms over the form's section-1 interface IS: the same elements in
// both binding units.
template <class IS, class IOverovatelOstatni>
class TSekce1_ODP_AV_EL_Formular2021 : public TSekce1Formular<TSekce1_ODP_AV_EL_2021, IS>
{
public:
    IOverovatelOstatni* FOverovatelOstatni = nullptr;
    F_ODP_common_2021_1::IXMLProvozovnaOdpProdOstatniTyp* FProvozovnaOstatni = nullptr;

    void p_NactiFormular(IS* pSekce) override
    {
        this->FOverovatel = pSekce->Get_Overovatel();
        FOverovatelOstatni = pSekce->Get_OverovatelOstatni();
        this->FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
        // The establishment has its own type: the family header leaves it alone.
        this->TSekce1_ODP_AV_EL_2021::FProvozovna = pSekce->Get_Provozovna();
        FProvozovnaOstatni = pSekce->Get_ProvozovnaOstatni();
        this->FPoznamka = THlaseni::p_VratHodnotuProReport(pSekce, QStringLiteral("poznamka"), false);
    }
};

// The year base: the section-1 object of a 2021 form (built by the first binding of the
// form's THlaseniFormular) and the amounts with four decimals.
class THlaseni2021 : public THlaseniSekce1<TSekce1_2021>
{
public:
    using THlaseniSekce1::THlaseniSekce1;

    // An amount with four decimals.
    static QString p_VratMnozstviText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                      const QString& pDefaultHodnota, bool pOddelujRady);
};

// Base of the take-back, packaging and facility forms.
class THlaseni2021_ODPRZ : public THlaseni2021
{
public:
    using THlaseni2021::THlaseni2021;

    // The take-back page-1 header (HlavickaHlaseni::VyplnOdprz).
    virtual void p_VyplnSekci1(TfrxReport* pReport);
};

// Base of the production forms and of composting; their page-1 header is the family's.
class THlaseni2021_ODP_PROD : public THlaseni2021
{
public:
    using THlaseni2021::THlaseni2021;

    TSekce1_ODP_2021* Sekce1();
    // The family's page-1 header (HlavickaHlaseni::VyplnOdpProd).
    virtual void p_VyplnSekci1(TfrxReport* pReport);
};
