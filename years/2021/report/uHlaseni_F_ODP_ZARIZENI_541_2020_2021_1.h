// The 2021 facility report under act 541/2020 (root "F_ODP_ZARIZENI_541_2020"): the
// identification with the kind of facility and its annex-4 sub-identification (page 1), a
// facility under a permit of § 21(2) or an integrated permit (page 2), a facility of annex 4
// or a small facility (page 3) and the lists of accepted wastes and handling codes (page 4).
// The form is the shared one of core/hlaseni/uZarizeniFormular.h over the 2021 bindings.
#pragma once

#include "core/hlaseni/uZarizeniFormular.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_541_2020_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODP_ZARIZENI_541_2020_2021_1
    : public TSekce1Zarizeni<TSekce1_2021, F_ODP_ZARIZENI_541_2020_2021_1::IXMLSekce1Typ,
                             F_ODP_ZARIZENI_541_2020_2021_1::IXMLKrajskyUradTyp, F_ODP_ZARIZENI_541_2020_2021_1::IXMLZarizeniTyp>
{
};

class THlaseniF_ODP_ZARIZENI_541_2020_2021_1
    : public TFormularZarizeni541<THlaseni2021_ODPRZ, TSekce1_ODP_ZARIZENI_541_2020_2021_1,
                                  F_ODP_ZARIZENI_541_2020_2021_1::IXMLF_ODP_ZARIZENI_541_2020,
                                  F_ODP_ZARIZENI_541_2020_2021_1::TXMLF_ODP_ZARIZENI_541_2020>
{
public:
    using TFormularZarizeniRoku::TFormularZarizeniRoku;
};
