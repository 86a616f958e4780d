// The 2012 transport report: the establishment's descriptive number, the transporter row
// or vehicle count written into embedded family databases of both kinds, and section 2 of
// an export.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "ds2012/module/uDS2012_do.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString DoFile(ReportFiles& pFiles, const QList<QPair<QString, QString>>& pZmeny = {})
{
    return Fixture2012(pFiles, "F_ODP_DO_2012.xml", pZmeny);
}

// The module with the seat given by the test.
class Dopravce : public TDS2012_do
{
public:
    Dopravce(const QString& pSoubor, TFIBDatabase* pDb) : TDS2012_do(pSoubor, pDb, QStringLiteral("TESTER"), {}) {}
    TSubjekt sidlo;
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override { return nullptr; }
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz) override { return sidlo; }
    int GetRokHlaseni() override { return 0; }
    bool Import2Object() override
    {
        auto bound = F_ODP_DO_2012_2::LoadF_ODP_DO(XmlFile());
        FDokument = std::move(bound.Document);
        Xml_F_ODP_DO = bound.Root;
        return true;
    }
};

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

TEST(Transport, DescriptiveNumberOfTheEstablishment)
{
    struct Case
    {
        const char* co;
        const char* cim;
        const char* cislo;
    } cases[] = {
        {"<cisloOrientacni>", "<cisloOrientacni>", "1056"}, // only "cisloPopisne"
        {"<cisloOrientacni>", "<cisloDomovni>77</cisloDomovni><cisloOrientacni>", "77"},
        {"<cisloPopisne>1056</cisloPopisne>", "", ""},
    };
    ReportFiles files;
    for (const Case& c : cases) {
        Dopravce m(DoFile(files, {{c.co, c.cim}}), nullptr);
        ASSERT_TRUE(m.Import2Object());
        EXPECT_EQ(m.CisloDomovniProvozovny().toStdString(), c.cislo) << c.cim;
    }
}

// One DOPRAVCE row a report: the company from the seat (the reporter itself when it is
// the seat), the establishment, each with its own ORP; the date of the change, NULL when
// it cannot be read; telephone and fax "(prefix) number", empty without both parts.
TEST(Transport, TransporterRow)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    db.Exec("insert into OBECRP (KOD_ORP, NAZEV) values ('6101', 'Bystřice');"
            "insert into OBECRP (KOD_ORP, NAZEV) values ('6107', 'Žďár');"
            "insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('595462', 'Bystřice nad Pernštejnem', '6101');"
            "insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('595209', 'Žďár nad Sázavou', '6107')");
    ReportFiles files;
    const char* sloupce = "select ICO || '|' || KOD_PRO || '|' || coalesce(DATUM, 'NULL') || '|' || DOP_NAZEV || '|' || "
                          "DOP_ULICE || '|' || DOP_OBEC || '|' || DOP_PSC || '|' || DOP_ORP || '|' || DOP_NUTS5 || '|' "
                          "|| DOP_OKEC || '|' || PRO_NAZEV || '|' || PRO_ULICE || '|' || PRO_OBEC || '|' || PRO_PSC || "
                          "'|' || PRO_ORP || '|' || PRO_NUTS5 || '|' || VYPLNIL || '|' || MAIL || '|' || TEL || '|' || "
                          "FAX || '|' || POZN || '|' || POCVOZ || '|' || DOP_POCVOZ || '|' || INFO_ZMEN from DOPRAVCE "
                          "order by ID_DOPRAVCE";
    {
        Dopravce m(DoFile(files), db.Database());
        ASSERT_TRUE(m.Import2Object());
        m.sidlo = Subjekt("0", "Dopravní služby", "595209");
        m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "595462"));
    }
    {
        Dopravce m(DoFile(files, {{"2013-01-15", "2013-02-30"}}), db.Database());
        ASSERT_TRUE(m.Import2Object());
        TDS2012Subjekt r = Reporter("0", "595462");
        r.subParams.supTelPred.clear();
        r.subParams.supTelefon = QStringLiteral(" ");
        r.subParams.supFax = QStringLiteral("566552309");
        r.subParams.supCelkovyPocetVozidelProvozovny.clear();
        m.UlozDopravceDoDb(db.Database(), r);
    }
    QStringList radky;
    TDASqlQry q(db.Database(), QString::fromLatin1(sloupce), db.Transaction());
    for (; !q.Qry()->Eof(); q.Qry()->Next())
        radky << q.Qry()->Fields(0).AsString();
    EXPECT_EQ(radky,
              QStringList({"26954561|1004987654|2013-01-15|Dopravní služby|Nádražní 1056/8a|Obec|59301|6107|595209|49410|"
                           "Středisko|Nádražní 1056/8a|Obec|59301|6101|595462|Přemysl Kříž|p@k.cz|(+420) 566552301||"
                           "|12|27|IMPORT_DS2012",
                           ""}));
    // The second row: its date and count are NULL, so the whole text is; its parts apart.
    EXPECT_EQ(DA_SqlGetString("select coalesce(DATUM, 'NULL') || '|' || DOP_NAZEV || '|' || PRO_ORP || '|' || "
                              "DOP_ORP || '|' || TEL || '|' || FAX || '|' || coalesce(POCVOZ, 'NULL') from DOPRAVCE "
                              "where KOD_PRO = '0'",
                              db.Database())
                  .toStdString(),
              "NULL|Středisko|6101|6101||() 566552309|NULL");
}

