// The small progress window of the report road: a running bar and one line of text,
// shown without blocking while a year reader builds the report, created and freed for
// every run.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

class TfrmPrubehPripravyDat : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPrubehPripravyDat(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* labInfo = nullptr;

    // Lets the UI process its pending messages once, so the window paints.
    void AppProcessMessagess();
    // Shows the window (not modal) centred on the program's main window and paints it,
    // sized to the text set by then.
    void ShowNonModal();

private:
    static constexpr QSize kSmallestSize{500, 65};
};
