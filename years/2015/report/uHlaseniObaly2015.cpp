// The 2015 packaging statement.
#include "years/2015/report/uHlaseniObaly2015.h"

#include "core/hlaseni/uMrizka.h"
#include "core/util/DAfunc.h"
#include "platform/report/Report.h"

// The shared section-1 fields load first. The result is the base load's result alone, so an empty
// person or registration number never marks the section incomplete.
bool TSekce1Obaly::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    const bool vysledek = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    // The person answering for the statement is normalized. The registration number is stored as
    // written from "identifikacniCisloDleSeznamuOsob".
    FZaSpravnostOdpovida =
        THlaseni::p_NormalizovatRetezec(THlaseniRoku::p_Hodnota(pXmlSekce1Node, QStringLiteral("zaSpravnostOdpovida")));
    FRegistracniCisloDleSeznamuOsob = THlaseniRoku::p_Hodnota(pXmlSekce1Node, QStringLiteral("identifikacniCisloDleSeznamuOsob"));
    return vysledek;
}

namespace {

// Report page numbers handed to p_NastavStranu. Page 4 holds the supplier and customer lists, and
// page 8 holds the notes of every annex set.
enum StranaObalu {
    StranaPriloha2 = 2,
    StranaPriloha3List1 = 3,
    StranaSeznamy = 4,
    StranaPriloha3List2 = 5,
    StranaPriloha4 = 6,
    StranaOznameni = 7,
    StranaPoznamka = 8
};

// The sixteen material rows of annexes 2 and 3; the plastics total of annex 3 is the row
// inside its wrapper.
std::vector<TMrizkaRadek> RadkyMaterialu(const char* pPlastyCelkem)
{
    // Each pair is a row key and the path of that row's element below the annex node. Only the
    // plastics total takes its path from the caller: "plasty/celkem" in annex 2,
    // "plasty/celkem/radek" on both annex-3 sheets and "plastyCelkem" in annex 4.
    const char* const radky[][2] = {
        {"Sklo", "sklo"},           {"PlastyPET", "plasty/pet"},  {"PlastyPVC", "plasty/pvc"},
        {"PlastyPE", "plasty/pe"},  {"PlastyPP", "plasty/pp"},    {"PlastyPS", "plasty/ps"},
        {"PlastyJINE", "plasty/jine"}, {"PlastyCELKEM", pPlastyCelkem}, {"Papir", "papirALepenka"},
        {"KovyFE", "kovy/fe"},      {"KovyAL", "kovy/al"},        {"KovyCELKEM", "kovy/celkem"},
        {"Kompozit", "kompozitniMaterialy"}, {"Drevo", "drevo"}, {"Jine", "jine"},
        {"Celkem", "celkem"}};
    std::vector<TMrizkaRadek> r;
    // Every key and path is ASCII, so the Latin-1 conversion keeps them unchanged.
    for (const auto& radek : radky)
        r.push_back({QString::fromLatin1(radek[0]), QString::fromLatin1(radek[1])});
    return r;
}

// The first annex set with content, in the order of the form, with the pages it shows and
// the element of its note; annexes 2 and 3 together print the note to annex 2 above it.
struct TVariantaPriloh
{
    // The child of "sekce2/prilohyVyber" whose content selects this set.
    const char* Element;
    // The pages switched on for this set; none are switched off.
    std::vector<int> Strany;
    // The note element printed on page 8. It is null for the notice, which returns before any note
    // is handled.
    const char* Poznamka;
    // Only the combined set prints the annex-2 note as well.
    bool PoznamkaP2 = false;
};

// The sets are checked in this order and the first with content wins. A file with content under
// both "jednocestneObaly" and "opakovanePouzitelneObaly" therefore prints only pages 3 and 5.
const TVariantaPriloh kVarianty[] = {
    {"jednocestneObaly", {StranaPriloha3List1, StranaPriloha3List2}, "poznamkaP3"},
    {"opakovanePouzitelneAJednocestneObaly", {StranaPriloha2, StranaPriloha3List1, StranaPriloha3List2}, "poznamkaP3", true},
    {"opakovanePouzitelneObaly", {StranaPriloha2}, "poznamkaP2"},
    {"zjednodusenaEvidence", {StranaPriloha4}, "poznamkaP4"},
    {"oznameniOSplneniPodminek", {StranaOznameni}, nullptr},
};

} // namespace

