// The production report's export from an embedded family database: section 1 of the
// subject kinds, section 2's grouping and partners, sludge modes, the landfill and the
// municipal system, each export a new document written whole, and the round trip of a
// report imported, exported and read back through the reading half.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "core/reader/CteckaRegistry.h"
#include "ds2012/db/FamilyDatabase.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/ui/MessageService.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "tests/support/ds2012/Ds2012HostExport.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace F_ODP_PROD_2022_1;

namespace {

std::string S(const QString& t)
{
    // Comparisons go through std::string so gtest prints readable values on failure.
    return t.toStdString();
}

// Code lists and subjects: 1 a legal person with IČO 12345 that is its own seat, 2 its
// establishment elsewhere with ICZ and ICP, 3 a partner firm, 4 an establishment with only
// an ICS, 5 a foreign seat, 6 a municipality.
const char* const kZaklad =
    "insert into OBECRP (KOD_ORP, NAZEV) values ('6107', 'Velké Meziříčí');"
    "insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('596973', 'Velké Meziříčí', '6107');"
    "insert into ZUJ (NUTS5, NAZEV, KOD_ORP) values ('585521', 'Křoví', '6107');"
    "insert into STAT (KOD_STAT, NAZEV) values ('DE', 'Německo');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('150101', 'Papírové obaly', 'O');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('200301', 'Směsný komunální odpad', 'O');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('190805', 'Kaly z čištění', 'O');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ULICE, OBEC, PSC) values "
    "(1, 1, '0', 'F', 12345, 'Firma a.s.', '596973', 'Náměstí 79', 'Velké Meziříčí', '59401');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ULICE, OBEC, PSC, ICZ, ICP) values "
    "(2, 1, 'CZJ00777', 'F', 12345, 'Výrobna', '585521', 'Polní 3', 'Křoví', '59451', 'CZJ00777', '1234567890');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ULICE, OBEC, PSC) values "
    "(3, 3, '0', 'F', 87654321, 'Odběratel s.r.o.', '585521', 'Dlouhá 2', 'Křoví', '59451');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ULICE, OBEC, PSC, ICS) values "
    "(4, 1, 'S1', 'F', 12345, 'Sklad', '585521', 'Polní 5', 'Křoví', '59451', 'CZS00001');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, KOD_STAT, NAZEV1, IDENTBEZIC, NUTS5, ULICE, OBEC) "
    "values (5, 5, '0', 'Z', 'DE', 'Fabrik GmbH', 'DE-77', '596973', 'Hauptstr. 1', 'Velké Meziříčí');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, NUTS5, ULICE, OBEC, PSC) values "
    "(6, 6, '0', 'M', 295787, 'Obec Křoví', '585521', 'Křoví 1', 'Křoví', '59451')";

// A waste row of a subject in ODPEVI.
std::string Radek(int id, int sub, int partner, const char* kod, const char* nakl, const char* plus,
                  const char* minus, const char* datum = "2021-12-31", const char* ktg = "O")
{
    // The quantities are spliced in as SQL text, so "2.5" is a numeric literal; the multi-argument
    // arg fills %4 to %9 in one pass, so a value is never substituted a second time.
    return QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, MN_MINUS, "
                          "DATUM) values (%1, %2, %3, '%4', '%5', '%6', %7, %8, '%9');")
        .arg(id)
        .arg(sub)
        .arg(partner)
        .arg(kod, ktg, nakl, plus, minus, datum)
        .toStdString();
}

struct Export
{
    // The members are built in declaration order: the database exists before the host that wraps
    // it, and the message scope catches every box shown while the fixture lives.
    TestDatabase db = FamilyDb(TFamilyDbKind::Vul);
    Ds2012TestHost host{db.Database()};
    QTemporaryDir dir;
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope{boxes};
    // The last export loaded back as a bound document; each successful Spust replaces it.
    TXMLBoundDocument<IXMLF_ODP_PROD> soubor;
    QString xml;
    QString ploche; // without the indentation between elements

    Export(const std::string& pData = std::string())
    {
        // The shared code lists and subjects go first so that per-test rows can refer to them.
        db.Exec(QString::fromUtf8(kZaklad));
        if (!pData.empty())
            db.Exec(QString::fromStdString(pData));
        // The report year is global and is set after the rows are written.
        TDS2012::SetRokHlaseni(2021);
    }
    // Report parameters of a subject, as the import stores them.
    void Parametry(qint64 pIdSub, const TDS2012SubParams& P)
    {
        TDS2012_prod m(QString(), db.Database(), "TESTER");
        // SubParams_SaveToDb stores under the current report year, so the year is set right before
        // it.
        TDS2012::SetRokHlaseni(2021);
        m.SubParams_SaveToDb(db.Database(), pIdSub, P);
    }
    // Exports the subject with a fresh object into a named file and loads it again.
    bool Spust(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsah = osAktualneNastaveny)
    {
        // The file is named after the subject id; exporting the same subject again overwrites the
        // earlier file.
        TDS2012_prod m(dir.filePath(QStringLiteral("export_%1.xml").arg(pIdSub)), db.Database(), "TESTER");
        return Spust(m, pIdSub, pRozsah);
    }
    bool Spust(TDS2012_prod& m, qint64 pIdSub, TDS2012OmezeniSubjektu pRozsah = osAktualneNastaveny)
    {
        // On failure xml, ploche and soubor keep the previous export's values.
        if (!m.ExportData(pIdSub, pRozsah, 2021, PripravaOdpaduHostitele()))
            return false;
        QFile f(m.ExportovanySoubor());
        f.open(QIODevice::ReadOnly);
        xml = QString::fromUtf8(f.readAll());
        // Whitespace between tags is removed so Ma can match fragments of several elements: ">\n
        // <" becomes "><".
        ploche = QString(xml).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
        soubor = LoadF_ODP_PROD(m.ExportovanySoubor());
        return true;
    }
    QString Text(std::initializer_list<const char*> pCesta) const { return TextNaCeste(soubor.Root, pCesta); }
    bool Ma(const char* pCast) const { return ploche.contains(QString::fromUtf8(pCast)); }
};

