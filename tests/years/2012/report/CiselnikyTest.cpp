// The code lists of the 2012-era reader: the documented keys and flags, the lists shared with
// the DS2012 module, and the seam that lets a test decide what the waste catalogue holds.
#include "years/2012/report/uCiselniky2012.h"

#include <gtest/gtest.h>

namespace {

TEST(Ciselniky2012, HandlingCodesCarryTheirFlags)
{
    struct Case
    {
        const char* kod;
        bool plus, part;
    } cases[] = {{"AN3", false, true}, {"B00", true, true}, {"A00", true, false}, {"BN30", true, true},
                 {"CR13", false, false}, {"XX1", false, false}, {"an3", false, false}};
    for (const Case& c : cases) {
        TDSNak n;
        n.nakPlus = n.nakPart = true; // cleared by the look-up
        p_GetNakladani(QString::fromLatin1(c.kod), n);
        EXPECT_EQ(n.nakPlus, c.plus) << c.kod;
        EXPECT_EQ(n.nakPart, c.part) << c.kod;
    }
    TDSNak a00;
    p_GetNakladani(QStringLiteral("A00"), a00);
    EXPECT_EQ(a00.nakNazev, QString::fromUtf8("Produkce odpadu"));
}

TEST(Ciselniky2012, CatalogueHeadingsAndTheTestSeam)
{
    TDSKtl k;
    p_GetKatalog(QStringLiteral("01"), k);
    EXPECT_EQ(k.ktlKod, "01");
    EXPECT_TRUE(k.ktlKtg.isEmpty());
    p_GetKatalog(QStringLiteral("010101"), k);
    EXPECT_EQ(k.ktlKtg, "O");
    p_GetKatalog(QStringLiteral("160104"), k);
    EXPECT_EQ(k.ktlKtg, "N");
    p_GetKatalog(QStringLiteral("999999"), k);
    EXPECT_TRUE(k.ktlKod.isEmpty() && k.ktlNazev.isEmpty());
    {
        TKatalogOdpaduScope scope({{QStringLiteral("999999"), QStringLiteral("N"), QStringLiteral("Zkušební odpad")}});
        p_GetKatalog(QStringLiteral("999999"), k);
        EXPECT_EQ(k.ktlNazev, QString::fromUtf8("Zkušební odpad"));
        p_GetKatalog(QStringLiteral("010101"), k);
        EXPECT_TRUE(k.ktlKod.isEmpty()); // only the installed list answers
    }
    p_GetKatalog(QStringLiteral("010101"), k);
    EXPECT_EQ(k.ktlKtg, "O");
}

TEST(Ciselniky2012, MunicipalitiesOrpAndCountries)
{
    TDSZuj z;
    p_GetZuj(QStringLiteral("000000"), z);
    EXPECT_EQ(z.zujOrp, "0000");
    p_GetZuj(QStringLiteral("582786"), z);
    EXPECT_FALSE(z.zujNazev.isEmpty());
    EXPECT_EQ(z.zujOrp.size(), 4);
    EXPECT_EQ(p_GetOrpZuj(QStringLiteral("582786")), z.zujOrp);
    EXPECT_TRUE(p_GetNazevZuj(QString()).isEmpty());
    EXPECT_TRUE(p_GetNazevZuj(QStringLiteral("abc")).isEmpty());

    QString orp;
    p_GetNazevOrp(QStringLiteral("0000"), orp);
    EXPECT_EQ(orp, QString::fromUtf8("Neznámá obec s rozšířenou působností"));

    // Countries: "CZ" is named here although the shared list lacks it; an unlisted code
    // (also one in small letters) leaves the caller's text as it was.
    const std::pair<const char*, const char*> zeme[] = {
        {"CZ", "Česko"}, {"DE", "Německo"}, {"SK", "Slovensko"}, {"QQ", "beze změny"}, {"cz", "beze změny"}, {"", "beze změny"},
    };
    for (const auto& [kod, nazev] : zeme) {
        QString text = QStringLiteral("beze změny");
        p_GetNazevZeme(QString::fromUtf8(kod), text);
        EXPECT_EQ(text, QString::fromUtf8(nazev)) << kod;
    }
}

} // namespace
