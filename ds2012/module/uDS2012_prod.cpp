/*
 * Imports a waste producer's report (F_ODP_PROD) in three stages. Import2Object loads the XML and
 * copies a bare establishment ICP into its inner element. Import2MemTable then fills helper tables
 * with the reporter, one waste row per balance item, and only those partners whose index some
 * waste row uses. ImportData/Import2Db writes the helper tables, the sludge items into HLAS_COV or
 * KAL, and, for VUL databases only, the municipal waste codes and the landfill data.
 * Xml_F_ODP_PROD must be loaded before the later stages; FPartnerIndexList is built from the waste
 * table and consumed partner by partner.
 */
#include "ds2012/module/uDS2012_prod.h"

#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Hlavicka.h"
#include "ds2012/module/DS2012Import.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Text.h"
#include "ds2012/module/uDASkladky.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"

#include <cmath>
#include "platform/dataset/Field.h"

using namespace F_ODP_PROD_2022_1;

TDS2012_prod::TDS2012_prod(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                           TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure))
{
}

TDS2012_prod::~TDS2012_prod() = default;

bool TDS2012_prod::Import2Object()
{
    // An empty path returns false. Load errors propagate to the caller, while a failure of the ICP
    // copy is ignored and the import continues.
    if (FXmlFile.isEmpty())
        return false;
    Xml_F_ODP_PROD = NavazSoubor(LoadF_ODP_PROD(FXmlFile));
    try {
        OpravIcpProvozovny();
    } catch (const Exception&) {
    }
    return true;
}

// Files of 2015 give the establishment's ICP as the text of "icp" itself, later ones in an
// inner "icp"; the inner one is filled from the text in memory so both read alike.
void TDS2012_prod::OpravIcpProvozovny()
{
    // Gathers the text and CDATA children of the establishment's "icp" element and finds the first
    // inner element named "icp". The inner element is set only when outer text exists and the
    // inner one is missing or empty. For example, <icp>123</icp> gets an inner "123", while
    // <icp><icp>123</icp></icp> has no outer text and is left as it is.
    F_ODP_common_2022_12::IXMLPoleICPTyp* p = Xml_F_ODP_PROD->Get_Sekce1()->Get_Provozovna()->Get_Icp();
    QString text;
    const TXMLNodeList children = p->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        if (children[i]->NodeType() == TNodeType::ntText || children[i]->NodeType() == TNodeType::ntCData)
            text += children[i]->Text();
    text = text.trimmed();
    IXMLNode* inner = nullptr;
    for (int i = 0; i < children.Count() && !inner; ++i)
        if (children[i]->NodeType() == TNodeType::ntElement && children[i]->LocalName() == QLatin1String("icp"))
            inner = children[i];
    if (text.isEmpty() || (inner && !inner->Text().isEmpty()))
        return;
    p->Set_Icp(text);
}

int TDS2012_prod::GetRokHlaseni()
{
    return static_cast<int>(Xml_F_ODP_PROD->Get_Sekce1()->Get_Rok());
}

TSubjekt TDS2012_prod::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz)
{
    auto* sekce1 = Xml_F_ODP_PROD->Get_Sekce1();
    auto* provozovna = sekce1->Get_Provozovna();
    TDS2012XsdSubjekt hodnoty;
    // The inner ICP is read here, so this relies on OpravIcpProvozovny having run in
    // Import2Object.
    hodnoty.provoz_Icp = provozovna->Get_Icp()->Get_Icp();
    hodnoty.provoz_Icz = provozovna->Get_Icz()->Get_Icz();
    hodnoty.provoz_Ics = provozovna->Get_Ics()->Get_Ics();
    hodnoty.provoz_Icob = provozovna->Get_Icob()->Get_Icob();
    return SubjektZeSekce1(sekce1, SidloProvoz, false, hodnoty);
}

