// Passing a dataset's notifications on to its followers.
#include "platform/dataset/DataSource.h"

TDataSource::TDataSource(QObject* pParent) : QObject(pParent)
{
}

TDataSource::~TDataSource()
{
    // Cuts all four links to the followed dataset; entries never connected, or already cut, are
    // default connections and disconnecting them does nothing.
    for (auto& c : FConnections)
        QObject::disconnect(c);
}

void TDataSource::SetDataSet(TDataSet* pDataSet)
{
    // Pointing at the same dataset again sends no signals.
    if (FDataSet.data() == pDataSet)
        return;
    // The old dataset's links are cut before FDataSet changes, so its later notifications no
    // longer reach this source.
    for (auto& c : FConnections)
        QObject::disconnect(c);
    FDataSet = pDataSet;
    if (pDataSet) {
        FConnections[0] = connect(pDataSet, &TDataSet::DataChanged, this, &TDataSource::OnDataChanged);
        FConnections[1] = connect(pDataSet, &TDataSet::StateChanged, this, &TDataSource::OnStateChanged);
        FConnections[2] = connect(pDataSet, &TDataSet::UpdateRecord, this, &TDataSource::OnUpdateRecord);
        // A freed dataset is handled like an unset one: State() then reads dsInactive, and enabled
        // followers are told.
        FConnections[3] = connect(pDataSet, &QObject::destroyed, this, [this]() {
            FDataSet = nullptr;
            if (FEnabled) {
                emit StateChange();
                emit DataChange(nullptr);
            }
        });
    }
    // Sent even when the new dataset is null, so followers re-read State(), which then gives
    // dsInactive.
    if (FEnabled) {
        emit StateChange();
        emit DataChange(nullptr);
    }
}

void TDataSource::SetEnabled(bool pEnabled)
{
    if (FEnabled == pEnabled)
        return;
    FEnabled = pEnabled;
    // Both signals go out on either change because State() depends on FEnabled.
    emit StateChange();
    emit DataChange(nullptr);
}

TDataSetState TDataSource::State() const
{
    return (FEnabled && FDataSet) ? FDataSet->State() : dsInactive;
}

void TDataSource::OnDataChanged(TField* pField)
{
    if (FEnabled)
        emit DataChange(pField);
}

void TDataSource::OnStateChanged()
{
    if (FEnabled)
        emit StateChange();
}

void TDataSource::OnUpdateRecord()
{
    if (FEnabled)
        emit UpdateData();
}
