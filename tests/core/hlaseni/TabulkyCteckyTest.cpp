// The 2012-era reader's working tables: each table has exactly the columns of its column
// table plus its extra ones, the layouts neither overlap nor leave gaps, the waste and
// permitted-waste tables keep their index active, and the waste numbering follows it.
#include "core/hlaseni/uCteckaTypy.h"

#include "platform/base/Exception.h"
#include "platform/dataset/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

struct TableCase
{
    int index;
    const char* name;
    int columns;        // of the column table
    int lineStart;      // first position the layout covers
    int lineEnd;        // position after its last character
    const char* extra;  // extra columns, ";" separated
    const char* index_; // fields of idxHlas, empty: none
};

const TableCase kTables[] = {
    {tblFirma, "dsvTblFirma", 24, 1, 657, "FIR_PARTNERINDEX", ""},
    {tblOdpad, "dsvTblOdpad", 16, 1, 291, "ODP_PORADI;ODP_MNMINUS;ODP_TXT;ODP_PARTTXT",
     "ODP_KOD;ODP_KTG;ODP_ZPNAKL;ODP_PARTKOD"},
    {tblKal, "dsvTblKal", 22, 1, 211, "", ""},
    {tblSkladka, "dsvTblSkladka", 37, 1, 516, "", ""},
    {tblOdpadAv, "dsvTblOdpadAv", 16, 1, 291, "ODP_PORADI;ODP_MNMINUS;ODP_TXT;ODP_PARTTXT",
     "ODP_KOD;ODP_KTG;ODP_TXT;ODP_ZPNAKL;ODP_PARTKOD"},
    {tblZarizeni, "dsvTblZarizeni", 18, 1, 362, "", ""},
    {tblPovOdpZar, "dsvTblPovOdpZar", 3, 11, 218, "POZ_TXT;POZ_KTGTXT", "POZ_KOD;POZ_KTGTXT"},
    {tblSklad, "dsvTblSklad", 13, 1, 107, "", ""},
    {tblPovOdpSkd, "dsvTblPovOdpSkd", 3, 11, 218, "POZ_TXT;POZ_KTGTXT", "POZ_KOD;POZ_KTGTXT"},
};

TEST(TabulkyCtecky, EachTableHasItsColumnsExtrasAndIndex)
{
    for (bool ds2012 : {false, true}) {
        for (const TableCase& c : kTables) {
            SCOPED_TRACE(c.name);
            const TDSTxtDefs defs = TxtDefTabulky(c.index, ds2012);
            ASSERT_EQ(int(defs.size()), c.columns);
            // one contiguous line layout: each column starts where the one before ends
            int pos = c.lineStart;
            for (const TDSTxtDef& d : defs) {
                EXPECT_EQ(d.Position, pos) << d.DataField;
                pos += d.Length;
            }
            EXPECT_EQ(pos, c.lineEnd);

            auto t = p_VytvorDatovouTabulku(c.index, ds2012);
            EXPECT_EQ(t->objectName(), QString::fromLatin1(c.name));
            EXPECT_EQ(NazevDatoveTabulky(c.index), QString::fromLatin1(c.name));
            ASSERT_TRUE(t->Active());
            const QStringList extra = QString::fromLatin1(c.extra).split(';', Qt::SkipEmptyParts);
            ASSERT_EQ(t->FieldCount(), c.columns + extra.size());
            for (int i = 0; i < c.columns; ++i) {
                const TField* f = t->Fields(i);
                EXPECT_EQ(f->FieldName(), QString::fromLatin1(defs[size_t(i)].DataField));
                EXPECT_EQ(f->DataType(), defs[size_t(i)].DataType);
                EXPECT_FALSE(f->Required());
                if (f->DataType() == ftString && f->FieldName() != "ODP_KTG") {
                    EXPECT_EQ(f->Size(), defs[size_t(i)].Length) << f->FieldName().toStdString();
                }
            }
            for (int i = 0; i < extra.size(); ++i)
                EXPECT_EQ(t->Fields(c.columns + i)->FieldName(), extra[i]);
            const QString idx = QString::fromLatin1(c.index_);
            EXPECT_EQ(t->IndexName(), idx.isEmpty() ? QString() : QStringLiteral("idxHlas"));
            if (!idx.isEmpty()) {
                EXPECT_EQ(t->IndexDefs().Items(t->IndexDefs().IndexOf("idxHlas")).Fields(), idx);
            }
        }
    }
}

