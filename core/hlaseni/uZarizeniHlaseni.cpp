// Shared reading of the facility reports.
#include "core/hlaseni/uZarizeniHlaseni.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uZarizeniFormular.h"
#include "core/report/DAFastReportTisk.h"

#include <algorithm>

namespace ZarizeniHlaseni {

namespace {

// Text of pNazev under pParent for a table field, not quoted (the false argument).
QString Hodnota(IXMLNode* pParent, const QString& pNazev)
{
    return THlaseni::p_VratHodnotuProReport(pParent, pNazev, false);
}

// Shorthand for THlaseniRoku::p_Dite, used to walk the section paths below.
IXMLNode* Potomek(IXMLNode* pParent, const QString& pNazev)
{
    return THlaseniRoku::p_Dite(pParent, pNazev);
}

// Appends one row per element child of pSeznam, filled by pRadek. A child that holds none of
// the elements a row is made of (pPrvky) is no item of the list and is skipped.
template <class F> int VyplnRadky(TClientDataSet* pTabulka, IXMLNode* pSeznam, const QStringList& pPrvky, F pRadek)
{
    // The number of rows appended is returned; the caller shows the lists page only when some list
    // has rows.
    int pocet = 0;
    // No list element means no rows and nothing appended.
    if (!pSeznam)
        return 0;
    const TXMLNodeList polozky = pSeznam->ChildNodes();
    for (int i = 0; i < polozky.Count(); ++i) {
        IXMLNode* polozka = polozky.Nodes(i);
        // Text, comment and other non-element children are skipped. With pPrvky {kod, nazev}, a
        // child holding only other elements adds no row.
        if (polozka->NodeType() != TNodeType::ntElement
            || std::none_of(pPrvky.begin(), pPrvky.end(),
                            [polozka](const QString& prvek) { return THlaseniRoku::p_MaPotomka(polozka, prvek); }))
            continue;
        // Append comes before pRadek and Post after it, so pRadek's field writes land in the row
        // just appended.
        pTabulka->Append();
        pRadek(polozka);
        pTabulka->Post();
        ++pocet;
    }
    return pocet;
}

} // namespace

// Sets four variables, pPrefix followed by datumzahajeni, datumpreruseni, datumobnoveni and
// datumukonceni. Each comes from the "datum" of its element under "datumVyber", converted by
// p_PrevratDatum. With "p3_", for example, datumVyber/datumZahajeniProvozu/datum goes to
// p3_datumzahajeni. All four are set on every call.
void VyplnDatumy(TfrxReport* pReport, IXMLNode* pSekce, const QString& pPrefix)
{
    IXMLNode* vyber = Potomek(pSekce, QStringLiteral("datumVyber"));
    // Each pair is a variable suffix and the element it is read from.
    static const char* const datumy[][2] = {{"datumzahajeni", "datumZahajeniProvozu"},
                                            {"datumpreruseni", "datumPreruseniProvozu"},
                                            {"datumobnoveni", "datumObnoveniProvozu"},
                                            {"datumukonceni", "datumUkonceniProvozu"}};
    for (const auto& datum : datumy) {
        IXMLNode* element = Potomek(vyber, QString::fromLatin1(datum[1]));
        pReport->Variables().Set(pPrefix + QString::fromLatin1(datum[0]),
                                 THlaseni::p_PrevratDatum(Hodnota(element, QStringLiteral("datum")), true));
    }
}

namespace {

// The sheet each section's rows name: only when more than one section has rows to give.
QStringList ListySekci(std::initializer_list<IXMLNode*> pSekce, const QStringList& pListy)
{
    QStringList listy;
    int sekci = 0;
    for (IXMLNode* sekce : pSekce)
        sekci += sekce ? 1 : 0;
    int i = 0;
    // One entry is produced per section, null or not, so entry i belongs to the i-th section
    // VyplnSeznam walks. A name list shorter than the sections yields empty names
    // (QStringList::value).
    for (IXMLNode* sekce : pSekce) {
        Q_UNUSED(sekce);
        listy << (sekci > 1 ? pListy.value(i) : QString());
        ++i;
    }
    return listy;
}

// A list of every section's pSeznam children as rows of a new table attached to pDataset:
// pPole and pRadek fill them; with pListy a field "LIST" names each row's sheet.
template <class F>
int VyplnSeznam(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy,
                QStringList pPole, const QString& pSeznam, const QStringList& pPrvky, const QStringList* pListy, F pRadek)
{
    // Without a dataset to attach to, no table is built and 0 rows are reported.
    if (!pDataset)
        return 0;
    // pPole is a copy, so adding LIST leaves the caller's field list as it was.
    if (pListy)
        pPole << QStringLiteral("LIST");
    // The new table has exactly pPole's fields and is attached to pDataset, with pDruhy handed to
    // p_PripojTabulku as well.
    TClientDataSet* tabulka = THlaseniRoku::p_NovaTabulka(pPole);
    THlaseniRoku::p_PripojTabulku(pDataset, tabulka, {pDruhy});
    // Without pListy this list stays empty and listy.value(i) gives an empty text, though LIST is
    // then never written.
    const QStringList listy = pListy ? ListySekci(pSekce, *pListy) : QStringList();
    int pocet = 0;
    int i = 0;
    // All sections fill the one table in the order given (3 before 3b in the facility report). The
    // index i advances for every section, null or not, to stay in step with ListySekci.
    for (IXMLNode* sekce : pSekce) {
        const QString list = listy.value(i++);
        // The row filler runs inside VyplnRadky's Append/Post pair, and LIST is set after it in
        // the same row.
        pocet += VyplnRadky(tabulka, Potomek(sekce, pSeznam), pPrvky, [&](IXMLNode* polozka) {
            pRadek(tabulka, polozka);
            if (pListy)
                tabulka->FieldByName(QStringLiteral("LIST"))->SetAsString(list);
        });
    }
    // The total over all sections, which decides whether the lists page is shown.
    return pocet;
}

int Odpady(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy,
           const QStringList* pListy)
{
    // Waste list: "katalogOdpadu" children holding a catalogue number or a category become rows.
    // Each row gets the code, the category with underscores shown as slashes ("A_B" to "A/B") and
    // the catalogue name.
    return VyplnSeznam(pSekce, pDataset, pDruhy,
                       {QStringLiteral("KATALOG_CISLO"), QStringLiteral("KATEGORIE"), QStringLiteral("NAZEV")},
                       QStringLiteral("katalogOdpadu"),
                       {QStringLiteral("katalogoveCisloOdpadu"), QStringLiteral("kategorieOdpaduVyberVycet")}, pListy,
                       [](TClientDataSet* tabulka, IXMLNode* odpad) {
                           IXMLNode* cislo = Potomek(odpad, QStringLiteral("katalogoveCisloOdpadu"));
                           QString kategorie = Hodnota(odpad, QStringLiteral("kategorieOdpaduVyberVycet"));
                           kategorie.replace(QLatin1Char('_'), QLatin1Char('/'));
                           tabulka->FieldByName(QStringLiteral("KATALOG_CISLO"))->SetAsString(Hodnota(cislo, QStringLiteral("kod")));
                           tabulka->FieldByName(QStringLiteral("KATEGORIE"))->SetAsString(kategorie);
                           tabulka->FieldByName(QStringLiteral("NAZEV"))->SetAsString(Hodnota(cislo, QStringLiteral("nazev")));
                       });
}

int ZpusobyNakladani(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy,
                     const QStringList* pListy)
{
    // Handling-code list: "kodyZpusobuNakladani" children holding "kod" or "nazev" become rows of
    // code and name.
    return VyplnSeznam(pSekce, pDataset, pDruhy, {QStringLiteral("KOD"), QStringLiteral("NAZEV")},
                       QStringLiteral("kodyZpusobuNakladani"), {QStringLiteral("kod"), QStringLiteral("nazev")}, pListy,
                       [](TClientDataSet* tabulka, IXMLNode* kod) {
                           tabulka->FieldByName(QStringLiteral("KOD"))->SetAsString(Hodnota(kod, QStringLiteral("kod")));
                           tabulka->FieldByName(QStringLiteral("NAZEV"))->SetAsString(Hodnota(kod, QStringLiteral("nazev")));
                       });
}

} // namespace

// Without sheet names: the nullptr makes VyplnSeznam leave out the LIST field.
int VyplnOdpady(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy)
{
    return Odpady(pSekce, pDataset, pDruhy, nullptr);
}

int VyplnZpusobyNakladani(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy)
{
    return ZpusobyNakladani(pSekce, pDataset, pDruhy, nullptr);
}

// With sheet names: the table gets a LIST field, filled per ListySekci.
int VyplnOdpady(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy,
                const QStringList& pListy)
{
    return Odpady(pSekce, pDataset, pDruhy, &pListy);
}

int VyplnZpusobyNakladani(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy,
                          const QStringList& pListy)
{
    return ZpusobyNakladani(pSekce, pDataset, pDruhy, &pListy);
}

// A Czech address outside the register (adresaNonIszr/adresaCr) wins; without one, the register
// address under adresaVyber is tried. In both branches Obec, Psc and Iczuj come back quoted
// (QuotedStr here, the true argument below) and Ulice unquoted, so callers quote only the street.
TAdresaUmisteni NactiAdresuUmisteni(IXMLNode* pSekce)
{
    TAdresaUmisteni adresa;
    IXMLNode* umisteni = Potomek(pSekce, QStringLiteral("adresaUmisteni"));
    IXMLNode* vyber = Potomek(umisteni, QStringLiteral("adresaVyber"));
    IXMLNode* nonIszr = Potomek(vyber, QStringLiteral("adresaNonIszr"));
    IXMLNode* cr = Potomek(nonIszr, QStringLiteral("adresaCr"));
    if (!cr) {
        const TAdresaIszr iszr = THlaseniRoku::p_NactiAdresuIszr(vyber);
        if (iszr.Nalezena) {
            // ZRegistru tells UliceUmisteni that the register's street line already carries its
            // numbers.
            adresa.Nalezena = adresa.ZRegistru = true;
            adresa.Ulice = iszr.Ulice;
            adresa.Obec = THlaseni::QuotedStr(iszr.Obec);
            adresa.Psc = THlaseni::QuotedStr(iszr.Psc);
            adresa.Iczuj = THlaseni::QuotedStr(iszr.Zuj);
        }
        // With neither address, Nalezena stays false and the callers print empty values.
        return adresa;
    }
    adresa.Nalezena = true;
    adresa.Ulice = Hodnota(cr, QStringLiteral("ulice"));
    adresa.CisloPopisne = Hodnota(cr, QStringLiteral("cisloPopisne"));
    adresa.CisloOrientacni = Hodnota(cr, QStringLiteral("cisloOrientacni"));
    // This records whether the orientation-number element exists, not whether it has text; the
    // comma form of the street relies on it.
    adresa.MaCisloOrientacni = THlaseniRoku::p_MaPotomka(cr, QStringLiteral("cisloOrientacni"));
    adresa.Obec = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujNazev"), true);
    adresa.Psc = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("psc"), true);
    adresa.Iczuj = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujKod"), true);
    return adresa;
}

} // namespace ZarizeniHlaseni

