// The seven printed forms of the 2012-era reader prepared over working tables filled here:
// the variables the OnBeginDoc fillings set, the pages they hide, the rows the lists print,
// dates and numbers whatever the locale, and the module that never frees the reader's tables.
#include "tests/years/2012/sablony/Tabulky2012.h"

#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/TemplateCheck.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TOcekavane = std::initializer_list<std::pair<const char*, const char*>>;

// Each mismatch is reported with the variable's name and the loop carries on, so one run lists
// every wrong variable; expectations are decoded as UTF-8 because they carry Czech letters.
void Ocekavej(const TForma2012& pForma, TOcekavane pHodnoty)
{
    for (const auto& [nazev, hodnota] : pHodnoty)
        EXPECT_EQ(pForma.Var(nazev), QString::fromUtf8(hodnota)) << nazev;
}

// Decodes each literal as UTF-8 so expected lists with Czech letters compare equal to the texts
// read from the report.
QStringList Seznam(std::initializer_list<const char*> pTexty)
{
    QStringList seznam;
    for (const char* text : pTexty)
        seznam << QString::fromUtf8(text);
    return seznam;
}

// The PDF and the HTML of a prepared form; with TRALVIN_2012_VYSTUP set, they are also kept
// in that folder for looking at.
QString Exportuj(TForma2012& pForma, const QString& pNazev)
{
    // One temporary folder for the whole run, made on the first call and removed when the program
    // ends.
    static QTemporaryDir docasna;
    // An unset or empty TRALVIN_2012_VYSTUP falls back to the temporary folder, since
    // qEnvironmentVariableIsEmpty is true in both cases.
    const QString slozka = qEnvironmentVariableIsEmpty("TRALVIN_2012_VYSTUP") ? docasna.path()
                                                                               : qEnvironmentVariable("TRALVIN_2012_VYSTUP");
    // Creates the folder with any missing parents; an existing folder is left as it is.
    QDir().mkpath(slozka);
    TfrxPDFExport pdf;
    pdf.SetFileName(slozka + QLatin1Char('/') + pNazev + QStringLiteral(".pdf"));
    // A failed export records the exporter's message but does not stop the test, so the HTML
    // export is still tried.
    EXPECT_TRUE(pForma.Report->Export(pdf)) << pdf.ErrorMessage().toStdString();
    // A PDF over 1000 bytes counts as one with content; a missing file has size 0 and fails here
    // too.
    EXPECT_GT(QFile(pdf.FileName()).size(), 1000);
    TfrxHTMLExport html;
    html.SetFileName(slozka + QLatin1Char('/') + pNazev + QStringLiteral(".html"));
    EXPECT_TRUE(pForma.Report->Export(html)) << html.ErrorMessage().toStdString();
    QFile soubor(html.FileName());
    // If opening fails the expectation records it, and readAll then gives an empty text, so the
    // callers' contains checks fail as well.
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
    return QString::fromUtf8(soubor.readAll());
}

// What a filling reads of a reporter: its company table, code, ZÚJ, establishment and the date
// of the report; the names of the test's code lists.
TReporty2012Zdroj Zdroj2012(TDSMzpKod pKod, TDataSet& pFirma, const char* pIc, const char* pZuj, const char* pProvoz,
                            const char* pDatum)
{
    // Sets only the reporter's identity, the date and the name lookups; the other tables are left
    // to the callers.
    TReporty2012Zdroj z;
    z.dsvTblFirma = &pFirma;
    z.MzpKod = pKod;
    z.Ic = QLatin1String(pIc);
    z.Zuj = QLatin1String(pZuj);
    z.Provoz = QLatin1String(pProvoz);
    z.PrijemceDatum = QLatin1String(pDatum);
    // The forms take their ORP and municipality names from these two small maps, e.g. ORP 6203
    // gives Brno and ZÚJ 585068 gives Zlín; an unknown code gives an empty name.
    z.NazevOrp = NazevOrpTest;
    z.NazevObce = NazevObceTest;
    return z;
}

// A producer's tables: its establishment in Modřice, the registered seat in Brno and a
// partner; two balance lines of sewage sludge.
struct TProdukce
{
    // Each member becomes an empty open table before the constructor body runs, in declaration
    // order, so the body can add rows at once.
    std::unique_ptr<TClientDataSet> firma = Tabulka2012(tblFirma);
    std::unique_ptr<TClientDataSet> odpad = Tabulka2012(tblOdpad);
    std::unique_ptr<TClientDataSet> kal = Tabulka2012(tblKal);
    std::unique_ptr<TClientDataSet> skladka = Tabulka2012(tblSkladka);

    // With pSidlo false the second company row, the one with FIR_PRO "0", is left out.
    TProdukce(bool pSidlo = true)
    {
        // The establishment row has the same code, ZÚJ and number that Zdroj passes for the
        // reporter. It holds the contact, system and note fields expected under "pro".
        Pridej(*firma, {{"FIR_KOD", "25512345"}, {"FIR_ZUJ", "582786"}, {"FIR_PRO", "1001234567"}, {"FIR_TYP", "1"},
                        {"FIR_NAZEV", "Čistírna odpadních vod Modřice"}, {"FIR_OKEC", "37000"},
                        {"FIR_ULICE", "Havlíčkova 1158"}, {"FIR_OBEC", "Modřice"}, {"FIR_PSC", "66442"},
                        {"FIR_ORP", "6203"}, {"FIR_OSOBA", "Jiří Dvořák"}, {"FIR_TEL", "545 123 456"},
                        {"FIR_EMAIL", "dvorak@bvk.cz"}, {"FIR_ZAPOJ", "1"}, {"FIR_PROCENT", "85"},
                        {"FIR_POZN", "Kal předán k využití na zemědělské půdě."}, {"FIR_PARTNERINDEX", 0}});
        // Same code and ZÚJ with FIR_PRO "0"; its FIR_POCET 3 is the puvPocProv the first test
        // expects.
        if (pSidlo)
            Pridej(*firma, {{"FIR_KOD", "25512345"}, {"FIR_ZUJ", "582786"}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                            {"FIR_NAZEV", "Brněnské vodárny a kanalizace, a.s."}, {"FIR_OKEC", "36000"},
                            {"FIR_ULICE", "Pisárecká 555/1a"}, {"FIR_OBEC", "Brno"}, {"FIR_PSC", "60200"},
                            {"FIR_ORP", "6203"}, {"FIR_POCET", 3}, {"FIR_PARTNERINDEX", 0}});
        // A row under another code, with FIR_PARTNERINDEX 1 against 0 on the reporter's rows.
        Pridej(*firma, {{"FIR_KOD", "27654321"}, {"FIR_ZUJ", "584011"}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                        {"FIR_NAZEV", "Zemědělské družstvo Žabčice"}, {"FIR_PARTNERINDEX", 1}});
        // The first line has an order number and an added quantity; the second has no ODP_PORADI
        // and removes the same quantity. Quantities are text with a decimal comma and six places,
        // and the lists print them as stored.
        Pridej(*odpad, {{"ODP_PORADI", "1"}, {"ODP_KOD", "190805"}, {"ODP_KTG", "O"},
                        {"ODP_TXT", "Kaly z čištění komunálních odpadních vod"}, {"ODP_MNPLUS", "1250,500000"},
                        {"ODP_ZPNAKL", "A00"}});
        Pridej(*odpad, {{"ODP_KOD", "190805"}, {"ODP_KTG", "O"}, {"ODP_TXT", "Kaly z čištění komunálních odpadních vod"},
                        {"ODP_MNMINUS", "1250,500000"}, {"ODP_ZPNAKL", "N13"},
                        {"ODP_PARTTXT", "27654321, Zemědělské družstvo Žabčice, Žabčice, 584011"}});
    }

