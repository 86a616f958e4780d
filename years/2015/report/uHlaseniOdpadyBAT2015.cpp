// The 2015 battery take-back report.
#include "years/2015/report/uHlaseniOdpadyBAT2015.h"

#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uOdprzBatHlaseni.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/report/Report.h"

// After the shared fields, the person answering is joined as "first last". With both names missing
// this gives a single space, not an empty string.
bool TSekce1OdpadyBat::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    const bool vysledek = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    IXMLNode* zaSpravnost = THlaseniRoku::p_Dite(pXmlSekce1Node, QStringLiteral("zaSpravnost"));
    FZaSpravnostOdpovida = QStringLiteral("%1 %2").arg(THlaseniRoku::p_Hodnota(zaSpravnost, QStringLiteral("jmeno")),
                                                       THlaseniRoku::p_Hodnota(zaSpravnost, QStringLiteral("prijmeni")));
    FZpusobPlneniPovinnosti = THlaseniRoku::p_Hodnota(
        THlaseniRoku::p_Dite(pXmlSekce1Node, QStringLiteral("ohlasovatelOstatni")), QStringLiteral("zpusobPlneniPovinnostiVyberVycet"));
    // The section is incomplete when the base load fails or the fulfilment way under
    // "ohlasovatelOstatni" is empty.
    return vysledek && !FZpusobPlneniPovinnosti.isEmpty();
}

namespace {

// A company partner of table 5: the establishment number as the 2015 file calls it.
const PartneriHlaseni::TPopisPartneru& PopisBaterii2015()
{
    // Each entry names the partner element, the printed text with one %s per field, and the fields
    // filling it in order.
    static const PartneriHlaseni::TPopisPartneru popis{
        {{"subjekt", "(Firma) %s, %s, %s, %s, %s, %s, %s, %s",
          {"ic", "nazev", "cisloProvozu", "ulice", "cisloPopisne", "=psc", "obecNazev", "=iczuj"}},
         {"zahranicniSubjekt", "(Zahraniční subjekt) %s %s", {"statKod", "statNazev"}}},
        PartneriHlaseni::NechatJakJe};
    return popis;
}

// Printed pages: tables 4, 5 and 6 of group n are pages 3n - 1, 3n and 3n + 1 (table 3 of
// group 1 shares the page of its table 4).
int StranaTabulky4(int pSkupina)
{
    // For example, group 1 gives pages 2, 3 and 4; group 2 gives 5, 6 and 7; group 3 gives 8, 9
    // and 10.
    return 3 * pSkupina - 1;
}

} // namespace

const TMrizka& THlaseniOdpadyBAT2015::MrizkaTabulky2()
{
    // The later years' table 2 without the totals of group 1 and the two newer types of group 2.
    static const TMrizka mrizka = OdprzBatHlaseni::MrizkaTabulky2().JakJeZapsano(
        {QStringLiteral("Sk1Celkem"), QStringLiteral("Sk2NiklMetalhydrid"), QStringLiteral("Sk2LiIonLiPol")});
    return mrizka;
}

const TMrizka& THlaseniOdpadyBAT2015::MrizkaTabulky3()
{
    static const TMrizka mrizka = OdprzBatHlaseni::MrizkaTabulky3().JakJeZapsano();
    return mrizka;
}

const TMrizka& THlaseniOdpadyBAT2015::MrizkaTabulky4()
{
    // One row per group from "sekce4". p_VyplnReport fills only the row of each selected group, by
    // index n - 1.
    static const TMrizka mrizka(QStringLiteral("%1Tab4%2"), OdprzBatHlaseni::RadkySkupin("sekce4"),
                                TMrizka::SloupceTextu({{"Sklad", "mnozstviSkladoveZasoby"},
                                                       {"Obce", "mnozstviOdObci"},
                                                       {"Prodejce", "mnozstviUPoslednichProdejcu"},
                                                       {"JinyZpusob", "mnozstviJinyZpusobZajisteni"},
                                                       {"Elektrozarizeni", "mnozstviOdZpracovateluEl"},
                                                       {"Autovraky", "mnozstviOdZpracovateluAV"},
                                                       {"Celkem", "mnozstvi"},
                                                       {"MaterialoveVyuziti", "zpusobNakladaniMaterVyuziti"},
                                                       {"EnergetickeVyuziti", "zpusobNakladaniEnergVyuziti"},
                                                       {"Odstraneni", "zpusobNakladaniOdstraneni"},
                                                       {"Spalovani", "zpusobNakladaniSpalovani"},
                                                       {"Zustatek", "zpusobNakladaniNaSkladu"},
                                                       {"VyvozEU", "zpusobNakladaniVyvozDoEU"},
                                                       {"VyvozMimoEU", "zpusobNakladaniVyvozMimoEU"},
                                                       {"DosazenaUroven", "DosazenaUrovenZpetOdberu"}}));
    return mrizka;
}

