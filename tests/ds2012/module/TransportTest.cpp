// The 2012 transport report: the establishment's descriptive number, the transporter row
// or vehicle count written into embedded family databases of both kinds, and section 2 of
// an export.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "controls/AEdit.h"
#include "core/db/DAdata.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/fXmlHlavicka2012_zar.h"
#include "ds2012/module/uDS2012_do.h"
#include "platform/ui/MessageService.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Returns the path Fixture2012 gives for the transport fixture written into pFiles, handing on
// pZmeny; each pair below is written as a piece of the file and what replaces it.
QString DoFile(ReportFiles& pFiles, const QList<QPair<QString, QString>>& pZmeny = {})
{
    return Fixture2012(pFiles, "F_ODP_DO_2012.xml", pZmeny);
}

// The module over a database with the file bound.
struct Dopravce : TDS2012_do
{
    // Reads the bound file into objects on construction, and the test fails if that returns false.
    // A null database is passed where only reading is tested.
    Dopravce(const QString& pSoubor, TFIBDatabase* pDb) : TDS2012_do(pSoubor, pDb, QStringLiteral("TESTER"))
    {
        EXPECT_TRUE(Import2Object());
    }
};

// Clears the subject first so only the fields set here carry values. The kod pro, name and NUTS5
// vary; the other fields are fixed.
TSubjekt Subjekt(const char* pKodPro, const char* pNazev, const char* pZuj)
{
    TSubjekt s;
    s.Clear();
    s.uTypSub = QStringLiteral("F");
    s.uICO = 26954561;
    s.uKodPro = QString::fromLatin1(pKodPro);
    s.uNazev1 = QString::fromUtf8(pNazev);
    s.uUlice = QStringLiteral("Nádražní 1056/8a");
    s.uObec = QStringLiteral("Obec");
    s.uPSC = QStringLiteral("59301");
    s.uNUTS5 = QString::fromLatin1(pZuj);
    s.uKodOkec = QStringLiteral("49410");
    return s;
}

// The counts "12" and "27" and the person and phone fields are what the DOPRAVCE and FIRMA checks
// below expect when nothing is overridden.
TDS2012Subjekt Reporter(const char* pKodPro, const char* pZuj)
{
    TDS2012Subjekt r;
    r.Clear();
    r.subjekt = Subjekt(pKodPro, "Středisko", pZuj);
    r.subParams.supVyplnilJmeno = QStringLiteral("Přemysl");
    r.subParams.supVyplnilPrijmeni = QStringLiteral("Kříž");
    r.subParams.supEmail = QStringLiteral("p@k.cz");
    r.subParams.supTelPred = QStringLiteral("+420");
    r.subParams.supTelefon = QStringLiteral("566552301");
    r.subParams.supCelkovyPocetVozidelProvozovny = QStringLiteral("12");
    r.subParams.supCelkovyPocetVozidel = QStringLiteral("27");
    return r;
}