// The balance rows of a bound report as its reading half gives them: code, handling code,
// quantities and the partner the row names; sorted.
QString RadkyBilance(TDS2012_prod& r)
{
    // Each balance row becomes "code category handling plus minus partner"; the partner is found
    // by the row's partnerIndex in partnerSeq and written as type:ICO:name:state:NUTS5:ICZ+ICP, or
    // "-" when the index is 0 or less.
    QStringList vysledek;
    auto* odpady = r.Xml_F_ODP_PROD->Get_Sekce2()->Get_OdpadSeq();
    auto* partneri = r.Xml_F_ODP_PROD->Get_Sekce2()->Get_PartnerSeq();
    for (int i = 0; i < odpady->Count(); ++i) {
        auto* w = odpady->Get_Item(i);
        for (int k = 0; k < w->Get_BilanceSeq()->Count(); ++k) {
            const TDS2012Odpad o = r.GetOdpadFromOdpadSeq(1, w->Get_KatalogoveCisloOdpadu()->Get_Kod(), QString(),
                                                          w->Get_KategorieOdpaduVyberVycet(),
                                                          w->Get_BilanceSeq()->Get_Item(k));
            QString partner = "-";
            for (int j = 0; j < partneri->Count(); ++j)
                if (o.partnerIndex > 0 && partneri->Get_Item(j)->Get_PartnerIndex() == quint32(o.partnerIndex)) {
                    const TDS2012Subjekt p = r.GetSubjektFromPartner(partneri->Get_Item(j)->Get_Partner(), o.partnerIndex);
                    partner = p.subjekt.uTypSub + ":" + QString::number(p.subjekt.uICO) + ":" + p.subjekt.uNazev1 +
                              ":" + p.subjekt.uKodStat + ":" + p.subjekt.uNUTS5 + ":" + p.subjekt.uIcz + p.subjekt.uIcp;
                }
            vysledek << QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(o.kodOdp, o.ktg, o.kodNakl)
                            .arg(o.mnPlus)
                            .arg(o.mnMinus)
                            .arg(partner);
        }
    }
    // Sorting makes the result independent of row order, so two reports holding the same rows in
    // another order compare equal.
    vysledek.sort();
    return vysledek.join(" | ");
}

TEST(ProdExport, ReporterAndEstablishment)
{
    struct Case
    {
        qint64 id;
        const char* spolecnost; // the reporter's kind as written
        const char* hlasiZa;
        const char* identifikator; // the one facility identifier written
        bool skladPuvodce;
        const char* adresaProvozovny;
    } cases[] = {
        {1, "<pravnickaOsoba><ic>00012345</ic><nazev>Firma a.s.</nazev></pravnickaOsoba>",
         "PROVOZOVNA_NA_ADRESE_SIDLA", "", false,
         "<zujKod>596973</zujKod><zujNazev>Velké Meziříčí</zujNazev><psc>59401</psc><ulice>Náměstí</ulice>"
         "<cisloPopisne>79</cisloPopisne>"},
        {2, "<pravnickaOsoba><ic>00012345</ic>", "PROVOZOVNA_MIMO_SIDLO", "<icz><icz>CZJ00777</icz></icz>", false,
         "<zujKod>585521</zujKod><zujNazev>Křoví</zujNazev><psc>59451</psc><ulice>Polní 3</ulice>"},
        {4, "<pravnickaOsoba><ic>00012345</ic>", "PROVOZOVNA_MIMO_SIDLO", "<ics><ics>CZS00001</ics></ics>", true,
         "<ulice>Polní</ulice><cisloPopisne>5</cisloPopisne>"},
        {5, "<zahranicniOsoba><kodZeme>DE</kodZeme><nazevZeme>Německo</nazevZeme><nazev>Fabrik GmbH</nazev>"
            "<identifikacniCislo>DE-77</identifikacniCislo></zahranicniOsoba>",
         "PROVOZOVNA_NA_ADRESE_SIDLA", "", false, "<zujKod>596973</zujKod>"},
    };
    // One fixture serves all subjects; each Spust writes export_<id>.xml and reloads it.
    Export e;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Subject 1's address "Náměstí 79" is written as street and house number apart, as the
        // first case's expected address shows.
        ASSERT_TRUE(e.Spust(c.id));
        EXPECT_TRUE(e.Ma(c.spolecnost)) << S(e.xml);
        EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "ohlasovatelHlasiZa"})), c.hlasiZa);
        EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "skladPuvodce"})), c.skladPuvodce ? "true" : "false");
        if (*c.identifikator) {
            EXPECT_TRUE(e.Ma(c.identifikator)) << S(e.xml);
        }
        // Only one identifier: an ICZ hides the ICP.
        EXPECT_FALSE(e.Ma("<icp>1234567890</icp>"));
        // The address is searched only after <provozovna>, so the reporter's seat address earlier
        // in the file cannot satisfy it.
        const int provozovna = e.ploche.indexOf("<provozovna>");
        EXPECT_TRUE(e.ploche.indexOf(QString::fromUtf8(c.adresaProvozovny), provozovna) > 0) << S(e.xml);
        // The ORP comes from the ZÚJ's KOD_ORP and the verifier's text from OBECRP; all of these
        // subjects share ORP 6107.
        EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "orp"})), "6107");
        EXPECT_EQ(S(e.Text({"sekce1", "overovatel", "orpSop", "orpSopText"})), "Velké Meziříčí");
    }
    EXPECT_TRUE(e.boxes.calls.empty());
}

// The root, meta-info, filler and contacts; a report without waste rows is a zero report
// with no sections 3 to 5; a call without a file name generates one.
TEST(ProdExport, HeaderContactsZeroReportAndFileName)
{
    // Subject 1 has no rows in ODPEVI, so this export is a zero report.
    Export e;
    TDS2012SubParams p;
    p.supVyplnilJmeno = " Marie ";
    p.supVyplnilPrijmeni = "Nová";
    p.supTelefon = "566521770";
    p.supMobil = "777123456";
    p.supPoznamka = "Poznámka k hlášení";
    e.Parametry(1, p);
    e.db.Exec("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values (1, 'KAV', 'TISK 20', 'PID', "
              "'PID-1')");
    // HOME and XDG_CONFIG_HOME point into the temporary folder so that the generated file lands
    // there; ok is kept so that both are restored before the assertion can stop the test.
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", e.dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", e.dir.filePath("config").toUtf8());
    TDS2012_prod m(QString(), e.db.Database(), "TESTER");
    const bool ok = e.Spust(m, 1);
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", xdg);
    ASSERT_TRUE(ok);
    EXPECT_EQ(QFileInfo(m.ExportovanySoubor()).dir(), QDir(e.dir.path()));
    // A generated name is f_odp_prod_ followed by an eight-digit and a six-digit group.
    EXPECT_TRUE(QFileInfo(m.ExportovanySoubor()).fileName().contains(QRegularExpression("^f_odp_prod_\\d{8}_\\d{6}\\.xml$")))
        << S(m.ExportovanySoubor());

    EXPECT_TRUE(e.xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<F_ODP_PROD")) << S(e.xml.left(200));
    EXPECT_TRUE(e.Ma("xsi:noNamespaceSchemaLocation=\"F_ODP_PROD_2021_1.xsd\""));
    EXPECT_TRUE(e.Ma("version=\"2021\" revision=\"1\""));
    EXPECT_EQ(S(e.Text({"meta-info", "custom-data"})), "BREMLIX s.r.o. - datový standard F_ODP_PROD_2021_1");
    // With no supplementary number set the report is marked as a regular one.
    EXPECT_TRUE(e.Ma("<radneDoplneneHlaseni><radne/>"));
    EXPECT_EQ(S(e.Text({"sekce1", "rok"})), "2021");
    // The stored first name " Marie " is written trimmed.
    EXPECT_TRUE(e.Ma("<hlaseniVyplnil><jmeno>Marie</jmeno>"));
    // The prefix 00420 is written for both numbers though none was stored; no fax element is
    // written at all.
    EXPECT_EQ(S(e.Text({"sekce1", "hlaseniVyplnil", "kontakt", "telefon", "predvolba"})), "00420");
    EXPECT_EQ(S(e.Text({"sekce1", "hlaseniVyplnil", "kontakt", "mobil", "predvolba"})), "00420");
    EXPECT_EQ(S(e.Text({"sekce1", "hlaseniVyplnil", "kontakt", "mobil", "cislo"})), "777123456");
    EXPECT_FALSE(e.Ma("<fax>"));
    EXPECT_EQ(S(e.Text({"sekce1", "hlaseniVyplnil", "datumVyplneni"})),
              S(QDate::currentDate().toString("yyyy-MM-dd")));
    EXPECT_EQ(S(e.Text({"sekce1", "poznamka"})), "Poznámka k hlášení");
    // The PID comes from the subject's SUB_PARAMS row in section 'TISK 20'.
    EXPECT_EQ(S(e.Text({"sekce1", "provozovnaOstatni", "integrovanePovoleni", "pid"})), "PID-1");
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nuloveHlaseni"})), "true");
    EXPECT_FALSE(e.Ma("<sekce3") || e.Ma("<sekce4") || e.Ma("<sekce5"));

    // A supplementary report names the report it completes.
    TDS2012_prod d(e.dir.filePath("doplnene.xml"), e.db.Database(), "TESTER");
    // A supplementary number turns the regular marker into a supplementary element that carries
    // the number.
    d.SetDoplneneHlaseniCislo("EV-2021-7");
    ASSERT_TRUE(e.Spust(d, 1));
    EXPECT_EQ(S(e.Text({"sekce1", "radneDoplneneHlaseni", "doplnene", "evidencniCislo"})), "EV-2021-7");
    EXPECT_FALSE(e.Ma("<radne/>"));
}

