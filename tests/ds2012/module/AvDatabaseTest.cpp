// The vehicle report into embedded family databases of both kinds: subjects, partners and
// the rows of lists 2 and 3, lists 4 and 5 of the main product's vehicle processors with
// their rounding, failed reads and skips, one unit of work; and back out into a file.
#include "FamilyDb.h"
#include "ReportXml.h"

#include "core/db/DAdata.h"
#include "ds2012/db/FamilyDatabase.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/uDS2012_av.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace F_ODP_PROD_AV_2022_1;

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
// partners of which only the first is named by a row, and one without an index (passed over).
ReportParts Vraky(const QString& pDalsiSekce)
{
    ReportParts p;
    p.provozovna = "<icz><icz>CZJ00777</icz></icz>";
    p.sekce2 = Odpad("odpadList2Seq", "160104", "N", "SKODA",
                     Bilance("<plus>1,5</plus>", "BN30", 2, "<pocetKusuSesbiranychAutovraku>3</pocetKusuSesbiranychAutovraku>") +
                         Bilance("<minus>0.25</minus>", "R4", 0)) +
               Odpad("odpadList2Seq", "160104", "N", "FORD",
                     Bilance("<plus>2</plus>", "BN30", 2, "<pocetKusuSesbiranychAutovraku>1</pocetKusuSesbiranychAutovraku>")) +
               Odpad("odpadList3Seq", "160117", "O", "", Bilance("<minus>4.125</minus>", "R4", 2)) +
               Odpad("odpadList3Seq", "160106", "O", "", Bilance("<plus>0.5</plus>", "R4", 0)) +
               Partner(2, "12345678", "Šrotiště") + Partner(5, "87654321", "Jiný") +
               "<partnerSeq><partner><subjekt><ic>11111111</ic><nazev>Bez indexu</nazev></subjekt></partner>"
               "</partnerSeq>";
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

    Import(TFamilyDbKind pKind, const ReportParts& p, int pTypProduktu = 4)
        : db(FamilyDb(pKind)), host(db.Database())
    {
        if (pKind == TFamilyDbKind::Veld)
            db.Exec("insert into OKEC (OKE_KOD) values ('10710')");
        else
            db.Exec("set generator GEN_SUBJEKT to 70");
        const QString soubor = files.Write("av.xml", ReportXml("F_ODP_PROD_AV", p));
        TDS2012::GetHlaseniType(soubor);
        modul = std::make_unique<TDS2012_av>(soubor, db.Database(), "TESTER", TVrakyList4Udaje(), TVrakyList5Udaje());
        modul->SetTypProduktu(pTypProduktu);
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
              "74:74:160104:N:R4:0.000000000000000:0.2500000000000000:V:SKODA:-1.000000000000000 "
              "74:75:160104:N:BN30:2.000000000000000:0.000000000000000:V:FORD:1.000000000000000 "
              "74:75:160117:O:R4:0.000000000000000:4.125000000000000:::-1.000000000000000 "
              "74:74:160106:O:R4:0.5000000000000000:0.000000000000000:O::-1.000000000000000");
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

// The host's waste preparation as the module's callback.
TPripravaOdpaduProExport Priprava()
{
    return [](TFIBDatabase* pDb, int pRok, const QString& pRozsah, const QString&, bool, bool, bool, qint64, qint64, bool,
              bool, QString& pTabulka, bool, bool) { pTabulka = PripravOdpadyProExport(pDb, pRok, pRozsah); };
}

// The rows of a read report: code, category, make, handling, quantities, count and partner's IČO.
QStringList RadkyZpet(TDS2012_av& av)
{
    QStringList radky;
    IXMLSekce2Typ* sekce2 = av.Xml_F_ODP_PROD_AV->Get_Sekce2();
    QHash<qint64, QString> partneri;
    for (int i = 0; i < sekce2->Get_PartnerSeq()->Count(); ++i) {
        IXMLPartnerBilanceTyp* p = sekce2->Get_PartnerSeq()->Get_Item(i);
        if (TextNaCeste(p, {"partnerIndex"}).isEmpty())
            continue;
        const TDS2012Subjekt s = av.GetSubjektFromPartner(p->Get_Partner(), p->Get_PartnerIndex());
        partneri[s.partnerIndex] = QStringLiteral("%1/%2/%3").arg(s.subjekt.uICO).arg(s.subjekt.uKodPro, s.subjekt.uNazev1);
    }
    const auto radek = [&](const TDS2012Odpad& o) {
        radky << QStringList{o.kodOdp, o.ktg, o.znackaAuta, o.kodNakl, QString::number(o.mnPlus),
                             QString::number(o.mnMinus), o.vrakPocet, o.vrakDruh, partneri.value(o.partnerIndex, "-")}
                     .join(':');
    };
    for (int i = 0; i < sekce2->Get_OdpadList2Seq()->Count(); ++i) {
        IXMLOdpadProdList2Typ* w = sekce2->Get_OdpadList2Seq()->Get_Item(i);
        for (int b = 0; b < w->Get_BilanceSeq()->Count(); ++b)
            radek(av.GetOdpadFromOdpad2Seq(0, w->Get_KatalogoveCisloOdpadu()->Get_Kod(), QString(),
                                           w->Get_KategorieOdpaduVyberVycet(), w->Get_TovarniZnackaAutovraku(),
                                           w->Get_BilanceSeq()->Get_Item(b)));
    }
    for (int i = 0; i < sekce2->Get_OdpadList3Seq()->Count(); ++i) {
        IXMLOdpadProdList3Typ* w = sekce2->Get_OdpadList3Seq()->Get_Item(i);
        for (int b = 0; b < w->Get_BilanceSeq()->Count(); ++b)
            radek(av.GetOdpadFromOdpad3Seq(0, w->Get_KatalogoveCisloOdpadu()->Get_Kod(), QString(),
                                           w->Get_KategorieOdpaduVyberVycet(), w->Get_BilanceSeq()->Get_Item(b)));
    }
    return radky;
}

// Imported into a fresh database, exported again and read back through the reading half:
// the same reporter, establishment, rows, quantities, partners and lists 4 and 5.
TEST(AvDatabase, RoundTrip)
{
    Import imp(TFamilyDbKind::Vul, Vraky(List4() + List5()));
    FillCodeLists(imp.db.Database());
    imp.db.Exec("insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('160117', 'O', 'Železné kovy')");
    ASSERT_TRUE(imp.Spust());
    // The import stores list 4 but no vehicles taken over: until the host registers one in
    // ODPKAV, an export leaves list 4 out.
    EXPECT_FALSE(TDS2012_av::ExportovatSekci4(74, 2016, imp.db.Database()));
    EXPECT_TRUE(TDS2012_av::ExportovatSekci5(74, 2016, imp.db.Database()));
    // The vehicles taken over that let list 4 be written.
    imp.db.Exec("insert into ODPKAV (ID_ODPKAV, ID_SUB, KOD_ODP, KOD_NAKL, VRAK_DRUH, DATUM) values "
                "(1, 74, '160104', 'BN30', 'V', '2016-12-31')");
    TVrakyList4Udaje L4;
    TVrakyList5Udaje L5;
    ASSERT_TRUE(TDS2012_av::UdajeListuZImportu(imp.db.Database(), 74, 2016, L4, L5));
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath("export.xml");
    TDS2012_av exp(QString(), imp.db.Database(), "TESTER", L4, L5);
    exp.SetXmlFile(soubor);
    ASSERT_TRUE(exp.ExportData(74, osAktualneNastaveny, 2016, Priprava()));
    EXPECT_TRUE(imp.boxes.calls.empty()) << (imp.boxes.calls.empty() ? "" : imp.boxes.calls[0].text.toStdString());

    TDS2012_av zpet(soubor, nullptr, QString(), TVrakyList4Udaje(), TVrakyList5Udaje());
    ASSERT_TRUE(zpet.Import2Object());
    TDS2012_av puvodni(imp.files.Write("puvodni.xml", ReportXml("F_ODP_PROD_AV", Vraky(List4() + List5()))), nullptr,
                       QString(), TVrakyList4Udaje(), TVrakyList5Udaje());
    ASSERT_TRUE(puvodni.Import2Object());
    // Municipality names come from the database's list by their code.
    const auto subjekt = [](const TSubjekt& s) {
        return QStringList({QString::number(s.uICO), s.uKodPro, s.uIcz, s.uNazev1, s.uNUTS5, s.uPSC, s.uUlice})
            .join('|')
            .toStdString();
    };
    for (TDS2012SubjektSidloProvoz k : {subProvoz, subSidlo})
        EXPECT_EQ(subjekt(zpet.GetSubjektFromOhlasovatel(k)), subjekt(puvodni.GetSubjektFromOhlasovatel(k))) << k;
    EXPECT_EQ(zpet.GetSubjektFromOhlasovatel(subProvoz).uObec, "Návojná");
    EXPECT_EQ(subjekt(zpet.GetSubjektFromOhlasovatel(subProvoz)), "25478963|CZJ00777|CZJ00777|Výrobna|585521|59451|");
    EXPECT_EQ(zpet.GetRokHlaseni(), 2016);
    // The rows in the export's order (grouped by code, category and make), the unreferenced
    // partner left out, the reporter as its own partner without an index.
    EXPECT_EQ(RadkyZpet(zpet).join(' ').toStdString(),
              "160104:N:Ford:BN30:2:0:1:V:12345678/CZJ00002/Šrotiště "
              "160104:N:Škoda:BN30:1.5:0:3:V:12345678/CZJ00002/Šrotiště 160104:N:Škoda:R4:0:0.25::V:- "
              "160106:O::R4:0.5:0::O:- 160117:O::R4:0:4.125:::12345678/CZJ00002/Šrotiště");
    QStringList puvodniRadky = RadkyZpet(puvodni);
    puvodniRadky.sort();
    QStringList zpetRadky = RadkyZpet(zpet);
    zpetRadky.sort();
    EXPECT_EQ(zpetRadky.join(' ').toStdString(), puvodniRadky.join(' ').toStdString());
    // Lists 4 and 5 as the database holds them (a value NULL there is 0 in the totals).
    IXMLSekce4Typ* s4 = zpet.Xml_F_ODP_PROD_AV->Get_Sekce4();
    EXPECT_EQ(QStringList({QString::number(s4->Get_PocetAHmotnost()->Get_PocetVybranychAutovraku()),
                           s4->Get_PocetAHmotnost()->Get_CelkovaHmotnost(),
                           s4->Get_PocetAHmotnost()->Get_SkutecnaCelkovaHmotnost(),
                           s4->Get_PocetAHmotnost()->Get_PrimeOpetovnePouziti(),
                           s4->Get_PocetAHmotnost()->Get_OpetovnePouziti(),
                           s4->Get_ZpusobNakladani()->Get_NaSredru()->Get_MaterialoveVyuziti(),
                           s4->Get_PlneniCilu()->Get_OpetovnePouzitiAVyuziti(),
                           s4->Get_PlneniCilu()->Get_OpetovnePouzitiARecyklace()})
                  .join('|'),
              "12|0.063|-0.063|1.005|0|2|0.13|1.01");
    IXMLSekce5Typ* s5 = zpet.Xml_F_ODP_PROD_AV->Get_Sekce5();
    EXPECT_EQ(QStringList({s5->Get_HmotnostOdpadu()->Get_CelkovaHmotnost(), s5->Get_HmotnostOdpadu()->Get_ZelezneKovy(),
                           s5->Get_HmotnostOdpadu()->Get_LehkaFrakce(),
                           s5->Get_ZpusobNakladani()->Get_ZelezneKovy()->Get_MaterialoveVyuziti(),
                           s5->Get_ZpusobNakladani()->Get_Celkem()->Get_Odstraneni()})
                  .join('|'),
              "100.25|40.5|20.01|1.235|0.001");
    EXPECT_EQ(s5->Get_ZpusobNakladani()->Get_TezkaFrakce()->Get_EnergetickeVyuziti(), "2");
}

// A read exported file: its root and the values at element paths.
struct Vysledek
{
    std::unique_ptr<TDS2012_av> av;
    explicit Vysledek(const QString& pSoubor)
        : av(std::make_unique<TDS2012_av>(pSoubor, nullptr, QString(), TVrakyList4Udaje(), TVrakyList5Udaje()))
    {
        EXPECT_TRUE(av->Import2Object());
    }
    std::string operator()(std::initializer_list<const char*> pCesta) const
    {
        return TextNaCeste(av->Xml_F_ODP_PROD_AV, pCesta).toStdString();
    }
    int Pocet(const char* pSekce, const char* pNazev) const
    {
        IXMLNode* sekce = *pSekce ? av->Xml_F_ODP_PROD_AV->ChildNodes().FindNode(QString::fromLatin1(pSekce))
                                  : av->Xml_F_ODP_PROD_AV;
        int n = 0;
        for (int i = 0; sekce && i < sekce->ChildNodes().Count(); ++i)
            n += sekce->ChildNodes()[i]->LocalName() == QLatin1String(pNazev);
        return n;
    }
};

// The export's cases on the imported report: a nil report of the reporter's own seat, flags
// and documents not carried from one export to the next, the filler's prefixes, a padded IČO,
// a foreign reporter, the ranges without lists 4 and 5, the dates of list 4 as typed values,
// the imported file never written over and a failed save reported.
TEST(AvDatabase, ExportCases)
{
    Import imp(TFamilyDbKind::Vul, Vraky(List4() + List5()));
    FillCodeLists(imp.db.Database());
    imp.db.Exec("insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('160117', 'O', 'Železné kovy')");
    ASSERT_TRUE(imp.Spust());
    TestDatabase& db = imp.db;
    TDS2012SubParams P;
    TDS2012::SubParams_Init(P);
    P.supVyplnilJmeno = "Jan";
    P.supMobil = "777123456";
    P.supFax = "566000111";
    imp.modul->SubParams_SaveToDb(db.Database(), 74, P);
    db.Exec("update SUBJEKT set ICO = 12345 where ID_SUB in (71, 74)");
    QTemporaryDir slozka;
    TVrakyList4Udaje L4;
    TVrakyList5Udaje L5;
    ASSERT_TRUE(TDS2012_av::UdajeListuZImportu(db.Database(), 74, 2016, L4, L5));
    TVrakyList4Udaje zadny4;
    TVrakyList5Udaje zadny5;
    EXPECT_FALSE(TDS2012_av::UdajeListuZImportu(db.Database(), 74, 2015, zadny4, zadny5));
    EXPECT_TRUE(zadny4._IsEmpty && zadny5._IsEmpty);
    TDS2012_av m(QString(), db.Database(), "TESTER", L4, L5);
    const auto exportuj = [&](qint64 id, TDS2012OmezeniSubjektu rozsah, const char* nazev) {
        m.SetXmlFile(slozka.filePath(nazev));
        EXPECT_TRUE(m.ExportData(id, rozsah, 2016, Priprava())) << nazev;
        return slozka.filePath(nazev);
    };

    // The seat is its own seat and has no rows: a nil report without sections 2, 4 and 5.
    Vysledek nil(exportuj(71, osAktualneNastaveny, "nil.xml"));
    EXPECT_EQ(nil({"sekce1", "provozovna", "nuloveHlaseni"}), "true");
    EXPECT_EQ(nil.Pocet("sekce2", "odpadList2Seq") + nil.Pocet("sekce2", "partnerSeq"), 0);
    EXPECT_EQ(nil.Pocet("", "sekce4"), 0);
    const TSubjekt sidlo = nil.av->GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ((sidlo.uUlice + "|" + nil.av->GetSubjektFromOhlasovatel(subProvoz).uUlice).toStdString(),
              "Náměstí 79|Náměstí 79");

    // The next export of the same object starts anew: not nil, no rows of the one before, the
    // fax's prefix given, the mobile's the default, the IČO padded; no vehicles taken over in
    // the year yet, so no list 4.
    db.Exec("insert into ODPKAV (ID_ODPKAV, ID_SUB, KOD_ODP, KOD_NAKL, VRAK_DRUH, DATUM) values "
            "(1, 74, '160104', 'BN30', 'V', '2015-12-31')");
    for (const char* nazev : {"a.xml", "b.xml"}) {
        Vysledek v(exportuj(74, osAktualneNastaveny, nazev));
        EXPECT_EQ(v({"sekce1", "provozovna", "nuloveHlaseni"}), "false") << nazev;
        EXPECT_EQ(v.Pocet("sekce2", "odpadList2Seq"), 2) << nazev;
        EXPECT_EQ(v.Pocet("sekce2", "partnerSeq"), 1) << nazev;
        EXPECT_EQ(v({"sekce1", "ohlasovatel", "spolecnostVyber", "pravnickaOsoba", "ic"}), "00012345");
        EXPECT_EQ(v({"sekce1", "hlaseniVyplnil", "kontakt", "mobil", "predvolba"}) + "/" +
                      v({"sekce1", "hlaseniVyplnil", "kontakt", "mobil", "cislo"}) + " " +
                      v({"sekce1", "hlaseniVyplnil", "kontakt", "fax", "cislo"}) + " " +
                      v({"sekce1", "hlaseniVyplnil", "kontakt", "telefon", "predvolba"}),
                  "00420/777123456 566000111 +420");
        EXPECT_EQ(v.Pocet("", "sekce4"), 0);
        EXPECT_EQ(v.Pocet("", "sekce5"), 1);
    }
    db.Exec("insert into ODPKAV (ID_ODPKAV, ID_SUB, KOD_ODP, KOD_NAKL, VRAK_DRUH, DATUM) values "
            "(2, 74, '160104', 'BN30', 'V', '2016-01-01')");
    EXPECT_TRUE(TDS2012_av::ExportovatSekci4(74, 2016, db.Database()));
    EXPECT_FALSE(TDS2012_av::ExportovatSekci4(74, 2017, db.Database()));
    EXPECT_FALSE(TDS2012_av::ExportovatSekci5(74, 2015, db.Database()));
    EXPECT_EQ(Vysledek(exportuj(74, osAktualneNastaveny, "c.xml")).Pocet("", "sekce4"), 1);
    // A range of operating units independently never writes lists 4 and 5.
    Vysledek pc(exportuj(74, osZaPcSamostatne, "pc.xml"));
    EXPECT_EQ(pc.Pocet("", "sekce4") + pc.Pocet("", "sekce5"), 0);

    // An operating unit: the reporter from its seat by IČO, the establishment the unit's own
    // (its empty postcode left out), no CZ-NACE, no lists 4 and 5; a unit without a seat is
    // refused with a warning, a missing one raises.
    db.Exec("insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ICO, ICZ, ZUJ, ULICE, OBEC, PSC, TYPSUB) values "
            "(500, 'Dílna', 12345, 'CZJ00888', '585521', 'Polní 3', 'Křoví', '', 'P');"
            "insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ICO, ICZ, ZUJ, TYPSUB) values "
            "(501, 'Bez sídla', 999, 'CZJ00999', '585521', 'P');"
            "insert into SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) values (500, 74)");
    Vysledek jednotka(exportuj(500, osZaProvozniCelek, "jednotka.xml"));
    EXPECT_EQ(jednotka({"sekce1", "provozovna", "icz", "icz"}) + "|" + jednotka({"sekce1", "provozovna", "nazev"}) + "|" +
                  jednotka({"sekce1", "ohlasovatel", "spolecnostVyber", "pravnickaOsoba", "ic"}) + "|" +
                  jednotka({"sekce1", "ohlasovatelOstatni", "cznace"}),
              "CZJ00888|Dílna|00012345|");
    const TSubjekt provozovna = jednotka.av->GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ((provozovna.uUlice + "|" + provozovna.uPSC + "|" + provozovna.uObec).toStdString(), "Polní 3||Návojná");
    EXPECT_EQ(jednotka.Pocet("sekce2", "odpadList2Seq"), 2);
    EXPECT_EQ(jednotka.Pocet("", "sekce4") + jednotka.Pocet("", "sekce5"), 0);
    EXPECT_TRUE(imp.boxes.calls.empty()) << (imp.boxes.calls.empty() ? "" : imp.boxes.calls[0].text.toStdString());
    m.SetXmlFile(slozka.filePath("bez.xml"));
    EXPECT_FALSE(m.ExportData(501, osZaProvozniCelek, 2016, Priprava()));
    ASSERT_EQ(imp.boxes.calls.size(), 1u);
    EXPECT_EQ(imp.boxes.calls[0].text, "Není známé sídlo subjektu.");
    EXPECT_FALSE(QFile::exists(slozka.filePath("bez.xml")));
    EXPECT_EQ(ExceptionText([&] { m.ExportData(502, osZaProvozniCelek, 2016, Priprava()); }),
              "Nebyl nalezen provozní celek s ID = 502!");
    EXPECT_EQ(ExceptionText([&] { m.ExportData(999, osAktualneNastaveny, 2016, Priprava()); }),
              "Nebyl nalezen subjekt s ID = 999!");
    imp.boxes.calls.clear();
    // A seat that is not there is refused with a warning naming its id.
    const QString puvodniSidlo = DA_SqlGetString("select ID_SUBSID from SUBJEKT where ID_SUB = 74", db.Database());
    db.Exec("update SUBJEKT set ID_SUBSID = 4711 where ID_SUB = 74");
    m.SetXmlFile(slozka.filePath("bez_sidla.xml"));
    EXPECT_FALSE(m.ExportData(74, osAktualneNastaveny, 2016, Priprava()));
    ASSERT_EQ(imp.boxes.calls.size(), 1u);
    EXPECT_EQ(imp.boxes.calls[0].text, "Nebyl nalezen subjekt s ID=4711!");
    EXPECT_FALSE(QFile::exists(slozka.filePath("bez_sidla.xml")));
    db.Exec("update SUBJEKT set ID_SUBSID = " + puvodniSidlo + " where ID_SUB = 74");
    imp.boxes.calls.clear();

    // A foreign reporter.
    db.Exec("update SUBJEKT set TYPSUB = 'Z', KOD_STAT = 'DE', IDENTBEZIC = 'DE-77' where ID_SUB = 71");
    Vysledek cizi(exportuj(74, osAktualneNastaveny, "cizi.xml"));
    EXPECT_EQ(cizi({"sekce1", "ohlasovatel", "spolecnostVyber", "zahranicniOsoba", "kodZeme"}) + "|" +
                  cizi({"sekce1", "ohlasovatel", "spolecnostVyber", "zahranicniOsoba", "nazevZeme"}) + "|" +
                  cizi({"sekce1", "ohlasovatel", "spolecnostVyber", "zahranicniOsoba", "identifikacniCislo"}),
              "DE|Německo|DE-77");
    EXPECT_TRUE(imp.boxes.calls.empty()) << (imp.boxes.calls.empty() ? "" : imp.boxes.calls[0].text.toStdString());

    // A failed save is reported and leaves nothing.
    const QString chybna = slozka.filePath("neni/export.xml");
    m.SetXmlFile(chybna);
    EXPECT_FALSE(m.ExportData(74, osAktualneNastaveny, 2016, Priprava()));
    ASSERT_EQ(imp.boxes.calls.size(), 1u);
    EXPECT_TRUE(imp.boxes.calls[0].text.startsWith(QStringLiteral("Soubor '%1' nelze uložit").arg(chybna)));
    EXPECT_FALSE(QFile::exists(chybna));

    // The object that imported a file never writes its export over it: the export gets a name
    // of its own.
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString importovany = imp.modul->XmlFile();
    QFile f(importovany);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    f.close();
    ASSERT_TRUE(imp.modul->ExportData(74, osAktualneNastaveny, 2016, Priprava()));
    QStandardPaths::setTestModeEnabled(false);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), obsah);
    const QFileInfo novy(imp.modul->XmlFile());
    EXPECT_TRUE(novy.fileName().startsWith("f_odp_prod_av_")) << novy.fileName().toStdString();
    EXPECT_TRUE(novy.exists());
    QFile::remove(novy.filePath());
}

