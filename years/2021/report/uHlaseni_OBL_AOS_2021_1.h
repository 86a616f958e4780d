// The 2021 report of an authorised packaging company (root "F_OBL_AOS"), annual or for a
// quarter: page 1 with the reporter and the reported period, the two material tables (sales
// packaging for consumers, all packaging; each on two pages, grids of material keys by
// column suffixes), the annual data (light plastic carrier bags, a project, attachments) and
// the quarterly attachment. Only the pages of the blocks the file holds are printed.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_OBL_AOS_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TMrizka;

class TSekce1_OBL_AOS_2021 : public TSekce1_ODPRZ_2021
{
public:
    enum TTypHlaseni { thCelorocni, thQ1, thQ2, thQ3, thQ4 };

    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    QString FIdentifikatorAOS;
    QString FZaSpravnostOdpovida;
    TTypHlaseni FOhlasovaneObdobi = thCelorocni;
};

class THlaseni_F_OBL_AOS_2021
    : public THlaseniFormular<THlaseni2021_ODPRZ, TSekce1_OBL_AOS_2021, F_OBL_AOS_2021_1::IXMLF_OBL_AOS,
                              F_OBL_AOS_2021_1::TXMLF_OBL_AOS, F_OBL_AOS>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    // The material tables: first page ("%1" the prefix is part of the pattern) and second page,
    // over the rows of a table element.
    static const TMrizka& MrizkaSpotrebiteli();
    static const TMrizka& MrizkaSpotrebiteliPokracovani();
    static const TMrizka& MrizkaObalu();
    static const TMrizka& MrizkaObaluPokracovani();

    // The first present period child of "ohlasovaneObdobi" (0 "rocni", 1 to 4 the quarters), or -1.
    static int p_Obdobi(IXMLNode* pOhlasovaneObdobi);

private:
    void p_VyplnSekci2(TfrxReport* pReport);
    void p_VyplnRocniUdaje(TfrxReport* pReport, IXMLNode* pSekce2);

};
