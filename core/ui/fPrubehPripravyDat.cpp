// Layout of the progress window and its one-time painting: the road lets the UI process
// messages once only, so the main window is not re-entered while the report is built.
// The window is laid out in the application's font, 500 x 65 at the least.
#include "core/ui/fPrubehPripravyDat.h"

#include "core/ui/WindowLayout.h"

#include <QApplication>
#include <QBoxLayout>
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

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 11, 15, 10);
    root->setSpacing(11);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMinimumHeight(17);
    ProgressBar1->setRange(0, 0); // running bar without a known end
    ProgressBar1->setTextVisible(false);
    root->addWidget(ProgressBar1);

    labInfo = new QLabel(QStringLiteral("Probíhá ..."), this);
    labInfo->setObjectName(QStringLiteral("labInfo"));
    labInfo->setAlignment(Qt::AlignCenter);
    root->addWidget(labInfo);
    FitWindow(this, kSmallestSize);
}

void TfrmPrubehPripravyDat::AppProcessMessagess()
{
    QCoreApplication::processEvents();
}

void TfrmPrubehPripravyDat::ShowNonModal()
{
    FitWindow(this, kSmallestSize); // the road has set the text by now
    const QWidget* mainWindow = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    QRect area = mainWindow ? mainWindow->frameGeometry() : QRect();
    if (area.isEmpty() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (!area.isEmpty())
        move(area.center() - rect().center());
    show();
    AppProcessMessagess();
}
