// The 2021 waste production and handling report.
#include "years/2021/report/uHlaseni_ODP_PROD_2021.h"

#include "core/util/DAfunc.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_PROD_2021_1.h"
#include "core/hlaseni/uHlavickaHlaseni.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "core/hlaseni/uRadkyOdpadu.h"

using namespace F_ODP_PROD_2021_1;
using namespace HlavickaHlaseni;
using namespace PartneriHlaseni;
using namespace RadkyOdpadu;

namespace {

enum Strana { StranaOdpady = 2, StranaKaly = 3, StranaSkladka = 4, StranaObec = 5 };

} // namespace

void TSekce1_ODP_PROD_2021::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    FOverovatel = pSekce->Get_Overovatel();
    FOverovatelOstatni = pSekce->Get_OverovatelOstatni();
    FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
    FProvozovna = pSekce->Get_Provozovna();
    FProvozovnaOstatni = pSekce->Get_ProvozovnaOstatni();
    FPoznamka = THlaseni::p_VratHodnotuProReport(pSekce, QStringLiteral("poznamka"), false);
}

void THlaseniF_ODP_PROD_2021::p_VyplnReport(TfrxReport* pReport)
{
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety({FOdpProdDataSet, FOdpProdDataSetKaly}, nullptr);
    try {
        p_VyplnSekci1(pReport);
    } catch (...) {
        ShowMessageBoxStr(QStringLiteral("Při zpracování dat ohlašovatele došlo k chybě. Doporučujeme data zkontrolovat "
                                         "např. otevřením souboru hlášení v aplikaci Internet Explorer"),
                          QStringLiteral("Informace"), MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONINFORMATION);
    }
    if (!pReport || !FKoren)
        return;
    IXMLNode* root = FKoren;
    if (FOdpProdDataSet)
        p_VyplnSekci2(pReport, p_Dite(root, QStringLiteral("sekce2")), FOdpProdDataSet);
    p_VyplnSekci3(pReport, p_Dite(root, QStringLiteral("sekce3")), FOdpProdDataSetKaly);
    p_VyplnSekci4(pReport, p_Dite(root, QStringLiteral("sekce4")));
    p_VyplnSekci5(pReport, p_Dite(root, QStringLiteral("sekce5")));
}

void THlaseniF_ODP_PROD_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    THlaseni2021_ODP_PROD::p_VyplnSekci1(pReport);
    TSekce1_ODP_PROD_2021* s = Sekce1();
    if (!s || !s->FProvozovnaOstatni)
        return;
    IXMLNode* po = s->FProvozovnaOstatni;
    TfrxVariables& v = pReport->Variables();

    VyplnPovoleni(pReport, po);

    // Participation in the municipal collection system, with the codes of the wastes.
    v.Set(QStringLiteral("proZapojeni"), QuotedStr(QStringLiteral("NE")));
    try {
        IXMLNode* odpady = p_Dite(p_Dite(po, QStringLiteral("zapojeniDoSystemuSberuKomunOdpadu")), QStringLiteral("odpady"));
        if (odpady) {
            QStringList kody;
            for (IXMLNode* zaznam : p_Deti(odpady, QStringLiteral("odpadySeq")))
                kody << p_VratHodnotuProReport(zaznam, QStringLiteral("kod"), false);
            if (!kody.isEmpty())
                v.Set(QStringLiteral("proZapojeni"), QuotedStr(QStringLiteral("ANO")));
            v.Set(QStringLiteral("proKody"), QuotedStr(kody.join(QStringLiteral(", "))));
        }
    } catch (...) {
        // The line keeps what it had; the rest of the page is filled.
    }
}

void THlaseniF_ODP_PROD_2021::p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet)
{
    TClientDataSet* t = p_NovaTabulka({QStringLiteral("TAB2_ID"), QStringLiteral("ODP_KATALOG"), QStringLiteral("ODP_KATEGORIE"),
                                       QStringLiteral("ODP_NAZEV"), QStringLiteral("MNOZSTVI_CELKEM"),
                                       QStringLiteral("MNOZSTVI_MINUS"), QStringLiteral("ZPUSOBNAKL"),
                                       QStringLiteral("PARTNER"), QStringLiteral("CISLO_OSVEDCENI")});
    p_PripojTabulku(pDataSet, t, {FOdpProdDataSetKaly});
    if (!p_MaObsah(pSekce2)) {
        p_NastavStranu(pReport, StranaOdpady, false);
        return;
    }
    static const TPravidlaRadku pravidla{"TAB2_ID", "celkem", "MNOZSTVI_CELKEM", "zTohoDleSloupce7", "MNOZSTVI_MINUS",
                                         6, "CISLO_OSVEDCENI"};
    PridejRadky(t, pSekce2, QStringLiteral("odpadSeq"), TPartneri(pSekce2, QStringLiteral("partnerSeq")), pravidla);
}

