// The 2020 facility report (root "F_ODP_ZARIZENI"): identification and legal basis of the
// facility (page 1), a facility under § 14(1) or an integrated permit (page 2), a facility
// under § 14(2) or a small facility under § 33b(1) (sheet 3a, page 3), a facility applying
// treated sludge (sheet 3b, page 4) and the lists of accepted wastes and handling codes
// (page 5), whose rows name their sheet when the file has both. The form is the shared one
// of core/hlaseni/uZarizeniFormular.h over the 2020 bindings.
#pragma once

#include "core/hlaseni/uZarizeniFormular.h"
#include "years/2020/bindings/F_ODP_ZARIZENI_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODP_ZARIZENI_2020_1
    : public TSekce1Zarizeni<TSekce1_2020, F_ODP_ZARIZENI_2020_1::IXMLSekce1Typ, F_ODP_ZARIZENI_2020_1::IXMLKrajskyUradTyp,
                             F_ODP_ZARIZENI_2020_1::IXMLZarizeniTyp>
{
};

class THlaseniF_ODP_ZARIZENI_2020_1
    : public TFormularZarizeni<THlaseni2020_ODPRZ, TSekce1_ODP_ZARIZENI_2020_1, F_ODP_ZARIZENI_2020_1::IXMLF_ODP_ZARIZENI,
                               F_ODP_ZARIZENI_2020_1::TXMLF_ODP_ZARIZENI>
{
public:
    using TFormularZarizeniRoku::TFormularZarizeniRoku;

protected:
    bool p_ListyVRadcich() const override { return true; }
};