    void Kal()
    {
        // One sludge row for the reporter's code and year 2013. The form formats the numbers
        // itself: KAL_ZN 1200.75 prints "1 200,75" and KAL_CU 250.0 prints "250".
        Pridej(*kal, {{"KAL_FIRKOD", "25512345"}, {"KAL_ROK", 2013}, {"KAL_SUSINA", 22.5}, {"KAL_PH", 7.3},
                      {"KAL_CD", 1.2}, {"KAL_CU", 250.0}, {"KAL_HG", 0.8}, {"KAL_PB", 35.0}, {"KAL_ZN", 1200.75},
                      {"KAL_AS", 5.0}, {"KAL_CR", 40.0}, {"KAL_NI", 25.0}, {"KAL_AOX", 180.0}, {"KAL_PCB", 0.05},
                      {"KAL_ENTMIN", 100}, {"KAL_ENTMAX", 1000}, {"KAL_TKBMIN", 50}, {"KAL_TKBMAX", 500},
                      {"KAL_SALPOZITIV", 0}, {"KAL_SALNEGATIV", 6}});
    }

    // F_ODP_PROD by default; the electrical and vehicle forms pass their own codes. The date text
    // comes back unchanged as puvDatum.
    TReporty2012Zdroj Zdroj(TDSMzpKod pKod = F_ODP_PROD) const
    {
        TReporty2012Zdroj z = Zdroj2012(pKod, *firma, "25512345", "582786", "1001234567", "14.02.2014");
        // Sludge and landfill tables are attached for every production form; the electrical form
        // is still expected to set no kal or ska variable at all.
        z.dsvTblKal = kal.get();
        z.dsvTblSkladka = skladka.get();
        z.Rok = QStringLiteral("2013");
        return z;
    }
};

TEST(Reporty2012Produkce, EstablishmentSeatSludgeAndLandfillOfSeveralGroups)
{
    // Everything filled: seat row, sludge row, and a landfill row with three groups and
    // SKA_SKUPVICE "1".
    TProdukce t;
    t.Kal();
    Pridej(*t.skladka, {{"SKA_FIRKOD", "25512345"}, {"SKA_ROK", 2013}, {"SKA_SKUPVICE", "1"}, {"SKA_SKUP1", "S-IO"},
                        {"SKA_SKUP2", "S-OO"}, {"SKA_SKUP3", "S-NO"}, {"SKA_KAPVOLN1", 12500.5},
                        {"SKA_KAPVOLN2", 30000.0}, {"SKA_KAPVOLN3", 4200.0}, {"SKA_FINREZ", 1234567.89}});
    // frsetOdpProd is bound to the balance table, so each memOdp* object prints one entry per
    // balance line in table order.
    TForma2012 f(QStringLiteral("repOdpProd"), p_BeginDocProdukce, t.Zdroj(), {{"frsetOdpProd", t.odpad.get()}});
    // Preparation fires OnBeginDoc, so the variables and pages read below are those
    // p_BeginDocProdukce produced.
    f.Priprav();
    // The establishment under "pro", its registered seat under "puv".
    Ocekavej(f, {{"Rok", "2013"}, {"OrpNazev", "Brno"}, {"proCislo", "1001234567"},
                 {"proNazev", "Čistírna odpadních vod Modřice"}, {"proUlice", "Havlíčkova 1158"}, {"proMisto", "Modřice"},
                 {"proPsc", "66442"}, {"proOrp", "6203"}, {"proZuj", "582786"}, {"proVyplnil", "Jiří Dvořák"},
                 {"proTel", "545 123 456"}, {"proFax", ""}, {"proMail", "dvorak@bvk.cz"}, {"proSysAno", "X"},
                 {"proSysNe", ""}, {"proProcObyv", "85"}, {"proPozn", "Kal předán k využití na zemědělské půdě."},
                 {"puvIc", "25512345"}, {"puvNazev", "Brněnské vodárny a kanalizace, a.s."},
                 {"puvUlice", "Pisárecká 555/1a"}, {"puvObec", "Brno"}, {"puvPsc", "60200"}, {"puvZuj", "582786"},
                 {"puvOrp", "6203"}, {"puvPocProv", "3"}, {"puvDatum", "14.02.2014"},
                 {"kalVisible", "1"}, {"kalSusina", "22,5"}, {"kalpH", "7,3"}, {"kalCu", "250"}, {"kalZn", "1 200,75"},
                 {"kalPcb", "0,05"}, {"kalEnterMin", "100"}, {"kalEnterMax", "1000"}, {"kalTermoMax", "500"},
                 {"kalSalmPoz", "0"}, {"kalSalmNeg", "6"},
                 {"skaVisible", "1"}, {"skaOzn", ""}, {"skaKap", ""}, {"skaOzn1", "S-IO"}, {"skaKap1", "12 500,5"},
                 {"skaOzn2", "S-OO"}, {"skaKap2", "30 000"}, {"skaOzn3", "S-NO"}, {"skaKap3", "4 200"},
                 {"skaFinRez", "1 234 567,89"}});
    // With sludge and landfill data all four template pages print, in order.
    EXPECT_EQ(f.Strany(), Seznam({"Page1", "Page2", "Page3", "Page4"}));
    EXPECT_EQ(f.Texty(QStringLiteral("memOdpKod")), Seznam({"190805", "190805"}));
    EXPECT_EQ(f.Texty(QStringLiteral("memOdpZpNakl")), Seznam({"A00", "N13"}));
    // The second line has no order number and prints an empty entry, which keeps both lists
    // aligned row by row.
    EXPECT_EQ(f.Texty(QStringLiteral("memOdpPoradi")), Seznam({"1", ""}));
    EXPECT_EQ(f.Texty(QStringLiteral("memOdpMnMinus")), Seznam({"", "1250,500000"}));
    // With several groups the numbered objects carry the capacities while the unnumbered skaOzn
    // and skaKap stay empty.
    EXPECT_EQ(f.Texty(QStringLiteral("memSkaKap1")), Seznam({"12 500,5"}));
    // All sheet texts joined, searched for the header, sheet titles, the page footer and the
    // partner text of the second balance line.
    const QString vse = f.Vytisteno();
    for (const char* text : {"Příloha č. 20 k vyhlášce č. 383/2001 Sb.",
                             "List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 19 08 05)",
                             "List č. 4 - Údaje o finanční rezervě a volné kapacitě skládky", "Strana 4 z 4",
                             "27654321, Zemědělské družstvo Žabčice, Žabčice, 584011"})
        EXPECT_TRUE(vse.contains(QString::fromUtf8(text))) << text;
    // Fails when a template names a variable that the report does not declare, and lists those
    // names.
    EXPECT_TRUE(f.Report->UndeclaredVariables().isEmpty()) << f.Report->UndeclaredVariables().join(u' ').toStdString();

    // The exported HTML must hold the same Czech text and the space-grouped number.
    const QString html = Exportuj(f, QStringLiteral("repOdpProd"));
    EXPECT_TRUE(html.contains(QStringLiteral("Čistírna odpadních vod Modřice")));
    EXPECT_TRUE(html.contains(QStringLiteral("1 234 567,89")));
}

