// Value helpers of the report-data base. Numbers are formatted by decimal digit
// arithmetic on the text itself, so rounding is exact (1.005 to two places is 1,01) and
// nothing depends on the machine's locale: the program's number settings are the Czech
// ones, decimal comma and date separator ".".
#include "core/hlaseni/uHlaseni.h"

#include "core/hlaseni/RezimProgramu.h"
#include "core/util/DABase64.h"
#include "core/util/DAfunc.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"
#include "platform/ui/FileDialogService.h"
#include "platform/xml/XmlDocument.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// Every formatted number uses a decimal comma and every date uses ".", whatever the machine's
// locale.
const QChar kDecimalSeparator = QLatin1Char(',');
const QChar kDateSeparator = QLatin1Char('.');
// Put in place of the result whenever a text given as a number cannot be read as one.
const QString kChyba = QStringLiteral("#CHYBA");

// Trims what the forms count as blanks: every character up to U+0020.
QString TrimBlanks(const QString& s)
{
    // Control characters count as blanks too, so tabs and line breaks at either end are removed
    // along with spaces.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

// Node names compared with ASCII letters folded, every other character exact.
bool SameNameAsciiNoCase(const QString& a, const QString& b)
{
    // Only A-Z are folded, so "Č" and "č" are different letters here; names of different lengths
    // never match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 'A' && x <= 'Z')
            x = char16_t(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A whole number: optional sign, then decimal digits only, of any length. Amounts in
// kilograms and reserves in crowns exceed 32 bits, so the text is kept as written
// instead of going through a machine integer.
bool IsWholeNumberText(const QString& s)
{
    // An empty text or a lone sign is not a number; "+42" and "-007" are.
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (!IsDigit(s.at(i)))
            return false;
    return true;
}

// A decimal number of the program's settings: sign, digits, one decimal comma, digits,
// optional exponent. Splits it into its sign, the digits before and after the comma and
// the exponent; false when the text is no such number.
struct DecimalText
{
    bool negative = false;
    QString intDigits;
    QString fracDigits;
    int exponent = 0;
};

bool ParseDecimal(const QString& s, DecimalText& d)
{
    // A text is accepted as a number if it has digits on at least one side of the comma, so "1,"
    // and ",5" both parse. Anything left after the number, such as a second comma, rejects the
    // whole text.
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        d.negative = s.at(i) == QLatin1Char('-');
        ++i;
    }
    while (i < s.size() && IsDigit(s.at(i)))
        d.intDigits += s.at(i++);
    if (i < s.size() && s.at(i) == kDecimalSeparator) {
        ++i;
        while (i < s.size() && IsDigit(s.at(i)))
            d.fracDigits += s.at(i++);
    }
    if (d.intDigits.isEmpty() && d.fracDigits.isEmpty())
        return false;
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
            expNegative = s.at(i) == QLatin1Char('-');
            ++i;
        }
        const qsizetype start = i;
        int exp = 0;
        while (i < s.size() && IsDigit(s.at(i))) {
            exp = exp * 10 + (s.at(i++).unicode() - '0');
            // An exponent above 9999 rejects the text before the digit string built from it could
            // grow without bound.
            if (exp > 9999)
                return false;
        }
        // An "e" with no digits after it is not an exponent, so "1,5e" is rejected.
        if (i == start)
            return false;
        d.exponent = expNegative ? -exp : exp;
    }
    return i == s.size();
}

