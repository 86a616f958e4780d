// The 2021 year for the shared report test support: files are shown through the 2021
// dispatch table, fixtures lie in tests/fixtures/2021.
#pragma once

#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "years/2021/report/dReporty2021.h"
#include "years/2021/report/uHlaseni2021.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

inline std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    return Zobraz(*Nastaveni2021(), pSoubor);
}

inline QString Fixture2021(const QString& pName)
{
    return Fixture(QStringLiteral("2021"), pName);
}
