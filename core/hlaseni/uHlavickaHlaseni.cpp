// The page-1 headers of the take-back and production forms.
#include "core/hlaseni/uHlavickaHlaseni.h"

#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace HlavickaHlaseni {

namespace {

using H = THlaseniRoku;

QString Nazev(const char* p)
{
    return QString::fromLatin1(p);
}

QString Text(IXMLNode* pNode, const char* pNazev, bool pDoUvozovek)
{
    return H::p_VratHodnotuProReport(pNode, Nazev(pNazev), pDoUvozovek);
}

// "predvolba cislo" of a telephone or fax element.
QString Telefon(IXMLNode* pTelefon)
{
    return Text(pTelefon, "predvolba", false) + QLatin1Char(' ') + Text(pTelefon, "cislo", false);
}

// The reporter kinds: the first with content decides; a legal person's IČO is padded to eight
// digits.
struct TVarianta
{
    const char* Tag;
    const char* Ico;
    bool Normalizuj;
};
const TVarianta kVarianty[] = {
    {"pravnickaOsoba", "ic", true},
    {"fyzickaOsobaPodnikajici", "ic", false},
    {"zahranicniOsoba", "identifikacniCislo", false},
    {"pravnickaOsobaBezIc", "identifikacniCislo", false},
};

void VyplnOhlasovatele(TfrxVariables& v, IXMLNode* pOhlasovatel, const char* pIco, const char* pNazev)
{
    IXMLNode* vyber = H::p_Dite(pOhlasovatel, QStringLiteral("spolecnostVyber"));
    for (const TVarianta& varianta : kVarianty) {
        IXMLNode* osoba = H::p_Dite(vyber, Nazev(varianta.Tag));
        if (!H::p_MaObsah(osoba))
            continue;
        v.Set(Nazev(pIco), varianta.Normalizuj ? H::QuotedStr(H::p_NormalizujIco(Text(osoba, varianta.Ico, false)))
                                               : Text(osoba, varianta.Ico, true));
        v.Set(Nazev(pNazev), Text(osoba, "nazev", true));
        return;
    }
}

enum class TDruhAdresy { Zadna, Cr, Cizi, Iszr };

// The four address lines (street, municipality, post code, municipality code) of an
// "adresa" element: a written-out Czech address, a foreign one (its lines, ZIP code and
// country in the same places), or else one from the basic registers, which the file holds
// as much as the others.
TDruhAdresy VyplnAdresu(TfrxVariables& v, IXMLNode* pAdresa, const char* const (&pPromenne)[4])
{
    IXMLNode* vyber = H::p_Dite(pAdresa, QStringLiteral("adresaVyber"));
    IXMLNode* cr = H::p_Cesta(vyber, QStringLiteral("adresaNonIszr/adresaCr"));
    if (H::p_MaObsah(cr)) {
        v.Set(Nazev(pPromenne[0]), UliceText(cr));
        const char* const radky[3] = {"zujNazev", "psc", "zujKod"};
        for (int i = 0; i < 3; ++i)
            v.Set(Nazev(pPromenne[i + 1]), Text(cr, radky[i], true));
        return TDruhAdresy::Cr;
    }
    IXMLNode* cizi = H::p_Cesta(vyber, QStringLiteral("adresaNonIszr/addressNonCr"));
    if (H::p_MaObsah(cizi)) {
        const char* const radky[4] = {"addressLine1", "addressLine2", "zipCode", "countryName"};
        for (int i = 0; i < 4; ++i)
            v.Set(Nazev(pPromenne[i]), Text(cizi, radky[i], true));
        return TDruhAdresy::Cizi;
    }
    const TAdresaIszr iszr = H::p_NactiAdresuIszr(vyber);
    if (!iszr.Nalezena)
        return TDruhAdresy::Zadna;
    const QString hodnoty[4] = {iszr.Ulice, iszr.Obec, iszr.Psc, iszr.Zuj};
    for (int i = 0; i < 4; ++i)
        v.Set(Nazev(pPromenne[i]), H::QuotedStr(hodnoty[i]));
    return TDruhAdresy::Iszr;
}

const char* const kAdresaProvozovny[4] = {"proUlice", "proMisto", "proPsc", "proZuj"};

// The establishment's lines; the first number wrapper of pCisla with content fills
// "proCislo" (and the label when pPopis names its variable).
void VyplnProvozovnuCisly(TfrxVariables& v, IXMLNode* pProvozovna, const std::vector<TCisloProvozovny>& pCisla,
                          const char* pPopis, bool pSNulovymHlasenim)
{
    // A missing or empty zero-report flag prints empty; everything else is still shown.
    if (pSNulovymHlasenim)
        v.Set(QStringLiteral("proNuloveHlaseni"), H::QuotedStr(NuloveHlaseni(pProvozovna)));
    for (const TCisloProvozovny& cislo : pCisla) {
        IXMLNode* obal = H::p_Dite(pProvozovna, Nazev(cislo.Obal));
        if (!H::p_MaObsah(obal))
            continue;
        v.Set(QStringLiteral("proCislo"), Text(obal, cislo.Obal, true));
        if (pPopis)
            v.Set(Nazev(pPopis), H::QuotedStr(QString::fromUtf8(cislo.Popis)));
        break;
    }
    v.Set(QStringLiteral("proNazev"), Text(pProvozovna, "nazev", true));
    VyplnAdresu(v, H::p_Dite(pProvozovna, QStringLiteral("adresa")), kAdresaProvozovny);
    v.Set(QStringLiteral("proOrp"), Text(pProvozovna, "orp", true));
}

} // namespace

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