// Rounds the number to pDecimals places, halves away from zero, and writes it with
// exactly that many decimals after a comma. Digits written out count whatever their
// number; empty when an exponent scales the number beyond the range of a double, which
// the forms treat as no number (and which keeps "1e9999" from printing 10,000 digits).
QString FormatRounded(const DecimalText& d, int pDecimals)
{
    // The exponent shifts the decimal point over the joined digits. "1,5e2": digits "15", point
    // after 3 digits, one zero appended, giving 150. "1,5e-3": point at -2, so "00" is prepended,
    // giving 0,0015.
    QString digits = d.intDigits + d.fracDigits;
    qsizetype pointPos = d.intDigits.size() + d.exponent; // digits before the point
    if (pointPos < 0) {
        digits.prepend(QString(-pointPos, QLatin1Char('0')));
        pointPos = 0;
    }
    if (pointPos > digits.size())
        digits.append(QString(pointPos - digits.size(), QLatin1Char('0')));
    QString intPart = digits.left(pointPos);
    QString fracPart = digits.mid(pointPos);
    // Leading zeros of the whole part go, and at least one digit is kept.
    while (intPart.size() > 1 && intPart.at(0) == QLatin1Char('0'))
        intPart.remove(0, 1);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    // More than 309 whole digits is beyond a double's range, so the number counts as none.
    if (d.exponent > 0 && intPart.size() > 309)
        return QString();

    // Rounding looks only at the first dropped digit, so halves go away from zero on the
    // magnitude: 1,005 to two places becomes 1,01, and -1,005 becomes -1,01.
    const bool roundUp = fracPart.size() > pDecimals && fracPart.at(pDecimals) >= QLatin1Char('5');
    fracPart = fracPart.left(pDecimals);
    if (fracPart.size() < pDecimals)
        fracPart.append(QString(pDecimals - fracPart.size(), QLatin1Char('0')));
    QString all = intPart + fracPart;
    // The carry runs left through nines: 9,995 to two places gives "999", which becomes "000" and
    // then "1000", printed as 10,00.
    if (roundUp) {
        qsizetype i = all.size() - 1;
        while (i >= 0 && all.at(i) == QLatin1Char('9'))
            all[i--] = QLatin1Char('0');
        if (i >= 0)
            all[i] = QChar(all.at(i).unicode() + 1);
        else
            all.prepend(QLatin1Char('1'));
    }
    intPart = all.left(all.size() - pDecimals);
    fracPart = all.right(pDecimals);
    // A result that rounds to all zeros loses its minus sign, so -0,001 to two places prints 0,00.
    const bool zero = std::all_of(all.cbegin(), all.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    QString result = (d.negative && !zero ? QStringLiteral("-") : QString()) + intPart;
    if (pDecimals > 0)
        result += kDecimalSeparator + fracPart;
    return result;
}

} // namespace

