// The 2015 battery take-back report (root "F_ODPRZ_BAT"): page 1 with the reporter, the way
// the obligation is fulfilled and table 2 (amounts placed on the market per group), for each
// group the file selects ("vyber1" to "vyber3") table 3 (group 1 only, three years), table 4
// (take-back and handling), table 5 (handling with partners, an in-memory table) and table 6
// (recycling efficiency), then table 7 (the producers the report is filed for) and table 8
// (attachments). Every amount prints exactly as the file writes it; tables 5 and 7 are the
// shared battery tables with that value rule.
#pragma once

#include "years/2015/bindings/F_ODPRZ_BAT_2015_1.h"
#include "years/2015/report/uHlaseni2015.h"

class TMrizka;

class TSekce1OdpadyBat : public TSekce1
{
public:
    // Also the person answering for the report and the way of fulfilment; an empty way
    // makes the section incomplete.
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    QString FZaSpravnostOdpovida;
    QString FZpusobPlneniPovinnosti;
};

class THlaseniOdpadyBAT2015
    : public THlaseniFormular2015<TSekce1OdpadyBat, F_ODPRZ_BAT_2015_1::IXMLF_ODPRZ_BAT,
                                  F_ODPRZ_BAT_2015_1::TXMLF_ODPRZ_BAT, F_ODPRZ_BAT>
{
public:
    using THlaseniFormular::THlaseniFormular;
    void p_VyplnReport(TfrxReport* pReport) override;

    // The grids of the form: table 2 (below "sekce2"), table 3 (group 1), tables 4 and 6 (a
    // row per group, below the root).
    static const TMrizka& MrizkaTabulky2();
    static const TMrizka& MrizkaTabulky3();
    static const TMrizka& MrizkaTabulky4();
    static const TMrizka& MrizkaTabulky6();

private:
    TfrxDBDataset* FSetTab5Sk1 = Dataset(0);
    TfrxDBDataset* FSetTab5Sk2 = Dataset(1);
    TfrxDBDataset* FSetTab5Sk3 = Dataset(2);
    TfrxDBDataset* FSetTab7 = Dataset(3);
};
