// The authorised packaging company's report of every year (uOblAosHlaseni.h).
//
// A period or year the file leaves out prints empty; values are read by name without
// creating elements.
#include "core/hlaseni/uOblAosHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uMrizka.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace OblAosHlaseni {

namespace {

using H = THlaseniRoku;

// Element names in TTypHlaseni order. Obdobi returns an index into this array, and TextyObdobi is
// read by that same index, so reordering it would print the wrong period text.
const char* const ObdobiPrvky[] = {"rocni", "q1", "q2", "q3", "q4"};

// The keys of the 2021 tables with their elements, as its template lays them out.
const QString Obaly2021 = QStringLiteral(":/reports/TdmReporty2021/repOBL_AOS.xml");

} // namespace

// Checks the five period elements in array order and returns the first one with content. A file
// holding both "rocni" and "q2" therefore counts as annual (0). Returns -1 when none has content.
int Obdobi(IXMLNode* pOhlasovaneObdobi)
{
    for (int i = 0; i < 5; ++i)
        if (H::p_MaObsah(H::p_ChildElement(pOhlasovaneObdobi, QString::fromLatin1(ObdobiPrvky[i]))))
            return i;
    return -1;
}

QString RokObdobi(IXMLNode* pOhlasovaneObdobi)
{
    // The year is read only from the period element that Obdobi chose. A "rok" under a later,
    // unchosen period element is never read.
    const int obdobi = Obdobi(pOhlasovaneObdobi);
    if (obdobi < 0)
        return QString();
    // p_CeleCisloText reads the period's "rok". Its result is what VyplnSekci1 prints in VarRok
    // and what TSekce1OblAos turns into FRok with toUInt.
    return H::p_CeleCisloText(H::p_ChildElement(pOhlasovaneObdobi, QString::fromLatin1(ObdobiPrvky[obdobi])),
                              QStringLiteral("rok"));
}

// The keys of the 2019 and 2020 lists with their elements, one table for the filler and the
// template; tonnes with one decimal.
const TMrizka& MrizkaList1_2019()
{
    // The static local is built on the first call and shared by every later call. ZeSablony reads
    // the style sheet at that point, so an unreadable list raises EReportError from the first
    // call. Cell names follow "p2_%1%2": row key "K" and column suffix "S" give "p2_KS".
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p2_%1%2"), QStringLiteral(":/reports/Sdilene/stylyObaly2019.xml"),
                                                     QStringLiteral("aosMat"), {QStringLiteral("aosL1")}, 1);
    return mrizka;
}

const TMrizka& MrizkaList2_2019()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p3_%1%2"), QStringLiteral(":/reports/Sdilene/stylyObaly2019.xml"),
                                                     QStringLiteral("aosMat"), {QStringLiteral("aosL2")}, 1);
    return mrizka;
}

const TMrizka& MrizkaSpotrebiteli2021()
{
    // The 2021 grids keep the default four decimals. Columns "c1" serve pages 2 and 4 and columns
    // "c2" their continuation pages 3 and 5. The "p2_"…"p5_" prefixes keep the cells of the same
    // material rows apart.
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p2_%1%2"), Obaly2021, QStringLiteral("mat"), {QStringLiteral("c1")});
    return mrizka;
}

const TMrizka& MrizkaSpotrebiteliPokracovani2021()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p3_%1%2"), Obaly2021, QStringLiteral("mat"), {QStringLiteral("c2")});
    return mrizka;
}

const TMrizka& MrizkaObalu2021()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p4_%1%2"), Obaly2021, QStringLiteral("mat"), {QStringLiteral("c1")});
    return mrizka;
}

const TMrizka& MrizkaObaluPokracovani2021()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p5_%1%2"), Obaly2021, QStringLiteral("mat"), {QStringLiteral("c2")});
    return mrizka;
}

const TPopis& Popis2019()
{
    // The lambda runs once, and every caller shares the finished description.
    static const TPopis popis = [] {
        TPopis p;
        p.HlavickaObalu = false;
        p.VarObdobi = QStringLiteral("p1_Obdobi");
        p.VarIdentifikatorAOS = QStringLiteral("p1_AOS_ID");
        p.VarZaSpravnostOdpovida = QStringLiteral("p1_ZaSpravnostOdpovida");
        p.TextyObdobi = {QStringLiteral("Roční"), QStringLiteral("Q1 (1.1. – 31.3.)"), QStringLiteral("Q2 (1.4. – 30.6.)"),
                         QStringLiteral("Q3 (1.7. – 30.9.)"), QStringLiteral("Q4 (1.10. – 31.12.)")};
        p.Sekce2 = QStringLiteral("obalyAOS");
        // Each block gives an element under "obalyAOS", the pages shown when that element has
        // content, and the grids filled from it. List 1 goes to page 2 and list 2 to page 3.
        p.Bloky = {{QStringLiteral("obalyAOSList1"), {2}, {&MrizkaList1_2019()}},
                   {QStringLiteral("obalyAOSList2"), {3}, {&MrizkaList2_2019()}}};
        p.SeznamOsob = QStringLiteral("prilohaSeznamOsob");
        p.VarSeznamOsob = QStringLiteral("p2_SeznamOsob");
        p.VarSeznamOsobDatum = QStringLiteral("p2_Datum");
        p.StranaSeznamuOsob = 2;
        p.VarPoznamka = QStringLiteral("p4_Poznamka");
        p.StranaPoznamky = 4;
        return p;
    }();
    return popis;
}

const TPopis& Popis2017()
{
    static const TPopis popis = [] {
        // Copies the 2019 description and only sets VarRok. VyplnSekci1 then prints the period's
        // "rok" as written, whereas 2019 leaves VarRok empty and lets the take-back header print
        // the year.
        TPopis p = Popis2019();
        p.VarRok = QStringLiteral("p1_Rok");
        return p;
    }();
    return popis;
}

