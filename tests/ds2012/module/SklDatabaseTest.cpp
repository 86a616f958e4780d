// The landfill report of the 2012 schema with embedded family databases of both kinds: the
// landfill row its import writes (checked column by column), the owner, the bank statement
// offered for saving, and the export read back through the reading half.
#include "FamilyDb.h"
#include "Fixtures2012.h"
#include "ReportXml.h"

#include "core/hlaseni/uHlaseni.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/uDS2012_skl.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace {

using Radek = std::map<QString, QString>;

// The first row of the select, each column as text ("<null>" for NULL).
Radek PrvniRadek(TFIBDatabase* pDb, const QString& pSql)
{
    // Reads through the database's default transaction, so the test sees whatever the import left
    // in that transaction.
    TFIBQuery q;
    q.SetDatabase(pDb);
    q.SetTransaction(pDb->DefaultTransaction());
    q.SetSQL(pSql);
    q.ExecQuery();
    Radek r;
    // Only the first row is read. If the select returns no rows, Eof stops the loop at once and
    // the map stays empty, so Porovnej then fails on the first expected column.
    for (int i = 0; !q.Eof() && i < q.FieldCount(); ++i)
        r[q.Fields(i).Name()] = q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString();
    return r;
}

// Checks only the columns listed in the expectation; any other columns of the actual row are
// ignored.
void Porovnej(const Radek& pSkutecny, const Radek& pOcekavany)
{
    for (const auto& [sloupec, hodnota] : pOcekavany) {
        // ASSERT in this void helper returns from Porovnej only. A missing column therefore ends
        // this comparison while the calling test runs on.
        ASSERT_TRUE(pSkutecny.count(sloupec)) << sloupec.toStdString();
        EXPECT_EQ(pSkutecny.at(sloupec).toStdString(), hodnota.toStdString()) << sloupec.toStdString();
    }
}

// Code lists the import looks up: the cadastral areas of the two sites and, in the other
// kind, the activity codes that FIRMA refers to.
void PripravCiselniky(TestDatabase& pDb, bool pVul)
{
    // The generator starts at 70, so the subjects the import creates get 71, 72 and 73. The
    // expected tables rely on these numbers: 71 is the seat, 72 the establishment and 73 the
    // owner.
    if (pVul) {
        pDb.Exec("set generator GEN_SUBJEKT to 70");
        // The two cadastral areas of the fixtures, each mapped to the municipality code the
        // imported row is expected to carry (658901 to 587796, 658902 to 587125).
        pDb.Exec("insert into KATASTR (KOD_KATAS, NUTS5) values ('658901', '587796')");
        pDb.Exec("insert into KATASTR (KOD_KATAS, NUTS5) values ('658902', '587125')");
    } else {
        pDb.Exec("insert into KATASTR (KTS_KOD, KTS_ZUJ) values ('658901', '587796')");
        pDb.Exec("insert into KATASTR (KTS_KOD, KTS_ZUJ) values ('658902', '587125')");
        // The OKEC codes carried by the two fixtures' reporters (38210 and 84110), which FIRMA
        // refers to in the Veld kind.
        pDb.Exec("insert into OKEC (OKE_KOD) values ('38210')");
        pDb.Exec("insert into OKEC (OKE_KOD) values ('84110')");
    }
}

void Importuj(TestDatabase& pDb, const QString& pSoubor)
{
    // The report type is detected from the file before the module is built; the returned value is
    // not used.
    TDS2012::GetHlaseniType(pSoubor);
    TDS2012_skl m(pSoubor, pDb.Database(), QStringLiteral("TESTER"));
    // An empty last argument. ASSERT returns from this helper only, so the caller's later checks
    // still run after a failed import.
    ASSERT_TRUE(m.ImportData(pDb.Database(), {}));
}

// A family database of the kind with its code lists, the test host, and recorders of the
// message boxes and file dialogs (cancelled unless answered).
struct Prostredi
{
    // Members are built in declaration order, not in the order of this list: vul, the recorders
    // and their scopes, db, host, dir. The code lists are inserted in the body, once every member
    // exists.
    explicit Prostredi(TFamilyDbKind pDruh) : vul(pDruh == TFamilyDbKind::Vul), db(FamilyDb(pDruh))
    {
        PripravCiselniky(db, vul);
    }
    // Each environment imports a single landfill, so the first row of the kind's table (ZARSKLADKA
    // for Vul, SKLADKA for Veld) is the imported one.
    Radek Skladka() const { return PrvniRadek(db.Database(), vul ? "select * from ZARSKLADKA" : "select * from SKLADKA"); }
    // The select must name its count column N and return a row; otherwise at throws
    // std::out_of_range.
    QString Pocet(const char* pSql) const { return PrvniRadek(db.Database(), QLatin1String(pSql)).at("N"); }

