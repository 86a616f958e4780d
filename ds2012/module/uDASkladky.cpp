/*
 * Loads and saves the yearly landfill parameters of one owner, and copies the stored attachment
 * out to a file. The two tables are named by the subclass through GetNazevTab1 and GetNazevTab2.
 * Column names are paired with struct members in kKapacity and kTab2, so reading, building the
 * column list and binding values all walk the same arrays, and a new column needs just one row
 * there. Both rows are written with UpdateOrInsertPodleRoku statements keyed by ID_SUB and ROK on
 * the database's default transaction, which is committed only after both have run.
 */
#include "ds2012/module/uDASkladky.h"

#include "core/db/DAdata.h"
#include "core/db/DAdbfile.h"
#include "core/util/DATemp.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Import.h"
#include "platform/firebird/FIBDatabase.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The fifteen amounts of the second table, in their order.
struct Sloupec2
{
    // Column name, also used as the parameter name of the statement built from the column list.
    const char* nazev;
    // Member that receives the column on load and supplies it on save.
    double TParametryTab2::*pole;
};
constexpr Sloupec2 kTab2[] = {
    {"NEB_ULOZENYCH", &TParametryTab2::NEB_ULOZENYCH},
    {"NEB_ZAK_ZPOPLATNENYCH", &TParametryTab2::NEB_ZAK_ZPOPLATNENYCH},
    {"NEB_ZAK_PREDEPSANE", &TParametryTab2::NEB_ZAK_PREDEPSANE},
    {"NEB_ZAK_UHRAZENE", &TParametryTab2::NEB_ZAK_UHRAZENE},
    {"NEB_RIZ_ZPOPLATNENYCH", &TParametryTab2::NEB_RIZ_ZPOPLATNENYCH},
    {"NEB_RIZ_PREDEPSANE", &TParametryTab2::NEB_RIZ_PREDEPSANE},
    {"NEB_RIZ_UHRAZENE", &TParametryTab2::NEB_RIZ_UHRAZENE},
    {"OST_ULOZENYCH", &TParametryTab2::OST_ULOZENYCH},
    {"OST_ZAK_ZPOPLATNENYCH", &TParametryTab2::OST_ZAK_ZPOPLATNENYCH},
    {"OST_ZAK_PREDEPSANE", &TParametryTab2::OST_ZAK_PREDEPSANE},
    {"OST_ZAK_UHRAZENE", &TParametryTab2::OST_ZAK_UHRAZENE},
    {"KOM_ULOZENYCH", &TParametryTab2::KOM_ULOZENYCH},
    {"KOM_ZAK_ZPOPLATNENYCH", &TParametryTab2::KOM_ZAK_ZPOPLATNENYCH},
    {"KOM_ZAK_PREDEPSANE", &TParametryTab2::KOM_ZAK_PREDEPSANE},
    {"KOM_ZAK_UHRAZENE", &TParametryTab2::KOM_ZAK_UHRAZENE},
};

// The capacity columns of the first table, held as 64-bit integers; the table's other columns
// differ in type and are handled one by one.
struct Sloupec1
{
    const char* nazev;
    qint64 TParametryTab1::*pole;
};
// Walked in this order both when the column list is built and when values are bound, so the two
// stay in step.
constexpr Sloupec1 kKapacity[] = {
    {"JS_VK_M3", &TParametryTab1::JS_VK_M3},         {"JS_VK_T", &TParametryTab1::JS_VK_T},
    {"VS_SIO_VK_M3", &TParametryTab1::VS_SIO_VK_M3}, {"VS_SIO_VK_T", &TParametryTab1::VS_SIO_VK_T},
    {"VS_SOO_VK_M3", &TParametryTab1::VS_SOO_VK_M3}, {"VS_SOO_VK_T", &TParametryTab1::VS_SOO_VK_T},
    {"VS_SNO_VK_M3", &TParametryTab1::VS_SNO_VK_M3}, {"VS_SNO_VK_T", &TParametryTab1::VS_SNO_VK_T},
};

// The column names are ASCII literals, so the Latin-1 conversion gives them unchanged.
QString L(const char* p)
{
    return QString::fromLatin1(p);
}

// The statement of one table with its key set.
void PripravRadek(TFIBQuery& q, TFIBDatabase* pDB, const QString& pTabulka, const QStringList& pSloupce, qint64 pIdSub,
                  int pRok)
{
    q.SetDatabase(pDB);
    q.SetTransaction(pDB->DefaultTransaction());
    // The statement is built from pSloupce, so every column in it except ID_SUB and ROK, bound
    // here, must be bound by the caller before ExecQuery.
    q.SetSQL(UpdateOrInsertPodleRoku(pTabulka, pSloupce));
    q.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(pIdSub);
    q.ParamByName(QStringLiteral("ROK")).SetAsInteger(pRok);
}

} // namespace

