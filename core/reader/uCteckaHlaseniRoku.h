// The shape every year reader of 2015 to 2021 shares: a template module of the year, a
// report-data class per form, and a show handler that binds the working copy, fills the
// form's report and prepares it. A year describes itself with TNastaveniRoku and
// registers it; the reader base then dispatches its files to a TCteckaHlaseniRoku.
#pragma once

#include "core/hlaseni/uHlaseni.h"
#include "core/reader/CteckaRegistry.h"
#include "core/reader/uCteckaHlaseni.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class TReportDataModule;

// One form a year can show.
struct TFormularRoku
{
    // The report-data object of the form over the working copy, with the module's datasets.
    // The reader initialises it (THlaseniBasic::Init) after creating it.
    std::function<std::unique_ptr<THlaseni>(const QString& pXmlSouborCesta, TReportDataModule& pReporty)> VytvorHlaseni;
    // The module's report component of the form ("repOdpProd").
    QString Report;
};

struct TNastaveniRoku
{
    // The version the reader gives when preparation found none ("DS2021").
    TDSMzpVerze Verze = mvUnknown;
    // Error box for a root that is no form at all ("Soubor neodpovídá žádnému typu hlášení DS 2020!").
    QString NeznamyFormularText;
    // A recognised form the year has no class for: thrown with this text, or, when it is
    // empty, no report is handed back.
    QString NelzeZobrazitText;
    // The year's template module (such as TdmReporty2021), loaded.
    std::function<std::unique_ptr<TReportDataModule>()> VytvorReporty;
    std::map<TDSMzpKod, TFormularRoku> Formulare;
    // Export naming by the reporter's number and year (the 2015 reader); none by default.
    std::function<QString(THlaseni&)> ExportOhlasovatelIc;
    std::function<QString(THlaseni&)> ExportRok;
};

class TCteckaHlaseniRoku : public TCteckaHlaseni
{
public:
    TCteckaHlaseniRoku(std::shared_ptr<const TNastaveniRoku> pNastaveni, const QString& pSourceFile,
                       const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseniRoku() override;

    TDSMzpVerze p_GetMzpVerze() override;
    QString p_GetExportOhlasovatelIc() override;
    QString p_GetExportRok() override;

    void p_ShowFileHandler(TfrxReport*& pReport);

    THlaseni* Hlaseni() const { return FHlaseni.get(); }
    TReportDataModule* Reporty() const { return FReporty.get(); }

protected:
    std::shared_ptr<const TNastaveniRoku> FNastaveni;
    std::unique_ptr<TReportDataModule> FReporty;
    std::unique_ptr<THlaseni> FHlaseni; // declared after the module: freed before it
};

// Registers the year reader described by pNastaveni for a slot.
void RegisterCteckaRoku(TCteckaSlot pSlot, std::shared_ptr<const TNastaveniRoku> pNastaveni);

// Registers a year's own reader class for a slot; T is made from the source file, the
// result file and its format.
template <class T> void RegisterCteckaTridy(TCteckaSlot pSlot)
{
    RegisterCtecka(pSlot, [](const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat,
                             bool) -> std::unique_ptr<TCteckaHlaseni> {
        return std::make_unique<T>(pSourceFile, pVyslednySoubor, pVyslednyFormat);
    });
}