    bool vul;
    RecordingMessageService boxes;
    // Declared after the recorder it is given, so it is built after that recorder and destroyed
    // before it.
    RecordingMessageService::Scope zpravy{boxes};
    RecordingFileDialogService dialogy;
    RecordingFileDialogService::Scope dialogyScope{dialogy};
    // db follows the scopes, so the recorders are already in place while it is built. host follows
    // db because it takes db.Database(); reordering them would hand the host an unbuilt database.
    TestDatabase db;
    Ds2012TestHost host{db.Database()};
    // Holds the altered fixtures and the export files. QTemporaryDir removes them when the
    // environment is destroyed.
    QTemporaryDir dir;
};


// One import case: the kind of database, the fixture name, and the subset of landfill columns
// expected after the import.
struct Import
{
    TFamilyDbKind druh;
    const char* soubor;
    Radek sloupce;
};

TEST(SklImport, LandfillRowOfBothKinds)
{
    // Expected texts are the field values as AsString renders them, with a decimal comma
    // (48150,5). The Vul kind stores the group code with a hyphen (S-OO) where the Veld kind keeps
    // the file's S_OO.
    const Import importy[] = {
        {TFamilyDbKind::Vul,
         "F_ODP_SKL_2012_S_OO.xml",
         {// 71 is the seat made for the establishment 72, 73 the new owner.
          {"ID_SUB", "72"},
          {"PORADCIS", "1"},
          {"ID_SUBMAJ", "73"},
          {"KOD_SKLADKA", "SKL-6107-03"},
          {"KOD_IDENT", "CZJ00261"},
          {"NUTS5", "587796"},
          {"KOD_KATAS", "658901"},
          {"OBEC", "Věžnice"},
          {"MISTNAZEV", "Na Pískách"},
          {"ROKZAHAJ", "1996"},
          {"ROKUKONC", "2031"},
          {"PLYNCERP", "1"},
          {"PLYNVYUZ", "JINY"},
          {"REKPROB", "1"},
          {"REKUKONC", "31.10.2028"},
          {"DATZNOVU", "<null>"},
          {"SKUPVICE", "0"},
          {"SKUPOZN1", "<null>"},
          {"KAPPROJ1", "<null>"},
          {"SKUPOZN", "S-OO"},
          {"KAPPROJ", "200000"},
          {"KAPVOLN", "48150,5"},
          {"KAPPLAN", "230000,25"},
          {"SKUPOZNO", "<null>"},
          {"FINREZ", "12480350,5"},
          {"INFO_ZMEN", "IMPORT_DS2012"}}},
        {TFamilyDbKind::Vul,
         "F_ODP_SKL_2012_skupiny.xml",
         {// The reporter is the seat and the owner.
          {"ID_SUB", "71"},
          {"ID_SUBMAJ", "71"},
          {"KOD_IDENT", "<null>"},
          {"OBEC", "<null>"},
          {"KOD_KATAS", "658902"},
          {"ROKUKONC", "<null>"},
          {"PLYNCERP", "0"},
          {"PLYNVYUZ", "<null>"},
          {"REKPROB", "0"},
          {"REKUKONC", "<null>"},
          {"DATZNOVU", "01.05.2014"},
          {"SKUPVICE", "1"},
          {"SKUPOZN1", "S-IO"},
          {"KAPPROJ1", "120000"},
          {"KAPVOLN1", "35400,5"},
          {"KAPPLAN1", "150000"},
          {"SKUPOZN2", "<null>"},
          {"KAPPROJ2", "<null>"},
          {"SKUPOZN3", "S-NO"},
          {"KAPVOLN3", "1200"},
          {"SKUPOZN", "<null>"},
          {"KAPPROJ", "<null>"},
          {"SKUPOZNO", "OST"},
          {"KAPPROJO", "5000"},
          {"KAPVOLNO", "1250,75"},
          {"KAPPLANO", "6000"},
          {"FINREZ", "350000,5"}}},
        {TFamilyDbKind::Veld,
         "F_ODP_SKL_2012_S_OO.xml",
         {{"SKA_KTS", "658901"},
          {"SKA_PORADI", "1"},
          {"SKA_IDENT", "CZJ00261"},
          {"SKA_FIRKOD", "26954561"},
          {"SKA_FIRZUJ", "595462"},
          {"SKA_FIRPRO", "123"},
          // A new owner, completed as a seat without the register.
          {"SKA_MAJKOD", "00295841"},
          {"SKA_MAJZUJ", "000000"},
          {"SKA_MAJPRO", "0"},
          {"SKA_ZUJ", "587796"},
          {"SKA_KOD", "SKL-6107-03"},
          {"SKA_NAZEV", "Na Pískách"},
          // The file's code as it is written.
          {"SKA_SKUP1", "S_OO"},
          {"SKA_KAPPROJ1", "200000"},
          {"SKA_KAPVOLN1", "48150,5"},
          {"SKA_KAPPLAN1", "230000,25"},
          {"SKA_SKUPO", "<null>"},
          {"SKA_SKUPVICE", "0"},
          {"SKA_PLYNCERP", "1"},
          {"SKA_PLYNVYUZ", "JINY"},
          {"SKA_REKPROB", "1"},
          {"SKA_DATUKONCREK", "31.10.2028"},
          {"SKA_ROKZAHAJ", "1996"},
          {"SKA_ROKEVID", "<null>"},
          {"SKA_ROKUKONC", "2031"},
          {"SKA_DATZNOVA", "<null>"},
          {"SKA_FINREZ", "12480350,5"}}},
        {TFamilyDbKind::Veld,
         "F_ODP_SKL_2012_skupiny.xml",
         {// The owner is the reporter: its own key.
          {"SKA_FIRKOD", "00004567"},
          {"SKA_FIRZUJ", "587125"},
          {"SKA_FIRPRO", "0"},
          {"SKA_MAJKOD", "00004567"},
          {"SKA_MAJZUJ", "587125"},
          {"SKA_MAJPRO", "0"},
          {"SKA_SKUPVICE", "1"},
          {"SKA_SKUP1", "S-IO"},
          {"SKA_KAPVOLN1", "35400,5"},
          {"SKA_SKUP2", "<null>"},
          {"SKA_SKUP3", "S-NO"},
          {"SKA_SKUPO", "OST"},
          {"SKA_KAPVOLNO", "1250,75"},
          {"SKA_PLYNCERP", "0"},
          {"SKA_REKPROB", "0"},
          {"SKA_DATZNOVA", "01.05.2014"}}},
    };
    // A fresh environment per case restarts the generator and the code lists, so the ids 71 to 73
    // hold for each Vul entry.
    for (const Import& i : importy) {
        Prostredi p(i.druh);
        SCOPED_TRACE(std::string(p.vul ? "VUL " : "VELD ") + i.soubor);
        Importuj(p.db, Fixture2012(i.soubor));
        // The import must show no message box. The ternary avoids indexing an empty list when it
        // passes; on failure it streams the first box's text.
        EXPECT_TRUE(p.boxes.calls.empty()) << (p.boxes.calls.empty() ? "" : p.boxes.calls[0].text.toStdString());
        Porovnej(p.Skladka(), i.sloupce);
    }
}

