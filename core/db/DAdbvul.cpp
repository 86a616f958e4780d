/*
 * Reads and writes per-user settings in VUL$PARAMS, sets the database session and loads subject
 * records for the family's import and export code. Settings calls choose their connection through
 * Connection, which may open a second connection with p_OpenDbConnection and frees it when the
 * call returns. Every query runs in its connection's default transaction, which
 * UseDefaultTransaction starts when idle, except the state-name look-up, which uses a transaction
 * of its own. A read puts the caller's default in place first and replaces it only when
 * ReadSetting finds a row of a known kind with a non-null value. The write tries UPDATE and falls
 * back to INSERT, then commits retaining; the record helpers derive texts from TSubjekt's fields.
 */
#include "core/db/DAdbvul.h"

#include "core/db/DAdata.h"
#include "core/db/DAdbcfg.h"
#include "core/util/DAText.h"
#include "core/util/uGlobalEventHandler.h"
#include "platform/firebird/FIBQuery.h"

#include <memory>

namespace {

// The program code that stands in for an empty one in both reading and writing.
const QString kVul = QStringLiteral("VUL");

// For example, "" gives "VUL", while "SKLAD" is returned as given.
QString KodProgOrVul(const QString& pKodProg)
{
    return pKodProg.isEmpty() ? kVul : pKodProg;
}

// A second connection made for one call goes with the call.
struct Connection
{
    // The connection the queries use: pDatabase itself, or the second connection.
    TFIBDatabase* database = nullptr;
    // Owns the connection only when p_OpenDbConnection created it, so it is deleted when the
    // Connection leaves scope at the end of the calling function; a returned pDatabase is never
    // owned.
    std::unique_ptr<TFIBDatabase> created;

    // With pSecond false or pDatabase null, database is simply pDatabase.
    Connection(TFIBDatabase* pDatabase, bool pSecond)
    {
        database = pDatabase;
        if (pSecond && pDatabase) {
            bool isNew = false;
            // For a file without a year p_OpenDbConnection hands back pDatabase itself; isNew
            // tells the two cases apart.
            database = p_OpenDbConnection(isNew, pDatabase, false);
            if (isNew)
                created.reset(database);
        }
    }
};

// A query in the connection's default transaction, which is started when not active.
void UseDefaultTransaction(TFIBQuery& pQuery, TFIBDatabase* pDatabase)
{
    // pDatabase must be non-null; every caller checks it before calling.
    pQuery.SetDatabase(pDatabase);
    pQuery.SetTransaction(pDatabase->DefaultTransaction());
    // With no default transaction the query is left without one and nothing is started.
    if (pDatabase->DefaultTransaction() && !pDatabase->DefaultTransaction()->Active())
        pDatabase->DefaultTransaction()->StartTransaction();
}

// The parameter names match the :UZIV, :KOD_PROG, :SEKCE and :NAZEV placeholders of the select,
// update and insert alike; letter case is left to the callers.
void BindKeys(TFIBQuery& pQuery, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
              const QString& pNazev)
{
    pQuery.ParamByName(QStringLiteral("UZIV")).SetAsString(pUzivatel);
    pQuery.ParamByName(QStringLiteral("KOD_PROG")).SetAsString(pKodProg);
    pQuery.ParamByName(QStringLiteral("SEKCE")).SetAsString(pSekce);
    pQuery.ParamByName(QStringLiteral("NAZEV")).SetAsString(pNazev);
}

// Returns true, with pValue set, only for a found row whose DATATYP names a value column holding a
// non-null value; otherwise pValue is untouched.
bool ReadSetting(TFIBQuery& pQuery, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
                 const QString& pNazev, QString& pValue)
{
    BindKeys(pQuery, pUzivatel, pKodProg, pSekce, pNazev);
    // The same query object is run again by the second look-up in p_DbVulRead, with new bindings
    // each time.
    pQuery.ExecQuery();
    if (pQuery.Eof())
        return false;
    // For example, a stored DATATYP of " b " becomes "B", so the value is read from VALUE_B.
    const QString kind = pQuery.FieldByName(QStringLiteral("DATATYP")).AsString().trimmed().toUpper();
    // Each letter matches one column of the select: VALUE_S, VALUE_I, VALUE_F, VALUE_B, VALUE_D
    // and VALUE_M.
    static const QString kinds = QStringLiteral("SIFBDM");
    // A kind this code does not know reads as "nothing stored", so the caller's default
    // stands instead of the read failing.
    if (kind.size() != 1 || !kinds.contains(kind))
        return false;
    const TFIBXSQLVAR value = pQuery.FieldByName(QStringLiteral("VALUE_") + kind);
    // A null in the typed column also counts as nothing stored.
    if (value.IsNull())
        return false;
    pValue = value.AsString();
    return true;
}

} // namespace