TEST(Reporty2012Produkce, SeatlessEstablishmentSingleGroupAndHiddenSheets)
{
    // No seat row: the establishment stands for its seat, named so; the ORP of the envelope's
    // header wins over the company row's. No sludge: list 3 hidden, list 4 holds the one group.
    TProdukce t(false);
    // Clears FIR_ZAPOJ on the establishment row, which moves the "X" from proSysAno to proSysNe.
    t.firma->First();
    t.firma->Edit();
    t.firma->FieldByName(QStringLiteral("FIR_ZAPOJ"))->Clear();
    t.firma->Post();
    // Only group 2 is filled and SKA_SKUPVICE is unset, so group 2 prints in the unnumbered row
    // and the group-1 capacity of 99 is not shown.
    Pridej(*t.skladka, {{"SKA_FIRKOD", "25512345"}, {"SKA_SKUP2", "S-OO"}, {"SKA_KAPVOLN2", 850.25},
                        {"SKA_KAPVOLN1", 99.0}});
    TReporty2012Zdroj zdroj = t.Zdroj();
    // NazevOrpTest maps 7213 to Zlín, which is how OrpNazev becomes "Zlín" here.
    zdroj.OrpKodXmlHeader = QStringLiteral("7213");
    zdroj.OrpObalky2011 = QStringLiteral("6203");
    TForma2012 f(QStringLiteral("repOdpProd"), p_BeginDocProdukce, zdroj, {{"frsetOdpProd", t.odpad.get()}});
    f.Priprav();
    // puvPocProv is "0" because neither remaining row has FIR_POCET.
    Ocekavej(f, {{"OrpNazev", "Zlín"}, {"proOrp", "7213"}, {"proSysAno", ""}, {"proSysNe", "X"}, {"puvIc", "25512345"},
                 {"puvNazev", "Čistírna odpadních vod Modřice - sídlo firmy"}, {"puvObec", "Modřice"},
                 {"puvPocProv", "0"}, {"kalVisible", "0"}, {"kalSusina", ""}, {"skaVisible", "1"},
                 {"skaOzn", "S-OO"}, {"skaKap", "850,25"}, {"skaOzn1", ""}, {"skaKap1", ""}, {"skaOzn2", ""}});
    EXPECT_EQ(f.Strany(), Seznam({"Page1", "Page2", "Page4"}));

    // Without landfill data list 4 goes too; a second preparation gives the same.
    t.skladka->EmptyDataSet();
    f.Priprav();
    f.Priprav();
    Ocekavej(f, {{"kalVisible", "0"}, {"skaVisible", "0"}, {"skaOzn", ""}, {"skaFinRez", ""},
                 {"puvNazev", "Čistírna odpadních vod Modřice - sídlo firmy"}});
    EXPECT_EQ(f.Strany(), Seznam({"Page1", "Page2"}));
    // The footer counts only printed pages: with two pages hidden it reads "Strana 2 z 2".
    EXPECT_TRUE(f.Vytisteno().contains(QStringLiteral("Strana 2 z 2")));

    // A company without IČO (type 5) is named by its establishment: it stays under "puv".
    t.firma->First();
    t.firma->Edit();
    // FIR_TYP of the establishment row becomes 5, and the same form is prepared again over the
    // edited table.
    t.firma->FieldByName(QStringLiteral("FIR_TYP"))->SetAsString(QStringLiteral("5"));
    t.firma->Post();
    f.Priprav();
    // The " - sídlo firmy" suffix seen earlier no longer appears.
    Ocekavej(f, {{"puvNazev", "Čistírna odpadních vod Modřice"}, {"proNazev", "Čistírna odpadních vod Modřice"}});
}

