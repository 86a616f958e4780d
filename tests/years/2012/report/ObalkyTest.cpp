// The 2008-2011 envelopes: the hostile archive, the header repair, each envelope kind with
// its text files through preparation and import into the working tables, and the messages
// of a broken or unsupported envelope.
#include "Obalky2012.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/ui/ShellService.h"
#include "years/2012/report/DAzip.h"
#include "years/2012/report/uCiselniky2012.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

using M = QMap<QString, QString>;

// Builds one line of the company text file by laying the values into the fields of cTxtDefFirma;
// street, town, ORP and count are fixed, so the rows differ only in code, municipality,
// establishment, type, name and postcode.
QString Firma(const QString& pKod, const QString& pZuj, const QString& pPro, const QString& pTyp,
              const QString& pNazev, const QString& pPsc = QStringLiteral("39301"))
{
    return Radek(cTxtDefFirma, M{{"FIR_KOD", pKod}, {"FIR_ZUJ", pZuj}, {"FIR_PRO", pPro}, {"FIR_TYP", pTyp},
                                 {"FIR_NAZEV", pNazev}, {"FIR_ULICE", "Hlavní 1"}, {"FIR_OBEC", "Obec"},
                                 {"FIR_PSC", pPsc}, {"FIR_ORP", "6203"}, {"FIR_POCET", "2"}});
}

// Builds one waste line of the 2011 production file, always for the reporter 25478963; the
// partner's municipality is written only when a partner code is given, and pVrak lands in
// ODP_VRKKTG.
QString Odpad(const QString& pKod, const QString& pKtg, const QString& pMnozstvi, const QString& pNakl,
              const QString& pPartner = {}, const QString& pPartnerPro = {}, const QString& pUpres = {},
              const QString& pVrak = {}, const QString& pPartnerZuj = QStringLiteral("582786"))
{
    return Radek(cTxtDefOdpad, M{{"ODP_EVIDKOD", "25478963"}, {"ODP_EVIDZUJ", "582786"}, {"ODP_EVIDPRO", "1234"},
                                 {"ODP_ROK", "2011"}, {"ODP_KOD", pKod}, {"ODP_KTG", pKtg}, {"ODP_MNPLUS", pMnozstvi},
                                 {"ODP_ZPNAKL", pNakl}, {"ODP_VRKKTG", pVrak}, {"ODP_UPRES", pUpres},
                                 {"ODP_PARTKOD", pPartner}, {"ODP_PARTZUJ", pPartner.isEmpty() ? QString() : pPartnerZuj},
                                 {"ODP_PARTPRO", pPartnerPro}});
}

// The company file of the production envelope: the establishment before its seat in the
// file, and one partner of each kind.
QStringList FirmyProdukce()
{
    // Rows with FIR_PRO 0 are seats; the establishment 1234 comes before its seat, X1 with 77 is a
    // partner without IČ, and only the last partner has postcode 60200, so its text stands out.
    return {Firma("25478963", "582786", "1234", "1", "Výrobna"),
            Firma("25478963", "582786", "0", "1", "Firma a.s."),
            Firma("00000000", "582786", "0", "0", "Občan"),
            Firma("DE", "", "0", "2", "Müller GmbH"),
            Firma("582786", "582786", "0", "3", "Občané"),
            Firma("X1", "582786", "77", "5", "Spolek bez IČ"),
            Firma("44444444", "582786", "0", "4", "Obec Brno"),
            Firma("11111111", "582786", "0", "1", "Odběratel s.r.o.", "60200")};
}