// Each grid is a function-local static, built on first call and kept for the rest of the program,
// so callers may hold the returned reference.
const TMrizka& THlaseniObaly2015::MrizkaPrilohy2()
{
    // Thirteen columns, each pairing a variable suffix with the element read below every material
    // row.
    static const TMrizka mrizka(QStringLiteral("p2_%1%2"), RadkyMaterialu("plasty/celkem"),
                                TMrizka::SloupceTextu({{"Vyroba", "vyroba"},
                                                       {"Dovoz", "dovozAPreshranicniPreprava"},
                                                       {"Vyvoz", "vyvoz"},
                                                       {"TrhCR", "uvedenoNaTrhCR"},
                                                       {"ObehCR", "uvedenoDoObehuVCR"},
                                                       {"Odber", "zpetneOdebrano"},
                                                       {"Pouzito", "opakovanePouzito"},
                                                       {"Vyrazeno", "vyrazenoZObehu"},
                                                       {"RecyklaceCelkem", "recyklaceCelkem"},
                                                       {"RecyklaceOrganicka", "organickaRecyklace"},
                                                       {"EnergetickyVyuzito", "energetickyVyuzito"},
                                                       {"Spalovani", "spalovaniVeSpalovnachOdpaduSEnergetickymVyuzitim"},
                                                       {"Odstraneno", "odstraneno"}}));
    return mrizka;
}

const TMrizka& THlaseniObaly2015::MrizkaPrilohy3List1()
{
    // Sheet 1 has nine columns, and its plastics total is read one level deeper, from
    // "plasty/celkem/radek".
    static const TMrizka mrizka(QStringLiteral("p3_%1%2"), RadkyMaterialu("plasty/celkem/radek"),
                                TMrizka::SloupceTextu({{"Vyroba", "vyroba"},
                                                       {"Dovoz", "dovoz"},
                                                       {"Vyvoz", "vyvoz"},
                                                       {"Trh", "uvedenoNaTrh"},
                                                       {"Obeh", "uvedenoDoObehu"},
                                                       {"ZajistenoDodavatelem", "povinnostZajistenaDodavatelem"},
                                                       {"ZajistenoOdberatelem", "povinnostPrenesenaNaOdberatele"},
                                                       {"ZajistenoAOS", "povinnostZajistenaAos"},
                                                       {"OdpovednaOsoba", "obalyZaNezNeseOsobaOdpovednost"}}));
    return mrizka;
}

const TMrizka& THlaseniObaly2015::MrizkaPrilohy3List2()
{
    // Sheet 2 reads the same sixteen rows as sheet 1, but under the "p4_" prefix and with twelve
    // columns of its own.
    static const TMrizka mrizka(QStringLiteral("p4_%1%2"), RadkyMaterialu("plasty/celkem/radek"),
                                TMrizka::SloupceTextu({{"OdpovednaOsoba", "obalyOsobaOdpovednost"},
                                                       {"Odebrano", "zpetneOdebrano"},
                                                       {"Pouzito", "opakovaneOdebrano"},
                                                       {"Povinnost", "zakladPovinnosti"},
                                                       {"RecyklaceCelkem", "recyklaceCelkem"},
                                                       {"RecyklaceOrganicka", "zTohoOrganickeLatky"},
                                                       {"EnergetickyVyuzito", "energetickeVyuziti"},
                                                       {"Spalovani", "spalovaniVeSpalovnachOdpaduSEnergetickymVyuzitim"},
                                                       {"VyuzitoCelkem", "vyuzitiCelkem"},
                                                       {"RecyklaceProcent", "recyklace"},
                                                       {"VyuzitoProcent", "vyuziti"},
                                                       {"Odstraneno", "odstraneno"}}));
    return mrizka;
}

const TMrizka& THlaseniObaly2015::MrizkaPrilohy4()
{
    static const TMrizka mrizka = [] {
        // The ten rows annex 4 has: no single plastics, its plastics total a row of its own.
        std::vector<TMrizkaRadek> radky;
        // The filter keeps keys that do not start with "Plasty", plus "PlastyCELKEM": 16 rows
        // minus 7 plastics keys plus the total gives 10 rows.
        for (const TMrizkaRadek& r : RadkyMaterialu("plastyCelkem"))
            if (!r.Klic.startsWith(QLatin1String("Plasty")) || r.Klic == QLatin1String("PlastyCELKEM"))
                radky.push_back(r);
        return TMrizka(QStringLiteral("p5_%1%2"), std::move(radky),
                       TMrizka::SloupceTextu({{"TrhObeh", "uvedenoNaTrh"},
                                              {"PovinnostPrenesena", "povinnostPrenesena"},
                                              {"RecyklaceCelkem", "recyklaceCelkem"},
                                              {"VyuzitiCelkem", "vyuzitiCelkem"},
                                              {"RecyklaceProcent", "recyklace"},
                                              {"VyuzitiProcent", "vyuziti"}}));
    }();
    return mrizka;
}

