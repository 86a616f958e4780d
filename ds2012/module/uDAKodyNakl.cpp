/*
 * TDAKodNakl holds one NAKLODP row. TDAKodyNakl reads the whole table into the list owned by FKody
 * on the first question, and KodVyzadujePartnera walks that list for the code.
 */
#include "ds2012/module/uDAKodyNakl.h"

#include "core/db/DAdata.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"

void TDAKodNakl::Clear()
{
    *this = TDAKodNakl();
}

void TDAKodNakl::LoadFromQuery(TFIBQuery* pQry)
{
    Clear();
    if (!pQry)
        return;
    Kod = pQry->FieldByName(QStringLiteral("KOD_NAKL")).AsString();
    Popis = pQry->FieldByName(QStringLiteral("POPIS80")).AsString();
    Plus = pQry->FieldByName(QStringLiteral("PLUS")).AsInteger() == 1;
    Partner = pQry->FieldByName(QStringLiteral("PARTNER")).AsInteger() == 1;
    Skupina = pQry->FieldByName(QStringLiteral("SKUPINA")).AsString();
    // The integer is narrowed to qint8.
    StatEu = static_cast<qint8>(pQry->FieldByName(QStringLiteral("STAT_EU")).AsInteger());
}

TDAKodyNakl::TDAKodyNakl(TFIBDatabase* pDB) : FDB(pDB) {}

TDAKodyNakl::~TDAKodyNakl() = default;

void TDAKodyNakl::ReloadFromDB()
{
    // The old list is dropped before reading, so a failed read leaves no list.
    FKody.reset();
    try {
        if (!FDB)
            throw EFIBError(QStringLiteral("Není nastavena databáze!"));
        auto kody = std::make_unique<QList<TDAKodNakl>>();
        TDASqlQry qry(FDB, QStringLiteral("select * from NAKLODP"), nullptr);
        for (; !qry.Qry()->Eof(); qry.Qry()->Next()) {
            TDAKodNakl kod;
            kod.LoadFromQuery(qry.Qry());
            kody->append(kod);
        }
        // An empty table also leaves FKody null, so every question reads the table again.
        if (!kody->isEmpty())
            FKody = std::move(kody);
    } catch (const EFIBError&) {
        // Only EFIBError is translated, including the one thrown above for a missing database.
        throw Exception(QStringLiteral("Chyba při načítání kódů nakládání."));
    }
}

bool TDAKodyNakl::KodVyzadujePartnera(const QString& pKodNakl)
{
    if (!FKody)
        ReloadFromDB();
    // Checked again because a reload of an empty table still leaves no list.
    if (!FKody)
        return false;
    for (const TDAKodNakl& kod : *FKody)
        if (kod.Kod.compare(pKodNakl, Qt::CaseInsensitive) == 0)
            return kod.Partner;
    return false;
}
