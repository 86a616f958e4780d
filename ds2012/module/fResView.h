// The list of RES register hits for the user to pick one: a read-only grid sortable by
// every column (ascending, then descending on a second click), the municipality and street
// of the current row below it. One form serves every search of a run and keeps its sort.
#pragma once

#include <QDialog>
#include <memory>

class QAction;
class TADBGrid;
class TADBEdit;
class TASpeedButton;
class TDataSource;
class TFIBDataSet;

class TfrmRView : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRView(QWidget* pOwner);
    ~TfrmRView() override;

    TFIBDataSet* setRes;
    TDataSource* dsRes;
    TADBGrid* grdRES;
    TADBEdit *edtObec, *edtUlice;
    QAction *aOk, *aCancel, *aFind;
    TASpeedButton *btnOk, *btnCancel;
    bool bCancel = true;

    // After setRes opened: two case-insensitive indexes per field, "idx_%s_A" and "idx_%s_D".
    void PripravIndexy();
    // Closing drops the order and the index definitions.
    void ZavriRes();
    // Sorts by the grid column: ascending unless that is already the order, else descending.
    void SeradPodleSloupce(int pColumn, bool pPrepnout);

protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Vyber(bool pCancel);
    QString PoleSloupce(int pColumn) const;
};