// A municipality answers whether it runs the system (and section 5), another subject lists
// its stored municipal-waste codes; with the system off a municipality writes no section 5.
TEST(ProdExport, MunicipalSystem)
{
    // Subjects 6 (a municipality) and 1 each have one row of 200301; subject 1 stores two
    // municipal codes, one of them not in the catalogue, and subject 6 stores one.
    Export e(Radek(1, 6, 6, "200301", "AN3", "5", "0") + Radek(2, 1, 1, "200301", "AN3", "5", "0") +
             "insert into SUB_ODP_KOMUNAL (ID_SUB, KOD_ODP) values (1, '200301');"
             "insert into SUB_ODP_KOMUNAL (ID_SUB, KOD_ODP) values (1, '200201');"
             "insert into SUB_ODP_KOMUNAL (ID_SUB, KOD_ODP) values (6, '200301');");
    TDS2012SubParams p;
    p.supZapojDoSystemu = true;
    p.supObecKomunal = true;
    p.supList5Puvodci = "12";
    p.supList5Textil = true;
    e.Parametry(6, p);
    e.Parametry(1, p);
    ASSERT_TRUE(e.Spust(6));
    // The municipality answers yes and writes no list of codes, though one is stored.
    EXPECT_EQ(S(e.Text({"sekce1", "provozovnaOstatni", "udajeOObecnimSystemuNakladani", "vyberAnoNe"})), "true");
    EXPECT_FALSE(e.Ma("<odpadySeq>"));
    // Section 5: pocetPuvodcu from supList5Puvodci "12", the two flags that were not set written
    // false, textile collection true.
    EXPECT_TRUE(e.Ma("<systemNakladaniSOdpadyVObci><pocetPuvodcu>12</pocetPuvodcu>"
                     "<platbaObcanuPodleMnozstvi>false</platbaObcanuPodleMnozstvi>"
                     "<nastavenSystemNakladani>false</nastavenSystemNakladani><sberTextilu>true</sberTextilu>"))
        << S(e.xml);

    ASSERT_TRUE(e.Spust(1));
    // A subject that is not a municipality lists both its stored codes, 200201 included, and
    // writes neither the yes/no answer nor section 5, with the same parameters.
    EXPECT_EQ(e.soubor->Get_Sekce1()->Get_ProvozovnaOstatni()->Get_ZapojeniDoSystemuSberuKomunOdpadu()->Get_Odpady()->Count(),
              2);
    EXPECT_TRUE(e.Ma("<kod>200201</kod>"));
    EXPECT_FALSE(e.Ma("<vyberAnoNe>") || e.Ma("<sekce5"));

    // With supObecKomunal off the municipality answers false and section 5 is left out.
    p.supObecKomunal = false;
    e.Parametry(6, p);
    ASSERT_TRUE(e.Spust(6));
    EXPECT_EQ(S(e.Text({"sekce1", "provozovnaOstatni", "udajeOObecnimSystemuNakladani", "vyberAnoNe"})), "false");
    EXPECT_FALSE(e.Ma("<sekce5"));
}

// Section 2: consecutive rows of one waste make one item, the same waste after another date
// a second; a row of only MN_M writes "zTohoDleSloupce7"; the reporter is no partner of its
// own rows; "XD5" turns on the landfill section.
TEST(ProdExport, WasteBalanceGroupingAndPartners)
{
    // Rows 1 and 2 share waste and date with partner 3; row 3 is another waste with the reporter
    // as its own partner; row 4 repeats the first waste on a later date; SKLADKA_TAB1 holds the
    // 2021 landfill data.
    Export e(Radek(1, 1, 3, "150101", "AN3", "2.5", "0", "2021-03-01") +
             Radek(2, 1, 3, "150101", "BN30", "0", "12.5", "2021-03-01") +
             Radek(3, 1, 1, "200301", "XD5", "4", "0", "2021-03-01") +
             Radek(4, 1, 3, "150101", "AN3", "1", "0", "2021-06-30") +
             "insert into SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA, JS_OZNACENI, JS_VK_M3, JS_VK_T, ZAPLACENE_POPLATKY) "
             "values (1, 2021, 1000.5, 'S-OO', 1234, 500, 20)");
    ASSERT_TRUE(e.Spust(1));
    IXMLOdpadProdTypList* odpady = e.soubor->Get_Sekce2()->Get_OdpadSeq();
    // Three items: rows 1 and 2 merge, row 3 stands apart, and row 4 opens a new item of 150101
    // because another waste came between.
    ASSERT_EQ(odpady->Count(), 3) << S(e.xml);
    QStringList popis;
    for (int i = 0; i < odpady->Count(); ++i) {
        IXMLOdpadProdTyp* w = odpady->Get_Item(i);
        QStringList bilance;
        for (int b = 0; b < w->Get_BilanceSeq()->Count(); ++b) {
            IXMLNode* r = w->Get_BilanceSeq()->Get_Item(b);
            bilance << TextNaCeste(r, {"kodZpusobuNakladani", "kod"}) + "=" + TextNaCeste(r, {"mnozstviOdpadu", "celkem"}) +
                           "/" + TextNaCeste(r, {"mnozstviOdpadu", "zTohoDleSloupce7"}) + "@" +
                           TextNaCeste(r, {"partnerIndex"});
        }
        popis << TextNaCeste(w, {"katalogoveCisloOdpadu", "kod"}) + " " +
                     TextNaCeste(w, {"katalogoveCisloOdpadu", "nazev"}) + " " + bilance.join(',');
    }
    // Amounts are written with six decimals; BN30 has only MN_MINUS, so it writes no celkem and
    // 12.5 as zTohoDleSloupce7; the XD5 row names the reporter and so writes no partnerIndex.
    EXPECT_EQ(S(popis.join(" | ")), "150101 Papírové obaly AN3=2.500000/@1,BN30=/12.500000@1 | "
                                    "200301 Směsný komunální odpad XD5=4.000000/@ | "
                                    "150101 Papírové obaly AN3=1.000000/@1");
    // The one partner, written once after the wastes.
    ASSERT_EQ(e.soubor->Get_Sekce2()->Get_PartnerSeq()->Count(), 1);
    EXPECT_TRUE(e.Ma("<partnerSeq><partner><subjekt><ic>87654321</ic>"));
    EXPECT_TRUE(e.Ma("</partner><partnerIndex>1</partnerIndex>"));
    // "XD5" is a landfill code: section 4 with the standard landfill.
    EXPECT_TRUE(e.Ma("<standardni><skladkaStandardniVyberVycet>S_OO</skladkaStandardniVyberVycet>"
                     "<skladkaOdpKapacita><volnaKapacitaM3>1234</volnaKapacitaM3>"))
        << S(e.xml);
    // FIN_REZERVA 1000.5 and the fee 20 are written with no trailing zeros.
    EXPECT_EQ(S(e.Text({"sekce4", "tabulka1", "stavFinancniRezervy"})), "1000.5");
    EXPECT_EQ(S(e.Text({"sekce4", "tabulka1", "zaplacenePoplatky"})), "20");
}

