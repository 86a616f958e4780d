// Report parameters in SUB_PARAMS, and what the exports share: subject ranges, the host's
// waste preparation and the working waste row, the register of exported partners and the
// partner elements, waste names and categories, value conversions, file name and agent.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "ds2012/bindings/F_ODP_PROD_2022_1.h"
#include "ds2012/module/DS2012Agent.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/dataset/Field.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Converts to std::string so EXPECT_EQ compares with literals and prints readable values.
std::string S(const QString& t)
{
    return t.toStdString();
}

// Saves parameters of establishment 2, whose seat is subject 1, with the year set to 2019, then
// reads them back for a type F and a type M subject.
TEST(ReportParameters, SavedAndReadBack)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    db.Exec("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO) values (1, 1, '0', 'M', 11);"
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO) values (2, 1, 'CZJ001', 'F', 11);"
            "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (2, 'KAV', 'TISK 20', 'FAX', '777')");
    TDS2012_prod m(QString(), db.Database(), "TESTER");
    // Lists a subject's parameters as SEKCE/NAZEV=value, sorted by section and name and joined
    // with "; ". Where HODNOTA is null, the POZN column shows in angle brackets.
    const auto hodnoty = [&](qint64 id) {
        return S(DA_SqlGetString("select list(SEKCE || '/' || NAZEV || '=' || coalesce(HODNOTA, '<' || POZN || '>'), "
                                 "'; ') from (select * from SUB_PARAMS where ID_SUB = :ID order by SEKCE, NAZEV)",
                                 db.Database(), QString(), nullptr, {{"ID", id}}));
    };
    TDS2012SubParams p;
    p.supVyplnilJmeno = "Marie";
    p.supVyplnilPrijmeni = "Nová";
    p.supTelefon = "123";
    p.supZapojDoSystemu = true;
    p.supNuloveHlaseni = true;
    p.supProcentObyv = "12,5";
    p.supMobil = QString(300, '7');
    p.supPoznamka = QString(300, 'p');
    p.supList5Komunal = true;
    p.supTypSubjektu = "PO";
    p.supCelkovyPocetVozidel = "4";
    p.supUserAgent = "UA"; // written only for a bulk import
    // The year is set on the class, not on m, and gives the sheet-5 section its name LIST5_2019
    // below.
    TDS2012::SetRokHlaseni(2019);
    m.SubParams_SaveToDb(db.Database(), 2, p);
    // The expected list shows the existing FAX row kept and flags written as -1 or 1. It also
    // shows the 300-character mobile cut to 255, the 300-character note held in POZN with a null
    // HODNOTA, 12,5 stored as 12, and VYPLNIL joined from first name and surname. The user agent
    // is absent.
    EXPECT_EQ(hodnoty(2), "LIST5_2019/KOMUNAL=-1; LIST5_2019/OBEC_KOMUNAL=0; LIST5_2019/STAVEBNI=0; "
                          "LIST5_2019/TEXTIL=0; TISK 20/FAX=777; TISK 20/JMENO=Marie; TISK 20/MOBIL=" +
                              std::string(255, '7') +
                              "; TISK 20/NULOVE HLASENI=-1; TISK 20/OBYVATEL=12; TISK 20/POZNAMKA=<" +
                              std::string(300, 'p') + ">; TISK 20/PRIJMENI=Nová; TISK 20/SYSTEM OBCE=1; "
                                                      "TISK 20/TELEFON=123; TISK 20/VYPLNIL=Marie Nová");
    // The subject type and the vehicle count go to the seat, subject 1, not to the establishment.
    EXPECT_EQ(hodnoty(1), "TISK 20/TYPSUBJEKTU=PO; TISK 27/POCVOZ=4");

    TSubjekt subjekt;
    subjekt.uIdSub = 2;
    subjekt.uIdSubSid = 1;
    subjekt.uTypSub = "F";
    TDS2012SubParams r;
    // For type F the share of citizens is expected empty, and the fax 777 comes from the row
    // inserted at the start. For type M below it reads 12.
    m.SubParams_GetFromDb(db.Database(), subjekt, TProvozniCelek(), r, false);
    EXPECT_EQ(S(r.supVyplnilJmeno + "|" + r.supTelefon + "|" + r.supFax + "|" + r.supFaxPred + "|" + r.supTypSubjektu +
                "|" + r.supCelkovyPocetVozidel + "|" + r.supProcentObyv),
              "Marie|123|777||PO|4|");
    EXPECT_TRUE(r.supZapojDoSystemu);
    EXPECT_TRUE(r.supList5Komunal);
    EXPECT_FALSE(r.supList5Stavebni);
    EXPECT_EQ(r.supPoznamka, QString(300, 'p'));
    subjekt.uTypSub = "M";
    m.SubParams_GetFromDb(db.Database(), subjekt, TProvozniCelek(), r, false);
    EXPECT_EQ(S(r.supProcentObyv), "12");

    // Without a known year the sheet-5 values are neither written nor read.
    TDS2012::SetRokHlaseni(0);
    p.supList5Stavebni = true;
    m.SubParams_SaveToDb(db.Database(), 2, p);
    EXPECT_EQ(DA_SqlGetString("select count(*) from SUB_PARAMS where SEKCE starting with 'LIST5'", db.Database()), "4");
    m.SubParams_GetFromDb(db.Database(), subjekt, TProvozniCelek(), r, false);
    EXPECT_FALSE(r.supList5Komunal);

    // A subject that is not in SUBJEKT has no seat to find.
    EXPECT_EQ(S(ExceptionText([&] { m.SubParams_SaveToDb(db.Database(), 99, p); })),
              "Nepodařilo se zjistit sídlo subjektu!");
}