// Only entries whose base name is an expected text file are written, in small letters and without
// their folders: FIRMA.TXT and podslozka/Sklad.TXT become firma.txt and sklad.txt. Entries with ..
// or an absolute path, the kaly.txt entry flagged true and the unexpected spust.sh are passed
// over, and without a box.
TEST(DAzip, TakesOnlyTheExpectedFilesFlat)
{
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    QTemporaryDir dir;
    const QString cil = dir.filePath(QStringLiteral("cil"));
    QDir().mkpath(cil);
    const QString archiv = dir.filePath(QStringLiteral("a.zip"));
    QFile f(archiv);
    f.open(QIODevice::WriteOnly);
    // The order matters: FIRMA.TXT precedes the second firma.txt, so the content read below shows
    // which entry of a name is kept.
    f.write(ZipArchiv({{"../firma.txt", "ven"},
                       {"/tmp/odpad.txt", "absolutni"},
                       {"kaly.txt", "/etc/passwd", true},
                       {"FIRMA.TXT", "firma"},
                       {"podslozka/Sklad.TXT", "sklad"},
                       {"firma.txt", "druha firma"},
                       {"spust.sh", "rm -rf /"}}));
    f.close();
    ASSERT_TRUE(TDAZip::p_UnZip(archiv, cil));
    EXPECT_TRUE(zpravy.calls.empty());
    // QDir::System also lists links and special files, so nothing extra can hide from the check.
    EXPECT_EQ(QDir(cil).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList({"firma.txt", "sklad.txt"}));
    QFile firma(cil + "/firma.txt");
    firma.open(QIODevice::ReadOnly);
    EXPECT_EQ(firma.readAll(), "firma"); // the first entry of a name counts
    // Extracted files carry no execute bit for owner or others.
    EXPECT_FALSE(QFileInfo(cil + "/firma.txt").permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeOther));
    // Nothing lands in the parent of the target folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("firma.txt")));
}

// The two caps of TLimity bound one file's unpacked size and the running total: 100000 bytes break
// 4096 on their own, while two files of 4000 each stay under 4096 but reach 8000 against 6000 at
// the second one, odpad.txt.
TEST(DAzip, CapsStopAnArchiveThatInflatesTooFar)
{
    struct Case
    {
        TDAZip::TLimity limity;
        QList<TZipPolozka> polozky;
        const char* detail;
    } cases[] = {
        {{4096, 1 << 20}, {{"odpad.txt", QByteArray(100000, 'a')}},
         "Soubor odpad.txt v archivu přesahuje povolenou velikost rozbalených dat."},
        {{4096, 6000}, {{"firma.txt", QByteArray(4000, 'a')}, {"odpad.txt", QByteArray(4000, 'b')}},
         "Soubor odpad.txt v archivu přesahuje povolenou velikost rozbalených dat."},
    };
    for (const Case& c : cases) {
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        // SetLimity returns the caps it replaces; they are put back before the ASSERT below, so a
        // failing case cannot leave the small caps for other tests.
        const TDAZip::TLimity stare = TDAZip::SetLimity(c.limity);
        QTemporaryDir dir;
        const QString archiv = dir.filePath(QStringLiteral("a.zip"));
        QFile f(archiv);
        f.open(QIODevice::WriteOnly);
        f.write(ZipArchiv(c.polozky));
        f.close();
        EXPECT_FALSE(TDAZip::p_UnZip(archiv, dir.path()));
        TDAZip::SetLimity(stare);
        ASSERT_EQ(zpravy.calls.size(), 1u);
        EXPECT_EQ(zpravy.calls[0].caption, QString::fromUtf8("Chyba!"));
        EXPECT_EQ(zpravy.calls[0].text,
                  QString::fromUtf8("Chyba při rozbalování souborů!\r\n\r\n") + QString::fromUtf8(c.detail));
        // The file that broke a cap is not left behind, even partly written.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("odpad.txt")));
    }
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    // A missing archive yields the same box, its detail naming the path.
    EXPECT_FALSE(TDAZip::p_UnZip(QStringLiteral("/neni/a.zip"), QStringLiteral("/tmp")));
    ASSERT_EQ(zpravy.calls.size(), 1u);
    EXPECT_EQ(zpravy.calls[0].text, QString::fromUtf8("Chyba při rozbalování souborů!\r\n\r\nNenalezen soubor archivu /neni/a.zip"));
}

// The bare & of the first two lines are escaped, &x included since it is no full reference, while
// &amp;, &#38; and &#x26; stay; the third line's & is left alone, and the high byte passes through
// unchanged.
TEST(Obalka, AmpersandRepairEscapesOnlyBareAmpersandsOfTheHeader)
{
    const QByteArray vstup = "<popis mzp_jmeno=\"A & B &amp; C &#38; &#x26; &x\" n=\"\xE8\">\n"
                             "<obsah> & \n"
                             "AB&CD\n";
    EXPECT_EQ(TCteckaHlaseni2012::p_OpravAmpersandy(vstup),
              QByteArray("<popis mzp_jmeno=\"A &amp; B &amp; C &#38; &#x26; &amp;x\" n=\"\xE8\">\n"
                         "<obsah> &amp; \n"
                         "AB&CD\n"));
}

