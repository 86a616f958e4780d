// The 2012 facility report: its facility record read without a database, the facility row,
// owner and permitted wastes written into embedded family databases of both kinds, and the
// stored facility exported into sections 2 to 4 and read back through the reading half.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "ds2012/module/uDS2012_zar.h"
#include "platform/ui/MessageService.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString ZarFile(ReportFiles& pFiles, const QList<QPair<QString, QString>>& pZmeny = {})
{
    return Fixture2012(pFiles, "F_ODP_ZAR_2012.xml", pZmeny);
}

// Flattens a facility record into "name=value" strings in a fixed order, so a whole record
// compares as one list and a failure shows the differing field. The order is fixed at fifteen
// entries: rokPredpokladanehoUkonceniProvozu is at index 12, which is what mid(12) relies on. The
// boolean mobilniZarizeni prints as 1 or 0.
QStringList Pole(const TDS2012Zarizeni& z)
{
    return {QStringLiteral("idSub=%1").arg(z.idSub),
            QStringLiteral("poradCis=%1").arg(z.poradCis),
            QStringLiteral("majitel.uICO=%1").arg(z.majitel.uICO),
            "mistoObec=" + z.mistoObec,
            "mistoZuj=" + z.mistoZuj,
            "druhZarizeni=" + z.druhZarizeni,
            "identifikacniKodZarizeni=" + z.identifikacniKodZarizeni,
            QStringLiteral("mobilniZarizeni=%1").arg(z.mobilniZarizeni),
            "popisTechnologie=" + z.popisTechnologie,
            "nazevVyrobceTechnologie=" + z.nazevVyrobceTechnologie,
            "datumPovoleniProvozu=" + z.datumPovoleniProvozu,
            "datumZahajeniProvozu=" + z.datumZahajeniProvozu,
            "rokPredpokladanehoUkonceniProvozu=" + z.rokPredpokladanehoUkonceniProvozu,
            "projektovaKapacitaTunyZaRok=" + z.projektovaKapacitaTunyZaRok,
            "docasneOdstDatumPredpZahajeni=" + z.docasneOdstDatumPredpZahajeni};
}

// Each query in the tests yields one string, built by concatenating columns with '|' or by
// Firebird's list(), so a single EXPECT_EQ covers a whole row or table.
std::string Text(TestDatabase& db, const char* sql)
{
    return DA_SqlGetString(QString::fromUtf8(sql), db.Database()).toStdString();
}

// A fresh database of the kind with the rows the cases need: the generator of SUBJEKT at
// 70 (the reporter gets 71), a firm of IČO 295841, the ORP of the reporter's ZÚJ.
void Priprav(TestDatabase& db, TFamilyDbKind pKind)
{
    // The Vul kind keeps the town as a SUBJEKT row with a numeric ICO. The other kind keeps it as
    // a FIRMA row whose code is the same IČO as eight-character text. In that kind, the ZUJ row
    // maps the reporter's ZÚJ 596973 to ORP 6110, which the import writes into ZAR_ORP and
    // POZ_ORP.
    if (pKind == TFamilyDbKind::Vul)
        db.Exec("set generator GEN_SUBJEKT to 70;"
                "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1) values "
                "(5, 5, '0', 'M', 295841, 'Město')");
    else
        db.Exec("insert into FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV) values ('00295841', '595209', '0', 'Město');"
                "insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('596973', 'Velké Meziříčí', '6110')");
}

void Importuj(TestDatabase& db, const QString& pSoubor)
{
    // The user name "TESTER" is given with a live database, unlike the reading-only cases, which
    // pass nullptr and an empty name.
    TDS2012_zar m(pSoubor, db.Database(), "TESTER");
    // The returned flag is dropped: the failures these tests check come out as exceptions, which
    // callers catch through ExceptionText.
    m.ImportData(db.Database(), JePovolenyOdpad);
}

