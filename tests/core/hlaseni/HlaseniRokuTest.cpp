// The shared report-data helpers of every schema year: the one rule for finding children by
// name, the tolerant value readers, coordinates, tables that keep whole texts, and the
// partner lists and descriptions.
#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

using H = THlaseniRoku;

// Parses the given text once and keeps the document as a member, so root points into a document
// this fixture owns and is valid only while the fixture lives.
struct Xml
{
    explicit Xml(const QString& pXml)
    {
        document.LoadFromXML(pXml.toUtf8());
        root = document.DocumentElement();
    }
    TXMLDocument document;
    IXMLNode* root = nullptr;
};

// Turns a list of found nodes into their texts, in the same order, so a whole lookup result can be
// compared against one expected list.
QStringList Nazvy(const std::vector<IXMLNode*>& pUzly)
{
    QStringList nazvy;
    for (IXMLNode* uzel : pUzly)
        nazvy << H::p_Text(uzel);
    return nazvy;
}

TEST(HlaseniRoku, OneRuleFindsChildrenByNameWithoutCreatingThem)
{
    // The leading text node, the name "jina" and the three spellings of "sekce" check that only
    // element children count and that names match without regard to case.
    Xml f(QStringLiteral("<r>text<Sekce>1</Sekce><sekce>2</sekce><jina>3</jina><SEKCE>4</SEKCE>"
                         "<a><b><c>hloubka</c></b></a></r>"));
    // Counted before any lookup and compared at the end, so that neither the found names nor the
    // failed path or missing name add a child to the root.
    const int deti = f.root->ChildNodes().Count();
    // p_Dite gives the first match in document order: "Sekce" with text 1 comes before "sekce"
    // with text 2.
    EXPECT_EQ(H::p_Text(H::p_Dite(f.root, QStringLiteral("sekce"))), QStringLiteral("1"));
    // p_Deti keeps document order and skips "jina", so the texts are 1, 2 and 4.
    EXPECT_EQ(Nazvy(H::p_Deti(f.root, QStringLiteral("sekce"))), QStringList({"1", "2", "4"}));
    EXPECT_TRUE(H::p_Deti(nullptr, QStringLiteral("sekce")).empty());
    // Each path segment is matched without regard to case at its own level, so "A/b/C" reaches the
    // innermost element.
    EXPECT_EQ(H::p_Text(H::p_Cesta(f.root, QStringLiteral("A/b/C"))), QStringLiteral("hloubka"));
    // An empty path gives back the start node itself, while one unknown segment, as "x" below,
    // makes the whole path null.
    EXPECT_EQ(H::p_Cesta(f.root, QString()), f.root);
    EXPECT_EQ(H::p_Cesta(f.root, QStringLiteral("a/x/c")), nullptr);
    EXPECT_EQ(H::p_Cesta(nullptr, QStringLiteral("a")), nullptr);
    EXPECT_FALSE(H::p_MaPotomka(f.root, QStringLiteral("chybi")));
    EXPECT_EQ(H::p_Hodnota(f.root, QStringLiteral("JINA")), QStringLiteral("3"));
    EXPECT_EQ(f.root->ChildNodes().Count(), deti);
}

TEST(HlaseniRoku, WholeNumbersAndYesNoNeverRaise)
{
    // The texts cover leading zeros, a letter before a digit, an empty element and spaces around
    // digits.
    Xml f(QStringLiteral("<r><a>0042</a><b>x1</b><c/><d>true</d><e>0</e><f>snad</f><g> 7 </g></r>"));
    // Whole-number text drops leading zeros and surrounding spaces (0042 becomes 42, " 7 " becomes
    // 7), keeps non-numeric text as it is, and gives empty text for an empty or missing element.
    const std::pair<const char*, const char*> cisla[] = {{"a", "42"}, {"b", "x1"}, {"c", ""}, {"chybi", ""}, {"g", "7"}};
    for (const auto& [nazev, text] : cisla)
        EXPECT_EQ(H::p_CeleCisloText(f.root, QString::fromLatin1(nazev)), QString::fromLatin1(text)) << nazev;
    // "true" reads as ANO and "0" as NE; any other word, an empty element or a missing one gives
    // empty text, and p_Ano is true only where p_AnoNe gives ANO.
    const std::pair<const char*, const char*> anoNe[] = {{"d", "ANO"}, {"e", "NE"}, {"f", ""}, {"c", ""}, {"chybi", ""}};
    for (const auto& [nazev, text] : anoNe) {
        EXPECT_EQ(H::p_AnoNe(f.root, QString::fromLatin1(nazev)), QString::fromLatin1(text)) << nazev;
        EXPECT_EQ(H::p_Ano(f.root, QString::fromLatin1(nazev)), qstrcmp(text, "ANO") == 0) << nazev;
    }
}

TEST(HlaseniRoku, CoordinateTextReadsEmptyPartsAsZero)
{
    Xml f(QStringLiteral("<r><a><degrees>49</degrees><minutes>5</minutes><seconds>12.3</seconds></a><b/>"
                         "<c><degrees>16</degrees><seconds></seconds></c></r>"));
    // Each missing or empty part counts as 0: "c" has degrees but no minutes and empty seconds, so
    // it gives 16° 0' 0''. A missing child reaches the reader as null and gives all zeros too.
    const std::pair<const char*, const char*> pripady[] = {
        {"a", "49° 5' 12.3''"}, {"b", "0° 0' 0''"}, {"c", "16° 0' 0''"}, {"chybi", "0° 0' 0''"}};
    for (const auto& [nazev, text] : pripady)
        EXPECT_EQ(H::p_VratSouradniceText(H::p_Dite(f.root, QString::fromLatin1(nazev))),
                  H::QuotedStr(QString::fromUtf8(text)))
            << nazev;
}

