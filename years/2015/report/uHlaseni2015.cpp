// Section 1 of the 2015 forms and the two kinds of 2015 page 1.
#include "years/2015/report/uHlaseni2015.h"

#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace {

using H = THlaseniRoku;

// The text of a child found by name; empty when it is missing.
QString Text(IXMLNode* pRodic, const char* pNazev)
{
    return H::p_Hodnota(pRodic, QString::fromLatin1(pNazev));
}

// Lookups below are chained without checks in between (radneDoplnene may be null when it is
// searched next), so a null parent has to be accepted here.
IXMLNode* Dite(IXMLNode* pRodic, const char* pNazev)
{
    return H::p_Dite(pRodic, QString::fromLatin1(pNazev));
}

} // namespace

bool TSekce1::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    // Starts true and is only ever lowered, so one bad part fails the section while the later
    // parts are still read and stored.
    bool vysledek = true;

    IXMLNode* radneDoplnene = Dite(pXmlSekce1Node, "radneDoplneneHlaseni");
    // A supplementary report is recognised only by a "doplnene" child, which carries the
    // registration number of the regular report; otherwise the number is empty.
    IXMLNode* doplnene = Dite(radneDoplnene, "doplnene");
    FDoplneneHlaseni = doplnene != nullptr;
    FEvidCisloRadnehoHlaseni = doplnene ? Text(doplnene, "evidencniCislo") : QString();
    // A missing wrapper fails the section, but the supplementary flag set above is still kept.
    if (!radneDoplnene)
        vysledek = false;

    bool rokOk = false;
    // Surrounding whitespace is ignored, so "2015 " reads as 2015; an empty or non-numeric year
    // leaves rokOk false, which stores 0 and fails the section.
    const int rok = H::p_Text(Dite(pXmlSekce1Node, "rok")).trimmed().toInt(&rokOk);
    FRok = rokOk ? rok : 0;
    vysledek = rokOk && vysledek;

    // Filled into a fresh local and then assigned, so a reload never keeps fields from an earlier
    // reporter, and a partly read reporter is stored too.
    TOhlasovatel2015 ohlasovatel;
    // The call sits before && so it still runs after an earlier part has failed; swapping the
    // operands would skip reading the reporter.
    vysledek = p_GetOhlasovatelData(Dite(pXmlSekce1Node, "ohlasovatel"), ohlasovatel) && vysledek;
    FOhlasovatel = ohlasovatel;

    TZpracovatel2015 zpracovatel;
    // Same ordering as for the reporter: the filler is read even when the section has already
    // failed.
    vysledek = p_GetZpracovatelData(Dite(pXmlSekce1Node, "hlaseniVyplnil"), zpracovatel) && vysledek;
    FZpracovatel = zpracovatel;
    return vysledek;
}

