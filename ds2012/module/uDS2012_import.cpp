// TDS2012: the import of a bound report file into a family database. The first half fills
// the auxiliary tables with the reporter, partners and waste rows, merges duplicate
// subjects and checks them (register, seats, ZÚJ, partners); the second half writes
// subjects and waste rows into the tables of the database kind. Every value is a bound
// parameter; new SUBJEKT and ODPEVI rows take their ids from the generators.
#include "ds2012/module/uDS2012.h"

#include "core/db/DAdata.h"
#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "core/util/uGlobalEventHandler.h"
#include "ds2012/module/DAres.h"
#include "ds2012/module/DS2012Cteni.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBMeta.h"
#include "platform/firebird/FIBQuery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Separator for both message text and SQL: the statement fragments below are joined with it into
// one statement text.
const QString kCrLf = QStringLiteral("\r\n");
// Marks rows created by this import: it goes to INFO_ZMEN of SUBJEKT and ODPEVI rows and to
// ODP_POZN of odpad rows.
const QString kInfoZmen = QStringLiteral("IMPORT_DS2012");
// Batch size of the long loops. After every kDavka rows they pump the event queue, and the subject
// insert also commits retaining.
constexpr int kDavka = 1000;

// Field accessors by Latin-1 field name, so the many column names below can stay plain C strings.
QString Txt(TDataSet* pTab, const char* pPole)
{
    return pTab->FieldByName(QString::fromLatin1(pPole))->AsString();
}

qint64 Cislo(TDataSet* pTab, const char* pPole)
{
    return pTab->FieldByName(QString::fromLatin1(pPole))->AsLargeInt();
}

void Nastav(TDataSet* pTab, const char* pPole, const QString& pHodnota)
{
    pTab->FieldByName(QString::fromLatin1(pPole))->SetAsString(pHodnota);
}

void NastavCislo(TDataSet* pTab, const char* pPole, qint64 pHodnota)
{
    pTab->FieldByName(QString::fromLatin1(pPole))->SetAsLargeInt(pHodnota);
}

// Turns filtering off and clears the expression so that Locate and First/Next walks see every row
// of the shared table, whatever filter was set on it before.
void ZrusFiltr(TDataSet* pTab)
{
    pTab->SetFiltered(false);
    pTab->SetFilter(QString());
}

// Runs of blanks as one blank, trimmed.
QString JednaMezera(const QString& pText)
{
    // Compiled once per process. \s+ also matches tabs and line breaks, so "  Nová \t ulice "
    // becomes "Nová ulice".
    static const QRegularExpression mezery(QStringLiteral("\\s+"));
    return QString(pText).replace(mezery, QStringLiteral(" ")).trimmed();
}

// Compares the characters at index 4 and 5 (the fifth and sixth) with "99". A code shorter than
// five characters gives an empty or one-character middle and so yields false.
bool DruhyZnakJe99(const QString& pKod)
{
    return pKod.mid(4, 2) == QLatin1String("99");
}

// Lets pending events, such as progress repaints, run during the long loops.
void Zpravy()
{
    QCoreApplication::processEvents();
}

// The exception text, read as UTF-8.
QString CastZpravy(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// An error whose constraint or exception tells that the firm is already in FIRMA.
bool FirmaUzExistuje(const EFIBError& e)
{
    // Names compared case-insensitively. Either the primary key or the database exception
    // E_FIR_DUPLSIDLO counts, and UlozSubjektyDoDb then skips that FIRMA row instead of failing.
    return e.ConstraintName().compare(QLatin1String("PK_FIRMA"), Qt::CaseInsensitive) == 0 ||
           e.ExceptionName().compare(QLatin1String("E_FIR_DUPLSIDLO"), Qt::CaseInsensitive) == 0;
}

// FIRMA insert for dbtVELD databases, joined with kCrLf before use. Its twelve named parameters
// match the column list, and both UlozSubjektyDoDb and VlozSubjektDoDb fill them by these names.
const QStringList kFirmaInsert = {
    QStringLiteral("INSERT INTO FIRMA ("),
    QStringLiteral("FIR_KOD,FIR_ZUJ,FIR_PRO,FIR_NAZEV,FIR_NAZEV2,FIR_TYP,FIR_ULICE,FIR_OBEC,FIR_PSC,"),
    QStringLiteral("FIR_OKEC,FIR_OSOBA,FIR_POZN)"),
    QStringLiteral("VALUES ("),
    QStringLiteral(":FIR_KOD,:FIR_ZUJ,:FIR_PRO,:FIR_NAZEV,:FIR_NAZEV2,:FIR_TYP,:FIR_ULICE,:FIR_OBEC,:FIR_PSC,"),
    QStringLiteral(":FIR_OKEC,:FIR_OSOBA,:FIR_POZN)"),
};

// The generated insert text of a table with every column; its parameters are the columns.
void PripravTransakci(TFIBDatabase* pDb)
{
    // Opens the connection if it is closed and starts the default transaction if it is inactive.
    // It throws if there is no transaction or if starting did not make it active. Callers run it
    // before creating queries bound to DefaultTransaction.
    if (!pDb->Connected())
        pDb->Open();
    TFIBTransaction* tr = pDb->DefaultTransaction();
    if (!tr)
        throw Exception(QStringLiteral("Databáze nemá nastavenu transakci!"));
    if (!tr->Active())
        tr->StartTransaction();
    if (!tr->Active())
        throw Exception(QStringLiteral("Databáze nemá zahájenu transakci!"));
}

} // namespace

// Takes only the insert text that DA_SqlDataSetSql generates for the table. A failed call or an
// empty insert is reported as a missing table. Used for SUBJEKT and ODPEVI, whose parameters are
// then named after columns such as ID_SUB or INFO_ZMEN.
QString p_InsertTabulky(TFIBDatabase* pDb, const QString& pTabulka)
{
    QString select, refresh, insert, update, del;
    if (!DA_SqlDataSetSql(pDb, pTabulka, select, refresh, insert, update, del, false) || insert.isEmpty())
        throw Exception(QStringLiteral("Tabulka %1 v databázi chybí!").arg(pTabulka));
    return insert;
}

// Key of a subject in KontrolaSidelSubjektu: the IČO padded with '0' to 8 followed by the
// establishment code padded with spaces to 12. Both parts have fixed width, so "1234" and
// "00001234" give the same key and an IČO cannot run into the code.
QString p_KlicSubjektu(const QString& pIco, const QString& pKodPro)
{
    return PadLeft(QLatin1Char('0'), pIco, 8) + PadLeft(QLatin1Char(' '), pKodPro, 12);
}

// Subject type from the RES legal form: "100" gives "O", "801" gives "M", and anything else, empty
// included, gives "F".
QString TDS2012::TypSubjektuPodleFormy(const QString& Forma)
{
    if (Forma == QLatin1String("100"))
        return QStringLiteral("O");
    if (Forma == QLatin1String("801"))
        return QStringLiteral("M");
    return QStringLiteral("F");
}

// Only the first character counts, case-insensitively: 'O' 0, 'Z' 2, 'B' 3, 'M' 4, 'X' 5. Empty
// text and any other letter, such as 'F', give 1. The number is stored as FIR_TYP and selects the
// key shape in SestavFirmaKlic.
quint8 TDS2012::GetFirTyp(const QString& pTyp)
{
    switch (pTyp.isEmpty() ? char16_t(0) : pTyp.at(0).toUpper().unicode()) {
    case u'O': return 0;
    case u'M': return 4;
    case u'Z': return 2;
    case u'B': return 3;
    case u'X': return 5;
    default: return 1;
    }
}

// Builds the code/ZÚJ/establishment triple that identifies a FIRMA row and that waste rows carry
// for evident and partner. The shape depends on the type. Type 0 uses ZÚJ, ZÚJ and ID card. Type 2
// uses state, "000000" and state. Type 3 uses ZÚJ three times. Type 5 uses state, ZÚJ and
// identifier. Others use the 8-digit IČO, ZÚJ and establishment code. Example: type "F", IČO
// "1234", ZÚJ "500011", code "" gives {"00001234", "500011", "0"}.
TDS2012FirmaKlic TDS2012::SestavFirmaKlic(const QString& pIco, const QString& pZuj, const QString& pKodPro,
                                          const QString& pTyp, const QString& pStat, const QString& pIdent,
                                          const QString& pObcanka)
{
    TDS2012FirmaKlic k;
    switch (GetFirTyp(pTyp)) {
    case 0: k = {pZuj, pZuj, pObcanka}; break;
    case 2: k = {pStat, QStringLiteral("000000"), pStat}; break;
    case 3: k = {pZuj, pZuj, pZuj}; break;
    case 5: k = {pStat, pZuj, pIdent}; break;
    default: k = {PadLeft(QLatin1Char('0'), pIco, 8), pZuj, pKodPro}; break;
    }
    // An empty third part becomes "0", the code a seat has.
    if (k.firPro.isEmpty())
        k.firPro = QStringLiteral("0");
    return k;
}

// The IČO is passed as decimal text, so IČO 0 becomes "0" and, for the default shape, "00000000".
TDS2012FirmaKlic TDS2012::GetFirmaKlic(const TSubjekt& S)
{
    return SestavFirmaKlic(QString::number(S.uICO), S.uNUTS5, S.uKodPro, S.uTypSub, S.uKodStat, S.uIdentifikator,
                           S.uObcanka);
}

