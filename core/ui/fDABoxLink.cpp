/*
 * Shows a modal message box whose text is split into plain and link pieces and rendered as rich
 * text with clickable links. The static operations fill a form made on the stack and ask the
 * settings, through SettingsTarget, whether it should appear at all. showEvent then sizes the
 * label by laying out the plain text in a text document and picks the title, icon and buttons.
 * Every way of closing goes through done, which stores the check box state. A failure while
 * storing is kept and raised by ShowBox after exec returns, and TBoxLinkService forwards the
 * IBoxLink calls to the static operations.
 */
#include "core/ui/fDABoxLink.h"

#include "controls/ABitBtn.h"
#include "controls/ACheckBox.h"
#include "controls/AImage.h"
#include "controls/dVulImgList.h"
#include "core/db/DAdbcfg.h"
#include "core/db/DAdbvul.h"
#include "core/util/uGlobalEventHandler.h"
#include "platform/ui/ShellService.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Modal results as callers compare them: 1 for OK, 6 for yes, 7 for no; kHidden is what ShowBox
// answers when the setting suppresses the box.
constexpr int kModalOk = 1;
constexpr int kModalYes = 6;
constexpr int kModalNo = 7;
constexpr int kHidden = 3;
const QString kSekce = QStringLiteral("OBECNE");

// One piece of a box text: plain text, or a link with its address and label.
struct Piece
{
    QString text;
    QString address;  // empty for plain text
};

// The smallest position that is not negative, or -1 when every position is -1; for example {-1, 4,
// 2} gives 2.
qsizetype FirstNonZero(std::initializer_list<qsizetype> pPositions)
{
    qsizetype best = -1;
    for (qsizetype p : pPositions)
        if (p >= 0 && (best < 0 || p < best))
            best = p;
    return best;
}

std::vector<Piece> LinkPieces(const QString& pText)
{
    std::vector<Piece> pieces;
    QString text = pText;
    // lower case character by character, so positions in both stay the same
    auto lowerOf = [](const QString& s) {
        QString lower = s;
        for (QChar& c : lower)
            c = c.toLower();
        return lower;
    };
    QString lower = lowerOf(text);
    while (!lower.isEmpty()) {
        qsizetype start = FirstNonZero({lower.indexOf(QStringLiteral("http")), lower.indexOf(QStringLiteral("www")),
                                  lower.indexOf(QLatin1Char('@'))});
        if (start < 0) {
            pieces.push_back({text, {}});
            break;
        }
        // An e-mail address is found at its "@", so the start walks back to just after the
        // preceding blank, CR, LF or colon, or to the text's start.
        if (text[start] == QLatin1Char('@')) {
            qsizetype from = start;
            while (from > 0) {
                const QChar c = text[from - 1];
                if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(':'))
                    break;
                --from;
            }
            start = from;
        }
        // A link at position 0 adds no empty plain piece.
        if (start > 0)
            pieces.push_back({text.left(start), {}});
        text = text.mid(start);
        // the link ends before a blank, a CR LF pair, a comma or a bar
        qsizetype end = text.size();
        for (const QString& stop : {QStringLiteral(" "), QStringLiteral("\r\n"), QStringLiteral(","), QStringLiteral("|")}) {
            const qsizetype at = text.indexOf(stop);
            if (at >= 0 && at < end)
                end = at;
        }
        QString address = text.left(end);
        QString label = address;
        QString rest = text.mid(end);
        // The form address|label| shows the text between the two bars and drops both bars from the
        // rest.
        if (end < text.size() && text[end] == QLatin1Char('|')) {
            const qsizetype close = text.indexOf(QLatin1Char('|'), end + 1);
            if (close >= 0) {
                label = text.mid(end + 1, close - end - 1);
                rest = text.mid(close + 1);
            } else {
                // no closing bar: the address stands as its own label and the text after
                // the bar goes on as text, so nothing is lost
                rest = text.mid(end + 1);
            }
        }
        // Any address containing "@" is treated as e-mail, even one found through "http" or "www".
        if (address.contains(QLatin1Char('@')))
            address = QStringLiteral("mailto:") + address;
        pieces.push_back({label, address});
        text = rest;
        // The lower-case copy is rebuilt for the remaining text so that its positions again match
        // those of text.
        lower = lowerOf(text);
    }
    return pieces;
}

// The label's rich text: plain pieces escaped, line breaks kept.
QString LabelHtml(const std::vector<Piece>& pPieces)
{
    QString html;
    for (const Piece& piece : pPieces) {
        QString shown = piece.text.toHtmlEscaped();
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        if (piece.address.isEmpty())
            html += shown;
        else
            html += QStringLiteral("<a href=\"%1\">%2</a>").arg(piece.address.toHtmlEscaped(), shown);
    }
    return html;
}

