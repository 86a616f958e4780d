// The grid's column manager: the dataset's fields on the left, the shown columns on the
// right; adding (the same field may come twice), removing, moving up and down, and the
// request to drop the stored layout. OK rebuilds the grid's columns from the right list.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QToolButton;
class TADBGrid;
class TField;
struct TGridColumn;

// One entry of the lists: a field's name and the name shown for it.
struct TACol
{
    QString FieldName;
    QString DisplayName;
    static TACol FromField(const TField& pField);
    static TACol FromColumn(const TGridColumn& pColumn);
    QString ListText() const;
};

class TfrmColumnManager : public QDialog
{
    Q_OBJECT

public:
    TfrmColumnManager(QWidget* pOwner, TADBGrid* pGrid);
    ~TfrmColumnManager() override;

    bool Default() const { return fvDefault; }
    void SetDefault(bool pValue) { fvDefault = pValue; }
    QListWidget* ListAll() const { return listAll; }
    QListWidget* ListVis() const { return listVis; }

    void FormShow();
    void btnAddClick();
    void btnRemClick();
    void btnUpClick();
    void btnDownClick();
    void btnDefaultClick();
    // Closing with OK rebuilds the grid's columns.
    void done(int pResult) override;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void Append(QListWidget* pList, const TACol& pCol);
    void RebuildColumns();

    TADBGrid* fvGrid;
    bool fvDefault = false;
    bool FNothingToShow = false;
    QListWidget* listAll;
    QListWidget* listVis;
    QToolButton* btnRem;
    QToolButton* btnAdd;
    QToolButton* btnUp;
    QToolButton* btnDown;
    QPushButton* btnOK;
    QPushButton* btnStorno;
    QPushButton* btnDefault;
};
