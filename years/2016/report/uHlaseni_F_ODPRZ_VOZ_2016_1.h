// The 2016 annual report of producers and authorised representatives of selected vehicles
// (root "F_ODPRZ_VOZ"): page 1 the take-back header with the producer or representative box,
// page 2 one block per vehicle make (table 1) with its exports by country and their total
// (table 2, the block's detail rows).
//
// Table 2 is linked to its block by the block's position in the file, not by the make's
// "poradoveCislo": two makes with the same number (or none) both print, each with its own
// exports and the number as the file writes it.
#pragma once

#include "years/2016/bindings/F_ODPRZ_VOZ_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TMrizka;

class TSekce1_ODPRZ_VOZ_2016 : public TSekce1Formular<TSekce1_ODPRZ_2016, F_ODPRZ_VOZ_2016_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODPRZ_VOZ_2016_1::IXMLSekce1Typ* pSekce) override
    {
        FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
    }

    F_ODPRZ_VOZ_2016_1::IXMLOhlasovatelOdpRzVozOstatniTyp* FOhlasovatelOstatni = nullptr;
};

class THlaseni_F_ODPRZ_VOZ_2016
    : public THlaseniFormular<THlaseni2016_ODPRZ, TSekce1_ODPRZ_VOZ_2016, F_ODPRZ_VOZ_2016_1::IXMLF_ODPRZ_VOZ,
                              F_ODPRZ_VOZ_2016_1::TXMLF_ODPRZ_VOZ, F_ODPRZ_VOZ>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    // The amounts of a make's block: pieces and tonnes of the five counts, the tonnes of the
    // six ways of handling.
    static const TMrizka& MrizkaMnozstvi();
    static const TMrizka& MrizkaNakladani();

private:
    void p_VyplnSekci2(IXMLNode* pSekce2);
};
