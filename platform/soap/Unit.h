// A generated unit as constant data: its declared types, its port, and the table of
// registration calls that its start-up makes, walked by one function of the runtime.
#pragma once

#include "platform/soap/TypeInfo.h"

namespace Soap {

class TRemotableTypeRegistry;
class TInvokableClassRegistry;

// Invoke options of a port (a set of flags).
enum TInvokeOption : unsigned {
    ioDocument = 1u << 0,
    ioLiteral = 1u << 1,
    ioHasDefaultSOAPAction = 1u << 2,
    ioHasReturnParamNames = 1u << 3,
    ioHasNamespace = 1u << 4,
    ioIsAppServerSOAP = 1u << 5,
    ioHasUDDIInfo = 1u << 6,
    ioHasAllSOAPActions = 1u << 7,
    ioSOAP12 = 1u << 8,
};
using TInvokeOptions = unsigned;

enum class TRegistrationOp {
    Interface,        // port, namespace, encoding, documentation, external name
    DefaultSOAPAction,// port, action
    InvokeOption,     // port, option
    MethodInfo,       // port, internal name, external name, return name, XML options
    ParamInfo,        // port, method, parameter, external name, parameter namespace, XML options
    XSClass,          // type, namespace, name, external name
    XSInfo,           // type, namespace, name, external name
    ExternalPropName, // type, internal name, external text
    SerializeOptions, // type, options
};

struct TRegistration
{
    TRegistrationOp Op;
    const TTypeInfo* Type;
    const TInterfaceInfo* Port;
    const char* A;
    const char* B;
    const char* C;
    const char* D;
    unsigned Options;
};

struct TSoapUnit
{
    const char* Name;
    const char* Code;
    const TRegistration* Registrations;
    int RegistrationCount;
    // Every type the unit declares, registered or not.
    const TTypeInfo* const* Types;
    int TypeCount;
    const TInterfaceInfo* Port; // null for a unit without a port
};

// Makes the unit's registration calls, once per registry; the census (when the registries
// have one) counts them under the unit's name.
void RegisterUnit(const TSoapUnit& unit, TRemotableTypeRegistry& types, TInvokableClassRegistry& ports);

} // namespace Soap
