// The start-up registration of the SOAP clients: every client unit registers its port and
// types with the runtime's registries, in the fixed order in which the clients depend on
// each other (the shared register types first). Nothing else of the clients runs.
#pragma once

#include "platform/soap/Unit.h"

#include <vector>

// The client units in registration order.
const std::vector<const Soap::TSoapUnit*>& SoapClientUnits();

// Registers every client unit with the given registries, each unit once per registry.
void RegisterSoapClients(Soap::TRemotableTypeRegistry& types, Soap::TInvokableClassRegistry& ports);

// The same with the process-wide registries: the start-up step.
void RegisterSoapClients();
