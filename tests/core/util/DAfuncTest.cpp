/*
 * Tests the dialog and file helpers: the message-box wrappers and their optional link box, the
 * texts built for shell error codes, opening documents through the shell service, and saving text
 * lists, XML documents and report exports with a check of the result. It also covers folder,
 * temp-folder and focus utilities. Each test installs a RecordingMessageService through its Scope,
 * so every box is captured instead of shown; the recorder lists each call's caption, flags and
 * text in order. The shell tests install a fake shell service the same way.
 */
#include "core/util/DAfunc.h"

#include "platform/ui/MessageService.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/ui/ShellService.h"
#include "platform/xml/XmlDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace MessageBoxFlags;
using namespace MessageBoxResults;

namespace {

// GetShellErrorMsg appends this text to the folder-write message of code 5 when its long-text flag
// is set. It starts with two CR LF pairs so it stands apart from the first sentence.
const QString LongFolderText =
    QStringLiteral("\r\n\r\nProgram nebude fungovat korektně. Pro nápravu kontaktuje svého správce sítě, "
                   "případně se obraťte na oddělení technické podpory společnosti BREMLIX.");

// Answers like a desktop where only PDF files have a viewer: real checks of the file, no
// program started.
class PdfOnlyShell : public IShellService
{
public:
    // Records every target and lets https links through as opened; any other target goes to
    // CheckLocalFileForOpening. A local file that would open but does not end in .pdf is
    // downgraded to NoAssociation, which DA_ShellExec reports as the missing-program warning.
    ShellOpenResult OpenDocument(const QString& target) override
    {
        opened.push_back(target);
        if (target.startsWith(QStringLiteral("https:")))
            return {ShellOpenStatus::Opened, 0, {}};
        ShellOpenResult result = CheckLocalFileForOpening(target);
        if (result.status == ShellOpenStatus::Opened && !target.endsWith(QStringLiteral(".pdf")))
            result.status = ShellOpenStatus::NoAssociation;
        return result;
    }
    // Each target in call order, so a test can check how a relative name was joined with its
    // folder.
    std::vector<QString> opened;
};

using ShellScope = ServiceScope<IShellService, &SetShellService>;

// Returns the whole content, or an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(MessageHelpers, FourKindsWithTheirCaptionsAndFlags)
{
    // Each helper takes the text and a flag that, when true, sends it to the link box; false keeps
    // the plain box. answer is what the recorder returns without a queued answer, that is the
    // box's default button.
    struct Case { int (*helper)(const QString&, bool); QString caption; int flags; int answer; };
    const Case cases[] = {
        {ShowInfo, "Informace", 64, IDOK},
        {ShowQuestion, "Dotaz", 292, IDNO},
        {ShowWarning, "Upozornění", 48, IDOK},
        {ShowError, "Chyba!", 16, IDOK},
    };
    for (const Case& c : cases) {
        RecordingMessageService recorder;
        RecordingMessageService::Scope scope(recorder);
        EXPECT_EQ(c.helper(QStringLiteral("Text"), false), c.answer) << "the default button answers";
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].caption, c.caption);
        EXPECT_EQ(recorder.calls[0].flags, c.flags);
        EXPECT_EQ(recorder.calls[0].text, QStringLiteral("Text"));
    }

    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    // The question takes the queued IDYES instead of its default, and the two calls after it
    // return IDOK.
    recorder.answers = {IDYES};
    EXPECT_EQ(ShowQuestion(QStringLiteral("Uložit?")), IDYES);
    EXPECT_EQ(ShowMessageBoxStr("Chyba při ukládání", "Informace", 64), IDOK);
    EXPECT_EQ(ShowMessageBox("Příliš žluťoučký", "Chyba", 16), IDOK);
    EXPECT_EQ(recorder.calls.back().text, QStringLiteral("Příliš žluťoučký")) << "UTF-8 texts";
}

