// The 2021 packaging statement (root "F_OBL_RV"): page 1 with the reporter, the person who
// filled the statement in and the chosen annex set, then the pages of that set only: annex 2
// (reusable packaging), annex 3 (one-way packaging) with its lists of suppliers and
// customers, annex 4 (the short statement below 300 kg a year) or annex 5 (the notice of
// § 15a), and the notes. Every value reaches the template as a variable; the tables of
// annexes 2 to 4 are grids of material keys by column suffixes.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_OBL_RV_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TMrizka;

class TSekce1_OBL_RV_2021 : public TSekce1Formular<TSekce1_ODPRZ_2021, F_OBL_RV_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_OBL_RV_2021_1::IXMLSekce1Typ* pSekce) override;

    QString FIdentifikacniCisloDleSeznamuOsob;
};

class THlaseni_F_OBL_RV_2021
    : public THlaseniFormular<THlaseni2021_ODPRZ, TSekce1_OBL_RV_2021, F_OBL_RV_2021_1::IXMLF_OBL_RV,
                              F_OBL_RV_2021_1::TXMLF_OBL_RV, F_OBL_RV>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    // Annex 2 ("p2_"), annex 3 on its two pages ("p3_", "p4_") and annex 4 ("p6_").
    static const TMrizka& MrizkaPrilohy2();
    static const TMrizka& MrizkaPrilohy3();
    static const TMrizka& MrizkaPrilohy3Pokracovani();
    static const TMrizka& MrizkaPrilohy4();


private:
    void p_OznacVyberPriloh(TfrxReport* pReport, IXMLNode* pPrilohyVyber);
    void p_VyplnPrilohy(TfrxReport* pReport);
    void p_VyplnPoznamkuP2(TfrxReport* pReport, IXMLNode* pVyber);
    void p_VyplnPrilohu3(TfrxReport* pReport, IXMLNode* pPriloha3);
    void p_VyplnOznameni(TfrxReport* pReport, IXMLNode* pOznameni);

};
