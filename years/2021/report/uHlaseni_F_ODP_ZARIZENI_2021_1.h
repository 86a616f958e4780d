// The 2021 facility report (root "F_ODP_ZARIZENI"): identification and legal basis of the
// facility (page 1), a facility under § 14(1) or an integrated permit (page 2), a facility
// under § 14(2) or a small facility under § 33b(1) (page 3), a facility applying treated
// sludge (page 4) and the lists of accepted wastes and handling codes (page 5).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODP_ZARIZENI_2021_1 : public TSekce1Formular<TSekce1_2021, F_ODP_ZARIZENI_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODP_ZARIZENI_2021_1::IXMLSekce1Typ* pSekce) override;

    F_ODP_ZARIZENI_2021_1::IXMLKrajskyUradTyp* FOverovatel = nullptr;
    F_ODP_ZARIZENI_2021_1::IXMLZarizeniTyp* FZarizeni = nullptr;
};

class THlaseniF_ODP_ZARIZENI_2021_1
    : public THlaseniFormular<THlaseni2021_ODPRZ, TSekce1_ODP_ZARIZENI_2021_1, F_ODP_ZARIZENI_2021_1::IXMLF_ODP_ZARIZENI,
                              F_ODP_ZARIZENI_2021_1::TXMLF_ODP_ZARIZENI, F_ODP_ZARIZENI>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

private:
    void p_VyplnSekci2(TfrxReport* pReport);
    void p_VyplnSekci3(TfrxReport* pReport);
    void p_VyplnSekci3b(TfrxReport* pReport);
    // What sections 3 and 3b fill alike, each into variables of its own sheet ("p3_",
    // "p3b_"); pSekce3b also picks the house-number form.
    void p_VyplnMisto(TfrxReport* pReport, IXMLNode* pSekce, bool pSekce3b);
    // The lists page: the wastes and handling codes of sections 3 and 3b, section 3 first.
    void p_VyplnSeznamy(TfrxReport* pReport, IXMLNode* pSekce3, IXMLNode* pSekce3b);

    TfrxDBDataset* FSetZarizeniOdpady = Dataset(0);
    TfrxDBDataset* FSetZarizeniNakladani = Dataset(1);
};