// Fills page 1 and the section-1 fields, picks the first annex set with content, switches on its
// pages, fills its grids and finally sets the notes and page 8.
void THlaseniObaly2015::p_VyplnReport(TfrxReport* pReport)
{
    // The start runs before the null check, so a null report returns before any variable is
    // touched.
    p_ZacniVyplneni(pReport, {});
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    TNazvyHlavicky2015 nazvy;
    nazvy.Nazev = QStringLiteral("p1_Osoba");
    nazvy.Ico = QStringLiteral("p1_Ico");
    nazvy.Ulice = QStringLiteral("p1_Ulice");
    nazvy.Obec = QStringLiteral("p1_Obec");
    nazvy.Psc = QStringLiteral("p1_Psc");
    nazvy.Zuj = QStringLiteral("p1_IcZuj");
    // Marks the ZUJ field as the IČZÚJ variant for the shared header filler.
    nazvy.ZujJeIczuj = true;
    nazvy.Vyplnil = QStringLiteral("p1_Vyplnil");
    nazvy.Telefon = QStringLiteral("p1_Telefon");
    nazvy.Fax = QStringLiteral("p1_Fax");
    nazvy.Email = QStringLiteral("p1_Email");
    p_VyplnHlavicku(pReport, nazvy);
    // Without a section 1, the registration number and the person answering stay unset.
    if (TSekce1Obaly* s = Sekce1()) {
        v.Set(QStringLiteral("p1_RegistracniCislo"), QuotedStr(s->FRegistracniCisloDleSeznamuOsob));
        v.Set(QStringLiteral("p1_ZaSpravnostOdpovida"), QuotedStr(s->FZaSpravnostOdpovida));
    }

    // The first annex set with content wins.
    IXMLNode* prilohy = p_Cesta(FKoren, QStringLiteral("sekce2/prilohyVyber"));
    // After the loop, vyber holds the node of the matched set. When nothing matched, the method
    // returns before vyber is used.
    const TVariantaPriloh* varianta = nullptr;
    IXMLNode* vyber = nullptr;
    for (const TVariantaPriloh& moznost : kVarianty) {
        vyber = p_Dite(prilohy, QString::fromLatin1(moznost.Element));
        if (p_MaObsah(vyber)) {
            varianta = &moznost;
            break;
        }
    }
    // No set has content: page 1 is already filled, but no annex page or note is turned on.
    if (!varianta) {
        ShowWarning(QStringLiteral("Nelze určit typ přílohy hlášení !"));
        return;
    }
    for (int strana : varianta->Strany)
        p_NastavStranu(pReport, strana, true);
    const QString element = QString::fromLatin1(varianta->Element);
    // Matches both "opakovanePouzitelneObaly" and "opakovanePouzitelneAJednocestneObaly", so the
    // combined set fills annex 2 and annex 3.
    if (element.startsWith(QLatin1String("opakovane")))
        MrizkaPrilohy2().VyplnPromenne(pReport, p_Dite(vyber, QStringLiteral("priloha2")));
    // The case-insensitive match catches the capital J of "opakovanePouzitelneAJednocestneObaly"
    // as well as "jednocestneObaly".
    if (element.contains(QLatin1String("jednocestne"), Qt::CaseInsensitive))
        p_VyplnPrilohu3(pReport, vyber);
    if (element == QLatin1String("zjednodusenaEvidence"))
        MrizkaPrilohy4().VyplnPromenne(pReport, p_Dite(vyber, QStringLiteral("priloha4")));
    // The notice has no note, so it returns before the note variables and page 8 are set.
    if (element == QLatin1String("oznameniOSplneniPodminek")) {
        p_VyplnOznameni(pReport, vyber);
        return;
    }

    // The note of the chosen annex set, with annexes 2 and 3 also the note to annex 2 above it.
    // Each prints in a band of its own that shows only when the note has text, and the page
    // only when one of them does.
    auto poznamka = [&](const char* pElement, const QString& pPromenna, const QString& pPas) {
        const QString nazev = QString::fromLatin1(pElement);
        // The trim makes a note of only whitespace count as empty.
        const bool maText = pElement && !p_Hodnota(vyber, nazev).trimmed().isEmpty();
        v.Set(pPromenna, maText ? p_VratHodnotuProReport(vyber, nazev, true) : QuotedStr(QString()));
        p_NastavViditelnost(pReport, pPas, maText);
        return maText;
    };
    // Sets without PoznamkaP2 pass null, so the annex-2 band is hidden for them.
    const bool maP2 = poznamka(varianta->PoznamkaP2 ? "poznamkaP2" : nullptr, QStringLiteral("Page8_PoznamkaP2"),
                               QStringLiteral("PoznamkaP2Pas"));
    const bool maPoznamku = poznamka(varianta->Poznamka, QStringLiteral("Page8_Poznamka"), QStringLiteral("PoznamkaPas"));
    // Both calls have already run as separate statements, so each band's visibility is always set
    // before page 8 is decided.
    p_NastavStranu(pReport, StranaPoznamka, maP2 || maPoznamku);
}

