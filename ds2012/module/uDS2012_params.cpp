// TDS2012: the report parameters of a subject in the family database, one named value per
// row of SUB_PARAMS (per subject) or SUB_SKUP_PARAMS (per operating unit), program code
// "KAV". The sheet-5 values are kept per report year; without a known year they are
// neither written nor read.
#include "ds2012/module/uDS2012.h"

#include "core/db/DAdata.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"

#include <QHash>

namespace {

const QString kKodProg = QStringLiteral("KAV");
const QString kTisk20 = QStringLiteral("TISK 20");
const QString kTisk27 = QStringLiteral("TISK 27");

// The run-time library's Boolean text without the words: true is "-1".
QString BoolText(bool pValue)
{
    return pValue ? QStringLiteral("-1") : QStringLiteral("0");
}

// Any Boolean text: a whole number other than 0, or the words; anything else is false.
bool TextNaBool(const QString& pText)
{
    const QString t = pText.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok && n != 0;
}

QString SekceList5()
{
    return QStringLiteral("LIST5_%1").arg(TDS2012::RokHlaseni());
}

bool RokZnamy()
{
    return TDS2012::RokHlaseni() > 0;
}

// NAZEV -> (HODNOTA, POZN) of one section of one subject.
using THodnoty = QHash<QString, QPair<QString, QString>>;

} // namespace

// Writes one value into SUB_PARAMS under program code KAV, upserting on the four key columns, so
// saving again overwrites the existing row rather than adding one. An empty value writes nothing
// and leaves any stored row as it was. With pDoPoznamky the whole text goes to POZN and HODNOTA is
// set to null. Otherwise HODNOTA gets at most the first 255 characters and POZN is set to null.
// Section and name are upper-cased, so a name given as "UserAgent" is stored as "USERAGENT".
void p_UlozSubParam(TFIBDatabase* pDatabase, TFIBTransaction* pTransaction, const QString& pNazev, qint64 pIdSub,
                    const QString& pSekce, const QString& pHodnota, bool pDoPoznamky)
{
    if (pHodnota.isEmpty())
        return;
    TFIBQuery qry;
    qry.SetDatabase(pDatabase);
    qry.SetTransaction(pTransaction);
    qry.SetSQL(QStringList{
        QStringLiteral("update or insert into sub_params (id_sub, kod_prog, sekce, nazev, hodnota, pozn) "),
        pDoPoznamky ? QStringLiteral("values (:id_sub, :kod_prog, :sekce, :nazev, null, :pozn)              ")
                    : QStringLiteral("values (:id_sub, :kod_prog, :sekce, :nazev, :hodnota, null)           "),
        QStringLiteral("matching (id_sub, kod_prog, sekce, nazev)                              ")});
    // Parameters are bound by position: both VALUES variants put the value parameter (:pozn or
    // :hodnota) fifth, so index 4 serves either branch.
    qry.Params(0).SetAsInt64(pIdSub);
    qry.Params(1).SetAsString(kKodProg);
    qry.Params(2).SetAsString(pSekce.toUpper());
    qry.Params(3).SetAsString(pNazev.toUpper());
    qry.Params(4).SetAsString(pDoPoznamky ? pHodnota : pHodnota.left(255));
    qry.ExecQuery();
}

QString TDS2012::BoolToXmlText(bool pValue)
{
    return pValue ? QStringLiteral("1") : QStringLiteral("0");
}

