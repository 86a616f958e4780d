// What the section-1 classes of every year read alike.
#include "core/hlaseni/uSekce1Roku.h"

#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlValue.h"

namespace Sekce1Roku {

quint32 NactiRok(IXMLNode* pXmlSekce1Node)
{
    // Surrounding blanks are dropped, so " 2021 " reads as 2021 and a blank-only value counts as
    // missing.
    const QString text = THlaseni::p_VratHodnotuProReport(pXmlSekce1Node, QStringLiteral("rok"), false).trimmed();
    if (text.isEmpty())
        return 0;
    try {
        const qint64 rok = XmlValueToInt64(TXMLValue(text));
        // Only 1 to 0xFFFFFFFF fits the quint32 year. Zero, negative or larger values give 0, as
        // does a text the conversion rejects (the caught cast error).
        return rok > 0 && rok <= 0xFFFFFFFFLL ? quint32(rok) : 0;
    } catch (const EVariantTypeCastError&) {
        return 0;
    }
}

bool DoplneneHlaseni(IXMLNode* pRadneDoplnene)
{
    // A missing or empty wrapper means a regular report; only a "doplnene" child with content
    // marks a supplementary one.
    if (!THlaseniRoku::p_MaObsah(pRadneDoplnene))
        return false;
    return THlaseniRoku::p_MaObsah(THlaseniRoku::p_Dite(pRadneDoplnene, QStringLiteral("doplnene")));
}

QString EvidCisloRadnehoHlaseni(IXMLNode* pRadneDoplnene)
{
    if (!THlaseniRoku::p_MaObsah(pRadneDoplnene))
        return QString();
    return THlaseniRoku::p_Text(THlaseniRoku::p_Cesta(pRadneDoplnene, QStringLiteral("doplnene/evidencniCislo")));
}

} // namespace Sekce1Roku