// The family database and the user for the do-not-show setting, when a host lends them.
struct SettingsTarget
{
    TFIBDatabase* database = nullptr;
    QString login;
    QString kodProg;
    bool usable = false;

    SettingsTarget()
    {
        database = TGeh::Database(false);
        login = TGeh::UserLogin(false);
        kodProg = TGeh::KodProg(false);
        usable = database && !login.isEmpty() && !kodProg.isEmpty() && p_GetDbType(database, false) == dbtVUL;
    }
};

// Adapter that hands every IBoxLink call to the matching static operation of the box.
class TBoxLinkService : public IBoxLink
{
public:
    void Info(const QString& pText) override { TfrmDABoxLink::Info(pText); }
    void Warn(const QString& pText, const QString& pName) override { TfrmDABoxLink::Warn(pText, pName); }
    void Error(const QString& pText) override { TfrmDABoxLink::Error(pText); }
    int QuestYesNo(const QString& pText) override { return TfrmDABoxLink::QuestYesNo(pText); }
};

} // namespace

// Unlike LabelHtml, this neither escapes nor converts line breaks. The plain text is the
// concatenation of the shown labels, so an address|label| part contributes only its label.
void TfrmDABoxLink::BuildLinkText(const QString& pText, QString& pPlainText, QString& pTaggedText)
{
    pPlainText.clear();
    pTaggedText.clear();
    for (const Piece& piece : LinkPieces(pText)) {
        pPlainText += piece.text;
        pTaggedText += piece.address.isEmpty()
            ? piece.text
            : QStringLiteral("<a href=\"%1\">%2</a>").arg(piece.address, piece.text);
    }
}

// Lays the form out in fixed pixel positions; FormShow later fits the label and window heights to
// the text. Each button ends the dialog through done with its modal result.
TfrmDABoxLink::TfrmDABoxLink(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Informace"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(444, 111);
    imgIcon = new TAImage(this);
    imgIcon->setGeometry(8, 16, 48, 48);
    imgIcon->setAlignment(Qt::AlignCenter);
    imgIcon->SetImageList(CreateImageLists()->imgList48);
    imgIcon->SetImageIndex(0);
    lblText = new QLabel(this);
    lblText->setGeometry(62, 20, 369, 44);
    lblText->setTextFormat(Qt::RichText);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(lblText, &QLabel::linkActivated, this, &TfrmDABoxLink::lblTextLinkClick);
    Panel1 = new QWidget(this);
    auto button = [this](const QString& caption, int left, int result) {
        auto* b = new TABitBtn(Panel1);
        b->setText(caption);
        b->setGeometry(left, 8, 75, 25);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    };
    btnOK = button(QStringLiteral("OK"), 204, kModalOk);
    btnAno = button(QStringLiteral("Ano"), 277, kModalYes);
    btnNe = button(QStringLiteral("Ne"), 356, kModalNo);
    chkPristeNe = new TACheckBox(QStringLiteral("Příště nezobrazovat"), Panel1);
    chkPristeNe->setGeometry(8, 12, 125, 17);
    // Hidden until FormShow shows it, which happens only when a setting name was given.
    chkPristeNe->hide();
}

void TfrmDABoxLink::Info(const QString& pText)
{
    ShowBox(pText, true, false, false, false, QString());
}

void TfrmDABoxLink::Warn(const QString& pText, const QString& pPristeNezobrazovatParamName)
{
    ShowBox(pText, false, true, false, false, pPristeNezobrazovatParamName);
}

void TfrmDABoxLink::Error(const QString& pText)
{
    ShowBox(pText, false, false, true, false, QString());
}

int TfrmDABoxLink::QuestYesNo(const QString& pText)
{
    return ShowBox(pText, false, false, false, true, QString());
}

// When several kind flags are true, FormShow uses the first of info, warning, error and question.
// The setting is checked before exec, so a suppressed box never appears and answers kHidden.
int TfrmDABoxLink::ShowBox(const QString& pText, bool pInfo, bool pWarn, bool pError, bool pQuest,
                           const QString& pPristeNezobrazovatParamName)
{
    TfrmDABoxLink form;
    form.FText = pText;
    form.FInfo = pInfo;
    form.FWarn = pWarn;
    form.FError = pError;
    form.FQuest = pQuest;
    form.FPristeNezobrazovatParamName = pPristeNezobrazovatParamName;
    if (!form.ShouldShow())
        return kHidden;
    // Any exception from storing the setting was captured in done during exec and is rethrown only
    // here, outside the event loop.
    const int result = form.exec();
    if (form.FSaveError)
        std::rethrow_exception(form.FSaveError);
    return result;
}