TEST(SklImport, GasDatesAndOwners)
{
    // A case alters one fixture (replacing co with naCo through Upraveny2012) and expects, per
    // kind, a subset of the landfill columns.
    struct Pripad
    {
        const char* nazev;
        const char* soubor;
        QString co, naCo;
        const char* predem; // a statement run before the import, per kind
        // Separate expectations for the Vul and Veld kinds of the same case.
        Radek vul, veld;
    };
    const Pripad pripady[] = {
        // Drawn off but not used counts as drawn off in both kinds.
        {"gas drawn off, not used",
         "F_ODP_SKL_2012_skupiny.xml",
         "<neniOdcerpavan/>",
         "<jeOdcerpavan><neniVyuzivan/></jeOdcerpavan>",
         nullptr,
         {{"PLYNCERP", "1"}, {"PLYNVYUZ", "<null>"}},
         {{"SKA_PLYNCERP", "1"}, {"SKA_PLYNVYUZ", "<null>"}}},
        {"unreadable date",
         "F_ODP_SKL_2012_S_OO.xml",
         "2028-10-31",
         "2028-02-30",
         nullptr,
         {{"REKPROB", "1"}, {"REKUKONC", "<null>"}},
         {{"SKA_REKPROB", "1"}, {"SKA_DATUKONCREK", "<null>"}}},
        {"owner already stored",
         "F_ODP_SKL_2012_S_OO.xml",
         "<ic>00295841</ic>",
         "<ic>295841</ic>",
         "owner",
         {{"ID_SUBMAJ", "500"}},
         {{"SKA_MAJKOD", "00295841"}, {"SKA_MAJZUJ", "596230"}, {"SKA_MAJPRO", "0"}}},
    };
    for (const Pripad& c : pripady) {
        // Every case runs in both kinds, each in its own fresh environment.
        for (TFamilyDbKind druh : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
            Prostredi p(druh);
            SCOPED_TRACE(std::string(p.vul ? "VUL " : "VELD ") + c.nazev);
            // Only the presence of predem matters; its text is never run. The insert stores the
            // owner beforehand: subject 500 with ICO 295841 in Vul, firm 00295841 with ZUJ 596230
            // in Veld.
            if (c.predem)
                p.db.Exec(p.vul ? "insert into SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, ICO, KOD_PRO, TYPSUB, NAZEV1) "
                                  "values (500, 500, 500, 295841, '0', 'M', 'Město Žďár nad Sázavou')"
                                : "insert into FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV, FIR_TYP) values ('00295841', "
                                  "'596230', '0', 'Město Žďár nad Sázavou', 4)");
            // The unreadable date 2028-02-30 leaves the end date NULL while REKPROB stays 1. The
            // file's ic 295841, without leading zeros, must still find the stored owner: ID_SUBMAJ
            // 500 in Vul, and in Veld the stored ZUJ 596230 instead of 000000.
            Importuj(p.db, Upraveny2012(p.dir, c.soubor, c.co, c.naCo));
            Porovnej(p.Skladka(), p.vul ? c.vul : c.veld);
            // The pre-stored owner is matched, not duplicated: exactly one row with that IČO
            // remains.
            if (c.predem)
                EXPECT_EQ(p.Pocet(p.vul ? "select count(*) as N from SUBJEKT where ICO = 295841"
                                        : "select count(*) as N from FIRMA where FIR_KOD = '00295841'"),
                          "1");
        }
    }
}

