// The production-family page-1 header and the pieces the family's reports share.
#include "years/2021/report/uOdpProd2021.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_common_2021_1.h"
#include "years/2021/bindings/common_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

namespace OdpProd2021 {

// Direct child elements with this name, in document order. Text and other non-element nodes are
// skipped, and a null node gives an empty list.
std::vector<IXMLNode*> Deti(IXMLNode* pNode, const QString& pNazev)
{
    std::vector<IXMLNode*> deti;
    if (!pNode)
        return deti;
    const TXMLNodeList seznam = pNode->ChildNodes();
    const int pocet = seznam.Count();
    for (int i = 0; i < pocet; ++i) {
        IXMLNode* dite = seznam.Nodes(i);
        if (dite->NodeType() == TNodeType::ntElement && dite->NodeName() == pNazev)
            deti.push_back(dite);
    }
    return deti;
}

// Null-tolerant lookup of a child by name, so calls can be chained without checks.
IXMLNode* Dite(IXMLNode* pNode, const QString& pNazev)
{
    return pNode ? pNode->ChildNodes().FindNode(pNazev) : nullptr;
}

// Walks the names in order and stops with null at the first missing step; an empty list returns
// pNode unchanged.
IXMLNode* Cesta(IXMLNode* pNode, std::initializer_list<const char*> pCesta)
{
    for (const char* nazev : pCesta) {
        if (!pNode)
            return nullptr;
        pNode = Dite(pNode, QString::fromLatin1(nazev));
    }
    return pNode;
}

// The house numbers are read as plain text to build "street cp/co": street "X" with 12 and 3 gives
// "X 12/3", and with only 12 gives "X 12". With neither number the street alone is returned in its
// report form.
QString UliceText(IXMLNode* pAdresaCr)
{
    const QString cp = THlaseni::p_VratHodnotuProReport(pAdresaCr, QStringLiteral("cisloPopisne"), false);
    const QString co = THlaseni::p_VratHodnotuProReport(pAdresaCr, QStringLiteral("cisloOrientacni"), false);
    const QString u = THlaseni::p_VratHodnotuProReport(pAdresaCr, QStringLiteral("ulice"), false);
    if (!cp.isEmpty() && !co.isEmpty())
        return THlaseni::StripString(u + QLatin1Char(' ') + cp + QLatin1Char('/') + co, true);
    if (!cp.isEmpty())
        return THlaseni::StripString(u + QLatin1Char(' ') + cp, true);
    if (!co.isEmpty())
        return THlaseni::StripString(u + QLatin1Char(' ') + co, true);
    return THlaseni::p_VratHodnotuProReport(pAdresaCr, QStringLiteral("ulice"), true);
}

// Each entry is a string field with the given length. The caller owns the returned table, whose
// dataset is created after all definitions are added.
TClientDataSet* NovaTabulka(std::initializer_list<std::pair<const char*, int>> pPole)
{
    auto* tabulka = new TClientDataSet();
    for (const auto& [nazev, delka] : pPole)
        tabulka->FieldDefs().Add(QString::fromLatin1(nazev), ftString, delka);
    tabulka->CreateDataSet();
    return tabulka;
}

// Whitespace is trimmed first: " 7 " gives 7 and true, while "", "7.5" or "x" give false with
// pCislo set to 0.
bool CeleCislo(const QString& pText, qint64& pCislo)
{
    bool ok = false;
    pCislo = pText.trimmed().toLongLong(&ok);
    return ok;
}

// Maps partnerIndex to the partner element. Records whose index is not a whole number are skipped,
// and for a repeated index the first record wins.
TPartneri::TPartneri(IXMLNode* pSekce, const QString& pNazevSeznamu)
{
    for (IXMLNode* zaznam : Deti(pSekce, pNazevSeznamu)) {
        qint64 index = 0;
        if (!CeleCislo(THlaseni::p_VratHodnotuProReport(zaznam, QStringLiteral("partnerIndex"), false), index))
            continue;
        if (!FPartneri.contains(index))
            FPartneri.insert(index, THlaseni::p_ChildElement(zaznam, QStringLiteral("partner")));
    }
}

namespace {

QString Hodnota(IXMLNode* pNode, const char* pNazev)
{
    return THlaseni::p_VratHodnotuProReport(pNode, QString::fromLatin1(pNazev), false);
}

// The inner element of the first of the wrappers ("icp"/"icp", ...) that has content.
QString PrvniCislo(IXMLNode* pNode, std::initializer_list<const char*> pObaly)
{
    // The wrappers are tried in the order given, so the first in the list takes precedence when
    // several have content.
    for (const char* obal : pObaly) {
        IXMLNode* prvek = THlaseni::p_ChildElement(pNode, QString::fromLatin1(obal));
        if (THlaseni2021::p_MaObsah(prvek))
            return Hodnota(prvek, obal);
    }
    return QString();
}

QString CisloDomu(IXMLNode* pNode)
{
    return THlaseni::SlozCisloPopisne(Hodnota(pNode, "cisloPopisne"), Hodnota(pNode, "cisloOrientacni"));
}

// The pattern's "%s" places filled in order, in one pass (a value holding "%s" stays as it is).
QString Spoj(const QString& pVzor, const QStringList& pHodnoty)
{
    QString text;
    int hodnota = 0;
    for (int i = 0; i < pVzor.size(); ++i) {
        if (pVzor[i] == QLatin1Char('%') && i + 1 < pVzor.size() && pVzor[i + 1] == QLatin1Char('s')) {
            // A placeholder past the end of pHodnoty gets an empty string, so "%s, %s" with only
            // "A" yields "A, ". A '%' not followed by 's' is copied unchanged.
            text += pHodnoty.value(hodnota++);
            ++i;
        } else {
            text += pVzor[i];
        }
    }
    return text;
}

// Empty parts leave no separators behind, also at the end of the text.
QString Vycisti(QString pText)
{
    pText = THlaseni::p_NormalizovatRetezec(pText);
    // The loops repeat because one replace pass can leave a new pair behind. If normalising leaves
    // it as is, "A, , B," becomes "A, B".
    while (pText.contains(QLatin1String(", ,")))
        pText.replace(QLatin1String(", ,"), QLatin1String(", "));
    while (pText.contains(QLatin1String(",,")))
        pText.replace(QLatin1String(",,"), QLatin1String(","));
    pText = pText.trimmed();
    while (pText.endsWith(QLatin1Char(',')))
        pText = pText.chopped(1).trimmed();
    return pText;
}

// The first partner kind with content wins, in this order: company, subject without IČO,
// municipality's citizens, municipality, foreign subject. A partner with none of these gives an
// empty text. The labels are printed on the form as they stand.
QString PopisFirmy(IXMLNode* p)
{
    if (IXMLNode* s = THlaseni::p_ChildElement(p, QStringLiteral("subjekt")); THlaseni2021::p_MaObsah(s))
        return Spoj(QStringLiteral("(Firma) %s, %s, %s, %s %s, %s, %s, %s"),
                    {Hodnota(s, "ic"), PrvniCislo(s, {"icp", "icz", "ics", "icob"}), Hodnota(s, "nazev"),
                     Hodnota(s, "ulice"), CisloDomu(s), Hodnota(s, "obecNazev"), Hodnota(s, "psc"), Hodnota(s, "iczuj")});
    if (IXMLNode* s = THlaseni::p_ChildElement(p, QStringLiteral("subjektBezIc")); THlaseni2021::p_MaObsah(s))
        return Spoj(QStringLiteral("(Subjekt bez IČO) %s, %s, %s, %s, %s %s, %s, %s, %s"),
                    {Hodnota(s, "statKod"), Hodnota(s, "statNazev"), PrvniCislo(s, {"icp"}), Hodnota(s, "nazev"),
                     Hodnota(s, "ulice"), CisloDomu(s), Hodnota(s, "psc"), Hodnota(s, "obecNazev"), Hodnota(s, "iczuj")});
    if (IXMLNode* s = THlaseni::p_ChildElement(p, QStringLiteral("obcanObce")); THlaseni2021::p_MaObsah(s))
        return Spoj(QStringLiteral("(Občané obce) %s, %s"), {Hodnota(s, "obecNazev"), Hodnota(s, "iczuj")});
    if (IXMLNode* s = THlaseni::p_ChildElement(p, QStringLiteral("obec")); THlaseni2021::p_MaObsah(s))
        return Spoj(QStringLiteral("(Obec) %s, %s, %s, %s %s, %s, %s, %s"),
                    {Hodnota(s, "ic"), PrvniCislo(s, {"icp", "icz"}), Hodnota(s, "nazev"), Hodnota(s, "ulice"),
                     CisloDomu(s), Hodnota(s, "obecNazev"), Hodnota(s, "psc"), Hodnota(s, "iczuj")});
    if (IXMLNode* s = THlaseni::p_ChildElement(p, QStringLiteral("zahranicniSubjekt")); THlaseni2021::p_MaObsah(s))
        return Spoj(QStringLiteral("(Zahraniční subjekt) %s %s"), {Hodnota(s, "statKod"), Hodnota(s, "statNazev")});
    return QString();
}

// Returns empty when the index is not a whole number or names no partner in the table; otherwise
// the description from pPopis is cleaned of empty separators.
template <class F> QString Popis(const TPartneri& pPartneri, const QString& pPartnerIndex, F pPopis)
{
    try {
        qint64 index = 0;
        if (!CeleCislo(pPartnerIndex, index))
            return QString();
        IXMLNode* partner = pPartneri.Partner(index);
        if (!partner)
            return QString();
        return Vycisti(pPopis(partner));
    } catch (...) {
        // A partner that cannot be read leaves its place empty; the row is printed anyway.
        return QString();
    }
}

} // namespace

QString PopisPartnera(const TPartneri& pPartneri, const QString& pPartnerIndex)
{
    return Popis(pPartneri, pPartnerIndex, PopisFirmy);
}

QString PopisObcePartnera(const TPartneri& pPartneri, const QString& pPartnerIndex)
{
    // Only the municipality variant is described, without a label; a partner of any other kind
    // gives empty.
    return Popis(pPartneri, pPartnerIndex, [](IXMLNode* p) {
        IXMLNode* o = THlaseni::p_ChildElement(p, QStringLiteral("obec"));
        if (!THlaseni2021::p_MaObsah(o))
            return QString();
        return Spoj(QStringLiteral("%s, %s, %s %s, %s, %s, %s"),
                    {Hodnota(o, "ic"), Hodnota(o, "nazev"), Hodnota(o, "ulice"), CisloDomu(o), Hodnota(o, "obecNazev"),
                     Hodnota(o, "psc"), Hodnota(o, "iczuj")});
    });
}

void PridejRadky(TClientDataSet* pTabulka, IXMLNode* pSekce, const QString& pOdpadNazev, const TPartneri& pPartneri,
                 const TPravidlaRadku& pPravidla)
{
    // A null field name gives a null field, which only the group column may have; every other name
    // used must be a column of pTabulka because it is written unchecked.
    auto pole = [pTabulka](const char* pNazev) {
        return pNazev ? pTabulka->FieldByName(QString::fromLatin1(pNazev)) : nullptr;
    };
    TField* fId = pole(pPravidla.CisloRadku);
    TField* fKatalog = pole("ODP_KATALOG");
    TField* fKategorie = pole("ODP_KATEGORIE");
    TField* fNazev = pole("ODP_NAZEV");
    TField* fPlus = pole(pPravidla.PolePlus);
    TField* fMinus = pole(pPravidla.PoleMinus);
    TField* fZpusob = pole("ZPUSOBNAKL");
    TField* fPartner = pole("PARTNER");
    TField* fOsvedceni = pole(pPravidla.PoleOsvedceni);
    TField* fSkupina = pole(pPravidla.PoleSkupiny);
    const QString plus = QString::fromLatin1(pPravidla.Plus);
    const QString minus = QString::fromLatin1(pPravidla.Minus);
    // Numbering continues after existing rows: a table already holding 3 rows gets IDs from 4.
    int radek = pTabulka->RecordCount();
    // Each balance entry of a waste becomes one row repeating the waste's catalogue code,
    // category, name and group, so a waste without bilanceSeq adds no row.
    for (IXMLNode* odpad : Deti(pSekce, pOdpadNazev)) {
        IXMLNode* katalog = THlaseni::p_ChildElement(odpad, QStringLiteral("katalogoveCisloOdpadu"));
        const QString kod = Hodnota(katalog, "kod");
        // With the brand flag set, a non-empty brand replaces the catalogue name; an empty brand
        // falls back to the name.
        QString nazev = pPravidla.ZnackaJakoNazev ? Hodnota(odpad, "tovarniZnackaAutovraku") : QString();
        if (nazev.isEmpty())
            nazev = Hodnota(katalog, "nazev");
        // The category value's underscores are printed as slashes.
        const QString kategorie = Hodnota(odpad, "kategorieOdpaduVyberVycet").replace(QLatin1Char('_'), QLatin1Char('/'));
        const QString skupina = fSkupina ? Hodnota(odpad, "oznaceniSkupiny") : QString();
        for (IXMLNode* bilance : Deti(odpad, QStringLiteral("bilanceSeq"))) {
            pTabulka->Append();
            fId->SetAsString(QString::number(++radek));
            fKatalog->SetAsString(kod);
            fKategorie->SetAsString(kategorie);
            fNazev->SetAsString(nazev);
            if (fSkupina)
                fSkupina->SetAsString(skupina);
            IXMLNode* m = THlaseni::p_ChildElement(bilance, QStringLiteral("mnozstviOdpadu"));
            // The plus amount takes priority; when neither element exists, both amount fields stay
            // empty.
            if (Dite(m, plus))
                fPlus->SetAsString(THlaseni::p_VratCisloText(m, plus, false, QString(), true, pPravidla.Desetiny));
            else if (Dite(m, minus))
                fMinus->SetAsString(THlaseni::p_VratCisloText(m, minus, false, QString(), true, pPravidla.Desetiny));
            fZpusob->SetAsString(Hodnota(THlaseni::p_ChildElement(bilance, QStringLiteral("kodZpusobuNakladani")), "kod"));
            const QString index = Hodnota(bilance, "partnerIndex");
            // Without an index the partner column stays empty. An index that resolves to nothing
            // also prints empty, through Popis.
            if (!index.isEmpty())
                fPartner->SetAsString(PopisPartnera(pPartneri, index));
            // The certificate is taken from the pre-2016 certificate first, then the post-2016
            // one, and only when neither exists, and the rule allows it, from the count of
            // collected vehicles.
            if (IXMLNode* o = Dite(bilance, QStringLiteral("osvedceniPred01012016")))
                fOsvedceni->SetAsString(Hodnota(o, "cisloOsvedceni"));
            else if (IXMLNode* o = Dite(bilance, QStringLiteral("osvedceniPo01012016")))
                fOsvedceni->SetAsString(Hodnota(o, "cisloOsvedceni"));
            else if (pPravidla.PocetKusuBezOsvedceni)
                fOsvedceni->SetAsString(Hodnota(bilance, "pocetKusuSesbiranychAutovraku"));
            pTabulka->Post();
        }
    }
}

// The flag 1 gives ANO and any other whole number gives NE, for example "0" gives NE. A missing or
// non-numeric flag gives empty.
QString NuloveHlaseni(IXMLNode* pProvozovna)
{
    qint64 cislo = 0;
    if (!CeleCislo(THlaseni::p_VratHodnotuProReport(pProvozovna, QStringLiteral("nuloveHlaseni"), false), cislo))
        return QString();
    return cislo == 1 ? QStringLiteral("ANO") : QStringLiteral("NE");
}

namespace {

// The four address lines (street, municipality, post code, municipality code) of an
// "adresa" element: a written-out Czech address, a foreign one (its lines, ZIP code and
// country in the same places), or else one from the basic registers, which the file holds
// as much as the others. True for a foreign address.
bool VyplnAdresu(TfrxVariables& v, IXMLNode* pAdresa, const char* const (&pPromenne)[4])
{
    // Checked in order: written Czech address, foreign address, then a basic-register address. If
    // none is found, nothing is set and false is returned.
    IXMLNode* vyber = Dite(pAdresa, QStringLiteral("adresaVyber"));
    IXMLNode* a = Cesta(vyber, {"adresaNonIszr", "adresaCr"});
    if (THlaseni2021::p_MaObsah(a)) {
        v.Set(QString::fromLatin1(pPromenne[0]), UliceText(a));
        v.Set(QString::fromLatin1(pPromenne[1]), THlaseni::p_VratHodnotuProReport(a, QStringLiteral("zujNazev"), true));
        v.Set(QString::fromLatin1(pPromenne[2]), THlaseni::p_VratHodnotuProReport(a, QStringLiteral("psc"), true));
        v.Set(QString::fromLatin1(pPromenne[3]), THlaseni::p_VratHodnotuProReport(a, QStringLiteral("zujKod"), true));
        return false;
    }
    IXMLNode* cizi = Cesta(vyber, {"adresaNonIszr", "addressNonCr"});
    if (THlaseni2021::p_MaObsah(cizi)) {
        const char* const radky[4] = {"addressLine1", "addressLine2", "zipCode", "countryName"};
        for (int i = 0; i < 4; ++i)
            v.Set(QString::fromLatin1(pPromenne[i]), THlaseni::p_VratHodnotuProReport(cizi, QString::fromLatin1(radky[i]), true));
        return true;
    }
    const TAdresaIszr2021 iszr = THlaseni2021::p_NactiAdresuIszr(vyber);
    if (!iszr.Nalezena)
        return false;
    v.Set(QString::fromLatin1(pPromenne[0]), THlaseni::QuotedStr(iszr.Ulice));
    v.Set(QString::fromLatin1(pPromenne[1]), THlaseni::QuotedStr(iszr.Obec));
    v.Set(QString::fromLatin1(pPromenne[2]), THlaseni::QuotedStr(iszr.Psc));
    v.Set(QString::fromLatin1(pPromenne[3]), THlaseni::QuotedStr(iszr.Zuj));
    return false;
}

// Variable names in the order VyplnAdresu fills them: street, municipality, post code,
// municipality code.
const char* const kAdresaPuvodce[4] = {"puvUlice", "puvObec", "puvPsc", "puvZuj"};
const char* const kAdresaProvozovny[4] = {"proUlice", "proMisto", "proPsc", "proZuj"};

} // namespace

void VyplnPovoleni(TfrxReport* pReport, IXMLNode* pProvozovnaOstatni)
{
    if (!pReport || !pProvozovnaOstatni)
        return;
    TfrxVariables& v = pReport->Variables();
    // Set to NE first, so the line reads NE unless a non-empty permit id is found below.
    v.Set(QStringLiteral("proPovoleni"), THlaseni::QuotedStr(QStringLiteral("NE")));
    try {
        IXMLNode* povoleni = THlaseni::p_ChildElement(pProvozovnaOstatni, QStringLiteral("integrovanePovoleni"));
        v.Set(QStringLiteral("proIppc"), THlaseni::p_VratHodnotuProReport(povoleni, QStringLiteral("pid"), true));
        if (!THlaseni::p_VratHodnotuProReport(povoleni, QStringLiteral("pid"), false).isEmpty())
            v.Set(QStringLiteral("proPovoleni"), THlaseni::QuotedStr(QStringLiteral("ANO")));
    } catch (...) {
        // The line keeps what it had; the rest of the page is filled.
    }
}

// pCislo names both the wrapper and the element inside it, as in "icz"/"icz". proCislo is set only
// when the wrapper has content, so otherwise it keeps any earlier value.
void VyplnProvozovnu(TfrxReport* pReport, IXMLNode* pProvozovna, const QString& pCislo, bool pSNulovymHlasenim)
{
    if (!pReport || !pProvozovna)
        return;
    TfrxVariables& v = pReport->Variables();
    if (pSNulovymHlasenim)
        v.Set(QStringLiteral("proNuloveHlaseni"), THlaseni::QuotedStr(NuloveHlaseni(pProvozovna)));
    IXMLNode* cislo = Dite(pProvozovna, pCislo);
    if (THlaseni2021::p_MaObsah(cislo))
        v.Set(QStringLiteral("proCislo"), THlaseni::p_VratHodnotuProReport(cislo, pCislo, true));
    v.Set(QStringLiteral("proNazev"), THlaseni::p_VratHodnotuProReport(pProvozovna, QStringLiteral("nazev"), true));
    VyplnAdresu(v, Dite(pProvozovna, QStringLiteral("adresa")), kAdresaProvozovny);
    v.Set(QStringLiteral("proOrp"), THlaseni::p_VratHodnotuProReport(pProvozovna, QStringLiteral("orp"), true));
}

} // namespace OdpProd2021

