// DS2012 files of 2012 to 2015 into the working tables: the reporter and its seat, the
// partners of every kind and their texts, the waste rows with their categories, texts,
// quantities and numbering, the sludge and landfill sheets, and the faults the reader mends.
#include "Obalky2012.h"

#include "core/reader/CteckaRegistry.h"
#include "platform/dataset/ClientDataSet.h"
#include "years/2012/report/uCiselniky2012.h"

namespace {

// Fixture of the DS2012 tests; it adds only Nacti to the temporary folders and recorded message
// and shell services that Ctecka2012Test sets up for each test.
class DS2012 : public Ctecka2012Test
{
protected:
    // Prepares a fixture from the reader folder and loads it, checking on the way that preparation
    // succeeded, that the file was recognised as DS2012_02 and that p_NactiData returned
    // pOcekavanaData; the checks are EXPECT rather than ASSERT, so the reader is handed back even
    // after a failed check and the caller's own checks still run.
    std::unique_ptr<TCteckaHlaseni2012> Nacti(const QString& pFixture, bool pOcekavanaData = true)
    {
        bool ok = false;
        auto c = Priprav(Fixture2012(pFixture), ok);
        // A failed preparation prints every recorded box, which is where the reader states its
        // reason.
        EXPECT_TRUE(ok) << Zpravy().join("\n").toStdString();
        EXPECT_EQ(c->MzpVerze(), DS2012_02);
        EXPECT_EQ(c->p_NactiData(), pOcekavanaData);
        return c;
    }
};

// VyberCtecku chooses the reader slot from the year and the root element; the pairs show that the
// root matches whatever its letter case, and that 2015 production files, the vehicle variant among
// them, still go to the 2012 reader while a 2015 facility form goes to another.
TEST(DS2012Smerovani, FilesBefore2015AndProduction2015TakeTheReader)
{
    TCteckaSlot slot{};
    for (const auto& [rok, koren] : std::vector<std::pair<int, const char*>>{
             {2008, "f_tralvin_s"}, {2011, "F_TRALVIN_S"}, {2012, "F_ODP_SKL"}, {2014, "F_ODP_DO"},
             {2015, "F_ODP_PROD"}, {2015, "f_odp_prod_av"}}) {
        // ASSERT ends the test at the first pair without a reader, naming the year and root.
        ASSERT_TRUE(VyberCtecku(rok, QString::fromLatin1(koren), slot)) << rok << koren;
        EXPECT_EQ(slot, TCteckaSlot::Ctecka2012) << rok << koren;
    }
    ASSERT_TRUE(VyberCtecku(2015, QStringLiteral("F_ODP_ZARIZENI"), slot));
    EXPECT_NE(slot, TCteckaSlot::Ctecka2012);
}

// In the expected rows each field is its DisplayText joined by |, an empty place is an empty
// field, and decimals show with a comma.
TEST_F(DS2012, ProductionOfAnEstablishmentWithPartnersOfEveryKind)
{
    auto c = Nacti("prod_2013.xml");
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join("\n").toStdString();
    // The reporting establishment, then its seat, then the partners by their index.
    EXPECT_EQ(Radky(c->Tabulka(tblFirma), {"FIR_PARTNERINDEX", "FIR_KOD", "FIR_PRO", "FIR_TYP", "FIR_NAZEV", "FIR_ORP",
                                           "FIR_OSOBA", "FIR_TEL", "FIR_FAX"}),
              QStringList({QString::fromUtf8("0|25478963|1006543219|1|Čistírna Lhota|6203|Marie Nová|777123456|0049 301"),
                           QString::fromUtf8("0|25478963|0|1|Technické služby a.s.|6203|Marie Nová|777123456|0049 301"),
                           QString::fromUtf8("1|11111111|0|1|Odběratel s.r.o.|6203|||"),
                           QString::fromUtf8("2|DE|0|2|Německo|0000|||"),
                           QString::fromUtf8("3|582786|0|3|Občané obce Brno|6203|||"),
                           QString::fromUtf8("4|44992785|0|4|Statutární město Brno|6203|||"),
                           QString::fromUtf8("5|SK|0|5|Recyklácia s.r.o.|6203|||")}));
    // Partner index 7 names no partner: its row has none (not the reporter).
    EXPECT_EQ(Radky(c->Tabulka(tblOdpad), {"ODP_PORADI", "ODP_KOD", "ODP_KTG", "ODP_MNPLUS", "ODP_ZPNAKL", "ODP_TXT",
                                           "ODP_PARTKOD", "ODP_PARTTXT"}),
              QStringList({
                  QString::fromUtf8("1|070299|O|6,000000|AN3|Odpady jinak blíže neurčené / zbytky plastů||"),
                  QString::fromUtf8("|070299|O|5,000000|AN3|Odpady jinak blíže neurčené / zbytky plastů|SK|"
                                    "SK-0, Recyklácia s.r.o., Brno, 6203, 582786"),
                  QString::fromUtf8("2|170101|O|12,500000|A00|Beton||"),
                  QString::fromUtf8("|170101|O|2,250000|AN3|Beton|11111111|11111111, Odběratel s.r.o., Dlouhá 3, Brno, "
                                    "6203, 582786"),
                  QString::fromUtf8("|170101|O|1,000000|AN3|Beton|DE|Německo, DE"),
                  QString::fromUtf8("3|200399|O/N|4,000000|AN3|Komunální odpady jinak blíže neurčené / uliční smetky|"
                                    "44992785|44992785, Statutární město Brno, Brno, 6203, 582786"),
                  QString::fromUtf8("|200399|O/N|3,000000|AN3|Komunální odpady jinak blíže neurčené / uliční smetky|"
                                    "582786|Občané obce Brno (IČZÚJ: 582786)"),
              }));
    // The first sludge table only; values that are no numbers are passed over.
    EXPECT_EQ(Radky(c->Tabulka(tblKal), {"KAL_FIRKOD", "KAL_ROK", "KAL_SUSINA", "KAL_PH", "KAL_CD", "KAL_PCB",
                                         "KAL_ENTMIN", "KAL_ENTMAX", "KAL_SALPOZITIV", "KAL_SALNEGATIV"}),
              QStringList({"25478963|2013|21,5|7,2|0,5||10||1|3"}));
    // The landfill sheet from section 4: three groups, one of them absent, and the rest.
    EXPECT_EQ(c->Tabulka(tblSkladka)->FieldByName("SKA_KAPVOLN1")->DataType(), ftFloat);
    // SKA_KAPVOLN1 is ftFloat in DS2012 files, unlike ftLargeint in the 2011 envelope, so 1200,5
    // keeps its fraction; the empty SKA_SKUP2 is the absent group, and SKA_SKUPVICE is 1 for a
    // sheet with several groups.
    EXPECT_EQ(Radky(c->Tabulka(tblSkladka), {"SKA_FIRKOD", "SKA_ROK", "SKA_SKUPVICE", "SKA_SKUP1", "SKA_SKUP2",
                                             "SKA_SKUP3", "SKA_KAPVOLN1", "SKA_KAPVOLN2", "SKA_KAPVOLN3", "SKA_KAPVOLNO",
                                             "SKA_FINREZ"}),
              QStringList({"25478963|2013|1|S-IO||S-NO|1200,5||300|50|2500000,75"}));
    // The export names come from the reporter's IČ and the year of the file, not from the receipt
    // date in 2014.
    EXPECT_EQ(c->ExportOhlasovatelIc(), "25478963");
    EXPECT_EQ(c->ExportRok(), "2013");
    // The receipt date prints as day.month.year, with two digits for day and month.
    EXPECT_EQ(c->Prijemce().Datum, "10.02.2014");
    EXPECT_EQ(c->ExportOhlasovatel()->MzpKod, F_ODP_PROD);
    EXPECT_EQ(c->p_VyberSestavu().Report, "repOdpProd");
}

// Each block has its own reader in its own scope, so each reader is gone before the next file is
// loaded.
TEST_F(DS2012, ProductionFilesOf2012To2015)
{
    {
        // No wastes: said once, and the report still follows; a reporter that is its own seat
        // is one row; no filling date prints empty; no sludge and no landfill rows.
        auto c = Nacti("prod_2012_prazdne.xml");
        // This notice is the only box, and Nacti still expects p_NactiData to return true: a file
        // without wastes gives information, not a failure.
        EXPECT_EQ(Zpravy(), QStringList({QString::fromUtf8("Informace: Hlášení neobsahuje data!")}));
        EXPECT_EQ(Radky(c->Tabulka(tblFirma), {"FIR_KOD", "FIR_PRO"}), QStringList({"12345678|0"}));
        EXPECT_TRUE(c->Prijemce().Datum.isEmpty());
        EXPECT_TRUE(c->Tabulka(tblKal)->IsEmpty());
        EXPECT_TRUE(c->Tabulka(tblSkladka)->IsEmpty());
        EXPECT_EQ(c->p_VyberSestavu().Report, "repOdpProd");
        // Clears the recorded boxes so the next block's Zpravy() holds only what its own file
        // raised.
        FZpravy.calls.clear();
    }
    {
        // A single-group landfill; an impossible filling date prints empty.
        auto c = Nacti("prod_2014.xml");
        EXPECT_TRUE(Zpravy().isEmpty());
        EXPECT_TRUE(c->Prijemce().Datum.isEmpty());
        // With one group the sheet leaves SKA_SKUPVICE empty and puts the group in SKA_SKUP1; the
        // sheet with several groups above sets SKA_SKUPVICE to 1.
        EXPECT_EQ(Radky(c->Tabulka(tblSkladka), {"SKA_SKUPVICE", "SKA_SKUP1", "SKA_KAPVOLN1", "SKA_FINREZ"}),
                  QStringList({"|S-OO|12,5|1000"}));
        EXPECT_EQ(Radky(c->Tabulka(tblOdpad), {"ODP_PORADI", "ODP_KOD", "ODP_TXT", "ODP_MNPLUS"}),
                  QStringList({QString::fromUtf8("1|190805|Kaly z čištění komunálních odpadních vod|100,000000")}));
    }
    {
        auto c = Nacti("prod_2015.xml");
        // The IČ is compared as text, so its leading zeros must survive.
        EXPECT_EQ(c->ExportOhlasovatelIc(), "00000192");
        EXPECT_EQ(c->ExportRok(), "2015");
        EXPECT_EQ(c->Prijemce().Datum, "31.01.2016");
        EXPECT_EQ(Radky(c->Tabulka(tblOdpad), {"ODP_KOD", "ODP_MNPLUS"}), QStringList({"150101|0,750000"}));
    }
    {
        // Quantities that are no numbers print as the file writes them, beside the numbers.
        auto c = Nacti("prod_2014_text.xml");
        // The column holds text, since it carries both kinds; a real number is still shown with
        // six decimals.
        EXPECT_EQ(Radky(c->Tabulka(tblOdpad), {"ODP_KOD", "ODP_MNPLUS", "ODP_MNMINUS"}),
                  QStringList({"170101|cca 12 t|", "170101|neuvedeno|", "170101|1,500000|"}));
    }
}

// The one-entry catalogue lacks 070299 and 200399, yet their rows keep the category and the text
// the file gives, as in the full run above.
TEST_F(DS2012, CodeMissingFromTheCatalogueIsNamedByTheFile)
{
    // The scope puts the previous catalogue back when it ends, here at the end of the test.
    TKatalogOdpaduScope katalog({{"170101", "O", "Beton"}});
    auto c = Nacti("prod_2013.xml");
    const QStringList texty = Radky(c->Tabulka(tblOdpad), {"ODP_KOD", "ODP_KTG", "ODP_TXT"});
    EXPECT_TRUE(texty.contains(QString::fromUtf8("200399|O/N|Komunální odpady jinak blíže neurčené / uliční smetky")));
    EXPECT_TRUE(texty.contains(QString::fromUtf8("070299|O|Odpady jinak blíže neurčené / zbytky plastů")));
}

TEST_F(DS2012, VehicleWastesAndUnsupportedForms)
{
    {
        auto c = Nacti("av_2012.xml");
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join("\n").toStdString(); // wastes only in the vehicle list
        // The vehicle row goes to tblOdpadAv with its vehicle fields, and its partner, a
        // municipality code, is written as the citizens of that municipality.
        EXPECT_EQ(Radky(c->Tabulka(tblOdpadAv), {"ODP_PORADI", "ODP_KOD", "ODP_KTG", "ODP_ZVRAK", "ODP_VRKPOCET",
                                                 "ODP_TXT", "ODP_PARTTXT"}),
                  QStringList({QString::fromUtf8("1|160104|N|X|3|Škoda|Občané obce Brno (IČZÚJ: 582786)")}));
        EXPECT_TRUE(c->Tabulka(tblOdpad)->IsEmpty());
        // The vehicle report takes two datasets, the vehicle table first.
        const TSestava2012 s = c->p_VyberSestavu();
        EXPECT_EQ(s.Report, "repOdpProdAv");
        ASSERT_EQ(s.Datasety.size(), 2u);
        EXPECT_EQ(s.Datasety[0].second, int(tblOdpadAv));
    }
    bool ok = false;
    // An IRZ file passes preparation, but its load returns false with one warning box rather than
    // throwing.
    auto irz = Priprav(Fixture2012("irz_2012.xml"), ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(irz->p_NactiData());
    EXPECT_EQ(Zpravy(), QStringList({QString::fromUtf8("Upozornění: Irz hlášení nelze zobrazit!")}));
    FZpravy.calls.clear();
    // A minimal file written into the test folder: its root names a form this reader does not
    // know, which preparation accepts and only the load rejects.
    auto kom = Priprav(Zapis("kom.xml", "<?xml version=\"1.0\"?><F_ODP_KOMPOST version=\"2014\"/>"), ok);
    ASSERT_TRUE(ok);
    // The load must throw; ADD_FAILURE marks the case where it returns, and an exception of
    // another type escapes and fails the test.
    try {
        kom->p_NactiData();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Nepodporovaný typ hlášení!"));
    }
}

} // namespace

namespace {

// Non-production DS2012 forms run through one table of cases; each expects the notice that the
// form has no seat, naming the form, except the electrical production file, which expects no box.
TEST_F(DS2012, LandfillFacilityTransportAndElectricalForms)
{
    struct Case
    {
        const char* soubor;
        const char* zprava; // the one box, empty: none
        const char* sestava;
        int tabulka;
        QStringList pole;
        QStringList radky;
    };
    const QString sidlo = QString::fromUtf8("Informace: Datový standard od roku 2012 pro hlášení typu '%1' neobsahuje "
                                            "informace o sídle subjektu!");
    const Case cases[] = {
        {"F_ODP_SKL_2012_skupiny.xml", "skládka", "repOdpSka", tblSkladka,
         {"SKA_FIRKOD", "SKA_MAJKOD", "SKA_SKUPVICE", "SKA_SKUP1", "SKA_SKUP2", "SKA_SKUP3", "SKA_KAPVOLN1",
          "SKA_KAPVOLN3", "SKA_KAPVOLNO", "SKA_DATZNOVA", "SKA_FINREZ"},
         {"00004567|00004567|1|S-IO||S-NO|35400,5|1200|1250,75|01.05.2014|350000,5"}},
        {"F_ODP_SKL_2012_S_OO.xml", "skládka", "repOdpSka", tblSkladka,
         {"SKA_FIRPRO", "SKA_SKUPVICE", "SKA_SKUP1", "SKA_KAPVOLN1", "SKA_ROKZAHAJ", "SKA_ROKUKONC", "SKA_REKPROB",
          "SKA_DATUKONCREK"},
         {"123||S-OO|48150,5|1996|2031|1|31.10.2028"}},
        {"F_ODP_ZAR_2012.xml", "zařízení", "repOdpZar", tblPovOdpZar, {"POZ_KOD", "POZ_KTG", "POZ_KTGTXT"},
         {"190805|O|O/N", "200108|O|O", "200201|O|O"}},
        {"F_ODP_DO_2012.xml", "dopravci", "repOdpDo", tblFirma, {"FIR_KOD", "FIR_PRO", "FIR_POCVOZ"},
         {"26954561|1004987654|12", "26954561|0|27"}},
        {"F_ODP_PROD_EL.xml", nullptr, "repOdpProdEl", tblOdpad, {"ODP_PORADI", "ODP_KOD", "ODP_ELSKUP"},
         {"1|200135|1", "|200135|1", "2|200136|2", "|200136|2", "|200136|2"}},
    };
    for (const Case& c : cases) {
        // Every failure in the loop is tagged with the file, and the boxes are cleared so each
        // case checks only its own.
        SCOPED_TRACE(c.soubor);
        FZpravy.calls.clear();
        bool ok = false;
        // These files lie in the 2012 folder itself, not in reader/, so the path is built here
        // instead of with Fixture2012.
        auto ctecka = Priprav(QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/") + c.soubor, ok);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(ctecka->p_NactiData());
        // A null zprava expects no box at all, not one empty text.
        EXPECT_EQ(Zpravy(), c.zprava ? QStringList({sidlo.arg(QString::fromUtf8(c.zprava))}) : QStringList());
        EXPECT_EQ(ctecka->p_VyberSestavu().Report, QString::fromLatin1(c.sestava));
        EXPECT_EQ(Radky(ctecka->Tabulka(c.tabulka), c.pole), c.radky);
        // Only the carriers' file reports the fleet total; 27 matches FIR_POCVOZ of its second
        // row, the one with FIR_PRO 0.
        if (QByteArray(c.soubor) == "F_ODP_DO_2012.xml")
            EXPECT_EQ(ctecka->DopravceCelkovyPocetVozidel(), "27");
    }
    // The bank statement of the first landfill is a PDF: saved and handed to the desktop.
    ASSERT_EQ(FShell.calls.size(), 1u);
    // FShell is never cleared between the cases, so this single call counts across all five files.
    EXPECT_TRUE(FShell.calls[0].endsWith(QString::fromUtf8("výpis_účtu_2012.pdf")));
}

} // namespace