// With an empty owner ic the import throws, and afterwards no SUBJEKT or FIRMA row remains at all,
// not even the reporter's.
TEST(SklImport, OwnerWithoutIcoStoresNothing)
{
    for (TFamilyDbKind druh : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
        Prostredi p(druh);
        SCOPED_TRACE(p.vul ? "VUL" : "VELD");
        const QString soubor = Upraveny2012(p.dir, "F_ODP_SKL_2012_S_OO.xml", "<ic>00295841</ic>", "<ic></ic>");
        TDS2012::GetHlaseniType(soubor);
        // Built by hand instead of through Importuj because ImportData is expected to throw here,
        // not to return.
        TDS2012_skl m(soubor, p.db.Database(), QStringLiteral("TESTER"));
        EXPECT_EQ(ExceptionText([&] { m.ImportData(p.db.Database(), {}); }), "Data neobsahují IČO majitele zařízení!");
        EXPECT_EQ(p.Pocet(p.vul ? "select count(*) as N from SUBJEKT" : "select count(*) as N from FIRMA"), "0");
    }
}

TEST(SklImport, BankStatementKeepsItsBytes)
{
    Prostredi p(TFamilyDbKind::Vul);
    const QString cil = p.dir.filePath(QStringLiteral("vypis.pdf"));
    p.dialogy.answers = {cil};
    // The expectations below assume the build does not report itself as the import program; the
    // test stops if it does.
    ASSERT_FALSE(TDS2012_skl::JeImportniProgram());
    Importuj(p.db, Fixture2012("F_ODP_SKL_2012_S_OO.xml"));
    // Importing offers the embedded bank statement through exactly one Save dialog, which is
    // answered with cil.
    ASSERT_EQ(p.dialogy.calls.size(), 1u);
    EXPECT_EQ(p.dialogy.calls[0].kind, RecordingFileDialogService::Kind::Save);
    EXPECT_EQ(p.dialogy.calls[0].caption, QStringLiteral("Uložit soubor s bankovním výpisem"));
    // Only the safe base name of the file's name is offered.
    EXPECT_EQ(p.dialogy.calls[0].path, QStringLiteral("výpis_účtu_2012.pdf"));
    QFile soubor(cil);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // The saved file must hold exactly the expected bytes, given here in base64.
    EXPECT_EQ(soubor.readAll(), QByteArray::fromBase64("JVBERi0xLjMKgIGCg4SF/v8KJSVFT0YK"));
    EXPECT_TRUE(p.boxes.calls.empty());

    // Over the cap of embedded files: a warning, no dialog, and the import stays.
    Prostredi q(TFamilyDbKind::Vul);
    const qint64 limit = THlaseni::MaxVlozenySoubor();
    // The cap is a shared global. It is set to 10 bytes so the fixture's attachment exceeds it,
    // and it is restored right after the import so later tests see the original limit.
    THlaseni::MaxVlozenySoubor() = 10;
    Importuj(q.db, Fixture2012("F_ODP_SKL_2012_S_OO.xml"));
    THlaseni::MaxVlozenySoubor() = limit;
    EXPECT_TRUE(q.dialogy.calls.empty());
    ASSERT_EQ(q.boxes.calls.size(), 1u);
    // The warning names the attached file. No dialog is opened, and the landfill row is still
    // written.
    EXPECT_EQ(q.boxes.calls[0].text, QStringLiteral("Přiložený soubor výpis_účtu_2012.pdf je příliš velký, nelze ho uložit."));
    EXPECT_EQ(q.Pocet("select count(*) as N from ZARSKLADKA"), "1");
}

