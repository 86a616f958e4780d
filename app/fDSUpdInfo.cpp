// Layout of the update window (pixels at 96 dpi) and its link.
#include "app/fDSUpdInfo.h"

#include "core/util/DAfunc.h"
#include "platform/http/HttpDownload.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

TfrmDSUpdInfo::TPresenter& Presenter()
{
    static TfrmDSUpdInfo::TPresenter presenter;
    return presenter;
}

QLabel* AddLabel(QWidget* parent, const char* name, int x, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->setMinimumWidth(300);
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
    resize(344, 172);

    labText1 = AddLabel(this, "labText1", 24, 20);
    labText2 = AddLabel(this, "labText2", 24, 48);
    labText3 = AddLabel(this, "labText3", 24, 68);
    labText4 = AddLabel(this, "labText4", 24, 96);
    labUrl = AddLabel(this, "labUrl", 24, 111);
    labUrl->setCursor(Qt::PointingHandCursor);
    labUrl->setStyleSheet(QStringLiteral("color: rgb(0, 169, 218);"));
    labUrl->setToolTip(QStringLiteral("Odkaz na aktualizaci programu"));
    labUrl->installEventFilter(this);

    btnClose = new QPushButton(QStringLiteral("Zavřít"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnClose->resize(75, 25);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    SetWindowHeight(172);
}

void TfrmDSUpdInfo::SetWindowHeight(int pHeight)
{
    setFixedSize(344, pHeight);
    btnClose->move(259, pHeight - 36);
}

void TfrmDSUpdInfo::labUrlClick()
{
    const QString url = labUrl->text().trimmed();
    if (Http::IsHttpUrl(url))
        TDAFunc::DA_ShellExec(this, QString(), url, QString(), QString(), 5);
}

void TfrmDSUpdInfo::ShowModalWindow()
{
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
