// The link between a dataset and whoever follows it: data-aware controls and detail
// tables. A data source passes on its dataset's notifications (state, data, update) and
// can be pointed at another dataset or at none at any time; it never owns the dataset.
#pragma once

#include "platform/dataset/DataSet.h"

#include <QObject>
#include <QPointer>

class TDataSource : public QObject
{
    Q_OBJECT

public:
    explicit TDataSource(QObject* pParent = nullptr);
    ~TDataSource() override;

    // The followed dataset; null when none was set or it has been freed.
    TDataSet* DataSet() const { return FDataSet.data(); }
    void SetDataSet(TDataSet* pDataSet);
    // A disabled source passes nothing on and reports the state dsInactive.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool pEnabled);
    TDataSetState State() const;

signals:
    // The dataset, its state, or the record shown changed (pField null), or one field of
    // the record being edited changed. Also sent when the source is pointed elsewhere.
    void DataChange(TField* pField);
    void StateChange();
    // The dataset is about to post: controls write their pending input into the fields.
    void UpdateData();

private:
    void OnDataChanged(TField* pField);
    void OnStateChanged();
    void OnUpdateRecord();

    QPointer<TDataSet> FDataSet;
    QMetaObject::Connection FConnections[4];
    bool FEnabled = true;
};
