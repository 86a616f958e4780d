// Reading helpers shared by the 2021 take-back and packaging forms. None of them creates an
// element, so an optional part the file leaves out reads as empty.
#pragma once

#include <QString>
#include <vector>

class IXMLNode;

namespace Odprz2021 {

// The element children of pUzel named exactly pNazev, in file order; none for nullptr.
std::vector<IXMLNode*> Polozky(IXMLNode* pUzel, const QString& pNazev);
// The text of pRodic's child pNazev found without regard to case; empty when missing.
QString Text(IXMLNode* pRodic, const QString& pNazev);
// Replaces pCo by pCim as long as the text holds it (so ",,," becomes "," for ",," by ",").
QString NahradVse(QString pText, const QString& pCo, const QString& pCim);
// Replaces the first pCo by pCim, again and again while the text holds it; a replacement
// that leaves a new pCo next to the blank it put in is not merged further.
QString NahradPrvni(QString pText, const QString& pCo, const QString& pCim);
// The registry number of a partner: its establishment number ("icp"/"icp") when given, else
// its facility number ("icz"/"icz"), else empty.
QString IdentifikaceProvozovny(IXMLNode* pPartner);

} // namespace Odprz2021
