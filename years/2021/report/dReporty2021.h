// The template module of the 2021 schema set: one report per form and the dataset
// components through which the form classes hand their in-memory tables to the reports,
// all as resources/reports/TdmReporty2021/module.xml declares them. Destroying the module
// frees every table attached to its components, each table once.
#pragma once

#include "platform/report/ReportDataModule.h"

class TfrxDBDataset;
class TfrxReport;

class TdmReporty2021 : public TReportDataModule
{
public:
    // Creates the components; EReportError when the module description is broken.
    TdmReporty2021();
    ~TdmReporty2021() override;

    // Reports of the forms are asked for by name (Report), which loads their templates.

    // Dataset components (the module's order; the user names are how templates name them).
    TfrxDBDataset* frxSetZarizeniOdpady = nullptr;
    TfrxDBDataset* frxSetZarizeniNakladani = nullptr;
    TfrxDBDataset* frxsetOdpProd = nullptr;
    TfrxDBDataset* frxSetOdpProd_Kaly = nullptr;
    TfrxDBDataset* frxSetODPRZ_PNEU_Tab2 = nullptr;
    TfrxDBDataset* frxSetODPRZ_EL_Tab3 = nullptr;
    TfrxDBDataset* frxSetODPRZ_EL_Tab2 = nullptr;
    TfrxDBDataset* frxSetODPRZ_EL_Tab4 = nullptr;
    TfrxDBDataset* frxSetODPRZ_BAT_Tab5Sk1 = nullptr;
    TfrxDBDataset* frxSetODPRZ_BAT_Tab5Sk2 = nullptr;
    TfrxDBDataset* frxSetODPRZ_BAT_Tab5Sk3 = nullptr;
    TfrxDBDataset* frxSetODPRZ_BAT_Tab7 = nullptr;
    TfrxDBDataset* frxsetOdpProdAv = nullptr;
    TfrxDBDataset* frxSetKompost = nullptr;
    TfrxDBDataset* frxSetKompostObce = nullptr;
};
