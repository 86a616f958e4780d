// The database import's building blocks: merging subjects in the auxiliary tables, the
// seat, ZÚJ and partner checks (no database needed), and writing subjects, waste rows and
// certificates into embedded family databases of both kinds, as one unit of work.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "ds2012/module/DAres.h"
#include "ds2012/module/DS2012Agent.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FIBMeta.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <gtest/gtest.h>

namespace {

// Builds a subject for the auxiliary tables. Clear() runs first, so any field not set here starts
// from its cleared state. Town and postcode are fixed for every subject. `index` is the file's
// partner index; NaplnTabulky uses -1 for the reporter.
TDS2012Subjekt Sub(const char* typ, int ico, const char* kodPro, const char* nazev, const char* ulice,
                   const char* zuj, qint64 index)
{
    TDS2012Subjekt s;
    s.Clear();
    s.subjekt.uTypSub = QString::fromLatin1(typ);
    s.subjekt.uICO = ico;
    s.subjekt.uKodPro = QString::fromLatin1(kodPro);
    s.subjekt.uNazev1 = QString::fromUtf8(nazev);
    s.subjekt.uUlice = QString::fromUtf8(ulice);
    s.subjekt.uObec = QStringLiteral("Obec");
    s.subjekt.uPSC = QStringLiteral("59401");
    s.subjekt.uNUTS5 = QString::fromLatin1(zuj);
    // Only an establishment code starting with "CZ" is copied into uIcz, so a seat's "0" leaves
    // uIcz as Clear() left it.
    if (s.subjekt.uKodPro.startsWith("CZ"))
        s.subjekt.uIcz = s.subjekt.uKodPro;
    s.partnerIndex = index;
    return s;
}

// Builds a waste row whose category is always "O" and whose quantity goes only into mnPlus.
// `partner` is a partner index from the file, which KontrolaPartneruOdpadu later resolves to a
// subject. The refinement text and certificate default to empty.
TDS2012Odpad Odpad(qint64 idSub, const char* kod, const char* nakl, double mn, qint64 partner,
                   const char* upres = "", const char* osvedceni = "")
{
    TDS2012Odpad o;
    o.idSub = idSub;
    o.kodOdp = QString::fromLatin1(kod);
    o.ktg = QStringLiteral("O");
    o.kodNakl = QString::fromLatin1(nakl);
    o.mnPlus = mn;
    o.partnerIndex = partner;
    o.upres = QString::fromUtf8(upres);
    o.osvedceni = QString::fromLatin1(osvedceni);
    return o;
}

// Reads a field of the current record as text. It relies on FieldByName finding the named field.
QString Pole(TDataSet* t, const char* pole)
{
    return t->FieldByName(QString::fromLatin1(pole))->AsString();
}

// The reporter (seat, index -1), an establishment of another firm whose seat the file
// lacks (index 2), a municipality's citizens (index 3), and two waste rows.
struct Naplneni
{
    // These copies carry the uIdSub that UlozSubjektDoPomocneTabulky writes back through its
    // reference argument, so tests can find the same records later.
    TDS2012Subjekt ohlasovatel, provozovna, obcane;
};

// The subjects are saved before the waste rows because the rows need the reporter's uIdSub. The
// three rows name partner 2 (the establishment, with a refinement text and a certificate), partner
// 0 (the reporter itself) and partner 3 (the citizens).
Naplneni NaplnTabulky(TDS2012& m)
{
    // Firm 12345678 appears only through its establishment, with no "0" seat row.
    // KontrolaSidelSubjektu later adds that seat.
    Naplneni n{Sub("F", 25478963, "0", "Firma a.s.", "Náměstí 1", "596973", -1),
               Sub("F", 12345678, "CZJ00123", "Sklad", "Dlouhá 2", "585521", 2),
               Sub("B", 0, "0", "Občané obce Křoví", "", "585521", 3)};
    EXPECT_TRUE(m.UlozSubjektDoPomocneTabulky(n.ohlasovatel));
    EXPECT_TRUE(m.UlozSubjektDoPomocneTabulky(n.provozovna));
    EXPECT_TRUE(m.UlozSubjektDoPomocneTabulky(n.obcane));
    // Taken after the saves, so e.uIdSub already holds the reporter's id in the auxiliary table.
    const TSubjekt& e = n.ohlasovatel.subjekt;
    EXPECT_TRUE(m.UlozOdpadDoPomocneTabulky(m.tabOdpady(), Odpad(e.uIdSub, "200199", "AN3", 1.5, 2, "Směs", "1234/5678/O"), e));
    EXPECT_TRUE(m.UlozOdpadDoPomocneTabulky(m.tabOdpady(), Odpad(e.uIdSub, "200101", "R1", 2.25, 0, "Pryč"), e));
    EXPECT_TRUE(m.UlozOdpadDoPomocneTabulky(m.tabOdpady(), Odpad(e.uIdSub, "200301", "AN3", 7, 3), e));
    return n;
}

// For each type letter this checks the FIR_TYP number and the three-part key from the same inputs.
// "F" and "M" pad the IČO "1234" to "00001234" and keep the ZUJ and establishment code. "Z" uses
// the state "DE" with ZUJ "000000". "B" repeats the ZUJ three times. "O" puts "OP12" in the third
// part. "X" uses "DE" and "ID-1".
TEST(Import, FirmKeysAndTypes)
{
    struct Case
    {
        const char* typ;
        quint8 firTyp;
        const char* kod;
        const char* zuj;
        const char* pro;
    } cases[] = {{"F", 1, "00001234", "585521", "CZJ001"}, {"M", 4, "00001234", "585521", "CZJ001"},
                 {"Z", 2, "DE", "000000", "DE"},           {"B", 3, "585521", "585521", "585521"},
                 {"O", 0, "585521", "585521", "OP12"},     {"X", 5, "DE", "585521", "ID-1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TDS2012::GetFirTyp(c.typ), c.firTyp) << c.typ;
        const TDS2012FirmaKlic k =
            TDS2012::SestavFirmaKlic("1234", "585521", "CZJ001", c.typ, "DE", "ID-1", "OP12");
        EXPECT_EQ(QStringList({k.firKod, k.firZuj, k.firPro}).join('|'),
                  QStringLiteral("%1|%2|%3").arg(c.kod, c.zuj, c.pro))
            << c.typ;
    }
    // An empty establishment code becomes "0".
    EXPECT_EQ(TDS2012::SestavFirmaKlic("1", "585521", "", "F", "", "", "").firPro, "0");
    // Legal-form codes mapped to type letters, as checked: 100 gives "O", 801 gives "M", 112 gives
    // "F".
    EXPECT_EQ(TDS2012::TypSubjektuPodleFormy("100"), "O");
    EXPECT_EQ(TDS2012::TypSubjektuPodleFormy("801"), "M");
    EXPECT_EQ(TDS2012::TypSubjektuPodleFormy("112"), "F");
    // The key is the IČO zero-padded to 8 characters plus the establishment code right-aligned in
    // 12: "00001234", then 11 spaces, then "0".
    EXPECT_EQ(p_KlicSubjektu("1234", "0"), "00001234           0");
}

// With no file, database or user, the object works only on its in-memory auxiliary tables. The
// first subject saved there gets idSub 1.
TEST(Import, MergingSubjects)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TDS2012_prod m(QString(), nullptr, QString());
    TDS2012Subjekt a = Sub("F", 12345678, "CZJ00123", "Sklad", "Dlouhá 2", "585521", 2);
    ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(a));
    EXPECT_EQ(a.subjekt.uIdSub, 1);

