// The landfill report of the 2012 schema read without a database, as the 2012-era reader
// reads it: the reporter as establishment and seat, its report parameters, the landfill of
// sections 2 to 4, and the header dialog. Each fixture is checked against a table of the
// values it gives.
#include "Fixtures2012.h"

#include "controls/AEdit.h"
#include "ds2012/module/fXmlHlavicka2012_zar.h"
#include "ds2012/module/uDS2012_skl.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Pole = std::map<QString, QString>;

// Flattens a subject into named texts so that a table lists only the keys it checks.
Pole PoleSubjektu(const TSubjekt& s)
{
    return {{"ico", QString::number(s.uICO)}, {"typ", s.uTypSub},      {"kodPro", s.uKodPro},
            {"nazev", s.uNazev1},             {"nuts5", s.uNUTS5},     {"obec", s.uObec},
            {"ulice", s.uUlice},              {"psc", s.uPSC},         {"okec", s.uKodOkec}};
}

Pole PoleParametru(const TDS2012SubParams& p)
{
    return {{"jmeno", p.supVyplnilJmeno}, {"prijmeni", p.supVyplnilPrijmeni}, {"email", p.supEmail},
            {"telPred", p.supTelPred},     {"tel", p.supTelefon},               {"faxPred", p.supFaxPred},
            {"fax", p.supFax},             {"mobilPred", p.supMobilPred},       {"mobil", p.supMobil}};
}

// Joins code and the three capacities with '|'. An empty group gives "|||".
void PridejSkupinu(Pole& pPole, const char* pNazev, const TDS2012SkladkaSkupina& g)
{
    const QString n = QLatin1String(pNazev);
    pPole[n] = QStringList{g.kodSkupiny, g.provozovanaKapacitaM3, g.volnaKapacitaM3, g.planovanaKapacitaM3}.join('|');
}

Pole PoleSkladky(const TDS2012Skladka& L)
{
    Pole p{{"idSub", QString::number(L.idSub)},
           {"poradCis", QString::number(L.poradCis)},
           {"mistoObec", L.mistoObec},
           {"mistoZuj", L.mistoZuj},
           {"majitelIco", QString::number(L.majitel.uICO)},
           {"kodSkladky", L.kodSkladky},
           {"identifikacniKod", L.identifikacniKodSkladky},
           {"rokZahajeni", L.rokPredpokladanehoZahajeniProvozu},
           {"ukonceni", L.ukonceniProvozu},
           {"nazev", L.mistniNazevSkladky},
           {"plynOdcerpavan", L.plynJeOdcerpavan ? "ano" : "ne"},
           {"plynPopis", L.plynJeVyuzivanPopis},
           {"plynJiny", L.plynJeVyuzivanPopisJiny},
           {"rekultivace", L.rekultivaceTerminUkonceni},
           {"uzavrena", L.uzavrenaOpetovneZahajeni},
           {"rezerva", L.financniRezerva}};
    PridejSkupinu(p, "standard", L.skupinaStandard);
    PridejSkupinu(p, "sio", L.skupinaSIO);
    PridejSkupinu(p, "soo", L.skupinaSOO);
    PridejSkupinu(p, "sno", L.skupinaSNO);
    PridejSkupinu(p, "ostatni", L.skupinaOstatni);
    return p;
}

// pCo labels failures. ASSERT returns from this helper only.
void Porovnej(const char* pCo, const Pole& pSkutecne, const Pole& pOcekavane)
{
    for (const auto& [nazev, hodnota] : pOcekavane) {
        ASSERT_TRUE(pSkutecne.count(nazev)) << pCo << " " << nazev.toStdString();
        EXPECT_EQ(pSkutecne.at(nazev).toStdString(), hodnota.toStdString()) << pCo << " " << nazev.toStdString();
    }
}

// One fixture: the expected establishment, seat, parameters and landfill, plus the report year.
struct Soubor
{
    const char* nazev;
    Pole provozovna, sidlo, parametry, skladka;
    int rok;
};

