// The 2020 year for the shared report test support: files are shown through the 2020
// dispatch table, fixtures lie in tests/fixtures/2020.
#pragma once

#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "years/2020/report/dReporty2020.h"
#include "years/2020/report/uCteckaHlaseni2020.h"
#include "years/2020/report/uHlaseni2020.h"

inline std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    return Zobraz(*Nastaveni2020(), pSoubor);
}

inline QString Fixture2020(const QString& pName)
{
    return Fixture(QStringLiteral("2020"), pName);
}

// A small 2020 report file.
inline QString Xml2020(const QString& pKoren, const QString& pObsah)
{
    return HlaseniXml(pKoren, pObsah, QStringLiteral("2020"));
}