TDS2012SubParams TDS2012_prod::GetSubParamsFromOhlasovatel()
{
    TDS2012SubParams P;
    SubParams_Init(P);
    SubParamsZKorene(Xml_F_ODP_PROD, QStringLiteral("20_383/2001"), P);
    auto* ostatni = Xml_F_ODP_PROD->Get_Sekce1()->Get_ProvozovnaOstatni();
    // The reporter counts as joined to the municipal system when at least one waste code is
    // listed; UlozKomunalniOdpady writes these same codes.
    P.supZapojDoSystemu = ostatni->Get_ZapojeniDoSystemuSberuKomunOdpadu()->Get_Odpady()->Count() > 0;

    // Without section 5 the flag is the file's own answer; a file with section 5 but no
    // answer has the municipal system.
    auto* udaje = ostatni->Get_UdajeOObecnimSystemuNakladani();
    if (ObsahujeChildNode(udaje, QStringLiteral("VyberAnoNe")) ||
        !ObsahujeChildNode(Xml_F_ODP_PROD, QStringLiteral("Sekce5")))
        P.supObecKomunal = Hlidane([udaje] { return udaje->Get_VyberAnoNe(); }, false);
    else
        P.supObecKomunal = true;
    // The sheet-5 values are read only when the municipal system applies; otherwise they keep
    // their SubParams_Init defaults.
    if (P.supObecKomunal) {
        auto* system = Xml_F_ODP_PROD->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci();
        P.supList5Puvodci = HlidaneCislo([system] { return system->Get_PocetPuvodcu(); });
        P.supList5Komunal = Hlidane([system] { return system->Get_PlatbaObcanuPodleMnozstvi(); }, false);
        P.supList5Stavebni = Hlidane([system] { return system->Get_NastavenSystemNakladani(); }, false);
        P.supList5Textil = Hlidane([system] { return system->Get_SberTextilu(); }, false);
    }
    return P;
}

TDS2012Odpad TDS2012_prod::GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                                const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                                IXMLBilanceProdTyp* Bilance)
{
    TDS2012Odpad O;
    p_InitOdpad(O);
    O.partnerIndex = Hlidane([Bilance] { return static_cast<qint64>(Bilance->Get_PartnerIndex()); }, qint64(0));
    VyplnOdpad(O, OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu,
               Bilance->Get_KodZpusobuNakladani()->Get_Kod(), Bilance->Get_MnozstviOdpadu()->Get_Celkem(),
               Bilance->Get_MnozstviOdpadu()->Get_ZTohoDleSloupce7(),
               Bilance->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(),
               Bilance->Get_OsvedceniPo01012016()->Get_CisloOsvedceni());
    return O;
}

TfrmXmlHlavicka2012* TDS2012_prod::NaplnXmlHlavicku()
{
    return NaplnHlavicku2022(*this, Xml_F_ODP_PROD, QStringLiteral("F_ODP_PROD"), hlasProd);
}

// removeOne deletes one occurrence and reports whether it found it. Because each index is listed
// once, a partner is imported only the first time its index appears. For example, with {3, 5}, the
// first partner 5 returns true and leaves {3}; a second partner 5 returns false.
bool TDS2012_prod::PartnerIndexPouzit(qint64 pIndex)
{
    return FPartnerIndexList.removeOne(pIndex);
}