// Adds a reported subject to the subject table or merges it into a row already there. Which
// columns decide a match depends on what the subject has. A match records the old-to-new partner
// index and adds no row. A matching establishment whose address differs is shown and rejected.
// Without a match, a bare seat is completed from RES, ids are assigned, names may come from RES
// and a row is appended. On success the caller's subject is replaced by the trimmed, completed
// copy. On an exception the pending row is cancelled and false is returned.
bool TDS2012::UlozSubjektDoPomocneTabulky(TDS2012Subjekt& Subjekt)
{
    TDS2012MemTable* tab = FTabSubjekty.get();
    if (!tab)
        return false;
    // Works on a copy, so on failure the caller's subject keeps its reported values.
    TSubjekt S = Subjekt.subjekt;
    S.uKodPro = S.uKodPro.trimmed();
    S.uNUTS5 = S.uNUTS5.trimmed();
    S.uKodStat = S.uKodStat.trimmed();
    S.uTypSub = S.uTypSub.trimmed();
    ZrusFiltr(tab);
    try {
        const bool cz = S.uKodStat.compare(QLatin1String("cz"), Qt::CaseInsensitive) == 0;
        bool provozovna = false;
        bool nalezen = false;
        // Only the first rule whose condition holds decides. In order: a known seat link, type B
        // without IČO, a foreign type Z, another foreign state, Czech, a non-zero establishment
        // code, and finally IČO with code. Foreign identifiers are compared by their first 12
        // characters only.
        if (S.uIdSubSid > 0) {
            nalezen = tab->Locate(QStringLiteral("idSubSid;kodPro;nuts5"),
                                  QVariantList{S.uIdSubSid, S.uKodPro, S.uNUTS5});
        } else if (S.uTypSub == QLatin1String("B") && S.uICO == 0) {
            nalezen = tab->Locate(QStringLiteral("typSub;nuts5"), QVariantList{S.uTypSub, S.uNUTS5});
        } else if (S.uTypSub == QLatin1String("Z") && !cz) {
            nalezen = tab->Locate(QStringLiteral("typSub;kodStat"), QVariantList{S.uTypSub, S.uKodStat});
        } else if (!S.uKodStat.isEmpty() && !cz) {
            nalezen = tab->Locate(QStringLiteral("typSub;kodStat;nuts5;identBezIc"),
                                  QVariantList{S.uTypSub, S.uKodStat, S.uNUTS5, S.uIdentifikator.left(12)});
        } else if (cz) {
            // The table keeps the state of Czech subjects empty, so this never merges.
            nalezen = tab->Locate(QStringLiteral("typSub;kodStat;nuts5"),
                                  QVariantList{S.uTypSub, S.uKodStat, S.uNUTS5});
        } else if (S.uKodPro != QLatin1String("0")) {
            // Only this branch checks the address. Two establishments with the same IČO, code and
            // ZÚJ but another street, town, ZÚJ or postcode are reported instead of merged.
            provozovna = true;
            nalezen = tab->Locate(QStringLiteral("ico;kodPro;nuts5"), QVariantList{S.uICO, S.uKodPro, S.uNUTS5});
        } else {
            nalezen = tab->Locate(QStringLiteral("ico;kodPro"), QVariantList{S.uICO, S.uKodPro});
        }

        if (nalezen) {
            // Case-insensitive, so "Praha" and "PRAHA" count as the same.
            const auto stejne = [&](const char* pole, const QString& hodnota) {
                return Txt(tab, pole).compare(hodnota, Qt::CaseInsensitive) == 0;
            };
            if (provozovna && !(stejne("ulice", S.uUlice) && stejne("obec", S.uObec) && stejne("nuts5", S.uNUTS5) &&
                                stejne("psc", S.uPSC))) {
                const QString radek = QStringLiteral("%1, %2, %3, ZÚJ %4. Adresa: %5, %6, %7 ");
                // The stored row's IČZ, or its IČP when the IČZ is empty.
                const QString icz = Txt(tab, "icz").isEmpty() ? Txt(tab, "icp") : Txt(tab, "icz");
                ShowInfo(QStringLiteral("V importovaných datech je nepřípustná duplicita subjektů. Jsou stejné údaje "
                                        "IČO, IČZ/IČP a ZÚJ. Jde o tyto subjekty:") +
                         kCrLf + kCrLf +
                         radek.arg(PadLeft(QLatin1Char('0'), Txt(tab, "ico"), 8), icz, Txt(tab, "nazev1"),
                                   Txt(tab, "nuts5"), Txt(tab, "ulice"), Txt(tab, "obec"), Txt(tab, "psc")) +
                         kCrLf +
                         radek.arg(S.IcoAsString(), S.IczNeboIcp(), S.uNazev1, S.uNUTS5, S.uUlice, S.uObec, S.uPSC) +
                         kCrLf + kCrLf +
                         QStringLiteral("Rozdíl může být způsoben drobností, i například mezerou v IČZ/IČP apod. "
                                        "Kontaktujte ohlašovatele, ověřte tento stav a vyžádejte opravu."));
                return false;
            }
            // Waste rows of the merged subject still point to its own partner index. The map lets
            // KontrolaPartneruOdpadu send them to the kept row's index. Only the first mapping for
            // an old index is stored.
            const qint64 novy = Cislo(tab, "partnerIndex");
            TDS2012MemTable* mapa = FTabPartnerIdxImp.get();
            if (!mapa->Locate(QStringLiteral("partnerIndexOld"), Subjekt.partnerIndex)) {
                mapa->Append();
                NastavCislo(mapa, "partnerIndexOld", Subjekt.partnerIndex);
                NastavCislo(mapa, "partnerIndexNew", novy);
                mapa->Post();
            }
            Subjekt.subjekt = S;
            return true;
        }

        // A subject with an IČO but no street, town, postcode or ZÚJ is treated as a seat to be
        // filled from RES.
        if (S.uICO > 0 && S.uUlice.isEmpty() && S.uObec.isEmpty() && S.uPSC.isEmpty() && S.uNUTS5.isEmpty()) {
            // Completed as a seat; an establishment keeps its code, name and seat link.
            const QString kodPro = S.uKodPro;
            const QString nazev = S.uNazev1;
            const qint64 idSubSid = S.uIdSubSid, idSubNad = S.uIdSubNad;
            // Cleared because DoplnPodleRes only fills subjects whose code is empty or "0". It
            // also rewrites code, ids and name, hence the values saved just above.
            S.uKodPro.clear();
            DoplnPodleRes(S);
            S.uKodPro = kodPro;
            if (!nazev.isEmpty())
                S.uNazev1 = nazev;
            if (kodPro != QLatin1String("0")) {
                S.uIdSubSid = idSubSid;
                S.uIdSubNad = idSubNad;
            }
        }
        // The report gave no id, so one comes from NoveIdSubjektu. A seat (code "0") without a
        // seat link points to itself. Later steps recognise seats by idSub == idSubSid.
        if (S.uIdSub < 1)
            S.uIdSub = NoveIdSubjektu();
        if (S.uIdSubSid < 1 && S.uKodPro == QLatin1String("0"))
            S.uIdSubSid = S.uIdSub;

        // For an establishment, or a seat when the database is dbtVUL and FSidloDoProvozu is set,
        // a RES name found for the IČO becomes nazev1. A seat's reported name then moves to
        // nazev2, while an establishment keeps its own nazev2. Example: seat reported as "Provoz
        // Sever" with RES name "Firma A" is stored as "Firma A" / "Provoz Sever".
        QString nazev1 = S.uNazev1, nazev2 = S.uNazev2;
        if (S.uICO > 0 && FDbRes) {
            const bool jeProvozovna = S.uKodPro != QLatin1String("0");
            if (jeProvozovna || (FDbType == dbtVUL && FSidloDoProvozu)) {
                TResSubjekt res;
                res.Ico = QString::number(S.uICO);
                if (ResService().NajdiSubjekt(FDbRes, res, true) && !res.Nazev.isEmpty()) {
                    if (!jeProvozovna)
                        nazev2 = S.uNazev1;
                    nazev1 = res.Nazev;
                }
            }
        }

        tab->Append();
        const bool typX = S.uTypSub == QLatin1String("X");
        NastavCislo(tab, "idSub", S.uIdSub);
        // Type X rows are always stored as their own seat with code "0", whatever the report said.
        if (typX) {
            NastavCislo(tab, "idSubSid", S.uIdSub);
            Nastav(tab, "kodPro", QStringLiteral("0"));
        } else {
            // A zero seat link is left unset. KontrolaSidelSubjektu later picks up such
            // establishments and gives them a seat.
            if (S.uIdSubSid != 0)
                NastavCislo(tab, "idSubSid", S.uIdSubSid);
            Nastav(tab, "kodPro", S.uKodPro);
        }
        Nastav(tab, "icz", S.uIcz);
        Nastav(tab, "icp", S.uIcp);
        Nastav(tab, "ics", S.uIcs);
        Nastav(tab, "icob", S.uIcob);
        Nastav(tab, "interni_icp", S.uInterniIcp);
        Nastav(tab, "typSub", S.uTypSub);
        Nastav(tab, "nazev1", nazev1);
        Nastav(tab, "nazev2", nazev2);
        Nastav(tab, "prijmeni", S.uPrijmeni);
        Nastav(tab, "jmeno", S.uJmeno);
        Nastav(tab, "ulice", S.uUlice);
        Nastav(tab, "obec", S.uObec);
        Nastav(tab, "psc", S.uPSC);
        Nastav(tab, "nuts5", S.uNUTS5);
        if (!cz)
            Nastav(tab, "kodStat", S.uKodStat);
        NastavCislo(tab, "ico", S.uICO);
        Nastav(tab, "kodOkec", S.uKodOkec);
        Nastav(tab, "pozn", S.uPozn);
        Nastav(tab, "identBezIc", S.uIdentifikator);
        NastavCislo(tab, "partnerIndex", Subjekt.partnerIndex);
        // Built from the final values of S, so it matches the evid and part keys that waste rows
        // use for this subject.
        const TDS2012FirmaKlic klic = GetFirmaKlic(S);
        Nastav(tab, "firKod", klic.firKod);
        Nastav(tab, "firZuj", klic.firZuj);
        Nastav(tab, "firPro", klic.firPro);
        tab->Post();
        Subjekt.subjekt = S;
        return true;
    } catch (const std::exception& e) {
        // Discards the row being appended so that no half-filled row stays in the table.
        tab->Cancel();
        ShowWarning(QStringLiteral("Chyba při ukládání subjektu do pomocné tabulky!") + kCrLf + CastZpravy(e));
        return false;
    }
}

