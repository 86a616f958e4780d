#include "ds2012/module/uDS2012_el.h"

#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Hlavicka.h"
#include "platform/firebird/FIBDatabase.h"

using namespace F_ODP_PROD_EL_2022_1;

TDS2012_el::TDS2012_el(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                       TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure))
{
}

TDS2012_el::~TDS2012_el() = default;

bool TDS2012_el::Import2Object()
{
    if (FXmlFile.isEmpty())
        return false;
    Xml_F_ODP_PROD_EL = NavazSoubor(LoadF_ODP_PROD_EL(FXmlFile));
    return true;
}

int TDS2012_el::GetRokHlaseni()
{
    // The viewer prints a year it cannot read as an empty one instead of giving up the file.
    auto* sekce1 = Xml_F_ODP_PROD_EL->Get_Sekce1();
    return Hlidane([sekce1] { return static_cast<int>(sekce1->Get_Rok()); }, 0);
}

QString TDS2012_el::IczProvozovny()
{
    IXMLNode* provozovna = Xml_F_ODP_PROD_EL->Get_Sekce1()->Get_Provozovna();
    const QString icz = TextNaCeste(provozovna, {"icz", "icz"}).trimmed();
    if (!icz.isEmpty() || GetRokHlaseni() >= 2017)
        return icz;
    return HlidanyText([provozovna] {
               IXMLNode* obal = provozovna->ChildNodes().FindNode(QStringLiteral("icz"));
               return obal && obal->HasChildNodes() ? obal->ChildNodes()[0]->Text() : QString();
           })
        .trimmed();
}

TSubjekt TDS2012_el::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz)
{
    TDS2012XsdSubjekt hodnoty;
    hodnoty.provoz_Icz = IczProvozovny();
    return SubjektZeSekce1(Xml_F_ODP_PROD_EL->Get_Sekce1(), SidloProvoz, true, hodnoty);
}

TDS2012SubParams TDS2012_el::GetSubParamsFromOhlasovatel()
{
    TDS2012SubParams P;
    SubParamsZKorene(Xml_F_ODP_PROD_EL, QStringLiteral("8_352/2005"), P);
    return P;
}

TDS2012Odpad TDS2012_el::GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                              const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                              const QString& elektroSkupina, IXMLBilanceProdTyp* Bilance)
{
    TDS2012Odpad O;
    p_InitOdpad(O);
    O.partnerIndex = Hlidane([Bilance] { return static_cast<qint64>(Bilance->Get_PartnerIndex()); }, qint64(0));
    VyplnOdpad(O, OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu,
               Bilance->Get_KodZpusobuNakladani()->Get_Kod(), Bilance->Get_MnozstviOdpadu()->Get_Celkem(),
               Bilance->Get_MnozstviOdpadu()->Get_ZTohoPodleSloupce8(),
               Bilance->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(),
               Bilance->Get_OsvedceniPo01012016()->Get_CisloOsvedceni());
    O.elSkupina = elektroSkupina;
    return O;
}

TfrmXmlHlavicka2012* TDS2012_el::NaplnXmlHlavicku()
{
    return NaplnHlavicku2022(*this, Xml_F_ODP_PROD_EL, QStringLiteral("F_ODP_PROD_EL"), hlasProdEl);
}

// ---- import into a family database ----------------------------------------------------------

bool TDS2012_el::Import2MemTable(TDS2012Subjekt& Ohlasovatel)
{
    if (!Xml_F_ODP_PROD_EL)
        throw Exception(QStringLiteral("Data nejsou připravena!"));
    if (!TDS2012::Import2MemTable(Ohlasovatel))
        return false;
    UlozOhlasovateleDoPomocneTabulky(Ohlasovatel);
    Ohlasovatel.subParams = GetSubParamsFromOhlasovatel();
    Ohlasovatel.subParams.supTypSubjektu = TypSubjektuOhlasovatele(
        Ohlasovatel.subjekt, Xml_F_ODP_PROD_EL->Get_Sekce1()->Get_Ohlasovatel()->Get_SpolecnostVyber());

    IXMLSekce2Typ* sekce2 = Xml_F_ODP_PROD_EL->Get_Sekce2();
    IXMLPartnerBilanceTypList* partneri = sekce2->Get_PartnerSeq();
    Log(QStringLiteral("Import Partnerů (%1)").arg(partneri->Count()));
    for (int i = 0; i < partneri->Count(); ++i) {
        IXMLPartnerBilanceTyp* p = partneri->Get_Item(i);
        // A partner without a readable index cannot be named by any balance line; stored,
        // it would take the reporter's index -1.
        const qint64 index = Hlidane([p] { return static_cast<qint64>(p->Get_PartnerIndex()); }, qint64(-1));
        if (index < 0)
            continue;
        TDS2012Subjekt partner = GetSubjektFromPartner(p->Get_Partner(), index);
        if (!UlozSubjektDoPomocneTabulky(partner))
            throw Exception(QString());
    }

    Log(QStringLiteral("Import Odpadů"));
    IXMLOdpadProdTypList* odpady = sekce2->Get_OdpadSeq();
    for (int i = 0; i < odpady->Count(); ++i) {
        IXMLOdpadProdTyp* w = odpady->Get_Item(i);
        const QString kod = w->Get_KatalogoveCisloOdpadu()->Get_Kod();
        const QString nazev = w->Get_KatalogoveCisloOdpadu()->Get_Nazev();
        const QString kategorie = w->Get_KategorieOdpaduVyberVycet();
        const QString skupina = w->Get_OznaceniSkupiny();
        IXMLBilanceProdTypList* bilance = w->Get_BilanceSeq();
        for (int b = 0; b < bilance->Count(); ++b) {
            const TDS2012Odpad o = GetOdpadFromOdpadSeq(Ohlasovatel.subjekt.uIdSub, kod, nazev, kategorie, skupina,
                                                        bilance->Get_Item(b));
            if (!MnozstviJsouCisla(o))
                return false;
            UlozOdpadDoPomocneTabulky(tabOdpady(), o, Ohlasovatel.subjekt);
        }
    }
    return KontrolyPomocnychTabulek(QStringLiteral("Kontrola vyplnění klíčových údajů"));
}

bool TDS2012_el::ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad)
{
    return ImportJakoCelek(ImportDatabase, [&](const TDS2012Subjekt& ohlasovatel) {
        return Import2Db(ImportDatabase, ohlasovatel, pJePovolenyOdpad);
    });
}

bool TDS2012_el::Import2Db(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                           const TJePovolenyOdpad& pJePovolenyOdpad)
{
    return UlozPomocneTabulkyDoDb(ImportDatabase, Ohlasovatel, pJePovolenyOdpad);
}

void TDS2012_el::PridejPartneraDoXml(const TDS2012XsdPartner& pPartner)
{
    // The index comes first in a partnerSeq.
    IXMLPartnerBilanceTyp* seq = Xml_F_ODP_PROD_EL->Get_Sekce2()->Get_PartnerSeq()->Add();
    seq->Set_PartnerIndex(static_cast<std::uint32_t>(pPartner.partnerIndex));
    SetXmlPartner(pPartner, seq->Get_Partner());
}
