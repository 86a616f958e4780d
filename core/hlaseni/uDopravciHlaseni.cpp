// The pages of the trader and carrier reports.
#include "core/hlaseni/uDopravciHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/report/DAFastReportTisk.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace DopravciHlaseni {

namespace {

using H = THlaseniRoku;

// Returns the text of the first child of pParent named pNazev, without quotes, so that several
// parts can be joined before the joined text is quoted once.
QString Primo(IXMLNode* pParent, const char* pNazev)
{
    return H::p_Text(H::p_ChildElement(pParent, QString::fromLatin1(pNazev)));
}

// Takes the element's "datum" child as "yyyy-mm-dd" text and returns it quoted as "dd.mm.yyyy".
QString Datum(IXMLNode* pElement)
{
    return H::p_PrevratDatum(H::p_VratHodnotuProReport(pElement, QStringLiteral("datum"), false), true);
}

// The reporter's kinds: the element, its identification and whether it has an IČO.
struct TDruh
{
    const char* tag;
    const char* typ;
    const char* ico;
    bool sIco;
};
// The first entry present in the file wins, so the order decides which kind is shown if a file
// carried more than one. sIco picks between the IČO captions and the identification-number
// captions in VyplnDo.
const TDruh kDruhy[] = {
    {"PravnickaOsoba", "Právnická osoba", "Ic", true},
    {"FyzickaOsobaPodnikajici", "Fyzická osoba podnikající", "Ic", true},
    {"PravnickaOsobaBezIc", "Právnická osoba bez IČO", "IdentifikacniCislo", false},
    {"ZahranicniOsoba", "Zahraniční osoba", "IdentifikacniCislo", false},
};

// "p1_ico" and "p1_nazev" of the first kind the file gives; nullptr for none.
const TDruh* VyplnDruh(TfrxVariables& v, IXMLNode* pOhlasovatel)
{
    // A missing "SpolecnostVyber" gives nullptr, and every lookup under it then gives nullptr as
    // well, so the loop finds no kind and the function returns nullptr.
    IXMLNode* vyber = H::p_ChildElement(pOhlasovatel, QStringLiteral("SpolecnostVyber"));
    for (const TDruh& druh : kDruhy) {
        IXMLNode* osoba = H::p_ChildElement(vyber, QString::fromLatin1(druh.tag));
        if (!osoba)
            continue;
        // The identification element differs by kind: "Ic" for the kinds with an IČO,
        // "IdentifikacniCislo" for the others.
        v.Set(QStringLiteral("p1_ico"), H::p_VratHodnotuProReport(osoba, QString::fromLatin1(druh.ico), true));
        v.Set(QStringLiteral("p1_nazev"), H::p_VratHodnotuProReport(osoba, QStringLiteral("Nazev"), true));
        // The pointer is into the static table, so it stays valid after the call.
        return &druh;
    }
    return nullptr;
}

// Zadna means no address branch matched; the callers then leave the IČZÚJ caption alone or change
// it by kind.
enum class TAdresa { Zadna, Cr, Cizi, Iszr };

// The address lines: Czech or foreign outside the register, or from the basic registers. A
// foreign address's country is left to the form (returned in pZeme: name, code).
TAdresa VyplnAdresu(TfrxVariables& v, IXMLNode* pOhlasovatel, QString pZeme[2])
{
    IXMLNode* adresa = H::p_ChildElement(pOhlasovatel, QStringLiteral("Adresa"));
    IXMLNode* adresaVyber = H::p_ChildElement(adresa, QStringLiteral("AdresaVyber"));
    IXMLNode* nonIszr = H::p_ChildElement(adresaVyber, QStringLiteral("AdresaNonIszr"));
    // Branches are tried in a fixed order: a Czech address, then a foreign one, then one from the
    // basic registers. The first that is present is used.
    if (IXMLNode* cr = H::p_ChildElement(nonIszr, QStringLiteral("AdresaCr"))) {
        const QString cp = Primo(cr, "cisloPopisne");
        const QString co = Primo(cr, "cisloOrientacni");
        // "12" and "3" give "12/3". Only one of them gives that one alone. Neither gives "", which
        // leaves the street followed by a single blank.
        const QString cisla = !cp.isEmpty() && !co.isEmpty() ? cp + QLatin1Char('/') + co : cp + co;
        v.Set(QStringLiteral("p1_ulice"), H::QuotedStr(Primo(cr, "ulice") + QLatin1Char(' ') + cisla));
        v.Set(QStringLiteral("p1_obec"), H::QuotedStr(Primo(cr, "zujNazev")));
        // Whole numbers as the file's value gives them; an omitted one stays empty.
        v.Set(QStringLiteral("p1_psc"), H::QuotedStr(H::p_CeleCisloText(cr, QStringLiteral("psc"))));
        v.Set(QStringLiteral("p1_iczuj"), H::QuotedStr(H::p_CeleCisloText(cr, QStringLiteral("iczujKod"))));
        return TAdresa::Cr;
    }
    if (IXMLNode* ciz = H::p_ChildElement(nonIszr, QStringLiteral("AddressNonCr"))) {
        v.Set(QStringLiteral("p1_ulice"), H::QuotedStr(Primo(ciz, "addressLine1")));
        v.Set(QStringLiteral("p1_obec"), H::QuotedStr(Primo(ciz, "addressLine2")));
        v.Set(QStringLiteral("p1_psc"), H::QuotedStr(Primo(ciz, "zipCode")));
        // The country is not written here, because the two forms put it in different variables.
        pZeme[0] = Primo(ciz, "countryName");
        pZeme[1] = Primo(ciz, "countryCode");
        return TAdresa::Cizi;
    }
    // The register address is read from the "AdresaVyber" element itself, and used only when the
    // reader reports it as found.
    if (const TAdresaIszr iszr = H::p_NactiAdresuIszr(adresaVyber); iszr.Nalezena) {
        v.Set(QStringLiteral("p1_ulice"), H::QuotedStr(iszr.Ulice));
        v.Set(QStringLiteral("p1_obec"), H::QuotedStr(iszr.Obec));
        v.Set(QStringLiteral("p1_psc"), H::QuotedStr(iszr.Psc));
        v.Set(QStringLiteral("p1_iczuj"), H::QuotedStr(iszr.Zuj));
        return TAdresa::Iszr;
    }
    return TAdresa::Zadna;
}

// The regional office, who filled the report in and the dates of the activity.
void VyplnSpolecne(TfrxReport* pReport, const TUzly& pUzly)
{
    TfrxVariables& v = pReport->Variables();
    // The regional office is printed by its code, taken from the verifier node.
    v.Set(QStringLiteral("p1_koduradu"), H::p_VratHodnotuProReport(pUzly.Overovatel, QStringLiteral("kod"), true));

    IXMLNode* z = pUzly.HlaseniVyplnil;
    // First and last name are joined with a blank before quoting, so a missing part leaves a
    // leading or trailing blank.
    v.Set(QStringLiteral("p1_vyplnil"), H::QuotedStr(Primo(z, "jmeno") + QLatin1Char(' ') + Primo(z, "prijmeni")));
    v.Set(QStringLiteral("p1_vyplnildatum"),
          H::p_PrevratDatum(H::p_VratHodnotuProReport(z, QStringLiteral("DatumVyplneni"), false), true));
    // Contact and telephone are optional. Without them the e-mail and phone variables keep
    // whatever value they had before this call.
    if (IXMLNode* kontakt = H::p_ChildElement(z, QStringLiteral("Kontakt"))) {
        v.Set(QStringLiteral("p1_vyplnilmail"), H::p_VratHodnotuProReport(kontakt, QStringLiteral("Email"), true));
        if (IXMLNode* telefon = H::p_ChildElement(kontakt, QStringLiteral("Telefon")))
            v.Set(QStringLiteral("p1_vyplniltelefon"),
                  H::QuotedStr(Primo(telefon, "predvolba") + QLatin1Char(' ') + Primo(telefon, "cislo")));
    }

    // The four activity dates are set only when "sekce2/DatumVyber" exists under the root.
    if (IXMLNode* datumy = H::p_Cesta(pUzly.Koren, QStringLiteral("sekce2/DatumVyber"))) {
        v.Set(QStringLiteral("p1_datumzahajeni"), Datum(H::p_ChildElement(datumy, QStringLiteral("datumZahajeniProvozu"))));
        v.Set(QStringLiteral("p1_datumpreruseni"), Datum(H::p_ChildElement(datumy, QStringLiteral("datumPreruseniProvozu"))));
        v.Set(QStringLiteral("p1_datumobnoveni"), Datum(H::p_ChildElement(datumy, QStringLiteral("datumObnoveniProvozu"))));
        v.Set(QStringLiteral("p1_datumukonceni"), Datum(H::p_ChildElement(datumy, QStringLiteral("datumUkonceniProvozu"))));
    }
}

} // namespace