// Appends one waste row keyed by the running FOdpadIdGenerator. The counter is raised before the
// try, so a failed row still uses up its number: after a failure at the third row the ids go 1, 2,
// 4. idOdp later becomes ODP_PORADI in dbtVELD databases. The evident's firm key is stored now,
// and the partner fields are filled by KontrolaPartneruOdpadu.
bool TDS2012::UlozOdpadDoPomocneTabulky(TDS2012MemTable* Table, const TDS2012Odpad& Odpad, const TSubjekt& Evident)
{
    if (!Table)
        return false;
    ++FOdpadIdGenerator;
    try {
        Table->Append();
        NastavCislo(Table, "idOdp", FOdpadIdGenerator);
        NastavCislo(Table, "idSub", Odpad.idSub);
        NastavCislo(Table, "idSubP", Odpad.idSubP);
        Nastav(Table, "kodOdp", Odpad.kodOdp);
        Nastav(Table, "ktg", Odpad.ktg);
        Nastav(Table, "kodNakl", Odpad.kodNakl);
        Table->FieldByName(QStringLiteral("mnPlus"))->SetAsFloat(Odpad.mnPlus);
        Table->FieldByName(QStringLiteral("mnMinus"))->SetAsFloat(Odpad.mnMinus);
        Nastav(Table, "upres", Odpad.upres);
        Nastav(Table, "znackaAuta", Odpad.znackaAuta);
        Nastav(Table, "vrakPocet", Odpad.vrakPocet);
        Nastav(Table, "vrakDruh", Odpad.vrakDruh);
        Nastav(Table, "elSkupina", Odpad.elSkupina);
        Nastav(Table, "osvedceni", Odpad.osvedceni);
        NastavCislo(Table, "partnerIndex", Odpad.partnerIndex);
        const TDS2012FirmaKlic klic = GetFirmaKlic(Evident);
        Nastav(Table, "evidKod", klic.firKod);
        Nastav(Table, "evidZuj", klic.firZuj);
        Nastav(Table, "evidPro", klic.firPro);
        Table->Post();
        return true;
    } catch (const std::exception& e) {
        Table->Cancel();
        ShowMessageBoxStr(QStringLiteral("Chyba při ukládání odpadu do pomocné tabulky!") + kCrLf + CastZpravy(e),
                          QStringLiteral("Upozornění"), 48);
        return false;
    }
}

// Applies only when the condition on the first line holds; otherwise every report passes. It
// compares the ORP code stored for the logged user with the report's. On a mismatch it asks the
// user, and the import stops only when ShowQuestion returns 7.
bool TDS2012::KontrolaOrpHlaseni(const TSubjekt& Subjekt)
{
    if (!(FDb && FDbType == dbtVUL && TGeh::ProgIsKav8() && TGeh::RegisterAppType(false) == 4))
        return true;
    const QString orpUzivatele = p_DbVulReadString(FDb, TGeh::UserLogin(false), TGeh::KodProg(false),
                                                   QStringLiteral("ORP"), QStringLiteral("KOD"), QString());
    const QString orpHlaseni = Subjekt.GetOrpKod(FDb);
    if (orpHlaseni == orpUzivatele)
        return true;
    return ShowQuestion(QStringLiteral("Hlášení, které importujete je určeno pro ORP %1 a nespadá do vašeho "
                                       "správního obvodu - %2.")
                            .arg(orpHlaseni, orpUzivatele) +
                        kCrLf + QStringLiteral("Přejete si pokračovat?")) != 7;
}

namespace {

// The RES connection, connected and with an active default transaction.
void OtevriRes(TFIBDatabase* pDbRes)
{
    // Throws one and the same message for a missing connection or transaction and for any failure
    // while opening, so callers see a single error text.
    const QString chyba = QStringLiteral("Chyba připojení k databázi RES!");
    if (!pDbRes || !pDbRes->DefaultTransaction())
        throw Exception(chyba);
    try {
        if (!pDbRes->Connected())
            pDbRes->Open();
        if (!pDbRes->DefaultTransaction()->Active())
            pDbRes->DefaultTransaction()->StartTransaction();
    } catch (const std::exception&) {
        throw Exception(chyba);
    }
}

// Overwrites the current row's name, address, ZÚJ and OKEC with RES data, sets code "0", empties
// the state and marks the remark. The row must already be in Edit or Append state, and the caller
// posts it. Ids, IČO and the firm key columns are left untouched.
void ResDoTabulky(TDataSet* tab, const TResSubjekt& res, const QString& pTyp)
{
    Nastav(tab, "kodPro", QStringLiteral("0"));
    Nastav(tab, "typSub", pTyp);
    Nastav(tab, "nazev1", res.Nazev);
    Nastav(tab, "nazev2", res.Nazev2);
    Nastav(tab, "ulice", res.Ulice);
    Nastav(tab, "obec", res.Obec);
    Nastav(tab, "psc", res.Psc);
    Nastav(tab, "nuts5", res.Zuj);
    Nastav(tab, "kodOkec", res.Okec);
    Nastav(tab, "kodStat", QString());
    Nastav(tab, "pozn", QStringLiteral("doplněno podle RES"));
}

} // namespace

// The IČO must parse, after trimming, as a positive integer; otherwise this throws, and
// DoplnPodleRes catches that. The lookup uses the 8-digit zero-padded IČO: " 1234 " becomes
// "00001234". A hit needs a row with non-null ICO. The result is reset before it is filled, and
// the query is closed either way.
bool TDS2012::NajdiVRes(const QString& Ico, TFIBQuery* Query, TResSubjekt& ResSubjekt)
{
    bool ok = false;
    const qint64 ico = Ico.trimmed().toLongLong(&ok);
    if (!ok || ico <= 0)
        throw Exception(QStringLiteral("Subjekt s IČO %1 nenalezen v RES!").arg(Ico));
    Query->Close();
    Query->SetSQL(QStringLiteral("select first 1 * from res where ico = :pico"));
    Query->ParamByName(QStringLiteral("pIco")).SetAsString(PadLeft(QLatin1Char('0'), QString::number(ico), 8));
    Query->ExecQuery();
    const bool nalezen = !Query->Eof() && !Query->FieldByName(QStringLiteral("ICO")).IsNull();
    if (nalezen) {
        ResSubjekt = TResSubjekt();
        ResSubjekt.Ico = Query->FieldByName(QStringLiteral("ICO")).AsString();
        ResSubjekt.Nazev = Query->FieldByName(QStringLiteral("NAZEV")).AsString();
        ResSubjekt.Ulice = Query->FieldByName(QStringLiteral("ULICE")).AsString();
        ResSubjekt.Obec = Query->FieldByName(QStringLiteral("OBEC")).AsString();
        ResSubjekt.Psc = Query->FieldByName(QStringLiteral("PSC")).AsString();
        ResSubjekt.Zuj = Query->FieldByName(QStringLiteral("ZUJ")).AsString();
        ResSubjekt.Okec = Query->FieldByName(QStringLiteral("OKEC6A")).AsString();
        ResSubjekt.Forma = Query->FieldByName(QStringLiteral("FORMA")).AsString();
        ResSubjekt.KodPro = QStringLiteral("0");
    }
    Query->Close();
    return nalezen;
}

// Builds a temporary query on FDbRes and its default transaction; with FDbRes null no transaction
// is set.
bool TDS2012::NajdiVRes(const QString& Ico, TResSubjekt& ResSubjekt)
{
    TFIBQuery qry;
    qry.SetDatabase(FDbRes);
    if (FDbRes)
        qry.SetTransaction(FDbRes->DefaultTransaction());
    return NajdiVRes(Ico, &qry, ResSubjekt);
}

