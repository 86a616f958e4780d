// TDS2012: what the forms' exports from a family database share: the subject range and its
// SQL condition, the host's preparation of the waste rows, the working waste row, the
// register of exported partners and the partner elements written from it, waste names and
// categories, value conversions, the export file's name, the user agent and the version.
#include "ds2012/module/uDS2012.h"

#include "core/db/DAdata.h"
#include "core/util/DAText.h"
#include "core/util/DAVersion.h"
#include "ds2012/bindings/F_ODP_common_2022_12.h"
#include "ds2012/module/DS2012Agent.h"
#include "ds2012/module/uDAKodyNakl.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "ds2012/module/uDSCiselniky.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBMeta.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/xml/XmlDocument.h"
#include "ds2012/bindings/common_2022_1.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

namespace {

// Placeholder for the table alias in the SQL templates below. GetRozsahSubjektuSql either replaces
// it with the caller's prefix or removes it together with its dot.
const QString kPrefix = QStringLiteral("_prefix_");

// True only for these two exact codes. A code with spaces or other text around it does not match.
// InitData reads the vehicle kind, the vehicle count and the brand as the specification only when
// this is true.
bool JeVrak(const QString& pKod)
{
    return pKod == QLatin1String("160104") || pKod == QLatin1String("160106");
}

// Gives a space, not a null character, for an empty text. This keeps Kategorie and vrakDruh on the
// same blank value that Vymaz sets.
QChar PrvniZnak(const TFIBXSQLVAR& pPole)
{
    const QString t = pPole.AsString();
    return t.isEmpty() ? QLatin1Char(' ') : t.at(0);
}

// Reads the field's text by column name and gives an empty string when the query has no such
// column. This lets an optional column be read from queries that do not select it.
QString PoleText(TFIBQuery* q, const char* pNazev)
{
    const int i = q->FieldIndex(QString::fromLatin1(pNazev));
    return i < 0 ? QString() : q->Fields(i).AsString();
}

} // namespace

// ---- subject range -----------------------------------------------------------------------

QString TDS2012::GetRozsahSubjektuSql(TDS2012OmezeniSubjektu pRozsahSubjektu, qint64 pIdSub, const QString& pUserName,
                                      const QString& pPrefix)
{
    // The condition goes to the host as text: the login's apostrophes are doubled.
    const QString uziv = DoubleQuotes(pUserName);
    // The ID goes into the text as a plain number. Only the login is quoted.
    const QString id = QString::number(pIdSub);
    QString sql;
    // Both "all subjects" ranges give every positive ID. A range value that no case lists leaves
    // sql empty.
    switch (pRozsahSubjektu) {
    case osVsechnySubjekty:
    case osZaPcSamostatne:
        sql = QStringLiteral("_prefix_.ID_SUB > 0");
        break;
    case osAktualneNastaveny:
        sql = QStringLiteral("_prefix_.ID_SUB = %1").arg(id);
        break;
    case osOznaceneSeSloucenim:
        // Selects the subjects this login has marked in SUB_VYBER. With the ODP prefix, it also
        // drops rows whose partner (ID_SUBP) is another marked subject. Such rows are kept when
        // the partner is the row's own subject or the handling code is BN30.
        sql = QStringLiteral("(_prefix_.ID_SUB in (select ID_SUB from SUB_VYBER where (UZIV = '%1')))").arg(uziv);
        // This comparison is case-sensitive, unlike the one in the unit case below. A prefix of
        // "odp" therefore gets no partner clause here.
        if (pPrefix == QLatin1String("ODP"))
            sql += QStringLiteral("\r\nAND ((not(_prefix_.ID_SUBP in(select VYBP.ID_SUB from SUB_VYBER VYBP where "
                                  "(VYBP.UZIV='%1')))) OR (_prefix_.ID_SUB = _prefix_.ID_SUBP) OR "
                                  "(_prefix_.KOD_NAKL = 'BN30') )")
                       .arg(uziv);
        break;
    case osOznaceneSamostatne:
        sql = QStringLiteral("_prefix_.ID_SUB IN (SELECT SUBROZOZN.ID_SUB FROM SUB_VYBER SUBROZOZN WHERE "
                             "(SUBROZOZN.UZIV = '%1'))")
                  .arg(uziv);
        break;
    case osZaProvozniCelek:
        // In this range pIdSub is the unit's group ID (ID_SKUP), and the members come from
        // SUB_SKUP_PROPOJ. With the ODP prefix, rows whose partner is another member of the same
        // group are left out, unless the partner is the row's own subject.
        sql = QStringLiteral("_prefix_.ID_SUB in (select ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = %1)").arg(id);
        if (pPrefix.compare(QLatin1String("ODP"), Qt::CaseInsensitive) == 0)
            sql += QStringLiteral("\r\nAND ((not(_prefix_.ID_SUBP in(select ID_SUB from SUB_SKUP_PROPOJ where "
                                  "ID_SKUP = %1))) OR (_prefix_.ID_SUB = _prefix_.ID_SUBP))")
                       .arg(id);
        break;
    }
    // Example: with an empty prefix, "_prefix_.ID_SUB > 0" becomes "ID_SUB > 0". With "ODP" it
    // becomes "ODP.ID_SUB > 0". Both replacements ignore case.
    if (pPrefix.isEmpty())
        ReplaceAllIgnoreCase(sql, kPrefix + QLatin1Char('.'), QString());
    else
        ReplaceAllIgnoreCase(sql, kPrefix, pPrefix);
    return sql;
}

void TDS2012::PripravOdpadyProExport(int pRok, bool pRozpocitatVraky, qint64 pIdSub)
{
    // The host receives a merge ID only for the two merging ranges. It receives a reporter ID only
    // for the current subject or the merged selection. In every other case the value is 0.
    const bool slouceni = FRozsahSubjektu == osOznaceneSeSloucenim || FRozsahSubjektu == osZaProvozniCelek;
    const qint64 idSlouceni = slouceni ? pIdSub : 0;
    const qint64 idOhlasovatele =
        FRozsahSubjektu == osAktualneNastaveny || FRozsahSubjektu == osOznaceneSeSloucenim ? pIdSub : 0;
    // The condition is built with the ODP prefix, so the partner exclusions of the merging ranges
    // apply to the waste rows the host prepares.
    const QString podminka =
        GetRozsahSubjektuSql(FRozsahSubjektu, pIdSub, FdbSession.userLogin, QStringLiteral("ODP"));
    // Without a host callback nothing is prepared, and the table name stays as it was.
    if (!FOnPripravOdpady)
        return;
    // Cleared before the call so that only a name the host sets in this call remains. If the host
    // sets none, PocetPripravenychOdpadu gives 0 and PripravenaTabulkaSql throws.
    FTabulkaPripravyOdpadu.clear();
    // The merge flag, merge ID, reporter ID and unit flag come from the values derived above. The
    // remaining flags are passed as fixed values.
    FOnPripravOdpady(FDb, pRok, podminka, FdbSession.userLogin, pRozpocitatVraky, true,
                     FRozsahSubjektu == osOznaceneSeSloucenim || FRozsahSubjektu == osZaProvozniCelek, idSlouceni,
                     idOhlasovatele, FRozsahSubjektu == osZaProvozniCelek, true, FTabulkaPripravyOdpadu,
                     FExportProTisk, false);
}