TEST(Reporty2012Produkce, ElectricalEquipmentAndVehicles)
{
    // The electrical-equipment form: no sludge or landfill variables, no page hidden.
    TProdukce t;
    t.Kal();
    t.odpad->First();
    t.odpad->Edit();
    // ODP_ELSKUP is set on the first balance line only, so memOdpElSkup lists "3" and then an
    // empty entry.
    t.odpad->FieldByName(QStringLiteral("ODP_ELSKUP"))->SetAsString(QStringLiteral("3"));
    t.odpad->Post();
    {
        // The inner scope destroys this form before the vehicle form is built over the same
        // tables.
        TForma2012 f(QStringLiteral("repOdpProdEl"), p_BeginDocProdukce, t.Zdroj(F_ODP_PROD_EL),
                     {{"frsetOdpProd", t.odpad.get()}});
        f.Priprav();
        Ocekavej(f, {{"Rok", "2013"}, {"puvOkec", "36000"}, {"proNazev", "Čistírna odpadních vod Modřice"},
                     {"puvNazev", "Brněnské vodárny a kanalizace, a.s."}});
        // MaHodnotu rather than Var, because these variables must be unset, not merely print
        // empty.
        for (const char* nazev : {"kalVisible", "kalSusina", "skaVisible", "skaOzn", "skaFinRez"})
            EXPECT_FALSE(f.MaHodnotu(nazev)) << nazev;
        EXPECT_EQ(f.Strany(), Seznam({"Page1", "Page2"}));
        EXPECT_EQ(f.Texty(QStringLiteral("memOdpElSkup")), Seznam({"3", ""}));
        EXPECT_TRUE(f.Vytisteno().contains(QStringLiteral("Příloha č. 8 k vyhlášce č. 352/2005 Sb.")));
        EXPECT_TRUE(f.Report->UndeclaredVariables().isEmpty()) << f.Report->UndeclaredVariables().join(u' ').toStdString();
        Exportuj(f, QStringLiteral("repOdpProdEl"));
    }

    // The vehicle form: the wrecks on list 2, the other wastes on list 3.
    auto vraky = Tabulka2012(tblOdpadAv);
    Pridej(*vraky, {{"ODP_PORADI", "1"}, {"ODP_KOD", "160104"}, {"ODP_KTG", "N"}, {"ODP_TXT", "Škoda Octavia"},
                    {"ODP_MNPLUS", "12,350000"}, {"ODP_ZPNAKL", "AN3"}, {"ODP_VRKKTG", "V"}, {"ODP_VRKPOCET", "14"}});
    TForma2012 f(QStringLiteral("repOdpProdAv"), p_BeginDocProdukce, t.Zdroj(F_ODP_PROD_AV),
                 {{"frsetOdpProdAv", vraky.get()}, {"frsetOdpProd", t.odpad.get()}});
    f.Priprav();
    Ocekavej(f, {{"OrpNazev", "Brno"}, {"puvIc", "25512345"}, {"proVyplnil", "Jiří Dvořák"}});
    EXPECT_FALSE(f.MaHodnotu("kalVisible"));
    EXPECT_EQ(f.Strany(), Seznam({"Page1", "Page2", "Page3"}));
    EXPECT_EQ(f.Texty(QStringLiteral("memAvTxt")), Seznam({"Škoda Octavia"}));
    EXPECT_EQ(f.Texty(QStringLiteral("memAvVrkPocet")), Seznam({"14"}));
    EXPECT_EQ(f.Texty(QStringLiteral("memOdpKod")), Seznam({"190805", "190805"}));
    EXPECT_TRUE(f.Vytisteno().contains(QStringLiteral("Příloha č. 4 k vyhlášce č. 352/2008 Sb.")));
    EXPECT_TRUE(f.Report->UndeclaredVariables().isEmpty()) << f.Report->UndeclaredVariables().join(u' ').toStdString();
    Exportuj(f, QStringLiteral("repOdpProdAv"));
}

// A facility, landfill or storage operator that reports from its seat in Zlín, and the
// town that owns the site.
struct TZarizeni
{
    std::unique_ptr<TClientDataSet> firma = Tabulka2012(tblFirma);

    TZarizeni()
    {
        // The operator's seat row; FIR_PRO "0" matches the number Zdroj passes.
        Pridej(*firma, {{"FIR_KOD", "46347453"}, {"FIR_ZUJ", "585068"}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                        {"FIR_NAZEV", "Technické služby Zlín, s.r.o."}, {"FIR_OKEC", "38110"},
                        {"FIR_ULICE", "Zarámí 4421"}, {"FIR_OBEC", "Zlín"}, {"FIR_PSC", "76001"}, {"FIR_ORP", "7213"},
                        {"FIR_OSOBA", "Věra Šťastná"}, {"FIR_TEL", "577 001 122"}, {"FIR_EMAIL", "stastna@tsz.cz"}});
        // The owner row (FIR_TYP 4) in the same municipality, which kMajitel is built from.
        Pridej(*firma, {{"FIR_KOD", "00283924"}, {"FIR_ZUJ", "585068"}, {"FIR_PRO", "0"}, {"FIR_TYP", "4"},
                        {"FIR_NAZEV", "Statutární město Zlín"}, {"FIR_ULICE", "náměstí Míru 12"}, {"FIR_OBEC", "Zlín"},
                        {"FIR_PSC", "76001"}, {"FIR_ORP", "7213"}});
    }

    // pKod picks the slot for pTabulka: F_ODP_ZAR gives dsvTblZarizeni, F_ODP_SKL gives
    // dsvTblSkladka, and any other code gives dsvTblSklad. pPovolene may stay null.
    TReporty2012Zdroj Zdroj(TDSMzpKod pKod, TDataSet* pTabulka, TDataSet* pPovolene = nullptr) const
    {
        // Every facility form reports with establishment number "0" and the date 10.02.2013.
        TReporty2012Zdroj z = Zdroj2012(pKod, *firma, "46347453", "585068", "0", "10.02.2013");
        (pKod == F_ODP_ZAR ? z.dsvTblZarizeni : pKod == F_ODP_SKL ? z.dsvTblSkladka : z.dsvTblSklad) = pTabulka;
        z.dsvTblPovOdpZar = pPovolene;
        return z;
    }
};

// The owner line expected for MAJKOD 00283924. It joins that company row's code, name, street,
// town, postcode, ORP and ZÚJ with ", ".
const char* const kMajitel = "00283924, Statutární město Zlín, náměstí Míru 12, Zlín, 76001, 7213, 585068";