// Returns false when there is no table or RES is unavailable. Otherwise it opens RES, collects the
// seats (code empty or "0"), and overwrites each seat with a non-zero IČO found in RES with the
// RES data and the type derived from its legal form. Progress moves per seat, and every kDavka
// seats events are pumped (seat 1000, 2000, …).
bool TDS2012::KontrolaSubjektuPodleRes()
{
    TDS2012MemTable* tab = FTabSubjekty.get();
    if (!tab || !FResAvailable)
        return false;
    OtevriRes(FDbRes);
    TFIBQuery qry;
    qry.SetDatabase(FDbRes);
    qry.SetTransaction(FDbRes->DefaultTransaction());
    ZrusFiltr(tab);
    // The seats, gathered first: editing a row does not move the walk.
    QList<qint64> sidla;
    for (tab->First(); !tab->Eof(); tab->Next()) {
        const QString kodPro = Txt(tab, "kodPro");
        if (kodPro.isEmpty() || kodPro == QLatin1String("0"))
            sidla << tab->Bookmark();
    }
    NastavMaximumProgressu(int(sidla.size()));
    int citac = 0;
    for (const qint64 radek : sidla) {
        tab->GotoBookmark(radek);
        ++citac;
        NastavPopisAPoziciProgressu(QStringLiteral("Probíhá kontrola subjektů podle RES ..."), citac);
        const QString ico = Txt(tab, "ico");
        if (!ico.isEmpty() && ico != QLatin1String("0")) {
            TResSubjekt res;
            if (NajdiVRes(ico, &qry, res)) {
                tab->Edit();
                ResDoTabulky(tab, res, TypSubjektuPodleFormy(res.Forma));
                tab->Post();
            }
        }
        if (citac % kDavka == 0)
            Zpravy();
    }
    return true;
}

// One pass maps every row's IČO/code key to its idSub and lists the establishments without a seat
// link. Each of these then gets the id of the row keyed by its IČO and code "0". If there is no
// such row, a seat is created: from RES when the IČO is found there, otherwise a placeholder named
// after the establishment. Returns false if any establishment failed.
bool TDS2012::KontrolaSidelSubjektu()
{
    TDS2012MemTable* tab = FTabSubjekty.get();
    if (!tab)
        return false;
    ZrusFiltr(tab);
    TField* fIdSub = tab->FieldByName(QStringLiteral("idSub"));
    TField* fIdSubSid = tab->FieldByName(QStringLiteral("idSubSid"));
    TField* fIco = tab->FieldByName(QStringLiteral("ico"));
    TField* fKodPro = tab->FieldByName(QStringLiteral("kodPro"));
    QHash<QString, qint64> sidla;
    QList<qint64> bezSidla;
    for (tab->First(); !tab->Eof(); tab->Next()) {
        // Every row enters the hash, but only keys with code "0" are ever looked up. For a
        // repeated key the later row wins.
        sidla.insert(p_KlicSubjektu(fIco->AsString(), fKodPro->AsString()), fIdSub->AsLargeInt());
        if (fIdSubSid->AsLargeInt() < 1 && fKodPro->AsString() != QLatin1String("0"))
            bezSidla << tab->Bookmark();
    }
    const int n = int(bezSidla.size());
    NastavMaximumProgressu(n);
    // Each establishment without a seat is handled once: one that cannot get a seat is
    // shown, keeps none and is passed over.
    bool vse = true;
    int hotovo = 0;
    for (const qint64 radek : bezSidla) {
        tab->GotoBookmark(radek);
        // The position passed is the count before this row, starting at 0.
        NastavPopisAPoziciProgressu(QStringLiteral("Probíhá kontrola sídel subjektů ..."), hotovo++);
        try {
            // Thrown and caught below, so this establishment is reported and the loop goes on.
            if (fIco->IsNull() || fIco->AsLargeInt() <= 0)
                throw Exception(QStringLiteral("Pro subjekt s názvem '%1' nelze najít sídlo!")
                                    .arg(Txt(tab, "nazev1")));
            const QString ico = fIco->AsString();
            const QString klic = p_KlicSubjektu(ico, QStringLiteral("0"));
            qint64 idSidla = sidla.value(klic, 0);
            if (idSidla <= 0) {
                const QString nazev = Txt(tab, "nazev1");
                const QString typ = Txt(tab, "typSub");
                TResSubjekt res;
                const bool vRes = FResAvailable && NajdiVRes(ico, res);
                // The new seat's key is added to the hash after posting, so further establishments
                // with the same IČO reuse this seat instead of creating another.
                idSidla = NoveIdSubjektu();
                tab->Append();
                NastavCislo(tab, "idSub", idSidla);
                NastavCislo(tab, "idSubSid", idSidla);
                // fIco still refers to the table's field, so this writes the IČO into the new seat
                // row.
                fIco->SetAsString(ico);
                TDS2012FirmaKlic k;
                if (vRes) {
                    const QString typRes = TypSubjektuPodleFormy(res.Forma);
                    ResDoTabulky(tab, res, typRes);
                    k = SestavFirmaKlic(ico, res.Zuj, QStringLiteral("0"), typRes, QString(), QString(), QString());
                } else {
                    Nastav(tab, "kodPro", QStringLiteral("0"));
                    // The placeholder name is the establishment's name plus the suffix, cut to 255
                    // characters. ZÚJ "000000" lets it pass KontrolaVyplneniZuj.
                    Nastav(tab, "nazev1", (nazev + QStringLiteral(" - sídlo (doplněno importem)")).left(255));
                    Nastav(tab, "nuts5", QStringLiteral("000000"));
                    Nastav(tab, "typSub", typ);
                    k = SestavFirmaKlic(ico, QStringLiteral("000000"), QStringLiteral("0"), typ, QString(), QString(),
                                        QString());
                }
                Nastav(tab, "firKod", k.firKod);
                Nastav(tab, "firZuj", k.firZuj);
                Nastav(tab, "firPro", k.firPro);
                tab->Post();
                sidla.insert(klic, idSidla);
                // Append moved the cursor to the new seat, so the walk returns to the
                // establishment before editing it.
                tab->GotoBookmark(radek);
            }
            tab->Edit();
            fIdSubSid->SetAsLargeInt(idSidla);
            tab->Post();
        } catch (const std::exception& e) {
            tab->Cancel();
            vse = false;
            ShowError(CastZpravy(e));
        }
    }
    ZrusFiltr(tab);
    return vse;
}

// Locate finds the first row with an empty ZÚJ, and its name goes into the error. Once a table
// exists this either throws or returns true.
bool TDS2012::KontrolaVyplneniZuj()
{
    TDS2012MemTable* tab = FTabSubjekty.get();
    if (!tab)
        return false;
    ZrusFiltr(tab);
    if (tab->Locate(QStringLiteral("nuts5"), QString()))
        throw Exception(QStringLiteral("Některé subjekty nemají vyplněný údaj '%1'!").arg(QStringLiteral("ZÚJ")) +
                        kCrLf + QStringLiteral("Např. subjekt '%1'.").arg(Txt(tab, "nazev1")));
    return true;
}

// Maps each partner index to the partner's id and firm key, and adds the index translation left by
// merges. Every waste row is then given its partner. Index 0 means the evident is its own partner,
// and its id and evid key are copied. Any other index is looked up directly, then through the
// translation. An unknown index cancels the row's edit and throws; rows posted before keep their
// values. Progress moves every 20 rows.
bool TDS2012::KontrolaPartneruOdpadu(TDS2012MemTable* Subjekty, TDS2012MemTable* Odpady, TDS2012MemTable* PartnerIdx)
{
    if (!Subjekty || !Odpady)
        return false;
    ZrusFiltr(Subjekty);
    QHash<qint64, TPartner> partneri;
    {
        TField* fIndex = Subjekty->FieldByName(QStringLiteral("partnerIndex"));
        TField* fIdSub = Subjekty->FieldByName(QStringLiteral("idSub"));
        TField* fKod = Subjekty->FieldByName(QStringLiteral("firKod"));
        TField* fPro = Subjekty->FieldByName(QStringLiteral("firPro"));
        TField* fZuj = Subjekty->FieldByName(QStringLiteral("firZuj"));
        // Rows with a null index are skipped, and a repeated index keeps the later row. The
        // reporter and its seat carry -1 and -2.
        for (Subjekty->First(); !Subjekty->Eof(); Subjekty->Next())
            if (!fIndex->IsNull())
                partneri.insert(fIndex->AsLargeInt(),
                                TPartner{fIdSub->AsLargeInt(), fKod->AsString(), fPro->AsString(), fZuj->AsString()});
    }
    QHash<qint64, qint64> preklad;
    if (PartnerIdx) {
        ZrusFiltr(PartnerIdx);
        for (PartnerIdx->First(); !PartnerIdx->Eof(); PartnerIdx->Next())
            preklad.insert(Cislo(PartnerIdx, "partnerIndexOld"), Cislo(PartnerIdx, "partnerIndexNew"));
    }
    ZrusFiltr(Odpady);
    TField* fIndex = Odpady->FieldByName(QStringLiteral("partnerIndex"));
    TField* fIdSub = Odpady->FieldByName(QStringLiteral("idSub"));
    TField* fIdSubP = Odpady->FieldByName(QStringLiteral("idSubP"));
    TField* fPartKod = Odpady->FieldByName(QStringLiteral("partKod"));
    TField* fPartZuj = Odpady->FieldByName(QStringLiteral("partZuj"));
    TField* fPartPro = Odpady->FieldByName(QStringLiteral("partPro"));
    NastavMaximumProgressu(Odpady->RecordCount());
    int citac = 0;
    for (Odpady->First(); !Odpady->Eof(); Odpady->Next()) {
        if (++citac % 20 == 0)
            NastavPopisAPoziciProgressu(QStringLiteral("Probíhá kontrola partnerů odpadů ..."), citac);
        const qint64 index = fIndex->AsLargeInt();
        Odpady->Edit();
        if (index == 0) {
            fIdSubP->SetAsLargeInt(fIdSub->AsLargeInt());
            fPartKod->SetAsString(Txt(Odpady, "evidKod"));
            fPartZuj->SetAsString(Txt(Odpady, "evidZuj"));
            fPartPro->SetAsString(Txt(Odpady, "evidPro"));
        } else {
            auto it = partneri.constFind(index);
            // Tried only when the direct index is missing. Example: subject index 7 merged into
            // the row with index 3; a waste row with 7 finds nothing directly, is translated 7→3
            // and gets partner 3.
            if (it == partneri.constEnd() && preklad.contains(index))
                it = partneri.constFind(preklad.value(index));
            if (it == partneri.constEnd()) {
                Odpady->Cancel();
                throw Exception(QStringLiteral("Nebyl nalezen partner s indexem %1!").arg(index));
            }
            fIdSubP->SetAsLargeInt(it->IdSub);
            fPartKod->SetAsString(it->Ico);
            fPartPro->SetAsString(it->Pro);
            fPartZuj->SetAsString(it->Zuj);
        }
        Odpady->Post();
    }
    return true;
}

