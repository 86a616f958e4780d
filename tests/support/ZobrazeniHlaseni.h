// Test support of every year's report data: a report file (a fixture or a few lines of XML)
// shown the way a year reader's show handler shows it (the form chosen by the file's root,
// bound again, imported, filled and prepared), what the form class filled read back, and the
// whole road through the registered reader to PDF and HTML.
#pragma once

#include "core/reader/CteckaRegistry.h"
#include "core/reader/uCteckaHlaseni.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class THlaseni;
class TReportDataModule;
class TfrxReport;
struct TNastaveniRoku;

// A form shown through a year's dispatch table.
class TZobrazeni
{
public:
    ~TZobrazeni();

    // The printed text of a variable: its quoted expression unquoted, any other expression
    // (a number) as it is.
    QString Var(const QString& pName) const;
    // Names of the printed pages that are visible, in order.
    QStringList ViditelneStrany() const;
    // Whether the page at a position is visible (1 = first printed page).
    bool Strana(int pIndex) const;
    // Whether a named object (check box, text) is visible.
    bool Viditelny(const QString& pName) const;
    // The stored text of a named text object; "<není>" when there is none.
    QString Text(const QString& pName) const;
    // The rows of the table attached to a dataset component (by its name or the user name
    // of the templates), every field joined by "|".
    QStringList Radky(const QString& pUserName) const;
    // The same with the listed fields only, joined by " | ".
    QStringList Radky(const QString& pUserName, const QStringList& pPole) const;
    // A master table with its linked detail: each master row (the listed fields, joined by
    // " | "), followed by the detail rows its link lets through, each indented by "  ".
    QStringList Radky(const QString& pMaster, const QStringList& pPoleMaster, const QString& pDetail,
                      const QStringList& pPoleDetail) const;
    // The state of a check box of the prepared report, by name (first sheet it is on).
    bool Zaskrtnuto(const QString& pName) const;
    // Every text of the prepared report.
    QString Vytisteno() const;
    // The printed text of a named object (first sheet it is on); none when it is not printed.
    std::optional<QString> Vytisteny(const QString& pName) const;
    int PocetListu() const;
    // The texts of one sheet (1 = the first) in the order they were printed.
    QStringList TextyListu(int pList) const;

    std::unique_ptr<TReportDataModule> Modul;
    std::unique_ptr<THlaseni> Hlaseni;
    TfrxReport* Report = nullptr;
};

// A year reader with its working copy set, as the reader base's preparation leaves it, so
// that a test can call its show handler on a file directly.
template <class TCtecka> class TCteckaSKopii : public TCtecka
{
public:
    explicit TCteckaSKopii(const QString& pSoubor)
        : TCtecka(pSoubor, QString(), frmtPdf)
    {
        this->FFileTmp = pSoubor;
    }
};

// Shows a file with the year's settings; the form is chosen by the file's root.
std::unique_ptr<TZobrazeni> Zobraz(const TNastaveniRoku& pNastaveni, const QString& pSoubor);

// The fixture path of a year's file: tests/fixtures/<pRok>/<pName>.
QString Fixture(const QString& pRok, const QString& pName);

// Writes report files into a temporary folder.
class TSoubory
{
public:
    QString Zapis(const QString& pNazev, const QString& pObsah);

private:
    QTemporaryDir FSlozka;
};

// A small report file: the root with version and revision around an empty "meta-info" and
// the given content.
QString HlaseniXml(const QString& pKoren, const QString& pObsah, const QString& pVerze = QStringLiteral("2021"));

// The text of a PDF file as pdftotext extracts it (UTF-8); empty when it cannot be read.
QString TextPdf(const QString& pPdf);

// The road as the command line takes it: a registered year reader shows a file into the
// user's working folder (TMPDIR of the test) and hands the result to the recorded shell;
// like the command line, it asks the user nothing.
class TCesta
{
public:
    // pRegistruj registers the year's reader for pSlot for the lifetime of the object.
    TCesta(TCteckaSlot pSlot, const std::function<void()>& pRegistruj);
    ~TCesta();
    TCesta(const TCesta&) = delete;
    TCesta& operator=(const TCesta&) = delete;

    struct TVysledek
    {
        bool Zobrazeno = false;
        QString Pdf;  // the text of the PDF
        QString Html; // the HTML file as written
    };
    // Shows the file as PDF and as HTML.
    TVysledek ZobrazPdfAHtml(const QString& pSoubor);

    RecordingMessageService Zpravy;
    RecordingShellService Shell;

private:
    TCteckaSlot FSlot;
    QTemporaryDir FTemp;
    QByteArray FStaryTmp;
    RecordingMessageService::Scope FZpravyScope{Zpravy};
    RecordingShellService::Scope FShellScope{Shell};
};
