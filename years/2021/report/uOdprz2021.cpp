// Reading helpers of the 2021 take-back and packaging forms.
#include "years/2021/report/uOdprz2021.h"

#include "core/hlaseni/uHlaseni.h"
#include "platform/xml/XmlNode.h"

namespace Odprz2021 {

std::vector<IXMLNode*> Polozky(IXMLNode* pUzel, const QString& pNazev)
{
    std::vector<IXMLNode*> polozky;
    if (!pUzel)
        return polozky;
    const TXMLNodeList deti = pUzel->ChildNodes();
    for (int i = 0; i < deti.Count(); ++i) {
        IXMLNode* dite = deti.Nodes(i);
        // The node-type test skips text and comment children, so whitespace between elements never
        // becomes an item.
        if (dite->NodeType() == TNodeType::ntElement && dite->LocalName() == pNazev)
            polozky.push_back(dite);
    }
    return polozky;
}

QString Text(IXMLNode* pRodic, const QString& pNazev)
{
    return THlaseni::p_VratHodnotuProReport(pRodic, pNazev, false);
}

QString NahradVse(QString pText, const QString& pCo, const QString& pCim)
{
    // Each pass replaces every occurrence and the loop runs again while one remains, so ",,,,"
    // with ",," by "," becomes ",," and then ",". It ends only when pCim does not itself contain
    // pCo.
    while (pText.contains(pCo))
        pText.replace(pCo, pCim);
    return pText;
}

QString NahradPrvni(QString pText, const QString& pCo, const QString& pCim)
{
    // Each pass searches again from the start, so a pair the replacement creates is merged too: "a
    // b" with "  " by " " becomes "a  b", then "a b".
    for (qsizetype i = pText.indexOf(pCo); i >= 0; i = pText.indexOf(pCo))
        pText.replace(i, pCo.size(), pCim);
    return pText;
}

QString IdentifikaceProvozovny(IXMLNode* pPartner)
{
    // An icp wrapper without child nodes falls through to icz. The number sits in a child of the
    // same name inside its wrapper.
    IXMLNode* icp = THlaseni::p_ChildElement(pPartner, QStringLiteral("icp"));
    if (icp && icp->HasChildNodes())
        return Text(icp, QStringLiteral("icp"));
    IXMLNode* icz = THlaseni::p_ChildElement(pPartner, QStringLiteral("icz"));
    if (icz && icz->HasChildNodes())
        return Text(icz, QStringLiteral("icz"));
    return QString();
}

} // namespace Odprz2021