    // The same establishment with the street in other letters merges: index 5 maps to 2.
    TDS2012Subjekt b = Sub("F", 12345678, "CZJ00123", "Sklad", "DLOUHÁ 2", "585521", 5);
    // The merge adds no subject record. Instead, one row in the partner-index table maps the
    // newcomer's index 5 to the kept index 2, so waste rows naming 5 still find the subject.
    ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(b));
    EXPECT_EQ(m.tabSubjekty()->RecordCount(), 1);
    ASSERT_EQ(m.tabPartnerIdxImp()->RecordCount(), 1);
    EXPECT_EQ(m.tabPartnerIdxImp()->Lookup("partnerIndexOld", 5, "partnerIndexNew").toInt(), 2);

    // Another street is a duplicate the import refuses.
    TDS2012Subjekt c = Sub("F", 12345678, "CZJ00123", "Sklad", "Krátká 9", "585521", 6);
    // A differing street makes the save return false. It shows exactly one "Informace" box quoting
    // both addresses, and it adds nothing to the subject table.
    EXPECT_FALSE(m.UlozSubjektDoPomocneTabulky(c));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].caption, "Informace");
    EXPECT_TRUE(boxes.calls[0].text.startsWith("V importovaných datech je nepřípustná duplicita subjektů."));
    EXPECT_TRUE(boxes.calls[0].text.contains("12345678, CZJ00123, Sklad, ZÚJ 585521. Adresa: Dlouhá 2, Obec, 59401 \r\n"));
    EXPECT_TRUE(boxes.calls[0].text.contains("Adresa: Krátká 9, Obec, 59401 \r\n\r\nRozdíl může být"));
    EXPECT_EQ(m.tabSubjekty()->RecordCount(), 1);

    // Czech subjects without IČO never merge (the table keeps their state empty); the
    // citizens of one municipality do.
    for (int i = 0; i < 2; ++i) {
        // The loop runs twice. The two identical "X" subjects are both kept, while the second "B"
        // citizens record of ZÚJ 585521 merges into the first, 21 mapping to 20. That makes 1 + 2
        // + 1 = 4 records.
        TDS2012Subjekt x = Sub("X", 0, "0", "Jan O'Neil", "Polní 3", "585521", 10 + i);
        x.subjekt.uKodStat = "CZ";
        x.subjekt.uIdentifikator = "-Jan O'Neil";
        ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(x));
        TDS2012Subjekt o = Sub("B", 0, "0", "Občané", "", "585521", 20 + i);
        ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(o));
    }
    EXPECT_EQ(m.tabSubjekty()->RecordCount(), 4);
    EXPECT_FALSE(m.tabSubjekty()->Locate("kodStat", "CZ"));
    EXPECT_EQ(m.tabPartnerIdxImp()->Lookup("partnerIndexOld", 21, "partnerIndexNew").toInt(), 20);
}