const TPopis& Popis2021()
{
    static const TPopis popis = [] {
        TPopis p;
        p.HlavickaObalu = true;
        p.VarRok = QStringLiteral("p1_ZaRok");
        p.VarObdobi = QStringLiteral("p1_OhlasovaneObdobi");
        p.VarIdentifikatorAOS = QStringLiteral("p1_IdentifikatorAOS");
        p.VarZaSpravnostOdpovida = QStringLiteral("p1_ZaSpravnostOdpovida");
        p.TextyObdobi = {QStringLiteral("Roční"), QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"),
                         QStringLiteral("Q4")};
        // Both grids of a block fill from the same element and both of its pages are shown
        // together. For example, "mnozstviObalu" fills p4_ and p5_ cells on pages 4 and 5.
        p.Bloky = {{QStringLiteral("mnozstviSpotrebiteli"), {2, 3}, {&MrizkaSpotrebiteli2021(), &MrizkaSpotrebiteliPokracovani2021()}},
                   {QStringLiteral("mnozstviObalu"), {4, 5}, {&MrizkaObalu2021(), &MrizkaObaluPokracovani2021()}}};
        return p;
    }();
    return popis;
}

void VyplnSekci1(TfrxReport* pReport, IXMLNode* pKoren, const QString& pZaSpravnostOdpovida, const TPopis& pPopis)
{
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    IXMLNode* s1 = H::p_ChildElement(pKoren, QStringLiteral("sekce1"));
    IXMLNode* oo = H::p_ChildElement(s1, QStringLiteral("ohlasovaneObdobi"));
    // With HlavickaObalu false, TFormularOblAos::p_VyplnSekci1 has already filled the take-back
    // header through TZaklad before calling this.
    if (pPopis.HlavickaObalu)
        HlavickaHlaseni::VyplnObaly(pReport, s1);
    // Over the take-back header's number, where the year prints its own way.
    if (!pPopis.VarRok.isEmpty())
        v.Set(pPopis.VarRok, H::QuotedStr(RokObdobi(oo)));
    // A file without a period names none (and no year, see the section-1 class).
    const int obdobi = Obdobi(oo);
    // The period index selects the text. For example, "q3" gives 3, which prints "Q3" in 2021 and
    // "Q3 (1.7. – 30.9.)" in 2019. QStringList::value yields an empty text for an index past the
    // list.
    v.Set(pPopis.VarObdobi, H::QuotedStr(obdobi < 0 ? QString() : pPopis.TextyObdobi.value(obdobi)));
    v.Set(pPopis.VarIdentifikatorAOS, H::QuotedStr(H::p_Hodnota(s1, QStringLiteral("identifikatorAOS"))));
    v.Set(pPopis.VarZaSpravnostOdpovida, H::QuotedStr(pZaSpravnostOdpovida));
}

void VyplnSekci2(TfrxReport* pReport, IXMLNode* pKoren, const TPopis& pPopis)
{
    if (!pReport)
        return;
    IXMLNode* s2 = H::p_ChildElement(pKoren, QStringLiteral("sekce2"));
    // An empty Sekce2 (2021) reads the blocks directly under "sekce2", while 2019 reads them under
    // "obalyAOS".
    IXMLNode* rodic = pPopis.Sekce2.isEmpty() ? s2 : H::p_ChildElement(s2, pPopis.Sekce2);
    for (const TBlok& blok : pPopis.Bloky) {
        IXMLNode* prvek = H::p_ChildElement(rodic, blok.Prvek);
        // A block without content is skipped whole: its pages stay hidden and its cell variables
        // are not set.
        if (!H::p_MaObsah(prvek))
            continue;
        for (int strana : blok.Strany)
            H::p_NastavStranu(pReport, strana, true);
        for (const TMrizka* mrizka : blok.Mrizky)
            mrizka->VyplnPromenne(pReport, prvek);
    }
    TfrxVariables& v = pReport->Variables();
    // Only the 2019 description names a list of persons. Its page, variables and saving offer all
    // depend on "soubor" giving a file name.
    if (!pPopis.SeznamOsob.isEmpty()) {
        IXMLNode* seznam = H::p_ChildElement(rodic, pPopis.SeznamOsob);
        IXMLNode* soubor = H::p_ChildElement(seznam, QStringLiteral("soubor"));
        const QString nazev = H::p_Hodnota(soubor, QStringLiteral("fileName"));
        if (!nazev.isEmpty()) {
            H::p_NastavStranu(pReport, pPopis.StranaSeznamuOsob, true);
            v.Set(pPopis.VarSeznamOsob, H::QuotedStr(nazev.trimmed()));
            v.Set(pPopis.VarSeznamOsobDatum, H::p_PrevratDatum(H::p_Hodnota(seznam, QStringLiteral("datum")), true));
            // Asked only when the file carries the list itself, never on the command line.
            THlaseni::p_NabidniUlozeniVlozenehoSouboru(nazev, H::p_Hodnota(soubor, QStringLiteral("data")));
        }
    }
    // The note page is shown only when the "poznamka" element has a value.
    if (!pPopis.VarPoznamka.isEmpty()) {
        const QString poznamka = H::p_Hodnota(rodic, QStringLiteral("poznamka"));
        if (!poznamka.isEmpty()) {
            H::p_NastavStranu(pReport, pPopis.StranaPoznamky, true);
            v.Set(pPopis.VarPoznamka, H::QuotedStr(poznamka.trimmed()));
        }
    }
}

} // namespace OblAosHlaseni