TEST(Facility, ReadsTheFileWithoutADatabase)
{
    ReportFiles files;
    // Without a database, Import2Object only parses the file into the XML object, which the
    // getters then read.
    TDS2012_zar m(ZarFile(files), nullptr, QString());
    ASSERT_TRUE(m.Import2Object());
    TSubjekt r;
    // The reporter id 7 is copied into the record as idSub. The owner's IČO "12AB" of the fixture
    // reads as 0, while the bad date "2010-13-01" and the capacity "12,7" stay as text.
    r.uIdSub = 7;
    EXPECT_EQ(Pole(m.GetZarizeniFromSekce4(r)),
              QStringList({"idSub=7", "poradCis=1", "majitel.uICO=0", "mistoObec=Velké Meziříčí", "mistoZuj=596973",
                           "druhZarizeni=kompostárna", "identifikacniKodZarizeni=CZJ00777", "mobilniZarizeni=1",
                           "popisTechnologie=Kompostování v pásových hromadách",
                           "nazevVyrobceTechnologie=Agro Třešť a.s.", "datumPovoleniProvozu=2010-04-01",
                           "datumZahajeniProvozu=2010-13-01", "rokPredpokladanehoUkonceniProvozu=",
                           "projektovaKapacitaTunyZaRok=12,7", "docasneOdstDatumPredpZahajeni="}));
    // Reading created nothing: the choices are still the file's only ones.
    EXPECT_FALSE(m.Xml_F_ODP_ZAR->Get_Sekce4()->Get_UkonceniProvozu()->ChildNodes().FindNode(
        "rokPredpokladanehoUkonceniProvozu"));
}

TEST(Facility, ReadingEdgeCases)
{
    // Each case swaps one piece of the fixture's text for another, then checks a single field of
    // the record read back.
    struct Case
    {
        // Text that occurs in the fixture.
        const char* co;
        // Replacement for co; an empty string removes the element altogether.
        const char* cim;
        const char* pole; // the field of the record that changes, as Pole writes it
    } cases[] = {
        {"<mobilniZarizeni>true</mobilniZarizeni>", "<mobilniZarizeni>TRUE</mobilniZarizeni>", "mobilniZarizeni=1"},
        {"<mobilniZarizeni>true</mobilniZarizeni>", "<mobilniZarizeni> 1 </mobilniZarizeni>", "mobilniZarizeni=1"},
        {"<mobilniZarizeni>true</mobilniZarizeni>", "<mobilniZarizeni>false</mobilniZarizeni>", "mobilniZarizeni=0"},
        {"<mobilniZarizeni>true</mobilniZarizeni>", "<mobilniZarizeni>0</mobilniZarizeni>", "mobilniZarizeni=0"},
        {"<mobilniZarizeni>true</mobilniZarizeni>", "<mobilniZarizeni/>", "mobilniZarizeni=0"},
        {"<mobilniZarizeni>true</mobilniZarizeni>", "", "mobilniZarizeni=0"},
        {"<ic>12AB</ic>", "<ic>00295841</ic>", "majitel.uICO=295841"},
        {"<ic>12AB</ic>", "<ic/>", "majitel.uICO=0"},
        {"<bezOmezeni/>", "<rokPredpokladanehoUkonceniProvozu>2030</rokPredpokladanehoUkonceniProvozu>",
         "rokPredpokladanehoUkonceniProvozu=2030"},
        {"<neniDocasneOdstavena/>",
         "<jeDocasneOdstavena><datumPredpokladanehoZahajeni>2013-05-01</datumPredpokladanehoZahajeni>"
         "</jeDocasneOdstavena>",
         "docasneOdstDatumPredpZahajeni=2013-05-01"},
        {"<identifikacniKodZrizeni>CZJ00777</identifikacniKodZrizeni>", "", "identifikacniKodZarizeni="},
    };
    ReportFiles files;
    for (const Case& c : cases) {
        // Each case reads a fresh copy of the fixture with only its own replacement applied. From
        // the cases: "TRUE" and " 1 " count as mobile; "false", "0", an empty element and a
        // missing one do not. "00295841" reads as 295841.
        TDS2012_zar m(ZarFile(files, {{c.co, c.cim}}), nullptr, QString());
        ASSERT_TRUE(m.Import2Object());
        // A default TSubjekt is passed, since only the changed field is checked and not idSub.
        const QStringList pole = Pole(m.GetZarizeniFromSekce4(TSubjekt()));
        // Only membership is checked, so the other fields may take any value; on failure the
        // message prints the replacement and every field.
        EXPECT_TRUE(pole.contains(QString::fromUtf8(c.pole))) << c.cim << ": " << pole.join("; ").toStdString();
    }
}

