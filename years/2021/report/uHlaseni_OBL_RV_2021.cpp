// The 2021 packaging statement.
//
// Numbers the file may leave out (the year, the numbers of an address, the answer of the
// § 15a notice) print empty instead of stopping the report. The lists of suppliers and
// customers are those of the annex 3 that is printed.
#include "years/2021/report/uHlaseni_OBL_RV_2021.h"

#include "core/report/DAFastReportTisk.h"
#include "core/util/DAfunc.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_OBL_RV_2021_1.h"
#include "core/hlaseni/uHlavickaHlaseni.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"

using namespace F_OBL_RV_2021_1;

namespace {

// Pages by position (0 is the data page).
enum Strana {
    // Annex pages start at 2; pages 0 and 1 are not named here. p_VyplnReport hides no pages
    // itself, so only these numbers are switched on.
    StranaPriloha2 = 2,
    StranaPriloha2Pokracovani = 3,
    StranaPoznamkaP2 = 4,
    StranaPriloha3 = 5,
    StranaPriloha3Pokracovani = 6,
    StranaSeznamy = 7,
    StranaPriloha4 = 8,
    StranaOznameni = 9,
    StranaPoznamka = 10
};

// The twenty material rows of annexes 2 and 3, in the order of the form.
std::vector<TMrizkaRadek> RadkyMaterialu()
{
    // Each row pairs a key for the variable name with a path under the annex element. Slash paths
    // such as "plasty/pet" reach into a nested element. All four grids read these twenty rows.
    const char* const radky[][2] = {
        {"Sklo", "sklo"},          {"PlastyPET", "plasty/pet"},
        {"PlastyPVC", "plasty/pvc"}, {"PlastyPE", "plasty/pe"},
        {"PlastyPP", "plasty/pp"},   {"PlastyPS", "plasty/ps"},
        {"PlastyJINE", "plasty/jine"}, {"PlastyCELKEM", "plasty/celkem"},
        {"Papir", "papirALepenka"},  {"KovyFE", "kovy/fe"},
        {"KovyFESkvara", "kovy/feZeSkvaryASpalovani"}, {"KovyFECelkem", "kovy/feCelkem"},
        {"KovyAL", "kovy/al"},       {"KovyALSkvara", "kovy/alZeSkvaryASpalovani"},
        {"KovyALCelkem", "kovy/alCelkem"}, {"KovyCELKEM", "kovy/celkem"},
        {"Drevo", "drevo"},          {"Jine", "jine"},
        {"ProdObal", "prodejniObaly"}, {"Celkem", "celkem"}};
    std::vector<TMrizkaRadek> r;
    for (const auto& radek : radky)
        r.push_back({QString::fromLatin1(radek[0]), QString::fromLatin1(radek[1])});
    return r;
}

// Takes the child element by name and reports whether it has content. The p_OznacVyberPriloh and
// p_VyplnPrilohy branches use it to test each choice.
bool MaObsah(IXMLNode* pRodic, const char* pNazev)
{
    return THlaseni2021::p_MaObsah(THlaseni::p_ChildElement(pRodic, QString::fromLatin1(pNazev)));
}

} // namespace

void TSekce1_OBL_RV_2021::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    // Keeps the identification number from the list of persons.
    FIdentifikacniCisloDleSeznamuOsob = THlaseni2021::p_Hodnota(pSekce, QStringLiteral("identifikacniCisloDleSeznamuOsob"));
}

const TMrizka& THlaseni_F_OBL_RV_2021::MrizkaPrilohy2()
{
    // Built once on the first call and shared afterwards. Variable names come from the "p2_"
    // pattern filled with a row key and a column key; the 16 columns cover production through the
    // recycling percentages.
    static const TMrizka mrizka(QStringLiteral("p2_%1%2"), RadkyMaterialu(),
                                    TMrizka::Sloupce({{"Vyroba", "vyroba"},
                                             {"Dovoz", "dovozAPreshranicniPreprava"},
                                             {"Vyvoz", "vyvoz"},
                                             {"TrhCR", "uvedenoNaTrhCR"},
                                             {"ObehCR", "uvedenoDoObehuVCR"},
                                             {"Odber", "zpetneOdebrano"},
                                             {"Pouzito", "opakovanePouzito"},
                                             {"Vyrazeno", "vyrazenoZObehu"},
                                             {"RecCr", "recyklaceVCR"},
                                             {"RecMimoCr", "recyklaceVJinychEU"},
                                             {"RecMimoEu", "recyklaceMimoEU"},
                                             {"OpravDrevo", "opravyDrevenychObalu"},
                                             {"EnergetickyVyuzito", "energetickeVyuziti"},
                                             {"JineVyuziti", "jine"},
                                             {"RecProc", "recyklaceProcent"},
                                             {"RecEnerProc", "recyklaceAEnergetickeVyuzitiProcent"}}));
    return mrizka;
}