// The landfill: N11 alone writes no capacity but reserve, attachment and fees; a multi-group
// landfill writes "neni" for a group without capacity. The attachment is encoded in memory.
TEST(ProdExport, Landfill)
{
    struct Case
    {
        // Each case: a handling code for the one row, a SKLADKA_TAB1 row, fragments that must
        // appear and fragments that must not.
        const char* nakl;
        const char* tab1;
        std::vector<const char*> ano, ne;
    } cases[] = {
        {"AN11",
         "insert into SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA, JS_OZNACENI, JS_VK_M3, JS_VK_T, ZAPLACENE_POPLATKY, "
         "PRILOHA, PRILOHA_NAZEV_SOUBORU) values (1, 2021, 2500.125, 'S-IO', 10, 20, 0.5, 'PDF!', 'vypis.pdf')",
         {"<stavFinancniRezervy>2500.13</stavFinancniRezervy>", "<fileName>vypis.pdf</fileName>",
          "<data>UERGIQ==</data>", "<zaplacenePoplatky>0.5</zaplacenePoplatky>"},
         {"<standardni>", "<viceskupinova>", "volnaKapacita"}},
        {"BD1",
         "insert into SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA, VICESKUPINOVA, VS_SIO_VK_M3, VS_SIO_VK_T, VS_SOO_VK_M3, "
         "VS_SOO_VK_T, VS_SNO_VK_M3, VS_SNO_VK_T) values (1, 2021, 0, 1, 5, 0, 0, 0, 0, 7)",
         {"<sio><je><kapacita>"
          "<volnaKapacitaM3>5</volnaKapacitaM3><volnaKapacitaT>0</volnaKapacitaT>",
          "<soo><neni/>", "<volnaKapacitaT>7</volnaKapacitaT>", "<kopieVypisu/>",
          "<stavFinancniRezervy>0</stavFinancniRezervy>"},
         {"<fileName>", "<sno><neni/>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nakl);
        // Each case gets a fresh database, so the two SKLADKA_TAB1 rows never meet.
        Export e(Radek(1, 1, 3, "150101", c.nakl, "1", "0") + c.tab1);
        ASSERT_TRUE(e.Spust(1));
        for (const char* t : c.ano)
            EXPECT_TRUE(e.Ma(t)) << t << "\n" << S(e.xml);
        for (const char* t : c.ne)
            EXPECT_FALSE(e.Ma(t)) << t;
    }
    // Amounts always with a point, rounded to hundredths, halves away from zero.
    struct Castka
    {
        qint64 hodnota;
        const char* text;
    } castky[] = {{10005000, "1000.5"}, {30000, "3"}, {0, "0"}, {50, "0.01"}, {-25000, "-2.5"}, {12341250, "1234.13"}};
    for (const Castka& c : castky)
        EXPECT_EQ(S(TDS2012::CisloDoXml(TCurrency{c.hodnota}.ToDouble(), 2)), c.text) << c.hodnota;
}

// Sludge rows by the subject type: a COV treating its sludge without enterococci writes
// E. coli; a collecting facility neither dry matter nor metals; salmonella only for the
// attachment kinds "PRILOHA_4" and "PRILOHA_7_TAB_1".
TEST(ProdExport, SludgeModes)
{
    // Three rows of 2021 of different subject types and one row of 2020; only the report year's
    // rows are written.
    Export e(Radek(1, 1, 1, "190805", "AN3", "1", "0") +
             "insert into HLAS_COV (ID_HLAS_COV, ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, PH, CD, PRILOHA, "
             "ESCHERICHIACOLI_MIN, ESCHERICHIACOLI_MAX, TERMOBAK_MIN, SALMONELLA_MIN, SALMONELLA_MAX) values "
             "(1, 1, 2021, '190805', 'PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU', 12.3456, 7.5, 0.25, 'PRILOHA_4', 10, 20, 3, "
             "1, 0);"
             "insert into HLAS_COV (ID_HLAS_COV, ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, CD, PRILOHA, ENTEROKOK_MAX, "
             "SALMONELLA_MIN) values (2, 1, 2021, '190805', 'PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU', 20, 1, "
             "'PRILOHA_7_TAB_1', 5, 2);"
             "insert into HLAS_COV (ID_HLAS_COV, ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, CD, PRILOHA, ENTEROKOK_MIN, "
             "SALMONELLA_MIN) values (3, 1, 2021, '190805', 'JINY', 30, 2, 'PRILOHA_5', 8, 4);"
             "insert into HLAS_COV (ID_HLAS_COV, ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA) values "
             "(4, 1, 2020, '190805', 'JINY', 1)");
    ASSERT_TRUE(e.Spust(1));
    auto* tabulky = e.soubor->Get_Sekce3()->Get_TabulkySekce3();
    // Three tables: the 2020 row is left out.
    ASSERT_EQ(tabulky->Count(), 3);
    struct Case
    {
        std::vector<const char*> ano, ne;
    } cases[] = {
        {{"<susina>12.346</susina>", "<ph>7.5</ph>", "<cd>0.25</cd>", "<pau>0</pau>",
          "<volbaProMikrobiologickeUkazatele>PRILOHA_4</volbaProMikrobiologickeUkazatele>",
          "<escherichiaColi><minHodnota>10</minHodnota><maxHodnota>20</maxHodnota>",
          "<termotolerantniKoliformnBakterie><minHodnota>3</minHodnota></term",
          "<salmonellaSP><pozitivni>1</pozitivni><negativni>0</negativni>"},
         {"<enterokoky>"}},
        {{"<salmonellaSP><pozitivni>2</pozitivni></salmonellaSP>"},
         {"<susina>", "<cd>", "<enterokoky>", "<mikrobiologicke"}},
        {{"<susina>30</susina>", "<cd>2</cd>", "<enterokoky><minHodnota>8</minHodnota>"
                                               "</enterokoky>",
          "<salmonellaSP/>"},
         {"<pozitivni>", "<escherichiaColi>"}},
    };
    // Each pass finds the next item after the previous start and cuts it to its closing tag, so
    // the items are checked in the order the rows were inserted.
    int zacatek = -1;
    for (int i = 0; i < 3; ++i) {
        zacatek = e.ploche.indexOf("<tabulkaSekce3Seq>", zacatek + 1);
        const QString polozka = e.ploche.mid(zacatek, e.ploche.indexOf("</tabulkaSekce3Seq>", zacatek) - zacatek);
        for (const char* a : cases[i].ano)
            EXPECT_TRUE(polozka.contains(QString::fromUtf8(a))) << i << ": " << a << "" << S(polozka);
        for (const char* n : cases[i].ne)
            EXPECT_FALSE(polozka.contains(QString::fromUtf8(n))) << i << ": " << n << "" << S(polozka);
    }
}

// Every kind of sludge subject decides what its row carries: all of it (0), dry matter and
// the bacteria (1), or the bacteria only (2); a facility that treats sludge reports all of it
// only for sewage sludge (190805); an unknown kind reports all of it.
TEST(ProdExport, SludgeModeOfEverySubjectType)
{
    // Mode 0 writes dry matter and pH, mode 1 dry matter without pH, mode 2 neither; the
    // thermotolerant bacteria appear in every mode.
    const struct
    {
        const char* typ;
        const char* kod;
        int rezim;
    } cases[] = {
        {"PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU", "190805", 0},
        {"PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU", "190805", 1},
        {"PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU", "190805", 0},
        {"PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU", "190812", 1},
        {"PROVOZOVATEL_ZARIZENI_NEPROVADI_UPRAVU_KALU", "190805", 1},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU", "190805", 2},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_KALU_NEURCENYCH_NA_ZEM_PUDU", "190805", 2},
        {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU", "190805", 2},
        {"provozovatel_cov_neprovadi_upravu_kalu", "190805", 0},
    };
    std::string radky = Radek(1, 1, 1, "190805", "AN3", "1", "0");
    int id = 0;
    // Every row belongs to subject 1 in 2021 with ids 1 to n in case order, each with dry matter
    // 4, pH 7 and bacteria 9.
    for (const auto& c : cases)
        radky += QStringLiteral("insert into HLAS_COV (ID_HLAS_COV, ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, PH, "
                                "TERMOBAK_MIN) values (%1, 1, 2021, '%2', '%3', 4, 7, 9);")
                     .arg(++id)
                     .arg(QLatin1String(c.kod), QLatin1String(c.typ))
                     .toStdString();
    Export e(radky);
    ASSERT_TRUE(e.Spust(1));
    ASSERT_EQ(e.soubor->Get_Sekce3()->Get_TabulkySekce3()->Count(), int(std::size(cases)));
    int zacatek = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typ) + " " + c.kod);
        zacatek = e.ploche.indexOf("<tabulkaSekce3Seq>", zacatek + 1);
        const QString polozka = e.ploche.mid(zacatek, e.ploche.indexOf("</tabulkaSekce3Seq>", zacatek) - zacatek);
        EXPECT_TRUE(polozka.contains(QStringLiteral("<typSubjektu>%1</typSubjektu>").arg(QLatin1String(c.typ))));
        EXPECT_EQ(polozka.contains("<susina>4</susina>"), c.rezim != 2) << S(polozka);
        EXPECT_EQ(polozka.contains("<ph>7</ph>"), c.rezim == 0) << S(polozka);
        EXPECT_TRUE(polozka.contains("<termotolerantniKoliformnBakterie><minHodnota>9</minHodnota>")) << S(polozka);
    }
}