// ---- Export ---------------------------------------------------------------------------

// A family database with the single-group landfill imported: the establishment 72 of the
// seat 71, owner 73; the municipalities of both with their ORP.
struct Export : Prostredi
{
    // The constructor prepares the state for the export tests and performs the import.
    Export() : Prostredi(TFamilyDbKind::Vul)
    {
        // ORP code lists let the export find the ORP of each municipality: 595462 gives 6101 and
        // 595888 gives 6107.
        db.Exec("insert into OBECRP (KOD_ORP, NAZEV) values ('6101', 'Bystřice nad Pernštejnem')");
        db.Exec("insert into OBECRP (KOD_ORP, NAZEV) values ('6107', 'Žďár nad Sázavou')");
        db.Exec("insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('595462', 'Bystřice nad Pernštejnem', '6101')");
        db.Exec("insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('595888', 'Žďár nad Sázavou', '6107')");
        Importuj(db, Fixture2012("F_ODP_SKL_2012_S_OO.xml"));
        // Gives the seat 71 an address in 595888, which differs from the establishment's 595462,
        // so the establishment counts as not at the seat.
        db.Exec("update SUBJEKT set ULICE = 'Brněnská 2231/14', OBEC = 'Žďár nad Sázavou', PSC = '59101', "
                "NUTS5 = '595888', NAZEV1 = 'Skládky Vysočina s.r.o.', KOD_OKEC = '38210' where ID_SUB = 71");
        // The owner's OKEC, expected later as sekce4's majitelOstatni/cznace 84110.
        db.Exec("update SUBJEKT set KOD_OKEC = '84110' where ID_SUB = 73");
        priloha = dir.filePath(QStringLiteral("banka.pdf"));
        QFile f(priloha);
        f.open(QIODevice::WriteOnly);
        // Six bytes including the non-ASCII 0x80 and 0xFF, so the base64 round trip is checked on
        // bytes outside ASCII. The length is passed explicitly.
        f.write(QByteArray("%PDF\x80\xff", 6));
    }

    // Exports the establishment 72 with the question answered and the statement chosen as
    // given; the file read back when one was written.
    bool Exportuj(int pOdpoved = MessageBoxResults::IDYES, const QString& pVypis = QStringLiteral("*"))
    {
        // One recorded answer to the export's question.
        boxes.answers = {pOdpoved};
        // "*" stands for the prepared attachment; an empty string answers the dialog with no file
        // chosen.
        dialogy.answers = {pVypis == QLatin1String("*") ? priloha : pVypis};
        // Each call writes to its own numbered file, so a file left by an earlier export in the
        // same environment is never read back by mistake.
        vystup = dir.filePath(QStringLiteral("export%1.xml").arg(++poradi));
        TDS2012_skl m(QString(), db.Database(), QStringLiteral("TESTER"));
        m.SetXmlFile(vystup);
        // Exports establishment 72 for the year 2012.
        const bool vysledek = m.ExportData(72, osAktualneNastaveny, 2012, {});
        // Cleared first, so after an export that wrote nothing cteni stays null.
        cteni.reset();
        if (QFileInfo::exists(vystup)) {
            // The reading half of the module, with no database, parses the written file.
            cteni = std::make_unique<TDS2012_skl>(vystup, nullptr, QString());
            EXPECT_TRUE(cteni->Import2Object());
        }
        return vysledek;
    }
    // Both helpers dereference cteni, so they need an earlier export that wrote a file.
    QString Text(const char* pCesta) const { return TextCesty(cteni->Koren(), QString::fromLatin1(pCesta)); }
    bool Je(const char* pCesta) const { return PrvekCesty(cteni->Koren(), QString::fromLatin1(pCesta)) != nullptr; }

