// The 2015 electrical-equipment take-back report.
#include "years/2015/report/uHlaseniOdpadyEL2015.h"

#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uOdprzElHlaseni.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/report/Report.h"

// Builds the person answering as "first last". The evidence number is the producer's when present,
// otherwise the collective-system operator's.
bool TSekce1OdpadyEl::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    using H = THlaseniRoku;
    const bool vysledek = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    IXMLNode* zaSpravnost = H::p_Dite(pXmlSekce1Node, QStringLiteral("zaSpravnost"));
    FZaSpravnostOdpovida = QStringLiteral("%1 %2").arg(H::p_Hodnota(zaSpravnost, QStringLiteral("jmeno")),
                                                       H::p_Hodnota(zaSpravnost, QStringLiteral("prijmeni")));
    IXMLNode* cislo = H::p_Cesta(pXmlSekce1Node, QStringLiteral("provozovna/evidencniCislo"));
    const QString vyrobce = H::p_Hodnota(cislo, QStringLiteral("evidencniCisloVyrobce"));
    // FVyrobce records which number was found, and the report label is chosen by it.
    FVyrobce = !vyrobce.isEmpty();
    FEvidencniCislo = FVyrobce ? vyrobce : H::p_Hodnota(cislo, QStringLiteral("evidencniCisloProvozovatele"));
    IXMLNode* ostatni = H::p_Dite(pXmlSekce1Node, QStringLiteral("ohlasovatelOstatni"));
    // An optional "orp" the file leaves out, or writes otherwise, reads as written.
    FOrp = H::p_CeleCisloText(ostatni, QStringLiteral("orp"));
    // Stored as written.
    FCzNACE = H::p_Hodnota(ostatni, QStringLiteral("cznace"));
    // The section is incomplete when the base load fails or both evidence numbers are empty.
    return vysledek && !FEvidencniCislo.isEmpty();
}

namespace {

// The partners of table 3: the five kinds of the 2015 and 2016 forms.
const PartneriHlaseni::TPopisPartneru& PopisPartneru2015()
{
    // Five partner kinds, each with its element, printed text and fields in %s order.
    static const PartneriHlaseni::TPopisPartneru popis{
        {{"subjekt", "(Firma) %s, %s, %s, %s, %s, %s, %s",
          {"ic", "nazev", "cisloProvozu", "ulice", "psc", "obecNazev", "iczuj"}},
         {"subjektBezIc", "(Subjekt bez IČO) %s, %s, %s, %s, %s, %s, %s, %s",
          {"statKod", "statNazev", "cisloProvozu", "nazev", "ulice", "psc", "obecNazev", "iczuj"}},
         {"obcanObce", "(Občan obce) %s, %s", {"obecNazev", "iczuj"}},
         {"obec", "(Obec) %s, %s, %s, %s, %s, %s, %s", {"ic", "cisloProvozu", "nazev", "ulice", "psc", "obecNazev", "iczuj"}},
         {"zahranicniSubjekt", "(Zahraniční subjekt) %s %s", {"statKod", "statNazev"}}},
        PartneriHlaseni::NechatJakJe};
    return popis;
}

} // namespace

// The pre-2020 group list, which also sets the rows of table 1.
const std::vector<QString>& THlaseniOdpadyEL2015::Skupiny()
{
    return OdprzElHlaseni::SkupinyPred2020();
}

const TMrizka& THlaseniOdpadyEL2015::MrizkaTabulky1()
{
    // Each group key maps to the element "skupina" plus the key, so group "1" is read from
    // "skupina1". Rows replace the shared table 1's before JakJeZapsano.
    static const TMrizka mrizka = [] {
        std::vector<TMrizkaRadek> radky;
        for (const QString& skupina : Skupiny())
            radky.push_back({skupina, QStringLiteral("skupina") + skupina});
        return OdprzElHlaseni::MrizkaTabulky1().SRadky(std::move(radky)).JakJeZapsano();
    }();
    return mrizka;
}

