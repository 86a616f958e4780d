// The 2021 end-of-life vehicle report (root "F_ODP_PROD_AV"): identification of the
// authorised person (list 1), selected end-of-life vehicles, their parts and the wastes made
// of them (list 2), other vehicles and the operator's other waste production (list 3),
// handling of materials from selected vehicles and the recovery targets (list 4) and the
// shredder annex (list 5).
#pragma once

#include "years/2021/report/uHlaseni2021.h"

namespace F_ODP_PROD_AV_2021_1 {
class IXMLF_ODP_PROD_AV;
class IXMLOverovatelOdpOstatniTyp;
}
namespace F_ODP_common_2021_1 {
class IXMLProvozovnaOdpProdOstatniTyp;
}

class TSekce1_ODP_PROD_AV_2021 : public TSekce1_ODP_AV_EL_2021
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    F_ODP_PROD_AV_2021_1::IXMLOverovatelOdpOstatniTyp* FOverovatelOstatni = nullptr;
    F_ODP_common_2021_1::IXMLProvozovnaOdpProdOstatniTyp* FProvozovnaOstatni = nullptr;
};

class THlaseniF_ODP_PROD_AV_2021 : public THlaseni2021_ODP_PROD
{
public:
    THlaseniF_ODP_PROD_AV_2021(const QString& pXmlSouborCesta, TfrxDBDataset* pOdpProdDataSet,
                               TfrxDBDataset* pOdpProdAvDataSet);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    TSekce1_ODP_PROD_AV_2021* Sekce1() const { return Sekce1Jako<TSekce1_ODP_PROD_AV_2021>(); }

protected:
    std::unique_ptr<TSekce1_2021> p_VytvorSekci1() override;

private:
    void p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2);
    void p_VyplnSekci4(TfrxReport* pReport, IXMLNode* pSekce4);
    void p_VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5);

    F_ODP_PROD_AV_2021_1::IXMLF_ODP_PROD_AV* FXmlObjekt_ODP_PROD_AV = nullptr;
    TfrxDBDataset* FOdpProdDataSet = nullptr;   // list 3
    TfrxDBDataset* FOdpProdAvDataSet = nullptr; // list 2
};
