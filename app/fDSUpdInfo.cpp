// Layout of the update window and its link. The lines are grouped as they always were
// (the message; the two versions; the description with its link) and laid out in the
// application's font; a line left empty takes no room. The window is never smaller than
// the classic 344 pixels wide and the height the check asks for.
#include "app/fDSUpdInfo.h"

#include "core/ui/WindowLayout.h"
#include "core/util/DAfunc.h"
#include "platform/http/HttpDownload.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr int kWidth = 344;

TfrmDSUpdInfo::TPresenter& Presenter()
{
    static TfrmDSUpdInfo::TPresenter presenter;
    return presenter;
}

// A group of lines that follow each other closely; groups are further apart.
QVBoxLayout* AddGroup(QVBoxLayout* root, int lineGap)
{
    auto* group = new QVBoxLayout;
    group->setSpacing(lineGap);
    root->addLayout(group);
    return group;
}

QLabel* AddLabel(QWidget* parent, QVBoxLayout* group, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    group->addWidget(label);
    return label;
}

} // namespace

TfrmDSUpdInfo::TfrmDSUpdInfo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDSUpdInfo"));
    setWindowTitle(QStringLiteral("Informace o aktualizaci"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 10, 11);
    root->setSpacing(11);
    QVBoxLayout* message = AddGroup(root, 0);
    labText1 = AddLabel(this, message, "labText1");
    QVBoxLayout* versions = AddGroup(root, 5);
    labText2 = AddLabel(this, versions, "labText2");
    labText3 = AddLabel(this, versions, "labText3");
    QVBoxLayout* details = AddGroup(root, 1);
    labText4 = AddLabel(this, details, "labText4");
    labUrl = AddLabel(this, details, "labUrl");
    MakeLinkLabel(labUrl, QStringLiteral("Odkaz na aktualizaci programu"), this);
    root->addStretch();

    btnClose = new QPushButton(QStringLiteral("Zavřít"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnClose->setMinimumSize(75, 25);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    root->addWidget(btnClose, 0, Qt::AlignRight);
    SetWindowHeight(172);
}

void TfrmDSUpdInfo::SetWindowHeight(int pHeight)
{
    FHeight = pHeight;
    FitToLines();
}

void TfrmDSUpdInfo::FitToLines()
{
    for (QLabel* label : {labText1, labText2, labText3, labText4, labUrl})
        label->setVisible(!label->text().isEmpty());
    FitWindow(this, QSize(kWidth, FHeight));
}

void TfrmDSUpdInfo::labUrlClick()
{
    const QString url = labUrl->text().trimmed();
    if (Http::IsHttpUrl(url))
        TDAFunc::DA_ShellExec(this, QString(), url, QString(), QString(), 5);
}

void TfrmDSUpdInfo::ShowModalWindow()
{
    FitToLines();
    if (Presenter())
        Presenter()(*this);
    else
        exec();
}

TfrmDSUpdInfo::TPresenter TfrmDSUpdInfo::SetPresenter(TPresenter pPresenter)
{
    TPresenter previous = std::move(Presenter());
    Presenter() = std::move(pPresenter);
    return previous;
}

bool TfrmDSUpdInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labUrl && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        labUrlClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
