// What recognition reads of a report file: the local name of its document element and
// that element's "version" attribute, and how both are interpreted.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"

#include <QString>

struct TKorenHlaseni
{
    QString LocalName;
    QString Version; // empty when the attribute is missing
};

// Reads the file as far as its document element's start tag. A file that is missing,
// unreadable, no regular file, too large, or not well-formed up to that tag throws the XML
// layer's error.
TKorenHlaseni NactiKorenHlaseni(const QString& pFileName);

// The schema year of "version": a whole decimal number (optional sign); anything else,
// the empty text included, throws EConvertError with a Czech message.
int KorenRok(const TKorenHlaseni& pKoren);

// The form code of a root name among the current forms, letters compared with case;
// mkUnknown for any other name.
TDSMzpKod KorenMzpKod(const QString& pLocalName);