// An operating unit reports under its seat (found by the unit's IČO) with the unit's own
// name, identifier, address, parameters and PID; a unit whose ICZ is "0" is the seat itself.
TEST(ProdExport, OperatingUnit)
{
    // Rows of members 2 (2 t) and 4 (3 t) and of the seat 1 (5 t); AN3 requires a partner; unit 30
    // has an ICZ and two members, unit 31 has ICZ '0' and none; unit 30 has its own filler name
    // and PID.
    Export e(Radek(1, 2, 3, "150101", "AN3", "2", "0") + Radek(2, 4, 3, "150101", "AN3", "3", "0") +
             Radek(3, 1, 3, "150101", "AN3", "5", "0") +
             "insert into NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER, SKUPINA, STAT_EU) values ('AN3', 'P', 0, 1, 'A', 0);"
             "insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ICO, ICZ, ZUJ, ULICE, OBEC, PSC, TYPSUB) values "
             "(30, 'Stavby Vysočina', 12345, 'CZJ00900', '585521', 'Polní 9', 'Křoví', '59451', 'F');"
             "insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ICO, ICZ, ZUJ, ULICE, OBEC, PSC, TYPSUB) values "
             "(31, 'Sídlo jako celek', 12345, '0', '585521', 'Polní 9', 'Křoví', '59451', 'F');"
             "insert into SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) values (30, 2);"
             "insert into SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) values (30, 4);"
             "insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
             "(30, 'KAV', 'TISK 20', 'JMENO', 'Jednotka');"
             "insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
             "(30, 'KAV', 'TISK 20', 'PID', 'PID-30');");
    // Any warning shown is printed if the export fails.
    ASSERT_TRUE(e.Spust(30, osZaProvozniCelek)) << (e.boxes.calls.empty() ? "" : S(e.boxes.calls[0].text));
    // The reporter is the seat found by the unit's ICO 12345, with the seat's name and no CZ-NACE.
    EXPECT_TRUE(e.Ma("<pravnickaOsoba><ic>00012345</ic><nazev>Firma a.s.</nazev></pravnickaOsoba>")) << S(e.xml);
    EXPECT_FALSE(e.Ma("<cznace>"));
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "ohlasovatelHlasiZa"})), "PROVOZOVNA_MIMO_SIDLO");
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "icz", "icz"})), "CZJ00900");
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nazev"})), "Stavby Vysočina");
    EXPECT_TRUE(e.Ma("<zujKod>585521</zujKod><zujNazev>Křoví</zujNazev><psc>59451</psc><ulice>Polní 9</ulice>"));
    EXPECT_EQ(S(e.Text({"sekce1", "hlaseniVyplnil", "jmeno"})), "Jednotka");
    EXPECT_EQ(S(e.Text({"sekce1", "provozovnaOstatni", "integrovanePovoleni", "pid"})), "PID-30");
    // The rows of both members, merged; the seat's own row is not the unit's.
    ASSERT_EQ(e.soubor->Get_Sekce2()->Get_OdpadSeq()->Count(), 1);
    // The members' 2 t and 3 t merge into one row of 5 t with partner index 1.
    EXPECT_TRUE(e.Ma("<celkem>5.000000</celkem></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
                     "<partnerIndex>1</partnerIndex>"))
        << S(e.xml);

    // Unit 31's ICZ "0" makes it report at the seat's address with ICP "0" and the seat's name;
    // with no members it is a zero report.
    ASSERT_TRUE(e.Spust(31, osZaProvozniCelek));
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "ohlasovatelHlasiZa"})), "PROVOZOVNA_NA_ADRESE_SIDLA");
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "icp", "icp"})), "0");
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nazev"})), "Firma a.s.");
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nuloveHlaseni"})), "true");

    // No seat with the unit's IČO: the export says so and writes nothing.
    e.db.Exec("update PROVOZNI_CELKY set ICO = 999 where ID_SKUPINA = 30");
    TDS2012_prod m(e.dir.filePath("bez_sidla.xml"), e.db.Database(), "TESTER");
    // The export returns false and shows the message, and the named file is never created.
    EXPECT_FALSE(m.ExportData(30, osZaProvozniCelek, 2021, PripravaOdpaduHostitele()));
    ASSERT_FALSE(e.boxes.calls.empty());
    EXPECT_EQ(S(e.boxes.calls.back().text), "Není známé sídlo subjektu.");
    EXPECT_FALSE(QFileInfo::exists(e.dir.filePath("bez_sidla.xml")));
}

