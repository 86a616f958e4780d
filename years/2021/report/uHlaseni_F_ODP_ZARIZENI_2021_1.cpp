// The 2021 facility report.
#include "years/2021/report/uHlaseni_F_ODP_ZARIZENI_2021_1.h"

#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_2021_1.h"
#include "core/hlaseni/uZarizeniHlaseni.h"

using namespace F_ODP_ZARIZENI_2021_1;

namespace {

enum Strana { StranaIdentifikace = 1, StranaSekce2 = 2, StranaSekce3 = 3, StranaSekce3b = 4, StranaSeznamy = 5 };

} // namespace

// Stores the authority and facility nodes that p_VyplnSekci1 reads after the shared section 1 has
// been filled: the authority for p1_koduradu and the facility for the legal-basis checkbox.
void TSekce1_ODP_ZARIZENI_2021_1::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    FOverovatel = pSekce->Get_Overovatel();
    FZarizeni = pSekce->Get_Zarizeni();
}

void THlaseniF_ODP_ZARIZENI_2021_1::p_VyplnReport(TfrxReport* pReport)
{
    // Variables are cleared and every page is hidden before anything is filled, so each section
    // turns on only its own sheet and a sheet whose section is empty stays hidden.
    p_VymazPromenneReportu(pReport);
    p_SkryjVsechnyStranyReportu(pReport);
    p_InicializujDatasety({FSetZarizeniOdpady, FSetZarizeniNakladani}, nullptr);
    p_VyplnSekci1(pReport);
    // Without a root only the identification page is filled.
    if (!FKoren)
        return;
    if (p_MaObsah(FKoren->Get_Sekce2()))
        p_VyplnSekci2(pReport);
    // Sections 3 and 3b print on sheets of their own; one file may hold both.
    IXMLNode* sekce3 = p_MaObsah(FKoren->Get_Sekce3()) ? FKoren->Get_Sekce3() : nullptr;
    // Both nodes are kept, null when empty, so the lists page can read the wastes of section 3 and
    // of section 3b even when only one of them is filled.
    IXMLNode* sekce3b = p_MaObsah(FKoren->Get_Sekce3b()) ? FKoren->Get_Sekce3b() : nullptr;
    if (sekce3)
        p_VyplnSekci3(pReport);
    if (sekce3b)
        p_VyplnSekci3b(pReport);
    // The lists page is considered only when section 3 or 3b has content; p_VyplnSeznamy then
    // shows it only if a list gets rows.
    if (sekce3 || sekce3b)
        p_VyplnSeznamy(pReport, sekce3, sekce3b);
}

void THlaseniF_ODP_ZARIZENI_2021_1::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    p_NastavStranu(pReport, StranaIdentifikace, true);
    // The shared identification is filled only after page 1 has been turned on.
    THlaseni2021_ODPRZ::p_VyplnSekci1(pReport);
    TSekce1_ODP_ZARIZENI_2021_1* s = Sekce1();
    if (!s)
        return;
    // The regional authority the report is addressed to; the form has its place on page 1.
    pReport->Variables().Set(QStringLiteral("p1_koduradu"),
                             p_VratHodnotuProReport(s->FOverovatel, QStringLiteral("kod"), true));
    // Each pair is a child element of the facility node and the checkbox it ticks. The loop stops
    // at the first match, so the array order is the priority: a facility with both par14Odst1 and
    // par14Odst2 shows only chkPar14_1.
    static const char* const zaklady[][2] = {{"par14Odst1", "chkPar14_1"},
                                             {"par14Odst2", "chkPar14_2"},
                                             {"par33bOdst1", "chkPar33_1"},
                                             {"par14Odst2PUK", "chkPar14_2_kaly"}};
    for (const auto& zaklad : zaklady) {
        if (p_MaPotomka(s->FZarizeni, QString::fromLatin1(zaklad[0]))) {
            p_NastavViditelnost(pReport, QString::fromLatin1(zaklad[1]), true);
            break;
        }
    }
}

