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

// The state's name as a look-up from an empty text.
QString NazevStatu(const QString& pKod)
{
    QString nazev;
    GetNazevStatuZeSeznamu(pKod, nazev);
    return nazev;
}

struct Case
{
    QString (*lookUp)(const QString&);
    const char* code;
    const char* expected;
};

TEST(CodeLists, LookUpsAnswerExactlyListedCodes)
{
    const Case cases[] = {
        {GetNazevZnackyZeSeznamu, "SKODA", "Škoda"},
        {GetNazevZnackyZeSeznamu, "ZUK", "Žuk"},
        {GetNazevZnackyZeSeznamu, "<NEUVEDENA ZNACKA>", "<neuvedená značka>"},
        {GetNazevZnackyZeSeznamu, "ZUST", "Züst"},
        {GetNazevZnackyZeSeznamu, "Skoda", "Skoda"},
        {GetNazevZnackyZeSeznamu, " SKODA", " SKODA"},
        {GetNazevZnackyZeSeznamu, "TRABANTX", "TRABANTX"},
        {GetNazevZnackyZeSeznamu, "", ""},
        {NazevStatu, "DE", "Německo"},
        {NazevStatu, "AD", "Andorra"},
        {NazevStatu, "ZW", "Zimbabwe"},
        {NazevStatu, "AN", "Nizozemské Antily"},
        {NazevStatu, "GS", "Jižní Georgie a Jižní Sandwichovy ostr."},
        {NazevStatu, "CZ", ""},
        {NazevStatu, "de", ""},
        {NazevStatu, "", ""},
        {GetNazevObceZeSeznamu, "000000", "Neznámá základní územní jednotka"},
        {GetNazevObceZeSeznamu, "500054", "Praha 1"},
        {GetNazevObceZeSeznamu, "500224", "Praha 10"},
        {GetNazevObceZeSeznamu, "538060", "Praha-Běchovice"},
        {GetNazevObceZeSeznamu, "500011", "Želechovice nad Dřevnicí"},
        {GetNazevObceZeSeznamu, "599999", "Trojanovice"},
        {GetNazevObceZeSeznamu, "554782", ""},  // Prague as a whole is not listed
        {GetNazevObceZeSeznamu, "545911", "Moravská Ostrava a Přívoz"},
        {GetNazevObceZeSeznamu, "500001", ""},
        {GetNazevObceZeSeznamu, " 500054", ""},
        {GetNazevObceZeSeznamu, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookUp(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected)) << c.code;

    // An unlisted state leaves the caller's text as it was; a listed one replaces it.
    QString nazev = QStringLiteral("Česko");
    GetNazevStatuZeSeznamu(QStringLiteral("CZ"), nazev);
    EXPECT_EQ(nazev, QStringLiteral("Česko"));
    GetNazevStatuZeSeznamu(QStringLiteral("SK"), nazev);
    EXPECT_EQ(nazev, QStringLiteral("Slovensko"));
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