const TMrizka& THlaseni_F_OBL_RV_2021::MrizkaPrilohy3()
{
    // The first annex 3 page, 14 columns under "p3_". One-way and reusable packaging get separate
    // columns.
    static const TMrizka mrizka(QStringLiteral("p3_%1%2"), RadkyMaterialu(),
                                    TMrizka::Sloupce({{"Vyroba", "vyrobaJednocestne"},
                                             {"VyrobaOpakPouzi", "vyrobaOpakovanePouzitelne"},
                                             {"Dovoz", "dovozAPreshranicniPrepravaJednocestne"},
                                             {"DovozOpakPouzi", "dovozAPreshranicniPrepravaOpakovanePouzitelne"},
                                             {"Vyvoz", "vyvozJednocestne"},
                                             {"VyvozOpakPouzi", "vyvozOpakovanePouzitelne"},
                                             {"NaTrh", "uvedenoNaTrh"},
                                             {"Trh", "poprveUvedenoNaTrhOpakovanePouzitelne"},
                                             {"Obeh", "uvedenoDoObehu"},
                                             {"NevyuziteZasoby", "nevyuziteSkladoveZasoby"},
                                             {"VyuziteZasoby", "vyuziteSkladoveZasoby"},
                                             {"ZajistenoDodavatelem", "povinnostZajistenaDodavatelem"},
                                             {"ZajistenoOdberatelem", "povinnostPrenesenaNaOdberatele"},
                                             {"OdpovednaOsoba", "obalyZaNezNeseOsobaOdpovednost"}}));
    return mrizka;
}

const TMrizka& THlaseni_F_OBL_RV_2021::MrizkaPrilohy3Pokracovani()
{
    // The continuation page under "p4_". The OdpovednaOsoba column repeats the last column of the
    // first page, so that value prints on both pages.
    static const TMrizka mrizka(QStringLiteral("p4_%1%2"), RadkyMaterialu(),
                                    TMrizka::Sloupce({{"OdpovednaOsoba", "obalyZaNezNeseOsobaOdpovednost"},
                                             {"Odebrano", "zpetneOdebrano"},
                                             {"Pouzito", "opakovanePouzito"},
                                             {"Povinnost", "zakladPovinnosti"},
                                             {"RecyklaceCR", "recyklaceVCR"},
                                             {"RecyklaceEU", "recyklaceVJinychEU"},
                                             {"RecyklaceMimoEU", "recyklaceMimoEU"},
                                             {"OpravDrevo", "opravyDrevenychObalu"},
                                             {"EnergetickyVyuzito", "energetickeVyuziti"},
                                             {"JineVyuziti", "jine"},
                                             {"RecyklaceProcent", "recyklaceProcent"},
                                             {"VyuzitoProcent", "recyklaceAEnergetickeVyuzitiProcent"}}));
    return mrizka;
}

