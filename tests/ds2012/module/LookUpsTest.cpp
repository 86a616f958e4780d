// The module's database look-ups on fresh embedded databases: handling codes, the
// municipality cache, the ZÚJ-to-ORP look-up, operating units, and the module's municipality
// and make names with a database of the family's own kind.
#include "core/db/DAdata.h"
#include "core/db/DAdbvul.h"
#include "core/util/uGlobalEventHandler.h"
#include "ds2012/db/FamilyDatabase.h"
#include "ds2012/module/uDADataCache.h"
#include "ds2012/module/uDAKodyNakl.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "ds2012/module/uDS2012_av.h"
#include "ds2012/module/uDS2012_prod.h"
#include "FamilyDb.h"
#include "ReportXml.h"
#include "tests/support/ds2012/Ds2012TestHost.h"
#include "tests/support/firebird/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(LookUps, HandlingCodes)
{
    // A TDAKodyNakl built without a database does not answer false; its first question raises the
    // loading message, so a missing connection is seen at once.
    TDAKodyNakl bezDb(nullptr);
    EXPECT_EQ(ExceptionText([&] { bezDb.KodVyzadujePartnera("AN3"); }), "Chyba při načítání kódů nakládání.");

    TestDatabase db(Schema(TFamilyDbKind::Vul), QStringLiteral("vul.fdb"));
    TDAKodyNakl kody(db.Database());
    // The object reads NAKLODP lazily on the first question and keeps the list, with the PARTNER
    // flag of each code.
    EXPECT_FALSE(kody.KodVyzadujePartnera("AN3")); // an empty table
    // Two codes that differ in PARTNER; "an3" is stored in lower case so the questions below show
    // that the match ignores case both ways.
    db.Exec("insert into NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER, SKUPINA, STAT_EU) "
            "values ('an3', 'Předání', 0, 1, 'A', 0);"
            "insert into NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER, SKUPINA, STAT_EU) "
            "values ('R1', 'Využití', 1, 0, 'R', 1)");
    // An empty table was no list: the next question reads again.
    EXPECT_TRUE(kody.KodVyzadujePartnera("AN3"));
    EXPECT_TRUE(kody.KodVyzadujePartnera("an3"));
    EXPECT_FALSE(kody.KodVyzadujePartnera("R1"));
    // A code that is not in the list answers false, not an error.
    EXPECT_FALSE(kody.KodVyzadujePartnera("XX"));
    // Read once: a change of the table shows only after a reload.
    db.Exec("update NAKLODP set PARTNER = 1 where KOD_NAKL = 'R1'");
    EXPECT_FALSE(kody.KodVyzadujePartnera("R1"));
    // ReloadFromDB rereads the table, so the update made above is seen only from here on.
    kody.ReloadFromDB();
    EXPECT_TRUE(kody.KodVyzadujePartnera("R1"));
}

// TDbVulZujCache looks up a NUTS5 code and writes the name only on a match; every case starts from
// "-" so an untouched output reads as "-".
TEST(LookUps, MunicipalityCacheAndOrp)
{
    TestDatabase db(Schema(TFamilyDbKind::Vul), QStringLiteral("vul.fdb"));
    db.Exec("insert into ZUJ (NUTS5, NAZEV) values ('500054', 'Praha 1');"
            "insert into ZUJ (NUTS5, NAZEV) values ('585521', 'Křoví')");
    TDbVulZujCache cache(db.Database());
    struct Case
    {
        const char* kod;
        const char* nazev;
    } cases[] = {{"585521", "Křoví"}, {" 500054 ", "Praha 1"}, {"0585521", "-"}, {"", "-"}, {"999999", "-"}};
    for (const Case& c : cases) {
        QString nazev = "-";
        cache.GetNazev(c.kod, nazev);
        EXPECT_EQ(nazev, QString::fromUtf8(c.nazev)) << c.kod;
    }
    // Loaded once for the object's life.
    db.Exec("update ZUJ set NAZEV = 'Jiný' where NUTS5 = '585521'");
    QString nazev;
    // The name read before the update comes back: the table was read once when the object was
    // built.
    cache.GetNazev("585521", nazev);
    EXPECT_EQ(nazev, "Křoví");

    TestDatabase res(Schema(TFamilyDbKind::Res), QStringLiteral("res.fdb"));
    // The RES schema has no such table; looping twice shows that each call raises again, so a
    // failed load is not kept as an empty list.
    TDbVulZujCache bezTabulky(res.Database());
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(bezTabulky.GetNazev("585521", nazev), EFIBError);

    TestDatabase veld(Schema(TFamilyDbKind::Veld), QStringLiteral("veld.fdb"));
    // The VELD schema names its columns differently and carries the ORP; a null ORP gives an empty
    // string, and an empty code with no database gives an empty string without raising.
    veld.Exec("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('585521', 'Křoví', '6107');"
              "insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha 1', null)");
    EXPECT_EQ(p_GetZujOrp("585521", veld.Database()), "6107");
    EXPECT_EQ(p_GetZujOrp("500054", veld.Database()), "");
    EXPECT_EQ(p_GetZujOrp("", nullptr), "");
}

