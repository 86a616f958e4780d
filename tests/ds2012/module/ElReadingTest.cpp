// Reading electrical-equipment reports without a database: the cases the file's variants
// bring (the ICZ written as text before 2017, addresses without a numeric ZÚJ, a missing
// year, quantities and certificates of a balance line), and the header dialog's boxes.
#include "ReportXml.h"

#include "controls/AComboBox.h"
#include "controls/AEdit.h"
#include "ds2012/module/fXmlHlavicka2012_prod.h"
#include "ds2012/module/uDS2012_el.h"

#include <gtest/gtest.h>

using namespace F_ODP_PROD_EL_2022_1;

namespace {

// Holds a report file written from the given parts and the module that reads it. Members are
// destroyed in reverse order of declaration, so modul goes before files and the file is still
// there while the module exists.
struct El
{
    ReportFiles files;
    std::unique_ptr<TDS2012_el> modul;

    // Builds the report with ReportXml under the root name F_ODP_PROD_EL, writes it as el.xml and
    // opens it with no database and an empty string. EXPECT_TRUE rather than ASSERT lets a failed
    // import go on, so the checks after it report what was not read.
    explicit El(const ReportParts& p)
    {
        modul = std::make_unique<TDS2012_el>(files.Write("el.xml", ReportXml("F_ODP_PROD_EL", p)), nullptr, QString());
        EXPECT_TRUE(modul->Import2Object());
    }
};

// Each case pairs the year element and the establishment's ICZ fragment with the expected code.
// The test expects a plain-text ICZ to be read and trimmed for 2016 but ignored for 2017, while
// the nested icz element is read in both years. Without an establishment fragment the code is
// empty.
TEST(ElReading, EstablishmentIczByYear)
{
    struct Case
    {
        const char* rok;
        const char* provozovna;
        const char* icz;
    } cases[] = {
        {"<rok>2016</rok>", "<icz>CZJ00777</icz>", "CZJ00777"},
        {"<rok>2016</rok>", "<icz> CZJ00777 </icz>", "CZJ00777"},
        {"<rok>2017</rok>", "<icz>CZJ00777</icz>", ""},
        {"<rok>2017</rok>", "<icz><icz>CZJ00123</icz></icz>", "CZJ00123"},
        {"<rok>2016</rok>", "<icz><icz>CZJ00123</icz></icz>", "CZJ00123"},
        {"", "<icz>CZJ00777</icz>", "CZJ00777"}, // no year counts as an old one
        {"<rok>2016</rok>", "", ""},
    };
    for (const Case& c : cases) {
        ReportParts p;
        p.rok = QString::fromLatin1(c.rok);
        p.provozovna = QString::fromLatin1(c.provozovna);
        El el(p);
        // The same code is expected in both uIcz and uKodPro of the establishment.
        const TSubjekt E = el.modul->GetSubjektFromOhlasovatel(subProvoz);
        EXPECT_EQ(E.uIcz, QString::fromLatin1(c.icz)) << c.rok << c.provozovna;
        EXPECT_EQ(E.uKodPro, QString::fromLatin1(c.icz)) << c.rok << c.provozovna;
        // Reading twice gives the same: nothing read was created in the document.
        EXPECT_EQ(el.modul->GetSubjektFromOhlasovatel(subProvoz).uIcz, E.uIcz) << c.provozovna;
        // The seat is expected to report the code "0" in every case, whatever the establishment
        // holds.
        EXPECT_EQ(el.modul->GetSubjektFromOhlasovatel(subSidlo).uKodPro, "0") << c.provozovna;
    }
}

// Each case sets only the establishment's address fragment. The test expects zujKod to be used
// when it is numeric and iczujKod otherwise, so the non-numeric "abc" falls through to the
// iczujKod beside it. With neither code usable, both code and municipality stay empty.
TEST(ElReading, AddressWithoutNumericZuj)
{
    struct Case
    {
        const char* adresa;
        const char* nuts5;
        const char* obec;
    } cases[] = {
        {"<zujKod>585521</zujKod><zujNazev>Křoví</zujNazev>", "585521", "Křoví"},
        {"<iczujKod>595462</iczujKod><iczujNazev>Bystřice</iczujNazev>", "595462", "Bystřice"},
        // The name of the municipality comes from the built-in list when the file has none.
        {"<iczujKod>596973</iczujKod>", "596973", "Velká Bíteš"},
        {"<zujKod>abc</zujKod><iczujKod>595462</iczujKod><iczujNazev>Bystřice</iczujNazev>", "595462", "Bystřice"},
        {"<zujKod>abc</zujKod>", "", ""},
        {"<ulice>Dlouhá</ulice>", "", ""},
    };
    for (const Case& c : cases) {
        ReportParts p;
        p.provozovnaAdresa = QString::fromUtf8(c.adresa);
        El el(p);
        TSubjekt E;
        // ASSERT ends the test on a throw, because a bad code is expected only to leave the fields
        // empty.
        ASSERT_NO_THROW(E = el.modul->GetSubjektFromOhlasovatel(subProvoz)) << c.adresa;
        EXPECT_EQ(E.uNUTS5, QString::fromLatin1(c.nuts5)) << c.adresa;
        EXPECT_EQ(E.uObec, QString::fromUtf8(c.obec)) << c.adresa;
        // The seat keeps its own address.
        EXPECT_EQ(el.modul->GetSubjektFromOhlasovatel(subSidlo).uNUTS5, "596973") << c.adresa;
    }
}

// A cleared rok removes the year element, and a non-numeric year reads as 0 just like a missing
// one. Default parts are expected to read as 2016 and, with no supplement fragment, to give an
// empty evidence number.
TEST(ElReading, YearAndSupplement)
{
    ReportParts p;
    p.rok.clear();
    p.radneDoplnene = "<radneDoplneneHlaseni><doplnene><evidencniCislo>EL-7</evidencniCislo></doplnene>"
                      "</radneDoplneneHlaseni>";
    El bezRoku(p);
    EXPECT_EQ(bezRoku.modul->GetRokHlaseni(), 0);
    EXPECT_EQ(bezRoku.modul->DoplneneHlaseniCislo(), "EL-7");

    p.rok = "<rok>xx</rok>";
    // The temporary El lives until the end of the full expression, so the module is still valid
    // while the year is read.
    EXPECT_EQ(El(p).modul->GetRokHlaseni(), 0);
    ReportParts radne;
    El radneHlaseni(radne);
    EXPECT_EQ(radneHlaseni.modul->GetRokHlaseni(), 2016);
    EXPECT_EQ(radneHlaseni.modul->DoplneneHlaseniCislo(), "");
}

// Fills the filler, a sole trader, a zero-report flag, an integrated permit and a note, then reads
// them back as report parameters.
TEST(ElReading, Parameters)
{
    ReportParts p;
    p.spolecnost = "<fyzickaOsobaPodnikajici><osoba><jmeno>Jan</jmeno><prijmeni>Malý</prijmeni></osoba>"
                   "<nazev>Jan Malý</nazev><ic>12345678</ic></fyzickaOsobaPodnikajici>";
    p.provozovna = "<nuloveHlaseni>true</nuloveHlaseni>";
    p.provozovnaOstatni = "<provozovnaOstatni><integrovanePovoleni><pid>PID1</pid></integrovanePovoleni>"
                          "</provozovnaOstatni>";
    p.vyplnil = "<jmeno>Eva</jmeno><prijmeni>Kos</prijmeni><kontakt><email>e@x.cz</email><fax><predvolba>1"
                "</predvolba><cislo>2</cislo></fax><mobil><cislo>604</cislo></mobil></kontakt>";
    p.poznamka = "<poznamka>Pozn.</poznamka>";
    El el(p);
    const TDS2012SubParams P = el.modul->GetSubParamsFromOhlasovatel();
    // Joining twelve fields with '|' reports all of them in one message. The empty slot between 2
    // and 604 is the mobile prefix, which the fragment never sets, while the fax has both prefix 1
    // and number 2.
    EXPECT_EQ(QStringList({P.supVyplnilJmeno, P.supVyplnilPrijmeni, P.supFyzickaOsobaJmeno, P.supFyzickaOsobaPrijmeni,
                           P.supEmail, P.supFaxPred, P.supFax, P.supMobilPred, P.supMobil, P.supTypHlaseni, P.supPID,
                           P.supPoznamka})
                  .join('|'),
              "Eva|Kos|Jan|Malý|e@x.cz|1|2||604|8_352/2005|PID1|Pozn.");
    EXPECT_TRUE(P.supNuloveHlaseni);
    // Metadata go to the parameters only in a bulk import.
    EXPECT_EQ(P.supUserAgent, "");
    // Only "true" is expected to count: a text that is no boolean reads as false.
    p.provozovna = "<nuloveHlaseni>snad</nuloveHlaseni>";
    EXPECT_FALSE(El(p).modul->GetSubParamsFromOhlasovatel().supNuloveHlaseni);
}

// Each case gives a balance fragment and what GetOdpadFromOdpadSeq is expected to make of it:
// celkem goes to mnPlus and zTohoPodleSloupce8 to mnMinus. An empty column-8 value and a comma
// decimal such as "1,25" both read as numbers.
TEST(ElReading, BalanceLines)
{
    struct Case
    {
        const char* bilance;
        double plus, minus;
        // For "1 t" the total is no number, so plus is 0 with mnPlusJeCislo false, while the
        // absent column-8 value still counts as a number.
        bool plusCislo, minusCislo;
        // With both certificates the one before 2016 wins. A longer number is cut to 20
        // characters: "2019/0007/O-12345678901" has 23 and becomes "2019/0007/O-12345678".
        const char* osvedceni;
        // A non-numeric partnerIndex such as "x" is expected to give 0, the same as a missing one.
        qint64 partner;
    } cases[] = {
        {"<mnozstviOdpadu><celkem>1.25</celkem><zTohoPodleSloupce8></zTohoPodleSloupce8></mnozstviOdpadu>"
         "<partnerIndex>2</partnerIndex>",
         1.25, 0, true, true, "", 2},
        {"<mnozstviOdpadu><celkem>1,25</celkem><zTohoPodleSloupce8>0.5</zTohoPodleSloupce8></mnozstviOdpadu>",
         1.25, 0.5, true, true, "", 0},
        {"<mnozstviOdpadu><celkem>0</celkem><zTohoPodleSloupce8>1.5</zTohoPodleSloupce8></mnozstviOdpadu>"
         "<partnerIndex>x</partnerIndex>",
         0, 1.5, true, true, "", 0},
        {"<mnozstviOdpadu><celkem>1 t</celkem></mnozstviOdpadu>", 0, 0, false, true, "", 0},
        {"<osvedceniPred01012016><cisloOsvedceni>A-1</cisloOsvedceni></osvedceniPred01012016>"
         "<osvedceniPo01012016><cisloOsvedceni>B-2</cisloOsvedceni></osvedceniPo01012016>",
         0, 0, true, true, "A-1", 0},
        {"<osvedceniPo01012016><cisloOsvedceni>2019/0007/O-12345678901</cisloOsvedceni></osvedceniPo01012016>", 0, 0,
         true, true, "2019/0007/O-12345678", 0},
    };
    for (const Case& c : cases) {
        ReportParts p;
        // Wraps the fragment in a single odpadSeq with one bilanceSeq, always with handling code
        // R4, so item 0 below is the only balance line.
        p.sekce2 = QStringLiteral("<odpadSeq><bilanceSeq>%1<kodZpusobuNakladani><kod>R4</kod></kodZpusobuNakladani>"
                                  "</bilanceSeq></odpadSeq>")
                       .arg(QString::fromLatin1(c.bilance));
        El el(p);
        auto* bilance = el.modul->Xml_F_ODP_PROD_EL->Get_Sekce2()->Get_OdpadSeq()->Get_Item(0)->Get_BilanceSeq();
        // The caller passes id 7, the code, the name, the category and the group. The test expects
        // upres "lednice" (the part of the name after " / "), category N taken from "O_N", R4 from
        // the file, and the group " 4a " kept with its spaces.
        const TDS2012Odpad o = el.modul->GetOdpadFromOdpadSeq(7, "200135", "Zařízení / lednice", "O_N", " 4a ",
                                                              bilance->Get_Item(0));
        EXPECT_EQ(o.mnPlus, c.plus) << c.bilance;
        EXPECT_EQ(o.mnMinus, c.minus) << c.bilance;
        EXPECT_EQ(o.mnPlusJeCislo, c.plusCislo) << c.bilance;
        EXPECT_EQ(o.mnMinusJeCislo, c.minusCislo) << c.bilance;
        EXPECT_EQ(o.osvedceni, QString::fromLatin1(c.osvedceni)) << c.bilance;
        EXPECT_EQ(o.partnerIndex, c.partner) << c.bilance;
        EXPECT_EQ(QStringList({QString::number(o.idSub), o.kodOdp, o.ktg, o.kodNakl, o.upres, o.elSkupina, o.znackaAuta,
                               o.vrakPocet, o.vrakDruh})
                      .join('|'),
                  "7|200135|N|R4|lednice| 4a |||");
    }
}

// Reads the fixture file from the test fixtures folder and checks every box of the header dialog
// it fills. NaplnXmlHlavicku returns a dialog that the unique_ptr owns. The dynamic_cast checks
// that it is the production variant, so the boxes below exist.
TEST(ElReading, HeaderDialog)
{
    TDS2012_el el(QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/F_ODP_PROD_EL.xml"), nullptr, QString());
    ASSERT_TRUE(el.Import2Object());
    std::unique_ptr<TfrmXmlHlavicka2012> f(el.NaplnXmlHlavicku());
    auto* d = dynamic_cast<TfrmXmlHlavicka2012_prod*>(f.get());
    ASSERT_TRUE(d);
    const std::pair<TAEdit*, const char*> boxes[] = {
        {d->edtVerze, "2016"},
        {d->edtKodHlaseni, "F_ODP_PROD_EL"},
        {d->edtPopisHlaseni, "zpracování elektroodpadů"},
        {d->edtOznaceni, "doplněné"},
        {d->edtEvidencniCislo, "EL-2016-000321"},
        {d->edtRok, "2016"},
        {d->edtDatum, "14.02.2017"},
        {d->edtIc, "02547896"},
        {d->edtProvoz, "CZJ00777"},
        {d->edtNazevSidla, "Elektro Recykl Vysočina s.r.o."},
        {d->edtNazevProvozovny, "Dílna zpětného odběru Bystřice"},
        {d->edtSidloZuj, "596973"},
        {d->edtSidloCp, "79"},
        {d->edtSidloCo, "3"},
        {d->edtProvozovnaZuj, ""},
        {d->edtProvozovnaObec, ""},
        {d->edtProvozovnaUlice, "Nádražní"},
        {d->edtProvozovnaPsc, "59301"},
    };
    // objectName in the message names the box that differs.
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), QString::fromUtf8(text)) << box->objectName().toStdString();
    // The type combo is expected to hold just the one type read from the file.
    EXPECT_EQ(d->cmbTypSubjektu->currentText(), "PRAVNICKA_OSOBA");
    EXPECT_EQ(d->cmbTypSubjektu->count(), 1);
}

} // namespace
