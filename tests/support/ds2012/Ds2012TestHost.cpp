/*
 * Acts as the DS2012 module's host in tests. The constructor registers TGeh callbacks that read
 * this object's fields, so the object has to outlive any module code that calls back.
 * JePovolenyOdpad looks up a subject's permitted-waste row in POVOLODP and can insert one.
 * PripravOdpadyProExport refills PRIPRAVA_ODPADU with the year's waste rows from ODPEVI, together
 * with their subject, partner, catalogue name and permitted-waste refinement. Both functions work
 * on the database passed to them, through the DA helpers.
 */
#include "tests/support/ds2012/Ds2012TestHost.h"

#include "core/db/DAdata.h"
#include "core/util/uGlobalEventHandler.h"
#include "platform/firebird/FIBMeta.h"

// The login, database and app-type callbacks capture this and are read on each call; the program
// code is passed once, as a value.
Ds2012TestHost::Ds2012TestHost(TFIBDatabase* pDatabase, QString pUserLogin, QString pKodProg, uint8_t pAppType)
    : FDatabase(pDatabase), FUserLogin(std::move(pUserLogin)), FAppType(pAppType)
{
    TGeh::SetKodProg(pKodProg);
    TGeh::SetUserLoginCallback([this] { return FUserLogin; });
    TGeh::SetDatabaseCallback([this] { return FDatabase; });
    TGeh::SetAppTypeCallback([this] { return FAppType; });
}

Ds2012TestHost::~Ds2012TestHost()
{
    // The registered callbacks capture this, so they must not stay registered after the object is
    // gone.
    ClearGehCallbacks();
}

bool JePovolenyOdpad(TFIBDatabase* pDb, qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                     const QString& pUpres, qint64& pIdUpres, bool pDopln)
{
    // Setting the id to 0 first means a false result always leaves it at 0.
    pIdUpres = 0;
    const TDASqlParams keys{{QStringLiteral("ID_SUB"), pIdSub},
                            {QStringLiteral("KOD_ODP"), pKodOdp},
                            {QStringLiteral("KTG"), pKtg},
                            {QStringLiteral("UPRES"), pUpres}};
    // Coalescing both sides makes a null and an empty refinement match each other; the cast gives
    // the parameter a type for coalesce. When rows repeat, ordering by ID_UPRES returns the lowest
    // id.
    pIdUpres = DA_SqlGetInt64(QStringLiteral("select first 1 ID_UPRES from POVOLODP where ID_SUB = :ID_SUB"
                                             " and KOD_ODP = :KOD_ODP and KTG = :KTG"
                                             " and coalesce(UPRES, '') = coalesce(cast(:UPRES as varchar(255)), '') order by ID_UPRES"),
                              pDb, nullptr, 0, keys);
    // Any id above 0 counts as found. When nothing is found and pDopln is false, the result is
    // false with the id at 0.
    if (pIdUpres > 0 || !pDopln)
        return pIdUpres > 0;
    pIdUpres = FIBMeta::GenId(pDb, QStringLiteral("GEN_UPRES"));
    // The inserted row reuses the lookup's keys plus the new id, so a later lookup with the same
    // values finds this row.
    TDASqlParams row = keys;
    row.append({QStringLiteral("ID_UPRES"), pIdUpres});
    DA_SqlExec(QStringLiteral("insert into POVOLODP (ID_UPRES, ID_SUB, KOD_ODP, KTG, UPRES)"
                              " values (:ID_UPRES, :ID_SUB, :KOD_ODP, :KTG, :UPRES)"),
               pDb, row);
    return true;
}

QString PripravOdpadyProExport(TFIBDatabase* pDb, int pRok, const QString& pRozsahSubjektu)
{
    const QString table = QStringLiteral("PRIPRAVA_ODPADU");
    // Every row is deleted, not only those of this year or range.
    DA_SqlExec(QStringLiteral("delete from PRIPRAVA_ODPADU"), pDb);
    // The range is SQL that the module itself builds from ids; the year is bound.
    DA_SqlExec(QStringList{
                   QStringLiteral("insert into PRIPRAVA_ODPADU (FIR_IDSUB, FIR_ICO, FIR_ZUJ, FIR_PROVOZ, FIR_TYP, FIR_STAT,"),
                   QStringLiteral(" FIR_IDENT, PAR_IDSUB, PAR_ICO, PAR_PROVOZ, PAR_ZUJ, PAR_TYP, PAR_STAT, PAR_IDENT, PAR_ICZ,"),
                   QStringLiteral(" PAR_ICP, PAR_INTERNI_ICP, PAR_ICS, PAR_ICOB, DATUM, KODODP, KOD_ODP, KTG, O_KTG, NAZEV,"),
                   QStringLiteral(" UPRES, KODNAKL, KOD_NAKL, OSVED, ELEKTROSKUP, VRAK_DRUH, ZVRAKU, MN_P, MN_M, VRAK_POCET,"),
                   QStringLiteral(" VRAK_KUS, VRAKZNACKA)"),
                   QStringLiteral("select E.ID_SUB, lpad(E.ICO, 8, '0'), E.NUTS5, E.KOD_PRO, E.TYPSUB, E.KOD_STAT, E.IDENTBEZIC,"),
                   QStringLiteral(" P.ID_SUB, lpad(P.ICO, 8, '0'), P.KOD_PRO, P.NUTS5, P.TYPSUB, P.KOD_STAT, P.IDENTBEZIC, P.ICZ,"),
                   QStringLiteral(" P.ICP, P.INTERNI_ICP, P.ICS, P.ICOB, ODP.DATUM, ODP.KOD_ODP, ODP.KOD_ODP, ODP.KTG, ODP.KTG,"),
                   QStringLiteral(" K.NAZEV, U.UPRES, ODP.KOD_NAKL, ODP.KOD_NAKL, U.OSVED, ODP.ELEKTROSKUP, ODP.VRAK_DRUH,"),
                   QStringLiteral(" iif(ODP.VRAK_DRUH = 'V', 1, 0), ODP.MN_PLUS, ODP.MN_MINUS, ODP.MN_KUS, ODP.MN_KUS,"),
                   QStringLiteral(" ODP.VRAK_ZNACKA"),
                   QStringLiteral("from ODPEVI ODP"),
                   QStringLiteral("join SUBJEKT E on E.ID_SUB = ODP.ID_SUB"),
                   QStringLiteral("left join SUBJEKT P on P.ID_SUB = ODP.ID_SUBP"),
                   QStringLiteral("left join KATALOG K on K.KOD_ODP = ODP.KOD_ODP"),
                   QStringLiteral("left join POVOLODP U on U.ID_UPRES = ODP.ID_UPRES"),
                   QStringLiteral("where extract(year from ODP.DATUM) = :ROK and (%1)").arg(pRozsahSubjektu)}
                   .join(QStringLiteral("\r\n")),
               pDb, {{QStringLiteral("ROK"), pRok}});
    // The fixed name is returned, the same table that was filled.
    return table;
}