// ---- settings --------------------------------------------------------------------------

void p_DbVulRead(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
                 const QString& pNazev, const QString& pDefault, bool pDruhePripojeni, bool pDanePripojeni,
                 QString& pValue)
{
    // The default is set first, so every early return leaves it in pValue.
    pValue = pDefault;
    // For example, pDruhePripojeni false, pDanePripojeni false and ProgIsKav8 true give the second
    // connection; pDanePripojeni true with pDruhePripojeni false always keeps pDatabase.
    const Connection connection(pDatabase, pDruhePripojeni || (!pDanePripojeni && TGeh::ProgIsKav8()));
    // A null or closed connection leaves the default.
    if (!connection.database || !connection.database->Connected())
        return;
    const QString kodProg = KodProgOrVul(pKodProg);
    TFIBQuery query;
    UseDefaultTransaction(query, connection.database);
    query.SetSQL(QStringList{QStringLiteral("select DATATYP ,VALUE_S,VALUE_I,VALUE_F,VALUE_B,VALUE_D,VALUE_M "),
                             QStringLiteral("FROM VUL$PARAMS"),
                             QStringLiteral("WHERE (UZIV = :UZIV) AND (KOD_PROG = :KOD_PROG) AND"),
                             QStringLiteral("(SEKCE = :SEKCE) AND (NAZEV = :NAZEV)")});
    // A local value keeps a failed look-up from overwriting pValue.
    QString value;
    // The first look-up upper-cases every key. Only for the program code SKLAD, matched in any
    // case, is a second look-up tried with the keys exactly as given, which finds rows stored in
    // mixed case.
    if (ReadSetting(query, pUzivatel.toUpper(), kodProg.toUpper(), pSekce.toUpper(), pNazev.toUpper(), value)
        || (kodProg.compare(QLatin1String(kKodProgSklad), Qt::CaseInsensitive) == 0
            && ReadSetting(query, pUzivatel, kodProg, pSekce, pNazev, value)))
        pValue = value;
}

QString p_DbVulReadString(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg,
                          const QString& pSekce, const QString& pNazev, const QString& pDefault, bool pDruhePripojeni,
                          bool pDanePripojeni)
{
    QString value;
    p_DbVulRead(pDatabase, pUzivatel, pKodProg, pSekce, pNazev, pDefault, pDruhePripojeni, pDanePripojeni, value);
    return value;
}

bool p_DbVulReadBool(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
                     const QString& pNazev, bool pDefault, bool pDruhePripojeni, bool pDanePripojeni)
{
    // This marker matches neither true/false nor a number, so a missing setting falls through to
    // pDefault.
    const QString none = QStringLiteral("\x01");  // no stored text looks like this
    const QString text =
        p_DbVulReadString(pDatabase, pUzivatel, pKodProg, pSekce, pNazev, none, pDruhePripojeni, pDanePripojeni).trimmed();
    // For example, " TRUE " trims to "TRUE" and gives true.
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // "2" and "-1" give true and "0" gives false; "1.5" or an empty stored text fail the
    // conversion and give pDefault.
    const qint64 number = text.toLongLong(&ok);
    return ok ? number != 0 : pDefault;
}

void p_DbVulWriteBool(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
                      const QString& pNazev, bool pValue)
{
    // Unlike the read, the write checks pDatabase before choosing, and takes the second connection
    // only when ProgIsKav8.
    if (!pDatabase || !pDatabase->Connected())
        return;
    const Connection connection(pDatabase, TGeh::ProgIsKav8());
    if (!connection.database)
        return;
    TFIBQuery query;
    UseDefaultTransaction(query, connection.database);
    // Binding happens after each SetSQL, so the insert gets the same keys and value as the update.
    auto bindAll = [&] {
        // The keys are upper-cased the same way as in the first look-up of p_DbVulRead, so the
        // reader finds what is written here.
        BindKeys(query, pUzivatel.toUpper(), KodProgOrVul(pKodProg).toUpper(), pSekce.toUpper(), pNazev.toUpper());
        // The value is stored as 1 or 0 with DATATYP "B", which p_DbVulReadBool reads back through
        // its number branch.
        query.ParamByName(QStringLiteral("VALUE_B")).SetAsInteger(pValue ? 1 : 0);
        query.ParamByName(QStringLiteral("DATATYP")).SetAsString(QStringLiteral("B"));
    };
    query.SetSQL(QStringList{QStringLiteral("UPDATE VUL$PARAMS"), QStringLiteral("SET VALUE_B = :VALUE_B, DATATYP = :DATATYP"),
                             QStringLiteral("WHERE (UZIV = :UZIV) AND (KOD_PROG = :KOD_PROG) AND"),
                             QStringLiteral("(SEKCE = :SEKCE) AND (NAZEV = :NAZEV)")});
    bindAll();
    query.ExecQuery();
    // No row changed means the key does not exist yet, so the row is inserted.
    if (query.RowsAffected() == 0) {
        query.SetSQL(QStringList{QStringLiteral("INSERT INTO VUL$PARAMS"),
                                 QStringLiteral("(UZIV,KOD_PROG,SEKCE,NAZEV,DATATYP,VALUE_B)"), QStringLiteral("VALUES"),
                                 QStringLiteral("(:UZIV,:KOD_PROG,:SEKCE,:NAZEV,:DATATYP,:VALUE_B)")});
        bindAll();
        query.ExecQuery();
    }
    // CommitRetaining keeps the default transaction open for later queries on the same connection.
    if (TFIBTransaction* transaction = query.Transaction(); transaction && transaction->Active())
        transaction->CommitRetaining();
}

