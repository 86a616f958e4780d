// The 2017 facility report (root "F_ODP_ZARIZENI"): identification and legal basis of the
// facility (page 1), a facility under § 14(1) or an integrated permit (page 2), a facility
// under § 14(2) or a small facility under § 33b(1) (sheet 3a, page 3), a facility applying
// treated sludge (sheet 3b, page 4) and the lists of accepted wastes and handling codes
// (page 5). The form is the shared one of core/hlaseni/uZarizeniFormular.h over the 2017
// bindings.
#pragma once

#include "core/hlaseni/uZarizeniFormular.h"
#include "years/2017/bindings/F_ODP_ZARIZENI_2017_1.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_ODP_ZARIZENI_2017_1
    : public TSekce1Zarizeni<TSekce1_2017, F_ODP_ZARIZENI_2017_1::IXMLSekce1Typ, F_ODP_ZARIZENI_2017_1::IXMLKrajskyUradTyp,
                             F_ODP_ZARIZENI_2017_1::IXMLZarizeniTyp>
{
};

class THlaseniF_ODP_ZARIZENI_2017_1
    : public TFormularZarizeni<THlaseni2017_ODPRZ, TSekce1_ODP_ZARIZENI_2017_1, F_ODP_ZARIZENI_2017_1::IXMLF_ODP_ZARIZENI,
                               F_ODP_ZARIZENI_2017_1::TXMLF_ODP_ZARIZENI>
{
public:
    using TFormularZarizeniRoku::TFormularZarizeniRoku;
};