TEST(LookUps, OperatingUnits)
{
    // Ids 1 and 2 are known categories; 0 gives tpcNil with number 0 while the unknown id 3 gives
    // tpcNil with -1, so "none" and "invalid" stay apart.
    EXPECT_EQ(TDAProvozniCelky::KategorieById(1).Text, "Stavební činnost na území ORP");
    EXPECT_EQ(TDAProvozniCelky::KategorieById(2).Kat, tpcMobilni);
    EXPECT_EQ(TDAProvozniCelky::KategorieById(0).Kat, tpcNil);
    EXPECT_EQ(TDAProvozniCelky::KategorieById(0).Cislo, 0);
    EXPECT_EQ(TDAProvozniCelky::KategorieById(3).Kat, tpcNil);
    EXPECT_EQ(TDAProvozniCelky::KategorieById(3).Cislo, -1);

    TProvozniCelek pc;
    // With the global callbacks cleared there is no default database, so GetPc with nullptr raises
    // and the subject look-up answers false.
    ClearGehCallbacks();
    EXPECT_EQ(ExceptionText([&] { TDAProvozniCelky::GetPc(1, pc, nullptr); }), "Není definován odkaz na databázi");
    EXPECT_FALSE(TDAProvozniCelky::SubjektJePrirazenPodPC(qint64(1), pc));

    TestDatabase db(Schema(TFamilyDbKind::Vul), QStringLiteral("vul.fdb"));
    // The host makes db the default database, so the calls below that pass nullptr read from it.
    Ds2012TestHost host(db.Database());
    // Unit 5 has category '1' and an ICO, unit 6 an ICZ with a quote, unit 8 no ICO at all;
    // subject 40 is linked to unit 5.
    db.Exec("insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ICO, ICZ, ZUJ, TYPSUB, KATEGORIE) "
            "values (5, 'Stavby Křoví', 25478963, 'CZJ00327', '585521', 'F', '1');"
            "insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ICO, ICZ, ZUJ, TYPSUB) "
            "values (6, 'Mobilní', 0, 'O''Neil', '585521', 'X');"
            "insert into PROVOZNI_CELKY (ID_SKUPINA, NAZEV, ZUJ, TYPSUB) values (8, 'Bez IČO', '585521', 'X');"
            "insert into SUBJEKT (ID_SUB, ICO, KOD_PRO, NUTS5, NAZEV1) values (40, 25478963, '0', '585521', 'Firma');"
            "insert into SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) values (5, 40)");

    // The unit's padded ICO by both its names.
    const auto ico = [](const TProvozniCelek& p) { return p.IcoAsString() + "|" + p_IcoProvoznihoCelku(p); };
    ASSERT_TRUE(TDAProvozniCelky::GetPc(5, pc, nullptr));
    EXPECT_EQ(pc.NAZEV, "Stavby Křoví");
    EXPECT_EQ(pc.KATEGORIE, tpcStavebni);
    EXPECT_EQ(ico(pc), "25478963|25478963");
    // IcoAsString and p_IcoProvoznihoCelku pad to eight digits: 12345 becomes 00012345.
    pc.ICO = 12345;
    EXPECT_EQ(ico(pc), "00012345|00012345");
    ASSERT_TRUE(TDAProvozniCelky::GetPc(8, pc, db.Database()));
    // A null ICO reads as 0 and is written 00000000; a null KATEGORIE reads as tpcNil.
    EXPECT_EQ(pc.ICO, 0);
    EXPECT_EQ(ico(pc), "00000000|00000000");
    EXPECT_EQ(pc.KATEGORIE, tpcNil);
    // An id with no row returns false and sets ID_SKUPINA to -1.
    EXPECT_FALSE(TDAProvozniCelky::GetPc(7, pc, nullptr));
    EXPECT_EQ(pc.ID_SKUPINA, -1);

    // This overload finds a unit by ICZ and ZÚJ; the quote in the ICZ is matched as a character,
    // and a quoted condition matches no row.
    ASSERT_TRUE(TDAProvozniCelky::GetPc(0, "O'Neil", "585521", pc, nullptr));
    EXPECT_EQ(pc.ID_SKUPINA, 6);
    EXPECT_FALSE(TDAProvozniCelky::GetPc(0, "' or ''='", "585521", pc, nullptr));

    qint64 idPc = -1;
    // The link table gives the unit of subject 40: idPc receives 5, and 0 when the subject has no
    // link.
    EXPECT_TRUE(TDAProvozniCelky::SubjektJePrirazenPodPC(qint64(40), idPc));
    EXPECT_EQ(idPc, 5);
    EXPECT_FALSE(TDAProvozniCelky::SubjektJePrirazenPodPC(qint64(41), idPc));
    EXPECT_EQ(idPc, 0);
    // This overload finds the unit through the subject with the given ICO, KOD_PRO and NUTS5; a
    // quoted condition in KOD_PRO is only a value and finds nothing.
    ASSERT_TRUE(TDAProvozniCelky::SubjektJePrirazenPodPC(25478963, "0", "585521", pc));
    EXPECT_EQ(pc.ID_SKUPINA, 5);
    EXPECT_FALSE(TDAProvozniCelky::SubjektJePrirazenPodPC(25478963, "0' or '1'='1", "585521", pc));
}

