// The single main window: the user picks a report file, chooses PDF or HTML and presses
// "Zobrazit"; the window also offers the licence agreement, the update check and the
// maker's web site. Given a file on the command line, the program block presses
// "Zobrazit" itself without ever showing the window.
#pragma once

#include "core/hlaseni/RezimProgramu.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QAction;
class TASpeedButton;


class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Reads the positional arguments (without the program name): file, "HTML", "NOMSG".
    void InitFromCommandLine(const QStringList& pArguments);
    bool IsHtmlSelected() const;
    // Writes the raw resource pResName to pFileName unless that file exists; True when it exists afterwards.
    static bool ExtractResourceToFile(const QString& pResName, const QString& pFileName);
    void CheckForUpdate(bool pSilent);

    // "Zobrazit": runs the road for the chosen file, or asks for one. True when a result
    // was exported and handed to the shell. Exceptions of the road pass to the caller.
    bool btnShowClick();
    void aFileOpenExecute();
    void labLicClick();
    void labLicenceClick();
    void labUpdClick();
    void labBremlixClick();
    void imgReklamaClick();
    void btnKonecClick();

    // The maker's copyright line ("© 2000-<year> Bremlix s.r.o.").
    static QString CopyrightLine();

    QWidget* pnlTop = nullptr;
    QLabel* pnlTopCaption = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtSrc = nullptr;
    TASpeedButton* ASpeedButton1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edtDst = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* btnPdf = nullptr;
    QRadioButton* btnHtml = nullptr;
    // The licence sentence, one text with "Zobrazit" in italics and the agreement as its link.
    QLabel* labLic = nullptr;
    QLabel* labUpd = nullptr;
    QLabel* labBremlix = nullptr;
    QPushButton* btnShow = nullptr;
    QPushButton* btnKonec = nullptr;
    QLabel* imgReklama = nullptr;
    QLabel* labHelp = nullptr;
    QAction* aFileOpen = nullptr;

    const QString& ExeDir() const { return FExeDir; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the road from the button in event-loop mode: an exception is shown in the
    // program's error box and the window stays usable.
    void ShowFromButton();
    void FormShow();
    void ShowLicence(bool pAsWarning);

    QString FExeDir;
    QString FTempDir;
    bool FShown = false;
};
