// The 2021 annual report of a producer of batteries and accumulators on their take-back
// (root "F_ODPRZ_BAT"): page 1 with the reporter, the way the obligation is fulfilled and
// table 2 (amounts placed on the market per group and type), table 3 (group 1 over three
// years), for each group the file selects its tables 4 to 6 (take-back and handling, the
// handling with partners as an in-memory table, recycling efficiencies), table 7 (the
// producers the report is filed for) and table 8 (attachments).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODPRZ_BAT_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TMrizka;

class TSekce1_ODPRZ_BAT_2021 : public TSekce1Formular<TSekce1_ODPRZ_2021, F_ODPRZ_BAT_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODPRZ_BAT_2021_1::IXMLSekce1Typ* pSekce) override;

    F_ODPRZ_BAT_2021_1::IXMLOhlasovatelOdpRzBatOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODPRZ_BAT_2021_1::IXMLZaSpravnostTyp* FZaSpravnost = nullptr;
};

class THlaseni_F_ODPRZ_BAT_2021
    : public THlaseniFormular<THlaseni2021_ODPRZ, TSekce1_ODPRZ_BAT_2021, F_ODPRZ_BAT_2021_1::IXMLF_ODPRZ_BAT,
                              F_ODPRZ_BAT_2021_1::TXMLF_ODPRZ_BAT, F_ODPRZ_BAT>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    // The grids of tables 2 (below "sekce2"), 3 (group 1), 4 and 6 (a row per group, below the root).
    static const TMrizka& MrizkaTabulky2();
    static const TMrizka& MrizkaTabulky3();
    static const TMrizka& MrizkaTabulky4();
    static const TMrizka& MrizkaTabulky6();
    // The way the obligation is fulfilled, as printed.
    static QString p_TypHlaseni(const QString& pKod);

private:
    void p_VyplnSkupiny(TfrxReport* pReport, TfrxDBDataset* pSk1, TfrxDBDataset* pSk2, TfrxDBDataset* pSk3);
    void p_VyplnTabulku5(IXMLNode* pSekce5, TfrxDBDataset* pDataSet);
    void p_VyplnSekci7(IXMLNode* pSekce7, TfrxDBDataset* pDataSet);
    void p_VyplnSekci8(TfrxReport* pReport, IXMLNode* pSekce8);
    void p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka);

    TfrxDBDataset* FTab5Sk1DataSet = Dataset(0);
    TfrxDBDataset* FTab5Sk2DataSet = Dataset(1);
    TfrxDBDataset* FTab5Sk3DataSet = Dataset(2);
    TfrxDBDataset* FTab7DataSet = Dataset(3);
};
