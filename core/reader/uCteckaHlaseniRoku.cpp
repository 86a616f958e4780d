// The shared show handler of the year readers.
#include "core/reader/uCteckaHlaseniRoku.h"

#include "core/hlaseni/uHlaseni.h"
#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataModule.h"

TCteckaHlaseniRoku::TCteckaHlaseniRoku(std::shared_ptr<const TNastaveniRoku> pNastaveni, const QString& pSourceFile,
                                       const QString& pVyslednySoubor, TDSFormat pVyslednyFormat)
    : TCteckaHlaseni(pSourceFile, pVyslednySoubor, pVyslednyFormat)
    , FNastaveni(std::move(pNastaveni))
{
    // The base's p_PripravReport calls this handler once p_Prepare has made the working copy
    // FFileTmp.
    FShowFileHandler = [this](TfrxReport*& pReport) { p_ShowFileHandler(pReport); };
}

TCteckaHlaseniRoku::~TCteckaHlaseniRoku()
{
    // The report-data object is built over the module's datasets, so it is freed first.
    FHlaseni.reset();
    FReporty.reset();
}

TDSMzpVerze TCteckaHlaseniRoku::p_GetMzpVerze()
{
    const TDSMzpVerze verze = TCteckaHlaseni::p_GetMzpVerze();
    // The base turns a still unloaded or unknown version into mvUnknown. Here that becomes the
    // year's Verze, so p_Prepare accepts the file whenever Verze is set.
    return verze == mvUnknown ? FNastaveni->Verze : verze;
}

QString TCteckaHlaseniRoku::p_GetExportOhlasovatelIc()
{
    // Empty before the handler has built the report-data object, or when the year sets no naming.
    // In that case p_ExportAndOpen keeps the result's own name.
    return FHlaseni && FNastaveni->ExportOhlasovatelIc ? FNastaveni->ExportOhlasovatelIc(*FHlaseni) : QString();
}

QString TCteckaHlaseniRoku::p_GetExportRok()
{
    return FHlaseni && FNastaveni->ExportRok ? FNastaveni->ExportRok(*FHlaseni) : QString();
}

void TCteckaHlaseniRoku::p_ShowFileHandler(TfrxReport*& pReport)
{
    pReport = nullptr;
    FHlaseni.reset();
    // Each show gets a fresh module. The old report-data object was reset first because it used
    // the old module's datasets.
    FReporty = FNastaveni->VytvorReporty();
    const TDSMzpKod kod = p_GetMzpKod(FFileTmp);
    if (kod == mkUnknown) {
        ShowError(FNastaveni->NeznamyFormularText);
        // With FBreak set, p_ShowFile returns false and shows no second box.
        FBreak = true;
        return;
    }
    const auto formular = FNastaveni->Formulare.find(kod);
    if (formular == FNastaveni->Formulare.end()) {
        if (!FNastaveni->NelzeZobrazitText.isEmpty())
            throw Exception(FNastaveni->NelzeZobrazitText);
        // No report and no FBreak, so the export throws "Není nastaven typ sestavy!".
        return;
    }
    // p_GetTitulVysledku uses this instead of the root's code.
    FFormular = kod;
    TfrxReport* report = FReporty->Report(formular->second.Report);
    if (!report)
        throw Exception(QStringLiteral("Šablona %1 pro tento typ hlášení chybí.").arg(formular->second.Report));
    FHlaseni = formular->second.VytvorHlaseni(FFileTmp, *FReporty);
    FHlaseni->Init();
    // A failed load only warns; importing and filling still run.
    if (!FHlaseni->p_LoadXmlObject(FFileTmp))
        ShowError(QStringLiteral("Nastala chyba při otevírání souboru hlášení !"));
    FHlaseni->p_ImportDat();
    FHlaseni->p_VyplnReport(report);
    // Prepared here, so p_ExportAndOpen skips its own preparation.
    report->PrepareReport(true);
    pReport = report;
}

void RegisterCteckaRoku(TCteckaSlot pSlot, std::shared_ptr<const TNastaveniRoku> pNastaveni)
{
    // The old-format warning flag is ignored.
    RegisterCtecka(pSlot, [pNastaveni](const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat, bool) -> std::unique_ptr<TCteckaHlaseni> {
        return std::make_unique<TCteckaHlaseniRoku>(pNastaveni, pSourceFile, pVyslednySoubor, pVyslednyFormat);
    });
}