// Parameters come from the operating unit's SUB_SKUP_PARAMS rows unless the last argument asks for
// the subject's own. The PID is the unit's when asked for with true, and empty with false.
TEST(ReportParameters, OperatingUnitsAndPid)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    db.Exec("insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (7, 'KAV', 'TISK 20', "
            "'JMENO', 'Jednotka');"
            "insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (7, 'KAV', 'TISK 20', "
            "'PID', 'PID-7');"
            "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (7, 'KAV', 'TISK 20', 'JMENO', "
            "'Subjekt')");
    TDS2012_prod m(QString(), db.Database(), "TESTER");
    // The qualified call runs the TDS2012 version, not an override. With an empty callback it only
    // records the unit range and the year.
    m.TDS2012::ExportData(7, osZaProvozniCelek, 2021, {}); // only the range and year
    TSubjekt subjekt;
    subjekt.uIdSub = 7;
    TProvozniCelek pc;
    pc.ID_SKUPINA = 7;
    TDS2012SubParams r;
    m.SubParams_GetFromDb(db.Database(), subjekt, pc, r, false);
    EXPECT_EQ(S(r.supVyplnilJmeno), "Jednotka");
    m.SubParams_GetFromDb(db.Database(), subjekt, pc, r, true);
    EXPECT_EQ(S(r.supVyplnilJmeno), "Subjekt");
    QString pid;
    m.GetPidHlaseni(true, pid, 7);
    EXPECT_EQ(S(pid), "PID-7");
    m.GetPidHlaseni(false, pid, 7);
    EXPECT_EQ(S(pid), "");

    // The other kind keeps no report parameters.
    TestDatabase veld = FamilyDb(TFamilyDbKind::Veld);
    TDS2012_prod v(QString(), veld.Database(), "TESTER");
    EXPECT_NO_THROW(v.SubParams_SaveToDb(veld.Database(), 1, r));
}

