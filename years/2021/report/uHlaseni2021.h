// What every report-data class of the 2021 schema set shares: the year base with the
// section-1 object (regular or supplementary report, year, reporter, who filled it in),
// the family bases of the take-back/facility forms and of the production forms, and the
// page-1 header of the take-back family.
//
// A report-data object binds its working copy more than once (the reader binds it again
// after construction) and the section-1 object keeps the nodes of the first binding, so
// every document a report-data object loads stays alive until the object is destroyed.
#pragma once

#include "core/hlaseni/uHlaseni.h"
#include "platform/base/Exception.h"
#include "platform/xml/XmlNode.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class TXMLDocument;
class TDataSet;
class TfrxDBDataset;
class TfrxReport;

namespace common_2021_1 {
class IXMLRadneDoplneneHlaseniTyp;
class IXMLZpracovatelTyp;
}
namespace F_ODP_common_2021_1 {
class IXMLOhlasovatelOdpProdTyp;
class IXMLOverovatelOdpTyp;
class IXMLOhlasovatelOdpProdOstatniTyp;
class IXMLProvozovnaOdpProdTyp;
class IXMLProvozovnaOdpProdAvElTyp;
}

// The first section of a 2021 report as its binding interfaces. A form's own section-1
// class reads its form's section-1 binding in p_LoadSekce1; the owner calls Init once.
class TSekce1_2021
{
public:
    TSekce1_2021() = default;
    virtual ~TSekce1_2021();
    TSekce1_2021(const TSekce1_2021&) = delete;
    TSekce1_2021& operator=(const TSekce1_2021&) = delete;

    // FSekce1Nactena := p_LoadSekce1(pXmlSekce1Node).
    void Init(IXMLNode* pXmlSekce1Node);
    // Reads the fields from the section element; False for none.
    virtual bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) = 0;

    common_2021_1::IXMLRadneDoplneneHlaseniTyp* FRadneDoplneneHlaseni = nullptr;
    // 0 when the file gives no valid year.
    quint32 FRok = 0;
    F_ODP_common_2021_1::IXMLOhlasovatelOdpProdTyp* FOhlasovatel = nullptr;
    common_2021_1::IXMLZpracovatelTyp* FHlaseniVyplnil = nullptr;
    bool FSekce1Nactena = false;

protected:
    // The year of a section element: 0 when "rok" is missing, empty or no number.
    static quint32 p_NactiRok(IXMLNode* pXmlSekce1Node);
    // The fields every form's section 1 has, from its section-1 binding interface.
    template <class S> void p_NactiSpolecne(S* pSekce)
    {
        FRadneDoplneneHlaseni = pSekce->Get_RadneDoplneneHlaseni();
        FRok = p_NactiRok(pSekce);
        FOhlasovatel = pSekce->Get_Ohlasovatel();
        FHlaseniVyplnil = pSekce->Get_HlaseniVyplnil();
    }
};

// Section 1 of the take-back and packaging forms.
class TSekce1_ODPRZ_2021 : public TSekce1_2021
{
public:
    // A supplementary report ("doplnene" with content).
    bool DoplneneHlaseni() const { return p_GetDoplneneHlaseni(); }
    // The number of the regular report a supplementary one completes.
    QString EvidCisloRadnehoHlaseni() const { return p_GetEvidCisloRadnehoHlaseni(); }

protected:
    bool p_GetDoplneneHlaseni() const;
    QString p_GetEvidCisloRadnehoHlaseni() const;
};

// Section 1 of the production forms and of composting.
class TSekce1_ODP_2021 : public TSekce1_2021
{
public:
    F_ODP_common_2021_1::IXMLOverovatelOdpTyp* FOverovatel = nullptr;
    F_ODP_common_2021_1::IXMLOhlasovatelOdpProdOstatniTyp* FOhlasovatelOstatni = nullptr;
    F_ODP_common_2021_1::IXMLProvozovnaOdpProdTyp* FProvozovna = nullptr;
    QString FPoznamka;
};

// Section 1 of the end-of-life-vehicle and electrical-equipment production forms, whose
// establishment has a smaller type (it hides the parent's field).
class TSekce1_ODP_AV_EL_2021 : public TSekce1_ODP_2021
{
public:
    F_ODP_common_2021_1::IXMLProvozovnaOdpProdAvElTyp* FProvozovna = nullptr;
};