// What the 2012-era reader and the header take of the file: the descriptive number of the
// establishment from "cisloPopisne" when "cisloDomovni" is empty (the header shows
// "cisloPopisne" only), the note in the header alone, the two vehicle counts.
TEST(Transport, Reading)
{
    struct Case
    {
        const char* co;
        const char* cim;
        const char* ulice;   // the establishment's street line
        const char* hlavicka; // the header's descriptive number
    } cases[] = {
        {"<cisloOrientacni>", "<cisloOrientacni>", "Nádražní 1056/8a", "1056"},
        {"<cisloOrientacni>", "<cisloDomovni>77</cisloDomovni><cisloOrientacni>", "Nádražní 77/8a", "1056"},
        {"<cisloPopisne>1056</cisloPopisne>", "<cisloDomovni>77</cisloDomovni>", "Nádražní 77/8a", ""},
    };
    ReportFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cim);
        Dopravce m(DoFile(files, {{c.co, c.cim}}), nullptr);
        EXPECT_EQ(m.GetSubjektFromOhlasovatel(subProvoz).uUlice.toStdString(), c.ulice);
        // The caller owns the dialog. The cast checks that the transport module gives the
        // establishment variant, and ASSERT stops before a null pointer is used.
        std::unique_ptr<TfrmXmlHlavicka2012> dialog(m.NaplnXmlHlavicku());
        auto* f = dynamic_cast<TfrmXmlHlavicka2012_zar*>(dialog.get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->edtProvozovnaCp->text().toStdString(), c.hlavicka);
        EXPECT_EQ(f->edtPoznamka->text(), "Vozidla střediska jezdí i pro sběrný dvůr v Novém Městě na Moravě.");
        EXPECT_EQ(f->edtKodHlaseni->text(), "F_ODP_DO");
        EXPECT_EQ(f->edtIc->text(), "26954561");
    }
    Dopravce m(DoFile(files), nullptr);
    const TDS2012SubParams p = m.GetSubParamsFromOhlasovatel();
    EXPECT_EQ(QStringList({p.supCelkovyPocetVozidelProvozovny, p.supCelkovyPocetVozidel, m.celkovyPocetVozidelProvozovny,
                           m.celkovyPocetVozidel, p.supPoznamka, p.supVyplnilJmeno})
                  .join('|'),
              "12|27|12|27||Přemysl");
}

// Ties each NUTS5 to an ORP for the lookups below: 595462 to 6101 and 595209 to 6107.
const char* kZuj = "insert into OBECRP (KOD_ORP, NAZEV) values ('6101', 'Bystřice');"
                   "insert into OBECRP (KOD_ORP, NAZEV) values ('6107', 'Žďár');"
                   "insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('595462', 'Bystřice nad Pernštejnem', '6101');"
                   "insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('595209', 'Žďár nad Sázavou', '6107')";

// One DOPRAVCE row a report: the company (the seat as the file gives it, or the reporter
// itself when it is the seat) and the establishment, each with its own ORP; the date of
// the change, NULL when it cannot be read; telephone and fax "(prefix) number", empty
// without both parts.
TEST(Transport, TransporterRow)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    db.Exec(kZuj);
    Ds2012TestHost host(db.Database());
    ReportFiles files;
    {
        // The first import writes the file's row; the scope ends the module before the next one
        // opens.
        TDS2012_do m(DoFile(files), db.Database(), "TESTER");
        ASSERT_TRUE(m.ImportData(db.Database(), JePovolenyOdpad));
    }
    EXPECT_TRUE(boxes.calls.empty());
    {
        // "2013-02-30" is no date, so the second row's DATUM is NULL. The empty prefix with a
        // blank phone gives an empty TEL, while the fax without a prefix keeps "() 566552309". The
        // cleared establishment count gives NULL POCVOZ beside DOP_POCVOZ 27. KOD_PRO "0" fills
        // the company and establishment columns from the same subject, and the ORP 6107 comes from
        // NUTS5 595209.
        Dopravce m(DoFile(files, {{"2013-01-15", "2013-02-30"}}), db.Database());
        TDS2012Subjekt r = Reporter("0", "595209");
        r.subParams.supTelPred.clear();
        r.subParams.supTelefon = QStringLiteral(" ");
        r.subParams.supFax = QStringLiteral("566552309");
        r.subParams.supCelkovyPocetVozidelProvozovny.clear();
        m.UlozDopravceDoDb(db.Database(), r);
    }
    QStringList radky;
    TDASqlQry q(db.Database(),
                "select ICO, KOD_PRO, coalesce(DATUM, 'NULL'), DOP_NAZEV, DOP_ULICE, DOP_OBEC, DOP_PSC, DOP_ORP, "
                "DOP_NUTS5, DOP_OKEC, PRO_NAZEV, PRO_ULICE, PRO_OBEC, PRO_PSC, PRO_ORP, PRO_NUTS5, VYPLNIL, MAIL, TEL, "
                "FAX, POZN, coalesce(POCVOZ, 'NULL'), DOP_POCVOZ, INFO_ZMEN from DOPRAVCE order by ID_DOPRAVCE",
                db.Transaction());
    for (; !q.Qry()->Eof(); q.Qry()->Next()) {
        QStringList pole;
        // All 24 selected columns are read as text; coalesce turns NULL date and count into "NULL"
        // so they differ from empty values.
        for (int i = 0; i < 24; ++i)
            pole << q.Qry()->Fields(i).AsString();
        radky << pole.join('|');
    }
    EXPECT_EQ(radky,
              QStringList({"26954561|1004987654|2013-01-15|Středisko Bystřice nad Pernštejnem|Nádražní 1056/8a|"
                           "Bystřice nad Pernštejnem|59301|6101|595462|49410|Středisko Bystřice nad Pernštejnem|"
                           "Nádražní 1056/8a|Bystřice nad Pernštejnem|59301|6101|595462|Přemysl Kříž|"
                           "premysl.kriz@doprava-vysocina.cz|(+420) 566552301|||12|27|IMPORT_DS2012",
                           "26954561|0|NULL|Středisko|Nádražní 1056/8a|Obec|59301|6107|595209|49410|Středisko|"
                           "Nádražní 1056/8a|Obec|59301|6107|595209|Přemysl Kříž|p@k.cz||() 566552309||NULL|27|"
                           "IMPORT_DS2012"}));
}