// --- the two facility forms ------------------------------------------------------------------

namespace ZarizeniHlaseni {

namespace {

using H = THlaseniRoku;

// Report page numbers: the facility report has 3b on page 4 and its lists on page 5; the act-541
// report has no 3b, so its lists are on page 4.
enum StranaZarizeni { StranaSekce2 = 2, StranaSekce3 = 3, StranaSekce3b = 4, StranaSeznamy = 5 };
enum Strana541 { Strana541Sekce2 = 2, Strana541Sekce3 = 3, Strana541Seznamy = 4 };

// A quoted "ANO", as report variables take their text values quoted.
QString Ano()
{
    return H::QuotedStr(QStringLiteral("ANO"));
}

// The site's street line: the street with the house numbers the sheet joins its way, or a
// register address's line, which carries its numbers already.
QString UliceUmisteni(const TAdresaUmisteni& pAdresa, bool pCarkou)
{
    // A register line is returned as it stands, so its numbers are not added a second time.
    if (pAdresa.ZRegistru)
        return pAdresa.Ulice;
    QString cisla;
    // Comma form: "12, 3" when both numbers are given, "12" when the orientation element is
    // missing, and the orientation number alone when the conscription number is empty.
    if (pCarkou) {
        cisla = pAdresa.CisloPopisne;
        if (pAdresa.MaCisloOrientacni)
            cisla = cisla.isEmpty() ? pAdresa.CisloOrientacni : cisla + QStringLiteral(", ") + pAdresa.CisloOrientacni;
    } else {
        // Otherwise SlozCisloPopisne joins the two numbers.
        cisla = THlaseni::SlozCisloPopisne(pAdresa.CisloPopisne, pAdresa.CisloOrientacni);
    }
    // A space always separates street and numbers: "Hlavni" with "12, 3" gives "Hlavni 12, 3".
    return pAdresa.Ulice + QLatin1Char(' ') + cisla;
}

// The site address and coordinates into "<p>provozovna..." (empty where the file has none).
void VyplnUmisteni(TfrxVariables& v, IXMLNode* pSekce, const QString& p, bool pCarkou)
{
    // Only the street is quoted here; the other address parts arrive quoted from
    // NactiAdresuUmisteni, and the empty fallbacks are quoted to match.
    const TAdresaUmisteni adresa = NactiAdresuUmisteni(pSekce);
    v.Set(p + QStringLiteral("provozovnaUlice"), H::QuotedStr(adresa.Nalezena ? UliceUmisteni(adresa, pCarkou) : QString()));
    v.Set(p + QStringLiteral("provozovnaObec"), adresa.Nalezena ? adresa.Obec : H::QuotedStr(QString()));
    v.Set(p + QStringLiteral("provozovnaPsc"), adresa.Nalezena ? adresa.Psc : H::QuotedStr(QString()));
    v.Set(p + QStringLiteral("provozovnaIczuj"), adresa.Nalezena ? adresa.Iczuj : H::QuotedStr(QString()));
    IXMLNode* souradnice = H::p_Dite(pSekce, QStringLiteral("souradnice"));
    // The coordinates come from "souradnice", its "souradniceN" and "souradniceE", through
    // p_VratSouradniceText.
    v.Set(p + QStringLiteral("provozovnaGPSn"), souradnice ? H::p_VratSouradniceText(H::p_Dite(souradnice, QStringLiteral("souradniceN")))
                                                          : H::QuotedStr(QString()));
    v.Set(p + QStringLiteral("provozovnaGPSe"), souradnice ? H::p_VratSouradniceText(H::p_Dite(souradnice, QStringLiteral("souradniceE")))
                                                          : H::QuotedStr(QString()));
}

// What sections 3 and 3b fill alike, each into variables of its own sheet ("p3_", "p3b_").
void VyplnMisto(TfrxReport* pReport, IXMLNode* pSekce, bool pSekce3b, bool pUliceCarkou)
{
    TfrxVariables& v = pReport->Variables();
    // The prefix picks the sheet: section 3 fills "p3_..." variables, section 3b fills "p3b_...".
    const QString p = pSekce3b ? QStringLiteral("p3b_") : QStringLiteral("p3_");
    // A first-report flag that is missing or no yes/no value prints empty instead of
    // stopping the whole report.
    v.Set(p + QStringLiteral("prvniohlaseni"), H::QuotedStr(H::p_AnoNe(pSekce, QStringLiteral("jePrvniOhlaseni"))));
    v.Set(p + QStringLiteral("icz"), H::p_VratHodnotuProReport(pSekce, QStringLiteral("icz"), true));
    // The dates go under the same prefix, e.g. "p3b_datumzahajeni".
    VyplnDatumy(pReport, pSekce, p);
    v.Set(p + QStringLiteral("provozovnaNazev"), H::p_VratHodnotuProReport(pSekce, QStringLiteral("nazev"), true));
    // pUliceCarkou chooses the comma form of the street line.
    VyplnUmisteni(v, pSekce, p, pUliceCarkou);
}

} // namespace

// Section 2 of both forms: its "icz" and the four operation dates as "p2_" variables. The act-541
// form sets its own section-2 fields before calling this.
void VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce)
{
    pReport->Variables().Set(QStringLiteral("p2_icz"), H::p_VratHodnotuProReport(pSekce, QStringLiteral("icz"), true));
    VyplnDatumy(pReport, pSekce, QStringLiteral("p2_"));
}

