// The 2017 year for the shared report test support: files are shown through the 2017
// dispatch table, fixtures lie in tests/fixtures/2017.
#pragma once

#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "years/2017/report/dReporty2017.h"
#include "years/2017/report/uCteckaHlaseni2017.h"
#include "years/2017/report/uHlaseni2017.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

inline std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    return Zobraz(*Nastaveni2017(), pSoubor);
}

inline QString Fixture2017(const QString& pName)
{
    return Fixture(QStringLiteral("2017"), pName);
}

// A 2017 report file with the given root and content.
inline QString Hlaseni2017Xml(const QString& pKoren, const QString& pObsah)
{
    return HlaseniXml(pKoren, pObsah, QStringLiteral("2017"));
}

// Every listed variable prints its value.
inline void OcekavejPromenne(const TZobrazeni& pZ, const std::vector<std::pair<const char*, const char*>>& pHodnoty)
{
    for (const auto& [nazev, hodnota] : pHodnoty)
        EXPECT_EQ(pZ.Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}
