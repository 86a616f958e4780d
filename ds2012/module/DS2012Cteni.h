// Guarded reads of the DS2012 module: a read whose failure (an absent or malformed number
// or Boolean, text of an element with children) must leave a default instead of ending the
// operation.
#pragma once

#include "platform/base/Exception.h"

#include <QList>
#include <QString>
#include <initializer_list>

template <class F> QString HlidaneCislo(F pRead)
{
    try {
        return QString::number(pRead());
    } catch (const Exception&) {
        return QString();
    }
}

template <class F> QString HlidanyText(F pRead)
{
    try {
        return pRead();
    } catch (const Exception&) {
        return QString();
    }
}

template <class T, class F> T Hlidane(F pRead, T pDefault)
{
    try {
        return pRead();
    } catch (const Exception&) {
        return pDefault;
    }
}

class IXMLNode;

// The text of the element at the path below pOd, found without creating anything; empty
// when an element on the way is missing or the text cannot be read. Reading through the
// binding would add the missing elements, which later tests of presence would then find.
QString TextNaCeste(IXMLNode* pOd, std::initializer_list<const char*> pCesta);

// The same for an unsigned whole number, as its text in decimal; empty when the element is
// missing, empty or no such number.
QString CisloNaCeste(IXMLNode* pOd, std::initializer_list<const char*> pCesta);

// The element at the path below pOd, found without creating anything; nullptr when an
// element on the way is missing.
IXMLNode* Prvek(IXMLNode* pOd, std::initializer_list<const char*> pCesta);

// The child elements of that name, in document order; none below nullptr.
QList<IXMLNode*> Prvky(IXMLNode* pRodic, const char* pNazev);

// Paths written as element names joined by "/", below pOd.
// The element at the path, found without creating anything; nullptr when one is missing.
IXMLNode* PrvekCesty(IXMLNode* pOd, const QString& pCesta);
// Its text as TextNaCeste reads it; empty when the element is missing.
QString TextCesty(IXMLNode* pOd, const QString& pCesta);
// The element at the path exists and has child nodes (an answer of a choice is given).
bool MaPotomkyCesta(IXMLNode* pOd, const QString& pCesta);
// Writing: each element on the path is taken when there, else added as the last child;
// the last one is returned.
IXMLNode* ZalozCestu(IXMLNode* pOd, const QString& pCesta);
void ZapisCestu(IXMLNode* pOd, const QString& pCesta, const QString& pText);
