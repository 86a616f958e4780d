// Template data modules loaded from resources, and the program's datasets as report tables.
#include "ReportTestSupport.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/report/ReportDataModule.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds an opened in-memory table with one string field of size 200 per name, in the order given.
TClientDataSet* NewTable(const QStringList& fields)
{
    auto* table = new TClientDataSet();
    for (const QString& f : fields)
        table->FieldDefs().Add(f, ftString, 200);
    table->CreateDataSet();
    return table;
}

// Sets fields by position, so values must follow the order of the names given to NewTable.
void AddRow(TClientDataSet* table, const QStringList& values)
{
    table->Append();
    for (int i = 0; i < values.size(); ++i)
        table->Fields(i)->SetAsString(values[i]);
    table->Post();
}

} // namespace

TEST(ReportDataModule, LoadsComponentsInDeclaredOrderFromResources)
{
    // A module name alone reads the module from the built-in resources, unlike the two-argument
    // form below that reads a folder under a given root.
    TReportDataModule module("TdmUkazka");
    module.Load();
    // Reports and datasets come back together, in the order the module declares them.
    EXPECT_EQ(module.ComponentNames(), QStringList({"frxSetSkupiny", "repUkazka", "frxSetOdpadyComp", "repPrazdna"}));
    // Report lookup ignores case: "REPUKAZKA" finds repUkazka.
    ASSERT_NE(module.Report("REPUKAZKA"), nullptr);
    EXPECT_EQ(module.Report("repUkazka")->Name(), "repUkazka");
    EXPECT_EQ(module.Report("repUkazka")->PagesCount(), 3);
    // Datasets are found by component name, and the user name can differ from it: frxSetOdpadyComp
    // carries frxSetOdpady.
    EXPECT_EQ(module.Dataset("frxSetOdpadyComp")->UserName(), "frxSetOdpady");
    // Every report reads every dataset of the module by user name.
    EXPECT_EQ(module.Report("repPrazdna")->FindDataset("FRXSETODPADY"), module.Dataset("frxSetOdpadyComp"));
    // An unknown name gives nullptr rather than throwing.
    EXPECT_EQ(module.Report("neni"), nullptr);

    // TakeReport hands the report to the caller and removes it from the module, so Report no
    // longer finds it and Reports drops from two to one.
    std::unique_ptr<TfrxReport> taken = module.TakeReport(module.Report("repPrazdna"));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(module.Report("repPrazdna"), nullptr);
    EXPECT_EQ(module.Reports().size(), 1u);

    TReportDataModule missing("TdmNeni");
    // A module without resources throws at Load, not at construction.
    EXPECT_THROW(missing.Load(), EReportError);
}

