// Section 1 of the 2015 forms copied into the records: regular and supplementary reports,
// each kind of reporter and of address, and what an incomplete section keeps (each part is
// stored on its own; the warning comes once).
#include "tests/years/2015/report/Rok2015.h"

#include "platform/ui/MessageService.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The regular-report mark is kept separate so that the incomplete-section case can leave it out
// and still combine the other parts.
const QString kRadne = QStringLiteral("<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>");
const QString kRok = QStringLiteral("<rok>2015</rok>");
// The first address element is spelt ZujKod, not zujKod as in Sekce1_2015, and a krajNazev is
// added; the first case expects both values to be read anyway.
const QString kCeskaAdresa = QStringLiteral(
    "<adresa><adresaVyber><adresaNonIszr><adresaCr><ZujKod>582786</ZujKod><zujNazev>Brno</zujNazev>"
    "<iczujKod>582787</iczujKod><ulice>Dlouhá</ulice><psc>60200</psc><cisloPopisne>12</cisloPopisne>"
    "<cisloOrientacni>3a</cisloOrientacni><krajNazev>Jihomoravský</krajNazev></adresaCr></adresaNonIszr>"
    "</adresaVyber></adresa>");
const QString kPravnicka =
    QStringLiteral("<spolecnostVyber><pravnickaOsoba><nazev>Sběrna a.s.</nazev><ic>12345678</ic></pravnickaOsoba>"
                   "</spolecnostVyber>");

// With the default, the reporter has the Czech address; passing an empty QString gives an
// ohlasovatel with no adresa element at all, which the last case uses.
QString Ohlasovatel(const QString& pVyber, const QString& pAdresa = kCeskaAdresa)
{
    return QStringLiteral("<ohlasovatel>%1%2</ohlasovatel>").arg(pVyber, pAdresa);
}

// The default date, 2016-02-29, is a leap day, so it is a valid date only when the file's own year
// is used; callers replace the e-mail or the date to reach single reading failures.
QString Vyplnil(const QString& pEmail = QStringLiteral("jana@sberna.cz"), const QString& pDatum = QStringLiteral("2016-02-29"))
{
    return QStringLiteral("<hlaseniVyplnil><jmeno>Jana</jmeno><prijmeni>Nová</prijmeni><kontakt><email>%1</email>"
                          "<telefon><predvolba>+420</predvolba><cislo>541111222</cislo></telefon></kontakt>"
                          "<datumVyplneni>%2</datumVyplneni></hlaseniVyplnil>")
        .arg(pEmail, pDatum);
}

// One table row: a name for the trace, the inner XML of sekce1, whether a warning is expected and
// the checks run on the section that was read.
struct TPripad
{
    const char* nazev;
    QString sekce1;
    // True means exactly one message box is expected for the file, and false means none at all.
    bool varovani;
    // The checks receive the section after Zobraz has read the whole file, so they see what was
    // kept and not what was parsed.
    std::function<void(const TSekce1&)> over;
};

