// Layout and handlers of the main window. The window keeps the classic arrangement of its
// controls but is laid out by Qt layouts in the application's font, so it grows with the
// texts instead of cutting them; 470 x 394 is its smallest size. The banner spans the
// whole width and is scaled with it.
#include "app/fMain.h"

#include "app/Program.h"
#include "app/UpdThread.h"
#include "controls/ASpeedButton.h"
#include "controls/dVulImgList.h"
#include "core/reader/uCteckaHlaseni.h"
#include "core/ui/WindowLayout.h"
#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace {

const char* const kMakerUrl = "https://www.bremlix.cz";
// Passed to FitWindow as the minimum size. The banner is rescaled only when the width the texts
// need exceeds the banner's own width.
const QSize kSmallestSize(470, 394);
const QSize kButtonSize(75, 25);
// Vertical gaps of the classic arrangement: between a caption and its field, between
// lines of one group, and between groups.
constexpr int kCaptionGap = 3;
constexpr int kLineGap = 7;
constexpr int kGroupGap = 11;

// The label is created with its object name set, and the caller places it in a layout.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The button's minimum size is set here; it can still grow when its text needs more room.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(kButtonSize);
    return button;
}

} // namespace

// The flags leave out the maximize button. The window is built top to bottom (band, content
// column, banner), then measured, sized and centred.
TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Registers the "app" resources before the banner and the licence file are read from ":/app/".
    Q_INIT_RESOURCE(app);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The window takes the input-field (Base) colour instead of the usual window colour; the
    // update window does the same.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);

    auto* root = new QVBoxLayout(this);
    // The root layout has no margins, so the top band and the banner reach the window edges. The
    // content column gets its own margins below.
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setAutoFillBackground(true);
    QPalette topPalette = pnlTop->palette();
    topPalette.setColor(QPalette::Window, QColor(207, 239, 252));
    pnlTop->setPalette(topPalette);
    pnlTop->setMinimumHeight(37);
    auto* topLayout = new QHBoxLayout(pnlTop);
    topLayout->setContentsMargins(kGroupGap, kLineGap, kGroupGap, kLineGap);
    pnlTopCaption = AddLabel(
        pnlTop, "pnlTopCaption",
        QStringLiteral("Čtečka dat z elektronického souboru hlášení o odpadech za roky 2009 - 2022"));
    QFont bold = pnlTopCaption->font();
    bold.setBold(true);
    pnlTopCaption->setFont(bold);
    pnlTopCaption->setAlignment(Qt::AlignCenter);
    topLayout->addWidget(pnlTopCaption);
    root->addWidget(pnlTop);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, kGroupGap, 16, 0);
    content->setSpacing(0);
    root->addLayout(content);

    Label1 = AddLabel(this, "Label1", QStringLiteral("Zdrojový soubor"));
    labHelp = AddLabel(this, "labHelp", QStringLiteral("Nápověda"));
    labHelp->setToolTip(QStringLiteral("Nápověda (F1)"));
    labHelp->hide();
    auto* sourceCaption = new QHBoxLayout;
    sourceCaption->addWidget(Label1);
    sourceCaption->addStretch();
    sourceCaption->addWidget(labHelp);
    content->addLayout(sourceCaption);
    content->addSpacing(kCaptionGap);

    edtSrc = new QLineEdit(this);
    edtSrc->setObjectName(QStringLiteral("edtSrc"));
    // Read-only, so the path changes only through the file dialog or the command line.
    edtSrc->setReadOnly(true);
    edtSrc->setMinimumWidth(413);
    aFileOpen = new QAction(this);
    aFileOpen->setObjectName(QStringLiteral("aFileOpen"));
    aFileOpen->setToolTip(QStringLiteral("Otevřít soubor"));
    connect(aFileOpen, &QAction::triggered, this, [this] { aFileOpenExecute(); });
    ASpeedButton1 = new TASpeedButton(this);
    ASpeedButton1->setObjectName(QStringLiteral("ASpeedButton1"));
    ASpeedButton1->setMinimumSize(23, 22);
    ASpeedButton1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    ASpeedButton1->setToolTip(QStringLiteral("Otevřít soubor"));
    // Pictures are assigned only when the shared image list exists; without it the button still
    // opens the dialog.
    if (dmVulImgList)
        ASpeedButton1->SetImages(dmVulImgList->imgList16);
    ASpeedButton1->SetImageIndex(26);
    // btnShowClick also clicks this button programmatically to open the file dialog.
    connect(ASpeedButton1, &QAbstractButton::clicked, aFileOpen, &QAction::trigger);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(2);
    sourceRow->addWidget(edtSrc, 1);
    sourceRow->addWidget(ASpeedButton1);
    content->addLayout(sourceRow);
    content->addSpacing(kGroupGap);

    // The target file is not offered, but its place is kept.
    Label2 = AddLabel(this, "Label2", QStringLiteral("Cílový soubor"));
    // A hidden Label2 and edtDst still take up their space, so the rows below stay where they are.
    KeepPlaceWhenHidden(Label2);
    Label2->hide();
    content->addWidget(Label2);
    content->addSpacing(kCaptionGap);
    edtDst = new QLineEdit(this);
    edtDst->setObjectName(QStringLiteral("edtDst"));
    edtDst->setReadOnly(true);
    KeepPlaceWhenHidden(edtDst);
    edtDst->hide();
    content->addWidget(edtDst);
    content->addSpacing(kGroupGap);

    Label3 = AddLabel(this, "Label3", QStringLiteral("Výstupní formát"));
    content->addWidget(Label3);
    content->addSpacing(kLineGap);
    btnPdf = new QRadioButton(QStringLiteral("PDF"), this);
    btnPdf->setObjectName(QStringLiteral("btnPdf"));
    // PDF is the default; InitFromCommandLine switches to HTML.
    btnPdf->setChecked(true);
    btnHtml = new QRadioButton(QStringLiteral("HTML"), this);
    btnHtml->setObjectName(QStringLiteral("btnHtml"));
    auto* formatRow = new QHBoxLayout;
    formatRow->setSpacing(kGroupGap);
    formatRow->addWidget(btnPdf);
    formatRow->addWidget(btnHtml);
    formatRow->addStretch();
    content->addLayout(formatRow);
    content->addSpacing(kLineGap);

    labLic = AddLabel(this, "labLic",
                      QStringLiteral("Stisknutím tlačítka <i>Zobrazit</i> potvrzujete souhlas s tímto ")
                          + LinkHtml(QStringLiteral("licenčním ujednáním!"), QStringLiteral("licence")));
    labLic->setTextFormat(Qt::RichText);
    labLic->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    labLic->setFocusPolicy(Qt::NoFocus);
    // Activating any link in the text opens the licence, whatever its target.
    connect(labLic, &QLabel::linkActivated, this, [this] { labLicClick(); });
    // linkHovered sends an empty link when the pointer leaves the link, and that hides the
    // tooltip.
    connect(labLic, &QLabel::linkHovered, this, [this](const QString& link) {
        if (link.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), QStringLiteral("po kliknutí se zobrazí licenční ujednání"), labLic);
    });
    content->addWidget(labLic);
    content->addSpacing(kLineGap);

    labUpd = AddLabel(this, "labUpd", QStringLiteral("Kontrola aktualizace"));
    MakeLinkLabel(labUpd, QStringLiteral("po kliknutí se provede kontrola, zda neexistuje novější verze programu"),
                  this);
    content->addWidget(labUpd, 0, Qt::AlignLeft);
    // The stretch takes up any extra height, so the bottom row stays at the bottom of the content
    // column.
    content->addStretch();
    content->addSpacing(kLineGap);

    // The maker's line sits at the bottom left, the buttons at the bottom right.
    labBremlix = AddLabel(this, "labBremlix", CopyrightLine());
    MakeLinkLabel(labBremlix, QString::fromLatin1(kMakerUrl), this);
    btnShow = AddButton(this, "btnShow", QStringLiteral("Zobrazit"));
    connect(btnShow, &QPushButton::clicked, this, [this] { ShowFromButton(); });
    btnKonec = AddButton(this, "btnKonec", QStringLiteral("Zavřít"));
    btnKonec->setShortcut(Qt::Key_Escape);
    connect(btnKonec, &QPushButton::clicked, this, [this] { btnKonecClick(); });
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(9);
    bottomRow->addWidget(labBremlix, 0, Qt::AlignBottom);
    bottomRow->addStretch();
    bottomRow->addWidget(btnShow);
    bottomRow->addWidget(btnKonec);
    content->addLayout(bottomRow);
    content->addSpacing(15);

    // If the resource is missing the pixmap is null: the label stays empty and the scaling below
    // is skipped.
    const QPixmap banner(QStringLiteral(":/app/banner.png"));
    imgReklama = new QLabel(this);
    imgReklama->setObjectName(QStringLiteral("imgReklama"));
    imgReklama->setAlignment(Qt::AlignCenter);
    imgReklama->setPixmap(banner);
    imgReklama->setCursor(Qt::PointingHandCursor);
    // This event filter sends a left-click on the banner to imgReklamaClick.
    imgReklama->installEventFilter(this);
    root->addWidget(imgReklama);

    // Tab order: the file, its button, the formats, then "Zobrazit" and "Zavřít".
    setTabOrder(edtSrc, btnPdf);
    setTabOrder(btnPdf, btnHtml);
    setTabOrder(btnHtml, btnShow);
    setTabOrder(btnShow, btnKonec);

    // The copyright line is filled in when the window first shows; its place is measured
    // with this year's text now. The banner then follows the width the texts need.
    ensurePolished();
    // ensurePolished makes sizeHint use the final style and font. Example: texts needing 520 px
    // against a 470-px banner give a banner scaled to 520; texts needing 400 give a width of 470.
    const int width = qMax(kSmallestSize.width(), sizeHint().width());
    if (!banner.isNull() && width > banner.width())
        imgReklama->setPixmap(banner.scaledToWidth(width, Qt::SmoothTransformation));
    FitWindow(this, kSmallestSize);
    // The line is cleared only after the measurement. FormShow fills it in on the first show.
    labBremlix->clear();

    // The window is centred on the primary screen's available area; without a screen it keeps its
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // FormCreate: results of an earlier run are not kept.
    TCteckaHlaseni::p_ClearDirTemp();
}

