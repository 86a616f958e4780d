// The message box whose text may hold web and e-mail addresses that the user can click.
// It offers the four kinds of the message helpers (information, warning, error, yes/no
// question); a warning can carry the check box "Příště nezobrazovat", whose state is kept
// per user in the family database's settings (section "OBECNE"), and a box whose setting
// says so is not shown at all. Without a family database lent by a host (TGeh) the
// setting is neither read nor stored and the box always shows.
//
// Links are written in the text as they are ("www.firma.cz", "http://...", an e-mail
// address) or as address|label| to show a label instead of the address.
#pragma once

#include "core/util/DAfunc.h"

#include <QDialog>
#include <exception>

class QLabel;
class QWidget;
class TAImage;
class TABitBtn;
class TACheckBox;

class TfrmDABoxLink : public QDialog
{
    Q_OBJECT

public:
    // Class operations: no caller creates the box itself.
    static void Info(const QString& pText);
    static void Warn(const QString& pText, const QString& pPristeNezobrazovatParamName = QString());
    static void Error(const QString& pText);
    static int QuestYesNo(const QString& pText);  // 6 yes, 7 no
    // Shows the box modally and answers its modal result; 3 when its setting keeps it
    // hidden.
    static int ShowBox(const QString& pText, bool pInfo, bool pWarn, bool pError, bool pQuest,
                       const QString& pPristeNezobrazovatParamName);

    // The text as shown (plain) and with its links tagged <a href="...">label</a>.
    static void BuildLinkText(const QString& pText, QString& pPlainText, QString& pTaggedText);

    // The parts of the form, named as the form has always named them.
    TAImage* imgIcon = nullptr;
    QLabel* lblText = nullptr;
    QWidget* Panel1 = nullptr;
    TABitBtn* btnOK = nullptr;
    TABitBtn* btnAno = nullptr;
    TABitBtn* btnNe = nullptr;
    TACheckBox* chkPristeNe = nullptr;

protected:
    explicit TfrmDABoxLink(QWidget* pParent = nullptr);
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void done(int pResult) override;

private:
    void FormShow();
    void FormResize();
    void lblTextLinkClick(const QString& pLink);
    bool ShouldShow() const;
    void SavePristeNezobrazovat();

    QString FText;
    bool FInfo = false;
    bool FWarn = false;
    bool FError = false;
    bool FQuest = false;
    QString FPristeNezobrazovatParamName;
    std::exception_ptr FSaveError;  // a failed save, raised once the box is closed
};

// Opens a link with its default application; a link that cannot be opened is ignored.
void OpenLink(const QString& pLink);

// The box as the message helpers' link-aware box; a program installs it with
// SetBoxLink(&BoxLinkService()).
IBoxLink& BoxLinkService();
