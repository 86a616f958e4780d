// Grids of amounts: a table of row keys (each with the element that holds the row) by column
// suffixes (each with the element path below the row, the decimals and the default text).
// One such table names the cells (report variables or table fields, "Tab1Sk" + row + column),
// reads each cell's amount from the file and formats it. The templates lay out the same cells
// with their grid construct over lists of the same keys; the tests hold every grid against
// the template's declared names, so the two cannot drift apart.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

class IXMLNode;
class TDataSet;
class TFieldDefs;
class TfrxReport;

struct TMrizkaRadek
{
    QString Klic;  // the key in cell names ("1", "4a", "Sklo")
    QString Cesta; // element path below the grid's parent, "/" between steps; empty: the parent itself
};

struct TMrizkaSloupec
{
    TMrizkaSloupec(QString pPripona, QString pCesta, int pDesetinna = 4, QString pVychozi = QString())
        : Pripona(std::move(pPripona)), Cesta(std::move(pCesta)), Desetinna(pDesetinna), Vychozi(std::move(pVychozi))
    {
    }

    // Desetinna of a column whose values print as the file writes them: no number
    // formatting, no digit groups ("0012,50" stays "0012,50").
    static constexpr int JakJeZapsano = -1000;

    QString Pripona;   // the suffix in cell names ("VlastniVyrobaT", "_KS")
    QString Cesta;     // element path below the row's element; its last step is the value
    int Desetinna;     // decimals of the formatted amount, or JakJeZapsano
    QString Vychozi;   // what a missing or empty value reads as (formatted like a value)
};

class TMrizka
{
public:
    // pVzor names a cell: "%1" stands for the row key, "%2" for the column suffix.
    TMrizka(QString pVzor, std::vector<TMrizkaRadek> pRadky, std::vector<TMrizkaSloupec> pSloupce);

    // Columns of four decimals (or pDesetinna) and no default from pairs of suffix and
    // element path.
    static std::vector<TMrizkaSloupec> Sloupce(std::initializer_list<std::pair<const char*, const char*>> pSloupce,
                                               int pDesetinna = 4);
    // The grid whose rows and columns are the lists of a template or style sheet (the
    // items' keys and "path"s; the columns are the items of pSloupce one after another), so
    // that the filler and the template's <grid> read one table of keys. EReportError when a
    // list cannot be read.
    static TMrizka ZeSablony(QString pVzor, const QString& pSablona, const QString& pRadky, const QStringList& pSloupce,
                             int pDesetinna = 4);
    // Rows from pairs of key and element path.
    static std::vector<TMrizkaRadek> Radky(std::initializer_list<std::pair<const char*, const char*>> pRadky);
    // Columns whose values print as the file writes them (JakJeZapsano), pVychozi for a
    // missing or empty one.
    static std::vector<TMrizkaSloupec> SloupceTextu(std::initializer_list<std::pair<const char*, const char*>> pSloupce,
                                                    const QString& pVychozi = QString());

    // The same grid with every value printed as the file writes it (defaults kept), without
    // the columns whose suffixes pBez lists: a year that prints values as written and lacks a
    // few columns describes its grid by the one of the other years.
    TMrizka JakJeZapsano(const QStringList& pBez = {}) const;
    // The same grid over other rows.
    TMrizka SRadky(std::vector<TMrizkaRadek> pRadky) const;

    // The same grid with every column's amounts in pDesetinna decimals (a year that prints
    // its form with fewer decimals); pVychozi, when not null, is every column's default.
    TMrizka SDesetinami(int pDesetinna, const QString& pVychozi = QString()) const;

    const std::vector<TMrizkaRadek>& Radky() const { return FRadky; }
    const std::vector<TMrizkaSloupec>& Sloupce() const { return FSloupce; }

    QString Nazev(const TMrizkaRadek& pRadek, const TMrizkaSloupec& pSloupec) const;
    // Every cell name, row by row.
    QStringList Nazvy() const;

    // The formatted amount of one cell below pRodic (digits grouped, decimal comma; the text
    // as written in a JakJeZapsano column); elements
    // are looked up by name without regard to case and none is created.
    static QString Hodnota(IXMLNode* pRodic, const TMrizkaRadek& pRadek, const TMrizkaSloupec& pSloupec);

    // Every cell as a quoted report variable.
    void VyplnPromenne(TfrxReport* pReport, IXMLNode* pRodic) const;
    // The cells of the row at position pRadek only.
    void VyplnPromenneRadku(TfrxReport* pReport, size_t pRadek, IXMLNode* pRodic) const;
    // The cells of one row (pRadek of this grid, or a row of another grid with the same
    // columns) into the current record's fields named like the cells.
    void VyplnPole(TDataSet* pTabulka, IXMLNode* pRodic) const;
    // One text field per cell, without a width limit: a formatted amount is never cut.
    void PridejPole(TFieldDefs& pDefs) const;

private:
    QString FVzor;
    std::vector<TMrizkaRadek> FRadky;
    std::vector<TMrizkaSloupec> FSloupce;
};