// An address of the basic registers ("adresaIszr") in the form's address lines.
struct TAdresaIszr2021
{
    bool Nalezena = false;
    QString Ulice; // street (or part of the municipality) with the house numbers
    QString Obec;
    QString Psc;
    QString Zuj;   // municipality code
};

class THlaseni2021 : public THlaseni
{
public:
    explicit THlaseni2021(const QString& pXmlSouborCesta);
    ~THlaseni2021() override;

    virtual TSekce1_2021* p_GetSekce1();
    TSekce1_2021* Sekce1() { return p_GetSekce1(); }

    // A WGS84 coordinate element as "49° 5' 12.3''", an empty part read as 0; quoted.
    QString p_VratSouradniceText(IXMLNode* pSouradnice);
    // An amount with four decimals.
    static QString p_VratMnozstviText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                      const QString& pDefaultHodnota, bool pOddelujRady);

    // --- shared by the 2021 form classes ---

    // True when pNode has a direct child element named exactly pNazev (nothing is created).
    static bool p_MaPotomka(IXMLNode* pNode, const QString& pNazev);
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
    static TAdresaIszr2021 p_NactiAdresuIszr(IXMLNode* pAdresaVyber);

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

    // Shows or hides a named object of any kind (text, check box, ...); nothing when absent.
    static void p_NastavViditelnost(TfrxReport* pReport, const QString& pName, bool pVisible);
    // Shows or hides a printed page (position 0 is the data page).
    static void p_NastavStranu(TfrxReport* pReport, int pIndex, bool pVisible);

    // Attaches pTabulka to pCil. The table attached before is freed unless one of
    // pOstatni still carries it (the shared empty placeholder).
    static void p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka,
                                std::initializer_list<TfrxDBDataset*> pOstatni);

protected:
    // The form's section-1 object over the bound root's "sekce1".
    virtual std::unique_ptr<TSekce1_2021> p_VytvorSekci1() = 0;

    // FSekce1 as a form's own section-1 class; nullptr when there is none.
    template <class T> T* Sekce1Jako() const
    {
        if (!FSekce1)
            return nullptr;
        T* sekce = dynamic_cast<T*>(FSekce1.get());
        if (!sekce)
            throw Exception(QStringLiteral("Sekce 1 hlášení není očekávaného typu."));
        return sekce;
    }

    // Loads the file into a new document kept by this object and binds its root to
    // pRootClass; the root becomes FXmlObjekt. Nullptr for an empty path.
    IXMLNode* p_NactiKoren(const QString& pXmlSouborCesta, const QString& pRootTag, const TXMLNodeClass& pRootClass);
    // The same, keeping the root as the form's root interface in pKoren; False for an empty
    // path. The first binding also builds the section-1 object, which keeps the nodes of
    // that document when the file is bound again.
    template <class I>
    bool p_NactiKoren(const QString& pXmlSouborCesta, const QString& pRootTag, const TXMLNodeClass& pRootClass,
                      I*& pKoren)
    {
        IXMLNode* root = p_NactiKoren(pXmlSouborCesta, pRootTag, pRootClass);
        pKoren = root ? XmlCast<I>(root) : nullptr;
        if (root && !FSekce1)
            FSekce1 = p_VytvorSekci1();
        return root != nullptr;
    }

    std::unique_ptr<TSekce1_2021> FSekce1;

private:
    std::vector<std::unique_ptr<TXMLDocument>> FDokumenty;
};

// Base of the take-back, packaging and facility forms.
class THlaseni2021_ODPRZ : public THlaseni2021
{
public:
    using THlaseni2021::THlaseni2021;

    // The take-back page-1 header: year, reporter, address, filled in by, date.
    virtual void p_VyplnSekci1(TfrxReport* pReport);
};

// Base of the production forms and of composting; their page-1 header is the family's.
class THlaseni2021_ODP_PROD : public THlaseni2021
{
public:
    using THlaseni2021::THlaseni2021;

    TSekce1_ODP_2021* Sekce1();
    // The family's page-1 header: year, reporter, address, filled in by, office, establishment, note.
    virtual void p_VyplnSekci1(TfrxReport* pReport);
};
