// The built-in code lists: the look-ups' answers for listed, unlisted and near-miss codes,
// and the data rules of the make list (ASCII codes, each the name in capitals without
// diacritics, none twice).
#include "ds2012/codelists/CodeList.h"
#include "ds2012/module/uDSCiselniky.h"
#include "resources/codelists/countries_cs.h"
#include "resources/codelists/municipalities.h"
#include "resources/codelists/vehicle_makes.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The state's name through the older entry, whose output starts as "Česko" here: a code
// that is not listed leaves it so.
QString NazevStatu(const QString& pKod)
{
    QString nazev = QStringLiteral("Česko");
    GetNazevStatuZeSeznamu(pKod, nazev);
    return nazev;
}

using LookUp = QString (*)(const QString&);

struct Case
{
    LookUp lookUp;           // the list's own look-up
    LookUp zeSeznamu;        // the module's older name for it
    const char* code;
    const char* expected;
    const char* expectedZeSeznamu = nullptr; // where the older name answers otherwise
};

TEST(CodeLists, LookUpsAnswerExactlyListedCodes)
{
    const LookUp znacka = p_VratNazevZnacky, stat = p_VratNazevStatu, zuj = p_VratNazevZuj;
    const Case cases[] = {
        {znacka, GetNazevZnackyZeSeznamu, "SKODA", "Škoda"},
        {znacka, GetNazevZnackyZeSeznamu, "ZUK", "Žuk"},
        {znacka, GetNazevZnackyZeSeznamu, "<NEUVEDENA ZNACKA>", "<neuvedená značka>"},
        {znacka, GetNazevZnackyZeSeznamu, "ZUST", "Züst"},
        {znacka, GetNazevZnackyZeSeznamu, "Skoda", "Skoda"},
        {znacka, GetNazevZnackyZeSeznamu, " SKODA", " SKODA"},
        {znacka, GetNazevZnackyZeSeznamu, "TRABANTX", "TRABANTX"},
        {znacka, GetNazevZnackyZeSeznamu, "", ""},
        {stat, NazevStatu, "DE", "Německo"},
        {stat, NazevStatu, "AD", "Andorra"},
        {stat, NazevStatu, "ZW", "Zimbabwe"},
        {stat, NazevStatu, "SK", "Slovensko"},
        {stat, NazevStatu, "AN", "Nizozemské Antily"},
        {stat, NazevStatu, "GS", "Jižní Georgie a Jižní Sandwichovy ostr."},
        {stat, NazevStatu, "CZ", "", "Česko"},
        {stat, NazevStatu, "de", "", "Česko"},
        {stat, NazevStatu, " DE", "", "Česko"},
        {stat, NazevStatu, "", "", "Česko"},
        {zuj, GetNazevObceZeSeznamu, "000000", "Neznámá základní územní jednotka"},
        {zuj, GetNazevObceZeSeznamu, "500054", "Praha 1"},
        {zuj, GetNazevObceZeSeznamu, "500224", "Praha 10"},
        {zuj, GetNazevObceZeSeznamu, "538060", "Praha-Běchovice"},
        {zuj, GetNazevObceZeSeznamu, "500011", "Želechovice nad Dřevnicí"},
        {zuj, GetNazevObceZeSeznamu, "599999", "Trojanovice"},
        {zuj, GetNazevObceZeSeznamu, "554782", ""},  // Prague as a whole is not listed
        {zuj, GetNazevObceZeSeznamu, "545911", "Moravská Ostrava a Přívoz"},
        {zuj, GetNazevObceZeSeznamu, "500001", ""},
        {zuj, GetNazevObceZeSeznamu, " 500054", ""},
        {zuj, GetNazevObceZeSeznamu, "", ""},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(c.lookUp(code), QString::fromUtf8(c.expected)) << c.code;
        EXPECT_EQ(c.zeSeznamu(code), QString::fromUtf8(c.expectedZeSeznamu ? c.expectedZeSeznamu : c.expected))
            << c.code;
    }
}

TEST(CodeLists, SizesAndOrder)
{
    EXPECT_EQ(codelists::vehicle_makes.rows, 837);
    EXPECT_EQ(codelists::countries_cs.rows, 243);
    EXPECT_EQ(codelists::municipalities.rows, 6394);
    for (const TCodeList* list : {&codelists::vehicle_makes, &codelists::countries_cs, &codelists::municipalities}) {
        for (int i = 1; i < list->rows; ++i)
            ASSERT_LT(CodeListCell(*list, i - 1, 0).toUtf8(), CodeListCell(*list, i, 0).toUtf8()) << list->name;
        // Every row is found by its own key, so halving and a walk agree.
        for (int i = 0; i < list->rows; ++i)
            ASSERT_EQ(FindCodeRow(*list, CodeListCell(*list, i, 0)), list->cells + i * list->columns) << list->name;
    }
}

TEST(CodeLists, MakeCodesAreTheNamesInAsciiCapitals)
{
    QSet<QString> codes;
    for (int i = 0; i < codelists::vehicle_makes.rows; ++i) {
        const QString code = CodeListCell(codelists::vehicle_makes, i, 0);
        QString plain;
        for (QChar ch : CodeListCell(codelists::vehicle_makes, i, 1).normalized(QString::NormalizationForm_D))
            if (ch.category() != QChar::Mark_NonSpacing)
                plain += ch;
        EXPECT_EQ(code, plain.toUpper());
        for (QChar ch : code)
            EXPECT_LT(ch.unicode(), 128) << code.toStdString();
        EXPECT_FALSE(codes.contains(code)) << code.toStdString();
        codes.insert(code);
    }
}

} // namespace