// After NaplnTabulky there are three subjects; `druha` and `bezIco` make five. The seat check adds
// one seat for firm 12345678, giving six. `bezIco` cannot be matched by IČO and gets none.
TEST(Import, SeatZujAndPartnerChecks)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TDS2012_prod m(QString(), nullptr, QString());
    const Naplneni n = NaplnTabulky(m);
    // A second establishment of the same firm, and one without IČO that can get no seat.
    TDS2012Subjekt druha = Sub("F", 12345678, "CZJ00124", "Dílna", "Krátká 1", "585521", 4);
    TDS2012Subjekt bezIco = Sub("F", 0, "CZJ00999", "Neznámá", "Polní 1", "585521", 5);
    ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(druha));
    ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(bezIco));

    // The failing row is shown once and passed over; the others get their seat and the
    // check says the import cannot go on.
    EXPECT_FALSE(m.KontrolaSidelSubjektu());
    // Exactly one box, for the subject without IČO. The check goes on past it and still returns
    // false.
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].caption, "Chyba!");
    EXPECT_EQ(boxes.calls[0].text, "Pro subjekt s názvem 'Neznámá' nelze najít sídlo!");
    TDS2012MemTable* t = m.tabSubjekty();
    // The added seat is found by IČO with establishment code "0".
    ASSERT_TRUE(t->Locate("ico;kodPro", QVariantList{12345678, "0"}));
    const qint64 sidlo = t->FieldByName("idSub")->AsLargeInt();
    // Its name is the first establishment's name plus a fixed suffix. Its ZÚJ is "000000", so its
    // key reads "12345678" + "000000" + "0".
    EXPECT_EQ(Pole(t, "nazev1"), "Sklad - sídlo (doplněno importem)");
    EXPECT_EQ(Pole(t, "nuts5"), "000000");
    EXPECT_EQ(Pole(t, "firKod") + Pole(t, "firZuj") + Pole(t, "firPro"), "12345678000000" "0");
    // Both establishments of 12345678 point idSubSid at the new seat. The subject without IČO
    // keeps a null idSubSid.
    EXPECT_EQ(t->Lookup("kodPro", "CZJ00123", "idSubSid").toLongLong(), sidlo);
    EXPECT_EQ(t->Lookup("kodPro", "CZJ00124", "idSubSid").toLongLong(), sidlo);
    EXPECT_TRUE(t->Lookup("kodPro", "CZJ00999", "idSubSid").isNull());
    EXPECT_EQ(t->RecordCount(), 6);

    // The check passes while every subject has a ZÚJ. One subject with an empty ZÚJ makes it
    // throw, naming that subject in the message.
    EXPECT_TRUE(m.KontrolaVyplneniZuj());
    TDS2012Subjekt bezZuj = Sub("F", 87654321, "0", "Bez ZÚJ", "Ulice 1", "", 8);
    ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(bezZuj));
    EXPECT_EQ(ExceptionText([&] { m.KontrolaVyplneniZuj(); }),
              "Některé subjekty nemají vyplněný údaj 'ZÚJ'!\r\nNapř. subjekt 'Bez ZÚJ'.");

    // Partner indexes: 0 is the reporter, 3 the citizens, 9 mapped to the establishment 2.
    TDS2012MemTable* imp = m.tabPartnerIdxImp();
    // Adds by hand the mapping that a merge would create, old index 9 to new index 2. A waste row
    // naming partner 9 then resolves to the establishment.
    imp->Append();
    imp->FieldByName("partnerIndexOld")->SetAsInteger(9);
    imp->FieldByName("partnerIndexNew")->SetAsInteger(2);
    imp->Post();
    const TSubjekt& e = n.ohlasovatel.subjekt;
    // This becomes waste row 4, naming partner 9.
    ASSERT_TRUE(m.UlozOdpadDoPomocneTabulky(m.tabOdpady(), Odpad(e.uIdSub, "150101", "R3", 1, 9), e));
    // The partner check fills idSubP and the partner key on every row. Index 2 and the mapped 9
    // give the establishment, 0 gives the reporter, and 3 gives the citizens, whose key is their
    // ZÚJ three times. evidKod on every row is the reporter's IČO.
    ASSERT_TRUE(m.KontrolaPartneruOdpadu(m.tabSubjekty(), m.tabOdpady(), m.tabPartnerIdxImp()));
    TDS2012MemTable* o = m.tabOdpady();
    struct Case
    {
        int idOdp;
        qint64 idSubP;
        const char* klic;
    } cases[] = {{1, n.provozovna.subjekt.uIdSub, "12345678|585521|CZJ00123"},
                 {2, e.uIdSub, "25478963|596973|0"},
                 {3, n.obcane.subjekt.uIdSub, "585521|585521|585521"},
                 {4, n.provozovna.subjekt.uIdSub, "12345678|585521|CZJ00123"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(o->Locate("idOdp", c.idOdp));
        EXPECT_EQ(o->FieldByName("idSubP")->AsLargeInt(), c.idSubP) << c.idOdp;
        EXPECT_EQ(QStringList({Pole(o, "partKod"), Pole(o, "partZuj"), Pole(o, "partPro")}).join('|'), c.klic)
            << c.idOdp;
        EXPECT_EQ(Pole(o, "evidKod"), "25478963");
    }
    // Index 7 is neither a subject's index nor a mapped one, so the check throws with the index in
    // its message.
    ASSERT_TRUE(m.UlozOdpadDoPomocneTabulky(m.tabOdpady(), Odpad(e.uIdSub, "150101", "R3", 1, 7), e));
    EXPECT_EQ(ExceptionText([&] { m.KontrolaPartneruOdpadu(m.tabSubjekty(), m.tabOdpady(), m.tabPartnerIdxImp()); }),
              "Nebyl nalezen partner s indexem 7!");
}

// Subjects and waste rows into SUBJEKT and ODPEVI: ids from the generators, the seat's id
// and type on its establishments, refinement texts only for "..99" codes,
// certificates with the permitted wastes of both subjects.
TEST(Import, WritesTheFamilysOwnKind)
{
    // The generators are set so new SUBJEKT ids start at 101 and ODPEVI ids at 501. The report
    // year 2021 becomes DATUM 2021-12-31 on every waste row.
    FamilyDbHost fx(TFamilyDbKind::Vul);
    fx.db.Exec("set generator GEN_SUBJEKT to 100; set generator GEN_ODPEVI to 500");
    TDS2012_prod m(QString(), fx.db.Database(), "TESTER");
    TDS2012::SetRokHlaseni(2021);
    NaplnTabulky(m);
    // The seat check runs before the partner check here, as in every test that writes to a
    // database.
    ASSERT_TRUE(m.KontrolaSidelSubjektu());
    ASSERT_TRUE(m.KontrolaPartneruOdpadu(m.tabSubjekty(), m.tabOdpady(), m.tabPartnerIdxImp()));
    {
        // Both writes share one transaction scope. Success() is reached only when both pass, since
        // a failing ASSERT returns first. The refused-row test shows that a scope ending without
        // Success() leaves no subjects behind.
        TFIBWorkScope prace(fx.db.Database()->DefaultTransaction());
        ASSERT_TRUE(m.UlozSubjektyDoDb(fx.db.Database()));
        const bool ok = m.UlozOdpadyDoDb(fx.db.Database(), JePovolenyOdpad);
            ASSERT_TRUE(ok);
        prace.Success();
    }
    EXPECT_TRUE(fx.boxes.calls.empty());
    // Reads one text value from a query against the family database.
    const auto text = [&](const QString& sql) { return DA_SqlGetString(sql, fx.db.Database()).toStdString(); };
    // The expected ids show the order of writing. The reporter (101), the citizens (102) and the
    // added seat (103) are each their own seat. The establishment comes last as 104, so it can
    // carry ID_SUBSID 103.
    EXPECT_EQ(text("select list(ID_SUB || ':' || ID_SUBSID || ':' || TYPSUB || ':' || KOD_PRO, ' ') from "
                   "(select * from SUBJEKT order by ID_SUB)"),
              "101:101:F:0 102:102:B:0 103:103:F:0 104:103:F:CZJ00123");
    EXPECT_EQ(text("select NAZEV1 from SUBJEKT where ID_SUB = 103"), "Sklad - sídlo (doplněno importem)");
    EXPECT_EQ(text("select count(*) from SUBJEKT where INFO_ZMEN = 'IMPORT_DS2012'"), "4");
    // Maps the reporter's auxiliary id 1 to its database id 101.
    EXPECT_EQ(m.IdSubVDatabazi(1), 101);
    // Each waste row's ID_SUBP is the database id of its resolved partner: 104 for the
    // establishment, 101 for the reporter, 102 for the citizens. MN_PLUS keeps 1.5, 2.25 and 7.
    // Each row also gets its own ID_UPRES.
    EXPECT_EQ(text("select list(ID_ODPEVI || ':' || ID_SUB || ':' || ID_SUBP || ':' || KOD_ODP || ':' || "
                   "coalesce(MN_PLUS, -1) || ':' || DATUM || ':' || coalesce(ID_UPRES, 0), ' ') from "
                   "(select * from ODPEVI order by ID_ODPEVI)"),
              "501:101:104:200199:1.500000000000000:2021-12-31:2 502:101:101:200101:2.250000000000000:2021-12-31:3 "
              "503:101:102:200301:7.000000000000000:2021-12-31:5");
    // The refinement text of "..99" codes only; the certificate with both permitted wastes.
    EXPECT_EQ(text("select list(ID_SUB || ':' || coalesce(UPRES, '-') || ':' || coalesce(OSVED, '-'), ' ') from "
                   "(select * from POVOLODP order by ID_UPRES)"),
              "104:Směs:1234/5678/O 101:Směs:1234/5678/O 101::- 102::- 101::-");
}