void VyplnOzd(TfrxReport* pReport, const TUzly& pUzly)
{
    TfrxVariables& v = pReport->Variables();
    // The same quoted "ANO" marks each role the reporter declares.
    const QString ano = H::QuotedStr(QStringLiteral("ANO"));

    // Activities: independent of each other.
    IXMLNode* identifikace = pUzly.Identifikace;
    // Each role is checked on its own, so a reporter can be trader, broker and carrier at once.
    // Element names match without regard to ASCII case, so "Obchodnik" and "obchodnik" find the
    // same child.
    if (H::p_ChildElementExists(identifikace, QStringLiteral("Obchodnik"))) {
        v.Set(QStringLiteral("p1_icob"), H::p_VratHodnotuProReport(H::p_ChildElement(identifikace, QStringLiteral("obchodnik")),
                                                                   QStringLiteral("Icob"), true));
        v.Set(QStringLiteral("p1_obchodnik"), ano);
    }
    if (H::p_ChildElementExists(identifikace, QStringLiteral("Zprostredkovatel")))
        v.Set(QStringLiteral("p1_zprostredkovatel"), ano);
    if (H::p_ChildElementExists(identifikace, QStringLiteral("Dopravce")))
        v.Set(QStringLiteral("p1_dopravce"), ano);

    // Without a kind the kind stays empty rather than showing the template's own placeholder.
    const TDruh* druh = VyplnDruh(v, pUzly.Ohlasovatel);
    TFastReportTisk::SetMemoLabel(pReport, QStringLiteral("memTypOhlasovatele"),
                                  druh ? QString::fromUtf8(druh->typ) : QString());
    QString zeme[2];
    // Only a foreign address fills "p1_stat" and "p1_statkod". A Czech or register address leaves
    // them as they were.
    if (VyplnAdresu(v, pUzly.Ohlasovatel, zeme) == TAdresa::Cizi) {
        v.Set(QStringLiteral("p1_stat"), H::QuotedStr(zeme[0]));
        v.Set(QStringLiteral("p1_statkod"), H::QuotedStr(zeme[1]));
    }
    // The common part comes last and does not overwrite any variable set above.
    VyplnSpolecne(pReport, pUzly);
}

