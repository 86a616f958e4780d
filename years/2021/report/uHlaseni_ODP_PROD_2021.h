// The 2021 waste production and handling report (root "F_ODP_PROD"): identification with
// the permit and municipal-collection lines (list 1), wastes produced and handled, one row
// per waste and handling (list 2), sludge composition, one page per sludge (list 3),
// landfill reserve, capacity and fees (list 4) and the municipality's waste system (list 5).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODP_PROD_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODP_PROD_2021 : public TSekce1Formular<TSekce1_ODP_2021, F_ODP_PROD_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODP_PROD_2021_1::IXMLSekce1Typ* pSekce) override;

    F_ODP_PROD_2021_1::IXMLOverovatelOdpOstatniTyp* FOverovatelOstatni = nullptr;
    F_ODP_PROD_2021_1::IXMLProvozovnaOdpProdOstatni2Typ* FProvozovnaOstatni = nullptr;
};

class THlaseniF_ODP_PROD_2021
    : public THlaseniFormular<THlaseni2021_ODP_PROD, TSekce1_ODP_PROD_2021, F_ODP_PROD_2021_1::IXMLF_ODP_PROD,
                              F_ODP_PROD_2021_1::TXMLF_ODP_PROD, F_ODP_PROD>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    // The description of a sludge subject's type code; empty for an unknown code.
    static QString p_VratPopisTypuSubjektu(const QString& pKod);

private:
    void p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet);
    void p_VyplnSekci3(TfrxReport* pReport, IXMLNode* pSekce3, TfrxDBDataset* pDataSet);
    void p_VyplnSekci4(TfrxReport* pReport, IXMLNode* pSekce4);
    void p_VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5);

    TfrxDBDataset* FOdpProdDataSet = Dataset(0);
    TfrxDBDataset* FOdpProdDataSetKaly = Dataset(1);
};
