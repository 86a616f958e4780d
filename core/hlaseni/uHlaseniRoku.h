// The base of every schema year's report-data classes: reading the bound file by element
// name, switching pages and objects of the form, attaching in-memory tables, and binding the
// file's root while every loaded document stays alive. What a year adds (its section-1
// object over its own binding interfaces) comes with the class templates of
// uHlaseniFormular.h.
//
// One rule finds a child by name everywhere: p_ChildElement's (THlaseni), the first direct
// child whose name equals the name with ASCII letters compared without regard to case.
// Nothing is ever created by a look-up, so an element the file leaves out reads as empty.
#pragma once

#include "core/hlaseni/uHlaseni.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

class TClientDataSet;
class TDataSet;
class TXMLDocument;
class TXMLNodeClass;
class TfrxDBDataset;
class TfrxReport;

// An address of the basic registers ("adresaIszr") in the form's address lines.
struct TAdresaIszr
{
    bool Nalezena = false;
    QString Ulice; // street (or part of the municipality) with the house numbers
    QString Obec;
    QString Psc;
    QString Zuj;   // municipality code
};

class THlaseniRoku : public THlaseni
{
public:
    explicit THlaseniRoku(const QString& pXmlSouborCesta);
    ~THlaseniRoku() override;

    // --- reading the file ---

    // The child by the one rule; nullptr when there is none.
    static IXMLNode* p_Dite(IXMLNode* pNode, const QString& pNazev) { return p_ChildElement(pNode, pNazev); }
    // Every direct child element by the one rule, in document order; none for nullptr.
    static std::vector<IXMLNode*> p_Deti(IXMLNode* pNode, const QString& pNazev) { return p_ChildElements(pNode, pNazev); }
    // Follows a "/"-separated path of children by the one rule; nullptr as soon as one is
    // missing, pNode itself for an empty path.
    static IXMLNode* p_Cesta(IXMLNode* pNode, const QString& pCesta);
    // The text of pNode's child pNazev as p_VratHodnotuProReport reads it, unquoted.
    static QString p_Hodnota(IXMLNode* pNode, const QString& pNazev) { return p_VratHodnotuProReport(pNode, pNazev, false); }
    // True when pNode has the child pNazev (nothing is created).
    static bool p_MaPotomka(IXMLNode* pNode, const QString& pNazev) { return p_Dite(pNode, pNazev) != nullptr; }
    // True when the element exists and has child nodes (getters create missing elements empty).
    static bool p_MaObsah(IXMLNode* pNode);
    // The element's text, or empty when it is missing, empty or holds more than text.
    static QString p_Text(IXMLNode* pNode);
    // A whole number the file holds as text: the decimal digits of its value, or the text as
    // written when it is no number; missing or empty gives the empty text. A valid file may
    // omit such an element, so reading it never raises.
    static QString p_CeleCisloText(IXMLNode* pParentNode, const QString& pNazevNode);
    // A yes/no element by the platform's Boolean conversion (the words true and false in any
    // case, or a number, non-zero being true): True only for a true value; a missing, empty
    // or unconvertible element is False, since a valid file may omit it.
    static bool p_Ano(IXMLNode* pParentNode, const QString& pNazevNode);
    // The same as "ANO" or "NE", and the empty text when the element gives no yes/no value.
    static QString p_AnoNe(IXMLNode* pParentNode, const QString& pNazevNode);
    // The register address under pAdresaVyber/"adresaIszr": the itemised form (street,
    // house number "/" orientation number and letter, municipality, post code and code),
    // or else the address lines. Not found when the file gives the address otherwise.
    static TAdresaIszr p_NactiAdresuIszr(IXMLNode* pAdresaVyber);
    // A WGS84 coordinate element as "49° 5' 12.3''", an empty part read as 0; quoted.
    static QString p_VratSouradniceText(IXMLNode* pSouradnice);

    // --- the form ---

    // Shows or hides a named object of any kind (text, check box, ...); nothing when absent.
    static void p_NastavViditelnost(TfrxReport* pReport, const QString& pName, bool pVisible);
    // Shows or hides a printed page (position 0 is the data page).
    static void p_NastavStranu(TfrxReport* pReport, int pIndex, bool pVisible);

    // The template objects of an address block that a foreign address changes: the letter
    // boxes of the post code and the municipality code (named prefix + 1, 2, ...), the
    // whole-value fields that take their place and the captions beside them.
    struct TObjektyAdresy
    {
        const char* BoxyPsc;
        const char* BoxyZuj;
        const char* Zip;
        const char* Stat;
        const char* PopisPsc;
        const char* PopisZuj;
    };
    // A foreign address prints its post code and country whole, in the fields that take the
    // place of the boxes, captioned "ZIP kód:" and "Název státu:"; a Czech one in the boxes.
    static void p_NastavCiziAdresu(TfrxReport* pReport, const TObjektyAdresy& pObjekty, bool pCizi);

    // --- tables ---

    // A new open in-memory table without owner whose text fields hold whole values: no text
    // of the file is cut to a nominal width.
    static TClientDataSet* p_NovaTabulka(const QStringList& pPole);
    // Attaches pTabulka to pCil. The table attached before is freed unless one of
    // pOstatni still carries it (the shared empty placeholder).
    static void p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka,
                                std::initializer_list<TfrxDBDataset*> pOstatni);
    static void p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka, const std::vector<TfrxDBDataset*>& pOstatni);

protected:
    // Loads the file into a new document kept by this object and binds its root element
    // pRootTag to pRootClass; the root becomes FXmlObjekt. Nullptr for an empty path.
    IXMLNode* p_NactiKoren(const QString& pXmlSouborCesta, const QString& pRootTag, const TXMLNodeClass& pRootClass);

private:
    std::vector<std::unique_ptr<TXMLDocument>> FDokumenty;
};