bool TDS2012_prod::Import2MemTable(TDS2012Subjekt& Ohlasovatel)
{
    if (!Xml_F_ODP_PROD)
        throw Exception(QStringLiteral("Data nejsou připravena!"));
    // The base import runs first; the reporter must be stored before its parameters and waste
    // rows. The reporter's type is derived from the company choice in section 1.
    if (!TDS2012::Import2MemTable(Ohlasovatel))
        return false;
    UlozOhlasovateleDoPomocneTabulky(Ohlasovatel);
    Ohlasovatel.subParams = GetSubParamsFromOhlasovatel();
    Ohlasovatel.subParams.supTypSubjektu = TypSubjektuOhlasovatele(
        Ohlasovatel.subjekt, Xml_F_ODP_PROD->Get_Sekce1()->Get_Ohlasovatel()->Get_SpolecnostVyber());

    Log(QStringLiteral("Import Odpadů"));
    IXMLOdpadProdTypList* odpady = Xml_F_ODP_PROD->Get_Sekce2()->Get_OdpadSeq();
    NastavMaximumProgressu(odpady->Count());
    for (int i = 0; i < odpady->Count(); ++i) {
        // The progress text and position are refreshed only on every tenth item, with the maximum
        // set to the item count.
        if (i % 10 == 0)
            NastavPopisAPoziciProgressu(QStringLiteral("Probíhá import odpadů ..."), i);
        IXMLOdpadProdTyp* w = odpady->Get_Item(i);
        const QString kod = w->Get_KatalogoveCisloOdpadu()->Get_Kod();
        const QString nazev = w->Get_KatalogoveCisloOdpadu()->Get_Nazev();
        const QString kategorie = w->Get_KategorieOdpaduVyberVycet();
        IXMLBilanceProdTypList* bilance = w->Get_BilanceSeq();
        for (int b = 0; b < bilance->Count(); ++b) {
            const TDS2012Odpad o =
                GetOdpadFromOdpadSeq(Ohlasovatel.subjekt.uIdSub, kod, nazev, kategorie, bilance->Get_Item(b));
            // A balance item whose quantities are not numbers aborts the import with false; rows
            // already stored stay in the helper table.
            if (!MnozstviJsouCisla(o))
                return false;
            UlozOdpadDoPomocneTabulky(tabOdpady(), o, Ohlasovatel.subjekt);
        }
    }

    IXMLPartnerBilanceTypList* partneri = Xml_F_ODP_PROD->Get_Sekce2()->Get_PartnerSeq();
    Log(QStringLiteral("Import Partnerů (%1)").arg(partneri->Count()));
    NastavMaximumProgressu(partneri->Count());
    // The list is rebuilt from scratch as the distinct non-null partner indexes of all stored
    // waste rows. This must happen before the partner loop, which consumes it.
    FPartnerIndexList.clear();
    TDS2012MemTable* tabOdp = tabOdpady();
    TField* fIndex = tabOdp->FieldByName(QStringLiteral("partnerIndex"));
    for (tabOdp->First(); !tabOdp->Eof(); tabOdp->Next())
        if (!fIndex->IsNull() && !FPartnerIndexList.contains(fIndex->AsLargeInt()))
            FPartnerIndexList << fIndex->AsLargeInt();
    tabOdp->First();
    for (int i = 0; i < partneri->Count(); ++i) {
        if (i % 20 == 0)
            NastavPopisAPoziciProgressu(QStringLiteral("Probíhá import partnerů ..."), i);
        IXMLPartnerBilanceTyp* p = partneri->Get_Item(i);
        // A partner without a readable index is looked up as -1, so it is imported only if some
        // waste row carries -1.
        const qint64 index = Hlidane([p] { return static_cast<qint64>(p->Get_PartnerIndex()); }, qint64(-1));
        if (!PartnerIndexPouzit(index))
            continue;
        TDS2012Subjekt partner = GetSubjektFromPartner(p->Get_Partner(), index);
        // A partner that cannot be stored aborts the whole import with an exception that has no
        // message of its own.
        if (!UlozSubjektDoPomocneTabulky(partner))
            throw Exception(QString());
    }
    tabOdp->SetFiltered(false);
    tabOdp->SetFilter(QString());

    // After the partners are saved, the waste table's filter is turned off, and the result of the
    // required-data checks becomes the return value.
    return KontrolyPomocnychTabulek(QStringLiteral("Kontrola povinných údajů"));
}

bool TDS2012_prod::ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad)
{
    return ImportJakoCelek(ImportDatabase, [&](const TDS2012Subjekt& ohlasovatel) {
        return Import2Db(ImportDatabase, ohlasovatel, pJePovolenyOdpad);
    });
}