// Inner apostrophes are doubled and the whole text is wrapped in apostrophes: it's becomes
// 'it''s'.
QString THlaseni::QuotedStr(const QString& pText)
{
    QString inner = pText;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString THlaseni::StripString(const QString& pString, bool pDejDoUvozovek)
{
    QString result = pString;
    // Control characters, such as tabs and line breaks, become single blanks one for one, so the
    // length stays the same.
    for (QChar& c : result)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return pDejDoUvozovek ? QuotedStr(result) : result;
}

QString THlaseni::GroupDigitsBySpaces(const QString& pText)
{
    // A leading sign stays on its digits: only the digits after it are grouped, so that no
    // blank ever parts a minus from its number ("-123", not "- 123").
    const qsizetype start = !pText.isEmpty() && (pText.at(0) == u'-' || pText.at(0) == u'+') ? 1 : 0;
    QString result;
    const qsizetype length = pText.size();
    result.reserve(length + length / 3);
    for (qsizetype i = 0; i < length; ++i) {
        result += pText.at(i);
        const qsizetype remaining = length - 1 - i;
        if (i >= start && remaining > 0 && remaining % 3 == 0)
            result += QLatin1Char(' ');
    }
    return result;
}

QString THlaseni::NormalizeNumberText(const QString& pText)
{
    // A dot takes precedence over a comma as the decimal sign; it is used only to tell a "0"
    // before the sign from other leading zeros.
    const QChar sign = pText.contains(QLatin1Char('.')) ? QLatin1Char('.')
                       : pText.contains(QLatin1Char(',')) ? QLatin1Char(',')
                                                          : QChar();
    qsizetype i = 0;
    // Leading zeros are dropped: "007" gives "7", "000" gives "0", and "00,5" or ",5" gives "0,5".
    // A text with a sign before its zeros is left as it is.
    while (i < pText.size() && pText.at(i) == QLatin1Char('0'))
        ++i;
    if (i == pText.size())
        return pText.isEmpty() ? pText : QStringLiteral("0");
    if (!sign.isNull() && pText.at(i) == sign)
        return QLatin1Char('0') + pText.mid(i);
    return pText.mid(i);
}

QString THlaseni::p_NaformatujCislo(const QString& pVstupniRetezec, bool pOddelujRady,
                                    int pPocetDesetinnychMist, bool pDejDoUvozovek)
{
    QString text = pVstupniRetezec;
    // Blanks are removed first, so already grouped input such as "1 234,5" reads as a number.
    text.remove(QLatin1Char(' '));
    text = NormalizeNumberText(text);

    QString result;
    if (!text.isEmpty()) {
        const QChar sign = text.contains(QLatin1Char('.')) ? QLatin1Char('.')
                           : text.contains(QLatin1Char(',')) ? QLatin1Char(',')
                                                             : QChar();
        // Without a decimal sign, only a whole number is accepted; "1e3" has no comma and is
        // therefore "#CHYBA".
        if (sign.isNull()) {
            if (IsWholeNumberText(text))
                result = pOddelujRady ? GroupDigitsBySpaces(text) : text;
            else
                result = kChyba;
        } else {
            // A decimal dot is turned into a comma before parsing. A text with both a dot and a
            // comma then has two commas and fails as "#CHYBA".
            if (sign != kDecimalSeparator)
                text.replace(sign, kDecimalSeparator);
            DecimalText number;
            if (!ParseDecimal(text, number)) {
                result = kChyba;
            } else {
                // A negative place count keeps the text's own decimals, and any exponent,
                // unrounded; only the comma and the grouping are applied.
                if (pPocetDesetinnychMist >= 0)
                    text = FormatRounded(number, pPocetDesetinnychMist);
                if (text.isEmpty()) {
                    result = kChyba;
                } else {
                    const qsizetype at = text.indexOf(kDecimalSeparator);
                    QString intPart = at < 0 ? text : text.left(at);
                    const QString fracPart = at < 0 ? QString() : text.mid(at + 1);
                    if (pOddelujRady)
                        intPart = GroupDigitsBySpaces(intPart);
                    result = fracPart.isEmpty() ? intPart : intPart + kDecimalSeparator + fracPart;
                }
            }
        }
    }
    return pDejDoUvozovek ? QuotedStr(result) : result;
}

QString THlaseni::p_NaformatujCislo(qint64 pCislo, bool pOddelujRady, bool pDejDoUvozovek)
{
    // The whole-number path formats any 64-bit value; the decimal count passed here is not used by
    // that path.
    return p_NaformatujCislo(QString::number(pCislo), pOddelujRady, 0, pDejDoUvozovek);
}

QString THlaseni::p_NaformatujBoolean(const QString& pVstupniRetezec, const QString& pRetezecAno,
                                      const QString& pRetezecNe, bool pDejDoUvozovek)
{
    QString result;
    // "1" and "true" give the yes text, "0" and "false" the no text, the words in any case.
    // Anything else, including empty, gives an empty result.
    if (pVstupniRetezec == QLatin1String("1")
        || pVstupniRetezec.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        result = pRetezecAno;
    else if (pVstupniRetezec == QLatin1String("0")
             || pVstupniRetezec.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        result = pRetezecNe;
    return pDejDoUvozovek ? QuotedStr(result) : result;
}

QString THlaseni::p_PrevratDatum(const QString& pDatum, bool pDoUvozovek)
{
    QString result;
    // Only the length is checked: "2021-03-15" gives "15.03.2021", and a text of any other length
    // gives empty.
    if (pDatum.size() == 10)
        result = pDatum.mid(8, 2) + kDateSeparator + pDatum.mid(5, 2) + kDateSeparator + pDatum.left(4);
    return pDoUvozovek ? QuotedStr(result) : result;
}

QString THlaseni::p_NormalizujDatum(const QDate& pDatum, bool pBezOddelovace)
{
    // An invalid date, or a year outside 1-9999, gives empty. 5 March 2021 gives "05.03.2021", or
    // "05032021" without separators.
    if (!pDatum.isValid() || pDatum.year() < 1 || pDatum.year() > 9999)
        return QString();
    const QString day = QString::number(pDatum.day()).rightJustified(2, QLatin1Char('0'));
    const QString month = QString::number(pDatum.month()).rightJustified(2, QLatin1Char('0'));
    const QString year = QString::number(pDatum.year()).rightJustified(4, QLatin1Char('0'));
    if (pBezOddelovace)
        return day + month + year;
    return day + kDateSeparator + month + kDateSeparator + year;
}

QString THlaseni::p_NormalizujIco(const QString& pIco)
{
    // "1234" gives "00001234". An empty value or one longer than eight characters gives eight
    // blanks, so the field keeps its width.
    if (pIco.isEmpty() || pIco.size() > 8)
        return QString(8, QLatin1Char(' '));
    return pIco.rightJustified(8, QLatin1Char('0'));
}

QString THlaseni::SlozCisloPopisne(const QString& pPopisne, const QString& pOrientacni)
{
    const QString popisne = TrimBlanks(pPopisne);
    const QString orientacni = TrimBlanks(pOrientacni);
    // Blanks are trimmed from both numbers first; "12" and "3" join as "12/3", and an empty one
    // leaves the other alone.
    if (orientacni.isEmpty())
        return popisne;
    if (popisne.isEmpty())
        return orientacni;
    return popisne + QLatin1Char('/') + orientacni;
}

QString THlaseni::p_NormalizovatRetezec(const QString& pText)
{
    QString text = pText;
    const QString blankLine = QStringLiteral("\r\n\r\n");
    // Each step repeats until no match is left, so runs of any length collapse: four blank lines
    // become one line break, and "a    ,b" becomes "a,b".
    while (text.contains(blankLine))
        text.replace(blankLine, QStringLiteral("\r\n"));
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    while (text.contains(QLatin1String(" ,")))
        text.replace(QLatin1String(" ,"), QLatin1String(","));
    return text;
}

int THlaseni::p_SpocitejPocetStranek(int pPocetRadku, float pVyskaHlavicky, float pVyskaRadku)
{
    // Header height plus rows times row height, divided by 28 and rounded up. Ten rows of 2,5 plus
    // a header of 5 give 30/28, which is two pages.
    const double pages = (double(pPocetRadku) * double(pVyskaRadku) + double(pVyskaHlavicky)) / 28.0;
    return int(std::ceil(pages));
}

bool THlaseni::p_ImportDat()
{
    // Import only checks that the bound XML object exists and has child nodes.
    return FXmlObjekt && FXmlObjekt->HasChildNodes();
}

IXMLNode* THlaseni::p_ChildElement(IXMLNode* pNode, const QString& pChildNode)
{
    if (!pNode)
        return nullptr;
    try {
        const TXMLNodeList children = pNode->ChildNodes();
        const int count = children.Count();
        for (int i = 0; i < count; ++i) {
            IXMLNode* child = children.Nodes(i);
            // Nodes of any type are matched by name, and the first match in document order is
            // returned.
            if (SameNameAsciiNoCase(child->NodeName(), pChildNode))
                return child;
        }
    } catch (...) {
        // A node that cannot be walked has no such child.
    }
    return nullptr;
}

std::vector<IXMLNode*> THlaseni::p_ChildElements(IXMLNode* pNode, const QString& pChildNode)
{
    std::vector<IXMLNode*> children;
    if (!pNode)
        return children;
    const TXMLNodeList list = pNode->ChildNodes();
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        IXMLNode* child = list.Nodes(i);
        // Unlike p_ChildElement, this keeps only element nodes and returns every match in document
        // order.
        if (child->NodeType() == TNodeType::ntElement && SameNameAsciiNoCase(child->NodeName(), pChildNode))
            children.push_back(child);
    }
    return children;
}

bool THlaseni::p_ChildElementExists(IXMLNode* pNode, const QString& pChildNode)
{
    return p_ChildElement(pNode, pChildNode) != nullptr;
}

QString THlaseni::p_VratHodnotuProReport(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                         const QString& pDefaultHodnota, int pMaxLength, bool pStripLeftToRight)
{
    // The default goes through the same control-character stripping as a value read from the file.
    QString result = StripString(pDefaultHodnota, false);
    if (IXMLNode* child = p_ChildElement(pParentNode, pNazevNode)) {
        try {
            const TXMLValue value = child->NodeValue();
            // An element with no text value keeps the default.
            if (!value.IsNull())
                result = StripString(value.ToText(), false);
        } catch (...) {
            // An element holding elements instead of text keeps the default.
        }
    }
    // Truncation counts characters before any quoting: with pMaxLength 3, "ABCDE" gives "ABC" from
    // the left or "CDE" from the right.
    if (pMaxLength > 0 && result.size() > pMaxLength)
        result = pStripLeftToRight ? result.left(pMaxLength) : result.right(pMaxLength);
    // Blanks are trimmed only when the value is quoted; an unquoted value keeps its outer blanks.
    if (pDejDoUvozovek)
        result = QuotedStr(TrimBlanks(result));
    // The replacement runs after quoting, and it inserts a double quote, which QuotedStr does not
    // double.
    result.replace(QStringLiteral("&#34^"), QStringLiteral("\""));
    return result;
}

QString THlaseni::p_VratCisloText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                  const QString& pDefaultHodnota, bool pOddelujRady, int pPocetDesetinnychMist)
{
    // The raw text is read unquoted and untruncated, so quoting happens once, after formatting.
    const QString text = p_VratHodnotuProReport(pParentNode, pNazevNode, false, pDefaultHodnota, 0, true);
    return p_NaformatujCislo(text, pOddelujRady, pPocetDesetinnychMist, pDejDoUvozovek);
}

QString THlaseni::p_VratBooleanText(IXMLNode* pParentNode, const QString& pNazevNode, const QString& pRetezecAno,
                                    const QString& pRetezecNe, bool pDejDoUvozovek)
{
    const QString text = p_VratHodnotuProReport(pParentNode, pNazevNode, false, QString(), 0, true);
    return p_NaformatujBoolean(text, pRetezecAno, pRetezecNe, pDejDoUvozovek);
}

void THlaseni::p_VymazPromenneReportu(TfrxReport* pReport)
{
    if (!pReport)
        return;
    TfrxVariables& variables = pReport->Variables();
    // Each plain variable becomes an empty quoted text, so a field the page does not fill prints
    // blank. Category entries are skipped.
    const QString empty = QuotedStr(QString());
    for (int i = 0; i < variables.Count(); ++i)
        if (!variables.IsCategory(i))
            variables.Set(variables.Name(i), empty);
}

void THlaseni::p_SkryjVsechnyStranyReportu(TfrxReport* pReport)
{
    if (!pReport)
        return;
    for (int i = 0; i < pReport->PagesCount(); ++i)
        pReport->Pages(i)->SetVisible(false);
}

void THlaseni::p_InicializujDatasety(const std::vector<TfrxDBDataset*>& pDatasetArray, QObject* pTempSetOwner)
{
    // Without a component to carry it and without an owner, the table would belong to nobody.
    if (!pTempSetOwner && std::none_of(pDatasetArray.begin(), pDatasetArray.end(), [](TfrxDBDataset* d) { return d; }))
        return;
    // One empty table is shared by every dataset passed in.
    auto* prazdna = new TClientDataSet(pTempSetOwner);
    for (TfrxDBDataset* dataset : pDatasetArray)
        if (dataset)
            dataset->SetDataSet(prazdna);
}

int THlaseni::p_SpocitejPocetStranekDatasetu(TfrxDBDataset* pDataset, float pVyskaHlavicky, float pVyskaRadku)
{
    if (!pDataset)
        return 0;
    // A missing or closed table counts as zero rows, which still leaves the header's pages.
    const int radky = pDataset->Table() && pDataset->Table()->IsOpen() ? pDataset->Table()->RecordCount() : 0;
    return p_SpocitejPocetStranek(radky, pVyskaHlavicky, pVyskaRadku);
}

qint64& THlaseni::MaxVlozenySoubor()
{
    // A single function-local limit of 64 MiB. It is returned by reference, so a caller can change
    // it for all later checks.
    static qint64 limit = 64 * 1024 * 1024;
    return limit;
}

void THlaseni::p_NabidniUlozeniVlozenehoSouboru(const QString& pFileName, const QString& pFileData)
{
    if (pFileData.isEmpty() || gCommandLineMode)
        return;
    // The name comes from the report file: only its last part is offered, never a path.
    QString nazev = pFileName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
    if (nazev == QLatin1String(".") || nazev == QLatin1String(".."))
        nazev.clear();
    // Base64 gives three bytes for four characters; the cap is checked before decoding.
    if (qint64(pFileData.size()) / 4 * 3 > MaxVlozenySoubor()) {
        ShowWarning(QStringLiteral("Přiložený soubor %1 je příliš velký, nelze ho uložit.").arg(nazev));
        return;
    }
    // Any answer other than 6 ends without saving.
    if (ShowQuestion(QStringLiteral("Hlášení obsahuje přiložený soubor ") + nazev + QStringLiteral("\r\n")
                     + QStringLiteral("Chcete ho uložit na disk?"))
        != 6)
        return;
    const QString suffix = QFileInfo(nazev).suffix();
    // An offered "x.pdf" gets the filter "Soubory pdf|*.pdf"; a name without a suffix gets no
    // filter.
    const QString filtr = suffix.isEmpty()
                              ? QString()
                              : QStringLiteral("Soubory %1|*.%1").arg(suffix);
    const QString cil = FileDialogService().GetSaveFileName(nullptr, QString(), nazev, filtr);
    if (cil.isEmpty())
        return;
    const QByteArray data = Base64ToRawString(pFileData.toLatin1());
    QSaveFile file(cil);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was. A failure to open, write or commit raises an error
    // naming the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw EInOutError(QStringLiteral("Nepodařilo se uložit soubor %1: %2").arg(cil, file.errorString()));
}
