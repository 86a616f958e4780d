// The 2021 facility report under act 541/2020.
#include "years/2021/report/uHlaseni_F_ODP_ZARIZENI_541_2020_2021_1.h"

#include "core/report/DAFastReportTisk.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_541_2020_2021_1.h"
#include "core/hlaseni/uZarizeniHlaseni.h"

using namespace F_ODP_ZARIZENI_541_2020_2021_1;

namespace {

// These are the sheet numbers for p_NastavStranu. This form has no section 3b sheet, so the lists
// come fourth.
enum Strana { StranaIdentifikace = 1, StranaSekce2 = 2, StranaSekce3 = 3, StranaSeznamy = 4 };

// The annex-4 kinds of facility and the page-1 text objects that mark them.
const char* const kPodidentifikace[][2] = {
    {"memVyrobaPapiruLepenky", "VYROBA_PAPIRU_LEPENKY"},
    {"memVyrobaSkla", "VYROBA_SKLA"},
    {"memVyrobaKovu", "VYROBA_KOVU"},
    {"memBioplynovaStanice", "BIOPLYNOVA_STANICE"},
    {"memUpravKalyZemedelskaPuda", "UPRAV_KALY_ZEMEDELSKA_PUDA"},
    {"memZasypavaniZeminouKamenim", "ZASYPAVANI_ZEMINOU_KAMENIM"},
    {"memVyuzitiSedimentu", "VYUZITI_SEDIMENTU"},
    {"memVyrobaChemickychLatek", "VYROBA_CHEMICKYCH_LATEK"},
    {"memVyrobaPlastuKaucukuVlaken", "VYROBA_PLASTU_KAUCUKU_VLAKEN"},
    {"memZpracovaniOdpElektrozarizeni", "ZPRACOVANI_ODP_ELEKTROZARIZENI"},
    {"memZpracovaniOdpPneumatik", "ZPRACOVANI_ODP_PNEUMATIK"},
    {"memSkladOdpadu", "SKLAD_ODPADU"},
};

// Writes "ANO" into the named memo, or an empty text when pAno is false, so each marker is set one
// way or the other.
void NastavAno(TfrxReport* pReport, const QString& pName, bool pAno)
{
    TFastReportTisk::SetMemoLabel(pReport, pName, pAno ? QStringLiteral("ANO") : QString());
}

} // namespace

void TSekce1_ODP_ZARIZENI_541_2020_2021_1::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    FOverovatel = pSekce->Get_Overovatel();
    FZarizeni = pSekce->Get_Zarizeni();
    // Stored as 1 or 0. p_VyplnSekci1 shows memZarOpzp only for 1.
    FZarizeniPodporeneOpzp = THlaseni2021::p_Ano(pSekce, QStringLiteral("zarizeniPodporeneOpzp")) ? 1 : 0;
}

void THlaseniF_ODP_ZARIZENI_541_2020_2021_1::p_VyplnReport(TfrxReport* pReport)
{
    p_VymazPromenneReportu(pReport);
    p_SkryjVsechnyStranyReportu(pReport);
    p_InicializujDatasety({FSetZarizeniOdpady, FSetZarizeniNakladani}, nullptr);
    p_VyplnSekci1(pReport);
    if (!FKoren)
        return;
    if (p_MaObsah(FKoren->Get_Sekce2()))
        p_VyplnSekci2(pReport);
    // Section 3 also fills both datasets and decides the lists page, so the datasets are handed to
    // it.
    if (p_MaObsah(FKoren->Get_Sekce3()))
        p_VyplnSekci3(pReport, FSetZarizeniOdpady, FSetZarizeniNakladani);
}

void THlaseniF_ODP_ZARIZENI_541_2020_2021_1::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    p_NastavStranu(pReport, StranaIdentifikace, true);
    THlaseni2021_ODPRZ::p_VyplnSekci1(pReport);
    TSekce1_ODP_ZARIZENI_541_2020_2021_1* s = Sekce1();
    if (!s)
        return;
    // The code is read as the plain text of the kod element and then quoted.
    pReport->Variables().Set(QStringLiteral("p1_koduradu"),
                             QuotedStr(p_Text(p_ChildElement(s->FOverovatel, QStringLiteral("kod")))));
    // Each of the three identification memos gets "ANO" when its element is present under the
    // facility node.
    NastavAno(pReport, QStringLiteral("memZarIdent1"), p_MaPotomka(s->FZarizeni, QStringLiteral("par21Odst2ZOIP")));
    NastavAno(pReport, QStringLiteral("memZarIdent2"), p_MaPotomka(s->FZarizeni, QStringLiteral("par64Odst2")));
    NastavAno(pReport, QStringLiteral("memZarIdent3"), p_MaPotomka(s->FZarizeni, QStringLiteral("par21Odst3")));
    p_NastavViditelnost(pReport, QStringLiteral("memZarOpzp"), s->FZarizeniPodporeneOpzp == 1);
    // A missing facility node or par21Odst3 element leaves the sub-identification empty.
    IXMLNode* par21Odst3 = s->FZarizeni ? p_Dite(s->FZarizeni, QStringLiteral("par21Odst3")) : nullptr;
    const QString podidentifikace =
        par21Odst3 ? p_Text(p_Dite(par21Odst3, QStringLiteral("podidentifikace"))) : QString();
    // All twelve memos are written. The text is compared without case, so "sklad_odpadu" marks
    // only memSkladOdpadu and clears the other eleven. An empty text matches none and clears all
    // twelve.
    for (const auto& polozka : kPodidentifikace)
        NastavAno(pReport, QString::fromLatin1(polozka[0]),
                  podidentifikace.compare(QLatin1String(polozka[1]), Qt::CaseInsensitive) == 0);
}