TEST(MessageHelpers, LinkBoxSwitch)
{
    // Captures what reaches the link box. The question always answers IDYES, so its result can be
    // told apart from the plain box's default.
    struct FakeLinkBox : IBoxLink
    {
        void Info(const QString& t) override { shown << "I:" + t; }
        void Warn(const QString& t, const QString& setting) override { shown << "W:" + t + "/" + setting; }
        void Error(const QString& t) override { shown << "E:" + t; }
        int QuestYesNo(const QString& t) override
        {
            shown << "Q:" + t;
            return IDYES;
        }
        QStringList shown;
    } linkBox;

    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    // No link box installed: the plain box is the fallback.
    EXPECT_EQ(ShowWarning("bez odkazu", true), IDOK);
    // With no link box installed, the link flag has nowhere to go, so the warning went to the
    // recorder.
    ASSERT_EQ(recorder.calls.size(), 1u);

    // With a link box installed, the link flag routes info, warning and error to it and each
    // returns 1, while the question returns the link box's own answer. A helper called with false
    // still uses the plain box.
    SetBoxLink(&linkBox);
    EXPECT_EQ(ShowInfo("a", true), 1);
    EXPECT_EQ(ShowWarning("b", true), 1);
    EXPECT_EQ(ShowError("c", true), 1);
    EXPECT_EQ(ShowQuestion("d", true), IDYES);
    EXPECT_EQ(ShowInfo("plain", false), IDOK);
    // Unregistered so no pointer to the local object stays installed after the test.
    SetBoxLink(nullptr);
    // The warning reaches Warn with an empty setting name, hence "W:b/".
    EXPECT_EQ(linkBox.shown, (QStringList{"I:a", "W:b/", "E:c", "Q:d"}));
    // Only the fallback warning and the "plain" info reached the recorder.
    EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST(ShellErrors, TextsOfTheCodes)
{
    QString msg;
    // The arguments are code, file name, prefix, output text, long-text flag and show flag. Code 5
    // names the folder of the file, '/data/', and joins the prefix to the sentence with CR LF. The
    // long-text flag adds LongFolderText to this code only, as the table below shows.
    GetShellErrorMsg(5, "/data/x.txt", "Chyba", msg, false, false);
    EXPECT_EQ(msg, QStringLiteral("Chyba\r\nNení povolen zápis do složky '/data/'."));
    GetShellErrorMsg(5, "/data/x.txt", "Chyba", msg, true, false);
    EXPECT_EQ(msg, QStringLiteral("Chyba\r\nNení povolen zápis do složky '/data/'.") + LongFolderText);

    // With the long-text flag set and an empty prefix, every other code yields just its sentence,
    // with no leading CR LF.
    const std::pair<int, QString> table[] = {
        {0, "Operační systém má nedostatek paměti nebo zdrojů."},
        {2, "Soubor nebyl nalezen."},
        {3, "Cesta nebyla nalezena."},
        {8, "Pro dokončení operace není dostatek paměti."},
        {26, "Došlo k chybě ve sdílení."},
        {31, "S příponou tohoto souboru není asociovaný žádný program."},
        {32, "Zadaná knihovna DLL nebyla nalezena."},
        {ShellErrorCodeFromErrno(ENOSPC), QString::fromLocal8Bit(std::strerror(ENOSPC))},
    };
    for (const auto& [code, text] : table) {
        GetShellErrorMsg(code, "/x", "", msg, true, false);
        EXPECT_EQ(msg, text) << code;
    }
    // Errno values are mapped to codes: EACCES to 5 and ENOENT to 3, so they share those codes'
    // texts. ENOSPC gets a code other than its raw value, and that code's text is strerror's.
    EXPECT_EQ(ShellErrorCodeFromErrno(EACCES), 5);
    EXPECT_EQ(ShellErrorCodeFromErrno(ENOENT), 3);
    EXPECT_NE(ShellErrorCodeFromErrno(ENOSPC), 28) << "an errno never takes the meaning of a classic code";

    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    // With the show flag set, the text also goes out as a warning box. The all-blank prefix is
    // trimmed away, so no empty first line and CR LF precede the sentence.
    GetShellErrorMsg(2, "/x", "  ", msg, true, true);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(recorder.calls[0].text, QStringLiteral("Soubor nebyl nalezen.")) << "prefix of blanks trimmed away";
}

TEST(ShellExec, FailuresAreShownAsCzechWarnings)
{
    // Opening each file for writing creates it empty; the temporary QFile objects close it at the
    // end of each statement.
    QTemporaryDir dir;
    QFile(dir.filePath("hlaseni.pdf")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("data.xyz")).open(QIODevice::WriteOnly);
    // A relative name that contains a colon must still be joined with the folder rather than taken
    // as a link.
    QFile(dir.filePath("zprava:2021.pdf")).open(QIODevice::WriteOnly);

    // An empty folder means the name is used as given. opened is DA_ShellExec's expected result,
    // and warning is the expected box text, empty for none. A missing file gives code 2's text and
    // a missing folder code 3's. An existing non-PDF file gets the missing-program text from
    // PdfOnlyShell.
    struct Case { QString file; QString folder; bool opened; QString warning; };
    const Case cases[] = {
        {dir.filePath("hlaseni.pdf"), "", true, ""},
        {"hlaseni.pdf", dir.path(), true, ""},
        {"zprava:2021.pdf", dir.path(), true, ""},
        {"https://www.bremlix.cz", "", true, ""},
        {dir.filePath("chybi.pdf"), "", false, "Soubor nebyl nalezen."},
        {"chybi.pdf", dir.path(), false, "Soubor nebyl nalezen."},
        {dir.filePath("neni/chybi.pdf"), "", false, "Cesta nebyla nalezena."},
        {dir.filePath("data.xyz"), "", false, "S příponou tohoto souboru není asociovaný žádný program."},
    };
    for (const Case& c : cases) {
        PdfOnlyShell shell;
        ShellScope shellScope(shell);
        RecordingMessageService recorder;
        RecordingMessageService::Scope scope(recorder);
        // The empty second argument is the verb; empty and "open" both mean opening, as the next
        // test shows.
        EXPECT_EQ(TDAFunc::DA_ShellExec(nullptr, "", c.file, "", c.folder, 5), c.opened) << c.file.toStdString();
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(recorder.calls.empty());
        } else {
            ASSERT_EQ(recorder.calls.size(), 1u) << c.file.toStdString();
            EXPECT_EQ(recorder.calls[0].caption, QStringLiteral("Upozornění"));
            EXPECT_EQ(recorder.calls[0].flags, MB_ICONWARNING);
            EXPECT_EQ(recorder.calls[0].text, c.warning);
        }
        // The shell is asked exactly once per case, even for a missing file, because the existence
        // checks happen inside the service.
        ASSERT_EQ(shell.opened.size(), 1u);
        if (!c.folder.isEmpty()) {
            EXPECT_EQ(shell.opened[0], QDir(c.folder).filePath(c.file)) << "relative names are in the folder";
        }
    }
}

