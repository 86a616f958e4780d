// Statements of the Firebird access layer: TFIBQuery runs one SQL text with named
// parameters and reads its result row by row through TFIBXSQLVAR fields.
//
// Parameters are written ":NAME" in the text. They are found outside string literals,
// quoted names and comments, without regard to letter case, and one name may stand in
// several places (all of them get the value). Values are always sent bound, never pasted
// into the text. A text set into a numeric parameter is converted here, with a point or a
// comma as decimal separator and never by the machine's locale; other conversions are the
// server's.
#pragma once

#include "platform/firebird/FIBDatabase.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

#include <ibase.h>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}

// A money amount with four exact decimals, kept as a count of ten-thousandths.
struct TCurrency
{
    qint64 Value = 0;

    static TCurrency FromDouble(double pValue);   // rounded half away from zero
    // "1000,5", "-0.0001", " 12 "; False for anything else or more than four decimals
    // that are not zeros.
    static bool FromText(const QString& pText, TCurrency& pValue);
    double ToDouble() const { return double(Value) / 10000.0; }
    // Decimal comma, trailing zeros of the fraction dropped ("1000,5", "3").
    QString ToString() const;
    friend bool operator==(TCurrency a, TCurrency b) { return a.Value == b.Value; }
};

// The SQL text cut into the statement Firebird sees ("?" in place of each parameter) and
// the parameter names in order of appearance (upper case unless written in quotes).
struct TFIBParsedSql
{
    QString Sql;
    QStringList Names;
};
TFIBParsedSql ParseSqlParams(const QString& pSql);

// One named parameter's value.
class TFIBParam
{
public:
    enum Kind { Null, Int64, Double, Currency, Text, Boolean, Date, Time, Timestamp, Bytes };

    explicit TFIBParam(QString pName) : FName(std::move(pName)) {}
    const QString& Name() const { return FName; }
    Kind ValueKind() const { return FKind; }
    bool IsNull() const { return FKind == Null; }

    void Clear() { FKind = Null; }
    void SetAsInt64(qint64 pValue);
    void SetAsInteger(int pValue) { SetAsInt64(pValue); }
    void SetAsDouble(double pValue);
    void SetAsCurrency(TCurrency pValue);
    void SetAsString(const QString& pValue);
    void SetAsBoolean(bool pValue);
    void SetAsDate(const QDate& pValue);
    void SetAsTime(const QTime& pValue);
    void SetAsDateTime(const QDateTime& pValue);
    void SetAsBytes(const QByteArray& pValue);
    // Null, QString, qint64/int, double, bool, QDate, QTime, QDateTime or QByteArray.
    void SetValue(const QVariant& pValue);

    qint64 IntValue() const { return FInt; }
    double DoubleValue() const { return FDouble; }
    const QString& TextValue() const { return FText; }
    const QByteArray& BytesValue() const { return FBytes; }
    const QDateTime& DateTimeValue() const { return FDateTime; }

private:
    QString FName;
    Kind FKind = Null;
    qint64 FInt = 0;
    double FDouble = 0;
    QString FText;
    QByteArray FBytes;
    QDateTime FDateTime;
};

// Kinds of result columns, for callers that show or convert them.
enum class TFIBFieldKind { Text, SmallInt, Integer, BigInt, Numeric, Float, Date, Time, Timestamp, Boolean, TextBlob, BinaryBlob, Other };

class TFIBQuery;

// One column of the current row of a query.
class TFIBXSQLVAR
{
public:
    TFIBXSQLVAR(TFIBQuery* pQuery, int pIndex) : FQuery(pQuery), FIndex(pIndex) {}

    QString Name() const;          // alias of the column
    QString RelationName() const;  // table it comes from (empty for expressions)
    QString OriginName() const;    // column name in that table
    TFIBFieldKind Kind() const;
    int Scale() const;             // decimals of a NUMERIC (0 otherwise)
    int CharLength() const;        // characters of a text column

