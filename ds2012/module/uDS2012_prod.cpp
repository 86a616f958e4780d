#include "ds2012/module/uDS2012_prod.h"

#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Hlavicka.h"
#include "core/util/DAfunc.h"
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
    if (FXmlFile.isEmpty())
        return false;
    auto bound = LoadF_ODP_PROD(FXmlFile);
    FDokument = std::move(bound.Document);
    Xml_F_ODP_PROD = bound.Root;
    try {
        OpravIcpProvozovny();
    } catch (const Exception&) {
    }
    try {
        IXMLNode* radneDoplnene = Xml_F_ODP_PROD->Get_Sekce1()->Get_RadneDoplneneHlaseni();
        if (ObsahujeChildNode(radneDoplnene, QStringLiteral("Doplnene")))
            FDoplneneHlaseniCislo =
                Xml_F_ODP_PROD->Get_Sekce1()->Get_RadneDoplneneHlaseni()->Get_Doplnene()->Get_EvidencniCislo();
    } catch (const Exception&) {
    }
    return true;
}

// Files of 2015 give the establishment's ICP as the text of "icp" itself, later ones in an
// inner "icp"; the inner one is filled from the text in memory so both read alike.
void TDS2012_prod::OpravIcpProvozovny()
{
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
    TDS2012XsdSubjekt X;
    XsdSubjekt_Init(X);
    auto* sekce1 = Xml_F_ODP_PROD->Get_Sekce1();
    auto* provozovna = sekce1->Get_Provozovna();
    TDS2012XsdSubjekt hodnoty;
    hodnoty.JeSidlo = SidloProvoz == subSidlo;
    GetOsobyFromXml(sekce1->Get_Ohlasovatel()->Get_SpolecnostVyber(), false, hodnoty);
    GetAdresaCrFromXml(sekce1->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(),
                       hodnoty.sidlo_AdresaCr);
    hodnoty.provoz_Nazev = provozovna->Get_Nazev();
    hodnoty.provoz_Icp = provozovna->Get_Icp()->Get_Icp();
    hodnoty.provoz_Icz = provozovna->Get_Icz()->Get_Icz();
    hodnoty.provoz_Ics = provozovna->Get_Ics()->Get_Ics();
    hodnoty.provoz_Icob = provozovna->Get_Icob()->Get_Icob();
    GetAdresaCrFromXml(provozovna->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(),
                       hodnoty.provoz_AdresaCr);
    hodnoty.CzNace = sekce1->Get_OhlasovatelOstatni()->Get_Cznace();
    hodnoty.Poznamka = sekce1->Get_Poznamka();
    XsdSubjekt_Set(X, hodnoty);

    TSubjekt S;
    GetSubjektFromXsdSubjekt(X, true, S);
    return S;
}

