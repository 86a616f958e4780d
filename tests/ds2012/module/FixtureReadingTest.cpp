// Report files of several years read in the 2012-era reader's order, without a database:
// establishment, parameters, seat (when the establishment is not the seat), every balance
// row and the year. What each file gives is checked against a table of its values.
#include "ds2012/module/uDS2012_av.h"
#include "ds2012/module/uDS2012_el.h"
#include "ds2012/module/uDS2012_prod.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Builds a path under the fixture root's ds2012 folder; TRALVIN_TEST_FIXTURES must expand to a
// string literal, because it is joined to "/ds2012/" at compile time.
QString Fixture(const char* pName)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/ds2012/") + QLatin1String(pName);
}

QString Subjekt(const char* pKdo, const TSubjekt& s)
{
    // Each template fills its placeholders lowest first. The three chained single-value arg calls
    // take %1 to %3, and the nine-string call fills %4 to %9 in one pass. The second template is a
    // separate string, so its numbering starts again at %1. Both halves are concatenated into one
    // line, which Porovnej compares as a whole.
    return QStringLiteral("%1 id=%2 typ=%3 ico=%4 kodPro=%5 icz=%6 icp=%7 intIcp=%8 nazev=%9")
               .arg(QLatin1String(pKdo))
               .arg(s.uIdSub)
               .arg(s.uTypSub)
               .arg(s.uICO)
               .arg(s.uKodPro, s.uIcz, s.uIcp, s.uInterniIcp, s.uNazev1) +
           QStringLiteral(" nuts5=%1 obec=%2 ulice=%3 psc=%4 stat=%5 okec=%6")
               .arg(s.uNUTS5, s.uObec, s.uUlice, s.uPSC, s.uKodStat, s.uKodOkec);
}

QString Parametry(const TDS2012SubParams& p)
{
    // Prefix and number share one field separated by a space, so an empty pair prints two spaces.
    // In the 2016 vehicle fixture, empty tel parts give "tel=  mobil=...". The four flags come
    // after the nine strings, in the second template.
    return QStringLiteral("params vyplnil=%1 %2 email=%3 tel=%4 %5 mobil=%6 %7 typ=%8 pid=%9")
               .arg(p.supVyplnilJmeno, p.supVyplnilPrijmeni, p.supEmail, p.supTelPred, p.supTelefon, p.supMobilPred,
                    p.supMobil, p.supTypHlaseni, p.supPID) +
           QStringLiteral(" nulove=%1 zapoj=%2 komunal=%3 puvodci=%4")
               .arg(p.supNuloveHlaseni)
               .arg(p.supZapojDoSystemu)
               .arg(p.supObecKomunal)
               .arg(p.supList5Puvodci);
}

QString Odpad(const TDS2012Odpad& o)
{
    // The waste code follows sub=%1 with no label of its own. The partner index is the only
    // numeric value in the second half.
    return QStringLiteral("odpad sub=%1 %2 ktg=%3 nakl=%4 plus=%5 minus=%6 upres=%7 znacka=%8 pocet=%9")
               .arg(o.idSub)
               .arg(o.kodOdp, o.ktg, o.kodNakl)
               .arg(o.mnPlus)
               .arg(o.mnMinus)
               .arg(o.upres, o.znackaAuta, o.vrakPocet) +
           QStringLiteral(" druh=%1 osv=%2 partner=%3").arg(o.vrakDruh, o.osvedceni).arg(o.partnerIndex);
}

// Runs the production reader as the import would, then prints every value it hands on, one string
// per call. The result's order is part of what is checked.
QStringList CtiProd(const char* pName)
{
    TDS2012_prod prod(Fixture(pName), nullptr, QString());
    // EXPECT rather than ASSERT, so a failed import still returns the lines it has. The mismatch
    // then shows in Porovnej.
    EXPECT_TRUE(prod.Import2Object());
    QStringList out;
    // Kept because its uIdSub is passed as the subject id to every balance row. In the fixtures
    // that id is 1, and the seat's is 2.
    const TSubjekt provoz = prod.GetSubjektFromOhlasovatel(subProvoz);
    out << Subjekt("provoz", provoz);
    out << Parametry(prod.GetSubParamsFromOhlasovatel());
    // The production reader always prints the seat, even where the establishment is the seat.
    // CtiAv and CtiEl do not.
    out << Subjekt("sidlo", prod.GetSubjektFromOhlasovatel(subSidlo));
    auto* odpady = prod.Xml_F_ODP_PROD->Get_Sekce2()->Get_OdpadSeq();
    for (int i = 0; i < odpady->Count(); ++i) {
        auto* odpad = odpady->Get_Item(i);
        // One line per balance row, each with its parent waste's catalogue code, name and
        // category. In the 2022 fixture, waste 150101 with two balance rows gives two lines with
        // partners 1 and 3.
        for (int b = 0; b < odpad->Get_BilanceSeq()->Count(); ++b)
            out << Odpad(prod.GetOdpadFromOdpadSeq(provoz.uIdSub, odpad->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                                                   odpad->Get_KatalogoveCisloOdpadu()->Get_Nazev(),
                                                   odpad->Get_KategorieOdpaduVyberVycet(),
                                                   odpad->Get_BilanceSeq()->Get_Item(b)));
    }
    // Printed last. doplnene is empty for a regular report, as in "rok=2015 doplnene=".
    out << QStringLiteral("rok=%1 doplnene=%2").arg(prod.GetRokHlaseni()).arg(prod.DoplneneHlaseniCislo());
    return out;
}

