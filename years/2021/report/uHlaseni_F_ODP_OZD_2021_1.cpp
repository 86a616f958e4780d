// The 2021 trader, broker and carrier report.
#include "years/2021/report/uHlaseni_F_ODP_OZD_2021_1.h"

#include "core/util/DAfunc.h"
#include "core/report/DAFastReportTisk.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_OZD_2021_1.h"
#include "years/2021/bindings/common_2021_1.h"

using namespace F_ODP_OZD_2021_1;

namespace {

// The text of a direct child element, found with p_ChildElement; used for the address, name and
// phone parts below.
QString Primo(IXMLNode* pParent, const char* pNazev)
{
    return THlaseni2021::p_Text(THlaseni::p_ChildElement(pParent, QString::fromLatin1(pNazev)));
}

// Reads the "datum" child of one activity-date element and formats it with p_PrevratDatum; used
// for the four dates in section 2.
QString Datum(IXMLNode* pElement)
{
    return THlaseni::p_PrevratDatum(THlaseni::p_VratHodnotuProReport(pElement, QStringLiteral("datum"), false), true);
}

} // namespace

// Keeps the verifier and reporter-identification nodes; p_VyplnReport reads
// FIdentifikaceOhlasovatele for the activity flags.
void TSekce1_ODP_OZD_2021_1::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    FOverovatel = pSekce->Get_Overovatel();
    FIdentifikaceOhlasovatele = pSekce->Get_IdentifikaceOhlasovatele();
}

