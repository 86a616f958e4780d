// Row marking of the data grid: which field marks a row as selected (a value above 0),
// with the table, key and refining column a host keeps for it. Marked rows are painted
// in gSelectionColor.
#pragma once

#include "controls/uAKomponenty.h"

#include <QPointer>
#include <QString>

class QAction;
class QToolButton;
class TDataSet;
class TField;

class TSloupecAHodnota
{
public:
    QString Sloupec;
    QString Hodnota;
};

class TSelectionProperties
{
public:
    bool Pouzij = false;
    QString TabulkaVyberu;
    QString SloupecOznacujiciVyber;
    QString SloupecPrimarnihoKlice;
    TSloupecAHodnota ZpresnujiciUdaje;
    QPointer<QToolButton> ToolButton;
    QPointer<QAction> PolozkaMenu;

    // Whether the row pRecNo (from 1; 0 the current one) of the column's dataset is marked.
    bool IsSelected(const TField* pColumnField, int pRecNo = 0) const;
};

// Marking for every grid, and the colour of marked rows.
extern bool gSelectionEnabled;
extern TColor gSelectionColor;