TfrmMain::~TfrmMain() = default;

// Arguments are read by position: the report file first, then an optional format word.
void TfrmMain::InitFromCommandLine(const QStringList& pArguments)
{
    FExeDir = QCoreApplication::applicationDirPath();
    NormalizeDirPath(FExeDir);
    // The check is case-insensitive, so "html" also works. A missing or different second argument
    // keeps PDF.
    if (pArguments.value(1).toUpper() == QLatin1String("HTML"))
        btnHtml->setChecked(true);
    // An empty first argument leaves the field empty, so the Zobrazit button asks for a file.
    if (!pArguments.value(0).isEmpty())
        edtSrc->setText(pArguments.value(0));
    FTempDir = TCteckaHlaseni::p_GetDirTemp(false, false);
    TCteckaHlaseni::p_ClearDirTemp();
}

bool TfrmMain::IsHtmlSelected() const
{
    return btnHtml->isChecked();
}

// An existing file counts as done, whatever it holds. QSaveFile writes the file only on commit, so
// a failed write leaves no partial file, and the result is whether the file exists afterwards.
bool TfrmMain::ExtractResourceToFile(const QString& pResName, const QString& pFileName)
{
    if (QFileInfo::exists(pFileName))
        return true;
    QFile resource(QStringLiteral(":/app/") + pResName);
    if (resource.open(QIODevice::ReadOnly)) {
        QSaveFile file(pFileName);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(resource.readAll());
            file.commit();
        }
    }
    return QFileInfo::exists(pFileName);
}