void VyplnDo(TfrxReport* pReport, const TUzly& pUzly)
{
    TfrxVariables& v = pReport->Variables();
    // Without a kind the kind stays empty rather than showing the template's own placeholder.
    const TDruh* druh = VyplnDruh(v, pUzly.Ohlasovatel);
    // The carrier form knows only two captions: "IČO" for kinds with an IČO, and one shared text
    // for foreign persons and legal persons without an IČO.
    TFastReportTisk::SetMemoLabel(pReport, QStringLiteral("memTypOhlasovatele"),
                                  !druh ? QString()
                                  : druh->sIco ? QStringLiteral("IČO")
                                               : QStringLiteral("Zahraniční osoba/Práv. os. bez IČO"));
    // Without a kind, the template's own identification caption stays.
    if (druh)
        TFastReportTisk::SetMemoLabel(pReport, QStringLiteral("memLabelIco"),
                                      druh->sIco ? QStringLiteral("IČO:") : QStringLiteral("Identifikační číslo:"));
    QString zeme[2];
    const TAdresa adresa = VyplnAdresu(v, pUzly.Ohlasovatel, zeme);
    // A country is never printed as a municipality code: the caption follows the address.
    if (adresa == TAdresa::Cizi)
        v.Set(QStringLiteral("p1_iczuj"), H::QuotedStr(zeme[0]));
    // "Stát:" is shown for a foreign address, and also for a kind without an IČO when no address
    // was found at all. A Czech or register address gets "IČZÚJ:". With no address and a kind that
    // has an IČO, or no kind, the caption is left as the template has it.
    if (adresa == TAdresa::Cizi || (druh && !druh->sIco && adresa == TAdresa::Zadna))
        TFastReportTisk::SetMemoLabel(pReport, QStringLiteral("memLabelIcZuj"), QStringLiteral("Stát:"));
    else if (adresa != TAdresa::Zadna)
        TFastReportTisk::SetMemoLabel(pReport, QStringLiteral("memLabelIcZuj"), QStringLiteral("IČZÚJ:"));
    VyplnSpolecne(pReport, pUzly);
}

} // namespace DopravciHlaseni