// A plain subclass, giving the envelope tests their own suite name on the shared fixture.
class Obalky : public Ctecka2012Test
{
};

TEST_F(Obalky, ProductionEnvelope2011IntoTheTables)
{
    // A catalogue of the test's own: the code 999999 is not in it.
    TKatalogOdpaduScope katalog({{"170101", "O", "Beton"}, {"160104", "N", "Autovraky"},
                                 {"200399", "O", "Komunální odpady jinak blíže neurčené"},
                                 {"150101", "O", "Papírové a lepenkové obaly"}});
    // The default locale is English while the envelope is prepared and read, so the quantities 1.5
    // and 2,25 must be read whatever the locale's decimal sign; stary brings the old default back
    // after the load.
    const QLocale stary;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The partners cover every kind: 00000000 prints as a citizen without IČO, DE as the country
    // name and code, the municipality code 582786 as its citizens, X1 with its establishment 77
    // after the code, and companies as code, name, street, town, postcode, ORP and municipality.
    const QStringList odpady = {
        Odpad("170101", "O", "1.5", "AN3", "00000000", "0"),
        Odpad("170101", "O", "2,25", "A00"),
        Odpad("160104", "O", "3", "A00"),
        Odpad("200399", "O", "4", "BN30", "DE", "0", "směs", {}, {}),
        Odpad("999999", "O", "5", "AN2", "582786", "0"),
        Odpad("150101", "O", "6", "AN7", "X1", "77"),
        Odpad("150101", "O", "7", "AN8", "44444444", "0"),
        Odpad("150101", "O", "8", "AN10", "11111111", "0"),
    };
    const QString kal = Radek(cTxtDefKal, M{{"KAL_FIRKOD", "25478963"}, {"KAL_ROK", "2011"}, {"KAL_PH", "5,25"},
                                            {"KAL_SUSINA", "1.5"}, {"KAL_ENTMIN", "12"}});
    const QString skladka = Radek(cTxtDefSkladkaObalka, M{{"SKA_IDENT", "SKL1"}, {"SKA_FIRKOD", "25478963"},
                                                          {"SKA_KAPVOLN1", "12345"}, {"SKA_DATZNOVA", "5.3.2010"}});
    const QByteArray zip = ZipArchiv({{"FIRMA.TXT", TextSoubor(FirmyProdukce())}, {"odpad.txt", TextSoubor(odpady)},
                                      {"kaly.txt", TextSoubor({kal})}, {"skladka.txt", TextSoubor({skladka})}});
    TOdesilatel2011 o;
    o.Provoz = QStringLiteral("1234");
    bool ok = false;
    auto c = Priprav(Zapis("obalka.xml", Obalka2011(o, zip).toUtf8()), ok);
    ASSERT_TRUE(ok) << Zpravy().join("\n").toStdString();
    EXPECT_EQ(c->MzpVerze(), MZP_ODPADY_2011_A_S);
    EXPECT_EQ(QFileInfo(c->FileZip()).fileName(), "obalka.zip"); // never the envelope's "../../hlaseni.zip"
    ASSERT_TRUE(c->p_NactiData());
    QLocale::setDefault(stary);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join("\n").toStdString();

    // the registered seats first, whatever the order of the file
    EXPECT_EQ(Radky(c->Tabulka(tblFirma), {"FIR_KOD", "FIR_PRO"}),
              QStringList({"25478963|0", "00000000|0", "DE|0", "582786|0", "44444444|0", "11111111|0",
                           "25478963|1234", "X1|77"}));
    // Rows are sorted by waste code and then by handling code as text, so AN10 precedes AN7, and
    // ODP_PORADI numbers only the first row of each code. A quantity goes to ODP_MNPLUS when its
    // handling code counts as plus (A00, BN30) and to ODP_MNMINUS otherwise (AN3 with 1.5 shows as
    // 1,5). ODP_KTG joins the catalogue category with a differing file one, 160104 as N/O. ODP_TXT
    // adds ODP_UPRES after a slash, and 999999, absent from the catalogue, gets no text.
    EXPECT_EQ(Radky(c->Tabulka(tblOdpad), {"ODP_PORADI", "ODP_KOD", "ODP_KTG", "ODP_MNPLUS", "ODP_MNMINUS",
                                           "ODP_ZPNAKL", "ODP_TXT", "ODP_PARTTXT"}),
              QStringList({
                  QString::fromUtf8("1|150101|O||8|AN10|Papírové a lepenkové obaly|11111111, Odběratel s.r.o., "
                                    "Hlavní 1, Obec, 60200, 6203, 582786"),
                  QString::fromUtf8("|150101|O||6|AN7|Papírové a lepenkové obaly|X1, 77, Spolek bez IČ, Hlavní 1, "
                                    "Obec, 39301, 6203, 582786"),
                  QString::fromUtf8("|150101|O||7|AN8|Papírové a lepenkové obaly|44444444, Obec Brno, Hlavní 1, Obec, "
                                    "39301, 6203, 582786"),
                  QString::fromUtf8("2|160104|N/O|3||A00|Autovraky|"),
                  QString::fromUtf8("3|170101|O|2,25||A00|Beton|"),
                  QString::fromUtf8("|170101|O||1,5|AN3|Beton|Občan bez IČO"),
                  QString::fromUtf8("4|200399|O|4||BN30|Komunální odpady jinak blíže neurčené / směs|Německo, DE"),
                  QString::fromUtf8("5|999999|O||5|AN2||Občané obce Brno (IČZÚJ: 582786)"),
              }));
    // Both 5,25 and 1.5 come out with a comma, so either decimal sign is read from the text file.
    EXPECT_EQ(Radky(c->Tabulka(tblKal), {"KAL_PH", "KAL_SUSINA", "KAL_ENTMIN"}), QStringList({"5,25|1,5|12"}));
    // In the envelope the free capacity is a large integer column, whereas DS2012 files make it a
    // float.
    EXPECT_EQ(c->Tabulka(tblSkladka)->FieldByName("SKA_KAPVOLN1")->DataType(), ftLargeint);
    // The date 5.3.2010 is padded to 05.03.2010.
    EXPECT_EQ(Radky(c->Tabulka(tblSkladka), {"SKA_IDENT", "SKA_KAPVOLN1", "SKA_DATZNOVA"}),
              QStringList({"SKL1|12345|05.03.2010"}));

    EXPECT_EQ(c->ExportOhlasovatelIc(), "25478963");
    EXPECT_EQ(c->ExportRok(), "2011");
    EXPECT_EQ(c->Prijemce().Datum, "15.02.2012");
    EXPECT_EQ(c->Prijemce().Jmeno, QString::fromUtf8("Jana Malá"));
    EXPECT_EQ(c->Prijemce().Tel, "(+420)777123456");
    // 3210 differs from the 6203 of the company file, so this ORP comes from the envelope header.
    EXPECT_EQ(c->MzpOrpKodXmlHeader(), "3210");
    const TSestava2012 s = c->p_VyberSestavu();
    EXPECT_EQ(s.Report, "repOdpProd");
    ASSERT_EQ(s.Datasety.size(), 1u);
    EXPECT_EQ(s.Datasety[0], std::make_pair(QStringLiteral("frsetOdpProd"), int(tblOdpad)));
}

