// The 2019 report of a waste carrier (root "F_ODP_DO"): one page with the regional
// authority, the carrier's identification and address, who filled the report in and the
// dates of the carrier's activity. The form is the shared one of
// core/hlaseni/uDopravciHlaseni.h over the 2019 bindings; its captions follow the reporter's
// kind alone.
#pragma once

#include "core/hlaseni/uDopravciHlaseni.h"
#include "years/2019/bindings/F_ODP_DO_2019_1.h"
#include "years/2019/report/uHlaseni2019.h"

class TSekce1_ODP_DO_2019_1
    : public TSekce1Dopravce<TSekce1_2019, F_ODP_DO_2019_1::IXMLSekce1Typ, F_ODP_DO_2019_1::IXMLKrajskyUradTyp>
{
};

class THlaseni_F_ODP_DO_2019_1
    : public TFormularDo<THlaseni2019, TSekce1_ODP_DO_2019_1, F_ODP_DO_2019_1::IXMLF_ODP_DO, F_ODP_DO_2019_1::TXMLF_ODP_DO>
{
public:
    using TFormularDopravciRoku::TFormularDopravciRoku;
};
