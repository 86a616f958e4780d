// The 2015 tyre take-back report (root "F_ODPRZ_PNEU"): the page-1 header with the notes and
// table 1 (tyres placed on the market, taken back and handled), table 2 (handover of taken-back
// tyres to partners, dataset "frxSetOdpPneuTab2") and the attachments of the annual report.
// Every amount prints exactly as the file writes it.
#pragma once

#include "years/2015/bindings/F_ODPRZ_PNEU_2015_1.h"
#include "years/2015/report/uHlaseni2015.h"

class TSekce1OdpadyPneu : public TSekce1
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    QString FPoznamky; // quoted
};

class THlaseniOdpadyPNEU2015
    : public THlaseniFormular2015<TSekce1OdpadyPneu, F_ODPRZ_PNEU_2015_1::IXMLF_ODPRZ_PNEU,
                                  F_ODPRZ_PNEU_2015_1::TXMLF_ODPRZ_PNEU, F_ODPRZ_PNEU>
{
public:
    using THlaseniFormular::THlaseniFormular;
    void p_VyplnReport(TfrxReport* pReport) override;

    // A partner of table 2: three lines "IČO, establishment, name", "street, house number",
    // "municipality code, municipality, post code" (" - " for a part the file leaves out),
    // or a foreign one's country code and name.
    static QString PopisPartnera(IXMLNode* pPartner);

private:
    void p_VyplnTabulku2(IXMLNode* pTabulka2);

    TfrxDBDataset* FSetTab2 = Dataset(0);
};