// Every export is a new document with fresh flags and partners: a second export of another
// subject on the same object carries nothing of the first.
TEST(ProdExport, EachExportStartsAfresh)
{
    // Subject 1 has an XD5 row with partner 3, which brings section 4 and a partner list; subject
    // 2 has one row naming itself.
    Export e(Radek(1, 1, 3, "150101", "XD5", "1", "0") + Radek(2, 2, 2, "150101", "AN3", "1", "0"));
    TDS2012_prod m(e.dir.filePath("opakovane.xml"), e.db.Database(), "TESTER");
    ASSERT_TRUE(e.Spust(m, 1));
    EXPECT_TRUE(e.Ma("<sekce4>") && e.Ma("<partnerSeq>"));
    // Exporting subject 2 on the same object overwrites the same file with nothing kept from
    // subject 1.
    ASSERT_TRUE(e.Spust(m, 2));
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nazev"})), "Výrobna");
    EXPECT_EQ(e.soubor->Get_Sekce2()->Get_OdpadSeq()->Count(), 1);
    EXPECT_FALSE(e.Ma("<sekce4>") || e.Ma("<partnerSeq>") || e.Ma("Firma a.s.</nazev></provozovna>"));
    // One sekce1 in all shows the file was written anew, not appended to.
    EXPECT_EQ(e.xml.count("<sekce1>"), 1);
    // Nothing to report now: a zero report, even after reports with rows.
    e.db.Exec("delete from ODPEVI");
    ASSERT_TRUE(e.Spust(m, 1));
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nuloveHlaseni"})), "true");
    ASSERT_TRUE(e.Spust(m, 2));
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nuloveHlaseni"})), "true");
    // A new row for subject 2 makes its report non-zero again: the zero flag is worked out anew on
    // each export.
    e.db.Exec(QString::fromStdString(Radek(3, 2, 2, "150101", "AN3", "1", "0")));
    ASSERT_TRUE(e.Spust(m, 2));
    EXPECT_EQ(S(e.Text({"sekce1", "provozovna", "nuloveHlaseni"})), "false");
    EXPECT_TRUE(e.boxes.calls.empty());

    // An export asked for from a progress event of a running one is refused.
    std::vector<bool> vnorene;
    // The progress callback fires while subject 2 is being exported; the first call tries a nested
    // export of subject 1 and records its result, and the guard keeps it to one try.
    m.SetOnNastavPopisProgressBaru([&](const QString&) {
        if (vnorene.empty())
            vnorene.push_back(m.ExportData(1, osAktualneNastaveny, 2021, PripravaOdpaduHostitele()));
    });
    ASSERT_TRUE(e.Spust(m, 2));
    EXPECT_EQ(vnorene, std::vector<bool>{false});
}

// Failures: a subject that is not there raises; a file that cannot be written and a prepared
// table that does not exist end as a warning, no file written; a crafted table name is never
// run as SQL.
TEST(ProdExport, FailuresWriteNothing)
{
    Export e(Radek(1, 1, 3, "150101", "AN3", "1", "0"));
    TDS2012_prod m(e.dir.filePath("x.xml"), e.db.Database(), "TESTER");
    // A missing id raises, with a message that depends on the scope: subject or operating unit.
    EXPECT_EQ(S(ExceptionText([&] { m.ExportData(99, osAktualneNastaveny, 2021, PripravaOdpaduHostitele()); })),
              "Nebyl nalezen subjekt s ID = 99!");
    EXPECT_EQ(S(ExceptionText([&] { m.ExportData(99, osZaProvozniCelek, 2021, PripravaOdpaduHostitele()); })),
              "Nebyl nalezen provozní celek s ID = 99!");
    // With no database the export raises before reading anything.
    TDS2012_prod bezDb(e.dir.filePath("x.xml"), nullptr, "TESTER");
    EXPECT_EQ(S(ExceptionText([&] { bezDb.ExportData(1, osAktualneNastaveny, 2021, PripravaOdpaduHostitele()); })),
              "Není nastavena databáze!");

    // The target is a folder: the save fails whole and says so.
    QDir(e.dir.path()).mkdir("slozka.xml");
    TDS2012_prod doSlozky(e.dir.filePath("slozka.xml"), e.db.Database(), "TESTER");
    EXPECT_FALSE(doSlozky.ExportData(1, osAktualneNastaveny, 2021, PripravaOdpaduHostitele()));
    ASSERT_EQ(e.boxes.calls.size(), 1u);
    EXPECT_EQ(e.boxes.calls[0].caption, "Upozornění");
    // The warning, captioned "Upozornění", starts with the target's name, and ExportovanySoubor is
    // left empty.
    EXPECT_TRUE(e.boxes.calls[0].text.startsWith("Soubor '" + e.dir.filePath("slozka.xml") + "' nelze uložit: "))
        << S(e.boxes.calls[0].text);
    EXPECT_TRUE(doSlozky.ExportovanySoubor().isEmpty());

    // One name of a table that does not exist and one that carries SQL; the lambda has the host's
    // preparation signature and only sets the table name.
    for (const char* tabulka : {"NENI_TABULKA", "PRIPRAVA_ODPADU\"; delete from SUBJEKT; --"}) {
        e.boxes.calls.clear();
        TDS2012_prod n(e.dir.filePath("n.xml"), e.db.Database(), "TESTER");
        const QString jmeno = QString::fromUtf8(tabulka);
        EXPECT_FALSE(n.ExportData(1, osAktualneNastaveny, 2021,
                                  [&](TFIBDatabase*, int, const QString&, const QString&, bool, bool, bool, qint64,
                                      qint64, bool, bool, QString& pTabulka, bool, bool) { pTabulka = jmeno; }));
        ASSERT_EQ(e.boxes.calls.size(), 1u);
        // Both names end in the same warning that quotes the name, and no file is written.
        EXPECT_EQ(S(e.boxes.calls[0].text), S("Tabulka připravených odpadů '" + jmeno + "' v databázi není!"));
        EXPECT_FALSE(QFileInfo::exists(e.dir.filePath("n.xml")));
    }

    // A seat that is not there: the warning names its id as the subject's own message does.
    e.boxes.calls.clear();
    // Subject 2's seat id now points at no subject; the export shows a warning rather than
    // raising.
    e.db.Exec("update SUBJEKT set ID_SUBSID = 4711 where ID_SUB = 2");
    TDS2012_prod bezSidla(e.dir.filePath("s.xml"), e.db.Database(), "TESTER");
    EXPECT_FALSE(bezSidla.ExportData(2, osAktualneNastaveny, 2021, PripravaOdpaduHostitele()));
    ASSERT_EQ(e.boxes.calls.size(), 1u);
    EXPECT_EQ(S(e.boxes.calls[0].text), "Nebyl nalezen subjekt s ID = 4711!");
    EXPECT_FALSE(QFileInfo::exists(e.dir.filePath("s.xml")));
    // The six subjects of kZaklad are all still there, so no statement carried in a table name
    // ran.
    EXPECT_EQ(S(DA_SqlGetString("select count(*) from SUBJEKT", e.db.Database())), "6");
}

