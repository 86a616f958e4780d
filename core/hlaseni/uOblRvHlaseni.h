// The annual packaging statement (root "F_OBL_RV") of every schema year: page 1 with the
// reporter, then the pages of the one annex set the file chooses under
// "sekce2/prilohyVyber" (the first of five with content): annex 2 (reusable packaging),
// annex 3 on two sheets (one-way packaging) with the lists of suppliers and customers,
// annex 4 (the short statement) or annex 5 (the notice of § 15a), and the notes. Every value
// reaches the template as a variable; the annex tables are grids of material keys by column
// suffixes.
//
// The years print two forms: the one of 2017 to 2020 (2016 with a sheet 1 of annex 3 of its own) (annex 3 as the elements
// "priloha3list1" and "priloha3list2", sixteen materials, page 1 as the take-back header)
// and the one since 2021 (annex 3 as one element, twenty materials, annex 2 on two sheets
// with a note page of its own, the chosen set crossed on page 1). What differs is a
// description, TPopis; the filling is one.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uHlavickaHlaseni.h"

#include <QString>
#include <vector>

class IXMLNode;
class TMrizka;
class TfrxReport;

namespace OblRvHlaseni {

// The pages of a printed form by position (0 is the data page); 0: the form has no such page.
struct TStrany
{
    int Priloha2 = 0;
    int Priloha2Pokracovani = 0;
    int PoznamkaP2 = 0; // the note to annex 2 on a page of its own
    int Priloha3 = 0;
    int Priloha3Pokracovani = 0;
    int Seznamy = 0; // the lists of suppliers and customers
    int Priloha4 = 0;
    int Oznameni = 0;
    int Poznamka = 0;
};

struct TPopis
{
    TStrany Strany;
    // The grids: annex 2, the two sheets of annex 3, annex 4.
    const TMrizka* Priloha2 = nullptr;
    const TMrizka* Priloha3List1 = nullptr;
    const TMrizka* Priloha3List2 = nullptr;
    const TMrizka* Priloha4 = nullptr;
    // The elements of the two sheets of annex 3 below the annex set (both "priloha3" where
    // one element holds both sheets).
    QString Priloha3List1Prvek;
    QString Priloha3List2Prvek;
    // The lists of suppliers and customers print only when a row of sheet 1 carries an
    // amount of the column they document (the duty met by the supplier, passed to the
    // customer); otherwise whenever the file names them.
    bool SeznamyPodleSloupcu = false;
    // Page 1: the packaging forms' own header with the chosen set crossed, or the take-back
    // header of the year base.
    bool HlavickaObalu = false;
    // Variables of page 1 that the notice of § 15a and the fillers name.
    QString VarRok;
    QString VarNazev;
    QString VarIco;
    QString VarRegistracniCislo;
    QString VarZaSpravnostOdpovida; // empty: the form prints no such line
    // The variables of the notice of § 15a: the reporter's name, the kind of its number, the
    // number and the year.
    QString VarOznameniOsoba = QStringLiteral("p7_Osoba");
    QString VarOznameniTyp = QStringLiteral("p7_IdentifikatorTyp");
    QString VarOznameniHodnota = QStringLiteral("p7_IdentifikatorHodnota");
    QString VarOznameniRok = QStringLiteral("p7_Rok");
    // Objects of the note page that print the note to annex 2 when the form has no page of
    // its own for it (hidden until there is a note): its memos, and on a page that prints it
    // above the statement's note, the band that holds them.
    QStringList ObjektyPoznamkyP2;
    // The answer of the notice of § 15a is a number (1: yes, any other number: no) instead
    // of a truth value; either way a missing or unreadable answer ticks neither box.
    bool OdpovedCislem = false;
};

// The statement as printed since 2021.
const TPopis& Popis2021();
// The statement as printed from 2017 to 2020 (its note page prints the note to annex 2 above
// the statement's note).
const TPopis& Popis2019();
// The statement of 2016: the form of 2017 to 2020 with amounts of three decimals, sheet 1 of
// annex 3 of its year (no stock columns, the duty met by an authorised packaging company), the
// lists printed whenever the file names them, and the notice of § 15a with its year's
// variables ("p1_Osoba", "p6_IdentifikatorTyp", "p6_IdentifikatorHodnota", "p1_Rok") and its
// answer as a number.
const TPopis& Popis2016();

// Page 1 beyond the year base's header: the packaging header and the crosses, or the
// registration number and the person answerable.
void VyplnSekci1(TfrxReport* pReport, IXMLNode* pKoren, const TPopis& pPopis);
// Section 2: the annex set, its pages, grids, lists and notes; pOhlasovatel: the reporter of
// section 1 (the kind of its number on the notice).
void VyplnSekci2(TfrxReport* pReport, IXMLNode* pKoren, IXMLNode* pOhlasovatel, const TPopis& pPopis);

} // namespace OblRvHlaseni

// Section 1 of the statement over the form's section-1 interface IS.
template <class TZaklad, class IS> class TSekce1OblRv : public TSekce1Formular<TZaklad, IS>
{
public:
    void p_NactiFormular(IS* pSekce) override
    {
        FIdentifikacniCisloDleSeznamuOsob = THlaseniRoku::p_Hodnota(pSekce, QStringLiteral("identifikacniCisloDleSeznamuOsob"));
        FZaSpravnostOdpovida =
            THlaseni::p_NormalizovatRetezec(THlaseniRoku::p_Hodnota(pSekce, QStringLiteral("zaSpravnostOdpovida")));
    }

    QString FIdentifikacniCisloDleSeznamuOsob;
    QString FZaSpravnostOdpovida;
};

// The form class of a year: TZaklad is the year's take-back base, TSekce1 the form's section
// 1 (a TSekce1OblRv), I and TKoren the root binding; the year's printed form is pPopis().
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOblRv : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_OBL_RV>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_OBL_RV>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_VymazPromenneReportu(pReport);
        p_VyplnSekci1(pReport);
        if (this->FKoren) {
            TSekce1* s = this->Sekce1();
            OblRvHlaseni::VyplnSekci2(pReport, this->FKoren, s ? s->FOhlasovatel : nullptr, p_Popis());
        }
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport || !this->FKoren)
            return;
        if (!p_Popis().HlavickaObalu)
            TZaklad::p_VyplnSekci1(pReport);
        OblRvHlaseni::VyplnSekci1(pReport, this->FKoren, p_Popis());
    }

protected:
    virtual const OblRvHlaseni::TPopis& p_Popis() const = 0;
};