// Fills sheet 1 from "priloha3list1", then the two list names, then sheet 2 from "priloha3list2".
void THlaseniObaly2015::p_VyplnPrilohu3(TfrxReport* pReport, IXMLNode* pVyber)
{
    TfrxVariables& v = pReport->Variables();
    IXMLNode* list1 = p_Dite(pVyber, QStringLiteral("priloha3list1"));
    MrizkaPrilohy3List1().VyplnPromenne(pReport, list1);
    // The names of the lists of suppliers and customers; their page prints with either.
    const char* const seznamy[][2] = {{"prilohaSeznamDodavatelu", "Page7_SeznamDodavatelu"},
                                      {"prilohaSeznamOdberatelu", "Page7_SeznamOdberatelu"}};
    for (const auto& seznam : seznamy) {
        // Reads "fileName" of the list element. A missing list gives an empty name: the variable
        // is still set, but the lists page is not switched on for it.
        const QString soubor = p_Hodnota(p_Dite(list1, QString::fromLatin1(seznam[0])), QStringLiteral("fileName"));
        if (!soubor.isEmpty())
            p_NastavStranu(pReport, StranaSeznamy, true);
        v.Set(QString::fromLatin1(seznam[1]), QuotedStr(soubor));
    }
    MrizkaPrilohy3List2().VyplnPromenne(pReport, p_Dite(pVyber, QStringLiteral("priloha3list2")));
}

// Fills the notice page with the reporter identifier and the yes/no choice of
// "priloha5/uvedeniVSeznamuOsob".
void THlaseniObaly2015::p_VyplnOznameni(TfrxReport* pReport, IXMLNode* pOznameni)
{
    TfrxVariables& v = pReport->Variables();
    // A file without a section 1 uses a default-constructed TOhlasovatel2015.
    const TOhlasovatel2015 o = Sekce1() ? Sekce1()->Ohlasovatel() : TOhlasovatel2015();
    // The IČO, normalized, is used when present; otherwise the ISPOP ID is printed as written.
    if (!o.Ico.isEmpty()) {
        v.Set(QStringLiteral("p6_IdentifikatorTyp"), QuotedStr(QStringLiteral("IČO")));
        v.Set(QStringLiteral("p6_IdentifikatorHodnota"), QuotedStr(p_NormalizujIco(o.Ico)));
    } else {
        v.Set(QStringLiteral("p6_IdentifikatorTyp"), QuotedStr(QStringLiteral("ISPOP ID")));
        v.Set(QStringLiteral("p6_IdentifikatorHodnota"), QuotedStr(o.IdISPOP));
    }
    // A choice the file leaves out, or writes as no yes/no value, marks neither box.
    const QString volba = p_AnoNe(p_Dite(pOznameni, QStringLiteral("priloha5")), QStringLiteral("uvedeniVSeznamuOsob"));
    // Both boxes are set on every call, so at most one of them shows.
    p_NastavViditelnost(pReport, QStringLiteral("chkBoxAno"), volba == QLatin1String("ANO"));
    p_NastavViditelnost(pReport, QStringLiteral("chkBoxNe"), volba == QLatin1String("NE"));
}
