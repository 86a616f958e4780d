// The 2021 annual report of a producer of batteries and accumulators on their take-back
// (root "F_ODPRZ_BAT"): page 1 with the reporter, the way the obligation is fulfilled and
// table 2 (amounts placed on the market per group and type), table 3 (group 1 over three
// years), for each group the file selects its tables 4 to 6 (take-back and handling, the
// handling with partners as an in-memory table, recycling efficiencies), table 7 (the
// producers the report is filed for) and table 8 (attachments).
#pragma once

#include "years/2021/report/uHlaseni2021.h"

class TMrizka;

namespace F_ODPRZ_BAT_2021_1 {
class IXMLF_ODPRZ_BAT;
class IXMLOhlasovatelOdpRzBatOstatniTyp;
class IXMLZaSpravnostTyp;
}

class TSekce1_ODPRZ_BAT_2021 : public TSekce1_ODPRZ_2021
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override;

    F_ODPRZ_BAT_2021_1::IXMLOhlasovatelOdpRzBatOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODPRZ_BAT_2021_1::IXMLZaSpravnostTyp* FZaSpravnost = nullptr;
};

class THlaseni_F_ODPRZ_BAT_2021 : public THlaseni2021_ODPRZ
{
public:
    THlaseni_F_ODPRZ_BAT_2021(const QString& pXmlSouborCesta, TfrxDBDataset* pTab5Sk1DataSet,
                              TfrxDBDataset* pTab5Sk2DataSet, TfrxDBDataset* pTab5Sk3DataSet,
                              TfrxDBDataset* pTab7DataSet);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    TSekce1_ODPRZ_BAT_2021* Sekce1() const { return Sekce1Jako<TSekce1_ODPRZ_BAT_2021>(); }

    // The grids of tables 2 (below "sekce2"), 3 (group 1), 4 and 6 (a row per group, below the root).
    static const TMrizka& MrizkaTabulky2();
    static const TMrizka& MrizkaTabulky3();
    static const TMrizka& MrizkaTabulky4();
    static const TMrizka& MrizkaTabulky6();
    // The way the obligation is fulfilled, as printed.
    static QString p_TypHlaseni(const QString& pKod);

protected:
    std::unique_ptr<TSekce1_2021> p_VytvorSekci1() override;

private:
    void p_VyplnSkupiny(TfrxReport* pReport, TfrxDBDataset* pSk1, TfrxDBDataset* pSk2, TfrxDBDataset* pSk3);
    void p_VyplnTabulku5(IXMLNode* pSekce5, TfrxDBDataset* pDataSet);
    void p_VyplnSekci7(IXMLNode* pSekce7, TfrxDBDataset* pDataSet);
    void p_VyplnSekci8(TfrxReport* pReport, IXMLNode* pSekce8);
    void p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka);

    F_ODPRZ_BAT_2021_1::IXMLF_ODPRZ_BAT* FXmlObjekt_ODPRZ_BAT = nullptr;
    TfrxDBDataset* FTab5Sk1DataSet = nullptr;
    TfrxDBDataset* FTab5Sk2DataSet = nullptr;
    TfrxDBDataset* FTab5Sk3DataSet = nullptr;
    TfrxDBDataset* FTab7DataSet = nullptr;
};
