// The 2020 report of an authorised packaging company (root "F_OBL_AOS"), annual or for a
// quarter: the shared report of core/hlaseni/uOblAosHlaseni.h over the 2020 bindings, printed
// as the form of 2019 and 2020 (the two lists of "obalyAOS" with one decimal, the list of
// persons offered for saving, the note).
#pragma once

#include "core/hlaseni/uOblAosHlaseni.h"
#include "years/2020/bindings/F_OBL_AOS_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_OBL_AOS_2020 : public TSekce1OblAos<TSekce1_ODPRZ_2020, F_OBL_AOS_2020_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_AOS_2020
    : public TFormularOblAos<THlaseni2020_ODPRZ, TSekce1_OBL_AOS_2020, F_OBL_AOS_2020_1::IXMLF_OBL_AOS,
                             F_OBL_AOS_2020_1::TXMLF_OBL_AOS>
{
public:
    using TFormularOblAos::TFormularOblAos;

protected:
    const OblAosHlaseni::TPopis& p_Popis() const override { return OblAosHlaseni::Popis2019(); }
};
