// The vehicle report into embedded family databases of both kinds: subjects, partners and
// the rows of lists 2 and 3, lists 4 and 5 of the main product's vehicle processors with
// their rounding, failed reads and skips, one unit of work; and back out into a file.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "ds2012/module/uDS2012_av.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <gtest/gtest.h>

namespace {

QString Partner(int pIndex, const char* pIc, const char* pNazev)
{
    return QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%2</ic><icz><icz>"
                          "CZJ0000%1</icz></icz><nazev>%3</nazev><ulice>Dlouhá %1</ulice><iczuj>585521</iczuj>"
                          "<obecNazev>Křoví</obecNazev><psc>59451</psc></subjekt></partner></partnerSeq>")
        .arg(pIndex)
        .arg(QString::fromLatin1(pIc), QString::fromUtf8(pNazev));
}

QString Bilance(const char* pMnozstvi, const char* pKod, int pPartner, const char* pDalsi = "")
{
    return QStringLiteral("<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>%2</kod>"
                          "</kodZpusobuNakladani>%3%4</bilanceSeq>")
        .arg(QString::fromLatin1(pMnozstvi), QString::fromLatin1(pKod),
             pPartner > 0 ? QStringLiteral("<partnerIndex>%1</partnerIndex>").arg(pPartner) : QString(),
             QString::fromLatin1(pDalsi));
}

QString Odpad(const char* pList, const char* pKod, const char* pKtg, const char* pZnacka, const QString& pBilance)
{
    return QStringLiteral("<%1><katalogoveCisloOdpadu><kod>%2</kod></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>"
                          "%3</kategorieOdpaduVyberVycet>%4%5</%1>")
        .arg(QString::fromLatin1(pList), QString::fromLatin1(pKod), QString::fromLatin1(pKtg),
             *pZnacka ? QStringLiteral("<tovarniZnackaAutovraku>%1</tovarniZnackaAutovraku>").arg(pZnacka) : QString(),
             pBilance);
}

// List 4 with the rounding cases: a percentage 0.125, masses 0.0625 and -0.0625, 1.005 (as
// written, three places), a value that is no number and one that is missing.
QString List4(const char* pNazev = "sekce4")
{
    return QStringLiteral("<%1><pocetAHmotnost><pocetVybranychAutovraku>12</pocetVybranychAutovraku><celkovaHmotnost>"
                          "0.0625</celkovaHmotnost><skutecnaCelkovaHmotnost>-0,0625</skutecnaCelkovaHmotnost>"
                          "<primeOpetovnePouziti>1.005</primeOpetovnePouziti><opetovnePouziti>abc</opetovnePouziti>"
                          "</pocetAHmotnost><zpusobNakladani><naSredru><materialoveVyuziti>2.0004</materialoveVyuziti>"
                          "</naSredru></zpusobNakladani><plneniCilu><opetovnePouzitiAVyuziti>0.125"
                          "</opetovnePouzitiAVyuziti><opetovnePouzitiARecyklace>1.005</opetovnePouzitiARecyklace>"
                          "</plneniCilu></%1>")
        .arg(QString::fromLatin1(pNazev));
}

QString List5(const char* pZelezo = "40.5")
{
    QString radky;
    for (const char* r : {"zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce", "celkem"})
        radky += QStringLiteral("<%1><materialoveVyuziti>1.2345</materialoveVyuziti><energetickeVyuziti>2"
                                "</energetickeVyuziti><odstraneni>0.0005</odstraneni></%1>")
                     .arg(QString::fromLatin1(r));
    return QStringLiteral("<sekce5><hmotnostOdpadu><celkovaHmotnost>100.25</celkovaHmotnost><zelezneKovy>%1"
                          "</zelezneKovy><nezelezneKovy>10</nezelezneKovy><lehkaFrakce>20.005</lehkaFrakce>"
                          "<tezkaFrakce>29.5</tezkaFrakce></hmotnostOdpadu><zpusobNakladani>%2</zpusobNakladani>"
                          "</sekce5>")
        .arg(QString::fromLatin1(pZelezo), radky);
}

