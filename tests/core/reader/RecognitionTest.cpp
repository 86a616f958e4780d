// Which reader a file goes to: the dispatch by schema year and root name, the errors of
// files that are no reports, and the form code of a root.
#include "core/reader/CteckaRegistry.h"
#include "core/reader/uCteckaHlaseni.h"
#include "platform/base/Exception.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

// A reader that only remembers which slot created it.
class SlotCtecka : public TCteckaHlaseni
{
public:
    // Passes an empty second argument and the PDF format to the base. It keeps only the slot and
    // the no-warning flag that the factory hands over.
    SlotCtecka(TCteckaSlot pSlot, const QString& pSource, bool pNevarovat)
        : TCteckaHlaseni(pSource, QString(), frmtPdf), slot(pSlot), nevarovat(pNevarovat) {}
    TCteckaSlot slot;
    bool nevarovat;
};

// Replaces every slot's factory with one that builds a SlotCtecka, so which reader a dispatch
// chose can be read from the object's slot. TearDown puts the saved factories back so that later
// tests get the real readers.
class Recognition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < TCteckaSlotCount; ++i) {
            const TCteckaSlot slot = TCteckaSlot(i);
            // RegisterCtecka returns the factory it replaced; this is stored by slot index for
            // TearDown. The slot is captured by value, so each lambda remembers its own slot.
            FPrevious[i] = RegisterCtecka(slot, [slot](const QString& src, const QString&, TDSFormat, bool nevarovat) {
                return std::unique_ptr<TCteckaHlaseni>(new SlotCtecka(slot, src, nevarovat));
            });
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < TCteckaSlotCount; ++i)
            RegisterCtecka(TCteckaSlot(i), FPrevious[i]);
    }

    QString Write(const QByteArray& content)
    {
        // The counter gives each write a new name (f1.xml, f2.xml, ...), so paths written earlier
        // in a test stay intact.
        const QString path = FDir.filePath(QStringLiteral("f%1.xml").arg(++FCount));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir FDir;
    int FCount = 0;
    std::array<TCteckaFactory, TCteckaSlotCount> FPrevious;
};

// For example, Report("F_ODP_DO", "2019") gives the declaration followed by <F_ODP_DO
// version="2019" revision="1"><meta-info/></F_ODP_DO>.
QByteArray Report(const char* root, const char* version)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + " version=\"" + version
           + "\" revision=\"1\"><meta-info/></" + root + ">";
}

TEST_F(Recognition, DispatchesByYearAndRootName)
{
    struct Case { const char* root; const char* version; TCteckaSlot slot; };
    // The same year can go to different readers by root name: in 2015, F_ODP_PROD_EL goes to the
    // 2012 slot and F_ODPRZ_EL to the 2015 slot. Years before 2012, such as 1999 and 2008, fall to
    // the 2012 slot. Root names match with case folded, 2022 uses the 2021 slot, and "+2021" reads
    // as 2021.
    const Case cases[] = {
        {"F_ODP_ZARIZENI", "2014", TCteckaSlot::Ctecka2012},
        {"F_ODP_PROD", "2008", TCteckaSlot::Ctecka2012},
        {"F_ODP_PROD", "1999", TCteckaSlot::Ctecka2012},
        {"f_odp_prod_el", "2015", TCteckaSlot::Ctecka2012},
        {"F_ODPRZ_EL", "2015", TCteckaSlot::Ctecka2015},
        {"F_ODP_DO", "2015", TCteckaSlot::Ctecka2015},
        {"f_odp_do", "2017", TCteckaSlot::Ctecka2015},
        {"F_ODP_DO", "2018", TCteckaSlot::Ctecka2015},
        {"F_ODP_DO", "2019", TCteckaSlot::Ctecka2019},
        {"F_ODP_ZARIZENI", "2016", TCteckaSlot::Ctecka2016},
        {"F_OBL_RV", "2017", TCteckaSlot::Ctecka2017},
        {"F_ODP_OZD", "2018", TCteckaSlot::Ctecka2018},
        {"F_ODP_PROD", "2020", TCteckaSlot::Ctecka2020},
        {"F_ODP_PROD", "2021", TCteckaSlot::Ctecka2021},
        {"F_ODP_KOMPOST", "2022", TCteckaSlot::Ctecka2021},
        {"F_ODP_PROD", "+2021", TCteckaSlot::Ctecka2021},
    };
    for (const Case& c : cases) {
        // The scope collects any message box shown in this iteration; a successful dispatch must
        // show none.
        RecordingMessageService messages;
        RecordingMessageService::Scope scope(messages);
        auto ctecka = TCteckaHlaseni::GetCtecka(Write(Report(c.root, c.version)), QString(), frmtPdf, true);
        ASSERT_TRUE(ctecka) << c.root << " " << c.version;
        EXPECT_EQ(static_cast<SlotCtecka*>(ctecka.get())->slot, c.slot) << c.root << " " << c.version;
        // The no-warning flag given to GetCtecka reaches the factory unchanged.
        EXPECT_TRUE(static_cast<SlotCtecka*>(ctecka.get())->nevarovat);
        EXPECT_TRUE(messages.calls.empty());
    }
}