const TMrizka& THlaseni_F_OBL_RV_2021::MrizkaPrilohy4()
{
    // Annex 4 drops the six single-plastic rows (PET to JINE) and keeps PlastyCELKEM, reading it
    // from "plastyCelkem" instead of "plasty/celkem". That leaves 14 of the 20 rows.
    static const TMrizka mrizka = [] {
        std::vector<TMrizkaRadek> radky;
        for (const TMrizkaRadek& r : RadkyMaterialu()) {
            if (r.Klic.startsWith(QLatin1String("Plasty")) && r.Klic != QLatin1String("PlastyCELKEM"))
                continue;
            radky.push_back(r.Klic == QLatin1String("PlastyCELKEM")
                                ? TMrizkaRadek{r.Klic, QStringLiteral("plastyCelkem")}
                                : r);
        }
        return TMrizka(QStringLiteral("p6_%1%2"), std::move(radky),
                           TMrizka::Sloupce({{"NaTrh", "uvedenoNaTrhADoObehu"},
                                    {"ZajistenoOdberatelem", "povinnostPrenesenaNeboZajistena"},
                                    {"RecCr", "recyklaceVCR"},
                                    {"RecMimoCr", "recyklaceVJinychEU"},
                                    {"RecMimoEu", "recyklaceMimoEU"},
                                    {"OpravDrevo", "opravyDrevenychObalu"},
                                    {"EnerVyuziti", "energetickeVyuziti"},
                                    {"JineVyuziti", "jine"},
                                    {"RecProc", "recyklaceProcent"},
                                    {"RecEnerProc", "recyklaceAEnergetickeVyuzitiProcent"}}));
    }();
    return mrizka;
}

void THlaseni_F_OBL_RV_2021::p_VyplnReport(TfrxReport* pReport)
{
    if (!pReport)
        return;
    // Variables are cleared first; section 1 then sets the p1_ values that p_VyplnOznameni copies
    // later.
    p_VymazPromenneReportu(pReport);
    p_VyplnSekci1(pReport);
    if (FKoren)
        p_VyplnPrilohy(pReport);
}

void THlaseni_F_OBL_RV_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    // Section 1 is filled only when a root exists, because every value is read below it.
    if (!pReport || !FKoren)
        return;
    TfrxVariables& v = pReport->Variables();
    IXMLNode* s1 = p_ChildElement(FKoren, QStringLiteral("sekce1"));
    HlavickaHlaseni::VyplnObaly(pReport, s1);
    // The year is printed as whole-number text, quoted. A missing year prints empty.
    v.Set(QStringLiteral("p1_ZaRok"), QuotedStr(p_CeleCisloText(s1, QStringLiteral("rok"))));
    // Ticks the checkbox on page 1 for the annex choice made under sekce2.
    p_OznacVyberPriloh(pReport, p_Cesta(FKoren, QStringLiteral("sekce2/prilohyVyber")));
    v.Set(QStringLiteral("p1_RegistracniCisloDleSeznamuOsob"),
          QuotedStr(p_Hodnota(s1, QStringLiteral("identifikacniCisloDleSeznamuOsob"))));
}

void THlaseni_F_OBL_RV_2021::p_OznacVyberPriloh(TfrxReport* pReport, IXMLNode* pPrilohyVyber)
{
    // The branches follow the same order as p_VyplnPrilohy, so the ticked box matches the printed
    // annexes. For the combined choice, the presence of priloha2 selects p1_OpakovanePouzitelne;
    // without it, the same box as for one-way packaging is ticked.
    QString krizek;
    if (MaObsah(pPrilohyVyber, "jednocestneObaly"))
        krizek = QStringLiteral("p1_OpakovanePouzitelneNesplnujiKriteria");
    else if (MaObsah(pPrilohyVyber, "opakovanePouzitelneAJednocestneObaly"))
        krizek = p_MaPotomka(p_ChildElement(pPrilohyVyber, QStringLiteral("opakovanePouzitelneAJednocestneObaly")),
                             QStringLiteral("priloha2"))
                     ? QStringLiteral("p1_OpakovanePouzitelne")
                     : QStringLiteral("p1_OpakovanePouzitelneNesplnujiKriteria");
    else if (MaObsah(pPrilohyVyber, "opakovanePouzitelneObaly"))
        krizek = QStringLiteral("p1_OpakovanePouzitelneKtereNevyhovuji");
    else if (MaObsah(pPrilohyVyber, "zjednodusenaEvidence"))
        krizek = QStringLiteral("p1_RocniVykazProOsoby");
    else if (MaObsah(pPrilohyVyber, "oznameniOSplneniPodminek"))
        krizek = QStringLiteral("p1_OznameniOSplneni");
    // With no recognised choice, no box is ticked.
    if (!krizek.isEmpty())
        TFastReportTisk::SetMemoVisibility(pReport, krizek, true);
}