TEST_F(Obalky, FacilityEnvelope2010RepairedAndRead)
{
    const QString zarizeni = Radek(cTxtDefZarizeni, M{{"ZAR_IDENT", "ZAR0000001"}, {"ZAR_FIRKOD", "25478963"},
                                                      {"ZAR_FIRZUJ", "582786"}, {"ZAR_FIRPRO", "0"},
                                                      {"ZAR_MAJKOD", "4321"}, {"ZAR_DATPOVOL", "5.3.2010"},
                                                      {"ZAR_DATZAHAJ", "2010-03-06"}, {"ZAR_KAPACITA", "1,5"}});
    // Lines of povodpzar.txt are fixed-width: the ten-character facility ident ZAR0000001, the
    // six-digit code, the file's category letter, then optional text; the storage file below pads
    // SKD1 with six spaces to the same ten.
    const QStringList povolene = {QStringLiteral("ZAR0000001170101N"), QStringLiteral("ZAR0000001200399Ozbytky")};
    const QByteArray zip = ZipArchiv({{"firma.txt", TextSoubor({Firma("25478963", "582786", "0", "1", "Firma")})},
                                      {"zarizeni.txt", TextSoubor({zarizeni})},
                                      {"povodpzar.txt", TextSoubor(povolene)}});
    // A bare "&" in the header makes the file malformed until the repair pass.
    const QString xml = StaraObalka("f_tralvin_s", "2010", "MZP_ODPADY_2010_A_S",
                                    "mzp_datum=\"2010-03-05\" mzp_orp=\"6203\" mzp_jmeno=\"Novák & syn &amp; spol\"",
                                    {{"ODP-22-383-2001", "25478963", "582786", "0", "Zařízení A & B", "2010"}}, zip);
    bool ok = false;
    auto c = Priprav(Zapis("obalka.xml", xml.toUtf8()), ok);
    ASSERT_TRUE(ok) << Zpravy().join("\n").toStdString();
    EXPECT_EQ(c->MzpVerze(), MZP_ODPADY_2010_A_S);
    // After the repair the header reads as XML, so both the bare & and &amp; come back as a single
    // &.
    EXPECT_EQ(c->Prijemce().Jmeno, QString::fromUtf8("Novák & syn & spol"));
    EXPECT_EQ(c->Ohlasovatele().at(0).Nazev, QString::fromUtf8("Zařízení A & B"));
    // The ISO date 2010-03-05 of the header prints as 05.03.2010, and Zdroj takes mzp_orp.
    EXPECT_EQ(c->Prijemce().Datum, "05.03.2010");
    EXPECT_EQ(c->Prijemce().Zdroj, "6203");
    EXPECT_FALSE(c->Hlaseni().Radne);
    EXPECT_EQ(c->Hlaseni().EvidCis, "EC-77");
    ASSERT_TRUE(c->p_NactiData());
    // The owner code 4321 is padded to eight digits, and both the d.m.yyyy and the ISO start date
    // print as dd.mm.yyyy.
    EXPECT_EQ(Radky(c->Tabulka(tblZarizeni), {"ZAR_MAJKOD", "ZAR_DATPOVOL", "ZAR_DATZAHAJ", "ZAR_KAPACITA"}),
              QStringList({"00004321|05.03.2010|06.03.2010|1,5"}));
    // POZ_KTGTXT joins the catalogue category with a differing file one, 170101 as O/N, and keeps
    // a single letter when they agree; the trailing text follows the name after a slash.
    EXPECT_EQ(Radky(c->Tabulka(tblPovOdpZar), {"POZ_KOD", "POZ_KTG", "POZ_KTGTXT", "POZ_TXT"}),
              QStringList({"170101|N|O/N|Beton",
                           QString::fromUtf8("200399|O|O|Komunální odpady jinak blíže neurčené / zbytky")}));
    EXPECT_EQ(c->p_VyberSestavu().Report, "repOdpZar");
}