void TDS2012::NastavDbSession(TFIBDatabase* Database)
{
    // Only dbtVUL databases get the session data (user, program, computer, system user) from
    // FdbSession.
    if (p_GetDbType(Database, false) == dbtVUL)
        p_SetSession(Database, FdbSession.userLogin, FdbSession.kodProg, FdbSession.pcNazev, FdbSession.winUziv);
}

// Splits the rows into seats (idSub == idSubSid) and all others, and inserts the seats first. Each
// seat's database id is then in FIdSubDb before its establishments need it for ID_SUBSID. dbtVUL
// uses SUBJEKT's generated insert with ids reserved in one block; dbtVELD uses the FIRMA insert
// and skips firms already present. Each pass commits retaining every kDavka rows and at its end.
// The first failing row shows a warning, and the function returns false.
bool TDS2012::UlozSubjektyDoDb(TFIBDatabase* Database)
{
    TDS2012MemTable* tab = FTabSubjekty.get();
    if (!tab)
        return false;
    const TDbType druh = p_GetDbType(Database, false);
    if (druh != dbtVUL && druh != dbtVELD)
        throw Exception(QStringLiteral("Nepodporovaný typ databáze!"));
    PripravTransakci(Database);
    TFIBTransaction* tr = Database->DefaultTransaction();
    TFIBQuery qry;
    qry.SetDatabase(Database);
    qry.SetTransaction(tr);
    qry.SetSQL(druh == dbtVUL ? p_InsertTabulky(Database, QStringLiteral("SUBJEKT")) : kFirmaInsert.join(kCrLf));
    NastavDbSession(Database);

    ZrusFiltr(tab);
    QList<qint64> sidla, provozovny;
    for (tab->First(); !tab->Eof(); tab->Next())
        (Cislo(tab, "idSub") == Cislo(tab, "idSubSid") ? sidla : provozovny) << tab->Bookmark();

    QHash<qint64, QString> typSidla;
    // The ids of all new rows reserved at once: one step of the generator by their number.
    const qint64 pocet = sidla.size() + provozovny.size();
    // GenId is taken here to return the generator after a step of pocet. With the generator at 100
    // and 3 rows it returns 103, so dalsiId starts at 101 and the rows get 101, 102, 103. dbtVELD
    // takes no ids.
    qint64 dalsiId = druh == dbtVUL && pocet > 0
                         ? FIBMeta::GenId(Database, QStringLiteral("GEN_SUBJEKT"), pocet, tr) - pocet + 1
                         : 0;
    const auto vlozRadek = [&]() {
        // Cleared per row, so no parameter this row sets only conditionally, such as ID_SUBSID or
        // ICO, keeps a value from the previous row.
        qry.ClearParams();
        const auto p = [&](const char* nazev) -> TFIBParam& { return qry.ParamByName(QString::fromLatin1(nazev)); };
        const auto text = [&](const char* param, const char* pole) { SetValueIfNotEmpty(p(param), Txt(tab, pole)); };
        const qint64 idSub = Cislo(tab, "idSub");
        const qint64 idSubSid = Cislo(tab, "idSubSid");
        if (druh == dbtVUL) {
            const qint64 novy = dalsiId++;
            p("ID_SUB").SetAsInt64(novy);
            // A seat points to its own new id. An establishment takes its seat's database id from
            // FIdSubDb, filled during the seat pass. An unknown seat gives 0, and ID_SUBSID stays
            // unset.
            const qint64 sidloVDb = idSubSid == idSub ? novy : FIdSubDb.value(idSubSid, 0);
            if (sidloVDb > 0)
                p("ID_SUBSID").SetAsInt64(sidloVDb);
            text("KOD_PRO", "kodPro");
            text("ICZ", "icz");
            text("ICP", "icp");
            text("ICS", "ics");
            text("ICOB", "icob");
            text("INTERNI_ICP", "interni_icp");
            // An establishment takes the type its seat was stored with, recorded in the seat pass
            // under the seat's table id; otherwise the row's own type. During the seat pass a
            // seat's own entry is added only after its insert, so seats use their own type.
            SetValueIfNotEmpty(p("TYPSUB"), typSidla.value(idSubSid, Txt(tab, "typSub")));
            text("POZN", "pozn");
            text("NAZEV1", "nazev1");
            text("NAZEV2", "nazev2");
            text("PRIJMENI", "prijmeni");
            text("JMENO", "jmeno");
            text("ULICE", "ulice");
            text("OBEC", "obec");
            text("PSC", "psc");
            text("NUTS5", "nuts5");
            text("KOD_STAT", "kodStat");
            if (Cislo(tab, "ico") > 0)
                p("ICO").SetAsInt64(Cislo(tab, "ico"));
            text("KOD_OKEC", "kodOkec");
            text("IDENTBEZIC", "identBezIc");
            p("INFO_ZMEN").SetAsString(kInfoZmen);
            qry.ExecQuery();
            // Table id to database id. Establishments here, the single-subject save and
            // UlozOdpadyDoDb translate ids through it.
            FIdSubDb.insert(idSub, novy);
        } else {
            text("FIR_KOD", "firKod");
            text("FIR_ZUJ", "firZuj");
            text("FIR_PRO", "firPro");
            text("FIR_NAZEV", "nazev1");
            text("FIR_NAZEV2", "nazev2");
            p("FIR_TYP").SetAsInteger(GetFirTyp(Txt(tab, "typSub")));
            text("FIR_ULICE", "ulice");
            text("FIR_OBEC", "obec");
            text("FIR_PSC", "psc");
            text("FIR_OKEC", "kodOkec");
            text("FIR_POZN", "pozn");
            // "surname name"; with both empty this is a single space.
            p("FIR_OSOBA").SetAsString(QStringLiteral("%1 %2").arg(Txt(tab, "prijmeni"), Txt(tab, "jmeno")));
            try {
                qry.ExecQuery();
            } catch (const EFIBError& e) {
                // Any other database error goes to the pass below. A firm already present stays as
                // it is, and the row counts as done.
                if (!FirmaUzExistuje(e))
                    throw;
            }
        }
    };

    // One pass over seats or establishments. A failed row shows its table id and IČO and returns
    // false. The && below then skips the establishments when a seat failed. The type of each seat
    // is recorded after its insert for the establishments' TYPSUB.
    const auto pruchod = [&](const QList<qint64>& radky, const QString& popis, bool sidlo) {
        NastavMaximumProgressu(int(radky.size()));
        int citac = 0;
        for (const qint64 radek : radky) {
            tab->GotoBookmark(radek);
            NastavPopisAPoziciProgressu(popis, ++citac);
            try {
                vlozRadek();
            } catch (const std::exception& e) {
                ShowWarning(QStringLiteral("Chyba při ukládání subjektu (ID %1, IČO %2) do databáze!")
                                .arg(Txt(tab, "idSub"), Txt(tab, "ico")) +
                            kCrLf + kCrLf + CastZpravy(e));
                return false;
            }
            if (sidlo)
                typSidla.insert(Cislo(tab, "idSubSid"), Txt(tab, "typSub"));
            if (citac % kDavka == 0) {
                tr->CommitRetaining();
                Zpravy();
            }
        }
        tr->CommitRetaining();
        Zpravy();
        return true;
    };
    return pruchod(sidla, QStringLiteral("Probíhá ukládání sídel ..."), true) &&
           pruchod(provozovny, QStringLiteral("Probíhá ukládání provozoven ..."), false);
}