// ---- session and look-ups --------------------------------------------------------------

void p_GetLogStav(TFIBDatabase* pDatabase, bool& pStav1, bool& pStav2, bool& pStav3, bool& pStav4)
{
    try {
        // A missing, closed or idle connection or transaction returns before the flags are
        // touched; after this check they are reset to false, so a failure later leaves them false.
        if (!pDatabase || !pDatabase->Connected() || !pDatabase->DefaultTransaction()
            || !pDatabase->DefaultTransaction()->Active())
            return;
        pStav1 = pStav2 = pStav3 = pStav4 = false;
        TFIBQuery query;
        UseDefaultTransaction(query, pDatabase);
        query.SetSQL(QStringLiteral("EXECUTE PROCEDURE P_GET_LOGSTAV"));
        query.ExecQuery();
        if (!query.Eof()) {
            // Only the value 1 sets a flag. The procedure may return one to four columns, and
            // missing columns leave their flags false: for example, columns (1, 0) give stav1 true
            // and the rest false.
            pStav1 = query.Fields(0).AsInt64() == 1;
            if (query.FieldCount() > 1) {
                pStav2 = query.Fields(1).AsInt64() == 1;
                pStav3 = query.FieldCount() > 2 && query.Fields(2).AsInt64() == 1;
                pStav4 = query.FieldCount() > 3 && query.Fields(3).AsInt64() == 1;
            }
        }
        query.Close();
        // Commits the procedure's work without ending the default transaction.
        pDatabase->DefaultTransaction()->CommitRetaining();
    } catch (...) {
        // the flags are a courtesy of the database; without them logging stays off
    }
}

void p_SetSession(TFIBDatabase* pDatabase, const QString& pLogin, const QString& pKodProg, const QString& pPcNazev,
                  const QString& pWinUziv)
{
    // The flags start false, so a skipped or failed p_GetLogStav still passes pLogStav 0. Only
    // stav1 reaches the procedure.
    bool stav1 = false, stav2 = false, stav3 = false, stav4 = false;
    p_GetLogStav(pDatabase, stav1, stav2, stav3, stav4);
    try {
        // This does not check Connected, so a closed connection fails inside the try and is
        // swallowed.
        if (!pDatabase || !pDatabase->DefaultTransaction())
            return;
        TFIBQuery query;
        UseDefaultTransaction(query, pDatabase);
        query.SetSQL(QStringLiteral("EXECUTE PROCEDURE P_SET_SESSION (:pLogin, :pKodProg, :pPcNazev, :pWinUziv, :pLogStav)"));
        query.ParamByName(QStringLiteral("pLogin")).SetAsString(pLogin);
        query.ParamByName(QStringLiteral("pKodProg")).SetAsString(pKodProg);
        query.ParamByName(QStringLiteral("pPcNazev")).SetAsString(pPcNazev);
        query.ParamByName(QStringLiteral("pWinUziv")).SetAsString(pWinUziv);
        query.ParamByName(QStringLiteral("pLogStav")).SetAsInteger(stav1 ? 1 : 0);
        query.ExecQuery();
    } catch (...) {
        // a database without sessions works without one
    }
}