// With no prepared table the count is 0, and the database is not queried.
qint64 TDS2012::PocetPripravenychOdpadu()
{
    // An empty name means the host prepared nothing. Counting it would build invalid SQL.
    if (FTabulkaPripravyOdpadu.isEmpty())
        return 0;
    // The name comes from the host: quoted, it can only ever name a table.
    return DA_SqlGetInt64(QStringLiteral("select count(*) from %1").arg(FIBMeta::QuoteIdentifier(FTabulkaPripravyOdpadu)),
                          DatabazeProDotaz(), nullptr, 0);
}

// Tries the host's name as given and then upper-cased, because Firebird stores unquoted
// identifiers in upper case. It returns the quoted form of the first name that exists as a table.
QString TDS2012::PripravenaTabulkaSql()
{
    TFIBDatabase* db = DatabazeProDotaz();
    // The two candidates may be equal. The second lookup then only repeats the first.
    for (const QString& nazev : {FTabulkaPripravyOdpadu, FTabulkaPripravyOdpadu.toUpper()})
        try {
            // Blank names are skipped. An error from the metadata lookup is swallowed, so the next
            // candidate is still tried.
            if (!nazev.trimmed().isEmpty() && FIBMeta::TableExists(db, nazev, db->DefaultTransaction()))
                return FIBMeta::QuoteIdentifier(nazev);
        } catch (const Exception&) {
            // A name no table can have (too long for one) names no table.
        }
    // Reached only when neither spelling names an existing table. The message quotes the name as
    // the host gave it.
    throw Exception(QStringLiteral("Tabulka připravených odpadů '%1' v databázi není!").arg(FTabulkaPripravyOdpadu));
}

// ---- the working waste row -----------------------------------------------------------------

TOdpadyPracovni::TOdpadyPracovni(int pRokHlaseni) : FRokHlaseni(pRokHlaseni)
{
    // A new row starts from the same empty state that each InitData restores.
    Vymaz();
}

void TOdpadyPracovni::Vymaz()
{
    // The evident and the partner records are both reset to their defaults.
    for (TOdpadyPracovniSubjekt* s : {&Evident, &Partner})
        *s = TOdpadyPracovniSubjekt();
    Datum = QDate();
    KodOdpadu.clear();
    Nazev.clear();
    Upresneni.clear();
    KodNakladani.clear();
    Osvedceni.clear();
    Elektroskupina.clear();
    // A space, not a null character, stands for "no category" and "no vehicle kind".
    Kategorie = QLatin1Char(' ');
    vrakDruh = QLatin1Char(' ');
    vrakPocet = 0;
    ZVraku = false;
    MnozstviPlus = MnozstviMinus = 0;
}

void TOdpadyPracovni::InitData(TFIBQuery* q)
{
    // Cleared first so that fields that are null or skipped in this row do not carry values over
    // from the previous row.
    Vymaz();
    const auto f = [q](const char* nazev) { return q->FieldByName(QString::fromLatin1(nazev)); };
    // Only the first character of the partner type is used. A null or empty type leaves the
    // default from Vymaz.
    if (!f("PAR_TYP").IsNull() && !f("PAR_TYP").AsString().isEmpty())
        Partner.Typ = f("PAR_TYP").AsString().at(0);
    // For type O, the ICO, ZUJ and operation fields all take the PAR_ZUJ value. GetFiltrSubjektu
    // then finds this partner by ZUJ alone, as type B.
    if (Partner.Typ == QLatin1Char('O')) {
        Partner.Ico = Partner.Zuj = Partner.Provoz = f("PAR_ZUJ").AsString();
    } else {
        Partner.Ico = f("PAR_ICO").AsString();
        Partner.Zuj = f("PAR_ZUJ").AsString();
        Partner.Provoz = f("PAR_PROVOZ").AsString();
    }
    Partner.Icz = f("PAR_ICZ").AsString();
    Partner.Icp = f("PAR_ICP").AsString();
    Partner.InterniIcp = f("PAR_INTERNI_ICP").AsString();
    Partner.Ics = f("PAR_ICS").AsString();
    Partner.Icob = f("PAR_ICOB").AsString();
    Partner.Stat = f("PAR_STAT").AsString();
    Partner.Ident = f("PAR_IDENT").AsString();
    KodOdpadu = f("KOD_ODP").AsString();
    // The category keeps only its first letter, or a space when the text is empty.
    if (!f("O_KTG").IsNull())
        Kategorie = PrvniZnak(f("O_KTG"));
    Nazev = f("NAZEV").AsString();
    // Vehicle kind and count are read only for the two vehicle codes. A null VRAK_KUS gives 0. The
    // count is rounded half away from zero, so 2.5 becomes 3 and 2.4 becomes 2.
    if (JeVrak(KodOdpadu)) {
        if (!f("VRAK_DRUH").IsNull())
            vrakDruh = PrvniZnak(f("VRAK_DRUH"));
        vrakPocet = f("VRAK_KUS").IsNull() ? 0 : qint64(std::llround(f("VRAK_KUS").AsDouble()));
    }
    // The specification comes from the brand for a vehicle code whose kind is not O, when the
    // query has a VRAKZNACKA column. Otherwise, for a six-character code ending in "99", it comes
    // from UPRES. Any other code has no specification.
    if (JeVrak(KodOdpadu) && vrakDruh != QLatin1Char('O') && q->FieldIndex(QStringLiteral("VRAKZNACKA")) >= 0)
        Upresneni = PoleText(q, "VRAKZNACKA");
    else if (KodOdpadu.size() == 6 && KodOdpadu.mid(4, 2) == QLatin1String("99"))
        Upresneni = f("UPRES").AsString();
    KodNakladani = f("KOD_NAKL").AsString();
    // Any non-zero value counts as true; null counts as false.
    ZVraku = !f("ZVRAKU").IsNull() && f("ZVRAKU").AsInt64() != 0;
    // Null quantities become 0.
    MnozstviPlus = f("MN_P").IsNull() ? 0 : f("MN_P").AsDouble();
    MnozstviMinus = f("MN_M").IsNull() ? 0 : f("MN_M").AsDouble();
    Osvedceni = f("OSVED").AsString();
    // For years after 2018 the whole group text is kept. For 2018 and earlier only its first
    // character is kept, so "4a" becomes "4".
    if (!f("ELEKTROSKUP").IsNull()) {
        const QString skupina = f("ELEKTROSKUP").AsString();
        Elektroskupina = FRokHlaseni > 2018 ? skupina : skupina.left(1);
    }
}

// ---- partners ------------------------------------------------------------------------------

bool TDS2012::ExportovatPartnera(const TOdpadyPracovniSubjekt& P, const TOdpadyPracovniSubjekt& E,
                                 const QString& pKodNakl)
{
    // For an operating-unit export, the handling code alone decides whether a partner is written.
    // Otherwise a partner is written whenever it differs from the evident subject in IČO (through
    // SameIco), ZUJ, operation, type, state or identifier.
    if (FRozsahSubjektu == osZaProvozniCelek)
        return FKodyNakl->KodVyzadujePartnera(pKodNakl);
    return !SameIco(P.Ico, E.Ico) || P.Zuj != E.Zuj || P.Provoz != E.Provoz || P.Typ != E.Typ || P.Stat != E.Stat ||
           P.Ident != E.Ident;
}