void TfrmDABoxLink::showEvent(QShowEvent* pEvent)
{
    FormShow();
    QDialog::showEvent(pEvent);
}

// Label height is 13 px per laid-out line plus 13. For three lines that is 52, and the window gets
// max(140, 52 + 110) = 162; a single line gives 26 + 110 = 136, raised to 140.
void TfrmDABoxLink::FormShow()
{
    const std::vector<Piece> pieces = LinkPieces(FText);
    QString plain, tagged;
    BuildLinkText(FText, plain, tagged);
    // As many lines as a word-wrapping edit of the label's width shows for the plain text.
    QTextDocument measure;
    measure.setDefaultFont(lblText->font());
    measure.setDocumentMargin(0);
    measure.setPlainText(QString(plain).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    measure.setTextWidth(lblText->width());
    measure.documentLayout();  // lays the text out
    int lines = 0;
    for (QTextBlock block = measure.begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lblText->move(lblText->x(), 20);
    lblText->resize(lblText->width(), lines * 13 + 13);
    lblText->setText(LabelHtml(pieces));
    // The resize calls resizeEvent, which places the button panel at the new bottom.
    resize(width(), std::max(140, lblText->height() + 40 + 70));

    btnOK->show();
    btnAno->hide();
    btnNe->hide();
    // Shown for any kind whenever a setting name was given; SavePristeNezobrazovat relies on this
    // visibility.
    chkPristeNe->setVisible(!FPristeNezobrazovatParamName.isEmpty());
    if (FInfo) {
        setWindowTitle(QStringLiteral("Informace"));
        imgIcon->SetImageIndex(0);
    } else if (FWarn) {
        setWindowTitle(QStringLiteral("Upozornění"));
        imgIcon->SetImageIndex(1);
    } else if (FError) {
        setWindowTitle(QStringLiteral("Chyba"));
        imgIcon->SetImageIndex(2);
    } else if (FQuest) {
        setWindowTitle(QStringLiteral("Dotaz"));
        imgIcon->SetImageIndex(3);
        // A question is the only kind that hides OK, which is how keyPressEvent tells it apart.
        btnOK->hide();
        btnAno->show();
        btnNe->show();
    }
}

void TfrmDABoxLink::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    FormResize();
}

// The panel keeps the bottom 40 px; only OK is centred, while Ano and Ne keep their constructor
// positions.
void TfrmDABoxLink::FormResize()
{
    Panel1->setGeometry(0, height() - 40, width(), 40);
    btnOK->move((width() - btnOK->width()) / 2, btnOK->y());
}

void TfrmDABoxLink::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape) {
        // a question answers yes, as the box always did
        done(btnOK->isVisibleTo(this) ? kModalOk : kModalYes);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Buttons, Escape and the normal close path all end here, so the setting is stored before the
// dialog closes, whatever the answer.
void TfrmDABoxLink::done(int pResult)
{
    // an exception must not cross the event loop: it is raised when the box has closed
    try {
        SavePristeNezobrazovat();
    } catch (...) {
        FSaveError = std::current_exception();
    }
    QDialog::done(pResult);
}

void TfrmDABoxLink::lblTextLinkClick(const QString& pLink)
{
    OpenLink(pLink);
}

// The box is shown when no setting name was given, when no database is lent, or when the stored
// value is false; a missing value reads as false.
bool TfrmDABoxLink::ShouldShow() const
{
    if (FPristeNezobrazovatParamName.isEmpty())
        return true;
    const SettingsTarget target;
    if (!target.usable)
        return true;
    return !p_DbVulReadBool(target.database, target.login, target.kodProg, kSekce, FPristeNezobrazovatParamName, false);
}

// Writes both states, so unticking the box in a later showing clears the stored value.
void TfrmDABoxLink::SavePristeNezobrazovat()
{
    if (!chkPristeNe->isVisibleTo(this))
        return;
    const SettingsTarget target;
    if (target.usable)
        p_DbVulWriteBool(target.database, target.login, target.kodProg, kSekce, FPristeNezobrazovatParamName,
                         chkPristeNe->isChecked());
}

void OpenLink(const QString& pLink)
{
    ShellService().OpenDocument(pLink);
}

// One function-local instance serves the whole program.
IBoxLink& BoxLinkService()
{
    static TBoxLinkService service;
    return service;
}
