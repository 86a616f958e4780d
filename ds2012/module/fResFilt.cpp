/*
 * Builds a fixed-size dialog where the user enters part of an IČO, name, municipality or street
 * before a RES search, and it refuses to close with OK until one entry is long enough. The
 * constructor lays out the edits and wires the OK button, Storno, Enter in the three text edits
 * and F12 to done. done is the single place that checks input before an mrOk close. An event
 * filter on the IČO edit limits what can be typed there and sends F12 from that edit to OK as
 * well. lblResPro is created empty and has no text set here.
 */
#include "ds2012/module/fResFilt.h"

#include "controls/ABitBtn.h"
#include "controls/ACheckBox.h"
#include "controls/AEdit.h"
#include "controls/dVulImgList.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/fHlavickaDialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

TfrmRFiltr::TfrmRFiltr(QWidget* pOwner) : QDialog(pOwner)
{
    setWindowTitle(QStringLiteral("RES"));
    setFixedSize(321, 219);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QFont bold = font();
    bold.setBold(true);
    auto* lblVyzva = new QLabel(QStringLiteral("Zvolte část IČO nebo názvu hledaného subjektu. "), this);
    lblVyzva->setFont(bold);
    lblVyzva->setWordWrap(true);
    lblVyzva->setGeometry(8, 2, 305, 30);
    lblResPro = new QLabel(this);
    lblResPro->setFont(bold);
    lblResPro->setWordWrap(true);
    lblResPro->setGeometry(8, 32, 305, 32);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(8, 66, 305, 112);
    // Each field is a caption at x 8 and an edit at x 60 inside the frame. The caption sits 3 px
    // lower than the 21 px edit so their text lines up, and it is the edit's buddy.
    auto pole = [frame](const QString& pPopisek, int pY, int pW) {
        auto* label = new QLabel(pPopisek, frame);
        label->setGeometry(8, pY + 3, 50, 15);
        auto* edit = new TAEdit(frame);
        edit->setGeometry(60, pY, pW, 21);
        label->setBuddy(edit);
        return edit;
    };
    edtIco = pole(QStringLiteral("IČO:"), 6, 80);
    // Eight characters is the length of an IČO. The event filter below decides which characters
    // may be typed.
    edtIco->setMaxLength(8);
    // Key presses of edtIco reach this dialog's eventFilter before the edit handles them.
    edtIco->installEventFilter(this);
    boxFulltext = new TACheckBox(QStringLiteral("Vyhledávat &fulltextově"), frame);
    boxFulltext->setGeometry(146, 6, 157, 21);
    edtNazev = pole(QStringLiteral("Název:"), 32, 235);
    edtObec = pole(QStringLiteral("Obec:"), 58, 235);
    edtUlice = pole(QStringLiteral("Ulice:"), 84, 235);
    // In the name, municipality and street edits, Enter is not turned into Tab. It asks for an OK
    // close through done, which may still refuse it.
    for (TAEdit* edit : {edtNazev, edtObec, edtUlice}) {
        edit->SetEnterIsTab(false);
        connect(edit, &QLineEdit::returnPressed, this, [this] { done(mrOk); });
    }
    setTabOrder(edtIco, edtNazev);
    setTabOrder(edtNazev, edtObec);
    setTabOrder(edtObec, edtUlice);
    setTabOrder(edtUlice, boxFulltext);

    btnOK = new TABitBtn(this);
    btnOK->setText(QStringLiteral("OK (F12)"));
    btnStorno = new TABitBtn(this);
    btnStorno->setText(QStringLiteral("Storno"));
    if (dmVulImgList) {
        btnOK->SetImages(dmVulImgList->imgList16);
        btnStorno->SetImages(dmVulImgList->imgList16);
    }
    btnOK->SetImageIndex(43);
    btnStorno->SetImageIndex(44);
    btnOK->setGeometry(130, 184, 90, 27);
    btnStorno->setGeometry(223, 184, 90, 27);
    // Neither button becomes the dialog's default, so QDialog does not press OK or Storno on Enter
    // from other widgets.
    btnOK->setAutoDefault(false);
    btnStorno->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TfrmRFiltr::done(int pResult)
{
    // Only an OK close is checked; Storno and any other result close at once. For example, IČO
    // "12" and name "ab" show the message, while name "abc" (size 3 > 2) lets the dialog close.
    if (pResult == mrOk) {
        bool dost = false;
        for (TAEdit* edit : {edtIco, edtNazev, edtObec, edtUlice})
            dost = dost || edit->text().size() > 2;
        if (!dost) {
            ShowMessageBoxStr(QStringLiteral("Zadejte do IČO, názvu, obce nebo ulice alespoň 3 znaky."),
                              QStringLiteral("Informace"), 0);
            // Returning without calling the base keeps the dialog open with no result set.
            return;
        }
    }
    QDialog::done(pResult);
}

void TfrmRFiltr::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // The base show runs first, then focus moves to the IČO edit every time the dialog appears.
    edtIco->setFocus();
}

void TfrmRFiltr::keyPressEvent(QKeyEvent* pEvent)
{
    // F12 clicks OK, so it goes through the same check in done as a mouse click.
    if (pEvent->key() == Qt::Key_F12) {
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// The IČO takes digits and "*" only; editing keys and the clipboard pass.
bool TfrmRFiltr::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Only key presses in the IČO edit are filtered; all other events go to the base.
    if (pWatched == edtIco && pEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(pEvent);
        const QString text = key->text();
        if (key->key() == Qt::Key_F12) {
            btnOK->click();
            return true;
        }
        // With Ctrl held, Ctrl+V is passed on and every other Ctrl combination is swallowed.
        if (key->modifiers() & Qt::ControlModifier)
            return key->key() != Qt::Key_V;
        // A printable key is passed only if it is an ASCII digit or "*". For example, "5" and "*"
        // reach the edit, while "a" or a non-ASCII digit is swallowed. Keys with empty or
        // non-printable text, such as Backspace and the arrows, fall through to the base.
        if (!text.isEmpty() && text[0].isPrint())
            return !(text[0].isDigit() && text[0].unicode() < 128) && text != QLatin1String("*");
    }
    return QDialog::eventFilter(pWatched, pEvent);
}
