// The two halves of RegisterUnit, for a unit whose type registration is split into
// procedures: each procedure makes its own slice of the unit's table of calls.
#pragma once

#include "platform/soap/Unit.h"

namespace Soap {

// Begins the unit's registration (and its count in the census): False when these registries
// hold the unit already, and then nothing is to be registered.
bool BeginUnitRegistration(const TSoapUnit& unit, TRemotableTypeRegistry& types, TInvokableClassRegistry& ports);

// Makes count registration calls of a unit's table, from first on, in order.
void RegisterCalls(const TRegistration* first, int count, TRemotableTypeRegistry& types, TInvokableClassRegistry& ports);

} // namespace Soap