    QString priloha, vystup;
    int poradi = 0;
    std::unique_ptr<TDS2012_skl> cteni;
};

TEST(SklExport, ReadBackThroughTheReadingHalf)
{
    Export e;
    const auto Exportuj = [&] { return e.Exportuj(); };
    const auto Text = [&](const char* c) { return e.Text(c); };
    const auto Je = [&](const char* c) { return e.Je(c); };
    auto& boxes = e.boxes;
    auto& cteni = e.cteni;
    ASSERT_TRUE(Exportuj());
    ASSERT_TRUE(cteni);
    // Exactly one box appears, the question captioned "Dotaz".
    EXPECT_TRUE(boxes.calls.size() == 1 && boxes.calls[0].caption == QStringLiteral("Dotaz"));
    EXPECT_EQ(cteni->Koren()->GetAttribute("version").ToText(), "2012");
    EXPECT_EQ(cteni->Koren()->GetAttribute("revision").ToText(), "2");
    EXPECT_EQ(cteni->Koren()->GetAttribute("xsi:noNamespaceSchemaLocation").ToText(), "F_ODP_SKL_2012_2.xsd");
    EXPECT_EQ(Text("meta-info/custom-data"), "BREMLIX s.r.o. - datový standard F_ODP_SKL_2012_2");
    // Only the trailing period of the version text is checked.
    EXPECT_TRUE(Text("meta-info/user-agent-version").endsWith('.'));
    EXPECT_EQ(cteni->GetRokHlaseni(), 2012);
    EXPECT_TRUE(Je("sekce1/radneDoplneneHlaseni/radne"));

    // Not at the seat: the establishment's address and ORP, also as the verifying office.
    EXPECT_FALSE(Je("sekce1/provozovna/umisteni/jeVSidle"));
    const TSubjekt s = cteni->GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(s.uICO, 26954561);
    EXPECT_EQ(s.uKodPro, "123");
    EXPECT_EQ(s.uNUTS5, "595462");
    EXPECT_EQ(s.uUlice, "Nádražní 1056/8a");
    // 6101 is the ORP of the establishment's ZUJ 595462 from the inserted code lists. The
    // verifying office gets the same value.
    EXPECT_EQ(Text("sekce1/provozovna/umisteni/neniVSidle/orpSop/orpSopKod"), "6101");
    EXPECT_EQ(Text("sekce1/overovatel/orpSop/orpSopKod"), "6101");
    // The reporter's code comes from the seat's KOD_OKEC 38210.
    EXPECT_EQ(Text("sekce1/ohlasovatel/cznace"), "38210");

    // The fax takes the telephone's prefix, which is all the parameters keep of it.
    const TDS2012SubParams p = cteni->GetSubParamsFromOhlasovatel();
    // The fixture read directly gives the fax prefix +421, yet it comes back as +420, the
    // telephone's prefix.
    EXPECT_EQ(QStringList({p.supVyplnilJmeno, p.supTelPred, p.supTelefon, p.supFaxPred, p.supFax, p.supMobilPred,
                           p.supMobil})
                  .join('|'),
              "Přemysl|+420|566552301|+420|566552309|+420|602987654");

    const TDS2012Skladka L = cteni->GetSkladkaFromSekce4(s);
    EXPECT_EQ(L.mistoObec, "Věžnice");
    EXPECT_EQ(L.mistoZuj, "587796");
    // The owner's IČO goes out with its leading zeros.
    EXPECT_EQ(Text("sekce3/majitel/majitel/ic"), "00295841");
    EXPECT_EQ(Text("sekce3/majitelOstatni/cznace"), "84110");
    EXPECT_EQ(L.ukonceniProvozu, "2031");
    EXPECT_TRUE(L.plynJeOdcerpavan);
    // The stored text goes out as another use.
    EXPECT_EQ(L.plynJeVyuzivanPopis, "JINY");
    // Read straight from the fixture, the free text is a description. After the import only JINY
    // is stored, and both fields read back as JINY.
    EXPECT_EQ(L.plynJeVyuzivanPopisJiny, "JINY");
    // The stored date 31.10.2028 goes out in ISO form.
    EXPECT_EQ(L.rekultivaceTerminUkonceni, "2028-10-31");
    EXPECT_TRUE(Je("sekce4/skladkaDocasneUzavrena/skladkaNeniDocasneUzavrena"));
    // The code with its underscore again, capacities as whole numbers.
    EXPECT_EQ(QStringList({L.skupinaStandard.kodSkupiny, L.skupinaStandard.provozovanaKapacitaM3,
                           L.skupinaStandard.volnaKapacitaM3, L.skupinaStandard.planovanaKapacitaM3})
                  .join('|'),
              "S_OO|200000|48150|230000");
    // Capacities are cut to whole numbers (48150,5 becomes 48150, 230000,25 becomes 230000), but
    // the financial reserve keeps its fraction, written with a period.
    EXPECT_EQ(L.financniRezerva, "12480350.5");
    EXPECT_EQ(Text("sekce4/vypisZBankovnihoUctu/fileName"), "banka.pdf");
    // The attachment's six bytes survive the base64 round trip unchanged.
    EXPECT_EQ(QByteArray::fromBase64(Text("sekce4/vypisZBankovnihoUctu/data").toLatin1()), QByteArray("%PDF\x80\xff", 6));
}

