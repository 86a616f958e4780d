// What the facility reports (the older act and act 541/2020) read the same way from their
// sections: operation dates, the site address, the accepted-waste and handling-code tables.
// Each form of each year has its own binding types, so these read the elements by name.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class IXMLNode;
class TfrxDBDataset;
class TfrxReport;

namespace ZarizeniHlaseni {

// The four operation dates under pSekce/"datumVyber" into "<pPrefix>datumzahajeni",
// "...preruseni", "...obnoveni" and "...ukonceni", as "dd.mm.yyyy", quoted.
void VyplnDatumy(TfrxReport* pReport, IXMLNode* pSekce, const QString& pPrefix);

// The accepted wastes of every section's "katalogOdpadu", section by section, as a new
// table (KATALOG_CISLO, KATEGORIE, NAZEV) attached to pDataset; the table it replaces is
// freed unless pDruhy still holds it. Returns the number of rows; nothing (0) without a
// dataset component.
int VyplnOdpady(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy);
// The handling codes of every section's "kodyZpusobuNakladani" (KOD, NAZEV), the same way.
int VyplnZpusobyNakladani(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy);
// The same two with a further field "LIST" that names each row's sheet, pListy[i] for the
// i-th section, when more than one of the sections is given (nullptr: not in the file).
int VyplnOdpady(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy,
                const QStringList& pListy);
int VyplnZpusobyNakladani(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy,
                          const QStringList& pListy);

// The site address of pSekce/"adresaUmisteni": a Czech address outside the register
// (street, house numbers, municipality, post code and municipality code), or an address of
// the basic registers, whose street line already carries its numbers.
struct TAdresaUmisteni
{
    bool Nalezena = false;
    bool ZRegistru = false;
    QString Ulice;          // the street name as written
    QString CisloPopisne;
    QString CisloOrientacni;
    bool MaCisloOrientacni = false; // the element is there, even empty
    QString Obec, Psc, Iczuj; // quoted
};
TAdresaUmisteni NactiAdresuUmisteni(IXMLNode* pSekce);

// Section 2 of the facility report on its sheet: "p2_icz" and the operation dates.
void VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce);
// Section 3 (a facility under § 14(2) or a small one under § 33b(1)) on page 3, which it
// shows: first report, ICZ, integrated permit, dates, the site with its address (street
// line "Dlouhá 12/3a", or "Dlouhá 12, 3a" with pUliceCarkou) and coordinates, mobility,
// technology and capacities, all "p3_".
void VyplnSekci3(TfrxReport* pReport, IXMLNode* pSekce, bool pUliceCarkou = false);

} // namespace ZarizeniHlaseni