void THlaseni_F_OBL_RV_2021::p_VyplnPoznamkuP2(TfrxReport* pReport, IXMLNode* pVyber)
{
    const QString poznamka = p_Hodnota(pVyber, QStringLiteral("poznamkaP2"));
    // The page is shown only for a non-empty note. The note is trimmed after this check, so a note
    // of only spaces still shows the page, with an empty text.
    if (poznamka.isEmpty())
        return;
    p_NastavStranu(pReport, StranaPoznamkaP2, true);
    pReport->Variables().Set(QStringLiteral("Page2_Poznamka"), QuotedStr(poznamka.trimmed()));
}

void THlaseni_F_OBL_RV_2021::p_VyplnPrilohu3(TfrxReport* pReport, IXMLNode* pPriloha3)
{
    // An annex 3 without content fills nothing, but the caller has already turned its pages on.
    if (!p_MaObsah(pPriloha3))
        return;
    // Both annex 3 grids read the same element and differ only in columns and prefix.
    MrizkaPrilohy3().VyplnPromenne(pReport, pPriloha3);
    MrizkaPrilohy3Pokracovani().VyplnPromenne(pReport, pPriloha3);
    const QString dodavatele =
        p_Hodnota(p_ChildElement(pPriloha3, QStringLiteral("prilohaSeznamDodavatelu")), QStringLiteral("fileName"));
    const QString odberatele =
        p_Hodnota(p_ChildElement(pPriloha3, QStringLiteral("prilohaSeznamOdberatelu")), QStringLiteral("fileName"));
    pReport->Variables().Set(QStringLiteral("Page7_SeznamDodavatelu"), QuotedStr(dodavatele));
    pReport->Variables().Set(QStringLiteral("Page7_SeznamOdberatelu"), QuotedStr(odberatele));
    // The supplier and customer list page shows only when at least one file name is given.
    if (!dodavatele.isEmpty() || !odberatele.isEmpty())
        p_NastavStranu(pReport, StranaSeznamy, true);
}

void THlaseni_F_OBL_RV_2021::p_VyplnOznameni(TfrxReport* pReport, IXMLNode* pOznameni)
{
    TfrxVariables& v = pReport->Variables();
    p_NastavStranu(pReport, StranaOznameni, true);
    // Copies values that p_VyplnSekci1 set earlier (name, identifier, year), so this must run
    // after section 1, as p_VyplnReport arranges.
    v.Set(QStringLiteral("p7_Osoba"), v.Get(QStringLiteral("p1_Nazev")));
    IXMLNode* spolecnost = Sekce1() ? p_ChildElement(Sekce1()->FOhlasovatel, QStringLiteral("spolecnostVyber")) : nullptr;
    // Legal persons and self-employed natural persons are labelled IČO; anyone else is labelled
    // ISPOP ID. The value comes from p1_ICO in both cases.
    const bool ico = MaObsah(spolecnost, "pravnickaOsoba") || MaObsah(spolecnost, "fyzickaOsobaPodnikajici");
    v.Set(QStringLiteral("p7_IdentifikatorTyp"), QuotedStr(ico ? QStringLiteral("IČO") : QStringLiteral("ISPOP ID")));
    v.Set(QStringLiteral("p7_IdentifikatorHodnota"), v.Get(QStringLiteral("p1_ICO")));
    v.Set(QStringLiteral("p7_Rok"), v.Get(QStringLiteral("p1_ZaRok")));
    // The answer prints only when the file gives one.
    const QString odpoved = p_AnoNe(p_ChildElement(pOznameni, QStringLiteral("priloha5")), QStringLiteral("uvedeniVSeznamuOsob"));
    // Anything other than ANO or NE leaves both boxes hidden.
    if (odpoved == QLatin1String("ANO"))
        p_NastavViditelnost(pReport, QStringLiteral("chkBoxAno"), true);
    else if (odpoved == QLatin1String("NE"))
        p_NastavViditelnost(pReport, QStringLiteral("chkBoxNe"), true);
}