void VyplnSekci3(TfrxReport* pReport, IXMLNode* s, bool pUliceCarkou)
{
    TfrxVariables& v = pReport->Variables();
    // Page 3 is shown whenever this runs; VyplnSekce calls it only for a section with content.
    H::p_NastavStranu(pReport, StranaSekce3, true);
    IXMLNode* povoleni = H::p_Dite(s, QStringLiteral("integrovanePovoleni"));
    // The integrated permit is marked by the element's presence alone: with it, "ANO" and its
    // "pid"; without it, both variables are quoted empty.
    v.Set(QStringLiteral("p3_integrovanepovoleni"), H::QuotedStr(povoleni ? QStringLiteral("ANO") : QString()));
    v.Set(QStringLiteral("p3_pid"), povoleni ? H::p_VratHodnotuProReport(povoleni, QStringLiteral("pid"), true)
                                             : H::QuotedStr(QString()));
    // "true" is as much a yes as "1" is in a Boolean element.
    const QString mobilni = H::p_VratHodnotuProReport(s, QStringLiteral("mobilniZarizeni"), false).trimmed();
    // Any other value, a missing element included, prints "NE": " TRUE " is a yes after trimming,
    // while "0" or "ano" is a no.
    const bool jeMobilni = mobilni == QLatin1String("1") || mobilni.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    v.Set(QStringLiteral("p3_provozovnaMobilni"), H::QuotedStr(jeMobilni ? QStringLiteral("ANO") : QStringLiteral("NE")));
    IXMLNode* technologie = H::p_Dite(s, QStringLiteral("technologie"));
    v.Set(QStringLiteral("p3_technologieNazev"), H::p_VratHodnotuProReport(technologie, QStringLiteral("nazev"), true));
    v.Set(QStringLiteral("p3_technologieVyrobce"), H::p_VratHodnotuProReport(technologie, QStringLiteral("vyrobce"), true));
    v.Set(QStringLiteral("p3_technologiePopis"), H::p_VratHodnotuProReport(technologie, QStringLiteral("popis"), true));
    IXMLNode* kapacita = H::p_Dite(s, QStringLiteral("kapacita"));
    static const char* const kapacity[] = {"rocniProjektovanaKapacita", "rocniProjektovanaZpracovatelskaKapacita",
                                           "projektovanaDenniZpracovatelskaKapacita", "maximalniOkamzitaKapacita"};
    // The four capacities go to p3_kapacita1 to p3_kapacita4 in the array's order, so the sheet's
    // kapacita objects must follow that order.
    for (int i = 0; i < 4; ++i)
        v.Set(QStringLiteral("p3_kapacita%1").arg(i + 1),
              H::p_VratHodnotuProReport(kapacita, QString::fromLatin1(kapacity[i]), true));
    // The shared part follows into "p3_" variables, with the street form the caller chose; 3b
    // always takes the comma form.
    VyplnMisto(pReport, s, false, pUliceCarkou);
}