// Runs only against a VUL database and returns silently for any other type. The seat id must be
// found first, because some values are keyed by the seat rather than by the subject. All writes
// share the default transaction, which is committed retaining at the end; any exception rolls it
// back retaining and is rethrown.
void TDS2012::SubParams_SaveToDb(TFIBDatabase* pImportDatabase, qint64 pIdSub, const TDS2012SubParams& P)
{
    if (FDbType != dbtVUL)
        return;
    TFIBTransaction* tr = pImportDatabase->DefaultTransaction();
    qint64 idSidla = 0;
    try {
        TDASqlQry dotaz(pImportDatabase, QStringLiteral("select id_subsid from subjekt where id_sub = :id_sub"), tr,
                        {{QStringLiteral("id_sub"), pIdSub}});
        // The empty-message exception only reaches the catch below, which replaces it with the
        // seat error; a missing row, a null seat id or a database error all end in that same
        // message.
        if (dotaz.Qry()->Eof() || dotaz.Qry()->Fields(0).IsNull())
            throw Exception(QString());
        idSidla = dotaz.Qry()->Fields(0).AsInt64();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Nepodařilo se zjistit sídlo subjektu!"));
    }
    const auto uloz = [&](const char* nazev, qint64 id, const QString& sekce, const QString& hodnota,
                          bool poznamka = false) {
        p_UlozSubParam(pImportDatabase, tr, QString::fromLatin1(nazev), id, sekce, hodnota, poznamka);
    };
    try {
        // The name and surname are joined with a space and trimmed, so one missing part leaves no
        // stray space. For example, "Jan" with an empty surname gives "Jan", and two empty parts
        // give "", which is not written.
        uloz("VYPLNIL", pIdSub, kTisk20, QStringLiteral("%1 %2").arg(P.supVyplnilJmeno, P.supVyplnilPrijmeni).trimmed());
        uloz("JMENO", pIdSub, kTisk20, P.supVyplnilJmeno);
        uloz("PRIJMENI", pIdSub, kTisk20, P.supVyplnilPrijmeni);
        uloz("MAIL", pIdSub, kTisk20, P.supEmail);
        uloz("TELEFONPREDVOLBA", pIdSub, kTisk20, P.supTelPred);
        uloz("TELEFON", pIdSub, kTisk20, P.supTelefon);
        uloz("FAX", pIdSub, kTisk20, P.supFax);
        uloz("MOBILPREDVOLBA", pIdSub, kTisk20, P.supMobilPred);
        uloz("MOBIL", pIdSub, kTisk20, P.supMobil);
        // The note is written to POZN and is not cut to 255 characters; SubParams_GetFromDb reads
        // it back from the same column.
        uloz("POZNAMKA", pIdSub, kTisk20, P.supPoznamka, true);
        // SYSTEM OBCE is stored as "1"/"0", unlike the -1/0 flags. The reader therefore compares
        // it with "1" instead of using TextNaBool.
        uloz("SYSTEM OBCE", pIdSub, kTisk20, BoolToXmlText(P.supZapojDoSystemu));
        // The decimal comma becomes a point and only the text before the first point is kept. For
        // example, "12,7" becomes "12.7" and then "12"; an empty field stays empty and is skipped.
        uloz("OBYVATEL", pIdSub, kTisk20, QString(P.supProcentObyv).replace(QLatin1Char(','), QLatin1Char('.')).section(QLatin1Char('.'), 0, 0));
        uloz("TYPHLASENI", pIdSub, kTisk20, P.supTypHlaseni);
        uloz("PID", pIdSub, kTisk20, P.supPID);
        uloz("NULOVE HLASENI", pIdSub, kTisk20, BoolText(P.supNuloveHlaseni));
        // Without a report year the sheet-5 flags are not saved at all, rather than being saved
        // under a section with no year.
        if (RokZnamy()) {
            const QString list5 = SekceList5();
            uloz("OBEC_KOMUNAL", pIdSub, list5, BoolText(P.supObecKomunal));
            uloz("PUVODCI", pIdSub, list5, P.supList5Puvodci);
            uloz("KOMUNAL", pIdSub, list5, BoolText(P.supList5Komunal));
            uloz("STAVEBNI", pIdSub, list5, BoolText(P.supList5Stavebni));
            uloz("TEXTIL", pIdSub, list5, BoolText(P.supList5Textil));
        }
        // These three values and POCVOZ are keyed by the seat's id, so every establishment of one
        // seat shares them; POCVOZPRO stays per subject.
        uloz("FYZICKAOSOBAJMENO", idSidla, kTisk20, P.supFyzickaOsobaJmeno);
        uloz("FYZICKAOSOBAPRIJMENI", idSidla, kTisk20, P.supFyzickaOsobaPrijmeni);
        uloz("TYPSUBJEKTU", idSidla, kTisk20, P.supTypSubjektu);
        uloz("POCVOZPRO", pIdSub, kTisk27, P.supCelkovyPocetVozidelProvozovny);
        uloz("POCVOZ", idSidla, kTisk27, P.supCelkovyPocetVozidel);
        // The version data under META-INFO is saved only during a bulk import.
        if (FHromadnyImport) {
            const QString meta = QStringLiteral("META-INFO");
            uloz("UserAgent", pIdSub, meta, P.supUserAgent);
            uloz("AgentVersion", pIdSub, meta, P.supAgentVersion);
            uloz("FormVersion", pIdSub, meta, P.supFormVersion);
            uloz("KavVerze", pIdSub, meta, P.supKavVerze);
        }
        // CommitRetaining keeps the default transaction open for the caller's later work on the
        // same database.
        tr->CommitRetaining();
    } catch (...) {
        tr->RollbackRetaining();
        throw;
    }
}