TEST(SklExport, StoredRowsAndParameters)
{
    struct Pripad
    {
        const char* nazev;
        std::vector<const char*> prikazy;
        std::vector<std::pair<const char*, const char*>> texty; // path, text ("-": element absent)
    };
    // In these cases, 1234.9 becomes 1234 (cut off, not rounded). 'fléra', not a listed use, goes
    // out as JINY with the text beside it. The lowercase 's-io' still fills sio. S-NO appears in
    // columns 1 and 3, and column 3's capacity 3 wins. A capacity of 7.9 becomes 7.
    const Pripad pripady[] = {
        {"free text of the gas, capacity 1234.9",
         {"update ZARSKLADKA set PLYNVYUZ = 'fléra', KAPVOLN = 1234.9"},
         {{"sekce4/skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanVyberVycet", "JINY"},
          {"sekce4/skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanJiny", "fléra"},
          {"sekce4/skladky/skladkaOdpVyber/standardni/skladkaOdpKapacita/volnaKapacitaM3", "1234"}}},
        {"gas drawn off, not used; no limit",
         {"update ZARSKLADKA set PLYNVYUZ = null, ROKUKONC = null, REKUKONC = null"},
         {{"sekce4/skladkovyPlyn/jeOdcerpavan/neniVyuzivan", ""},
          {"sekce4/skladkovyPlyn/neniOdcerpavan", "-"},
          {"sekce4/ukonceniProvozu/bezOmezeni", ""},
          {"sekce4/rekultivace/neprobihaRekultivace", ""}}},
        {"groups: the last column of a code counts",
         {"update ZARSKLADKA set SKUPVICE = 1, SKUPOZN1 = 'S-NO', KAPPROJ1 = 1, SKUPOZN2 = 's-io', KAPPROJ2 = 2, "
          "SKUPOZN3 = 'S-NO', KAPPROJ3 = 3, PLYNCERP = 0"},
         {{"sekce4/skladky/skladkaOdpVyber/viceskupinova/sio/je/kapacita/provozovanaKapacitaM3", "2"},
          {"sekce4/skladky/skladkaOdpVyber/viceskupinova/soo/neni", ""},
          {"sekce4/skladky/skladkaOdpVyber/viceskupinova/sno/je/kapacita/provozovanaKapacitaM3", "3"},
          {"sekce4/skladky/skladkaOdpVyber/standardni", "-"},
          {"sekce4/skladkyOstatni", "-"},
          {"sekce4/skladkovyPlyn/neniOdcerpavan", ""}}},
        {"a single group without a code is the other capacities",
         {"update ZARSKLADKA set SKUPOZN = null, KAPPROJO = 7.9, KAPVOLNO = 8, KAPPLANO = 9"},
         {{"sekce4/skladkyOstatni/skladkaOdpKapacita/provozovanaKapacitaM3", "7"},
          {"sekce4/skladkyOstatni/skladkaOdpKapacita/planovanaKapacitaM3", "9"},
          {"sekce4/skladky", "-"}}},
        {"at the seat's address",
         {"update SUBJEKT set ULICE = 'Brněnská 2231/14', OBEC = 'Žďár nad Sázavou', PSC = '59101', NUTS5 = '595888' "
          "where ID_SUB = 72"},
         {{"sekce1/provozovna/umisteni/jeVSidle", ""},
          {"sekce1/provozovna/umisteni/neniVSidle", "-"},
          {"sekce1/overovatel/orpSop/orpSopKod", "6107"}}},
        {"prefixes missing, no fax",
         {"delete from SUB_PARAMS where NAZEV in ('TELEFONPREDVOLBA', 'MOBILPREDVOLBA', 'FAX')"},
         {{"sekce1/hlaseniVyplnil/kontakt/telefon/predvolba", "00420"},
          {"sekce1/hlaseniVyplnil/kontakt/mobil/predvolba", "00420"},
          {"sekce1/hlaseniVyplnil/kontakt/mobil/cislo", "602987654"},
          {"sekce1/hlaseniVyplnil/kontakt/fax", "-"}}},
        {"fax without the telephone's prefix",
         {"delete from SUB_PARAMS where NAZEV = 'TELEFONPREDVOLBA'"},
         {{"sekce1/hlaseniVyplnil/kontakt/fax/predvolba", "00420"},
          {"sekce1/hlaseniVyplnil/kontakt/fax/cislo", "566552309"}}},
    };
    // Each case gets its own freshly imported environment before its updates run.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Export e;
        for (const char* prikaz : p.prikazy)
            e.db.Exec(prikaz);
        ASSERT_TRUE(e.Exportuj());
        for (const auto& [cesta, text] : p.texty) {
            // "-" means the element must be absent; "" means it is present with empty text.
            if (QByteArray(text) == "-")
                EXPECT_FALSE(e.Je(cesta)) << cesta;
            else
                EXPECT_EQ(e.Text(cesta).toStdString(), text) << cesta;
        }
    }
}