// A vehicle report: two makes in list 2 (one brand twice), a list-3 row of each kind, two
// partners of which only the first is named by a row.
ReportParts Vraky(const QString& pDalsiSekce)
{
    ReportParts p;
    p.provozovna = "<icz><icz>CZJ00777</icz></icz>";
    p.sekce2 = Odpad("odpadList2Seq", "160104", "N", "SKODA",
                     Bilance("<plus>1,5</plus>", "BN30", 2, "<pocetKusuSesbiranychAutovraku>3</pocetKusuSesbiranychAutovraku>") +
                         Bilance("<minus>0.25</minus>", "AN3", 0)) +
               Odpad("odpadList2Seq", "160104", "N", "FORD",
                     Bilance("<plus>2</plus>", "BN30", 2, "<pocetKusuSesbiranychAutovraku>1</pocetKusuSesbiranychAutovraku>")) +
               Odpad("odpadList3Seq", "160117", "O", "", Bilance("<minus>4.125</minus>", "R4", 2)) +
               Odpad("odpadList3Seq", "160106", "O", "", Bilance("<plus>0.5</plus>", "AN3", 0)) +
               Partner(2, "12345678", "Šrotiště") + Partner(5, "87654321", "Jiný");
    p.dalsiSekce = pDalsiSekce;
    return p;
}

std::string Text(TestDatabase& db, const char* sql)
{
    return DA_SqlGetString(QString::fromUtf8(sql), db.Database()).toStdString();
}

struct Import
{
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope{boxes};
    ReportFiles files;
    TestDatabase db;
    Ds2012TestHost host;
    std::unique_ptr<TDS2012_av> modul;

    Import(TFamilyDbKind pKind, const ReportParts& p, int pTypKav = 4)
        : db(FamilyDb(pKind)), host(db.Database())
    {
        if (pKind == TFamilyDbKind::Veld)
            db.Exec("insert into OKEC (OKE_KOD) values ('10710')");
        else
            db.Exec("set generator GEN_SUBJEKT to 70");
        const QString soubor = files.Write("av.xml", ReportXml("F_ODP_PROD_AV", p));
        TDS2012::GetHlaseniType(soubor);
        modul = std::make_unique<TDS2012_av>(soubor, db.Database(), "TESTER", TVrakyList4Udaje(), TVrakyList5Udaje());
        modul->SetTypKav(pTypKav);
    }
    bool Spust() { return modul->ImportData(db.Database(), JePovolenyOdpad); }
};

TEST(AvDatabase, TextNaCisloRoundsHalvesAwayFromZero)
{
    struct Case
    {
        const char* text;
        int desetinna;
        double cislo;
    } cases[] = {{"0.125", 2, 0.13},     {"0.0625", 3, 0.063}, {"-0.0625", 3, -0.063}, {"1.005", 2, 1.01},
                 {"-1,005", 2, -1.01},   {"2.0004", 3, 2.0},   {"9.9995", 3, 10.0},    {"12", 3, 12},
                 {" 0,5 ", 0, 1},        {"-0.4", 0, 0},       {"+3.14159", 2, 3.14},  {"0.1", 3, 0.1}};
    for (const Case& c : cases)
        EXPECT_EQ(TDS2012_av::TextNaCislo(c.text, c.desetinna), c.cislo) << c.text;
    for (const char* spatne : {"", "abc", "1.2.3", "1e3", "12 t"})
        EXPECT_FALSE(ExceptionText([&] { TDS2012_av::TextNaCislo(spatne, 2); }).isEmpty()) << spatne;
}