void VyplnOdprz(TfrxReport* pReport, const TSekce1Uzly& pSekce, const TParametryOdprz& pParametry)
{
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    v.Set(Nazev(pParametry.Rok), H::QuotedStr(pSekce.Rok ? QString::number(pSekce.Rok) : QString()));
    VyplnOhlasovatele(v, pSekce.Ohlasovatel, pParametry.Ico, pParametry.Nazev);

    // A register address is as much the reporter's address as one written out; the form
    // has the same lines for it. A foreign one prints whole in fields of its own.
    const TDruhAdresy druh = VyplnAdresu(v, H::p_Dite(pSekce.Ohlasovatel, QStringLiteral("adresa")), pParametry.Adresa);
    if (druh == TDruhAdresy::Cr || druh == TDruhAdresy::Cizi)
        H::p_NastavCiziAdresu(pReport, pParametry.Objekty, druh == TDruhAdresy::Cizi);

    IXMLNode* z = pSekce.HlaseniVyplnil;
    v.Set(Nazev(pParametry.Vyplnil),
          H::StripString(Text(z, "jmeno", false) + QLatin1Char(' ') + Text(z, "prijmeni", false), true));
    IXMLNode* k = H::p_Dite(z, QStringLiteral("kontakt"));
    v.Set(Nazev(pParametry.Telefon), H::StripString(Telefon(H::p_Dite(k, QStringLiteral("telefon"))), true));
    v.Set(Nazev(pParametry.Fax), H::StripString(Telefon(H::p_Dite(k, QStringLiteral("fax"))), true));
    v.Set(Nazev(pParametry.Mail), Text(k, "email", true));
    v.Set(Nazev(pParametry.Datum), H::p_PrevratDatum(Text(z, "datumVyplneni", false), true));
}

void VyplnOdpProd(TfrxReport* pReport, const TSekce1Uzly& pSekce, const TParametryOdpProd& pParametry)
{
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();

    // A year the file does not give prints empty rather than 0.
    v.Set(Nazev(pParametry.Rok), pSekce.Rok ? QString::number(pSekce.Rok) : H::QuotedStr(QString()));
    VyplnOhlasovatele(v, pSekce.Ohlasovatel, pParametry.Ico, pParametry.Nazev);
    // A foreign reporter's post code and country do not fit the letter boxes of a Czech one.
    const TDruhAdresy druh = VyplnAdresu(v, H::p_Dite(pSekce.Ohlasovatel, QStringLiteral("adresa")), pParametry.Adresa);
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
        IXMLNode* o = H::p_Dite(pSekce.Overovatel, QStringLiteral("orpSop"));
        v.Set(Nazev(pParametry.OrpKod), Text(o, "orpSopKod", true));
        v.Set(Nazev(pParametry.OrpNazev), Text(o, "orpSopText", true));
    }

    if (pSekce.Provozovna)
        VyplnProvozovnuCisly(v, pSekce.Provozovna, pParametry.Cisla, pParametry.CisloPopis, pParametry.NuloveHlaseni);

    v.Set(Nazev(pParametry.Poznamka), H::StripString(pSekce.Poznamka, true));
}

QString NuloveHlaseni(IXMLNode* pProvozovna)
{
    bool ok = false;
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
    v.Set(QStringLiteral("proPovoleni"), H::QuotedStr(QStringLiteral("NE")));
    try {
        IXMLNode* povoleni = H::p_Dite(pProvozovnaOstatni, QStringLiteral("integrovanePovoleni"));
        v.Set(QStringLiteral("proIppc"), Text(povoleni, "pid", true));
        if (!Text(povoleni, "pid", false).isEmpty())
            v.Set(QStringLiteral("proPovoleni"), H::QuotedStr(QStringLiteral("ANO")));
    } catch (...) {
        // The line keeps what it had; the rest of the page is filled.
    }
}

void VyplnProvozovnu(TfrxReport* pReport, IXMLNode* pProvozovna, const QString& pCislo, bool pSNulovymHlasenim)
{
    if (!pReport || !pProvozovna)
        return;
    const QByteArray obal = pCislo.toLatin1();
    VyplnProvozovnuCisly(pReport->Variables(), pProvozovna, {{obal.constData(), ""}}, nullptr, pSNulovymHlasenim);
}

} // namespace HlavickaHlaseni