bool TSekce1::p_GetOhlasovatelData(IXMLNode* pXmlOhlasovatelNode, TOhlasovatel2015& pOhlasovatel)
{
    // The reporter's kind: the first variant with content wins.
    IXMLNode* vyber = Dite(pXmlOhlasovatelNode, "spolecnostVyber");
    // A variant counts only when it has content, so empty elements for the other kinds are passed
    // over.
    if (IXMLNode* o = Dite(vyber, "pravnickaOsoba"); H::p_MaObsah(o)) {
        pOhlasovatel.Nazev = Text(o, "nazev");
        pOhlasovatel.Ico = Text(o, "ic");
    } else if (IXMLNode* o = Dite(vyber, "fyzickaOsobaPodnikajici"); H::p_MaObsah(o)) {
        pOhlasovatel.Nazev = Text(o, "nazev");
        pOhlasovatel.Ico = Text(o, "ic");
        pOhlasovatel.Jmeno = Text(Dite(o, "osoba"), "jmeno");
        pOhlasovatel.Prijmeni = Text(Dite(o, "osoba"), "prijmeni");
    } else if (IXMLNode* o = Dite(vyber, "zahranicniOsoba"); H::p_MaObsah(o)) {
        pOhlasovatel.Nazev = Text(o, "nazev");
        pOhlasovatel.IdISPOP = Text(o, "identifikacniCislo");
        pOhlasovatel.NazevZeme = Text(o, "nazevZeme");
        pOhlasovatel.KodZeme = Text(o, "kodZeme");
    } else if (IXMLNode* o = Dite(vyber, "pravnickaOsobaBezIc"); H::p_MaObsah(o)) {
        pOhlasovatel.Nazev = Text(o, "nazev");
        pOhlasovatel.IdISPOP = Text(o, "identifikacniCislo");
    } else {
        return false;
    }

    // The address: from the basic registers, Czech or foreign.
    IXMLNode* adresaVyber = Dite(Dite(pXmlOhlasovatelNode, "adresa"), "adresaVyber");
    // A register address takes precedence: AdresaJeTypCR stays false and neither the Czech nor the
    // foreign record is filled.
    if (H::p_MaObsah(Dite(adresaVyber, "adresaIszr"))) {
        pOhlasovatel.AdresaIszr = H::p_NactiAdresuIszr(adresaVyber);
        return true;
    }
    IXMLNode* nonIszr = Dite(adresaVyber, "adresaNonIszr");
    // No address of any kind: the reporter's kind stays stored, but the result is False.
    if (!H::p_MaObsah(nonIszr))
        return false;
    if (IXMLNode* cr = Dite(nonIszr, "adresaCr"); H::p_MaObsah(cr)) {
        TAdresaCR2015& a = pOhlasovatel.AdresaCR;
        // This flag alone decides which address record page 1 prints.
        pOhlasovatel.AdresaJeTypCR = true;
        a.ZujKod = Text(cr, "zujKod");
        a.IczujKod = Text(cr, "iczujKod");
        a.Psc = Text(cr, "psc");
        a.ZujNazev = Text(cr, "zujNazev");
        a.IczujNazev = Text(cr, "iczujNazev");
        a.KrajNazev = Text(cr, "krajNazev");
        a.OkresNazev = Text(cr, "okresNazev");
        a.Ulice = Text(cr, "ulice");
        a.CisloOrientacni = Text(cr, "cisloOrientacni");
        a.CisloPopisne = Text(cr, "cisloPopisne");
        return true;
    }
    // The foreign address uses English element names, unlike the Czech one.
    if (IXMLNode* cizi = Dite(nonIszr, "addressNonCr"); H::p_MaObsah(cizi)) {
        TAdresaNonCR2015& a = pOhlasovatel.AdresaNonCr;
        pOhlasovatel.AdresaJeTypCR = false;
        a.KodZeme = Text(cizi, "countryCode");
        a.NazevZeme = Text(cizi, "countryName");
        a.Adresa1 = Text(cizi, "addressLine1");
        a.Adresa2 = Text(cizi, "addressLine2");
        a.Zip = Text(cizi, "zipCode");
        return true;
    }
    return false;
}

bool TSekce1::p_GetZpracovatelData(IXMLNode* pXmlZpracovatelNode, TZpracovatel2015& pZpracovatel)
{
    // With no element the record keeps its defaults, including an invalid date.
    if (!pXmlZpracovatelNode)
        return false;
    IXMLNode* kontakt = Dite(pXmlZpracovatelNode, "kontakt");
    pZpracovatel.Jmeno = Text(pXmlZpracovatelNode, "jmeno");
    pZpracovatel.Prijmeni = Text(pXmlZpracovatelNode, "prijmeni");
    pZpracovatel.Kontakt.Email = Text(kontakt, "email");
    // All three are required; the e-mail check only affects the result, and the text is stored as
    // found.
    bool vysledek = !pZpracovatel.Jmeno.isEmpty() && !pZpracovatel.Prijmeni.isEmpty()
                    && IsValidEmailAddress(pZpracovatel.Kontakt.Email);

    // The file's own "yyyy-mm-dd", whatever the user's locale.
    const QString datum = Text(pXmlZpracovatelNode, "datumVyplneni").trimmed();
    // Only exactly ten characters are parsed, e.g. "2015-03-07" gives 7 March 2015; "2015-3-7" or
    // a value with a time part stays invalid.
    pZpracovatel.DatumVyplneni = datum.size() == 10 ? QDate::fromString(datum, QStringLiteral("yyyy-MM-dd")) : QDate();
    vysledek = pZpracovatel.DatumVyplneni.isValid() && vysledek;

    // Maps each phone element to the prefix and number fields it fills, so one loop reads all
    // three kinds.
    struct Cislo { const char* Element; QString* Predvolba; QString* Cislo; };
    const Cislo cisla[] = {{"telefon", &pZpracovatel.Kontakt.TelPredvolba, &pZpracovatel.Kontakt.TelCislo},
                           {"mobil", &pZpracovatel.Kontakt.MobPredvolba, &pZpracovatel.Kontakt.MobCislo},
                           {"fax", &pZpracovatel.Kontakt.FaxPredvolba, &pZpracovatel.Kontakt.FaxCislo}};
    for (const Cislo& c : cisla) {
        IXMLNode* element = Dite(kontakt, c.Element);
        // A missing number leaves both of its fields empty; the numbers never affect the result.
        if (H::p_MaObsah(element)) {
            *c.Predvolba = Text(element, "predvolba");
            *c.Cislo = Text(element, "cislo");
        }
    }
    return vysledek;
}