void THlaseniF_ODP_ZARIZENI_2021_1::p_VyplnSekci2(TfrxReport* pReport)
{
    if (!pReport)
        return;
    IXMLSekce2Typ* s = FKoren->Get_Sekce2();
    p_NastavStranu(pReport, StranaSekce2, true);
    pReport->Variables().Set(QStringLiteral("p2_icz"), p_VratHodnotuProReport(s, QStringLiteral("icz"), true));
    ZarizeniHlaseni::VyplnDatumy(pReport, s, QStringLiteral("p2_"));
}

void THlaseniF_ODP_ZARIZENI_2021_1::p_VyplnSekci3(TfrxReport* pReport)
{
    if (!pReport)
        return;
    IXMLSekce3Typ* s = FKoren->Get_Sekce3();
    TfrxVariables& v = pReport->Variables();
    p_NastavStranu(pReport, StranaSekce3, true);
    // Without an integrated permit both variables are set to a quoted empty text, so the template
    // prints nothing in either place.
    IXMLNode* povoleni = p_Dite(s, QStringLiteral("integrovanePovoleni"));
    v.Set(QStringLiteral("p3_integrovanepovoleni"), QuotedStr(povoleni ? QStringLiteral("ANO") : QString()));
    v.Set(QStringLiteral("p3_pid"), povoleni ? p_VratHodnotuProReport(povoleni, QStringLiteral("pid"), true)
                                             : QuotedStr(QString()));
    // "true" is as much a yes as "1" is in a Boolean element.
    const QString mobilni = p_VratHodnotuProReport(s, QStringLiteral("mobilniZarizeni"), false).trimmed();
    // The value is trimmed and compared without case: " TRUE " gives ANO, while "0", "false" or a
    // missing element gives NE.
    const bool jeMobilni = mobilni == QLatin1String("1") || mobilni.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    v.Set(QStringLiteral("p3_provozovnaMobilni"), QuotedStr(jeMobilni ? QStringLiteral("ANO") : QStringLiteral("NE")));
    IXMLNode* technologie = p_ChildElement(s, QStringLiteral("technologie"));
    v.Set(QStringLiteral("p3_technologieNazev"), p_VratHodnotuProReport(technologie, QStringLiteral("nazev"), true));
    v.Set(QStringLiteral("p3_technologieVyrobce"), p_VratHodnotuProReport(technologie, QStringLiteral("vyrobce"), true));
    v.Set(QStringLiteral("p3_technologiePopis"), p_VratHodnotuProReport(technologie, QStringLiteral("popis"), true));
    IXMLNode* kapacita = p_ChildElement(s, QStringLiteral("kapacita"));
    static const char* const kapacity[] = {"rocniProjektovanaKapacita", "rocniProjektovanaZpracovatelskaKapacita",
                                           "projektovanaDenniZpracovatelskaKapacita", "maximalniOkamzitaKapacita"};
    // The loop bound matches the four names, and variable i+1 takes name i: for example, i = 2
    // fills p3_kapacita3 from projektovanaDenniZpracovatelskaKapacita.
    for (int i = 0; i < 4; ++i)
        v.Set(QStringLiteral("p3_kapacita%1").arg(i + 1),
              p_VratHodnotuProReport(kapacita, QString::fromLatin1(kapacity[i]), true));
    p_VyplnMisto(pReport, s, false);
}

void THlaseniF_ODP_ZARIZENI_2021_1::p_VyplnSekci3b(TfrxReport* pReport)
{
    if (!pReport)
        return;
    IXMLSekce3bTyp* s = FKoren->Get_Sekce3b();
    p_NastavStranu(pReport, StranaSekce3b, true);
    IXMLNode* kaly = p_Dite(s, QStringLiteral("pouzivaniUpravenychKalu"));
    // Each checkbox follows the presence of its own child element, so both, one or neither may
    // show.
    p_NastavViditelnost(pReport, QStringLiteral("chkKalyBezUlozeni"),
                        p_MaPotomka(kaly, QStringLiteral("bezJejichDocasnehoUlozeni")));
    p_NastavViditelnost(pReport, QStringLiteral("chkKalySUlozenim"),
                        p_MaPotomka(kaly, QStringLiteral("sJejichDocasnymUlozenim")));
    p_VyplnMisto(pReport, s, true);
}

