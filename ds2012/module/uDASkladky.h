// The yearly landfill parameters of a landfill operator in the family database: the first
// table (financial reserve, fees paid, single or multi-group landfill, capacities, the
// attached document) and the second (amounts deposited and charged by kind), one pair of
// tables for subjects and one for operating units, each keyed by the owner's id and year.
#pragma once

#include "platform/firebird/FIBQuery.h"

#include <QString>

class TFIBDatabase;

struct TParametryTab1
{
    bool IsEmpty = true;
    TCurrency FinRezerva, ZaplacenePoplatky;
    // The attachment's file name (a saved name; only its name part is stored).
    QString PrilohaNazevSouboru;
    bool Viceskupinova = false;
    QString JS_OZNACENI;
    qint64 JS_VK_M3 = 0, JS_VK_T = 0, VS_SIO_VK_M3 = 0, VS_SIO_VK_T = 0, VS_SOO_VK_M3 = 0, VS_SOO_VK_T = 0,
           VS_SNO_VK_M3 = 0, VS_SNO_VK_T = 0;
    void Clear() { *this = TParametryTab1(); }
};

struct TParametryTab2
{
    bool IsEmpty = true;
    double NEB_ULOZENYCH = 0, NEB_ZAK_ZPOPLATNENYCH = 0, NEB_ZAK_PREDEPSANE = 0, NEB_ZAK_UHRAZENE = 0,
           NEB_RIZ_ZPOPLATNENYCH = 0, NEB_RIZ_PREDEPSANE = 0, NEB_RIZ_UHRAZENE = 0, OST_ULOZENYCH = 0,
           OST_ZAK_ZPOPLATNENYCH = 0, OST_ZAK_PREDEPSANE = 0, OST_ZAK_UHRAZENE = 0, KOM_ULOZENYCH = 0,
           KOM_ZAK_ZPOPLATNENYCH = 0, KOM_ZAK_PREDEPSANE = 0, KOM_ZAK_UHRAZENE = 0;
    void Clear() { *this = TParametryTab2(); }
};

struct TParametrySkladky
{
    TParametryTab1 Tab1;
    TParametryTab2 Tab2;
    void Clear()
    {
        Tab1.Clear();
        Tab2.Clear();
    }
};

class TSkladky
{
public:
    virtual ~TSkladky() = default;
    virtual QString GetNazevTab1() const = 0;
    virtual QString GetNazevTab2() const = 0;

    // Both rows of the owner and year; a missing row leaves its part empty.
    TParametrySkladky NacteniParametru(TFIBDatabase* pDB, qint64 pIdSub, int pRok) const;
    // Writes both rows (nothing for id or year 0). The attachment's content is read only
    // from pSouborPrilohy, a file the host names explicitly; without it a stored attachment
    // stays. A failure is shown and rolled back.
    void UlozeniParametru(const TParametrySkladky& pParams, TFIBDatabase* pDB, qint64 pIdSub, int pRok,
                          const QString& pSouborPrilohy = QString()) const;
    // Writes the stored attachment of the owner and year into the working folder
    // "Vul/SkladkaPriloha" of the temporary folder (kept) under its stored name reduced to a
    // plain file name ("priloha" without one) and gives the file's path. False without a
    // database, a row or a written file; a failure is shown.
    bool VykopirovaniPrilohyZDB(TFIBDatabase* pDB, qint64 pIdSub, int pRok, QString& pFilePath) const;
};

// A subject's landfill: SKLADKA_TAB1 and SKLADKA_TAB2.
class TSkladkySub : public TSkladky
{
public:
    QString GetNazevTab1() const override { return QStringLiteral("SKLADKA_TAB1"); }
    QString GetNazevTab2() const override { return QStringLiteral("SKLADKA_TAB2"); }
};

// An operating unit's landfill: SKLADKA_TAB1_PC and SKLADKA_TAB2_PC.
class TSkladkyPc : public TSkladky
{
public:
    QString GetNazevTab1() const override { return QStringLiteral("SKLADKA_TAB1_PC"); }
    QString GetNazevTab2() const override { return QStringLiteral("SKLADKA_TAB2_PC"); }
};
