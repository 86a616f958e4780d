// The 2021 end-of-life vehicle report.
#include "years/2021/report/uHlaseni_ODP_PROD_AV_2021.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_PROD_AV_2021_1.h"
#include "core/hlaseni/uHlavickaHlaseni.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "core/hlaseni/uRadkyOdpadu.h"

using namespace F_ODP_PROD_AV_2021_1;
using namespace HlavickaHlaseni;
using namespace PartneriHlaseni;
using namespace RadkyOdpadu;

namespace {

// Page numbers passed to p_NastavStranu with false to switch off a page whose section has no
// content: list 2 is on page 2, list 3 on page 3, list 4 on page 4 and the shredder list 5 on page
// 5.
enum Strana { StranaAutovraky = 2, StranaOstatni = 3, StranaMaterialy = 4, StranaSredr = 5 };

// Lists 2 and 3 share these columns, so PridejRadky fills both alike; SLOUPEC9 is the column the
// rules below name for the certificate number or, for list 2, the vehicle count.
TClientDataSet* NovaTabulkaAv()
{
    return THlaseni2021::p_NovaTabulka({QStringLiteral("ID"), QStringLiteral("ODP_KATALOG"), QStringLiteral("ODP_KATEGORIE"),
                                        QStringLiteral("ODP_NAZEV"), QStringLiteral("MNOZSTVI_PLUS"),
                                        QStringLiteral("MNOZSTVI_MINUS"), QStringLiteral("ZPUSOBNAKL"),
                                        QStringLiteral("PARTNER"), QStringLiteral("SLOUPEC9")});
}

// Amounts of lists 4 and 5: three decimals, digit groups, quoted.
QString Mnozstvi3(IXMLNode* pNode, const char* pNazev)
{
    return THlaseni::p_VratCisloText(pNode, QString::fromLatin1(pNazev), true, QString(), true, 3);
}

} // namespace

void THlaseniF_ODP_PROD_AV_2021::p_VyplnReport(TfrxReport* pReport)
{
    // The variables are cleared and the datasets set up before any early return, so a report
    // without a root still prints blank.
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety({FOdpProdDataSet, FOdpProdAvDataSet}, nullptr);
    // Section 1 runs before the null check because it guards pReport itself; everything after
    // needs the parsed root.
    p_VyplnSekci1(pReport);
    if (!pReport || !FKoren)
        return;
    IXMLNode* root = FKoren;
    // Both lists 2 and 3 are built in p_VyplnSekci2, and each call attaches a table to one dataset
    // while naming the other, so both datasets must exist.
    if (FOdpProdDataSet && FOdpProdAvDataSet)
        p_VyplnSekci2(pReport, p_Dite(root, QStringLiteral("sekce2")));
    // Lists 4 and 5 only set report variables. There is no sekce3 here, because list 3's rows are
    // read from sekce2's odpadList3Seq.
    p_VyplnSekci4(pReport, p_Dite(root, QStringLiteral("sekce4")));
    p_VyplnSekci5(pReport, p_Dite(root, QStringLiteral("sekce5")));
}

void THlaseniF_ODP_PROD_AV_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    // The shared page 1 is filled first. The establishment lines are then set again from the
    // FProvozovna of the TSekce1_ODP_AV_EL_2021 base, with the number read from icz, and the
    // permit lines are added; proCislo keeps the base value when icz is empty.
    THlaseni2021_ODP_PROD::p_VyplnSekci1(pReport);
    TSekce1_ODP_PROD_AV_2021* s = Sekce1();
    if (!s)
        return;
    VyplnProvozovnu(pReport, s->TSekce1_ODP_AV_EL_2021::FProvozovna, QStringLiteral("icz"), true);
    VyplnPovoleni(pReport, s->FProvozovnaOstatni);
}

