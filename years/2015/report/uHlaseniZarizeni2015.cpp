// The 2015 facility report.
#include "years/2015/report/uHlaseniZarizeni2015.h"

#include "core/hlaseni/uZarizeniHlaseni.h"
#include "platform/report/Report.h"

// FKodUradu comes from "overovatel/kod". Each legal-basis flag is true when "zarizeni" has that
// child at all, whatever the child holds.
bool TSekce1Zarizeni::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    const bool vysledek = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    FKodUradu = THlaseniRoku::p_Hodnota(THlaseniRoku::p_Dite(pXmlSekce1Node, QStringLiteral("overovatel")),
                                        QStringLiteral("kod"));
    IXMLNode* zarizeni = THlaseniRoku::p_Dite(pXmlSekce1Node, QStringLiteral("zarizeni"));
    FParagraf_14_1 = THlaseniRoku::p_MaPotomka(zarizeni, QStringLiteral("par14Odst1"));
    FParagraf_14_2 = THlaseniRoku::p_MaPotomka(zarizeni, QStringLiteral("par14Odst2"));
    FParagraf_33b_1 = THlaseniRoku::p_MaPotomka(zarizeni, QStringLiteral("par33bOdst1"));
    return vysledek;
}

namespace {

// These are the page numbers of the sheets that are switched on or off by the file's content.
enum { StranaSekce2 = 2, StranaSekce3 = 3, StranaSeznamy = 4 };

} // namespace

void THlaseniZarizeni2015::p_VyplnReport(TfrxReport* pReport)
{
    p_ZacniVyplneni(pReport, {FSetZarizeniOdpady, FSetZarizeniNakladani});
    if (!pReport)
        return;
    // All three sheets start hidden. They stay hidden unless a later call turns them on.
    for (int strana : {StranaSekce2, StranaSekce3, StranaSeznamy})
        p_NastavStranu(pReport, strana, false);

    TfrxVariables& v = pReport->Variables();
    p_VyplnOhlasovatele(pReport, p_Dite(FKoren, QStringLiteral("sekce1")));
    if (TSekce1Zarizeni* s = Sekce1()) {
        // The legal bases print as "ANO" beside their labels.
        const auto ano = [](bool pAno) { return QuotedStr(pAno ? QStringLiteral("ANO") : QString()); };
        v.Set(QStringLiteral("p1_par14_1"), ano(s->FParagraf_14_1));
        v.Set(QStringLiteral("p1_par14_2"), ano(s->FParagraf_14_2));
        v.Set(QStringLiteral("p1_par33b_1"), ano(s->FParagraf_33b_1));
    }

    // A section the file holds, even empty, shows its sheet.
    if (IXMLNode* sekce2 = p_Dite(FKoren, QStringLiteral("sekce2"))) {
        p_NastavStranu(pReport, StranaSekce2, true);
        ZarizeniHlaseni::VyplnSekci2(pReport, sekce2);
    }
    if (IXMLNode* sekce3 = p_Dite(FKoren, QStringLiteral("sekce3"))) {
        ZarizeniHlaseni::VyplnSekci3(pReport, sekce3, true);
        // The 2015 sheet prints the first-report mark as the file writes it.
        v.Set(QStringLiteral("p3_prvniohlaseni"), p_VratHodnotuProReport(sekce3, QStringLiteral("jePrvniOhlaseni"), true));
        // Both calls return counts. The list page is shown when either is non-zero: 0 wastes and 2
        // codes still show it.
        const int odpady = ZarizeniHlaseni::VyplnOdpady({sekce3}, FSetZarizeniOdpady, FSetZarizeniNakladani);
        const int kody = ZarizeniHlaseni::VyplnZpusobyNakladani({sekce3}, FSetZarizeniNakladani, FSetZarizeniOdpady);
        p_NastavStranu(pReport, StranaSeznamy, odpady > 0 || kody > 0);
    }
}