// Starts from SubParams_Init, so any name without a stored row keeps its default value. Values are
// normally read from SUB_PARAMS by subject and seat. When the subject range is per operating unit
// and pForceSubjekt is false, both ids become the unit's ID_SKUPINA and SUB_SKUP_PARAMS is read
// instead. Seat-level values then come from the unit too.
void TDS2012::SubParams_GetFromDb(TFIBDatabase* ExportDatabase, const TSubjekt& subjekt, const TProvozniCelek& pPC,
                                  TDS2012SubParams& P, bool pForceSubjekt)
{
    SubParams_Init(P);
    qint64 idSub = 0, idSidla = 0;
    QString tabulka, sloupec;
    if (FRozsahSubjektu != osZaProvozniCelek || pForceSubjekt) {
        idSub = subjekt.uIdSub;
        idSidla = subjekt.uIdSubSid;
        tabulka = QStringLiteral("sub_params");
        sloupec = QStringLiteral("id_sub");
    } else {
        idSub = idSidla = pPC.ID_SKUPINA;
        tabulka = QStringLiteral("sub_skup_params");
        sloupec = QStringLiteral("id_skupina");
    }
    // One query text is prepared once and reused by nacti for every section, with only its
    // parameters changing.
    const QString sql = QStringList{QStringLiteral("select *"), QStringLiteral("from %1").arg(tabulka),
                                    QStringLiteral("where (%1 = :idSub) and (kod_prog = :kodProg) and (sekce = :sekce)")
                                        .arg(sloupec)}
                            .join(QStringLiteral("\r\n"));
    TFIBQuery qry;
    qry.SetDatabase(ExportDatabase);
    qry.SetTransaction(ExportDatabase->DefaultTransaction());
    qry.SetSQL(sql);
    // Runs the query for one id and section and maps NAZEV to the (HODNOTA, POZN) pair. If a name
    // occurs twice, only the first row read is kept. The query is closed on both the normal and
    // the exception path, so the next call can execute it again.
    const auto nacti = [&](qint64 id, const QString& sekce) {
        THodnoty hodnoty;
        qry.ParamByName(QStringLiteral("kodProg")).SetAsString(kKodProg);
        qry.ParamByName(QStringLiteral("idSub")).SetAsInt64(id);
        qry.ParamByName(QStringLiteral("sekce")).SetAsString(sekce);
        try {
            for (qry.ExecQuery(); !qry.Eof(); qry.Next()) {
                const QString nazev = qry.FieldByName(QStringLiteral("NAZEV")).AsString();
                if (!hodnoty.contains(nazev))
                    hodnoty.insert(nazev, {qry.FieldByName(QStringLiteral("HODNOTA")).AsString(),
                                           qry.FieldByName(QStringLiteral("POZN")).AsString()});
            }
        } catch (...) {
            qry.Close();
            throw;
        }
        qry.Close();
        return hodnoty;
    };
    // The field is assigned only when the name is present. Lookups are exact, so names must match
    // the upper-case form that p_UlozSubParam stores.
    const auto text = [](const THodnoty& h, const char* nazev, QString& pole) {
        const auto it = h.constFind(QString::fromLatin1(nazev));
        if (it != h.constEnd())
            pole = it->first;
    };
    const auto priznak = [](const THodnoty& h, const char* nazev, bool& pole) {
        const auto it = h.constFind(QString::fromLatin1(nazev));
        if (it != h.constEnd())
            pole = TextNaBool(it->first);
    };

    const THodnoty tisk20 = nacti(idSub, kTisk20);
    text(tisk20, "JMENO", P.supVyplnilJmeno);
    text(tisk20, "PRIJMENI", P.supVyplnilPrijmeni);
    text(tisk20, "MAIL", P.supEmail);
    text(tisk20, "TELEFONPREDVOLBA", P.supTelPred);
    text(tisk20, "TELEFON", P.supTelefon);
    text(tisk20, "FAX", P.supFax);
    // No fax prefix is stored; it is copied from the telephone prefix whenever a fax number
    // exists. For example, prefix "+420" with a fax number gives supFaxPred "+420", and no fax
    // gives "". This line must follow the reads of TELEFONPREDVOLBA and FAX.
    P.supFaxPred = P.supFax.isEmpty() ? QString() : P.supTelPred;
    text(tisk20, "MOBILPREDVOLBA", P.supMobilPred);
    text(tisk20, "MOBIL", P.supMobil);
    // Only the exact text "1" counts as true here, matching BoolToXmlText; a stored "-1" would
    // read as false.
    if (tisk20.contains(QStringLiteral("SYSTEM OBCE")))
        P.supZapojDoSystemu = tisk20.value(QStringLiteral("SYSTEM OBCE")).first == QLatin1String("1");
    // The population share is read back only for subjects whose type is "M" (case-insensitive);
    // for other subjects it keeps its default.
    if (subjekt.uTypSub.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
        text(tisk20, "OBYVATEL", P.supProcentObyv);
    if (tisk20.contains(QStringLiteral("POZNAMKA")))
        P.supPoznamka = tisk20.value(QStringLiteral("POZNAMKA")).second;

    // The second read uses the seat's id, matching the values that SubParams_SaveToDb keys by
    // idSidla.
    const THodnoty sidlo20 = nacti(idSidla, kTisk20);
    text(sidlo20, "TYPSUBJEKTU", P.supTypSubjektu);
    text(sidlo20, "FYZICKAOSOBAJMENO", P.supFyzickaOsobaJmeno);
    text(sidlo20, "FYZICKAOSOBAPRIJMENI", P.supFyzickaOsobaPrijmeni);

    if (RokZnamy()) {
        const THodnoty list5 = nacti(idSub, SekceList5());
        priznak(list5, "OBEC_KOMUNAL", P.supObecKomunal);
        text(list5, "PUVODCI", P.supList5Puvodci);
        priznak(list5, "KOMUNAL", P.supList5Komunal);
        priznak(list5, "STAVEBNI", P.supList5Stavebni);
        priznak(list5, "TEXTIL", P.supList5Textil);
    }
    // Each of these lines runs the query again, once with the subject's id and once with the
    // seat's id.
    text(nacti(idSub, kTisk27), "POCVOZPRO", P.supCelkovyPocetVozidelProvozovny);
    text(nacti(idSidla, kTisk27), "POCVOZ", P.supCelkovyPocetVozidel);
}

// Reads the stored PID from section TISK 20 of either the unit table or the subject table. It uses
// DatabazeProDotaz() rather than a passed-in database, and the program code and section are
// written literally into the SQL.
void TDS2012::GetPidHlaseni(bool pProvozniCelek, QString& pPid, qint64 pId)
{
    const QString sql = pProvozniCelek
                            ? QStringLiteral("select HODNOTA from SUB_SKUP_PARAMS where ID_SKUPINA = :pId and "
                                             "KOD_PROG = 'KAV' and SEKCE = 'TISK 20' and NAZEV = 'PID'")
                            : QStringLiteral("select HODNOTA from SUB_PARAMS where ID_SUB = :pId and "
                                             "KOD_PROG = 'KAV' and SEKCE = 'TISK 20' and NAZEV = 'PID'");
    pPid = DA_SqlGetString(sql, DatabazeProDotaz(), QString(), nullptr, {{QStringLiteral("pId"), pId}});
}
