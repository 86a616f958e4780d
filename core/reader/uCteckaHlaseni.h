// The reader base: one object per shown report file. It recognises which year reader a
// file belongs to, prepares a fresh working folder with a copy of the file, runs the year
// reader's show handler (which fills a report of the year's templates) and exports the
// prepared report to PDF or HTML, which the shell then opens.
//
// Folders: the viewer tree "ZUvivi" lies in the user's private temporary folder; every run
// gets a working folder in it named by the time stamp, and the tree is deleted at start-up
// and before every show.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"

#include <QString>
#include <functional>
#include <memory>

class TfrxReport;

class TCteckaHlaseni
{
public:
    // The year reader's report builder: sets pReport to nothing, then hands back a report
    // of the year's template module filled from the working copy, or leaves it empty after
    // its own error box. It may throw.
    using TShowFileHandler = std::function<void(TfrxReport*& pReport)>;

    TCteckaHlaseni(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    virtual ~TCteckaHlaseni();
    TCteckaHlaseni(const TCteckaHlaseni&) = delete;
    TCteckaHlaseni& operator=(const TCteckaHlaseni&) = delete;

    // Creates the reader of the file's schema year, or gives nothing after an error box
    // (a year no reader serves). A file that cannot be read, is no XML or has no numeric
    // "version" throws.
    static std::unique_ptr<TCteckaHlaseni> GetCtecka(const QString& pSourceFile, const QString& pVyslednySoubor,
                                                     TDSFormat pVyslednyFormat, bool pNevarovatPredStarymFormatem);

    virtual TDSMzpVerze p_GetMzpVerze();
    virtual bool p_Prepare();
    virtual QString p_GetExportOhlasovatelIc();
    virtual QString p_GetExportRok();
    // Form code of a file's root element (exact names of the current forms); for the source
    // and its working copy the root read by GetCtecka.
    virtual TDSMzpKod p_GetMzpKod(const QString& pFileName);
    // Prepares the working folder and runs the show handler: the report filled from the
    // working copy and prepared, or nothing: after a box said why (FBreak), or from a
    // handler that had no report to give. The report belongs to the reader and lives as
    // long as it.
    TfrxReport* p_PripravReport();
    // Prepare, build, export and (unless only saving) open; True when the result was
    // written and handed on.
    virtual bool p_ShowFile(bool OnlySaveDontShow);

    // The whole road in show mode. True only when a result was exported and handed to
    // the shell.
    static bool p_SaveToTempAndShowFile(const QString& pFileName, TDSFormat pFormat, bool pShowProgress);
    // The same road with a target folder chosen by the user; the result is copied there.
    static bool p_SaveToSelectedDir(const QString& pFileName, TDSFormat pFormat, QString& pDefaultDir);

    // Exports the report into the working folder and opens or copies the result. Throws
    // "Není nastaven typ sestavy!" without a report.
    bool p_ExportAndOpen(TfrxReport* pReport);
    // The title of the result of a prepared report: the form's Czech name, its code and
    // schema year, and the reporter's name when the form prints one (NazvyFormularu.h).
    QString p_GetTitulVysledku(const TfrxReport& pReport);
    // Writes a base64-encoded annex into the working folder under the plain form of its name,
    // without the execute bit, and opens it when its suffix names a document (pdf, png, jpg,
    // jpeg, gif, tif, tiff, txt, rtf, doc, docx, odt, xls, xlsx, ods); any other annex is
    // only saved and named in an information box. An annex over 32 MB is not written (a
    // warning says so); a failed write throws "Nepodařilo se uložit soubor %s".
    void p_WriteTextAndOpen(const QString& pFileName, const QString& pBase64Data);

    // "yyyy_mm_dd_hhnnss" of the current local time.
    static QString p_GetTimeStamp();
    // The user's temporary folder, or (unless pRootTemp) the viewer tree in it; both with
    // a trailing "/". With pCreateIfNotExists the viewer tree is created when missing. A
    // viewer tree that is not our own real folder (a link, a file, another user's folder)
    // throws EInOutError with the reason.
    static QString p_GetDirTemp(bool pCreateIfNotExists, bool pRootTemp);
    // Deletes the viewer tree (entries that cannot be deleted stay); True when it is gone.
    // A tree that is not our own real folder throws as p_GetDirTemp does.
    static bool p_ClearDirTemp();
    // True when the folder holds nothing; a folder that cannot be listed is not empty.
    static bool p_IsDarezaoryEmpty(const QString& pDarezaory);

    TDSMzpVerze MzpVerze() { return p_GetMzpVerze(); }
    QString ExportOhlasovatelIc() { return p_GetExportOhlasovatelIc(); }
    QString ExportRok() { return p_GetExportRok(); }

    // Read access for the road's callers and tests.
    const QString& SourceFile() const { return FSourceFile; }
    const QString& VyslednyFile() const { return FVyslednyFile; }
    const QString& FileTmp() const { return FFileTmp; }
    const QString& PathTmp() const { return FPathTmp; }
    TDSFormat VyslednyFormat() const { return FVyslednyFormat; }
    // The file the last export wrote (empty before one).
    const QString& ExportedFile() const { return FExportedFile; }
    void SetShowProgress(bool pShowProgress) { FShowProgress = pShowProgress; }

protected:
    QString FSourceFile;
    QString FVyslednyFile;
    TDSFormat FVyslednyFormat;
    QString FFileTmp;
    QString FFileZip;
    QString FFileUnz;
    QString FPathTmp;
    bool FOnlySave = false;
    TDSMzpVerze FMzpVerze = mvNotLoaded;
    bool FBreak = false; // the show handler ended the road after its own box
    TShowFileHandler FShowFileHandler;
    bool FDeleteVyslednySouborAfterClose = true;
    QString dsvDopravceCelkovyPocetVozidel;
    bool FShowProgress = true;
    QString FExportedFile;
    QString FKoren; // local name of the source's root, when FKorenNacten
    bool FKorenNacten = false;
    int FRok = 0;                    // schema year of the source's root, when FKorenNacten
    TDSMzpKod FFormular = mkUnknown; // the form the show handler printed, when it knows it
};
