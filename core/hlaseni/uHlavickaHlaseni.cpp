// The page-1 headers of the take-back and production forms.
#include "core/hlaseni/uHlavickaHlaseni.h"

#include "core/report/DAFastReportTisk.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace HlavickaHlaseni {

namespace {

using H = THlaseniRoku;

// Turns an ASCII element or variable name into a QString; the captions with Czech letters are
// converted with fromUtf8 instead.
QString Nazev(const char* p)
{
    return QString::fromLatin1(p);
}

// With pDoUvozovek true the text comes back quoted as a report expression, and with false as plain
// text, ready to be joined or checked for emptiness.
QString Text(IXMLNode* pNode, const char* pNazev, bool pDoUvozovek)
{
    return H::p_VratHodnotuProReport(pNode, Nazev(pNazev), pDoUvozovek);
}

// "predvolba cislo" of a telephone or fax element.
QString Telefon(IXMLNode* pTelefon)
{
    // A missing prefix and number give a single space; VyplnOdprz strips it, while VyplnOdpProd
    // quotes it as it is.
    return Text(pTelefon, "predvolba", false) + QLatin1Char(' ') + Text(pTelefon, "cislo", false);
}

// The reporter kinds: the first with content decides; a legal person's IČO is padded to eight
// digits.
struct TVarianta
{
    // The kind's element under "spolecnostVyber".
    const char* Tag;
    // The child of that element that holds the identification number.
    const char* Ico;
    // True when the number passes through p_NormalizujIco before being quoted.
    bool Normalizuj;
};
// The order matters: VyplnOhlasovatele stops at the first kind with content, so a file filling two
// kinds prints only the earlier one.
const TVarianta kVarianty[] = {
    {"pravnickaOsoba", "ic", true},
    {"fyzickaOsobaPodnikajici", "ic", false},
    {"zahranicniOsoba", "identifikacniCislo", false},
    {"pravnickaOsobaBezIc", "identifikacniCislo", false},
};

// When no kind has content, neither variable is set, and both keep whatever the report held
// before.
void VyplnOhlasovatele(TfrxVariables& v, IXMLNode* pOhlasovatel, const char* pIco, const char* pNazev,
                       bool pIcoZahranicniOsoby = true)
{
    IXMLNode* vyber = H::p_Dite(pOhlasovatel, QStringLiteral("spolecnostVyber"));
    for (const TVarianta& varianta : kVarianty) {
        IXMLNode* osoba = H::p_Dite(vyber, Nazev(varianta.Tag));
        if (!H::p_MaObsah(osoba))
            continue;
        // Without pIcoZahranicniOsoby a foreign person's number is skipped, but its name is still
        // written below.
        if (pIcoZahranicniOsoby || qstrcmp(varianta.Tag, "zahranicniOsoba") != 0)
            v.Set(Nazev(pIco), varianta.Normalizuj ? H::QuotedStr(H::p_NormalizujIco(Text(osoba, varianta.Ico, false)))
                                                   : Text(osoba, varianta.Ico, true));
        v.Set(Nazev(pNazev), Text(osoba, "nazev", true));
        return;
    }
}

// The kind of address VyplnAdresu filled; Zadna means it set no variable, and the callers use the
// value to pick the letter-box or whole-value layout.
enum class TDruhAdresy { Zadna, Cr, Cizi, Iszr };

// The four address lines (street, municipality, post code, municipality code) of an
// "adresa" element: a written-out Czech address, a foreign one (its lines, ZIP code and
// country in the same places; none on a form without pCizi), or else one from the basic
// registers, which the file holds as much as the others.
TDruhAdresy VyplnAdresu(TfrxVariables& v, IXMLNode* pAdresa, const char* const (&pPromenne)[4], bool pCizi = true)
{
    // The three kinds are tried in a fixed order (Czech, foreign, register), and the first with
    // content is the only one written.
    IXMLNode* vyber = H::p_Dite(pAdresa, QStringLiteral("adresaVyber"));
    IXMLNode* cr = H::p_Cesta(vyber, QStringLiteral("adresaNonIszr/adresaCr"));
    if (H::p_MaObsah(cr)) {
        // Slot 0 gets the combined street line; the loop fills slots 1 to 3 in the order
        // municipality, post code, municipality code.
        v.Set(Nazev(pPromenne[0]), UliceText(cr));
        const char* const radky[3] = {"zujNazev", "psc", "zujKod"};
        for (int i = 0; i < 3; ++i)
            v.Set(Nazev(pPromenne[i + 1]), Text(cr, radky[i], true));
        return TDruhAdresy::Cr;
    }
    IXMLNode* cizi = H::p_Cesta(vyber, QStringLiteral("adresaNonIszr/addressNonCr"));
    // A foreign address on a form without a place for it returns Zadna at once and does not fall
    // back to a register address.
    if (H::p_MaObsah(cizi)) {
        if (!pCizi)
            return TDruhAdresy::Zadna;
        // The foreign lines take the same four slots: addressLine1 goes to the street variable,
        // addressLine2 to the municipality, zipCode to the post code and countryName to the
        // municipality-code variable.
        const char* const radky[4] = {"addressLine1", "addressLine2", "zipCode", "countryName"};
        for (int i = 0; i < 4; ++i)
            v.Set(Nazev(pPromenne[i]), Text(cizi, radky[i], true));
        return TDruhAdresy::Cizi;
    }
    // The register address is read from the selection element itself, because p_NactiAdresuIszr
    // looks for "adresaIszr" under it.
    const TAdresaIszr iszr = H::p_NactiAdresuIszr(vyber);
    if (!iszr.Nalezena)
        return TDruhAdresy::Zadna;
    const QString hodnoty[4] = {iszr.Ulice, iszr.Obec, iszr.Psc, iszr.Zuj};
    for (int i = 0; i < 4; ++i)
        v.Set(Nazev(pPromenne[i]), H::QuotedStr(hodnoty[i]));
    return TDruhAdresy::Iszr;
}

// The establishment's variables in the slot order VyplnAdresu expects: street, municipality, post
// code, municipality code.
const char* const kAdresaProvozovny[4] = {"proUlice", "proMisto", "proPsc", "proZuj"};

// The establishment's lines; the first number wrapper of pCisla with content fills
// "proCislo" (and the label when pPopis names its variable).
void VyplnProvozovnuCisly(TfrxVariables& v, IXMLNode* pProvozovna, const std::vector<TCisloProvozovny>& pCisla,
                          const char* pPopis, bool pSNulovymHlasenim, bool pCiziAdresa)
{
    // A missing or empty zero-report flag prints empty; everything else is still shown.
    if (pSNulovymHlasenim)
        v.Set(QStringLiteral("proNuloveHlaseni"), H::QuotedStr(NuloveHlaseni(pProvozovna)));
    // Each wrapper holds an inner element of the same name, so the number is read as Obal/Obal;
    // when no wrapper has content, neither "proCislo" nor the label is set.
    for (const TCisloProvozovny& cislo : pCisla) {
        IXMLNode* obal = H::p_Dite(pProvozovna, Nazev(cislo.Obal));
        if (!H::p_MaObsah(obal))
            continue;
        v.Set(QStringLiteral("proCislo"), Text(obal, cislo.Obal, true));
        // With a null pPopis no label is printed, whatever the Popis texts are.
        if (pPopis)
            v.Set(Nazev(pPopis), H::QuotedStr(QString::fromUtf8(cislo.Popis)));
        break;
    }
    v.Set(QStringLiteral("proNazev"), Text(pProvozovna, "nazev", true));
    // The kind of address is not used here, because the establishment block has no letter-box
    // objects to switch.
    VyplnAdresu(v, H::p_Dite(pProvozovna, QStringLiteral("adresa")), kAdresaProvozovny, pCiziAdresa);
    v.Set(QStringLiteral("proOrp"), Text(pProvozovna, "orp", true));
}

// The packaging forms' page 1.
void OznacRadneDoplnene(TfrxReport* pReport, IXMLNode* pSekce1)
{
    // A report counts as supplementary exactly when the regular report's number is given under
    // "radneDoplneneHlaseni/doplnene".
    const QString evidCislo =
        H::p_Hodnota(H::p_Cesta(pSekce1, QStringLiteral("radneDoplneneHlaseni/doplnene")),
                     QStringLiteral("evidencniCislo"));
    const bool doplnene = !evidCislo.isEmpty();
    TFastReportTisk::SetMemoVisibility(pReport, QStringLiteral("p1_RadneHlaseni"), !doplnene);
    TFastReportTisk::SetMemoVisibility(pReport, QStringLiteral("p1_DoplneneHlaseni"), doplnene);
    // A regular report prints an empty number, so no value left from an earlier file can remain.
    pReport->Variables().Set(QStringLiteral("p1_EvidCisloRadnehoHlaseni"), H::QuotedStr(doplnene ? evidCislo : QString()));
}

void VyplnOhlasovateleObalu(TfrxReport* pReport, IXMLNode* pSpolecnostVyber)
{
    // Each element name paired with the kind caption printed on the form.
    const char* const varianty[][2] = {{"pravnickaOsoba", "Právnická osoba"},
                                       {"fyzickaOsobaPodnikajici", "Fyzická podnikající osoba"},
                                       {"zahranicniOsoba", "Zahraniční osoba"},
                                       {"pravnickaOsobaBezIc", "Právnická osoba bez IČ"}};
    for (int i = 0; i < 4; ++i) {
        IXMLNode* osoba = H::p_Dite(pSpolecnostVyber, QString::fromLatin1(varianty[i][0]));
        if (!H::p_MaObsah(osoba))
            continue;
        TfrxVariables& v = pReport->Variables();
        v.Set(QStringLiteral("p1_TypOhlasovatele"), H::QuotedStr(QString::fromUtf8(varianty[i][1])));
        v.Set(QStringLiteral("p1_Nazev"), H::QuotedStr(H::p_Hodnota(osoba, QStringLiteral("nazev"))));
        // Only the first two kinds (legal person and self-employed person) carry "ic"; the others
        // print an empty IČO, and unlike kVarianty nothing is padded here.
        v.Set(QStringLiteral("p1_ICO"), H::QuotedStr(i < 2 ? H::p_Hodnota(osoba, QStringLiteral("ic")) : QString()));
        return;
    }
}

// The order of precedence is itemised register address, then register address lines, then Czech,
// then foreign; when none has content no variable is set.
void VyplnAdresuObalu(TfrxReport* pReport, IXMLNode* pAdresa)
{
    IXMLNode* vyber = H::p_Dite(pAdresa, QStringLiteral("adresaVyber"));
    IXMLNode* iszr = H::p_Dite(vyber, QStringLiteral("adresaIszr"));
    IXMLNode* jina = H::p_Dite(vyber, QStringLiteral("adresaNonIszr"));
    IXMLNode* polozkova = H::p_Dite(iszr, QStringLiteral("adresaPolozkova"));
    IXMLNode* cr = H::p_Dite(jina, QStringLiteral("adresaCr"));
    IXMLNode* cizi = H::p_Dite(jina, QStringLiteral("addressNonCr"));
    QString ulice, cislo, obec, psc, iczuj;
    // Codes go through p_CeleCisloText, which gives the digits of a number and falls back to the
    // written text, so a value that is not a number still prints.
    if (H::p_MaObsah(polozkova)) {
        ulice = H::p_Hodnota(polozkova, QStringLiteral("uliceNazev"));
        cislo = H::p_CeleCisloText(polozkova, QStringLiteral("cisloDomovni"));
        obec = H::p_Hodnota(polozkova, QStringLiteral("obecNazev"));
        psc = H::p_CeleCisloText(polozkova, QStringLiteral("postaKod"));
        iczuj = H::p_CeleCisloText(polozkova, QStringLiteral("adresniMistoKod"));
    } else if (H::p_MaObsah(iszr)) {
        // A register address given as lines: the street line and the municipality lines.
        const TAdresaIszr adresa = H::p_NactiAdresuIszr(vyber);
        // Register lines carry no separate house number, post code or code, so those three
        // variables print empty.
        ulice = adresa.Ulice;
        obec = adresa.Obec;
    } else if (H::p_MaObsah(cr)) {
        ulice = H::p_Hodnota(cr, QStringLiteral("ulice"));
        cislo = H::p_Hodnota(cr, QStringLiteral("cisloPopisne"));
        obec = H::p_Hodnota(cr, QStringLiteral("iczujNazev"));
        psc = H::p_CeleCisloText(cr, QStringLiteral("psc"));
        iczuj = H::p_CeleCisloText(cr, QStringLiteral("iczujKod"));
    } else if (H::p_MaObsah(cizi)) {
        ulice = H::p_Hodnota(cizi, QStringLiteral("addressLine1"));
        // The foreign branch prints a single space rather than an empty text in the number and
        // code fields.
        cislo = QStringLiteral(" ");
        obec = H::p_Hodnota(cizi, QStringLiteral("addressLine2"));
        psc = H::p_Hodnota(cizi, QStringLiteral("zipCode"));
        iczuj = QStringLiteral(" ");
    } else {
        return;
    }
    TfrxVariables& v = pReport->Variables();
    v.Set(QStringLiteral("p1_Ulice"), H::QuotedStr(ulice));
    v.Set(QStringLiteral("p1_CisloPopisne"), H::QuotedStr(cislo));
    v.Set(QStringLiteral("p1_Obec"), H::QuotedStr(obec));
    v.Set(QStringLiteral("p1_PSC"), H::QuotedStr(psc));
    v.Set(QStringLiteral("p1_ICZUJ"), H::QuotedStr(iczuj));
}

// Prefix and number are joined here without a space, unlike Telefon.
void VyplnZpracovateleObalu(TfrxReport* pReport, IXMLNode* pHlaseniVyplnil)
{
    TfrxVariables& v = pReport->Variables();
    IXMLNode* kontakt = H::p_Dite(pHlaseniVyplnil, QStringLiteral("kontakt"));
    IXMLNode* telefon = H::p_Dite(kontakt, QStringLiteral("telefon"));
    v.Set(QStringLiteral("p1_JmenoAPrijmeni"),
          H::QuotedStr(H::p_Hodnota(pHlaseniVyplnil, QStringLiteral("jmeno")) + QLatin1Char(' ')
                       + H::p_Hodnota(pHlaseniVyplnil, QStringLiteral("prijmeni"))));
    v.Set(QStringLiteral("p1_EMail"), H::QuotedStr(H::p_Hodnota(kontakt, QStringLiteral("email"))));
    // p_PrevratDatum gets false here and its result is quoted separately, whereas the take-back
    // and production headers pass true and set the result directly.
    v.Set(QStringLiteral("p1_Telefon"),
          H::QuotedStr(H::p_Hodnota(telefon, QStringLiteral("predvolba")) + H::p_Hodnota(telefon, QStringLiteral("cislo"))));
    v.Set(QStringLiteral("p1_DatumVyhotoveni"),
          H::QuotedStr(H::p_PrevratDatum(H::p_Hodnota(pHlaseniVyplnil, QStringLiteral("datumVyplneni")), false)));
}

} // namespace