// Finds or registers the partner in the export's register and returns its index. The result is
// false only when there is no register table, and the index is then left untouched.
bool TDS2012::GetFiltrSubjektu(const TOdpadyPracovniSubjekt& P, qint64& pPartnerIndex)
{
    TDS2012MemTable* tab = FTabPartnerIdxExp.get();
    if (!tab)
        return false;
    // The filter is cleared so that Locate searches every row.
    tab->SetFiltered(false);
    const QString typ = P.Typ;
    // Looked up by values, not by a filter text: names and codes may hold apostrophes.
    bool nalezen = false;
    // Lookup keys by type: X by identifier and ZUJ; B and O both as B by ZUJ, so there is one
    // citizens' entry per municipality; Z by state; any other type by numeric IČO, ZUJ and
    // operation.
    if (typ == QLatin1String("X"))
        nalezen = tab->Locate(QStringLiteral("typSub;identBezIc;nuts5"), QVariantList{typ, P.Ident, P.Zuj});
    else if (typ == QLatin1String("B") || typ == QLatin1String("O"))
        nalezen = tab->Locate(QStringLiteral("typSub;nuts5"), QVariantList{QStringLiteral("B"), P.Zuj});
    else if (typ == QLatin1String("Z"))
        nalezen = tab->Locate(QStringLiteral("typSub;kodStat"), QVariantList{typ, P.Stat});
    else {
        // An IČO that is not a number finds nothing, so a new row is appended instead of the call
        // failing.
        bool ok = false;
        const qint64 ico = P.Ico.trimmed().toLongLong(&ok);
        nalezen = ok && tab->Locate(QStringLiteral("typSub;ico;nuts5;kodPro"), QVariantList{typ, ico, P.Zuj, P.Provoz});
    }
    if (nalezen) {
        pPartnerIndex = tab->FieldByName(QStringLiteral("partnerIndex"))->AsLargeInt();
        return true;
    }
    // Incremented before use, so after ZacniExport resets the generator the first partner gets
    // index 1.
    ++FPartnerIdxGenerator;
    tab->Append();
    const auto nastav = [tab](const char* pole, const QString& hodnota) {
        tab->FieldByName(QString::fromLatin1(pole))->SetAsString(hodnota);
    };
    tab->FieldByName(QStringLiteral("partnerIndex"))->SetAsLargeInt(FPartnerIdxGenerator);
    // Stored as B to match the lookup key for type O above.
    nastav("typSub", typ == QLatin1String("O") ? QStringLiteral("B") : typ);
    nastav("ico", P.Ico.trimmed());
    nastav("nuts5", P.Zuj);
    nastav("kodPro", P.Provoz);
    nastav("kodStat", P.Stat);
    nastav("identBezIc", P.Ident);
    nastav("ICZ", P.Icz);
    nastav("ICP", P.Icp);
    nastav("ICS", P.Ics);
    nastav("ICOB", P.Icob);
    nastav("interni_ICP", P.InterniIcp);
    // Posted at once so that the next Locate, for the next waste row, finds this partner.
    tab->Post();
    pPartnerIndex = FPartnerIdxGenerator;
    return true;
}

// Writes one partner element per register row, in table order, through the form's
// PridejPartneraDoXml. Without a register it does nothing.
void TDS2012::ExportujPartnery()
{
    TDS2012MemTable* tab = FTabPartnerIdxExp.get();
    if (!tab)
        return;
    tab->SetFiltered(false);
    // GetXsdPartnerZTabulky reads the row the loop stands on, so the cursor must not move inside
    // the loop body.
    for (tab->First(); !tab->Eof(); tab->Next()) {
        TDS2012XsdPartner partner;
        GetXsdPartnerZTabulky(partner);
        PridejPartneraDoXml(partner);
    }
}

// Only the first matching row is used. With no row, S keeps what the caller put into it.
void TDS2012::DoplnZeSubjektu(const QString& pPodminka, const TDASqlParams& pParams, TSubjekt& S)
{
    TDASqlQry dotaz(DatabazeProDotaz(), QStringLiteral("select * from subjekt where ") + pPodminka,
                    FDb->DefaultTransaction(), pParams);
    TFIBQuery* q = dotaz.Qry();
    if (q->Eof())
        return;
    const auto t = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n)).AsString(); };
    // Null integer columns become 0.
    const auto i = [q](const char* n) {
        const TFIBXSQLVAR v = q->FieldByName(QString::fromLatin1(n));
        return v.IsNull() ? qint64(0) : v.AsInt64();
    };
    S.uIdSub = i("ID_SUB");
    S.uIdSubSid = i("ID_SUBSID");
    S.uIdSubNad = i("ID_SUBNAD");
    S.uKodPro = t("KOD_PRO");
    S.uTypSub = t("TYPSUB");
    S.uPozn = t("POZN");
    S.uNazev1 = t("NAZEV1");
    S.uNazev2 = t("NAZEV2");
    S.uPrijmeni = t("PRIJMENI");
    S.uJmeno = t("JMENO");
    S.uTitulP = t("TITULP");
    S.uTitulZ = t("TITULZ");
    S.uDIC = t("DIC");
    S.uObcanka = t("OBCANKA");
    S.uUlice = t("ULICE");
    S.uObec = t("OBEC");
    S.uPSC = t("PSC");
    S.uNUTS2 = t("NUTS2");
    S.uNUTS3 = t("NUTS3");
    S.uNUTS4 = t("NUTS4");
    S.uNUTS5 = t("NUTS5");
    S.uKodStat = t("KOD_STAT");
    // The IČO is narrowed to int.
    S.uICO = int(i("ICO"));
    S.uKodOkec = t("KOD_OKEC");
    S.uRC1 = t("RC1");
    S.uRC2 = t("RC2");
    S.uZmenil = t("ZMENIL");
    S.uDatum = q->FieldByName(QStringLiteral("DAT_ZMEN")).AsDateTime();
    S.uDatumNarozeni = q->FieldByName(QStringLiteral("DATNAROZ")).AsDateTime();
    S.uIdentifikator = t("IDENTBEZIC");
    S.uZnak = t("ZNAK");
    S.uTypZar = t("TYPZAR");
    S.uOznEvid = t("OZNEVID");
}

namespace {

// Fills the municipality branch (pObec) or the subject branch from an operating unit. The IČ is
// padded to eight digits, so 12345 becomes "00012345". The unit's ICZ goes into the Icz field when
// IsValidIcz accepts it, and into the Icp field otherwise.
void JednotkaDoPartnera(TDS2012& pModul, const TProvozniCelek& pc, bool pObec, TDS2012XsdPartner& P)
{
    const QString ic = PadLeft(QLatin1Char('0'), QString::number(pc.ICO), 8);
    const bool icz = IsValidIcz(pc.ICZ);
    // The unit's street is parsed in ICZ mode (true) whatever its ICZ is.
    const TDS2012Ulice u = TDS2012::ParserUlice(pc.ULICE, true);
    TDS2012XsdAdresaCr adresa;
    pModul.GetAdresaCrFromAdresaNonIszr(adresa, pc.ZUJ, u.UliceKomplet, u.Ulice, u.CisloPopisne, u.CisloOrientacni,
                                        pc.OBEC, pc.PSC);
    if (pObec) {
        P.Obec = true;
        P.obec_Ic = ic;
        P.obec_Nazev = pc.NAZEV;
        (icz ? P.obec_Icz : P.obec_Icp) = pc.ICZ;
        P.obec_AdresaCr = adresa;
    } else {
        P.subj = true;
        P.subj_Ic = ic;
        P.subj_Nazev = pc.NAZEV;
        (icz ? P.subj_Icz : P.subj_Icp) = pc.ICZ;
        P.subj_AdresaCr = adresa;
    }
}

} // namespace

