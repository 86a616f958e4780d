// Grids of amounts of the take-back and packaging forms.
#include "core/hlaseni/uMrizka.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

#include <utility>

TMrizka::TMrizka(QString pVzor, std::vector<TMrizkaRadek> pRadky, std::vector<TMrizkaSloupec> pSloupce)
    : FVzor(std::move(pVzor))
    , FRadky(std::move(pRadky))
    , FSloupce(std::move(pSloupce))
{
}

std::vector<TMrizkaSloupec> TMrizka::Sloupce(std::initializer_list<std::pair<const char*, const char*>> pSloupce)
{
    std::vector<TMrizkaSloupec> sloupce;
    for (const auto& [pripona, cesta] : pSloupce)
        sloupce.push_back({QString::fromLatin1(pripona), QString::fromLatin1(cesta)});
    return sloupce;
}

TMrizka TMrizka::SDesetinami(int pDesetinna, const QString& pVychozi) const
{
    std::vector<TMrizkaSloupec> sloupce = FSloupce;
    for (TMrizkaSloupec& sloupec : sloupce) {
        sloupec.Desetinna = pDesetinna;
        if (!pVychozi.isNull())
            sloupec.Vychozi = pVychozi;
    }
    return TMrizka(FVzor, FRadky, std::move(sloupce));
}

QString TMrizka::Nazev(const TMrizkaRadek& pRadek, const TMrizkaSloupec& pSloupec) const
{
    // Not QString::arg: a pattern may hold only "%2", and keys may be empty.
    QString nazev = FVzor;
    nazev.replace(QLatin1String("%1"), pRadek.Klic);
    return nazev.replace(QLatin1String("%2"), pSloupec.Pripona);
}

QStringList TMrizka::Nazvy() const
{
    QStringList nazvy;
    for (const TMrizkaRadek& radek : FRadky)
        for (const TMrizkaSloupec& sloupec : FSloupce)
            nazvy << Nazev(radek, sloupec);
    return nazvy;
}

QString TMrizka::Hodnota(IXMLNode* pRodic, const TMrizkaRadek& pRadek, const TMrizkaSloupec& pSloupec)
{
    const int lomitko = pSloupec.Cesta.lastIndexOf(QLatin1Char('/'));
    const QString nadrazena = lomitko < 0 ? QString() : pSloupec.Cesta.left(lomitko);
    const QString list = pSloupec.Cesta.mid(lomitko + 1);
    IXMLNode* rodic = THlaseniRoku::p_Cesta(THlaseniRoku::p_Cesta(pRodic, pRadek.Cesta), nadrazena);
    return THlaseniRoku::p_VratCisloText(rodic, list, false, pSloupec.Vychozi, true, pSloupec.Desetinna);
}

void TMrizka::VyplnPromenne(TfrxReport* pReport, IXMLNode* pRodic) const
{
    for (size_t i = 0; i < FRadky.size(); ++i)
        VyplnPromenneRadku(pReport, i, pRodic);
}

void TMrizka::VyplnPromenneRadku(TfrxReport* pReport, size_t pRadek, IXMLNode* pRodic) const
{
    if (!pReport || pRadek >= FRadky.size())
        return;
    const TMrizkaRadek& radek = FRadky[pRadek];
    for (const TMrizkaSloupec& sloupec : FSloupce)
        pReport->Variables().Set(Nazev(radek, sloupec), THlaseniRoku::QuotedStr(Hodnota(pRodic, radek, sloupec)));
}

void TMrizka::VyplnPole(TDataSet* pTabulka, IXMLNode* pRodic) const
{
    for (const TMrizkaRadek& radek : FRadky)
        for (const TMrizkaSloupec& sloupec : FSloupce)
            pTabulka->FieldByName(Nazev(radek, sloupec))->SetAsString(Hodnota(pRodic, radek, sloupec));
}

void TMrizka::PridejPole(TFieldDefs& pDefs) const
{
    for (const QString& nazev : Nazvy())
        pDefs.Add(nazev, ftString, 0);
}