// Each case gives a range, an id, a login and a column prefix, together with the exact SQL
// expected. The prefix and a dot go before ID_SUB, or nothing when the prefix is empty, and an
// apostrophe in the login is doubled. With prefix ODP the merged range adds a partner clause after
// "\r\n", and the unit range likewise restricts ID_SUBP.
TEST(Export, SubjectRanges)
{
    struct Case
    {
        TDS2012OmezeniSubjektu rozsah;
        qint64 id;
        const char* uziv;
        const char* prefix;
        const char* sql;
    } cases[] = {
        {osAktualneNastaveny, 15, "X", "ODP", "ODP.ID_SUB = 15"},
        {osAktualneNastaveny, 15, "X", "", "ID_SUB = 15"},
        {osVsechnySubjekty, 0, "X", "S", "S.ID_SUB > 0"},
        {osOznaceneSeSloucenim, 0, "ANNA", "SUB", "(SUB.ID_SUB in (select ID_SUB from SUB_VYBER where (UZIV = 'ANNA')))"},
        {osOznaceneSeSloucenim, 0, "O'Neil", "ODP",
         "(ODP.ID_SUB in (select ID_SUB from SUB_VYBER where (UZIV = 'O''Neil')))\r\nAND ((not(ODP.ID_SUBP "
         "in(select VYBP.ID_SUB from SUB_VYBER VYBP where (VYBP.UZIV='O''Neil')))) OR (ODP.ID_SUB = ODP.ID_SUBP) OR "
         "(ODP.KOD_NAKL = 'BN30') )"},
        {osOznaceneSamostatne, 0, "O'Neil", "",
         "ID_SUB IN (SELECT SUBROZOZN.ID_SUB FROM SUB_VYBER SUBROZOZN WHERE (SUBROZOZN.UZIV = 'O''Neil'))"},
        {osZaProvozniCelek, 3, "X", "odp",
         "odp.ID_SUB in (select ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = 3)\r\nAND ((not(odp.ID_SUBP in(select "
         "ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = 3))) OR (odp.ID_SUB = odp.ID_SUBP))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(TDS2012::GetRozsahSubjektuSql(c.rozsah, c.id, c.uziv, c.prefix)), c.sql) << c.sql;

    // The condition with a login holding an apostrophe runs as the host's SQL.
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    // Runs the generated condition on SUB_VYBER to show that the doubled apostrophe matches the
    // stored login: one row.
    db.Exec("insert into SUB_VYBER (UZIV, ID_SUB) values ('O''Neil', 4)");
    EXPECT_EQ(S(DA_SqlGetString("select count(*) from SUB_VYBER SUB where " +
                                    TDS2012::GetRozsahSubjektuSql(osOznaceneSamostatne, 0, "O'Neil", "SUB"),
                                db.Database())),
              "1");
}

// Years 2010, 2012 and 2019 give their own version, with revision 2 only for 2012, while 2023
// gives 2022. The year stays set on the class after the loop.
TEST(Export, VersionsConversionsFileAndAgent)
{
    TDS2012_prod m(QString(), nullptr, QString());
    struct Case
    {
        int rok;
        const char* verze;
        const char* revize;
    } roky[] = {{2010, "2010", "1"}, {2012, "2012", "2"}, {2019, "2019", "1"}, {2023, "2022", "1"}};
    for (const Case& c : roky) {
        TDS2012::SetRokHlaseni(c.rok);
        QString v, r;
        m.GetVersionRevision(v, r);
        EXPECT_EQ(S(v + "/" + r), std::string(c.verze) + "/" + c.revize) << c.rok;
    }
    // Floats go out with six decimals, 31 December 1899 as an empty date, and booleans as 1 and 0.
    // A blank required value takes the given default. NahradText replaces regardless of case, so
    // "a-B-b" becomes "a-c-c".
    QString t;
    TDS2012::FloatToXmlText(1.5, t);
    EXPECT_EQ(S(t), "1.500000");
    TDS2012::DateToXmlText(QDate(1899, 12, 31), t);
    EXPECT_EQ(S(t), "");
    TDS2012::DateToXmlText(QDate(2021, 3, 9), t);
    EXPECT_EQ(S(t), "2021-03-09");
    EXPECT_EQ(S(TDS2012::BoolToXmlText(true) + TDS2012::BoolToXmlText(false)), "10");
    TDS2012::GetPovinnyUdaj("  ", "předvolba", "00420", t);
    EXPECT_EQ(S(t), "00420");
    TDS2012::NahradText("a-B-b", "b", "c", t);
    EXPECT_EQ(S(t), "a-c-c");
    EXPECT_EQ(S(TDS2012::CarkaNaTecku("1,5") + TDS2012::TeckaNaCarku("2.5")), "1.52,5");

    // The file name: kept when set, else in the documents folder; a type with no file refused.
    EXPECT_EQ(S(ExceptionText([&] { m.GetExportniSoubor(hlasUnknown); })),
              "Není nastaven typ exportu! Nelze nastavit exportní soubor.");
    m.GetExportniSoubor(hlasProdEl);
    // The generated name is an absolute path whose file name starts with the report code in lower
    // case.
    EXPECT_TRUE(QFileInfo(m.XmlFile()).fileName().startsWith("f_odp_prod_el_")) << S(m.XmlFile());
    EXPECT_TRUE(QFileInfo(m.XmlFile()).isAbsolute());
    m.SetXmlFile("/tmp/vlastni.xml");
    m.GetExportniSoubor(hlasProd);
    EXPECT_EQ(S(m.XmlFile()), "/tmp/vlastni.xml");

    // No main program beside the test: the agent version is the fallback.
    QString agent, verze;
    TDS2012::GetUserAgent(agent);
    TDS2012::GetUserAgentVersion(verze);
    EXPECT_EQ(S(agent), DS2012Agent::kUserAgent);
    EXPECT_EQ(S(verze), "8.x");
}

// Seven SQL values turned into XML text with "-" for null: a bigint, a numeric keeping four
// decimals, 0.1*3 written as 0.3, 31 December 1899 as empty, a timestamp as its date, and 1/3 with
// 15 significant digits.
TEST(Export, SqlValuesAsXmlText)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    TDASqlQry q(db.Database(),
                "select cast(null as integer), cast(-12 as bigint), cast(1234.5678 as numeric(18,4)), "
                "cast(0.1 as double precision) * 3, cast('1899-12-31' as date), cast('2021-05-06 10:00' as timestamp), "
                "cast(1 as double precision) / 3 from RDB$DATABASE",
                nullptr);
    const char* expected[] = {"-", "-12", "1234.5678", "0.3", "", "2021-05-06", "0.333333333333333"};
    for (int i = 0; i < 7; ++i) {
        QString t;
        TDS2012::SqlVarToXmlText(q.Qry()->Fields(i), "-", 0, t);
        EXPECT_EQ(S(t), expected[i]) << i;
    }
    QString t;
    // SqlVarToXmlCislo rounds to the given two decimals, 0.333… to 0.33, and writes a null as 0.
    TDS2012::SqlVarToXmlCislo(q.Qry()->Fields(6), 2, t);
    EXPECT_EQ(S(t), "0.33");
    TDS2012::SqlVarToXmlCislo(q.Qry()->Fields(0), 2, t);
    EXPECT_EQ(S(t), "0");
}

// When the given category differs from the catalog's, the catalog's comes first and the given one
// after an underscore. A matching category stays single, and a code missing from the catalog keeps
// the given category.
TEST(Export, CategoriesNamesAndCertificates)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    db.Exec("insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('160103', 'Pneumatiky', 'O');"
            "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('160199', 'Odpady jinak neurčené', 'O');"
            "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('130205', 'Oleje', 'N')");
    TDS2012_prod m(QString(), db.Database(), "TESTER");
    struct Kategorie
    {
        const char* kod;
        const char* ktg;
        const char* xml;
    } kategorie[] = {{"160103", "N", "O_N"}, {"160103", "O", "O"}, {"130205", "O", "N_O"}, {"999999", "N", "N"}};
    for (const Kategorie& k : kategorie) {
        QString t;
        m.GetKategorieProXml(k.kod, k.ktg, t);
        EXPECT_EQ(S(t), k.xml) << k.kod << k.ktg;
    }
    // For 160199 the trimmed detail is appended after " / ", while for 160103 only the catalog
    // name is used. An own name wins, an empty code gives an empty name, and a code missing from
    // the catalog throws.
    QString t;
    m.GetNazevOdpadu("160199", "", " B ", t);
    EXPECT_EQ(S(t), "Odpady jinak neurčené / B");
    m.GetNazevOdpadu("160103", "", "B", t);
    EXPECT_EQ(S(t), "Pneumatiky");
    m.GetNazevOdpadu("160103", "Vlastní", "B", t);
    EXPECT_EQ(S(t), "Vlastní");
    m.GetNazevOdpadu("", "", "B", t);
    EXPECT_EQ(S(t), "");
    EXPECT_EQ(S(ExceptionText([&] { m.GetNazevOdpadu("170101 ", "", "", t); })),
              "Odpad s kódem 170101 není v katalogu odpadů!");

    // presun starts true so the cases show when MaOsvedceniNO sets it false. Only the plain
    // 1234/5678/O keeps it. The /1 suffix and the 0000 start still count as a certificate, and a
    // blank text is none.
    TOdpadyPracovni o(2021);
    o.KodOdpadu = "130205";
    o.KodNakladani = "a00";
    o.Kategorie = 'O';
    struct Osvedceni
    {
        const char* text;
        bool ma, presun;
    } osvedceni[] = {{"1234/5678/O", true, true}, {"1234/5678/O/1", true, false}, {"0000/5678/O", true, false},
                     {"  ", false, false}};
    for (const Osvedceni& c : osvedceni) {
        o.Osvedceni = c.text;
        bool presun = true;
        EXPECT_EQ(m.MaOsvedceniNO(o, presun), c.ma) << c.text;
        EXPECT_EQ(presun, c.presun) << c.text;
    }
}