// With a database of the family's own kind the names come from it, not from the lists.
TEST(LookUps, NamesFromTheFamilyDatabase)
{
    // The VUL database gives the ZÚJ name and the make name, the make name with its spaces
    // trimmed.
    TestDatabase db(Schema(TFamilyDbKind::Vul), QStringLiteral("vul.fdb"));
    db.Exec("insert into ZUJ (NUTS5, NAZEV) values ('500054', 'Praha 1 (databáze)');"
            "insert into VRAK_ZNACKAMAISOH (KOD, NAZEV) values ('SKODA', ' Škoda Auto ')");
    ReportParts p;
    p.provozovnaAdresa = "<iczujKod>500054</iczujKod>";
    p.sekce2 = "<odpadList2Seq><bilanceSeq><mnozstviOdpadu><plus>1</plus></mnozstviOdpadu></bilanceSeq>"
               "</odpadList2Seq>";
    ReportFiles files;
    TDS2012_av av(files.Write("av.xml", ReportXml("F_ODP_PROD_AV", p)), db.Database(), "TESTER", TVrakyList4Udaje(),
                  TVrakyList5Udaje());
    // Only a database of the VUL kind makes the names come from the database.
    EXPECT_EQ(av.DatabaseType(), dbtVUL);
    ASSERT_TRUE(av.Import2Object());
    EXPECT_EQ(av.GetSubjektFromOhlasovatel(subProvoz).uObec, "Praha 1 (databáze)");
    auto* bilance = av.Xml_F_ODP_PROD_AV->Get_Sekce2()->Get_OdpadList2Seq()->Get_Item(0)->Get_BilanceSeq()->Get_Item(0);
    EXPECT_EQ(av.GetOdpadFromOdpad2Seq(1, "160104", "", "N", "SKODA", bilance).znackaAuta, "Škoda Auto");
    // A make code with no row comes back unchanged as the make name.
    EXPECT_EQ(av.GetOdpadFromOdpad2Seq(1, "160104", "", "N", "ZUK", bilance).znackaAuta, "ZUK");
}