// One import is one unit of work: a waste row the database refuses (a handling code that
// needs a partner, with the reporter as its own partner) rolls the subjects back too.
TEST(Import, RefusedWasteRowUndoesTheImport)
{
    // This handling-code row for R1 sets PARTNER to 1. The second waste row from NaplnTabulky uses
    // R1 with the reporter as its own partner, so the database refuses that row.
    FamilyDbHost fx(TFamilyDbKind::Vul);
    fx.db.Exec("insert into NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER, SKUPINA, STAT_EU) values ('R1', 'V', 0, 1, 'R', 0)");
    TDS2012_prod m(QString(), fx.db.Database(), "TESTER");
    // Product type 4 is set here only.
    m.SetTypProduktu(4);
    TDS2012::SetRokHlaseni(2021);
    NaplnTabulky(m);
    ASSERT_TRUE(m.KontrolaSidelSubjektu());
    ASSERT_TRUE(m.KontrolaPartneruOdpadu(m.tabSubjekty(), m.tabOdpady(), m.tabPartnerIdxImp()));
    {
        TFIBWorkScope prace(fx.db.Database()->DefaultTransaction());
        ASSERT_TRUE(m.UlozSubjektyDoDb(fx.db.Database()));
        // Success() is called only when every waste row is saved. Because the rows are refused,
        // the scope ends without it, and the counts below show that the subjects written earlier
        // are gone too.
        if (m.UlozOdpadyDoDb(fx.db.Database(), {}))
            prace.Success();
    }
    // One "Upozornění" box describes the refused row. Its quantity is printed with a decimal
    // comma, as 2,25.
    ASSERT_EQ(fx.boxes.calls.size(), 1u);
    EXPECT_EQ(fx.boxes.calls[0].caption, "Upozornění");
    EXPECT_EQ(fx.boxes.calls[0].text,
              "Chyba při ukládání odpadu do databáze!\r\n\r\nPro zadaný kód nakládání s odpadem je evident totožný s "
              "partnerem. Doporučujeme vrátit hlášení k opravě.\r\n\r\n"
              "Evident \t IČO: 25478963, ZÚJ: 596973, provoz: 0\r\n"
              "Partner \t IČO: 25478963, ZÚJ: 596973, provoz: 0\r\n"
              "Odpad \t Kód: 200101, Ktg: O, Nakl: R1, Mn+: 2,25, Mn-: 0");
    EXPECT_EQ(DA_SqlGetString("select count(*) from SUBJEKT", fx.db.Database()), "0");
    EXPECT_EQ(DA_SqlGetString("select count(*) from ODPEVI", fx.db.Database()), "0");
}

// FIRMA and ODPAD: a firm already there is passed over silently; waste rows carry the
// FIRMA keys, the vehicle count and the import mark.
TEST(Import, WritesTheOtherKind)
{
    // Without a transaction scope, subjects and waste rows go into FIRMA and ODPAD of the other
    // kind of database. The pre-inserted FIRMA row has the reporter's key, 25478963/596973/0.
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TestDatabase db = FamilyDb(TFamilyDbKind::Veld);
    // Because this firm already exists, saving the reporter neither changes its name "Stará" nor
    // shows a box.
    db.Exec("insert into FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV, FIR_TYP) values ('25478963', '596973', '0', 'Stará', 1)");
    TDS2012_prod m(QString(), db.Database(), "TESTER");
    TDS2012::SetRokHlaseni(2020);
    const Naplneni n = NaplnTabulky(m);
    // A fourth waste row from the reporter to itself. Its vehicle count is the text "12", stored
    // as the number 12.
    TDS2012Odpad vrak = Odpad(n.ohlasovatel.subjekt.uIdSub, "160104", "R4", 3, 0);
    vrak.vrakPocet = "12";
    vrak.znackaAuta = "SKODA";
    ASSERT_TRUE(m.UlozOdpadDoPomocneTabulky(m.tabOdpady(), vrak, n.ohlasovatel.subjekt));
    ASSERT_TRUE(m.KontrolaSidelSubjektu());
    ASSERT_TRUE(m.KontrolaPartneruOdpadu(m.tabSubjekty(), m.tabOdpady(), m.tabPartnerIdxImp()));
    ASSERT_TRUE(m.UlozSubjektyDoDb(db.Database()));
    ASSERT_TRUE(m.UlozOdpadyDoDb(db.Database(), JePovolenyOdpad));
    EXPECT_TRUE(boxes.calls.empty());
    const auto text = [&](const QString& sql) { return DA_SqlGetString(sql, db.Database()).toStdString(); };
    // FIRMA in key order: the added seat and the establishment (both type 1), the old reporter
    // row, and the citizens (type 3), whose key is their ZÚJ three times.
    EXPECT_EQ(text("select list(FIR_KOD || '/' || FIR_ZUJ || '/' || FIR_PRO || '/' || FIR_TYP || '/' || FIR_NAZEV, ' ') "
                   "from (select * from FIRMA order by FIR_KOD, FIR_PRO)"),
              "12345678/000000/0/1/Sklad - sídlo (doplněno importem) 12345678/585521/CZJ00123/1/Sklad "
              "25478963/596973/0/1/Stará 585521/585521/585521/3/Občané obce Křoví");
    // ODP_PORADI numbers the rows 1 to 4. Only row 1 keeps the refinement text "Směs" and only row
    // 4 has a vehicle count; the others read -1 through coalesce. Every row carries the year 2020
    // and the import mark.
    EXPECT_EQ(text("select list(ODP_PORADI || ':' || ODP_PARTKOD || '/' || ODP_PARTPRO || ':' || coalesce(ODP_UPRES, '-') "
                   "|| ':' || coalesce(ODP_VRKPOCET, -1) || ':' || ODP_ROK || ':' || ODP_POZN, ' ') from "
                   "(select * from ODPAD order by ODP_PORADI)"),
              "1:12345678/CZJ00123:Směs:-1.000000000000000:2020:IMPORT_DS2012 "
              "2:25478963/0::-1.000000000000000:2020:IMPORT_DS2012 "
              "3:585521/585521::-1.000000000000000:2020:IMPORT_DS2012 "
              "4:25478963/0::12.00000000000000:2020:IMPORT_DS2012");
}