bool p_NactiSubjekt(TFIBDatabase* pDatabase, TSubjekt& pSubjekt)
{
    // The row is found by pSubjekt.uIdSub, which the caller sets beforehand.
    if (!pDatabase || !pDatabase->Connected())
        return false;
    TFIBQuery query;
    UseDefaultTransaction(query, pDatabase);
    query.SetSQL(QStringLiteral("SELECT * FROM SUBJEKT WHERE ID_SUB = :ID_SUB"));
    query.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(pSubjekt.uIdSub);
    query.ExecQuery();
    // With no row, false is returned before any field is written.
    if (query.Eof())
        return false;
    // Columns a database lacks leave their fields as they were.
    auto text = [&](const char* column, QString& field) {
        // FieldIndex below zero marks a column this database lacks.
        const int index = query.FieldIndex(QLatin1String(column));
        if (index >= 0)
            field = query.Fields(index).AsString();
    };
    auto int64 = [&](const char* column, qint64& field) {
        const int index = query.FieldIndex(QLatin1String(column));
        if (index >= 0)
            field = query.Fields(index).AsInt64();
    };
    auto dateTime = [&](const char* column, QDateTime& field) {
        const int index = query.FieldIndex(QLatin1String(column));
        if (index >= 0)
            field = query.Fields(index).AsDateTime();
    };
    // s is only a short alias; writes go to pSubjekt.
    TSubjekt& s = pSubjekt;
    int64("ID_SUB", s.uIdSub);
    int64("ID_SUBSID", s.uIdSubSid);
    int64("ID_SUBNAD", s.uIdSubNad);
    text("KOD_PRO", s.uKodPro);
    text("TYPSUB", s.uTypSub);
    text("POZN", s.uPozn);
    text("NAZEV1", s.uNazev1);
    text("NAZEV2", s.uNazev2);
    text("PRIJMENI", s.uPrijmeni);
    text("JMENO", s.uJmeno);
    text("TITULP", s.uTitulP);
    text("TITULZ", s.uTitulZ);
    text("DIC", s.uDIC);
    text("OBCANKA", s.uObcanka);
    text("PRUKAZTYP", s.uTypPrukazu);
    text("ULICE", s.uUlice);
    text("OBEC", s.uObec);
    text("PSC", s.uPSC);
    text("NUTS2", s.uNUTS2);
    text("NUTS3", s.uNUTS3);
    text("NUTS4", s.uNUTS4);
    text("NUTS5", s.uNUTS5);
    text("KOD_STAT", s.uKodStat);
    // ICO goes through a 64-bit temporary because the int64 helper takes a qint64; the current
    // uICO stays when the column is missing.
    qint64 ico = s.uICO;
    int64("ICO", ico);
    s.uICO = int(ico);
    text("KOD_OKEC", s.uKodOkec);
    text("RC1", s.uRC1);
    text("RC2", s.uRC2);
    text("ZMENIL", s.uZmenil);
    dateTime("DAT_ZMEN", s.uDatum);
    text("IDENTBEZIC", s.uIdentifikator);
    dateTime("DATNAROZ", s.uDatumNarozeni);
    text("TYPZAR", s.uTypZar);
    text("ZNAK", s.uZnak);
    text("OZNEVID", s.uOznEvid);
    text("WEB", s.uWeb);
    text("MAIL", s.uMail);
    text("TEL", s.uTel);
    text("FAX", s.uFax);
    text("ICZ", s.uIcz);
    text("ICP", s.uIcp);
    text("INTERNI_ICP", s.uInterniIcp);
    text("ICS", s.uIcs);
    text("ICOB", s.uIcob);
    text("ID_SAPSUBJEKT", s.uIdSapSubjekt);
    return true;
}

bool p_GetNazevStatu(TFIBDatabase* pDatabase, const QString& pKodStat, QString& pNazev)
{
    if (!pDatabase || !pDatabase->Connected())
        return false;
    // A private transaction keeps the look-up from changing the state of the connection's default
    // transaction.
    TFIBTransaction transaction;
    transaction.SetDefaultDatabase(pDatabase);
    transaction.StartTransaction();
    bool found = false;
    {
        TFIBQuery query;
        query.SetDatabase(pDatabase);
        query.SetTransaction(&transaction);
        query.SetSQL(QStringLiteral("SELECT * FROM STAT WHERE KOD_STAT = :KOD_STAT"));
        query.ParamByName(QStringLiteral("KOD_STAT")).SetAsString(pKodStat);
        query.ExecQuery();
        if (!query.Eof()) {
            // Only the first matching row is read.
            pNazev = query.FieldByName(QStringLiteral("NAZEV")).AsString();
            found = true;
        }
    }
    if (transaction.Active())
        transaction.Commit();
    return found;
}

