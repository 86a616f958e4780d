// The waste-handling codes of a product-family database (table NAKLODP) kept in memory, to
// answer whether a handling code requires a partner when a report is exported. The table
// is read at the first question, not when the cache is made, so a cache on no database
// costs nothing until it is asked.
#pragma once

#include <QList>
#include <QString>
#include <memory>

class TFIBDatabase;
class TFIBQuery;

struct TDAKodNakl
{
    QString Kod;     // KOD_NAKL
    QString Popis;   // POPIS80
    bool Plus = false;
    bool Partner = false; // the code requires a partner
    QString Skupina;
    QString NakText; // not filled from the table
    qint8 StatEu = 0;

    void Clear();
    // Clears the record, then fills it from the query's current row when there is a query.
    void LoadFromQuery(TFIBQuery* pQry);
};

class TDAKodyNakl
{
public:
    explicit TDAKodyNakl(TFIBDatabase* pDB);
    ~TDAKodyNakl();

    // Reads the table afresh; a database failure raises "Chyba při načítání kódů
    // nakládání." and leaves no list, so the next question reads again.
    void ReloadFromDB();
    // The Partner flag of the code (compared without regard to case); False for a code the
    // table lacks.
    bool KodVyzadujePartnera(const QString& pKodNakl);

private:
    TFIBDatabase* FDB;
    std::unique_ptr<QList<TDAKodNakl>> FKody;
};
