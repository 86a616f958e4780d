// The 2011 envelope: the street parser, reading a header, its validation, and the dialog
// that shows it.
#include "ReportXml.h"

#include "controls/AComboBox.h"
#include "controls/AEdit.h"
#include "controls/FormatSettings.h"
#include "ds2012/module/fXmlObalka2011AS.h"
#include "ds2012/module/uXmlObalka2011AS.h"

#include <gtest/gtest.h>

namespace {

// ParserUlice rewrites the text in place and moves a trailing number into cp and co, split at '/'
// or '\'. The cases show which texts it leaves whole, leading spaces included: a single word with
// a number such as "Praha 5", a six-digit number, a range with '-', two slashes, or a part after
// the slash that starts with a letter. When it does split, runs of spaces shrink to one and
// surrounding quotes go, so the quoted "7/1b" case gives U Staré pošty, 7 and 1b. A bare "123" is
// all number.
TEST(Envelope, StreetParser)
{
    struct Case
    {
        const char* vstup;
        const char* ulice;
        const char* cp;
        const char* co;
    } cases[] = {
        {"Nádražní 123/4", "Nádražní", "123", "4"},
        {"Nádražní 12\\3a", "Nádražní", "12", "3a"},
        {"Praha 5", "Praha 5", "", ""},
        {"  praha 10", "  praha 10", "", ""},
        {"5. května 12", "5. května", "12", ""},
        {"Dlouhá 12-14", "Dlouhá 12-14", "", ""},
        {"Lhota 123456", "Lhota 123456", "", ""},
        {" Nádražní  ", "Nádražní", "", ""},
        {"123", "", "123", ""},
        {"Na  Výsluní   7", "Na Výsluní", "7", ""},
        {"\"U Staré pošty\" 7/b", "\"U Staré pošty\" 7/b", "", ""},
        {"\"U Staré pošty\" 7/1b", "U Staré pošty", "7", "1b"},
        {"Lesní 1/2/3", "Lesní 1/2/3", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        QString ulice = QString::fromUtf8(c.vstup);
        // Prefilled so the cases that find no number show that the parser clears cp and co rather
        // than leaving them.
        QString cp = "x", co = "y";
        TXmlObalka2011AS::ParserUlice(ulice, cp, co);
        EXPECT_EQ(ulice, QString::fromUtf8(c.ulice)) << c.vstup;
        EXPECT_EQ(cp, c.cp) << c.vstup;
        EXPECT_EQ(co, c.co) << c.vstup;
    }
}

// Builds a header that passes validation with no error. Seat and establishment get the same place,
// postcode and ZÚJ, and the tests below spoil a copy field by field.
TXmlObalka2011AS_Hlavicka PlatnaHlavicka()
{
    TXmlObalka2011AS_Hlavicka h;
    h.Jmeno = "Marie";
    h.Prijmeni = "Nová";
    h.Email = "m@x.cz";
    h.Telefon = "566521770";
    h.TelefonPredvolba = "+420";
    h.Odesilatel.TypSubjektu = "PRAVNICKA_OSOBA";
    for (TXmlObalka2011AS_Subjekt* s : {&h.Odesilatel.Sidlo, &h.Odesilatel.Provozovna}) {
        s->Misto = "Křoví";
        s->Psc = "59451";
        s->Zuj = "585521";
    }
    return h;
}

using Chyby = std::vector<std::pair<TUdajXmlObalky2011AS, QString>>;

// Runs the validation and turns a TValidateException into its (field, text) pairs in the order
// given, so the expectations also check the order. A passing header must return true and yields an
// empty list. doplnene marks a supplementary report, and zuj is the optional ZÚJ check, empty by
// default.
Chyby Validuj(const TXmlObalka2011AS_Hlavicka& h, bool doplnene = false, const TValidaceZujEvent& zuj = {})
{
    try {
        EXPECT_TRUE(TXmlObalka2011AS::ValidaceObalky(h, doplnene, zuj));
        return {};
    } catch (const TValidateException& e) {
        EXPECT_EQ(e.Message(), "Nejsou vyplněna všechna povinná pole dle datového standardu");
        Chyby chyby;
        for (const TChybaValidaceObalky2011AS& c : e.Chyby)
            chyby.emplace_back(c.Udaj, c.Text);
        return chyby;
    }
}

TEST(Envelope, Validation)
{
    EXPECT_EQ(Validuj(PlatnaHlavicka()), Chyby());

    TXmlObalka2011AS_Hlavicka h = PlatnaHlavicka();
    // One empty e-mail gives two errors on the same field, one for missing and one for bad format.
    h.Email.clear();
    EXPECT_EQ(Validuj(h), (Chyby{{mzpEmail, "Zadejte e-mail osoby, která hlášení vyplnila."},
                                 {mzpEmail, "E-mail osoby, která hlášení vyplnila, nemá platný formát."}}));

    h = PlatnaHlavicka();
    // The type is expected to match in any letter case, while OBEC is not an accepted type.
    h.Odesilatel.TypSubjektu = "fyzicka_osoba_podnikajici";
    EXPECT_EQ(Validuj(h), Chyby());
    h.Odesilatel.TypSubjektu = "OBEC";
    EXPECT_EQ(Validuj(h), (Chyby{{mzpTypSubjektu, "Vyplňtě odpovídající typ subjektu ohlašovatele."}}));

    // Five faults at once, each just past its limit: a 31-character name against 30, an
    // 8-character prefix against 6, a 6-character CisloOrientacni against 5. The other two are a
    // supplementary report without an evidence number and a cleared seat ZÚJ.
    h = PlatnaHlavicka();
    h.TelefonPredvolba = "+4200000";
    h.Jmeno = QString(31, 'J');
    h.Odesilatel.Provozovna.CisloOrientacni = "123456";
    h.Odesilatel.Sidlo.Zuj.clear();
    EXPECT_EQ(Validuj(h, true),
              (Chyby{{mzpJmeno, "Jméno osoby, která hlášení vyplnila může mít maximálně 30 znaků."},
                     {mzpTelefonPredvolba,
                      "Telefonní předvolba osoby, která hlášení vyplnila může mít maximálně 6 znaků."},
                     {mzpEvidencniCislo, "V případě doplněného hlášení musí být vyplněné evidenční číslo."},
                     {mzpProvozovnaCo, "Číslo orientační provozovny ohlašovatele může mít maximálně 5 znaků."},
                     {mzpSidloZuj, "Zadejte ZÚJ sídla ohlašovatele."}}));

    // The ZÚJ check is asked for both addresses, also for an empty code.
    QStringList dotazy;
    // Records each code it is asked about, in order, and accepts only 585521. The validation
    // passes no sender.
    auto zuj = [&dotazy](QObject* sender, const QString& kod, bool& platne) {
        EXPECT_EQ(sender, nullptr);
        dotazy << kod;
        platne = kod == "585521";
    };
    h = PlatnaHlavicka();
    h.Odesilatel.Sidlo.Zuj = "";
    EXPECT_EQ(Validuj(h, false, zuj), (Chyby{{mzpSidloZuj, "Zadejte ZÚJ sídla ohlašovatele."},
                                             {mzpSidloZuj, "ZÚJ sídla ohlašovatele není platné."}}));
    // The establishment's code is asked first and the seat's empty code second. The empty seat
    // code gets both the missing and the invalid error.
    EXPECT_EQ(dotazy, QStringList({"585521", ""}));
}

// An envelope with %1 for the date and %2 for the year, filled by QString::arg. It marks a
// supplementary report with evidence number 2011/9.
const char* const kObalka =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_TRALVIN_S>"
    "<radneDoplneneHlaseni><doplnene><evidencniCislo>2011/9</evidencniCislo></doplnene></radneDoplneneHlaseni>"
    "<popis mzp_verze=\"2011A\" mzp_orp=\"6107\" mzp_res=\"RES 2011\" mzp_jmeno=\"Marie\" mzp_prijmeni=\"Nová\" "
    "mzp_telpred=\"+420\" mzp_tel=\"566521770\" mzp_email=\"m@x.cz\" mzp_datum=\"%1\">"
    "<odesilatel><mzp_kod>ODP-20-383-2001</mzp_kod><mzp_typ>pravnicka_osoba</mzp_typ><mzp_ic>25478963</mzp_ic>"
    "<mzp_zeme>CZ</mzp_zeme><mzp_provoz>CZJ00327</mzp_provoz><mzp_rok>%2</mzp_rok><mzp_pozn>Pozn.</mzp_pozn>"
    "<mzp_sidlo><mzp_snazev>Firma a.s.</mzp_snazev><mzp_sulice>Náměstí</mzp_sulice><mzp_scp>79</mzp_scp>"
    "<mzp_smisto>Velké Meziříčí</mzp_smisto><mzp_spsc>59401</mzp_spsc><mzp_siczuj>596973</mzp_siczuj></mzp_sidlo>"
    "<mzp_provozovna><mzp_nazev>Výrobna</mzp_nazev><mzp_misto>Křoví</mzp_misto><mzp_co>4</mzp_co>"
    "<mzp_iczuj>585521</mzp_iczuj></mzp_provozovna></odesilatel></popis></F_TRALVIN_S>";

// Reads the envelope under three user date formats and checks that the ISO date in the file comes
// out the same each time. Then it checks other date texts, the header's fields, an empty date and
// year, two foreign files and a regular report.
TEST(Envelope, ReadingAHeader)
{
    ReportFiles files;
    TXmlObalka2011AS_Hlavicka h;
    struct DateCase
    {
        const char* text;
        QDate date;
    } dates[] = {{"2011-02-15", QDate(2011, 2, 15)}, {"15.2.2011", QDate(2011, 2, 15)}, {"2011-02-30", QDate()},
                 {"", QDate()}};
    for (const char* format : {"d.M.yyyy", "M/d/yyyy", "yyyy-M-d"}) {
        TFormatSettings fs;
        fs.ShortDateFormat = format;
        // The separator is taken from the format, checking '/' before '-' before '.'.
        fs.DateSeparator = QString(format).contains('/') ? '/' : QString(format).contains('-') ? '-' : '.';
        // SetUserFormatSettings returns the settings it replaced, which are put back after each
        // pass so later reads run under the original format.
        const TFormatSettings previous = SetUserFormatSettings(fs);
        EXPECT_NO_THROW(TXmlObalka2011AS::NactiZeSouboru(
            files.Write("o.xml", QString::fromUtf8(kObalka).arg("2011-02-15", "2011")), h));
        EXPECT_EQ(h.Datum, QDate(2011, 2, 15)) << format;
        SetUserFormatSettings(previous);
    }
    for (const DateCase& d : dates) {
        // h is reused, so each read must overwrite Datum, also with a null date for the invalid 30
        // February and for the empty text.
        TXmlObalka2011AS::NactiZeSouboru(files.Write("o.xml", QString::fromUtf8(kObalka).arg(d.text, "2011")), h);
        EXPECT_EQ(h.Datum, d.date) << d.text;
    }
    EXPECT_EQ(h.EvidencniCisloOpravnehoHlaseni, "2011/9");
    EXPECT_EQ(h.Verze, "2011A");
    EXPECT_EQ(h.Res, "RES 2011");
    EXPECT_EQ(h.Odesilatel.Rok, 2011);
    EXPECT_EQ(h.Odesilatel.TypSubjektu, "pravnicka_osoba");
    EXPECT_EQ(h.Odesilatel.Sidlo.CisloPopisne, "79");
    EXPECT_EQ(h.Odesilatel.Provozovna.CisloOrientacni, "4");
    EXPECT_EQ(h.Odesilatel.Provozovna.Ulice, "");
    EXPECT_EQ(h.Odesilatel.Provozovna.Zuj, "585521");

    // With both date and year empty the read is expected to throw.
    EXPECT_THROW(TXmlObalka2011AS::NactiZeSouboru(files.Write("o.xml", QString::fromUtf8(kObalka).arg("", "")), h),
                 Exception);
    // The root of another report and an F_TRALVIN_S without popis are both refused with the same
    // message.
    const QString cizi[] = {"<?xml version=\"1.0\"?><F_ODP_PROD version=\"2011\"/>",
                            "<?xml version=\"1.0\"?><F_TRALVIN_S><odesilatel/></F_TRALVIN_S>"};
    for (const QString& xml : cizi) {
        try {
            TXmlObalka2011AS::NactiZeSouboru(files.Write("c.xml", xml), h);
            // Reached only if the read did not throw.
            ADD_FAILURE() << "read " << xml.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Soubor není obálkou el. hlášení o odpadech.");
        }
    }
    QString radne = QString::fromUtf8(kObalka).arg("2011-02-15", "2011");
    // Inserting an empty radne element makes the report regular. The evidence number is then
    // expected to be empty even though the doplnene element stays.
    radne.replace("<doplnene>", "<radne/><doplnene>");
    TXmlObalka2011AS::NactiZeSouboru(files.Write("r.xml", radne), h);
    EXPECT_EQ(h.EvidencniCisloOpravnehoHlaseni, "");
}

// Fills the dialog from a read envelope. The test expects three subject types with the file's
// lower-case type shown in capitals, a description chosen from mzp_kod, and the date shown without
// leading zeros.
TEST(Envelope, DialogShowsTheHeader)
{
    ReportFiles files;
    TXmlObalka2011AS obalka;
    obalka.NactiSoubor(files.Write("o.xml", QString::fromUtf8(kObalka).arg("2011-02-15", "2011")));
    TfrmXmlObalka2011AS f(nullptr);
    obalka.NaplnFormular(&f);
    EXPECT_EQ(f.windowTitle(), "Informace z XML obálky el. hlášení o odpadech");
    EXPECT_EQ(f.cmbTypSubjektu->count(), 3);
    EXPECT_EQ(f.cmbTypSubjektu->currentText(), "PRAVNICKA_OSOBA");
    EXPECT_EQ(f.edtPopisHlaseni->text(),
              "Roční hlášení o produkci a nakládání s odpady dle přílohy 20 vyhlášky 383/2001 Sb.");
    EXPECT_EQ(f.edtOznaceni->text(), "doplněné");
    EXPECT_EQ(f.edtDatum->text(), "15.2.2011");
    EXPECT_EQ(f.edtRes->text(), "RES 2011");
    EXPECT_EQ(f.edtSidloObec->text(), "Velké Meziříčí");
    EXPECT_EQ(f.edtProvozovnaZuj->text(), "585521");
    EXPECT_EQ(f.edtPoznamka->text(), "Pozn.");

    // The ORP name is expected only after show, so the lookup runs when the dialog is shown, with
    // the code 6107 from mzp_orp.
    f.OnGetOrpNazev = [](QObject*, const QString& kod, QString& nazev) { nazev = "ORP " + kod; };
    f.show();
    EXPECT_EQ(f.edtOrpNazev->text(), "ORP 6107");
    f.close();

    QWidget jiny;
    // Filling a widget that is not this dialog is expected to throw.
    EXPECT_THROW(obalka.NaplnFormular(&jiny), Exception);

    // An empty zacatek means no description is expected, so the lower-case f_odp_do and the empty
    // code both get none; the lookup is case-sensitive.
    const struct
    {
        const char* kod;
        const char* zacatek;
    } popisy[] = {{"F_ODP_PROD_AV", "Roční hlášení o produkci a nakládání s autovraky"},
                  {"ODP-24-383-2001", "Popis skladu"},
                  {"F_ODP_DO", "Popis dopravců"},
                  {"f_odp_do", ""},
                  {"", ""}};
    for (const auto& p : popisy) {
        const QString popis = TfrmXmlObalka2011AS::GetPopisHlaseni(p.kod);
        if (p.zacatek[0])
            EXPECT_TRUE(popis.startsWith(QString::fromUtf8(p.zacatek))) << p.kod;
        else
            EXPECT_TRUE(popis.isEmpty()) << p.kod;
    }
}

} // namespace