// Expects a register table on a current row. ExportujPartnery checks the table before it calls
// this.
void TDS2012::GetXsdPartnerZTabulky(TDS2012XsdPartner& Partner)
{
    TDS2012MemTable* tab = FTabPartnerIdxExp.get();
    const auto t = [tab](const char* n) { return tab->FieldByName(QString::fromLatin1(n))->AsString(); };
    // Clears all branch flags, so exactly the branch set below is written by SetXmlPartner.
    Partner.Init();
    Partner.partnerIndex = tab->FieldByName(QStringLiteral("partnerIndex"))->AsLargeInt();
    const int ico = int(tab->FieldByName(QStringLiteral("ico"))->AsLargeInt());
    const QString kodPro = t("kodPro"), nuts5 = t("nuts5"), typ = t("typSub");

    // For every type but @ and #, a subject that belongs to an operating unit is written as that
    // unit. It goes into the municipality branch for type M (in any case), and nothing else from
    // the row is used.
    TProvozniCelek pc;
    if (typ != QLatin1String("@") && typ != QLatin1String("#") &&
        TDAProvozniCelky::SubjektJePrirazenPodPC(ico, kodPro, nuts5, pc)) {
        JednotkaDoPartnera(*this, pc, typ.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0, Partner);
        return;
    }
    TSubjekt S;
    S.Clear();
    S.uTypSub = typ;
    // The IČO is set only when the column has text. Otherwise it keeps the value from Clear.
    if (!t("ico").isEmpty())
        S.uICO = ico;
    S.uNUTS5 = nuts5;
    S.uKodPro = kodPro;
    S.uKodStat = t("kodStat");
    S.uIdentifikator = t("identBezIc");
    S.uIcz = t("ICZ");
    S.uIcp = t("ICP");
    S.uIcs = t("ICS");
    S.uIcob = t("ICOB");
    S.uInterniIcp = t("interni_ICP");
    // Parses the street in ICZ mode only when sIcz is true.
    const auto adresa = [this](const TSubjekt& s, bool sIcz, TDS2012XsdAdresaCr& a) {
        const TDS2012Ulice u = ParserUlice(s.uUlice, sIcz);
        GetAdresaCrFromAdresaNonIszr(a, s.uNUTS5, u.UliceKomplet, u.Ulice, u.CisloPopisne, u.CisloOrientacni, s.uObec,
                                     s.uPSC);
    };
    // The same IČO, ZUJ and operation key serves the M branch and the default branch.
    const TDASqlParams klic{{QStringLiteral("pIco"), S.uICO},
                            {QStringLiteral("pNuts5"), S.uNUTS5},
                            {QStringLiteral("pKodPro"), S.uKodPro}};
    const QString podleIco = QStringLiteral("(ico = :pIco) and (nuts5 = :pNuts5) and (kod_pro = :pKodPro)");
    QString icz, icp, ics, icob;
    // A subject without IČ is looked up by identifier and ZUJ. The state name is set only when the
    // database has one for the code. The operation number is the ICP from UrciIczIcpNaHlaseni.
    if (typ == QLatin1String("X")) {
        Partner.subjBezIc = true;
        DoplnZeSubjektu(QStringLiteral("(identbezic = :pIdent) and (nuts5 = :pNuts5)"),
                        {{QStringLiteral("pIdent"), S.uIdentifikator}, {QStringLiteral("pNuts5"), S.uNUTS5}}, S);
        Partner.subjBezIc_StatKod = t("kodStat");
        QString nazevStatu;
        if (!Partner.subjBezIc_StatKod.isEmpty() && p_GetNazevStatu(FDb, Partner.subjBezIc_StatKod, nazevStatu))
            Partner.subjBezIc_StatNazev = nazevStatu;
        Partner.subjBezIc_Nazev = S.uNazev1;
        UrciIczIcpNaHlaseni(S, icz, icp, ics, icob, false, false);
        Partner.subjBezIc_CisloProvozu = icp;
        adresa(S, false, Partner.subjBezIc_AdresaCr);
    } else if (typ == QLatin1String("B") || typ == QLatin1String("O")) {
        Partner.obcanObce = true;
        Partner.obcanObce_Iczuj = nuts5;
        GetZujNazev(FDb, nuts5, Partner.obcanObce_ObecNazev, QString());
    } else if (typ == QLatin1String("M")) {
        Partner.Obec = true;
        DoplnZeSubjektu(podleIco, klic, S);
        Partner.jeSidlo = S.JeSidlo();
        Partner.obec_Ic = S.IcoAsString();
        Partner.obec_Nazev = S.uNazev1;
        UrciIczIcpNaHlaseni(S, Partner.obec_Icz, Partner.obec_Icp, ics, icob, false, false);
        adresa(S, !Partner.obec_Icz.isEmpty(), Partner.obec_AdresaCr);
    } else if (typ == QLatin1String("Z")) {
        Partner.zahSubj = true;
        Partner.zahSubj_StatKod = S.uKodStat;
        QString nazevStatu;
        if (p_GetNazevStatu(FDb, S.uKodStat, nazevStatu))
            Partner.zahSubj_StatNazev = nazevStatu;
    } else if (typ == QLatin1String("@") || typ == QLatin1String("#")) {
        Partner.provozniCelek = true;
        if (TDAProvozniCelky::GetPc(S.uICO, S.uKodPro, S.uNUTS5, pc, nullptr))
            JednotkaDoPartnera(*this, pc, typ == QLatin1String("#"), Partner);
        else
            (typ == QLatin1String("#") ? Partner.Obec : Partner.subj) = true;
    } else {
        Partner.subj = true;
        DoplnZeSubjektu(podleIco, klic, S);
        Partner.jeSidlo = S.JeSidlo();
        Partner.subj_Ic = PadLeft(QLatin1Char('0'), QString::number(S.uICO), 8);
        Partner.subj_Nazev = S.uNazev1;
        UrciIczIcpNaHlaseni(S, Partner.subj_Icz, Partner.subj_Icp, Partner.subj_Ics, Partner.subj_Icob, false, false);
        adresa(S, !Partner.subj_Icz.isEmpty(), Partner.subj_AdresaCr);
    }
}

namespace {

// A text that is not a number gives 0. For example, " 123456 " gives 123456 and "" gives 0.
uint ZujCislo(const QString& pZuj)
{
    bool ok = false;
    const uint zuj = pZuj.trimmed().toUInt(&ok);
    return ok ? zuj : 0;
}

// The street and its two numbers, each only when given.
template <class T>
void UliceDoXml(T* x, const QString& pUlice, const QString& pCisloPopisne, const QString& pCisloOrientacni)
{
    if (!pUlice.isEmpty())
        x->Set_Ulice(pUlice);
    if (!pCisloPopisne.isEmpty())
        x->Set_CisloPopisne(pCisloPopisne);
    if (!pCisloOrientacni.isEmpty())
        x->Set_CisloOrientacni(pCisloOrientacni);
}

// The ZUJ is always written, as 0 when it is not numeric. The municipality name and PSC are
// written only when present.
template <class T>
void AdresaDoXml(T* x, const TDS2012XsdAdresaCr& a)
{
    UliceDoXml(x, a.Ulice, a.CisloPopisne, a.CisloOrientacni);
    x->Set_Iczuj(ZujCislo(a.ZujKod));
    if (!a.Obec.isEmpty())
        x->Set_ObecNazev(a.Obec);
    if (!a.Psc.isEmpty())
        x->Set_Psc(a.Psc);
}

} // namespace

