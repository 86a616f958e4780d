// The 2015 electrical-equipment take-back report (root "F_ODPRZ_EL"): page 1 with the
// reporter, its registration number and table 1 (equipment placed on the market per group,
// with the check boxes of the chosen groups), tables 2 and 3 per reported group (taken back,
// collected and handled, and the wastes with their partners), table 4 (treatment results) and
// the attachments. The form is the shared electrical-equipment filler over the twelve 2015
// groups, with every amount printed exactly as the file writes it.
#pragma once

#include "years/2015/bindings/F_ODPRZ_EL_2015_1.h"
#include "years/2015/report/uHlaseni2015.h"

class TMrizka;

class TSekce1OdpadyEl : public TSekce1
{
public:
    // Also the person answering for the report, the registration number (the producer's, or
    // else the collective system operator's: an empty one makes the section incomplete),
    // the municipality with extended powers and the CZ-NACE.
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    QString FZaSpravnostOdpovida;
    bool FVyrobce = false;
    QString FEvidencniCislo;
    QString FOrp; // as the file writes it; empty when it is not there
    QString FZuj;
    QString FCzNACE;
};

class THlaseniOdpadyEL2015
    : public THlaseniFormular2015<TSekce1OdpadyEl, F_ODPRZ_EL_2015_1::IXMLF_ODPRZ_EL, F_ODPRZ_EL_2015_1::TXMLF_ODPRZ_EL,
                                  F_ODPRZ_EL>
{
public:
    using THlaseniFormular::THlaseniFormular;
    void p_VyplnReport(TfrxReport* pReport) override;

    // The twelve equipment groups of 2015 ("1" to "10" with "4a", "4b", "5a").
    static const std::vector<QString>& Skupiny();
    // Table 1 (variables "Tab1Sk<group><column><unit>"), the amounts of table 2 and table 4.
    static const TMrizka& MrizkaTabulky1();
    static const TMrizka& MrizkaTabulky2();
    static const TMrizka& MrizkaTabulky4();

private:
    TfrxDBDataset* FSetTab2 = Dataset(0);
    TfrxDBDataset* FSetTab3 = Dataset(1);
    TfrxDBDataset* FSetTab4 = Dataset(2);
};
