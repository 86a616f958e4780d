// The packaging statement of every year (uOblRvHlaseni.h).
//
// Numbers the file may leave out (the year, the answer of the § 15a notice) print empty
// instead of stopping the report; values are read by name without creating elements.
#include "core/hlaseni/uOblRvHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uMrizka.h"
#include "core/report/DAFastReportTisk.h"
#include "core/util/DAfunc.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace OblRvHlaseni {

namespace {

using H = THlaseniRoku;

bool MaObsah(IXMLNode* pRodic, const char* pNazev)
{
    return H::p_MaObsah(H::p_ChildElement(pRodic, QString::fromLatin1(pNazev)));
}

// --- The form of 2019 and 2020 -------------------------------------------------------------

// The keys of its tables with their elements, one table for the filler and the template.
const QString Obaly2019 = QStringLiteral(":/reports/Sdilene/stylyObaly2019.xml");

// Annex 2 (sixteen materials); annex 3 on its two sheets (the plastics total of both is the
// "radek" of its wrapper); annex 4 (ten materials).
const TMrizka& Priloha2_2019()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p2_%1%2"), Obaly2019, QStringLiteral("rvMat"), {QStringLiteral("rvP2")});
    return mrizka;
}

const TMrizka& Priloha3List1_2019()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p3_%1%2"), Obaly2019, QStringLiteral("rvMat3"), {QStringLiteral("rvP3")});
    return mrizka;
}

const TMrizka& Priloha3List2_2019()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p4_%1%2"), Obaly2019, QStringLiteral("rvMat3"), {QStringLiteral("rvP4")});
    return mrizka;
}

const TMrizka& Priloha4_2019()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p5_%1%2"), Obaly2019, QStringLiteral("rvMat4"), {QStringLiteral("rvP5")});
    return mrizka;
}

// --- The form of 2016: the grids of 2019 and 2020 with three decimals, sheet 1 of annex 3
// with its year's columns --------------------------------------------------------------------

const TMrizka& Priloha2_2016()
{
    static const TMrizka mrizka = Priloha2_2019().SDesetinami(3);
    return mrizka;
}

const TMrizka& Priloha3List1_2016()
{
    static const TMrizka mrizka =
        TMrizka::ZeSablony(QStringLiteral("p3_%1%2"), Obaly2019, QStringLiteral("rvMat3"), {QStringLiteral("rvP3_2016")}, 3);
    return mrizka;
}

const TMrizka& Priloha3List2_2016()
{
    static const TMrizka mrizka = Priloha3List2_2019().SDesetinami(3);
    return mrizka;
}

const TMrizka& Priloha4_2016()
{
    static const TMrizka mrizka = Priloha4_2019().SDesetinami(3);
    return mrizka;
}

// --- The form since 2021 -------------------------------------------------------------------

// The keys of its tables with their elements, as its template lays them out: twenty
// materials (fourteen in annex 4), annex 2 on two sheets.
const QString Obaly2021 = QStringLiteral(":/reports/TdmReporty2021/repOBL_RV.xml");

const TMrizka& Priloha2_2021()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p2_%1%2"), Obaly2021, QStringLiteral("mat"),
                                                     {QStringLiteral("p2a"), QStringLiteral("p2b")});
    return mrizka;
}

const TMrizka& Priloha3List1_2021()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p3_%1%2"), Obaly2021, QStringLiteral("mat"), {QStringLiteral("p3")});
    return mrizka;
}

const TMrizka& Priloha3List2_2021()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p4_%1%2"), Obaly2021, QStringLiteral("mat"), {QStringLiteral("p4")});
    return mrizka;
}

const TMrizka& Priloha4_2021()
{
    static const TMrizka mrizka = TMrizka::ZeSablony(QStringLiteral("p6_%1%2"), Obaly2021, QStringLiteral("mat4"), {QStringLiteral("p6")});
    return mrizka;
}

// --- Filling ------------------------------------------------------------------------------

