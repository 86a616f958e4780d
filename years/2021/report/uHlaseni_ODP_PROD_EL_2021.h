// The 2021 report on the processing, recovery and disposal of waste electrical equipment
// with the operator's waste production (root "F_ODP_PROD_EL"): identification of the
// authorised person (list 1) and one row per waste and handling with its equipment group
// (list 2).
#pragma once

#include "years/2021/report/uHlaseni2021.h"

namespace F_ODP_PROD_EL_2021_1 {
class IXMLF_ODP_PROD_EL;
class IXMLOverovatelOdpOstatniTyp;
}
namespace F_ODP_common_2021_1 {
class IXMLProvozovnaOdpProdOstatniTyp;
}

class TSekce1_ODP_PROD_EL_2021 : public TSekce1_ODP_AV_EL_2021
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    F_ODP_PROD_EL_2021_1::IXMLOverovatelOdpOstatniTyp* FOverovatelOstatni = nullptr;
    F_ODP_common_2021_1::IXMLProvozovnaOdpProdOstatniTyp* FProvozovnaOstatni = nullptr;
};

class THlaseniF_ODP_PROD_EL_2021 : public THlaseni2021_ODP_PROD
{
public:
    THlaseniF_ODP_PROD_EL_2021(const QString& pXmlSouborCesta, TfrxDBDataset* pOdpProdDataSet);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    TSekce1_ODP_PROD_EL_2021* Sekce1() const { return Sekce1Jako<TSekce1_ODP_PROD_EL_2021>(); }

protected:
    std::unique_ptr<TSekce1_2021> p_VytvorSekci1() override;

private:
    void p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet);

    F_ODP_PROD_EL_2021_1::IXMLF_ODP_PROD_EL* FXmlObjekt_ODP_PROD_EL = nullptr;
    TfrxDBDataset* FOdpProdDataSet = nullptr;
};
