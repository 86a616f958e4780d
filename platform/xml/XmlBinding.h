// What the generated binding units include: the node runtime and the document. Binding
// classes derive from TXMLNode (or TXMLNodeCollection), declare a constant TXMLNodeClass
// with their child registrations and member table and implement each accessor with one call
// of the runtime.
#pragma once

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

#include <QString>
#include <cstdint>
#include <memory>

// The member tables' reach functions store a simple accessor's value as text.
void XmlReachValue(TXMLReached& out, const QString& value);
void XmlReachValue(TXMLReached& out, std::int32_t value);
void XmlReachValue(TXMLReached& out, std::uint32_t value);
void XmlReachValue(TXMLReached& out, std::int16_t value);
void XmlReachValue(TXMLReached& out, bool value);
