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

// Loads the file as an XML document and reads its document element. A file that is
// missing, unreadable or not well-formed throws the XML layer's error.
TKorenHlaseni NactiKorenHlaseni(const QString& pFileName);

// The schema year of "version": a whole decimal number (optional sign); anything else,
// the empty text included, throws EConvertError with a Czech message.
int KorenRok(const TKorenHlaseni& pKoren);

// The form code of a root name among the current forms, letters compared with case;
// mkUnknown for any other name.
TDSMzpKod KorenMzpKod(const QString& pLocalName);