void Ukaz(TfrxReport* pReport, int pStrana)
{
    if (pStrana > 0)
        H::p_NastavStranu(pReport, pStrana, true);
}

// The crosses of page 1 by the chosen annex set (the form since 2021).
void OznacVyberPriloh(TfrxReport* pReport, IXMLNode* pPrilohyVyber)
{
    QString krizek;
    if (MaObsah(pPrilohyVyber, "jednocestneObaly"))
        krizek = QStringLiteral("p1_OpakovanePouzitelneNesplnujiKriteria");
    else if (MaObsah(pPrilohyVyber, "opakovanePouzitelneAJednocestneObaly"))
        krizek = H::p_MaPotomka(H::p_ChildElement(pPrilohyVyber, QStringLiteral("opakovanePouzitelneAJednocestneObaly")),
                                QStringLiteral("priloha2"))
                     ? QStringLiteral("p1_OpakovanePouzitelne")
                     : QStringLiteral("p1_OpakovanePouzitelneNesplnujiKriteria");
    else if (MaObsah(pPrilohyVyber, "opakovanePouzitelneObaly"))
        krizek = QStringLiteral("p1_OpakovanePouzitelneKtereNevyhovuji");
    else if (MaObsah(pPrilohyVyber, "zjednodusenaEvidence"))
        krizek = QStringLiteral("p1_RocniVykazProOsoby");
    else if (MaObsah(pPrilohyVyber, "oznameniOSplneniPodminek"))
        krizek = QStringLiteral("p1_OznameniOSplneni");
    if (!krizek.isEmpty())
        TFastReportTisk::SetMemoVisibility(pReport, krizek, true);
}

// Annex 2 with its pages.
void VyplnPrilohu2(TfrxReport* pReport, IXMLNode* pPriloha2, const TPopis& pPopis)
{
    Ukaz(pReport, pPopis.Strany.Priloha2);
    Ukaz(pReport, pPopis.Strany.Priloha2Pokracovani);
    if (H::p_MaObsah(pPriloha2))
        pPopis.Priloha2->VyplnPromenne(pReport, pPriloha2);
}

// The note to annex 2: on its page, or on the note page beside the set's note.
void VyplnPoznamkuP2(TfrxReport* pReport, IXMLNode* pVyber, const TPopis& pPopis)
{
    const QString poznamka = H::p_Hodnota(pVyber, QStringLiteral("poznamkaP2"));
    if (poznamka.isEmpty())
        return;
    pReport->Variables().Set(QStringLiteral("Page2_Poznamka"), H::QuotedStr(poznamka.trimmed()));
    if (pPopis.Strany.PoznamkaP2 > 0) {
        Ukaz(pReport, pPopis.Strany.PoznamkaP2);
        return;
    }
    Ukaz(pReport, pPopis.Strany.Poznamka);
    for (const QString& objekt : pPopis.ObjektyPoznamkyP2)
        H::p_NastavViditelnost(pReport, objekt, true);
}

// Whether a row of sheet 1 of annex 3 gives a value of the column below its row element.
bool NektryRadekMa(IXMLNode* pList1, const TMrizka& pMrizka, const QString& pSloupec)
{
    for (const TMrizkaRadek& radek : pMrizka.Radky())
        if (!H::p_Hodnota(H::p_Cesta(pList1, radek.Cesta), pSloupec).trimmed().isEmpty())
            return true;
    return false;
}