TEST(SklExport, NothingWrittenWithoutLandfillOrStatement)
{
    struct Pripad
    {
        const char* nazev;
        const char* prikaz;
        int odpoved;
        QString vypis;
        QString varovani; // empty: no box but the question
    };
    // The warning shown when the question is refused or no statement file is chosen.
    const QString nedodano = QStringLiteral("Nebyly dodány potřebné údaje a není tedy možné exportovat řádné hlášení!");
    const Pripad pripady[] = {
        {"question answered no", nullptr, MessageBoxResults::IDNO, QStringLiteral("*"), nedodano},
        {"no file chosen", nullptr, MessageBoxResults::IDYES, QString(), nedodano},
        {"file over the cap", nullptr, MessageBoxResults::IDYES, QStringLiteral("*"),
         QStringLiteral("Soubor banka.pdf je příliš velký, nelze ho přiložit.")},
        {"unknown owner", "update ZARSKLADKA set ID_SUBMAJ = 999", MessageBoxResults::IDYES, QStringLiteral("*"),
         QStringLiteral("Nebyl nalezen majitel skládky s ID=999!")},
        {"no landfill row", "delete from ZARSKLADKA", MessageBoxResults::IDYES, QStringLiteral("*"), QString()},
    };
    // The global cap is saved once and restored after each case.
    const qint64 limit = THlaseni::MaxVlozenySoubor();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Export e;
        if (p.prikaz)
            e.db.Exec(p.prikaz);
        // Only the over-cap case lowers the cap, to 3 bytes, below the attachment's 6.
        if (p.varovani.contains(QStringLiteral("velký")))
            THlaseni::MaxVlozenySoubor() = 3;
        // Clears any boxes recorded during the constructor's import, so only the export's boxes
        // are checked.
        e.boxes.calls.clear();
        EXPECT_FALSE(e.Exportuj(p.odpoved, p.vypis));
        // Restored before any ASSERT below can leave the test early.
        THlaseni::MaxVlozenySoubor() = limit;
        // vystup is set even when the export fails, so this checks that no file was written.
        EXPECT_FALSE(QFileInfo::exists(e.vystup));
        if (p.varovani.isEmpty()) {
            // With no landfill row, not even the question is shown.
            EXPECT_TRUE(e.boxes.calls.empty());
        } else {
            ASSERT_FALSE(e.boxes.calls.empty());
            // The warning is the last box; the question may come before it.
            EXPECT_EQ(e.boxes.calls.back().text, p.varovani);
            EXPECT_EQ(e.boxes.calls.back().caption, QStringLiteral("Upozornění"));
        }
    }
}

} // namespace