// The base import must succeed first. Section 1 is then loaded from the root, and a missing Sekce1
// object or a failed load both show the warning and return false.
bool THlaseni_F_ODP_OZD_2021_1::p_ImportDat()
{
    if (!THlaseni2021::p_ImportDat())
        return false;
    TSekce1_ODP_OZD_2021_1* sekce = Sekce1();
    if (sekce && sekce->p_LoadSekce1(FKoren->Get_Sekce1()))
        return true;
    ShowWarning(QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
    return false;
}

void THlaseni_F_ODP_OZD_2021_1::p_VyplnReport(TfrxReport* pReport)
{
    if (!pReport)
        return;
    p_VymazPromenneReportu(pReport);
    TfrxVariables& v = pReport->Variables();
    TSekce1_ODP_OZD_2021_1* s = Sekce1();
    // With no root or section 1 the report is left with only the variables cleared above.
    if (!FKoren || !s)
        return;
    // Quoted once and reused for each activity flag that is present.
    const QString ano = QuotedStr(QStringLiteral("ANO"));

    v.Set(QStringLiteral("p1_koduradu"),
          p_VratHodnotuProReport(p_ChildElement(FKoren->Get_Sekce1(), QStringLiteral("overovatel")),
                                 QStringLiteral("kod"), true));

    // Activities: independent of each other.
    IXMLNode* identifikace = s->FIdentifikaceOhlasovatele;
    if (p_ChildElementExists(identifikace, QStringLiteral("Obchodnik"))) {
        v.Set(QStringLiteral("p1_icob"),
              p_VratHodnotuProReport(p_ChildElement(identifikace, QStringLiteral("obchodnik")), QStringLiteral("Icob"), true));
        v.Set(QStringLiteral("p1_obchodnik"), ano);
    }
    if (p_ChildElementExists(identifikace, QStringLiteral("Zprostredkovatel")))
        v.Set(QStringLiteral("p1_zprostredkovatel"), ano);
    if (p_ChildElementExists(identifikace, QStringLiteral("Dopravce")))
        v.Set(QStringLiteral("p1_dopravce"), ano);

    // Reporter. Without a variant the kind stays empty rather than showing the template's
    // own placeholder.
    struct Varianta
    {
        const char* tag;
        const char* typ;
        const char* ico;
    };
    // Checked in this order, and the first variant found under SpolecnostVyber wins. The two
    // IČO-bearing kinds read "Ic", the others "IdentifikacniCislo". When none matches, p1_ico and
    // p1_nazev are not set and typ stays empty.
    static const Varianta varianty[] = {
        {"PravnickaOsoba", "Právnická osoba", "Ic"},
        {"FyzickaOsobaPodnikajici", "Fyzická osoba podnikající", "Ic"},
        {"PravnickaOsobaBezIc", "Právnická osoba bez IČO", "IdentifikacniCislo"},
        {"ZahranicniOsoba", "Zahraniční osoba", "IdentifikacniCislo"},
    };
    QString typ;
    IXMLNode* vyber = p_ChildElement(s->FOhlasovatel, QStringLiteral("SpolecnostVyber"));
    for (const Varianta& varianta : varianty) {
        IXMLNode* osoba = p_ChildElement(vyber, QString::fromLatin1(varianta.tag));
        if (!osoba)
            continue;
        // The kind names contain Czech diacritics, so they are read as UTF-8; the tag and element
        // names are ASCII and read as Latin-1.
        typ = QString::fromUtf8(varianta.typ);
        v.Set(QStringLiteral("p1_ico"), p_VratHodnotuProReport(osoba, QString::fromLatin1(varianta.ico), true));
        v.Set(QStringLiteral("p1_nazev"), p_VratHodnotuProReport(osoba, QStringLiteral("Nazev"), true));
        break;
    }
    TFastReportTisk::SetMemoLabel(pReport, QStringLiteral("memTypOhlasovatele"), typ);

    // Address: Czech or foreign outside the register, or from the basic registers.
    IXMLNode* adresa = p_ChildElement(s->FOhlasovatel, QStringLiteral("Adresa"));
    IXMLNode* adresaVyber = p_ChildElement(adresa, QStringLiteral("AdresaVyber"));
    IXMLNode* nonIszr = p_ChildElement(adresaVyber, QStringLiteral("AdresaNonIszr"));
    // Tried in order: Czech address, foreign address, then the basic-register address. Only the
    // first one found sets the address variables.
    if (IXMLNode* cr = p_ChildElement(nonIszr, QStringLiteral("AdresaCr"))) {
        const QString cp = Primo(cr, "cisloPopisne");
        const QString co = Primo(cr, "cisloOrientacni");
        // Both numbers give "12/3a". Only one of them gives that one alone, e.g. "12". Neither
        // gives an empty string, and p1_ulice is then the street followed by a space.
        const QString cisla = !cp.isEmpty() && !co.isEmpty() ? cp + QLatin1Char('/') + co : cp + co;
        const QString ulice = Primo(cr, "ulice") + QLatin1Char(' ') + cisla;
        v.Set(QStringLiteral("p1_ulice"), QuotedStr(ulice));
        v.Set(QStringLiteral("p1_obec"), QuotedStr(Primo(cr, "zujNazev")));
        // Whole numbers as the file's value gives them; an omitted one stays empty.
        v.Set(QStringLiteral("p1_psc"), QuotedStr(p_CeleCisloText(cr, QStringLiteral("psc"))));
        v.Set(QStringLiteral("p1_iczuj"), QuotedStr(p_CeleCisloText(cr, QStringLiteral("iczujKod"))));
    } else if (IXMLNode* ciz = p_ChildElement(nonIszr, QStringLiteral("AddressNonCr"))) {
        v.Set(QStringLiteral("p1_ulice"), QuotedStr(Primo(ciz, "addressLine1")));
        v.Set(QStringLiteral("p1_obec"), QuotedStr(Primo(ciz, "addressLine2")));
        v.Set(QStringLiteral("p1_psc"), QuotedStr(Primo(ciz, "zipCode")));
        v.Set(QStringLiteral("p1_stat"), QuotedStr(Primo(ciz, "countryName")));
        v.Set(QStringLiteral("p1_statkod"), QuotedStr(Primo(ciz, "countryCode")));
    } else if (const TAdresaIszr iszr = p_NactiAdresuIszr(adresaVyber); iszr.Nalezena) {
        v.Set(QStringLiteral("p1_ulice"), QuotedStr(iszr.Ulice));
        v.Set(QStringLiteral("p1_obec"), QuotedStr(iszr.Obec));
        v.Set(QStringLiteral("p1_psc"), QuotedStr(iszr.Psc));
        v.Set(QStringLiteral("p1_iczuj"), QuotedStr(iszr.Zuj));
    }

    // Filled in by.
    IXMLNode* z = s->FHlaseniVyplnil;
    // First and last names are joined with a space, so with both missing the variable holds a
    // quoted single space.
    v.Set(QStringLiteral("p1_vyplnil"), QuotedStr(Primo(z, "jmeno") + QLatin1Char(' ') + Primo(z, "prijmeni")));
    v.Set(QStringLiteral("p1_vyplnildatum"),
          p_PrevratDatum(p_VratHodnotuProReport(z, QStringLiteral("DatumVyplneni"), false), true));
    // The contact and its phone are optional; each sets its variables only when its element
    // exists.
    if (IXMLNode* kontakt = p_ChildElement(z, QStringLiteral("Kontakt"))) {
        v.Set(QStringLiteral("p1_vyplnilmail"), p_VratHodnotuProReport(kontakt, QStringLiteral("Email"), true));
        if (IXMLNode* telefon = p_ChildElement(kontakt, QStringLiteral("Telefon")))
            v.Set(QStringLiteral("p1_vyplniltelefon"),
                  QuotedStr(Primo(telefon, "predvolba") + QLatin1Char(' ') + Primo(telefon, "cislo")));
    }

    // Activity dates.
    if (IXMLNode* datumy = p_ChildElement(p_ChildElement(FKoren, QStringLiteral("sekce2")),
                                          QStringLiteral("DatumVyber"))) {
        v.Set(QStringLiteral("p1_datumzahajeni"), Datum(p_ChildElement(datumy, QStringLiteral("datumZahajeniProvozu"))));
        v.Set(QStringLiteral("p1_datumpreruseni"), Datum(p_ChildElement(datumy, QStringLiteral("datumPreruseniProvozu"))));
        v.Set(QStringLiteral("p1_datumobnoveni"), Datum(p_ChildElement(datumy, QStringLiteral("datumObnoveniProvozu"))));
        v.Set(QStringLiteral("p1_datumukonceni"), Datum(p_ChildElement(datumy, QStringLiteral("datumUkonceniProvozu"))));
    }
}