// Capacities and the reserve keep the text the reader returns, so both a comma and a period appear
// (48150,5 beside 230000.25). The second fixture's IČO reads as the number 4567.
const Soubor kSoubory[] = {
    {"F_ODP_SKL_2012_S_OO.xml",
     {{"ico", "26954561"},
      {"typ", "F"},
      {"kodPro", "123"},
      {"nazev", "Skládka Věžnice"},
      {"nuts5", "595462"},
      {"obec", "Bystřice nad Pernštejnem"},
      {"ulice", "Nádražní 1056/8a"},
      {"psc", "59301"},
      {"okec", "38210"}},
     {{"kodPro", "0"}, {"ico", "26954561"}, {"nazev", "Skládka Věžnice"}},
     {{"jmeno", "Přemysl"},
      {"prijmeni", "Kříž"},
      {"email", "premysl.kriz@skladky-vysocina.cz"},
      {"telPred", "+420"},
      {"tel", "566552301"},
      {"faxPred", "+421"},
      {"fax", "566552309"},
      {"mobilPred", "+420"},
      {"mobil", "602987654"}},
     {{"poradCis", "1"},
      {"mistoObec", "Věžnice"},
      {"mistoZuj", "587796"},
      {"majitelIco", "295841"},
      {"kodSkladky", "SKL-6107-03"},
      {"identifikacniKod", "CZJ00261"},
      {"rokZahajeni", "1996"},
      {"ukonceni", "2031"},
      {"nazev", "Na Pískách"},
      {"plynOdcerpavan", "ano"},
      {"plynPopis", "JINY"},
      {"plynJiny", "vytápění dílny"},
      {"rekultivace", "2028-10-31"},
      {"uzavrena", ""},
      {"rezerva", "12480350,50"},
      // The file's own code, with its underscore.
      {"standard", "S_OO|200000|48150,5|230000.25"},
      {"sio", "|||"},
      {"soo", "|||"},
      {"sno", "|||"},
      {"ostatni", "|||"}},
     2012},
    {"F_ODP_SKL_2012_skupiny.xml",
          // Only the ICZUJ pair gives the municipality.
     {{"ico", "4567"}, {"kodPro", "0"}, {"nazev", "Skládka Henčov"}, {"nuts5", "587125"}, {"obec", "Henčov"},
      {"ulice", ""}, {"psc", "58601"}, {"okec", "84110"}},
     {{"kodPro", "0"}},
     {{"jmeno", "Jana"}, {"telPred", ""}, {"tel", "567300111"}, {"fax", ""}, {"mobil", ""}},
     {{"mistoObec", ""},
      {"mistoZuj", "587125"},
      {"majitelIco", "4567"},
      {"identifikacniKod", ""},
      {"ukonceni", ""},
      {"plynOdcerpavan", "ne"},
      {"plynPopis", ""},
      {"rekultivace", ""},
      {"uzavrena", "2014-05-01"},
      {"rezerva", "350000.5"},
      {"standard", "|||"},
      {"sio", "S-IO|120000|35400.5|150000"},
      {"soo", "|||"},
      {"sno", "S-NO|8000|1200|9000"},
      // The other capacities carry no code when read from a file.
      {"ostatni", "|5000|1250,75|6000"}},
     2013},
};

TEST(SklReading, FixturesAsTables)
{
    for (const Soubor& s : kSoubory) {
        SCOPED_TRACE(s.nazev);
        // Read without a database and without a user.
        TDS2012_skl modul(Fixture2012(s.nazev), nullptr, QString());
        ASSERT_TRUE(modul.Import2Object());
        ASSERT_NE(modul.Xml_F_ODP_SKL, nullptr);
        const TSubjekt provozovna = modul.GetSubjektFromOhlasovatel(subProvoz);
        Porovnej("provozovna", PoleSubjektu(provozovna), s.provozovna);
        // For the first fixture the seat shares the IČO and name but has kodPro 0, where the
        // establishment has 123.
        Porovnej("sidlo", PoleSubjektu(modul.GetSubjektFromOhlasovatel(subSidlo)), s.sidlo);
        Porovnej("parametry", PoleParametru(modul.GetSubParamsFromOhlasovatel()), s.parametry);
        const TDS2012Skladka L = modul.GetSkladkaFromSekce4(provozovna);
        // The landfill takes its idSub from the subject it is given.
        EXPECT_EQ(L.idSub, provozovna.uIdSub);
        Porovnej("skladka", PoleSkladky(L), s.skladka);
        // Reading leaves the file as it was: a second read gives the same.
        EXPECT_EQ(PoleSkladky(modul.GetSkladkaFromSekce4(provozovna)), PoleSkladky(L));
        EXPECT_EQ(modul.GetRokHlaseni(), s.rok);
    }
}