TEST(Reporty2012Zarizeni, FacilityWithAndWithoutPermittedWastes)
{
    TZarizeni t;
    auto zar = Tabulka2012(tblZarizeni);
    // ZAR_ZUJ 500011 is looked up by NazevObceTest for proZarObec. ZAR_ROKUKONC is unset, which
    // prints "bez omezení". The dates print as dd.MM.yyyy.
    Pridej(*zar, {{"ZAR_IDENT", "CZZ00417"}, {"ZAR_FIRKOD", "46347453"}, {"ZAR_FIRZUJ", "585068"}, {"ZAR_FIRPRO", "0"},
                  {"ZAR_ROK", 2012}, {"ZAR_MAJKOD", "00283924"}, {"ZAR_MAJZUJ", "585068"}, {"ZAR_MAJPRO", "0"},
                  {"ZAR_ZUJ", "500011"}, {"ZAR_KOD", "B10"}, {"ZAR_MOBILNI", "1"},
                  {"ZAR_TECHPOP", "Drcení a třídění stavebních odpadů"}, {"ZAR_TECHVYR", "Terex Pegson"},
                  {"ZAR_DATPOVOL", QDate(2009, 3, 1)}, {"ZAR_DATZAHAJ", QDate(2009, 4, 15)}, {"ZAR_KAPACITA", "25000"}});
    auto povolene = Tabulka2012(tblPovOdpZar);
    Pridej(*povolene, {{"POZ_KOD", "170101"}, {"POZ_KTG", "O"}, {"POZ_TXT", "Beton"}, {"POZ_KTGTXT", "O"}});
    // memPozPoradi numbers the rows 1 to 3 in table order, and memPozKtg prints POZ_KTGTXT, which
    // is "O/N" on this row while POZ_KTG is "O" throughout.
    Pridej(*povolene, {{"POZ_KOD", "170107"}, {"POZ_KTG", "O"}, {"POZ_TXT", "Směsi nebo oddělené frakce betonu, cihel"},
                       {"POZ_KTGTXT", "O/N"}});
    Pridej(*povolene, {{"POZ_KOD", "170504"}, {"POZ_KTG", "O"}, {"POZ_TXT", "Zemina a kamení"}, {"POZ_KTGTXT", "O"}});
    {
        // The permitted wastes go both into Zdroj and onto frsetPovOdp.
        TForma2012 f(QStringLiteral("repOdpZar"), p_BeginDocZarizeni, t.Zdroj(F_ODP_ZAR, zar.get(), povolene.get()),
                     {{"frsetPovOdp", povolene.get()}});
        f.Priprav();
        Ocekavej(f, {{"Rok", "2012"}, {"proCislo", "0"}, {"proNazev", "Technické služby Zlín, s.r.o."},
                     {"proOrp", "7213"}, {"proZarObec", "Želechovice nad Dřevnicí"}, {"proZarZuj", "500011"},
                     {"proMajitel", kMajitel}, {"puvIc", "46347453"}, {"puvOkec", "38110"}, {"puvDatum", "10.02.2013"},
                     {"zarKod", "B10"}, {"zarIdent", "CZZ00417"}, {"zarMobilAno", "X"}, {"zarMobilNe", ""},
                     {"zarPopisTech", "Drcení a třídění stavebních odpadů"}, {"zarNazevTech", "Terex Pegson"},
                     {"zarDatPovol", "01.03.2009"}, {"zarDatZahaj", "15.04.2009"}, {"zarRokUkonc", "bez omezení"},
                     {"zarProjKap", "25000"}, {"zarDocasOdst", ""}});
        EXPECT_EQ(f.Strany(), Seznam({"Page1", "Page2"}));
        EXPECT_EQ(f.Texty(QStringLiteral("memPozKod")), Seznam({"170101", "170107", "170504"}));
        EXPECT_EQ(f.Texty(QStringLiteral("memPozKtg")), Seznam({"O", "O/N", "O"}));
        EXPECT_EQ(f.Texty(QStringLiteral("memPozPoradi")), Seznam({"1", "2", "3"}));
        EXPECT_TRUE(f.Vytisteno().contains(QStringLiteral("Příloha č. 22 k vyhlášce č. 383/2001 Sb.")));
        EXPECT_TRUE(f.Report->UndeclaredVariables().isEmpty()) << f.Report->UndeclaredVariables().join(u' ').toStdString();
        const QString html = Exportuj(f, QStringLiteral("repOdpZar"));
        EXPECT_TRUE(html.contains(QStringLiteral("Směsi nebo oddělené frakce betonu, cihel")));
    }

    // No permitted wastes: one page. The owner is the operator itself; an end year set prints;
    // the dataset library's zero date and a missing date print empty.
    povolene->EmptyDataSet();
    // zar's cursor is still on its only row, so Edit changes that row in place.
    zar->Edit();
    zar->FieldByName(QStringLiteral("ZAR_MAJKOD"))->SetAsString(QStringLiteral("46347453"));
    zar->FieldByName(QStringLiteral("ZAR_MOBILNI"))->SetAsString(QStringLiteral("0"));
    zar->FieldByName(QStringLiteral("ZAR_ROKUKONC"))->SetAsString(QStringLiteral("2025"));
    // ZAR_DATZNOVA is the value expected back as zarDocasOdst "01.07.2013".
    zar->FieldByName(QStringLiteral("ZAR_DATZNOVA"))->SetAsDate(QDate(2013, 7, 1));
    zar->FieldByName(QStringLiteral("ZAR_DATPOVOL"))->SetAsDate(QDate(1899, 12, 30));
    zar->FieldByName(QStringLiteral("ZAR_DATZAHAJ"))->Clear();
    zar->Post();
    // A new form over the edited tables, since the first one ended with the inner block.
    TForma2012 f(QStringLiteral("repOdpZar"), p_BeginDocZarizeni, t.Zdroj(F_ODP_ZAR, zar.get(), povolene.get()),
                 {{"frsetPovOdp", povolene.get()}});
    f.Priprav();
    Ocekavej(f, {{"proMajitel", "46347453, Technické služby Zlín, s.r.o., Zarámí 4421, Zlín, 76001, 7213, 585068"},
                 {"zarMobilAno", ""}, {"zarMobilNe", "X"}, {"zarRokUkonc", "2025"}, {"zarDocasOdst", "01.07.2013"},
                 {"zarDatPovol", ""}, {"zarDatZahaj", ""}});
    // The check covers the whole print, so no object anywhere may show the zero date's year.
    EXPECT_FALSE(f.Vytisteno().contains(QStringLiteral("1899")));
    EXPECT_EQ(f.Strany(), Seznam({"Page1"}));
}

