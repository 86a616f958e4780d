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

struct Case
{
    QString (*lookUp)(const QString&);
    const char* code;
    const char* expected;
};

TEST(CodeLists, LookUpsAnswerExactlyListedCodes)
{
    const Case cases[] = {
        {p_VratNazevZnacky, "SKODA", "Škoda"},
        {p_VratNazevZnacky, "ZUK", "Žuk"},
        {p_VratNazevZnacky, "<NEUVEDENA ZNACKA>", "<neuvedená značka>"},
        {p_VratNazevZnacky, "ZUST", "Züst"},
        {p_VratNazevZnacky, "Skoda", "Skoda"},
        {p_VratNazevZnacky, " SKODA", " SKODA"},
        {p_VratNazevZnacky, "TRABANTX", "TRABANTX"},
        {p_VratNazevZnacky, "", ""},
        {p_VratNazevStatu, "DE", "Německo"},
        {p_VratNazevStatu, "AD", "Andorra"},
        {p_VratNazevStatu, "ZW", "Zimbabwe"},
        {p_VratNazevStatu, "AN", "Nizozemské Antily"},
        {p_VratNazevStatu, "GS", "Jižní Georgie a Jižní Sandwichovy ostr."},
        {p_VratNazevStatu, "CZ", ""},
        {p_VratNazevStatu, "de", ""},
        {p_VratNazevStatu, "", ""},
        {p_VratNazevZuj, "000000", "Neznámá základní územní jednotka"},
        {p_VratNazevZuj, "500054", "Praha 1"},
        {p_VratNazevZuj, "500224", "Praha 10"},
        {p_VratNazevZuj, "538060", "Praha-Běchovice"},
        {p_VratNazevZuj, "500011", "Želechovice nad Dřevnicí"},
        {p_VratNazevZuj, "599999", "Trojanovice"},
        {p_VratNazevZuj, "554782", ""},  // Prague as a whole is not listed
        {p_VratNazevZuj, "545911", "Moravská Ostrava a Přívoz"},
        {p_VratNazevZuj, "500001", ""},
        {p_VratNazevZuj, " 500054", ""},
        {p_VratNazevZuj, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookUp(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected)) << c.code;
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