QString THlaseniF_ODP_PROD_2021::p_VratPopisTypuSubjektu(const QString& pKod)
{
    static const char* const popisy[][2] = {
        {"PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který provádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který neprovádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU",
         "Provozovatel zařízení na úpravu kalů ve smyslu § 32 písm. b)zákona"},
        {"PROVOZOVATEL_ZARIZENI_NEPROVADI_UPRAVU_KALU",
         "Provozovatel zařízení na úpravu kalů, který neprovádí úpravu ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU",
         "Provozovatel zařízení ke sběru a skladování kalů ve smyslu § 33 odst. 2 zákona"},
        {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU",
         "Provozovatel zařízení na použití upravených kalů (zemědělec)"},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_KALU_NEURCENYCH_NA_ZEM_PUDU",
         "Provozovatel zařízení ke sběru kalů neurčených k použití na zemědělskou půdu"},
    };
    for (const auto& popis : popisy)
        if (pKod == QLatin1String(popis[0]))
            return QString::fromUtf8(popis[1]);
    return QString();
}

void THlaseniF_ODP_PROD_2021::p_VyplnSekci3(TfrxReport* pReport, IXMLNode* pSekce3, TfrxDBDataset* pDataSet)
{
    if (!pDataSet || !p_MaObsah(pSekce3)) {
        p_NastavStranu(pReport, StranaKaly, false);
        return;
    }
    p_NastavStranu(pReport, StranaKaly, true);
    QStringList pole{QStringLiteral("KodOdp"), QStringLiteral("typSubjektu")};
    for (const char* nazev : {"kalSusina", "kalPh", "kalCd", "kalCu", "kalHg", "kalPb", "kalZn", "kalAs", "kalCr", "kalNi",
                              "kalAox", "kalPcb", "kalPau", "typMikroBioUkazatelu", "kalMikroBioMin", "kalMikroBioMax",
                              "kalTermoMin", "kalTermoMax", "kalSalmPoz", "kalSalmNeg"})
        pole << QString::fromLatin1(nazev);
    TClientDataSet* t = p_NovaTabulka(pole);
    p_PripojTabulku(pDataSet, t, {FOdpProdDataSet});
    auto cislo = [](IXMLNode* pNode, const QString& pNazev) {
        return p_VratCisloText(pNode, pNazev, false, QString(), true, 6);
    };
    static const char* const hodnoty[][2] = {{"kalSusina", "susina"}, {"kalPh", "ph"}, {"kalCd", "cd"},
                                             {"kalCu", "cu"},         {"kalHg", "hg"}, {"kalPb", "pb"},
                                             {"kalZn", "zn"},         {"kalAs", "as"}, {"kalCr", "cr"},
                                             {"kalNi", "ni"},         {"kalAox", "aox"}, {"kalPcb", "pcb"},
                                             {"kalPau", "pau"}};
    for (IXMLNode* r : p_Deti(p_Dite(pSekce3, QStringLiteral("tabulkySekce3")), QStringLiteral("tabulkaSekce3Seq"))) {
        t->Append();
        t->FieldByName(QStringLiteral("KodOdp"))->SetAsString(p_VratHodnotuProReport(r, QStringLiteral("uvedenyKod"), false));
        t->FieldByName(QStringLiteral("typSubjektu"))
            ->SetAsString(p_VratPopisTypuSubjektu(p_VratHodnotuProReport(r, QStringLiteral("typSubjektu"), false).trimmed()));
        for (const auto& h : hodnoty)
            t->FieldByName(QString::fromLatin1(h[0]))->SetAsString(cislo(r, QString::fromLatin1(h[1])));
        IXMLNode* mikro = p_ChildElement(r, QStringLiteral("MikrobiologickeUkazateleKalu"));
        static const char* const druhy[][2] = {{"Enterokoky", "Enterokoky"}, {"EscherichiaColi", "Escherichia coli"}};
        for (const auto& druh : druhy) {
            IXMLNode* u = p_ChildElement(mikro, QString::fromLatin1(druh[0]));
            if (!u)
                continue;
            t->FieldByName(QStringLiteral("typMikroBioUkazatelu"))->SetAsString(QString::fromLatin1(druh[1]));
            t->FieldByName(QStringLiteral("kalMikroBioMin"))->SetAsString(cislo(u, QStringLiteral("minHodnota")));
            t->FieldByName(QStringLiteral("kalMikroBioMax"))->SetAsString(cislo(u, QStringLiteral("maxHodnota")));
            break;
        }
        if (IXMLNode* u = p_ChildElement(r, QStringLiteral("TermotolerantniKoliformnBakterie"))) {
            t->FieldByName(QStringLiteral("kalTermoMin"))->SetAsString(cislo(u, QStringLiteral("minHodnota")));
            t->FieldByName(QStringLiteral("kalTermoMax"))->SetAsString(cislo(u, QStringLiteral("maxHodnota")));
        }
        if (IXMLNode* u = p_ChildElement(r, QStringLiteral("SalmonellaSP"))) {
            t->FieldByName(QStringLiteral("kalSalmPoz"))->SetAsString(cislo(u, QStringLiteral("pozitivni")));
            t->FieldByName(QStringLiteral("kalSalmNeg"))->SetAsString(cislo(u, QStringLiteral("negativni")));
        }
        t->Post();
    }
}

