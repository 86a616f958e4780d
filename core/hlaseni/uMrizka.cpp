// Grids of amounts of the take-back and packaging forms.
#include "core/hlaseni/uMrizka.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateShared.h"
#include "platform/xml/XmlNode.h"

#include <utility>

TMrizka::TMrizka(QString pVzor, std::vector<TMrizkaRadek> pRadky, std::vector<TMrizkaSloupec> pSloupce)
    : FVzor(std::move(pVzor))
    , FRadky(std::move(pRadky))
    , FSloupce(std::move(pSloupce))
{
}

// Builds columns from (suffix, path) pairs that all share one number of decimals.
std::vector<TMrizkaSloupec> TMrizka::Sloupce(std::initializer_list<std::pair<const char*, const char*>> pSloupce,
                                             int pDesetinna)
{
    std::vector<TMrizkaSloupec> sloupce;
    for (const auto& [pripona, cesta] : pSloupce)
        sloupce.push_back({QString::fromLatin1(pripona), QString::fromLatin1(cesta), pDesetinna});
    return sloupce;
}

// Builds columns read as written, each with the default pVychozi for an element the file leaves
// out.
std::vector<TMrizkaSloupec> TMrizka::SloupceTextu(std::initializer_list<std::pair<const char*, const char*>> pSloupce,
                                                  const QString& pVychozi)
{
    std::vector<TMrizkaSloupec> sloupce;
    for (const auto& [pripona, cesta] : pSloupce)
        sloupce.push_back({QString::fromLatin1(pripona), QString::fromLatin1(cesta), TMrizkaSloupec::JakJeZapsano, pVychozi});
    return sloupce;
}

// Returns a copy that drops the columns whose suffix is in pBez and reads all the rest as written;
// the pattern and rows stay unchanged, and so does this grid.
TMrizka TMrizka::JakJeZapsano(const QStringList& pBez) const
{
    std::vector<TMrizkaSloupec> sloupce;
    for (TMrizkaSloupec sloupec : FSloupce) {
        if (pBez.contains(sloupec.Pripona))
            continue;
        sloupec.Desetinna = TMrizkaSloupec::JakJeZapsano;
        sloupce.push_back(std::move(sloupec));
    }
    return TMrizka(FVzor, FRadky, std::move(sloupce));
}

TMrizka TMrizka::SDesetinami(int pDesetinna, const QString& pVychozi) const
{
    std::vector<TMrizkaSloupec> sloupce = FSloupce;
    for (TMrizkaSloupec& sloupec : sloupce) {
        sloupec.Desetinna = pDesetinna;
        // A null pVychozi keeps each column's own default, while an empty but non-null text
        // replaces every default with the empty text.
        if (!pVychozi.isNull())
            sloupec.Vychozi = pVychozi;
    }
    return TMrizka(FVzor, FRadky, std::move(sloupce));
}

TMrizka TMrizka::SRadky(std::vector<TMrizkaRadek> pRadky) const
{
    return TMrizka(FVzor, std::move(pRadky), FSloupce);
}

// Rows come from the template list pRadky; columns come from each list named in pSloupce in turn,
// all using pDesetinna.
TMrizka TMrizka::ZeSablony(QString pVzor, const QString& pSablona, const QString& pRadky, const QStringList& pSloupce,
                           int pDesetinna)
{
    std::vector<TMrizkaRadek> radky;
    for (const TTemplateListItem& polozka : ReadTemplateList(pSablona, pRadky))
        radky.push_back({polozka.key, polozka.path});
    std::vector<TMrizkaSloupec> sloupce;
    for (const QString& seznam : pSloupce)
        for (const TTemplateListItem& polozka : ReadTemplateList(pSablona, seznam))
            sloupce.push_back({polozka.key, polozka.path, pDesetinna});
    return TMrizka(std::move(pVzor), std::move(radky), std::move(sloupce));
}

std::vector<TMrizkaRadek> TMrizka::Radky(std::initializer_list<std::pair<const char*, const char*>> pRadky)
{
    std::vector<TMrizkaRadek> radky;
    for (const auto& [klic, cesta] : pRadky)
        radky.push_back({QString::fromLatin1(klic), QString::fromLatin1(cesta)});
    return radky;
}

// Example: the pattern "p2_%1_%2" with row key "R1" and column suffix "Kg" gives "p2_R1_Kg".
QString TMrizka::Nazev(const TMrizkaRadek& pRadek, const TMrizkaSloupec& pSloupec) const
{
    // Not QString::arg: a pattern may hold only "%2", and keys may be empty.
    QString nazev = FVzor;
    nazev.replace(QLatin1String("%1"), pRadek.Klic);
    return nazev.replace(QLatin1String("%2"), pSloupec.Pripona);
}

// The names go row by row, so a grid of 3 rows and 4 columns gives 12 names.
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
    // The column path is split at its last slash: "a/b/c" gives the parent "a/b" and the element
    // "c"; with no slash, -1 gives an empty parent, which p_Cesta takes as the row node itself,
    // and mid(0) gives the whole path.
    const int lomitko = pSloupec.Cesta.lastIndexOf(QLatin1Char('/'));
    const QString nadrazena = lomitko < 0 ? QString() : pSloupec.Cesta.left(lomitko);
    const QString list = pSloupec.Cesta.mid(lomitko + 1);
    // The row's path is followed first and the column's parent path under it.
    IXMLNode* rodic = THlaseniRoku::p_Cesta(THlaseniRoku::p_Cesta(pRodic, pRadek.Cesta), nadrazena);
    // Values read as written are trimmed; the other values are read as numbers with the column's
    // decimals and default.
    if (pSloupec.Desetinna == TMrizkaSloupec::JakJeZapsano)
        return THlaseniRoku::p_VratHodnotuProReport(rodic, list, false, pSloupec.Vychozi).trimmed();
    return THlaseniRoku::p_VratCisloText(rodic, list, false, pSloupec.Vychozi, true, pSloupec.Desetinna);
}

void TMrizka::VyplnPromenne(TfrxReport* pReport, IXMLNode* pRodic) const
{
    for (size_t i = 0; i < FRadky.size(); ++i)
        VyplnPromenneRadku(pReport, i, pRodic);
}

void TMrizka::VyplnPromenneRadku(TfrxReport* pReport, size_t pRadek, IXMLNode* pRodic) const
{
    // A null report or a row past the end fills nothing.
    if (!pReport || pRadek >= FRadky.size())
        return;
    const TMrizkaRadek& radek = FRadky[pRadek];
    for (const TMrizkaSloupec& sloupec : FSloupce)
        pReport->Variables().Set(Nazev(radek, sloupec), THlaseniRoku::QuotedStr(Hodnota(pRodic, radek, sloupec)));
}

// Expects a table whose fields have the names PridejPole defined for this same grid.
void TMrizka::VyplnPole(TDataSet* pTabulka, IXMLNode* pRodic) const
{
    for (const TMrizkaRadek& radek : FRadky)
        for (const TMrizkaSloupec& sloupec : FSloupce)
            pTabulka->FieldByName(Nazev(radek, sloupec))->SetAsString(Hodnota(pRodic, radek, sloupec));
}

void TMrizka::PridejPole(TFieldDefs& pDefs) const
{
    // Each cell becomes a text field of size 0, named as in Nazvy.
    for (const QString& nazev : Nazvy())
        pDefs.Add(nazev, ftString, 0);
}
