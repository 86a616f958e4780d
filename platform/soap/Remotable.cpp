/*
 * Supplies the out-of-line parts of the remotable classes. The destructor reports each freed
 * object to an optional process-wide observer. The xs:dateTime, xs:date and xs:decimal value
 * classes convert to and from text, throwing EConvertError on bad input. Take uses the thrower
 * here when a value does not fit a member.
 */
#include "Remotable.h"

#include <QRegularExpression>

namespace Soap {

namespace {
TRemotable::TFreeObserver gFreeObserver = nullptr;
}

TRemotable::~TRemotable()
{
    // This runs in the base destructor, after every derived destructor has run, so the observer
    // can use the pointer only as an identity.
    if (gFreeObserver)
        gFreeObserver(this);
}

void TRemotable::SetFreeObserver(TFreeObserver observer)
{
    gFreeObserver = observer;
}

ERemotableException::ERemotableException(QString message, QString faultCode, QString faultActor)
    : Exception(std::move(message)), FFaultCode(std::move(faultCode)), FFaultActor(std::move(faultActor))
{
}

ERemotableException::~ERemotableException() = default;

IInvokable::~IInvokable() = default;

QString TXSDateTime::NativeToXS() const
{
    // Milliseconds are written only when nonzero: 12:00:00.000 gives "T12:00:00" and 12:00:00.250
    // gives "T12:00:00.250".
    return FValue.toString(FValue.time().msec() ? Qt::ISODateWithMs : Qt::ISODate);
}

void TXSDateTime::XSToNative(const QString& text)
{
    const QDateTime value = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!value.isValid())
        throw EConvertError(QStringLiteral("'%1' není platné datum a čas (xs:dateTime).").arg(text));
    FValue = value;
}

QString TXSDate::NativeToXS() const
{
    return FValue.toString(Qt::ISODate);
}

void TXSDate::XSToNative(const QString& text)
{
    const QDate value = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!value.isValid())
        throw EConvertError(QStringLiteral("'%1' není platné datum (xs:date).").arg(text));
    FValue = value;
}

void TXSDecimal::XSToNative(const QString& text)
{
    // Matches "12", "-3." and ".5", but not "." or "1e3"; the text is kept trimmed with its sign
    // and zeros as written.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        throw EConvertError(QStringLiteral("'%1' není platné desetinné číslo (xs:decimal).").arg(text));
    FText = trimmed;
}

void ThrowValueMismatch(const char* expected)
{
    throw EConvertError(QStringLiteral("Hodnota neodpovídá typu členu (očekáváno: %1).").arg(QLatin1String(expected)));
}

} // namespace Soap
