// TDS2012_av: the vehicle report into a family database. The reporter, partners and the
// balance rows of lists 2 and 3 go through the base's auxiliary tables and writers; lists 4
// and 5 of the main product's vehicle processors go to VRAK_LIST4_IMPORT and
// VRAK_LIST5_IMPORT.
#include "ds2012/module/uDS2012_av.h"

#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Hlavicka.h"
#include "ds2012/module/DS2012Import.h"
#include "ds2012/module/DS2012Text.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"

#include <QRegularExpression>

using namespace F_ODP_PROD_AV_2022_1;

bool TDS2012_av::ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad)
{
    // ImportJakoCelek hands over the reporter it read, and Import2Db stores it together with the
    // allowed-waste check.
    return ImportJakoCelek(ImportDatabase, [&](const TDS2012Subjekt& ohlasovatel) {
        return Import2Db(ImportDatabase, ohlasovatel, pJePovolenyOdpad);
    });
}

bool TDS2012_av::Import2MemTable(TDS2012Subjekt& Ohlasovatel)
{
    // A false start leaves before any waste row is touched.
    if (!ZacniPomocneTabulky(Xml_F_ODP_PROD_AV, Ohlasovatel, [this] { return GetSubParamsFromOhlasovatel(); }))
        return false;
    IXMLSekce2Typ* sekce2 = Xml_F_ODP_PROD_AV->Get_Sekce2();

    // A quantity that is not a number returns false and ends the import of the lists; a row that
    // cannot be stored throws an Exception with an empty text.
    const auto ulozOdpad = [&](const TDS2012Odpad& o) {
        if (!MnozstviJsouCisla(o))
            return false;
        if (!UlozOdpadDoPomocneTabulky(tabOdpady(), o, Ohlasovatel.subjekt))
            throw Exception(QString());
        return true;
    };
    // Every balance entry of every waste of one list, in document order.
    const auto ulozList = [&](auto* pList, const auto& pOdpad) {
        // The first false stops the list and, through the callers below, the whole method, so list
        // 3 is not read after list 2 fails.
        for (int i = 0; i < pList->Count(); ++i) {
            auto* w = pList->Get_Item(i);
            auto* bilance = w->Get_BilanceSeq();
            for (int b = 0; b < bilance->Count(); ++b)
                if (!ulozOdpad(pOdpad(w, bilance->Get_Item(b))))
                    return false;
        }
        return true;
    };
    // Every row of both lists is tied to the reporter's id from the auxiliary record.
    const qint64 idSub = Ohlasovatel.subjekt.uIdSub;
    Log(QStringLiteral("Import Odpadů List 2"));
    if (!ulozList(sekce2->Get_OdpadList2Seq(), [&](IXMLOdpadProdList2Typ* w, IXMLBilanceProdList2Typ* b) {
            return GetOdpadFromOdpad2Seq(idSub, w->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                                         w->Get_KatalogoveCisloOdpadu()->Get_Nazev(), w->Get_KategorieOdpaduVyberVycet(),
                                         w->Get_TovarniZnackaAutovraku(), b);
        }))
        return false;
    Log(QStringLiteral("Import Odpadů List 3"));
    if (!ulozList(sekce2->Get_OdpadList3Seq(), [&](IXMLOdpadProdList3Typ* w, IXMLBilanceProdList3Typ* b) {
            return GetOdpadFromOdpad3Seq(idSub, w->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                                         w->Get_KatalogoveCisloOdpadu()->Get_Nazev(), w->Get_KategorieOdpaduVyberVycet(),
                                         b);
        }))
        return false;
    // The checks run only after both lists are in the auxiliary tables.
    return KontrolyPomocnychTabulek(QStringLiteral("Kontrola klíčových údajů"), QStringLiteral("Kontrola Sídel"));
}

