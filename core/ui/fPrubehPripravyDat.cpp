// Layout of the progress window (pixels at 96 dpi) and its one-time painting: the road
// lets the UI process messages once only, so the main window is not re-entered while
// the report is built.
#include "core/ui/fPrubehPripravyDat.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

TfrmPrubehPripravyDat::TfrmPrubehPripravyDat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmPrubehPripravyDat"));
    setWindowTitle(QString());
    setModal(false);
    setFixedSize(500, 65);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(12, 11, 473, 17);
    ProgressBar1->setRange(0, 0); // running bar without a known end
    ProgressBar1->setTextVisible(false);

    labInfo = new QLabel(QStringLiteral("Probíhá ..."), this);
    labInfo->setObjectName(QStringLiteral("labInfo"));
    labInfo->setGeometry(12, 39, 473, 16);
    labInfo->setAlignment(Qt::AlignCenter);
}

void TfrmPrubehPripravyDat::AppProcessMessagess()
{
    QCoreApplication::processEvents();
}

void TfrmPrubehPripravyDat::ShowNonModal()
{
    const QWidget* mainWindow = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    QRect area = mainWindow ? mainWindow->frameGeometry() : QRect();
    if (area.isEmpty() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (!area.isEmpty())
        move(area.center() - rect().center());
    show();
    AppProcessMessagess();
}