// poznamky and pripona choose the final note. "P3" is used for one-way and combined packaging and
// "P4" for simplified records. The reusable and notice branches leave poznamky null, so they print
// no final note.
void THlaseni_F_OBL_RV_2021::p_VyplnPrilohy(TfrxReport* pReport)
{
    IXMLNode* p = p_Cesta(FKoren, QStringLiteral("sekce2/prilohyVyber"));
    IXMLNode* poznamky = nullptr;
    QString pripona;
    if (MaObsah(p, "jednocestneObaly")) {
        poznamky = p_ChildElement(p, QStringLiteral("jednocestneObaly"));
        pripona = QStringLiteral("P3");
        // The annex 3 pages are turned on before they are filled, so they show even when annex 3
        // turns out empty.
        p_NastavStranu(pReport, StranaPriloha3, true);
        p_NastavStranu(pReport, StranaPriloha3Pokracovani, true);
        p_VyplnPrilohu3(pReport, p_ChildElement(poznamky, QStringLiteral("priloha3")));
    } else if (MaObsah(p, "opakovanePouzitelneAJednocestneObaly")) {
        IXMLNode* c = p_ChildElement(p, QStringLiteral("opakovanePouzitelneAJednocestneObaly"));
        if (MaObsah(c, "priloha2")) {
            p_NastavStranu(pReport, StranaPriloha2, true);
            p_NastavStranu(pReport, StranaPriloha2Pokracovani, true);
            // In the combined choice, each annex shows its pages only when its element has
            // content.
            MrizkaPrilohy2().VyplnPromenne(pReport, p_ChildElement(c, QStringLiteral("priloha2")));
        }
        p_VyplnPoznamkuP2(pReport, c);
        if (MaObsah(c, "priloha3")) {
            p_NastavStranu(pReport, StranaPriloha3, true);
            p_NastavStranu(pReport, StranaPriloha3Pokracovani, true);
            p_VyplnPrilohu3(pReport, p_ChildElement(c, QStringLiteral("priloha3")));
        }
        poznamky = c;
        pripona = QStringLiteral("P3");
    } else if (MaObsah(p, "opakovanePouzitelneObaly")) {
        // The annex 2 note has its own page; it is not repeated as the final note.
        IXMLNode* o = p_ChildElement(p, QStringLiteral("opakovanePouzitelneObaly"));
        // For reusable packaging, the annex 2 pages show even without priloha2 content. Only the
        // grid fill depends on it.
        p_NastavStranu(pReport, StranaPriloha2, true);
        p_NastavStranu(pReport, StranaPriloha2Pokracovani, true);
        p_VyplnPoznamkuP2(pReport, o);
        IXMLNode* priloha2 = p_ChildElement(o, QStringLiteral("priloha2"));
        if (p_MaObsah(priloha2))
            MrizkaPrilohy2().VyplnPromenne(pReport, priloha2);
    } else if (MaObsah(p, "zjednodusenaEvidence")) {
        poznamky = p_ChildElement(p, QStringLiteral("zjednodusenaEvidence"));
        pripona = QStringLiteral("P4");
        p_NastavStranu(pReport, StranaPriloha4, true);
        // Simplified records fill only the 14-row annex 4 grid.
        MrizkaPrilohy4().VyplnPromenne(pReport, p_ChildElement(poznamky, QStringLiteral("priloha4")));
    } else if (MaObsah(p, "oznameniOSplneniPodminek")) {
        p_VyplnOznameni(pReport, p_ChildElement(p, QStringLiteral("oznameniOSplneniPodminek")));
    } else {
        // With no recognised choice, a warning is shown and no annex is printed.
        ShowWarning(QStringLiteral("Nelze určit typ přílohy hlášení !"));
        return;
    }
    if (!poznamky)
        return;
    // The element name joins the suffix, for example "poznamkaP3" or "poznamkaP4".
    const QString poznamka = p_Hodnota(poznamky, QStringLiteral("poznamka") + pripona);
    if (!poznamka.isEmpty()) {
        p_NastavStranu(pReport, StranaPoznamka, true);
        pReport->Variables().Set(QStringLiteral("Page8_Poznamka"), QuotedStr(poznamka.trimmed()));
    }
}
