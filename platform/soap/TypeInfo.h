// Type descriptors: what the registries record a type by, and what a serializer would read
// to write or fill an object. Generated units define their descriptors as constant data
// (address constants only), so nothing runs before the program's start-up registers them.
#pragma once

#include "platform/soap/Remotable.h"

#include <memory>

namespace Soap {

enum class TTypeKind {
    Class,       // a remotable class (complex type, header, fault)
    Simple,      // a value written as one text: built-ins, aliases, the date and decimal classes
    Enumeration, // identifiers with optional registered wire texts
    Array,       // a dynamic array; byte arrays are binary data
};

// Any: a value of whichever simple kind it was written with (`anyType`).
enum class TScalarKind { None, String, Int, Long, Double, Float, Boolean, Byte, Bytes, DateTime, Date, Decimal, Any, Short };

// Member flags, the values the runtime's type information uses.
enum TMemberFlag : unsigned {
    IS_OPTN = 1,   // optional: written only once set
    IS_UNBD = 2,   // array written inline, one element per item
    IS_NLBL = 4,   // nillable
    IS_UNQL = 8,   // element name without namespace
    IS_ATTR = 16,  // attribute of the owning element
    IS_TEXT = 32,  // text content of the owning element
    IS_REF = 128,  // refers to a global element
    IS_QUAL = 256, // element name in the schema's namespace
};
// The value a member without flags carries in the runtime's type information ("no index").
constexpr int NoIndex = -2147483647 - 1;

struct TTypeInfo;

struct TMemberInfo
{
    const char* Name;
    const TTypeInfo* Type;
    unsigned Flags;
    // The member's notes, registered as member options ("" when absent).
    const char* ItemName;
    const char* Namespace;
    const char* XmlName;
    // What a message reader calls with the value it read; the object takes it over.
    void (*Set)(TRemotable& object, TValue&& value);

    int Index() const { return Flags ? int(Flags) : NoIndex; }
};

struct TTypeInfo
{
    TTypeKind Kind;
    TScalarKind Scalar;
    const char* Name;
    const TTypeInfo* Base;                // a class's base class; null for the roots
    std::unique_ptr<TRemotable> (*Create)(); // classes and value classes; null otherwise
    const TMemberInfo* Members;           // own members, in schema order
    int MemberCount;
    const char* const* Literals;          // enumeration identifiers in order
    int LiteralCount;
    const TTypeInfo* Item;                // array item type
    // The class restricts its base: its members are the whole content, the base's members in
    // the base's order with those it declares again in their place.
    bool Restricts = false;

    bool IsObject() const { return Create != nullptr; }
    // Own members first of the most basic class: the order in which they are written.
    int AllMemberCount() const { return (Base && !Restricts ? Base->AllMemberCount() : 0) + MemberCount; }
    const TMemberInfo* FindMember(const char* name) const;
};

template <class C> std::unique_ptr<TRemotable> Make()
{
    return std::make_unique<C>();
}

// Port descriptors.
struct TParamInfo
{
    const char* Name;
    const TTypeInfo* Type;
};

struct TMethodInfo
{
    const char* Name;
    const TParamInfo* Params;
    int ParamCount;
    const TTypeInfo* Result; // null for a procedure
};

struct TInterfaceInfo
{
    const char* Name;
    const char* Guid;
    const TMethodInfo* Methods;
    int MethodCount;
};

// XML Schema built-in types, registered first in every new type registry.
namespace Xs {
constexpr const char* Namespace = "http://www.w3.org/2001/XMLSchema";
extern const TTypeInfo String, Boolean, Int, Long, Double, UnsignedByte, Base64Binary, DateTime, Date, Decimal,
    Float, AnyType, Short;
// All of them, in registration order.
extern const TTypeInfo* const All[];
extern const int Count;
} // namespace Xs

} // namespace Soap