TEST_F(Obalky, StorageEnvelope2009KeepsItsDateAndTwoReportersShareTheFiles)
{
    const QString sklad = Radek(cTxtDefSklad, M{{"SKD_IDENT", "SKD1"}, {"SKD_FIRKOD", "25478963"},
                                                {"SKD_DATZAHAJ", "1.1.2005"}, {"SKD_KAPACITA", "12.5"}});
    const QByteArray zip = ZipArchiv({{"firma.txt", TextSoubor({Firma("25478963", "582786", "0", "1", "Firma"),
                                                                Firma("87654321", "582786", "0", "1", "Druhá")})},
                                      {"sklad.txt", TextSoubor({sklad})},
                                      {"povodpskd.txt", TextSoubor({QStringLiteral("SKD1      170101O")})}});
    // The second reporter's form code is in small letters and is still accepted.
    const QString xml = StaraObalka("f_tralvin_s", "2009", "MZP_ODPADY_2009_A_S",
                                    "mzp_datum=\"15.2.2010\" mzp_orp=\"6203\"",
                                    {{"ODP-24-383-2001", "25478963", "582786", "0", "Sklad A", "2009"},
                                     {"odp-24-383-2001", "87654321", "582786", "0", "Sklad B", "2009"}},
                                    zip);
    bool ok = false;
    auto c = Priprav(Zapis("obalka.xml", xml.toUtf8()), ok);
    ASSERT_TRUE(ok) << Zpravy().join("\n").toStdString();
    EXPECT_EQ(c->Prijemce().Datum, "15.2.2010"); // 2009 keeps the date as written
    ASSERT_TRUE(c->p_NactiData());
    EXPECT_EQ(Radky(c->Tabulka(tblSklad), {"SKD_IDENT", "SKD_DATZAHAJ", "SKD_KAPACITA"}),
              QStringList({"SKD1|01.01.2005|12,5"})); // each file once, not once per reporter
    EXPECT_EQ(Radky(c->Tabulka(tblPovOdpSkd), {"POZ_KOD", "POZ_KTGTXT"}), QStringList({"170101|O"}));
    EXPECT_EQ(c->ExportOhlasovatelIc(), "25478963"); // the first reporter names the output
    const TSestava2012 s = c->p_VyberSestavu();
    EXPECT_EQ(s.Report, "repOdpSkd");
    // The storage report's first dataset is frsetPovOdp over the permitted wastes of the storage.
    EXPECT_EQ(s.Datasety.at(0), std::make_pair(QStringLiteral("frsetPovOdp"), int(tblPovOdpSkd)));
}

