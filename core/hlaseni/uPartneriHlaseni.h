// Partners of the list rows: the partner list of a section indexed by "partnerIndex", and
// the partner descriptions the forms print, each put together from a table of the kinds of
// partner a form knows.
//
// The rows name their partner by index. A report with thousands of rows and partners looks
// each one up, so the partner list is indexed once per section instead of being searched
// row by row; the first entry of an index wins, as a search in document order would find it.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

class IXMLNode;

namespace PartneriHlaseni {

// The partner list of a section ("partnerSeq" entries or the like) by index.
class TPartneri
{
public:
    TPartneri(IXMLNode* pSekce, const QString& pNazevSeznamu);
    // The "partner" element of the entry with that index (a whole number, written in any
    // way the file writes one), or nullptr.
    IXMLNode* Partner(const QString& pIndex) const;

private:
    QHash<qint64, IXMLNode*> FPartneri;
};

// One kind of partner: its element and how its description is put together. Vzor's "%s"
// places are filled in order, in one pass, by Casti; a part is
//   an element name: its text;
//   "#cislo": the house number (conscription "/" orientation number, either may be missing);
//   "a|b|c": the inner element of the first of the wrappers a, b, c that has content ("a|"
//            for a single wrapper);
//   "=name": the element's whole number in decimal digits (as written when it is no number).
//   "-name": the element's text, or " - " when the element is not there at all.
struct TDruhPartnera
{
    const char* Druh;
    const char* Vzor;
    std::vector<const char*> Casti;
};

// How a form describes its partners: the kinds in the order in which the first with content
// decides, and how empty parts and their separators are tidied up.
struct TPopisPartneru
{
    std::vector<TDruhPartnera> Druhy;
    QString (*Cisteni)(QString pText);
};

// The description of a "partner" element; empty when no kind has content.
QString Popis(IXMLNode* pPartner, const TPopisPartneru& pPopis);
// The description of the partner with that index; empty for an unknown index or a partner
// that cannot be read (the row is printed anyway).
QString Popis(const TPartneri& pPartneri, const QString& pIndex, const TPopisPartneru& pPopis);

// The descriptions of the form families.
// Production family: kind label, identification, name and address of a company, a subject
// without IČO, citizens of a municipality, a municipality or a foreign subject.
const TPopisPartneru& PopisVyroby();
// Production family of the older forms (2016): the same kinds without a kind label, the
// operation number after the IČO or the country.
const TPopisPartneru& PopisVyrobyBezDruhu();
// Composting: a municipality, without a kind label.
const TPopisPartneru& PopisObce();
// Electrical-equipment take-back: as the production family, the name before the numbers.
const TPopisPartneru& PopisZpetnehoOdberu();
// Electrical-equipment take-back of the older forms (2016): the operation number instead of
// the establishment's, no house number.
const TPopisPartneru& PopisZpetnehoOdberuBezCisla();
// Battery take-back of the older forms (2016): a company with its operation number and both
// house numbers apart, or a foreign subject.
const TPopisPartneru& PopisBateriiSCisly();
// Battery take-back: a company (post code and municipality code as whole numbers) or a
// foreign subject.
const TPopisPartneru& PopisBaterii();

// Tidying rules. Konce: blank runs collapsed, ", ," and ",," reduced, and no separator left
// at the end. Oddelovace: blank runs collapsed, then ",," and ", ," reduced as long as there
// are any. Prvni: ", ," and then ",," reduced, each again and again from the first.
QString VycistiKonce(QString pText);
// No tidying: the description exactly as its pattern puts it together.
QString NechatJakJe(QString pText);
QString VycistiOddelovace(QString pText);
QString VycistiPrvni(QString pText);

// Replaces pCo by pCim as long as the text holds it (so ",,," becomes "," for ",," by ",").
QString NahradVse(QString pText, const QString& pCo, const QString& pCim);
// Replaces the first pCo by pCim, again and again while the text holds it; a replacement
// that leaves a new pCo next to the blank it put in is not merged further.
QString NahradPrvni(QString pText, const QString& pCo, const QString& pCim);
// The registry number of a partner: its establishment number ("icp"/"icp") when given, else
// its facility number ("icz"/"icz"), else empty.
QString IdentifikaceProvozovny(IXMLNode* pPartner);

} // namespace PartneriHlaseni
