// The 2021 report of an authorised packaging company (root "F_OBL_AOS"), annual or for a
// quarter: the shared report of core/hlaseni/uOblAosHlaseni.h over the 2021 bindings,
// printed as the form since 2021 (sales packaging for consumers and all packaging, each on
// two pages), with the year's own annual data (light plastic carrier bags, a project,
// attachments) and the quarterly attachment as its hook.
#pragma once

#include "core/hlaseni/uOblAosHlaseni.h"
#include "years/2021/bindings/F_OBL_AOS_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_OBL_AOS_2021 : public TSekce1OblAos<TSekce1_ODPRZ_2021, F_OBL_AOS_2021_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_AOS_2021
    : public TFormularOblAos<THlaseni2021_ODPRZ, TSekce1_OBL_AOS_2021, F_OBL_AOS_2021_1::IXMLF_OBL_AOS,
                             F_OBL_AOS_2021_1::TXMLF_OBL_AOS>
{
public:
    using TFormularOblAos::TFormularOblAos;

    // The material tables: first page and second page, over the rows of a table element.
    static const TMrizka& MrizkaSpotrebiteli() { return OblAosHlaseni::MrizkaSpotrebiteli2021(); }
    static const TMrizka& MrizkaSpotrebiteliPokracovani() { return OblAosHlaseni::MrizkaSpotrebiteliPokracovani2021(); }
    static const TMrizka& MrizkaObalu() { return OblAosHlaseni::MrizkaObalu2021(); }
    static const TMrizka& MrizkaObaluPokracovani() { return OblAosHlaseni::MrizkaObaluPokracovani2021(); }

protected:
    const OblAosHlaseni::TPopis& p_Popis() const override { return OblAosHlaseni::Popis2021(); }
    void p_VyplnSekci2Roku(TfrxReport* pReport, IXMLNode* pSekce2) override;

private:
    void p_VyplnRocniUdaje(TfrxReport* pReport, IXMLNode* pSekce2);
};