// The facility of the fixture into both kinds: the reporter is its own seat and the owner
// "12AB" stands for it; the unreadable start date stays NULL, the capacity "12,7" is 12.7.
TEST(Facility, ImportIntoBothKinds)
{
    // The same fixture goes into both kinds of database, each freshly built by FamilyDb and
    // prepared by Priprav.
    for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
        const bool vul = kind == TFamilyDbKind::Vul;
        SCOPED_TRACE(vul ? "VUL" : "VELD");
        RecordingMessageService boxes;
        // While scope lives, messages land in boxes.calls instead of being shown; the check below
        // expects none.
        RecordingMessageService::Scope scope(boxes);
        TestDatabase db = FamilyDb(kind);
    Priprav(db, kind);
        Ds2012TestHost host(db.Database());
        ReportFiles files;
        TDS2012_zar m(ZarFile(files), db.Database(), "TESTER");
        // JePovolenyOdpad is the predicate also passed by Importuj.
        ASSERT_TRUE(m.ImportData(db.Database(), JePovolenyOdpad));
        EXPECT_TRUE(boxes.calls.empty());
        EXPECT_EQ(m.zarizeni.druhZarizeni, "kompostárna");
        if (vul) {
            // coalesce is needed because concatenating a NULL makes the whole string NULL. ID_SUB
            // and ID_SUBMAJ are both 71, the generator's next value after 70, so the reporter owns
            // its facility. KAPPROJ 12.7 prints with fourteen decimals. DATZAHAJ is NULL for
            // 2010-13-01, ROKUKONC for bezOmezeni, DATZNOVU for neniDocasneOdstavena.
            EXPECT_EQ(Text(db, "select ID_SUB || '|' || PORADCIS || '|' || ID_SUBMAJ || '|' || KOD_ZARIZ || '|' || "
                               "KOD_IDENT || '|' || NUTS5 || '|' || OBEC || '|' || MOBILNI || '|' || TECHNAZ || '|' || "
                               "TECHVYR || '|' || KAPPROJ || '|' || DATPOVOL || '|' || coalesce(DATZAHAJ, 'NULL') || "
                               "'|' || coalesce(ROKUKONC, 'NULL') || '|' || coalesce(DATZNOVU, 'NULL') from ZARIZENI"),
                      "71|1|71|kompostárna|CZJ00777|596973|Velké Meziříčí|1|Kompostování v pásových hromadách|"
                      "Agro Třešť a.s.|12.70000000000000|2010-04-01|NULL|NULL|NULL");
            // Ordering by KOD_ODP makes list() stable. Every permitted waste is stored as type 'Z'
            // with SCHVALENO 1; 190805 keeps category N.
            EXPECT_EQ(Text(db, "select list(ID_SUB || ':' || PORADCIS || ':' || TYPZAR || ':' || KOD_ODP || ':' || KTG "
                               "|| ':' || SCHVALENO, ' ') from (select * from SCHVALODP order by KOD_ODP)"),
                      "71:1:Z:190805:N:1 71:1:Z:200108:O:1 71:1:Z:200201:O:1");
        } else {
            // The reporter's firm 25478963 appears both as the operator and as the owner, with ZÚJ
            // 596973 and PRO 0. ZAR_ORP 6110 comes from the ZUJ row inserted by Priprav.
            EXPECT_EQ(Text(db, "select ZAR_ORP || '|' || ZAR_PORADI || '|' || ZAR_IDENT || '|' || ZAR_FIRKOD || '|' || "
                               "ZAR_FIRZUJ || '|' || ZAR_FIRPRO || '|' || ZAR_MAJKOD || '|' || ZAR_MAJZUJ || '|' || "
                               "ZAR_MAJPRO || '|' || ZAR_ZUJ || '|' || ZAR_KOD || '|' || ZAR_KAPACITA || '|' || "
                               "ZAR_TECHPOP || '|' || ZAR_TECHVYR || '|' || ZAR_MOBILNI || '|' || ZAR_DATPOVOL || "
                               "'|' || coalesce(ZAR_DATZAHAJ, 'NULL') || '|' || coalesce(ZAR_DATZNOVA, 'NULL') || "
                               "'|' || coalesce(ZAR_ROKUKONC, 'NULL') from ZARIZENI"),
                      "6110|1|CZJ00777|25478963|596973|0|25478963|596973|0|596973|kompostárna|12.70000000000000|"
                      "Kompostování v pásových hromadách|Agro Třešť a.s.|1|2010-04-01|NULL|NULL|NULL");
            // This kind stores the ORP and order number with each waste and has no approval
            // column.
            EXPECT_EQ(Text(db, "select list(POZ_ORP || ':' || POZ_PORADI || ':' || POZ_KOD || ':' || POZ_KTG, ' ') "
                               "from (select * from POVODPZAR order by POZ_KOD)"),
                      "6110:1:190805:N 6110:1:200108:O 6110:1:200201:O");
        }
    }
}