// Without RES the subject becomes a placeholder seat, and false is returned although it was
// changed. With RES, only subjects with an IČO and a code empty or "0" are handled; others return
// false unchanged. The RES connection must already be open with an active transaction, or this
// throws. An IČO not found, or not a positive number, gives a placeholder and true. A hit fills
// the seat from RES and returns true.
bool TDS2012::DoplnPodleRes(TSubjekt& Subjekt)
{
    // Placeholder seat: keeps an existing id, links seat and parent to itself, sets code "0", type
    // "F" when empty, a fixed name and ZÚJ "000000". Address fields are left as they are.
    const auto zastupneSidlo = [&]() {
        if (Subjekt.uIdSub <= 0)
            Subjekt.uIdSub = NoveIdSubjektu();
        Subjekt.uIdSubSid = Subjekt.uIdSub;
        Subjekt.uIdSubNad = Subjekt.uIdSub;
        Subjekt.uKodPro = QStringLiteral("0");
        if (Subjekt.uTypSub.isEmpty())
            Subjekt.uTypSub = QStringLiteral("F");
        Subjekt.uPozn = QStringLiteral("doplněno podle RES");
        Subjekt.uNazev1 = QStringLiteral("Sídlo firmy");
        Subjekt.uNUTS5 = QStringLiteral("000000");
    };
    if (!FResAvailable) {
        zastupneSidlo();
        return false;
    }
    if (Subjekt.uICO == 0 || !(Subjekt.uKodPro.isEmpty() || Subjekt.uKodPro == QLatin1String("0")))
        return false;
    if (!FDbRes || !FDbRes->Connected() || !FDbRes->DefaultTransaction() || !FDbRes->DefaultTransaction()->Active())
        throw Exception(QStringLiteral("Chyba připojení k databázi RES!"));
    TResSubjekt res;
    bool nalezen = false;
    try {
        nalezen = NajdiVRes(QString::number(Subjekt.uICO), res);
    } catch (const Exception&) {
        nalezen = false; // an IČO that is no positive number
    }
    if (!nalezen) {
        zastupneSidlo();
        return true;
    }
    if (Subjekt.uIdSub <= 0)
        Subjekt.uIdSub = NoveIdSubjektu();
    Subjekt.uIdSubSid = Subjekt.uIdSub;
    Subjekt.uIdSubNad = Subjekt.uIdSub;
    Subjekt.uKodPro = QStringLiteral("0");
    Subjekt.uTypSub = TypSubjektuPodleFormy(res.Forma);
    Subjekt.uPozn = QStringLiteral("doplněno podle RES");
    Subjekt.uNazev1 = res.Nazev;
    Subjekt.uNazev2 = res.Nazev2;
    Subjekt.uUlice = res.Ulice;
    Subjekt.uObec = res.Obec;
    Subjekt.uPSC = res.Psc;
    Subjekt.uNUTS5 = res.Zuj;
    Subjekt.uKodOkec = res.Okec;
    return true;
}

// Saves one subject straight to the database. An establishment (code not "0") first gets a new
// seat subject with the same IČO and type, filled from RES and inserted; the establishment is then
// inserted under that seat's database id and linked to it by table id. A seat is inserted with a
// seat id only when it links to another subject already in FIdSubDb.
bool TDS2012::UlozSubjektDoDb(TFIBDatabase* Database, const TSubjekt& Subjekt)
{
    TSubjekt S = Subjekt;
    PripravTransakci(Database);
    NastavDbSession(Database);
    if (S.uKodPro != QLatin1String("0")) {
        TSubjekt sidlo;
        sidlo.Clear();
        sidlo.uIdSub = NoveIdSubjektu();
        sidlo.uIdSubSid = sidlo.uIdSub;
        sidlo.uICO = S.uICO;
        sidlo.uTypSub = S.uTypSub;
        sidlo.uKodPro = QStringLiteral("0");
        DoplnPodleRes(sidlo);
        qint64 idSidlaVDb = 0;
        if (!VlozSubjektDoDb(Database, sidlo, 0, idSidlaVDb))
            return false;
        S.uIdSubSid = sidlo.uIdSub;
        S.uIdSubNad = sidlo.uIdSub;
        qint64 id = 0;
        return VlozSubjektDoDb(Database, S, idSidlaVDb, id);
    }
    qint64 id = 0;
    // Passing 0 makes VlozSubjektDoDb use the new row's own id as ID_SUBSID.
    return VlozSubjektDoDb(Database, S, S.uIdSubSid > 0 && S.uIdSubSid != S.uIdSub ? FIdSubDb.value(S.uIdSubSid, 0) : 0,
                           id);
}

// Inserts one subject and reports the new database id in pIdVDb. It returns false without an
// insert when the connection is closed. dbtVELD writes FIRMA with whitespace collapsed in names
// and addresses and yields no id. dbtVUL takes one id from GEN_SUBJEKT and cuts the collapsed
// names to 60 characters. A new id is recorded in FIdSubDb under the table id.
bool TDS2012::VlozSubjektDoDb(TFIBDatabase* Database, const TSubjekt& S, qint64 pIdSidlaVDb, qint64& pIdVDb)
{
    pIdVDb = 0;
    if (!Database->Connected())
        return false;
    const TDbType druh = p_GetDbType(Database, false);
    if (druh != dbtVUL && druh != dbtVELD)
        throw Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit subjekt."));
    TFIBQuery qry;
    qry.SetDatabase(Database);
    qry.SetTransaction(Database->DefaultTransaction());
    const auto p = [&](const char* nazev) -> TFIBParam& { return qry.ParamByName(QString::fromLatin1(nazev)); };
    qint64 novy = 0;
    if (druh == dbtVELD) {
        qry.SetSQL(kFirmaInsert.join(kCrLf));
        // Firm code by priority: the 8-digit IČO; else the state, e.g. "SK"; else "CZ" for type X;
        // else the identifier.
        if (S.uICO >= 1)
            p("FIR_KOD").SetAsString(PadLeft(QLatin1Char('0'), QString::number(S.uICO), 8));
        else if (!S.uKodStat.isEmpty())
            p("FIR_KOD").SetAsString(S.uKodStat);
        else if (S.uTypSub == QLatin1String("X"))
            p("FIR_KOD").SetAsString(QStringLiteral("CZ"));
        else
            SetValueIfNotEmpty(p("FIR_KOD"), S.uIdentifikator);
        p("FIR_ZUJ").SetAsString(S.uNUTS5);
        p("FIR_PRO").SetAsString(S.uKodPro);
        p("FIR_NAZEV").SetAsString(JednaMezera(S.uNazev1));
        p("FIR_NAZEV2").SetAsString(JednaMezera(S.uNazev2));
        p("FIR_ULICE").SetAsString(JednaMezera(S.uUlice));
        p("FIR_OBEC").SetAsString(JednaMezera(S.uObec));
        p("FIR_TYP").SetAsInteger(GetFirTyp(S.uTypSub));
        p("FIR_PSC").SetAsString(S.uPSC);
        p("FIR_OKEC").SetAsString(S.uKodOkec);
        p("FIR_POZN").SetAsString(S.uPozn);
        p("FIR_OSOBA").SetAsString(QStringLiteral("%1 %2").arg(S.uPrijmeni, S.uJmeno));
    } else {
        qry.SetSQL(QStringList{
            QStringLiteral("insert into subjekt"),
            QStringLiteral("(ID_SUB,ID_SUBSID,KOD_PRO,TYPSUB,POZN,NAZEV1,NAZEV2,PRIJMENI,JMENO,ULICE,OBEC,PSC,NUTS5,"
                           "KOD_STAT,ICO,KOD_OKEC)"),
            QStringLiteral("values"),
            QStringLiteral("(:ID_SUB,:ID_SUBSID,:KOD_PRO,:TYPSUB,:POZN,:NAZEV1,:NAZEV2,:PRIJMENI,:JMENO,:ULICE,:OBEC,"
                           ":PSC,:NUTS5,:KOD_STAT,:ICO,:KOD_OKEC)")}
                       .join(kCrLf));
        novy = FIBMeta::GenId(Database, QStringLiteral("GEN_SUBJEKT"), 1, Database->DefaultTransaction());
        p("ID_SUB").SetAsInt64(novy);
        p("ID_SUBSID").SetAsInt64(pIdSidlaVDb > 0 ? pIdSidlaVDb : novy);
        p("KOD_PRO").SetAsString(S.uKodPro);
        p("TYPSUB").SetAsString(S.uTypSub);
        p("POZN").SetAsString(S.uPozn);
        p("NAZEV1").SetAsString(JednaMezera(S.uNazev1).left(60));
        p("NAZEV2").SetAsString(JednaMezera(S.uNazev2).left(60));
        p("PRIJMENI").SetAsString(S.uPrijmeni);
        p("JMENO").SetAsString(S.uJmeno);
        p("ULICE").SetAsString(JednaMezera(S.uUlice));
        p("OBEC").SetAsString(JednaMezera(S.uObec));
        p("PSC").SetAsString(S.uPSC);
        p("NUTS5").SetAsString(S.uNUTS5);
        p("KOD_STAT").SetAsString(S.uKodStat);
        if (S.uICO > 0)
            p("ICO").SetAsInteger(S.uICO);
        p("KOD_OKEC").SetAsString(S.uKodOkec);
    }
    try {
        qry.ExecQuery();
    } catch (const EFIBError& e) {
        // Only dbtVELD's FK_FIR_OKEC failure gets one retry with OKEC cleared. Every other error,
        // and any error of the retry, propagates.
        if (druh != dbtVELD || e.ConstraintName().toUpper() != QLatin1String("FK_FIR_OKEC"))
            throw;
        p("FIR_OKEC").Clear();
        qry.ExecQuery();
    }
    // Stays 0 for dbtVELD, so callers get no database id there.
    pIdVDb = novy;
    if (novy > 0 && S.uIdSub > 0)
        FIdSubDb.insert(S.uIdSub, novy);
    return true;
}