bool TDS2012_av::Import2Db(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                           const TJePovolenyOdpad& pJePovolenyOdpad)
{
    // Subjects and rows are stored first; when they fail, lists 4 and 5 are not written at all.
    if (!UlozPomocneTabulkyDoDb(ImportDatabase, Ohlasovatel, pJePovolenyOdpad))
        return false;
    // Lists 4 and 5 are keyed by the id that IdSubVDatabazi returns, not by the auxiliary one.
    const qint64 idSub = IdSubVDatabazi(Ohlasovatel.subjekt.uIdSub);
    // Lists 4 and 5 are stored only for a database of type dbtVUL; any other type ends here with
    // success.
    if (p_GetDbType(FDb, false) != dbtVUL)
        return true;
    Log(QStringLiteral("Import listu 4 do databáze"));
    if (!Import2DbList4(ImportDatabase, idSub))
        return false;
    Log(QStringLiteral("Import listu 5 do databáze"));
    // List 5 is attempted only after list 4 succeeded.
    return Import2DbList5(ImportDatabase, idSub);
}

namespace {

// A value of list 4 or 5: its column, its element below the section, and its decimals
// (-1: a whole number).
struct HodnotaListu
{
    // The column name, which is also used as the name of its parameter in the statement.
    const char* sloupec;
    const char* cesta; // element names joined by "/"
    int desetinna;
    double TVrakyList4Udaje::*list4 = nullptr; // the total the column gives back to an export
    // In the tables below, exactly one of list4 and list5 is set for each value, except
    // POCET_AUTOVRAKU, which has neither.
    double TVrakyList5Udaje::*list5 = nullptr;
};

const std::vector<HodnotaListu>& HodnotyListu4()
{
    // Built once on first use; its order gives the column order after ID_SUB and ROK.
    static const std::vector<HodnotaListu> hodnoty = {
        {"POCET_AUTOVRAKU", "pocetAHmotnost/pocetVybranychAutovraku", -1},
        {"HMOTNOST_CELKEM", "pocetAHmotnost/celkovaHmotnost", 3, &TVrakyList4Udaje::HmVybranychDleTp},
        {"HMOTNOST_CELKEM_SKUT", "pocetAHmotnost/skutecnaCelkovaHmotnost", 3, &TVrakyList4Udaje::HmVybranychSkutecna},
        {"OPETOVNE_POUZITI_PRIME", "pocetAHmotnost/primeOpetovnePouziti", 3, &TVrakyList4Udaje::HmOpetovneVyuziti},
        {"OPETOVNE_POUZITI", "pocetAHmotnost/opetovnePouziti", 3, &TVrakyList4Udaje::HmOdpXN8},
        {"PREVOD_SKLAD", "pocetAHmotnost/prevodZeSkladu", 3, &TVrakyList4Udaje::HmOdpC00},
        {"ZUSTATEK_SKLAD", "pocetAHmotnost/zustatekNaSkladu", 3, &TVrakyList4Udaje::HmOdpZustatek},
        {"SREDR_MAT", "zpusobNakladani/naSredru/materialoveVyuziti", 3, &TVrakyList4Udaje::HmOdpMater_sredr},
        {"SREDR_ENG", "zpusobNakladani/naSredru/energetickeVyuziti", 3, &TVrakyList4Udaje::HmOdpEner_sredr},
        {"SREDR_ODT", "zpusobNakladani/naSredru/odstraneni", 3, &TVrakyList4Udaje::HmOdpOdst_sredr},
        {"MAT", "zpusobNakladani/mimoSredr/materialoveVyuziti", 3, &TVrakyList4Udaje::HmOdpMater_mimosredr},
        {"ENG", "zpusobNakladani/mimoSredr/energetickeVyuziti", 3, &TVrakyList4Udaje::HmOdpEner_mimosredr},
        {"ODT", "zpusobNakladani/mimoSredr/odstraneni", 3, &TVrakyList4Udaje::HmOdpOdst_mimosredr},
        {"OPETOVNE_VYUZITI", "plneniCilu/opetovnePouzitiAVyuziti", 2, &TVrakyList4Udaje::ProcOpetPouzVyuz},
        {"OPETOVNA_RECYKLACE", "plneniCilu/opetovnePouzitiARecyklace", 2, &TVrakyList4Udaje::ProcOpetPouzRecykl},
    };
    return hodnoty;
}

const std::vector<HodnotaListu>& HodnotyListu5()
{
    static const std::vector<HodnotaListu> hodnoty = {
        {"HMOTNOST_CELKEM", "hmotnostOdpadu/celkovaHmotnost", 3, nullptr, &TVrakyList5Udaje::HmCelkem},
        {"SREDR_ZELEZO", "hmotnostOdpadu/zelezneKovy", 2, nullptr, &TVrakyList5Udaje::PodilZK},
        {"SREDR_NEZELEZO", "hmotnostOdpadu/nezelezneKovy", 2, nullptr, &TVrakyList5Udaje::PodilNK},
        {"SREDR_LEHKA_FRAKCE", "hmotnostOdpadu/lehkaFrakce", 2, nullptr, &TVrakyList5Udaje::PodilLF},
        {"SREDR_TEZKA_FRAKCE", "hmotnostOdpadu/tezkaFrakce", 2, nullptr, &TVrakyList5Udaje::PodilTF},
        {"ZELEZO_MAT", "zpusobNakladani/zelezneKovy/materialoveVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_ZK_Mater},
        {"ZELEZO_ENG", "zpusobNakladani/zelezneKovy/energetickeVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_ZK_Ener},
        {"ZELEZO_ODT", "zpusobNakladani/zelezneKovy/odstraneni", 3, nullptr, &TVrakyList5Udaje::Nakl_ZK_Odst},
        {"NEZELEZO_MAT", "zpusobNakladani/nezelezneKovy/materialoveVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_NK_Mater},
        {"NEZELEZO_ENG", "zpusobNakladani/nezelezneKovy/energetickeVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_NK_Ener},
        {"NEZELEZO_ODT", "zpusobNakladani/nezelezneKovy/odstraneni", 3, nullptr, &TVrakyList5Udaje::Nakl_NK_Odst},
        {"LEHKAFRAKCE_MAT", "zpusobNakladani/lehkaFrakce/materialoveVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_LF_Mater},
        {"LEHKAFRAKCE_ENG", "zpusobNakladani/lehkaFrakce/energetickeVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_LF_Ener},
        {"LEHKAFRAKCE_ODT", "zpusobNakladani/lehkaFrakce/odstraneni", 3, nullptr, &TVrakyList5Udaje::Nakl_LF_Odst},
        {"TEZKAFRAKCE_MAT", "zpusobNakladani/tezkaFrakce/materialoveVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_TF_Mater},
        {"TEZKAFRAKCE_ENG", "zpusobNakladani/tezkaFrakce/energetickeVyuziti", 3, nullptr, &TVrakyList5Udaje::Nakl_TF_Ener},
        {"TEZKAFRAKCE_ODT", "zpusobNakladani/tezkaFrakce/odstraneni", 3, nullptr, &TVrakyList5Udaje::Nakl_TF_Odst},
        {"CELKEM_MAT", "zpusobNakladani/celkem/materialoveVyuziti", 3, nullptr, &TVrakyList5Udaje::NaklMaterCelkem},
        {"CELKEM_ENG", "zpusobNakladani/celkem/energetickeVyuziti", 3, nullptr, &TVrakyList5Udaje::NaklEnerCelkem},
        {"CELKEM_ODT", "zpusobNakladani/celkem/odstraneni", 3, nullptr, &TVrakyList5Udaje::NaklOdstCelkem},
    };
    return hodnoty;
}

// The value of one element into its parameter; raises when the element is missing or empty
// or its text is no number.
void NastavHodnotuListu(TFIBQuery& q, IXMLNode* pSekce, const HodnotaListu& h)
{
    // A missing element, or one whose text is empty or only whitespace, raises the not-filled
    // message.
    IXMLNode* prvek = PrvekCesty(pSekce, QString::fromLatin1(h.cesta));
    const QString text = prvek ? HlidanyText([prvek] { return prvek->Text(); }).trimmed() : QString();
    if (text.isEmpty())
        throw Exception(QStringLiteral("Údaj '%1' není vyplněn.").arg(QString::fromLatin1(h.cesta)));
    TFIBParam& p = q.ParamByName(QString::fromLatin1(h.sloupec));
    // The value -1 means a whole number: "12" gives 12, while "12.0" fails toInt and raises.
    if (h.desetinna < 0) {
        bool ok = false;
        const int cislo = text.toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("Údaj '%1' není celé číslo: '%2'.").arg(QString::fromLatin1(h.cesta), text));
        p.SetAsInteger(cislo);
        return;
    }
    // Any Exception from TextNaCislo is replaced by one that names the element's path and text.
    try {
        p.SetAsDouble(TDS2012_av::TextNaCislo(text, h.desetinna));
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Údaj '%1' není číslo: '%2'.").arg(QString::fromLatin1(h.cesta), text));
    }
}

QString PrikazListu(const char* pTabulka, const std::vector<HodnotaListu>& pHodnoty)
{
    // ID_SUB and ROK lead the column list; the same names serve as the parameters that ImportListu
    // fills.
    QStringList sloupce{QStringLiteral("ID_SUB"), QStringLiteral("ROK")};
    for (const HodnotaListu& h : pHodnoty)
        sloupce << QString::fromLatin1(h.sloupec);
    return UpdateOrInsertPodleRoku(QString::fromLatin1(pTabulka), sloupce);
}

} // namespace

// Lists 4 and 5 differ in their table and in what a value that cannot be read does: in list 4
// it stays NULL, in list 5 it fails the step.
static bool ImportListu(TDS2012_av& pModul, TFIBDatabase* pDb, qint64 pIdSub, const char* pSekce,
                        const char* pTabulka, const std::vector<HodnotaListu>& pHodnoty, bool pJednotlive,
                        const QString& pChyba)
{
    IXMLNode* koren = pModul.Xml_F_ODP_PROD_AV;
    // Nothing is written, and true is returned, when the product type is not 4 or no document is
    // loaded.
    if (pModul.TypProduktu() != 4 || !koren)
        return true;
    QString velka = QString::fromLatin1(pSekce);
    // The section is looked for first as given and then with its first letter upper-case
    // ("sekce4", then "Sekce4"); when neither exists, nothing is stored.
    velka[0] = velka[0].toUpper();
    IXMLNode* sekce = koren->ChildNodes().FindNode(QString::fromLatin1(pSekce));
    if (!sekce)
        sekce = koren->ChildNodes().FindNode(velka);
    if (!sekce)
        return true;
    // With pJednotlive false, the first value that cannot be read escapes this lambda to
    // KrokImportu. With pJednotlive true, that value's parameter is only cleared, so the row is
    // still written with that column NULL.
    return KrokImportu(pDb, pChyba, [&] {
        TFIBQuery q;
        q.SetDatabase(pDb);
        q.SetTransaction(pDb->DefaultTransaction());
        q.SetSQL(PrikazListu(pTabulka, pHodnoty));
        q.ClearParams();
        q.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(pIdSub);
        // The year is RokHlaseni(), not read again from the section.
        q.ParamByName(QStringLiteral("ROK")).SetAsInteger(TDS2012::RokHlaseni());
        for (const HodnotaListu& h : pHodnoty) {
            if (!pJednotlive) {
                NastavHodnotuListu(q, sekce, h);
                continue;
            }
            try {
                NastavHodnotuListu(q, sekce, h);
            } catch (const Exception&) {
                q.ParamByName(QString::fromLatin1(h.sloupec)).Clear(); // a failed read stays NULL
            }
        }
        q.ExecQuery();
    });
}

bool TDS2012_av::Import2DbList4(TFIBDatabase* ImportDatabase, qint64 pIdSub)
{
    // List 4 stores whatever it can read; list 5 below needs every value and passes no error text.
    return ImportListu(*this, ImportDatabase, pIdSub, "sekce4", "VRAK_LIST4_IMPORT", HodnotyListu4(), true,
                       QStringLiteral("Chyba při importu listu 4."));
}

bool TDS2012_av::Import2DbList5(TFIBDatabase* ImportDatabase, qint64 pIdSub)
{
    return ImportListu(*this, ImportDatabase, pIdSub, "sekce5", "VRAK_LIST5_IMPORT", HodnotyListu5(), false,
                       QString());
}

double TDS2012_av::TextNaCislo(const QString& pText, int pDesetinna)
{
    double hodnota = 0;
    const QString text = pText.trimmed();
    // Empty text, or text that XmlTextToNumber rejects, raises; the parsed value is the result
    // whenever no rounding is needed.
    if (text.isEmpty() || !XmlTextToNumber(text, hodnota))
        throw Exception(QStringLiteral("'%1' není číslo.").arg(pText));
    // Rounded by the decimal digits as written: the binary value of 1.005 lies below it.
    const bool zaporne = text.startsWith(QLatin1Char('-'));
    QString cislice = text;
    if (cislice.startsWith(QLatin1Char('-')) || cislice.startsWith(QLatin1Char('+')))
        cislice.remove(0, 1);
    // The first "." or "," splits the whole digits from the fraction digits; with neither, all
    // digits are whole.
    const int oddelovac = cislice.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    QString cela = oddelovac < 0 ? cislice : cislice.left(oddelovac);
    QString zlomek = oddelovac < 0 ? QString() : cislice.mid(oddelovac + 1);
    // When there is no digit beyond pDesetinna, the parsed value is returned: "2.5" with 3 places
    // gives 2.5.
    if (zlomek.size() <= pDesetinna)
        return hodnota;
    const bool nahoru = zlomek.at(pDesetinna) >= QLatin1Char('5');
    // For "1.005" with 2 places, the third fraction digit is 5, so the kept digits "100" become
    // "101" and the point goes back to give 1.01. An empty whole part, as in ".5", counts as "0".
    QString vysledek = (cela.isEmpty() ? QStringLiteral("0") : cela) + zlomek.left(pDesetinna);
    if (nahoru) {
        // Adds one in the last kept place, carrying to the left.
        int i = vysledek.size() - 1;
        // For "9.996" with 2 places, "999" becomes "000", the carry runs out and a 1 is prepended,
        // giving "1000" and then 10.00.
        while (i >= 0 && vysledek.at(i) == QLatin1Char('9')) {
            vysledek[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            vysledek.prepend(QLatin1Char('1'));
        else
            vysledek[i] = QChar(vysledek.at(i).unicode() + 1);
    }
    // With 0 places no point is inserted, so "2.5" gives 3.
    if (pDesetinna > 0)
        vysledek.insert(vysledek.size() - pDesetinna, QLatin1Char('.'));
    const double zaokrouhleno = vysledek.toDouble();
    // The sign is put back unless the result is 0, so "-0.004" with 2 places gives 0, not -0.
    return zaporne && zaokrouhleno != 0 ? -zaokrouhleno : zaokrouhleno;
}

bool TDS2012_av::UdajeListuZImportu(TFIBDatabase* pDb, qint64 pIdSub, int pRok, TVrakyList4Udaje& pList4,
                                    TVrakyList5Udaje& pList5)
{
    // Both records are reset first, so a table without a row leaves its record empty with every
    // value 0.
    pList4 = TVrakyList4Udaje();
    pList5 = TVrakyList5Udaje();
    const TDASqlParams klic{{QStringLiteral("pIdSub"), pIdSub}, {QStringLiteral("pRok"), pRok}};
    const QString sql = QStringLiteral("select * from %1 where ID_SUB = :pIdSub and ROK = :pRok");
    const auto nacti = [&](const char* pTabulka, const std::vector<HodnotaListu>& pHodnoty, bool& pPrazdny,
                           const auto& pUloz) {
        // The table name comes only from the two constant names below, and only the first row
        // found is read.
        TDASqlQry dotaz(pDb, sql.arg(QString::fromLatin1(pTabulka)), nullptr, klic);
        TFIBQuery* q = dotaz.Qry();
        // _IsEmpty follows whether a row was found.
        pPrazdny = q->Eof();
        if (pPrazdny)
            return;
        for (const HodnotaListu& h : pHodnoty) {
            const TFIBXSQLVAR v = q->FieldByName(QString::fromLatin1(h.sloupec));
            pUloz(h, v.IsNull() ? 0.0 : v.AsDouble());
        }
    };
    nacti("VRAK_LIST4_IMPORT", HodnotyListu4(), pList4._IsEmpty, [&](const HodnotaListu& h, double hodnota) {
        if (h.list4)
            pList4.*h.list4 = hodnota;
        else
            pList4.PocetVybranych = int(hodnota);
    });
    nacti("VRAK_LIST5_IMPORT", HodnotyListu5(), pList5._IsEmpty, [&](const HodnotaListu& h, double hodnota) {
        pList5.*h.list5 = hodnota;
    });
    // True when either list had a row.
    return !pList4._IsEmpty || !pList5._IsEmpty;
}