TEST(ShellExec, OtherFailures)
{
    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    RecordingShellService shell;
    RecordingShellService::Scope shellScope(shell);
    // Results queued for the first three calls: access denied, a failure carrying ENOSPC, and a
    // failure with its own message.
    shell.answers = {{ShellOpenStatus::AccessDenied, EACCES, {}},
                     {ShellOpenStatus::Failed, ENOSPC, {}},
                     {ShellOpenStatus::Failed, 0, "xdg-open skončil s kódem 4"}};

    // Access denied for a relative name in '/data/' is reported like code 5: the folder-write text
    // plus LongFolderText.
    EXPECT_FALSE(TDAFunc::DA_ShellExec(nullptr, "", "x.pdf", "", "/data/", 5));
    EXPECT_FALSE(TDAFunc::DA_ShellExec(nullptr, "", "/data/x.pdf", "", "", 5));
    // A failure with a message of its own is reported as a fixed sentence naming the file, then CR
    // LF and that message.
    EXPECT_FALSE(TDAFunc::DA_ShellExec(nullptr, "", "/data/x.pdf", "", "", 5));
    // A verb other than opening has no program here; nothing is started for it.
    EXPECT_FALSE(TDAFunc::DA_ShellExec(nullptr, "print", "/data/x.pdf", "", "", 5));
    // With the three queued results used up, this call succeeds.
    EXPECT_TRUE(TDAFunc::DA_ShellExec(nullptr, "open", "/data/x.pdf", "", "", 5));

    ASSERT_EQ(recorder.calls.size(), 4u);
    EXPECT_EQ(recorder.calls[0].text, QStringLiteral("Není povolen zápis do složky '/data/'.") + LongFolderText);
    EXPECT_EQ(recorder.calls[1].text, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(recorder.calls[2].text,
              QStringLiteral("Soubor /data/x.pdf se nepodařilo otevřít.\r\nxdg-open skončil s kódem 4"));
    EXPECT_EQ(recorder.calls[3].text, QStringLiteral("S příponou tohoto souboru není asociovaný žádný program."));
    // The print request got the missing-program warning but never reached the shell, so the four
    // calls are the four non-print requests.
    EXPECT_EQ(shell.calls, (std::vector<QString>{"/data/x.pdf", "/data/x.pdf", "/data/x.pdf", "/data/x.pdf"}));
}

TEST(SaveToFile, WritesAndChecksTheResult)
{
    QTemporaryDir dir;
    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);

    const QString file = dir.filePath("seznam.txt");
    // The QStringList overload writes each line followed by CR LF, the last line included, and
    // shows no box on success.
    EXPECT_TRUE(TDiscAccess::p_SaveToFile(file, QStringList{"řádek 1", "řádek 2"}));
    EXPECT_EQ(ReadAll(file), QByteArray("\xC5\x99\xC3\xA1\x64\x65k 1\r\n\xC5\x99\xC3\xA1\x64\x65k 2\r\n"));
    // A successful write adds nothing to the recorder.
    EXPECT_TRUE(recorder.calls.empty());

    struct Case { QString file; TDiscAccess::TFileWriter writer; QString msg; QString warning; };
    // Writers that act as a failed export: one leaves no file behind, the other throws.
    const TDiscAccess::TFileWriter writesNothing = [](const QString&) {};
    const TDiscAccess::TFileWriter throws = [](const QString&) { throw EInOutError("Disk je plný."); };
    // An empty name and a missing result each get the default header naming the file, then CR LF
    // and the reason. A given message replaces that header after its blanks are trimmed, and a
    // thrown exception's own message becomes the reason.
    const Case cases[] = {
        {"", writesNothing, "", "Při zápisu do souboru  došlo k chybě!\r\nNázev souboru není zadán."},
        {dir.filePath("nic.txt"), writesNothing, "",
         "Při zápisu do souboru nic.txt došlo k chybě!\r\nVýsledný soubor nebyl nalezen."},
        {dir.filePath("a.txt"), throws, "  Export se nezdařil.  ", "Export se nezdařil.\r\nDisk je plný."},
    };
    for (const Case& c : cases) {
        recorder.calls.clear();
        // p_SaveToFile never lets the writer's failure escape. It returns false and shows exactly
        // one warning.
        EXPECT_FALSE(TDiscAccess::p_SaveToFile(c.file, c.writer, c.msg));
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(recorder.calls[0].text, c.warning);
    }

    // A file that cannot be created is reported as a folder without write access.
    recorder.calls.clear();
    EXPECT_FALSE(TDiscAccess::p_SaveToFile(dir.filePath("chybi/seznam.txt"), QStringList{"x"}));
    ASSERT_EQ(recorder.calls.size(), 1u);
    // The folder in the text is the absolute folder of the file, with a trailing slash.
    EXPECT_EQ(recorder.calls[0].text,
              QStringLiteral("Není povolen zápis do složky '%1/chybi/'.").arg(dir.path()) + LongFolderText);
    // A relative name is told by its full folder.
    QDir::setCurrent(dir.path());
    // After the current folder changes, the relative name is resolved against it, so the text
    // matches the absolute case.
    EXPECT_FALSE(TDiscAccess::p_SaveToFile("chybi/seznam.txt", QStringList{"x"}));
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[1].text, recorder.calls[0].text);
}