bool TDS2012_prod::Import2Db(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                             const TJePovolenyOdpad& pJePovolenyOdpad)
{
    // The helper tables must be stored first. The later steps receive the id from IdSubVDatabazi
    // rather than the reporter's own uIdSub.
    if (!UlozPomocneTabulkyDoDb(ImportDatabase, Ohlasovatel, pJePovolenyOdpad))
        return false;
    const qint64 idSub = IdSubVDatabazi(Ohlasovatel.subjekt.uIdSub);
    Log(QStringLiteral("Import HLAS_COV"));
    if (!UlozKaly(ImportDatabase, Ohlasovatel.subjekt, idSub))
        return false;
    // The database type is read again from FDb here. Non-VUL databases stop after the sludge step
    // and skip the municipal codes and the landfill.
    if (p_GetDbType(FDb, false) != dbtVUL)
        return true;
    Log(QStringLiteral("Import komunálních odpadů"));
    if (!UlozKomunalniOdpady(ImportDatabase, idSub))
        return false;
    Log(QStringLiteral("Import skládek"));
    return UlozSkladku(ImportDatabase, idSub);
}

namespace {

// One sludge value: an element path under a sludge item, and its parameter names for HLAS_COV
// (VUL) and KAL (VELD). druh decides the parsing: Cislo must parse as a number or the step fails,
// Cele that does not parse is left unset, and Text is taken as it is.
struct HodnotaKalu
{
    const char* cesta; // element names joined by "/"
    const char* cov;   // HLAS_COV parameter
    const char* kal;   // KAL parameter, nullptr: not written
    enum { Cislo, Cele, Text } druh;
};

const std::vector<HodnotaKalu>& HodnotyKalu()
{
    // Parameters are filled by name, so the order of the rows does not matter. Entries without a
    // KAL name are written only to HLAS_COV. The KAL insert's KAL_ROK and firm keys are set
    // separately, and KAL_POZN is never filled.
    static const std::vector<HodnotaKalu> hodnoty = {
        {"ph", "PH", "KAL_PH", HodnotaKalu::Cislo},
        {"susina", "SUSINA", "KAL_SUSINA", HodnotaKalu::Cislo},
        {"cd", "CD", "KAL_CD", HodnotaKalu::Cislo},
        {"cu", "CU", "KAL_CU", HodnotaKalu::Cislo},
        {"hg", "HG", "KAL_HG", HodnotaKalu::Cislo},
        {"pb", "PB", "KAL_PB", HodnotaKalu::Cislo},
        {"zn", "ZN", "KAL_ZN", HodnotaKalu::Cislo},
        {"as", "AST", "KAL_AS", HodnotaKalu::Cislo},
        {"cr", "CR", "KAL_CR", HodnotaKalu::Cislo},
        {"ni", "NI", "KAL_NI", HodnotaKalu::Cislo},
        {"aox", "AOX", "KAL_AOX", HodnotaKalu::Cislo},
        {"pcb", "PCB", "KAL_PCB", HodnotaKalu::Cislo},
        {"pau", "PAU", nullptr, HodnotaKalu::Cislo},
        {"uvedenyKod", "KOD_ODP", nullptr, HodnotaKalu::Text},
        {"typSubjektu", "TYPSUBJEKTU", nullptr, HodnotaKalu::Text},
        {"mikrobiologickeUkazateleKalu/enterokoky/minHodnota", "ENTEROKOK_MIN", "KAL_ENTMIN", HodnotaKalu::Cele},
        {"mikrobiologickeUkazateleKalu/enterokoky/maxHodnota", "ENTEROKOK_MAX", "KAL_ENTMAX", HodnotaKalu::Cele},
        {"mikrobiologickeUkazateleKalu/escherichiaColi/minHodnota", "ESCHERICHIACOLI_MIN", nullptr,
         HodnotaKalu::Cele},
        {"mikrobiologickeUkazateleKalu/escherichiaColi/maxHodnota", "ESCHERICHIACOLI_MAX", nullptr,
         HodnotaKalu::Cele},
        {"termotolerantniKoliformnBakterie/minHodnota", "TERMOBAK_MIN", "KAL_TKBMIN", HodnotaKalu::Cele},
        {"termotolerantniKoliformnBakterie/maxHodnota", "TERMOBAK_MAX", "KAL_TKBMAX", HodnotaKalu::Cele},
        {"salmonellaSP/pozitivni", "SALMONELLA_MIN", "KAL_SALPOZITIV", HodnotaKalu::Cele},
        {"salmonellaSP/negativni", "SALMONELLA_MAX", "KAL_SALNEGATIV", HodnotaKalu::Cele},
        {"volbaProMikrobiologickeUkazatele", "PRILOHA", nullptr, HodnotaKalu::Text},
    };
    return hodnoty;
}

} // namespace