namespace {

void VyplnSekci3b(TfrxReport* pReport, IXMLNode* s)
{
    // Section 3b has a sheet of its own, page 4.
    H::p_NastavStranu(pReport, StranaSekce3b, true);
    IXMLNode* kaly = H::p_Dite(s, QStringLiteral("pouzivaniUpravenychKalu"));
    // Each sludge checkbox is shown by the presence of its own child under
    // "pouzivaniUpravenychKalu", so both may show at once.
    H::p_NastavViditelnost(pReport, QStringLiteral("chkKalyBezUlozeni"),
                           H::p_MaPotomka(kaly, QStringLiteral("bezJejichDocasnehoUlozeni")));
    H::p_NastavViditelnost(pReport, QStringLiteral("chkKalySUlozenim"),
                           H::p_MaPotomka(kaly, QStringLiteral("sJejichDocasnymUlozenim")));
    VyplnMisto(pReport, s, true, true);
}

// The lists page shows whichever list the file fills: a facility that names its accepted
// wastes but no handling code still has them printed.
void VyplnSeznamy(TfrxReport* pReport, std::initializer_list<IXMLNode*> pSekce, const TFormular& pFormular,
                  int pStrana)
{
    // With ListyVRadcich, rows name their sheet, "3a" or "3b", but ListySekci gives names only
    // when both sections are passed non-null. Each list is attached with the other list's dataset
    // as pDruhy. A file with 5 wastes and 0 handling codes gives odpady 5, so the page still
    // shows.
    int odpady = 0;
    int kody = 0;
    if (pFormular.ListyVRadcich) {
        const QStringList listy{QStringLiteral("3a"), QStringLiteral("3b")};
        odpady = VyplnOdpady(pSekce, pFormular.Odpady, pFormular.Nakladani, listy);
        kody = VyplnZpusobyNakladani(pSekce, pFormular.Nakladani, pFormular.Odpady, listy);
    } else {
        odpady = VyplnOdpady(pSekce, pFormular.Odpady, pFormular.Nakladani);
        kody = VyplnZpusobyNakladani(pSekce, pFormular.Nakladani, pFormular.Odpady);
    }
    H::p_NastavStranu(pReport, pStrana, odpady > 0 || kody > 0);
}

// Sets the text object to "ANO" or to empty text, so a mark is cleared when its condition fails.
void NastavAno(TfrxReport* pReport, const QString& pName, bool pAno)
{
    TFastReportTisk::SetMemoLabel(pReport, pName, pAno ? QStringLiteral("ANO") : QString());
}

// The annex-4 kinds of facility and the page-1 text objects that mark them.
const char* const kPodidentifikace[][2] = {
    {"memVyrobaPapiruLepenky", "VYROBA_PAPIRU_LEPENKY"},
    {"memVyrobaSkla", "VYROBA_SKLA"},
    {"memVyrobaKovu", "VYROBA_KOVU"},
    {"memBioplynovaStanice", "BIOPLYNOVA_STANICE"},
    {"memUpravKalyZemedelskaPuda", "UPRAV_KALY_ZEMEDELSKA_PUDA"},
    {"memZasypavaniZeminouKamenim", "ZASYPAVANI_ZEMINOU_KAMENIM"},
    {"memVyuzitiSedimentu", "VYUZITI_SEDIMENTU"},
    {"memVyrobaChemickychLatek", "VYROBA_CHEMICKYCH_LATEK"},
    {"memVyrobaPlastuKaucukuVlaken", "VYROBA_PLASTU_KAUCUKU_VLAKEN"},
    {"memZpracovaniOdpElektrozarizeni", "ZPRACOVANI_ODP_ELEKTROZARIZENI"},
    {"memZpracovaniOdpPneumatik", "ZPRACOVANI_ODP_PNEUMATIK"},
    {"memSkladOdpadu", "SKLAD_ODPADU"},
};

// Section 3 of the act-541 report. Unlike VyplnSekci3, most variables here are set only when their
// element or yes value is present, and the others keep whatever they held before this call. The
// lists page is filled at the end from this section alone.
void VyplnSekci3_541(TfrxReport* pReport, IXMLNode* s, const TFormular& pFormular)
{
    TfrxVariables& v = pReport->Variables();
    const QString ano = Ano();
    H::p_NastavStranu(pReport, Strana541Sekce3, true);

    // The first-report mark is set only for a yes; a missing or negative value leaves it unset.
    if (H::p_Ano(s, QStringLiteral("jePrvniOhlaseni")))
        v.Set(QStringLiteral("p3_prvniohlaseni"), ano);
    v.Set(QStringLiteral("p3_icz"), H::p_VratHodnotuProReport(s, QStringLiteral("icz"), true));
    if (IXMLNode* povoleni = H::p_Dite(s, QStringLiteral("integrovanePovoleni"))) {
        v.Set(QStringLiteral("p3_integrovanepovoleni"), ano);
        v.Set(QStringLiteral("p3_pid"), H::p_VratHodnotuProReport(povoleni, QStringLiteral("pid"), true));
    }
    VyplnDatumy(pReport, s, QStringLiteral("p3_"));
    // A change report prints "Změna" in its own variable.
    if (H::p_Ano(s, QStringLiteral("ohlaseniZmeny")))
        v.Set(QStringLiteral("p3_zmena"), H::QuotedStr(QStringLiteral("Změna")));
    // The facility's name has its own place in section 3 of the form.
    v.Set(QStringLiteral("p3_nazevZarizeni"), H::p_VratHodnotuProReport(s, QStringLiteral("nazev"), true));

    // The street line here always takes the non-comma form.
    const TAdresaUmisteni adresa = NactiAdresuUmisteni(s);
    if (adresa.Nalezena) {
        v.Set(QStringLiteral("p3_provozovnaUlice"), H::QuotedStr(UliceUmisteni(adresa, false)));
        v.Set(QStringLiteral("p3_provozovnaObec"), adresa.Obec);
        v.Set(QStringLiteral("p3_provozovnaPsc"), adresa.Psc);
        v.Set(QStringLiteral("p3_provozovnaIczuj"), adresa.Iczuj);
    }
    v.Set(QStringLiteral("p3_SOP"), H::p_VratHodnotuProReport(s, QStringLiteral("OrpSouhlas"), true));
    if (IXMLNode* souradnice = H::p_Dite(s, QStringLiteral("souradnice"))) {
        v.Set(QStringLiteral("p3_provozovnaGPSn"), H::p_VratSouradniceText(H::p_Dite(souradnice, QStringLiteral("souradniceN"))));
        v.Set(QStringLiteral("p3_provozovnaGPSe"), H::p_VratSouradniceText(H::p_Dite(souradnice, QStringLiteral("souradniceE"))));
    }
    IXMLNode* technologie = H::p_Dite(s, QStringLiteral("technologie"));
    // The BAT mark is a yes/no under "technologie"; only a yes sets it.
    if (H::p_Ano(technologie, QStringLiteral("bat")))
        v.Set(QStringLiteral("p3_BAT"), ano);
    v.Set(QStringLiteral("p3_technologieNazev"), H::p_VratHodnotuProReport(technologie, QStringLiteral("nazev"), true));
    IXMLNode* kaly = H::p_Dite(s, QStringLiteral("pouzivaniUpravenychKalu"));
    // The two sludge marks are independent; both can be "ANO".
    if (H::p_MaPotomka(kaly, QStringLiteral("bezJejichDocasnehoUlozeni")))
        v.Set(QStringLiteral("p3_kalyBezUlozeni"), ano);
    if (H::p_MaPotomka(kaly, QStringLiteral("sJejichDocasnymUlozenim")))
        v.Set(QStringLiteral("p3_kalySUlozenim"), ano);
    v.Set(QStringLiteral("p3_technologieVyrobce"), H::p_VratHodnotuProReport(technologie, QStringLiteral("vyrobce"), true));
    v.Set(QStringLiteral("p3_technologiePopis"), H::p_VratHodnotuProReport(technologie, QStringLiteral("popis"), true));
    v.Set(QStringLiteral("p3_cjSouhlasu"), H::p_VratHodnotuProReport(s, QStringLiteral("cisloJednaci"), true));

    // The building authority's decision: "ANO" and its four details, set only when the element
    // exists.
    if (IXMLNode* su = H::p_Dite(s, QStringLiteral("rozhodnutiStavebnihoUradu"))) {
        v.Set(QStringLiteral("p3_suRozhodnuti"), ano);
        v.Set(QStringLiteral("p3_suOznaceni"), H::p_VratHodnotuProReport(su, QStringLiteral("oznaceni"), true));
        v.Set(QStringLiteral("p3_suCjRozhodnuti"), H::p_VratHodnotuProReport(su, QStringLiteral("cisloJednaci"), true));
        v.Set(QStringLiteral("p3_suDatumVydani"), H::p_VratHodnotuProReport(su, QStringLiteral("datumVydani"), true));
        v.Set(QStringLiteral("p3_suDobaPlatnosti"), H::p_VratHodnotuProReport(su, QStringLiteral("dobaPlatnosti"), true));
    }
    // Whether the screening procedure concluded: the file's yes/no beside the form's caption.
    v.Set(QStringLiteral("p3_zaverZjistovacihoRizeni"), H::QuotedStr(H::p_AnoNe(s, QStringLiteral("zaverAnoNe"))));
    // The office details of the screening conclusion are set only when their element exists; the
    // yes/no above is set in every case.
    if (IXMLNode* zaver = H::p_Dite(s, QStringLiteral("zaverZjistovacihoRizeni"))) {
        v.Set(QStringLiteral("p3_oznaceniPrislusnehoUradu"), H::p_VratHodnotuProReport(zaver, QStringLiteral("oznaceni"), true));
        v.Set(QStringLiteral("p3_CjPrislusnehoUradu"), H::p_VratHodnotuProReport(zaver, QStringLiteral("cisloJednaci"), true));
        v.Set(QStringLiteral("p3_puDatumVydani"), H::p_VratHodnotuProReport(zaver, QStringLiteral("datumVydani"), true));
    }
    // Six capacities here, into p3_kapacita1 to p3_kapacita6, and only when "kapacita" exists.
    if (IXMLNode* kapacita = H::p_Dite(s, QStringLiteral("kapacita"))) {
        static const char* const kapacity[] = {
            "rocniProjektovanaKapacita", "rocniProjektovanaZpracovatelskaKapacita",
            "rocniProjektovanaZpracovatelskaKapacitaPovoleneCinnosti", "projektovanaDenniZpracovatelskaKapacita",
            "maximalniOkamzitaKapacita", "maximalniOkamzitaKapacitaVcetneVyrobku"};
        for (int i = 0; i < 6; ++i)
            v.Set(QStringLiteral("p3_kapacita%1").arg(i + 1),
                  H::p_VratHodnotuProReport(kapacita, QString::fromLatin1(kapacity[i]), true));
    }
    // This form's lists come from section 3 alone, on page 4. With a single section, ListySekci
    // gives no sheet names even when ListyVRadcich is set.
    VyplnSeznamy(pReport, {s}, pFormular, Strana541Seznamy);
}

} // namespace