TEST(Transport, VehicleCountOfTheFirm)
{
    TestDatabase db = FamilyDb(TFamilyDbKind::Veld);
    db.Exec("insert into FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV) values ('26954561', '595462', '1004987654', "
            "'Středisko');"
            "insert into FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV) values ('26954561', '595209', '0', 'Sídlo')");
    ReportFiles files;
    const auto pocty = [&] {
        return DA_SqlGetString("select list(FIR_PRO || '=' || coalesce(FIR_POCVOZ, 'NULL'), ' ') from (select * from "
                               "FIRMA order by FIR_PRO)",
                               db.Database())
            .toStdString();
    };
    Dopravce m(DoFile(files), db.Database());
    ASSERT_TRUE(m.Import2Object());
    m.celkovyPocetVozidelProvozovny.clear();
    m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "595462"));
    EXPECT_EQ(pocty(), "0=NULL 1004987654=NULL");
    m.celkovyPocetVozidelProvozovny = QStringLiteral("12");
    m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "111111"));
    EXPECT_EQ(pocty(), "0=NULL 1004987654=NULL");
    m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "595462"));
    EXPECT_EQ(pocty(), "0=NULL 1004987654=12");
    m.celkovyPocetVozidelProvozovny = QStringLiteral("dvanáct");
    EXPECT_EQ(ExceptionText([&] { m.UlozDopravceDoDb(db.Database(), Reporter("1004987654", "595462")); }),
              "Údaj 'celkovyPocetVozidelProvozovnyPrepravujiciOdpady' není číslo: 'dvanáct'.");

    TestDatabase res(Schema(TFamilyDbKind::Res), QStringLiteral("res.fdb"));
    Dopravce r(DoFile(files), res.Database());
    ASSERT_TRUE(r.Import2Object());
    EXPECT_EQ(ExceptionText([&] { r.UlozDopravceDoDb(res.Database(), Reporter("0", "595462")); }),
              "Nepodporovaný typ databáze! Nelze importovat dopravce.");
}

TEST(Transport, Section2OfAnExport)
{
    ReportFiles files;
    Dopravce m(DoFile(files), nullptr);
    ASSERT_TRUE(m.Import2Object());
    m.celkovyPocetVozidel = QStringLiteral(" 31 ");
    m.ExportovatSekci2(TSubjekt());
    EXPECT_EQ(m.Xml_F_ODP_DO->Get_Sekce2()->Get_CelkovyPocetVozidelPrepravujiciOdpady(), "31");
    m.celkovyPocetVozidel.clear();
    m.ExportovatSekci2(TSubjekt());
    EXPECT_EQ(m.Xml_F_ODP_DO->Get_Sekce2()->Get_CelkovyPocetVozidelPrepravujiciOdpady(), "");
}

} // namespace