TEST(SklReading, EdgeCases)
{
    QTemporaryDir dir;
    {
        // No file: nothing to bind.
        TDS2012_skl modul(QString(), nullptr, QString());
        EXPECT_FALSE(modul.Import2Object());
    }
    {
        // A report without a year reads year 0 instead of failing.
        TDS2012_skl modul(Upraveny2012(dir, "F_ODP_SKL_2012_S_OO.xml", "<rok>2012</rok>", ""), nullptr, QString());
        ASSERT_TRUE(modul.Import2Object());
        EXPECT_EQ(modul.GetRokHlaseni(), 0);
    }
    {
        // Gas drawn off but not used.
        TDS2012_skl modul(Upraveny2012(dir, "F_ODP_SKL_2012_skupiny.xml", "<neniOdcerpavan/>",
                                   "<jeOdcerpavan><neniVyuzivan/></jeOdcerpavan>"),
                          nullptr, QString());
        ASSERT_TRUE(modul.Import2Object());
        // A default subject is enough to read the landfill.
        const TDS2012Skladka L = modul.GetSkladkaFromSekce4(TSubjekt());
        EXPECT_TRUE(L.plynJeOdcerpavan);
        EXPECT_EQ(L.plynJeVyuzivanPopis, QString());
    }
    // An empty, a zero and a non-numeric IČO must each throw the same error.
    for (const char* ic : {"", "0", "12AB"}) {
        SCOPED_TRACE(ic);
        TDS2012_skl modul(Upraveny2012(dir, "F_ODP_SKL_2012_S_OO.xml", "<ic>26954561</ic>", QStringLiteral("<ic>%1</ic>").arg(ic)),
                          nullptr, QString());
        ASSERT_TRUE(modul.Import2Object());
        try {
            modul.GetSubjektFromOhlasovatel(subProvoz);
            // Reached only if nothing was thrown. Exceptions of any other type leave the test
            // uncaught and fail it.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nelze importovat data ohlašovatele s nevyplněným IČO!"));
        }
    }
}

