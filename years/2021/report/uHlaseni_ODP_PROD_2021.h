// The 2021 waste production and handling report (root "F_ODP_PROD"): identification with
// the permit and municipal-collection lines (list 1), wastes produced and handled, one row
// per waste and handling (list 2), sludge composition, one page per sludge (list 3),
// landfill reserve, capacity and fees (list 4) and the municipality's waste system (list 5).
#pragma once

#include "years/2021/report/uHlaseni2021.h"

namespace F_ODP_PROD_2021_1 {
class IXMLF_ODP_PROD;
class IXMLOverovatelOdpOstatniTyp;
class IXMLProvozovnaOdpProdOstatni2Typ;
}

class TSekce1_ODP_PROD_2021 : public TSekce1_ODP_2021
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    F_ODP_PROD_2021_1::IXMLOverovatelOdpOstatniTyp* FOverovatelOstatni = nullptr;
    F_ODP_PROD_2021_1::IXMLProvozovnaOdpProdOstatni2Typ* FProvozovnaOstatni = nullptr;
};

class THlaseniF_ODP_PROD_2021 : public THlaseni2021_ODP_PROD
{
public:
    THlaseniF_ODP_PROD_2021(const QString& pXmlSouborCesta, TfrxDBDataset* pOdpProdDataSet,
                            TfrxDBDataset* pOdpProdDataSetKaly);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    TSekce1_ODP_PROD_2021* Sekce1() const { return Sekce1Jako<TSekce1_ODP_PROD_2021>(); }

    // The description of a sludge subject's type code; empty for an unknown code.
    static QString p_VratPopisTypuSubjektu(const QString& pKod);

protected:
    std::unique_ptr<TSekce1_2021> p_VytvorSekci1() override;

private:
    void p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet);
    void p_VyplnSekci3(TfrxReport* pReport, IXMLNode* pSekce3, TfrxDBDataset* pDataSet);
    void p_VyplnSekci4(TfrxReport* pReport, IXMLNode* pSekce4);
    void p_VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5);

    F_ODP_PROD_2021_1::IXMLF_ODP_PROD* FXmlObjekt_ODP_PROD = nullptr;
    TfrxDBDataset* FOdpProdDataSet = nullptr;
    TfrxDBDataset* FOdpProdDataSetKaly = nullptr;
};