TEST(Reporty2012Zarizeni, LandfillGroupsReclamationAndLocale)
{
    // Dates and numbers print alike whatever the user's locale.
    const QLocale puvodni;
    // German would print a decimal comma with dot grouping. The expected "2 500 000,5" with spaces
    // therefore shows that the form does not format through the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Obnov restores the saved locale when the test leaves, also after a failed ASSERT, so later
    // tests keep their locale.
    struct Obnov { QLocale l; ~Obnov() { QLocale::setDefault(l); } } obnov{puvodni};

    TZarizeni t;
    auto ska = Tabulka2012(tblSkladka);
    // SKA_ROKUKONC 0 prints "bez omezení". SKA_REKPROB "1" with SKA_DATUKONCREK adds the end date
    // to "ANO". The O columns fill skaOznO and skaKapVolnO.
    Pridej(*ska, {{"SKA_IDENT", "CZZ00120"}, {"SKA_FIRKOD", "46347453"}, {"SKA_FIRZUJ", "585068"}, {"SKA_FIRPRO", "0"},
                  {"SKA_ROK", 2013}, {"SKA_MAJKOD", "00283924"}, {"SKA_MAJZUJ", "585068"}, {"SKA_MAJPRO", "0"},
                  {"SKA_ZUJ", "585068"}, {"SKA_KOD", "S3"}, {"SKA_ROKZAHAJ", 1995}, {"SKA_ROKUKONC", 0},
                  {"SKA_NAZEV", "Skládka Suchý důl – Březnice"}, {"SKA_PLYNCERP", "1"},
                  {"SKA_PLYNVYUZ", "kogenerační jednotka, elektřina do sítě"}, {"SKA_REKPROB", "1"},
                  {"SKA_DATUKONCREK", QDate(2030, 6, 30)}, {"SKA_SKUPVICE", "1"}, {"SKA_SKUP1", "S-IO"},
                  {"SKA_SKUP2", "S-OO"}, {"SKA_SKUP3", "S-NO"}, {"SKA_SKUPO", "S-OO"}, {"SKA_KAPPROJ1", 120000.0},
                  {"SKA_KAPVOLN1", 12.5}, {"SKA_KAPPLAN1", 50000.0}, {"SKA_KAPPROJ2", 80000.0},
                  {"SKA_KAPVOLN2", 31000.75}, {"SKA_KAPVOLNO", 1500.0}, {"SKA_FINREZ", 2500000.5}});
    // No dataset is bound, so every value checked here comes from the filling.
    TForma2012 f(QStringLiteral("repOdpSka"), p_BeginDocZarizeni, t.Zdroj(F_ODP_SKL, ska.get()));
    f.Priprav();
    Ocekavej(f, {{"Rok", "2013"}, {"proZarObec", "Zlín"}, {"proMajitel", kMajitel}, {"skaKod", "S3"},
                 {"skaIdent", "CZZ00120"}, {"skaRokZahaj", "1995"}, {"skaRokUkonc", "bez omezení"},
                 {"skaMistNazev", "Skládka Suchý důl – Březnice"}, {"skaPlynOdcerp", "ano"},
                 {"skaPlynVyuz", "kogenerační jednotka, elektřina do sítě"},
                 {"skaProbihaRek", "ANO (předpokládaný termín ukončení rekultivace je 30.06.2030)"},
                 {"skaDocasUzavr", ""}, {"skaFinRez", "2 500 000,5"}, {"skaVice", " ANO "}, {"skaOzn", ""},
                 {"skaKapProj", ""}, {"skaKapVoln", ""}, {"skaKapPlan", ""}, {"skaOzn1", "S-IO"},
                 {"skaKapProj1", "120 000"}, {"skaKapVoln1", "12,5"}, {"skaKapPlan1", "50 000"}, {"skaOzn2", "S-OO"},
                 {"skaKapVoln2", "31 000,75"}, {"skaKapPlan2", ""}, {"skaOzn3", "S-NO"}, {"skaOznO", "S-OO"},
                 {"skaKapVolnO", "1 500"}});
    EXPECT_EQ(f.Texty(QStringLiteral("memSka1KapVoln")), Seznam({"12,5"}));
    EXPECT_EQ(f.Texty(QStringLiteral("memSkaOznO")), Seznam({"S-OO"}));
    EXPECT_TRUE(f.Vytisteno().contains(QStringLiteral("Příloha č. 23 k vyhlášce č. 383/2001 Sb.")));
    EXPECT_TRUE(f.Report->UndeclaredVariables().isEmpty()) << f.Report->UndeclaredVariables().join(u' ').toStdString();
    Exportuj(f, QStringLiteral("repOdpSka"));

    // A landfill of one group (an envelope's, with whole-number capacities): the group in the
    // unnumbered row; reclamation without an end date, then none at all.
    auto obalka = Tabulka2012(tblSkladka, false);
    // Whole-number capacities print grouped, e.g. 125000 gives "125 000", and SKA_KAPPLAN1 0
    // prints "0" rather than empty.
    Pridej(*obalka, {{"SKA_FIRKOD", "46347453"}, {"SKA_FIRZUJ", "585068"}, {"SKA_FIRPRO", "0"}, {"SKA_ROK", 2010},
                     {"SKA_MAJKOD", "46347453"}, {"SKA_MAJZUJ", "585068"}, {"SKA_MAJPRO", "0"},
                     {"SKA_ROKUKONC", 2040}, {"SKA_REKPROB", "1"}, {"SKA_DATZNOVA", QDate(2011, 1, 3)},
                     {"SKA_SKUP1", "S-OO"}, {"SKA_KAPPROJ1", 125000}, {"SKA_KAPVOLN1", 40000}, {"SKA_KAPPLAN1", 0}});
    TForma2012 jedna(QStringLiteral("repOdpSka"), p_BeginDocZarizeni, t.Zdroj(F_ODP_SKL, obalka.get()));
    jedna.Priprav();
    // SKA_ROKZAHAJ, SKA_SKUPVICE and SKA_PLYNCERP are unset, giving an empty start year, an empty
    // skaVice and "ne".
    Ocekavej(jedna, {{"Rok", "2010"}, {"skaRokZahaj", ""}, {"skaRokUkonc", "2040"}, {"skaPlynOdcerp", "ne"},
                     {"skaProbihaRek", "ANO"}, {"skaDocasUzavr", "03.01.2011"}, {"skaVice", ""}, {"skaOzn", "S-OO"},
                     {"skaKapProj", "125 000"}, {"skaKapVoln", "40 000"}, {"skaKapPlan", "0"}, {"skaOzn1", ""},
                     {"skaKapProj1", ""}, {"skaOznO", ""}});
    EXPECT_EQ(jedna.Texty(QStringLiteral("memSkaOzn")), Seznam({"S-OO"}));
    // Still on the only row; the edited flag must turn skaProbihaRek to "NE" at the next
    // preparation of the same form.
    obalka->Edit();
    obalka->FieldByName(QStringLiteral("SKA_REKPROB"))->SetAsString(QStringLiteral("0"));
    obalka->Post();
    jedna.Priprav();
    EXPECT_EQ(jedna.Var("skaProbihaRek"), QStringLiteral("NE"));
}

