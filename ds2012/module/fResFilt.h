// The dialog that narrows a RES register search before it runs: a part of the IČO, or of
// the name, municipality or street, and the full-text choice.
#pragma once

#include <QDialog>

class QLabel;
class TAEdit;
class TACheckBox;
class TABitBtn;

class TfrmRFiltr : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRFiltr(QWidget* pOwner);

    QLabel* lblResPro;
    TAEdit *edtIco, *edtNazev, *edtObec, *edtUlice;
    TACheckBox* boxFulltext;
    TABitBtn *btnOK, *btnStorno;

    // Closing with OK needs more than two characters in one of the four edits.
    void done(int pResult) override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};
