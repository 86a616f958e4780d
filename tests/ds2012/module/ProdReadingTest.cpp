// Reading production reports without a database: the reporter as seat and establishment,
// the report parameters and the waste rows, for the cases the file's variants bring.
#include "ReportXml.h"

#include "controls/FormatSettings.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/base/Exception.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace F_ODP_PROD_2022_1;

// Writes the text as UTF-8 to a file of the given name inside FDir and returns that file's full
// path, which the tests hand to the module's constructor.
QString ReportFiles::Write(const QString& pName, const QString& pXml)
{
    const QString path = FDir.filePath(pName);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pXml.toUtf8());
    return path;
}

// Returns the whole file's content, decoded as UTF-8.
QString Obsah(const QString& pSoubor)
{
    QFile f(pSoubor);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Loads a fixture from the 2012 fixtures folder and applies each (find, replace) pair in order;
// QString::replace changes every occurrence, not just the first.
QString Fixture2012(ReportFiles& pFiles, const char* pName, const QList<QPair<QString, QString>>& pZmeny)
{
    QFile f(QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/") + QLatin1String(pName));
    f.open(QIODevice::ReadOnly);
    QString xml = QString::fromUtf8(f.readAll());
    for (const auto& [co, cim] : pZmeny) {
        // A pair whose search text is absent would change nothing without notice, so the check
        // fails the test and prints that text.
        EXPECT_TRUE(xml.contains(co)) << co.toStdString();
        xml.replace(co, cim);
    }
    // The counter is shared across all calls, so the names differ, for example 1_a.xml, then
    // 2_a.xml. A later call therefore never overwrites a file whose path an earlier call returned.
    static int n = 0;
    return pFiles.Write(QStringLiteral("%1_%2").arg(++n).arg(QLatin1String(pName)), xml);
}

namespace {

// Bundles a report file with the module that reads it. files is declared before modul, so modul is
// destroyed first and the directory holding prod.xml outlives the module.
struct Prod
{
    ReportFiles files;
    std::unique_ptr<TDS2012_prod> modul;

    explicit Prod(const ReportParts& p)
    {
        modul = std::make_unique<TDS2012_prod>(files.Write("prod.xml", ReportXml("F_ODP_PROD", p)), nullptr, QString());
        // Every Get… call in the tests reads the object tree built here, so the import must
        // succeed first.
        EXPECT_TRUE(modul->Import2Object());
    }
};

// The expected value columns are uKodPro, uIcp, uIcz and uInterniIcp. Spaces are trimmed, and a
// nested element's inner value wins over the outer 9999. An ICZ beats an ICP when both are given.
// A lower-case cza12345 keeps its case in uKodPro but is upper-cased into uIcz. A value fitting
// neither form lands in uInterniIcp.
TEST(ProdReading, EstablishmentIdentifiers)
{
    struct Case
    {
        const char* provozovna;
        const char* kodPro;
        const char* icp;
        const char* icz;
        const char* interniIcp;
    } cases[] = {
        {"<icp>1006543219</icp>", "1006543219", "1006543219", "", ""},
        {"<icp>  1006543219 </icp>", "1006543219", "1006543219", "", ""},
        {"<icp>9999<icp>1006543219</icp></icp>", "1006543219", "1006543219", "", ""},
        {"<icp><icp>1006543219</icp></icp>", "1006543219", "1006543219", "", ""},
        {"<icz><icz>CZA12345</icz></icz>", "CZA12345", "", "CZA12345", ""},
        {"<icp><icp>1006543219</icp></icp><icz><icz>CZA12345</icz></icz>", "CZA12345", "", "CZA12345", ""},
        {"<icp>cza12345</icp>", "cza12345", "", "CZA12345", ""},
        {"<icp>ABC-7</icp>", "ABC-7", "", "", "ABC-7"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        ReportParts p;
        p.provozovna = QString::fromUtf8(c.provozovna);
        Prod prod(p);
        const TSubjekt E = prod.modul->GetSubjektFromOhlasovatel(subProvoz);
        EXPECT_EQ(E.uKodPro, QString::fromUtf8(c.kodPro)) << c.provozovna;
        EXPECT_EQ(E.uIcp, QString::fromUtf8(c.icp)) << c.provozovna;
        EXPECT_EQ(E.uIcz, QString::fromUtf8(c.icz)) << c.provozovna;
        EXPECT_EQ(E.uInterniIcp, QString::fromUtf8(c.interniIcp)) << c.provozovna;
        // Whatever the establishment carries, the seat record's uKodPro stays "0" in every row.
        const TSubjekt S = prod.modul->GetSubjektFromOhlasovatel(subSidlo);
        EXPECT_EQ(S.uKodPro, "0") << c.provozovna;
    }
}

TEST(ProdReading, SeatAndEstablishmentRecords)
{
    ReportParts p;
    p.spolecnost = "<pravnickaOsoba><nazev>Firma a.s.</nazev><ic>00012345</ic></pravnickaOsoba>";
    p.provozovna = "<icz><icz>CZA12345</icz></icz>";
    p.poznamka = "<poznamka>Pozn.</poznamka>";
    // Only the company, establishment and note are set here, so the name Výrobna, the addresses
    // and 10710 come from the document ReportXml builds.
    Prod prod(p);
    const TSubjekt E = prod.modul->GetSubjektFromOhlasovatel(subProvoz);
    // The establishment is subject 1 and the seat is subject 2.
    EXPECT_EQ(E.uIdSub, 1);
    EXPECT_EQ(E.uTypSub, "F");
    // The IC 00012345 is held as an int, so its leading zeros drop and 12345 remains.
    EXPECT_EQ(E.uICO, 12345);
    EXPECT_EQ(E.uNazev1, "Výrobna");
    EXPECT_EQ(E.uNUTS5, "585521");
    EXPECT_EQ(E.uObec, "Křoví");
    EXPECT_EQ(E.uPSC, "59451");
    EXPECT_EQ(E.uUlice, "");
    EXPECT_EQ(E.uKodOkec, "10710");
    EXPECT_EQ(E.uPozn, "Pozn.");
    const TSubjekt S = prod.modul->GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(S.uIdSub, 2);
    EXPECT_EQ(S.uKodPro, "0");
    // The seat record also carries the establishment's ICZ.
    EXPECT_EQ(S.uIcz, "CZA12345");
    EXPECT_EQ(S.uNazev1, "Firma a.s.");
    EXPECT_EQ(S.uNUTS5, "596973");
    EXPECT_EQ(S.uObec, "Velké Meziříčí");
    EXPECT_EQ(S.uUlice, "Náměstí 79");
}

// The expected value columns are uNUTS5, uObec and uUlice. When the name element is empty, as for
// iczujKod 500054, the municipality is filled as Praha 1. A given name, Staré Město, is kept as
// written. An unknown code with no name leaves the municipality empty. The non-numeric zujKod abc
// gives way to iczujKod 500224, which yields Praha 10.
TEST(ProdReading, MunicipalityAndStreet)
{
    struct Case
    {
        const char* adresaCr;
        const char* nuts5;
        const char* obec;
        const char* ulice;
    } cases[] = {
        {"<zujKod>554782</zujKod><zujNazev>Praha</zujNazev>", "554782", "Praha", ""},
        {"<iczujKod>500054</iczujKod><iczujNazev></iczujNazev>", "500054", "Praha 1", ""},
        {"<zujKod>500054</zujKod><zujNazev>Staré Město</zujNazev>", "500054", "Staré Město", ""},
        {"<zujKod>599998</zujKod>", "599998", "", ""},
        {"<zujKod>abc</zujKod><iczujKod>500224</iczujKod>", "500224", "Praha 10", ""},
        {"<ulice>Dlouhá</ulice><cisloPopisne>123</cisloPopisne><cisloOrientacni>5a</cisloOrientacni>", "", "",
         "Dlouhá 123/5a"},
        {"<cisloPopisne>123</cisloPopisne><cisloOrientacni>5a</cisloOrientacni>", "", "", " 123/5a"},
        {"<ulice>Dlouhá</ulice>", "", "", "Dlouhá"},
        {"<ulice>Dlouhá</ulice><cisloPopisne> 7 </cisloPopisne><cisloDomovni>8</cisloDomovni>"
         "<cisloOrientacni></cisloOrientacni>",
         "", "", "Dlouhá 7/8"},
        {"<ulice>Dlouhá</ulice><cisloDomovni>x</cisloDomovni>", "", "", "Dlouhá"},
    };
    for (const Case& c : cases) {
        ReportParts p;
        p.provozovna = "<icp>1006543219</icp>";
        p.provozovnaAdresa = QString::fromUtf8(c.adresaCr);
        Prod prod(p);
        const TSubjekt E = prod.modul->GetSubjektFromOhlasovatel(subProvoz);
        EXPECT_EQ(E.uNUTS5, QString::fromUtf8(c.nuts5)) << c.adresaCr;
        EXPECT_EQ(E.uObec, QString::fromUtf8(c.obec)) << c.adresaCr;
        EXPECT_EQ(E.uUlice, QString::fromUtf8(c.ulice)) << c.adresaCr;
    }
}

// A natural person in business becomes type F with its IC and its own name on the seat record.
// Foreign persons and legal persons without an IC become type X with ICO 0, and their
// identification number goes to uIdentifikator. Only a non-CZ country code is kept in uKodStat.
TEST(ProdReading, PersonKinds)
{
    struct Case
    {
        const char* spolecnost;
        const char* typ;
        int ico;
        const char* kodStat;
        const char* nazevSidla; // the seat record's name
        const char* kodProSidla;
        const char* identifikator;
    } cases[] = {
        {"<fyzickaOsobaPodnikajici><osoba><jmeno>Jan</jmeno><prijmeni>Malý</prijmeni></osoba>"
         "<nazev>Jan Malý</nazev><ic>71234567</ic></fyzickaOsobaPodnikajici>",
         "F", 71234567, "", "Jan Malý", "0", ""},
        {"<zahranicniOsoba><kodZeme>DE</kodZeme><nazev>Müller GmbH</nazev>"
         "<identifikacniCislo>DE123</identifikacniCislo></zahranicniOsoba>",
         "X", 0, "DE", "Výrobna", "0", "DE123"},
        {"<zahranicniOsoba><kodZeme>CZ</kodZeme><nazev>Spolek</nazev></zahranicniOsoba>", "X", 0, "", "Výrobna", "0",
         ""},
        {"<pravnickaOsobaBezIc><nazev>Spolek</nazev><identifikacniCislo>SP-1</identifikacniCislo>"
         "</pravnickaOsobaBezIc>",
         "X", 0, "", "Výrobna", "0", "SP-1"},
    };
    for (const Case& c : cases) {
        ReportParts p;
        p.spolecnost = QString::fromUtf8(c.spolecnost);
        p.provozovna = "<icp>1006543219</icp>";
        Prod prod(p);
        const TSubjekt S = prod.modul->GetSubjektFromOhlasovatel(subSidlo);
        EXPECT_EQ(S.uTypSub, c.typ) << c.spolecnost;
        EXPECT_EQ(S.uICO, c.ico) << c.spolecnost;
        EXPECT_EQ(S.uKodStat, c.kodStat) << c.spolecnost;
        EXPECT_EQ(S.uNazev1, QString::fromUtf8(c.nazevSidla)) << c.spolecnost;
        EXPECT_EQ(S.uKodPro, c.kodProSidla) << c.spolecnost;
        EXPECT_EQ(S.uIdentifikator, c.identifikator) << c.spolecnost;
        if (S.uTypSub == "X") {
            // The establishment's data stand even for the seat, its ICP as internal one.
            EXPECT_EQ(S.uNUTS5, "585521");
            EXPECT_EQ(S.uInterniIcp, "1006543219");
        }
    }
}

// The fragment is a municipal waste system section. Its count of 12 is kept as the string "12".
TEST(ProdReading, ReportParameters)
{
    const char* const system = "<sekce5><systemNakladaniSOdpadyVObci><pocetPuvodcu>12</pocetPuvodcu>"
                               "<platbaObcanuPodleMnozstvi>true</platbaObcanuPodleMnozstvi>"
                               "<nastavenSystemNakladani>1</nastavenSystemNakladani><sberTextilu>ano</sberTextilu>"
                               "</systemNakladaniSOdpadyVObci></sekce5>";
    struct Case
    {
        const char* ostatni;
        const char* dalsiSekce;
        bool obecKomunal;
        const char* puvodci;
        bool komunal;
    } cases[] = {
        {"", "", false, "", false},
        {"", system, true, "12", true},
        {"<udajeOObecnimSystemuNakladani><vyberAnoNe>false</vyberAnoNe></udajeOObecnimSystemuNakladani>", system,
         false, "", false},
        {"<udajeOObecnimSystemuNakladani><vyberAnoNe>true</vyberAnoNe></udajeOObecnimSystemuNakladani>", "", true, "",
         false},
    };
    for (const Case& c : cases) {
        ReportParts p;
        p.provozovnaOstatni = QStringLiteral("<provozovnaOstatni>%1</provozovnaOstatni>").arg(c.ostatni);
        p.dalsiSekce = c.dalsiSekce;
        Prod prod(p);
        const TDS2012SubParams P = prod.modul->GetSubParamsFromOhlasovatel();
        EXPECT_EQ(P.supObecKomunal, c.obecKomunal) << c.ostatni << c.dalsiSekce;
        EXPECT_EQ(P.supList5Puvodci, c.puvodci) << c.ostatni << c.dalsiSekce;
        EXPECT_EQ(P.supList5Komunal, c.komunal) << c.ostatni << c.dalsiSekce;
        EXPECT_FALSE(P.supList5Textil); // "ano" is no Boolean
        // The report type is the same fixed value in every row.
        EXPECT_EQ(P.supTypHlaseni, "20_383/2001");
    }

    ReportParts p;
    // A zero report together with one listed waste code. The listed code makes supZapojDoSystemu
    // true.
    p.provozovna = "<nuloveHlaseni>true</nuloveHlaseni>";
    p.provozovnaOstatni = "<provozovnaOstatni><integrovanePovoleni><pid>MZPXAB</pid></integrovanePovoleni>"
                          "<zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq><kod>200301</kod></odpadySeq>"
                          "</odpady></zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>";
    p.spolecnost = "<fyzickaOsobaPodnikajici><osoba><jmeno>Jan</jmeno><prijmeni>Malý</prijmeni></osoba>"
                   "<ic>71234567</ic></fyzickaOsobaPodnikajici>";
    p.poznamka = "<poznamka>Pozn.</poznamka>";
    Prod prod(p);
    const TDS2012SubParams P = prod.modul->GetSubParamsFromOhlasovatel();
    EXPECT_TRUE(P.supNuloveHlaseni);
    EXPECT_TRUE(P.supZapojDoSystemu);
    EXPECT_EQ(P.supPID, "MZPXAB");
    // The filler's name, e-mail and phone are not set on p, so they come from the document
    // ReportXml builds. The natural person's names come from its osoba element.
    EXPECT_EQ(P.supVyplnilJmeno, "Marie");
    EXPECT_EQ(P.supVyplnilPrijmeni, "Nová");
    EXPECT_EQ(P.supFyzickaOsobaJmeno, "Jan");
    EXPECT_EQ(P.supFyzickaOsobaPrijmeni, "Malý");
    EXPECT_EQ(P.supEmail, "m@x.cz");
    EXPECT_EQ(P.supTelPred, "+420");
    EXPECT_EQ(P.supTelefon, "566521770");
    EXPECT_EQ(P.supPoznamka, "Pozn.");
    EXPECT_EQ(P.supUserAgent, ""); // stored only in a bulk import
}

// Quantities read by one fixed rule whatever the user's number format.
TEST(ProdReading, WasteRows)
{
    // kategorie O_N gives ktg N and N_O gives O, while an empty one gives a space. upres is the
    // trimmed text after the first slash of the name, so "A/  B/C" gives "B/C", and a name without
    // a slash is kept whole.
    struct Case
    {
        const char* kategorie;
        const char* nazev;
        const char* bilance;
        QChar ktg;
        const char* upres;
        double mnPlus;
        bool plusJeCislo;
        double mnMinus;
        const char* osvedceni;
        qint64 partnerIndex;
    } cases[] = {
        {"O_N", "Obaly", "<mnozstviOdpadu><celkem>12.5</celkem></mnozstviOdpadu><partnerIndex>3</partnerIndex>", 'N',
         "Obaly", 12.5, true, 0, "", 3},
        {"N_O", "Obaly / jiné", "<mnozstviOdpadu><celkem>12,5</celkem><zTohoDleSloupce7>-1.25</zTohoDleSloupce7>"
                                "</mnozstviOdpadu>",
         'O', "jiné", 12.5, true, -1.25, "", 0},
        {"", "A/  B/C", "<mnozstviOdpadu><celkem>dvanáct</celkem></mnozstviOdpadu><partnerIndex>x</partnerIndex>", ' ',
         "B/C", 0, false, 0, "", 0},
        {"N", "", "<mnozstviOdpadu><celkem></celkem></mnozstviOdpadu>", 'N', "", 0, true, 0, "", 0},
        {"O", "", "<mnozstviOdpadu><celkem>1 000,5</celkem></mnozstviOdpadu>", 'O', "", 0, false, 0, "", 0},
        {"O", "", "<osvedceniPred01012016><cisloOsvedceni>1234567890123456789012345</cisloOsvedceni>"
                  "</osvedceniPred01012016><osvedceniPo01012016><cisloOsvedceni>B</cisloOsvedceni>"
                  "</osvedceniPo01012016>",
         'O', "", 0, true, 0, "12345678901234567890", 0},
        {"O", "", "<osvedceniPred01012016><cisloOsvedceni></cisloOsvedceni></osvedceniPred01012016>"
                  "<osvedceniPo01012016><cisloOsvedceni>0001/0002/O</cisloOsvedceni></osvedceniPo01012016>",
         'O', "", 0, true, 0, "0001/0002/O", 0},
    };
    // Each table runs once with a comma and once with a dot as the user's decimal separator.
    // EXPECT failures do not leave the loop, so each pass reaches the restore at its end.
    for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        TFormatSettings fs;
        fs.DecimalSeparator = separator;
        const TFormatSettings previous = SetUserFormatSettings(fs);
        for (const Case& c : cases) {
            ReportParts p;
            p.sekce2 = QStringLiteral("<odpadSeq><bilanceSeq>%1<kodZpusobuNakladani><kod>AN3</kod>"
                                      "</kodZpusobuNakladani></bilanceSeq></odpadSeq>")
                           .arg(QString::fromUtf8(c.bilance));
            Prod prod(p);
            IXMLBilanceProdTyp* bilance = prod.modul->Xml_F_ODP_PROD->Get_Sekce2()->Get_OdpadSeq()->Get_Item(0)
                                              ->Get_BilanceSeq()->Get_Item(0);
            // The subject id 7 and waste code 150101 pass straight through. kodNakl is read from
            // the bilance's kodZpusobuNakladani.
            const TDS2012Odpad O = prod.modul->GetOdpadFromOdpadSeq(7, "150101", QString::fromUtf8(c.nazev),
                                                                     c.kategorie, bilance);
            EXPECT_EQ(O.idSub, 7);
            EXPECT_EQ(O.kodOdp, "150101");
            EXPECT_EQ(O.kodNakl, "AN3");
            EXPECT_EQ(O.ktg, QString(c.ktg)) << c.bilance;
            EXPECT_EQ(O.upres, QString::fromUtf8(c.upres)) << c.nazev;
            EXPECT_DOUBLE_EQ(O.mnPlus, c.mnPlus) << c.bilance;
            EXPECT_EQ(O.mnPlusJeCislo, c.plusJeCislo) << c.bilance;
            EXPECT_DOUBLE_EQ(O.mnMinus, c.mnMinus) << c.bilance;
            EXPECT_EQ(O.osvedceni, c.osvedceni) << c.bilance;
            EXPECT_EQ(O.partnerIndex, c.partnerIndex) << c.bilance;
            // These two fields are never filled from a bilance row.
            EXPECT_EQ(O.idOdp, 0);
            EXPECT_EQ(O.vrakDruh, "");
        }
        SetUserFormatSettings(previous);
    }
}

TEST(ProdReading, LoadingAndYear)
{
    ReportParts p;
    p.radneDoplnene = "<radneDoplneneHlaseni><doplnene><evidencniCislo>2021/123</evidencniCislo></doplnene>"
                      "</radneDoplneneHlaseni>";
    {
        Prod prod(p);
        EXPECT_EQ(prod.modul->DoplneneHlaseniCislo(), "2021/123");
        // The year 2016 is not set on p, so it comes from the document ReportXml builds.
        EXPECT_EQ(prod.modul->GetRokHlaseni(), 2016);
    }
    // A non-numeric year makes only GetRokHlaseni throw. The import and the other reads still
    // succeed, and <radne/> yields an empty supplement number.
    p.rok = "<rok>dva</rok>";
    p.radneDoplnene = "<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>";
    {
        Prod prod(p);
        EXPECT_EQ(prod.modul->DoplneneHlaseniCislo(), "");
        EXPECT_THROW(prod.modul->GetRokHlaseni(), Exception);
        EXPECT_EQ(prod.modul->GetSubjektFromOhlasovatel(subProvoz).uTypSub, "F");
    }

    // An empty path makes Import2Object return false and leaves the tree null instead of throwing.
    TDS2012_prod bezSouboru(QString(), nullptr, QString());
    EXPECT_FALSE(bezSouboru.Import2Object());
    EXPECT_EQ(bezSouboru.Xml_F_ODP_PROD, nullptr);

    ReportFiles files;
    // A document whose root is F_ODP_PROD_AV is refused with an exception.
    TDS2012_prod jinyKoren(files.Write("av.xml", ReportXml("F_ODP_PROD_AV", ReportParts())), nullptr, QString());
    EXPECT_THROW(jinyKoren.Import2Object(), Exception);
    // The file is written, but the "-none" suffix makes the module open a path that does not
    // exist, which also throws.
    TDS2012_prod chybi(files.Write("x.xml", "<F_ODP_PROD") + "-none", nullptr, QString());
    EXPECT_THROW(chybi.Import2Object(), Exception);
}

} // namespace
