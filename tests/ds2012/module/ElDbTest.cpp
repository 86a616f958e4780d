// The electrical-equipment report with family databases: the import of a report into
// embedded databases of both kinds (the written columns against tables of expected values),
// and the export from the host's prepared table, read back through the reading half.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/uDS2012_el.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace F_ODP_PROD_EL_2022_1;

namespace {

// The fixtures directory macro is a string literal, joined at compile time with the fixture's
// relative path.
const QString kFixture = QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/F_ODP_PROD_EL.xml");

std::string Text(TestDatabase& db, const char* sql)
{
    // Runs a query for a single value. With Firebird's list() aggregate, a whole table compares as
    // one string.
    return DA_SqlGetString(QString::fromUtf8(sql), db.Database()).toStdString();
}

std::string Boxes(const RecordingMessageService& boxes)
{
    // One line per recorded box as "caption: text". An empty result means no box was shown, and it
    // is streamed into failing assertions to explain them.
    QStringList texts;
    for (const auto& call : boxes.calls)
        texts << call.caption + ": " + call.text;
    return texts.join('\n').toStdString();
}

TEST(ElDatabase, ImportIntoBothKinds)
{
    // Both database kinds import the same fixture. VUL writes SUBJEKT, ODPEVI, POVOLODP and
    // SUB_PARAMS, while VELD writes FIRMA and ODPAD.
    for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
        const bool vul = kind == TFamilyDbKind::Vul;
        SCOPED_TRACE(vul ? "VUL" : "VELD");
        FamilyDbHost fx(kind);
        // With the generator at 40, the VUL subjects get ids from 41 on, which the expected
        // strings rely on. VELD is given an OKEC row before the import.
        fx.db.Exec(vul ? "set generator GEN_SUBJEKT to 40" : "insert into OKEC (OKE_KOD) values ('38320')");
        // The report type is taken from the file before the module is created, the order every
        // import in this file keeps.
        TDS2012::GetHlaseniType(kFixture);
        TDS2012_el m(kFixture, fx.db.Database(), "TESTER");
        ASSERT_TRUE(m.ImportData(fx.db.Database(), JePovolenyOdpad)) << Boxes(fx.boxes);
        EXPECT_EQ(Boxes(fx.boxes), "");
        if (vul) {
            // Ids 41–46 are the reporter's seat, the partners and the seats the import adds
            // ("doplněno importem"). Ids 47–49 are establishments whose ID_SUBSID points at their
            // seat and whose KOD_PRO equals their ICZ.
            EXPECT_EQ(Text(fx.db, "select list(ID_SUB || ':' || ID_SUBSID || ':' || TYPSUB || ':' || coalesce(ICO, '') || ':' "
                                  "|| KOD_PRO || ':' || coalesce(ICZ, '') || ':' || NUTS5 || ':' || NAZEV1 || ':' || "
                                  "coalesce(ULICE, ''), ' | ') from (select * from SUBJEKT order by ID_SUB)"),
                      "41:41:F:2547896:0:CZJ00777:596973:Elektro Recykl Vysočina s.r.o.:Náměstí 79/3 | 42:42:X::0::596230:Sběrný dvůr Nové Město:Žďárská 1422 | 43:43:B::0::595209:Občané obce Žďár nad Sázavou: | 44:44:Z::0::000000:Spolková republika Německo: | 45:45:F:46347534:0::000000:Technické služby Třebíč, s.r.o. - sídlo (doplněno importem): | 46:46:M:295841:0::000000:Město Žďár nad Sázavou - sídlo (doplněno importem): | 47:41:F:2547896:CZJ00777:CZJ00777:595462:Dílna zpětného odběru Bystřice:Nádražní 1120 | 48:45:F:46347534:CZJ00585:CZJ00585:590266:Technické služby Třebíč, s.r.o.:Hrotovická 1146 | 49:46:M:295841:CZJ00999:CZJ00999:595209:Město Žďár nad Sázavou:Žižkova 227");
            // All five waste rows belong to establishment 47, each naming its partner in ID_SUBP.
            // Only one of MN_PLUS and MN_MINUS is filled (the other shows as "-"), and DATUM is
            // the last day of 2016.
            EXPECT_EQ(Text(fx.db, "select list(ID_SUB || ':' || ID_SUBP || ':' || KOD_ODP || ':' || KTG || ':' || KOD_NAKL "
                                  "|| ':' || coalesce(MN_PLUS, '-') || ':' || coalesce(MN_MINUS, '-') || ':' || "
                                  "ELEKTROSKUP || ':' || DATUM, ' | ') from (select * from ODPEVI order by ID_ODPEVI)"),
                      "47:43:200135:N:BN30:1.250000000000000:-:1:2016-12-31 | 47:44:200135:N:AN5:-:0.7500000000000000:1:2016-12-31 | 47:48:200136:N:AN3:3.500000000000000:-:2:2016-12-31 | 47:42:200136:N:AN3:0.5000000000000000:-:2:2016-12-31 | 47:49:200136:N:AN3:2.000000000000000:-:2:2016-12-31");
            // In this data each subject and waste code pair appears once. OSVED holds the
            // certificate only where the report gave one.
            EXPECT_EQ(Text(fx.db, "select list(ID_SUB || ':' || KOD_ODP || ':' || KTG || ':' || coalesce(OSVED, '-'), ' | ') "
                                  "from (select * from POVOLODP order by ID_UPRES)"),
                      "43:200135:N:2015/0042/O-a-velmi- | 47:200135:N:2015/0042/O-a-velmi- | 44:200135:N:- | 48:200136:N:2018/0099/N | 47:200136:N:2018/0099/N | 42:200136:N:- | 49:200136:N:-");
            // The seat keeps only its subject type. The report's contact, flags and other
            // parameters are stored on establishment 47.
            EXPECT_EQ(Text(fx.db, "select list(ID_SUB || ':' || NAZEV || '=' || coalesce(HODNOTA, POZN), ' | ') from "
                                  "(select * from SUB_PARAMS order by ID_SUB, NAZEV)"),
                      "41:TYPSUBJEKTU=PRAVNICKA_OSOBA | 47:JMENO=Tomáš | 47:KOMUNAL=0 | 47:MAIL=holy@elektrorecykl.cz | 47:MOBIL=604 111 222 | 47:NULOVE HLASENI=0 | 47:OBEC_KOMUNAL=0 | 47:PID=MZPR123ABC | 47:POZNAMKA=Doplnění o druhou dílnu. | 47:PRIJMENI=Holý | 47:STAVEBNI=0 | 47:SYSTEM OBCE=0 | 47:TELEFON=566 550 100 | 47:TELEFONPREDVOLBA=00420 | 47:TEXTIL=0 | 47:TYPHLASENI=8_352/2005 | 47:VYPLNIL=Tomáš Holý");
        } else {
            // FIRMA is keyed by code, ZUJ and FIR_PRO. The ICO is padded to eight digits, the
            // citizens' row uses the ZUJ as all three keys, and the foreign partner uses its
            // country code with ZUJ 000000.
            EXPECT_EQ(Text(fx.db, "select list(FIR_KOD || ':' || FIR_ZUJ || ':' || FIR_PRO || ':' || FIR_TYP || ':' || "
                                  "FIR_NAZEV, ' | ') from (select * from FIRMA order by FIR_KOD, FIR_ZUJ, FIR_PRO)"),
                      "00295841:000000:0:4:Město Žďár nad Sázavou - sídlo (doplněno importem) | 00295841:595209:CZJ00999:4:Město Žďár nad Sázavou | 02547896:595462:CZJ00777:1:Dílna zpětného odběru Bystřice | 02547896:596973:0:1:Elektro Recykl Vysočina s.r.o. | 46347534:000000:0:1:Technické služby Třebíč, s.r.o. - sídlo (doplněno importem) | 46347534:590266:CZJ00585:1:Technické služby Třebíč, s.r.o. | 595209:595209:595209:3:Občané obce Žďár nad Sázavou | CZ:596230:1009998887-S:5:Sběrný dvůr Nové Město | DE:000000:DE:2:Spolková republika Německo");
            // The ODPAD rows follow the VUL waste rows in the same order. Each names the reporter
            // by code and establishment and the partner by code, ZUJ and establishment, and
            // ODP_ROK holds the year instead of a date.
            EXPECT_EQ(Text(fx.db, "select list(ODP_EVIDKOD || ':' || ODP_EVIDPRO || ':' || ODP_PARTKOD || ':' || ODP_PARTZUJ "
                                  "|| ':' || ODP_PARTPRO || ':' || ODP_KOD || ':' || ODP_KTG || ':' || ODP_ZPNAKL || ':' || "
                                  "coalesce(ODP_MNPLUS, '-') || ':' || coalesce(ODP_MNMINUS, '-') || ':' || ODP_ELSKUP || "
                                  "':' || ODP_ROK, ' | ') from (select * from ODPAD order by ODP_PORADI)"),
                      "02547896:CZJ00777:595209:595209:595209:200135:N:BN30:1.250000000000000:-:1:2016 | 02547896:CZJ00777:DE:000000:DE:200135:N:AN5:-:0.7500000000000000:1:2016 | 02547896:CZJ00777:46347534:590266:CZJ00585:200136:N:AN3:3.500000000000000:-:2:2016 | 02547896:CZJ00777:CZ:596230:1009998887-S:200136:N:AN3:0.5000000000000000:-:2:2016 | 02547896:CZJ00777:00295841:595209:CZJ00999:200136:N:AN3:2.000000000000000:-:2:2016");
        }
    }
}