// Both queries share the key parameters; the first query is scoped so it is released before the
// second one opens.
TParametrySkladky TSkladky::NacteniParametru(TFIBDatabase* pDB, qint64 pIdSub, int pRok) const
{
    TParametrySkladky p;
    // Clear leaves IsEmpty true in both parts, so a missing row shows as IsEmpty rather than as
    // zeros.
    p.Clear();
    const TDASqlParams klic{{QStringLiteral("pIdSub"), pIdSub}, {QStringLiteral("pRok"), pRok}};
    // The table name goes in through arg because a parameter cannot name a table.
    const QString sql = QStringLiteral("select * from %1 where ID_SUB = :pIdSub and ROK = :pRok");
    {
        TDASqlQry dotaz(pDB, sql.arg(GetNazevTab1()), nullptr, klic);
        TFIBQuery* q = dotaz.Qry();
        // Only the first row is read.
        if (!q->Eof()) {
            TParametryTab1& t = p.Tab1;
            t.IsEmpty = false;
            const auto penize = [q](const char* n) {
                const TFIBXSQLVAR v = q->FieldByName(L(n));
                return v.IsNull() ? TCurrency() : v.AsCurrency();
            };
            t.FinRezerva = penize("FIN_REZERVA");
            t.ZaplacenePoplatky = penize("ZAPLACENE_POPLATKY");
            t.PrilohaNazevSouboru = q->FieldByName(QStringLiteral("PRILOHA_NAZEV_SOUBORU")).AsString();
            t.JS_OZNACENI = q->FieldByName(QStringLiteral("JS_OZNACENI")).AsString();
            // Any other stored text, and NULL, reads as false.
            t.Viceskupinova = q->FieldByName(QStringLiteral("VICESKUPINOVA")).AsString() == QLatin1String("1");
            for (const Sloupec1& s : kKapacity) {
                const TFIBXSQLVAR v = q->FieldByName(L(s.nazev));
                // A NULL capacity loads as 0, so after loading it cannot be told from a stored 0;
                // the amounts of the second table behave the same.
                t.*s.pole = v.IsNull() ? 0 : v.AsInt64();
            }
        }
    }
    TDASqlQry dotaz(pDB, sql.arg(GetNazevTab2()), nullptr, klic);
    TFIBQuery* q = dotaz.Qry();
    if (!q->Eof()) {
        p.Tab2.IsEmpty = false;
        for (const Sloupec2& s : kTab2) {
            const TFIBXSQLVAR v = q->FieldByName(L(s.nazev));
            p.Tab2.*s.pole = v.IsNull() ? 0 : v.AsDouble();
        }
    }
    return p;
}