TDS2012SubParams TDS2012_prod::GetSubParamsFromOhlasovatel()
{
    TDS2012SubParams P;
    SubParams_Init(P);
    auto* sekce1 = Xml_F_ODP_PROD->Get_Sekce1();
    GetVyplnilFromXml(sekce1->Get_HlaseniVyplnil(), sekce1->Get_Ohlasovatel()->Get_SpolecnostVyber(), P);
    auto* ostatni = sekce1->Get_ProvozovnaOstatni();
    P.supPID = ostatni->Get_IntegrovanePovoleni()->Get_Pid();
    P.supTypHlaseni = QStringLiteral("20_383/2001");
    P.supZapojDoSystemu = ostatni->Get_ZapojeniDoSystemuSberuKomunOdpadu()->Get_Odpady()->Count() > 0;
    P.supPoznamka = sekce1->Get_Poznamka();
    P.supNuloveHlaseni = Hlidane([sekce1] { return sekce1->Get_Provozovna()->Get_NuloveHlaseni(); }, false);

    // Without section 5 the flag is the file's own answer; a file with section 5 but no
    // answer has the municipal system.
    auto* udaje = ostatni->Get_UdajeOObecnimSystemuNakladani();
    if (ObsahujeChildNode(udaje, QStringLiteral("VyberAnoNe")) ||
        !ObsahujeChildNode(Xml_F_ODP_PROD, QStringLiteral("Sekce5")))
        P.supObecKomunal = Hlidane([udaje] { return udaje->Get_VyberAnoNe(); }, false);
    else
        P.supObecKomunal = true;
    if (P.supObecKomunal) {
        auto* system = Xml_F_ODP_PROD->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci();
        P.supList5Puvodci = HlidaneCislo([system] { return system->Get_PocetPuvodcu(); });
        P.supList5Komunal = Hlidane([system] { return system->Get_PlatbaObcanuPodleMnozstvi(); }, false);
        P.supList5Stavebni = Hlidane([system] { return system->Get_NastavenSystemNakladani(); }, false);
        P.supList5Textil = Hlidane([system] { return system->Get_SberTextilu(); }, false);
    }

    auto* meta = Xml_F_ODP_PROD->Get_Meta_info();
    SubParams_SetUserAgent(P, meta->Get_User_agent(), meta->Get_User_agent_version(), meta->Get_Form_version());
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

bool TDS2012_prod::PartnerIndexPouzit(qint64 pIndex)
{
    return FPartnerIndexList.removeOne(pIndex);
}

bool TDS2012_prod::Import2MemTable(TDS2012Subjekt& Ohlasovatel)
{
    if (!Xml_F_ODP_PROD)
        throw Exception(QStringLiteral("Data nejsou připravena!"));
    if (!TDS2012::Import2MemTable(Ohlasovatel))
        return false;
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
    Ohlasovatel.subParams = GetSubParamsFromOhlasovatel();
    if (Ohlasovatel.subjekt.uTypSub == QLatin1String("X"))
        Ohlasovatel.subParams.supTypSubjektu = QStringLiteral("SUBJEKT_BEZ_IC");
    else if (!TextNaCeste(Xml_F_ODP_PROD, {"sekce1", "ohlasovatel", "spolecnostVyber", "fyzickaOsobaPodnikajici", "ic"})
                  .isEmpty())
        Ohlasovatel.subParams.supTypSubjektu = QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI");
    else
        Ohlasovatel.subParams.supTypSubjektu = QStringLiteral("PRAVNICKA_OSOBA");

    Log(QStringLiteral("Import Odpadů"));
    IXMLOdpadProdTypList* odpady = Xml_F_ODP_PROD->Get_Sekce2()->Get_OdpadSeq();
    NastavMaximumProgressu(odpady->Count());
    for (int i = 0; i < odpady->Count(); ++i) {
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
            // A quantity that is no number is never stored as 0.
            for (const auto& [jeCislo, text] : {std::pair{o.mnPlusJeCislo, o.mnPlusText},
                                               std::pair{o.mnMinusJeCislo, o.mnMinusText}})
                if (!jeCislo) {
                    ShowWarning(QStringLiteral("Množství odpadu %1 není číslo: '%2'.").arg(kod, text));
                    return false;
                }
            UlozOdpadDoPomocneTabulky(tabOdpady(), o, Ohlasovatel.subjekt);
        }
    }

    IXMLPartnerBilanceTypList* partneri = Xml_F_ODP_PROD->Get_Sekce2()->Get_PartnerSeq();
    Log(QStringLiteral("Import Partnerů (%1)").arg(partneri->Count()));
    NastavMaximumProgressu(partneri->Count());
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
        const qint64 index = Hlidane([p] { return static_cast<qint64>(p->Get_PartnerIndex()); }, qint64(-1));
        if (!PartnerIndexPouzit(index))
            continue;
        TDS2012Subjekt partner = GetSubjektFromPartner(p->Get_Partner(), index);
        if (!UlozSubjektDoPomocneTabulky(partner))
            throw Exception(QString());
    }
    tabOdp->SetFiltered(false);
    tabOdp->SetFilter(QString());

    Log(QStringLiteral("Kontrola podle RES"));
    if (FResAvailable && !KontrolaSubjektuPodleRes())
        throw Exception(QStringLiteral("Chyba při opravě subjektů!"));
    Log(QStringLiteral("Kontrola sídel"));
    if (!KontrolaSidelSubjektu())
        return false;
    Log(QStringLiteral("Kontrola povinných údajů"));
    NastavPopisAPoziciProgressu(QStringLiteral("Probíhá kontrola povinných údajů ..."), 0);
    if (!KontrolaVyplneniZuj())
        return false;
    Log(QStringLiteral("Kontrola odpadů"));
    return KontrolaPartneruOdpadu(tabSubjekty(), tabOdpady(), tabPartnerIdxImp());
}