// The check runs to its end in this call, so the window waits for it.
void TfrmMain::CheckForUpdate(bool pSilent)
{
    TUpdThread check(pSilent);
    check.Execute();
}

// With no file chosen, the user is asked to pick one and the method retries once a name is set.
// Cancelling the dialog returns false.
bool TfrmMain::btnShowClick()
{
    if (!edtSrc->text().isEmpty())
        return TCteckaHlaseni::p_SaveToTempAndShowFile(edtSrc->text(), IsHtmlSelected() ? frmtHtml : frmtPdf, true);
    ShowInfo(QStringLiteral("Vyberte, prosím, soubor, který si přejete zobrazit."));
    ASpeedButton1->click();
    if (!edtSrc->text().isEmpty())
        return btnShowClick();
    return false;
}

// Exceptions end here as an error box, so they do not escape the button's slot.
void TfrmMain::ShowFromButton()
{
    try {
        btnShowClick();
    } catch (const Exception& e) {
        MessageService().MessageBox(e.Message(), ProgramTitle(), MessageBoxFlags::MB_ICONERROR);
    } catch (const std::exception& e) {
        MessageService().MessageBox(QString::fromLocal8Bit(e.what()), ProgramTitle(),
                                    MessageBoxFlags::MB_ICONERROR);
    }
}

