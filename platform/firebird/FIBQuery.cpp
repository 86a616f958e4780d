/*
 * Sends SQL to Firebird through its object interface and converts values in both directions. The
 * SQL text is scanned once for :NAME parameters, which become "?" positions mapped onto named
 * TFIBParam objects. At execution each value is matched with the type the server describes for its
 * position and packed into an input message whose layout is rebuilt only when the kinds of values
 * change. Rows land in one output buffer that TFIBXSQLVAR accessors decode on demand. A query
 * registers with its database and transaction so they can close its cursor or free its statement;
 * the usual order is SetSQL, parameter values, ExecQuery, then field reads and Next until Eof.
 */
#include "platform/firebird/FIBQuery.h"

#include "platform/dataset/Cell.h"
#include "platform/firebird/FIBClient.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace Firebird;

namespace {

// Firebird character set ids: OCTETS (raw bytes) and UTF8.
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
// Day zero of Firebird's DATE values; a DATE counts the days since it.
const QDate kIscEpoch(1858, 11, 17);

unsigned BaseType(unsigned pType)
{
    // The lowest bit of a described type only marks the column nullable; clearing it gives the
    // type itself, so a nullable VARCHAR compares equal to SQL_VARYING.
    return pType & ~1u;
}

bool IsNumericType(unsigned t)
{
    return t == SQL_SHORT || t == SQL_LONG || t == SQL_INT64 || t == SQL_FLOAT || t == SQL_DOUBLE || t == SQL_D_FLOAT;
}

qint64 Pow10(int n)
{
    // 10^18 is the largest power of ten a qint64 holds.
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// An exact decimal read from text: digits with a point or a comma, optional sign and
// blanks around; the value is Digits * 10^-Decimals.
bool ParseDecimal(const QString& pText, qint64& pDigits, int& pDecimals)
{
    // Example: " -12,50 " gives Digits -1250 and Decimals 2, and "1." gives 1 and 0. A second
    // separator, any other character, or no digit at all (as in "-" or "") returns false and
    // leaves the outputs untouched.
    const QString text = pText.trimmed();
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    qint64 digits = 0;
    int decimals = 0;
    int count = 0;
    bool fraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !fraction) {
            fraction = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // Refuses before the next digit could overflow, so a few values just below the qint64
        // limit are refused as well.
        if (digits > (std::numeric_limits<qint64>::max() - 9) / 10)
            return false;
        digits = digits * 10 + (c.unicode() - '0');
        ++count;
        if (fraction)
            ++decimals;
    }
    if (count == 0)
        return false;
    pDigits = negative ? -digits : digits;
    pDecimals = decimals;
    return true;
}

// Digits * 10^-from rescaled to 10^-to, rounding half away from zero; False on overflow.
bool Rescale(qint64 pDigits, int pFrom, int pTo, qint64& pResult)
{
    // Scaling up multiplies, refusing when the product would leave the qint64 range.
    if (pTo >= pFrom) {
        const qint64 factor = Pow10(pTo - pFrom);
        if (pTo - pFrom > 18 || (pDigits != 0 && std::llabs(pDigits) > std::numeric_limits<qint64>::max() / factor))
            return false;
        pResult = pDigits * factor;
        return true;
    }
    // Dropping more than 18 decimals gives 0.
    if (pFrom - pTo > 18) {
        pResult = 0;
        return true;
    }
    const qint64 factor = Pow10(pFrom - pTo);
    // Example from 3 to 1 decimals: 12345 gives 123 with remainder 45, and 90 < 100 keeps 123;
    // 12350 has remainder 50, 100 >= 100 rounds to 124; -12350 rounds to -124, away from zero.
    qint64 q = pDigits / factor;
    const qint64 r = pDigits % factor;
    if (std::llabs(r) * 2 >= factor)
        q += pDigits < 0 ? -1 : 1;
    pResult = q;
    return true;
}

QString DecimalText(qint64 pDigits, int pDecimals)
{
    // Example: (12500, 4) gives "1,25" and (-5, 4) gives "-0,0005". Trailing zeros of the fraction
    // go, and an all-zero fraction leaves no comma, so (30000, 4) is "3"; the separator is always
    // a comma.
    if (pDecimals <= 0)
        return QString::number(pDigits);
    const bool negative = pDigits < 0;
    QString digits = QString::number(pDigits).remove(QLatin1Char('-'));
    if (digits.size() <= pDecimals)
        digits = QString(pDecimals + 1 - digits.size(), QLatin1Char('0')) + digits;
    QString whole = digits.left(digits.size() - pDecimals);
    QString fraction = digits.mid(digits.size() - pDecimals);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = fraction.isEmpty() ? whole : whole + QLatin1Char(',') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

ISC_DATE EncodeDate(const QDate& pDate)
{
    // e.g. 1858-11-18 encodes as 1.
    return ISC_DATE(pDate.toJulianDay() - kIscEpoch.toJulianDay());
}

ISC_TIME EncodeTime(const QTime& pTime)
{
    // Firebird counts time in ten-thousandths of a second, so milliseconds are multiplied by 10;
    // decoding divides and drops anything below a millisecond.
    return ISC_TIME(pTime.msecsSinceStartOfDay()) * 10;
}

QDate DecodeDate(ISC_DATE pDate)
{
    return QDate::fromJulianDay(kIscEpoch.toJulianDay() + pDate);
}

QTime DecodeTime(ISC_TIME pTime)
{
    return QTime::fromMSecsSinceStartOfDay(int(pTime / 10));
}

// Only builds the exception; the caller throws it.
EConvertError ConvertFailure(const QString& pText, const QString& pWhat)
{
    return EConvertError(QStringLiteral("'%1' není platné %2.").arg(pText, pWhat));
}

} // namespace

// ---- TCurrency -------------------------------------------------------------------------

TCurrency TCurrency::FromDouble(double pValue)
{
    TCurrency c;
    // Stored in ten-thousandths: 1.23456 becomes 12346.
    c.Value = qint64(std::llround(pValue * 10000.0));
    return c;
}

bool TCurrency::FromText(const QString& pText, TCurrency& pValue)
{
    qint64 digits = 0;
    int decimals = 0;
    if (!ParseDecimal(pText, digits, decimals))
        return false;
    qint64 value = 0;
    if (decimals > 4) {
        // only zeros may stand past the fourth decimal
        const qint64 factor = Pow10(std::min(decimals - 4, 18));
        // Example: "1,23450" passes (123450 % 10 == 0) and becomes 12345, while "1,23456" is
        // refused instead of being rounded.
        if (digits % factor != 0)
            return false;
    }
    // Fewer decimals are scaled up: "7,5" is 75 at one decimal and 75000 in ten-thousandths.
    if (!Rescale(digits, decimals, 4, value))
        return false;
    pValue.Value = value;
    return true;
}

QString TCurrency::ToString() const
{
    return DecimalText(Value, 4);
}

// ---- parameters ------------------------------------------------------------------------

TFIBParsedSql ParseSqlParams(const QString& pSql)
{
    // Example: "where A = :a and B = :\"b c\" and T = '12:30'" becomes "where A = ? and B = ? and
    // T = '12:30'" with Names A and b c. Unquoted names are upper-cased and quoted ones kept as
    // written; the colon inside the literal is left alone. Each occurrence adds to Names, so a
    // repeated name is listed twice.
    TFIBParsedSql result;
    const int n = pSql.size();
    int i = 0;
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    while (i < n) {
        const QChar c = pSql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // literal or quoted name, with the doubled quote inside
            int j = i + 1;
            while (j < n) {
                if (pSql[j] == c) {
                    if (j + 1 < n && pSql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            result.Sql += pSql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && pSql[i + 1] == QLatin1Char('-')) {
            int j = pSql.indexOf(QLatin1Char('\n'), i);
            // A line comment on the last line runs to the end of the text.
            if (j < 0)
                j = n - 1;
            result.Sql += pSql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && pSql[i + 1] == QLatin1Char('*')) {
            int j = pSql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            result.Sql += pSql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n
                   && (isNameChar(pSql[i + 1]) || pSql[i + 1] == QLatin1Char('"'))
                   && !(i > 0 && (isNameChar(pSql[i - 1]) || pSql[i - 1] == QLatin1Char(':')))) {
            // The colon must be followed by a name character or a quote and must not follow a name
            // character or another colon, so "12:30" outside a literal, "x:y" and "::" stay text.
            int j = i + 1;
            QString name;
            if (pSql[j] == QLatin1Char('"')) {
                const int end = pSql.indexOf(QLatin1Char('"'), j + 1);
                // A quoted name without its closing quote leaves the rest of the text unchanged
                // and ends the scan.
                if (end < 0) {
                    result.Sql += pSql.mid(i);
                    break;
                }
                name = pSql.mid(j + 1, end - j - 1);
                j = end + 1;
            } else {
                while (j < n && isNameChar(pSql[j]))
                    ++j;
                name = pSql.mid(i + 1, j - i - 1).toUpper();
            }
            result.Names.append(name);
            // The server prepares positional placeholders; Names keeps the names in the same
            // order.
            result.Sql += QLatin1Char('?');
            i = j;
        } else {
            result.Sql += c;
            ++i;
        }
    }
    return result;
}

void TFIBParam::SetAsInt64(qint64 pValue)
{
    FKind = Int64;
    FInt = pValue;
}

void TFIBParam::SetAsDouble(double pValue)
{
    FKind = Double;
    FDouble = pValue;
}

void TFIBParam::SetAsCurrency(TCurrency pValue)
{
    FKind = Currency;
    // The amount goes in as its ten-thousandths, e.g. 1.25 is stored as 12500, and MakeSlot sends
    // it with scale -4.
    FInt = pValue.Value;
}

void TFIBParam::SetAsString(const QString& pValue)
{
    FKind = Text;
    FText = pValue;
}

void TFIBParam::SetAsBoolean(bool pValue)
{
    FKind = Boolean;
    FInt = pValue ? 1 : 0;
}

void TFIBParam::SetAsDate(const QDate& pValue)
{
    // An invalid date makes the parameter null instead of sending a bad value; SetAsTime and
    // SetAsDateTime do the same.
    if (!pValue.isValid()) {
        Clear();
        return;
    }
    FKind = Date;
    FDateTime = QDateTime(pValue, QTime(0, 0));
}

void TFIBParam::SetAsTime(const QTime& pValue)
{
    if (!pValue.isValid()) {
        Clear();
        return;
    }
    FKind = Time;
    // A time alone is kept on Firebird's day zero, the same date that AsDateTime gives TIME
    // columns.
    FDateTime = QDateTime(kIscEpoch, pValue);
}

void TFIBParam::SetAsDateTime(const QDateTime& pValue)
{
    if (!pValue.isValid()) {
        Clear();
        return;
    }
    FKind = Timestamp;
    FDateTime = pValue;
}

void TFIBParam::SetAsBytes(const QByteArray& pValue)
{
    FKind = Bytes;
    FBytes = pValue;
}

void TFIBParam::SetValue(const QVariant& pValue)
{
    // Both a null and an invalid variant make the parameter null.
    if (pValue.isNull() || !pValue.isValid()) {
        Clear();
        return;
    }
    switch (pValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        SetAsInt64(pValue.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        SetAsDouble(pValue.toDouble());
        break;
    case QMetaType::Bool:
        SetAsBoolean(pValue.toBool());
        break;
    case QMetaType::QDate:
        SetAsDate(pValue.toDate());
        break;
    case QMetaType::QTime:
        SetAsTime(pValue.toTime());
        break;
    case QMetaType::QDateTime:
        SetAsDateTime(pValue.toDateTime());
        break;
    case QMetaType::QByteArray:
        SetAsBytes(pValue.toByteArray());
        break;
    // Any other type, a QString or an unsigned 64-bit number among them, is sent as its text,
    // which MakeSlot parses for numeric positions.
    default:
        SetAsString(pValue.toString());
        break;
    }
}

// ---- TFIBQuery -------------------------------------------------------------------------

TFIBQuery::TFIBQuery(QObject* pParent) : QObject(pParent) {}

namespace {
// Moves a query's registration from its old database or transaction to the new one,
// which closes its handles when it goes away.
template <class Owner> void Relink(TFIBQuery* pQuery, Owner*& pRegistered, QPointer<Owner>& pCurrent, Owner* pNext)
{
    // The raw pointer remembers where the query is registered and the guarded pointer what it
    // uses; both are set to the same owner, so unregistering reaches the owner it registered with.
    if (pRegistered)
        pRegistered->UnregisterQuery(pQuery);
    pCurrent = pNext;
    pRegistered = pNext;
    if (pNext)
        pNext->RegisterQuery(pQuery);
}
} // namespace

TFIBQuery::~TFIBQuery()
{
    // Handles are freed while the links still stand; only then does the query leave both owners'
    // lists.
    FreeHandles();
    Relink<TFIBDatabase>(this, FRegisteredDatabase, FDatabase, nullptr);
    Relink<TFIBTransaction>(this, FRegisteredTransaction, FTransaction, nullptr);
}

void TFIBQuery::SetDatabase(TFIBDatabase* pDatabase)
{
    // Both pointers are compared because the guarded one may have been cleared while the
    // registration stays.
    if (pDatabase == FRegisteredDatabase && pDatabase == FDatabase)
        return;
    // A prepared statement belongs to one attachment, so changing the database frees it.
    FreeHandles();
    Relink(this, FRegisteredDatabase, FDatabase, pDatabase);
}

void TFIBQuery::SetTransaction(TFIBTransaction* pTransaction)
{
    if (pTransaction == FRegisteredTransaction && pTransaction == FTransaction)
        return;
    // Only the cursor depends on the transaction; the prepared statement stays and runs on the new
    // one.
    Close();
    Relink(this, FRegisteredTransaction, FTransaction, pTransaction);
    // A query given only a transaction takes that transaction's database.
    if (pTransaction && !FDatabase && pTransaction->DefaultDatabase())
        SetDatabase(pTransaction->DefaultDatabase());
}

void TFIBQuery::SetSQL(const QString& pSql)
{
    FreeHandles();
    FSql = pSql;
    // Parameter values survive: the next parse keeps those whose names remain.
    FParsed = false;
}

void TFIBQuery::SetSQL(const QStringList& pLines)
{
    // CRLF joins the lines, so a "--" comment on one line ends at its line break and does not take
    // the next line.
    SetSQL(pLines.join(QStringLiteral("\r\n")));
}

void TFIBQuery::SetParamCheck(bool pCheck)
{
    if (pCheck == FParamCheck)
        return;
    FreeHandles();
    FParamCheck = pCheck;
    FParsed = false;
}

void TFIBQuery::ParseIfNeeded()
{
    if (FParsed)
        return;
    // With the check off, the SQL goes to the server as written and the query has no parameters.
    if (FParamCheck) {
        FParsedSql = ParseSqlParams(FSql);
    } else {
        FParsedSql = TFIBParsedSql{FSql, {}};
    }
    // Keep the values of parameters whose names stay.
    std::vector<std::unique_ptr<TFIBParam>> old = std::move(FParams);
    FParams.clear();
    FParamOfPosition.clear();
    // Example: ":A, :B, :A" yields two parameters A and B and the position map 0, 1, 0, so both
    // uses of A send the same value.
    for (const QString& name : FParsedSql.Names) {
        int index = -1;
        for (size_t k = 0; k < FParams.size(); ++k)
            if (FParams[k]->Name() == name)
                index = int(k);
        if (index < 0) {
            std::unique_ptr<TFIBParam> param;
            // Entries already moved out are null, hence the check.
            for (auto& o : old)
                if (o && o->Name() == name)
                    param = std::move(o);
            FParams.push_back(param ? std::move(param) : std::make_unique<TFIBParam>(name));
            index = int(FParams.size()) - 1;
        }
        FParamOfPosition.push_back(index);
    }
    FParsed = true;
}

int TFIBQuery::ParamCount()
{
    ParseIfNeeded();
    return int(FParams.size());
}

TFIBParam& TFIBQuery::Params(int pIndex)
{
    ParseIfNeeded();
    return *FParams.at(size_t(pIndex));
}

TFIBParam* TFIBQuery::FindParam(const QString& pName)
{
    ParseIfNeeded();
    // Names match regardless of case, quoted ones included.
    for (auto& p : FParams)
        if (p->Name().compare(pName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TFIBParam& TFIBQuery::ParamByName(const QString& pName)
{
    if (TFIBParam* p = FindParam(pName))
        return *p;
    throw EFIBError(QStringLiteral("Parametr '%1' nebyl nalezen.").arg(pName));
}

void TFIBQuery::ClearParams()
{
    ParseIfNeeded();
    for (auto& p : FParams)
        p->Clear();
}

void TFIBQuery::CheckTransaction()
{
    // A query needs either its own transaction or a database with a default transaction. The
    // database then comes from the transaction when missing, and an inactive transaction is
    // started.
    if (!FTransaction && FDatabase && FDatabase->DefaultTransaction())
        SetTransaction(FDatabase->DefaultTransaction());
    if (!FTransaction)
        throw EFIBError(QStringLiteral("Dotaz nemá nastavenou transakci."));
    if (!FDatabase)
        SetDatabase(FTransaction->DefaultDatabase());
    if (!FDatabase)
        throw EFIBError(QStringLiteral("Dotaz nemá nastavenou databázi."));
    if (!FTransaction->Active())
        FTransaction->StartTransaction();
}

void TFIBQuery::Prepare()
{
    // A prepared statement is reused as is; SetSQL, SetParamCheck and SetDatabase free it, so
    // changed text gets prepared again.
    if (FStatement)
        return;
    ParseIfNeeded();
    CheckTransaction();
    // Checked after parsing, so SQL that is only whitespace is refused before reaching the server.
    if (FParsedSql.Sql.trimmed().isEmpty())
        throw EFIBError(QStringLiteral("Dotaz nemá zadaný SQL příkaz."));
    FIBClient::Status status;
    const QByteArray sql = FParsedSql.Sql.toUtf8();
    IStatement* statement = FDatabase->Handle()->prepare(&status, FTransaction->Handle(), unsigned(sql.size()),
                                                         sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    // Dialect 3 matches the connection; the statement is stored only after this check, so a failed
    // prepare leaves the query unprepared.
    status.Check();
    FStatement = statement;
    FStatementType = FStatement->getType(&status);
    FInMeta = FStatement->getInputMetadata(&status);
    FOutMeta = FStatement->getOutputMetadata(&status);
    status.Check();
    // One buffer, sized to the output message, receives every fetched row or output values.
    FOutBuffer.assign(FOutMeta->getMessageLength(&status), 0);
    status.Check();
}

void TFIBQuery::Unprepare()
{
    FreeHandles();
}

void TFIBQuery::FreeHandles()
{
    // The cursor goes first, then the statement, both metadata objects and the input layout built
    // on them.
    Close();
    if (FStatement) {
        FIBClient::Status status;
        FStatement->free(&status);
        if (status.Failed())  // the connection is gone; only the handle is left
            FStatement->release();
    }
    if (FInMeta)
        FInMeta->release();
    if (FOutMeta)
        FOutMeta->release();
    ReleaseInputLayout();
    FStatement = nullptr;
    FInMeta = nullptr;
    FOutMeta = nullptr;
    FOutBuffer.clear();
}

void TFIBQuery::Close()
{
    if (FCursor) {
        FIBClient::Status status;
        // As with the statement, a close() that fails leaves the object to be released by hand.
        FCursor->close(&status);
        if (status.Failed())
            FCursor->release();
        FCursor = nullptr;
    }
    // Eof is set even when no cursor was open, so a closed query reads as finished.
    FSingletonRow = false;
    FEof = true;
}

void TFIBQuery::TransactionEnding()
{
    // The end of a transaction only closes the cursor; the statement stays prepared for the next
    // run.
    Close();
}

void TFIBQuery::DatabaseClosing()
{
    // A closing database takes the statement and metadata too, because they belong to its
    // attachment.
    FreeHandles();
}

namespace {

// What one parameter position sends: the SQL type it is described with and its value.
struct Slot
{
    unsigned type = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charset = 0;
    int subType = 0;
    // Holds text, byte or blob content; i holds integers, booleans and scaled decimals, d doubles,
    // dt dates and times.
    QByteArray data;
    qint64 i = 0;
    double d = 0;
    bool null = false;
    QDateTime dt;

    // Compares only the description, not the value, so a rerun with new values of the same kinds
    // reuses the built metadata.
    bool SameLayout(const Slot& o) const
    {
        return type == o.type && scale == o.scale && length == o.length && charset == o.charset && subType == o.subType;
    }
};

// Byte size of each fixed type in a message; a BLOB slot holds its 8-byte id. A VARYING slot is
// sized from its data instead.
unsigned FixedLength(unsigned pType)
{
    switch (pType) {
    case SQL_INT64:
    case SQL_DOUBLE:
    case SQL_TIMESTAMP:
    case SQL_BLOB: return 8;
    case SQL_LONG:
    case SQL_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return 4;
    case SQL_SHORT: return 2;
    case SQL_BOOLEAN: return 1;
    default: return 0;
    }
}

// The slot of a value for a position that the statement describes with pDescribed.
Slot MakeSlot(const TFIBParam& p, unsigned pDescribed, int pDescribedScale, int pDescribedSubType)
{
    Slot s;
    switch (p.ValueKind()) {
    case TFIBParam::Null:
        // A null keeps the described type so the server needs no conversion; untyped positions
        // (SQL_NULL) and text positions become UTF8 VARCHAR.
        s.null = true;
        s.type = pDescribed;
        s.scale = pDescribedScale;
        s.subType = pDescribed == SQL_BLOB ? pDescribedSubType : 0;
        if (s.type == SQL_NULL || s.type == SQL_VARYING || s.type == SQL_TEXT) {
            s.type = SQL_VARYING;
            s.charset = kCharsetUtf8;
        }
        break;
    case TFIBParam::Int64:
        // Integers go as BIGINT and the server converts them to the position's type.
        s.type = SQL_INT64;
        s.i = p.IntValue();
        break;
    case TFIBParam::Currency:
        s.type = SQL_INT64;
        // Scale -4 turns the stored ten-thousandths back into the amount: 12500 sends 1.25.
        s.scale = -4;
        s.i = p.IntValue();
        break;
    case TFIBParam::Double:
        s.type = SQL_DOUBLE;
        s.d = p.DoubleValue();
        break;
    case TFIBParam::Boolean:
        // Firebird does not turn a Boolean into a number; integer columns get 1 or 0
        s.type = pDescribed == SQL_BOOLEAN ? SQL_BOOLEAN : SQL_INT64;
        s.i = p.IntValue();
        break;
    case TFIBParam::Date:
        s.type = SQL_TYPE_DATE;
        s.dt = p.DateTimeValue();
        break;
    case TFIBParam::Time:
        s.type = SQL_TYPE_TIME;
        s.dt = p.DateTimeValue();
        break;
    case TFIBParam::Timestamp:
        s.type = SQL_TIMESTAMP;
        s.dt = p.DateTimeValue();
        break;
    case TFIBParam::Text:
        // Text for a numeric position is sent as an exact scaled BIGINT, so "12,5" becomes 125
        // with scale -1 and a comma decimal works. Unparsable text or more than 18 decimals throws
        // EConvertError.
        if (IsNumericType(pDescribed)) {
            qint64 digits = 0;
            int decimals = 0;
            if (!ParseDecimal(p.TextValue(), digits, decimals) || decimals > 18)
                throw ConvertFailure(p.TextValue(), QStringLiteral("číslo"));
            s.type = SQL_INT64;
            s.scale = -decimals;
            s.i = digits;
        } else if (pDescribed == SQL_BLOB) {
            s.type = SQL_BLOB;
            s.subType = pDescribedSubType;
            s.data = p.TextValue().toUtf8();
        } else {
            // Other text, for dates and BOOLEAN among them, goes as UTF8 VARCHAR and is converted
            // by the server.
            s.type = SQL_VARYING;
            s.charset = kCharsetUtf8;
            s.data = p.TextValue().toUtf8();
        }
        break;
    case TFIBParam::Bytes:
        if (pDescribed == SQL_BLOB) {
            s.type = SQL_BLOB;
            s.subType = pDescribedSubType;
        } else {
            // Bytes for a non-blob position go as OCTETS VARCHAR, so no character conversion
            // touches them.
            s.type = SQL_VARYING;
            s.charset = kCharsetOctets;
        }
        s.data = p.BytesValue();
        break;
    }
    if (s.type == SQL_VARYING) {
        // 32765 bytes is Firebird's largest VARCHAR, and the length must fit the message's 2-byte
        // length prefix.
        if (s.data.size() > 32765)
            throw EFIBError(QStringLiteral("Hodnota parametru '%1' je příliš dlouhá.").arg(p.Name()));
        // An empty value, or a null text slot, is declared with length 1; its length prefix still
        // says 0.
        s.length = unsigned(std::max<qsizetype>(1, s.data.size()));
    } else {
        s.length = FixedLength(s.type);
    }
    // Scale only has meaning for integer types, so every other slot is reset to 0.
    if (s.type != SQL_INT64 && s.type != SQL_LONG && s.type != SQL_SHORT)
        s.scale = 0;
    return s;
}

} // namespace

// The layout is built once per combination of value kinds. It holds the metadata made for the
// slots, each position's value and null-flag offsets, the message length and the slots it was
// built for.
struct TFIBQuery::InputLayout
{
    std::vector<Slot> values;
    IMessageMetadata* meta = nullptr;
    std::vector<unsigned> offsets, nullOffsets;
    unsigned length = 0;
};

void TFIBQuery::ReleaseInputLayout()
{
    if (FInputLayout && FInputLayout->meta)
        FInputLayout->meta->release();
    FInputLayout.reset();
}

IMessageMetadata* TFIBQuery::BuildInput(std::vector<unsigned char>& pBuffer)
{
    FIBClient::Status status;
    const unsigned count = FInMeta->getCount(&status);
    status.Check();
    // Each "?" the server sees must map onto a parsed parameter; with parameter checking off, a
    // SQL text holding "?" marks has positions but no parameters and stops here.
    if (count != FParamOfPosition.size())
        throw EFIBError(QStringLiteral("Počet parametrů dotazu nesouhlasí s SQL příkazem."));
    std::vector<Slot> values;
    values.reserve(count);
    for (unsigned k = 0; k < count; ++k) {
        const unsigned described = BaseType(FInMeta->getType(&status, k));
        const int scale = FInMeta->getScale(&status, k);
        const int subType = FInMeta->getSubType(&status, k);
        status.Check();
        values.push_back(MakeSlot(*FParams[size_t(FParamOfPosition[k])], described, scale, subType));
    }

    // A statement run again with values of the same kinds reuses its message layout.
    bool same = FInputLayout && FInputLayout->values.size() == values.size();
    for (size_t k = 0; same && k < values.size(); ++k)
        same = FInputLayout->values[k].SameLayout(values[k]);
    if (!same) {
        ReleaseInputLayout();
        auto layout = std::make_unique<InputLayout>();
        // The builder starts from the statement's own description, and each position is then
        // overwritten with its slot's type.
        IMetadataBuilder* builder = FInMeta->getBuilder(&status);
        status.Check();
        // Releases the builder on every exit, thrown errors included.
        struct ReleaseBuilder
        {
            IMetadataBuilder* b;
            ~ReleaseBuilder() { b->release(); }
        } releaseBuilder{builder};
        for (unsigned k = 0; k < count; ++k) {
            const Slot& s = values[k];
            // setType keeps the old length, so the length is set after it
            builder->setType(&status, k, s.type);
            builder->setLength(&status, k, s.length);
            builder->setScale(&status, k, s.scale);
            builder->setSubType(&status, k, s.subType);
            if (s.type == SQL_VARYING)
                builder->setCharSet(&status, k, s.charset);
            status.Check();
        }
        layout->meta = builder->getMetadata(&status);
        status.Check();
        layout->length = layout->meta->getMessageLength(&status);
        for (unsigned k = 0; k < count; ++k) {
            layout->offsets.push_back(layout->meta->getOffset(&status, k));
            layout->nullOffsets.push_back(layout->meta->getNullOffset(&status, k));
        }
        status.Check();
        FInputLayout = std::move(layout);
    }
    // The slots are stored even when the layout is reused, so the next comparison is against this
    // run's kinds.
    FInputLayout->values = values;

    // The buffer starts zeroed, so null positions and padding carry no stale bytes.
    pBuffer.assign(FInputLayout->length, 0);
    for (unsigned k = 0; k < count; ++k) {
        const Slot& s = values[k];
        unsigned char* value = pBuffer.data() + FInputLayout->offsets[k];
        // -1 marks null for the server; the value bytes of a null are not written.
        auto* nullFlag = reinterpret_cast<short*>(pBuffer.data() + FInputLayout->nullOffsets[k]);
        *nullFlag = s.null ? -1 : 0;
        if (s.null)
            continue;
        switch (s.type) {
        case SQL_INT64: {
            const qint64 v = s.i;
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case SQL_DOUBLE:
            std::memcpy(value, &s.d, sizeof s.d);
            break;
        case SQL_BOOLEAN:
            *value = s.i ? 1 : 0;
            break;
        case SQL_TYPE_DATE: {
            const ISC_DATE d = EncodeDate(s.dt.date());
            std::memcpy(value, &d, sizeof d);
            break;
        }
        case SQL_TYPE_TIME: {
            const ISC_TIME t = EncodeTime(s.dt.time());
            std::memcpy(value, &t, sizeof t);
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            ts.timestamp_date = EncodeDate(s.dt.date());
            ts.timestamp_time = EncodeTime(s.dt.time());
            std::memcpy(value, &ts, sizeof ts);
            break;
        }
        case SQL_VARYING: {
            const unsigned short length = static_cast<unsigned short>(s.data.size());
            std::memcpy(value, &length, sizeof length);
            // A VARCHAR is a 2-byte length followed by the bytes.
            std::memcpy(value + sizeof length, s.data.constData(), length);
            break;
        }
        case SQL_BLOB: {
            // Blob contents are written now, inside the query's transaction, and only the new
            // blob's id goes into the message.
            const ISC_QUAD id = WriteBlob(s.data);
            std::memcpy(value, &id, sizeof id);
            break;
        }
        default:
            break;
        }
    }
    return FInputLayout->meta;
}

ISC_QUAD TFIBQuery::WriteBlob(const QByteArray& pData)
{
    FIBClient::Status status;
    ISC_QUAD id{};
    IBlob* blob = FDatabase->Handle()->createBlob(&status, FTransaction->Handle(), &id, 0, nullptr);
    status.Check();
    // Writes pieces of at most 32768 bytes; empty data makes a blob with no segments.
    for (qsizetype done = 0; done < pData.size();) {
        const unsigned piece = unsigned(std::min<qsizetype>(32768, pData.size() - done));
        blob->putSegment(&status, piece, pData.constData() + done);
        if (status.Failed()) {
            // The error is taken from the status before cancel reuses it; a cancel that fails
            // leaves the object to be released by hand.
            EFIBError error = FIBClient::MakeError(&status);
            status.Clear();
            blob->cancel(&status);
            if (status.Failed())
                blob->release();
            throw error;
        }
        done += piece;
    }
    blob->close(&status);
    status.Check();
    return id;
}

void TFIBQuery::ExecQuery()
{
    Close();
    Prepare();
    // Prepare returns at once for a prepared statement, so the transaction is checked again here
    // and started if it ended since the last run.
    CheckTransaction();
    std::vector<unsigned char> input;
    IMessageMetadata* inMeta = BuildInput(input);

    FIBClient::Status status;
    FRowsAffected = 0;
    const unsigned outCount = FOutMeta->getCount(&status);
    if (FStatementType == isc_info_sql_stmt_select || FStatementType == isc_info_sql_stmt_select_for_upd) {
        IResultSet* cursor = FStatement->openCursor(&status, FTransaction->Handle(), inMeta, input.data(), FOutMeta, 0);
        status.Check();
        FCursor = cursor;
        FEof = false;
        // The first row is fetched at once, so Eof already tells whether the result is empty.
        Next();
        return;
    }
    // Other statements run once; output values, as from EXECUTE PROCEDURE or RETURNING, fill the
    // row buffer.
    FStatement->execute(&status, FTransaction->Handle(), inMeta, input.data(), outCount ? FOutMeta : nullptr,
                        outCount ? FOutBuffer.data() : nullptr);
    status.Check();
    FRowsAffected = int(FStatement->getAffectedRecords(&status));
    // A failure to read the count is not raised; the status is just cleared.
    status.Clear();
    if (outCount > 0) {
        // Those output values show as one row, which the next call of Next ends.
        FSingletonRow = true;
        FEof = false;
    }
}

void TFIBQuery::Next()
{
    if (FSingletonRow) {
        FSingletonRow = false;
        FEof = true;
        return;
    }
    if (!FCursor) {
        FEof = true;
        return;
    }
    FIBClient::Status status;
    const int result = FCursor->fetchNext(&status, FOutBuffer.data());
    status.Check();
    // Any result other than a row, normally the end of data, closes the cursor; a failed fetch
    // throws first and leaves it open.
    if (result != IStatus::RESULT_OK)
        Close();  // leaves Eof set
}

int TFIBQuery::FieldCount() const
{
    // Zero before the statement is prepared.
    if (!FOutMeta)
        return 0;
    FIBClient::Status status;
    return int(FOutMeta->getCount(&status));
}

TFIBXSQLVAR TFIBQuery::Fields(int pIndex)
{
    if (pIndex < 0 || pIndex >= FieldCount())
        throw EFIBError(QStringLiteral("Pole číslo %1 neexistuje.").arg(pIndex));
    return TFIBXSQLVAR(this, pIndex);
}

int TFIBQuery::FieldIndex(const QString& pName) const
{
    const int count = FieldCount();
    FIBClient::Status status;
    for (int k = 0; k < count; ++k) {
        // The alias is the column name or its AS name; the first case-insensitive match wins, and
        // -1 means none.
        const QString alias = QString::fromUtf8(FOutMeta->getAlias(&status, unsigned(k)));
        if (alias.compare(pName, Qt::CaseInsensitive) == 0)
            return k;
    }
    return -1;
}

TFIBXSQLVAR TFIBQuery::FieldByName(const QString& pName)
{
    const int index = FieldIndex(pName);
    if (index < 0)
        throw EFIBError(QStringLiteral("Pole '%1' nebylo nalezeno.").arg(pName));
    return TFIBXSQLVAR(this, index);
}

QByteArray TFIBQuery::ReadBlob(const unsigned char* pBlobId)
{
    // The blob is read in the query's transaction, which is started if needed.
    CheckTransaction();
    FIBClient::Status status;
    ISC_QUAD id;
    // The id is copied out of the row buffer byte by byte, so its alignment there does not matter.
    std::memcpy(&id, pBlobId, sizeof id);
    IBlob* blob = FDatabase->Handle()->openBlob(&status, FTransaction->Handle(), &id, 0, nullptr);
    status.Check();
    QByteArray data;
    char piece[32768];
    for (;;) {
        unsigned length = 0;
        const int result = blob->getSegment(&status, sizeof piece, piece, &length);
        // RESULT_SEGMENT means the piece buffer filled before the segment ended; the rest comes
        // with the next call.
        if (result == IStatus::RESULT_OK || result == IStatus::RESULT_SEGMENT) {
            data.append(piece, length);
            continue;
        }
        if (result == IStatus::RESULT_NO_DATA)
            break;
        // As in WriteBlob, the error is saved before close reuses the status.
        EFIBError error = FIBClient::MakeError(&status);
        status.Clear();
        blob->close(&status);
        if (status.Failed())
            blob->release();
        throw error;
    }
    blob->close(&status);
    if (status.Failed())
        blob->release();
    return data;
}

// ---- TFIBXSQLVAR -----------------------------------------------------------------------

namespace {

struct Column
{
    unsigned type;
    int scale;
    int subType;
    unsigned length;
    unsigned charset;
    const unsigned char* value;
    bool null;
};

// Reads one column's description and locates it in the current row. Every accessor calls this
// afresh, so values always come from the row last fetched; it throws when there is no output
// metadata or the query reports no open row.
Column Describe(TFIBQuery* pQuery, int pIndex)
{
    IMessageMetadata* meta = pQuery->OutputMetadata();
    if (!meta || !pQuery->Open())
        throw EFIBError(QStringLiteral("Dotaz nemá aktuální řádek."));
    FIBClient::Status status;
    const unsigned k = unsigned(pIndex);
    Column c;
    c.type = BaseType(meta->getType(&status, k));
    const bool nullable = meta->isNullable(&status, k);
    c.scale = meta->getScale(&status, k);
    c.subType = meta->getSubType(&status, k);
    c.length = meta->getLength(&status, k);
    c.charset = meta->getCharSet(&status, k);
    c.value = pQuery->RowBuffer() + meta->getOffset(&status, k);
    const auto* nullFlag = reinterpret_cast<const short*>(pQuery->RowBuffer() + meta->getNullOffset(&status, k));
    status.Check();
    // The null flag counts only for nullable columns; a NOT NULL column is never read as null.
    c.null = nullable && *nullFlag != 0;
    return c;
}

template <class T> T Read(const unsigned char* p)
{
    // memcpy reads a value at any alignment from the buffer.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Widens SMALLINT and INTEGER to qint64; callers pass only the three integer types.
qint64 ScaledInt(const Column& c)
{
    switch (c.type) {
    case SQL_SHORT: return Read<qint16>(c.value);
    case SQL_LONG: return Read<qint32>(c.value);
    default: return Read<qint64>(c.value);
    }
}

} // namespace

QString TFIBXSQLVAR::Name() const
{
    FIBClient::Status status;
    // Name, RelationName and OriginName use the output description without checks, so they need a
    // prepared statement.
    return QString::fromUtf8(FQuery->OutputMetadata()->getAlias(&status, unsigned(FIndex)));
}

QString TFIBXSQLVAR::RelationName() const
{
    FIBClient::Status status;
    return QString::fromUtf8(FQuery->OutputMetadata()->getRelation(&status, unsigned(FIndex)));
}

QString TFIBXSQLVAR::OriginName() const
{
    FIBClient::Status status;
    return QString::fromUtf8(FQuery->OutputMetadata()->getField(&status, unsigned(FIndex)));
}

TFIBFieldKind TFIBXSQLVAR::Kind() const
{
    FIBClient::Status status;
    IMessageMetadata* meta = FQuery->OutputMetadata();
    const unsigned t = BaseType(meta->getType(&status, unsigned(FIndex)));
    const int scale = meta->getScale(&status, unsigned(FIndex));
    switch (t) {
    case SQL_TEXT:
    case SQL_VARYING: return TFIBFieldKind::Text;
    // A negative scale marks NUMERIC or DECIMAL stored in an integer type, e.g. NUMERIC(9,2) in
    // INTEGER.
    case SQL_SHORT: return scale < 0 ? TFIBFieldKind::Numeric : TFIBFieldKind::SmallInt;
    case SQL_LONG: return scale < 0 ? TFIBFieldKind::Numeric : TFIBFieldKind::Integer;
    case SQL_INT64: return scale < 0 ? TFIBFieldKind::Numeric : TFIBFieldKind::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TFIBFieldKind::Float;
    case SQL_TYPE_DATE: return TFIBFieldKind::Date;
    case SQL_TYPE_TIME: return TFIBFieldKind::Time;
    case SQL_TIMESTAMP: return TFIBFieldKind::Timestamp;
    case SQL_BOOLEAN: return TFIBFieldKind::Boolean;
    case SQL_BLOB:
        // Sub-type 1 is a text blob; all others count as binary.
        return meta->getSubType(&status, unsigned(FIndex)) == 1 ? TFIBFieldKind::TextBlob : TFIBFieldKind::BinaryBlob;
    default: return TFIBFieldKind::Other;
    }
}

int TFIBXSQLVAR::Scale() const
{
    FIBClient::Status status;
    // Firebird scales are zero or negative; this returns the number of decimals, 2 for
    // NUMERIC(9,2).
    return -FQuery->OutputMetadata()->getScale(&status, unsigned(FIndex));
}

int TFIBXSQLVAR::CharLength() const
{
    FIBClient::Status status;
    IMessageMetadata* meta = FQuery->OutputMetadata();
    const unsigned length = meta->getLength(&status, unsigned(FIndex));
    const unsigned charset = meta->getCharSet(&status, unsigned(FIndex));
    // The described length is in bytes; for UTF8 it is divided by four bytes per character.
    return int(charset == kCharsetUtf8 ? length / 4 : charset == 3 ? length / 3 : length);
}

bool TFIBXSQLVAR::IsNull() const
{
    return Describe(FQuery, FIndex).null;
}

QString TFIBXSQLVAR::AsString() const
{
    const Column c = Describe(FQuery, FIndex);
    if (c.null)
        return QString();
    switch (c.type) {
    case SQL_TEXT: {
        const QByteArray bytes(reinterpret_cast<const char*>(c.value), int(c.length));
        // OCTETS go through Latin-1 so each byte maps to one character unchanged; CHAR values
        // arrive blank-padded to full length, and the padding is cut off.
        QString text = c.charset == kCharsetOctets ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    }
    case SQL_VARYING: {
        const unsigned short length = Read<unsigned short>(c.value);
        const QByteArray bytes(reinterpret_cast<const char*>(c.value) + 2, length);
        return c.charset == kCharsetOctets ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    }
    case SQL_SHORT:
    case SQL_LONG:
    // Example: NUMERIC(9,2) holding 12345 reads "123,45"; scale 0 gives plain digits.
    case SQL_INT64: return DecimalText(ScaledInt(c), -c.scale);
    case SQL_FLOAT: return DataSetValues::FormatFloat(Read<float>(c.value));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return DataSetValues::FormatFloat(Read<double>(c.value));
    case SQL_TYPE_DATE: return DecodeDate(Read<ISC_DATE>(c.value)).toString(QStringLiteral("dd.MM.yyyy"));
    case SQL_TYPE_TIME: return DecodeTime(Read<ISC_TIME>(c.value)).toString(QStringLiteral("HH:mm:ss"));
    case SQL_TIMESTAMP: return AsDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case SQL_BOOLEAN: return *c.value ? QStringLiteral("True") : QStringLiteral("False");
    case SQL_BLOB: {
        const QByteArray bytes = FQuery->ReadBlob(c.value);
        return c.subType == 1 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    default: return QString();
    }
}

qint64 TFIBXSQLVAR::AsInt64() const
{
    const Column c = Describe(FQuery, FIndex);
    if (c.null)
        return 0;
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        qint64 v = 0;
        // Decimals are rounded half away from zero: 12.5 stored as 125 with scale -1 gives 13.
        Rescale(ScaledInt(c), -c.scale, 0, v);
        return v;
    }
    case SQL_FLOAT: return qint64(std::llround(Read<float>(c.value)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return qint64(std::llround(Read<double>(c.value)));
    case SQL_BOOLEAN: return *c.value ? 1 : 0;
    default: {
        // The text must be a plain whole number here; "12,5" or a date string throws
        // EConvertError.
        const QString text = AsString().trimmed();
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!ok)
            throw ConvertFailure(text, QStringLiteral("celé číslo"));
        return v;
    }
    }
}

int TFIBXSQLVAR::AsInteger() const
{
    const qint64 v = AsInt64();
    // Raises rather than truncating values outside the int range.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("Hodnota %1 je mimo rozsah celého čísla.").arg(v));
    return int(v);
}

double TFIBXSQLVAR::AsDouble() const
{
    const Column c = Describe(FQuery, FIndex);
    if (c.null)
        return 0;
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    // Example: 12345 with scale -2 gives 123.45.
    case SQL_INT64: return double(ScaledInt(c)) / double(Pow10(-c.scale));
    case SQL_FLOAT: return Read<float>(c.value);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return Read<double>(c.value);
    case SQL_BOOLEAN: return *c.value ? 1 : 0;
    default: {
        const QString text = AsString();
        double v = 0;
        if (!DataSetValues::ParseFloat(text, v))
            throw ConvertFailure(text, QStringLiteral("číslo"));
        return v;
    }
    }
}

TCurrency TFIBXSQLVAR::AsCurrency() const
{
    const Column c = Describe(FQuery, FIndex);
    TCurrency result;
    if (c.null)
        return result;
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // Example: NUMERIC(15,6) holding 1234567 (1.234567) becomes 12346, i.e. 1.2346; a value
        // too large for ten-thousandths raises.
        if (!Rescale(ScaledInt(c), -c.scale, 4, result.Value))
            throw EConvertError(QStringLiteral("Hodnota je mimo rozsah měny."));
        return result;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TCurrency::FromDouble(AsDouble());
    default: {
        const QString text = AsString();
        // Text with nonzero digits past the fourth decimal is refused, not rounded.
        if (!TCurrency::FromText(text, result))
            throw ConvertFailure(text, QStringLiteral("číslo"));
        return result;
    }
    }
}

bool TFIBXSQLVAR::AsBoolean() const
{
    const Column c = Describe(FQuery, FIndex);
    if (c.null)
        return false;
    if (c.type == SQL_BOOLEAN)
        return *c.value != 0;
    // Text is first tried as "true" or "false" in any case; everything else, "1" and "0" included,
    // goes through AsInt64, which throws on other text.
    if (c.type == SQL_TEXT || c.type == SQL_VARYING) {
        const QString text = AsString().trimmed();
        if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return AsInt64() != 0;
}

QDateTime TFIBXSQLVAR::AsDateTime() const
{
    const Column c = Describe(FQuery, FIndex);
    if (c.null)
        return QDateTime();
    switch (c.type) {
    // DATE gives midnight; TIME is placed on Firebird's day zero, the same date that SetAsTime
    // stores.
    case SQL_TYPE_DATE: return QDateTime(DecodeDate(Read<ISC_DATE>(c.value)), QTime(0, 0));
    case SQL_TYPE_TIME: return QDateTime(kIscEpoch, DecodeTime(Read<ISC_TIME>(c.value)));
    case SQL_TIMESTAMP: {
        const auto ts = Read<ISC_TIMESTAMP>(c.value);
        return QDateTime(DecodeDate(ts.timestamp_date), DecodeTime(ts.timestamp_time));
    }
    default: {
        QDateTime value;
        const QString text = AsString();
        if (!DataSetValues::ParseDateTime(text, value))
            throw ConvertFailure(text, QStringLiteral("datum"));
        return value;
    }
    }
}

QByteArray TFIBXSQLVAR::AsBytes() const
{
    const Column c = Describe(FQuery, FIndex);
    if (c.null)
        return QByteArray();
    switch (c.type) {
    case SQL_BLOB: return FQuery->ReadBlob(c.value);
    // Unlike AsString, CHAR bytes keep their blank padding here.
    case SQL_TEXT: return QByteArray(reinterpret_cast<const char*>(c.value), int(c.length));
    case SQL_VARYING: return QByteArray(reinterpret_cast<const char*>(c.value) + 2, Read<unsigned short>(c.value));
    // Other types give the UTF-8 of their AsString text.
    default: return AsString().toUtf8();
    }
}

QVariant TFIBXSQLVAR::Value() const
{
    const Column c = Describe(FQuery, FIndex);
    // Null is checked here first, so each kind below reads a value.
    if (c.null)
        return QVariant();
    switch (Kind()) {
    case TFIBFieldKind::SmallInt:
    case TFIBFieldKind::Integer: return AsInteger();
    case TFIBFieldKind::BigInt: return AsInt64();
    case TFIBFieldKind::Numeric:
    // A NUMERIC comes back as a double, not as an exact value.
    case TFIBFieldKind::Float: return AsDouble();
    case TFIBFieldKind::Date: return AsDateTime().date();
    case TFIBFieldKind::Time: return AsDateTime().time();
    case TFIBFieldKind::Timestamp: return AsDateTime();
    case TFIBFieldKind::Boolean: return AsBoolean();
    case TFIBFieldKind::BinaryBlob: return AsBytes();
    // Text, text blobs and unknown types come back as strings.
    default: return AsString();
    }
}
