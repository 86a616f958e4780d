// The 2016 facility report (root "F_ODP_ZARIZENI"): identification and legal basis of the
// facility (page 1), a facility under § 14(1) or an integrated permit (page 2), a facility
// under § 14(2) or a small facility under § 33b(1) (sheet 3, page 3), a facility applying
// treated sludge (sheet 3b, page 4) and the lists of accepted wastes and handling codes
// (page 5). The form is the shared one of core/hlaseni/uZarizeniFormular.h over the 2016
// bindings, as the 2019 form is.
#pragma once

#include "core/hlaseni/uZarizeniFormular.h"
#include "years/2016/bindings/F_ODP_ZARIZENI_2016_2.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_ODP_ZARIZENI_2016_1
    : public TSekce1Zarizeni<TSekce1_2016, F_ODP_ZARIZENI_2016_2::IXMLSekce1Typ, F_ODP_ZARIZENI_2016_2::IXMLKrajskyUradTyp,
                             F_ODP_ZARIZENI_2016_2::IXMLZarizeniTyp>
{
};

class THlaseniF_ODP_ZARIZENI_2016_1
    : public TFormularZarizeni<THlaseni2016_ODPRZ, TSekce1_ODP_ZARIZENI_2016_1, F_ODP_ZARIZENI_2016_2::IXMLF_ODP_ZARIZENI,
                               F_ODP_ZARIZENI_2016_2::TXMLF_ODP_ZARIZENI>
{
public:
    using TFormularZarizeniRoku::TFormularZarizeniRoku;
};