QStringList CtiAv(const char* pName)
{
    // The vehicle reader is given two empty vehicle-detail lists besides the path.
    TDS2012_av av(Fixture(pName), nullptr, QString(), TVrakyList4Udaje(), TVrakyList5Udaje());
    EXPECT_TRUE(av.Import2Object());
    QStringList out;
    const TSubjekt provoz = av.GetSubjektFromOhlasovatel(subProvoz);
    out << Subjekt("provoz", provoz);
    out << Parametry(av.GetSubParamsFromOhlasovatel());
    // Compares with the literal text "0", so an empty kodPro still reads the seat. In every
    // fixture it is the seat's own record that carries kodPro=0.
    if (provoz.uKodPro != QLatin1String("0"))
        out << Subjekt("sidlo", av.GetSubjektFromOhlasovatel(subSidlo));
    auto* sekce2 = av.Xml_F_ODP_PROD_AV->Get_Sekce2();
    // List 2 rows also pass the vehicle brand, which appears as znacka, e.g. znacka=Škoda
    // pocet=14.
    for (int i = 0; i < sekce2->Get_OdpadList2Seq()->Count(); ++i) {
        auto* odpad = sekce2->Get_OdpadList2Seq()->Get_Item(i);
        for (int b = 0; b < odpad->Get_BilanceSeq()->Count(); ++b)
            out << Odpad(av.GetOdpadFromOdpad2Seq(provoz.uIdSub, odpad->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                                                  odpad->Get_KatalogoveCisloOdpadu()->Get_Nazev(),
                                                  odpad->Get_KategorieOdpaduVyberVycet(),
                                                  odpad->Get_TovarniZnackaAutovraku(),
                                                  odpad->Get_BilanceSeq()->Get_Item(b)));
    }
    // All list 3 rows are printed after all list 2 rows, whatever their order in the file. No
    // brand is passed for them, so znacka stays empty.
    for (int i = 0; i < sekce2->Get_OdpadList3Seq()->Count(); ++i) {
        auto* odpad = sekce2->Get_OdpadList3Seq()->Get_Item(i);
        for (int b = 0; b < odpad->Get_BilanceSeq()->Count(); ++b)
            out << Odpad(av.GetOdpadFromOdpad3Seq(provoz.uIdSub, odpad->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                                                  odpad->Get_KatalogoveCisloOdpadu()->Get_Nazev(),
                                                  odpad->Get_KategorieOdpaduVyberVycet(),
                                                  odpad->Get_BilanceSeq()->Get_Item(b)));
    }
    out << QStringLiteral("rok=%1 doplnene=%2").arg(av.GetRokHlaseni()).arg(av.DoplneneHlaseniCislo());
    return out;
}