TEST(HlaseniRoku, TablesKeepWholeTexts)
{
    // The caller owns the new table, hence the unique_ptr.
    std::unique_ptr<TClientDataSet> t(H::p_NovaTabulka({QStringLiteral("NAZEV"), QStringLiteral("KOD")}));
    // Twelve characters repeated 40 times make 480, long enough that a short fixed-size string
    // column would cut them; the read-back must equal the whole text.
    const QString dlouhy = QStringLiteral("Sběrný dvůr ").repeated(40);
    t->Append();
    t->FieldByName(QStringLiteral("NAZEV"))->SetAsString(dlouhy);
    t->FieldByName(QStringLiteral("KOD"))->SetAsString(QStringLiteral("R12345"));
    t->Post();
    t->First();
    EXPECT_EQ(t->FieldByName(QStringLiteral("NAZEV"))->AsString(), dlouhy);
    EXPECT_EQ(t->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("R12345"));
}

// One partner list, described by the tables of three form families.
TEST(PartneriHlaseni, DescriptionsByKindAndFamily)
{
    Xml f(QStringLiteral(
        "<sekce>"
        "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>25596641</ic><nazev>Sběr a.s.</nazev>"
        "<icz><icz>CZA001</icz></icz><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
        "<cisloOrientacni>3a</cisloOrientacni><obecNazev>Praha</obecNazev><psc>011000</psc><iczuj>554782</iczuj>"
        "</subjekt></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>1</partnerIndex><partner><obec><nazev>Druhý se stejným indexem</nazev></obec>"
        "</partner></partnerSeq>"
        "<partnerSeq><partnerIndex> 2 </partnerIndex><partner><zahranicniSubjekt><statKod>AT</statKod>"
        "<statNazev>Rakousko</statNazev></zahranicniSubjekt></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>3</partnerIndex><partner><obec><ic>283924</ic><nazev>Obec Lhota</nazev>"
        "<obecNazev>Lhota</obecNazev></obec></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>4</partnerIndex><partner><obcanObce><obecNazev>Brno</obecNazev>"
        "<iczuj>582786</iczuj></obcanObce></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>x</partnerIndex><partner><obec><nazev>Bez indexu</nazev></obec></partner>"
        "</partnerSeq></sekce>"));
    using namespace PartneriHlaseni;
    // Built from the section element and the name of its repeated entries; the two entries with
    // index 1, the spaced " 2 " and the non-numeric "x" test how indexes are read.
    const TPartneri partneri(f.root, QStringLiteral("partnerSeq"));
    // Each case pairs an index text and a description family, held by reference to the table the
    // family function returns, with the expected text; "02" and " 2 " both find index 2.
    const struct
    {
        const char* index;
        const TPopisPartneru& popis;
        const char* text;
    } pripady[] = {
        // The first entry of an index wins.
        {"1", PopisVyroby(), "(Firma) 25596641, CZA001, Sběr a.s., Dlouhá 12/3a, Praha, 011000, 554782"},
        {"1", PopisZpetnehoOdberu(), "(Firma) 25596641, Sběr a.s., CZA001, Dlouhá, 12/3a, 011000, Praha, 554782"},
        // Post code and municipality code as whole numbers.
        {"1", PopisBaterii(), "(Firma) 25596641, Sběr a.s., CZA001, Dlouhá, 12/3a, 11000, Praha, 554782"},
        {"2", PopisVyroby(), "(Zahraniční subjekt) AT Rakousko"},
        {"02", PopisBaterii(), "(Zahraniční subjekt) AT Rakousko"},
        // Empty parts leave no separators behind, also at the end.
        {"3", PopisVyroby(), "(Obec) 283924, Obec Lhota, Lhota"},
        {"3", PopisObce(), "283924, Obec Lhota, Lhota"},
        {"4", PopisVyroby(), "(Občané obce) Brno, 582786"},
        {"4", PopisZpetnehoOdberu(), "(Občan obce) Brno, 582786"},
        // A kind the family does not know, an unknown or no number.
        {"4", PopisBaterii(), ""},
        {"9", PopisVyroby(), ""},
        {"x", PopisVyroby(), ""},
        {"", PopisVyroby(), ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Popis(partneri, QString::fromLatin1(p.index), p.popis), QString::fromUtf8(p.text)) << p.index << p.text;
}

TEST(PartneriHlaseni, TidyingRules)
{
    using namespace PartneriHlaseni;
    const struct
    {
        // Each tidying function takes the text by value and returns the tidied text.
        QString (*cisteni)(QString);
        const char* vstup;
        const char* vystup;
    } pripady[] = {
        {VycistiKonce, "A, , B,,C ,  ", "A, B,C"},
        {VycistiOddelovace, "A, , B,,,C  D", "A, B,C D"},
        // A replacement that leaves a new ", ," behind is not merged further.
        {VycistiPrvni, "A, , , B,,,C", "A,  , B,C"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(p.cisteni(QString::fromUtf8(p.vstup)), QString::fromUtf8(p.vystup)) << p.vstup;
}

} // namespace