TEST(Reporty2012Zarizeni, StoragePoint)
{
    TZarizeni t;
    auto skd = Tabulka2012(tblSklad);
    // No end date is given, so skdDatUkonc prints "bez omezení"; capacity 1500.5 prints "1 500,5".
    Pridej(*skd, {{"SKD_IDENT", "CZZ00555"}, {"SKD_FIRKOD", "46347453"}, {"SKD_FIRZUJ", "585068"}, {"SKD_FIRPRO", "0"},
                  {"SKD_ROK", 2009}, {"SKD_MAJKOD", "46347453"}, {"SKD_MAJZUJ", "585068"}, {"SKD_MAJPRO", "0"},
                  {"SKD_ZUJ", "585068"}, {"SKD_KOD", "SB1"}, {"SKD_DATZAHAJ", QDate(2004, 5, 1)},
                  {"SKD_KAPACITA", 1500.5}});
    auto povolene = Tabulka2012(tblPovOdpZar);
    Pridej(*povolene, {{"POZ_KOD", "200301"}, {"POZ_KTG", "O"}, {"POZ_TXT", "Směsný komunální odpad"}, {"POZ_KTGTXT", "O"}});
    // ODP_24_383_2001 falls to the last branch of TZarizeni::Zdroj, so the table lands in
    // dsvTblSklad.
    TForma2012 f(QStringLiteral("repOdpSkd"), p_BeginDocZarizeni, t.Zdroj(ODP_24_383_2001, skd.get()),
                 {{"frsetPovOdp", povolene.get()}});
    f.Priprav();
    Ocekavej(f, {{"Rok", "2009"}, {"skdKod", "SB1"}, {"skdIdent", "CZZ00555"}, {"skdDatZahaj", "01.05.2004"},
                 {"skdDatUkonc", "bez omezení"}, {"skdKapacita", "1 500,5"}, {"skdTun", "[t]"},
                 {"proMajitel", "46347453, Technické služby Zlín, s.r.o., Zarámí 4421, Zlín, 76001, 7213, 585068"}});
    EXPECT_EQ(f.Strany(), Seznam({"Page1", "Page2"}));
    EXPECT_EQ(f.Texty(QStringLiteral("memPozTxt")), Seznam({"Směsný komunální odpad"}));
    EXPECT_TRUE(f.Vytisteno().contains(QStringLiteral("Příloha č. 24 k vyhlášce č. 383/2001 Sb.")));
    EXPECT_TRUE(f.Report->UndeclaredVariables().isEmpty()) << f.Report->UndeclaredVariables().join(u' ').toStdString();
    Exportuj(f, QStringLiteral("repOdpSkd"));

    // A reporter of another form fills nothing here.
    TForma2012 jina(QStringLiteral("repOdpSkd"), p_BeginDocZarizeni, t.Zdroj(F_ODP_DO, skd.get()));
    jina.Priprav();
    EXPECT_FALSE(jina.MaHodnotu("skdKod"));
}

TEST(Reporty2012Dopravci, VehiclesOfTheFileOrOfTheCompanyRows)
{
    TZarizeni t;
    // A second row under the operator's code with its own ZÚJ and number: the establishment, with
    // FIR_POCVOZ 4.
    Pridej(*t.firma, {{"FIR_KOD", "46347453"}, {"FIR_ZUJ", "500011"}, {"FIR_PRO", "1002003004"}, {"FIR_TYP", "1"},
                      {"FIR_NAZEV", "Technické služby Zlín – autodoprava"}, {"FIR_ULICE", "Lázeňská 220"},
                      {"FIR_OBEC", "Želechovice nad Dřevnicí"}, {"FIR_PSC", "76311"}, {"FIR_ORP", "7213"},
                      {"FIR_POCVOZ", 4}});
    // Any code other than F_ODP_ZAR or F_ODP_SKL sets dsvTblSklad, here to null.
    TReporty2012Zdroj zdroj = t.Zdroj(F_ODP_DO, nullptr);
    // The new ZÚJ and number pick the establishment row for "pro", while "puv" is still expected
    // from the seat row.
    zdroj.Zuj = QStringLiteral("500011");
    zdroj.Provoz = QStringLiteral("1002003004");
    zdroj.DopravceCelkovyPocetVozidel = QStringLiteral("12");
    TForma2012 f(QStringLiteral("repOdpDo"), p_BeginDocDopravci, zdroj);
    f.Priprav();
    Ocekavej(f, {{"proCislo", "1002003004"}, {"proNazev", "Technické služby Zlín – autodoprava"}, {"proPocVoz", "4"},
                 {"puvIc", "46347453"}, {"puvNazev", "Technické služby Zlín, s.r.o."}, {"puvOkec", "38110"},
                 {"puvDatum", "10.02.2013"}, {"puvPocVoz", "12"}});
    EXPECT_EQ(f.Strany(), Seznam({"Page1"}));
    EXPECT_TRUE(f.Vytisteno().contains(QStringLiteral("Příloha č. 27 k vyhlášce č. 383/2001 Sb.")));
    EXPECT_TRUE(f.Report->UndeclaredVariables().isEmpty()) << f.Report->UndeclaredVariables().join(u' ').toStdString();
    Exportuj(f, QStringLiteral("repOdpDo"));

    // An envelope: the seat's own count, which it does not have (none printed, not "0").
    f.Zdroj.DopravceCelkovyPocetVozidel.clear();
    f.Priprav();
    Ocekavej(f, {{"puvPocVoz", ""}, {"proPocVoz", "4"}});
}