TEST(TabulkyCtecky, SizesAndTypesThatCarryMeaning)
{
    auto odp = p_VytvorDatovouTabulku(tblOdpad, false);
    odp->Append();
    odp->FieldByName("ODP_KTG")->SetAsString("N/O"); // one character in the file, three in the table
    odp->FieldByName("ODP_TXT")->SetAsString(QString(600, 'x'));
    odp->Post();
    EXPECT_EQ(odp->FieldByName("ODP_KTG")->AsString(), "N/O");
    EXPECT_EQ(odp->FieldByName("ODP_TXT")->AsString().size(), 500);
    EXPECT_EQ(p_VytvorDatovouTabulku(tblOdpadAv, false)->FieldByName("ODP_TXT")->Size(), 200);
    EXPECT_EQ(p_VytvorDatovouTabulku(tblFirma, false)->FieldByName("FIR_PARTNERINDEX")->DataType(), ftLargeint);

    // the landfill capacities: floats for DS2012 files, large integers for envelopes
    auto ds = p_VytvorDatovouTabulku(tblSkladka, true);
    auto obalka = p_VytvorDatovouTabulku(tblSkladka, false);
    for (const char* f : {"SKA_KAPPROJ1", "SKA_KAPVOLNO", "SKA_KAPPLAN3"}) {
        EXPECT_EQ(ds->FieldByName(f)->DataType(), ftFloat) << f;
        EXPECT_EQ(obalka->FieldByName(f)->DataType(), ftLargeint) << f;
    }
    ds->Append();
    ds->FieldByName("SKA_KAPVOLN1")->SetAsString("12.5");
    ds->Post();
    EXPECT_DOUBLE_EQ(ds->FieldByName("SKA_KAPVOLN1")->AsFloat(), 12.5);
    EXPECT_EQ(ds->FieldByName("SKA_FINREZ")->DataType(), ftFloat);
    EXPECT_EQ(obalka->FieldByName("SKA_FINREZ")->DataType(), ftFloat);
}

TEST(TabulkyCtecky, IndexOutOfRangeRaises)
{
    for (int i : {-1, 9, 255}) {
        try {
            p_VytvorDatovouTabulku(i, false);
            ADD_FAILURE() << i;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Chyba při vytváření datové tabulky!"));
        }
    }
    EXPECT_TRUE(TxtDefTabulky(9, false).empty());
    EXPECT_TRUE(NazevDatoveTabulky(9).isEmpty());
}

TEST(TabulkyCtecky, NumberingFollowsTheIndexOrder)
{
    auto t = p_VytvorDatovouTabulku(tblOdpad, false);
    // added out of order; the index puts 170101 twice before 170201
    const char* rows[][3] = {{"170201", "O", "AN3"}, {"170101", "O", "AN3"}, {"170101", "O", "A00"}, {"", "O", "A00"}};
    for (auto& r : rows) {
        t->Append();
        t->FieldByName("ODP_KOD")->SetAsString(r[0]);
        t->FieldByName("ODP_KTG")->SetAsString(r[1]);
        t->FieldByName("ODP_ZPNAKL")->SetAsString(r[2]);
        t->Post();
    }
    p_OdpadyPoradi(*t);
    QStringList seen;
    for (t->First(); !t->Eof(); t->Next())
        seen << t->FieldByName("ODP_KOD")->AsString() + "=" + t->FieldByName("ODP_PORADI")->AsString();
    // a row without a code starts nothing
    EXPECT_EQ(seen, QStringList({"=", "170101=1", "170101=", "170201=2"}));
}

} // namespace