void TSkladky::UlozeniParametru(const TParametrySkladky& pParams, TFIBDatabase* pDB, qint64 pIdSub, int pRok,
                                const QString& pSouborPrilohy) const
{
    // Without an owner id above 0, or with year 0, nothing is written and nothing is shown.
    if (pIdSub <= 0 || pRok == 0)
        return;
    TFIBTransaction* tr = pDB->DefaultTransaction();
    try {
        const TParametryTab1& t = pParams.Tab1;
        // Only the name part is kept, trimmed again once the path is gone: " dir/a.pdf " becomes
        // "a.pdf".
        const QString nazev = QFileInfo(t.PrilohaNazevSouboru.trimmed()).fileName().trimmed();
        // Content is taken only when there is a name, a content path, and a regular file at that
        // path.
        const bool obsah = !nazev.isEmpty() && !pSouborPrilohy.isEmpty() && QFileInfo(pSouborPrilohy).isFile();
        QStringList sloupce{"ID_SUB", "ROK", "FIN_REZERVA", "PRILOHA", "PRILOHA_NAZEV_SOUBORU", "VICESKUPINOVA",
                            "JS_OZNACENI"};
        for (const Sloupec1& s : kKapacity)
            sloupce << L(s.nazev);
        sloupce << QStringLiteral("ZAPLACENE_POPLATKY");
        // With a name but no content given, the stored attachment stays.
        if (!nazev.isEmpty() && !obsah)
            sloupce.removeOne(QStringLiteral("PRILOHA"));
        TFIBQuery q;
        PripravRadek(q, pDB, GetNazevTab1(), sloupce, pIdSub, pRok);
        q.ParamByName(QStringLiteral("FIN_REZERVA")).SetAsCurrency(t.FinRezerva);
        q.ParamByName(QStringLiteral("ZAPLACENE_POPLATKY")).SetAsCurrency(t.ZaplacenePoplatky);
        q.ParamByName(QStringLiteral("VICESKUPINOVA")).SetAsBoolean(t.Viceskupinova);
        q.ParamByName(QStringLiteral("JS_OZNACENI")).SetAsString(t.JS_OZNACENI);
        for (const Sloupec1& s : kKapacity)
            q.ParamByName(L(s.nazev)).SetAsInt64(t.*s.pole);
        // With no name, PRILOHA stays in the column list, since the removal above needs a name,
        // and clearing both parameters erases the stored attachment together with its name.
        if (nazev.isEmpty()) {
            q.ParamByName(QStringLiteral("PRILOHA")).Clear();
            q.ParamByName(QStringLiteral("PRILOHA_NAZEV_SOUBORU")).Clear();
        } else {
            q.ParamByName(QStringLiteral("PRILOHA_NAZEV_SOUBORU")).SetAsString(nazev);
            // Without content, PRILOHA is not in the statement, so it is not bound.
            if (obsah) {
                QFile soubor(pSouborPrilohy);
                // A file that cannot be opened throws before either row is written, and the catch
                // below shows it.
                if (!soubor.open(QIODevice::ReadOnly))
                    throw Exception(QStringLiteral("Soubor '%1' nelze přečíst.").arg(pSouborPrilohy));
                q.ParamByName(QStringLiteral("PRILOHA")).SetAsBytes(soubor.readAll());
            }
        }
        // The first row is written before the second, but neither is committed until both have
        // run.
        q.ExecQuery();

        QStringList sloupce2{"ID_SUB", "ROK"};
        for (const Sloupec2& s : kTab2)
            sloupce2 << L(s.nazev);
        TFIBQuery q2;
        PripravRadek(q2, pDB, GetNazevTab2(), sloupce2, pIdSub, pRok);
        for (const Sloupec2& s : kTab2)
            q2.ParamByName(L(s.nazev)).SetAsDouble(pParams.Tab2.*s.pole);
        q2.ExecQuery();
        // A retaining commit keeps the default transaction open for its other users.
        tr->CommitRetaining();
    } catch (const Exception& e) {
        // An Exception from either row lands here; it is shown, and both rows are rolled back
        // together.
        ShowWarning(QStringLiteral("Chyba při ukládání parametrů skládky.\r\n") + e.Message());
        if (tr && tr->Active())
            tr->RollbackRetaining();
    }
}

bool TSkladky::VykopirovaniPrilohyZDB(TFIBDatabase* pDB, qint64 pIdSub, int pRok, QString& pFilePath) const
{
    // Cleared first, so every false return leaves an empty path.
    pFilePath.clear();
    if (!pDB)
        return false;
    try {
        TDASqlQry dotaz(pDB,
                        QStringLiteral("select PRILOHA_NAZEV_SOUBORU, PRILOHA from %1 where ID_SUB = :pIdSub and ROK = :pRok")
                            .arg(GetNazevTab1()),
                        nullptr, {{QStringLiteral("pIdSub"), pIdSub}, {QStringLiteral("pRok"), pRok}});
        TFIBQuery* q = dotaz.Qry();
        if (q->Eof())
            return false;
        // The stored name came from a report: only a plain name, never a way out of the folder.
        const QString ulozeny = q->FieldByName(QStringLiteral("PRILOHA_NAZEV_SOUBORU")).AsString().trimmed();
        const QString nazev = ulozeny.isEmpty() ? QStringLiteral("priloha") : SafeFileName(ulozeny);
        TDATemp slozka(QStringLiteral("Vul/SkladkaPriloha"), true);
        // The file outlives slozka, so the caller can open the returned path.
        slozka.SetDontDeleteFilesAfterDestroy(true);
        const QString soubor = slozka.TempMainDir() + nazev;
        p_SaveToFile(soubor, q->FieldByName(QStringLiteral("PRILOHA")));
        // Success is judged by the file existing after the write.
        if (!QFileInfo::exists(soubor))
            return false;
        pFilePath = soubor;
        return true;
    } catch (const Exception& e) {
        ShowWarning(QStringLiteral("Chyba při ukládání přílohy.\r\n") + e.Message());
        return false;
    }
}