// The other kind keeps the establishment's count in its FIRMA row, when there is a count
// and a row.
TEST(Transport, VehicleCountOfTheFirm)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Veld);
    Ds2012TestHost host(db.Database());
    ReportFiles files;
    // Lists FIRMA rows as ZUJ/PRO=count in a fixed order, with NULL shown as text.
    const auto pocty = [&] {
        return DA_SqlGetString("select list(FIR_ZUJ || '/' || FIR_PRO || '=' || coalesce(FIR_POCVOZ, 'NULL'), ' ') from "
                               "(select * from FIRMA order by FIR_ZUJ, FIR_PRO)",
                               db.Database())
            .toStdString();
    };
    {
        TDS2012_do m(DoFile(files), db.Database(), "TESTER");
        ASSERT_TRUE(m.ImportData(db.Database(), JePovolenyOdpad));
    }
    // The import stores 12 only in the establishment's row, 595462 with its code; the row 000000/0
    // keeps NULL.
    EXPECT_EQ(pocty(), "000000/0=NULL 595462/1004987654=12");
    db.Exec("update FIRMA set FIR_POCVOZ = null");
    Dopravce m(DoFile(files), db.Database());
    m.celkovyPocetVozidelProvozovny.clear();
    // An empty count changes nothing, and a count for NUTS5 111111, which matches no row, changes
    // nothing either; both rows stay NULL.
    m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "595462"));
    m.celkovyPocetVozidelProvozovny = QStringLiteral("12");
    m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "111111"));
    EXPECT_EQ(pocty(), "000000/0=NULL 595462/1004987654=NULL");
    // A count that is no number raises an error naming the element and the value.
    m.celkovyPocetVozidelProvozovny = QStringLiteral("dvanáct");
    EXPECT_EQ(ExceptionText([&] { m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "595462")); }),
              "Údaj 'celkovyPocetVozidelProvozovnyPrepravujiciOdpady' není číslo: 'dvanáct'.");

    // A database of the Res kind is refused with an error before anything is written.
    TestDatabase res(Schema(TFamilyDbKind::Res), QStringLiteral("res.fdb"));
    Dopravce r(DoFile(files), res.Database());
    EXPECT_EQ(ExceptionText([&] { r.UlozDopravceDoDb(res.Database(), Reporter("0", "595462")); }),
              "Nepodporovaný typ databáze! Nelze importovat dopravce.");
}

