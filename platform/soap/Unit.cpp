/*
 * Replays a generated unit's constant table of registration calls against the type and port
 * registries. The calls are made only when the type registry has not begun that unit before, and
 * the unit is counted in each registration census.
 */
#include "Unit.h"
#include "UnitCalls.h"

#include "Registry.h"

namespace Soap {

namespace {
// A null field gives a null QString instead of being read as UTF-8.
QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}
} // namespace

bool BeginUnitRegistration(const TSoapUnit& unit, TRemotableTypeRegistry& types, TInvokableClassRegistry& ports)
{
    // The type registry decides whether the unit is new; when it is not, no census counts it
    // either and no call is made.
    if (!types.BeginUnit(QLatin1String(unit.Name)))
        return false;
    if (TRegistrationCensus* census = types.Census())
        census->BeginUnit(QLatin1String(unit.Name));
    // A census shared by both registries is counted once, not twice.
    if (TRegistrationCensus* census = ports.Census(); census && census != types.Census())
        census->BeginUnit(QLatin1String(unit.Name));
    return true;
}

void RegisterUnit(const TSoapUnit& unit, TRemotableTypeRegistry& types, TInvokableClassRegistry& ports)
{
    if (BeginUnitRegistration(unit, types, ports))
        RegisterCalls(unit.Registrations, unit.RegistrationCount, types, ports);
}

void RegisterCalls(const TRegistration* first, int count, TRemotableTypeRegistry& types, TInvokableClassRegistry& ports)
{
    for (int i = 0; i < count; ++i) {
        const TRegistration& r = first[i];
        // Each op reads only the fields that its enumeration comment names. A to D are texts, and
        // Options is the invoke option, the method or parameter XML options, or the serialisation
        // options. An op outside the enumeration matches no case and is skipped.
        switch (r.Op) {
        case TRegistrationOp::Interface:
            ports.RegisterInterface(r.Port, Text(r.A), Text(r.B), Text(r.C), Text(r.D));
            break;
        case TRegistrationOp::DefaultSOAPAction:
            ports.RegisterDefaultSOAPAction(r.Port, Text(r.A));
            break;
        case TRegistrationOp::InvokeOption:
            ports.RegisterInvokeOptions(r.Port, TInvokeOption(r.Options));
            break;
        case TRegistrationOp::MethodInfo:
            ports.RegisterMethodInfo(r.Port, Text(r.A), Text(r.B), Text(r.C), r.Options);
            break;
        case TRegistrationOp::ParamInfo:
            ports.RegisterParamInfo(r.Port, Text(r.A), Text(r.B), Text(r.C), r.Options, Text(r.D));
            break;
        case TRegistrationOp::XSClass:
            types.RegisterXSClass(r.Type, Text(r.A), Text(r.B), Text(r.C));
            break;
        case TRegistrationOp::XSInfo:
            types.RegisterXSInfo(r.Type, Text(r.A), Text(r.B), Text(r.C));
            break;
        case TRegistrationOp::ExternalPropName:
            types.RegisterExternalPropName(r.Type, Text(r.A), Text(r.B));
            break;
        case TRegistrationOp::SerializeOptions:
            types.RegisterSerializeOptions(r.Type, r.Options);
            break;
        }
    }
}

} // namespace Soap
