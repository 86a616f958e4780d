/*
 * Looks up a member by name through a class's chain of bases. It also defines the constant
 * descriptors of the XML Schema built-in types, listed in registration order.
 */
#include "TypeInfo.h"

#include <cstring>

namespace Soap {

const TMemberInfo* TTypeInfo::FindMember(const char* name) const
{
    // Own members are searched before the base's, so a name declared again in a derived class
    // hides the base's member.
    for (int i = 0; i < MemberCount; ++i) {
        if (std::strcmp(Members[i].Name, name) == 0)
            return &Members[i];
    }
    // The recursion ends at a root, whose Base is null; a name found nowhere gives null.
    return Base ? Base->FindMember(name) : nullptr;
}

namespace Xs {

namespace {
constexpr TTypeInfo Scalar(TScalarKind scalar, const char* name)
{
    // Fields go in declaration order, Kind through Item, and Restricts keeps its default false.
    // With no Create, IsObject is false.
    return {TTypeKind::Simple, scalar, name, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr};
}
constexpr TTypeInfo Value(TScalarKind scalar, const char* name, std::unique_ptr<TRemotable> (*create)())
{
    return {TTypeKind::Simple, scalar, name, nullptr, create, nullptr, 0, nullptr, 0, nullptr};
}
} // namespace

const TTypeInfo String = Scalar(TScalarKind::String, "string");
const TTypeInfo Boolean = Scalar(TScalarKind::Boolean, "boolean");
const TTypeInfo Int = Scalar(TScalarKind::Int, "int");
const TTypeInfo Long = Scalar(TScalarKind::Long, "long");
const TTypeInfo Double = Scalar(TScalarKind::Double, "double");
const TTypeInfo UnsignedByte = Scalar(TScalarKind::Byte, "unsignedByte");
// Binary data is an array of bytes, written as one base64 text.
const TTypeInfo Base64Binary = {TTypeKind::Array, TScalarKind::Bytes, "base64Binary", nullptr, nullptr,
                                nullptr, 0, nullptr, 0, &UnsignedByte};
// DateTime, Date and Decimal are the only built-ins given a factory, so only these count as
// objects.
const TTypeInfo DateTime = Value(TScalarKind::DateTime, "dateTime", &Make<TXSDateTime>);
const TTypeInfo Date = Value(TScalarKind::Date, "date", &Make<TXSDate>);
const TTypeInfo Decimal = Value(TScalarKind::Decimal, "decimal", &Make<TXSDecimal>);
const TTypeInfo Float = Scalar(TScalarKind::Float, "float");
const TTypeInfo AnyType = Scalar(TScalarKind::Any, "anyType");
const TTypeInfo Short = Scalar(TScalarKind::Short, "short");

const TTypeInfo* const All[] = {&String, &Boolean, &Int, &Long, &Double, &UnsignedByte,
                                &Base64Binary, &DateTime, &Date, &Decimal, &Float, &AnyType, &Short};
// Count is derived from the array, so it is 13 and follows any entry added to All.
const int Count = int(sizeof(All) / sizeof(All[0]));

} // namespace Xs
} // namespace Soap