// The host's preparation of the waste rows, as the export's callback.
TPripravaOdpaduProExport Priprava()
{
    // Only the database, year and range reach PripravOdpadyProExport. The other flags and ids are
    // ignored, and the prepared table's name is returned through pTabulka.
    return [](TFIBDatabase* pDb, int pRok, const QString& pRozsah, const QString&, bool, bool, bool, qint64, qint64, bool,
              bool, QString& pTabulka, bool, bool) { pTabulka = PripravOdpadyProExport(pDb, pRok, pRozsah); };
}

// A reporter's seat (1) and establishment (2), a partner firm (3) and the catalogue.
const char* const kSubjekty =
    "insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('200135', 'N', 'Zařízení s nebezpečnými látkami');"
    "insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('200136', 'O', 'Zařízení');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ULICE, OBEC, PSC) values "
    "(1, 1, '0', 'F', 2547896, 'Elektro Recykl', '596973', 'Náměstí 79/3', 'Velké Meziříčí', '59401');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ICZ, ULICE, OBEC, PSC) values "
    "(2, 1, 'CZJ00777', 'F', 2547896, 'Dílna', '595462', 'CZJ00777', 'Nádražní 1120', 'Bystřice', '59301');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ICZ, ULICE, OBEC, PSC) values "
    "(3, 3, '0', 'F', 46347534, 'Služby Třebíč', '590266', '', 'Hrotovická 1146', 'Třebíč', '67401')";