// Writes every waste row, dated 31 December of the report year. dbtVUL uses ODPEVI's generated
// insert with ids reserved in one block, as for subjects; dbtVELD uses the odpad insert with
// evident and partner keys. The first failing row shows the evident, partner and waste details and
// returns false. A closed connection returns false without a message. The commit comes only after
// the last row.
bool TDS2012::UlozOdpadyDoDb(TFIBDatabase* Database, const TJePovolenyOdpad& pJePovolenyOdpad)
{
    TDS2012MemTable* tab = FTabOdpady.get();
    if (!tab)
        return false;
    const TDbType druh = p_GetDbType(Database, false);
    if (druh != dbtVUL && druh != dbtVELD)
        throw Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze přihrát odpady."));
    // The waste date is the last day of the report year; without a year there is none.
    if (RokHlaseni() <= 0)
        throw Exception(QStringLiteral("Není znám rok hlášení! Nelze přihrát odpady."));
    PripravTransakci(Database);
    TFIBTransaction* tr = Database->DefaultTransaction();
    TFIBQuery qry;
    qry.SetDatabase(Database);
    qry.SetTransaction(tr);
    if (druh == dbtVUL)
        qry.SetSQL(p_InsertTabulky(Database, QStringLiteral("ODPEVI")));
    else
        qry.SetSQL(QStringList{
            QStringLiteral("insert into odpad"),
            QStringLiteral("(ODP_ROK,ODP_EVIDKOD,ODP_EVIDZUJ,ODP_EVIDPRO,ODP_PORADI,ODP_PARTKOD,ODP_PARTZUJ,ODP_PARTPRO,"
                           "ODP_DATUM,ODP_KOD,ODP_KTG,ODP_UPRES,ODP_ZPNAKL,ODP_MNPLUS,ODP_MNMINUS,ODP_VRKZNACKA,"
                           "ODP_VRKKTG,ODP_ELSKUP,ODP_VRKPOCET,ODP_POZN)"),
            QStringLiteral("values"),
            QStringLiteral("(:ODP_ROK,:ODP_EVIDKOD,:ODP_EVIDZUJ,:ODP_EVIDPRO,:ODP_PORADI,:ODP_PARTKOD,:ODP_PARTZUJ,"
                           ":ODP_PARTPRO,:ODP_DATUM,:ODP_KOD,:ODP_KTG,:ODP_UPRES,:ODP_ZPNAKL,:ODP_MNPLUS,:ODP_MNMINUS,"
                           ":ODP_VRKZNACKA,:ODP_VRKKTG,:ODP_ELSKUP,:ODP_VRKPOCET,:ODP_POZN)")}
                       .join(kCrLf));
    const int rok = RokHlaseni();
    const QDate datum(rok, 12, 31);
    ZrusFiltr(tab);
    const qint64 pocet = tab->RecordCount();
    qint64 dalsiId = druh == dbtVUL && pocet > 0
                         ? FIBMeta::GenId(Database, QStringLiteral("GEN_ODPEVI"), pocet, tr) - pocet + 1
                         : 0;
    NastavMaximumProgressu(tab->RecordCount());
    int citac = 0;
    for (tab->First(); !tab->Eof(); tab->Next()) {
        NastavPopisAPoziciProgressu(QStringLiteral("Probíhá ukládání odpadů ..."), ++citac);
        qry.ClearParams();
        const auto p = [&](const char* nazev) -> TFIBParam& { return qry.ParamByName(QString::fromLatin1(nazev)); };
        const QString kodOdp = Txt(tab, "kodOdp");
        // The refinement is kept only for codes whose fifth and sixth characters are "99"; for
        // other codes it is dropped.
        const QString upres = DruhyZnakJe99(kodOdp) ? Txt(tab, "upres") : QString();
        const double mnPlus = tab->FieldByName(QStringLiteral("mnPlus"))->AsFloat();
        const double mnMinus = tab->FieldByName(QStringLiteral("mnMinus"))->AsFloat();
        const QString vrakPocet = Txt(tab, "vrakPocet");
        bool ok = false;
        // A count that is not a number is written as 0; an empty count writes nothing.
        const double kusy = vrakPocet.trimmed().toDouble(&ok);
        try {
            if (!Database->Connected())
                return false;
            if (druh == dbtVUL) {
                // Table ids are translated to database ids; an id absent from FIdSubDb is used as
                // it is.
                const qint64 idSub = FIdSubDb.value(Cislo(tab, "idSub"), Cislo(tab, "idSub"));
                const qint64 idSubP = FIdSubDb.value(Cislo(tab, "idSubP"), Cislo(tab, "idSubP"));
                const QString ktg = Txt(tab, "ktg");
                const QString osvedceni = Txt(tab, "osvedceni");
                qint64 idUpres = 0;
                // The permit callback runs for the partner only when it differs from the evident.
                // idUpres is reset before the evident's call, so the partner's result does not
                // carry over.
                if (idSubP != idSub && pJePovolenyOdpad) {
                    pJePovolenyOdpad(Database, idSubP, kodOdp, ktg, upres, idUpres, true);
                    ZapisOsvedceni(Database, kodOdp, idSubP, ktg, idUpres, osvedceni);
                }
                idUpres = 0;
                if (pJePovolenyOdpad) {
                    pJePovolenyOdpad(Database, idSub, kodOdp, ktg, upres, idUpres, true);
                    ZapisOsvedceni(Database, kodOdp, idSub, ktg, idUpres, osvedceni);
                }
                p("ID_ODPEVI").SetAsInt64(dalsiId++);
                p("ID_SUB").SetAsInt64(idSub);
                p("ID_SUBP").SetAsInt64(idSubP);
                p("KOD_ODP").SetAsString(kodOdp);
                p("KTG").SetAsString(ktg);
                p("KOD_NAKL").SetAsString(Txt(tab, "kodNakl"));
                // Only one amount is written. A positive plus wins, otherwise minus, even 0.
                // Example: plus 2.5 and minus 0 give MN_PLUS 2.5; plus 0 and minus 1.2 give
                // MN_MINUS 1.2.
                if (mnPlus > 0)
                    p("MN_PLUS").SetAsDouble(mnPlus);
                else
                    p("MN_MINUS").SetAsDouble(mnMinus);
                p("DATUM").SetAsDate(datum);
                p("ID_UPRES").SetAsInt64(idUpres);
                p("VRAK_ZNACKA").SetAsString(Txt(tab, "znackaAuta"));
                if (!vrakPocet.isEmpty())
                    p("MN_KUS").SetAsDouble(ok ? kusy : 0);
                p("VRAK_DRUH").SetAsString(Txt(tab, "vrakDruh"));
                p("ELEKTROSKUP").SetAsString(Txt(tab, "elSkupina"));
                p("INFO_ZMEN").SetAsString(kInfoZmen);
            } else {
                p("ODP_ROK").SetAsInteger(rok);
                p("ODP_DATUM").SetAsDate(datum);
                p("ODP_PORADI").SetAsInt64(Cislo(tab, "idOdp"));
                p("ODP_EVIDKOD").SetAsString(Txt(tab, "evidKod"));
                p("ODP_EVIDZUJ").SetAsString(Txt(tab, "evidZuj"));
                p("ODP_EVIDPRO").SetAsString(Txt(tab, "evidPro"));
                p("ODP_PARTKOD").SetAsString(Txt(tab, "partKod"));
                p("ODP_PARTZUJ").SetAsString(Txt(tab, "partZuj"));
                p("ODP_PARTPRO").SetAsString(Txt(tab, "partPro"));
                p("ODP_KOD").SetAsString(kodOdp);
                p("ODP_KTG").SetAsString(Txt(tab, "ktg"));
                p("ODP_UPRES").SetAsString(upres);
                p("ODP_ZPNAKL").SetAsString(Txt(tab, "kodNakl"));
                if (mnPlus > 0)
                    p("ODP_MNPLUS").SetAsDouble(mnPlus);
                else
                    p("ODP_MNMINUS").SetAsDouble(mnMinus);
                p("ODP_VRKZNACKA").SetAsString(Txt(tab, "znackaAuta"));
                if (!vrakPocet.isEmpty())
                    p("ODP_VRKPOCET").SetAsInt64(ok ? qint64(kusy) : 0);
                p("ODP_VRKKTG").SetAsString(Txt(tab, "vrakDruh"));
                p("ODP_ELSKUP").SetAsString(Txt(tab, "elSkupina"));
                p("ODP_POZN").SetAsString(kInfoZmen);
            }
            qry.ExecQuery();
        } catch (const std::exception& e) {
            const QString tab3 = QStringLiteral("\t");
            const QString detail =
                QStringLiteral("Evident %1 IČO: %2, ZÚJ: %3, provoz: %4")
                    .arg(tab3, Txt(tab, "evidKod"), Txt(tab, "evidZuj"), Txt(tab, "evidPro")) +
                kCrLf +
                QStringLiteral("Partner %1 IČO: %2, ZÚJ: %3, provoz: %4")
                    .arg(tab3, Txt(tab, "partKod"), Txt(tab, "partZuj"), Txt(tab, "partPro")) +
                kCrLf +
                QStringLiteral("Odpad %1 Kód: %2, Ktg: %3, Nakl: %4, Mn+: %5, Mn-: %6")
                    .arg(tab3, kodOdp, Txt(tab, "ktg"), Txt(tab, "kodNakl"), Txt(tab, "mnPlus"), Txt(tab, "mnMinus"));
            const auto* fib = dynamic_cast<const EFIBError*>(&e);
            // Only when FTypProduktu is 4 and the database raised E_NAKLODP_PART is the raw
            // message replaced by the explanatory text.
            const bool totozny =
                FTypProduktu == 4 && fib && fib->ExceptionName().compare(QLatin1String("E_NAKLODP_PART"),
                                                                    Qt::CaseInsensitive) == 0;
            const QString jadro = totozny ? QStringLiteral("Pro zadaný kód nakládání s odpadem je evident totožný s "
                                                           "partnerem. Doporučujeme vrátit hlášení k opravě.")
                                          : CastZpravy(e);
            ShowWarning(QStringLiteral("Chyba při ukládání odpadu do databáze!") + kCrLf + kCrLf + jadro + kCrLf +
                        kCrLf + detail);
            return false;
        }
    }
    tr->CommitRetaining();
    return true;
}

