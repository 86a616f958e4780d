// Layout (pixels at 96 dpi, as the window has always been laid out) and handlers of the
// main window.
#include "app/fMain.h"

#include "app/Program.h"
#include "app/UpdThread.h"
#include "controls/ASpeedButton.h"
#include "controls/dVulImgList.h"
#include "core/reader/uCteckaHlaseni.h"
#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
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

namespace {

const char* const kMakerUrl = "https://www.bremlix.cz";
const QColor kLinkColour(0, 169, 218);

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void MakeLink(QLabel* label, const QString& hint, QObject* filter)
{
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kLinkColour.name()));
    label->setToolTip(hint);
    label->installEventFilter(filter);
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    Q_INIT_RESOURCE(app);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle());
    setFixedSize(470, 394);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setGeometry(0, 0, 470, 37);
    pnlTop->setAutoFillBackground(true);
    QPalette topPalette = pnlTop->palette();
    topPalette.setColor(QPalette::Window, QColor(207, 239, 252));
    pnlTop->setPalette(topPalette);
    auto* topCaption = new QLabel(
        QStringLiteral("Čtečka dat z elektronického souboru hlášení o odpadech za roky 2009 - 2022"), pnlTop);
    topCaption->setObjectName(QStringLiteral("pnlTopCaption"));
    QFont bold = font;
    bold.setBold(true);
    topCaption->setFont(bold);
    topCaption->setGeometry(0, 0, 470, 37);
    topCaption->setAlignment(Qt::AlignCenter);

    Label1 = AddLabel(this, "Label1", QStringLiteral("Zdrojový soubor"), 16, 48);
    edtSrc = new QLineEdit(this);
    edtSrc->setObjectName(QStringLiteral("edtSrc"));
    edtSrc->setReadOnly(true);
    edtSrc->setGeometry(16, 64, 413, 21);

    aFileOpen = new QAction(this);
    aFileOpen->setObjectName(QStringLiteral("aFileOpen"));
    aFileOpen->setToolTip(QStringLiteral("Otevřít soubor"));
    connect(aFileOpen, &QAction::triggered, this, [this] { aFileOpenExecute(); });
    ASpeedButton1 = new TASpeedButton(this);
    ASpeedButton1->setObjectName(QStringLiteral("ASpeedButton1"));
    ASpeedButton1->setGeometry(431, 64, 23, 22);
    ASpeedButton1->setToolTip(QStringLiteral("Otevřít soubor"));
    if (dmVulImgList)
        ASpeedButton1->SetImages(dmVulImgList->imgList16);
    ASpeedButton1->SetImageIndex(26);
    connect(ASpeedButton1, &QAbstractButton::clicked, aFileOpen, &QAction::trigger);

    Label2 = AddLabel(this, "Label2", QStringLiteral("Cílový soubor"), 16, 96);
    Label2->hide();
    edtDst = new QLineEdit(this);
    edtDst->setObjectName(QStringLiteral("edtDst"));
    edtDst->setReadOnly(true);
    edtDst->setGeometry(16, 112, 413, 21);
    edtDst->hide();

    Label3 = AddLabel(this, "Label3", QStringLiteral("Výstupní formát"), 16, 144);
    btnPdf = new QRadioButton(QStringLiteral("PDF"), this);
    btnPdf->setObjectName(QStringLiteral("btnPdf"));
    btnPdf->move(16, 164);
    btnPdf->setChecked(true);
    btnHtml = new QRadioButton(QStringLiteral("HTML"), this);
    btnHtml->setObjectName(QStringLiteral("btnHtml"));
    btnHtml->move(72, 164);

    Label4 = AddLabel(this, "Label4", QStringLiteral("Stisknutím tlačítka"), 16, 188);
    Label5 = AddLabel(this, "Label5", QStringLiteral("Zobrazit"), 104, 188);
    QFont italic = font;
    italic.setItalic(true);
    Label5->setFont(italic);
    Label6 = AddLabel(this, "Label6", QStringLiteral("potvrzujete souhlas s tímto"), 148, 188);
    labLic = AddLabel(this, "labLic", QStringLiteral("licenčním ujednáním!"), 284, 188);
    MakeLink(labLic, QStringLiteral("po kliknutí se zobrazí licenční ujednání"), this);
    labUpd = AddLabel(this, "labUpd", QStringLiteral("Kontrola aktualizace"), 16, 208);
    MakeLink(labUpd, QStringLiteral("po kliknutí se provede kontrola, zda neexistuje novější verze programu"), this);
    labBremlix = AddLabel(this, "labBremlix", QString(), 12, 244);
    MakeLink(labBremlix, QString::fromLatin1(kMakerUrl), this);

    btnShow = new QPushButton(QStringLiteral("Zobrazit"), this);
    btnShow->setObjectName(QStringLiteral("btnShow"));
    btnShow->setGeometry(295, 231, 75, 25);
    connect(btnShow, &QPushButton::clicked, this, [this] { ShowFromButton(); });
    btnKonec = new QPushButton(QStringLiteral("Zavřít"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnKonec->setGeometry(379, 231, 75, 25);
    btnKonec->setShortcut(Qt::Key_Escape);
    connect(btnKonec, &QPushButton::clicked, this, [this] { btnKonecClick(); });

    imgReklama = new QLabel(this);
    imgReklama->setObjectName(QStringLiteral("imgReklama"));
    imgReklama->setGeometry(0, 271, 470, 123);
    imgReklama->setPixmap(QPixmap(QStringLiteral(":/app/banner.png")));
    imgReklama->setCursor(Qt::PointingHandCursor);
    imgReklama->installEventFilter(this);

    labHelp = AddLabel(this, "labHelp", QStringLiteral("Nápověda"), 418, 39);
    labHelp->setToolTip(QStringLiteral("Nápověda (F1)"));
    labHelp->hide();

    // Tab order: the file, its button, the formats, then "Zobrazit" and "Zavřít".
    setTabOrder(edtSrc, btnPdf);
    setTabOrder(btnPdf, btnHtml);
    setTabOrder(btnHtml, btnShow);
    setTabOrder(btnShow, btnKonec);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // FormCreate: results of an earlier run are not kept.
    TCteckaHlaseni::p_ClearDirTemp();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::InitFromCommandLine(const QStringList& pArguments)
{
    FExeDir = QCoreApplication::applicationDirPath();
    NormalizeDirPath(FExeDir);
    if (pArguments.value(1).toUpper() == QLatin1String("HTML"))
        btnHtml->setChecked(true);
    if (!pArguments.value(0).isEmpty())
        edtSrc->setText(pArguments.value(0));
    FTempDir = TCteckaHlaseni::p_GetDirTemp(false, false);
    TCteckaHlaseni::p_ClearDirTemp();
}

bool TfrmMain::IsHtmlSelected() const
{
    return btnHtml->isChecked();
}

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

void TfrmMain::CheckForUpdate(bool pSilent)
{
    TUpdThread check(pSilent);
    check.Execute();
}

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
    return QStringLiteral("© 2000-%1 Bremlix s.r.o.").arg(QDate::currentDate().year());
}

void TfrmMain::FormShow()
{
    labBremlix->setText(CopyrightLine());
    labBremlix->adjustSize();
    btnShow->setFocus();
    // The automatic check runs once the window has painted, so it is seen while it waits.
    if (!gCommandLineMode)
        QTimer::singleShot(0, this, [this] { CheckForUpdate(true); });
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == labLic)
            labLicClick();
        else if (watched == labUpd)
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
