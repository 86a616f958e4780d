// What the generated binding units include: the node runtime and the document. Binding
// classes derive from TXMLNode (or TXMLNodeCollection), declare a constant TXMLNodeClass
// with their child registrations and implement each accessor with one call of the runtime.
#pragma once

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

#include <QString>
#include <cstdint>
#include <memory>