const TMrizka& THlaseniOdpadyEL2015::MrizkaTabulky2()
{
    // The 21 rows by 2 columns give 42 variables with no prefix: the row key followed by "_T" for
    // tonnes or "_KS" for pieces.
    static const TMrizka mrizka(
        QStringLiteral("%1%2"),
        {{QStringLiteral("MNOZSTVI_POVINNOST"), QStringLiteral("mnozstviElektrozarizeniProSkupinu")},
         {QStringLiteral("ODBER_CELKEM"), QStringLiteral("mnozstviZpetneOdebranychElektrozarizeni/celkem")},
         {QStringLiteral("ODBER_DVORY"), QStringLiteral("mnozstviZpetneOdebranychElektrozarizeni/NaSbernychDvorech")},
         {QStringLiteral("ODBER_PRODEJCI"), QStringLiteral("mnozstviZpetneOdebranychElektrozarizeni/UPoslednichProdejcu")},
         {QStringLiteral("ODBER_JINY"), QStringLiteral("mnozstviZpetneOdebranychElektrozarizeni/JinyZpusob")},
         {QStringLiteral("SBER_CELKEM"), QStringLiteral("mnozstviOddeleneSebranychElektroodpadu/celkem")},
         {QStringLiteral("SBER_DVORY"), QStringLiteral("mnozstviOddeleneSebranychElektroodpadu/NaSbernychDvorech")},
         {QStringLiteral("SBER_PRODEJCI"), QStringLiteral("mnozstviOddeleneSebranychElektroodpadu/UPoslednichProdejcu")},
         {QStringLiteral("SBER_UZIVATELE"), QStringLiteral("mnozstviOddeleneSebranychElektroodpadu/UKonecnychUzivatelu")},
         {QStringLiteral("SBER_JINY"), QStringLiteral("mnozstviOddeleneSebranychElektroodpadu/JinyZpusob")},
         {QStringLiteral("NAKLADANI_CELKEM"), QStringLiteral("zpusobNakladaniSElektroodpady/ZpusobNakladaniSElektroodpadyCelkem")},
         {QStringLiteral("NAKLADANI_POUZITI"), QStringLiteral("zpusobNakladaniSElektrozarizenimi/OpetovnePouziti")},
         {QStringLiteral("NAKLADANI_MVYUZITI"), QStringLiteral("zpusobNakladaniSElektroodpady/MaterialoveVyuziti")},
         {QStringLiteral("NAKLADANI_EVYUZITI"), QStringLiteral("zpusobNakladaniSElektroodpady/EnergetickeVyuziti")},
         {QStringLiteral("NAKLADANI_ODSTRANENI"), QStringLiteral("zpusobNakladaniSElektroodpady/Odstraneni")},
         {QStringLiteral("NAKLADANI_SPALOVANI"), QStringLiteral("zpusobNakladaniSElektroodpady/OdstraneniSpalovanim")},
         {QStringLiteral("NAKLADANI_JINY"), QStringLiteral("zpusobNakladaniSElektroodpady/JinyZpusobNakladani")},
         {QStringLiteral("NAKLADANI_SKLAD"), QStringLiteral("zpusobNakladaniSElektroodpady/MnozstviOdpaduPrevedeneZMinulehoRoku")},
         {QStringLiteral("NAKLADANI_ZUSTATEK"),
          QStringLiteral("zpusobNakladaniSElektroodpady/ZustatekNaSkladuKeDni31ProsinceVykazovanehoRoku")},
         {QStringLiteral("NAKLADANI_VYVOZEU"), QStringLiteral("zpusobNakladaniSElektroodpady/VyvozDoZemiEvropskeUnie")},
         {QStringLiteral("NAKLADANI_VYVOZNEEU"), QStringLiteral("zpusobNakladaniSElektroodpady/VyvozMimoZemeEvropskeUnie")}},
        TMrizka::SloupceTextu({{"_T", "tuny"}, {"_KS", "kusy"}}));
    return mrizka;
}

const TMrizka& THlaseniOdpadyEL2015::MrizkaTabulky4()
{
    // The shared table 4, derived once with JakJeZapsano.
    static const TMrizka mrizka = OdprzElHlaseni::MrizkaTabulky4().JakJeZapsano();
    return mrizka;
}

// Fills page 1 from section 1, then hands every table to the shared filler with this year's grids
// and partner kinds.
void THlaseniOdpadyEL2015::p_VyplnReport(TfrxReport* pReport)
{
    // Order: the table 2, 3 and 4 datasets, passed both to the start and to the shared filler.
    const std::vector<TfrxDBDataset*> datasety{FSetTab2, FSetTab3, FSetTab4};
    p_ZacniVyplneni(pReport, datasety);
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    TNazvyHlavicky2015 nazvy;
    // Only the IČZÚJ flag is set; the other header names keep their defaults.
    nazvy.ZujJeIczuj = true;
    p_VyplnHlavicku(pReport, nazvy);
    if (TSekce1OdpadyEl* s = Sekce1()) {
        // The label printed before the evidence number depends on which number section 1 found.
        v.Set(QStringLiteral("p1_TypVyrobce"),
              QuotedStr(s->FVyrobce ? QStringLiteral("Evidenční číslo výrobce - Seznam:")
                                    : QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:")));
        v.Set(QStringLiteral("p1_VyrobceEvidCislo"), QuotedStr(s->FEvidencniCislo));
        v.Set(QStringLiteral("p1_VyrobceOrp"), QuotedStr(s->FOrp));
        v.Set(QStringLiteral("p1_VyrobceCzNACE"), QuotedStr(s->FCzNACE));
        v.Set(QStringLiteral("p1_ZaSpravnost"), QuotedStr(s->FZaSpravnostOdpovida));
    }
    // Every pointer refers to a function-local static or this object's data, so each stays valid
    // through the call.
    OdprzElHlaseni::TParametry parametry;
    parametry.Skupiny = &Skupiny();
    parametry.Tabulka1 = &MrizkaTabulky1();
    parametry.Tabulka2 = &MrizkaTabulky2();
    parametry.Tabulka4 = &MrizkaTabulky4();
    // Values print exactly as the file writes them, as in every grid above.
    parametry.Desetiny = TMrizkaSloupec::JakJeZapsano;
    parametry.Popis = &PopisPartneru2015();
    OdprzElHlaseni::VyplnSekce(pReport, FKoren, datasety, parametry);
}
