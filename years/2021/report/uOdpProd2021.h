// What the production-family reports (waste production, end-of-life vehicles, electrical
// equipment, composting) share beyond the page-1 header: the street line of a Czech
// address, the partner descriptions of their balance rows and small walking helpers.
//
// The balance rows name their partner by "partnerIndex". A report with thousands of rows
// and partners looks each one up, so the partner list is indexed once per section instead
// of being searched row by row; the first entry of an index wins, as a search in document
// order would find it.
#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class IXMLNode;
class TClientDataSet;
class TfrxReport;

namespace OdpProd2021 {

// The direct child elements of pNode named exactly pNazev, in document order.
std::vector<IXMLNode*> Deti(IXMLNode* pNode, const QString& pNazev);
// The first direct child element named exactly pNazev, or nullptr (nothing is created).
IXMLNode* Dite(IXMLNode* pNode, const QString& pNazev);
// Follows a path of exact element names; nullptr as soon as one is missing.
IXMLNode* Cesta(IXMLNode* pNode, std::initializer_list<const char*> pCesta);

// The street line of a Czech address element: street, house and orientation numbers
// ("Dlouhá 12/3a", "Dlouhá 3a", "Dlouhá"), quoted as a report expression.
QString UliceText(IXMLNode* pAdresaCr);

// A new open in-memory table of text fields (name, size) without owner.
TClientDataSet* NovaTabulka(std::initializer_list<std::pair<const char*, int>> pPole);

// The whole number a "partnerIndex" text holds; false for any other text.
bool CeleCislo(const QString& pText, qint64& pCislo);

// The partner list of a section ("partnerSeq" entries) by index.
class TPartneri
{
public:
    TPartneri(IXMLNode* pSekce, const QString& pNazevSeznamu);
    // The "partner" element of the entry with that index, or nullptr.
    IXMLNode* Partner(qint64 pIndex) const { return FPartneri.value(pIndex, nullptr); }

private:
    QHash<qint64, IXMLNode*> FPartneri;
};

// The partner description of a production-family balance row: kind label and the
// identification, name and address of a company, a subject without IČO, citizens of a
// municipality, a municipality or a foreign subject; empty parts are left out with their
// separators. Empty for an unknown index or a partner without content.
QString PopisPartnera(const TPartneri& pPartneri, const QString& pPartnerIndex);
// The composting report's partner, a municipality, without a kind label.
QString PopisObcePartnera(const TPartneri& pPartneri, const QString& pPartnerIndex);

// How a production-family form turns its waste entries into list rows: the field names
// of its table and the element names of its balance entries.
struct TPravidlaRadku
{
    const char* CisloRadku;          // running number field
    const char* Plus;                // amount element giving the "plus" column, and its field
    const char* PolePlus;
    const char* Minus;               // used only when there is no Plus element
    const char* PoleMinus;
    int Desetiny;                    // decimal places of the amounts
    const char* PoleOsvedceni;       // certificate number field
    bool ZnackaJakoNazev = false;    // a vehicle make, when given, names the waste
    const char* PoleSkupiny = nullptr;    // field of "oznaceniSkupiny", when the form has one
    bool PocetKusuBezOsvedceni = false;   // vehicle count in the certificate column
};

// Appends one row per balance entry of every waste entry pOdpadNazev of pSekce, the row
// numbers going on from the rows the table already holds.
void PridejRadky(TClientDataSet* pTabulka, IXMLNode* pSekce, const QString& pOdpadNazev, const TPartneri& pPartneri,
                 const TPravidlaRadku& pPravidla);

// "ANO" for a zero report ("nuloveHlaseni" 1), "NE" for another number; empty when the
// establishment gives no number, which a valid file may do: the report goes on.
QString NuloveHlaseni(IXMLNode* pProvozovna);

// The integrated-permit line of page 1 from "provozovnaOstatni": "proPovoleni" ANO with the
// permit's PID in "proIppc", NE without a PID. A permit that cannot be read leaves the line
// as it was set so far.
void VyplnPovoleni(TfrxReport* pReport, IXMLNode* pProvozovnaOstatni);

// The establishment lines of page 1 ("proNazev", the address, "proOrp"; "proNuloveHlaseni"
// when pSNulovymHlasenim): pCislo names the wrapper of its number ("icz", "icp"), which
// fills "proCislo" when it has content.
void VyplnProvozovnu(TfrxReport* pReport, IXMLNode* pProvozovna, const QString& pCislo, bool pSNulovymHlasenim);

} // namespace OdpProd2021