// The numbers decide the form, for example street "Dlouhá", descriptive number "12" and
// orientation number "3a" give "Dlouhá 12/3a"; with no number at all the quoted street text is
// returned as it is.
QString UliceText(IXMLNode* pAdresaCr)
{
    const QString cp = Text(pAdresaCr, "cisloPopisne", false);
    const QString co = Text(pAdresaCr, "cisloOrientacni", false);
    const QString u = Text(pAdresaCr, "ulice", false);
    if (!cp.isEmpty() && !co.isEmpty())
        return H::StripString(u + QLatin1Char(' ') + cp + QLatin1Char('/') + co, true);
    if (!cp.isEmpty())
        return H::StripString(u + QLatin1Char(' ') + cp, true);
    if (!co.isEmpty())
        return H::StripString(u + QLatin1Char(' ') + co, true);
    return Text(pAdresaCr, "ulice", true);
}

void VyplnZakon(TfrxReport* pReport, const QString& pZakon)
{
    // A null report is ignored, as in every public filler of this file.
    if (pReport)
        pReport->Variables().Set(QStringLiteral("p1_Zakon"), H::QuotedStr(pZakon));
}

void VyplnOdprz(TfrxReport* pReport, const TSekce1Uzly& pSekce, const TParametryOdprz& pParametry)
{
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    // Year 0 prints an empty quoted text here, while VyplnOdpProd prints a non-zero year as an
    // unquoted number.
    v.Set(Nazev(pParametry.Rok), H::QuotedStr(pSekce.Rok ? QString::number(pSekce.Rok) : QString()));
    VyplnOhlasovatele(v, pSekce.Ohlasovatel, pParametry.Ico, pParametry.Nazev);

    // A register address is as much the reporter's address as one written out; the form
    // has the same lines for it. A foreign one prints whole in fields of its own.
    const TDruhAdresy druh =
        VyplnAdresu(v, H::p_Dite(pSekce.Ohlasovatel, QStringLiteral("adresa")), pParametry.Adresa, pParametry.CiziAdresa);
    // Register addresses and missing addresses leave the letter-box objects as they are;
    // VyplnOdpProd instead resets them to the Czech layout.
    if (pParametry.CiziAdresa && (druh == TDruhAdresy::Cr || druh == TDruhAdresy::Cizi))
        H::p_NastavCiziAdresu(pReport, pParametry.Objekty, druh == TDruhAdresy::Cizi);

    IXMLNode* z = pSekce.HlaseniVyplnil;
    // The name and the phone and fax lines pass through StripString, so an empty first name or a
    // missing phone does not leave a stray space.
    v.Set(Nazev(pParametry.Vyplnil),
          H::StripString(Text(z, "jmeno", false) + QLatin1Char(' ') + Text(z, "prijmeni", false), true));
    IXMLNode* k = H::p_Dite(z, QStringLiteral("kontakt"));
    v.Set(Nazev(pParametry.Telefon), H::StripString(Telefon(H::p_Dite(k, QStringLiteral("telefon"))), true));
    v.Set(Nazev(pParametry.Fax), H::StripString(Telefon(H::p_Dite(k, QStringLiteral("fax"))), true));
    v.Set(Nazev(pParametry.Mail), Text(k, "email", true));
    v.Set(Nazev(pParametry.Datum), H::p_PrevratDatum(Text(z, "datumVyplneni", false), true));
}

