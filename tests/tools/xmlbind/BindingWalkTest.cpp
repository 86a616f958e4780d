// The generic binding walk of the test support, on the test unit: what it finds in files that
// stray from a description, and the accessor faults it catches (through a hand-made class
// whose accessors give the wrong things).
#include "tests/support/BindingWalk.h"
#include "tests/tools/xmlbind/xbtest_unit.h"

#include "platform/xml/XmlBinding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& xml)
{
    const QString path = dir.filePath(QStringLiteral("walk.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(xml.toUtf8());
    return path;
}

TEST(BindingWalk, FindsWhatADescriptionDoesNotRead)
{
    struct Case
    {
        const char* Xml;
        QStringList Findings;
    };
    const Case cases[] = {
        // Every kind of member, items and lists interleaved, values as the kinds convert them.
        {"<zprava verze=\"3\"><hlavicka><rok>7</rok><cislo>-12</cislo><priznak>70000</priznak>"
         "<nulove>1</nulove><user-agent> a &amp; b </user-agent><jeDoplnene/><id><![CDATA[ ]]></id></hlavicka>"
         "<radky typ=\"t\"><radek><kod>1</kod></radek><radek><kod>2</kod></radek></radky>"
         "<poznamka>p</poznamka><polozka><kod>a</kod></polozka><poznamka>q</poznamka>"
         "<polozka><kod>b</kod></polozka></zprava>",
         {}},
        {"<zprava verze=\"1\" navic=\"x\"><hlavicka><neznamy/></hlavicka><cizi>1</cizi>"
         "<radky><jine/><radek><kod>1</kod></radek></radky></zprava>",
         {"/zprava/@navic: not in the binding", "/zprava/hlavicka/neznamy: not in the binding",
          "/zprava/cizi: not in the binding", "/zprava/radky/jine: not in the binding"}},
        {"<zprava><hlavicka><rok>1</rok><rok>2</rok></hlavicka><hlavicka/></zprava>",
         {"/zprava/hlavicka[1]/rok[2]: repeated, the binding reads the first only",
          "/zprava/hlavicka[2]: repeated, the binding reads the first only"}},
        {"<zprava><hlavicka><rok>abc</rok><cislo/><user-agent>a<b/>c</user-agent></hlavicka></zprava>",
         {"/zprava/hlavicka/rok: fails: Could not convert variant of type (String) into type (Int64)",
          "/zprava/hlavicka/cislo: fails: Could not convert variant of type (Null) into type (Integer)",
          "/zprava/hlavicka/user-agent: fails: Element \"user-agent\" does not contain a single text node",
          "/zprava/hlavicka/user-agent/b: not in the binding"}},
        // A presence element holds nothing the binding reads.
        {"<zprava><hlavicka><jeDoplnene a=\"1\"><x/></jeDoplnene></hlavicka></zprava>",
         {"/zprava/hlavicka/jeDoplnene/@a: not in the binding", "/zprava/hlavicka/jeDoplnene/x: not in the binding"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Xml);
        QTemporaryDir dir;
        const QStringList findings =
            WalkBindingOfFile(WriteFile(dir, QString::fromUtf8(c.Xml)), "zprava", xbtest_unit::TXMLZprava::Class);
        EXPECT_EQ(findings.join(QLatin1Char('\n')).toStdString(), c.Findings.join(QLatin1Char('\n')).toStdString());
    }
}

// A class whose accessors misbehave: "a" gives its own node instead of the child, "t" a
// wrong text, "l" no list, "n" a list that counts none of the file's items.
void Misbehave(IXMLNode* node, int member, int, TXMLReached& out)
{
    switch (member) {
    case 0:
        out.Node = node;
        break;
    case 1:
        out.Text = QStringLiteral("jinak");
        break;
    case 2:
        out.Node = node;
        break;
    case 3:
        out.Node = node->ChildNodes().FindNode(QStringLiteral("n"));
        break;
    }
}

void NoItems(IXMLNode*, int, int, TXMLReached&) {}

// Whether a file shows every member of its form: each member of each class the root reaches
// must stand in some element of that class.
TEST(BindingWalk, NamesTheMembersAFileNeverFills)
{
    struct Case
    {
        const char* Xml;
        QStringList Lacking;
    };
    const char* full = "<zprava verze=\"3\"><hlavicka><rok>7</rok><cislo>-12</cislo><priznak>7</priznak>"
                       "<nulove>1</nulove><user-agent>a</user-agent><jeDoplnene/><id>x</id></hlavicka>"
                       "<radky typ=\"t\"><radek><kod>1</kod></radek></radky><poznamka>p</poznamka>"
                       "<polozka><kod>b</kod></polozka>%1</zprava>";
    const Case cases[] = {
        // Without the signature: its tag is named, not the members of its classes.
        {"", {"/zprava/podpis: never in the file"}},
        // The members of one class may be spread over several of its elements.
        {"<polozka/><hlavicka/>", {"/zprava/podpis: never in the file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Xml);
        TXMLDocument doc;
        doc.LoadFromXML(QString::fromUtf8(full).arg(QString::fromUtf8(c.Xml)));
        IXMLNode* root = doc.GetDocBinding(QStringLiteral("zprava"), xbtest_unit::TXMLZprava::Class);
        EXPECT_EQ(MembersTheFileLacks(root).join(QLatin1Char('\n')).toStdString(),
                  c.Lacking.join(QLatin1Char('\n')).toStdString());
    }
    TXMLDocument sparse;
    sparse.LoadFromXML(QStringLiteral("<zprava><hlavicka><rok>1</rok></hlavicka><radky><radek/></radky></zprava>"));
    const QStringList lacking =
        MembersTheFileLacks(sparse.GetDocBinding(QStringLiteral("zprava"), xbtest_unit::TXMLZprava::Class));
    EXPECT_EQ(lacking.join(QLatin1Char('\n')).toStdString(),
              "/zprava/@verze: never in the file\n/zprava/poznamka: never in the file\n"
              "/zprava/podpis: never in the file\n/zprava/polozka: never in the file\n"
              "/zprava/hlavicka/cislo: never in the file\n/zprava/hlavicka/priznak: never in the file\n"
              "/zprava/hlavicka/nulove: never in the file\n/zprava/hlavicka/user-agent: never in the file\n"
              "/zprava/hlavicka/jeDoplnene: never in the file\n/zprava/hlavicka/id: never in the file\n"
              "/zprava/radky/@typ: never in the file\n/zprava/polozka/kod: never in the file");

    // Read together with a file that holds most of the rest, only what neither holds is lacking:
    // the signature and the code of an item (neither file's "radek" or "polozka" has one).
    TXMLDocument rest;
    rest.LoadFromXML(QStringLiteral("<zprava verze=\"3\"><hlavicka><cislo>-1</cislo><priznak>1</priznak><nulove>0</nulove>"
                                    "<user-agent>a</user-agent><jeDoplnene/><id>x</id></hlavicka><radky typ=\"t\"/>"
                                    "<poznamka>p</poznamka><polozka/></zprava>"));
    const QList<IXMLNode*> roots = {sparse.GetDocBinding(QStringLiteral("zprava"), xbtest_unit::TXMLZprava::Class),
                                    rest.GetDocBinding(QStringLiteral("zprava"), xbtest_unit::TXMLZprava::Class)};
    EXPECT_EQ(MembersTheFilesLack(roots).join(QLatin1Char('\n')).toStdString(),
              "/zprava/podpis: never in the file\n/zprava/polozka/kod: never in the file");
}

// Several example files of one form together: a member counts when any of them fills it, and
// a file that cannot be read is named.
TEST(BindingWalk, NamesTheMembersNoFileOfTheCasesFills)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const char* xml) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        file.open(QIODevice::WriteOnly);
        file.write(xml);
    };
    write("a.xml", "<zprava verze=\"3\"><hlavicka><rok>7</rok><cislo>-12</cislo><priznak>7</priznak></hlavicka>"
                   "<radky typ=\"t\"><radek><kod>1</kod></radek></radky><poznamka>p</poznamka></zprava>");
    write("b.xml", "<zprava><hlavicka><nulove>1</nulove><user-agent>a</user-agent><jeDoplnene/></hlavicka>"
                   "<polozka><kod>b</kod></polozka></zprava>");
    write("c.xml", "<zprava><hlavicka>");
    const TXMLNodeClass& root = xbtest_unit::TXMLZprava::Class;
    const std::vector<TBindingWalkCase> two = {{"a.xml", "zprava", root, {}}, {"b.xml", "zprava", root, {}}};
    EXPECT_EQ(MembersTheCasesLack(dir.path(), two).join(QLatin1Char('\n')).toStdString(),
              "/zprava/podpis: never in the file\n/zprava/hlavicka/id: never in the file");
    const std::vector<TBindingWalkCase> one = {{"b.xml", "zprava", root, {}}};
    EXPECT_EQ(MembersTheCasesLack(dir.path(), one).join(QLatin1Char('\n')).toStdString(),
              "/zprava/@verze: never in the file\n/zprava/radky: never in the file\n"
              "/zprava/poznamka: never in the file\n/zprava/podpis: never in the file\n"
              "/zprava/hlavicka/rok: never in the file\n/zprava/hlavicka/cislo: never in the file\n"
              "/zprava/hlavicka/priznak: never in the file\n/zprava/hlavicka/id: never in the file");
    const std::vector<TBindingWalkCase> broken = {{"a.xml", "zprava", root, {}}, {"c.xml", "zprava", root, {}}};
    const QStringList findings = MembersTheCasesLack(dir.path(), broken);
    ASSERT_FALSE(findings.isEmpty());
    EXPECT_TRUE(findings.first().startsWith(dir.filePath(QStringLiteral("c.xml")) + QStringLiteral(": ")))
        << findings.first().toStdString();
}

TEST(BindingWalk, CatchesAccessorsThatReadTheWrongThing)
{
    static const TXMLMember listMembers[] = {{nullptr, TXMLMemberKind::ClassItems}};
    static const TXMLNodeClass listClass = {&XmlNew<TXMLNodeCollection>, nullptr, 0, nullptr, nullptr,
                                            listMembers, 1, &NoItems};
    static const TXMLMember members[] = {{"a", TXMLMemberKind::Child},
                                         {"t", TXMLMemberKind::Text},
                                         {"l", TXMLMemberKind::List},
                                         {"n", TXMLMemberKind::List}};
    static const TXMLChildClass children[] = {{"n", &listClass}};
    static const TXMLNodeClass hostClass = {&XmlNew<TXMLNode>, children, 1, nullptr, nullptr, members, 4, &Misbehave};

    QTemporaryDir dir;
    const QString file = WriteFile(dir, QStringLiteral("<r><a/><t>text</t><l/><n/></r>"));
    TXMLDocument doc;
    doc.SetFileName(file);
    IXMLNode* root = doc.GetDocBinding(QStringLiteral("r"), hostClass);
    EXPECT_EQ(WalkBinding(root, file).join(QLatin1Char('\n')).toStdString(),
              "/r/a: the accessor reaches another element\n"
              "/r/t: reads \"jinak\", the file holds \"text\"\n"
              "/r/l: the accessor gives no list\n"
              "/r/n: the list counts 0, the file holds 1");
}

} // namespace