TEST(Reporty2012Modul, KeepsTheReaderTables)
{
    auto odpad = Tabulka2012(tblOdpad);
    auto povolene = Tabulka2012(tblPovOdpZar);
    // QPointer becomes null when its object is destroyed, so the watchers show whether the module
    // freed either table.
    QPointer<TClientDataSet> hlidac(odpad.get());
    QPointer<TClientDataSet> hlidac2(povolene.get());
    // Declared outside the module's block, so the adapter outlives the module as well.
    TDataSetReportAdapter adapter(povolene.get());
    {
        TdmReporty2012 modul;
        ASSERT_NE(modul.frsetOdpProd, nullptr);
        ASSERT_NE(modul.frsetOdpProdAv, nullptr);
        ASSERT_NE(modul.frsetPovOdp, nullptr);
        // Ten components in this order: the seven reports, then the three datasets.
        EXPECT_EQ(modul.ComponentNames(),
                  Seznam({"repOdpProd", "repOdpProdEl", "repOdpProdAv", "repOdpSkd", "repOdpDo", "repOdpSka", "repOdpZar",
                          "frsetOdpProd", "frsetOdpProdAv", "frsetPovOdp"}));
        // Attached either way, the tables outlive the module.
        modul.frsetOdpProd->SetDataSet(odpad.get());
        modul.frsetOdpProdAv->SetDataSet(odpad.get());
        modul.frsetPovOdp->SetTable(&adapter);
        // After DataModuleDestroy both styles of attachment are detached: Table() is null for the
        // adapter-bound dataset and for the one given SetDataSet.
        modul.DataModuleDestroy();
        EXPECT_EQ(modul.frsetPovOdp->Table(), nullptr);
        EXPECT_EQ(modul.frsetOdpProd->Table(), nullptr);
        // Attached again, so the module's destructor at the end of the block also meets an
        // attached table.
        modul.frsetOdpProd->SetDataSet(odpad.get());
    }
    EXPECT_FALSE(hlidac.isNull());
    EXPECT_FALSE(hlidac2.isNull());
    // The table must still be usable, not just alive.
    EXPECT_TRUE(odpad->Active());
}

TEST(Reporty2012Modul, CompanyRowLookUp)
{
    TZarizeni t;
    // A third row under the operator's code, with ZÚJ 500011, number 1002003004 and no FIR_TYP; it
    // alone has FIR_POCVOZ and FIR_SOURX.
    Pridej(*t.firma, {{"FIR_KOD", "46347453"}, {"FIR_ZUJ", "500011"}, {"FIR_PRO", "1002003004"},
                      {"FIR_NAZEV", "Provozovna Želechovice"}, {"FIR_POCVOZ", 4}, {"FIR_SOURX", 1.5}});
    t.firma->First();
    struct Pripad { const char* kod; const char* zuj; const char* pro; bool nalezena; const char* nazev; };
    // Cases in order. Unknown ZÚJ with number "0" still finds the seat row. Exact code, ZÚJ and
    // number find the establishment. That number under another ZÚJ finds nothing, and an unknown
    // code finds nothing.
    for (const Pripad& p : {Pripad{"46347453", "999999", "0", true, "Technické služby Zlín, s.r.o."},
                            Pripad{"46347453", "500011", "1002003004", true, "Provozovna Želechovice"},
                            Pripad{"46347453", "585068", "1002003004", false, ""},
                            Pripad{"12345678", "585068", "0", false, ""}}) {
        TDSFirma firma;
        // The preset name shows that a failed lookup clears the record, since the expected name is
        // then empty.
        firma.firNazev = QStringLiteral("zbytek");
        EXPECT_EQ(p_GetFirma(t.firma.get(), QLatin1String(p.kod), QLatin1String(p.zuj), firma, QLatin1String(p.pro)),
                  p.nalezena) << p.kod << " " << p.zuj << " " << p.pro;
        EXPECT_EQ(firma.firNazev, QString::fromUtf8(p.nazev));
    }
    TDSFirma provozovna;
    p_GetFirma(t.firma.get(), QStringLiteral("46347453"), QStringLiteral("500011"), provozovna, QStringLiteral("1002003004"));
    EXPECT_EQ(provozovna.firPocVoz, 4);
    EXPECT_EQ(provozovna.firSourX, 1.5);
    // The row has no FIR_POCET, so the count is expected to be 0.
    EXPECT_EQ(provozovna.firPocet, 0);
}

TEST(Reporty2012Modul, EveryFormKeepsLongValuesWhole)
{
    // Every form with all pages shown and long values everywhere loses no character; with
    // TRALVIN_2012_VYSTUP set, each round is kept as a PDF for looking at.
    const QString slozka = qEnvironmentVariable("TRALVIN_2012_VYSTUP");
    TdmReporty2012 modul;
    for (TfrxReport* report : modul.Reports()) {
        // The callback receives the report and a round label each time a round is kept. The
        // returned problem list must stay empty.
        const QStringList problemy = CheckReportLongValues(*report, [&](TfrxReport& r, const QString& kolo) {
            if (slozka.isEmpty())
                return;
            TfrxPDFExport pdf;
            // Uses the first 12 characters of the label, whitespace collapsed and spaces made
            // underscores, e.g. "long values all" gives "long_values".
            pdf.SetFileName(QStringLiteral("%1/dlouhe-%2-%3.pdf").arg(slozka, r.Name(), kolo.left(12).simplified().replace(u' ', u'_')));
            EXPECT_TRUE(r.Export(pdf));
        });
        EXPECT_TRUE(problemy.isEmpty()) << report->Name().toStdString() << ": " << problemy.join(u'\n').toStdString();
    }
}

} // namespace