// One subject with its seat (the landfill, facility and transport forms): a placeholder seat
// without a register; in FIRMA a CZ-NACE code the table does not know is left out.
TEST(Import, OneSubjectWithItsSeat)
{
    // The same single-subject save runs against both kinds of database.
    for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
        const bool vul = kind == TFamilyDbKind::Vul;
        SCOPED_TRACE(vul ? "VUL" : "VELD");
        TestDatabase db = FamilyDb(kind);
        TDS2012_prod m(QString(), db.Database(), "TESTER");
        // The extra spaces in the name are collapsed to single ones on saving, as both expected
        // results show.
        TSubjekt s = Sub("F", 12345678, "CZJ00123", "Sklad  a   dílna", "Dlouhá 2", "585521", -1).subjekt;
        // Giving the subject auxiliary id 1 lets IdSubVDatabazi(1) return its database id
        // afterwards.
        s.uIdSub = 1;
        s.uKodOkec = "99999";
        // With the generator at 40, the placeholder seat becomes 41 and the establishment 42.
        if (vul)
            db.Exec("set generator GEN_SUBJEKT to 40");
        ASSERT_TRUE(m.UlozSubjektDoDb(db.Database(), s));
        const QString sql = vul ? "select list(ID_SUB || ':' || ID_SUBSID || ':' || KOD_PRO || ':' || NAZEV1 || ':' || "
                                  "NUTS5 || ':' || coalesce(KOD_OKEC, '-'), ' ') from (select * from SUBJEKT order by ID_SUB)"
                                : "select list(FIR_KOD || ':' || FIR_PRO || ':' || FIR_NAZEV || ':' || FIR_ZUJ || ':' || "
                                  "coalesce(FIR_OKEC, '-'), ' ') from (select * from FIRMA order by FIR_PRO)";
        // In both kinds the placeholder seat is named "Sídlo firmy" with ZÚJ "000000". SUBJEKT
        // keeps the code 99999 on the establishment and an empty KOD_OKEC on the seat. FIRMA
        // leaves FIR_OKEC null on both.
        EXPECT_EQ(DA_SqlGetString(sql, db.Database()).toStdString(),
                  vul ? "41:41:0:Sídlo firmy:000000: 42:41:CZJ00123:Sklad a dílna:585521:99999"
                      : "12345678:0:Sídlo firmy:000000:- 12345678:CZJ00123:Sklad a dílna:585521:-");
        // SUBJEKT gives 42. FIRMA has no such id, and the call returns 0 there.
        EXPECT_EQ(m.IdSubVDatabazi(1), vul ? 42 : 0);
    }
}

// With the register: seats completed from RES, a missing seat made from it, the name of an
// establishment taken from the register search.
TEST(Import, RegisterCompletesSubjects)
{
    // The register search is swapped for a recording one that holds one prepared result for IČO
    // 12345678. The previous service is restored at the end.
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    RecordingResService hledani;
    hledani.subjekty.push_back({"12345678", "0", "Sklady s.r.o.", "", "Brno", "Hlavní 5", "60200", "582786", "52100",
                                "112", ""});
    IResService* puvodni = SetResService(&hledani);
    // The register database holds one row for the reporter, with legal form 801, and one for
    // 12345678.
    TestDatabase res(Schema(TFamilyDbKind::Res), QStringLiteral("res.fdb"));
    res.Exec("insert into RES (ICO, ZUJ, NAZEV, ULICE, OBEC, PSC, FORMA, OKEC6A) values "
             "('25478963', '596973', 'Obec Velká', 'Náměstí 1', 'Velká', '59401', '801', '84110');"
             "insert into RES (ICO, ZUJ, NAZEV, ULICE, OBEC, PSC, FORMA, OKEC6A) values "
             "('12345678', '582786', 'Sklady s.r.o.', 'Hlavní 5', 'Brno', '60200', '112', '52100')");
    // With no family database, the register is switched on and given its own connection.
    TDS2012_prod m(QString(), nullptr, QString());
    m.SetResAvailable(true);
    m.SetDatabaseRes(res.Database());
    TDS2012Subjekt sidlo = Sub("F", 25478963, "0", "Jiný název", "Ulice", "596973", -1);
    TDS2012Subjekt provozovna = Sub("F", 12345678, "CZJ00123", "Sklad", "Dlouhá 2", "585521", 2);
    // Saving the two subjects queries the search once, only for the establishment's IČO. Its file
    // name "Sklad" is replaced by the register's "Sklady s.r.o.".
    ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(sidlo));
    ASSERT_TRUE(m.UlozSubjektDoPomocneTabulky(provozovna));
    // Only the establishment's name is asked for; the register's replaces the file's.
    EXPECT_EQ(hledani.dotazy, std::vector<QString>{"12345678"});
    TDS2012MemTable* t = m.tabSubjekty();
    EXPECT_EQ(t->Lookup("idSub", provozovna.subjekt.uIdSub, "nazev1").toString(), "Sklady s.r.o.");

    // The reporter's seat is completed from its RES row. Form 801 gives type "M", as
    // TypSubjektuPodleFormy does, and the seat also takes the register's name, its OKEC code 84110
    // and a note.
    ASSERT_TRUE(m.KontrolaSubjektuPodleRes());
    ASSERT_TRUE(t->Locate("idSub", sidlo.subjekt.uIdSub));
    EXPECT_EQ(Pole(t, "typSub") + "|" + Pole(t, "nazev1") + "|" + Pole(t, "kodOkec") + "|" + Pole(t, "pozn"),
              "M|Obec Velká|84110|doplněno podle RES");
    // The missing seat of 12345678 is now made from the register data, so it takes name "Sklady
    // s.r.o." and ZÚJ 582786 instead of the placeholder "000000".
    ASSERT_TRUE(m.KontrolaSidelSubjektu());
    ASSERT_TRUE(t->Locate("ico;kodPro", QVariantList{12345678, "0"}));
    EXPECT_EQ(Pole(t, "nazev1") + "|" + Pole(t, "nuts5") + "|" + Pole(t, "firZuj"), "Sklady s.r.o.|582786|582786");
    EXPECT_TRUE(boxes.calls.empty());

    // Without its connection the register cannot be asked.
    m.SetDatabaseRes(nullptr);
    // With a null register connection, the check throws a connection error.
    EXPECT_EQ(ExceptionText([&] { m.KontrolaSubjektuPodleRes(); }), "Chyba připojení k databázi RES!");
    // Puts back the search service that was in place before the test.
    SetResService(puvodni);
}