// The whole report: subjects, every partner, the rows of both lists with make, count and kind
// keyed by the reporter's database id, list 4 with its rounding and failed reads as NULL,
// list 5; a second import of the same report updates the list rows.
TEST(AvDatabase, VehicleReportIntoTheFamilysKind)
{
    Import imp(TFamilyDbKind::Vul, Vraky(List4() + List5()));
    imp.db.Exec("insert into VRAK_LIST4_IMPORT (ID_SUB, ROK, POCET_AUTOVRAKU, MAT) values (74, 2016, 1, 5);"
                "insert into VRAK_LIST4_IMPORT (ID_SUB, ROK, POCET_AUTOVRAKU) values (74, 2015, 7)");
    ASSERT_TRUE(imp.Spust());
    EXPECT_TRUE(imp.boxes.calls.empty()) << (imp.boxes.calls.empty() ? "" : imp.boxes.calls[0].text.toStdString());
    TestDatabase& db = imp.db;
    EXPECT_EQ(Text(db, "select list(ID_SUB || ':' || ID_SUBSID || ':' || KOD_PRO || ':' || NAZEV1, ' ') from "
                       "(select * from SUBJEKT order by ID_SUB)"),
              "71:71:0:Firma a.s. 72:72:0:Šrotiště - sídlo (doplněno importem) 73:73:0:Jiný - sídlo (doplněno "
              "importem) 74:71:CZJ00777:Výrobna 75:72:CZJ00002:Šrotiště 76:73:CZJ00005:Jiný");
    EXPECT_EQ(Text(db, "select list(ID_SUB || ':' || ID_SUBP || ':' || KOD_ODP || ':' || KTG || ':' || KOD_NAKL || ':' || "
                       "coalesce(MN_PLUS, 0) || ':' || coalesce(MN_MINUS, 0) || ':' || coalesce(VRAK_DRUH, '-') || ':' || "
                       "coalesce(VRAK_ZNACKA, '-') || ':' || coalesce(MN_KUS, -1), ' ') from "
                       "(select * from ODPEVI order by ID_ODPEVI)"),
              "74:75:160104:N:BN30:1.500000000000000:0.000000000000000:V:SKODA:3.000000000000000 "
              "74:74:160104:N:AN3:0.000000000000000:0.2500000000000000:V:SKODA:-1.000000000000000 "
              "74:75:160104:N:BN30:2.000000000000000:0.000000000000000:V:FORD:1.000000000000000 "
              "74:75:160117:O:R4:0.000000000000000:4.125000000000000:::-1.000000000000000 "
              "74:74:160106:O:AN3:0.5000000000000000:0.000000000000000:O::-1.000000000000000");
    EXPECT_EQ(Text(db, "select ID_SUB || ':' || ROK || ':' || POCET_AUTOVRAKU || ':' || HMOTNOST_CELKEM || ':' || "
                       "HMOTNOST_CELKEM_SKUT || ':' || OPETOVNE_POUZITI_PRIME || ':' || coalesce(OPETOVNE_POUZITI, -1) "
                       "|| ':' || coalesce(PREVOD_SKLAD, -1) || ':' || SREDR_MAT || ':' || OPETOVNE_VYUZITI || ':' || "
                       "OPETOVNA_RECYKLACE || ':' || coalesce(MAT, -1) from VRAK_LIST4_IMPORT where ROK = 2016"),
              "74:2016:12:0.06300000000000000:-0.06300000000000000:1.005000000000000:-1.000000000000000:"
              "-1.000000000000000:2.000000000000000:0.1300000000000000:1.010000000000000:-1.000000000000000");
    EXPECT_EQ(Text(db, "select ID_SUB || ':' || HMOTNOST_CELKEM || ':' || SREDR_ZELEZO || ':' || SREDR_LEHKA_FRAKCE || ':' "
                       "|| ZELEZO_MAT || ':' || CELKEM_ODT from VRAK_LIST5_IMPORT"),
              "74:100.2500000000000:40.50000000000000:20.01000000000000:1.235000000000000:0.001000000000000000");

    // A row of the reporter and year there before is updated (see the setup below); the same
    // report again on the object starts from empty tables: its rows are stored once more, not
    // twice (the subject writer adds new subjects).
    EXPECT_EQ(Text(db, "select list(ROK || ':' || POCET_AUTOVRAKU) from (select * from VRAK_LIST4_IMPORT where ID_SUB = 74 order by ROK desc)"),
              "2016:12,2015:7");
    ASSERT_TRUE(imp.Spust());
    EXPECT_EQ(Text(db, "select (select count(*) from SUBJEKT) || ':' || (select count(*) from ODPEVI) || ':' || "
                       "(select count(*) from VRAK_LIST4_IMPORT) from RDB$DATABASE"),
              "12:10:3");
}