// The electrical-equipment report in the reader's order: establishment, parameters, seat
// (when the establishment is not the seat), the partners, every balance line with its
// group, the year. Its fixtures lie with the other 2012-era files.
QStringList CtiEl(const char* pName)
{
    TDS2012_el el(QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/") + QLatin1String(pName), nullptr, QString());
    EXPECT_TRUE(el.Import2Object());
    QStringList out;
    const TSubjekt provoz = el.GetSubjektFromOhlasovatel(subProvoz);
    out << Subjekt("provoz", provoz);
    out << Parametry(el.GetSubParamsFromOhlasovatel());
    if (provoz.uKodPro != QLatin1String("0"))
        out << Subjekt("sidlo", el.GetSubjektFromOhlasovatel(subSidlo));
    auto* sekce2 = el.Xml_F_ODP_PROD_EL->Get_Sekce2();
    // Partners are printed before any balance line. Each is converted with its own index, which
    // the result carries as partnerIndex.
    for (int i = 0; i < sekce2->Get_PartnerSeq()->Count(); ++i) {
        auto* p = sekce2->Get_PartnerSeq()->Get_Item(i);
        const TDS2012Subjekt partner = el.GetSubjektFromPartner(p->Get_Partner(), p->Get_PartnerIndex());
        // In the 2016 fixture every partner prints id=0, while index runs 1 to 5 as in the file.
        out << Subjekt("partner", partner.subjekt) + QStringLiteral(" index=%1").arg(partner.partnerIndex);
    }
    for (int i = 0; i < sekce2->Get_OdpadSeq()->Count(); ++i) {
        auto* odpad = sekce2->Get_OdpadSeq()->Get_Item(i);
        for (int b = 0; b < odpad->Get_BilanceSeq()->Count(); ++b) {
            // Unlike the other readers, this one also receives the group designation. It comes
            // back in elSkupina, e.g. skupina=1 for 200135 and skupina=2 for 200136.
            const TDS2012Odpad o = el.GetOdpadFromOdpadSeq(
                provoz.uIdSub, odpad->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                odpad->Get_KatalogoveCisloOdpadu()->Get_Nazev(), odpad->Get_KategorieOdpaduVyberVycet(),
                odpad->Get_OznaceniSkupiny(), odpad->Get_BilanceSeq()->Get_Item(b));
            out << Odpad(o) + QStringLiteral(" skupina=%1").arg(o.elSkupina);
        }
    }
    // The electrical report also ends with year and supplementary number, e.g. "rok=2016
    // doplnene=EL-2016-000321".
    out << QStringLiteral("rok=%1 doplnene=%2").arg(el.GetRokHlaseni()).arg(el.DoplneneHlaseniCislo());
    return out;
}

void Porovnej(const QStringList& pSkutecne, const QStringList& pOcekavane)
{
    // On a count mismatch, ASSERT returns from this helper only and dumps the whole actual list,
    // one string per line. The lines are then not compared, since an index-by-index diff would be
    // misaligned.
    ASSERT_EQ(pSkutecne.size(), pOcekavane.size()) << pSkutecne.join('\n').toStdString();
    for (int i = 0; i < pSkutecne.size(); ++i)
        EXPECT_EQ(pSkutecne[i], pOcekavane[i]) << "line " << i;
}

TEST(FixtureReading, Production2015WithPlainTextIcp)
{
    // Here the establishment has an ICP but no ICZ, and kodPro takes the ICP, 1006543219. In the
    // 2022 fixture it takes the ICZ, CZJ00412.
    Porovnej(CtiProd("F_ODP_PROD_2015_icp_text.xml"),
             {
                 "provoz id=1 typ=F ico=48529851 kodPro=1006543219 icz= icp=1006543219 intIcp= nazev=Pekárna Křoví – výrobna nuts5=585521 obec=Křoví ulice= 112 psc=594 51 stat= okec=10710",
                 "params vyplnil=Marie Nováčková email=ucetni@pekarna-krovi.cz tel=+420 566 521 770 mobil=  typ=20_383/2001 pid= nulove=0 zapoj=0 komunal=0 puvodci=",
                 "sidlo id=2 typ=F ico=48529851 kodPro=0 icz= icp=1006543219 intIcp= nazev=Pekárna Křoví, družstvo nuts5=596973 obec=Velké Meziříčí ulice=Náměstí 79/3 psc=594 01 stat= okec=10710",
                 "odpad sub=1 020304 ktg=O nakl=AN3 plus=8.4 minus=0 upres=Suroviny nevhodné ke spotřebě nebo zpracování znacka= pocet= druh= osv= partner=1",
                 "odpad sub=1 150101 ktg=O nakl=AN3 plus=2.15 minus=0 upres=Papírové a lepenkové obaly znacka= pocet= druh= osv= partner=2",
                 "rok=2015 doplnene=",
             });
}

TEST(FixtureReading, Production2022)
{
    // A supplementary 2022 report. The ICZ is copied to the seat's icz too, and the seat's address
    // fields are all empty.
    Porovnej(CtiProd("F_ODP_PROD_2022.xml"),
             {
                 "provoz id=1 typ=F ico=25478963 kodPro=CZJ00412 icz=CZJ00412 icp= intIcp= nazev=Provozovna Žďár – Průmyslová nuts5=595209 obec=Žďár nad Sázavou ulice=Průmyslová 2188/2188/4a psc=591 01 stat= okec=38110",
                 "params vyplnil=Lucie Šťastná email=lucie.stastna@odpady-zdar.cz tel=+420 566 625 111 mobil=+420 737 123 456 typ=20_383/2001 pid=MZPRXA1B2C3D nulove=0 zapoj=1 komunal=1 puvodci=21450",
                 "sidlo id=2 typ=F ico=25478963 kodPro=0 icz=CZJ00412 icp= intIcp= nazev=Odpady Žďár s.r.o. nuts5= obec= ulice= psc= stat= okec=38110",
                 "odpad sub=1 150101 ktg=O nakl=AN3 plus=12.5 minus=2.25 upres=Papírové a lepenkové obaly znacka= pocet= druh= osv=OSV-2015/117 partner=1",
                 "odpad sub=1 150101 ktg=O nakl=BN30 plus=0.73 minus=0 upres=Papírové a lepenkové obaly znacka= pocet= druh= osv=OSV-2018/0042 partner=3",
                 "odpad sub=1 160601 ktg=N nakl=AN5 plus=1.12 minus=1.12 upres=Olověné akumulátory znacka= pocet= druh= osv=OSV-2014/9 partner=5",
                 "rok=2022 doplnene=OH-2022-004711",
             });
}

TEST(FixtureReading, Vehicles2016WithLegacyIcp)
{
    // The seat keeps an empty icp while the establishment has 1006543219. The list 3 rows carry
    // minus quantities only, e.g. minus=8.25 for 160106.
    Porovnej(CtiAv("F_ODP_PROD_AV_2016_icp.xml"),
             {
                 "provoz id=1 typ=F ico=12345 kodPro=1006543219 icz= icp=1006543219 intIcp= nazev=Vrakoviště Horní Ves nuts5=500054 obec=Praha 1 ulice= psc=11000 stat= okec=38320",
                 "params vyplnil=Petr Kos email=kos@vrakoviste.cz tel=  mobil=+420 603111222 typ=4_352/2008 pid= nulove=0 zapoj=0 komunal=0 puvodci=",
                 "sidlo id=2 typ=F ico=12345 kodPro=0 icz= icp= intIcp= nazev=Autovrakoviště Horní Ves s.r.o. nuts5=586846 obec=Jihlava ulice=Dlouhá 123/5a psc=58601 stat= okec=38320",
                 "odpad sub=1 160104 ktg=N nakl=BN30 plus=12.5 minus=0 upres=Autovraky znacka=Škoda pocet=14 druh=V osv=OSV-2015-00000000000 partner=1",
                 "odpad sub=1 160104 ktg=N nakl=BN30 plus=0.9 minus=0 upres=Autovraky znacka=WARTBURGX pocet=1 druh=V osv= partner=1",
                 "odpad sub=1 160106 ktg=O nakl=AN3 plus=0 minus=8.25 upres=karoserie znacka= pocet= druh=O osv=0001/0002/O partner=2",
                 "odpad sub=1 160103 ktg=O nakl=AN3 plus=0 minus=1.75 upres=Pneumatiky znacka= pocet= druh= osv= partner=2",
                 "rok=2016 doplnene=AV-2016/77",
             });
}

TEST(FixtureReading, Vehicles2022)
{
    // Unlike the production 2022 case, the seat's icz is empty here although the establishment has
    // CZJ00735. Three list 2 rows of 160104 differ by brand, partner and direction.
    Porovnej(CtiAv("F_ODP_PROD_AV_2022.xml"),
             {
                 "provoz id=1 typ=F ico=25478963 kodPro=CZJ00735 icz=CZJ00735 icp= intIcp= nazev=Autovrakoviště Velké Meziříčí nuts5=595209 obec=Žďár nad Sázavou ulice=Průmyslová 2188/2188/4a psc=591 01 stat= okec=38110",
                 "params vyplnil=Lucie Šťastná email=lucie.stastna@odpady-zdar.cz tel=+420 566 625 111 mobil=+420 737 123 456 typ=4_352/2008 pid=MZPRXB9F4E21 nulove=0 zapoj=0 komunal=0 puvodci=",
                 "sidlo id=2 typ=F ico=25478963 kodPro=0 icz= icp= intIcp= nazev=Odpady Žďár s.r.o. nuts5= obec= ulice= psc= stat= okec=38110",
                 "odpad sub=1 160104 ktg=N nakl=BN30 plus=42.35 minus=0 upres=Autovraky znacka=ŠKODA pocet=47 druh=V osv=AV-2015/2201 partner=3",
                 "odpad sub=1 160104 ktg=N nakl=AN3 plus=0 minus=5.1 upres=Autovraky znacka=ŠKODA pocet=6 druh=V osv=AV-2022/0099 partner=1",
                 "odpad sub=1 160104 ktg=N nakl=BN30 plus=3.8 minus=0 upres=Autovraky znacka=Tatra pocet=1 druh=V osv= partner=2",
                 "odpad sub=1 160601 ktg=N nakl=AN5 plus=0 minus=0.82 upres=Olověné akumulátory znacka= pocet= druh= osv=AK-2015/12 partner=5",
                 "odpad sub=1 160103 ktg=O nakl=AN3 plus=0 minus=2.4 upres=Pneumatiky znacka= pocet= druh= osv= partner=4",
                 "rok=2022 doplnene=OH-2022-004711",
             });
}

// The five partners each have a different typ letter. Only the last has no address in the country,
// giving stat=DE and nuts5=000000.
TEST(FixtureReading, ElectricalEquipment2016)
{
    // The establishment's ICZ is the text of "icz" (a 2016 file) and its address has only
    // the "iczujKod" pair; of two certificates the older one counts, cut to 20 characters.
    Porovnej(CtiEl("F_ODP_PROD_EL.xml"),
             {
                 "provoz id=1 typ=F ico=2547896 kodPro=CZJ00777 icz=CZJ00777 icp= intIcp= nazev=Dílna zpětného odběru Bystřice nuts5=595462 obec=Bystřice nad Pernštejnem ulice=Nádražní 1120 psc=59301 stat= okec=38320",
                 "params vyplnil=Tomáš Holý email=holy@elektrorecykl.cz tel=00420 566 550 100 mobil= 604 111 222 typ=8_352/2005 pid=MZPR123ABC nulove=0 zapoj=0 komunal=0 puvodci=",
                 "sidlo id=2 typ=F ico=2547896 kodPro=0 icz=CZJ00777 icp= intIcp= nazev=Elektro Recykl Vysočina s.r.o. nuts5=596973 obec=Velké Meziříčí ulice=Náměstí 79/3 psc=59401 stat= okec=38320",
                 "partner id=0 typ=F ico=46347534 kodPro=CZJ00585 icz=CZJ00585 icp= intIcp= nazev=Technické služby Třebíč, s.r.o. nuts5=590266 obec=Třebíč ulice=Hrotovická 1146 psc=67401 stat= okec= index=1",
                 "partner id=0 typ=X ico=0 kodPro=0 icz= icp= intIcp= nazev=Sběrný dvůr Nové Město nuts5=596230 obec=Nové Město na Moravě ulice=Žďárská 1422 psc=59231 stat=CZ okec= index=2",
                 "partner id=0 typ=B ico=0 kodPro=0 icz= icp= intIcp= nazev=Občané obce Žďár nad Sázavou nuts5=595209 obec=Žďár nad Sázavou ulice= psc= stat= okec= index=3",
                 "partner id=0 typ=M ico=295841 kodPro=CZJ00999 icz=CZJ00999 icp= intIcp= nazev=Město Žďár nad Sázavou nuts5=595209 obec=Žďár nad Sázavou ulice=Žižkova 227 psc=59131 stat= okec= index=4",
                 "partner id=0 typ=Z ico=0 kodPro=0 icz= icp= intIcp= nazev=Spolková republika Německo nuts5=000000 obec= ulice= psc= stat=DE okec= index=5",
                 "odpad sub=1 200135 ktg=N nakl=BN30 plus=1.25 minus=0 upres=chladničky znacka= pocet= druh= osv=2015/0042/O-a-velmi- partner=3 skupina=1",
                 "odpad sub=1 200135 ktg=N nakl=AN5 plus=0 minus=0.75 upres=chladničky znacka= pocet= druh= osv= partner=5 skupina=1",
                 "odpad sub=1 200136 ktg=N nakl=AN3 plus=3.5 minus=0 upres=drobné spotřebiče znacka= pocet= druh= osv=2018/0099/N partner=1 skupina=2",
                 "odpad sub=1 200136 ktg=N nakl=AN3 plus=0.5 minus=0 upres=drobné spotřebiče znacka= pocet= druh= osv= partner=2 skupina=2",
                 "odpad sub=1 200136 ktg=N nakl=AN3 plus=2 minus=0 upres=drobné spotřebiče znacka= pocet= druh= osv= partner=4 skupina=2",
                 "rok=2016 doplnene=EL-2016-000321",
             });
}

} // namespace