QString p_GetKodOrpSubjektu(const TSubjekt& pSubjekt, TFIBDatabase* pDatabase)
{
    // The municipality row is matched by the subject's uNUTS5, bound as parameter NUTS5.
    return DA_SqlGetString(QStringLiteral("select KOD_ORP from ZUJ where NUTS5 = :NUTS5 "), pDatabase, QString(), nullptr,
                           {{QStringLiteral("NUTS5"), pSubjekt.uNUTS5}});
}

// ---- record helpers --------------------------------------------------------------------

void p_InitSubjekt(TSubjekt& s)
{
    // uIdSubNad and the fields from uSipo onward are not reset here and keep their values.
    s.uIdSub = 0;
    s.uIdSubSid = 0;
    for (QString* text : {&s.uKodPro, &s.uTypSub, &s.uPozn, &s.uNazev1, &s.uNazev2, &s.uPrijmeni, &s.uJmeno, &s.uTitulP,
                          &s.uTitulZ, &s.uDIC, &s.uObcanka, &s.uTypPrukazu, &s.uUlice, &s.uObec, &s.uPSC, &s.uNUTS2,
                          &s.uNUTS3, &s.uNUTS4, &s.uNUTS5, &s.uKodStat, &s.uKodOkec, &s.uRC1, &s.uRC2, &s.uZmenil,
                          &s.uInterKod, &s.uIdentifikator, &s.uTypZar, &s.uZnak, &s.uOznEvid, &s.uWeb, &s.uMail,
                          &s.uTel, &s.uFax, &s.uIcz, &s.uIcp, &s.uInterniIcp, &s.uIcs, &s.uIcob, &s.uIdSapSubjekt,
                          &s._IcoPart})
        text->clear();
    s.uICO = 0;
    s.uDatum = QDateTime();
    s.uDatumNarozeni = QDateTime();
}

QString p_GetIcoText(const TSubjekt& pSubjekt)
{
    // ICO values of zero or below give empty text.
    if (pSubjekt.uICO <= 0)
        return QString();
    // The number is padded with zeros to 8 digits: for example, 12345 gives "00012345".
    return PadLeft(QLatin1Char('0'), QString::number(pSubjekt.uICO), 8);
}

bool p_JeSidlo(const TSubjekt& pSubjekt)
{
    // The code must be exactly "0", with no trimming: " 0" is not the seat.
    return pSubjekt.uKodPro == QStringLiteral("0");
}

QString p_GetIczNeboIcp(const TSubjekt& pSubjekt)
{
    // uIcz is used when it holds non-blank text; otherwise uIcp is returned untrimmed and possibly
    // empty.
    return pSubjekt.uIcz.trimmed().isEmpty() ? pSubjekt.uIcp : pSubjekt.uIcz;
}

QString TDAOznaceniProvozovny::GetOznaceni(const QString& pIcz, const QString& pIcp, const QString& pIntIcp,
                                           const QString& pIcs, const QString& pIcob, const QString& pProvoz,
                                           bool pVypsatSidlo)
{
    // The numbers are tried in the order IČZ, IČP, internal IČP, IČS, IČOB. For example, a blank
    // pIcz and a pIcp of " 123 " give "123".
    for (const QString* number : {&pIcz, &pIcp, &pIntIcp, &pIcs, &pIcob})
        if (!number->trimmed().isEmpty())
            return number->trimmed();
    const QString provoz = pProvoz.trimmed();
    // For example, a pProvoz of " 0 " gives "sídlo" with pVypsatSidlo and "0" without it.
    if (pVypsatSidlo && provoz == QStringLiteral("0"))
        return QStringLiteral("sídlo");
    return provoz;
}

QString TDAOznaceniProvozovny::GetOznaceni(const TSubjekt& pSubjekt, bool pVypsatSidlo)
{
    // uKodPro supplies the establishment code used when all the numbers are blank.
    return GetOznaceni(pSubjekt.uIcz, pSubjekt.uIcp, pSubjekt.uInterniIcp, pSubjekt.uIcs, pSubjekt.uIcob,
                       pSubjekt.uKodPro, pVypsatSidlo);
}

// The members delegate to the free functions, so both forms give the same results.
void TSubjekt::Clear()
{
    p_InitSubjekt(*this);
}

QString TSubjekt::IcoAsString() const
{
    return p_GetIcoText(*this);
}

bool TSubjekt::JeSidlo() const
{
    return p_JeSidlo(*this);
}

QString TSubjekt::IczNeboIcp() const
{
    return p_GetIczNeboIcp(*this);
}

QString TSubjekt::GetOrpKod(TFIBDatabase* pDatabase) const
{
    return p_GetKodOrpSubjektu(*this, pDatabase);
}