// Branch flags are tested in a fixed order: subjBezIc, obcanObce, Obec, zahSubj. The first one set
// wins, and when none is set the subject-with-IČO branch is written.
void TDS2012::SetXmlPartner(const TDS2012XsdPartner& P, F_ODP_common_2022_12::IXMLPartnerTyp* pPartner)
{
    if (P.subjBezIc) {
        auto* x = pPartner->Get_SubjektBezIc();
        // A state other than CZ writes its code and its name, which is looked up when not given.
        // An empty code or CZ in any case writes CZ with the name Česko.
        if (!P.subjBezIc_StatKod.isEmpty() && P.subjBezIc_StatKod.compare(QLatin1String("CZ"), Qt::CaseInsensitive) != 0) {
            x->Set_StatKod(P.subjBezIc_StatKod);
            QString nazev = P.subjBezIc_StatNazev;
            if (nazev.isEmpty())
                nazev = p_VratNazevStatu(P.subjBezIc_StatKod);
            x->Set_StatNazev(nazev);
        } else {
            x->Set_StatKod(QStringLiteral("CZ"));
            x->Set_StatNazev(QStringLiteral("Česko"));
        }
        x->Get_Icp()->Set_Icp(P.subjBezIc_CisloProvozu);
        x->Set_Nazev(P.subjBezIc_Nazev);
        AdresaDoXml(x, P.subjBezIc_AdresaCr);
    } else if (P.obcanObce) {
        auto* x = pPartner->Get_ObcanObce();
        x->Set_Iczuj(ZujCislo(P.obcanObce_Iczuj));
        x->Set_ObecNazev(P.obcanObce_ObecNazev);
    } else if (P.Obec) {
        auto* x = pPartner->Get_Obec();
        x->Set_Ic(P.obec_Ic);
        // ICZ is preferred. Without one, the ICP is written even when it is empty.
        if (!P.obec_Icz.isEmpty())
            x->Get_Icz()->Set_Icz(P.obec_Icz);
        else
            x->Get_Icp()->Set_Icp(P.obec_Icp);
        x->Set_Nazev(P.obec_Nazev);
        AdresaDoXml(x, P.obec_AdresaCr);
    } else if (P.zahSubj) {
        auto* x = pPartner->Get_ZahranicniSubjekt();
        x->Set_StatKod(P.zahSubj_StatKod);
        x->Set_StatNazev(P.zahSubj_StatNazev);
    } else {
        auto* x = pPartner->Get_Subjekt();
        // Padding only adds leading zeros up to eight characters, so an IČ that is already padded
        // is unchanged.
        x->Set_Ic(PadLeft(QLatin1Char('0'), P.subj_Ic, 8));
        // Priority is ICZ, then ICS, then ICOB, then ICP. The first three are upper-cased.
        if (!P.subj_Icz.isEmpty())
            x->Get_Icz()->Set_Icz(P.subj_Icz.toUpper());
        else if (!P.subj_Ics.isEmpty())
            x->Get_Ics()->Set_Ics(P.subj_Ics.toUpper());
        else if (!P.subj_Icob.isEmpty())
            x->Get_Icob()->Set_Icob(P.subj_Icob.toUpper());
        else
            x->Get_Icp()->Set_Icp(P.subj_Icp);
        x->Set_Nazev(P.subj_Nazev);
        AdresaDoXml(x, P.subj_AdresaCr);
    }
}

// ---- waste names and categories --------------------------------------------------------------

namespace {

// The catalog category for a waste code, with an empty default.
QString KategorieKatalogu(TFIBDatabase* pDb, const QString& pKod)
{
    return DA_SqlGetString(QStringLiteral("select KTG from KATALOG where KOD_ODP = :pKod"), pDb, QString(), nullptr,
                           {{QStringLiteral("pKod"), pKod}});
}

} // namespace

// Keeps the first letter of the given category. When the catalog disagrees it writes a combined
// code. For example, a category "N…" for a code whose catalog category is O gives "O_N", and "O…"
// against catalog N gives "N_O". Any other pair keeps the letter.
void TDS2012::GetKategorieProXml(const QString& pKod, const QString& pKategorie, QString& pText)
{
    pText = pKategorie.left(1);
    const QString katalog = KategorieKatalogu(DatabazeProDotaz(), pKod).trimmed();
    if (katalog.compare(QLatin1String("O"), Qt::CaseInsensitive) == 0 && pText == QLatin1String("N"))
        pText = QStringLiteral("O_N");
    else if (katalog.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0 && pText == QLatin1String("O"))
        pText = QStringLiteral("N_O");
}

// An empty code gives an empty text. The specification counts only for codes with "99" at the
// fifth and sixth characters. When no name is given it is read from the catalog, and an exception
// is thrown when the catalog has none.
void TDS2012::GetNazevOdpadu(const QString& pKod, const QString& pNazev, const QString& pUpresneni, QString& pText)
{
    pText.clear();
    if (pKod.isEmpty())
        return;
    QString upresneni;
    if (pKod.mid(4, 2) == QLatin1String("99"))
        upresneni = pUpresneni.trimmed();
    TFIBDatabase* db = DatabazeProDotaz();
    QString nazev = pNazev;
    if (nazev.isEmpty()) {
        TDASqlQry dotaz(db, QStringLiteral("select first 1 nazev from katalog where kod_odp = :KatalogoveCislo"),
                        db->DefaultTransaction(), {{QStringLiteral("KatalogoveCislo"), pKod}});
        if (dotaz.Qry()->Eof() || dotaz.Qry()->Fields(0).IsNull())
            throw Exception(QStringLiteral("Odpad s kódem %1 není v katalogu odpadů!").arg(pKod.trimmed()));
        nazev = dotaz.Qry()->Fields(0).AsString();
    }
    // Examples: name "A" with specification "B" gives "A / B". No name gives the specification
    // alone. No specification gives the name alone.
    if (nazev.isEmpty())
        pText = upresneni;
    else
        pText = upresneni.isEmpty() ? nazev : QStringLiteral("%1 / %2").arg(nazev, upresneni);
}

// True only when all of these hold: the certificate is not blank, the handling code is A00, the
// category is O, and the catalog category is N.
bool TDS2012::MaOsvedceniNO(const TOdpadyPracovni& O, bool& pPresunoutDoO)
{
    pPresunoutDoO = false;
    const bool vysledek = !O.Osvedceni.trimmed().isEmpty() &&
                          O.KodNakladani.compare(QLatin1String("A00"), Qt::CaseInsensitive) == 0 &&
                          QString(O.Kategorie).compare(QLatin1String("O"), Qt::CaseInsensitive) == 0 &&
                          KategorieKatalogu(DatabazeProDotaz(), O.KodOdpadu).trimmed().compare(
                              QLatin1String("N"), Qt::CaseInsensitive) == 0;
    if (!vysledek)
        return false;
    // pPresunoutDoO is set only for a certificate of the form "dddd/dddd/O". For example,
    // "1234/2020/O" sets it. "1234/2020/O/x" does not, because section() gives "O/x".
    // "0000/2020/O" does not either, since a value of zero fails the four-digit test.
    const QStringList casti = O.Osvedceni.split(QLatin1Char('/'));
    const auto ctyriCislice = [](const QString& t) {
        bool ok = false;
        return t.size() == 4 && t.toInt(&ok) != 0 && ok;
    };
    if (casti.size() >= 3 && ctyriCislice(casti[0]) && ctyriCislice(casti[1]))
        pPresunoutDoO = O.Osvedceni.section(QLatin1Char('/'), 2) == QLatin1String("O");
    return true;
}

