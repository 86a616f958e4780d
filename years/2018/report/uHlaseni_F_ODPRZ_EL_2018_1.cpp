// The groups and rows of the 2018 electrical-equipment take-back report.
#include "years/2018/report/uHlaseni_F_ODPRZ_EL_2018_1.h"

const OdprzElHlaseni::TRocnik& RocnikOdprzEl2018()
{
    static const OdprzElHlaseni::TRocnik rocnik(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4a"), QStringLiteral("4b"),
         QStringLiteral("5"), QStringLiteral("5a"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
         QStringLiteral("9"), QStringLiteral("10")},
        {{QStringLiteral("NAKLADANI_VYVOZEU"), QStringLiteral("VyvozDoZemiEvropskeUnie")},
         {QStringLiteral("NAKLADANI_VYVOZNEEU"), QStringLiteral("VyvozMimoZemeEvropskeUnie")}});
    return rocnik;
}
