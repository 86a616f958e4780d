// The update window: tells whether a newer version of the program exists and links to
// it. Shown modally by the update check.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class TfrmDSUpdInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDSUpdInfo(QWidget* parent = nullptr);

    QLabel* labText1 = nullptr;
    QLabel* labText2 = nullptr;
    QLabel* labText3 = nullptr;
    QLabel* labText4 = nullptr;
    QLabel* labUrl = nullptr;
    QPushButton* btnClose = nullptr;

    // Window height, or what the lines need when that is more; the close button keeps its
    // place at the bottom right.
    void SetWindowHeight(int pHeight);
    // Hides the lines left empty and sizes the window to the lines that remain.
    void FitToLines();
    // Opens the link with the shell, when it is an http or https address.
    void labUrlClick();
    // Shows the window modally, or hands it to the presenter installed for tests.
    void ShowModalWindow();

    // Replaces showing modally (nullptr restores it); returns the previous presenter.
    using TPresenter = std::function<void(TfrmDSUpdInfo&)>;
    static TPresenter SetPresenter(TPresenter pPresenter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FHeight = 0;
};