bool THlaseni2015::p_ImportDat()
{
    // When the base import fails, section 1 is not read and no warning is shown from here.
    if (!THlaseni::p_ImportDat())
        return false;
    TSekce1* sekce = Sekce1();
    // A missing section object and a failed read both lead to the same warning.
    if (sekce && sekce->p_LoadSekce1(p_Dite(FXmlObjekt, QStringLiteral("sekce1"))))
        return true;
    ShowWarning(QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
    return false;
}

QString THlaseni2015::SlozUlici(const QString& pUlice, const QString& pCislo)
{
    // With one side empty there is no separator: ("Dlouhá", "") gives "Dlouhá" and ("", "12")
    // gives "12".
    if (pUlice.isEmpty() || pCislo.isEmpty())
        return pUlice + pCislo;
    return pUlice + QStringLiteral(", ") + pCislo;
}

QString THlaseni2015::SlozCisla(const QString& pCisloPopisne, const QString& pCisloOrientacni)
{
    // Joined the same way as a street, e.g. ("12", "3a") gives "12, 3a", and "3a" alone when there
    // is no house number.
    return SlozUlici(pCisloPopisne, pCisloOrientacni);
}

QString THlaseni2015::NazevOhlasovatele(const TOhlasovatel2015& pOhlasovatel)
{
    if (!pOhlasovatel.Nazev.isEmpty())
        return pOhlasovatel.Nazev;
    // Trimmed so that a missing part leaves no stray space: ("A", "") gives "A".
    return QStringLiteral("%1 %2").arg(pOhlasovatel.Jmeno, pOhlasovatel.Prijmeni).trimmed();
}

QString THlaseni2015::JmenoZpracovatele(const TZpracovatel2015& pZpracovatel)
{
    return QStringLiteral("%1 %2").arg(pZpracovatel.Jmeno, pZpracovatel.Prijmeni).trimmed();
}

void THlaseni2015::p_ZacniVyplneni(TfrxReport* pReport, const std::vector<TfrxDBDataset*>& pDatasety)
{
    // Clearing first keeps values from a previously shown file out of this report.
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety(pDatasety, nullptr);
}

void THlaseni2015::p_VyplnOhlasovatele(TfrxReport* pReport, IXMLNode* pSekce1)
{
    TSekce1* s = Sekce1();
    if (!pReport || !s)
        return;
    TfrxVariables& v = pReport->Variables();
    const TOhlasovatel2015& o = s->Ohlasovatel();
    const TZpracovatel2015& z = s->Zpracovatel();
    // The office code is read straight from the section element, not from the stored records.
    v.Set(QStringLiteral("p1_koduradu"), p_VratHodnotuProReport(p_Dite(pSekce1, QStringLiteral("overovatel")),
                                                                QStringLiteral("kod"), true));
    v.Set(QStringLiteral("p1_ico"), QuotedStr(o.Ico));
    v.Set(QStringLiteral("p1_nazev"), QuotedStr(o.Nazev));
    // The Czech address is checked before the register one; a foreign address sets none of the
    // address variables.
    if (o.AdresaJeTypCR) {
        v.Set(QStringLiteral("p1_ulice"), QuotedStr(o.AdresaCR.Ulice));
        // On this page the house and orientation numbers share one box, e.g. "12, 3a".
        v.Set(QStringLiteral("p1_cpco"), QuotedStr(SlozCisla(o.AdresaCR.CisloPopisne, o.AdresaCR.CisloOrientacni)));
        v.Set(QStringLiteral("p1_obec"), QuotedStr(o.AdresaCR.ZujNazev));
        v.Set(QStringLiteral("p1_psc"), QuotedStr(o.AdresaCR.Psc));
        v.Set(QStringLiteral("p1_iczuj"), QuotedStr(o.AdresaCR.IczujKod));
    } else if (o.AdresaIszr.Nalezena) {
        // The register's street line carries its house numbers already.
        v.Set(QStringLiteral("p1_ulice"), QuotedStr(o.AdresaIszr.Ulice));
        v.Set(QStringLiteral("p1_obec"), QuotedStr(o.AdresaIszr.Obec));
        v.Set(QStringLiteral("p1_psc"), QuotedStr(o.AdresaIszr.Psc));
        v.Set(QStringLiteral("p1_iczuj"), QuotedStr(o.AdresaIszr.Zuj));
    }
    v.Set(QStringLiteral("p1_vyplnil"), QuotedStr(JmenoZpracovatele(z)));
    v.Set(QStringLiteral("p1_vyplnilmail"), QuotedStr(z.Kontakt.Email));
    // The prefix and the number are run together with no separator.
    v.Set(QStringLiteral("p1_vyplniltelefon"), QuotedStr(z.Kontakt.TelPredvolba + z.Kontakt.TelCislo));
    v.Set(QStringLiteral("p1_vyplnildatum"), QuotedStr(p_NormalizujDatum(z.DatumVyplneni, false)));
}

void THlaseni2015::p_VyplnHlavicku(TfrxReport* pReport, const TNazvyHlavicky2015& pNazvy)
{
    TSekce1* s = Sekce1();
    if (!pReport || !s)
        return;
    TfrxVariables& v = pReport->Variables();
    const TOhlasovatel2015& o = s->Ohlasovatel();
    const TZpracovatel2015& z = s->Zpracovatel();
    // A year of 0, meaning none was read, prints empty here rather than "0".
    v.Set(pNazvy.Rok, QuotedStr(s->Rok() ? QString::number(s->Rok()) : QString()));
    v.Set(pNazvy.Nazev, QuotedStr(NazevOhlasovatele(o)));
    v.Set(pNazvy.Ico, QuotedStr(p_NormalizujIco(o.Ico)));
    if (o.AdresaJeTypCR) {
        // Unlike the carrier page, only the house number follows the street; the orientation
        // number is not printed.
        v.Set(pNazvy.Ulice, QuotedStr(SlozUlici(o.AdresaCR.Ulice, o.AdresaCR.CisloPopisne)));
        v.Set(pNazvy.Obec, QuotedStr(o.AdresaCR.ZujNazev));
        v.Set(pNazvy.Psc, QuotedStr(o.AdresaCR.Psc));
        // Forms whose box shows the ICZUJ code set ZujJeIczuj; a register address has only the one
        // code.
        v.Set(pNazvy.Zuj, QuotedStr(pNazvy.ZujJeIczuj ? o.AdresaCR.IczujKod : o.AdresaCR.ZujKod));
    } else if (o.AdresaIszr.Nalezena) {
        v.Set(pNazvy.Ulice, QuotedStr(o.AdresaIszr.Ulice));
        v.Set(pNazvy.Obec, QuotedStr(o.AdresaIszr.Obec));
        v.Set(pNazvy.Psc, QuotedStr(o.AdresaIszr.Psc));
        v.Set(pNazvy.Zuj, QuotedStr(o.AdresaIszr.Zuj));
    } else {
        v.Set(pNazvy.Ulice, QuotedStr(o.AdresaNonCr.Adresa1));
        v.Set(pNazvy.Obec, QuotedStr(o.AdresaNonCr.Adresa2));
    }
    v.Set(pNazvy.Vyplnil, QuotedStr(JmenoZpracovatele(z)));
    // Only the numbers are printed, without their prefixes, unlike on the carrier page.
    v.Set(pNazvy.Telefon, QuotedStr(z.Kontakt.TelCislo));
    v.Set(pNazvy.Fax, QuotedStr(z.Kontakt.FaxCislo));
    v.Set(pNazvy.Email, QuotedStr(z.Kontakt.Email));
    v.Set(pNazvy.Datum, QuotedStr(p_NormalizujDatum(z.DatumVyplneni, true)));
}

QString THlaseni2015::p_TextJakJeZapsan(IXMLNode* pRodic, const QString& pCesta)
{
    // Splits at the last slash: "a/b/c" resolves "a/b" as a path and reads child "c"; with no
    // slash lomitko is -1, so mid(0) uses the whole string as a child of pRodic.
    const int lomitko = pCesta.lastIndexOf(QLatin1Char('/'));
    IXMLNode* rodic = lomitko < 0 ? pRodic : p_Cesta(pRodic, pCesta.left(lomitko));
    return p_VratHodnotuProReport(rodic, pCesta.mid(lomitko + 1), true);
}

void THlaseni2015::p_VyplnPrilohy(TfrxReport* pReport, IXMLNode* pSekce, int pPocet, const QString& pVzor,
                                  const QString& pUrl, const QString& pSoubor)
{
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    // Attachments are numbered from 1, so a pPocet of 0 or less sets nothing.
    for (int n = 1; n <= pPocet; ++n) {
        // For example, n = 3 looks up "priloha3", and the variable names come from pVzor.arg(3).
        IXMLNode* priloha = p_Dite(pSekce, QStringLiteral("priloha%1").arg(n));
        const QString nazev = pVzor.arg(n);
        v.Set(nazev + pUrl, p_VratHodnotuProReport(priloha, QStringLiteral("url"), true));
        // The file name sits one level deeper, under "soubor".
        v.Set(nazev + pSoubor,
              p_VratHodnotuProReport(p_Dite(priloha, QStringLiteral("soubor")), QStringLiteral("fileName"), true));
    }
}