// Lists 4 and 5 are skipped by the host's product, a missing section, the other database
// kind; "Sekce4" counts as section 4.
TEST(AvDatabase, ListsSkipped)
{
    struct Case
    {
        const char* nazev;
        TFamilyDbKind kind;
        int typKav;
        QString sekce;
        const char* radky; // rows of list 4 and list 5
    } cases[] = {{"another product", TFamilyDbKind::Vul, -1, List4() + List5(), "0:0"},
                 {"no section 4", TFamilyDbKind::Vul, 4, List5(), "0:1"},
                 {"Sekce4", TFamilyDbKind::Vul, 4, List4("Sekce4"), "1:0"},
                 {"other kind", TFamilyDbKind::Veld, 4, List4() + List5(), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        Import imp(c.kind, Vraky(c.sekce), c.typKav);
        ASSERT_TRUE(imp.Spust());
        EXPECT_TRUE(imp.boxes.calls.empty());
        if (c.radky)
            EXPECT_EQ(Text(imp.db, "select (select count(*) from VRAK_LIST4_IMPORT) || ':' || "
                                   "(select count(*) from VRAK_LIST5_IMPORT) from RDB$DATABASE"),
                      c.radky);
        else
            EXPECT_EQ(Text(imp.db, "select count(*) from ODPAD"), "5");
    }
}

// A list-5 value that is no number fails the step with its warning and undoes the import; so
// does a quantity that is no number, before anything is written.
TEST(AvDatabase, FailedImportLeavesNothing)
{
    Import list5(TFamilyDbKind::Vul, Vraky(List4() + List5("40,5 t")));
    EXPECT_EQ(ExceptionText([&] { list5.Spust(); }), "Chyba při importu dat do databáze!");
    ASSERT_EQ(list5.boxes.calls.size(), 1u);
    EXPECT_EQ(list5.boxes.calls[0].caption, "Upozornění");
    EXPECT_EQ(list5.boxes.calls[0].text, "Údaj 'hmotnostOdpadu/zelezneKovy' není číslo: '40,5 t'.");
    for (const char* tabulka : {"SUBJEKT", "ODPEVI", "SUB_PARAMS", "VRAK_LIST4_IMPORT", "VRAK_LIST5_IMPORT"})
        EXPECT_EQ(Text(list5.db, QStringLiteral("select count(*) from %1").arg(tabulka).toUtf8()), "0") << tabulka;

    ReportParts p = Vraky(QString());
    p.sekce2 = Odpad("odpadList3Seq", "160117", "O", "", Bilance("<minus>4 kg</minus>", "R4", 0));
    Import mnozstvi(TFamilyDbKind::Vul, p);
    EXPECT_EQ(ExceptionText([&] { mnozstvi.Spust(); }), "Chyba při importu dat tabulek!");
    ASSERT_EQ(mnozstvi.boxes.calls.size(), 1u);
    EXPECT_EQ(mnozstvi.boxes.calls[0].text, "Množství odpadu 160117 není číslo: '4 kg'.");
    EXPECT_EQ(Text(mnozstvi.db, "select count(*) from SUBJEKT"), "0");
}

} // namespace
