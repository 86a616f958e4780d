// Data-aware controls over the program's datasets (see DBFieldLink.h).
#include "controls/DBFieldLink.h"

#include "platform/dataset/DataSource.h"

TDBFieldLink::TDBFieldLink(TDataSource* pDataSource, const QString& pFieldName)
    : FDataSource(pDataSource), FFieldName(pFieldName)
{
    if (!pDataSource)
        return;
    // A null field means the change concerns the whole record, so the control refreshes. A named
    // field refreshes it only when it is the bound one, compared by pointer.
    FConnections[0] = QObject::connect(pDataSource, &TDataSource::DataChange, [this](TField* pField) {
        // A change of another field of the record leaves this control alone.
        if (!pField || pField == Field())
            DataChanged();
    });
    // Opening, closing and entering or leaving edit mode all change what Text() and CanModify()
    // return, so every state change refreshes the control.
    FConnections[1] = QObject::connect(pDataSource, &TDataSource::StateChange, [this] { DataChanged(); });
    FConnections[2] = QObject::connect(pDataSource, &TDataSource::UpdateData, [this] { UpdateDataRequested(); });
}

// The lambdas capture this and have no context object, so they are disconnected here. Otherwise a
// later signal would call into a destroyed link.
TDBFieldLink::~TDBFieldLink()
{
    for (const QMetaObject::Connection& c : FConnections)
        QObject::disconnect(c);
}

TDataSet* TDBFieldLink::DataSet() const
{
    // The QPointer turns null once the source is destroyed. An inactive source also counts as
    // having no dataset, so Field() and everything built on it report nothing.
    if (!FDataSource || FDataSource->State() == dsInactive)
        return nullptr;
    return FDataSource->DataSet();
}

TField* TDBFieldLink::Field() const
{
    TDataSet* dataSet = DataSet();
    return dataSet ? dataSet->FindField(FFieldName) : nullptr;
}

QString TDBFieldLink::Text() const
{
    TField* field = Field();
    if (!field)
        return QString();
    // Without a record there is no value; a new record has one being entered.
    if (DataSet()->State() != dsInsert && DataSet()->IsEmpty())
        return QString();
    return field->AsString();
}

bool TDBFieldLink::CanModify() const
{
    TField* field = Field();
    return field && !field->ReadOnly();
}

bool TDBFieldLink::Edit()
{
    if (!CanModify())
        return false;
    TDataSet* dataSet = DataSet();
    // Only a browsing dataset is switched. An empty one gets a new record by Append, since there
    // is none to edit.
    if (dataSet->State() == dsBrowse) {
        if (dataSet->IsEmpty())
            dataSet->Append();
        else
            dataSet->Edit();
    }
    // The state is read back, so a switch that did not take place reports false.
    return dataSet->State() == dsEdit || dataSet->State() == dsInsert;
}

void TDBFieldLink::SetText(const QString& text)
{
    TField* field = Field();
    if (!field)
        return;
    if (!Edit())
        return;
    field->SetAsString(text);
}

int TDBFieldLink::MaxLength() const
{
    TField* field = Field();
    if (!field || FieldStorageOf(field->DataType()) != TFieldStorage::Text)
        return 0;
    return field->Size();
}