// Members are built in declaration order. The box recorder comes first, then its scope, then a VUL
// database, a host on that database and a temporary folder for the exported files.
struct Export
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope{boxes};
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    Ds2012TestHost host{db.Database()};
    QTemporaryDir dir;

    // Exports the subject's report of 2016 into "el.xml" and gives the module, which keeps
    // the exported document.
    std::unique_ptr<TDS2012_el> Spust(qint64 pIdSub, const QString& pSoubor = QStringLiteral("el.xml"))
    {
        // Each run uses a new module, and doplnene, empty unless a test sets it, is passed on as
        // the supplementary number.
        auto m = std::make_unique<TDS2012_el>(QString(), db.Database(), "TESTER");
        m->SetXmlFile(dir.filePath(pSoubor));
        m->SetDoplneneHlaseniCislo(doplnene);
        // The result is stored and not asserted, so failure tests can inspect it and the boxes
        // themselves.
        vysledek = m->ExportData(pIdSub, osAktualneNastaveny, 2016, Priprava());
        return m;
    }
    // The exported file read back through the reading half.
    std::unique_ptr<TDS2012_el> Zpet()
    {
        // Without a database the file is only parsed into objects, which is enough for the reading
        // calls.
        auto m = std::make_unique<TDS2012_el>(dir.filePath("el.xml"), nullptr, QString());
        EXPECT_TRUE(m->Import2Object());
        return m;
    }
    bool vysledek = false;
    QString doplnene; // the registration number of a supplementary report
};