// An export read back: the verifying office is the seat's also for an establishment
// elsewhere, the counts come from the stored parameters (empty ones as empty elements),
// a mobile number without prefix gets 00420.
TEST(Transport, ExportReadBack)
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    // Subject 3 is the seat (KOD_PRO "0", NUTS5 595209) and subject 4 is its establishment
    // elsewhere. The mobile and the establishment count are stored for 4, the total count only for
    // the seat.
    db.Exec(QString::fromUtf8(kZuj) +
            ";insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5, KOD_OKEC) "
            "values (3, 3, '0', 'F', 26954561, 'Dopravní služby', 'Brněnská 2231/14', 'Žďár nad Sázavou', '59101', "
            "'595209', '49410');"
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5) values "
            "(4, 3, '1004987654', 'F', 26954561, 'Středisko', 'Nádražní 1056/8a', 'Bystřice nad Pernštejnem', "
            "'59301', '595462');"
            "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (4, 'KAV', 'TISK 20', 'MOBIL', "
            "'602987654');"
            "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (4, 'KAV', 'TISK 27', 'POCVOZPRO', "
            "'12');"
            "insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (3, 'KAV', 'TISK 27', 'POCVOZ', "
            "'27')");
    ReportFiles files;
    struct Case
    {
        qint64 id;
        const char* umisteni;
        const char* cteni; // what the reading half gives of the file
    } cases[] = {
        {4, "neniVSidle", "6107|6101|Nádražní|1056|8a|Bystřice nad Pernštejnem|12|27|00420|602987654|00420"},
        {3, "jeVSidle", "6107|||||||27|||00420"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umisteni);
        // Starts from an empty file for the export to fill; the exporting module is gone before
        // the file is read back.
        const QString soubor = files.Write(QStringLiteral("do_%1.xml").arg(c.id), QString());
        {
            TDS2012_do m(soubor, db.Database(), "TESTER");
            ASSERT_TRUE(m.ExportData(c.id, osAktualneNastaveny, 2012, {}));
        }
        const QString xml = Obsah(soubor);
        // The export names the schema "F_ODP_DO_2012_2.xsd" and writes no note element.
        EXPECT_TRUE(xml.contains("noNamespaceSchemaLocation=\"F_ODP_DO_2012_2.xsd\""));
        EXPECT_FALSE(xml.contains("poznamka"));
        Dopravce r(soubor, nullptr);
        EXPECT_TRUE(r.Xml_F_ODP_DO->Get_Sekce1()->Get_Provozovna()->Get_Umisteni()->ChildNodes().FindNode(c.umisteni));
        const QString A = QStringLiteral("sekce1/provozovna/umisteni/neniVSidle/adresaProvozovna/adresa/adresaVyber/"
                                         "adresaNonIszr/adresaCr/");
        const TDS2012SubParams p = r.GetSubParamsFromOhlasovatel();
        IXMLNode* k = r.Koren();
        EXPECT_EQ(QStringList({TextCesty(k, "sekce1/overovatel/orpSop/orpSopKod"),
                               TextCesty(k, "sekce1/provozovna/umisteni/neniVSidle/orpSop/orpSopKod"),
                               TextCesty(k, A + "ulice"), TextCesty(k, A + "cisloDomovni"),
                               TextCesty(k, A + "cisloOrientacni"), TextCesty(k, A + "zujNazev"),
                               p.supCelkovyPocetVozidelProvozovny, p.supCelkovyPocetVozidel, p.supMobilPred, p.supMobil,
                               p.supTelPred})
                      .join('|')
                      .toStdString(),
                  c.cteni);
        // The establishment count element is present in both cases, even for the seat, where its
        // value is empty.
        EXPECT_TRUE(PrvekCesty(k, "sekce1/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady"));
    }
    EXPECT_TRUE(boxes.calls.empty());
}

} // namespace