// Who owns the facility, by the owner's IČO in the file and what the database holds.
TEST(Facility, Owner)
{
    // Adding icp after the name turns the reporter from a seat into an establishment of its firm.
    const QString provozovna = "<nazev>Kompostárna Velké Meziříčí</nazev><icp>1004987654</icp>";
    struct Case
    {
        // Replaces the fixture's "12AB" inside <ic>.
        const char* ic;
        bool sidlo; // the reporter is its own seat
        // Expected output of the Vul query below: the owner id, then every SUBJEKT row as
        // id:ICO:KOD_PRO:NAZEV1.
        const char* vul;  // ID_SUBMAJ and the SUBJEKT rows after the import
        // Expected output of the other query: the owner's code/ZÚJ/PRO, then every FIRMA row
        // ordered by code, ZÚJ and PRO.
        const char* veld; // ZAR_MAJKOD/ZUJ/PRO and the FIRMA rows
    } cases[] = {
        // Zero is the reporter; as its own seat its id without a look-up. The other kind
        // makes no firm "00000000" of it.
        {"0", true, "71 | 5:295841:0:Město 71:25478963:0:Kompostárna Velké Meziříčí",
         "25478963/596973/0 | 00295841/595209/0 25478963/596973/0"},
        // A reporter's establishment: the seat of its IČO.
        {"0", false, "71 | 5:295841:0:Město 71:25478963:0:Sídlo firmy 72:25478963:1004987654:Kompostárna Velké Meziříčí",
         "25478963/596973/1004987654 | 00295841/595209/0 25478963/000000/0 25478963/596973/1004987654"},
        // A firm the database has.
        {"00295841", true, "5 | 5:295841:0:Město 71:25478963:0:Kompostárna Velké Meziříčí",
         "00295841/595209/0 | 00295841/595209/0 25478963/596973/0"},
        // A firm it lacks becomes a seat of its own.
        {"87654321", true,
         "72 | 5:295841:0:Město 71:25478963:0:Kompostárna Velké Meziříčí 72:87654321:0:Sídlo firmy",
         "87654321/000000/0 | 00295841/595209/0 25478963/596973/0 87654321/000000/0"},
    };
    for (const Case& c : cases) {
        for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
            const bool vul = kind == TFamilyDbKind::Vul;
            SCOPED_TRACE(std::string(vul ? "VUL " : "VELD ") + c.ic + (c.sidlo ? " seat" : " establishment"));
            RecordingMessageService boxes;
            RecordingMessageService::Scope scope(boxes);
            TestDatabase db = FamilyDb(kind);
    // Priprav gives both kinds the town 295841 as the existing firm; case "00295841" finds it, and
    // case "87654321" does not.
    Priprav(db, kind);
            ReportFiles files;
            QList<QPair<QString, QString>> zmeny = {{"<ic>12AB</ic>", QStringLiteral("<ic>%1</ic>").arg(c.ic)}};
            if (!c.sidlo)
                zmeny.append({"<nazev>Kompostárna Velké Meziříčí</nazev>", provozovna});
            Importuj(db, ZarFile(files, zmeny));
            // Worked case "0" as an establishment in Vul: the seat 25478963 is created first as 71
            // "Sídlo firmy", then the establishment as 72. The owner is 71, the seat, not the
            // reporting establishment. In the other kind, the seat gets ZÚJ '000000'.
            if (vul)
                EXPECT_EQ(Text(db, "select (select ID_SUBMAJ from ZARIZENI) || ' | ' || list(ID_SUB || ':' || ICO || ':' "
                                   "|| KOD_PRO || ':' || NAZEV1, ' ') from (select * from SUBJEKT order by ID_SUB)"),
                          c.vul);
            else
                EXPECT_EQ(Text(db, "select (select ZAR_MAJKOD || '/' || ZAR_MAJZUJ || '/' || ZAR_MAJPRO from ZARIZENI) "
                                   "|| ' | ' || list(FIR_KOD || '/' || FIR_ZUJ || '/' || FIR_PRO, ' ') from "
                                   "(select * from FIRMA order by FIR_KOD, FIR_ZUJ, FIR_PRO)"),
                          c.veld);
        }
    }

    // Without an owner's IČO nothing of the import stays.
    for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
        // No Priprav here, so a count of 0 shows that neither the reporter nor the owner was left
        // behind.
        TestDatabase db = FamilyDb(kind);
        ReportFiles files;
        // A single space counts as no IČO.
        EXPECT_EQ(ExceptionText([&] { Importuj(db, ZarFile(files, {{"<ic>12AB</ic>", "<ic> </ic>"}})); }),
                  "Data neobsahují IČO majitele zařízení!");
        EXPECT_EQ(Text(db, kind == TFamilyDbKind::Vul ? "select count(*) from SUBJEKT" : "select count(*) from FIRMA"),
                  "0");
    }
}