// ---- value conversions -----------------------------------------------------------------------

void TDS2012::FloatToXmlText(double pValue, QString& pText)
{
    // Always six decimals with a dot: 1.5 gives "1.500000".
    pText = QString::number(pValue, 'f', 6);
}

void TDS2012::DateToXmlText(const QDate& pValue, QString& pText)
{
    // An invalid date, or one before 1900, gives an empty text.
    pText = pValue.isValid() && pValue >= QDate(1900, 1, 1) ? pValue.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Null gives pDefault. Integers are written exactly. Floats are rounded to pDecimals places when
// that is above 0 and then written with 15 significant digits, so 2.34567 with 2 gives "2.35".
// Booleans give "1" or "0", and dates give only their date part.
void TDS2012::SqlVarToXmlText(const TFIBXSQLVAR& V, const QString& pDefault, int pDecimals, QString& pText)
{
    if (V.IsNull()) {
        pText = pDefault;
        return;
    }
    switch (V.Kind()) {
    case TFIBFieldKind::SmallInt:
    case TFIBFieldKind::Integer:
    case TFIBFieldKind::BigInt:
        pText = QString::number(V.AsInt64());
        break;
    case TFIBFieldKind::Numeric:
    case TFIBFieldKind::Float: {
        double hodnota = V.AsDouble();
        if (pDecimals > 0)
            hodnota = RoundToDecimals(static_cast<unsigned char>(pDecimals), hodnota);
        pText = QString::number(hodnota, 'g', 15);
        break;
    }
    case TFIBFieldKind::Boolean:
        pText = V.AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case TFIBFieldKind::Date:
    case TFIBFieldKind::Timestamp:
        DateToXmlText(V.AsDateTime().date(), pText);
        break;
    default:
        pText = V.AsString();
        break;
    }
}

void TDS2012::SqlVarToXmlCislo(const TFIBXSQLVAR& pValue, int pDecimals, QString& pText)
{
    // A null number is written as "0".
    SqlVarToXmlText(pValue, QStringLiteral("0"), pDecimals, pText);
}

QString TDS2012::CarkaNaTecku(const QString& pText)
{
    return QString(pText).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TDS2012::TeckaNaCarku(const QString& pText)
{
    return QString(pText).replace(QLatin1Char('.'), QLatin1Char(','));
}

void TDS2012::NahradText(const QString& pText, const QString& pOld, const QString& pNew, QString& pVysledek)
{
    pVysledek = pText;
    ReplaceAllIgnoreCase(pVysledek, pOld, pNew);
}

// The second parameter is not used. A value that is blank after trimming gives pDefault.
void TDS2012::GetPovinnyUdaj(const QString& pValue, const QString&, const QString& pDefault, QString& pText)
{
    pText = pValue.trimmed();
    if (pText.isEmpty())
        pText = pDefault;
}

// ---- file, agent and version -----------------------------------------------------------------

QString TDS2012::VychoziExportniSoubor(TDS2012HlaseniType pTyp)
{
    // An unlisted report type throws. The name is "f_odp_<type>_<yyyyMMdd_hhmmss>.xml", for
    // example f_odp_prod_el_ followed by the timestamp.
    QString typ;
    switch (pTyp) {
    case hlasProd: typ = QStringLiteral("prod"); break;
    case hlasProdAv: typ = QStringLiteral("prod_av"); break;
    case hlasProdEl: typ = QStringLiteral("prod_el"); break;
    case hlasSkl: typ = QStringLiteral("skl"); break;
    case hlasZar: typ = QStringLiteral("zar"); break;
    case hlasDo: typ = QStringLiteral("do"); break;
    default: throw Exception(QStringLiteral("Není nastaven typ exportu! Nelze nastavit exportní soubor."));
    }
    // The executable's folder is not writable here: the user's documents, else home.
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents folder or it is not a directory.
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
        slozka = QDir::homePath();
    const QString cas = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    return QDir(slozka).filePath(QStringLiteral("f_odp_%1_%2.xml").arg(typ, cas));
}

void TDS2012::GetExportniSoubor(TDS2012HlaseniType pTyp)
{
    // A file name already set is kept. Only an empty one gets the default.
    if (FXmlFile.isEmpty())
        FXmlFile = VychoziExportniSoubor(pTyp);
}

void TDS2012::GetUserAgent(QString& pText)
{
    pText = QString::fromLatin1(DS2012Agent::kUserAgent);
}

void TDS2012::GetUserAgentVersion(QString& pText)
{
    // The fixed version is set first. It is replaced by the main program's product version only
    // when that file exists next to the executable and reports a non-blank version. Any exception
    // restores the fixed version.
    pText = QString::fromLatin1(DS2012Agent::kVerzeBezProgramu);
    try {
        const QString program =
            QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(DS2012Agent::kHlavniProgram));
        if (!QFileInfo::exists(program))
            return;
        TEXEVersionData data;
        GetFileVersionStrings(program, data);
        if (!data.ProductVersion.trimmed().isEmpty())
            pText = data.ProductVersion.trimmed();
    } catch (...) {
        pText = QString::fromLatin1(DS2012Agent::kVerzeBezProgramu);
    }
}

// The seat is the SUBJEKT row with this IČO and KOD_PRO '0'. The result is false when there is
// none; otherwise it is whatever p_NactiSubjekt returns.
bool TDS2012::GetIdSidlaPodleIco(int pIco, TSubjekt& Subjekt)
{
    Subjekt.Clear();
    TFIBDatabase* db = DatabazeProDotaz();
    const qint64 id = DA_SqlGetInt64(QStringLiteral("select ID_SUB from SUBJEKT where ICO = :pIco and KOD_PRO = '0' "),
                                     db, nullptr, 0, {{QStringLiteral("pIco"), pIco}});
    if (id <= 0)
        return false;
    Subjekt.uIdSub = id;
    return p_NactiSubjekt(db, Subjekt);
}

// ---- section 1, the file ---------------------------------------------------------------------

namespace {

// Same rule as ZujCislo: a non-numeric code gives 0.
uint CisloKodu(const QString& pKod)
{
    bool ok = false;
    const uint cislo = pKod.trimmed().toUInt(&ok);
    return ok ? cislo : 0;
}

} // namespace

// Fills the section-1 data from either an operating unit (unit range) or a subject and its seat.
// Both paths then fill the shared contact data from the parameters P.
void TDS2012::NactiSekci1Exportu(qint64 pIdSub, bool pHlaseniVraky, bool pHlaseniElektro,
                                 const QString& pSidloNenalezeno, TDS2012Sekce1Export& S)
{
    // Starts from an empty record, so fields one path does not set stay at their defaults.
    S = TDS2012Sekce1Export();
    S.DoplneneCislo = FDoplneneHlaseniCislo;
    S.Rok = RokHlaseni();
    const auto adresa = [this](const QString& pZuj, const QString& pObec, const QString& pPsc, const QString& pUlice,
                               bool pSIcz, TDS2012AdresaExport& A) {
        A.ZujKod = CisloKodu(pZuj);
        GetZujNazev(FDb, pZuj, A.ZujNazev, pObec);
        A.Psc = pPsc;
        const TDS2012Ulice u = ParserUlice(pUlice, pSIcz);
        A.Ulice = u.Ulice;
        A.CisloPopisne = u.CisloPopisne;
        A.CisloOrientacni = u.CisloOrientacni;
    };
    const auto ic = [](int pIco) { return PadLeft(QLatin1Char('0'), QString::number(pIco), 8); };
    TDS2012SubParams P;
    // The reporter by its type (the seat's, or the unit's): a foreign person (pCizi: only a
    // subject can be one), without IČO, a natural person in business by the parameters, else
    // a legal person; the names of a natural person from pJmena.
    const auto osoba = [&](const QString& pTyp, bool pCizi, const TDS2012SubParams& pJmena, const TSubjekt& pSidlo) {
        S.Nazev = pSidlo.uNazev1;
        S.IdentifikacniCislo = pSidlo.uIdentifikator;
        if (pCizi && (pTyp == QLatin1String("Z") || (pTyp == QLatin1String("X") && !pSidlo.uKodStat.isEmpty()))) {
            S.Osoba = TDS2012Sekce1Export::Zahranicni;
            S.KodZeme = pSidlo.uKodStat;
            GetStatNazev(pSidlo.uKodStat, S.NazevZeme);
        } else if (pTyp == QLatin1String("X")) {
            S.Osoba = TDS2012Sekce1Export::BezIc;
        } else {
            S.Osoba = pTyp == QLatin1String("F") && P.supTypSubjektu == QLatin1String("FYZICKA_OSOBA_PODNIKAJICI")
                          ? TDS2012Sekce1Export::Fyzicka
                          : TDS2012Sekce1Export::Pravnicka;
            S.Jmeno = pJmena.supFyzickaOsobaJmeno;
            S.Prijmeni = pJmena.supFyzickaOsobaPrijmeni;
            S.Ic = ic(pSidlo.uICO);
        }
    };
    TDS2012ZujOrpKraj zujSidla, zujProvozovny;
    if (FRozsahSubjektu == osZaProvozniCelek) {
        TProvozniCelek pc;
        // Throws when the unit is missing, and also when its IČO has no seat row.
        if (!TDAProvozniCelky::GetPc(pIdSub, pc, FDb))
            throw Exception(QStringLiteral("Nebyl nalezen provozní celek s ID = %1!").arg(pIdSub));
        TSubjekt sidlo;
        if (!GetIdSidlaPodleIco(pc.ICO, sidlo))
            throw Exception(QStringLiteral("Není známé sídlo subjektu."));
        // P, read with false, is what osoba reads the business-person type from. The names come
        // from parametrySidla, read with true. Both must be loaded before osoba runs, because
        // osoba reads P by reference.
        SubParams_GetFromDb(FDb, sidlo, pc, P, false);
        TDS2012SubParams parametrySidla;
        SubParams_GetFromDb(FDb, sidlo, pc, parametrySidla, true);
        GetZujOrpKraj(sidlo.uNUTS5, zujSidla);
        GetZujOrpKraj(pc.ZUJ, zujProvozovny);
        S.Orp = uint(zujSidla.orpKodInt());
        // A unit is never treated as foreign: pCizi is false.
        osoba(pc.TYPSUB.trimmed().toUpper(), false, parametrySidla, sidlo);
        adresa(sidlo.uNUTS5, sidlo.uObec, sidlo.uPSC, sidlo.uUlice, false, S.Sidlo);
        S.Sidlo.ZapsatPsc = !sidlo.uPSC.isEmpty();
        S.Icz = pc.ICZ.trimmed();
        S.TypSub = pc.TYPSUB;
        // An ICZ of "0" means the establishment is the seat itself. Its name, address and ORP are
        // then copied from the seat.
        S.NaAdreseSidla = S.Icz.compare(QLatin1String("0"), Qt::CaseInsensitive) == 0 ||
                          StejnaAdresa(sidlo.uUlice, sidlo.uObec, sidlo.uPSC, sidlo.uNUTS5, pc.ULICE, pc.OBEC, pc.PSC,
                                       pc.ZUJ);
        if (S.Icz.compare(QLatin1String("0"), Qt::CaseInsensitive) == 0) {
            S.ProvozovnaNazev = sidlo.uNazev1;
            S.Provozovna = S.Sidlo;
            S.ProvozovnaOrp = S.Orp;
        } else {
            S.ProvozovnaNazev = pc.NAZEV;
            adresa(pc.ZUJ, pc.OBEC, pc.PSC, pc.ULICE, true, S.Provozovna);
            S.Provozovna.ZapsatPsc = !pc.PSC.isEmpty();
            S.ProvozovnaOrp = uint(zujProvozovny.orpKodInt());
        }
        // The PID is taken from the unit's group for a unit, and from the subject ID for a
        // subject.
        GetPidHlaseni(true, S.Pid, pc.ID_SKUPINA);
        S.Evident.Ico = QString::number(pc.ICO);
        S.Evident.Zuj = pc.ZUJ;
        S.Evident.Icz = pc.ICZ.trimmed();
        // The evident type is the first character of the unit type, or a space when it is empty.
        S.Evident.Typ = pc.TYPSUB.isEmpty() ? QLatin1Char(' ') : pc.TYPSUB.at(0);
        S.Evident.Ident = pc.IDENTBEZIC;
    } else {
        TSubjekt subjekt;
        subjekt.uIdSub = pIdSub;
        if (!p_NactiSubjekt(FDb, subjekt))
            throw Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(pIdSub));
        TSubjekt sidlo;
        bool stejnaAdresa = true;
        // A subject that is its own seat is copied and counts as having the seat's address.
        // Otherwise the seat is loaded, and a missing seat throws pSidloNenalezeno with the seat
        // ID in place of %1.
        if (subjekt.uIdSub == subjekt.uIdSubSid) {
            CopySubjekt(subjekt, sidlo);
        } else {
            sidlo.uIdSub = subjekt.uIdSubSid;
            if (!p_NactiSubjekt(FDb, sidlo))
                throw Exception(pSidloNenalezeno.arg(subjekt.uIdSubSid));
            stejnaAdresa = StejnaAdresa(subjekt.uUlice, subjekt.uObec, subjekt.uPSC, subjekt.uNUTS5, sidlo.uUlice,
                                        sidlo.uObec, sidlo.uPSC, sidlo.uNUTS5);
        }
        SubParams_GetFromDb(FDb, subjekt, TProvozniCelek(), P, false);
        GetZujOrpKraj(sidlo.uNUTS5, zujSidla);
        GetZujOrpKraj(subjekt.uNUTS5, zujProvozovny);
        S.Orp = uint(zujSidla.orpKodInt());
        S.Cznace = sidlo.uKodOkec;
        osoba(sidlo.uTypSub, true, P, sidlo);
        adresa(sidlo.uNUTS5, sidlo.uObec, sidlo.uPSC, sidlo.uUlice, false, S.Sidlo);
        UrciIczIcpNaHlaseni(subjekt, S.Icz, S.Icp, S.Ics, S.Icob, pHlaseniVraky, pHlaseniElektro);
        S.ProvozovnaNazev = subjekt.uNazev1;
        // With the same address, the establishment's address is built from the seat's data.
        const TSubjekt& zdroj = stejnaAdresa ? sidlo : subjekt;
        // A vehicle or electrical report keeps the establishment's street whole; a production
        // report only for an establishment with an ICZ.
        const bool celaUlice = pHlaseniVraky || pHlaseniElektro || !S.Icz.isEmpty();
        adresa(zdroj.uNUTS5, zdroj.uObec, zdroj.uPSC, zdroj.uUlice, celaUlice, S.Provozovna);
        // Only a production report sets the PSC flags here. Vehicle and electrical reports keep
        // the defaults.
        if (!pHlaseniVraky && !pHlaseniElektro) {
            S.Sidlo.ZapsatPsc = !S.Sidlo.Psc.isEmpty();
            S.Provozovna.ZapsatPsc = !S.Provozovna.Psc.isEmpty();
        }
        S.TypSub = subjekt.uTypSub;
        S.NaAdreseSidla = stejnaAdresa;
        S.ProvozovnaOrp = uint(zujProvozovny.orpKodInt());
        GetPidHlaseni(false, S.Pid, subjekt.uIdSub);
        S.Evident.Ico = QString::number(subjekt.uICO);
        S.Evident.Zuj = subjekt.uNUTS5;
        S.Evident.Provoz = subjekt.uKodPro.trimmed();
        S.Evident.Typ = subjekt.uTypSub.isEmpty() ? QLatin1Char(' ') : subjekt.uTypSub.at(0);
        S.Evident.Stat = subjekt.uKodStat;
        S.Evident.Ident = subjekt.uIdentifikator;
    }
    S.OrpSopKod = zujProvozovny.orpKod;
    S.OrpSopText = zujProvozovny.orpNazev;
    // Contact fields are trimmed. The three phone prefixes default to 00420 when blank.
    GetPovinnyUdaj(P.supVyplnilJmeno, QString(), QString(), S.VyplnilJmeno);
    GetPovinnyUdaj(P.supVyplnilPrijmeni, QString(), QString(), S.VyplnilPrijmeni);
    GetPovinnyUdaj(P.supEmail, QString(), QString(), S.Email);
    GetPovinnyUdaj(P.supTelefon, QString(), QString(), S.Telefon);
    const QString predvolba = QStringLiteral("00420");
    GetPovinnyUdaj(P.supTelPred, QString(), predvolba, S.TelPred);
    GetPovinnyUdaj(P.supFax, QString(), QString(), S.Fax);
    GetPovinnyUdaj(P.supFaxPred, QString(), predvolba, S.FaxPred);
    GetPovinnyUdaj(P.supMobil, QString(), QString(), S.Mobil);
    GetPovinnyUdaj(P.supMobilPred, QString(), predvolba, S.MobilPred);
    // The fill-in date is always today.
    DateToXmlText(QDate::currentDate(), S.DatumVyplneni);
    S.Poznamka = P.supPoznamka;
    S.ObecKomunal = P.supObecKomunal;
}