// The main product's district office asks before importing a report of another district.
TEST(Import, ReportOfAnotherDistrict)
{
    // ZÚJ 585521 belongs to ORP 6107, while user TESTER of program KAV has 3701 stored as its own
    // ORP code.
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    db.Exec("insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('585521', 'Křoví', '6107');"
            "insert into VUL$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) values "
            "('TESTER', 'KAV', 'ORP', 'KOD', 'S', '3701')");
    TDS2012_prod m(QString(), db.Database(), "TESTER");
    TSubjekt s = Sub("F", 1, "0", "Firma", "", "585521", -1).subjekt;
    {
        // While a host with program "VUL" exists, within these braces only, the report passes
        // without any question.
        Ds2012TestHost jinyProgram(db.Database(), "TESTER", "VUL", 4);
        EXPECT_TRUE(m.KontrolaOrpHlaseni(s));
        EXPECT_TRUE(boxes.calls.empty());
    }
    Ds2012TestHost host(db.Database(), "TESTER", "KAV", 4);
    // With a KAV host, each call asks once. The queued answer 7 makes the first call return false
    // and 6 makes the second return true.
    boxes.answers = {7, 6};
    EXPECT_FALSE(m.KontrolaOrpHlaseni(s));
    EXPECT_TRUE(m.KontrolaOrpHlaseni(s));
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].caption, "Dotaz");
    EXPECT_EQ(boxes.calls[0].text, "Hlášení, které importujete je určeno pro ORP 6107 a nespadá do vašeho správního "
                                   "obvodu - 3701.\r\nPřejete si pokračovat?");
}

// A bulk import keeps the file's meta-info; the family's own agent also gives the main
// program's version.
TEST(Import, MetaInfoOfABulkImport)
{
    // Without a bulk import, even the family's own agent string leaves supUserAgent empty.
    TDS2012_prod m(QString(), nullptr, QString());
    TDS2012SubParams p;
    m.SubParams_SetUserAgent(p, DS2012Agent::kUserAgent, "8.3.12.4.77", "2022");
    EXPECT_EQ(p.supUserAgent, "");
    m.SetHromadnyImport(true);
    m.SubParams_SetUserAgent(p, QString(DS2012Agent::kUserAgent).toLower(), "8.3.12.4.77", "2022");
    EXPECT_EQ(p.supAgentVersion + "|" + p.supFormVersion + "|" + p.supKavVerze, "8.3.12.4.77|2022|8.3.12.4");
    // A different agent keeps its name and gets no supKavVerze.
    TDS2012SubParams cizi;
    m.SubParams_SetUserAgent(cizi, "Jiný", "1.2.3.4.5", "2022");
    EXPECT_EQ(cizi.supUserAgent + "|" + cizi.supKavVerze, "Jiný|");
}

