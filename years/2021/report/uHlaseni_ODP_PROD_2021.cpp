// The 2021 waste production and handling report: what its list 4 has of its own.
#include "years/2021/report/uHlaseni_ODP_PROD_2021.h"

#include "platform/report/Report.h"

void THlaseniF_ODP_PROD_2021::p_VyplnPoplatky(TfrxReport* pReport, IXMLNode* pSekce4)
{
    pReport->Variables().Set(QStringLiteral("skaPoplatky"),
                             p_VratCisloText(p_ChildElement(pSekce4, QStringLiteral("tabulka1")),
                                             QStringLiteral("zaplacenePoplatky"), true, QString(), true, 6));
}
