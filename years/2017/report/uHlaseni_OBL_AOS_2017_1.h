// The 2017 report of an authorised packaging company (root "F_OBL_AOS"), annual or for a
// quarter: the shared report of core/hlaseni/uOblAosHlaseni.h over the 2017 bindings. The
// 2017 printed form is the one of 2019 and 2020 (the two lists of "obalyAOS" with one
// decimal, the list of persons offered for saving, the note); its year prints as written when
// it is no number (Popis2017).
#pragma once

#include "core/hlaseni/uOblAosHlaseni.h"
#include "years/2017/bindings/F_OBL_AOS_2017_1.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_OBL_AOS_2017 : public TSekce1OblAos<TSekce1_ODPRZ_2017, F_OBL_AOS_2017_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_AOS_2017
    : public TFormularOblAos<THlaseni2017_ODPRZ, TSekce1_OBL_AOS_2017, F_OBL_AOS_2017_1::IXMLF_OBL_AOS,
                             F_OBL_AOS_2017_1::TXMLF_OBL_AOS>
{
public:
    using TFormularOblAos::TFormularOblAos;

protected:
    const OblAosHlaseni::TPopis& p_Popis() const override { return OblAosHlaseni::Popis2017(); }
};