void THlaseniF_ODP_ZARIZENI_2021_1::p_VyplnMisto(TfrxReport* pReport, IXMLNode* pSekce, bool pSekce3b)
{
    TfrxVariables& v = pReport->Variables();
    // The prefix keeps the two sheets apart: the same element names fill p3_ variables from
    // section 3 and p3b_ variables from section 3b.
    const QString p = pSekce3b ? QStringLiteral("p3b_") : QStringLiteral("p3_");
    // A first-report flag that is missing or no yes/no value prints empty instead of
    // stopping the whole report.
    v.Set(p + QStringLiteral("prvniohlaseni"), QuotedStr(p_AnoNe(pSekce, QStringLiteral("jePrvniOhlaseni"))));
    v.Set(p + QStringLiteral("icz"), p_VratHodnotuProReport(pSekce, QStringLiteral("icz"), true));
    ZarizeniHlaseni::VyplnDatumy(pReport, pSekce, p);
    v.Set(p + QStringLiteral("provozovnaNazev"), p_VratHodnotuProReport(pSekce, QStringLiteral("nazev"), true));

    const ZarizeniHlaseni::TAdresaUmisteni adresa = ZarizeniHlaseni::NactiAdresuUmisteni(pSekce);
    if (adresa.Nalezena) {
        QString cisla;
        // For section 3b the numbers are joined by a comma. For example, "12" and "3a" give "12,
        // 3a", and an empty descriptive number with "3a" gives just "3a".
        if (pSekce3b) {
            cisla = adresa.CisloPopisne;
            if (adresa.MaCisloOrientacni)
                cisla = cisla.isEmpty() ? adresa.CisloOrientacni : cisla + QStringLiteral(", ") + adresa.CisloOrientacni;
        } else {
            cisla = SlozCisloPopisne(adresa.CisloPopisne, adresa.CisloOrientacni);
        }
        // An address taken from the register prints its street alone. Otherwise the street, a
        // space and the joined numbers are printed, for example "Hlavní 12, 3a".
        v.Set(p + QStringLiteral("provozovnaUlice"),
              QuotedStr(adresa.ZRegistru ? adresa.Ulice : adresa.Ulice + QLatin1Char(' ') + cisla));
        v.Set(p + QStringLiteral("provozovnaObec"), adresa.Obec);
        v.Set(p + QStringLiteral("provozovnaPsc"), adresa.Psc);
        v.Set(p + QStringLiteral("provozovnaIczuj"), adresa.Iczuj);
    } else {
        // When no address is found, all four address variables are set to quoted empty texts.
        for (const char* nazev : {"provozovnaUlice", "provozovnaObec", "provozovnaPsc", "provozovnaIczuj"})
            v.Set(p + QString::fromLatin1(nazev), QuotedStr(QString()));
    }

    // Without a coordinates element, both GPS variables print empty.
    IXMLNode* souradnice = p_Dite(pSekce, QStringLiteral("souradnice"));
    v.Set(p + QStringLiteral("provozovnaGPSn"),
          souradnice ? p_VratSouradniceText(p_ChildElement(souradnice, QStringLiteral("souradniceN"))) : QuotedStr(QString()));
    v.Set(p + QStringLiteral("provozovnaGPSe"),
          souradnice ? p_VratSouradniceText(p_ChildElement(souradnice, QStringLiteral("souradniceE"))) : QuotedStr(QString()));
}

void THlaseniF_ODP_ZARIZENI_2021_1::p_VyplnSeznamy(TfrxReport* pReport, IXMLNode* pSekce3, IXMLNode* pSekce3b)
{
    // Both calls receive both sections and both datasets. Only the returned row counts decide
    // whether the lists page is shown.
    const int odpady = ZarizeniHlaseni::VyplnOdpady({pSekce3, pSekce3b}, FSetZarizeniOdpady, FSetZarizeniNakladani);
    const int kody = ZarizeniHlaseni::VyplnZpusobyNakladani({pSekce3, pSekce3b}, FSetZarizeniNakladani, FSetZarizeniOdpady);
    // The lists page shows whichever list the file fills: a facility that names its
    // accepted wastes but no handling code still has them printed.
    p_NastavStranu(pReport, StranaSeznamy, odpady > 0 || kody > 0);
}