void THlaseniF_ODP_ZARIZENI_541_2020_2021_1::p_VyplnSekci2(TfrxReport* pReport)
{
    if (!pReport)
        return;
    IXMLSekce2Typ* s = FKoren->Get_Sekce2();
    TfrxVariables& v = pReport->Variables();
    p_NastavStranu(pReport, StranaSekce2, true);
    v.Set(QStringLiteral("p2_icz"), p_VratHodnotuProReport(s, QStringLiteral("icz"), true));
    v.Set(QStringLiteral("p2_mobilnizarizeni"),
          p_VratBooleanText(s, QStringLiteral("MobilniZarizeni"), QStringLiteral("ANO"), QStringLiteral("NE"), true));
    // Without an integrated permit, p2_integrovanepovoleni and p2_PID are left unset.
    if (IXMLNode* povoleni = p_Dite(s, QStringLiteral("integrovanePovoleni"))) {
        v.Set(QStringLiteral("p2_integrovanepovoleni"), QuotedStr(QStringLiteral("ANO")));
        v.Set(QStringLiteral("p2_PID"), p_VratHodnotuProReport(povoleni, QStringLiteral("Pid"), true));
    }
    ZarizeniHlaseni::VyplnDatumy(pReport, s, QStringLiteral("p2_"));
}

