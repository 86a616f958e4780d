// The 2019 year for the shared report test support: files are shown through the 2019
// dispatch table, fixtures lie in tests/fixtures/2019.
#pragma once

#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "years/2019/report/dReporty2019.h"
#include "years/2019/report/uCteckaHlaseni2019.h"
#include "years/2019/report/uHlaseni2019.h"

inline std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    return Zobraz(*Nastaveni2019(), pSoubor);
}

inline QString Fixture2019(const QString& pName)
{
    return Fixture(QStringLiteral("2019"), pName);
}

// A 2019 report file with the given root and content.
inline QString Hlaseni2019Xml(const QString& pKoren, const QString& pObsah)
{
    return HlaseniXml(pKoren, pObsah, QStringLiteral("2019"));
}
