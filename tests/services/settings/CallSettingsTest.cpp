// The call settings of the register services and the list of collection means, text by text.
#include "services/registers/settings/DAiszr.h"
#include "services/registers/settings/uZpusobySberu.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <cctype>

using namespace DAiszr;

TEST(CallSettings, CollectionMeansAreTheServicesTextsExactly)
{
    const auto text = [](size_t i) {
        const std::string_view t = uZpusobySberu::ZpusobySberu.at(i);
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    };
    struct Case { size_t index; const char* expected; };
    const Case cases[] = {
        {0, "<neurčeno>"},
        {1, "KH - kontejner \u2013 horní výsyp"},
        {2, "KS - kontejner - spodní výsyp"},
        {3, "KO - kontejner \u2013 jiný způsob výsypu"},
        {6, "OK - odpadkový koš"},
        {9, "SM - sběrné místo"},
        {12, "V - výkupna"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.index), QString::fromUtf8(c.expected)) << c.index;

    // Every text after the first: a code of one or two capitals, " - ", a description; the
    // en dash only at indexes 1 and 3.
    ASSERT_EQ(uZpusobySberu::ZpusobySberu.size(), 13u);
    const QRegularExpression form("^[A-Z]{1,2} - \\S");
    for (size_t i = 1; i < uZpusobySberu::ZpusobySberu.size(); ++i) {
        EXPECT_TRUE(form.match(text(i)).hasMatch()) << text(i).toStdString();
        EXPECT_EQ(text(i).contains(QChar(0x2013)), i == 1 || i == 3) << i;
    }
}

TEST(CallSettings, EnumerationsHaveTheirIdentifiersInOrder)
{
    struct Case { std::string_view name; int ordinal; int actual; };
    const Case cases[] = {
        {TIszrTypProstrediEnumNames[0], 0, int(TIszrTypProstrediEnum::Produkcni)},
        {TIszrTypProstrediEnumNames[2], 2, int(TIszrTypProstrediEnum::Esb)},
        {TIszrPristupKProstrediEnumNames[0], 0, int(TIszrPristupKProstrediEnum::KivsPublikace)},
        {TIszrPristupKProstrediEnumNames[2], 2, int(TIszrPristupKProstrediEnum::Kivs2Publikace)},
        {TServiceEgonTypeNames[0], 0, int(TServiceEgonType::E05)},
        {TServiceEgonTypeNames[4], 4, int(TServiceEgonType::E249a)},
        {TServiceEgonTypeNames[10], 10, int(TServiceEgonType::E130)},
    };
    const std::string_view names[] = {"Produkcni", "Esb", "KivsPublikace", "Kivs2Publikace", "E05", "E249a", "E130"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].name, names[i]);
        EXPECT_EQ(cases[i].actual, cases[i].ordinal) << names[i];
    }
    EXPECT_EQ(TServiceEgonTypeNames.size(), 11u);
    int withLetterAfterDigits = 0;
    for (std::string_view name : TServiceEgonTypeNames)
        withLetterAfterDigits += name.size() > 1 && std::isalpha(static_cast<unsigned char>(name.back()));
    EXPECT_EQ(withLetterAfterDigits, 1) << "E249a alone";
}
