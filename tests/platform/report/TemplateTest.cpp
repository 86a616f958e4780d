// The template format: its constructs for repetition and whitespace, and the faults it
// reports with their place.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The casts are unchecked: the named object must exist and be a view (for MemoText, a memo), or
// the result is undefined.
const TfrxView* View(const TfrxReport& r, const char* name)
{
    return static_cast<const TfrxView*>(r.FindObject(QString::fromUtf8(name)));
}

QString MemoText(const TfrxReport& r, const char* name)
{
    return static_cast<const TfrxMemoView*>(r.FindObject(QString::fromUtf8(name)))->Text();
}

} // namespace

TEST(ReportTemplate, RepetitionConstructs)
{
    TfrxReport r;
    // The 'mat' list has two keys, and only PlastyPET has a label; 'sl' lists its three keys as
    // plain words.
    LoadTemplate(r, "<list name='mat'><item key='Sklo'/><item key='PlastyPET' label='PET'/></list>"
        "<list name='sl'>Vyroba Dovoz Vyvoz</list>"
        "<variables><category name='Page 2 {mat}'><vars>p2_{mat}{sl}</vars></category></variables>"
        "<page name='Page1'><reportTitle height='100'>"
        "<grid name='g' x='10' y='20' rows='mat' cols='sl' colWidths='10 20 30' rowHeights='5' text='[p2_{row}{col}]' align='right'/>"
        "<grid name='lbl{row#}' x='0' y='20' rows='mat' cols='#1' colWidths='10' rowHeights='5' text='{row.label}'/>"
        "<boxes name='memIco' x='50' y='40' w='4' h='5' count='3' var='p1_Ico' gap='1'/>"
        "<boxes name='memDat' x='50' y='50' w='4' h='5' chars='1 2 9 10' field='ds.DATUM'/>"
        "<block x='100' y='60'><memo name='inBlock' x='1' y='2' w='3' h='4'>b</memo>"
        "<repeat list='#3' dy='6'><memo name='rep{n}' x='0' y='0' w='3' h='4'>Příloha {n}: [Tab8_Priloha{n}_soubor]</memo></repeat>"
        "</block>"
        "</reportTitle></page>");
    // Categories per key, variables per key and suffix, in order.
    EXPECT_EQ(r.Variables().CategoriesList(), QStringList({" Page 2 Sklo", " Page 2 PlastyPET"}));
    // Variables expand to each mat key joined with each sl word, in list order. Categories appear
    // one per key, written with a leading space as shown.
    EXPECT_EQ(r.Variables().VariablesList(" Page 2 PlastyPET"),
              QStringList({"p2_PlastyPETVyroba", "p2_PlastyPETDovoz", "p2_PlastyPETVyvoz"}));
    // Grid cells: named by row and column, placed by the column widths and row heights.
    const TfrxView* cell = View(r, "g_PlastyPET_Vyvoz");
    ASSERT_NE(cell, nullptr);
    // Vyvoz is the third column: x 10 plus widths 10 and 20 gives 40, width 30. PlastyPET is the
    // second row: y 20 plus one row of 5 gives 25.
    EXPECT_DOUBLE_EQ(cell->Left(), 10 + 10 + 20);
    EXPECT_DOUBLE_EQ(cell->Top(), 25);
    EXPECT_DOUBLE_EQ(cell->Width(), 30);
    EXPECT_EQ(MemoText(r, "g_PlastyPET_Vyvoz"), "[p2_PlastyPETVyvoz]");
    EXPECT_EQ(static_cast<const TfrxMemoView*>(cell)->hAlign, TfrxHAlign::Right);
    // The grid sets no frame attribute, yet its cells have all four sides framed.
    EXPECT_EQ(static_cast<const TfrxMemoView*>(cell)->frame.sides, ftAll);
    // {row#} is the 1-based row index. {row.label} falls back to the key where no label is given,
    // so Sklo prints its key.
    EXPECT_EQ(MemoText(r, "lbl2"), "PET");
    EXPECT_EQ(MemoText(r, "lbl1"), "Sklo");
    // Character boxes: one-character expressions, side by side, and for counted boxes a
    // field over the row for a longer value.
    EXPECT_EQ(MemoText(r, "memIco3"), "[Copy(<p1_Ico>,3,1)]");
    EXPECT_EQ(MemoText(r, "memIcoCele"), "[<p1_Ico>]");
    // Three boxes of width 4 and two gaps of 1: 12 + 2 = 14.
    EXPECT_DOUBLE_EQ(View(r, "memIcoCele")->Width(), 3 * 4 + 2 * 1);
    // Each box steps by its width plus the gap, so the third is at 50 + 2×(4+1) = 60.
    EXPECT_DOUBLE_EQ(View(r, "memIco3")->Left(), 50 + 2 * 5);
    // chars picks character positions, so the third box takes character 9; a field reference is
    // written as <ds."DATUM">.
    EXPECT_EQ(MemoText(r, "memDat3"), "[Copy(<ds.\"DATUM\">,9,1)]");
    // Four positions give only memDat1 to memDat4.
    EXPECT_EQ(r.FindObject("memDat5"), nullptr);
    // Blocks move what they hold; repeats place copies.
    EXPECT_DOUBLE_EQ(View(r, "inBlock")->Left(), 101);
    // '#3' repeats for n = 1..3, each copy moved dy 6 further down: 60 + 2×6 = 72 for the third.
    EXPECT_DOUBLE_EQ(View(r, "rep3")->Top(), 60 + 12);
    // {n} is replaced in the plain text and inside the bracketed expression alike.
    EXPECT_EQ(MemoText(r, "rep2"), "Příloha 2: [Tab8_Priloha2_soubor]");
}