void TDS2012::UlozDokumentExportu(const QByteArray& pXml, const QString& pSoubor)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit throws and leaves any existing file as it was.
    QSaveFile soubor(pSoubor);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(pXml) != pXml.size() || !soubor.commit())
        throw Exception(QStringLiteral("Soubor '%1' nelze uložit: %2").arg(pSoubor, soubor.errorString()));
}

void TDS2012::UrciExportniSoubor(TDS2012HlaseniType pTyp)
{
    // The object's own imported report is never written over: the export gets a name of its own.
    if (!FXmlFile.isEmpty() && !FImportovanySoubor.isEmpty() &&
        QFileInfo(FXmlFile).absoluteFilePath() == QFileInfo(FImportovanySoubor).absoluteFilePath())
        FXmlFile.clear();
    GetExportniSoubor(pTyp);
}

QString TDS2012::CisloDoXml(double pHodnota, int pDesetinna)
{
    // Rounds, writes fixed decimals, then strips trailing zeros and the dot. For example, 2.5 with
    // 3 places gives "2.500" and then "2.5"; 3 gives "3". A rounded "-0.000" strips to "-0" and is
    // written as "0".
    QString text = QString::number(RoundToDecimals(static_cast<unsigned char>(pDesetinna), pHodnota), 'f', pDesetinna);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// ---- pieces of an exported report both forms write -------------------------------------------

void TDS2012::NactiExportovanyObjekt(qint64 pIdSub, TSubjekt& pSubjekt, TProvozniCelek& pPc)
{
    // Both outputs are cleared. The unit range fills only pPc; the other ranges fill only
    // pSubjekt. Either one throws when its record is not found.
    pSubjekt.Clear();
    pPc.Init();
    if (FRozsahSubjektu == osZaProvozniCelek) {
        if (!TDAProvozniCelky::GetPc(pIdSub, pPc, FDb))
            throw Exception(QStringLiteral("Nebyl nalezen provozní celek s ID = %1!").arg(pIdSub));
        return;
    }
    pSubjekt.uIdSub = pIdSub;
    if (!p_NactiSubjekt(FDb, pSubjekt))
        throw Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(pIdSub));
}

