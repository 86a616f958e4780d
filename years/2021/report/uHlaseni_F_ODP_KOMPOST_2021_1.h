// The 2021 community composting report (root "F_ODP_KOMPOST"): identification of the
// operator and of the composting site with the municipalities it serves (list 1) and the
// amounts of plant residues taken in, one row per amount with the municipality it came
// from (list 2). Its basic data stand in "sekceZakladniUdaje" instead of "sekce1".
#pragma once

#include "years/2021/report/uHlaseni2021.h"

namespace F_ODP_KOMPOST_2021_1 {
class IXMLF_ODP_KOMPOST;
class IXMLOhlasovatelOdpKompostOstatniTyp;
}
namespace F_ODP_common_2021_1 {
class IXMLProvozovnaOdpPouzeIcpTyp;
}

class TSekce1_F_ODP_KOMPOST_2021_1 : public TSekce1_ODP_2021
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    // The form's own variants; they hide the parent's fields of the same names.
    F_ODP_KOMPOST_2021_1::IXMLOhlasovatelOdpKompostOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODP_common_2021_1::IXMLProvozovnaOdpPouzeIcpTyp* FProvozovna = nullptr;
};

class THlaseni_F_ODP_KOMPOST_2021_1 : public THlaseni2021_ODP_PROD
{
public:
    THlaseni_F_ODP_KOMPOST_2021_1(const QString& pXmlSouborCesta, TfrxDBDataset* pSetMnozstvi, TfrxDBDataset* pSetObce);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    TSekce1_F_ODP_KOMPOST_2021_1* Sekce1() const { return Sekce1Jako<TSekce1_F_ODP_KOMPOST_2021_1>(); }

protected:
    std::unique_ptr<TSekce1_2021> p_VytvorSekci1() override;

private:
    void p_VyplnMnozstvi(TfrxReport* pReport, IXMLNode* pSekce, TfrxDBDataset* pDataSet);
    void p_VyplnObce(TfrxReport* pReport, IXMLNode* pObce, TfrxDBDataset* pDataSet);

    F_ODP_KOMPOST_2021_1::IXMLF_ODP_KOMPOST* FXmlObjekt_F_ODP_KOMPOST_2021_1 = nullptr;
    TfrxDBDataset* FSetMnozstvi = nullptr;
    TfrxDBDataset* FSetObce = nullptr;
};
