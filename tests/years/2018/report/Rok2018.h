// The 2018 year for the shared report test support: files are shown through the 2018
// dispatch table, fixtures lie in tests/fixtures/2018.
#pragma once

#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "years/2018/report/dReporty2018.h"
#include "years/2018/report/uCteckaHlaseni2018.h"
#include "years/2018/report/uHlaseni2018.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

inline std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    return Zobraz(*Nastaveni2018(), pSoubor);
}

inline QString Fixture2018(const QString& pName)
{
    return Fixture(QStringLiteral("2018"), pName);
}

// A 2018 report file with the given root and content.
inline QString Hlaseni2018Xml(const QString& pKoren, const QString& pObsah)
{
    return HlaseniXml(pKoren, pObsah, QStringLiteral("2018"));
}

// A few lines of XML as a 2018 file of the given root, shown.
inline std::unique_ptr<TZobrazeni> Zobraz2018(TSoubory& pSoubory, const char* pKoren, const QString& pObsah)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("h.xml"), Hlaseni2018Xml(QString::fromLatin1(pKoren), pObsah)));
}

// The printed values of variables, by name.
inline void OcekavejPromenne(const TZobrazeni& pZ, const std::vector<std::pair<const char*, const char*>>& pHodnoty)
{
    for (const auto& [nazev, hodnota] : pHodnoty)
        EXPECT_EQ(pZ.Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}
