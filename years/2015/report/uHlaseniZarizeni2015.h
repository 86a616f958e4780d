// The 2015 facility report (root "F_ODP_ZARIZENI"): the reporter with the legal bases of the
// facility (page 1), a facility under § 14(1) or an integrated permit (page 2), a facility
// under § 14(2) or a small one under § 33b(1) (page 3) and the lists of accepted wastes and
// handling codes (page 4). The sections fill as in every later year (uZarizeniHlaseni);
// page 1 comes from the section-1 records.
#pragma once

#include "years/2015/bindings/F_ODP_ZARIZENI_2015_1.h"
#include "years/2015/report/uHlaseni2015.h"

class TSekce1Zarizeni : public TSekce1
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    QString FKodUradu;
    bool FParagraf_14_1 = false;
    bool FParagraf_14_2 = false;
    bool FParagraf_33b_1 = false;
};

class THlaseniZarizeni2015
    : public THlaseniFormular2015<TSekce1Zarizeni, F_ODP_ZARIZENI_2015_1::IXMLF_ODP_ZARIZENI,
                                  F_ODP_ZARIZENI_2015_1::TXMLF_ODP_ZARIZENI, F_ODP_ZARIZENI>
{
public:
    using THlaseniFormular::THlaseniFormular;
    void p_VyplnReport(TfrxReport* pReport) override;

private:
    TfrxDBDataset* FSetZarizeniOdpady = Dataset(0);
    TfrxDBDataset* FSetZarizeniNakladani = Dataset(1);
};
