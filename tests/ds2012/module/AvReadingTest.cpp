// Reading end-of-life-vehicle reports without a database: the legacy ICP of older reports,
// the version and revision, and the rows of lists 2 and 3 with makes, counts and kinds.
#include "ReportXml.h"

#include "ds2012/module/uDS2012_av.h"

#include <gtest/gtest.h>

using namespace F_ODP_PROD_AV_2022_1;

namespace {

// Writes the report built from the given parts into a file kept by files, builds the module on it
// with no database, an empty string and empty list-4 and list-5 data, then reads the XML into
// objects. Because files is declared before modul, it is destroyed after modul.
struct Av
{
    ReportFiles files;
    std::unique_ptr<TDS2012_av> modul;

    explicit Av(const ReportParts& p)
    {
        modul = std::make_unique<TDS2012_av>(files.Write("av.xml", ReportXml("F_ODP_PROD_AV", p)), nullptr, QString(),
                                             TVrakyList4Udaje(), TVrakyList5Udaje());
        // EXPECT rather than ASSERT: a failed read is recorded, but every case of a table still
        // reaches its own checks.
        EXPECT_TRUE(modul->Import2Object());
    }
};

TEST(AvReading, LegacyEstablishmentIcp)
{
    // Each case gives the year element, the establishment fragment and the kodPro, icp and icz
    // expected on the establishment. In 2016 the icp number fills kodPro and icp, while in 2017
    // both stay empty. A nested icz is taken instead of icp. An icp written like an icz code keeps
    // its case in kodPro but is upper-cased into icz.
    struct Case
    {
        const char* rok;
        const char* provozovna;
        const char* kodPro;
        const char* icp;
        const char* icz;
    } cases[] = {
        {"<rok>2016</rok>", "<icp>1006543219</icp>", "1006543219", "1006543219", ""},
        {"<rok>2017</rok>", "<icp>1006543219</icp>", "", "", ""},
        {"<rok>2016</rok>", "<icp>1006543219</icp><icz><icz>CZA12345</icz></icz>", "CZA12345", "", "CZA12345"},
        {"<rok>2016</rok>", "<icp>cza00001</icp>", "cza00001", "", "CZA00001"},
        // Without a readable year the report is read as an older one.
        {"", "<icp>1006543219</icp>", "1006543219", "1006543219", ""},
        {"<rok>x</rok>", "<icp>1006543219</icp>", "1006543219", "1006543219", ""},
    };
    for (const Case& c : cases) {
        ReportParts p;
        p.rok = c.rok;
        p.provozovna = c.provozovna;
        Av av(p);
        const TSubjekt E = av.modul->GetSubjektFromOhlasovatel(subProvoz);
        EXPECT_EQ(E.uKodPro, c.kodPro) << c.rok << c.provozovna;
        EXPECT_EQ(E.uIcp, c.icp) << c.rok << c.provozovna;
        EXPECT_EQ(E.uIcz, c.icz) << c.rok << c.provozovna;
        // The seat's values are the same in every case, so in none of them does the legacy number
        // reach the seat.
        const TSubjekt S = av.modul->GetSubjektFromOhlasovatel(subSidlo);
        EXPECT_EQ(S.uKodPro, "0");
        EXPECT_EQ(S.uIcp, "");
        EXPECT_EQ(S.uIcz, "");
        EXPECT_EQ(S.uNazev1, "Firma a.s.");
    }
}

TEST(AvReading, PersonKindsByPresence)
{
    // A person element counts when it has children, even without a number.
    ReportParts p;
    // A foreign person with only a country code and a name, and no number, is still taken as kind
    // X.
    p.spolecnost = "<zahranicniOsoba><kodZeme>SK</kodZeme><nazev>Zberne a.s.</nazev></zahranicniOsoba>";
    Av sk(p);
    const TSubjekt E = sk.modul->GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(E.uTypSub, "X");
    EXPECT_EQ(E.uKodStat, "SK");
    EXPECT_EQ(E.uNazev1, "Výrobna");
    // Reading the parameters and the reporter again finds the same kind.
    sk.modul->GetSubParamsFromOhlasovatel();
    const TSubjekt S2 = sk.modul->GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(S2.uTypSub, "X");
    EXPECT_EQ(S2.uNazev1, "Výrobna");

    // Two person elements are present at once. The expected kind F and jmeno "Jan" show that
    // fyzickaOsobaPodnikajici is the one read.
    p.spolecnost = "<fyzickaOsobaPodnikajici><osoba><jmeno>Jan</jmeno></osoba><nazev>Jan M.</nazev>"
                   "</fyzickaOsobaPodnikajici><pravnickaOsobaBezIc><nazev>Spolek</nazev></pravnickaOsobaBezIc>";
    Av fyz(p);
    const TSubjekt S = fyz.modul->GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(S.uTypSub, "F");
    EXPECT_EQ(S.uNazev1, "Jan M.");
    EXPECT_EQ(S.uJmeno, "Jan");
}

TEST(AvReading, VersionAndRevision)
{
    // Maps the reporting year to the version and revision the module reports. 2012 is the only
    // listed year with revision 3, and 2023 gives version 2022.
    struct Case
    {
        int rok;
        const char* version;
        const char* revision;
    } cases[] = {{2011, "2011", "1"}, {2012, "2012", "3"}, {2013, "2013", "1"}, {2021, "2021", "1"},
                 {2023, "2022", "1"}};
    Av av{ReportParts()};
    // RokHlaseni is read and set through the class, not the object. It is saved here and restored
    // after the loop, so later tests start from the year they had.
    const int previous = TDS2012::RokHlaseni();
    for (const Case& c : cases) {
        TDS2012::SetRokHlaseni(c.rok);
        QString version, revision;
        av.modul->GetVersionRevision(version, revision);
        EXPECT_EQ(version, c.version) << c.rok;
        EXPECT_EQ(revision, c.revision) << c.rok;
    }
    TDS2012::SetRokHlaseni(previous);
}

TEST(AvReading, WasteRowsOfListsTwoAndThree)
{
    ReportParts p;
    // List 2 has two rows. The first has plus 1.5, a minus with a decimal comma, handling BN30,
    // partner 2, a count of 3 and a certificate. The second has an unreadable plus and a count in
    // words. List 3 has one row with plus 2.
    p.sekce2 = "<odpadList2Seq><bilanceSeq><mnozstviOdpadu><plus>1.5</plus><minus>0,25</minus></mnozstviOdpadu>"
               "<kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani><partnerIndex>2</partnerIndex>"
               "<pocetKusuSesbiranychAutovraku>3</pocetKusuSesbiranychAutovraku>"
               "<osvedceniPo01012016><cisloOsvedceni>0001/0002/O</cisloOsvedceni></osvedceniPo01012016>"
               "</bilanceSeq><bilanceSeq><mnozstviOdpadu><plus>x</plus></mnozstviOdpadu>"
               "<pocetKusuSesbiranychAutovraku>tři</pocetKusuSesbiranychAutovraku></bilanceSeq></odpadList2Seq>"
               "<odpadList3Seq><bilanceSeq><mnozstviOdpadu><plus>2</plus></mnozstviOdpadu></bilanceSeq>"
               "</odpadList3Seq>";
    Av av(p);
    IXMLSekce2Typ* sekce2 = av.modul->Xml_F_ODP_PROD_AV->Get_Sekce2();
    // The same first row of list 2 is passed for every make, so only the make argument changes
    // between calls.
    IXMLBilanceProdList2TypList* list2 = sekce2->Get_OdpadList2Seq()->Get_Item(0)->Get_BilanceSeq();

    struct Make
    {
        const char* kod;
        const char* nazev;
    } makes[] = {{"SKODA", "Škoda"}, {"TRABANTX", "TRABANTX"}, {"", ""}, {"skoda", "skoda"}};
    for (const Make& m : makes) {
        // Kind argument N with count 3 gives kind V. The name "Autovraky / osobní" gives upres
        // "osobní", the text after the slash without its space.
        const TDS2012Odpad O = av.modul->GetOdpadFromOdpad2Seq(1, "160104", "Autovraky / osobní", "N", m.kod,
                                                               list2->Get_Item(0));
        EXPECT_EQ(O.znackaAuta, QString::fromUtf8(m.nazev)) << m.kod;
        EXPECT_EQ(O.vrakDruh, "V");
        EXPECT_EQ(O.vrakPocet, "3");
        EXPECT_DOUBLE_EQ(O.mnPlus, 1.5);
        EXPECT_DOUBLE_EQ(O.mnMinus, 0.25);
        EXPECT_EQ(O.kodNakl, "BN30");
        EXPECT_EQ(O.partnerIndex, 2);
        EXPECT_EQ(O.upres, "osobní");
        EXPECT_EQ(O.osvedceni, "0001/0002/O");
    }
    // With kind argument O and the second row, the count in words leaves vrakPocet empty, the plus
    // text "x" is kept with mnPlusJeCislo false, and AUDI is named Audi.
    const TDS2012Odpad bezPoctu = av.modul->GetOdpadFromOdpad2Seq(1, "160104", "", "O", "AUDI", list2->Get_Item(1));
    EXPECT_EQ(bezPoctu.vrakPocet, "");
    EXPECT_EQ(bezPoctu.mnPlusText, "x");
    EXPECT_FALSE(bezPoctu.mnPlusJeCislo);
    EXPECT_EQ(bezPoctu.znackaAuta, "Audi");

    IXMLBilanceProdList3Typ* list3 = sekce2->Get_OdpadList3Seq()->Get_Item(0)->Get_BilanceSeq()->Get_Item(0);
    struct Kind
    {
        const char* kod;
        const char* druh;
    } kinds[] = {{"160104", "O"}, {"160106", "O"}, {"160103", ""}, {"16010", ""}};
    for (const Kind& k : kinds) {
        const TDS2012Odpad O = av.modul->GetOdpadFromOdpad3Seq(1, k.kod, "", "O_N", list3);
        EXPECT_EQ(O.vrakDruh, k.druh) << k.kod;
        EXPECT_EQ(O.znackaAuta, "");
        EXPECT_EQ(O.vrakPocet, "");
        EXPECT_EQ(O.ktg, "N");
        EXPECT_DOUBLE_EQ(O.mnPlus, 2);
    }
}

TEST(AvReading, ParametersAndSupplementaryNumber)
{
    ReportParts p;
    // A supplementary report numbered A-7, with a zero-report flag whose text is not a boolean, so
    // supNuloveHlaseni is read as false.
    p.radneDoplnene = "<radneDoplneneHlaseni><doplnene><evidencniCislo>A-7</evidencniCislo></doplnene>"
                      "</radneDoplneneHlaseni>";
    p.provozovna = "<nuloveHlaseni>nevím</nuloveHlaseni>";
    Av av(p);
    EXPECT_EQ(av.modul->DoplneneHlaseniCislo(), "A-7");
    const TDS2012SubParams P = av.modul->GetSubParamsFromOhlasovatel();
    EXPECT_EQ(P.supTypHlaseni, "4_352/2008");
    EXPECT_FALSE(P.supNuloveHlaseni);
    EXPECT_EQ(P.supEmail, "m@x.cz");
    EXPECT_EQ(P.supUserAgent, "");
}

} // namespace