// A second import of the facility: the waste the facility may take already is passed over
// without a message and the rest is stored. Another failure of a waste is shown and the
// import fails as a whole.
TEST(Facility, PermittedWastes)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    Priprav(db, TFamilyDbKind::Vul);
    // An existing approval of 200108 with SCHVALENO 0 and a note. The import must leave it as it
    // is, not overwrite it or fail on the duplicate.
    db.Exec("insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO, POZN) values "
            "(71, 1, 'Z', '200108', 'O', 0, 'ručně')");
    ReportFiles files;
    Importuj(db, ZarFile(files));
    EXPECT_TRUE(boxes.calls.empty());
    // Only the rows already there keep their values. The new ones get SCHVALENO 1 and no note,
    // which coalesce shows as '-'.
    EXPECT_EQ(Text(db, "select list(KOD_ODP || ':' || SCHVALENO || ':' || coalesce(POZN, '-'), ' ') from "
                       "(select * from SCHVALODP order by KOD_ODP)"),
              "190805:1:- 200108:0:ručně 200201:1:-");

    // A second, fresh database, so the failure below is not the duplicate handled above.
    TestDatabase druha = FamilyDb(TFamilyDbKind::Vul);
    Priprav(druha, TFamilyDbKind::Vul);
    // The seven-digit code 2001080 makes storing that waste fail. The message box comes first,
    // then the general exception.
    EXPECT_EQ(ExceptionText([&] { Importuj(druha, ZarFile(files, {{"<kod>200108</kod>", "<kod>2001080</kod>"}})); }),
              "Chyba při importu dat do databáze!");
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].caption, "Upozornění");
    // The message text names the failing waste's code and category, separated by CR LF pairs and
    // tabs.
    EXPECT_TRUE(boxes.calls[0].text.startsWith("Chyba při importu odpadů povolených na zařízení!\r\n\r\nKód odpadu: "
                                               "\t 2001080\r\nKategorie: \t O\r\n\r\n"))
        << boxes.calls[0].text.toStdString();
    // Zero rows in both tables, so the facility row written before the wastes is also gone.
    // rdb$database supplies the single row for the sums.
    EXPECT_EQ(Text(druha, "select (select count(*) from ZARIZENI) + (select count(*) from SCHVALODP) from rdb$database"),
              "0");
}

