// The 2021 facility report under act 541/2020 (root "F_ODP_ZARIZENI_541_2020"): the
// identification with the kind of facility and its annex-4 sub-identification (page 1), a
// facility under a permit of § 21(2) or an integrated permit (page 2), a facility of annex 4
// or a small facility (page 3) and the lists of accepted wastes and handling codes (page 4).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_541_2020_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODP_ZARIZENI_541_2020_2021_1 : public TSekce1Formular<TSekce1_2021, F_ODP_ZARIZENI_541_2020_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODP_ZARIZENI_541_2020_2021_1::IXMLSekce1Typ* pSekce) override;

    F_ODP_ZARIZENI_541_2020_2021_1::IXMLKrajskyUradTyp* FOverovatel = nullptr;
    F_ODP_ZARIZENI_541_2020_2021_1::IXMLZarizeniTyp* FZarizeni = nullptr;
    // 1 when the facility was supported from the environment operational programme; a
    // missing or empty element counts as 0.
    qint16 FZarizeniPodporeneOpzp = 0;
};

class THlaseniF_ODP_ZARIZENI_541_2020_2021_1
    : public THlaseniFormular<THlaseni2021_ODPRZ, TSekce1_ODP_ZARIZENI_541_2020_2021_1, F_ODP_ZARIZENI_541_2020_2021_1::IXMLF_ODP_ZARIZENI_541_2020,
                              F_ODP_ZARIZENI_541_2020_2021_1::TXMLF_ODP_ZARIZENI_541_2020, F_ODP_ZARIZENI_541_2020>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

private:
    void p_VyplnSekci2(TfrxReport* pReport);
    void p_VyplnSekci3(TfrxReport* pReport, TfrxDBDataset* pOdpady, TfrxDBDataset* pNakladani);

    TfrxDBDataset* FSetZarizeniOdpady = Dataset(0);
    TfrxDBDataset* FSetZarizeniNakladani = Dataset(1);
};
