// Exceptions of the XML document layer. Callers of the bindings tell a few of them apart
// (a conversion failure is expected for empty numeric elements, a parse failure means the
// file is not a report at all), so each failure family has its own class. What a user meets
// when a file cannot be read or parsed is said in Czech (missing, unreadable, no regular
// file, empty, no XML, cut short, too large, not well-formed with the parser's position);
// the node layer's own failures keep their English texts.
#pragma once

#include "platform/base/Exception.h"

// Any failure of the node layer: a missing node without auto-creation, an element that holds
// no single text node, an uninitialised item tag.
PLATFORM_DECLARE_EXCEPTION(EXMLDocError, Exception);
// The file to be read does not exist (nor, perhaps, its folder): a caller may add what
// the user should do instead.
PLATFORM_DECLARE_EXCEPTION(EFileNotFoundError, EInOutError);
// The file or text could not be parsed as XML (also: refused DTD or entity constructs).
PLATFORM_DECLARE_EXCEPTION(EDOMParseError, EXMLDocError);
// A node value could not be converted to the requested type.
PLATFORM_DECLARE_EXCEPTION(EVariantTypeCastError, Exception);
// A numeric node value does not fit the requested type.
PLATFORM_DECLARE_EXCEPTION(EVariantOverflowError, EVariantTypeCastError);
// A child, item or list index outside the list.
PLATFORM_DECLARE_EXCEPTION(EListError, Exception);
// A node asked for an interface its class does not implement.
PLATFORM_DECLARE_EXCEPTION(EIntfCastError, Exception);
