// Partner lists and partner descriptions of the report forms.
#include "core/hlaseni/uPartneriHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "platform/xml/XmlNode.h"

#include <QStringList>

namespace PartneriHlaseni {

namespace {

using H = THlaseniRoku;

// Accepts only a whole number after surrounding whitespace is trimmed, so " 07 " gives 7. Anything
// else returns false, and the value toLongLong left is then ignored by callers.
bool CeleCislo(const QString& pText, qint64& pCislo)
{
    bool ok = false;
    pCislo = pText.trimmed().toLongLong(&ok);
    return ok;
}

QString Hodnota(IXMLNode* pNode, const QString& pNazev)
{
    return H::p_VratHodnotuProReport(pNode, pNazev, false);
}

// Reads one part of a partner description, which may be written in several forms. "#cislo" gives
// the combined house number. A leading "-" prints " - " when the child is absent. A leading "="
// prints a whole number. "a|b" tries each wrapper element in order. Any other name is a plain
// value.
QString Cast(IXMLNode* pDruh, const QString& pCast)
{
    if (pCast == QLatin1String("#cislo"))
        return H::SlozCisloPopisne(Hodnota(pDruh, QStringLiteral("cisloPopisne")),
                                   Hodnota(pDruh, QStringLiteral("cisloOrientacni")));
    if (pCast.startsWith(QLatin1Char('-'))) {
        const QString nazev = pCast.mid(1);
        return H::p_MaPotomka(pDruh, nazev) ? Hodnota(pDruh, nazev) : QStringLiteral(" - ");
    }
    if (pCast.startsWith(QLatin1Char('=')))
        return H::p_CeleCisloText(pDruh, pCast.mid(1));
    if (pCast.contains(QLatin1Char('|'))) {
        // Empty pieces are skipped, so "icp|" tries only "icp"; its pipe is still needed, because
        // it sends the name down this path instead of the plain value.
        for (const QString& obal : pCast.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            IXMLNode* prvek = H::p_Dite(pDruh, obal);
            // The first wrapper with content wins, and its value is read under that wrapper's own
            // name; when none has content, the result is empty.
            if (H::p_MaObsah(prvek))
                return Hodnota(prvek, obal);
        }
        return QString();
    }
    return Hodnota(pDruh, pCast);
}

// The pattern's "%s" places filled in order, in one pass (a value holding "%s" stays as it is).
QString Spoj(const char* pVzor, const QStringList& pHodnoty)
{
    // Walks the pattern character by character, so "%s, %s" with "A" and "B" gives "A, B". A "%"
    // not followed by "s" is copied as it is, and a missing value gives an empty string.
    const QString vzor = QString::fromUtf8(pVzor);
    QString text;
    int hodnota = 0;
    for (int i = 0; i < vzor.size(); ++i) {
        if (vzor[i] == QLatin1Char('%') && i + 1 < vzor.size() && vzor[i + 1] == QLatin1Char('s')) {
            text += pHodnoty.value(hodnota++);
            ++i;
        } else {
            text += vzor[i];
        }
    }
    return text;
}

} // namespace

// Indexes the list's records by "partnerIndex". A record whose index is not a whole number is
// skipped, and when an index repeats, the first record keeps it.
TPartneri::TPartneri(IXMLNode* pSekce, const QString& pNazevSeznamu)
{
    for (IXMLNode* zaznam : H::p_Deti(pSekce, pNazevSeznamu)) {
        qint64 index = 0;
        if (!CeleCislo(Hodnota(zaznam, QStringLiteral("partnerIndex")), index))
            continue;
        if (!FPartneri.contains(index))
            FPartneri.insert(index, H::p_Dite(zaznam, QStringLiteral("partner")));
    }
}

// The index text is parsed the same way as in the constructor, so "3" and " 3" find the same
// partner; text that is not a number, or an unknown index, gives nullptr.
IXMLNode* TPartneri::Partner(const QString& pIndex) const
{
    qint64 index = 0;
    return CeleCislo(pIndex, index) ? FPartneri.value(index, nullptr) : nullptr;
}

// Tries the kinds in the order they are listed, and the first child element with content decides
// the format. A partner with no kind filled in gives an empty text.
QString Popis(IXMLNode* pPartner, const TPopisPartneru& pPopis)
{
    for (const TDruhPartnera& druh : pPopis.Druhy) {
        IXMLNode* prvek = H::p_Dite(pPartner, QString::fromLatin1(druh.Druh));
        if (!H::p_MaObsah(prvek))
            continue;
        QStringList casti;
        for (const char* cast : druh.Casti)
            casti << Cast(prvek, QString::fromLatin1(cast));
        // Each kind's parts fill its pattern's "%s" places in order, and the description's cleaner
        // then finishes the text.
        return pPopis.Cisteni(Spoj(druh.Vzor, casti));
    }
    return QString();
}

QString Popis(const TPartneri& pPartneri, const QString& pIndex, const TPopisPartneru& pPopis)
{
    try {
        IXMLNode* partner = pPartneri.Partner(pIndex);
        return partner ? Popis(partner, pPopis) : QString();
    } catch (...) {
        // A partner that cannot be read leaves its place empty; the row is printed anyway.
        return QString();
    }
}

// The descriptions below differ in their prefixes, in the order and choice of parts, and in their
// cleaner; in each kind, the number of "%s" places equals the number of parts.
const TPopisPartneru& PopisVyroby()
{
    static const TPopisPartneru popis{
        {{"subjekt", "(Firma) %s, %s, %s, %s %s, %s, %s, %s",
          {"ic", "icp|icz|ics|icob", "nazev", "ulice", "#cislo", "obecNazev", "psc", "iczuj"}},
         {"subjektBezIc", "(Subjekt bez IČO) %s, %s, %s, %s, %s %s, %s, %s, %s",
          {"statKod", "statNazev", "icp|", "nazev", "ulice", "#cislo", "psc", "obecNazev", "iczuj"}},
         {"obcanObce", "(Občané obce) %s, %s", {"obecNazev", "iczuj"}},
         {"obec", "(Obec) %s, %s, %s, %s %s, %s, %s, %s",
          {"ic", "icp|icz", "nazev", "ulice", "#cislo", "obecNazev", "psc", "iczuj"}},
         {"zahranicniSubjekt", "(Zahraniční subjekt) %s %s", {"statKod", "statNazev"}}},
        VycistiKonce};
    return popis;
}

const TPopisPartneru& PopisVyrobyBezDruhu()
{
    static const TPopisPartneru popis{
        {{"subjekt", "%s, %s, %s, %s %s, %s, %s, %s",
          {"ic", "cisloProvozu", "nazev", "ulice", "#cislo", "obecNazev", "psc", "iczuj"}},
         {"subjektBezIc", "%s, %s, %s, %s, %s %s, %s, %s, %s",
          {"statKod", "statNazev", "cisloProvozu", "nazev", "ulice", "#cislo", "psc", "obecNazev", "iczuj"}},
         {"obcanObce", "Občané obce %s, %s", {"obecNazev", "iczuj"}},
         {"obec", "%s, %s, %s, %s %s, %s, %s, %s",
          {"ic", "cisloProvozu", "nazev", "ulice", "#cislo", "obecNazev", "psc", "iczuj"}},
         {"zahranicniSubjekt", "%s %s", {"statKod", "statNazev"}}},
        VycistiKonce};
    return popis;
}

const TPopisPartneru& PopisObce()
{
    static const TPopisPartneru popis{
        {{"obec", "%s, %s, %s %s, %s, %s, %s", {"ic", "nazev", "ulice", "#cislo", "obecNazev", "psc", "iczuj"}}},
        VycistiKonce};
    return popis;
}

// This cleaner collapses separators but keeps trailing commas, so a partner without a municipality
// code ends with ", ".
const TPopisPartneru& PopisZpetnehoOdberu()
{
    static const TPopisPartneru popis{
        {{"subjekt", "(Firma) %s, %s, %s, %s, %s, %s, %s, %s",
          {"ic", "nazev", "icp|icz", "ulice", "#cislo", "psc", "obecNazev", "iczuj"}},
         {"subjektBezIc", "(Subjekt bez IČO) %s, %s, %s, %s, %s, %s, %s, %s, %s",
          {"statKod", "statNazev", "icp|", "nazev", "ulice", "#cislo", "psc", "obecNazev", "iczuj"}},
         {"obcanObce", "(Občan obce) %s, %s", {"obecNazev", "iczuj"}},
         {"obec", "(Obec) %s, %s, %s, %s, %s, %s, %s, %s",
          {"ic", "icp|icz", "nazev", "ulice", "#cislo", "psc", "obecNazev", "iczuj"}},
         {"zahranicniSubjekt", "(Zahraniční subjekt) %s %s", {"statKod", "statNazev"}}},
        VycistiOddelovace};
    return popis;
}

const TPopisPartneru& PopisZpetnehoOdberuBezCisla()
{
    static const TPopisPartneru popis{
        {{"subjekt", "(Firma) %s, %s, %s, %s, %s, %s, %s",
          {"ic", "nazev", "cisloProvozu", "ulice", "psc", "obecNazev", "iczuj"}},
         {"subjektBezIc", "(Subjekt bez IČO) %s, %s, %s, %s, %s, %s, %s, %s",
          {"statKod", "statNazev", "cisloProvozu", "nazev", "ulice", "psc", "obecNazev", "iczuj"}},
         {"obcanObce", "(Občan obce) %s, %s", {"obecNazev", "iczuj"}},
         {"obec", "(Obec) %s, %s, %s, %s, %s, %s, %s",
          {"ic", "cisloProvozu", "nazev", "ulice", "psc", "obecNazev", "iczuj"}},
         {"zahranicniSubjekt", "(Zahraniční subjekt) %s %s", {"statKod", "statNazev"}}},
        VycistiOddelovace};
    return popis;
}

// Writes the conscription and orientation numbers as separate parts, and prints the post code and
// municipality code as whole numbers.
const TPopisPartneru& PopisBateriiSCisly()
{
    static const TPopisPartneru popis{
        {{"subjekt", "(Firma) %s, %s, %s, %s, %s, %s, %s, %s, %s",
          {"ic", "nazev", "cisloProvozu", "ulice", "cisloPopisne", "cisloOrientacni", "=psc", "obecNazev", "=iczuj"}},
         {"zahranicniSubjekt", "(Zahraniční subjekt) %s %s", {"statKod", "statNazev"}}},
        VycistiKonce};
    return popis;
}

const TPopisPartneru& PopisBaterii()
{
    static const TPopisPartneru popis{
        {{"subjekt", "(Firma) %s, %s, %s, %s, %s, %s, %s, %s",
          {"ic", "nazev", "icp|icz", "ulice", "#cislo", "=psc", "obecNazev", "=iczuj"}},
         {"zahranicniSubjekt", "(Zahraniční subjekt) %s %s", {"statKod", "statNazev"}}},
        VycistiPrvni};
    return popis;
}

QString NechatJakJe(QString pText)
{
    return pText;
}

// Normalizes the text, collapses doubled separators, and then cuts trailing commas. For example,
// "A, , B,," becomes "A, B," after the replacements and "A, B" after the loop.
QString VycistiKonce(QString pText)
{
    pText = H::p_NormalizovatRetezec(pText);
    pText = NahradVse(pText, QStringLiteral(", ,"), QStringLiteral(", "));
    pText = NahradVse(pText, QStringLiteral(",,"), QStringLiteral(",")).trimmed();
    while (pText.endsWith(QLatin1Char(',')))
        pText = pText.chopped(1).trimmed();
    return pText;
}

QString VycistiOddelovace(QString pText)
{
    pText = NahradVse(H::p_NormalizovatRetezec(pText), QStringLiteral(",,"), QStringLiteral(","));
    return NahradVse(pText, QStringLiteral(", ,"), QStringLiteral(", "));
}

// Unlike the other cleaners, this one does not normalize the text first; it only collapses ", ,"
// and then ",,".
QString VycistiPrvni(QString pText)
{
    pText = NahradPrvni(pText, QStringLiteral(", ,"), QStringLiteral(", "));
    return NahradPrvni(pText, QStringLiteral(",,"), QStringLiteral(","));
}

// Runs whole-text replacement passes until pCo no longer occurs. pCim must not recreate pCo, or
// the loop never ends.
QString NahradVse(QString pText, const QString& pCo, const QString& pCim)
{
    while (pText.contains(pCo))
        pText.replace(pCo, pCim);
    return pText;
}

// Replaces one occurrence at a time and searches again from the start after each replacement,
// until none is left; pCim must not contain pCo.
QString NahradPrvni(QString pText, const QString& pCo, const QString& pCim)
{
    for (qsizetype i = pText.indexOf(pCo); i >= 0; i = pText.indexOf(pCo))
        pText.replace(i, pCo.size(), pCim);
    return pText;
}

// Gives the establishment number from "icp", or from "icz" when "icp" has no content; with neither
// filled in, the result is empty.
QString IdentifikaceProvozovny(IXMLNode* pPartner)
{
    return Cast(pPartner, QStringLiteral("icp|icz"));
}

} // namespace PartneriHlaseni