TEST(ReportTemplate, TextContentAndStyles)
{
    TfrxReport r;
    // 'default' applies to memos without a style, so b gets size 8. h2 inherits bold and centring
    // from h and overrides the size with 12.
    LoadTemplate(r, "<style name='default' size='8'/><style name='h' bold='true' align='center'/>"
        "<style name='h2' base='h' size='12'/>"
        "<page name='Page1' orientation='landscape' margins='5 6 7 8'><reportTitle height='50'>"
        "<memo name='a' x='0' y='0' w='50' h='5' style='h2'>\n   Zpětně\n   <br/>  odebráno  </memo>"
        "<memo name='b' x='0' y='5' w='50' h='5' space='preserve'>  a  b  </memo>"
        "<memo name='c' x='0' y='10' w='50' h='5'>U<sub>x</sub> a <b>tučně</b></memo>"
        "<memo name='d' x='0' y='15' w='50' h='5' text='[p1_Rok]' size='10' align='left'/>"
        "</reportTitle></page>");
    auto memo = [&](const char* n) { return static_cast<const TfrxMemoView*>(r.FindObject(n)); };
    // Each content line is trimmed and the source line breaks are dropped; only <br/> yields a
    // newline.
    EXPECT_EQ(memo("a")->Text(), "Zpětně\nodebráno");
    EXPECT_EQ(memo("a")->font.size, 12);
    EXPECT_TRUE(memo("a")->font.bold);
    EXPECT_EQ(memo("a")->hAlign, TfrxHAlign::Center);
    // space='preserve' keeps the content exactly, with leading, trailing and doubled spaces.
    EXPECT_EQ(memo("b")->Text(), "  a  b  ");
    EXPECT_EQ(memo("b")->font.size, 8);
    // <sub> and <b> stay as tags in the text, and their presence turns on HTML tags for the memo.
    EXPECT_EQ(memo("c")->Text(), "U<sub>x</sub> a <b>tučně</b>");
    EXPECT_TRUE(memo("c")->AllowHTMLTags());
    EXPECT_EQ(memo("d")->Text(), "[p1_Rok]");
    // The page is named Page1, so this lowercase look-up succeeding shows that page names match
    // without regard to case.
    const auto* page = r.FindPage("page1");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->landscape);
    // Of the four margins, the first is left and the fourth is bottom.
    EXPECT_DOUBLE_EQ(page->leftMargin, 5);
    EXPECT_DOUBLE_EQ(page->bottomMargin, 8);
}