// Reads every item under sekce3/tabulkySekce3/tabulkaSekce3Seq; with no items nothing is written.
// Only VUL and VELD databases are accepted, and any other type throws before the insert is
// prepared. Errors are reported through KrokImportu with the sludge message.
bool TDS2012_prod::UlozKaly(TFIBDatabase* pDb, const TSubjekt& pOhlasovatel, qint64 pIdSub)
{
    if (!Xml_F_ODP_PROD)
        return false;
    return KrokImportu(pDb, QStringLiteral("Chyba při ukládání kalů ČOV do databáze!"), [&] {
        const QList<IXMLNode*> polozky =
            Prvky(Prvek(Xml_F_ODP_PROD, {"sekce3", "tabulkySekce3"}), "tabulkaSekce3Seq");
        if (polozky.isEmpty())
            return;
        const bool vul = FDbType == dbtVUL;
        if (!vul && FDbType != dbtVELD)
            throw Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze importovat kaly."));
        TFIBQuery q;
        q.SetDatabase(pDb);
        q.SetTransaction(pDb->DefaultTransaction());
        q.SetSQL(vul ? QStringLiteral(
                           "INSERT INTO HLAS_COV (ID_SUB, ROK, PH, SUSINA, CD, CU, HG, PB, ZN, AST, CR, NI, AOX, PCB, "
                           "PAU, KOD_ODP, TYPSUBJEKTU, PRILOHA, ENTEROKOK_MIN, TERMOBAK_MIN, ENTEROKOK_MAX, "
                           "TERMOBAK_MAX, SALMONELLA_MIN, SALMONELLA_MAX, ESCHERICHIACOLI_MIN, ESCHERICHIACOLI_MAX)"
                           "\r\nVALUES (:ID_SUB, :ROK, :PH, :SUSINA, :CD, :CU, :HG, :PB, :ZN, :AST, :CR, :NI, :AOX, "
                           ":PCB, :PAU, :KOD_ODP, :TYPSUBJEKTU, :PRILOHA, :ENTEROKOK_MIN, :TERMOBAK_MIN, "
                           ":ENTEROKOK_MAX, :TERMOBAK_MAX, :SALMONELLA_MIN, :SALMONELLA_MAX, :ESCHERICHIACOLI_MIN, "
                           ":ESCHERICHIACOLI_MAX)")
                     : QStringLiteral(
                           "insert into KAL (KAL_FIRKOD,KAL_FIRZUJ,KAL_FIRPRO,KAL_ROK,KAL_PH,KAL_SUSINA,KAL_CD,KAL_CU,"
                           "KAL_HG,KAL_PB,KAL_ZN,KAL_AS,KAL_CR,KAL_NI,KAL_AOX,KAL_PCB,KAL_ENTMIN,KAL_ENTMAX,"
                           "KAL_TKBMIN,KAL_TKBMAX,KAL_SALPOZITIV,KAL_SALNEGATIV,KAL_POZN)\r\nvalues (:KAL_FIRKOD,"
                           ":KAL_FIRZUJ,:KAL_FIRPRO,:KAL_ROK,:KAL_PH,:KAL_SUSINA,:KAL_CD,:KAL_CU,:KAL_HG,:KAL_PB,"
                           ":KAL_ZN,:KAL_AS,:KAL_CR,:KAL_NI,:KAL_AOX,:KAL_PCB,:KAL_ENTMIN,:KAL_ENTMAX,:KAL_TKBMIN,"
                           ":KAL_TKBMAX,:KAL_SALPOZITIV,:KAL_SALNEGATIV,:KAL_POZN)"));
        for (IXMLNode* t : polozky) {
            // Parameters are cleared for each item so that values from the previous item do not
            // carry over into this insert.
            q.ClearParams();
            bool nejakaHodnota = false;
            for (const HodnotaKalu& h : HodnotyKalu()) {
                const char* parametr = vul ? h.cov : h.kal;
                if (!parametr)
                    continue;
                IXMLNode* prvek = PrvekCesty(t, QString::fromLatin1(h.cesta));
                // A missing element or blank text leaves its parameter unset.
                const QString text = prvek ? HlidanyText([prvek] { return prvek->Text(); }).trimmed() : QString();
                if (text.isEmpty())
                    continue;
                TFIBParam& p = q.ParamByName(QString::fromLatin1(parametr));
                if (h.druh == HodnotaKalu::Text) {
                    p.SetAsString(text);
                } else if (h.druh == HodnotaKalu::Cele) {
                    bool ok = false;
                    const qint64 cislo = text.toLongLong(&ok);
                    if (!ok)
                        continue; // an unreadable count stays empty
                    p.SetAsInt64(cislo);
                } else {
                    double cislo = 0;
                    // One non-numeric decimal aborts the whole sludge step. The error names the
                    // element path and the offending text.
                    if (!XmlTextToNumber(text, cislo))
                        throw Exception(QStringLiteral("Údaj '%1' kalu není číslo: '%2'.")
                                            .arg(QString::fromLatin1(h.cesta), text));
                    p.SetAsDouble(cislo);
                }
                nejakaHodnota = true;
            }
            // An item without values is passed over; the items after it still count.
            if (!nejakaHodnota)
                continue;
            // The key columns are filled only for items that have at least one value, since empty
            // items are skipped above.
            if (vul) {
                q.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(pIdSub);
                q.ParamByName(QStringLiteral("ROK")).SetAsInteger(RokHlaseni());
            } else {
                // The KAL key comes from the reporter's firm key, with the firm code trimmed.
                const TDS2012FirmaKlic k = GetFirmaKlic(pOhlasovatel);
                q.ParamByName(QStringLiteral("KAL_FIRKOD")).SetAsString(k.firKod.trimmed());
                q.ParamByName(QStringLiteral("KAL_FIRZUJ")).SetAsString(k.firZuj);
                q.ParamByName(QStringLiteral("KAL_FIRPRO")).SetAsString(k.firPro);
                q.ParamByName(QStringLiteral("KAL_ROK")).SetAsInteger(RokHlaseni());
            }
            q.ExecQuery();
        }
    });
}