// The balance lines of a report as "code ktg group | handling plus minus partner", each
// partner by its kind and number, in the file's order.
QStringList Bilance(TDS2012_el& m)
{
    auto* sekce2 = m.Xml_F_ODP_PROD_EL->Get_Sekce2();
    QHash<qint64, QString> partneri;
    for (int i = 0; i < sekce2->Get_PartnerSeq()->Count(); ++i) {
        auto* p = sekce2->Get_PartnerSeq()->Get_Item(i);
        // Partners are keyed by their index so that balance lines can name them. A subject with an
        // ICO shows the number, one without shows ZUJ followed by country code.
        const TSubjekt s = m.GetSubjektFromPartner(p->Get_Partner(), p->Get_PartnerIndex()).subjekt;
        partneri.insert(p->Get_PartnerIndex(), s.uTypSub + ":" + (s.uICO ? QString::number(s.uICO) : s.uNUTS5 + s.uKodStat));
    }
    QStringList radky;
    for (int i = 0; i < sekce2->Get_OdpadSeq()->Count(); ++i) {
        auto* w = sekce2->Get_OdpadSeq()->Get_Item(i);
        for (int b = 0; b < w->Get_BilanceSeq()->Count(); ++b) {
            // Each balance line is read together with the code, name, category and group of its
            // enclosing odpadSeq.
            const TDS2012Odpad o = m.GetOdpadFromOdpadSeq(0, w->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                                                          w->Get_KatalogoveCisloOdpadu()->Get_Nazev(),
                                                          w->Get_KategorieOdpaduVyberVycet(), w->Get_OznaceniSkupiny(),
                                                          w->Get_BilanceSeq()->Get_Item(b));
            // QString::arg(double) prints 2.5 as "2.5" and zero as "0". A partner index missing
            // from the map prints "-".
            radky << QStringLiteral("%1 %2 %3 | %4 %5 %6 %7")
                         .arg(o.kodOdp, o.ktg, o.elSkupina, o.kodNakl)
                         .arg(o.mnPlus)
                         .arg(o.mnMinus)
                         .arg(partneri.value(o.partnerIndex, QStringLiteral("-")));
        }
    }
    return radky;
}

TEST(ElDatabase, ExportWithoutWastesIsAZeroReport)
{
    Export e;
    e.db.Exec(kSubjekty);
    // Subject 2 is the establishment. With no ODPEVI rows the export still succeeds, as a zero
    // report with no waste or partner sequences.
    e.Spust(2);
    ASSERT_TRUE(e.vysledek) << Boxes(e.boxes);
    auto m = e.Zpet();
    EXPECT_TRUE(m->Xml_F_ODP_PROD_EL->Get_Sekce1()->Get_Provozovna()->Get_NuloveHlaseni());
    EXPECT_EQ(m->Xml_F_ODP_PROD_EL->Get_Sekce2()->Get_OdpadSeq()->Count(), 0);
    EXPECT_EQ(m->Xml_F_ODP_PROD_EL->Get_Sekce2()->Get_PartnerSeq()->Count(), 0);
    EXPECT_EQ(Boxes(e.boxes), "");
}