TEST(LookUps, ModuleLookUpsOfBothKinds)
{
    // Both schemas answer the state and cadastre look-ups alike, though KATASTR has different
    // column names in each.
    for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld}) {
        const bool vul = kind == TFamilyDbKind::Vul;
        SCOPED_TRACE(vul ? "VUL" : "VELD");
        TestDatabase db(Schema(kind), vul ? QStringLiteral("vul.fdb") : QStringLiteral("veld.fdb"));
        db.Exec("insert into STAT (KOD_STAT, NAZEV) values ('DE', 'Německo');"
                "insert into STAT (KOD_STAT) values ('XX')");
        db.Exec(vul ? "insert into KATASTR (KOD_KATAS, NUTS5) values ('682039', '563889')"
                    : "insert into KATASTR (KTS_KOD, KTS_ZUJ) values ('682040', '563889')");
        TDS2012_prod modul(QString(), db.Database(), QString());
        QString v;
        // The state code is trimmed and upper-cased before the look-up; a code whose NAZEV is null
        // raises, as does a code with a quote, and both messages show the code in upper case.
        modul.GetStatNazev(" de ", v);
        EXPECT_EQ(v, "Německo");
        EXPECT_EQ(ExceptionText([&] { modul.GetStatNazev("xx", v); }), "Stát s kódem XX není v číselníku států!");
        EXPECT_EQ(ExceptionText([&] { modul.GetStatNazev("d'e", v); }), "Stát s kódem D'E není v číselníku států!");
        modul.GetKodKatastru("563889", v);
        EXPECT_EQ(v, vul ? "682039" : "682040");
        // An unknown ZÚJ raises, and the message shows the code trimmed.
        EXPECT_EQ(ExceptionText([&] { modul.GetKodKatastru(" 500054 ", v); }),
                  "Podle ZÚJ '500054' nelze najít odpovídající katastr!");
        // The make and ZÚJ–ORP–region look-ups below are checked only on VUL.
        if (!vul)
            continue;
        db.Exec("insert into VRAK_ZNACKAMAISOH (KOD, NAZEV) values ('SKODA', 'Škoda');"
                "insert into OKRES (NUTS4, NUTS3) values ('CZ0513', 'CZ051');"
                "insert into OBECRP (KOD_ORP, NAZEV) values ('5105', 'Liberec ORP');"
                "insert into ZUJ (NUTS5, NAZEV, KOD_ORP, NUTS4) values ('563889', 'Liberec', '5105', 'CZ0513')");
        // The make name matches whatever its case and spaces, and a make code passes as itself.
        modul.GetVrakZnackaKod(" škoda ", v);
        EXPECT_EQ(v, "SKODA");
        modul.GetVrakZnackaKod("skoda", v); // already a code
        EXPECT_EQ(v, "SKODA");
        EXPECT_EQ(ExceptionText([&] { modul.GetVrakZnackaKod("Tatra", v); }),
                  "Podle názvu značky autovraku 'Tatra' nelze najít odpovídající kód značky!");
        TDS2012ZujOrpKraj z;
        // GetZujOrpKraj takes the name and ORP from ZUJ, the ORP name from OBECRP and the region
        // NUTS3 from OKRES by the ZÚJ's NUTS4; ZujKod stays empty.
        modul.GetZujOrpKraj("563889", z);
        EXPECT_EQ(z.ZujNazev, "Liberec");
        EXPECT_EQ(z.orpKod, "5105");
        EXPECT_EQ(z.orpKodInt(), 5105);
        EXPECT_EQ(z.orpNazev, "Liberec ORP");
        EXPECT_EQ(z.KrajKod, "CZ051");
        EXPECT_EQ(z.ZujKod, "");
        // An unknown ZÚJ empties the fields: no name and ORP number 0.
        modul.GetZujOrpKraj("500054", z);
        EXPECT_EQ(z.ZujNazev, "");
        EXPECT_EQ(z.orpKodInt(), 0);
    }
}

// The import's reporter read reads the user's setting only from a database of the family's
// own kind.
TEST(LookUps, SeatIntoEstablishmentSetting)
{
    // The setting is stored under the user the login callback names and this program code, so both
    // are set before it is read.
    TGeh::SetKodProg("KAV");
    TGeh::SetUserLoginCallback([] { return QStringLiteral("TESTER"); });
    TestDatabase db(Schema(TFamilyDbKind::Vul), QStringLiteral("vul.fdb"));
    p_DbVulWriteBool(db.Database(), "TESTER", "KAV", "IMPORT", "SidloDoProvozu", true);
    TDS2012_prod sDb(QString(), db.Database(), QString());
    TDS2012_prod bezDb(QString(), nullptr, QString());
    TDS2012Subjekt o;
    o.partnerIndex = 4;
    o.subjekt.uNazev1 = "x";
    // The base slot; the form's own needs a bound file.
    EXPECT_TRUE(bezDb.TDS2012::Import2MemTable(o));
    EXPECT_EQ(ExceptionText([&] { bezDb.Import2MemTable(o); }), "Data nejsou připravena!");
    // The subject passed in comes back cleared: partnerIndex -1 and an empty name.
    EXPECT_EQ(o.partnerIndex, -1);
    EXPECT_EQ(o.subjekt.uNazev1, "");
    // Without a database the setting reads false; with the VUL database the base import reads the
    // stored true.
    EXPECT_FALSE(bezDb.SidloDoProvozu());
    EXPECT_TRUE(sDb.TDS2012::Import2MemTable(o));
    EXPECT_TRUE(sDb.SidloDoProvozu());
    // Setting no database keeps the connection but reports no kind.
    sDb.SetDatabase(nullptr);
    EXPECT_EQ(sDb.Database(), db.Database());
    EXPECT_EQ(sDb.DatabaseType(), dbtUnknown);
    // The callbacks are global, so they are cleared to keep later tests free of this user and
    // program code.
    ClearGehCallbacks();
}

} // namespace