// The empty captions never print, because CisloPopis is null and VyplnProvozovnuCisly then sets no
// caption variable.
TParametryOdpProd ParametryOdpProdIcpIcz()
{
    TParametryOdpProd parametry;
    parametry.Cisla = {{"icp", ""}, {"icz", ""}};
    parametry.CisloPopis = nullptr;
    parametry.NuloveHlaseni = false;
    return parametry;
}

void VyplnOdpProd(TfrxReport* pReport, const TSekce1Uzly& pSekce, const TParametryOdpProd& pParametry)
{
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();

    // A year the file does not give prints empty rather than 0.
    v.Set(Nazev(pParametry.Rok), pSekce.Rok ? QString::number(pSekce.Rok) : H::QuotedStr(QString()));
    // The reporter node is passed even when it is null; every later block is filled only when its
    // node is given, so its variables otherwise keep earlier values.
    VyplnOhlasovatele(v, pSekce.Ohlasovatel, pParametry.Ico, pParametry.Nazev, pParametry.IcoZahranicniOsoby);
    // A foreign reporter's post code and country do not fit the letter boxes of a Czech one.
    const TDruhAdresy druh =
        VyplnAdresu(v, H::p_Dite(pSekce.Ohlasovatel, QStringLiteral("adresa")), pParametry.Adresa, pParametry.CiziAdresa);
    // Called for every address kind, so a register, Czech or missing address switches the objects
    // back to the boxes of a Czech address.
    if (pParametry.CiziAdresa)
        H::p_NastavCiziAdresu(pReport, pParametry.Objekty, druh == TDruhAdresy::Cizi);

    if (pSekce.OhlasovatelOstatni)
        v.Set(Nazev(pParametry.Orp), Text(pSekce.OhlasovatelOstatni, "orp", true));

    if (IXMLNode* z = pSekce.HlaseniVyplnil) {
        v.Set(Nazev(pParametry.Vyplnil),
              H::QuotedStr(Text(z, "jmeno", false) + QLatin1Char(' ') + Text(z, "prijmeni", false)));
        IXMLNode* k = H::p_Dite(z, QStringLiteral("kontakt"));
        v.Set(Nazev(pParametry.Telefon), H::QuotedStr(Telefon(H::p_Dite(k, QStringLiteral("telefon")))));
        v.Set(Nazev(pParametry.Fax), H::QuotedStr(Telefon(H::p_Dite(k, QStringLiteral("fax")))));
        v.Set(Nazev(pParametry.Mail), Text(k, "email", true));
        v.Set(Nazev(pParametry.Datum), H::p_PrevratDatum(Text(z, "datumVyplneni", false), true));
    }

    if (pSekce.Overovatel) {
        // The office's code and name are read from the "orpSop" child of "overovatel".
        IXMLNode* o = H::p_Dite(pSekce.Overovatel, QStringLiteral("orpSop"));
        v.Set(Nazev(pParametry.OrpKod), Text(o, "orpSopKod", true));
        v.Set(Nazev(pParametry.OrpNazev), Text(o, "orpSopText", true));
    }

    if (pSekce.Provozovna)
        VyplnProvozovnuCisly(v, pSekce.Provozovna, pParametry.Cisla, pParametry.CisloPopis, pParametry.NuloveHlaseni,
                             pParametry.CiziAdresa);

    // The note is always set, so an empty note clears the line.
    v.Set(Nazev(pParametry.Poznamka), H::StripString(pSekce.Poznamka, true));
}

