// The field interface of data-aware controls over a dataset of the program (TDataSet,
// reached through a TDataSource, as a form binds its controls): the control names the
// data source and the field, and follows the source wherever it is pointed.
#pragma once

#include "controls/FieldLink.h"

#include <QMetaObject>
#include <QPointer>

class TDataSource;
class TDataSet;
class TField;

class TDBFieldLink : public TFieldLink
{
public:
    TDBFieldLink(TDataSource* pDataSource, const QString& pFieldName);
    ~TDBFieldLink() override;
    TDBFieldLink(const TDBFieldLink&) = delete;
    TDBFieldLink& operator=(const TDBFieldLink&) = delete;

    // The bound field, nullptr while the source has no open dataset holding it.
    TField* Field() const;

    QString FieldName() const override { return FFieldName; }
    QString Text() const override;
    bool CanModify() const override;
    bool Edit() override;
    void SetText(const QString& text) override;
    int MaxLength() const override;

private:
    TDataSet* DataSet() const;

    QPointer<TDataSource> FDataSource;
    QString FFieldName;
    QMetaObject::Connection FConnections[3];
};
