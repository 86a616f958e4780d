// Field definitions and the field objects; a field reads and writes through its dataset.
#include "platform/dataset/Field.h"

#include "platform/dataset/Cell.h"
#include "platform/dataset/DataSet.h"

#include <limits>

using namespace DataSetValues;

// Maps each field type to one of five storage kinds; ftUnknown and every text type fall to Text.
TFieldStorage FieldStorageOf(TFieldType pType)
{
    switch (pType) {
    case ftSmallint: case ftInteger: case ftWord: case ftLargeint: return TFieldStorage::Integer;
    case ftBoolean: return TFieldStorage::Boolean;
    case ftFloat: case ftCurrency: return TFieldStorage::Float;
    case ftDate: case ftTime: case ftDateTime: return TFieldStorage::DateTime;
    default: return TFieldStorage::Text;
    }
}

// Any type not listed, ftUnknown included, gets the fallback name.
QString FieldTypeName(TFieldType pType)
{
    switch (pType) {
    case ftString: case ftWideString: case ftMemo: return QStringLiteral("text");
    case ftSmallint: case ftInteger: case ftWord: case ftLargeint: return QStringLiteral("celé číslo");
    case ftBoolean: return QStringLiteral("logická hodnota");
    case ftFloat: case ftCurrency: return QStringLiteral("číslo");
    case ftDate: return QStringLiteral("datum");
    case ftTime: return QStringLiteral("čas");
    case ftDateTime: return QStringLiteral("datum a čas");
    default: return QStringLiteral("neznámý typ");
    }
}

// Each check throws EDatabaseError before anything is stored, so a failed call leaves the list
// unchanged: a blank name, ftUnknown, a negative size, or a name already present without regard to
// case.
void TFieldDefs::Add(const QString& pName, TFieldType pDataType, int pSize, bool pRequired)
{
    if (pName.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Pole musí mít název."));
    if (pDataType == ftUnknown)
        throw EDatabaseError(QStringLiteral("Pole '%1' nemá určen typ.").arg(pName));
    if (pSize < 0)
        throw EDatabaseError(QStringLiteral("Pole '%1' nemůže mít zápornou velikost.").arg(pName));
    if (IndexOf(pName) >= 0)
        throw EDatabaseError(QStringLiteral("Pole '%1' je definováno dvakrát.").arg(pName));
    // Size is kept only for text storage; for example Add("Qty", ftInteger, 10) stores size 0.
    FItems.emplace_back(pName, pDataType, FieldStorageOf(pDataType) == TFieldStorage::Text ? pSize : 0, pRequired);
}

int TFieldDefs::IndexOf(const QString& pName) const
{
    // Linear search comparing without regard to case, so "NAME" finds a definition called "Name".
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name().compare(pName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

TField::TField(TDataSet* pDataSet, int pIndex, const TFieldDef& pDef)
    : FDataSet(pDataSet), FIndex(pIndex), FFieldName(pDef.Name()), FDataType(pDef.DataType()),
      FSize(pDef.Size()), FRequired(pDef.Required())
{
}

bool TField::IsNull() const
{
    // Every accessor asks the dataset for the cell at FIndex on each call, so the dataset pointer
    // must stay valid for the field's whole life.
    return FDataSet->GetCell(FIndex).null;
}

void TField::Clear()
{
    FDataSet->SetCell(FIndex, TCell::Null());
}

QString TField::AsString() const
{
    return ToString(FDataType, FDataSet->GetCell(FIndex));
}

void TField::SetAsString(const QString& pValue)
{
    FDataSet->SetCell(FIndex, FromString(*this, pValue));
}

int TField::AsInteger() const
{
    // Read as 64 bits first, so an out-of-range value raises instead of being cut: a field holding
    // 3000000000 gives EConvertError rather than a wrapped int.
    const qint64 v = ToInteger(FDataType, FDataSet->GetCell(FIndex), FFieldName);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("Hodnota %1 pole '%2' přesahuje rozsah 32bitového celého čísla.").arg(v).arg(FFieldName));
    return int(v);
}

void TField::SetAsInteger(int pValue)
{
    FDataSet->SetCell(FIndex, FromInteger(*this, pValue));
}

qint64 TField::AsLargeInt() const
{
    // No range check here, since qint64 holds any stored integer.
    return ToInteger(FDataType, FDataSet->GetCell(FIndex), FFieldName);
}

void TField::SetAsLargeInt(qint64 pValue)
{
    FDataSet->SetCell(FIndex, FromInteger(*this, pValue));
}

double TField::AsFloat() const
{
    return ToFloat(FDataType, FDataSet->GetCell(FIndex), FFieldName);
}

void TField::SetAsFloat(double pValue)
{
    FDataSet->SetCell(FIndex, FromFloat(*this, pValue));
}

bool TField::AsBoolean() const
{
    return ToBoolean(FDataType, FDataSet->GetCell(FIndex), FFieldName);
}

void TField::SetAsBoolean(bool pValue)
{
    FDataSet->SetCell(FIndex, FromBoolean(*this, pValue));
}

QDateTime TField::AsDateTime() const
{
    return ToDateTime(FDataType, FDataSet->GetCell(FIndex), FFieldName);
}

void TField::SetAsDateTime(const QDateTime& pValue)
{
    FDataSet->SetCell(FIndex, FromDateTime(*this, pValue));
}

QDate TField::AsDate() const
{
    const TCell c = FDataSet->GetCell(FIndex);
    // A non-null date-time cell holds a millisecond count in c.i, which MSecsToDate turns straight
    // into the date; null cells and other storage go through ToDateTime and take its date part.
    if (!c.null && FieldStorageOf(FDataType) == TFieldStorage::DateTime)
        return MSecsToDate(c.i);
    return ToDateTime(FDataType, c, FFieldName).date();
}

void TField::SetAsDate(const QDate& pValue)
{
    // FromDate gets the type, size and name one by one rather than the field object.
    FDataSet->SetCell(FIndex, FromDate(FDataType, FSize, pValue, FFieldName));
}

QVariant TField::Value() const
{
    return ToVariant(FDataType, FDataSet->GetCell(FIndex));
}

void TField::SetValue(const QVariant& pValue)
{
    FDataSet->SetCell(FIndex, FromVariant(*this, pValue));
}

QString TField::DisplayText() const
{
    return ToDisplayText(FDataType, FDataSet->GetCell(FIndex));
}