void VyplnStranu1(TfrxReport* pReport, const TFormular& pFormular)
{
    // The regional authority the report is addressed to; the form has its place on page 1.
    pReport->Variables().Set(QStringLiteral("p1_koduradu"),
                             H::p_VratHodnotuProReport(pFormular.Overovatel, QStringLiteral("kod"), true));
    static const char* const zaklady[][2] = {{"par14Odst1", "chkPar14_1"},
                                             {"par14Odst2", "chkPar14_2"},
                                             {"par33bOdst1", "chkPar33_1"},
                                             {"par14Odst2PUK", "chkPar14_2_kaly"}};
    // The first basis in table order that the facility element holds shows its checkbox, and the
    // loop stops, so at most one shows: a file with both par14Odst1 and par33bOdst1 marks only
    // chkPar14_1.
    for (const auto& zaklad : zaklady) {
        if (H::p_MaPotomka(pFormular.Zarizeni, QString::fromLatin1(zaklad[0]))) {
            H::p_NastavViditelnost(pReport, QString::fromLatin1(zaklad[1]), true);
            break;
        }
    }
}

void VyplnSekce(TfrxReport* pReport, const TFormular& pFormular)
{
    // Section 2 gets its page only when it has content.
    IXMLNode* sekce2 = H::p_Dite(pFormular.Koren, QStringLiteral("sekce2"));
    if (H::p_MaObsah(sekce2)) {
        H::p_NastavStranu(pReport, StranaSekce2, true);
        VyplnSekci2(pReport, sekce2);
    }
    // Sections 3 and 3b print on sheets of their own; one file may hold both.
    IXMLNode* sekce3 = H::p_Dite(pFormular.Koren, QStringLiteral("sekce3"));
    IXMLNode* sekce3b = H::p_Dite(pFormular.Koren, QStringLiteral("sekce3b"));
    // Sections without content become null, so they neither print nor count in ListySekci: a file
    // with only a filled 3b gets no sheet names.
    sekce3 = H::p_MaObsah(sekce3) ? sekce3 : nullptr;
    sekce3b = H::p_MaObsah(sekce3b) ? sekce3b : nullptr;
    if (sekce3)
        VyplnSekci3(pReport, sekce3);
    if (sekce3b)
        VyplnSekci3b(pReport, sekce3b);
    // The lists page is filled only when section 3 or 3b has content.
    if (sekce3 || sekce3b)
        VyplnSeznamy(pReport, {sekce3, sekce3b}, pFormular, StranaSeznamy);
}

