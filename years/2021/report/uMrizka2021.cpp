// Grids of amounts shared by the take-back and packaging forms.
#include "years/2021/report/uMrizka2021.h"

#include "core/hlaseni/uHlaseni.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

#include <utility>

// FVzor is a variable-name pattern in which "%1" is replaced by the row key and "%2" by the column
// suffix.
TMrizka2021::TMrizka2021(QString pVzor, std::vector<TMrizkaRadek2021> pRadky, std::vector<TMrizkaSloupec2021> pSloupce)
    : FVzor(std::move(pVzor))
    , FRadky(std::move(pRadky))
    , FSloupce(std::move(pSloupce))
{
}

// Builds columns from (suffix, path) pairs. The other column fields, the default text and
// decimals, keep the struct's defaults.
std::vector<TMrizkaSloupec2021> TMrizka2021::Sloupce(std::initializer_list<std::pair<const char*, const char*>> pSloupce)
{
    std::vector<TMrizkaSloupec2021> sloupce;
    for (const auto& [pripona, cesta] : pSloupce)
        sloupce.push_back({QString::fromLatin1(pripona), QString::fromLatin1(cesta)});
    return sloupce;
}

QString TMrizka2021::Nazev(const TMrizkaRadek2021& pRadek, const TMrizkaSloupec2021& pSloupec) const
{
    // Not QString::arg: a pattern may hold only "%2", and keys may be empty.
    QString nazev = FVzor;
    // replace() substitutes every occurrence. With pattern "p3_%1_%2", row key "5" and suffix "b",
    // the name is "p3_5_b".
    nazev.replace(QLatin1String("%1"), pRadek.Klic);
    return nazev.replace(QLatin1String("%2"), pSloupec.Pripona);
}

// Row-major, the same order as VyplnPole; the count is rows times columns.
QStringList TMrizka2021::Nazvy() const
{
    QStringList nazvy;
    for (const TMrizkaRadek2021& radek : FRadky)
        for (const TMrizkaSloupec2021& sloupec : FSloupce)
            nazvy << Nazev(radek, sloupec);
    return nazvy;
}

// Follows a slash-separated path one child at a time. An empty path returns pUzel itself, and a
// missing step returns null.
IXMLNode* TMrizka2021::Uzel(IXMLNode* pUzel, const QString& pCesta)
{
    IXMLNode* uzel = pUzel;
    for (const QString& krok : pCesta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!uzel)
            return nullptr;
        uzel = THlaseni::p_ChildElement(uzel, krok);
    }
    return uzel;
}

QString TMrizka2021::Hodnota(IXMLNode* pRodic, const TMrizkaRadek2021& pRadek, const TMrizkaSloupec2021& pSloupec)
{
    // The column path splits at its last slash: "a/b/c" gives parent "a/b" and leaf "c". With no
    // slash, lomitko is -1, so the parent is empty and mid(0) keeps the whole path as the leaf.
    const int lomitko = pSloupec.Cesta.lastIndexOf(QLatin1Char('/'));
    const QString nadrazena = lomitko < 0 ? QString() : pSloupec.Cesta.left(lomitko);
    const QString list = pSloupec.Cesta.mid(lomitko + 1);
    // The row's path is applied first, then the column's parent. A missing node passes null on,
    // and the column's Vychozi decides the text.
    IXMLNode* radek = Uzel(pRodic, pRadek.Cesta);
    IXMLNode* rodic = radek ? Uzel(radek, nadrazena) : nullptr;
    return THlaseni::p_VratCisloText(rodic, list, false, pSloupec.Vychozi, true, pSloupec.Desetinna);
}

void TMrizka2021::VyplnPromenne(TfrxReport* pReport, IXMLNode* pRodic) const
{
    for (size_t i = 0; i < FRadky.size(); ++i)
        VyplnPromenneRadku(pReport, i, pRodic);
}

void TMrizka2021::VyplnPromenneRadku(TfrxReport* pReport, size_t pRadek, IXMLNode* pRodic) const
{
    // A null report or a row past the end is ignored. Values are quoted here for report variables,
    // whereas VyplnPole writes the bare text.
    if (!pReport || pRadek >= FRadky.size())
        return;
    const TMrizkaRadek2021& radek = FRadky[pRadek];
    for (const TMrizkaSloupec2021& sloupec : FSloupce)
        pReport->Variables().Set(Nazev(radek, sloupec), THlaseni::QuotedStr(Hodnota(pRodic, radek, sloupec)));
}

// Writes into the dataset's current record; every name must exist as a field, as PridejPole
// creates them.
void TMrizka2021::VyplnPole(TDataSet* pTabulka, IXMLNode* pRodic) const
{
    for (const TMrizkaRadek2021& radek : FRadky)
        for (const TMrizkaSloupec2021& sloupec : FSloupce)
            pTabulka->FieldByName(Nazev(radek, sloupec))->SetAsString(Hodnota(pRodic, radek, sloupec));
}

void TMrizka2021::PridejPole(TFieldDefs& pDefs) const
{
    // Every cell becomes a string field of size 0.
    for (const QString& nazev : Nazvy())
        pDefs.Add(nazev, ftString, 0);
}
