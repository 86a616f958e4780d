// The 2021 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"):
// page 1 with the reporter and table 1 (equipment placed on the Czech market per group),
// tables 2 and 3 per reported group (amounts taken back, collected and handled, and the
// wastes handled with their partners, a detail table linked to its group row), table 4
// (recovery targets per group) and table 5 (the names of the separate annexes).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODPRZ_EL_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TMrizka;

namespace PartneriHlaseni {
class TPartneri;
}

class TSekce1_ODPRZ_EL_2021 : public TSekce1Formular<TSekce1_ODPRZ_2021, F_ODPRZ_EL_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODPRZ_EL_2021_1::IXMLSekce1Typ* pSekce) override;

    F_ODPRZ_EL_2021_1::IXMLOhlasovatelOdpRzElOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODPRZ_EL_2021_1::IXMLProvozovnaOdpRzElTyp* FProvozovna = nullptr;
    F_ODPRZ_EL_2021_1::IXMLProvozovnaOdpRzElOstatniTyp* FProvozovnaOstatni = nullptr;
};

class THlaseni_F_ODPRZ_EL_2021
    : public THlaseniFormular<THlaseni2021_ODPRZ, TSekce1_ODPRZ_EL_2021, F_ODPRZ_EL_2021_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2021_1::TXMLF_ODPRZ_EL, F_ODPRZ_EL>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    // The group key of "prefix_group" in lower case; "XXX" for any text without exactly one "_".
    static QString p_VratKodSkupiny(const QString& pText);
    // The text of the partner with that "partnerIndex" (kind, identification, name and
    // address); empty when there is none.
    static QString p_VratTextPartnera(const PartneriHlaseni::TPartneri& pPartneri, const QString& pPartnerIndex);

    // Table 1 (variables "Tab1Sk<group><column><unit>") and the amounts of table 2
    // (fields "<row>_T" / "<row>_KS").
    static const TMrizka& MrizkaTabulky1();
    static const TMrizka& MrizkaTabulky2();

private:
    void p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2);
    void p_VyplnSekci3(IXMLNode* pSekce3, TfrxDBDataset* pTab2DataSet, TfrxDBDataset* pTab3DataSet);
    void p_VyplnSekci4(IXMLNode* pSekce4, TfrxDBDataset* pTab4DataSet);
    void p_VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5);

    TfrxDBDataset* FTab2DataSet = Dataset(0);
    TfrxDBDataset* FTab3DataSet = Dataset(1);
    TfrxDBDataset* FTab4DataSet = Dataset(2);
};