// The 2008 envelope splits wastes by ODP_VRKKTG: rows marked V go to tblOdpadAv and are numbered
// there, and the rest stay in tblOdpad.
TEST_F(Obalky, VehicleEnvelope2008SplitsByTheVTest)
{
    const QStringList odpady = {Odpad("160104", "N", "1", "B00", "11111111", "0", "Škoda", "V"),
                                Odpad("160106", "O", "2", "BN30", "11111111", "0", "díly", "V"),
                                Odpad("170101", "O", "3", "A00")};
    const QByteArray zip = ZipArchiv({{"firma.txt", TextSoubor({Firma("25478963", "582786", "0", "1", "Vrakoviště"),
                                                                Firma("11111111", "582786", "0", "1", "Dodavatel")})},
                                      {"odpad.txt", TextSoubor(odpady)}});
    // An unreadable mzp_datum of x does not stop preparation.
    const QString xml = StaraObalka("f_tralvin_s", "2008", "MZP_ODPADY_2008_A", "mzp_datum=\"x\" mzp_orp=\"6203\"",
                                    {{"ODP-04-352-2008", "25478963", "582786", "0", "Vrakoviště", "2008"}}, zip);
    bool ok = false;
    auto c = Priprav(Zapis("obalka.xml", xml.toUtf8()), ok);
    ASSERT_TRUE(ok) << Zpravy().join("\n").toStdString();
    ASSERT_TRUE(c->p_NactiData());
    // Envelope quantities print as plain numbers, 1 and 2, not with the six decimals of DS2012
    // files.
    EXPECT_EQ(Radky(c->Tabulka(tblOdpadAv), {"ODP_PORADI", "ODP_KOD", "ODP_VRKKTG", "ODP_TXT", "ODP_MNPLUS"}),
              QStringList({QString::fromUtf8("1|160104|V|Škoda|1"), QString::fromUtf8("2|160106|V|díly|2")}));
    EXPECT_EQ(Radky(c->Tabulka(tblOdpad), {"ODP_KOD", "ODP_VRKKTG"}), QStringList({"170101|"}));
    const TSestava2012 s = c->p_VyberSestavu();
    EXPECT_EQ(s.Report, "repOdpProdAv");
    EXPECT_EQ(s.Datasety.size(), 2u);
}

