// The page-1 headers of the report forms: the take-back header (take-back, packaging and
// facility forms) and the production family's header (waste production, end-of-life
// vehicles, electrical equipment, composting). Both read the nodes of a section 1 by
// element name, so every schema year with the same elements fills them alike; what differs
// by year (variable names, number wrappers, the zero-report line) is a parameter whose
// defaults are the names the forms have used since 2021.
#pragma once

#include "core/hlaseni/uHlaseniRoku.h"

#include <QString>
#include <vector>

class IXMLNode;
class TfrxReport;
class TfrxVariables;

namespace HlavickaHlaseni {

// The nodes of a section 1 that the headers read; nullptr where the form has none.
struct TSekce1Uzly
{
    quint32 Rok = 0;                        // 0: the file gives no valid year
    IXMLNode* Ohlasovatel = nullptr;        // "ohlasovatel"
    IXMLNode* HlaseniVyplnil = nullptr;     // "hlaseniVyplnil"
    IXMLNode* OhlasovatelOstatni = nullptr; // "ohlasovatelOstatni"
    IXMLNode* Overovatel = nullptr;         // "overovatel"
    IXMLNode* Provozovna = nullptr;         // "provozovna"
    QString Poznamka;                       // "poznamka" as read
};

// The take-back header's variables and address objects.
struct TParametryOdprz
{
    const char* Rok = "p1_Rok";
    const char* Ico = "p1_VyrobceIco";
    const char* Nazev = "p1_VyrobceNazev";
    const char* Adresa[4] = {"p1_VyrobceUlice", "p1_VyrobceObec", "p1_VyrobcePsc", "p1_VyrobceZuj"};
    const char* Vyplnil = "p1_ZpracovatelVyplnil";
    const char* Telefon = "p1_ZpracovatelTel";
    const char* Fax = "p1_ZpracovatelFax";
    const char* Mail = "p1_ZpracovatelMail";
    const char* Datum = "p1_DatumVyhotoveni";
    THlaseniRoku::TObjektyAdresy Objekty{"memPsc", "memZuj", "memZipOhlasovatel", "memStatOhlasovatel",
                                         "memPscOhlasovatel", "memIcZujOhlasovatel"};
    // Whether the form has a place for a foreign address (its lines, ZIP code and country);
    // a form without one prints none and has no objects of Objekty.
    bool CiziAdresa = true;
};

// The take-back page-1 header: year, reporter, address (Czech, foreign or from the basic
// registers), filled in by, date.
void VyplnOdprz(TfrxReport* pReport, const TSekce1Uzly& pSekce, const TParametryOdprz& pParametry = {});
// The act a take-back form is filed under, in its subtitle ("p1_Zakon").
void VyplnZakon(TfrxReport* pReport, const QString& pZakon);

// An establishment number the production header knows: the wrapper element (its inner
// element has the same name) and the label printed beside it.
struct TCisloProvozovny
{
    const char* Obal;
    const char* Popis;
};

// The production header's variables, number wrappers and address objects.
struct TParametryOdpProd
{
    const char* Rok = "Rok";
    const char* Ico = "puvIc";
    const char* Nazev = "puvNazev";
    const char* Adresa[4] = {"puvUlice", "puvObec", "puvPsc", "puvZuj"};
    const char* Orp = "puvOrp";
    const char* Vyplnil = "proVyplnil";
    const char* Telefon = "proTel";
    const char* Fax = "proFax";
    const char* Mail = "proMail";
    const char* Datum = "puvDatum";
    const char* OrpKod = "OrpKod";
    const char* OrpNazev = "OrpNazev";
    const char* CisloPopis = "proCisloPopis";
    const char* Poznamka = "proPozn";
    // The establishment numbers in the order in which the first with content decides.
    std::vector<TCisloProvozovny> Cisla{{"icob", "Identifikační číslo obchodníka (IČOB)"},
                                        {"icp", "Identifikační číslo provozovny (IČP)"},
                                        {"icz", "Identifikační číslo zařízení (IČZ)"},
                                        {"ics", "Identifikační číslo skladu u původce (IČS)"}};
    // Whether the establishment's lines carry the zero-report mark.
    bool NuloveHlaseni = true;
    // Whether a foreign reporter's identification number fills the IČO line (a year whose
    // form has no such line for a foreign person leaves it empty).
    bool IcoZahranicniOsoby = true;
    THlaseniRoku::TObjektyAdresy Objekty{"memPuvPsc", "memPuvZuj", "memPuvZip", "memPuvStat", "memPuvPscPopis",
                                         "memPuvZujPopis"};
    // Whether the form prints a foreign address of the reporter and the establishment; a
    // form without a place for a country prints none and has no objects of Objekty.
    bool CiziAdresa = true;
};

// The production header of the 2018 and 2019 forms: no zero-report line, the establishment
// numbered by its IČP, else its IČZ, the number printed without a caption of its kind.
TParametryOdpProd ParametryOdpProdIcpIcz();

// The production family's page-1 header: year, reporter and address, who filled it in, the
// office the report goes to, the establishment and the note.
void VyplnOdpProd(TfrxReport* pReport, const TSekce1Uzly& pSekce, const TParametryOdpProd& pParametry = {});

// The page 1 of the packaging forms (statement, authorised packaging company) from their
// "sekce1": the crosses of a regular or supplementary report and the number of the regular
// one, the reporter's kind, name and IČO, the address (itemised or in lines from the basic
// registers, Czech, foreign) and who filled it in.
void VyplnObaly(TfrxReport* pReport, IXMLNode* pSekce1);

// The street line of a Czech address element: street, house and orientation numbers
// ("Dlouhá 12/3a", "Dlouhá 3a", "Dlouhá"), quoted as a report expression.
QString UliceText(IXMLNode* pAdresaCr);

// "ANO" for a zero report ("nuloveHlaseni" 1), "NE" for another number; empty when the
// establishment gives no number, which a valid file may do: the report goes on.
QString NuloveHlaseni(IXMLNode* pProvozovna);

// The integrated-permit line of page 1 from "provozovnaOstatni": "proPovoleni" ANO with the
// permit's PID in "proIppc", NE without a PID. A permit that cannot be read leaves the line
// as it was set so far.
void VyplnPovoleni(TfrxReport* pReport, IXMLNode* pProvozovnaOstatni);

// The establishment lines of page 1 ("proNazev", the address, "proOrp"; "proNuloveHlaseni"
// when pSNulovymHlasenim): pCislo names the wrapper of its number ("icz", "icp"), which
// fills "proCislo" when it has content. Without pCiziAdresa a foreign address prints no
// lines.
void VyplnProvozovnu(TfrxReport* pReport, IXMLNode* pProvozovna, const QString& pCislo, bool pSNulovymHlasenim,
                     bool pCiziAdresa = true);

} // namespace HlavickaHlaseni
