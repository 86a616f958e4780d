// The 2020 waste production and handling report: its fee table of list 4.
#include "years/2020/report/uHlaseni_ODP_PROD_2020.h"

#include "core/hlaseni/uMrizka.h"

// Variable names come from "ska%1%2", with the row key as %1 and the column key as %2; for
// example, row Uloz and column Celkem give skaUlozCelkem.
const TMrizka& THlaseniF_ODP_PROD_2020::MrizkaPoplatku()
{
    // Built on the first call and shared by all later calls.
    static const TMrizka mrizka(QStringLiteral("ska%1%2"),
                                {{QStringLiteral("Uloz"), QStringLiteral("mnozstviUlozenychOdpadu")},
                                 {QStringLiteral("Zpopl"), QStringLiteral("zspMnozstviZpoplatnenychOdpadu")},
                                 {QStringLiteral("Pred"), QStringLiteral("zspPoplatkyPredepsane")},
                                 {QStringLiteral("Uhra"), QStringLiteral("zspUhrazenePoplatky")}},
                                {{QStringLiteral("Celkem"), QStringLiteral("celkem"), 6},
                                 {QStringLiteral("Nebezpecne"), QStringLiteral("nebezpecnych"), 6},
                                 {QStringLiteral("Ostatni"), QStringLiteral("ostatnich"), 6},
                                 {QStringLiteral("Komunalni"), QStringLiteral("komunalnich"), 6}});
    return mrizka;
}

// Three rows by two columns make six variables, for example skaRizPredNebezpecne.
const TMrizka& THlaseniF_ODP_PROD_2020::MrizkaRizikovehoPoplatku()
{
    static const TMrizka mrizka(QStringLiteral("ska%1%2"),
                                {{QStringLiteral("RizZpopl"), QStringLiteral("rspMnozstviZpoplatnenychOdpadu")},
                                 {QStringLiteral("RizPred"), QStringLiteral("rspPoplatkyPredepsane")},
                                 {QStringLiteral("RizUhra"), QStringLiteral("rspUhrazenePoplatky")}},
                                {{QStringLiteral("Celkem"), QStringLiteral("celkem"), 6},
                                 {QStringLiteral("Nebezpecne"), QStringLiteral("nebezpecnych"), 6}});
    return mrizka;
}

void THlaseniF_ODP_PROD_2020::p_VyplnPoplatky(TfrxReport* pReport, IXMLNode* pSekce4)
{
    // Both grids read the same "tabulka2" child of list 4.
    IXMLNode* tabulka2 = p_Dite(pSekce4, QStringLiteral("tabulka2"));
    MrizkaPoplatku().VyplnPromenne(pReport, tabulka2);
    // The Riz row keys keep the two grids' names apart, so the order of these calls does not
    // matter.
    MrizkaRizikovehoPoplatku().VyplnPromenne(pReport, tabulka2);
}
