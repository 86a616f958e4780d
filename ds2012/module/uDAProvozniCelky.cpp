/*
 * Reads operating units from PROVOZNI_CELKY and a subject's link to a unit from SUB_SKUP_PROPOJ.
 * The overloads chain together: ICO, ICZ and ZÚJ give a unit id for GetPc by id. A subject id
 * gives its unit id and then the unit. ICO, KOD_PRO and ZÚJ give a subject id and then the same
 * chain. Each overload resets its output with Init first, so after a false result the output holds
 * only what Init leaves.
 */
#include "ds2012/module/uDAProvozniCelky.h"

#include "core/db/DAdata.h"
#include "core/util/DAText.h"
#include "core/util/uGlobalEventHandler.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"

namespace {

// Maps the stored category numbers 0, 1 and 2 to kinds and captions. Any other number gets a
// default-made TPCKategorie.
const TPCKategorie kKategorie[] = {
    {tpcNil, 0, QString()},
    {tpcStavebni, 1, QStringLiteral("Stavební činnost na území ORP")},
    {tpcMobilni, 2, QStringLiteral("Mobilní zařízení na území ORP")},
};

} // namespace

QString TProvozniCelek::IcoAsString() const
{
    // Pads the number with zeros on the left to eight digits, so ICO 12345 becomes "00012345".
    return PadLeft(QLatin1Char('0'), QString::number(ICO), 8);
}

QString p_IcoProvoznihoCelku(const TProvozniCelek& pProvozniCelek)
{
    return pProvozniCelek.IcoAsString();
}

TPCKategorie TDAProvozniCelky::KategorieById(quint16 pId)
{
    for (const TPCKategorie& k : kKategorie)
        if (k.Cislo == pId)
            return k;
    return TPCKategorie();
}

TPCKat TDAProvozniCelky::KatById(quint16 pId)
{
    return KategorieById(pId).Kat;
}

bool TDAProvozniCelky::GetPc(qint64 pId, TProvozniCelek& pPc, TFIBDatabase* pDb)
{
    pPc.Init();
    // With no database given, the one from TGeh::Database(true) is used.
    TFIBDatabase* db = pDb ? pDb : TGeh::Database(true);
    TDASqlQry qry(db, QStringLiteral("select * from PROVOZNI_CELKY where ID_SKUPINA = :pId"), nullptr,
                  {{QStringLiteral("pId"), pId}});
    TFIBQuery* q = qry.Qry();
    // No row gives false, with pPc left as Init set it.
    if (q->Eof())
        return false;
    auto text = [q](const char* pColumn) { return q->FieldByName(QString::fromLatin1(pColumn)).AsString(); };
    pPc.ID_SKUPINA = q->FieldByName(QStringLiteral("ID_SKUPINA")).AsInt64();
    pPc.TYPSUB = text("TYPSUB");
    const TFIBXSQLVAR kategorie = q->FieldByName(QStringLiteral("KATEGORIE"));
    // A null category becomes tpcNil; otherwise the number is mapped through kKategorie.
    pPc.KATEGORIE = kategorie.IsNull() ? tpcNil : KatById(static_cast<quint16>(kategorie.AsInteger()));
    pPc.NAZEV = text("NAZEV");
    pPc.NAZEV2 = text("NAZEV2");
    const TFIBXSQLVAR ico = q->FieldByName(QStringLiteral("ICO"));
    // A null ICO leaves the value Init gave.
    if (!ico.IsNull())
        pPc.ICO = ico.AsInteger();
    pPc.ICZ = text("ICZ");
    pPc.ULICE = text("ULICE");
    pPc.OBEC = text("OBEC");
    pPc.PSC = text("PSC");
    pPc.ZUJ = text("ZUJ");
    pPc.IDENTBEZIC = text("IDENTBEZIC");
    pPc.NUTS2 = text("NUTS2");
    pPc.NUTS3 = text("NUTS3");
    pPc.NUTS4 = text("NUTS4");
    return true;
}

bool TDAProvozniCelky::GetPc(int pIc, const QString& pIcz, const QString& pZuj, TProvozniCelek& pPc,
                             TFIBDatabase* pDb)
{
    pPc.Init();
    // The id is always looked up in TGeh::Database(true); pDb applies only to reading the row. A
    // missing row gives -1.
    const qint64 id =
        DA_SqlGetInt64(QStringLiteral("select ID_SKUPINA from PROVOZNI_CELKY where ICO = :pIco and ICZ = :pIcz "
                                      "and ZUJ = :pZuj"),
                       TGeh::Database(true), nullptr, -1,
                       {{QStringLiteral("pIco"), pIc}, {QStringLiteral("pIcz"), pIcz}, {QStringLiteral("pZuj"), pZuj}});
    // Only a positive id goes on to read the row, so -1 returns false.
    return id > 0 && GetPc(id, pPc, pDb);
}

bool TDAProvozniCelky::SubjektJePrirazenPodPC(qint64 pIdSub, qint64& pIdSubPC)
{
    pIdSubPC = 0;
    // No link row gives 0, which returns false with pIdSubPC at 0.
    const qint64 id = DA_SqlGetInt64(QStringLiteral("select ID_SKUP from SUB_SKUP_PROPOJ where ID_SUB = :pIdSub"),
                                     TGeh::Database(true), nullptr, 0, {{QStringLiteral("pIdSub"), pIdSub}});
    if (id <= 0)
        return false;
    pIdSubPC = id;
    return true;
}

bool TDAProvozniCelky::SubjektJePrirazenPodPC(qint64 pIdSub, TProvozniCelek& pProvozniCelek)
{
    pProvozniCelek.Init();
    // An Exception from either query becomes false.
    try {
        qint64 idPc = 0;
        return SubjektJePrirazenPodPC(pIdSub, idPc) && GetPc(idPc, pProvozniCelek, TGeh::Database(true));
    } catch (const Exception&) {
        return false;
    }
}

bool TDAProvozniCelky::SubjektJePrirazenPodPC(int pIco, const QString& pKodPro, const QString& pZuj,
                                               TProvozniCelek& pProvozniCelek)
{
    pProvozniCelek.Init();
    // The subject is found by ICO, KOD_PRO and its NUTS5 equal to pZuj; no such subject gives 0
    // and false.
    const qint64 idSub = DA_SqlGetInt64(
        QStringLiteral("select ID_SUB from SUBJEKT where ICO = :pIco and KOD_PRO = :pKodPro and NUTS5 = :pZuj"),
        TGeh::Database(true), nullptr, 0,
        {{QStringLiteral("pIco"), pIco}, {QStringLiteral("pKodPro"), pKodPro}, {QStringLiteral("pZuj"), pZuj}});
    return idSub > 0 && SubjektJePrirazenPodPC(idSub, pProvozniCelek);
}
