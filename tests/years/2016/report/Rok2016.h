// The 2016 year for the shared report test support: files are shown through the 2016
// dispatch table, fixtures lie in tests/fixtures/2016.
#pragma once

#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "years/2016/report/dReporty2016.h"
#include "years/2016/report/uCteckaHlaseni2016.h"
#include "years/2016/report/uHlaseni2016.h"

inline std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    return Zobraz(*Nastaveni2016(), pSoubor);
}

inline QString Fixture2016(const QString& pName)
{
    return Fixture(QStringLiteral("2016"), pName);
}

// A small 2016 report file.
inline QString Xml2016(const QString& pKoren, const QString& pObsah)
{
    return HlaseniXml(pKoren, pObsah, QStringLiteral("2016"));
}
