// The grid's debug window: a read-only memo with the text of a developer shortcut, which
// copies it as a source-code string expression and takes one back from the clipboard.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class TADBGrid;

class TfrmDebugWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDebugWnd(TADBGrid* pGrid, QWidget* pOwner = nullptr);
    QPlainTextEdit* Memo() const { return mem; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    // The memo's own Ctrl+C copies only the selection; the window's keys come first.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool HandleKey(QKeyEvent* pEvent);
    QPlainTextEdit* mem;
};