// A production report into the auxiliary tables: reporter establishment and seat, the
// balance rows, only the partners rows name (a repeated index once); a second run of the
// same object starts again from empty tables; a quantity that is no number stops it.
TEST(Import, ProductionReportIntoTheTables)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    // Builds one partner entry of the report. Every "%1" becomes the index, so partner 2 gets the
    // establishment code "CZJ002" and street "Dlouhá 2".
    const auto partner = [](int index, const char* ic, const char* nazev) {
        return QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%2</ic><icz><icz>"
                              "CZJ00%1</icz></icz><nazev>%3</nazev><ulice>Dlouhá %1</ulice><iczuj>585521</iczuj>"
                              "<obecNazev>Křoví</obecNazev><psc>59451</psc></subjekt></partner></partnerSeq>")
            .arg(index)
            .arg(QString::fromLatin1(ic), QString::fromUtf8(nazev));
    };
    // Builds one waste entry of section 2 with the given balance rows appended inside it.
    const auto odpad = [](const char* kod, const char* bilance) {
        return QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad</nazev>"
                              "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>%2"
                              "</odpadSeq>")
            .arg(QString::fromLatin1(kod), QString::fromLatin1(bilance));
    };
    ReportParts p;
    p.provozovna = "<icz><icz>CZJ00777</icz></icz>";
    // Two balance rows: 1,5 to partner 2 and 2 to partner 0. Index 2 appears twice among the
    // partners, and only the first one (12345678) reaches the table. Index 9 is named by no row
    // and is left out.
    p.sekce2 = odpad("150101", "<bilanceSeq><mnozstviOdpadu><celkem>1,5</celkem></mnozstviOdpadu><kodZpusobuNakladani>"
                               "<kod>AN3</kod></kodZpusobuNakladani><partnerIndex>2</partnerIndex></bilanceSeq>"
                               "<bilanceSeq><mnozstviOdpadu><celkem>2</celkem></mnozstviOdpadu><kodZpusobuNakladani>"
                               "<kod>R1</kod></kodZpusobuNakladani><partnerIndex>0</partnerIndex></bilanceSeq>") +
               partner(2, "12345678", "Sklad") + partner(2, "87654321", "Jiný") + partner(9, "11111111", "Nikdo");
    ReportFiles files;
    // The report is written to a file and parsed once by Import2Object. Import2MemTable then runs
    // twice on the same object.
    TDS2012_prod m(files.Write("prod.xml", ReportXml("F_ODP_PROD", p)), nullptr, QString());
    ASSERT_TRUE(m.Import2Object());
    for (int beh = 0; beh < 2; ++beh) {
        TDS2012Subjekt ohlasovatel;
        ASSERT_TRUE(m.Import2MemTable(ohlasovatel));
        TDS2012MemTable* t = m.tabSubjekty();
        QStringList radky;
        for (t->First(); !t->Eof(); t->Next())
            radky << Pole(t, "partnerIndex") + ":" + Pole(t, "ico") + ":" + Pole(t, "kodPro");
        // The expected rows are the reporter's establishment (-1), the reporter's seat (-2),
        // partner 2, and a seat row for 12345678 with no partner index. The same list on both runs
        // shows the tables start again from empty.
        EXPECT_EQ(radky.join(' ').toStdString(), "-1:25478963:CZJ00777 -2:25478963:0 2:12345678:CZJ002 :12345678:0") << beh;
        EXPECT_EQ(ohlasovatel.subParams.supTypSubjektu, "PRAVNICKA_OSOBA");
        TDS2012MemTable* o = m.tabOdpady();
        ASSERT_EQ(o->RecordCount(), 2);
        o->First();
        // The first row's partner key is 12345678/CZJ002, and its quantity "1,5" reads back with a
        // decimal comma.
        EXPECT_EQ(Pole(o, "partKod") + "/" + Pole(o, "partPro") + " " + Pole(o, "mnPlus"), "12345678/CZJ002 1,5");
        EXPECT_EQ(o->FieldByName("idSubP")->AsLargeInt(), t->Lookup("partnerIndex", 2, "idSub").toLongLong());
        o->Next();
        // Partner index 0 resolves to the reporter's own auxiliary id.
        EXPECT_EQ(o->FieldByName("idSubP")->AsLargeInt(), ohlasovatel.subjekt.uIdSub);
    }
    EXPECT_TRUE(boxes.calls.empty());

    // A quantity with a unit attached is not a number, so Import2MemTable returns false and one
    // box quotes the value.
    p.sekce2 = odpad("150101", "<bilanceSeq><mnozstviOdpadu><celkem>1.5t</celkem></mnozstviOdpadu>"
                               "<kodZpusobuNakladani><kod>R1</kod></kodZpusobuNakladani></bilanceSeq>");
    TDS2012_prod spatne(files.Write("spatne.xml", ReportXml("F_ODP_PROD", p)), nullptr, QString());
    ASSERT_TRUE(spatne.Import2Object());
    TDS2012Subjekt ohlasovatel;
    EXPECT_FALSE(spatne.Import2MemTable(ohlasovatel));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Množství odpadu 150101 není číslo: '1.5t'.");
}