    bool IsNull() const;
    // Numbers in the program's form (decimal comma, no groups), dates "dd.mm.yyyy",
    // timestamps "dd.mm.yyyy hh:mm:ss", Booleans "True"/"False", text blobs as text;
    // null gives the empty text.
    QString AsString() const;
    qint64 AsInt64() const;        // raises EConvertError for what is no whole number
    int AsInteger() const;
    double AsDouble() const;
    TCurrency AsCurrency() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;
    QVariant Value() const;

private:
    TFIBQuery* FQuery;
    int FIndex;
};

class TFIBQuery : public QObject
{
    Q_OBJECT

public:
    explicit TFIBQuery(QObject* pParent = nullptr);
    ~TFIBQuery() override;

    TFIBDatabase* Database() const { return FDatabase; }
    void SetDatabase(TFIBDatabase* pDatabase);
    TFIBTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TFIBTransaction* pTransaction);

    // The text; lines are joined by CR LF. Changing it closes and unprepares the query.
    QString SQLText() const { return FSql; }
    void SetSQL(const QString& pSql);
    void SetSQL(const QStringList& pLines);
    // With ParamCheck off the text goes to Firebird as it is (":x" inside PSQL bodies).
    bool ParamCheck() const { return FParamCheck; }
    void SetParamCheck(bool pCheck);

    // Parameters of the current text, each name once, in order of first appearance.
    int ParamCount();
    TFIBParam& Params(int pIndex);
    TFIBParam* FindParam(const QString& pName);
    // Raises EFIBError "Parametr 'X' nebyl nalezen." for an unknown name.
    TFIBParam& ParamByName(const QString& pName);
    void ClearParams();

    // Prepares once (starting the transaction when it is not active); the text can then
    // run any number of times with new parameter values.
    void Prepare();
    bool Prepared() const { return FStatement != nullptr; }
    void Unprepare();
    // Runs the statement; a select opens its cursor on the first row.
    void ExecQuery();
    void Close();
    bool Open() const { return FCursor != nullptr || FSingletonRow; }
    bool Eof() const { return FEof; }
    void Next();
    // Rows inserted, updated or deleted by the last run.
    int RowsAffected() const { return FRowsAffected; }

    int FieldCount() const;
    TFIBXSQLVAR Fields(int pIndex);
    // Raises EFIBError "Pole 'X' nebylo nalezeno." for an unknown column.
    TFIBXSQLVAR FieldByName(const QString& pName);
    int FieldIndex(const QString& pName) const;  // -1 when missing

    // For TFIBXSQLVAR and the owning transaction.
    const unsigned char* RowBuffer() const { return FOutBuffer.data(); }
    Firebird::IMessageMetadata* OutputMetadata() const { return FOutMeta; }
    QByteArray ReadBlob(const unsigned char* pBlobId);
    void TransactionEnding();
    void DatabaseClosing();

private:
    void ParseIfNeeded();
    void CheckTransaction();
    // Fills the input message; the metadata returned stays owned by the query.
    Firebird::IMessageMetadata* BuildInput(std::vector<unsigned char>& pBuffer);
    ISC_QUAD WriteBlob(const QByteArray& pData);
    struct InputLayout;
    void ReleaseInputLayout();
    void FreeHandles();

    QPointer<TFIBDatabase> FDatabase;
    QPointer<TFIBTransaction> FTransaction;
    TFIBDatabase* FRegisteredDatabase = nullptr;
    TFIBTransaction* FRegisteredTransaction = nullptr;
    QString FSql;
    bool FParamCheck = true;
    bool FParsed = false;
    TFIBParsedSql FParsedSql;
    std::vector<std::unique_ptr<TFIBParam>> FParams;
    std::vector<int> FParamOfPosition;   // for each "?" the index into FParams
    std::unique_ptr<InputLayout> FInputLayout;
    Firebird::IStatement* FStatement = nullptr;
    Firebird::IMessageMetadata* FInMeta = nullptr;
    Firebird::IMessageMetadata* FOutMeta = nullptr;
    unsigned FStatementType = 0;
    Firebird::IResultSet* FCursor = nullptr;
    std::vector<unsigned char> FOutBuffer;
    bool FSingletonRow = false;
    bool FEof = true;
    int FRowsAffected = 0;
};

// The extended query class of the product family; it behaves as TFIBQuery.
class TpFIBQuery : public TFIBQuery
{
    Q_OBJECT

public:
    using TFIBQuery::TFIBQuery;
};