void VyplnStranu1_541(TfrxReport* pReport, const TFormular& pFormular)
{
    // The office code is the quoted text of "kod", whereas the facility report reads it through
    // p_VratHodnotuProReport.
    pReport->Variables().Set(QStringLiteral("p1_koduradu"),
                             H::QuotedStr(H::p_Text(H::p_Dite(pFormular.Overovatel, QStringLiteral("kod")))));
    // The three identification marks print "ANO" when their elements are present under "zarizeni";
    // more than one can be marked.
    NastavAno(pReport, QStringLiteral("memZarIdent1"), H::p_MaPotomka(pFormular.Zarizeni, QStringLiteral("par21Odst2ZOIP")));
    NastavAno(pReport, QStringLiteral("memZarIdent2"), H::p_MaPotomka(pFormular.Zarizeni, QStringLiteral("par64Odst2")));
    NastavAno(pReport, QStringLiteral("memZarIdent3"), H::p_MaPotomka(pFormular.Zarizeni, QStringLiteral("par21Odst3")));
    // The OPŽP object is shown or hidden by section 1's mark.
    H::p_NastavViditelnost(pReport, QStringLiteral("memZarOpzp"), pFormular.PodporenoOpzp);
    IXMLNode* par21Odst3 = H::p_Dite(pFormular.Zarizeni, QStringLiteral("par21Odst3"));
    // Without "par21Odst3" the sub-identification is empty, and all twelve objects get empty text.
    const QString podidentifikace = par21Odst3 ? H::p_Text(H::p_Dite(par21Odst3, QStringLiteral("podidentifikace"))) : QString();
    // Every object is set. The one whose code equals the sub-identification, ignoring case, gets
    // "ANO" (e.g. "sklad_odpadu" marks memSkladOdpadu), and the rest get empty text.
    for (const auto& polozka : kPodidentifikace)
        NastavAno(pReport, QString::fromLatin1(polozka[0]),
                  podidentifikace.compare(QLatin1String(polozka[1]), Qt::CaseInsensitive) == 0);
}