// Waste rows prepared by the host, read as working rows; partners registered once, "O" as
// "B"; the partner elements of a subject, a municipality's citizens and a foreign subject.
TEST(Export, PreparedRowsAndPartners)
{
    // The host gets a login holding an apostrophe. The rows are three 2021 rows of subject 1, two
    // with partner 2 and one with itself, plus one 2020 row of subject 2 outside the range.
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    Ds2012TestHost host(db.Database(), "O'Neil");
    db.Exec("insert into ZUJ (NUTS5, NAZEV) values ('585521', 'Křoví');"
            "insert into STAT (KOD_STAT, NAZEV) values ('DE', 'Německo');"
            "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('200199', 'Jiné', 'O');"
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ULICE, OBEC, PSC) values "
            "(1, 1, '0', 'F', 25478963, 'Firma', '596973', 'Náměstí 7', 'Město', '59401');"
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ICZ, ULICE, OBEC, PSC) values "
            "(2, 2, 'CZJ00123', 'F', 12345678, 'Sklad', '585521', 'CZJ00123', 'Dlouhá 2', 'Křoví', '59451');"
            "insert into POVOLODP (ID_UPRES, ID_SUB, KOD_ODP, KTG, UPRES, OSVED) values (1, 1, '200199', 'O', 'Směs', 'X');"
            "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM, ID_UPRES) values "
            "(1, 1, 2, '200199', 'O', 'AN3', 1.25, '2021-12-31', 1);"
            "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_MINUS, DATUM) values "
            "(2, 1, 2, '200101', 'O', 'AN3', 2, '2021-12-31');"
            "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM) values "
            "(3, 1, 1, '200301', 'O', 'R1', 3, '2021-12-31');"
            "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM) values "
            "(4, 2, 2, '200301', 'O', 'R1', 3, '2020-12-31')");
    TDS2012_prod m(QString(), db.Database(), "O'Neil");
    QString rozsah;
    // The callback is the host's preparation step. It checks the login and reporter handed over,
    // keeps the range, and sets the table name from the three-argument PripravOdpadyProExport.
    m.TDS2012::ExportData(1, osAktualneNastaveny, 2021,
                 [&](TFIBDatabase* pDb, int pRok, const QString& pRozsah, const QString& pUziv, bool, bool, bool,
                     qint64, qint64 pIdOhlasovatel, bool, bool, QString& pTabulka, bool, bool) {
                     EXPECT_EQ(S(pUziv), "O'Neil");
                     EXPECT_EQ(pIdOhlasovatel, 1);
                     rozsah = pRozsah;
                     pTabulka = PripravOdpadyProExport(pDb, pRok, pRozsah);
                 });
    // Runs the preparation for 2021 through the callback. Three rows are expected, because the
    // range ODP.ID_SUB = 1 leaves out subject 2's row.
    m.PripravOdpadyProExport(2021, false, 1);
    EXPECT_EQ(S(rozsah), "ODP.ID_SUB = 1");
    EXPECT_EQ(S(m.TabulkaPripravyOdpadu()), "PRIPRAVA_ODPADU");
    EXPECT_EQ(m.PocetPripravenychOdpadu(), 3);

    TDASqlQry q(db.Database(), "select * from PRIPRAVA_ODPADU order by KOD_ODP", nullptr);
    TOdpadyPracovni radek(2021);
    TOdpadyPracovniSubjekt evident;
    // The reporter's own data, against which ExportovatPartnera decides whether a row's partner is
    // exported.
    evident.Ico = "25478963";
    evident.Zuj = "596973";
    evident.Provoz = "0";
    evident.Typ = 'F';
    QStringList popis;
    for (; !q.Qry()->Eof(); q.Qry()->Next()) {
        radek.InitData(q.Qry());
        qint64 index = 0;
        // A partner is registered only when ExportovatPartnera allows it. The row whose partner is
        // the reporter itself keeps index 0, while both rows with partner 2 share index 1.
        if (m.ExportovatPartnera(radek.Partner, evident, radek.KodNakladani))
            m.GetFiltrSubjektu(radek.Partner, index);
        QString mn;
        // The quantity is plus minus minus, so the row with only MN_MINUS 2 gives -2.000000.
        TDS2012::FloatToXmlText(radek.MnozstviPlus - radek.MnozstviMinus, mn);
        popis << QStringLiteral("%1:%2:%3:%4").arg(radek.KodOdpadu, radek.Upresneni, mn).arg(index);
    }
    EXPECT_EQ(S(popis.join(' ')), "200101::-2.000000:1 200199:Směs:1.250000:1 200301::3.000000:0");

    // A partner of type "O" is registered as the citizens of its municipality.
    TOdpadyPracovniSubjekt obcane;
    obcane.Typ = 'O';
    obcane.Zuj = obcane.Ico = obcane.Provoz = "585521";
    TOdpadyPracovniSubjekt cizi;
    cizi.Typ = 'Z';
    cizi.Stat = "DE";
    qint64 index = 0;
    // Partner 2 already holds index 1, so the citizens get 2, the foreign subject 3, and the
    // citizens again return 2. The table then holds three partners.
    for (const auto* p : {&obcane, &cizi, &obcane}) {
        ASSERT_TRUE(m.GetFiltrSubjektu(*p, index));
    }
    EXPECT_EQ(index, 2);
    EXPECT_EQ(m.tabPartnerIdxExp()->RecordCount(), 3);
    // Index 2 is stored with type B, though the partner was given as O.
    EXPECT_EQ(S(m.tabPartnerIdxExp()->Lookup("partnerIndex", 2, "typSub").toString()), "B");

    // The partner elements, written into a production report.
    auto doc = F_ODP_PROD_2022_1::NewF_ODP_PROD();
    auto* koren = doc.Root;
    std::vector<TDS2012XsdPartner> partneri;
    for (m.tabPartnerIdxExp()->First(); !m.tabPartnerIdxExp()->Eof(); m.tabPartnerIdxExp()->Next()) {
        TDS2012XsdPartner p;
        m.GetXsdPartnerZTabulky(p);
        partneri.push_back(p);
        auto* prvek = koren->Get_Sekce2()->Get_PartnerSeq()->Add();
        prvek->Set_PartnerIndex(quint32(p.partnerIndex));
        TDS2012::SetXmlPartner(p, prvek->Get_Partner());
    }
    ASSERT_EQ(partneri.size(), 3u);
    EXPECT_TRUE(partneri[0].subj);
    EXPECT_EQ(S(partneri[0].subj_Nazev + "|" + partneri[0].subj_Icz + "|" + partneri[0].subj_AdresaCr.Ulice), "Sklad|CZJ00123|Dlouhá 2");
    EXPECT_EQ(S(partneri[1].obcanObce_ObecNazev), "Křoví");
    EXPECT_EQ(S(partneri[2].zahSubj_StatNazev), "Německo");
    const QString xml = QString::fromUtf8(doc.Document->SaveToXML());
    // Each fragment must appear whole, which also checks the order of its elements.
    for (const char* cast : {"<ic>12345678</ic><icz><icz>CZJ00123</icz></icz><nazev>Sklad</nazev><ulice>Dlouhá 2</ulice>"
                             "<iczuj>585521</iczuj><obecNazev>Křoví</obecNazev><psc>59451</psc>",
                             "<obcanObce><iczuj>585521</iczuj><obecNazev>Křoví</obecNazev></obcanObce>",
                             "<zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt>"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(cast))) << cast << "\n" << S(xml);

    TSubjekt sidlo;
    // IČO 25478963 finds subject 1 as the seat, while 12345678, which belongs to subject 2, is
    // expected to find none.
    EXPECT_TRUE(m.GetIdSidlaPodleIco(25478963, sidlo));
    EXPECT_EQ(S(sidlo.uNazev1), "Firma");
    EXPECT_FALSE(m.GetIdSidlaPodleIco(12345678, sidlo));
}

} // namespace

