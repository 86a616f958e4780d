// The module's reading conversions without a database: partner elements into subjects, the
// keys of subjects without IČO, the reporter records, the facility identifiers of a report,
// the copies of subjects and report parameters, streets and dates.
#include "ReportXml.h"

#include "ds2012/bindings/F_ODP_common_2022_12.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/dataset/Field.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>
#include <set>

using namespace F_ODP_common_2022_12;

namespace {

// Holds a TDS2012_prod built with empty strings and no database, so the tests below read partner
// elements and register subjects only in the module's own subject table.
struct Modul
{
    TDS2012_prod modul{QString(), nullptr, QString()};

    // Wraps pObsah in a "partner" root, binds that root as a partner type and reads it twice with
    // the same index. It returns the first read after checking that both reads agree on type,
    // street and first name, so any state the conversion leaves behind shows up as a mismatch.
    TDS2012Subjekt Partner(const QString& pObsah, qint64 pIndex = 3)
    {
        TXMLDocument doc;
        doc.LoadFromXML(QStringLiteral("<partner>%1</partner>").arg(pObsah));
        auto* partner = doc.GetDocBindingAs<IXMLPartnerTyp>(QStringLiteral("partner"), TXMLPartnerTyp::Class);
        const TDS2012Subjekt prvni = modul.GetSubjektFromPartner(partner, pIndex);
        // A second read of the same element gives the same subject: the first one created
        // nothing in it.
        const TDS2012Subjekt druhy = modul.GetSubjektFromPartner(partner, pIndex);
        EXPECT_EQ(prvni.subjekt.uTypSub, druhy.subjekt.uTypSub) << pObsah.toStdString();
        EXPECT_EQ(prvni.subjekt.uUlice, druhy.subjekt.uUlice) << pObsah.toStdString();
        EXPECT_EQ(prvni.subjekt.uNazev1, druhy.subjekt.uNazev1) << pObsah.toStdString();
        return prvni;
    }

