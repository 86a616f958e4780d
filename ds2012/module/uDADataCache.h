// Caches of product-family database tables, loaded at the first question: the names of
// municipalities by ZÚJ code (table ZUJ of the family's own database), and the look-up of
// the ORP that a ZÚJ belongs to.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TFIBDatabase;

class TDaDataCache
{
public:
    explicit TDaDataCache(TFIBDatabase* pDB) : FDB(pDB) {}
    virtual ~TDaDataCache() = default;
    virtual void LoadData() = 0;

protected:
    TFIBDatabase* FDB;
    bool FDataLoaded = false;
};

class TDAZujCache : public TDaDataCache
{
public:
    struct TZujCacheData
    {
        int ZUJ = 0;   // the code as a number
        QString NAZEV;
    };

    using TDaDataCache::TDaDataCache;

    // The name of the municipality whose code, written without leading zeros, equals the
    // trimmed pZuj; pNazev is left as it was when none does. Loads the table first.
    void GetNazev(const QString& pZuj, QString& pNazev);

protected:
    // Appends a row as it comes; the first row of a code answers for it.
    void Pridej(int pZuj, const QString& pNazev);
    void Vyprazdni();

    QList<TZujCacheData> FData;

private:
    QHash<QString, int> FIndex; // decimal code -> first row with it
};

class TDbVulZujCache : public TDAZujCache
{
public:
    using TDAZujCache::TDAZujCache;
    // Reads "select NUTS5, NAZEV from ZUJ" once for the object's life; a failure leaves
    // the cache unloaded, so the next question tries again.
    void LoadData() override;
};

// The ORP code of a ZÚJ (table ZUJ of the other family database, column ZUJ_ORP); empty
// for an empty code, without touching the database.
QString p_GetZujOrp(const QString& pZujKod, TFIBDatabase* pDB);
