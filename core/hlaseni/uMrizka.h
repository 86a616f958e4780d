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

    QString Pripona;   // the suffix in cell names ("VlastniVyrobaT", "_KS")
    QString Cesta;     // element path below the row's element; its last step is the value
    int Desetinna;     // decimals of the formatted amount
    QString Vychozi;   // what a missing or empty value reads as (formatted like a value)
};

class TMrizka
{
public:
    // pVzor names a cell: "%1" stands for the row key, "%2" for the column suffix.
    TMrizka(QString pVzor, std::vector<TMrizkaRadek> pRadky, std::vector<TMrizkaSloupec> pSloupce);

    // Columns of four decimals and no default from pairs of suffix and element path.
    static std::vector<TMrizkaSloupec> Sloupce(std::initializer_list<std::pair<const char*, const char*>> pSloupce);

    // The same grid with every column's amounts in pDesetinna decimals (a year that prints
    // its form with fewer decimals); pVychozi, when not null, is every column's default.
    TMrizka SDesetinami(int pDesetinna, const QString& pVychozi = QString()) const;

    const std::vector<TMrizkaRadek>& Radky() const { return FRadky; }
    const std::vector<TMrizkaSloupec>& Sloupce() const { return FSloupce; }

    QString Nazev(const TMrizkaRadek& pRadek, const TMrizkaSloupec& pSloupec) const;
    // Every cell name, row by row.
    QStringList Nazvy() const;

    // The formatted amount of one cell below pRodic (digits grouped, decimal comma); elements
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