void VyplnObaly(TfrxReport* pReport, IXMLNode* pSekce1)
{
    if (!pReport)
        return;
    // The regular or supplementary mark comes first; the other three blocks each read their own
    // child of "sekce1".
    OznacRadneDoplnene(pReport, pSekce1);
    IXMLNode* ohlasovatel = H::p_Dite(pSekce1, QStringLiteral("ohlasovatel"));
    VyplnOhlasovateleObalu(pReport, H::p_Dite(ohlasovatel, QStringLiteral("spolecnostVyber")));
    VyplnAdresuObalu(pReport, H::p_Dite(ohlasovatel, QStringLiteral("adresa")));
    VyplnZpracovateleObalu(pReport, H::p_Dite(pSekce1, QStringLiteral("hlaseniVyplnil")));
}

QString NuloveHlaseni(IXMLNode* pProvozovna)
{
    bool ok = false;
    // The text is trimmed before conversion, so " 1 " gives ANO, "0" or "2" give NE, and "" or "x"
    // give the empty text.
    const qint64 cislo = Text(pProvozovna, "nuloveHlaseni", false).trimmed().toLongLong(&ok);
    if (!ok)
        return QString();
    return cislo == 1 ? QStringLiteral("ANO") : QStringLiteral("NE");
}

void VyplnPovoleni(TfrxReport* pReport, IXMLNode* pProvozovnaOstatni)
{
    if (!pReport || !pProvozovnaOstatni)
        return;
    TfrxVariables& v = pReport->Variables();
    // NE is set before the permit is read, so a missing permit or one that throws still prints NE.
    v.Set(QStringLiteral("proPovoleni"), H::QuotedStr(QStringLiteral("NE")));
    try {
        IXMLNode* povoleni = H::p_Dite(pProvozovnaOstatni, QStringLiteral("integrovanePovoleni"));
        // "proIppc" is set even to an empty PID; only a non-empty unquoted PID turns the line to
        // ANO.
        v.Set(QStringLiteral("proIppc"), Text(povoleni, "pid", true));
        if (!Text(povoleni, "pid", false).isEmpty())
            v.Set(QStringLiteral("proPovoleni"), H::QuotedStr(QStringLiteral("ANO")));
    } catch (...) {
        // The line keeps what it had; the rest of the page is filled.
    }
}

void VyplnProvozovnu(TfrxReport* pReport, IXMLNode* pProvozovna, const QString& pCislo, bool pSNulovymHlasenim,
                     bool pCiziAdresa)
{
    if (!pReport || !pProvozovna)
        return;
    // The wrapper name must stay alive as Latin-1 bytes for the whole call, because
    // TCisloProvozovny keeps only a raw pointer to them.
    const QByteArray obal = pCislo.toLatin1();
    // The only wrapper gets an empty caption and a null caption variable, so no caption is
    // printed.
    VyplnProvozovnuCisly(pReport->Variables(), pProvozovna, {{obal.constData(), ""}}, nullptr, pSNulovymHlasenim,
                         pCiziAdresa);
}

} // namespace HlavickaHlaseni
