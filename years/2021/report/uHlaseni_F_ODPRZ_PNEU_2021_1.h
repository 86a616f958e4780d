// The 2021 annual report on the take-back of tyres (root "F_ODPRZ_PNEU"): page 1 with the
// obliged person or the collective system operator, its register numbers and notes and
// table 1 (tyres placed on the market, taken back and handled), page 2 with table 2 (waste
// tyres handed over with the partners who took them) and page 3 with table 3 (attachments).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODPRZ_PNEU_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TMrizka;

class TSekce1_ODPRZ_PNEU_2021 : public TSekce1Formular<TSekce1_ODPRZ_2021, F_ODPRZ_PNEU_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODPRZ_PNEU_2021_1::IXMLSekce1Typ* pSekce) override;

    F_ODPRZ_PNEU_2021_1::IXMLOhlasovatelOdpRzPneuOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODPRZ_PNEU_2021_1::IXMLProvozovnaOdpRzPneuTyp* FProvozovna = nullptr;
    QString FPoznamky;
};

class THlaseni_F_ODPRZ_PNEU_2021
    : public THlaseniFormular<THlaseni2021_ODPRZ, TSekce1_ODPRZ_PNEU_2021, F_ODPRZ_PNEU_2021_1::IXMLF_ODPRZ_PNEU,
                              F_ODPRZ_PNEU_2021_1::TXMLF_ODPRZ_PNEU, F_ODPRZ_PNEU>
{
public:
    using THlaseniFormular::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override;
    void p_VyplnSekci1(TfrxReport* pReport) override;

    // Table 1: the variables "Tab1<column>" below "tabulka1".
    static const TMrizka& MrizkaTabulky1();
    // A Czech partner company in three lines: identification numbers and name, street and
    // house number, municipality code, municipality and post code.
    static QString p_VratTextSubjektu(IXMLNode* pSubjekt);

private:
    void p_VyplnTabulku2(IXMLNode* pTabulka2, TfrxDBDataset* pDataSet);
    void p_VyplnSekci3(TfrxReport* pReport, IXMLNode* pSekce3);

    TfrxDBDataset* FTab2DataSet = Dataset(0);
};