// Annex 3: both sheets with their pages and the lists of suppliers and customers.
void VyplnPrilohu3(TfrxReport* pReport, IXMLNode* pVyber, const TPopis& pPopis)
{
    Ukaz(pReport, pPopis.Strany.Priloha3);
    Ukaz(pReport, pPopis.Strany.Priloha3Pokracovani);
    IXMLNode* list1 = H::p_ChildElement(pVyber, pPopis.Priloha3List1Prvek);
    IXMLNode* list2 = H::p_ChildElement(pVyber, pPopis.Priloha3List2Prvek);
    if (H::p_MaObsah(list1))
        pPopis.Priloha3List1->VyplnPromenne(pReport, list1);
    if (H::p_MaObsah(list2))
        pPopis.Priloha3List2->VyplnPromenne(pReport, list2);
    if (!H::p_MaObsah(list1))
        return;
    const struct
    {
        const char* Prvek;
        const char* Sloupec;
        const char* Promenna;
    } seznamy[] = {{"prilohaSeznamDodavatelu", "povinnostZajistenaDodavatelem", "Page7_SeznamDodavatelu"},
                   {"prilohaSeznamOdberatelu", "povinnostPrenesenaNaOdberatele", "Page7_SeznamOdberatelu"}};
    for (const auto& seznam : seznamy) {
        QString soubor = H::p_Hodnota(H::p_ChildElement(list1, QString::fromLatin1(seznam.Prvek)), QStringLiteral("fileName"));
        if (pPopis.SeznamyPodleSloupcu && !NektryRadekMa(list1, *pPopis.Priloha3List1, QString::fromLatin1(seznam.Sloupec)))
            soubor.clear();
        pReport->Variables().Set(QString::fromLatin1(seznam.Promenna), H::QuotedStr(soubor));
        if (!soubor.isEmpty())
            Ukaz(pReport, pPopis.Strany.Seznamy);
    }
}

// The answer of the notice written as a number: "ANO" for 1, "NE" for any other number,
// empty when the file gives none or no number.
QString OdpovedCislem(IXMLNode* pPriloha5)
{
    const QString text = H::p_Hodnota(pPriloha5, QStringLiteral("uvedeniVSeznamuOsob")).trimmed();
    bool cislo = false;
    const qlonglong hodnota = text.toLongLong(&cislo);
    if (!cislo)
        return QString();
    return hodnota == 1 ? QStringLiteral("ANO") : QStringLiteral("NE");
}

// The notice of § 15a: the reporter, the kind of its number, the year and the answer.
void VyplnOznameni(TfrxReport* pReport, IXMLNode* pOznameni, IXMLNode* pOhlasovatel, const TPopis& pPopis)
{
    TfrxVariables& v = pReport->Variables();
    Ukaz(pReport, pPopis.Strany.Oznameni);
    v.Set(pPopis.VarOznameniOsoba, v.Get(pPopis.VarNazev));
    IXMLNode* spolecnost = H::p_ChildElement(pOhlasovatel, QStringLiteral("spolecnostVyber"));
    const bool ico = MaObsah(spolecnost, "pravnickaOsoba") || MaObsah(spolecnost, "fyzickaOsobaPodnikajici");
    v.Set(pPopis.VarOznameniTyp, H::QuotedStr(ico ? QStringLiteral("IČO") : QStringLiteral("ISPOP ID")));
    v.Set(pPopis.VarOznameniHodnota, v.Get(pPopis.VarIco));
    // A notice that prints page 1's own year variable needs no copy of it.
    if (pPopis.VarOznameniRok != pPopis.VarRok)
        v.Set(pPopis.VarOznameniRok, v.Get(pPopis.VarRok));
    // The answer prints only when the file gives one.
    IXMLNode* priloha5 = H::p_ChildElement(pOznameni, QStringLiteral("priloha5"));
    const QString odpoved = pPopis.OdpovedCislem ? OdpovedCislem(priloha5) : H::p_AnoNe(priloha5, QStringLiteral("uvedeniVSeznamuOsob"));
    if (odpoved == QLatin1String("ANO"))
        H::p_NastavViditelnost(pReport, QStringLiteral("chkBoxAno"), true);
    else if (odpoved == QLatin1String("NE"))
        H::p_NastavViditelnost(pReport, QStringLiteral("chkBoxNe"), true);
}

} // namespace

