// The call settings of the register services and the list of collection means, text by text.
#include "services/registers/settings/DAiszr.h"
#include "services/registers/settings/uZpusobySberu.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <cctype>
#include <stdexcept>
#include <vector>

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

namespace {

// A holder's object that counts its frees and can fail to be released.
struct Objekt : TIszrObjekt
{
    explicit Objekt(int& pUvolneno, bool pSelze = false) : uvolneno(pUvolneno), selze(pSelze) {}
    ~Objekt() override { ++uvolneno; }
    void Uvolni() override
    {
        if (selze)
            throw std::runtime_error("release failed");
    }
    int& uvolneno;
    bool selze;
};

} // namespace

// The call object's destructor releases the unit's four holders: the third (with its member
// cleared first) and the first in one guarded step, whose failure is swallowed and leaves
// the first holder as it was, then the second and the fourth. It does so when the last call
// object goes, so that one call does not tear down what another still holds.
TEST(CallSettings, TheLastCallObjectReleasesTheUnitsHolders)
{
    int uvolneno[4] = {};
    int clenUvolnen = 0;
    {
        TIszrVolani prazdne(nullptr, nullptr, nullptr, nullptr);
    }
    for (const auto& d : gDrzaky)
        EXPECT_EQ(d, nullptr) << "empty holders: nothing to do, no failure";

    const auto naplnit = [&](bool tretiSelze) {
        for (int i = 0; i < 4; ++i)
            gDrzaky[i] = std::make_unique<Objekt>(uvolneno[i], i == 2 && tretiSelze);
        gDrzaky[2]->Clen = std::make_shared<Objekt>(clenUvolnen);
    };

    naplnit(false);
    {
        TIszrVolani prvni(nullptr, nullptr, nullptr, nullptr);
        {
            TIszrVolani druhe(nullptr, nullptr, nullptr, nullptr);
        }
        for (const auto& d : gDrzaky)
            EXPECT_NE(d, nullptr) << "another call still lives";
    }
    for (const auto& d : gDrzaky)
        EXPECT_EQ(d, nullptr);
    EXPECT_EQ(std::vector<int>(std::begin(uvolneno), std::end(uvolneno)), std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(clenUvolnen, 1);

    std::fill(std::begin(uvolneno), std::end(uvolneno), 0);
    naplnit(true);
    {
        TIszrVolani volani(nullptr, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(gDrzaky[2], nullptr) << "emptied before its object failed";
    EXPECT_EQ(uvolneno[2], 1) << "and its object freed";
    EXPECT_NE(gDrzaky[0], nullptr) << "the rest of the failed step is skipped";
    EXPECT_EQ(uvolneno[0], 0);
    EXPECT_EQ(gDrzaky[1], nullptr);
    EXPECT_EQ(gDrzaky[3], nullptr);
    EXPECT_EQ(uvolneno[1] + uvolneno[3], 2);
    gDrzaky[0].reset();
    for (const QString& text : gTexty)
        EXPECT_TRUE(text.isEmpty()) << "nothing assigns the unit's texts";
}