    // Registers a subject without IČO as the import does, so that the next one of the same
    // key has to take another.
    void Zapis(const TSubjekt& S)
    {
        TDS2012MemTable* tab = modul.tabSubjekty();
        // Clears any filter on the table before appending, so the new row joins the whole table
        // and the record count used for its id includes every row.
        tab->SetFiltered(false);
        tab->Append();
        tab->FieldByName("idSub")->SetAsString(QString::number(tab->RecordCount() + 1));
        // Only type, NUTS5 and the key are stored; KeysOfSubjectsWithoutIco shows that a different
        // ZÚJ starts a fresh key space, so these are what later lookups compare.
        tab->FieldByName("typSub")->SetAsString(S.uTypSub);
        tab->FieldByName("nuts5")->SetAsString(S.uNUTS5);
        tab->FieldByName("identBezIc")->SetAsString(S.uIdentifikator);
        tab->Post();
    }
};

// Each row is one kind of partner element with its expected fields as texts, empty for a field
// left unset. IČO is compared as a number turned to text, so "0" means none was read and leading
// zeros vanish: "00262978" is expected back as "262978". In the first row, street "Nádražní",
// number 12 and 3 give "Nádražní 12/3", the file's "Liberec X" becomes "Liberec", and kodPro keeps
// the file's "cza00001" while the ICZ field holds "CZA00001".
TEST(Subjects, PartnerKinds)
{
    struct Case
    {
        const char* xml;
        const char* typSub, *ico, *kodPro, *icz, *icp, *interniIcp, *nazev1, *ulice, *obec, *psc, *nuts5, *kodStat,
            *identifikator;
    } cases[] = {
        // A subject: the ICZ wins over the ICP, which is not read at all.
        {"<subjekt><ic>12345678</ic><icz><icz>cza00001</icz></icz><icp><icp>1234567890</icp></icp>"
         "<nazev>Sběr s.r.o.</nazev><ulice>Nádražní</ulice><cisloPopisne>12</cisloPopisne>"
         "<cisloOrientacni>3</cisloOrientacni><iczuj>563889</iczuj><obecNazev>Liberec X</obecNazev>"
         "<psc>46001</psc></subjekt>",
         "F", "12345678", "cza00001", "CZA00001", "", "", "Sběr s.r.o.", "Nádražní 12/3", "Liberec", "46001",
         "563889", "", ""},
        // A valid ICP; a ZÚJ outside the list keeps the file's municipality name.
        {"<subjekt><ic>12345678</ic><icp><icp>1234567890</icp></icp><nazev>N</nazev><iczuj>554782</iczuj>"
         "<obecNazev>Praha</obecNazev></subjekt>",
         "F", "12345678", "1234567890", "", "1234567890", "", "N", "", "Praha", "", "554782", "", ""},
        // An identifier that is none of the valid kinds is internal; an IČO that is no number.
        {"<subjekt><ic>12A</ic><icp><icp>ABC-7</icp></icp><nazev>N</nazev><iczuj>563889</iczuj></subjekt>", "F",
         "99999999", "ABC-7", "", "", "ABC-7", "N", "", "Liberec", "", "563889", "", ""},
        // Without "ic" the element is no subject; nothing else is set.
        {"<subjekt><nazev>Bez IČ</nazev><iczuj>563889</iczuj></subjekt>", "", "0", "0", "", "", "", "", "", "", "",
         "", "", ""},
        // A subject without IČO: the state defaults to CZ, the key is number, hyphen, name, cut.
        {"<subjektBezIc><icp><icp>77</icp></icp><nazev>Dílna Novák</nazev><ulice>Polní</ulice>"
         "<cisloPopisne>5</cisloPopisne><iczuj>563889</iczuj><psc>46001</psc></subjektBezIc>",
         "X", "0", "0", "", "", "", "Dílna Novák", "Polní 5", "Liberec", "46001", "563889", "CZ", "77-Dílna Nov"},
        {"<subjektBezIc><statKod>SK</statKod><statNazev>Slovensko</statNazev><nazev>Dielňa</nazev>"
         "<iczuj>563889</iczuj></subjektBezIc>",
         "X", "0", "0", "", "", "", "Dielňa", "", "Liberec", "", "563889", "SK", "-Dielňa"},
        {"<obcanObce><iczuj>563889</iczuj><obecNazev>Liberec</obecNazev></obcanObce>", "B", "0", "0", "", "", "",
         "Občané obce Liberec", "", "Liberec", "", "563889", "", ""},
        {"<obec><ic>00262978</ic><icz><icz>CZL00123</icz></icz><nazev>Statutární město Liberec</nazev>"
         "<ulice>nám. Dr. E. Beneše</ulice><cisloPopisne>1</cisloPopisne><iczuj>563889</iczuj></obec>",
         "M", "262978", "CZL00123", "CZL00123", "", "", "Statutární město Liberec", "nám. Dr. E. Beneše 1",
         "Liberec", "", "563889", "", ""},
        {"<obec><ic>262978</ic><icp><icp>1000000001</icp></icp><nazev>Obec</nazev><iczuj>563889</iczuj></obec>",
         "M", "262978", "1000000001", "", "1000000001", "", "Obec", "", "Liberec", "", "563889", "", ""},
        // A foreign subject keeps the file's state name without a database.
        {"<zahranicniSubjekt><statKod>DE</statKod><statNazev>Deutschland</statNazev></zahranicniSubjekt>", "Z", "0",
         "0", "", "", "", "Deutschland", "", "", "", "000000", "DE", ""},
        // A municipality whose ZÚJ is no number is not read as one.
        {"<obec><ic>1</ic><nazev>Obec</nazev><iczuj>abc</iczuj></obec>", "", "0", "0", "", "", "", "", "", "", "", "",
         "", ""},
        {"", "", "0", "0", "", "", "", "", "", "", "", "", "", ""},
    };
    // A new Modul for each row, so nothing read for one element can reach the next.
    for (const Case& c : cases) {
        Modul m;
        const TDS2012Subjekt v = m.Partner(QString::fromUtf8(c.xml));
        const TSubjekt& s = v.subjekt;
        SCOPED_TRACE(c.xml);
        // The index passes through unchanged; Partner defaults it to 3.
        EXPECT_EQ(v.partnerIndex, 3);
        EXPECT_EQ(s.uTypSub, QString::fromUtf8(c.typSub));
        EXPECT_EQ(QString::number(s.uICO), QString::fromUtf8(c.ico));
        EXPECT_EQ(s.uKodPro, QString::fromUtf8(c.kodPro));
        EXPECT_EQ(s.uIcz, QString::fromUtf8(c.icz));
        EXPECT_EQ(s.uIcp, QString::fromUtf8(c.icp));
        // "ABC-7" is no valid kind, so it appears as kodPro and as the internal ICP, never as ICZ
        // or ICP, and the IČO "12A" reads as 99999999.
        EXPECT_EQ(s.uInterniIcp, QString::fromUtf8(c.interniIcp));
        EXPECT_EQ(s.uNazev1, QString::fromUtf8(c.nazev1));
        EXPECT_EQ(s.uUlice, QString::fromUtf8(c.ulice));
        EXPECT_EQ(s.uObec, QString::fromUtf8(c.obec));
        EXPECT_EQ(s.uPSC, QString::fromUtf8(c.psc));
        EXPECT_EQ(s.uNUTS5, QString::fromUtf8(c.nuts5));
        EXPECT_EQ(s.uKodStat, QString::fromUtf8(c.kodStat));
        EXPECT_EQ(s.uIdentifikator, QString::fromUtf8(c.identifikator));
    }
}

// Each read subject is registered with Zapis, so the next read of the same element must choose an
// unused key. Each case makes twelve reads and checks that every key is at most 12 characters and
// none repeats, also when the establishment number alone nearly fills or overflows the 12.
TEST(Subjects, KeysOfSubjectsWithoutIco)
{
    struct Case
    {
        const char* cisloProvozu;
        const char* nazev;
    } cases[] = {
        {"7", "U Kováře's"},         // an apostrophe in the name
        {"12345678901", "Dílna"},    // the establishment number alone nearly fills the key
        {"123456789012345", "Dílna"}, // and more than fills it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cisloProvozu);
        Modul m;
        std::set<QString> klice;
        // Twelve reads take the counter past 9; below, the tenth key already ends in "10".
        for (int i = 0; i < 12; ++i) {
            const TDS2012Subjekt v =
                m.Partner(QStringLiteral("<subjektBezIc><icp><icp>%1</icp></icp><nazev>%2</nazev>"
                                         "<iczuj>563889</iczuj></subjektBezIc>")
                              .arg(QString::fromUtf8(c.cisloProvozu), QString::fromUtf8(c.nazev).toHtmlEscaped()));
            const QString klic = v.subjekt.uIdentifikator;
            // "77-Dílna Nov" is exactly 12 characters: number, hyphen and the name cut at the
            // limit.
            EXPECT_LE(klic.size(), 12) << klic.toStdString();
            EXPECT_TRUE(klice.insert(klic).second) << klic.toStdString();
            m.Zapis(v.subjekt);
        }
    }
    // The counter takes the place of the name's end.
    Modul m;
    const QString xml = QStringLiteral("<subjektBezIc><icp><icp>77</icp></icp><nazev>Dílna Novák</nazev>"
                                       "<iczuj>563889</iczuj></subjektBezIc>");
    std::vector<QString> klice;
    // Eleven reads of one element. The first key is the plain cut; from the second on, the counter
    // overwrites the end: "Nov" becomes "No2" and, on the tenth read, "N10".
    for (int i = 0; i < 11; ++i) {
        const TDS2012Subjekt v = m.Partner(xml);
        klice.push_back(v.subjekt.uIdentifikator);
        m.Zapis(v.subjekt);
    }
    EXPECT_EQ(klice[0], "77-Dílna Nov");
    EXPECT_EQ(klice[1], "77-Dílna No2");
    EXPECT_EQ(klice[9], "77-Dílna N10");
    // Another ZÚJ is another key space.
    EXPECT_EQ(m.Partner(QStringLiteral("<subjektBezIc><icp><icp>77</icp></icp><nazev>Dílna Novák</nazev>"
                                       "<iczuj>500054</iczuj></subjektBezIc>"))
                  .subjekt.uIdentifikator,
              "77-Dílna Nov");
}

// Builds a subject from the reporter record of older forms: the IČO text is parsed to a number,
// the type is "F", and the OKEC is taken from CzNace. The street is Ulice plus the descriptive
// number, and the municipality is ZujNazev "Liberec" rather than Obec "jiná".
TEST(Subjects, ReporterOfOlderForms)
{
    TDS2012XsdSubjektZarSkl x;
    x.ic = "25478963";
    x.CzNace = "38110";
    x.provoz_Nazev = "Skládka";
    x.provoz_AdresaCr.ZujKod = "563889";
    x.provoz_AdresaCr.ZujNazev = "Liberec";
    x.provoz_AdresaCr.Obec = "jiná";
    x.provoz_AdresaCr.Ulice = "Polní";
    x.provoz_AdresaCr.CisloPopisne = "5";
    x.provoz_AdresaCr.Psc = "46001";
    TSubjekt s;
    TDS2012::GetSubjektFromXsdSubjektZarSkl(x, s);
    EXPECT_EQ(s.uICO, 25478963);
    EXPECT_EQ(s.uTypSub, "F");
    // Without an ICP the code is "0". The second call, on the same s, replaces it with the ICP
    // once provoz_Icp is set.
    EXPECT_EQ(s.uKodPro, "0");
    EXPECT_EQ(s.uKodOkec, "38110");
    EXPECT_EQ(s.uUlice, "Polní 5");
    EXPECT_EQ(s.uObec, "Liberec");
    x.provoz_Icp = "1006543219";
    TDS2012::GetSubjektFromXsdSubjektZarSkl(x, s);
    EXPECT_EQ(s.uKodPro, "1006543219");

    // An empty, zero or non-numeric IČO raises an exception, and ExceptionText gives its message
    // for comparison.
    for (const char* ic : {"", "0", "abc"}) {
        x.ic = ic;
        EXPECT_EQ(ExceptionText([&] { TDS2012::GetSubjektFromXsdSubjektZarSkl(x, s); }),
                  "Nelze importovat data ohlašovatele s nevyplněným IČO!")
            << ic;
    }
}

// For a subject, each row gives the expected ICZ and ICP; the other two outputs stay empty. Types
// "x" and "X" both take the trimmed internal ICP, otherwise the trimmed identifier. For "F",
// kodPro decides: "cza00001" gives ICZ "CZA00001", a ten-digit code or "ABC" goes to the ICP, and
// "0" gives nothing. With vraky set, an internal "czb00002" becomes ICZ "CZB00002".
TEST(Subjects, IdentifiersForReport)
{
    struct Case
    {
        const char *typSub, *kodPro, *icz, *icp, *interniIcp, *identifikator;
        bool vraky;
        const char *outIcz, *outIcp;
    } cases[] = {
        {"x", "0", "", "", " AB1 ", "ID", false, "", "AB1"},
        {"X", "0", "", "", "", " ID ", false, "", "ID"},
        {"F", "CZA00001", " CZA00001 ", "1006543219", "", "", false, "CZA00001", ""},
        {"F", "1006543219", "", "1006543219", "", "", false, "", "1006543219"},
        {"F", "cza00001", "", "", "", "", false, "CZA00001", ""},
        {"F", "ABC", "", "", "", "", false, "", "ABC"},
        {"F", "0", "", "", "", "", false, "", ""},
        {"F", "0", "", "", "", "", true, "", ""},
        {"F", "cza00001", "", "1006543219", "", "", true, "CZA00001", ""},
        {"F", "0", "", "", "czb00002", "", true, "CZB00002", ""},
    };
    for (const Case& c : cases) {
        // The trace label joins type, code and internal ICP, e.g. "F0czb00002".
        SCOPED_TRACE(std::string(c.typSub) + c.kodPro + c.interniIcp);
        TSubjekt s;
        s.uTypSub = c.typSub;
        s.uKodPro = c.kodPro;
        s.uIcz = c.icz;
        s.uIcp = c.icp;
        s.uInterniIcp = c.interniIcp;
        s.uIdentifikator = c.identifikator;
        QString icz, icp, ics, icob;
        TDS2012::UrciIczIcpNaHlaseni(s, icz, icp, ics, icob, c.vraky, false);
        EXPECT_EQ(icz, c.outIcz);
        EXPECT_EQ(icp, c.outIcp);
        EXPECT_EQ(ics, "");
        EXPECT_EQ(icob, "");
    }
    // For a facility, its single ICZ text goes trimmed into exactly one of the four outputs,
    // chosen by its form. The outputs are declared once and reused across iterations, so expecting
    // the other three empty also shows that each call clears what it does not fill.
    TProvozniCelek pc;
    QString icz, icp, ics, icob;
    for (const auto& [vstup, poradi] : std::vector<std::pair<QString, int>>{
             {"CZA00001", 0}, {"CSB00002", 2}, {"COC00003", 3}, {" 1006543219 ", 1}}) {
        pc.ICZ = vstup;
        TDS2012::UrciIczIcpNaHlaseni(pc, icz, icp, ics, icob);
        const QString vystupy[] = {icz, icp, ics, icob};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(vystupy[i], i == poradi ? vstup.trimmed() : QString()) << vstup.toStdString();
    }
}

// CopySubjekt copies id, name, evidence mark and IČO but leaves ICZ, web and ID type empty. It
// also empties the destination's own mail, so nothing of the old destination survives.
TEST(Subjects, Copies)
{
    TSubjekt z;
    z.uIdSub = 5;
    z.uNazev1 = "Firma";
    z.uOznEvid = "E1";
    z.uICO = 12345678;
    z.uIcz = "CZA00001";
    z.uWeb = "x.cz";
    z.uTypPrukazu = "P";
    TSubjekt k;
    k.uMail = "stary@x.cz";
    TDS2012::CopySubjekt(z, k);
    EXPECT_EQ(k.uIdSub, 5);
    EXPECT_EQ(k.uNazev1, "Firma");
    EXPECT_EQ(k.uOznEvid, "E1");
    EXPECT_EQ(k.uICO, 12345678);
    EXPECT_EQ(k.uIcz, "");
    EXPECT_EQ(k.uWeb, "");
    EXPECT_EQ(k.uTypPrukazu, "");
    EXPECT_EQ(k.uMail, "");

    // SubParams_Copy takes the email and the textile flag from src but keeps the destination's
    // user agent and version. The zero-report flag and handover date are not taken from src.
    TDS2012SubParams src;
    src.supEmail = "a@b.cz";
    src.supList5Textil = true;
    src.supUserAgent = "cizí";
    src.supNuloveHlaseni = true;
    src.supDatumOdevzdani = QDate(2020, 1, 2);
    TDS2012SubParams dst;
    dst.supUserAgent = "UA";
    dst.supKavVerze = "8.1";
    TDS2012::SubParams_Copy(src, dst);
    EXPECT_EQ(dst.supEmail, "a@b.cz");
    EXPECT_TRUE(dst.supList5Textil);
    EXPECT_EQ(dst.supUserAgent, "UA");
    EXPECT_EQ(dst.supKavVerze, "8.1");
    EXPECT_FALSE(dst.supNuloveHlaseni);
    EXPECT_FALSE(dst.supDatumOdevzdani.isValid());

    // Init empties texts and flags but sets the zero-report flag and leaves the handover date as
    // it was, 2 January 2020.
    TDS2012::SubParams_Init(src);
    EXPECT_EQ(src.supEmail, "");
    EXPECT_EQ(src.supUserAgent, "");
    EXPECT_FALSE(src.supList5Textil);
    EXPECT_TRUE(src.supNuloveHlaseni);
    EXPECT_EQ(src.supDatumOdevzdani, QDate(2020, 1, 2));
}

// Without an ICZ, "Nádražní 12/3" splits into street and both numbers and keeps the whole text in
// UliceKomplet. With an ICZ the trimmed text stays whole in Ulice and UliceKomplet is empty.
// "Praha 5" and a seven-digit number are not split.
TEST(Subjects, StreetsDatesAndTexts)
{
    struct Ulice
    {
        const char* text;
        bool maIcz;
        const char *ulice, *popisne, *orientacni;
    } ulice[] = {
        {"Nádražní 12/3", false, "Nádražní", "12", "3"},
        {"Nádražní 12/3", true, "Nádražní 12/3", "", ""},
        {"  Dlouhá  ", true, "Dlouhá", "", ""},
        {"Praha 5", false, "Praha 5", "", ""},
        {"Dlouhá 1234567", false, "Dlouhá 1234567", "", ""},
    };
    for (const Ulice& c : ulice) {
        const TDS2012Ulice u = TDS2012::ParserUlice(QString::fromUtf8(c.text), c.maIcz);
        EXPECT_EQ(u.Ulice, QString::fromUtf8(c.ulice)) << c.text;
        EXPECT_EQ(u.CisloPopisne, c.popisne) << c.text;
        EXPECT_EQ(u.CisloOrientacni, c.orientacni) << c.text;
        EXPECT_EQ(u.UliceKomplet, c.maIcz ? QString() : QString::fromUtf8(c.text));
    }
    // A 60-character street is cut to 48.
    EXPECT_EQ(TDS2012::ParserUlice(QString(60, QLatin1Char('a')), true).Ulice.size(), 48);

    // Only a real date written as year-month-day with two-digit month and day is read. Month 13,
    // 29 February 2021 and the dotted or one-digit forms give an invalid date, and the display
    // form is then empty; "2017-02-10" shows as "10.02.2017".
    struct Datum
    {
        const char* text;
        QDate datum;
        const char* zobrazeni;
    } data[] = {
        {"2017-02-10", QDate(2017, 2, 10), "10.02.2017"},
        {"2022-13-01", QDate(), ""},
        {"2021-02-29", QDate(), ""},
        {"", QDate(), ""},
        {"10.2.2017", QDate(), ""},
        {"2017-2-10", QDate(), ""},
    };
    for (const Datum& c : data) {
        EXPECT_EQ(TDS2012::XmlTextToDate(c.text), c.datum) << c.text;
        EXPECT_EQ(TDS2012::FormatXmlDate(c.text), c.zobrazeni) << c.text;
    }

    QString cislice = "0";
    // Digits of the text are appended to what the variable holds: "0" plus "123" gives "0123".
    TDS2012::JenCislice("a1-2 b3", cislice);
    EXPECT_EQ(cislice, "0123");
    EXPECT_TRUE(TDS2012::StejnaAdresa("U", "O", "1", "Z", "U", "O", "1", "Z"));
    // The address comparison is case-sensitive: "U" and "u" differ.
    EXPECT_FALSE(TDS2012::StejnaAdresa("U", "O", "1", "Z", "u", "O", "1", "Z"));
    // The text after the slash is returned trimmed; without a slash the whole text comes back.
    EXPECT_EQ(TDS2012::GetTextZaLomitkem("17 01 01 /  Beton"), "Beton");
    EXPECT_EQ(TDS2012::GetTextZaLomitkem("Beton"), "Beton");
}

} // namespace