void THlaseniF_ODP_PROD_AV_2021::p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2)
{
    // An empty sekce2 hides both page 2 and page 3, since both lists come from it.
    if (!p_MaObsah(pSekce2)) {
        p_NastavStranu(pReport, StranaAutovraky, false);
        p_NastavStranu(pReport, StranaOstatni, false);
        return;
    }
    // One partner table serves both lists, so a partnerIndex in either list resolves against the
    // same partnerSeq.
    const TPartneri partneri(pSekce2, QStringLiteral("partnerSeq"));
    TClientDataSet* list2 = NovaTabulkaAv();
    TClientDataSet* list3 = NovaTabulkaAv();
    // List 2's rules also turn on both trailing flags (brand as name, vehicle count in SLOUPEC9
    // when there is no certificate) and name no group column; list 3's rules leave them at the
    // struct's defaults. Both are static, so they are built once.
    static const TPravidlaRadku pravidla2{"ID", "plus", "MNOZSTVI_PLUS", "minus", "MNOZSTVI_MINUS", 3, "SLOUPEC9",
                                          true, nullptr, true};
    static const TPravidlaRadku pravidla3{"ID", "plus", "MNOZSTVI_PLUS", "minus", "MNOZSTVI_MINUS", 3, "SLOUPEC9"};
    PridejRadky(list2, pSekce2, QStringLiteral("odpadList2Seq"), partneri, pravidla2);
    p_PripojTabulku(FOdpProdAvDataSet, list2, {FOdpProdDataSet});
    PridejRadky(list3, pSekce2, QStringLiteral("odpadList3Seq"), partneri, pravidla3);
    p_PripojTabulku(FOdpProdDataSet, list3, {FOdpProdAvDataSet});
}

void THlaseniF_ODP_PROD_AV_2021::p_VyplnSekci4(TfrxReport* pReport, IXMLNode* pSekce4)
{
    if (!p_MaObsah(pSekce4)) {
        p_NastavStranu(pReport, StranaMaterialy, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    // One counter runs through all three groups. The seven counts are p4_radek1 to 7, naSredru is
    // 8 to 10, mimoSredr is 11 to 13, and the two targets are 14 and 15.
    int radek = 0;
    IXMLNode* pocet = p_ChildElement(pSekce4, QStringLiteral("pocetAHmotnost"));
    for (const char* nazev : {"pocetVybranychAutovraku", "celkovaHmotnost", "skutecnaCelkovaHmotnost",
                              "primeOpetovnePouziti", "opetovnePouziti", "prevodZeSkladu", "zustatekNaSkladu"})
        v.Set(QStringLiteral("p4_radek%1").arg(++radek), Mnozstvi3(pocet, nazev));
    IXMLNode* zpusob = p_ChildElement(pSekce4, QStringLiteral("zpusobNakladani"));
    for (const char* cast : {"naSredru", "mimoSredr"}) {
        IXMLNode* c = p_ChildElement(zpusob, QString::fromLatin1(cast));
        for (const char* nazev : {"materialoveVyuziti", "energetickeVyuziti", "odstraneni"})
            v.Set(QStringLiteral("p4_radek%1").arg(++radek), Mnozstvi3(c, nazev));
    }
    IXMLNode* cile = p_ChildElement(pSekce4, QStringLiteral("plneniCilu"));
    for (const char* nazev : {"opetovnePouzitiAVyuziti", "opetovnePouzitiARecyklace"})
        v.Set(QStringLiteral("p4_radek%1").arg(++radek), Mnozstvi3(cile, nazev));
}

void THlaseniF_ODP_PROD_AV_2021::p_VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5)
{
    if (!p_MaObsah(pSekce5)) {
        p_NastavStranu(pReport, StranaSredr, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    // Rows 1 to 5 are the weights. The counter then goes on, so the five handling fractions are
    // rows 6 to 10, each with columns _1 to _3; for example, celkem/odstraneni is p5_radek10_3.
    int radek = 0;
    IXMLNode* hmotnost = p_ChildElement(pSekce5, QStringLiteral("hmotnostOdpadu"));
    for (const char* nazev : {"celkovaHmotnost", "zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce"})
        v.Set(QStringLiteral("p5_radek%1").arg(++radek), Mnozstvi3(hmotnost, nazev));
    IXMLNode* zpusob = p_ChildElement(pSekce5, QStringLiteral("zpusobNakladani"));
    for (const char* frakce : {"zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce", "celkem"}) {
        // The row is raised once per fraction, before the inner loop, so all three columns of a
        // fraction share one row number.
        ++radek;
        IXMLNode* f = p_ChildElement(zpusob, QString::fromLatin1(frakce));
        int sloupec = 0;
        for (const char* nazev : {"materialoveVyuziti", "energetickeVyuziti", "odstraneni"})
            v.Set(QStringLiteral("p5_radek%1_%2").arg(radek).arg(++sloupec), Mnozstvi3(f, nazev));
    }
}