// A report imported into a fresh database and exported again reads back through the reading
// half with the same reporter, establishment, wastes, quantities and partners; the export of
// the object that imported the file never writes over that file.
TEST(ProdExport, RoundTrip)
{
    FamilyDbHost fx(TFamilyDbKind::Vul);
    // Statements 0 to 6 of kZaklad are the code lists alone; the subjects come only from the
    // import.
    fx.db.Exec(QString::fromUtf8(kZaklad).section(';', 0, 6));
    ReportParts p;
    p.provozovna = "<icz><icz>CZJ00777</icz></icz>";
    // Waste 150101 has an AN3 row of "1,5" with a comma for partner 2 and a BN30 row of 0.25 in
    // column 7 for foreign partner 3; waste 200301 has one AN3 row of 7 for partner 2.
    p.sekce2 =
        "<odpadSeq><katalogoveCisloOdpadu><kod>150101</kod></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O"
        "</kategorieOdpaduVyberVycet><bilanceSeq><mnozstviOdpadu><celkem>1,5</celkem></mnozstviOdpadu>"
        "<kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><partnerIndex>2</partnerIndex></bilanceSeq>"
        "<bilanceSeq><mnozstviOdpadu><zTohoDleSloupce7>0.25</zTohoDleSloupce7></mnozstviOdpadu><kodZpusobuNakladani>"
        "<kod>BN30</kod></kodZpusobuNakladani><partnerIndex>3</partnerIndex></bilanceSeq></odpadSeq>"
        "<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O"
        "</kategorieOdpaduVyberVycet><bilanceSeq><mnozstviOdpadu><celkem>7</celkem></mnozstviOdpadu>"
        "<kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><partnerIndex>2</partnerIndex></bilanceSeq>"
        "</odpadSeq>"
        "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjekt><ic>87654321</ic><icz><icz>CZJ00002</icz></icz>"
        "<nazev>Odběratel s.r.o.</nazev><ulice>Dlouhá 2</ulice><iczuj>585521</iczuj><obecNazev>Křoví</obecNazev>"
        "<psc>59451</psc></subjekt></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>3</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod>"
        "<statNazev>Německo</statNazev></zahranicniSubjekt></partner></partnerSeq>";
    ReportFiles files;
    const QString puvodni = files.Write("prod.xml", ReportXml("F_ODP_PROD", p));
    QFile f(puvodni);
    f.open(QIODevice::ReadOnly);
    const QByteArray obsah = f.readAll();
    f.close();
    TDS2012::GetHlaseniType(puvodni);
    TDS2012_prod m(puvodni, fx.db.Database(), "TESTER");
    ASSERT_TRUE(m.ImportData(fx.db.Database(), JePovolenyOdpad));
    // The imported establishment is found by its KOD_PRO, which the import sets to the report's
    // ICZ.
    const qint64 id = DA_SqlGetInt64("select ID_SUB from SUBJEKT where KOD_PRO = 'CZJ00777'", fx.db.Database(), nullptr, 0);
    ASSERT_GT(id, 0);

    const QByteArray home = qgetenv("HOME");
    QTemporaryDir domov;
    // HOME points to a temporary folder so that the export's own file name lands there and is
    // checked below.
    qputenv("HOME", domov.path().toUtf8());
    // Year 2016 is passed to the export, and b reads 2016 back.
    const bool ok = m.ExportData(id, osAktualneNastaveny, 2016, PripravaOdpaduHostitele());
    qputenv("HOME", home);
    ASSERT_TRUE(ok) << (fx.boxes.calls.empty() ? "" : S(fx.boxes.calls[0].text));
    EXPECT_TRUE(fx.boxes.calls.empty());
    // The imported file is as it was; the export went to a name of its own.
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), obsah);
    EXPECT_NE(m.ExportovanySoubor(), puvodni);
    EXPECT_TRUE(m.ExportovanySoubor().startsWith(domov.path()));

    TDS2012_prod a(puvodni, nullptr, QString());
    TDS2012_prod b(m.ExportovanySoubor(), nullptr, QString());
    ASSERT_TRUE(a.Import2Object());
    ASSERT_TRUE(b.Import2Object());
    // Seat and establishment are compared field by field between the original and the exported
    // report.
    for (TDS2012SubjektSidloProvoz kde : {subSidlo, subProvoz}) {
        const TSubjekt x = a.GetSubjektFromOhlasovatel(kde), y = b.GetSubjektFromOhlasovatel(kde);
        EXPECT_EQ(x.uICO, y.uICO);
        EXPECT_EQ(S(x.uNazev1), S(y.uNazev1));
        EXPECT_EQ(S(x.uKodPro + "|" + x.uIcz + "|" + x.uNUTS5 + "|" + x.uPSC),
                  S(y.uKodPro + "|" + y.uIcz + "|" + y.uNUTS5 + "|" + y.uPSC));
    }
    EXPECT_EQ(b.GetRokHlaseni(), 2016);
    // The filler's first name from ReportXml survives import and export.
    EXPECT_EQ(S(b.GetSubParamsFromOhlasovatel().supVyplnilJmeno), "Marie");
    // Waste rows: code, handling, quantities; the partner each row names.
    EXPECT_EQ(S(RadkyBilance(b)), S(RadkyBilance(a)));
    // "1,5" reads back as 1.5; the foreign partner reads as type Z, ICO 0, NUTS5 000000 with state
    // DE and no ICZ.
    EXPECT_EQ(S(RadkyBilance(b)), "150101 O AN3 1.5 0 F:87654321:Odběratel s.r.o.::585521:CZJ00002 | "
                                    "150101 O BN30 0 0.25 Z:0:Německo:DE:000000: | "
                                    "200301 O AN3 7 0 F:87654321:Odběratel s.r.o.::585521:CZJ00002");
}

} // namespace