namespace {

// A partner without IČO abroad keeps its stored state name, else takes the built-in list's
// (nothing for a code the list lacks); without a state, or in Czechia, it is written as "CZ".
TEST(Export, PartnerWithoutIcoNamesItsState)
{
    const struct
    {
        const char* kod;
        const char* nazev;
        const char* xml;
    } cases[] = {
        {"SK", "", "<statKod>SK</statKod><statNazev>Slovensko</statNazev>"},
        {"SK", "Slovenská republika", "<statKod>SK</statKod><statNazev>Slovenská republika</statNazev>"},
        {"QQ", "", "<statKod>QQ</statKod><statNazev></statNazev>"},
        {"cz", "", "<statKod>CZ</statKod><statNazev>Česko</statNazev>"},
        {"", "", "<statKod>CZ</statKod><statNazev>Česko</statNazev>"},
    };
    for (const auto& c : cases) {
        // A new document per case, so the contains check sees only that case's partner.
        auto doc = F_ODP_PROD_2022_1::NewF_ODP_PROD();
        TDS2012XsdPartner p;
        p.subjBezIc = true;
        p.subjBezIc_StatKod = QString::fromUtf8(c.kod);
        p.subjBezIc_StatNazev = QString::fromUtf8(c.nazev);
        p.subjBezIc_Nazev = "Dílna";
        TDS2012::SetXmlPartner(p, doc.Root->Get_Sekce2()->Get_PartnerSeq()->Add()->Get_Partner());
        const QString xml = QString::fromUtf8(doc.Document->SaveToXML());
        EXPECT_TRUE(xml.contains(QString::fromUtf8(c.xml))) << c.kod << "\n" << S(xml);
    }
}

} // namespace
