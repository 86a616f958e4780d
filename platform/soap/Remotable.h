// The object side of the SOAP runtime: the remotable base class of every generated type,
// the header and fault bases, the port base, the XML Schema value classes, and the value
// that a message reader hands to a member's set hook.
//
// Only the registration half of SOAP is built here: there is no serializer, transport or
// port factory, so these classes carry data and ownership and nothing else.
#pragma once

#include "platform/base/Exception.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Soap {

// Serialisation options of a class (a set of flags).
enum TSerializationOption : unsigned {
    xoHolderClass = 1u << 0,
    xoArrayClass = 1u << 1,
    xoLiteralParam = 1u << 2,
    xoInlineArrays = 1u << 3,
    xoAttributeOnLastMember = 1u << 4,
    xoSimpleTypeWrapper = 1u << 5,
};
using TSerializationOptions = unsigned;

// Base of every generated complex type. Owns nothing itself: the generated classes hold
// their members and free them in their own destructors.
class TRemotable
{
public:
    TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
    virtual ~TRemotable();

    TSerializationOptions SerializationOptions() const { return FSerializationOptions; }

    // Called with every remotable object at the very end of its destruction, after all that
    // it owned is gone. Diagnostics only (ownership tests); null by default.
    using TFreeObserver = void (*)(const TRemotable*);
    static void SetFreeObserver(TFreeObserver observer);

protected:
    TSerializationOptions FSerializationOptions = 0;
};

// Base of the types sent in the SOAP header.
class TSOAPHeader : public TRemotable
{
public:
    bool MustUnderstand() const { return FMustUnderstand; }
    void SetMustUnderstand(bool value) { FMustUnderstand = value; }
    const QString& Actor() const { return FActor; }
    void SetActor(const QString& value) { FActor = value; }

private:
    bool FMustUnderstand = false;
    QString FActor;
};

// A SOAP fault that a service declares: an exception the program can catch and, like every
// remotable type, a registered class with members.
class ERemotableException : public Exception, public TRemotable
{
public:
    explicit ERemotableException(QString message = QString(), QString faultCode = QString(),
                                 QString faultActor = QString());
    ~ERemotableException() override;

    const QString& FaultCode() const { return FFaultCode; }
    const QString& FaultActor() const { return FFaultActor; }
    const QString& FaultDetail() const { return FFaultDetail; }
    void SetFaultDetail(const QString& detail) { FFaultDetail = detail; }

private:
    QString FFaultCode;
    QString FFaultActor;
    QString FFaultDetail;
};

// Base of every port interface. Ports are declared, never implemented: nothing calls them.
class IInvokable
{
public:
    virtual ~IInvokable();
};

// xs:dateTime. The value keeps its offset from UTC as written.
class TXSDateTime : public TRemotable
{
public:
    const QDateTime& AsDateTime() const { return FValue; }
    void SetAsDateTime(const QDateTime& value) { FValue = value; }
    QString NativeToXS() const;
    // Throws EConvertError for text that is no xs:dateTime.
    void XSToNative(const QString& text);

private:
    QDateTime FValue;
};

// xs:date.
class TXSDate : public TRemotable
{
public:
    const QDate& AsDate() const { return FValue; }
    void SetAsDate(const QDate& value) { FValue = value; }
    QString NativeToXS() const;
    void XSToNative(const QString& text);

private:
    QDate FValue;
};

// xs:decimal, kept as its text: a decimal has as many digits as the sender wrote, and no
// binary number would keep them all.
class TXSDecimal : public TRemotable
{
public:
    QString NativeToXS() const { return FText; }
    // Accepts an optional sign, digits and an optional fraction; throws EConvertError else.
    void XSToNative(const QString& text);

private:
    QString FText = QStringLiteral("0");
};

// One simple value of any kind (integers and enumeration ordinals as qint64). An `anyType`
// member holds one as it was read, so it keeps the kind it was written with.
using TScalar = std::variant<std::monostate, QString, qint64, double, bool, QByteArray>;

// A value handed to a member's set hook: one scalar, one object, or a list of items.
struct TValue
{
    TScalar Scalar;
    std::unique_ptr<TRemotable> Object;
    std::vector<TValue> Items;

    TValue() = default;
    TValue(std::unique_ptr<TRemotable> object) : Object(std::move(object)) {}
    template <class T, std::enable_if_t<!std::is_convertible_v<T, std::unique_ptr<TRemotable>>, int> = 0>
    TValue(T scalar)
    {
        if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>))
            Scalar = static_cast<qint64>(scalar);
        else
            Scalar = std::move(scalar);
    }
};

// Frees the items of an array of objects one by one, first to last, then empties it.
template <class C> void FreeItems(std::vector<std::unique_ptr<C>>& items)
{
    for (auto& item : items)
        item.reset();
    items.clear();
}

[[noreturn]] void ThrowValueMismatch(const char* expected);

template <class T> struct IsUniquePtr : std::false_type {};
template <class C> struct IsUniquePtr<std::unique_ptr<C>> : std::true_type { using Type = C; };
template <class T> struct IsVector : std::false_type {};
template <class I> struct IsVector<std::vector<I>> : std::true_type {};

// Moves the value out as the member's C++ type; throws EConvertError when it does not fit.
template <class T> T Take(TValue& value)
{
    if constexpr (IsUniquePtr<T>::value) {
        using C = typename IsUniquePtr<T>::Type;
        if (!value.Object)
            return nullptr;
        if (!dynamic_cast<C*>(value.Object.get()))
            ThrowValueMismatch("object");
        return T(static_cast<C*>(value.Object.release()));
    } else if constexpr (IsVector<T>::value) {
        T out;
        out.reserve(value.Items.size());
        for (TValue& item : value.Items)
            out.push_back(Take<typename T::value_type>(item));
        value.Items.clear();
        return out;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = std::get_if<bool>(&value.Scalar))
            return *b;
        ThrowValueMismatch("boolean");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        const qint64* n = std::get_if<qint64>(&value.Scalar);
        if (!n)
            ThrowValueMismatch("integer");
        if constexpr (std::is_integral_v<T>) {
            if (*n < qint64(std::numeric_limits<T>::min()) || *n > qint64(std::numeric_limits<T>::max()))
                ThrowValueMismatch("integer in range");
        }
        return static_cast<T>(*n);
    } else if constexpr (std::is_same_v<T, TScalar>) {
        return std::exchange(value.Scalar, TScalar());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const double* d = std::get_if<double>(&value.Scalar))
            return T(*d);
        if (const qint64* n = std::get_if<qint64>(&value.Scalar))
            return T(*n);
        ThrowValueMismatch("number");
    } else {
        T* v = std::get_if<T>(&value.Scalar);
        if (!v)
            ThrowValueMismatch(std::is_same_v<T, QString> ? "text" : "bytes");
        return std::move(*v);
    }
}

} // namespace Soap