void VyplnSekce541(TfrxReport* pReport, const TFormular& pFormular)
{
    IXMLNode* s2 = H::p_Dite(pFormular.Koren, QStringLiteral("sekce2"));
    // Section 2 of the act-541 report: mobility, the integrated permit and its PID, then the
    // fields shared with the facility report.
    if (H::p_MaObsah(s2)) {
        TfrxVariables& v = pReport->Variables();
        H::p_NastavStranu(pReport, Strana541Sekce2, true);
        // This section spells its elements "MobilniZarizeni" and "Pid", capitalised unlike the
        // facility report's section 3.
        v.Set(QStringLiteral("p2_mobilnizarizeni"),
              H::p_VratBooleanText(s2, QStringLiteral("MobilniZarizeni"), QStringLiteral("ANO"), QStringLiteral("NE"), true));
        if (IXMLNode* povoleni = H::p_Dite(s2, QStringLiteral("integrovanePovoleni"))) {
            v.Set(QStringLiteral("p2_integrovanepovoleni"), Ano());
            v.Set(QStringLiteral("p2_PID"), H::p_VratHodnotuProReport(povoleni, QStringLiteral("Pid"), true));
        }
        // The icz and the dates come from the shared section-2 filling.
        VyplnSekci2(pReport, s2);
    }
    IXMLNode* s3 = H::p_Dite(pFormular.Koren, QStringLiteral("sekce3"));
    // Section 3 with content fills page 3 and, from it, the lists page; without it, neither is
    // filled.
    if (H::p_MaObsah(s3))
        VyplnSekci3_541(pReport, s3, pFormular);
}

} // namespace ZarizeniHlaseni