TEST(ReportTemplate, FaultsNameTheirPlace)
{
    struct Bad
    {
        const char* xml;
        const char* message;
    };
    // Each case must throw EReportError whose message holds the given fragment and the source name
    // test.xml.
    const Bad cases[] = {
        {"<page name='P'><reportTitle height='5'><memo x='0' y='0' w='1' h='1' colour='red'/></reportTitle></page>",
         "nemá atribut \"colour\""},
        {"<page name='P'><reportTitle height='5'><memo x='0' y='0' w='1'/></reportTitle></page>", "potřebuje atribut \"h\""},
        {"<page name='P'><reportTitle height='pět'/></page>", "není číslo"},
        {"<page name='P'><table/></page>", "neznámý prvek <table>"},
        {"<page name='P'/><page name='p'/>", "je v šabloně dvakrát"},
        {"<page name='P'><reportTitle height='5'><memo style='x' x='0' y='0' w='1' h='1'/></reportTitle></page>",
         "neznámý styl \"x\""},
        {"<page name='P'><reportTitle height='5'><grid rows='nic' cols='#1' colWidths='1' rowHeights='1' x='0' y='0'/></reportTitle></page>",
         "neznámý seznam \"nic\""},
        {"<list name='a'>x y</list><page name='P'><reportTitle height='5'><grid rows='a' cols='#3' colWidths='1 2' rowHeights='1' x='0' y='0'/></reportTitle></page>",
         "colWidths"},
        {"<variables><var name='a'/><var name='A'/></variables>", "deklarována dvakrát"},
        {"<variables><vars>p_{nic}</vars></variables>", "neznámý seznam \"nic\""},
        {"<page name='P'><reportTitle height='5'><subreport x='0' y='0' w='1' h='1' page='Nikde'/></reportTitle></page>",
         "neexistující stránku \"Nikde\""},
        {"<page name='P'><reportTitle height='5'><picture x='0' y='0' w='1' h='1' src='/etc/passwd'/></reportTitle></page>",
         "ze zdrojů programu"},
        {"<page name='P'><reportTitle height='5'><memo x='0' y='0' w='1' h='1'>a <font>b</font></memo></reportTitle></page>",
         "smí být jen <br/>"},
        {"<page name='P' orientation='sideways'/>", "orientace"},
        {"<page name='P'><reportTitle height='5'><memo x='0' y='0' w='1' h='1' align='middle'/></reportTitle></page>",
         "align musí být"},
        {"<page name='P'><reportTitle height='5'><boxes x='0' y='0' w='1' h='1' count='2'/></reportTitle></page>",
         "var a field"},
        {"<page name='P'><reportTitle height='5'><memo x='0' y='0' w='1' h='1'>a</b></memo></reportTitle></page>",
         "chybné XML"},
    };
    for (const Bad& bad : cases) {
        TfrxReport r;
        try {
            LoadTemplate(r, QString::fromUtf8(bad.xml));
            ADD_FAILURE() << "loaded: " << bad.xml;
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(bad.message))) << e.what();
            EXPECT_TRUE(e.Message().contains("test.xml")) << e.what();
            EXPECT_EQ(r.PagesCount(), 1);   // a failed load leaves an empty report
        }
    }
}

// A document type declaration with an internal entity must be refused rather than expanded.
TEST(ReportTemplate, RefusesDtdAndEntities)
{
    TfrxReport r;
    const char* xml = "<?xml version='1.0'?><!DOCTYPE report [<!ENTITY a 'aaaaaaaaaa'>]>"
                      "<report><page name='P'><reportTitle height='5'><memo x='0' y='0' w='1' h='1'>&a;</memo></reportTitle></page></report>";
    EXPECT_THROW(r.LoadFromText(xml, "dtd.xml"), EReportError);
    // A missing file throws as well; it does not leave an empty report.
    EXPECT_THROW(r.LoadFromFile("/nonexistent/template.xml"), EReportError);
}