const TPopis& Popis2019()
{
    static const TPopis popis = [] {
        TPopis p;
        p.Strany.Priloha2 = 2;
        p.Strany.Priloha3 = 3;
        p.Strany.Seznamy = 4;
        p.Strany.Priloha3Pokracovani = 5;
        p.Strany.Priloha4 = 6;
        p.Strany.Oznameni = 7;
        p.Strany.Poznamka = 8;
        p.Priloha2 = &Priloha2_2019();
        p.Priloha3List1 = &Priloha3List1_2019();
        p.Priloha3List2 = &Priloha3List2_2019();
        p.Priloha4 = &Priloha4_2019();
        p.Priloha3List1Prvek = QStringLiteral("priloha3list1");
        p.Priloha3List2Prvek = QStringLiteral("priloha3list2");
        p.SeznamyPodleSloupcu = true;
        p.HlavickaObalu = false;
        p.VarRok = QStringLiteral("p1_Rok");
        p.VarNazev = QStringLiteral("p1_VyrobceNazev");
        p.VarIco = QStringLiteral("p1_VyrobceIco");
        p.VarRegistracniCislo = QStringLiteral("p1_RegistracniCislo");
        p.VarZaSpravnostOdpovida = QStringLiteral("p1_ZaSpravnostOdpovida");
        // The note to annex 2 heads the note page, in a band of its own.
        p.ObjektyPoznamkyP2 = {QStringLiteral("PoznamkaP2Pas"), QStringLiteral("memPoznamkaP2Popis"), QStringLiteral("memPoznamkaP2")};
        return p;
    }();
    return popis;
}

const TPopis& Popis2016()
{
    static const TPopis popis = [] {
        TPopis p = Popis2019();
        p.Priloha2 = &Priloha2_2016();
        p.Priloha3List1 = &Priloha3List1_2016();
        p.Priloha3List2 = &Priloha3List2_2016();
        p.Priloha4 = &Priloha4_2016();
        p.SeznamyPodleSloupcu = false;
        p.OdpovedCislem = true;
        p.VarOznameniOsoba = QStringLiteral("p1_Osoba");
        p.VarOznameniTyp = QStringLiteral("p6_IdentifikatorTyp");
        p.VarOznameniHodnota = QStringLiteral("p6_IdentifikatorHodnota");
        p.VarOznameniRok = QStringLiteral("p1_Rok");
        return p;
    }();
    return popis;
}

const TPopis& Popis2021()
{
    static const TPopis popis = [] {
        TPopis p;
        p.Strany.Priloha2 = 2;
        p.Strany.Priloha2Pokracovani = 3;
        p.Strany.PoznamkaP2 = 4;
        p.Strany.Priloha3 = 5;
        p.Strany.Priloha3Pokracovani = 6;
        p.Strany.Seznamy = 7;
        p.Strany.Priloha4 = 8;
        p.Strany.Oznameni = 9;
        p.Strany.Poznamka = 10;
        p.Priloha2 = &Priloha2_2021();
        p.Priloha3List1 = &Priloha3List1_2021();
        p.Priloha3List2 = &Priloha3List2_2021();
        p.Priloha4 = &Priloha4_2021();
        p.Priloha3List1Prvek = QStringLiteral("priloha3");
        p.Priloha3List2Prvek = QStringLiteral("priloha3");
        p.SeznamyPodleSloupcu = false;
        p.HlavickaObalu = true;
        p.VarRok = QStringLiteral("p1_ZaRok");
        p.VarNazev = QStringLiteral("p1_Nazev");
        p.VarIco = QStringLiteral("p1_ICO");
        p.VarRegistracniCislo = QStringLiteral("p1_RegistracniCisloDleSeznamuOsob");
        return p;
    }();
    return popis;
}