// Lists 2 and 3 from rows prepared by hand: a new element whenever code, category, refinement
// or certificate differ from the row before (in the lists' order); plus or minus; no make for a "..99" code; a list-3 row whose only quantity is 0
// left out; a certificate that moved a row from N to O written as the newer kind.
TEST(AvDatabase, ListsFromPreparedRows)
{
    FamilyDbHost fx(TFamilyDbKind::Vul);
    FillCodeLists(fx.db.Database());
    fx.db.Exec("insert into KATALOG (KOD_ODP, KTG, NAZEV) values ('160199', 'O', 'Jiné');"
               "insert into SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, NUTS5, OBEC, PSC) values "
               "(1, 1, 25478963, '0', 'P', 'Vrakoviště', '585521', 'Křoví', '59451')");
    const auto priprava = [](TFIBDatabase* pDb, int, const QString&, const QString&, bool, bool, bool, qint64, qint64,
                             bool, bool, QString& pTabulka, bool, bool) {
        pTabulka = "PRIPRAVA_ODPADU";
        DA_SqlExec("delete from PRIPRAVA_ODPADU", pDb);
        struct Radek
        {
            const char *kod, *ktg, *upres, *nakl, *osved, *druh;
            double plus, minus;
        } radky[] = {{"160104", "N", "Škoda", "BN30", "1111/2222/N", "V", 1, -1},
                     {"160104", "N", "Škoda", "BN30", "3333/4444/N", "V", 2, -1},
                     {"160104", "N", "Škoda", "R4", "3333/4444/N", "V", 0, 0.5},
                     {"160199", "O", "Směs", "R4", "", "V", 3, -1},
                     {"160104", "O", "", "A00", "0001/0002/O", "O", 4, -1},
                     {"160106", "O", "", "R4", "", "O", 0, -1}};
        for (const Radek& r : radky)
            DA_SqlExec("insert into PRIPRAVA_ODPADU (FIR_IDSUB, FIR_ICO, FIR_ZUJ, FIR_PROVOZ, FIR_TYP, PAR_IDSUB, PAR_ICO, "
                       "PAR_PROVOZ, PAR_ZUJ, PAR_TYP, KOD_ODP, KTG, O_KTG, UPRES, KOD_NAKL, OSVED, VRAK_DRUH, MN_P, MN_M) "
                       "values (1, '25478963', '585521', '0', 'P', 1, '25478963', '0', '585521', 'P', :KOD, :KTG, :KTG, "
                       ":UPRES, :NAKL, :OSVED, :DRUH, :PLUS, :MINUS)",
                       pDb,
                       {{"KOD", r.kod}, {"KTG", r.ktg}, {"UPRES", r.upres}, {"NAKL", r.nakl}, {"OSVED", r.osved},
                        {"DRUH", r.druh}, {"PLUS", r.plus < 0 ? QVariant() : QVariant(r.plus)},
                        {"MINUS", r.minus < 0 ? QVariant() : QVariant(r.minus)}});
    };
    QTemporaryDir slozka;
    TDS2012_av m(QString(), fx.db.Database(), "TESTER", TVrakyList4Udaje(), TVrakyList5Udaje());
    m.SetXmlFile(slozka.filePath("listy.xml"));
    ASSERT_TRUE(m.ExportData(1, osAktualneNastaveny, 2016, priprava));
    EXPECT_TRUE(fx.boxes.calls.empty()) << (fx.boxes.calls.empty() ? "" : fx.boxes.calls[0].text.toStdString());
    Vysledek v(m.XmlFile());
    QStringList prvky;
    IXMLSekce2Typ* sekce2 = v.av->Xml_F_ODP_PROD_AV->Get_Sekce2();
    const auto bilance = [](auto* b) {
        return TextNaCeste(b, {"mnozstviOdpadu", "plus"}) + "-" + TextNaCeste(b, {"mnozstviOdpadu", "minus"}) + "/" +
               TextNaCeste(b, {"kodZpusobuNakladani", "kod"}) + "/" +
               TextNaCeste(b, {"osvedceniPred01012016", "cisloOsvedceni"}) + "/" +
               TextNaCeste(b, {"osvedceniPo01012016", "cisloOsvedceni"});
    };
    for (int i = 0; i < sekce2->Get_OdpadList2Seq()->Count(); ++i) {
        IXMLOdpadProdList2Typ* w = sekce2->Get_OdpadList2Seq()->Get_Item(i);
        QString prvek = "L2 " + TextNaCeste(w, {"katalogoveCisloOdpadu", "kod"}) + " " +
                        TextNaCeste(w, {"tovarniZnackaAutovraku"});
        for (int b = 0; b < w->Get_BilanceSeq()->Count(); ++b)
            prvek += " " + bilance(w->Get_BilanceSeq()->Get_Item(b));
        prvky << prvek;
    }
    for (int i = 0; i < sekce2->Get_OdpadList3Seq()->Count(); ++i) {
        IXMLOdpadProdList3Typ* w = sekce2->Get_OdpadList3Seq()->Get_Item(i);
        QString prvek = "L3 " + TextNaCeste(w, {"katalogoveCisloOdpadu", "kod"});
        for (int b = 0; b < w->Get_BilanceSeq()->Count(); ++b)
            prvek += " " + bilance(w->Get_BilanceSeq()->Get_Item(b));
        prvky << prvek;
    }
    EXPECT_EQ(prvky.join(" | ").toStdString(),
              "L2 160104 SKODA 2.000-/BN30// | L2 160104 SKODA 1.000-/BN30// | L2 160104 SKODA -0.500/R4// | "
              "L2 160199  3.000-/R4// | L3 160104 4.000-/A00//0001/0002/O");
    EXPECT_EQ(TextNaCeste(sekce2->Get_OdpadList3Seq()->Get_Item(0), {"kategorieOdpaduVyberVycet"}), "N_O");
}

} // namespace
