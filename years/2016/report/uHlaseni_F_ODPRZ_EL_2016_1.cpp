// The 2016 electrical-equipment take-back report's differences, as data.
#include "years/2016/report/uHlaseni_F_ODPRZ_EL_2016_1.h"

#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"

namespace OdprzEl2016 {

// Parametry keeps the address of this list, so the vector returned by SkupinyPred2020 has to
// outlive every parameter set built from it.
const std::vector<QString>& Skupiny()
{
    return OdprzElHlaseni::SkupinyPred2020();
}

const TMrizka& MrizkaTabulky2()
{
    // A function-local static is built once, on the first call, and the same object is returned
    // afterwards, so the pointer that Parametry stores stays valid.
    static const TMrizka mrizka = [] {
        // Each key below maps to a path under one of these three prefixes. For example,
        // ODBER_DVORY maps to "mnozstviZpetneOdebranychElektrozarizeni/NaSbernychDvorech".
        const QString odber = QStringLiteral("mnozstviZpetneOdebranychElektrozarizeni/");
        const QString sber = QStringLiteral("mnozstviOddeleneSebranychElektroodpadu/");
        const QString nakl = QStringLiteral("zpusobNakladaniSElektroodpady/");
        // MNOZSTVI_POVINNOST takes no prefix. NAKLADANI_POUZITI reads under
        // "zpusobNakladaniSElektrozarizenimi/" instead of the nakl prefix the other handling rows
        // use.
        return OdprzElHlaseni::MrizkaTabulky2({
            {QStringLiteral("MNOZSTVI_POVINNOST"), QStringLiteral("mnozstviElektrozarizeniProSkupinu")},
            {QStringLiteral("ODBER_CELKEM"), odber + QStringLiteral("celkem")},
            {QStringLiteral("ODBER_DVORY"), odber + QStringLiteral("NaSbernychDvorech")},
            {QStringLiteral("ODBER_PRODEJCI"), odber + QStringLiteral("UPoslednichProdejcu")},
            {QStringLiteral("ODBER_JINY"), odber + QStringLiteral("JinyZpusob")},
            {QStringLiteral("SBER_CELKEM"), sber + QStringLiteral("celkem")},
            {QStringLiteral("SBER_DVORY"), sber + QStringLiteral("NaSbernychDvorech")},
            {QStringLiteral("SBER_PRODEJCI"), sber + QStringLiteral("UPoslednichProdejcu")},
            {QStringLiteral("SBER_UZIVATELE"), sber + QStringLiteral("UKonecnychUzivatelu")},
            {QStringLiteral("SBER_JINY"), sber + QStringLiteral("JinyZpusob")},
            {QStringLiteral("NAKLADANI_CELKEM"), nakl + QStringLiteral("ZpusobNakladaniSElektroodpadyCelkem")},
            {QStringLiteral("NAKLADANI_POUZITI"), QStringLiteral("zpusobNakladaniSElektrozarizenimi/OpetovnePouziti")},
            {QStringLiteral("NAKLADANI_MVYUZITI"), nakl + QStringLiteral("MaterialoveVyuziti")},
            {QStringLiteral("NAKLADANI_EVYUZITI"), nakl + QStringLiteral("EnergetickeVyuziti")},
            {QStringLiteral("NAKLADANI_ODSTRANENI"), nakl + QStringLiteral("Odstraneni")},
            {QStringLiteral("NAKLADANI_SPALOVANI"), nakl + QStringLiteral("OdstraneniSpalovanim")},
            {QStringLiteral("NAKLADANI_JINY"), nakl + QStringLiteral("JinyZpusobNakladani")},
            {QStringLiteral("NAKLADANI_SKLAD"), nakl + QStringLiteral("MnozstviOdpaduPrevedeneZMinulehoRoku")},
            {QStringLiteral("NAKLADANI_ZUSTATEK"), nakl + QStringLiteral("ZustatekNaSkladuKeDni31ProsinceVykazovanehoRoku")},
            {QStringLiteral("NAKLADANI_VYVOZEU"), nakl + QStringLiteral("VyvozDoZemiEvropskeUnie")},
            {QStringLiteral("NAKLADANI_VYVOZNEEU"), nakl + QStringLiteral("VyvozMimoZemeEvropskeUnie")},
        });
    }();
    return mrizka;
}

// A fresh parameter set is built on each call. Members not assigned here keep the defaults of
// TParametry.
OdprzElHlaseni::TParametry Parametry()
{
    OdprzElHlaseni::TParametry parametry;
    // Both pointers lead to objects that live as long as the program, so the returned parameters
    // can be copied and kept freely.
    parametry.Skupiny = &Skupiny();
    parametry.Tabulka2 = &MrizkaTabulky2();
    // Amounts print with three decimals.
    parametry.Desetiny = 3;
    parametry.Popis = &PartneriHlaseni::PopisZpetnehoOdberuBezCisla();
    parametry.ZaSpravnost = true;
    return parametry;
}

} // namespace OdprzEl2016