// 2023 has no reader, and an empty factory in the 2019 slot removes that reader. In both cases
// GetCtecka returns null after exactly one error box with the same text.
TEST_F(Recognition, UnsupportedYearsAndMissingReadersEndWithTheErrorBox)
{
    const QString file2023 = Write(Report("F_ODP_PROD", "2023"));
    const QString file2019 = Write(Report("F_ODP_PROD", "2019"));
    // Only TearDown restores this slot for the tests that follow.
    RegisterCtecka(TCteckaSlot::Ctecka2019, {});
    for (const QString& file : {file2023, file2019}) {
        RecordingMessageService messages;
        RecordingMessageService::Scope scope(messages);
        EXPECT_FALSE(TCteckaHlaseni::GetCtecka(file, QString(), frmtPdf, true));
        ASSERT_EQ(messages.calls.size(), 1u);
        EXPECT_EQ(messages.calls[0].text, QStringLiteral("Nepodporovaný formát pro zobrazení čtečkou hlášení."));
        EXPECT_EQ(messages.calls[0].caption, QStringLiteral("Chyba!"));
        EXPECT_EQ(messages.calls[0].flags, 16);
    }
}

TEST_F(Recognition, FilesThatAreNoReportsThrow)
{
    // Every entry must throw Exception rather than show a box. The cases cover a version that is
    // missing, empty, not a plain integer, or eleven digits long; content that is no XML; a
    // cut-off start tag; a duplicated attribute; and a document type that declares an entity.
    const QByteArray cases[] = {
        "<F_ODP_PROD revision='1'/>",                   // no version
        "<F_ODP_PROD version=''/>",                     // empty version
        "<F_ODP_PROD version='dvacet'/>",               // not a number
        "<F_ODP_PROD version='2021.0'/>",
        "<F_ODP_PROD version='$7E5'/>",
        "<F_ODP_PROD version='99999999999'/>",
        "this is no XML",
        "<F_ODP_PROD version='2021'",                   // cut inside the root's start tag
        "\xef\xbb\xbf<F_ODP_PROD version='2021' version='2022'/>", // not well-formed
        "<?xml version='1.0'?><!DOCTYPE x [<!ENTITY e 'x'>]><F_ODP_PROD version='2021'>&e;</F_ODP_PROD>",
    };
    for (const QByteArray& content : cases) {
        RecordingMessageService messages;
        RecordingMessageService::Scope scope(messages);
        EXPECT_THROW(TCteckaHlaseni::GetCtecka(Write(content), QString(), frmtPdf, true), Exception) << content.constData();
    }
    // A path that does not exist also throws instead of returning null.
    EXPECT_THROW(TCteckaHlaseni::GetCtecka(FDir.filePath(QStringLiteral("neni.xml")), QString(), frmtPdf, true),
                 Exception);
}

// The root is found with or without a declaration, and after comments and processing instructions.
TEST_F(Recognition, RootIsFoundWithoutDeclarationAndBehindComments)
{
    const QByteArray cases[] = {
        "<F_ODP_PROD version='2021'/>",
        "<!-- exported --><F_ODP_PROD version='2021'/>",
        "<?xml version='1.0'?>\n<!-- a --><?pi x?><F_ODP_PROD version='2021'/><!-- b -->",
    };
    for (const QByteArray& content : cases) {
        auto ctecka = TCteckaHlaseni::GetCtecka(Write(content), QString(), frmtPdf, true);
        ASSERT_TRUE(ctecka) << content.constData();
        EXPECT_EQ(static_cast<SlotCtecka*>(ctecka.get())->slot, TCteckaSlot::Ctecka2021);
    }
}

// Unlike the dispatch, p_GetMzpKod compares root names with case, so f_odp_prod is mkUnknown.
// F_ODP_ZAR and DS2012Prod are unknown to it as well.
TEST_F(Recognition, FormCodeOfTheRootComparesWithCase)
{
    SlotCtecka ctecka(TCteckaSlot::Ctecka2021, QString(), true);
    struct Case { const char* root; TDSMzpKod kod; };
    const Case cases[] = {
        {"F_ODP_PROD", F_ODP_PROD},       {"F_ODP_PROD_EL", F_ODP_PROD_EL},
        {"f_odp_prod", mkUnknown},        {"F_ODP_ZARIZENI_541_2020", F_ODP_ZARIZENI_541_2020},
        {"F_ODP_KOMPOST", F_ODP_KOMPOST}, {"F_ODP_DO", F_ODP_DO},
        {"F_ODP_ZAR", mkUnknown},         {"DS2012Prod", mkUnknown},
        {"F_OBL_AOS", F_OBL_AOS},         {"F_ODPRZ_VOZ", F_ODPRZ_VOZ},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ctecka.p_GetMzpKod(Write(Report(c.root, "2021"))), c.kod) << c.root;
    // An unfinished start tag throws.
    EXPECT_THROW(ctecka.p_GetMzpKod(Write("<nedokonceny")), Exception);
}

} // namespace