TEST(Sekce1_2015, RecordsFromSmallFiles)
{
    const TPripad pripady[] = {
        {"regular report, legal person, Czech address", kRadne + kRok + Ohlasovatel(kPravnicka) + Vyplnil(), false,
         [](const TSekce1& s) {
             // The radne mark means a regular report, so there is no registration number of an
             // earlier report and an empty QString is expected.
             EXPECT_FALSE(s.DoplneneHlaseni());
             EXPECT_EQ(s.EvidCisloRadnehoHlaseni(), QString());
             EXPECT_EQ(s.Rok(), 2015);
             EXPECT_EQ(s.Ohlasovatel().Nazev, QStringLiteral("Sběrna a.s."));
             EXPECT_EQ(s.Ohlasovatel().Ico, QStringLiteral("12345678"));
             // The adresaCr branch sets AdresaJeTypCR; the foreign and register cases below expect
             // it to be false.
             EXPECT_TRUE(s.Ohlasovatel().AdresaJeTypCR);
             // Address elements are found whatever the case of their names.
             EXPECT_EQ(s.Ohlasovatel().AdresaCR.ZujKod, QStringLiteral("582786"));
             EXPECT_EQ(s.Ohlasovatel().AdresaCR.IczujKod, QStringLiteral("582787"));
             EXPECT_EQ(s.Ohlasovatel().AdresaCR.CisloOrientacni, QStringLiteral("3a"));
             EXPECT_EQ(s.Ohlasovatel().AdresaCR.KrajNazev, QStringLiteral("Jihomoravský"));
             // The file's own date, whatever the locale: 29 February 2016.
             EXPECT_EQ(s.Zpracovatel().DatumVyplneni, QDate(2016, 2, 29));
             // The telefon element is split into its predvolba and cislo children.
             EXPECT_EQ(s.Zpracovatel().Kontakt.TelPredvolba, QStringLiteral("+420"));
             EXPECT_EQ(s.Zpracovatel().Kontakt.TelCislo, QStringLiteral("541111222"));
             // The file gives no mobile or fax number, so both stay empty rather than taking the
             // telephone number.
             EXPECT_EQ(s.Zpracovatel().Kontakt.MobCislo, QString());
             EXPECT_EQ(s.Zpracovatel().Kontakt.FaxCislo, QString());
         }},
        {"supplementary report",
         QStringLiteral("<radneDoplneneHlaseni><doplnene><evidencniCislo>DO-2015-7</evidencniCislo></doplnene>"
                        "</radneDoplneneHlaseni>") + kRok + Ohlasovatel(kPravnicka) + Vyplnil(),
         false,
         [](const TSekce1& s) {
             // The doplnene branch carries the evidencniCislo that identifies the report it
             // supplements.
             EXPECT_TRUE(s.DoplneneHlaseni());
             EXPECT_EQ(s.EvidCisloRadnehoHlaseni(), QStringLiteral("DO-2015-7"));
         }},
        {"sole trader",
         kRadne + kRok
             + Ohlasovatel(QStringLiteral("<spolecnostVyber><fyzickaOsobaPodnikajici><osoba><jmeno>Karel</jmeno>"
                                          "<prijmeni>Novák</prijmeni></osoba><ic>71234586</ic></fyzickaOsobaPodnikajici>"
                                          "</spolecnostVyber>"))
             + Vyplnil(),
         false,
         [](const TSekce1& s) {
             // For fyzickaOsobaPodnikajici the name comes from the nested osoba element, not from
             // a nazev.
             EXPECT_EQ(s.Ohlasovatel().Jmeno, QStringLiteral("Karel"));
             EXPECT_EQ(s.Ohlasovatel().Prijmeni, QStringLiteral("Novák"));
             // The display name of a sole trader is built from the first name and the surname,
             // joined by one space.
             EXPECT_EQ(THlaseni2015::NazevOhlasovatele(s.Ohlasovatel()), QStringLiteral("Karel Novák"));
         }},
        {"foreign person at a foreign address, a legal person given too wins",
         kRadne + kRok
             + Ohlasovatel(QStringLiteral("<spolecnostVyber><zahranicniOsoba><kodZeme>SK</kodZeme><nazevZeme>Slovensko"
                                          "</nazevZeme><nazev>Zberné suroviny</nazev><identifikacniCislo>SK77"
                                          "</identifikacniCislo></zahranicniOsoba></spolecnostVyber>"),
                           QStringLiteral("<adresa><adresaVyber><adresaNonIszr><addressNonCr><countryCode>SK</countryCode>"
                                          "<addressLine1>Mlynské nivy 48</addressLine1><addressLine2>Bratislava"
                                          "</addressLine2><zipCode>821 09</zipCode></addressNonCr></adresaNonIszr>"
                                          "</adresaVyber></adresa>"))
             + Vyplnil(),
         false,
         [](const TSekce1& s) {
             // The identifikacniCislo of a foreign person goes to IdISPOP and Ico stays empty.
             EXPECT_EQ(s.Ohlasovatel().Ico, QString());
             EXPECT_EQ(s.Ohlasovatel().IdISPOP, QStringLiteral("SK77"));
             EXPECT_EQ(s.Ohlasovatel().NazevZeme, QStringLiteral("Slovensko"));
             // The addressNonCr branch fills AdresaNonCr from addressLine1, addressLine2 and
             // zipCode, and it clears the Czech-address flag.
             EXPECT_FALSE(s.Ohlasovatel().AdresaJeTypCR);
             EXPECT_EQ(s.Ohlasovatel().AdresaNonCr.Adresa1, QStringLiteral("Mlynské nivy 48"));
             EXPECT_EQ(s.Ohlasovatel().AdresaNonCr.Zip, QStringLiteral("821 09"));
         }},
        {"legal person without IČO at a register address",
         kRadne + kRok
             + Ohlasovatel(QStringLiteral("<spolecnostVyber><pravnickaOsobaBezIc><nazev>Spolek</nazev>"
                                          "<identifikacniCislo>Z-0456</identifikacniCislo></pravnickaOsobaBezIc>"
                                          "</spolecnostVyber>"),
                           QStringLiteral("<adresa><adresaVyber><adresaIszr><adresaPolozkova><obecKod>554791</obecKod>"
                                          "<obecNazev>Plzeň</obecNazev><uliceNazev>Masarykova</uliceNazev>"
                                          "<postaKod>31200</postaKod><cisloDomovni>1119</cisloDomovni>"
                                          "<cisloOrientacni>59</cisloOrientacni></adresaPolozkova></adresaIszr>"
                                          "</adresaVyber></adresa>"))
             + Vyplnil(),
         false,
         [](const TSekce1& s) {
             // A legal person without an IČO keeps its identifikacniCislo in IdISPOP, as a foreign
             // person does.
             EXPECT_EQ(s.Ohlasovatel().IdISPOP, QStringLiteral("Z-0456"));
             EXPECT_FALSE(s.Ohlasovatel().AdresaJeTypCR);
             EXPECT_TRUE(s.Ohlasovatel().AdresaIszr.Nalezena);
             // The register street is put together from the parts: uliceNazev "Masarykova", then
             // cisloDomovni "1119", then "/" and cisloOrientacni "59", which gives "Masarykova
             // 1119/59".
             EXPECT_EQ(s.Ohlasovatel().AdresaIszr.Ulice, QStringLiteral("Masarykova 1119/59"));
             EXPECT_EQ(s.Ohlasovatel().AdresaIszr.Psc, QStringLiteral("31200"));
         }},
        {"no regular/supplementary mark: the rest is still stored", kRok + Ohlasovatel(kPravnicka) + Vyplnil(), true,
         [](const TSekce1& s) {
             // Only the regular/supplementary mark is missing, so one warning is expected, while
             // the year, the reporter and the filler are all stored.
             EXPECT_EQ(s.Rok(), 2015);
             EXPECT_EQ(s.Ohlasovatel().Ico, QStringLiteral("12345678"));
             EXPECT_EQ(s.Zpracovatel().Prijmeni, QStringLiteral("Nová"));
         }},
        {"year missing", kRadne + Ohlasovatel(kPravnicka) + Vyplnil(), true,
         [](const TSekce1& s) {
             // A missing year leaves Rok at 0 and raises the warning; the reporter after it is
             // still read.
             EXPECT_EQ(s.Rok(), 0);
             EXPECT_EQ(s.Ohlasovatel().Nazev, QStringLiteral("Sběrna a.s."));
         }},
        {"year with letters", kRadne + QStringLiteral("<rok>20x5</rok>") + Ohlasovatel(kPravnicka) + Vyplnil(), true,
         [](const TSekce1& s) { EXPECT_EQ(s.Rok(), 0); }},
        {"reporter missing", kRadne + kRok + Vyplnil(), true,
         [](const TSekce1& s) {
             // Without an ohlasovatel the reporter's fields stay empty, but the filler that
             // follows is still read.
             EXPECT_EQ(s.Rok(), 2015);
             EXPECT_EQ(s.Ohlasovatel().Nazev, QString());
             EXPECT_EQ(s.Zpracovatel().Jmeno, QStringLiteral("Jana"));
         }},
        {"filler missing", kRadne + kRok + Ohlasovatel(kPravnicka), true,
         [](const TSekce1& s) {
             // Without hlaseniVyplnil the reporter is still kept.
             EXPECT_EQ(s.Zpracovatel().Jmeno, QString());
             EXPECT_EQ(s.Ohlasovatel().Ico, QStringLiteral("12345678"));
         }},
        {"e-mail with a one-label domain: the date and telephone are read anyway",
         kRadne + kRok + Ohlasovatel(kPravnicka) + Vyplnil(QStringLiteral("jana@localhost")), true,
         [](const TSekce1& s) {
             // A one-label domain raises the warning, but the address is stored as written and the
             // date and telephone after it are still read.
             EXPECT_EQ(s.Zpracovatel().Kontakt.Email, QStringLiteral("jana@localhost"));
             EXPECT_EQ(s.Zpracovatel().DatumVyplneni, QDate(2016, 2, 29));
             EXPECT_EQ(s.Zpracovatel().Kontakt.TelCislo, QStringLiteral("541111222"));
         }},
        {"date of nine characters", kRadne + kRok + Ohlasovatel(kPravnicka) + Vyplnil(QStringLiteral("jana@sberna.cz"),
                                                                                      QStringLiteral("2016-2-29")),
         true,
         [](const TSekce1& s) {
             // "2016-2-29" has nine characters instead of ten, so the date is left invalid; the
             // telephone is read regardless.
             EXPECT_FALSE(s.Zpracovatel().DatumVyplneni.isValid());
             EXPECT_EQ(s.Zpracovatel().Kontakt.TelCislo, QStringLiteral("541111222"));
         }},
        {"reporter without an accepted address", kRadne + kRok + Ohlasovatel(kPravnicka, QString()) + Vyplnil(), true,
         [](const TSekce1& s) { EXPECT_EQ(s.Ohlasovatel().Ico, QStringLiteral("12345678")); }},
    };
    // One file set serves all cases, and each case writes its file under the same name s.xml.
    TSoubory soubory;
    for (const TPripad& p : pripady) {
        // The trace names the failing case, because all cases share one test body.
        SCOPED_TRACE(p.nazev);
        // A fresh recorder for each case, so the number of calls checked below counts only this
        // case's file.
        RecordingMessageService zpravy;
        RecordingMessageService::Scope scope(zpravy);
        // Xml2015 wraps the section in an F_ODP_DO root for the 2015 form.
        auto z = Zobraz(soubory.Zapis(QStringLiteral("s.xml"),
                                      Xml2015(QStringLiteral("F_ODP_DO"), QStringLiteral("<sekce1>%1</sekce1>").arg(p.sekce1))));
        ASSERT_NE(z, nullptr);
        // The cast is null if the 2015 dispatch produced some other report type for this root.
        auto* hlaseni = dynamic_cast<THlaseni2015*>(z->Hlaseni.get());
        ASSERT_NE(hlaseni, nullptr);
        p.over(*hlaseni->Sekce1());
        // ASSERT rather than EXPECT, so that calls[0] below is reached only when a call was
        // recorded.
        ASSERT_EQ(zpravy.calls.size(), p.varovani ? 1u : 0u);
        if (p.varovani) {
            // The same text and caption are expected whichever part of the section failed.
            EXPECT_EQ(zpravy.calls[0].text, QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
            EXPECT_EQ(zpravy.calls[0].caption, QStringLiteral("Upozornění"));
        }
    }
}

// An empty root element has no sekce1 at all; unlike a section with a missing part, it leaves the
// year at 0 and shows no warning.
TEST(Sekce1_2015, RootWithoutContentReadsNothingAndWarnsNot)
{
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    TSoubory soubory;
    auto z = Zobraz(soubory.Zapis(QStringLiteral("p.xml"),
                                  QStringLiteral("<?xml version=\"1.0\"?><F_ODP_DO version=\"2015\" revision=\"1\"/>")));
    auto* hlaseni = dynamic_cast<THlaseni2015*>(z->Hlaseni.get());
    ASSERT_NE(hlaseni, nullptr);
    EXPECT_EQ(hlaseni->Sekce1()->Rok(), 0);
    EXPECT_TRUE(zpravy.calls.empty());
}

} // namespace
