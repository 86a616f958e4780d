// The groups and rows of the 2018 electrical-equipment take-back report.
#include "years/2018/report/uHlaseni_F_ODPRZ_EL_2018_1.h"

#include "core/hlaseni/uMrizka.h"

const TMrizka& THlaseni_F_ODPRZ_EL_2018::MrizkaTabulky1()
{
    static const TMrizka mrizka = OdprzElHlaseni::MrizkaTabulky1(OdprzElHlaseni::SkupinyPred2020());
    return mrizka;
}

const TMrizka& THlaseni_F_ODPRZ_EL_2018::MrizkaTabulky2()
{
    // The rows of the later form up to the stock at the year's end, then the two export rows.
    static const TMrizka mrizka = [] {
        std::vector<TMrizkaRadek> radky;
        for (const TMrizkaRadek& radek : OdprzElHlaseni::MrizkaTabulky2().Radky())
            if (!radek.Klic.startsWith(QLatin1String("NAKLADANI_VYVOZ")))
                radky.push_back(radek);
        const QString nakl = QStringLiteral("zpusobNakladaniSElektroodpady/");
        radky.push_back({QStringLiteral("NAKLADANI_VYVOZEU"), nakl + QStringLiteral("VyvozDoZemiEvropskeUnie")});
        radky.push_back({QStringLiteral("NAKLADANI_VYVOZNEEU"), nakl + QStringLiteral("VyvozMimoZemeEvropskeUnie")});
        return OdprzElHlaseni::MrizkaTabulky2(std::move(radky));
    }();
    return mrizka;
}

OdprzElHlaseni::TParametry THlaseni_F_ODPRZ_EL_2018::p_Parametry() const
{
    OdprzElHlaseni::TParametry parametry;
    parametry.Skupiny = &OdprzElHlaseni::SkupinyPred2020();
    parametry.Tabulka1 = &MrizkaTabulky1();
    parametry.Tabulka2 = &MrizkaTabulky2();
    return parametry;
}