TEST(ElDatabase, ExportGroupsBalanceLines)
{
    Export e;
    // Establishment 2 with partner 3 has two group-4 rows that differ in handling code, one
    // group-5 row, and a 2015 row that the 2016 export must leave out.
    e.db.Exec(QStringLiteral("%1;"
                             "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM, "
                             "ELEKTROSKUP) values (1, 2, 3, '200136', 'O', 'AN3', 2.5, '2016-12-31', '4');"
                             "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_MINUS, DATUM, "
                             "ELEKTROSKUP) values (2, 2, 3, '200136', 'O', 'R4', 1.5, '2016-12-31', '4');"
                             "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM, "
                             "ELEKTROSKUP) values (3, 2, 3, '200136', 'O', 'AN3', 1, '2016-12-31', '5');"
                             "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM, "
                             "ELEKTROSKUP) values (4, 2, 3, '200136', 'O', 'AN3', 7, '2015-12-31', '4')")
                  .arg(kSubjekty)
                  .toUtf8()
                  .constData());
    e.Spust(2);
    ASSERT_TRUE(e.vysledek) << Boxes(e.boxes);
    auto m = e.Zpet();
    auto* sekce2 = m->Xml_F_ODP_PROD_EL->Get_Sekce2();
    // The two rows of group 4 that differ only in their handling code share one odpadSeq.
    ASSERT_EQ(sekce2->Get_OdpadSeq()->Count(), 2);
    EXPECT_EQ(sekce2->Get_OdpadSeq()->Get_Item(0)->Get_BilanceSeq()->Count(), 2);
    EXPECT_EQ(sekce2->Get_OdpadSeq()->Get_Item(0)->Get_KatalogoveCisloOdpadu()->Get_Nazev(), "Zařízení");
    // Received quantities only as "celkem", handed-over ones only as "zTohoPodleSloupce8"
    // (looked at before reading, which would create the other).
    auto* druhy = sekce2->Get_OdpadSeq()->Get_Item(0)->Get_BilanceSeq()->Get_Item(1);
    EXPECT_FALSE(druhy->Get_MnozstviOdpadu()->ChildNodes().FindNode("celkem"));
    EXPECT_EQ(druhy->Get_MnozstviOdpadu()->Get_ZTohoPodleSloupce8(), "1.500000");
    // The 2015 row's quantity of 7 appears in no line, and a handed-over quantity reads back as a
    // minus.
    EXPECT_EQ(Bilance(*m).join('\n'), "200136 O 4 | AN3 2.5 0 F:46347534\n"
                                      "200136 O 4 | R4 0 1.5 F:46347534\n"
                                      "200136 O 5 | AN3 1 0 F:46347534");
    // All three lines name partner 3, so the partner is listed once.
    EXPECT_EQ(sekce2->Get_PartnerSeq()->Count(), 1);
    EXPECT_FALSE(m->Xml_F_ODP_PROD_EL->Get_Sekce1()->Get_Provozovna()->Get_NuloveHlaseni());
}