const TMrizka& THlaseniOdpadyBAT2015::MrizkaTabulky6()
{
    // A missing value or row prints 0.
    static const TMrizka mrizka(QStringLiteral("%1Tab6%2"), OdprzBatHlaseni::RadkySkupin("sekce6"),
                                TMrizka::SloupceTextu({{"Typ1CelkoveMnozstvi", "olovene/zpracovavaneMnozstvi"},
                                                       {"Typ1MaterialoveVyuziti", "olovene/materialoveVyuziti"},
                                                       {"Typ1UcinnostRecyklace", "olovene/ucinnost"},
                                                       {"Typ2CelkoveMnozstvi", "niklKadmiove/zpracovavaneMnozstvi"},
                                                       {"Typ2MaterialoveVyuziti", "niklKadmiove/materialoveVyuziti"},
                                                       {"Typ2UcinnostRecyklace", "niklKadmiove/ucinnost"},
                                                       {"Typ3CelkoveMnozstvi", "kadmium/zpracovavaneMnozstvi"},
                                                       {"Typ3MaterialoveVyuziti", "kadmium/materialoveVyuziti"},
                                                       {"Typ3UcinnostRecyklace", "kadmium/ucinnost"},
                                                       {"Typ4CelkoveMnozstvi", "ostatni/zpracovavaneMnozstvi"},
                                                       {"Typ4MaterialoveVyuziti", "ostatni/materialoveVyuziti"},
                                                       {"Typ4UcinnostRecyklace", "ostatni/ucinnost"}},
                                                      QStringLiteral("0")));
    return mrizka;
}

// Fills page 1 and table 2, then tables 3 to 6 for each selected group, then table 7 and table 8
// with its attachments and note.
void THlaseniOdpadyBAT2015::p_VyplnReport(TfrxReport* pReport)
{
    // The order matters: index n - 1 is group n's table-5 dataset, and the full list goes to the
    // shared fillers.
    const std::vector<TfrxDBDataset*> datasety{FSetTab5Sk1, FSetTab5Sk2, FSetTab5Sk3, FSetTab7};
    p_ZacniVyplneni(pReport, datasety);
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    TNazvyHlavicky2015 nazvy;
    nazvy.Ico = QStringLiteral("p1_Ico");
    nazvy.Zuj = QStringLiteral("p1_VyrobceIcZuj");
    nazvy.ZujJeIczuj = true;
    p_VyplnHlavicku(pReport, nazvy);
    // A missing section 1 gives year 0, which blanks both earlier years. For example, year 2015
    // prints 2014 and 2013.
    const int rok = Sekce1() ? Sekce1()->Rok() : 0;
    if (TSekce1OdpadyBat* s = Sekce1()) {
        v.Set(QStringLiteral("p1_TypHlaseni"), QuotedStr(OdprzBatHlaseni::TypHlaseni(s->FZpusobPlneniPovinnosti)));
        v.Set(QStringLiteral("p1_ZaSpravnost"), QuotedStr(s->FZaSpravnostOdpovida));
    }
    // The years before the reported one print as numbers; a file without a year prints none.
    v.Set(QStringLiteral("p1_RokPred"), rok ? QString::number(rok - 1) : QuotedStr(QString()));
    v.Set(QStringLiteral("p1_RokPredPred"), rok ? QString::number(rok - 2) : QuotedStr(QString()));
    // Table 2 is filled whatever groups the file selects.
    MrizkaTabulky2().VyplnPromenne(pReport, p_Dite(FKoren, QStringLiteral("sekce2")));

    IXMLNode* sekce2 = p_Dite(FKoren, QStringLiteral("sekce2"));
    for (int n = 1; n <= 3; ++n) {
        // A choice the file leaves out, or one that is no yes/no value, selects nothing.
        if (!p_Ano(sekce2, QStringLiteral("vyber%1").arg(n)))
            continue;
        IXMLNode* skupina = p_Dite(FKoren, QStringLiteral("skupina%1").arg(n));
        // Only indexes 0 to 2 are used here; FSetTab7 at index 3 is filled after the loop.
        TfrxDBDataset* tab5 = datasety[size_t(n - 1)];
        const int strana = StranaTabulky4(n);
        p_NastavStranu(pReport, strana, true);
        if (n == 1)
            MrizkaTabulky3().VyplnPromenne(pReport, FKoren);
        MrizkaTabulky4().VyplnPromenneRadku(pReport, size_t(n - 1), FKoren);
        p_NastavStranu(pReport, strana + 1, true);
        // A missing dataset skips filling table 5, but its page count variable is still set below.
        if (tab5)
            OdprzBatHlaseni::VyplnTabulku5(p_Dite(skupina, QStringLiteral("sekce5")), tab5, datasety,
                                           {.Desetiny = TMrizkaSloupec::JakJeZapsano, .Popis = &PopisBaterii2015()});
        // Each group gets its own page-count variable, for example "tab5sk2_totalpages" for group
        // 2.
        v.Set(QStringLiteral("tab5sk%1_totalpages").arg(n), QuotedStr(QString::number(p_SpocitejPocetStranekDatasetu(tab5, 5.9f, 0.9f))));
        p_NastavStranu(pReport, strana + 2, true);
        MrizkaTabulky6().VyplnPromenneRadku(pReport, size_t(n - 1), FKoren);
    }
    // Table 7 is filled independently of the group selections.
    if (FSetTab7)
        OdprzBatHlaseni::VyplnSekci7(p_Dite(FKoren, QStringLiteral("sekce7")), FSetTab7, datasety);
    v.Set(QStringLiteral("tab7_totalpages"), QuotedStr(QString::number(p_SpocitejPocetStranekDatasetu(FSetTab7, 4.5f, 0.9f))));

    IXMLNode* sekce8 = p_Dite(FKoren, QStringLiteral("sekce8"));
    p_VyplnPrilohy(pReport, sekce8, 8, QStringLiteral("Tab8_Priloha%1_"), QStringLiteral("url"), QStringLiteral("soubor"));
    // The note and the attached file name are formatted by p_VratHodnotuProReport from "sekce8".
    v.Set(QStringLiteral("Tab8_Poznamky"), p_VratHodnotuProReport(sekce8, QStringLiteral("poznamky"), true));
    v.Set(QStringLiteral("Tab8_Soubor"),
          p_VratHodnotuProReport(p_Dite(sekce8, QStringLiteral("soubor")), QStringLiteral("fileName"), true));
}