using namespace OdpProd2021;

// The production family's page 1: year, reporter and address, who filled it in, the
// office the report goes to, the establishment and the note.
void THlaseni2021_ODP_PROD::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    TSekce1_ODP_2021* s = Sekce1();
    if (!s)
        return;
    TfrxVariables& v = pReport->Variables();

    // A year the file does not give prints empty rather than 0.
    v.Set(QStringLiteral("Rok"), s->FRok ? QString::number(s->FRok) : QuotedStr(QString()));

    // The reporter variants are tried in order and the first with content wins. If none has
    // content, puvIc and puvNazev are left as cleared.
    IXMLNode* vyber = p_ChildElement(s->FOhlasovatel, QStringLiteral("spolecnostVyber"));
    static const char* const varianty[][2] = {{"pravnickaOsoba", "ic"},
                                              {"fyzickaOsobaPodnikajici", "ic"},
                                              {"zahranicniOsoba", "identifikacniCislo"},
                                              {"pravnickaOsobaBezIc", "identifikacniCislo"}};
    for (const auto& varianta : varianty) {
        IXMLNode* osoba = p_ChildElement(vyber, QString::fromLatin1(varianta[0]));
        if (!p_MaObsah(osoba))
            continue;
        const QString ic = QString::fromLatin1(varianta[1]);
        // The entry is recognised by address as the first row: only a legal person's IČ is
        // normalised and then quoted. The other variants print their number in report form.
        v.Set(QStringLiteral("puvIc"), &varianta == &varianty[0]
                                           ? QuotedStr(p_NormalizujIco(p_VratHodnotuProReport(osoba, ic, false)))
                                           : p_VratHodnotuProReport(osoba, ic, true));
        v.Set(QStringLiteral("puvNazev"), p_VratHodnotuProReport(osoba, QStringLiteral("nazev"), true));
        break;
    }

    // A foreign reporter's post code and country do not fit the letter boxes of a Czech one.
    static const TObjektyAdresy objekty{"memPuvPsc", "memPuvZuj", "memPuvZip", "memPuvStat", "memPuvPscPopis",
                                        "memPuvZujPopis"};
    // VyplnAdresu returns true for a foreign address, and that result tells p_NastavCiziAdresu
    // which of the named boxes to use.
    p_NastavCiziAdresu(pReport, objekty,
                       VyplnAdresu(v, p_ChildElement(s->FOhlasovatel, QStringLiteral("adresa")), kAdresaPuvodce));

    if (s->FOhlasovatelOstatni)
        v.Set(QStringLiteral("puvOrp"), p_VratHodnotuProReport(s->FOhlasovatelOstatni, QStringLiteral("orp"), true));

    if (IXMLNode* z = s->FHlaseniVyplnil) {
        // First and last names are joined with a space even when either is empty.
        v.Set(QStringLiteral("proVyplnil"),
              QuotedStr(p_VratHodnotuProReport(z, QStringLiteral("jmeno"), false) + QLatin1Char(' ')
                        + p_VratHodnotuProReport(z, QStringLiteral("prijmeni"), false)));
        IXMLNode* k = p_ChildElement(z, QStringLiteral("kontakt"));
        // Prefix and number are joined with a space, for both the phone and the fax element of the
        // contact.
        auto telefon = [k](const char* pNazev) {
            IXMLNode* t = p_ChildElement(k, QString::fromLatin1(pNazev));
            return QuotedStr(p_VratHodnotuProReport(t, QStringLiteral("predvolba"), false) + QLatin1Char(' ')
                             + p_VratHodnotuProReport(t, QStringLiteral("cislo"), false));
        };
        v.Set(QStringLiteral("proTel"), telefon("telefon"));
        v.Set(QStringLiteral("proFax"), telefon("fax"));
        v.Set(QStringLiteral("proMail"), p_VratHodnotuProReport(k, QStringLiteral("email"), true));
        v.Set(QStringLiteral("puvDatum"),
              p_PrevratDatum(p_VratHodnotuProReport(z, QStringLiteral("datumVyplneni"), false), true));
    }

    if (s->FOverovatel) {
        IXMLNode* o = p_ChildElement(s->FOverovatel, QStringLiteral("orpSop"));
        v.Set(QStringLiteral("OrpKod"), p_VratHodnotuProReport(o, QStringLiteral("orpSopKod"), true));
        v.Set(QStringLiteral("OrpNazev"), p_VratHodnotuProReport(o, QStringLiteral("orpSopText"), true));
    }

    if (IXMLNode* p = s->FProvozovna) {
        // A missing or empty zero-report flag prints empty; everything else is still shown.
        v.Set(QStringLiteral("proNuloveHlaseni"), QuotedStr(NuloveHlaseni(p)));
        // The first number with content is printed, in order IČOB, IČP, IČZ, IČS, together with
        // its label. If none has content, both variables are left unset.
        static const char* const cisla[][2] = {{"icob", "Identifikační číslo obchodníka (IČOB)"},
                                               {"icp", "Identifikační číslo provozovny (IČP)"},
                                               {"icz", "Identifikační číslo zařízení (IČZ)"},
                                               {"ics", "Identifikační číslo skladu u původce (IČS)"}};
        for (const auto& cislo : cisla) {
            const QString nazev = QString::fromLatin1(cislo[0]);
            IXMLNode* prvek = p_ChildElement(p, nazev);
            if (!p_MaObsah(prvek))
                continue;
            v.Set(QStringLiteral("proCislo"), p_VratHodnotuProReport(prvek, nazev, true));
            v.Set(QStringLiteral("proCisloPopis"), QuotedStr(QString::fromUtf8(cislo[1])));
            break;
        }
        v.Set(QStringLiteral("proNazev"), p_VratHodnotuProReport(p, QStringLiteral("nazev"), true));
        VyplnAdresu(v, p_ChildElement(p, QStringLiteral("adresa")), kAdresaProvozovny);
        v.Set(QStringLiteral("proOrp"), p_VratHodnotuProReport(p, QStringLiteral("orp"), true));
    }

    // The note is printed last and does not depend on any of the optional parts above.
    v.Set(QStringLiteral("proPozn"), StripString(s->FPoznamka, true));
}