namespace {

double Cislo(const QString& pText)
{
    // Numbers are compared as numbers: a comma becomes a point, so "7,3" and "7.3" both give 7.3,
    // and text that does not parse gives 0.
    return QString(pText).replace(',', '.').toDouble();
}

// The demonstration's example report, imported and exported: the sections the reading half
// leaves to the reader (municipal codes, PID, sludge, landfill with its attachment) come back
// with the same values, numbers compared as numbers ("7,3" is written 7.3); the landfill's
// tonnes lose their fraction on import (whole numbers in the database).
TEST(ProdExport, ExampleReportRoundTrip)
{
    FamilyDbHost fx(TFamilyDbKind::Vul);
    // The example needs the full code lists, which FillCodeLists writes.
    FillCodeLists(fx.db.Database());
    const QString priklad = QStringLiteral(TRALVIN_TEST_FIXTURES "/../../examples/ds2012/F_ODP_PROD_2021.xml");
    TDS2012::GetHlaseniType(priklad);
    TDS2012_prod m(priklad, fx.db.Database(), "TESTER");
    ASSERT_TRUE(m.ImportData(fx.db.Database(), JePovolenyOdpad));
    QTemporaryDir dir;
    TDS2012_prod v(dir.filePath("export.xml"), fx.db.Database(), "TESTER");
    // IdSubVDatabazi(1) gives the id the import gave the report's subject.
    ASSERT_TRUE(v.ExportData(m.IdSubVDatabazi(1), osAktualneNastaveny, 2021, PripravaOdpaduHostitele()));
    EXPECT_TRUE(fx.boxes.calls.empty()) << (fx.boxes.calls.empty() ? "" : S(fx.boxes.calls[0].text));

    TDS2012_prod a(priklad, nullptr, QString()), b(v.ExportovanySoubor(), nullptr, QString());
    ASSERT_TRUE(a.Import2Object());
    ASSERT_TRUE(b.Import2Object());
    EXPECT_EQ(S(RadkyBilance(b)), S(RadkyBilance(a)));
    // The municipal-waste codes of a report, sorted, so that their order does not matter.
    const auto kody = [](TDS2012_prod& r) {
        QStringList k;
        auto* odpady = r.Xml_F_ODP_PROD->Get_Sekce1()->Get_ProvozovnaOstatni()->Get_ZapojeniDoSystemuSberuKomunOdpadu()->Get_Odpady();
        for (int i = 0; i < odpady->Count(); ++i)
            k << odpady->Get_OdpadySeq(i)->Get_Kod();
        k.sort();
        return k.join(',');
    };
    EXPECT_EQ(S(kody(b)), "200101,200301");
    EXPECT_EQ(S(kody(b)), S(kody(a)));
    // Compares the text at one path in both documents; a failure names the path's last element.
    const auto stejne = [&](IXMLNode* pA, IXMLNode* pB, std::initializer_list<const char*> cesta) {
        EXPECT_EQ(S(TextNaCeste(pB, cesta)), S(TextNaCeste(pA, cesta))) << *(cesta.end() - 1);
    };
    IXMLNode* ka = a.Xml_F_ODP_PROD;
    IXMLNode* kb = b.Xml_F_ODP_PROD;
    stejne(ka, kb, {"sekce1", "provozovnaOstatni", "integrovanePovoleni", "pid"});
    stejne(ka, kb, {"sekce1", "hlaseniVyplnil", "kontakt", "mobil", "cislo"});
    stejne(ka, kb, {"sekce1", "poznamka"});
    stejne(ka, kb, {"sekce4", "tabulka1", "skladky", "skladkaOdpVyber", "standardni", "skladkaStandardniVyberVycet"});
    stejne(ka, kb, {"sekce4", "tabulka1", "kopieVypisu", "fileName"});
    stejne(ka, kb, {"sekce4", "tabulka1", "kopieVypisu", "data"});
    IXMLNode* ta = a.Xml_F_ODP_PROD->Get_Sekce3()->Get_TabulkySekce3()->Get_TabulkaSekce3Seq(0);
    IXMLNode* tb = b.Xml_F_ODP_PROD->Get_Sekce3()->Get_TabulkySekce3()->Get_TabulkaSekce3Seq(0);
    ASSERT_TRUE(ta && tb);
    stejne(ta, tb, {"typSubjektu"});
    stejne(ta, tb, {"volbaProMikrobiologickeUkazatele"});
    stejne(ta, tb, {"mikrobiologickeUkazateleKalu", "enterokoky", "minHodnota"});
    stejne(ta, tb, {"mikrobiologickeUkazateleKalu", "enterokoky", "maxHodnota"});
    stejne(ta, tb, {"termotolerantniKoliformnBakterie", "maxHodnota"});
    stejne(ta, tb, {"salmonellaSP", "negativni"});
    // Every measured value of the first sludge table is present in the export and equal as a
    // number.
    for (const char* hodnota : {"susina", "ph", "cd", "cu", "hg", "pb", "zn", "as", "cr", "ni", "aox", "pcb", "pau"}) {
        EXPECT_FALSE(TextNaCeste(tb, {hodnota}).isEmpty()) << hodnota;
        EXPECT_EQ(Cislo(TextNaCeste(tb, {hodnota})), Cislo(TextNaCeste(ta, {hodnota}))) << hodnota;
    }
    const auto l = [&](TDS2012_prod& r, std::initializer_list<const char*> cesta) {
        return TextNaCeste(r.Xml_F_ODP_PROD->Get_Sekce4()->Get_Tabulka1(), cesta);
    };
    // The reserve is written as its exact text, the fee compared as a number, and the two
    // capacities as whole numbers, since the tonnes lose their fraction on import.
    EXPECT_EQ(S(l(b, {"stavFinancniRezervy"})), "31250000.5");
    EXPECT_EQ(Cislo(l(b, {"zaplacenePoplatky"})), Cislo(l(a, {"zaplacenePoplatky"})));
    EXPECT_EQ(S(l(b, {"skladky", "skladkaOdpVyber", "standardni", "skladkaOdpKapacita", "volnaKapacitaM3"})), "125400");
    EXPECT_EQ(S(l(b, {"skladky", "skladkaOdpVyber", "standardni", "skladkaOdpKapacita", "volnaKapacitaT"})), "150480");

    // The viewer shows the exported file as it shows the report's own.
    TCesta cesta(TCteckaSlot::Ctecka2021, RegisterCteckaHlaseni2021);
    // The 2021 reader builds the PDF from the exported file; the texts below are names and values
    // from the example that must show up in it.
    const TCesta::TVysledek vysledek = cesta.ZobrazPdfAHtml(v.ExportovanySoubor());
    ASSERT_TRUE(vysledek.Zobrazeno);
    for (const char* text : {"Komunální služby Vysočina a.s.", "Skládka a čistírna Henčov", "CZJ00315",
                             "Kaly z čištění komunálních odpadních vod", "Recyklace Třebíč s.r.o.", "Město Polná",
                             "200301, 200101", "MZPXCV7T2B1K", "Petra Malá"})
        EXPECT_TRUE(vysledek.Pdf.contains(QString::fromUtf8(text))) << text;
    // No message was shown while the viewer worked.
    EXPECT_TRUE(cesta.Zpravy.calls.empty());
}

} // namespace