bool TDS2012::ExportujObjekt(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                             TPripravaOdpaduProExport pOnPripravOdpady,
                             const std::function<bool(const TSubjekt&, const TProvozniCelek&)>& pExport)
{
    // The base ExportData runs before the lock is taken, and its result is not used.
    TDS2012::ExportData(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady));
    // When other work holds the lock, the export gives false without touching the database.
    const TZamekPrace zamek(StillWorking);
    if (!zamek.Volno())
        return false;
    if (!FDb)
        throw Exception(QStringLiteral("Není nastavena databáze!"));
    TSubjekt subjekt;
    TProvozniCelek pc;
    NactiExportovanyObjekt(pIdSub, subjekt, pc);
    // The form's callback receives the subject or unit loaded above, and its result is the result
    // of the export.
    return pExport(subjekt, pc);
}

void TDS2012::ZacniExport()
{
    // Must run before the first GetFiltrSubjektu of an export. It restarts partner indexes at 1
    // and empties the register. It expects the register table to exist.
    FNuloveHlaseni = false;
    FPartnerIdxGenerator = 0;
    FTabPartnerIdxExp->SetFiltered(false);
    FTabPartnerIdxExp->SetFilter(QString());
    FTabPartnerIdxExp->EmptyDataSet();
}

void TDS2012::ZapisKorenAMetaInfo(IXMLNode* pKoren, common_2022_1::IXMLMetaInfoTyp* pMeta, const QString& pFormular)
{
    QString verze, revize;
    // Version and revision feed the root attributes and the schema location
    // "<form>_<version>_<revision>.xsd".
    GetVersionRevision(verze, revize);
    pKoren->SetAttribute(QStringLiteral("version"), verze);
    pKoren->SetAttribute(QStringLiteral("revision"), revize);
    pKoren->SetAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"),
                         QStringLiteral("%1_%2_%3.xsd").arg(pFormular, verze, revize));
    pKoren->SetAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    QString text;
    GetUserAgent(text);
    pMeta->Set_User_agent(text);
    GetUserAgentVersion(text);
    pMeta->Set_User_agent_version(text);
    // The custom data repeats the form, version and revision.
    pMeta->Set_Custom_data(QStringLiteral("BREMLIX s.r.o. - datový standard %1_%2_%3").arg(pFormular, verze, revize));
}

void TDS2012::UlozExport(TXMLDocument& pDokument, TDS2012HlaseniType pTyp)
{
    // The target name never equals the imported file. FExportovanySoubor is set only after a
    // successful save, because UlozDokumentExportu throws before that line otherwise.
    UrciExportniSoubor(pTyp);
    pDokument.SetEncoding(QStringLiteral("utf-8"));
    UlozDokumentExportu(pDokument.SaveToXML(), FXmlFile);
    FExportovanySoubor = FXmlFile;
}
