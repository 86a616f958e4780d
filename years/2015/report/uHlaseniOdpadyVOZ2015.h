// The 2015 vehicle take-back report (root "F_ODPRZ_VOZ"): the page-1 header with the producer
// or accredited representative check box, and on page 2 one block per vehicle make (table 1)
// with its exports by country and their total (table 2, the block's detail rows). Every
// amount prints exactly as the file writes it.
#pragma once

#include "years/2015/bindings/F_ODPRZ_VOZ_2015_1.h"
#include "years/2015/report/uHlaseni2015.h"

class TMrizka;

class TSekce1OdpadyVoz : public TSekce1
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    bool FVyrobce = false; // the reporter is the producer ("VYROBCE"), else a representative
};

class THlaseniOdpadyVOZ2015
    : public THlaseniFormular2015<TSekce1OdpadyVoz, F_ODPRZ_VOZ_2015_1::IXMLF_ODPRZ_VOZ,
                                  F_ODPRZ_VOZ_2015_1::TXMLF_ODPRZ_VOZ, F_ODPRZ_VOZ>
{
public:
    using THlaseniFormular::THlaseniFormular;
    void p_VyplnReport(TfrxReport* pReport) override;

    // Table 1 (a make's amounts, fields named by the column suffixes) and the four values of
    // a table-2 row.
    static const TMrizka& MrizkaTabulky1();
    static const TMrizka& MrizkaTabulky2();

private:
    void p_VyplnSekci2(IXMLNode* pSekce2);

    TfrxDBDataset* FSetTab1 = Dataset(0);
    TfrxDBDataset* FSetTab2 = Dataset(1);
};