TEST(SaveToFile, XmlDocumentSavesItself)
{
    QTemporaryDir dir;
    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    TXMLDocument document;
    document.LoadFromXML(QStringLiteral("<F_ODP_PROD version=\"2021\"><poznamka>Žluťoučký</poznamka></F_ODP_PROD>"));

    const QString file = dir.filePath("hlaseni.xml");
    // The TXMLDocument overload makes the document save itself, and reading the file again
    // restores the non-ASCII text.
    EXPECT_TRUE(TDiscAccess::p_SaveToFile(file, document));
    TXMLDocument reread;
    reread.LoadFromFile(file);
    EXPECT_EQ(reread.DocumentElement()->ChildNodes().Nodes(QStringLiteral("poznamka"))->Text(), QStringLiteral("Žluťoučký"));
    EXPECT_TRUE(recorder.calls.empty());

    // The document's own failure to create the file is told as the folder's.
    EXPECT_FALSE(TDiscAccess::p_SaveToFile(dir.filePath("chybi/hlaseni.xml"), document));
    ASSERT_EQ(recorder.calls.size(), 1u);
    // When the document fails to create the file, the error becomes the same folder-write warning
    // the list overload gives.
    EXPECT_EQ(recorder.calls[0].text,
              QStringLiteral("Není povolen zápis do složky '%1/chybi/'.").arg(dir.path()) + LongFolderText);
}

