// The list-2 rows of the production-family forms: one row per balance entry of every waste
// entry of a section, with the waste's code, category and name, the amount, the handling
// code, the partner's description and the certificate number. The forms differ only in the
// field names of their tables and the element names of their balance entries.
#pragma once

#include <QString>

class IXMLNode;
class TClientDataSet;

namespace PartneriHlaseni {
class TPartneri;
struct TPopisPartneru;
}

namespace RadkyOdpadu {

// How a form turns its waste entries into list rows: the field names of its table and the
// element names of its balance entries.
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
// numbers going on from the rows the table already holds. pPopis describes the partners
// (nullptr: the production family's PartneriHlaseni::PopisVyroby).
void PridejRadky(TClientDataSet* pTabulka, IXMLNode* pSekce, const QString& pOdpadNazev,
                 const PartneriHlaseni::TPartneri& pPartneri, const TPravidlaRadku& pPravidla,
                 const PartneriHlaseni::TPopisPartneru* pPopis = nullptr);

} // namespace RadkyOdpadu