void THlaseniF_ODP_PROD_2021::p_VyplnSekci4(TfrxReport* pReport, IXMLNode* pSekce4)
{
    if (!p_MaObsah(pSekce4)) {
        p_NastavStranu(pReport, StranaSkladka, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    auto cislo = [](IXMLNode* pNode, const char* pNazev) {
        return p_VratCisloText(pNode, QString::fromLatin1(pNazev), true, QString(), true, 6);
    };
    IXMLNode* t = p_ChildElement(pSekce4, QStringLiteral("tabulka1"));
    IXMLNode* vyber = p_Cesta(t, QStringLiteral("skladky/skladkaOdpVyber"));
    IXMLNode* sd = p_Dite(vyber, QStringLiteral("standardni"));
    IXMLNode* vs = p_Dite(vyber, QStringLiteral("viceskupinova"));
    if (p_MaObsah(sd)) {
        v.Set(QStringLiteral("skaJedVybrana"), QuotedStr(QStringLiteral("Ano")));
        v.Set(QStringLiteral("skaViceVybrana"), QuotedStr(QStringLiteral("Ne")));
        v.Set(QStringLiteral("skaOzn"), QuotedStr(p_VratHodnotuProReport(sd, QStringLiteral("skladkaStandardniVyberVycet"), false)));
        IXMLNode* k = p_ChildElement(sd, QStringLiteral("skladkaOdpKapacita"));
        v.Set(QStringLiteral("skaJedKapM3"), cislo(k, "volnaKapacitaM3"));
        v.Set(QStringLiteral("skaJedKapT"), cislo(k, "volnaKapacitaT"));
    } else if (p_MaObsah(vs)) {
        v.Set(QStringLiteral("skaJedVybrana"), QuotedStr(QStringLiteral("Ne")));
        v.Set(QStringLiteral("skaViceVybrana"), QuotedStr(QStringLiteral("Ano")));
        for (const char* skupina : {"sio", "sno", "soo"}) {
            IXMLNode* c = p_Cesta(vs, QString::fromLatin1(skupina) + QStringLiteral("/je/kapacita"));
            const QString s = QString::fromLatin1(skupina).toUpper();
            v.Set(QStringLiteral("ska%1KapM3").arg(s), cislo(c, "volnaKapacitaM3"));
            v.Set(QStringLiteral("ska%1KapT").arg(s), cislo(c, "volnaKapacitaT"));
        }
    }
    v.Set(QStringLiteral("skaFinRez"), cislo(t, "stavFinancniRezervy"));
    v.Set(QStringLiteral("skaKopieVypisu"),
          p_VratHodnotuProReport(p_ChildElement(t, QStringLiteral("kopieVypisu")), QStringLiteral("fileName"), true));
    v.Set(QStringLiteral("skaPoplatky"), cislo(t, "zaplacenePoplatky"));
}

void THlaseniF_ODP_PROD_2021::p_VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5)
{
    if (!p_MaObsah(pSekce5)) {
        p_NastavStranu(pReport, StranaObec, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    IXMLNode* y = p_ChildElement(pSekce5, QStringLiteral("systemNakladaniSOdpadyVObci"));
    v.Set(QStringLiteral("list5PocetPuvodcu"), p_VratHodnotuProReport(y, QStringLiteral("pocetPuvodcu"), true));
    auto anoNe = [y](const char* pNazev) {
        return p_VratBooleanText(y, QString::fromLatin1(pNazev), QStringLiteral("ANO"), QStringLiteral("NE"), true);
    };
    v.Set(QStringLiteral("list5PlatbaObcanu"), anoNe("platbaObcanuPodleMnozstvi"));
    v.Set(QStringLiteral("list5StavebniOdpady"), anoNe("nastavenSystemNakladani"));
    v.Set(QStringLiteral("list5SberTextilu"), anoNe("sberTextilu"));
}