TEST(SaveToFile, ReportExportReplacesTheOldFile)
{
    QTemporaryDir dir;
    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    TfrxReport report;
    report.LoadFromText("<report name='repTest'><page name='Page1'><reportTitle height='10'>"
                        "<memo name='nadpis' x='0' y='0' w='100' h='5'>Hlášení o produkci odpadů</memo>"
                        "</reportTitle></page></report>",
                        "test.xml");

    // The old file shows that SaveReportToFile removes the target before exporting.
    const QString pdf = dir.filePath("hlaseni.pdf");
    {
        QFile old(pdf);
        old.open(QIODevice::WriteOnly);
        old.write("stary obsah");
    }
    TfrxPDFExport pdfFilter;
    // Not prepared yet: the engine refuses, the old file is gone, nothing passes for success.
    EXPECT_FALSE(SaveReportToFile(pdf, &report, &pdfFilter));
    // The unprepared report fails the export, and the box starts with the default header. The old
    // file is gone, so a stale file cannot pass as the result.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_TRUE(recorder.calls[0].text.startsWith(QStringLiteral("Při zápisu do souboru hlaseni.pdf došlo k chybě!\r\n")))
        << recorder.calls[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    ASSERT_TRUE(report.PrepareReport());
    EXPECT_TRUE(SaveReportToFile(pdf, &report, &pdfFilter));
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
    // The filter is given the target path as its file name.
    EXPECT_EQ(pdfFilter.FileName(), pdf);

    TfrxHTMLExport htmlFilter;
    const QString html = dir.filePath("hlaseni.html");
    // An empty message argument keeps the default header. No box is added because this export
    // succeeds.
    EXPECT_TRUE(SaveReportToFile(html, &report, &htmlFilter, ""));
    EXPECT_TRUE(QString::fromUtf8(ReadAll(html)).contains(QStringLiteral("Hlášení o produkci odpadů")));
    EXPECT_EQ(recorder.calls.size(), 1u);

    // No filter: nothing is written, which is reported as a missing result.
    EXPECT_FALSE(SaveReportToFile(dir.filePath("bez.pdf"), &report, nullptr, "Export se nezdařil."));
    ASSERT_EQ(recorder.calls.size(), 2u);
    // With no filter nothing is written, so the missing-file reason follows the given message.
    EXPECT_EQ(recorder.calls[1].text, QStringLiteral("Export se nezdařil.\r\nVýsledný soubor nebyl nalezen."));
    // Into a folder that does not exist: the folder-access text.
    EXPECT_FALSE(SaveReportToFile(dir.filePath("chybi/a.pdf"), &report, &pdfFilter));
    ASSERT_EQ(recorder.calls.size(), 3u);
    // A folder that does not exist gives the folder-write text, as in the list and XML overloads.
    EXPECT_TRUE(recorder.calls[2].text.startsWith(QStringLiteral("Není povolen zápis do složky")));
}

TEST(SaveToFile, ExistingFileIsRemovedFirst)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("vystup.pdf");
    QFile(file).open(QIODevice::WriteOnly);
    // p_RemoveExistingFile deletes a file, does nothing when there is none, and throws EInOutError
    // when the path is a folder.
    TDiscAccess::p_RemoveExistingFile(file);
    EXPECT_FALSE(QFile::exists(file));
    TDiscAccess::p_RemoveExistingFile(file); // nothing there: nothing to do
    QDir(dir.path()).mkdir("slozka.pdf");
    EXPECT_THROW(TDiscAccess::p_RemoveExistingFile(dir.filePath("slozka.pdf")), EInOutError);
}

