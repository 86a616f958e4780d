/*
 * Converts report texts into dates and numbers, and finds elements in bound XML trees by name
 * without adding any. NumberAt reads the fixed-width digit fields that XmlTextToDate needs.
 * NajdiPrvek follows a list of names from a start node, either C strings or a path split at "/",
 * and gives nullptr at the first one missing. TextPrvku reads an element's text guarded, giving
 * empty on failure. Only ZalozCestu and ZapisCestu add elements.
 */
#include "ds2012/module/DS2012Text.h"

#include "ds2012/module/DS2012Cteni.h"
#include "platform/xml/XmlNode.h"
#include "platform/xml/XmlValue.h"

namespace {

// Reads pLength characters from pFrom as plain decimal; a short or non-digit field gives 0 and
// clears pOk. pOk is never set back to true, so several calls share one failure flag. For example,
// "2023-07-15" from 5 with length 2 gives 7.
int NumberAt(const QString& pText, int pFrom, int pLength, bool& pOk)
{
    const QString part = pText.mid(pFrom, pLength);
    int value = 0;
    bool ok = part.size() == pLength;
    // Plain digits only: a sign or blanks are no part of a date written by a program.
    for (QChar ch : part) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            ok = false;
        else
            value = value * 10 + (ch.unicode() - '0');
    }
    if (!ok)
        pOk = false;
    return ok ? value : 0;
}

} // namespace

// The characters at positions 4 and 7 are not checked, so "2023/07/15" gives the same date. Digits
// that make no date, such as "2023-02-30", give a null QDate.
QDate XmlTextToDate(const QString& pText)
{
    bool ok = true;
    const int year = NumberAt(pText, 0, 4, ok);
    const int month = NumberAt(pText, 5, 2, ok);
    const int day = NumberAt(pText, 8, 2, ok);
    if (!ok)
        return QDate();
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

bool XmlTextToNumber(const QString& pText, double& pValue)
{
    // pValue is zeroed first, so every false return leaves it at 0.
    pValue = 0;
    const QString text = pText.trimmed();
    if (text.isEmpty())
        return true;
    int i = 0;
    // One leading sign is kept. plain collects the sign, the digits and at most one separator
    // turned into '.'. So "-12,5" becomes "-12.5"; "1,234,5" fails at its second separator; "+"
    // and "." fail for want of a digit.
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))
        ++i;
    int digits = 0;
    bool separator = false;
    QString plain = text.left(i);
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            ++digits;
            plain += ch;
        } else if ((ch == QLatin1Char('.') || ch == QLatin1Char(',')) && !separator) {
            separator = true;
            plain += QLatin1Char('.');
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    bool ok = false;
    const double value = plain.toDouble(&ok); // QString::toDouble is locale-independent
    if (!ok)
        return false;
    pValue = value;
    return true;
}

namespace {

// These overloads let NajdiPrvek walk both the const char* initializer lists and the QStringList
// produced by split.
QString NazevPrvku(const char* pNazev) { return QString::fromLatin1(pNazev); }
const QString& NazevPrvku(const QString& pNazev) { return pNazev; }

// The element at the path of names below pOd, found without creating anything.
template <class Nazvy> IXMLNode* NajdiPrvek(IXMLNode* pOd, const Nazvy& pCesta)
{
    IXMLNode* node = pOd;
    for (const auto& nazev : pCesta) {
        // The check sits inside the loop, so a null start or a missing element part-way gives
        // nullptr. An empty path returns pOd itself, even when it is null.
        if (!node)
            return nullptr;
        node = node->ChildNodes().FindNode(NazevPrvku(nazev));
    }
    return node;
}

QString TextPrvku(IXMLNode* pNode)
{
    return pNode ? HlidanyText([pNode] { return pNode->Text(); }) : QString();
}

} // namespace

IXMLNode* Prvek(IXMLNode* pOd, std::initializer_list<const char*> pCesta)
{
    return NajdiPrvek(pOd, pCesta);
}

QList<IXMLNode*> Prvky(IXMLNode* pRodic, const char* pNazev)
{
    QList<IXMLNode*> prvky;
    if (!pRodic)
        return prvky;
    // Only element nodes are compared, by local name, so text and comment nodes are skipped and a
    // namespace prefix does not matter.
    const TXMLNodeList deti = pRodic->ChildNodes();
    for (int i = 0; i < deti.Count(); ++i)
        if (deti[i]->NodeType() == TNodeType::ntElement && deti[i]->LocalName() == QLatin1String(pNazev))
            prvky << deti[i];
    return prvky;
}

QString TextNaCeste(IXMLNode* pOd, std::initializer_list<const char*> pCesta)
{
    return TextPrvku(Prvek(pOd, pCesta));
}

QString CisloNaCeste(IXMLNode* pOd, std::initializer_list<const char*> pCesta)
{
    const QString text = TextNaCeste(pOd, pCesta);
    // The empty check comes first, so an absent element gives empty without raising; a text that
    // is no unsigned number raises inside the guard and also gives empty.
    if (text.isEmpty())
        return QString();
    return HlidaneCislo([&text] { return XmlValueToUInt32Kind(TXMLValue(text)); });
}

IXMLNode* PrvekCesty(IXMLNode* pOd, const QString& pCesta)
{
    // SkipEmptyParts makes "a//b/" the same as "a/b", and an empty path returns pOd.
    return NajdiPrvek(pOd, pCesta.split(QLatin1Char('/'), Qt::SkipEmptyParts));
}

QString TextCesty(IXMLNode* pOd, const QString& pCesta)
{
    return TextPrvku(PrvekCesty(pOd, pCesta));
}

bool MaPotomkyCesta(IXMLNode* pOd, const QString& pCesta)
{
    IXMLNode* node = PrvekCesty(pOd, pCesta);
    return node && node->HasChildNodes();
}

IXMLNode* ZalozCestu(IXMLNode* pOd, const QString& pCesta)
{
    IXMLNode* node = pOd;
    // pOd must not be null. Where several children share a name, the first is reused, so writing
    // always goes into the first of them.
    for (const QString& nazev : pCesta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        IXMLNode* dite = node->ChildNodes().FindNode(nazev);
        node = dite ? dite : node->AddChild(nazev);
    }
    return node;
}

void ZapisCestu(IXMLNode* pOd, const QString& pCesta, const QString& pText)
{
    ZalozCestu(pOd, pCesta)->SetText(pText);
}

bool XmlTextJeAno(const QString& pText)
{
    const QString text = pText.trimmed();
    // "TRUE" means yes, while "yes", "0" and " 2 " mean no.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}