void THlaseniF_ODP_ZARIZENI_541_2020_2021_1::p_VyplnSekci3(TfrxReport* pReport, TfrxDBDataset* pOdpady,
                                                           TfrxDBDataset* pNakladani)
{
    if (!pReport)
        return;
    IXMLSekce3Typ* s = FKoren->Get_Sekce3();
    TfrxVariables& v = pReport->Variables();
    // The quoted "ANO" is built once and reused by every yes-marker of section 3.
    const QString ano = QuotedStr(QStringLiteral("ANO"));
    p_NastavStranu(pReport, StranaSekce3, true);

    // A flag that is not yes leaves p3_prvniohlaseni unset rather than printing "NE".
    if (p_Ano(s, QStringLiteral("jePrvniOhlaseni")))
        v.Set(QStringLiteral("p3_prvniohlaseni"), ano);
    v.Set(QStringLiteral("p3_icz"), p_VratHodnotuProReport(s, QStringLiteral("icz"), true));
    if (IXMLNode* povoleni = p_Dite(s, QStringLiteral("integrovanePovoleni"))) {
        v.Set(QStringLiteral("p3_integrovanepovoleni"), ano);
        v.Set(QStringLiteral("p3_pid"), p_VratHodnotuProReport(povoleni, QStringLiteral("pid"), true));
    }
    ZarizeniHlaseni::VyplnDatumy(pReport, s, QStringLiteral("p3_"));
    if (p_Ano(s, QStringLiteral("ohlaseniZmeny")))
        v.Set(QStringLiteral("p3_zmena"), QuotedStr(QStringLiteral("Změna")));
    // The facility's name has its own place in section 3 of the form.
    v.Set(QStringLiteral("p3_nazevZarizeni"), p_VratHodnotuProReport(s, QStringLiteral("nazev"), true));

    const ZarizeniHlaseni::TAdresaUmisteni adresa = ZarizeniHlaseni::NactiAdresuUmisteni(s);
    // When no address is found, the four address variables are not set at all.
    if (adresa.Nalezena) {
        v.Set(QStringLiteral("p3_provozovnaUlice"),
              QuotedStr(adresa.ZRegistru ? adresa.Ulice
                                         : adresa.Ulice + QLatin1Char(' ')
                                               + SlozCisloPopisne(adresa.CisloPopisne, adresa.CisloOrientacni)));
        v.Set(QStringLiteral("p3_provozovnaObec"), adresa.Obec);
        v.Set(QStringLiteral("p3_provozovnaPsc"), adresa.Psc);
        v.Set(QStringLiteral("p3_provozovnaIczuj"), adresa.Iczuj);
    }
    v.Set(QStringLiteral("p3_SOP"), p_VratHodnotuProReport(s, QStringLiteral("OrpSouhlas"), true));
    if (IXMLNode* souradnice = p_Dite(s, QStringLiteral("souradnice"))) {
        v.Set(QStringLiteral("p3_provozovnaGPSn"),
              p_VratSouradniceText(p_ChildElement(souradnice, QStringLiteral("souradniceN"))));
        v.Set(QStringLiteral("p3_provozovnaGPSe"),
              p_VratSouradniceText(p_ChildElement(souradnice, QStringLiteral("souradniceE"))));
    }
    IXMLNode* technologie = p_ChildElement(s, QStringLiteral("technologie"));
    // technologie is read through p_ChildElement, and the same node feeds the BAT mark, the name,
    // the maker and the description.
    if (p_Ano(technologie, QStringLiteral("bat")))
        v.Set(QStringLiteral("p3_BAT"), ano);
    v.Set(QStringLiteral("p3_technologieNazev"), p_VratHodnotuProReport(technologie, QStringLiteral("nazev"), true));
    IXMLNode* kaly = p_ChildElement(s, QStringLiteral("pouzivaniUpravenychKalu"));
    // Each sludge box is marked only when its own child element exists under
    // pouzivaniUpravenychKalu.
    if (p_MaPotomka(kaly, QStringLiteral("bezJejichDocasnehoUlozeni")))
        v.Set(QStringLiteral("p3_kalyBezUlozeni"), ano);
    if (p_MaPotomka(kaly, QStringLiteral("sJejichDocasnymUlozenim")))
        v.Set(QStringLiteral("p3_kalySUlozenim"), ano);
    v.Set(QStringLiteral("p3_technologieVyrobce"), p_VratHodnotuProReport(technologie, QStringLiteral("vyrobce"), true));
    v.Set(QStringLiteral("p3_technologiePopis"), p_VratHodnotuProReport(technologie, QStringLiteral("popis"), true));
    v.Set(QStringLiteral("p3_cjSouhlasu"), p_VratHodnotuProReport(s, QStringLiteral("cisloJednaci"), true));

    // The "ANO" mark and the four decision fields are set only when the building-authority
    // decision element exists.
    if (IXMLNode* su = p_Dite(s, QStringLiteral("rozhodnutiStavebnihoUradu"))) {
        v.Set(QStringLiteral("p3_suRozhodnuti"), ano);
        v.Set(QStringLiteral("p3_suOznaceni"), p_VratHodnotuProReport(su, QStringLiteral("oznaceni"), true));
        v.Set(QStringLiteral("p3_suCjRozhodnuti"), p_VratHodnotuProReport(su, QStringLiteral("cisloJednaci"), true));
        v.Set(QStringLiteral("p3_suDatumVydani"), p_VratHodnotuProReport(su, QStringLiteral("datumVydani"), true));
        v.Set(QStringLiteral("p3_suDobaPlatnosti"), p_VratHodnotuProReport(su, QStringLiteral("dobaPlatnosti"), true));
    }
    // Whether the screening procedure concluded: the file's yes/no beside the form's caption.
    v.Set(QStringLiteral("p3_zaverZjistovacihoRizeni"), QuotedStr(p_AnoNe(s, QStringLiteral("zaverAnoNe"))));
    // The authority's designation, reference number and date come from the child element and are
    // set only when it exists; the yes/no above is set regardless.
    if (IXMLNode* zaver = p_Dite(s, QStringLiteral("zaverZjistovacihoRizeni"))) {
        v.Set(QStringLiteral("p3_oznaceniPrislusnehoUradu"), p_VratHodnotuProReport(zaver, QStringLiteral("oznaceni"), true));
        v.Set(QStringLiteral("p3_CjPrislusnehoUradu"), p_VratHodnotuProReport(zaver, QStringLiteral("cisloJednaci"), true));
        v.Set(QStringLiteral("p3_puDatumVydani"), p_VratHodnotuProReport(zaver, QStringLiteral("datumVydani"), true));
    }
    if (IXMLNode* kapacita = p_Dite(s, QStringLiteral("kapacita"))) {
        static const char* const kapacity[] = {
            "rocniProjektovanaKapacita", "rocniProjektovanaZpracovatelskaKapacita",
            "rocniProjektovanaZpracovatelskaKapacitaPovoleneCinnosti", "projektovanaDenniZpracovatelskaKapacita",
            "maximalniOkamzitaKapacita", "maximalniOkamzitaKapacitaVcetneVyrobku"};
        // The six names fill p3_kapacita1 to p3_kapacita6 in array order. Nothing is set when the
        // kapacita element is missing.
        for (int i = 0; i < 6; ++i)
            v.Set(QStringLiteral("p3_kapacita%1").arg(i + 1),
                  p_VratHodnotuProReport(kapacita, QString::fromLatin1(kapacity[i]), true));
    }
    // Only section 3 feeds the lists here, wastes first and then the handling codes.
    const int odpady = ZarizeniHlaseni::VyplnOdpady({s}, pOdpady, pNakladani);
    const int kody = ZarizeniHlaseni::VyplnZpusobyNakladani({s}, pNakladani, pOdpady);
    // For example, three wastes and no handling code still show the lists page.
    p_NastavStranu(pReport, StranaSeznamy, odpady > 0 || kody > 0);
}