TEST(SklReading, HeaderDialog)
{
    struct Pripad
    {
        const char* soubor;
        // Pointers to the dialog's edit members paired with their expected texts.
        std::vector<std::pair<TAEdit* TfrmXmlHlavicka2012_zar::*, QString>> pole;
    };
    const Pripad pripady[] = {
        {"F_ODP_SKL_2012_S_OO.xml",
         {{&TfrmXmlHlavicka2012_zar::edtVerze, "2012"},
          {&TfrmXmlHlavicka2012_zar::edtOrpKod, "6107"},
          {&TfrmXmlHlavicka2012_zar::edtOrpNazev, "Městský úřad Žďár nad Sázavou"},
          {&TfrmXmlHlavicka2012_zar::edtKodHlaseni, "F_ODP_SKL"},
          {&TfrmXmlHlavicka2012_zar::edtPopisHlaseni, TDS2012::GetHlaseniDesc(hlasSkl)},
          {&TfrmXmlHlavicka2012_zar::edtRok, "2012"},
          {&TfrmXmlHlavicka2012_zar::edtDatum, "11.02.2013"},
          {&TfrmXmlHlavicka2012_zar::edtOznaceni, "řádné"},
          {&TfrmXmlHlavicka2012_zar::edtEvidencniCislo, ""},
          {&TfrmXmlHlavicka2012_zar::edtIc, "26954561"},
          {&TfrmXmlHlavicka2012_zar::edtProvoz, "123"},
          {&TfrmXmlHlavicka2012_zar::edtNazevSidla, "Skládka Věžnice"},
          {&TfrmXmlHlavicka2012_zar::edtNazevProvozovny, "Skládka Věžnice"},
          {&TfrmXmlHlavicka2012_zar::edtJmeno, "Přemysl"},
          {&TfrmXmlHlavicka2012_zar::edtPrijmeni, "Kříž"},
          {&TfrmXmlHlavicka2012_zar::edtTelefonPredvolba, "+420"},
          {&TfrmXmlHlavicka2012_zar::edtTelefon, "566552301"},
          {&TfrmXmlHlavicka2012_zar::edtEmail, "premysl.kriz@skladky-vysocina.cz"},
          {&TfrmXmlHlavicka2012_zar::edtSidloAdresa, "Brněnská 2231/14, 591 01 Žďár nad Sázavou"},
          {&TfrmXmlHlavicka2012_zar::edtProvozovnaUlice, "Nádražní"},
          {&TfrmXmlHlavicka2012_zar::edtProvozovnaObec, "Bystřice nad Pernštejnem"},
          {&TfrmXmlHlavicka2012_zar::edtProvozovnaZuj, "595462"},
          {&TfrmXmlHlavicka2012_zar::edtProvozovnaCp, "1056"},
          {&TfrmXmlHlavicka2012_zar::edtProvozovnaCo, "8a"},
          {&TfrmXmlHlavicka2012_zar::edtProvozovnaPsc, "59301"}}},
        {"F_ODP_SKL_2012_skupiny.xml",
         {{&TfrmXmlHlavicka2012_zar::edtVerze, "2013"},
          {&TfrmXmlHlavicka2012_zar::edtOznaceni, "doplněné"},
          {&TfrmXmlHlavicka2012_zar::edtEvidencniCislo, "OH-2013-000042"},
          // A four-digit IČO with its leading zeros; an impossible date shows nothing.
          {&TfrmXmlHlavicka2012_zar::edtIc, "00004567"},
          {&TfrmXmlHlavicka2012_zar::edtDatum, ""},
          {&TfrmXmlHlavicka2012_zar::edtProvoz, "0"},
          {&TfrmXmlHlavicka2012_zar::edtProvozovnaUlice, ""},
          {&TfrmXmlHlavicka2012_zar::edtTelefonPredvolba, ""}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.soubor);
        TDS2012_skl modul(Fixture2012(p.soubor), nullptr, QString());
        ASSERT_TRUE(modul.Import2Object());
        // The returned dialog is owned here and deleted at the end of each iteration.
        std::unique_ptr<TfrmXmlHlavicka2012> dialog(modul.NaplnXmlHlavicku());
        // dynamic_cast confirms the dialog is the landfill variant before its fields are read.
        auto* f = dynamic_cast<TfrmXmlHlavicka2012_zar*>(dialog.get());
        ASSERT_NE(f, nullptr);
        // Filling the header must not show the dialog.
        EXPECT_FALSE(f->isVisible());
        for (const auto& [pole, hodnota] : p.pole)
            EXPECT_EQ((f->*pole)->text(), hodnota) << (f->*pole)->objectName().toStdString() << " " << hodnota.toStdString();
    }
}

TEST(SklReading, SeatAddressReadOnlyWhenReporterIsSeat)
{
    TDS2012_skl modul(Fixture2012("F_ODP_SKL_2012_skupiny.xml"), nullptr, QString());
    ASSERT_TRUE(modul.Import2Object());
    std::unique_ptr<TfrmXmlHlavicka2012> dialog(modul.NaplnXmlHlavicku());
    // Relies on the dialog type that HeaderDialog checks with dynamic_cast.
    auto* f = static_cast<TfrmXmlHlavicka2012_zar*>(dialog.get());
    // Editable until the flag is set.
    EXPECT_FALSE(f->edtSidloAdresa->ReadOnly());
    f->OhlasovatelJeSidlo = true;
    // The flag takes effect once the dialog is shown.
    f->show();
    EXPECT_TRUE(f->edtSidloAdresa->ReadOnly());
    // Hidden again before the unique_ptr deletes it.
    f->hide();
}

} // namespace
