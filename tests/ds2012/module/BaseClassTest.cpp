// The module's base class without a database: what an object holds after construction, its
// own auxiliary tables, the progress events and the base behaviour of the import and
// export slots.
#include "ReportXml.h"

#include "ds2012/module/uDS2012_prod.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FIBQuery.h"

#include <gtest/gtest.h>

namespace {

TEST(BaseClass, Construction)
{
    // With an empty file name, no database and an empty third argument, the module has an unknown
    // database type, product type -1, program code KAV and all subjects as its range.
    auto modul = std::make_unique<TDS2012_prod>(QString(), nullptr, QString());
    EXPECT_EQ(modul->DatabaseType(), dbtUnknown);
    EXPECT_EQ(modul->Database(), nullptr);
    EXPECT_EQ(modul->TypProduktu(), -1);
    EXPECT_EQ(modul->dbSession().userLogin, "");
    EXPECT_EQ(modul->dbSession().kodProg, "KAV");
    EXPECT_FALSE(modul->ResAvailable());
    EXPECT_EQ(modul->RozsahSubjektu(), osVsechnySubjekty);

    // Each in-memory table with its field count and its index names in definition order. A change
    // to a table's layout has to be matched here.
    struct Tabulka
    {
        TDS2012MemTable* tab;
        int pole;
        const char* indexy;
    } tabulky[] = {
        {modul->tabSubjekty(), 26, "pkSub;idxPartnerIndex"},
        {modul->tabOdpady(), 21, "pkOdp;idxPartnerIndex;idxHlas"},
        {modul->tabPartnerIdxImp(), 2, "pkPartIdxImp"},
        {modul->tabPartnerIdxExp(), 12, "pkPartIdxExp"},
    };
    for (const Tabulka& t : tabulky) {
        ASSERT_NE(t.tab, nullptr);
        EXPECT_TRUE(t.tab->Active());
        EXPECT_TRUE(t.tab->IsEmpty());
        EXPECT_EQ(t.tab->FieldCount(), t.pole);
        QStringList indexy;
        for (int i = 0; i < t.tab->IndexDefs().Count(); ++i)
            indexy << t.tab->IndexDefs().Items(i).Name();
        EXPECT_EQ(indexy.join(';'), t.indexy);
    }
    EXPECT_EQ(modul->tabSubjekty()->FieldByName("identBezIc")->Size(), 12);
    EXPECT_EQ(modul->tabOdpady()->FieldByName("mnPlus")->DataType(), ftFloat);
    // The primary key refuses a second row of one id.
    TDS2012MemTable* imp = modul->tabPartnerIdxImp();
    // The first row with partnerIndexOld 1 posts. The second, with the same value, must throw, so
    // pkPartIdxImp rejects duplicates of that field.
    for (int i = 0; i < 2; ++i) {
        imp->Append();
        imp->FieldByName("partnerIndexOld")->SetAsInteger(1);
        if (i == 0)
            imp->Post();
        else
            EXPECT_ANY_THROW(imp->Post());
    }
}

// A second object has tables of its own; freeing it leaves the first one's in use.
TEST(BaseClass, TablesBelongToTheObject)
{
    TDS2012_prod prvni(QString(), nullptr, QString());
    TDS2012MemTable* tab = prvni.tabSubjekty();
    tab->Append();
    tab->FieldByName("idSub")->SetAsInteger(1);
    tab->Post();
    {
        // druhy is destroyed at the end of this block, before the first object's table is checked
        // again.
        TDS2012_prod druhy(QString(), nullptr, QString());
        EXPECT_NE(druhy.tabSubjekty(), tab);
        EXPECT_TRUE(druhy.tabSubjekty()->IsEmpty());
    }
    EXPECT_EQ(prvni.tabSubjekty(), tab);
    EXPECT_EQ(tab->RecordCount(), 1);
}

TEST(BaseClass, ProgressEventsAndRecords)
{
    TDS2012_prod modul(QString(), nullptr, QString());
    modul.NastavPopisAPoziciProgressu("bez událostí", 1); // nothing assigned: nothing happens
    QStringList udalosti;
    // Each handler appends its event in order. The joined text shows that
    // NastavPopisAPoziciProgressu sends the description before the position.
    modul.SetOnNastavPopisProgressBaru([&](const QString& t) { udalosti << "popis " + t; });
    modul.SetOnNastavPoziciProgressBaru([&](int v) { udalosti << QStringLiteral("pozice %1").arg(v); });
    modul.SetOnNastavMaximumProgressBaru([&](int v) { udalosti << QStringLiteral("maximum %1").arg(v); });
    modul.NastavMaximumProgressu(10);
    modul.NastavPopisAPoziciProgressu("Odpady", 3);
    modul.NastavPoziciProgressu(4);
    EXPECT_EQ(udalosti.join('|'), "maximum 10|popis Odpady|pozice 3|pozice 4");

    TDS2012Subjekt s;
    s.partnerIndex = 7;
    s.subParams.supEmail = "a@b.cz";
    s.subParams.supNuloveHlaseni = true;
    // Clear sets partnerIndex to -1 and empties the e-mail, yet supNuloveHlaseni stays true
    // afterwards.
    s.Clear();
    EXPECT_EQ(s.partnerIndex, -1);
    EXPECT_EQ(s.subParams.supEmail, "");
    EXPECT_TRUE(s.subParams.supNuloveHlaseni);
    TDS2012Odpad o;
    o.partnerIndex = 5;
    o.mnPlus = 2;
    // Init, unlike Clear, sets partnerIndex to 0 and zeroes the quantity.
    o.Init();
    EXPECT_EQ(o.partnerIndex, 0);
    EXPECT_EQ(o.mnPlus, 0);
}

TEST(BaseClass, ImportAndExportSlots)
{
    ReportFiles files;
    TDS2012_prod modul(QString(), nullptr, QString());
    // Calling through TDS2012:: reaches the base class's version. With no file it throws. With a
    // missing file the message names the path. A file holding just the root element is accepted.
    EXPECT_EQ(ExceptionText([&] { modul.TDS2012::ImportData(nullptr, nullptr); }), "Není nastaven importní soubor!");
    modul.SetXmlFile("/nikde/f.xml");
    EXPECT_EQ(ExceptionText([&] { modul.TDS2012::ImportData(nullptr, nullptr); }), "Soubor '/nikde/f.xml' nenalezen!");
    modul.SetXmlFile(files.Write("f.xml", "<F_ODP_PROD/>"));
    EXPECT_TRUE(modul.TDS2012::ImportData(nullptr, nullptr));

    bool volano = false;
    // The base ExportData returns false and never calls the callback, but it still stores the
    // subject range and sets the class-wide reporting year to 2021.
    EXPECT_FALSE(modul.TDS2012::ExportData(5, osOznaceneSamostatne, 2021, [&](auto&&...) { volano = true; }));
    EXPECT_EQ(modul.RozsahSubjektu(), osOznaceneSamostatne);
    EXPECT_EQ(TDS2012::RokHlaseni(), 2021);
    EXPECT_FALSE(volano);
}

// Only a value that is there is assigned; a number takes either decimal separator.
TEST(BaseClass, SetValueIfNotEmpty)
{
    TDS2012_prod modul(QString(), nullptr, QString());
    TDS2012MemTable* tab = modul.tabOdpady();
    tab->Append();
    TField* mnozstvi = tab->FieldByName("mnPlus");
    TField* kod = tab->FieldByName("kodOdp");
    // An empty text leaves the previous 12.5 in place, and "0,25" is read as 0.25.
    for (const auto& [text, hodnota] : std::vector<std::pair<QString, double>>{
             {"12.5", 12.5}, {"", 12.5}, {"0,25", 0.25}, {"3", 3}}) {
        TDS2012::SetValueIfNotEmpty(mnozstvi, text);
        EXPECT_EQ(mnozstvi->AsFloat(), hodnota) << text.toStdString();
    }
    TDS2012::SetValueIfNotEmpty(kod, "170101");
    TDS2012::SetValueIfNotEmpty(kod, "");
    EXPECT_EQ(kod->AsString(), "170101");

    // For a query parameter, an empty text leaves it null instead of setting an empty string.
    TFIBParam param("pKod");
    TDS2012::SetValueIfNotEmpty(param, "");
    EXPECT_TRUE(param.IsNull());
    TDS2012::SetValueIfNotEmpty(param, "R1");
    EXPECT_EQ(param.TextValue(), "R1");
}

} // namespace