TEST(Folders, DirCreateAndNormalize)
{
    QTemporaryDir dir;
    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);

    // DirCreate makes each missing level of the path. A blank path returns false; neither case
    // shows a box.
    EXPECT_TRUE(DirCreate(dir.filePath("a/b/c/"), "", true));
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
    EXPECT_FALSE(DirCreate("   ", "", true));
    EXPECT_TRUE(recorder.calls.empty());

    // A file in the way: the path cannot be made.
    QFile(dir.filePath("soubor")).open(QIODevice::WriteOnly);
    // A file in the way makes the path impossible. With the show flag set, the given message is
    // followed by CR LF and code 3's text.
    EXPECT_FALSE(DirCreate(dir.filePath("soubor/x"), "Složku nelze vytvořit.", true));
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].text, QStringLiteral("Složku nelze vytvořit.\r\nCesta nebyla nalezena."));
    // With the show flag false, the failure is silent.
    EXPECT_FALSE(DirCreate(dir.filePath("soubor/x"), "", false));
    EXPECT_EQ(recorder.calls.size(), 1u) << "no box when not asked for";

    // NormalizeDirPath appends a trailing slash and returns whether the folder exists. A missing
    // folder still gets the slash but returns false, and empty text stays empty.
    struct Case { QString path; bool result; QString after; };
    const Case cases[] = {
        {"", false, ""},
        {dir.path(), true, dir.path() + "/"},
        {dir.path() + "/", true, dir.path() + "/"},
        {dir.filePath("chybi"), false, dir.filePath("chybi") + "/"},
    };
    for (const Case& c : cases) {
        QString path = c.path;
        EXPECT_EQ(NormalizeDirPath(path), c.result) << c.path.toStdString();
        EXPECT_EQ(path, c.after);
    }
    QString missing = dir.filePath("chybi");
    // When the folder is missing, the path is replaced by the executable's folder with a trailing
    // slash, and the result is false.
    EXPECT_FALSE(NormalizeDirPathOrExeDir(missing));
    EXPECT_EQ(missing, QCoreApplication::applicationDirPath() + "/");
    QString existing = dir.path();
    EXPECT_TRUE(NormalizeDirPathOrExeDir(existing));
    EXPECT_EQ(existing, dir.path() + "/");

    // ExtractFilePath keeps the trailing slash and gives empty text for a name without a folder.
    EXPECT_EQ(ExtractFilePath("/data/x.txt"), "/data/");
    EXPECT_EQ(ExtractFilePath("/data/"), "/data/");
    EXPECT_EQ(ExtractFilePath("x.txt"), "");
}

TEST(Folders, TempDirFollowsTmpdir)
{
    QTemporaryDir dir;
    // TMPDIR is saved and written back at the end because the environment is shared by the whole
    // test process.
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    // GetTempDir returns TMPDIR with a trailing slash, and empty text when that folder does not
    // exist.
    EXPECT_EQ(GetTempDir(), dir.path() + "/");
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("chybi")));
    EXPECT_EQ(GetTempDir(), QString()) << "a folder that does not exist gives an empty text";
    qputenv("TMPDIR", saved);
}

TEST(Focus, TrySetFocus)
{
    // Null, a hidden form, a disabled button and a disabled form each give false; the enabled
    // button on the shown form takes focus.
    EXPECT_FALSE(TrySetFocus(nullptr));
    QWidget form;
    // The layout and the buttons added to it belong to form, which deletes them at the end of the
    // test.
    auto* layout = new QVBoxLayout(&form);
    auto* button = new QPushButton("OK");
    auto* disabled = new QPushButton("Ne");
    disabled->setEnabled(false);
    layout->addWidget(button);
    layout->addWidget(disabled);
    EXPECT_FALSE(TrySetFocus(button)) << "the form is not showing";
    form.show();
    EXPECT_FALSE(TrySetFocus(disabled));
    EXPECT_TRUE(TrySetFocus(button));
    EXPECT_EQ(form.focusWidget(), button);
    form.setEnabled(false);
    EXPECT_FALSE(TrySetFocus(button));
}
