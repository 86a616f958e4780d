// The 2018 report of an authorised packaging company (root "F_OBL_AOS"), annual or for a
// quarter: the shared report of core/hlaseni/uOblAosHlaseni.h over the 2018 bindings, printed
// as the form of 2019 and 2020 (the two lists of "obalyAOS" with one decimal, the list of
// persons offered for saving, the note).
#pragma once

#include "core/hlaseni/uOblAosHlaseni.h"
#include "years/2018/bindings/F_OBL_AOS_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_OBL_AOS_2018 : public TSekce1OblAos<TSekce1_ODPRZ_2018, F_OBL_AOS_2018_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_AOS_2018
    : public TFormularOblAos<THlaseni2018_ODPRZ, TSekce1_OBL_AOS_2018, F_OBL_AOS_2018_1::IXMLF_OBL_AOS,
                             F_OBL_AOS_2018_1::TXMLF_OBL_AOS>
{
public:
    using TFormularOblAos::TFormularOblAos;

protected:
    const OblAosHlaseni::TPopis& p_Popis() const override { return OblAosHlaseni::Popis2019(); }
};
