// The 2015 carrier report.
#include "years/2015/report/uHlaseniDopravci2015.h"

#include "core/hlaseni/uZarizeniHlaseni.h"

// Fills the single carrier page: section 1 supplies the reporter block, and "sekce2" supplies the
// activity dates under the "p1_" variable prefix.
void THlaseniDopravci2015::p_VyplnReport(TfrxReport* pReport)
{
    // The start runs with no datasets and before the null check, so a null report stops here
    // before any variable is set.
    p_ZacniVyplneni(pReport, {});
    if (!pReport)
        return;
    p_VyplnOhlasovatele(pReport, p_Dite(FKoren, QStringLiteral("sekce1")));
    ZarizeniHlaseni::VyplnDatumy(pReport, p_Dite(FKoren, QStringLiteral("sekce2")), QStringLiteral("p1_"));
}