// The dialog starts in the folder of the current file, or in the program's folder when none is
// chosen yet.
void TfrmMain::aFileOpenExecute()
{
    QString folder = FExeDir;
    if (!edtSrc->text().isEmpty())
        folder = QFileInfo(edtSrc->text()).absolutePath();
    const QString chosen = FileDialogService().GetOpenFileName(this, QString(), folder,
                                                               QStringLiteral("XML soubory|*.xml|Všechny soubory|*.*"));
    if (!chosen.isEmpty())
        edtSrc->setText(chosen);
}

// The licence page is unpacked into the temporary folder once and then reused. pAsWarning chooses
// only the kind of box used when an Exception is raised.
void TfrmMain::ShowLicence(bool pAsWarning)
{
    QString path;
    try {
        path = TCteckaHlaseni::p_GetDirTemp(true, false) + QStringLiteral("Licence.html");
        if (!QFileInfo::exists(path) && !ExtractResourceToFile(QStringLiteral("htmllic"), path)) {
            ShowInfo(QStringLiteral("Chyba při zobrazení souboru '%1'!").arg(path));
            return;
        }
        TDAFunc::DA_ShellExec(this, QString(), path, QString(), QString(), 5);
    } catch (const Exception& e) {
        const QString text =
            QStringLiteral("Chyba při pokusu o zobrazení licenčního ujednání!\r\nNelze otevřít soubor:\r\n%1\r\n\r\n%2")
                .arg(path, e.Message());
        if (pAsWarning)
            ShowWarning(text);
        else
            ShowInfo(text);
    }
}

void TfrmMain::labLicClick()
{
    ShowLicence(false);
}

void TfrmMain::labLicenceClick()
{
    ShowLicence(true);
}

void TfrmMain::labUpdClick()
{
    CheckForUpdate(false);
}

// The address opened is the label's tooltip text.
void TfrmMain::labBremlixClick()
{
    TDAFunc::DA_ShellExec(this, QString(), labBremlix->toolTip(), QString(), QString(), 5);
}

void TfrmMain::imgReklamaClick()
{
    TDAFunc::DA_ShellExec(this, QString(), QString::fromLatin1(kMakerUrl), QString(), QString(), 5);
}

void TfrmMain::btnKonecClick()
{
    close();
}

QString TfrmMain::CopyrightLine()
{
    // The end year comes from the system clock, so the line follows the current year.
    return QStringLiteral("© 2000-%1 Bremlix s.r.o.").arg(QDate::currentDate().year());
}

void TfrmMain::FormShow()
{
    labBremlix->setText(CopyrightLine());
    btnShow->setFocus();
    // The automatic check runs once the window has painted, so it is seen while it waits.
    if (!gCommandLineMode)
        QTimer::singleShot(0, this, [this] { CheckForUpdate(true); });
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // FShown limits FormShow to the first show, so showing the window again after hiding it does
    // not repeat the update check.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == labUpd)
            labUpdClick();
        else if (watched == labBremlix)
            labBremlixClick();
        else if (watched == imgReklama)
            imgReklamaClick();
        else
            return QWidget::eventFilter(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