// Upserts each listed waste code for the subject and commits retaining after every code, so codes
// already written stay even if a later code fails.
bool TDS2012_prod::UlozKomunalniOdpady(TFIBDatabase* pDb, qint64 pIdSub)
{
    if (!Xml_F_ODP_PROD)
        return false;
    return KrokImportu(pDb, QStringLiteral("Chyba při ukládání komunálních odpadů do databáze!"), [&] {
        const QList<IXMLNode*> kody = Prvky(
            Prvek(Xml_F_ODP_PROD, {"sekce1", "provozovnaOstatni", "zapojeniDoSystemuSberuKomunOdpadu", "odpady"}),
            "odpadySeq");
        for (IXMLNode* k : kody) {
            DA_SqlExec(QStringLiteral("update or insert into SUB_ODP_KOMUNAL (ID_SUB, KOD_ODP) values (:ID_SUB, :KOD_ODP)"),
                       pDb, {{QStringLiteral("ID_SUB"), pIdSub}, {QStringLiteral("KOD_ODP"), TextNaCeste(k, {"kod"})}});
            pDb->DefaultTransaction()->CommitRetaining();
        }
    });
}

namespace {

// A capacity: the fixed number rule, the fraction cut off toward zero; 0 when no number.
qint64 Kapacita(IXMLNode* pOd, std::initializer_list<const char*> pCesta)
{
    // The fraction is cut toward zero: "12.9" gives 12 and "-3.7" gives -3. Missing or non-numeric
    // text gives 0.
    double cislo = 0;
    return XmlTextToNumber(TextNaCeste(pOd, pCesta), cislo) ? qint64(std::trunc(cislo)) : 0;
}

TCurrency Castka(IXMLNode* pOd, const char* pNazev)
{
    TCurrency castka;
    // Text that cannot be read as an amount gives a default-constructed TCurrency.
    if (!TCurrency::FromText(TextNaCeste(pOd, {pNazev}).trimmed(), castka))
        castka = TCurrency();
    return castka;
}

} // namespace

