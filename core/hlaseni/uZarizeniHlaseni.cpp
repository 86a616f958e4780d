// Shared reading of the facility reports.
#include "core/hlaseni/uZarizeniHlaseni.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "core/hlaseni/uHlaseniRoku.h"

namespace ZarizeniHlaseni {

namespace {

QString Hodnota(IXMLNode* pParent, const QString& pNazev)
{
    return THlaseni::p_VratHodnotuProReport(pParent, pNazev, false);
}

IXMLNode* Potomek(IXMLNode* pParent, const QString& pNazev)
{
    return THlaseniRoku::p_Dite(pParent, pNazev);
}

// Appends one row per element child of pSeznam, filled by pRadek.
template <class F> int VyplnRadky(TClientDataSet* pTabulka, IXMLNode* pSeznam, F pRadek)
{
    int pocet = 0;
    if (!pSeznam)
        return 0;
    const TXMLNodeList polozky = pSeznam->ChildNodes();
    for (int i = 0; i < polozky.Count(); ++i) {
        IXMLNode* polozka = polozky.Nodes(i);
        if (polozka->NodeType() != TNodeType::ntElement)
            continue;
        pTabulka->Append();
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
    static const char* const datumy[][2] = {{"datumzahajeni", "datumZahajeniProvozu"},
                                            {"datumpreruseni", "datumPreruseniProvozu"},
                                            {"datumobnoveni", "datumObnoveniProvozu"},
                                            {"datumukonceni", "datumUkonceniProvozu"}};
    for (const auto& datum : datumy) {
        IXMLNode* element = Potomek(vyber, QString::fromLatin1(datum[1]));
        pReport->Variables().Set(pPrefix + QString::fromLatin1(datum[0]),
                                 THlaseni::p_PrevratDatum(Hodnota(element, QStringLiteral("datum")), true));
    }
}

int VyplnOdpady(std::initializer_list<IXMLNode*> pSekce, TfrxDBDataset* pDataset, TfrxDBDataset* pDruhy)
{
    if (!pDataset)
        return 0;
    TClientDataSet* tabulka =
        THlaseniRoku::p_NovaTabulka({QStringLiteral("KATALOG_CISLO"), QStringLiteral("KATEGORIE"), QStringLiteral("NAZEV")});
    THlaseniRoku::p_PripojTabulku(pDataset, tabulka, {pDruhy});
    int pocet = 0;
    for (IXMLNode* sekce : pSekce) {
        IXMLNode* katalog = Potomek(sekce, QStringLiteral("katalogOdpadu"));
        pocet += VyplnRadky(tabulka, katalog, [tabulka](IXMLNode* odpad) {
            IXMLNode* cislo = Potomek(odpad, QStringLiteral("katalogoveCisloOdpadu"));
            QString kategorie = Hodnota(odpad, QStringLiteral("kategorieOdpaduVyberVycet"));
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
    if (!pDataset)
        return 0;
    TClientDataSet* tabulka = THlaseniRoku::p_NovaTabulka({QStringLiteral("KOD"), QStringLiteral("NAZEV")});
    THlaseniRoku::p_PripojTabulku(pDataset, tabulka, {pDruhy});
    int pocet = 0;
    for (IXMLNode* sekce : pSekce) {
        IXMLNode* kody = Potomek(sekce, QStringLiteral("kodyZpusobuNakladani"));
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
    IXMLNode* nonIszr = Potomek(vyber, QStringLiteral("adresaNonIszr"));
    IXMLNode* cr = Potomek(nonIszr, QStringLiteral("adresaCr"));
    if (!cr) {
        const TAdresaIszr iszr = THlaseniRoku::p_NactiAdresuIszr(vyber);
        if (iszr.Nalezena) {
            adresa.Nalezena = adresa.ZRegistru = true;
            adresa.Ulice = iszr.Ulice;
            adresa.Obec = THlaseni::QuotedStr(iszr.Obec);
            adresa.Psc = THlaseni::QuotedStr(iszr.Psc);
            adresa.Iczuj = THlaseni::QuotedStr(iszr.Zuj);
        }
        return adresa;
    }
    adresa.Nalezena = true;
    adresa.Ulice = Hodnota(cr, QStringLiteral("ulice"));
    adresa.CisloPopisne = Hodnota(cr, QStringLiteral("cisloPopisne"));
    adresa.CisloOrientacni = Hodnota(cr, QStringLiteral("cisloOrientacni"));
    adresa.MaCisloOrientacni = THlaseniRoku::p_MaPotomka(cr, QStringLiteral("cisloOrientacni"));
    adresa.Obec = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujNazev"), true);
    adresa.Psc = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("psc"), true);
    adresa.Iczuj = THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujKod"), true);
    return adresa;
}

} // namespace ZarizeniHlaseni