// A whole production report into either kind: subjects with the parameters keyed by the
// reporter's database id, sludge analyses (an empty item passed over, "12,5" a number),
// municipal-waste codes and the landfill with its attachment from the report's data only.
TEST(Import, ProductionReportIntoTheDatabase)
{
    // Section 1 lists two municipal-waste codes, which end up in SUB_ODP_KOMUNAL for the VUL kind.
    const char* sekce1Dalsi = "<provozovnaOstatni><zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq><kod>200301"
                              "</kod></odpadySeq><odpadySeq><kod>200201</kod></odpadySeq></odpady>"
                              "</zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>";
    ReportParts p;
    p.provozovna = "<icz><icz>CZJ00777</icz></icz>";
    p.provozovnaOstatni = sekce1Dalsi;
    p.sekce2 = "<odpadSeq><katalogoveCisloOdpadu><kod>150101</kod></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O"
               "</kategorieOdpaduVyberVycet><bilanceSeq><mnozstviOdpadu><celkem>1,5</celkem></mnozstviOdpadu>"
               "<kodZpusobuNakladani><kod>R1</kod></kodZpusobuNakladani><partnerIndex>0</partnerIndex></bilanceSeq>"
               "</odpadSeq>";
    // Three sludge items: the first with pH, "12,5" dry matter, a salmonella count and a code; the
    // second empty; the third only cd, from "%1". The empty item yields no row, so two rows are
    // written.
    const QString kal = "<sekce3><tabulkySekce3><tabulkaSekce3Seq><uvedenyKod>190805</uvedenyKod><ph>7.5</ph>"
                        "<susina>12,5</susina><salmonellaSP><pozitivni>3</pozitivni></salmonellaSP></tabulkaSekce3Seq>"
                        "<tabulkaSekce3Seq/><tabulkaSekce3Seq><cd>%1</cd></tabulkaSekce3Seq></tabulkySekce3></sekce3>";
    // One landfill entry with free capacities 1234.9 m³ and -5.5 t, a reserve of 1000.50 and an
    // attached statement whose file name carries a relative path.
    const QString skladka =
        "<sekce4><tabulka1><skladky><skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>S_OO3"
        "</skladkaStandardniVyberVycet><skladkaOdpKapacita><volnaKapacitaM3>1234.9</volnaKapacitaM3><volnaKapacitaT>-5.5"
        "</volnaKapacitaT></skladkaOdpKapacita></standardni></skladkaOdpVyber></skladky><stavFinancniRezervy>1000.50"
        "</stavFinancniRezervy><kopieVypisu><fileName>../../etc/vypis.pdf</fileName><data>JVBERg==</data></kopieVypisu>"
        "</tabulka1></sekce4>";
    for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
        const bool vul = kind == TFamilyDbKind::Vul;
        SCOPED_TRACE(vul ? "VUL" : "VELD");
        FamilyDbHost fx(kind);
        // VUL starts subject ids after 70. In VELD, OKEC code 10710 is inserted before the import.
        fx.db.Exec(vul ? "set generator GEN_SUBJEKT to 70" : "insert into OKEC (OKE_KOD) values ('10710')");
        p.dalsiSekce = kal.arg("0.25") + skladka;
        ReportFiles files;
        const QString soubor = files.Write("prod.xml", ReportXml("F_ODP_PROD", p));
        TDS2012::GetHlaseniType(soubor);
        TDS2012_prod m(soubor, fx.db.Database(), "TESTER");
        // ImportData runs the whole chain into the given database, using JePovolenyOdpad as the
        // permitted-waste check.
        ASSERT_TRUE(m.ImportData(fx.db.Database(), JePovolenyOdpad));
        EXPECT_TRUE(fx.boxes.calls.empty()) << (fx.boxes.calls.empty() ? "" : fx.boxes.calls[0].text.toStdString());
        const auto text = [&](const char* sql) { return DA_SqlGetString(sql, fx.db.Database()).toStdString(); };
        if (vul) {
            // The seat is written first; every row of the report is the reporter's, 72.
            EXPECT_EQ(text("select list(ID_SUB || ':' || ID_SUBSID || ':' || KOD_PRO || ':' || NAZEV1, ' ') from "
                           "(select * from SUBJEKT order by ID_SUB)"),
                      "71:71:0:Firma a.s. 72:71:CZJ00777:Výrobna");
            // The subject-type parameter sits on seat 71 and the name parameter on establishment
            // 72.
            EXPECT_EQ(text("select list(ID_SUB || ':' || NAZEV, ' ') from (select * from SUB_PARAMS where NAZEV in "
                           "('JMENO', 'TYPSUBJEKTU') order by ID_SUB)"),
                      "71:TYPSUBJEKTU 72:JMENO");
            // Both sludge rows belong to 72 with year 2016. "12,5" is read as 12.5, missing values
            // stay null, the salmonella count 3 lands in SALMONELLA_MIN, and the second row has
            // only cd 0.25.
            EXPECT_EQ(text("select list(ID_SUB || ':' || ROK || ':' || coalesce(PH, -1) || ':' || coalesce(SUSINA, -1) "
                           "|| ':' || coalesce(CD, -1) || ':' || coalesce(SALMONELLA_MIN, -1) || ':' || "
                           "coalesce(KOD_ODP, '-'), ' ') from (select * from HLAS_COV order by ID_HLAS_COV)"),
                      "72:2016:7.500000000000000:12.50000000000000:-1.000000000000000:3:190805 "
                      "72:2016:-1.000000000000000:-1.000000000000000:0.2500000000000000:-1:-");
            EXPECT_EQ(text("select list(ID_SUB || ':' || KOD_ODP, ' ') from (select * from SUB_ODP_KOMUNAL order by "
                           "KOD_ODP)"),
                      "72:200201 72:200301");
            // "S_OO3" is stored as "S-OO3", the capacities as whole numbers 1234 and -5, and the
            // reserve as 1000.5000. The attachment keeps only the name "vypis.pdf" and 4 bytes of
            // data.
            EXPECT_EQ(text("select ID_SUB || ':' || ROK || ':' || JS_OZNACENI || ':' || JS_VK_M3 || ':' || JS_VK_T || ':' "
                           "|| FIN_REZERVA || ':' || PRILOHA_NAZEV_SOUBORU || ':' || octet_length(PRILOHA) from "
                           "SKLADKA_TAB1"),
                      "72:2016:S-OO3:1234:-5:1000.5000:vypis.pdf:4");
        } else {
            // VELD keys the two sludge rows by the establishment's firm key, with the same year
            // and dry matter values.
            EXPECT_EQ(text("select list(KAL_FIRKOD || ':' || KAL_FIRPRO || ':' || KAL_ROK || ':' || coalesce(KAL_SUSINA, "
                           "-1), ' ') from KAL"),
                      "25478963:CZJ00777:2016:12.50000000000000 25478963:CZJ00777:2016:-1.000000000000000");
        }

        // A value that is no number: the warning names it, and nothing of the import stays.
        p.dalsiSekce = kal.arg("abc");
        // A fresh, empty database of the same kind, so any row left by the failed import would
        // show in the count.
        TestDatabase prazdna = FamilyDb(kind);
        if (!vul)
            prazdna.Exec("insert into OKEC (OKE_KOD) values ('10710')");
        const QString spatny = files.Write("spatny.xml", ReportXml("F_ODP_PROD", p));
        TDS2012_prod s(spatny, prazdna.Database(), "TESTER");
        // The caller sees only the general exception. The one box, the first since fx was made,
        // names the field "cd" and the value "abc".
        EXPECT_EQ(ExceptionText([&] { s.ImportData(prazdna.Database(), JePovolenyOdpad); }),
                  "Chyba při importu dat do databáze!");
        ASSERT_EQ(fx.boxes.calls.size(), 1u);
        EXPECT_EQ(fx.boxes.calls[0].text, "Chyba při ukládání kalů ČOV do databáze!\r\nÚdaj 'cd' kalu není číslo: 'abc'.");
        // No subject or firm stays after the failure, so nothing of the import remains.
        EXPECT_EQ(DA_SqlGetString(vul ? "select count(*) from SUBJEKT" : "select count(*) from FIRMA",
                                  prazdna.Database())
                      .toStdString(),
                  "0");
    }
}

// A database with the register's schema is neither family kind.
TEST(Import, OtherKindsAreRefused)
{
    TestDatabase db(Schema(TFamilyDbKind::Res), QStringLiteral("res.fdb"));
    TDS2012_prod m(QString(), db.Database(), "TESTER");
    TDS2012::SetRokHlaseni(2021);
    // Each of the three writes throws its own message instead of writing anything.
    EXPECT_EQ(ExceptionText([&] { m.UlozSubjektyDoDb(db.Database()); }), "Nepodporovaný typ databáze!");
    EXPECT_EQ(ExceptionText([&] { m.UlozOdpadyDoDb(db.Database(), {}); }),
              "Nepodporovaný typ databáze! Nelze přihrát odpady.");
    EXPECT_EQ(ExceptionText([&] { m.UlozSubjektDoDb(db.Database(), TSubjekt()); }),
              "Nepodporovaný typ databáze! Nelze uložit subjekt.");
}

} // namespace
