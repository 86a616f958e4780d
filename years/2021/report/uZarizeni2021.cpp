// Shared reading of the 2021 facility reports.
#include "years/2021/report/uZarizeni2021.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/report/uHlaseni2021.h"

namespace Zarizeni2021 {

namespace {

QString Hodnota(IXMLNode* pParent, const QString& pNazev)
{
    return THlaseni::p_VratHodnotuProReport(pParent, pNazev, false);
}

IXMLNode* Potomek(IXMLNode* pParent, const QString& pNazev)
{
    return THlaseni::p_ChildElement(pParent, pNazev);
}

// A table of text fields, created and open. Texts are kept whole: a field limited to a
// nominal width would cut long waste names from the printed list.
TClientDataSet* NovaTabulka(std::initializer_list<std::pair<const char*, int>> pPole)
{
    auto* tabulka = new TClientDataSet();
    for (const auto& [nazev, delka] : pPole)
        tabulka->FieldDefs().Add(QString::fromLatin1(nazev), ftString, delka);
    tabulka->CreateDataSet();
    return tabulka;
}

// Appends one row per element child of pSeznam, filled by pRadek.
template <class F> int VyplnRadky(TClientDataSet* pTabulka, IXMLNode* pSeznam, F pRadek)
{
    // Returns 0 for a missing list, so callers can pass sections the file leaves out.
    int pocet = 0;
    if (!pSeznam)
        return 0;
    const TXMLNodeList polozky = pSeznam->ChildNodes();
    for (int i = 0; i < polozky.Count(); ++i) {
        IXMLNode* polozka = polozky.Nodes(i);
        // Only element children become rows.
        if (polozka->NodeType() != TNodeType::ntElement)
            continue;
        pTabulka->Append();
        // pRadek runs between Append and Post, so the fields it sets land in the row just
        // appended.
        pRadek(polozka);
        pTabulka->Post();
        ++pocet;
    }
    return pocet;
}

} // namespace

void VyplnDatumy(TfrxReport* pReport, IXMLNode* pSekce, const QString& pPrefix)
{
    IXMLNode* vyber = Potomek(pSekce, QStringLiteral("datumVyber"));
    // Each pair maps the report variable suffix to the element under "datumVyber" that holds its
    // "datum".
    static const char* const datumy[][2] = {{"datumzahajeni", "datumZahajeniProvozu"},
                                            {"datumpreruseni", "datumPreruseniProvozu"},
                                            {"datumobnoveni", "datumObnoveniProvozu"},
                                            {"datumukonceni", "datumUkonceniProvozu"}};
    // All four variables are set on every call, in this order, whatever the file holds. With
    // pPrefix "zar" the first is "zardatumzahajeni".
    for (const auto& datum : datumy) {
        IXMLNode* element = Potomek(vyber, QString::fromLatin1(datum[1]));
        pReport->Variables().Set(pPrefix + QString::fromLatin1(datum[0]),
                                 THlaseni::p_PrevratDatum(Hodnota(element, QStringLiteral("datum")), true));
    }
}

int VyplnOdpady(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy)
{
    // Without a dataset nothing is created and no row is counted.
    if (!pDataset)
        return 0;
    TClientDataSet* tabulka = NovaTabulka({{"KATALOG_CISLO", 0}, {"KATEGORIE", 0}, {"NAZEV", 0}});
    // The table is attached before it is filled. The rows of all sections end up in this one
    // table, in the order the sections are given.
    THlaseni2021::p_PripojTabulku(pDataset, tabulka, {pDruhy});
    int pocet = 0;
    for (IXMLNode* sekce : pSekce) {
        // A null section is skipped. The returned count is the total over all sections.
        IXMLNode* katalog = sekce ? sekce->ChildNodes().FindNode(QStringLiteral("katalogOdpadu")) : nullptr;
        pocet += VyplnRadky(tabulka, katalog, [tabulka](IXMLNode* odpad) {
            IXMLNode* cislo = Potomek(odpad, QStringLiteral("katalogoveCisloOdpadu"));
            QString kategorie = Hodnota(odpad, QStringLiteral("kategorieOdpaduVyberVycet"));
            // Every underscore of the category code becomes a slash, so "A_B" prints as "A/B".
            kategorie.replace(QLatin1Char('_'), QLatin1Char('/'));
            tabulka->FieldByName(QStringLiteral("KATALOG_CISLO"))->SetAsString(Hodnota(cislo, QStringLiteral("kod")));
            tabulka->FieldByName(QStringLiteral("KATEGORIE"))->SetAsString(kategorie);
            tabulka->FieldByName(QStringLiteral("NAZEV"))->SetAsString(Hodnota(cislo, QStringLiteral("nazev")));
        });
    }
    return pocet;
}

int VyplnZpusobyNakladani(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy)
{
    // Same pattern as VyplnOdpady, for the handling codes of each section.
    if (!pDataset)
        return 0;
    TClientDataSet* tabulka = NovaTabulka({{"KOD", 0}, {"NAZEV", 0}});
    THlaseni2021::p_PripojTabulku(pDataset, tabulka, {pDruhy});
    int pocet = 0;
    for (IXMLNode* sekce : pSekce) {
        IXMLNode* kody = sekce ? sekce->ChildNodes().FindNode(QStringLiteral("kodyZpusobuNakladani")) : nullptr;
        pocet += VyplnRadky(tabulka, kody, [tabulka](IXMLNode* kod) {
            tabulka->FieldByName(QStringLiteral("KOD"))->SetAsString(Hodnota(kod, QStringLiteral("kod")));
            tabulka->FieldByName(QStringLiteral("NAZEV"))->SetAsString(Hodnota(kod, QStringLiteral("nazev")));
        });
    }
    return pocet;
}

TAdresaUmisteni NactiAdresuUmisteni(IXMLNode* pSekce)
{
    TAdresaUmisteni adresa;
    IXMLNode* umisteni = Potomek(pSekce, QStringLiteral("adresaUmisteni"));
    IXMLNode* vyber = Potomek(umisteni, QStringLiteral("adresaVyber"));
    // Each step yields nullptr when the element before it is missing, so cr stays null for any
    // incomplete path.
    IXMLNode* nonIszr = vyber ? vyber->ChildNodes().FindNode(QStringLiteral("adresaNonIszr")) : nullptr;
    IXMLNode* cr = nonIszr ? nonIszr->ChildNodes().FindNode(QStringLiteral("adresaCr")) : nullptr;
    // The registry address is read only when there is no "adresaCr". When it is not found either,
    // the address is returned with Nalezena left at its default.
    if (!cr) {
        const TAdresaIszr2021 iszr = THlaseni2021::p_NactiAdresuIszr(vyber);
        if (iszr.Nalezena) {
            adresa.Nalezena = adresa.ZRegistru = true;
            adresa.Ulice = iszr.Ulice;
            // Obec, Psc and Iczuj go through QuotedStr, the street does not. The other branch
            // reads the same three with the flag true and the street without it.
            adresa.Obec = THlaseni::QuotedStr(iszr.Obec);
            adresa.Psc = THlaseni::QuotedStr(iszr.Psc);
            adresa.Iczuj = THlaseni::QuotedStr(iszr.Zuj);
        }
        return adresa;
    }
    // Found as soon as "adresaCr" exists, even when all its children are empty.
    adresa.Nalezena = true;
    adresa.Ulice = Hodnota(cr, QStringLiteral("ulice"));
    adresa.CisloPopisne = Hodnota(cr, QStringLiteral("cisloPopisne"));
    adresa.CisloOrientacni = Hodnota(cr, QStringLiteral("cisloOrientacni"));
    // Records whether the element is present, separately from its text.
    adresa.MaCisloOrientacni = THlaseni2021::p_MaPotomka(cr, QStringLiteral("cisloOrientacni"));
    adresa.Obec = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujNazev"), true);
    adresa.Psc = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("psc"), true);
    adresa.Iczuj = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujKod"), true);
    return adresa;
}

} // namespace Zarizeni2021