TEST_F(Obalky, OldFormatQuestionUnknownVersionsAndMissingData)
{
    const QByteArray zip = ZipArchiv({{"firma.txt", TextSoubor({Firma("25478963", "582786", "0", "1", "F")})}});
    const QList<TOhlasovatelStary> prod = {{"F_ODP_PROD", "25478963", "582786", "0", "F", "2008"}};
    {
        // FZpravy.answers queues the reply of the question box; with this reply Priprav reports
        // failure.
        FZpravy.answers = {7};
        // ok starts true, so a false value can only come from Priprav.
        bool ok = true;
        // Passing pNevarovat false, this call gets the question as its only box.
        Priprav(Zapis("a.xml", StaraObalka("f_tralvin_s", "2008", "MZP_ODPADY_2008_A", "mzp_orp=\"1\"", prod, zip).toUtf8()),
                ok, false);
        EXPECT_FALSE(ok);
        EXPECT_EQ(Zpravy(), QStringList({QString::fromUtf8(
                                "Dotaz: Hlášení je ve starém formátu (verze: MZP_ODPADY_2008_A)!\r\n\r\nPřejete si pokračovat?")}));
        FZpravy.calls.clear();
    }
    struct Case
    {
        QString verze, popis;
        QByteArray archiv;
        QString zprava; // the one box expected; "%1" is the working folder
        bool pripraveno;
    } cases[] = {
        {"neznámý", "mzp_orp=\"1\"", zip,
         "Informace: Soubor pravděpodobně neodpovídá Datovému standardu MŽP pro odpady!", false},
        {"MZP_ODPADY_2099", "mzp_orp=\"1\"", zip,
         "Informace: Soubor pravděpodobně neodpovídá Datovému standardu MŽP pro odpady!", false},
        {"MZP_ODPADY_2009_A_S", "", zip,
         "Informace: Struktura vybraného souboru se neshoduje s datovým standardem MŽP (elektronická podoba ročního "
         "hlášení o odpadech) a proto jej nelze importovat.\r\nChybí ORP.",
         false},
        {"MZP_ODPADY_2009_A_S", "mzp_orp=\"1\"", {}, "Informace: Nelze zpracovat data!\r\nNebyl nalezen soubor '%1firma.txt'.",
         false},
    };
    // Unknown or future versions, a header without mzp_orp and an envelope with no archive each
    // give one box and a failed preparation.
    for (const Case& k : cases) {
        bool ok = true;
        auto c = Priprav(Zapis("b.xml", StaraObalka("f_tralvin_s", "2009", k.verze, k.popis, prod, k.archiv).toUtf8()), ok);
        EXPECT_EQ(ok, k.pripraveno) << k.verze.toStdString();
        // %1 becomes PathTmp(), which the message joins straight to firma.txt, so PathTmp() ends
        // with a separator.
        EXPECT_EQ(Zpravy(), QStringList({QString(k.zprava).replace("%1", c->PathTmp())})) << k.verze.toStdString();
        FZpravy.calls.clear();
    }
    // An unsupported report code ends the older reader; the DS2012 text takes the DS2012 road.
    bool ok = true;
    // A report code the older reader does not support ends preparation with one box.
    Priprav(Zapis("c.xml", StaraObalka("f_tralvin_s", "2009", "MZP_ODPADY_2009_A_S", "mzp_orp=\"1\"",
                                       {{"ODP-99", "1", "1", "0", "F", "2009"}}, zip)
                               .toUtf8()),
            ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Zpravy(), QStringList({QString::fromUtf8("Informace: Datový standard ve verzi 'ODP-99' není podporován!")}));
    FZpravy.calls.clear();
    // Version DS2012 inside an older envelope passes preparation, but its load finds no import
    // type and returns false.
    auto c = Priprav(Zapis("d.xml", StaraObalka("f_tralvin_s", "2009", "DS2012", "mzp_orp=\"1\"", prod, zip).toUtf8()), ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(c->p_NactiData());
    EXPECT_EQ(Zpravy(), QStringList({QString::fromUtf8("Informace: Nebyl rozpoznán typ importu!")}));
}

} // namespace

namespace {

// p_WriteTextAndOpen decodes Base64 text into a file under PathTmp(): the folder part of the name
// is dropped, and the file gets no execute bits.
TEST_F(Obalky, BankStatementIsSavedUnderItsPlainNameAndOpenedOnlyAsADocument)
{
    RecordingShellService& shell = FShell;
    bool ok = false;
    auto c = Priprav(Fixture2012("prod_2014.xml"), ok);
    ASSERT_TRUE(ok);
    c->p_WriteTextAndOpen(QStringLiteral("../vypis.sh"), QString::fromLatin1(QByteArray("#!/bin/sh\nrm -rf ~\n").toBase64()));
    const QString ulozeny = c->PathTmp() + QStringLiteral("vypis.sh");
    // A file that is not a document is saved but not opened; the box tells where it lies.
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(Zpravy(), QStringList({QString::fromUtf8("Informace: Příloha hlášení byla uložena do souboru %1.").arg(ulozeny)}));
    EXPECT_FALSE(QFileInfo(ulozeny).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    // Nothing appears at the name's relative path outside PathTmp().
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(c->PathTmp()).dir().filePath(QStringLiteral("../vypis.sh"))));
    FZpravy.calls.clear();

    // For a PDF name, the space becomes an underscore, the file is handed to the shell, and no box
    // is shown.
    c->p_WriteTextAndOpen(QStringLiteral("Výpis 03.PDF"), QStringLiteral("JVBERi0="));
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0], c->PathTmp() + QString::fromUtf8("Výpis_03.PDF"));
    EXPECT_TRUE(Zpravy().isEmpty());
}

} // namespace