TEST(Facility, NumbersOfTheFile)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    Priprav(db, TFamilyDbKind::Vul);
    ReportFiles files;
    // A thousands space in the capacity is rejected, and the message names the element and the raw
    // text.
    EXPECT_EQ(ExceptionText([&] { Importuj(db, ZarFile(files, {{"12,7", "1 234,5"}})); }),
              "Údaj 'projektovaKapacitaTunyZaRok' není číslo: '1 234,5'.");
    // Three replacements in one file: a dot decimal, a year instead of bezOmezeni, and a valid
    // start date. All three reach the row.
    Importuj(db, ZarFile(files, {{"12,7", "12.5"},
                                 {"<bezOmezeni/>",
                                  "<rokPredpokladanehoUkonceniProvozu>2030</rokPredpokladanehoUkonceniProvozu>"},
                                 {"2010-13-01", "2010-05-02"}}));
    EXPECT_EQ(Text(db, "select KAPPROJ || '|' || ROKUKONC || '|' || DATZAHAJ from ZARIZENI"),
              "12.50000000000000|2030|2010-05-02");
}

// A stored facility of an establishment away from its seat exported and read back through
// the reading half.
TEST(Facility, ExportReadBack)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    // Subject 4 is an establishment (PRO 1004987654) of seat 3; subject 5 is the town. Facility 2
    // is owned by 5 and has NULL code, place and start date. Facility 4 is owned by 4 itself. Of
    // the three wastes, 150101 is unapproved and has no catalog row.
    db.Exec("insert into OBECRP (KOD_ORP, NAZEV) values ('6110', 'Velké Meziříčí');"
            "insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('596973', 'Velké Meziříčí', '6110');"
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5, KOD_OKEC) "
            "values (3, 3, '0', 'F', 25478963, 'Kompost', 'Náměstí 79', 'Velké Meziříčí', '59401', '596973', '38210');"
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, PSC, NUTS5) values "
            "(4, 3, '1004987654', 'F', 25478963, 'Kompostárna', 'Polní 12/3', '59401', '596973');"
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, KOD_OKEC) values "
            "(5, 5, '0', 'M', 295841, 'Město', '84110');"
            "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (4, 'KAV', 'TISK 20', 'FAX', '777');"
            "insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('200201', 'O', 'Biologicky rozložitelný odpad');"
            "insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('190805', 'O', 'Kaly');"
            "insert into ZARIZENI (ID_SUB, PORADCIS, ID_SUBMAJ, KOD_ZARIZ, KOD_IDENT, NUTS5, OBEC, MOBILNI, TECHNAZ, "
            "TECHVYR, KAPPROJ, DATPOVOL, DATZAHAJ, ROKUKONC, DATZNOVU) values (4, 2, 5, 'kompostárna', null, null, "
            "null, 1, ' Pásy ', 'Agro', 12.7, '2010-04-01', null, null, null);"
            "insert into ZARIZENI (ID_SUB, PORADCIS, ID_SUBMAJ, KOD_ZARIZ, KOD_IDENT, NUTS5, OBEC, MOBILNI, KAPPROJ, "
            "ROKUKONC, DATZNOVU) values (4, 4, 4, 'jiná', 'CZJ1', '596973', 'Velké Meziříčí', 0, 1234.9, 2030, "
            "'2013-05-01');"
            "insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO) values (4, 2, 'Z', '200201', "
            "'O', 1);"
            "insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO) values (4, 2, 'Z', '190805', "
            "'N', 1);"
            "insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO) values (4, 2, 'Z', '150101', "
            "'O', 0)");
    ReportFiles files;
    // Write with empty content only supplies the path for the export to fill.
    const QString soubor = files.Write("export.xml", QString());
    {
        TDS2012_zar m(soubor, db.Database(), "TESTER");
        // The export runs for subject 4; with facilities 2 and 4 both stored, the file read back
        // below carries facility 2.
        ASSERT_TRUE(m.ExportData(4, osAktualneNastaveny, 2012, {}));
        // The owner's IČO is that of SUBJEKT 5, found through ID_SUBMAJ.
        EXPECT_EQ(m.zarizeni.majitel.uICO, 295841);
    }
    EXPECT_TRUE(boxes.calls.empty());
    const QString xml = Obsah(soubor);
    // Empty values: no "obec", no identification code and no municipality name of the
    // establishment; an empty "iczuj" and empty dates.
    EXPECT_FALSE(xml.contains("<obec"));
    EXPECT_FALSE(xml.contains("identifikacniKodZrizeni"));
    EXPECT_FALSE(xml.contains("zujNazev"));
    EXPECT_TRUE(xml.contains("<iczuj></iczuj>"));
    EXPECT_TRUE(xml.contains("<datumZahajeniProvozu></datumZahajeniProvozu>"));
    // 84110 is the KOD_OKEC of subject 5, the owner, and not that of the reporter's seat (38210).
    EXPECT_TRUE(xml.contains("<cznace>84110</cznace>"));
    EXPECT_TRUE(xml.contains("noNamespaceSchemaLocation=\"F_ODP_ZAR_2012_2.xsd\""));

    // Reads the exported file through the same path as the fixture tests, with no database.
    TDS2012_zar r(soubor, nullptr, QString());
    ASSERT_TRUE(r.Import2Object());
    const TSubjekt e = r.GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(QStringList({e.uKodPro, e.uNUTS5, e.uUlice, QString::number(e.uICO)}).join('|'),
              "1004987654|596973|Polní 12/3|25478963");
    EXPECT_TRUE(r.Xml_F_ODP_ZAR->Get_Sekce1()->Get_Provozovna()->Get_Umisteni()->ChildNodes().FindNode("neniVSidle"));
    const TDS2012SubParams p = r.GetSubParamsFromOhlasovatel();
    // The fax 777 comes from the SUB_PARAMS row of subject 4. Both prefixes read back as 00420
    // although no phone is stored; the mobile is empty.
    EXPECT_EQ(QStringList({p.supFaxPred, p.supFax, p.supTelPred, p.supMobil}).join('|'), "00420|777|00420|");
    // The technology text comes back trimmed to "Pásy". Capacity 12.7 comes back as 12, the whole
    // part. poradCis is 1, not the stored 2.
    EXPECT_EQ(Pole(r.GetZarizeniFromSekce4(e)),
              QStringList({"idSub=0", "poradCis=1", "majitel.uICO=295841", "mistoObec=", "mistoZuj=",
                           "druhZarizeni=kompostárna", "identifikacniKodZarizeni=", "mobilniZarizeni=1",
                           "popisTechnologie=Pásy", "nazevVyrobceTechnologie=Agro", "datumPovoleniProvozu=2010-04-01",
                           "datumZahajeniProvozu=", "rokPredpokladanehoUkonceniProvozu=",
                           "projektovaKapacitaTunyZaRok=12", "docasneOdstDatumPredpZahajeni="}));
    // The NULL ROKUKONC is exported as the bezOmezeni choice, and the NULL DATZNOVU below as
    // neniDocasneOdstavena.
    EXPECT_TRUE(r.Xml_F_ODP_ZAR->Get_Sekce4()->Get_UkonceniProvozu()->ChildNodes().FindNode("bezOmezeni"));
    EXPECT_TRUE(r.Xml_F_ODP_ZAR->Get_Sekce4()->Get_DocasneOdstavena()->ChildNodes().FindNode("neniDocasneOdstavena"));
    auto* katalog = r.Xml_F_ODP_ZAR->Get_Sekce4()->Get_KatalogOdpadu();
    QStringList odpady;
    // The 150101 waste with SCHVALENO 0 is absent. The N-category 190805, whose catalog row says
    // O, reads back as "O_N"; the catalog names come from KATALOG.
    for (int i = 0; i < katalog->Count(); ++i)
        odpady << katalog->Get_OdpadSeq(i)->Get_KatalogoveCisloOdpadu()->Get_Kod() + ":" +
                      katalog->Get_OdpadSeq(i)->Get_KatalogoveCisloOdpadu()->Get_Nazev() + ":" +
                      katalog->Get_OdpadSeq(i)->Get_KategorieOdpaduVyberVycet();
    // Sorted so the check does not depend on the order of the file.
    odpady.sort();
    EXPECT_EQ(odpady, QStringList({"190805:Kaly:O_N", "200201:Biologicky rozložitelný odpad:O"}));

    // The owner may be the subject itself; a year, a restart date and a whole capacity.
    TSubjekt t;
    t.uIdSub = 4;
    ASSERT_TRUE(p_NactiSubjekt(db.Database(), t));
    TDS2012_zar m(QString(), db.Database(), "TESTER");
    // With row 2 deleted, only facility 4 is left to load.
    db.Exec("delete from ZARIZENI where PORADCIS = 2");
    ASSERT_TRUE(m.NactiZarizeniZDb(t, m.zarizeni));
    // ID_SUBMAJ 4 points at the reporting establishment itself, so the owner is subject 4 with its
    // own KOD_PRO.
    EXPECT_EQ(m.zarizeni.majitel.uKodPro, "1004987654");
    // Capacity 1234.9 loads as 1234, the whole part and not 1235. The year 2030 and the restart
    // date 2013-05-01 come through as stored.
    EXPECT_EQ(Pole(m.zarizeni).mid(12).join("; ").toStdString(),
              "rokPredpokladanehoUkonceniProvozu=2030; projektovaKapacitaTunyZaRok=1234; "
              "docasneOdstDatumPredpZahajeni=2013-05-01");

    // An owner the database lacks, or no facility row: the export's warning and no file.
    const QString jiny = files.Write("jiny.xml", QString());
    // The file is removed after taking its path, so the exists check at the end proves that
    // neither failed export wrote one.
    QFile::remove(jiny);
    // No SUBJEKT 99 exists, so this export stops on the owner.
    db.Exec("update ZARIZENI set ID_SUBMAJ = 99");
    TDS2012_zar bezMajitele(jiny, db.Database(), "TESTER");
    EXPECT_FALSE(bezMajitele.ExportData(4, osAktualneNastaveny, 2012, {}));
    // With no facility row left, this export stops before looking for an owner.
    db.Exec("delete from ZARIZENI");
    TDS2012_zar bezZarizeni(jiny, db.Database(), "TESTER");
    EXPECT_FALSE(bezZarizeni.ExportData(4, osAktualneNastaveny, 2012, {}));
    // Exactly one warning per failed export, in call order.
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, "Nebyl nalezen majitel zařízení s ID=99!");
    EXPECT_EQ(boxes.calls[1].text, "Nebyly nalezeny údaje o zařízení!");
    EXPECT_EQ(boxes.calls[1].caption, "Upozornění");
    EXPECT_FALSE(QFile::exists(jiny));
}

} // namespace
