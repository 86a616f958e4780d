// The 2018 facility report (root "F_ODP_ZARIZENI"): identification and legal basis of the
// facility (page 1), a facility under § 14(1) or an integrated permit (page 2), a facility
// under § 14(2) or a small facility under § 33b(1) (sheet 3a, page 3), a facility applying
// treated sludge (sheet 3b, page 4) and the lists of accepted wastes and handling codes
// (page 5). The form is the shared one of core/hlaseni/uZarizeniFormular.h over the 2018
// bindings, printed on the 2019 template.
#pragma once

#include "core/hlaseni/uZarizeniFormular.h"
#include "years/2018/bindings/F_ODP_ZARIZENI_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_ODP_ZARIZENI_2018_1
    : public TSekce1Zarizeni<TSekce1_2018, F_ODP_ZARIZENI_2018_1::IXMLSekce1Typ, F_ODP_ZARIZENI_2018_1::IXMLKrajskyUradTyp,
                             F_ODP_ZARIZENI_2018_1::IXMLZarizeniTyp>
{
};

class THlaseniF_ODP_ZARIZENI_2018_1
    : public TFormularZarizeni<THlaseni2018_ODPRZ, TSekce1_ODP_ZARIZENI_2018_1, F_ODP_ZARIZENI_2018_1::IXMLF_ODP_ZARIZENI,
                               F_ODP_ZARIZENI_2018_1::TXMLF_ODP_ZARIZENI>
{
public:
    using TFormularZarizeniRoku::TFormularZarizeniRoku;
};