bool TDS2012_prod::UlozSkladku(TFIBDatabase* pDb, qint64 pIdSub)
{
    // Runs only when sekce4/tabulka1 exists. It fills the landfill parameters, saves them through
    // TSkladkySub for the report year, and then stores the attachment bytes separately.
    return KrokImportu(pDb, QStringLiteral("Chyba při ukládání údajů skládky!"), [&] {
        IXMLNode* l = Prvek(Xml_F_ODP_PROD, {"sekce4", "tabulka1"});
        if (!l)
            return; // no landfill in the report
        TParametrySkladky p;
        p.Clear();
        TParametryTab1& t = p.Tab1;
        t.FinRezerva = Castka(l, "stavFinancniRezervy");
        t.ZaplacenePoplatky = Castka(l, "zaplacenePoplatky");
        // Only the name: a report never names a file of the importing computer.
        const QString nazevPrilohy = TextNaCeste(l, {"kopieVypisu", "fileName"}).trimmed();
        t.PrilohaNazevSouboru = nazevPrilohy.isEmpty() ? QString() : SafeFileName(nazevPrilohy);
        // The multi-group flag comes only from whether the viceskupinova element is present, not
        // from its content.
        t.Viceskupinova = Prvek(l, {"skladky", "skladkaOdpVyber", "viceskupinova"}) != nullptr;
        t.JS_OZNACENI = TextNaCeste(l, {"skladky", "skladkaOdpVyber", "standardni", "skladkaStandardniVyberVycet"});
        // Only the first underscore becomes a hyphen: "A_B_C" gives "A-B_C".
        const int podtrzitko = t.JS_OZNACENI.indexOf(QLatin1Char('_'));
        if (podtrzitko >= 0)
            t.JS_OZNACENI[podtrzitko] = QLatin1Char('-');
        t.JS_VK_M3 = Kapacita(l, {"skladky", "skladkaOdpVyber", "standardni", "skladkaOdpKapacita", "volnaKapacitaM3"});
        t.JS_VK_T = Kapacita(l, {"skladky", "skladkaOdpVyber", "standardni", "skladkaOdpKapacita", "volnaKapacitaT"});
        const auto skupina = [&](const char* s, const char* hodnota) {
            return Kapacita(l, {"skladky", "skladkaOdpVyber", "viceskupinova", s, "je", "kapacita", hodnota});
        };
        t.VS_SIO_VK_M3 = skupina("sio", "volnaKapacitaM3");
        t.VS_SIO_VK_T = skupina("sio", "volnaKapacitaT");
        t.VS_SOO_VK_M3 = skupina("soo", "volnaKapacitaM3");
        t.VS_SOO_VK_T = skupina("soo", "volnaKapacitaT");
        t.VS_SNO_VK_M3 = skupina("sno", "volnaKapacitaM3");
        t.VS_SNO_VK_T = skupina("sno", "volnaKapacitaT");
        TSkladkySub().UlozeniParametru(p, pDb, pIdSub, RokHlaseni());
        const QString data = TextNaCeste(l, {"kopieVypisu", "data"}).trimmed();
        // The attachment is written only when both a file name and data are present. Its row is
        // upserted on (ID_SUB, ROK), so importing the same year again replaces it.
        if (!t.PrilohaNazevSouboru.isEmpty() && !data.isEmpty()) {
            TFIBQuery q;
            q.SetDatabase(pDb);
            q.SetTransaction(pDb->DefaultTransaction());
            q.SetSQL(QStringLiteral("update or insert into SKLADKA_TAB1 (ID_SUB, ROK, PRILOHA) values (:ID_SUB, :ROK, "
                                    ":PRILOHA) matching (ID_SUB, ROK)"));
            q.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(pIdSub);
            q.ParamByName(QStringLiteral("ROK")).SetAsInteger(RokHlaseni());
            // The data is decoded from Base64 with Qt's default rules, which skip characters
            // outside the Base64 alphabet.
            q.ParamByName(QStringLiteral("PRILOHA")).SetAsBytes(QByteArray::fromBase64(data.toLatin1()));
            q.ExecQuery();
        }
    });
}
