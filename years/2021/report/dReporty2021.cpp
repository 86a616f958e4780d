// The 2021 template module.
#include "years/2021/report/dReporty2021.h"

#include "platform/dataset/DataSet.h"
#include "platform/report/Report.h"

#include <set>

TdmReporty2021::TdmReporty2021(QObject* parent)
    : TdmReporty(parent)
{
    repZarizeni = NactiReport(QStringLiteral("repZarizeni"));
    repODP_OZD = NactiReport(QStringLiteral("repODP_OZD"));
    repZarizeni541 = NactiReport(QStringLiteral("repZarizeni541"));
}

TdmReporty2021::~TdmReporty2021()
{
    DataModuleDestroy(this);
}

std::unique_ptr<TfrxReport> TdmReporty2021::NactiReport(const QString& pName)
{
    auto report = std::make_unique<TfrxReport>(pName);
    report->LoadFromFile(QStringLiteral(":/reports/TdmReporty2021/%1.xml").arg(pName));
    report->SetName(pName);
    for (const TfrxDatasetDeclaration& deklarace : report->DeclaredDatasets())
        if (TfrxDBDataset* dataset = NajdiDataset(deklarace.userName))
            report->AddDataset(dataset);
    return report;
}

std::vector<TfrxDBDataset*> TdmReporty2021::DatasetKomponenty()
{
    return {&frxSetZarizeniOdpady,  &frxSetZarizeniNakladani, &frxsetOdpProd,           &frxSetOdpProd_Kaly,
            &frxSetODPRZ_PNEU_Tab2, &frxSetODPRZ_EL_Tab3,     &frxSetODPRZ_EL_Tab2,     &frxSetODPRZ_EL_Tab4,
            &frxSetODPRZ_BAT_Tab5Sk1, &frxSetODPRZ_BAT_Tab5Sk2, &frxSetODPRZ_BAT_Tab5Sk3, &frxSetODPRZ_BAT_Tab7,
            &frxsetOdpProdAv,       &frxSetKompost,           &frxSetKompostObce};
}

TfrxDBDataset* TdmReporty2021::NajdiDataset(const QString& pUserName)
{
    for (TfrxDBDataset* dataset : DatasetKomponenty())
        if (dataset->UserName().compare(pUserName, Qt::CaseInsensitive) == 0)
            return dataset;
    return nullptr;
}

void TdmReporty2021::DataModuleDestroy(QObject*)
{
    std::set<TDataSet*> uvolnene;
    for (TfrxDBDataset* dataset : DatasetKomponenty()) {
        TDataSet* tabulka = dataset->DataSet();
        if (!tabulka)
            continue;
        dataset->SetDataSet(nullptr);
        if (uvolnene.insert(tabulka).second) {
            try {
                delete tabulka;
            } catch (...) {
                // A table that fails while being freed must not stop freeing the others.
            }
        }
    }
}
