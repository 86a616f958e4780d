// The report of an authorised packaging company (root "F_OBL_AOS") of every schema year,
// annual or for a quarter: page 1 with the reporter, the company's identifier and the
// reported period, then the material tables (grids of material keys by column suffixes),
// each on the pages of its block, printed only when the file holds the block.
//
// The years print two forms: the one of 2019 and 2020 (section 2 under "obalyAOS": the two
// lists of one table, the attached list of persons offered for saving, a note page; page 1
// as the take-back header, the period with its dates) and the one since 2021 (sales
// packaging and all packaging, each on two pages, the quarterly and annual data; the
// packaging forms' own page 1). What differs is a description, TPopis, and for 2021 the
// annual data as the form's own hook.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uHlavickaHlaseni.h"

#include <QString>
#include <QStringList>
#include <vector>

class IXMLNode;
class TMrizka;
class TfrxReport;

namespace OblAosHlaseni {

// The reported period: the whole year or a quarter.
enum TTypHlaseni { thCelorocni, thQ1, thQ2, thQ3, thQ4 };

// The first period element of "ohlasovaneObdobi" with content, in the order "rocni", "q1" to
// "q4" (the position in TTypHlaseni), or -1 for none.
int Obdobi(IXMLNode* pOhlasovaneObdobi);
// The "rok" of that period element as the digits of its value, as written when it is no
// number, empty without a period or a year.
QString RokObdobi(IXMLNode* pOhlasovaneObdobi);

// A block of section 2: when its element has content, its pages are shown and its grids
// filled from it.
struct TBlok
{
    QString Prvek;
    std::vector<int> Strany;
    std::vector<const TMrizka*> Mrizky;
};

struct TPopis
{
    // Page 1: the packaging forms' own header, or the take-back header of the year base.
    bool HlavickaObalu = false;
    // The variable that prints the chosen period's "rok" as RokObdobi gives it (the digits of
    // its value, as written when it is no number, empty without). Empty: the take-back header
    // prints the year as a number, empty when it is none.
    QString VarRok;
    QString VarObdobi;
    QString VarIdentifikatorAOS;
    QString VarZaSpravnostOdpovida;
    // The period texts in the order of TTypHlaseni.
    QStringList TextyObdobi;
    // Section 2: the element below "sekce2" that holds the blocks (empty: "sekce2" itself).
    QString Sekce2;
    std::vector<TBlok> Bloky;
    // The attached list of persons below the blocks' parent (empty: none), printed with its
    // date on page StranaSeznamuOsob when it names a file; its content is offered for saving.
    QString SeznamOsob;
    QString VarSeznamOsob;
    QString VarSeznamOsobDatum;
    int StranaSeznamuOsob = 0;
    // The note below the blocks' parent on a page of its own (empty: none).
    QString VarPoznamka;
    int StranaPoznamky = 0;
};

// The form since 2021 and its grids.
const TPopis& Popis2021();
const TMrizka& MrizkaSpotrebiteli2021();
const TMrizka& MrizkaSpotrebiteliPokracovani2021();
const TMrizka& MrizkaObalu2021();
const TMrizka& MrizkaObaluPokracovani2021();
// The form of 2019 and 2020 and its grids.
const TPopis& Popis2019();
// The same form as 2017 prints it: a year that is no number prints as written.
const TPopis& Popis2017();
const TMrizka& MrizkaList1_2019();
const TMrizka& MrizkaList2_2019();

// Page 1 beyond the year base's header; pZaSpravnostOdpovida as section 1 read it.
void VyplnSekci1(TfrxReport* pReport, IXMLNode* pKoren, const QString& pZaSpravnostOdpovida, const TPopis& pPopis);
// The blocks, the list of persons and the note of section 2.
void VyplnSekci2(TfrxReport* pReport, IXMLNode* pKoren, const TPopis& pPopis);

} // namespace OblAosHlaseni

// Section 1 of the report over the form's section-1 interface IS: the company's identifier,
// the person answerable, the period and, as the year, the "rok" of the period the file
// chooses.
template <class TZaklad, class IS> class TSekce1OblAos : public TSekce1Formular<TZaklad, IS>
{
public:
    using TTypHlaseni = OblAosHlaseni::TTypHlaseni;
    static constexpr TTypHlaseni thCelorocni = OblAosHlaseni::thCelorocni;
    static constexpr TTypHlaseni thQ1 = OblAosHlaseni::thQ1;
    static constexpr TTypHlaseni thQ2 = OblAosHlaseni::thQ2;
    static constexpr TTypHlaseni thQ3 = OblAosHlaseni::thQ3;
    static constexpr TTypHlaseni thQ4 = OblAosHlaseni::thQ4;

    void p_NactiFormular(IS* pSekce) override
    {
        FIdentifikatorAOS = THlaseniRoku::p_Hodnota(pSekce, QStringLiteral("identifikatorAOS"));
        FZaSpravnostOdpovida =
            THlaseni::p_NormalizovatRetezec(THlaseniRoku::p_Hodnota(pSekce, QStringLiteral("zaSpravnostOdpovida")));
        IXMLNode* oo = THlaseniRoku::p_ChildElement(pSekce, QStringLiteral("ohlasovaneObdobi"));
        const int obdobi = OblAosHlaseni::Obdobi(oo);
        FMaObdobi = obdobi >= 0;
        FOhlasovaneObdobi = FMaObdobi ? TTypHlaseni(obdobi) : thCelorocni;
        // Section 1 has no year of its own: a file without a valid one prints none.
        this->FRok = OblAosHlaseni::RokObdobi(oo).toUInt();
    }

    QString FIdentifikatorAOS;
    QString FZaSpravnostOdpovida;
    TTypHlaseni FOhlasovaneObdobi = thCelorocni;
    bool FMaObdobi = false;
};

// The form class of a year: TZaklad is the year's take-back base, TSekce1 the form's section
// 1 (a TSekce1OblAos), I and TKoren the root binding; the year's printed form is p_Popis().
template <class TZaklad, class TSekce1, class I, class TKoren>
class TFormularOblAos : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_OBL_AOS>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, F_OBL_AOS>::THlaseniFormular;

    void p_VyplnReport(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_VymazPromenneReportu(pReport);
        p_VyplnSekci1(pReport);
        if (this->FKoren) {
            OblAosHlaseni::VyplnSekci2(pReport, this->FKoren, p_Popis());
            p_VyplnSekci2Roku(pReport, THlaseniRoku::p_ChildElement(this->FKoren, QStringLiteral("sekce2")));
        }
    }

    void p_VyplnSekci1(TfrxReport* pReport) override
    {
        if (!pReport || !this->FKoren)
            return;
        if (!p_Popis().HlavickaObalu)
            TZaklad::p_VyplnSekci1(pReport);
        TSekce1* s = this->Sekce1();
        OblAosHlaseni::VyplnSekci1(pReport, this->FKoren, s ? s->FZaSpravnostOdpovida : QString(), p_Popis());
    }

protected:
    virtual const OblAosHlaseni::TPopis& p_Popis() const = 0;
    // What a year's form fills of section 2 beyond the description.
    virtual void p_VyplnSekci2Roku(TfrxReport*, IXMLNode*) {}
};
