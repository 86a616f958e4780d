// The 2021 facility report under act 541/2020 (root "F_ODP_ZARIZENI_541_2020"): the
// identification with the kind of facility and its annex-4 sub-identification (page 1), a
// facility under a permit of § 21(2) or an integrated permit (page 2), a facility of annex 4
// or a small facility (page 3) and the lists of accepted wastes and handling codes (page 4).
#pragma once

#include "years/2021/report/uHlaseni2021.h"

namespace F_ODP_ZARIZENI_541_2020_2021_1 {
class IXMLF_ODP_ZARIZENI_541_2020;
class IXMLKrajskyUradTyp;
class IXMLZarizeniTyp;
}

class TSekce1_ODP_ZARIZENI_541_2020_2021_1 : public TSekce1_2021
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    F_ODP_ZARIZENI_541_2020_2021_1::IXMLKrajskyUradTyp* FOverovatel = nullptr;
    F_ODP_ZARIZENI_541_2020_2021_1::IXMLZarizeniTyp* FZarizeni = nullptr;
    // 1 when the facility was supported from the environment operational programme; a
    // missing or empty element counts as 0.
    qint16 FZarizeniPodporeneOpzp = 0;
};

class THlaseniF_ODP_ZARIZENI_541_2020_2021_1 : public THlaseni2021_ODPRZ
{
public:
    THlaseniF_ODP_ZARIZENI_541_2020_2021_1(const QString& pXmlSouborCesta, TfrxDBDataset* pZarizeniOdpadyDataSet,
                                           TfrxDBDataset* pZarizeniNakladaniDataSet);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    TSekce1_ODP_ZARIZENI_541_2020_2021_1* Sekce1() const
    {
        return Sekce1Jako<TSekce1_ODP_ZARIZENI_541_2020_2021_1>();
    }

protected:
    std::unique_ptr<TSekce1_2021> p_VytvorSekci1() override;

private:
    void p_VyplnSekci2(TfrxReport* pReport);
    void p_VyplnSekci3(TfrxReport* pReport, TfrxDBDataset* pOdpady, TfrxDBDataset* pNakladani);

    F_ODP_ZARIZENI_541_2020_2021_1::IXMLF_ODP_ZARIZENI_541_2020* FXmlObjekt_ODP_ZARIZENI = nullptr;
    TfrxDBDataset* FSetZarizeniOdpady = nullptr;
    TfrxDBDataset* FSetZarizeniNakladani = nullptr;
};
