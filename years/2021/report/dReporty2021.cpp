// The 2021 template module.
#include "years/2021/report/dReporty2021.h"

TdmReporty2021::TdmReporty2021()
    : TReportDataModule(QStringLiteral("TdmReporty2021"))
{
    Load();
    frxSetZarizeniOdpady = Dataset(QStringLiteral("frxSetZarizeniOdpady"));
    frxSetZarizeniNakladani = Dataset(QStringLiteral("frxSetZarizeniNakladani"));
    frxsetOdpProd = Dataset(QStringLiteral("frxsetOdpProd"));
    frxSetOdpProd_Kaly = Dataset(QStringLiteral("frxSetOdpProd_Kaly"));
    frxSetODPRZ_PNEU_Tab2 = Dataset(QStringLiteral("frxSetODPRZ_PNEU_Tab2"));
    frxSetODPRZ_EL_Tab3 = Dataset(QStringLiteral("frxSetODPRZ_EL_Tab3"));
    frxSetODPRZ_EL_Tab2 = Dataset(QStringLiteral("frxSetODPRZ_EL_Tab2"));
    frxSetODPRZ_EL_Tab4 = Dataset(QStringLiteral("frxSetODPRZ_EL_Tab4"));
    frxSetODPRZ_BAT_Tab5Sk1 = Dataset(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1"));
    frxSetODPRZ_BAT_Tab5Sk2 = Dataset(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk2"));
    frxSetODPRZ_BAT_Tab5Sk3 = Dataset(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk3"));
    frxSetODPRZ_BAT_Tab7 = Dataset(QStringLiteral("frxSetODPRZ_BAT_Tab7"));
    frxsetOdpProdAv = Dataset(QStringLiteral("frxsetOdpProdAv"));
    frxSetKompost = Dataset(QStringLiteral("frxSetKompost"));
    frxSetKompostObce = Dataset(QStringLiteral("frxSetKompostObce"));
}

TdmReporty2021::~TdmReporty2021() = default;
