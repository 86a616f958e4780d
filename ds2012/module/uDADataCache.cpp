/*
 * Keeps municipality names read once from table ZUJ and answers by code through a hash that holds
 * each code's first row. p_GetZujOrp queries the database on every call.
 */
#include "ds2012/module/uDADataCache.h"

#include "core/db/DAdata.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"

void TDAZujCache::GetNazev(const QString& pZuj, QString& pNazev)
{
    // LoadData is virtual; TDbVulZujCache loads only the first time it is called.
    LoadData();
    // The index answers as a walk from the first row would: a code's first row wins.
    const auto it = FIndex.constFind(pZuj.trimmed());
    if (it != FIndex.constEnd())
        pNazev = FData[*it].NAZEV;
}

void TDAZujCache::Pridej(int pZuj, const QString& pNazev)
{
    FData.append({pZuj, pNazev});
    // The key is the decimal form of the number, so row 500011 is found by "500011".
    const QString kod = QString::number(pZuj);
    if (!FIndex.contains(kod))
        FIndex.insert(kod, FData.size() - 1);
}

void TDAZujCache::Vyprazdni()
{
    FData.clear();
    FIndex.clear();
}

void TDbVulZujCache::LoadData()
{
    if (FDataLoaded)
        return;
    // Emptied first, so a retry after a failed load does not append to half-read rows.
    Vyprazdni();
    TDASqlQry qry(FDB, QStringLiteral("select NUTS5, NAZEV from ZUJ"), nullptr);
    for (; !qry.Qry()->Eof(); qry.Qry()->Next())
        Pridej(qry.Qry()->FieldByName(QStringLiteral("NUTS5")).AsInteger(),
               qry.Qry()->FieldByName(QStringLiteral("NAZEV")).AsString());
    // Set only after the whole loop, so an exception inside it leaves the cache marked unloaded.
    FDataLoaded = true;
}

QString p_GetZujOrp(const QString& pZujKod, TFIBDatabase* pDB)
{
    if (pZujKod.isEmpty())
        return QString();
    // A missing row gives the default, an empty string. A transaction is requested only when pDB
    // is non-null.
    return DA_SqlGetString(QStringLiteral("select zuj_orp\nfrom zuj\nwhere zuj_kod = :pZujKod"), pDB, QString(),
                           pDB ? pDB->DefaultTransaction() : nullptr, {{QStringLiteral("pZujKod"), pZujKod}});
}