void VyplnSekci1(TfrxReport* pReport, IXMLNode* pKoren, const TPopis& pPopis)
{
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    IXMLNode* s1 = H::p_ChildElement(pKoren, QStringLiteral("sekce1"));
    if (pPopis.HlavickaObalu) {
        HlavickaHlaseni::VyplnObaly(pReport, s1);
        v.Set(pPopis.VarRok, H::QuotedStr(H::p_CeleCisloText(s1, QStringLiteral("rok"))));
        OznacVyberPriloh(pReport, H::p_Cesta(pKoren, QStringLiteral("sekce2/prilohyVyber")));
    }
    v.Set(pPopis.VarRegistracniCislo, H::QuotedStr(H::p_Hodnota(s1, QStringLiteral("identifikacniCisloDleSeznamuOsob"))));
    if (!pPopis.VarZaSpravnostOdpovida.isEmpty())
        v.Set(pPopis.VarZaSpravnostOdpovida,
              H::QuotedStr(THlaseni::p_NormalizovatRetezec(H::p_Hodnota(s1, QStringLiteral("zaSpravnostOdpovida")))));
}

void VyplnSekci2(TfrxReport* pReport, IXMLNode* pKoren, IXMLNode* pOhlasovatel, const TPopis& pPopis)
{
    if (!pReport)
        return;
    IXMLNode* p = H::p_Cesta(pKoren, QStringLiteral("sekce2/prilohyVyber"));
    IXMLNode* poznamky = nullptr;
    QString pripona;
    if (MaObsah(p, "jednocestneObaly")) {
        poznamky = H::p_ChildElement(p, QStringLiteral("jednocestneObaly"));
        pripona = QStringLiteral("P3");
        VyplnPrilohu3(pReport, poznamky, pPopis);
    } else if (MaObsah(p, "opakovanePouzitelneAJednocestneObaly")) {
        poznamky = H::p_ChildElement(p, QStringLiteral("opakovanePouzitelneAJednocestneObaly"));
        pripona = QStringLiteral("P3");
        // An annex of the set that the file leaves empty is not printed.
        if (MaObsah(poznamky, "priloha2"))
            VyplnPrilohu2(pReport, H::p_ChildElement(poznamky, QStringLiteral("priloha2")), pPopis);
        VyplnPoznamkuP2(pReport, poznamky, pPopis);
        if (MaObsah(poznamky, pPopis.Priloha3List1Prvek.toLatin1().constData())
            || MaObsah(poznamky, pPopis.Priloha3List2Prvek.toLatin1().constData()))
            VyplnPrilohu3(pReport, poznamky, pPopis);
    } else if (MaObsah(p, "opakovanePouzitelneObaly")) {
        IXMLNode* o = H::p_ChildElement(p, QStringLiteral("opakovanePouzitelneObaly"));
        VyplnPrilohu2(pReport, H::p_ChildElement(o, QStringLiteral("priloha2")), pPopis);
        if (pPopis.Strany.PoznamkaP2 > 0) {
            // The note has its own page; it is not repeated as the final note.
            VyplnPoznamkuP2(pReport, o, pPopis);
        } else {
            poznamky = o;
            pripona = QStringLiteral("P2");
        }
    } else if (MaObsah(p, "zjednodusenaEvidence")) {
        poznamky = H::p_ChildElement(p, QStringLiteral("zjednodusenaEvidence"));
        pripona = QStringLiteral("P4");
        Ukaz(pReport, pPopis.Strany.Priloha4);
        pPopis.Priloha4->VyplnPromenne(pReport, H::p_ChildElement(poznamky, QStringLiteral("priloha4")));
    } else if (MaObsah(p, "oznameniOSplneniPodminek")) {
        VyplnOznameni(pReport, H::p_ChildElement(p, QStringLiteral("oznameniOSplneniPodminek")), pOhlasovatel, pPopis);
    } else {
        ShowWarning(QStringLiteral("Nelze určit typ přílohy hlášení !"));
        return;
    }
    if (!poznamky)
        return;
    const QString poznamka = H::p_Hodnota(poznamky, QStringLiteral("poznamka") + pripona);
    if (!poznamka.isEmpty()) {
        Ukaz(pReport, pPopis.Strany.Poznamka);
        pReport->Variables().Set(QStringLiteral("Page8_Poznamka"), H::QuotedStr(poznamka.trimmed()));
    }
}

} // namespace OblRvHlaseni
