// The 2021 community composting report (root "F_ODP_KOMPOST"): identification of the
// operator and of the composting site with the municipalities it serves (list 1) and the
// amounts of plant residues taken in, one row per amount with the municipality it came
// from (list 2). Its basic data stand in "sekceZakladniUdaje" instead of "sekce1".
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODP_KOMPOST_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

namespace F_ODP_common_2021_1 {
class IXMLProvozovnaOdpPouzeIcpTyp;
}

class TSekce1_F_ODP_KOMPOST_2021_1 : public TSekce1Formular<TSekce1_ODP_2021, F_ODP_KOMPOST_2021_1::IXMLSekceZakladniUdajeTyp>
{
public:
    void p_NactiFormular(F_ODP_KOMPOST_2021_1::IXMLSekceZakladniUdajeTyp* pSekce) override;

    // The form's own variants; they hide the parent's fields of the same names.
    F_ODP_KOMPOST_2021_1::IXMLOhlasovatelOdpKompostOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODP_common_2021_1::IXMLProvozovnaOdpPouzeIcpTyp* FProvozovna = nullptr;
};

class THlaseni_F_ODP_KOMPOST_2021_1
    : public THlaseniFormular<THlaseni2021_ODP_PROD, TSekce1_F_ODP_KOMPOST_2021_1, F_ODP_KOMPOST_2021_1::IXMLF_ODP_KOMPOST,
                              F_ODP_KOMPOST_2021_1::TXMLF_ODP_KOMPOST, F_ODP_KOMPOST>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

protected:
    // Section 1 of this form is "sekceZakladniUdaje".
    IXMLNode* p_Sekce1Uzel() override { return FKoren->Get_SekceZakladniUdaje(); }

private:
    void p_VyplnMnozstvi(TfrxReport* pReport, IXMLNode* pSekce, TfrxDBDataset* pDataSet);
    void p_VyplnObce(TfrxReport* pReport, IXMLNode* pObce, TfrxDBDataset* pDataSet);

    TfrxDBDataset* FSetMnozstvi = Dataset(0);
    TfrxDBDataset* FSetObce = Dataset(1);
};
