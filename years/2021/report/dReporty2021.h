// The template module of the 2021 schema set: one report per form, loaded from the
// program's resources (":/reports/TdmReporty2021/<report>.xml"), and the dataset components
// through which the form classes hand their in-memory tables to the reports. The module
// frees every table attached to its components when it is destroyed, each table once.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"
#include "platform/report/DBDataset.h"

#include <memory>
#include <vector>

class TfrxReport;

class TdmReporty2021 : public TdmReporty
{
    Q_OBJECT
public:
    explicit TdmReporty2021(QObject* parent = nullptr);
    ~TdmReporty2021() override;

    // Dataset components, in the module's order; the user name is how templates name them.
    TfrxDBDataset frxSetZarizeniOdpady{QStringLiteral("frxSetZarizeniOdpady"), QStringLiteral("frxSetZarizeniOdpady")};
    TfrxDBDataset frxSetZarizeniNakladani{QStringLiteral("frxSetZarizeniNakladani"),
                                          QStringLiteral("frxSetZarizeniNakladani")};
    TfrxDBDataset frxsetOdpProd{QStringLiteral("frxsetOdpProd"), QStringLiteral("frsetOdpProd")};
    TfrxDBDataset frxSetOdpProd_Kaly{QStringLiteral("frxSetOdpProd_Kaly"), QStringLiteral("frsetOdpProdKaly")};
    TfrxDBDataset frxSetODPRZ_PNEU_Tab2{QStringLiteral("frxSetODPRZ_PNEU_Tab2"), QStringLiteral("frxSetOdpPneuTab2")};
    TfrxDBDataset frxSetODPRZ_EL_Tab3{QStringLiteral("frxSetODPRZ_EL_Tab3"), QStringLiteral("frxSetOdpElTab3")};
    TfrxDBDataset frxSetODPRZ_EL_Tab2{QStringLiteral("frxSetODPRZ_EL_Tab2"), QStringLiteral("frxSetOdpElTab2")};
    TfrxDBDataset frxSetODPRZ_EL_Tab4{QStringLiteral("frxSetODPRZ_EL_Tab4"), QStringLiteral("frxSetOdpElTab4")};
    TfrxDBDataset frxSetODPRZ_BAT_Tab5Sk1{QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1"),
                                          QStringLiteral("frxSetOdpBatTab5Sk1")};
    TfrxDBDataset frxSetODPRZ_BAT_Tab5Sk2{QStringLiteral("frxSetODPRZ_BAT_Tab5Sk2"),
                                          QStringLiteral("frxSetOdpBatTab5Sk2")};
    TfrxDBDataset frxSetODPRZ_BAT_Tab5Sk3{QStringLiteral("frxSetODPRZ_BAT_Tab5Sk3"),
                                          QStringLiteral("frxSetOdpBatTab5Sk3")};
    TfrxDBDataset frxSetODPRZ_BAT_Tab7{QStringLiteral("frxSetODPRZ_BAT_Tab7"), QStringLiteral("frxSetOdpBatTab7")};
    TfrxDBDataset frxsetOdpProdAv{QStringLiteral("frxsetOdpProdAv"), QStringLiteral("frsetOdpProdAv")};
    TfrxDBDataset frxSetKompost{QStringLiteral("frxSetKompost"), QStringLiteral("frsetKompost")};
    TfrxDBDataset frxSetKompostObce{QStringLiteral("frxSetKompostObce"), QStringLiteral("frsetKompostObce")};

    // Reports of the forms.
    std::unique_ptr<TfrxReport> repZarizeni;
    std::unique_ptr<TfrxReport> repODP_OZD;
    std::unique_ptr<TfrxReport> repZarizeni541;

    // Every dataset component of the module, in order.
    std::vector<TfrxDBDataset*> DatasetKomponenty();
    // The component a template names by user name (without regard to case), or nullptr.
    TfrxDBDataset* NajdiDataset(const QString& pUserName);

    // Frees the table attached to each dataset component, every table once, and detaches it.
    void DataModuleDestroy(QObject* Sender);

private:
    // Loads a report of the module from its template and connects the dataset components
    // its template declares.
    std::unique_ptr<TfrxReport> NactiReport(const QString& pName);
};