TEST(ElDatabase, ExportSection1)
{
    Export e;
    // Establishment 2's parameters are a mobile without a prefix, a fax, a foreign phone prefix, a
    // name padded with spaces and a PID.
    e.db.Exec(QStringLiteral("%1;"
                             "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (2, 'KAV', "
                             "'TISK 20', 'MOBIL', '604111222');"
                             "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (2, 'KAV', "
                             "'TISK 20', 'FAX', '566550199');"
                             "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (2, 'KAV', "
                             "'TISK 20', 'TELEFONPREDVOLBA', '+421');"
                             "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (2, 'KAV', "
                             "'TISK 20', 'JMENO', ' Eva ');"
                             "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (2, 'KAV', "
                             "'TISK 20', 'PID', 'PID-7')")
                  .arg(kSubjekty)
                  .toUtf8()
                  .constData());
    auto exportovany = e.Spust(2);
    ASSERT_TRUE(e.vysledek) << Boxes(e.boxes);
    auto m = e.Zpet();
    auto* sekce1 = m->Xml_F_ODP_PROD_EL->Get_Sekce1();
    auto* kontakt = sekce1->Get_HlaseniVyplnil()->Get_Kontakt();
    // The mobile gets 00420, while the fax and phone take the stored +421 prefix, and the name
    // comes out trimmed.
    EXPECT_EQ(QStringList({kontakt->Get_Mobil()->Get_Predvolba(), kontakt->Get_Mobil()->Get_Cislo(),
                           kontakt->Get_Fax()->Get_Predvolba(), kontakt->Get_Fax()->Get_Cislo(),
                           kontakt->Get_Telefon()->Get_Predvolba(), sekce1->Get_HlaseniVyplnil()->Get_Jmeno(),
                           sekce1->Get_ProvozovnaOstatni()->Get_IntegrovanePovoleni()->Get_Pid()})
                  .join('|')
                  .toStdString(),
              "00420|604111222|+421|566550199|+421|Eva|PID-7");
    // Version and year are those of the export, 2016. An ordinary report carries a "radne" element
    // and no supplementary number.
    EXPECT_EQ(m->Xml_F_ODP_PROD_EL->Get_Version(), "2016");
    EXPECT_EQ(m->GetRokHlaseni(), 2016);
    EXPECT_EQ(m->DoplneneHlaseniCislo(), "");
    EXPECT_TRUE(TDS2012::ObsahujeChildNode(sekce1->Get_RadneDoplneneHlaseni(), "radne"));
    // The establishment has an address of its own; the seat is the reporter.
    const TSubjekt E = m->GetSubjektFromOhlasovatel(subProvoz);
    const TSubjekt S = m->GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8").arg(E.uICO).arg(E.uKodPro, E.uNazev1, E.uNUTS5, E.uUlice)
                  .arg(S.uNazev1, S.uNUTS5, S.uUlice),
              "2547896 CZJ00777 Dílna 595462 Nádražní 1120 | Elektro Recykl 596973 Náměstí 79/3");

    // The file is indented UTF-8 with the schema named.
    QFile soubor(e.dir.filePath("el.xml"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray bajty = soubor.readAll();
    EXPECT_TRUE(bajty.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<F_ODP_PROD_EL")) << bajty.left(80).data();
    EXPECT_TRUE(bajty.contains("xsi:noNamespaceSchemaLocation=\"F_ODP_PROD_EL_2016_1.xsd\""));
    EXPECT_TRUE(bajty.contains("\n  <sekce1>\n    <radneDoplneneHlaseni>\n      <radne/>"));

    // A seat exported as itself gives its address to the establishment as well; a
    // supplementary report carries its registration number.
    e.doplnene = "EL-2016/9";
    e.Spust(1);
    ASSERT_TRUE(e.vysledek) << Boxes(e.boxes);
    auto sidlo = e.Zpet();
    EXPECT_EQ(sidlo->GetSubjektFromOhlasovatel(subProvoz).uUlice, "Náměstí 79/3");
    EXPECT_EQ(sidlo->DoplneneHlaseniCislo(), "EL-2016/9");
    EXPECT_FALSE(TDS2012::ObsahujeChildNode(sidlo->Xml_F_ODP_PROD_EL->Get_Sekce1()->Get_RadneDoplneneHlaseni(), "radne"));
}

TEST(ElDatabase, ExportFailures)
{
    Export e;
    e.db.Exec(kSubjekty);
    // A folder that is not there: the error box, False and no file.
    e.Spust(2, QStringLiteral("chybi/el.xml"));
    EXPECT_FALSE(e.vysledek);
    ASSERT_EQ(e.boxes.calls.size(), 1u);
    EXPECT_EQ(e.boxes.calls[0].caption, "Chyba!");
    EXPECT_TRUE(e.boxes.calls[0].text.contains("chybi/el.xml")) << Boxes(e.boxes);
    // The failed write leaves nothing at all in the temporary folder.
    EXPECT_TRUE(QDir(e.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    TDS2012_el m(QString(), e.db.Database(), "TESTER");
    // An unknown subject id and a missing database are reported by throwing, not by a box.
    EXPECT_EQ(ExceptionText([&] { m.ExportData(99, osAktualneNastaveny, 2016, Priprava()); }),
              "Nebyl nalezen subjekt s ID = 99!");
    TDS2012_el bezDb(QString(), nullptr, QString());
    EXPECT_EQ(ExceptionText([&] { bezDb.ExportData(2, osAktualneNastaveny, 2016, Priprava()); }),
              "Není nastavena databáze!");
}

TEST(ElDatabase, ImportThenExportGivesTheReportBack)
{
    FamilyDbHost fx(TFamilyDbKind::Vul);
    // The catalogue rows give the waste names that both the imported and the exported report show.
    fx.db.Exec("insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('200135', 'N', 'Zařízení s nebezpečnými látkami');"
               "insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('200136', 'O', 'Zařízení')");
    TDS2012::GetHlaseniType(kFixture);
    TDS2012_el import(kFixture, fx.db.Database(), "TESTER");
    ASSERT_TRUE(import.ImportData(fx.db.Database(), JePovolenyOdpad)) << Boxes(fx.boxes);
    const QStringList puvodni = Bilance(import);

    // The establishment's id is looked up by its code, because the generator picked it during the
    // import.
    const qint64 id = DA_SqlGetInt64("select ID_SUB from SUBJEKT where KOD_PRO = 'CZJ00777'", fx.db.Database(), nullptr, 0);
    QTemporaryDir dir;
    TDS2012_el vyvoz(QString(), fx.db.Database(), "TESTER");
    vyvoz.SetXmlFile(dir.filePath("el.xml"));
    ASSERT_TRUE(vyvoz.ExportData(id, osAktualneNastaveny, 2016, Priprava())) << Boxes(fx.boxes);
    EXPECT_EQ(Boxes(fx.boxes), "");
    TDS2012_el zpet(dir.filePath("el.xml"), nullptr, QString());
    ASSERT_TRUE(zpet.Import2Object());

    // Both lists are sorted, so the lines are compared without regard to their order in each file.
    QStringList ocekavane = puvodni, vratilo = Bilance(zpet);
    ocekavane.sort();
    vratilo.sort();
    EXPECT_EQ(vratilo.join('\n').toStdString(), ocekavane.join('\n').toStdString());
    // The establishment, the seat's name, the contacts and the year, joined into one string so
    // both reports compare at once.
    const auto popis = [](TDS2012_el& m) {
        const TSubjekt E = m.GetSubjektFromOhlasovatel(subProvoz);
        const TDS2012SubParams P = m.GetSubParamsFromOhlasovatel();
        return QStringList({QString::number(E.uICO), E.uKodPro, E.uNazev1, E.uNUTS5, E.uUlice, E.uPSC,
                            m.GetSubjektFromOhlasovatel(subSidlo).uNazev1, P.supVyplnilJmeno, P.supEmail,
                            P.supTelefon, P.supMobil, P.supPID, P.supPoznamka, QString::number(m.GetRokHlaseni())})
            .join('|')
            .toStdString();
    };
    EXPECT_EQ(popis(zpet), popis(import));
}

TEST(ElDatabase, OneImportAtATime)
{
    FamilyDbHost fx(TFamilyDbKind::Vul);
    TDS2012::GetHlaseniType(kFixture);
    TDS2012_el* modul = nullptr;
    QList<bool> vnorene;
    // The constructor's callback starts a second import of the same module the first time it is
    // called and records the result. It is called during the import, and the nested import returns
    // false.
    TDS2012_el m(QString(), fx.db.Database(), "TESTER", [&](const QString&) {
        if (vnorene.isEmpty())
            vnorene << modul->ImportData(fx.db.Database(), JePovolenyOdpad);
    });
    // modul is set only now because the lambda is built before m exists.
    modul = &m;
    // A failed import leaves the way free for the next one.
    EXPECT_EQ(ExceptionText([&] { m.ImportData(fx.db.Database(), JePovolenyOdpad); }), "Není nastaven XML soubor!");
    m.SetXmlFile(kFixture);
    ASSERT_TRUE(m.ImportData(fx.db.Database(), JePovolenyOdpad)) << Boxes(fx.boxes);
    EXPECT_EQ(vnorene, QList<bool>{false});
    // The outer import still writes all five waste rows of the fixture.
    EXPECT_EQ(Text(fx.db, "select count(*) from ODPEVI"), "5");
}

TEST(ElDatabase, ExportOfAnOperatingUnit)
{
    Export e;
    // Operating unit 9 holds establishment 2 and has its own mobile. The seat is a person
    // entrepreneur named Jan, and only handling code AN3 is marked as needing a partner.
    e.db.Exec(QStringLiteral("%1;"
                             "insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ICO, ICZ, ZUJ, ULICE, OBEC, PSC, TYPSUB) "
                             "values (9, 'Mobilní dílna', 2547896, 'CZJ00888', '585521', 'Polní 5', 'Křoví', '', 'f');"
                             "insert into SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) values (9, 2);"
                             "insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (9, "
                             "'KAV', 'TISK 20', 'MOBIL', '777');"
                             "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (1, 'KAV', "
                             "'TISK 20', 'TYPSUBJEKTU', 'FYZICKA_OSOBA_PODNIKAJICI');"
                             "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (1, 'KAV', "
                             "'TISK 20', 'FYZICKAOSOBAJMENO', 'Jan');"
                             "insert into NAKLODP (KOD_NAKL, PARTNER) values ('AN3', 1);"
                             "insert into NAKLODP (KOD_NAKL, PARTNER) values ('R4', 0);"
                             "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM, "
                             "ELEKTROSKUP) values (1, 2, 3, '200136', 'O', 'AN3', 2.5, '2016-12-31', '4');"
                             "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM, "
                             "ELEKTROSKUP) values (2, 2, 3, '200136', 'O', 'R4', 1, '2016-12-31', '4')")
                  .arg(kSubjekty)
                  .toUtf8()
                  .constData());
    TDS2012_el m(QString(), e.db.Database(), "TESTER");
    m.SetXmlFile(e.dir.filePath("el.xml"));
    // osZaProvozniCelek makes the first argument the unit's group id, not a subject id.
    ASSERT_TRUE(m.ExportData(9, osZaProvozniCelek, 2016, Priprava())) << Boxes(e.boxes);
    auto zpet = e.Zpet();
    auto* sekce1 = zpet->Xml_F_ODP_PROD_EL->Get_Sekce1();
    // An empty postcode of the unit is left out (looked at before reading creates it).
    EXPECT_FALSE(TDS2012::ObsahujeChildNode(
        sekce1->Get_Provozovna()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(), "psc"));
    const TSubjekt E = zpet->GetSubjektFromOhlasovatel(subProvoz);
    // The unit's lower-case type "f" comes back as F. Its ICZ, name, ZUJ and street replace the
    // establishment's, and its empty postcode stays empty, while the seat is still subject 1.
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 psc=%6 | %7").arg(E.uTypSub, E.uKodPro, E.uNazev1, E.uNUTS5, E.uUlice, E.uPSC,
                                                          zpet->GetSubjektFromOhlasovatel(subSidlo).uNazev1)
                  .toStdString(),
              "F CZJ00888 Mobilní dílna 585521 Polní 5 psc= | Elektro Recykl");
    // The person's name comes from the seat's parameters, the contacts from the unit's.
    EXPECT_EQ(TextNaCeste(sekce1, {"ohlasovatel", "spolecnostVyber", "fyzickaOsobaPodnikajici", "osoba", "jmeno"}),
              "Jan");
    EXPECT_EQ(TextNaCeste(sekce1, {"hlaseniVyplnil", "kontakt", "mobil", "cislo"}), "777");
    // Within a unit only a handling code that needs a partner names one.
    EXPECT_EQ(Bilance(*zpet).join('\n').toStdString(), "200136 O 4 | AN3 2.5 0 F:46347534\n200136 O 4 | R4 1 0 -");
}

} // namespace