// A blank certificate writes nothing. The update hits the POVOLODP rows of that subject, waste
// code, category and refinement id; when none match, nothing changes. Each update commits
// retaining at once.
void TDS2012::ZapisOsvedceni(TFIBDatabase* Database, const QString& KodOdp, qint64 IdSub, const QString& Ktg,
                             qint64 IdUpres, const QString& Osvedceni)
{
    if (Osvedceni.trimmed().isEmpty())
        return;
    TFIBQuery qry;
    qry.SetDatabase(Database);
    qry.SetTransaction(Database->DefaultTransaction());
    qry.SetSQL(QStringLiteral("update POVOLODP set OSVED = :OSVED ") + kCrLf +
               QStringLiteral("where ID_SUB = :ID_SUB and KOD_ODP = :KOD_ODP and KTG = :KTG and ID_UPRES = :ID_UPRES"));
    qry.ParamByName(QStringLiteral("OSVED")).SetAsString(Osvedceni);
    qry.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(IdSub);
    qry.ParamByName(QStringLiteral("KOD_ODP")).SetAsString(KodOdp);
    qry.ParamByName(QStringLiteral("KTG")).SetAsString(Ktg);
    qry.ParamByName(QStringLiteral("ID_UPRES")).SetAsInt64(IdUpres);
    qry.ExecQuery();
    qry.Transaction()->CommitRetaining();
}

// ---- what the production-family forms' imports share ---------------------------------------

bool TDS2012::ImportJakoCelek(TFIBDatabase* ImportDatabase,
                              const std::function<bool(const TDS2012Subjekt& Ohlasovatel)>& pImport2Db)
{
    // Returns false without work when the lock on StillWorking is not free.
    const TZamekPrace zamek(StillWorking);
    if (!zamek.Volno())
        return false;
    if (FXmlFile.isEmpty())
        throw Exception(QStringLiteral("Není nastaven XML soubor!"));
    // Order: the XML must be read into objects, then the tables filled (which also yields the
    // reporter), and only then is the database checked and the callback run.
    if (!Import2Object())
        throw Exception(QStringLiteral("Chyba při přípravě importu dat!"));
    TDS2012Subjekt ohlasovatel;
    ohlasovatel.Clear();
    if (!Import2MemTable(ohlasovatel))
        throw Exception(QStringLiteral("Chyba při importu dat tabulek!"));
    if (!ImportDatabase)
        throw Exception(QStringLiteral("Není nastavena databáze!"));
    if (!ImportDatabase->DefaultTransaction())
        throw Exception(QStringLiteral("Databáze nemá nastavenu transakci!"));
    {
        // One unit of work: the steps' commits are held back until all of them succeeded.
        TFIBWorkScope prace(ImportDatabase->DefaultTransaction());
        if (!pImport2Db(ohlasovatel))
            throw Exception(QStringLiteral("Chyba při importu dat do databáze!"));
        // Reached only when the callback succeeded; a throw leaves the scope without Success.
        prace.Success();
    }
    NastavPopisAPoziciProgressu(QStringLiteral("Dokončuje se import ..."), 0);
    return true;
}

// Stores the reporter with partner index -1. When it is an establishment, its seat follows with
// -2. A failure throws an Exception with empty text, because the reason was already shown or the
// user declined the ORP question.
void TDS2012::UlozOhlasovateleDoPomocneTabulky(TDS2012Subjekt& Ohlasovatel)
{
    Log(QStringLiteral("Import Ohlašovatele"));
    Ohlasovatel.subjekt = GetSubjektFromOhlasovatel(subProvoz);
    Ohlasovatel.partnerIndex = -1;
    if (!KontrolaOrpHlaseni(Ohlasovatel.subjekt) || !UlozSubjektDoPomocneTabulky(Ohlasovatel))
        throw Exception(QString());
    if (Ohlasovatel.subjekt.uKodPro != QLatin1String("0")) {
        TDS2012Subjekt sidlo;
        sidlo.Clear();
        sidlo.subjekt = GetSubjektFromOhlasovatel(subSidlo);
        sidlo.partnerIndex = -2;
        if (!UlozSubjektDoPomocneTabulky(sidlo))
            throw Exception(QString());
    }
}

// Type X gives "SUBJEKT_BEZ_IC". A non-empty IČ under fyzickaOsobaPodnikajici gives the natural
// person. Anything else is a legal person.
QString TDS2012::TypSubjektuOhlasovatele(const TSubjekt& pProvozovna, IXMLNode* pSpolecnostVyber)
{
    if (pProvozovna.uTypSub == QLatin1String("X"))
        return QStringLiteral("SUBJEKT_BEZ_IC");
    if (!TextNaCeste(pSpolecnostVyber, {"fyzickaOsobaPodnikajici", "ic"}).isEmpty())
        return QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI");
    return QStringLiteral("PRAVNICKA_OSOBA");
}

bool TDS2012::MnozstviJsouCisla(const TDS2012Odpad& o)
{
    // Checks the plus amount, then the minus amount. The first one that is not a number is shown
    // with the waste code and its raw text, and false is returned.
    for (const auto& [jeCislo, text] :
         {std::pair{o.mnPlusJeCislo, o.mnPlusText}, std::pair{o.mnMinusJeCislo, o.mnMinusText}})
        if (!jeCislo) {
            ShowWarning(QStringLiteral("Množství odpadu %1 není číslo: '%2'.").arg(o.kodOdp, text));
            return false;
        }
    return true;
}

// Runs the table checks in a fixed order: RES corrections, which throw on failure, then seats, ZÚJ
// and partners. The ZÚJ check comes after seat creation, so placeholder seats are checked too. The
// partner step comes last and copies the ids and firm keys as the earlier steps left them.
bool TDS2012::KontrolyPomocnychTabulek(const QString& pPopisKontrolyZuj, const QString& pPopisKontrolySidel)
{
    Log(QStringLiteral("Kontrola podle RES"));
    if (FResAvailable && !KontrolaSubjektuPodleRes())
        throw Exception(QStringLiteral("Chyba při opravě subjektů!"));
    Log(pPopisKontrolySidel);
    if (!KontrolaSidelSubjektu())
        return false;
    Log(pPopisKontrolyZuj);
    NastavPopisAPoziciProgressu(QStringLiteral("Probíhá kontrola povinných údajů ..."), 0);
    if (!KontrolaVyplneniZuj())
        return false;
    Log(QStringLiteral("Kontrola odpadů"));
    return KontrolaPartneruOdpadu(tabSubjekty(), tabOdpady(), tabPartnerIdxImp());
}

// Throws when there is no database or the data are not prepared. With RES available it needs a RES
// connection with a transaction and starts that transaction if inactive, but does not open the
// connection.
void TDS2012::KontrolaPredImportemDoDb(bool pDataPripravena)
{
    if (!FDb)
        throw Exception(QStringLiteral("Není nastavena databáze!"));
    if (!pDataPripravena)
        throw Exception(QStringLiteral("Data nejsou připravena!"));
    if (FResAvailable) {
        if (!FDbRes || !FDbRes->DefaultTransaction())
            throw Exception(QStringLiteral("Chyba připojení k databázi RES!"));
        if (!FDbRes->DefaultTransaction()->Active())
            FDbRes->DefaultTransaction()->StartTransaction();
    }
}

// Data count as prepared when FDokument is set. Subjects come first, because both the reporter's
// rows and the waste rows need the database ids they produce. A failed subject save stops before
// anything else is written.
bool TDS2012::UlozPomocneTabulkyDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                                     const TJePovolenyOdpad& pJePovolenyOdpad)
{
    KontrolaPredImportemDoDb(FDokument != nullptr);
    Log(QStringLiteral("Import subjektů do databáze"));
    if (!UlozSubjektyDoDb(ImportDatabase))
        return false;
    // The reporter's rows go to the id the database gave it, not the tables' own number.
    SubParams_SaveToDb(ImportDatabase, IdSubVDatabazi(Ohlasovatel.subjekt.uIdSub), Ohlasovatel.subParams);
    Log(QStringLiteral("Import odpadů do databáze"));
    return UlozOdpadyDoDb(ImportDatabase, pJePovolenyOdpad);
}