// A run shows one form of a module of many: a template is read when its report is first
// asked for, so a broken one fails only the run that needs it.
TEST(ReportDataModule, LoadsATemplateOnFirstUse)
{
    QTemporaryDir root;
    // Templates on disk live in a folder named after the module under the root passed to the
    // constructor.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("TdmLine")));
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(root.filePath(QStringLiteral("TdmLine/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // module.xml lists the components; each report's template is a separate file named after the
    // report.
    write(QStringLiteral("module.xml"), "<module><report name='repDobra'/><report name='repVadna'/>"
                                        "<dataset name='frxSet' userName='frxSet'/></module>");
    write(QStringLiteral("repDobra.xml"), "<report name='repDobra'><variables><var name='a'/></variables>"
                                          "<page name='Page1'/></report>");
    write(QStringLiteral("repVadna.xml"), "<report name='repVadna'><nic/></report>");

    TReportDataModule module(QStringLiteral("TdmLine"), root.path());
    // Load reads only module.xml, so it succeeds though repVadna.xml holds an element no template
    // uses.
    module.Load();
    EXPECT_EQ(module.ComponentNames(), QStringList({"repDobra", "repVadna", "frxSet"}));
    TfrxReport* dobra = module.Report(QStringLiteral("REPDOBRA"));
    ASSERT_NE(dobra, nullptr);
    EXPECT_EQ(dobra->Name(), "repDobra");
    EXPECT_TRUE(dobra->Variables().Contains(QStringLiteral("a")));
    EXPECT_EQ(dobra->FindDataset(QStringLiteral("frxSet")), module.Dataset(QStringLiteral("frxSet")));
    // A second lookup returns the same object, so the template is parsed once.
    EXPECT_EQ(module.Report(QStringLiteral("repDobra")), dobra);   // loaded once
    try {
        // Asking for the broken report throws, and the message names its template file.
        module.Report(QStringLiteral("repVadna"));
        ADD_FAILURE() << "a broken template loaded";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("repVadna.xml"))) << e.Message().toStdString();
    }
    // Reports needs every template, so it throws while one of them is broken.
    EXPECT_THROW(module.Reports(), EReportError);
    // A name absent from module.xml still gives nullptr after another report failed.
    EXPECT_EQ(module.Report(QStringLiteral("repNeni")), nullptr);
}

// A year that prints a form as another year does names that year's template: a file of a
// module folder beside its own, and nothing further away.
TEST(ReportDataModule, NamesATemplateOfASharedFolderBeside)
{
    QTemporaryDir root;
    for (const char* folder : {"TdmStary", "TdmNovy"})
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("TdmStary/repSpolecna.xml"), "<report name='repSpolecna'><variables><var name='a'/></variables>"
                                                      "<page name='Page1'/></report>");
    write(QStringLiteral("TdmNovy/module.xml"),
          "<module><report name='repNova' file='../TdmStary/repSpolecna.xml'/><dataset name='frxSet'/></module>");
    TReportDataModule module(QStringLiteral("TdmNovy"), root.path());
    module.Load();
    TfrxReport* report = module.Report(QStringLiteral("repNova"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Name(), "repNova");
    EXPECT_TRUE(report->Variables().Contains(QStringLiteral("a")));
    EXPECT_EQ(report->FindDataset(QStringLiteral("frxSet")), module.Dataset(QStringLiteral("frxSet")));

    // A module's folder is no place for another module's templates.
    write(QStringLiteral("TdmStary/module.xml"), "<module><report name='repSpolecna'/></module>");
    write(QStringLiteral("TdmNovy/module.xml"),
          "<module><report name='repNova' file='../TdmStary/repSpolecna.xml'/><dataset name='frxSet'/></module>");
    TReportDataModule cizi(QStringLiteral("TdmNovy"), root.path());
    EXPECT_THROW(cizi.Load(), EReportError);

    // Each form is refused at Load: a deeper climb, a round trip through a folder, a subfolder of
    // its own folder, absolute and resource paths, backslashes, a file directly under the root and
    // a dot-file.
    for (const char* file : {"../../TdmStary/repSpolecna.xml", "../TdmStary/../TdmStary/repSpolecna.xml", "TdmStary/x.xml",
                             "/tmp/x.xml", ":/reports/x.xml", "..\\TdmStary\\x.xml", "../x.xml", ".x.xml"}) {
        write(QStringLiteral("TdmNovy/module.xml"),
              QByteArray("<module><report name='repNova' file='") + file + QByteArray("'/></module>"));
        TReportDataModule refused(QStringLiteral("TdmNovy"), root.path());
        EXPECT_THROW(refused.Load(), EReportError) << file;
    }
}

TEST(ReportDataModule, PrintsClientDatasetsAndFreesEachAttachedOnce)
{
    // QPointer clears itself when its object is deleted, so the test can tell after the module is
    // gone whether the placeholder was freed.
    QPointer<TClientDataSet> placeholder, skupiny, odpady;
    QPointer<TDataSource> link;
    {
        TReportDataModule module("TdmUkazka");
        module.Load();
        // A placeholder without fields, not opened, on both components first...
        placeholder = new TClientDataSet();
        // One placeholder may sit on both components; the module must still free it only once.
        module.Dataset("frxSetSkupiny")->SetDataSet(placeholder);
        module.Dataset("frxSetOdpadyComp")->SetDataSet(placeholder);
        TfrxReport* report = module.Report("repUkazka");
        report->PrepareReport();
        // With an unopened table without fields, the group band prints nothing, so memSkupina is
        // absent from the prepared pages.
        EXPECT_EQ(FindItem(report->PreparedPages(), "memSkupina"), nullptr);

        // ...then real tables; the detail follows its master through its own link.
        skupiny = NewTable({"SKUPINA", "NAZEV"});
        AddRow(skupiny, {"1", "Velké"});
        AddRow(skupiny, {"2", "Malé"});
        odpady = NewTable({"SKUPINA", "KOD", "MNOZSTVI"});
        // The detail is indexed on SKUPINA, the field the master link below filters on.
        odpady->SetIndexFieldNames("SKUPINA");
        link = new TDataSource(skupiny);
        link->SetDataSet(skupiny);
        odpady->SetMasterSource(link);
        odpady->SetMasterFields("SKUPINA");
        // Each detail row carries its SKUPINA explicitly, matching one master row each.
        AddRow(odpady, {"1", "160211", "1,5"});
        skupiny->Next();
        AddRow(odpady, {"2", "200135", "2"});
        module.Dataset("frxSetSkupiny")->SetDataSet(skupiny);
        module.Dataset("frxSetOdpadyComp")->SetDataSet(odpady);
        // DataSet returns the attached table itself.
        EXPECT_EQ(module.Dataset("frxSetSkupiny")->DataSet(), skupiny.data());
        report->PrepareReport();
        EXPECT_EQ(TextsOf(report->PreparedPages(), "memSkupinaNazev"), QStringList({"Velké", "Malé"}));
        // Each group shows its single detail row, numbered from 1 within the group: "1. 160211"
        // under group 1 and "1. 200135" under group 2.
        EXPECT_EQ(TextsOf(report->PreparedPages(), "memKod"), QStringList({"1. 160211", "1. 200135"}));
        EXPECT_TRUE(skupiny->Active());   // tables are not closed after printing

        // The placeholder attached to both components is freed once; a table freed
        // elsewhere reads as an unopened one.
        module.Dataset("frxSetSkupiny")->SetDataSet(placeholder);
        module.Dataset("frxSetOdpadyComp")->SetDataSet(placeholder);
        // The test deletes the tables itself after detaching them, so the module must not free
        // them again when it is destroyed.
        delete skupiny.data();
        delete odpady.data();
        // Printing again after the deletions must work with the placeholder alone.
        report->PrepareReport();
    }
    // Destroying the module at the end of the block freed the placeholder.
    EXPECT_TRUE(placeholder.isNull());
}

namespace {

// A folder with a module "TdmA" and a folder of shared templates "Spolecne" beside it.
struct TSlozkaModulu
{
    // The temporary root is removed with the fixture, taking both folders and every written file
    // with it.
    QTemporaryDir root;
    TSlozkaModulu()
    {
        // EXPECT, not ASSERT, because gtest's ASSERT returns and so can only be used in functions
        // returning void, which a constructor is not.
        EXPECT_TRUE(QDir(root.path()).mkpath(QStringLiteral("TdmA")));
        EXPECT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Spolecne")));
    }
    void write(const QString& name, const QByteArray& text)
    {
        QFile f(root.filePath(name));
        // A failed ASSERT here returns from write only; the test goes on and fails at its later
        // checks.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

} // namespace

// Modules that print a form alike name one template of a folder of shared files beside them;
// a name reaching anywhere else is refused when the module is read.
TEST(ReportDataModule, NamesATemplateOfTheSharedFolderBesideIt)
{
    TSlozkaModulu slozka;
    QTemporaryDir& root = slozka.root;
    auto write = [&](const QString& name, const QByteArray& text) { slozka.write(name, text); };
    write(QStringLiteral("Spolecne/repSpolecna.xml"),
          "<report name='repSpolecna'><variables><var name='a'/></variables><page name='Page1'/></report>");
    // Spolecne holds no module.xml, so a module may name a template in it.
    write(QStringLiteral("TdmA/module.xml"), "<module><report name='repA' file='../Spolecne/repSpolecna.xml'/></module>");
    TReportDataModule module(QStringLiteral("TdmA"), root.path());
    module.Load();
    TfrxReport* report = module.Report(QStringLiteral("repA"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Name(), "repA");
    EXPECT_TRUE(report->Variables().Contains(QStringLiteral("a")));

    // Each form must be refused with the message checked below: climbing past the root, absolute
    // and resource paths, a subfolder of its own folder, backslashes, a hidden folder, a subfolder
    // of the shared folder, a folder without a file and a dot-file.
    for (const char* file : {"../../repSpolecna.xml", "/tmp/repSpolecna.xml", ":/reports/x.xml", "sub/x.xml",
                             "..\\Spolecne\\x.xml", "../.skryte/x.xml", "../Spolecne/sub/x.xml", "../Spolecne/",
                             ".x.xml"}) {
        SCOPED_TRACE(file);
        write(QStringLiteral("TdmA/module.xml"),
              QByteArray("<module><report name='repA' file='") + file + "'/></module>");
        // A fresh module for each form, since module.xml has just been rewritten.
        TReportDataModule spatny(QStringLiteral("TdmA"), root.path());
        try {
            spatny.Load();
            ADD_FAILURE() << "loaded";
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("musí ležet ve složce modulu"))) << e.Message().toStdString();
        }
    }
}

// A module gives a shared template the values of its parameters (two years print one form
// with their own rows); a value the template does not declare, a parameter left without value
// or default and a parameter after the template's content are refused.
TEST(ReportDataModule, GivesATemplateItsParameters)
{
    TSlozkaModulu slozka;
    QTemporaryDir& root = slozka.root;
    auto write = [&](const QString& name, const QByteArray& text) { slozka.write(name, text); };
    // The template declares two parameters with defaults; {radky} fills list r, each item of which
    // yields a Tab variable and a memo repeated 5 units further down, while {nadpis} fills the
    // title memo.
    write(QStringLiteral("Spolecne/repRadky.xml"),
          "<report name='repRadky'><param name='radky' default='1 2 3'/><param name='nadpis' default='Tabulka'/>"
          "<list name='r'>{radky}</list><variables><vars>Tab{r}</vars></variables>"
          "<page name='Page1'><memo name='memNadpis' x='0' y='0' w='50' h='5'>{nadpis} č. 1</memo>"
          "<repeat list='r' as='k' dy='5'><memo name='mem{k}' x='0' y='5' w='50' h='5'>[Tab{k}]</memo></repeat>"
          "</page></report>");
    // Writes module.xml, loads it and also asks for repA, so template errors are thrown inside
    // nacti; the module is returned so its reports stay alive for the checks.
    auto nacti = [&](const QByteArray& report) {
        write(QStringLiteral("TdmA/module.xml"), "<module>" + report + "</module>");
        auto module = std::make_unique<TReportDataModule>(QStringLiteral("TdmA"), root.path());
        module->Load();
        module->Report(QStringLiteral("repA"));
        return module;
    };
    {
        // radky='1 4a 6' replaces the default '1 2 3': the items give Tab1, Tab4a, Tab6 and mem1,
        // mem4a, mem6, so Tab2 and mem3 are absent, and nadpis keeps its default "Tabulka".
        auto module = nacti("<report name='repA' file='../Spolecne/repRadky.xml' radky='1 4a 6'/>");
        TfrxReport* report = module->Report(QStringLiteral("repA"));
        EXPECT_TRUE(report->Variables().Contains(QStringLiteral("Tab4a")));
        EXPECT_FALSE(report->Variables().Contains(QStringLiteral("Tab2")));
        EXPECT_NE(report->FindObject(QStringLiteral("mem6")), nullptr);
        EXPECT_EQ(report->FindObject(QStringLiteral("mem3")), nullptr);
        EXPECT_EQ(static_cast<TfrxMemoView*>(report->FindObject(QStringLiteral("memNadpis")))->Text(), "Tabulka č. 1");
    }
    {
        // Without the attribute the default '1 2 3' applies, so Tab3 exists.
        auto module = nacti("<report name='repA' file='../Spolecne/repRadky.xml'/>");
        EXPECT_TRUE(module->Report(QStringLiteral("repA"))->Variables().Contains(QStringLiteral("Tab3")));
    }
    // Each case gives the module content, the repBez.xml template to write first when needed, and
    // a text the error message must contain.
    const struct
    {
        const char* report;
        const char* sablona;
        const char* chyba;
    } chyby[] = {
        {"<report name='repA' file='../Spolecne/repRadky.xml' sloupce='1'/>", nullptr, "šablona nemá parametr \"sloupce\""},
        {"<report name='repA' file='../Spolecne/repBez.xml'/>",
         "<report name='repBez'><param name='radky'/><page name='Page1'/></report>", "šabloně chybí parametr \"radky\""},
        {"<report name='repA' file='../Spolecne/repBez.xml'/>",
         "<report name='repBez'><page name='Page1'/><param name='radky' default='1'/></report>",
         "<param> patří na začátek šablony"},
        {"<dataset name='frxA' radky='1'/><report name='repA' file='../Spolecne/repRadky.xml'/>", nullptr,
         "nemá atribut \"radky\""},
    };
    for (const auto& c : chyby) {
        SCOPED_TRACE(c.report);
        // Cases without a template of their own name repRadky.xml and leave repBez.xml as it was.
        if (c.sablona)
            write(QStringLiteral("Spolecne/repBez.xml"), c.sablona);
        try {
            nacti(c.report);
            ADD_FAILURE() << "loaded";
        } catch (const EReportError& e) {
            // fromUtf8 because the expected texts contain non-ASCII letters.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.chyba))) << e.Message().toStdString();
        }
    }
}
