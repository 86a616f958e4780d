// Columns of a dataset as the rest of the program sees them: the field types, the field
// definitions a table is created from (`TFieldDefs`) and the live field objects (`TField`)
// through which a row's values are read and written. A field holds no value of its own; it
// asks its dataset for the value of the current row (or of the row being edited), so one
// field object serves every row as the cursor moves.
#pragma once

#include "platform/base/Exception.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class TDataSet;

// Errors of the dataset layer: a field that does not exist, an operation in the wrong state,
// a filter that cannot be read, an index that is missing.
PLATFORM_DECLARE_EXCEPTION(EDatabaseError, Exception);
// A posted row whose key a unique or primary index already holds.
PLATFORM_DECLARE_EXCEPTION(EKeyViolation, EDatabaseError);

enum TFieldType {
    ftUnknown,
    ftString,      // text of at most Size characters (Size 0: no limit)
    ftWideString,  // the same as ftString; QString is Unicode either way
    ftMemo,        // text without a size limit
    ftSmallint,    // 16-bit integer
    ftInteger,     // 32-bit integer
    ftWord,        // unsigned 16-bit integer
    ftLargeint,    // 64-bit integer
    ftBoolean,
    ftFloat,
    ftCurrency,    // a float shown with two decimals
    ftDate,
    ftTime,
    ftDateTime
};

// What kind of storage a field type needs; the engine keeps one column per field.
enum class TFieldStorage { Text, Integer, Float, Boolean, DateTime };
TFieldStorage FieldStorageOf(TFieldType pType);
// Czech name of a type for messages ("text", "celé číslo", ...).
QString FieldTypeName(TFieldType pType);

class TFieldDef
{
public:
    TFieldDef(QString pName, TFieldType pDataType, int pSize, bool pRequired)
        : FName(std::move(pName)), FDataType(pDataType), FSize(pSize), FRequired(pRequired) {}
    const QString& Name() const { return FName; }
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    bool Required() const { return FRequired; }

private:
    QString FName;
    TFieldType FDataType;
    int FSize;
    bool FRequired;
};

class TFieldDefs
{
public:
    // Adds a definition; a name already present (without regard to case) raises.
    void Add(const QString& pName, TFieldType pDataType, int pSize = 0, bool pRequired = false);
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    const TFieldDef& Items(int pIndex) const { return FItems.at(size_t(pIndex)); }
    // Position of a definition by name without regard to case, -1 when missing.
    int IndexOf(const QString& pName) const;

private:
    std::vector<TFieldDef> FItems;
};

// One column of a dataset. Reading a null value gives the neutral value of the requested
// kind (empty text, 0, False, an invalid date-time); writing requires the dataset to be in
// edit or insert state. Text fields make no difference between the empty text and null:
// assigning the empty text clears the field, so `IsNull` is then true and filters and
// look-ups treat both alike.
class TField
{
public:
    TField(TDataSet* pDataSet, int pIndex, const TFieldDef& pDef);

    TDataSet* DataSet() const { return FDataSet; }
    const QString& FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    bool Required() const { return FRequired; }
    // Position among the dataset's fields, from 0 (`FieldNo` counts from 1).
    int Index() const { return FIndex; }
    int FieldNo() const { return FIndex + 1; }

    const QString& DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString& pLabel) { FDisplayLabel = pLabel; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool pReadOnly) { FReadOnly = pReadOnly; }

    bool IsNull() const;
    void Clear();

    QString AsString() const;
    void SetAsString(const QString& pValue);
    int AsInteger() const;
    void SetAsInteger(int pValue);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 pValue);
    double AsFloat() const;
    void SetAsFloat(double pValue);
    bool AsBoolean() const;
    void SetAsBoolean(bool pValue);
    // Date and time values are wall-clock values without a time zone.
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& pValue);
    QDate AsDate() const;
    void SetAsDate(const QDate& pValue);
    // The value as a variant: null QVariant for null, else QString (text), int (16- and
    // 32-bit integers), qint64 (large integers), bool, double (float, currency), QDate,
    // QTime or QDateTime. Assigning converts any of these to the field's type.
    QVariant Value() const;
    void SetValue(const QVariant& pValue);

    // Text for showing the value: dates "dd.mm.yyyy", numbers with a decimal comma, Boolean
    // values "ANO"/"NE", never the machine's locale. Null shows the empty text.
    QString DisplayText() const;

private:
    TDataSet* FDataSet;
    int FIndex;
    QString FFieldName;
    TFieldType FDataType;
    int FSize;
    bool FRequired;
    bool FReadOnly = false;
    QString FDisplayLabel;
};
