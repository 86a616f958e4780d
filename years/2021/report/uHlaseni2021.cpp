// The 2021 report-data bases: the section-1 objects and the family headers over them.
#include "years/2021/report/uHlaseni2021.h"

#include "core/hlaseni/uHlavickaHlaseni.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlValue.h"
#include "years/2021/bindings/F_ODP_common_2021_1.h"
#include "years/2021/bindings/common_2021_1.h"

// --- section 1 ---------------------------------------------------------------------------

TSekce1_2021::~TSekce1_2021() = default;

// FSekce1Nactena holds whatever p_LoadSekce1 returns for this node, so a failed load is recorded
// rather than thrown from here.
void TSekce1_2021::Init(IXMLNode* pXmlSekce1Node)
{
    FSekce1Nactena = p_LoadSekce1(pXmlSekce1Node);
}

// Reads the "rok" element as an unsigned year and gives 0 for anything that cannot be one: an
// empty or blank text, a value whose cast raises EVariantTypeCastError, zero, a negative number,
// or one above the 32-bit range.
quint32 TSekce1_2021::p_NactiRok(IXMLNode* pXmlSekce1Node)
{
    const QString text = THlaseni::p_VratHodnotuProReport(pXmlSekce1Node, QStringLiteral("rok"), false).trimmed();
    if (text.isEmpty())
        return 0;
    try {
        const qint64 rok = XmlValueToInt64(TXMLValue(text));
        // For example "2021" gives 2021, while "-3" and "5000000000" both give 0.
        return rok > 0 && rok <= 0xFFFFFFFFLL ? quint32(rok) : 0;
    } catch (const EVariantTypeCastError&) {
        return 0;
    }
}

// True only when the regular/supplementary node and its "doplnene" child both have content; a file
// with neither, or with an empty "doplnene", counts as a regular report.
bool TSekce1_ODPRZ_2021::p_GetDoplneneHlaseni() const
{
    if (!THlaseni2021::p_MaObsah(FRadneDoplneneHlaseni))
        return false;
    return THlaseni2021::p_MaObsah(THlaseni2021::p_Dite(FRadneDoplneneHlaseni, QStringLiteral("doplnene")));
}

// Without the regular/supplementary node this is an empty string; otherwise it is the text at
// doplnene/evidencniCislo below that node.
QString TSekce1_ODPRZ_2021::p_GetEvidCisloRadnehoHlaseni() const
{
    if (!THlaseni2021::p_MaObsah(FRadneDoplneneHlaseni))
        return QString();
    return THlaseni2021::p_Text(THlaseni2021::p_Cesta(FRadneDoplneneHlaseni, QStringLiteral("doplnene/evidencniCislo")));
}

// --- the year base -----------------------------------------------------------------------

QString THlaseni2021::p_VratMnozstviText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                         const QString& pDefaultHodnota, bool pOddelujRady)
{
    // Calls p_VratCisloText with four as the last argument; every other argument passes through
    // unchanged.
    return p_VratCisloText(pParentNode, pNazevNode, pDejDoUvozovek, pDefaultHodnota, pOddelujRady, 4);
}

// --- family bases ------------------------------------------------------------------------

namespace {

// The nodes every section 1 of the year has, for the shared headers.
HlavickaHlaseni::TSekce1Uzly Uzly(const TSekce1_2021& pSekce)
{
    // Holds only the three nodes that every section 1 has; the production base below adds its own
    // nodes before filling its header.
    HlavickaHlaseni::TSekce1Uzly uzly;
    uzly.Rok = pSekce.FRok;
    uzly.Ohlasovatel = pSekce.FOhlasovatel;
    uzly.HlaseniVyplnil = pSekce.FHlaseniVyplnil;
    return uzly;
}

} // namespace

// Writes nothing when there is no report or no section-1 object yet.
void THlaseni2021_ODPRZ::p_VyplnSekci1(TfrxReport* pReport)
{
    TSekce1_2021* s = p_GetSekce1();
    if (!pReport || !s)
        return;
    HlavickaHlaseni::VyplnOdprz(pReport, Uzly(*s));
}

TSekce1_ODP_2021* THlaseni2021_ODP_PROD::Sekce1()
{
    // Returns the section-1 object as TSekce1_ODP_2021 through Sekce1Jako; a null result makes the
    // header fill below do nothing.
    return Sekce1Jako<TSekce1_ODP_2021>();
}

void THlaseni2021_ODP_PROD::p_VyplnSekci1(TfrxReport* pReport)
{
    TSekce1_ODP_2021* s = Sekce1();
    if (!pReport || !s)
        return;
    // Starts from the shared three nodes, then adds FOhlasovatelOstatni, FOverovatel, FProvozovna
    // and FPoznamka, which only TSekce1_ODP_2021 carries.
    HlavickaHlaseni::TSekce1Uzly uzly = Uzly(*s);
    uzly.OhlasovatelOstatni = s->FOhlasovatelOstatni;
    uzly.Overovatel = s->FOverovatel;
    uzly.Provozovna = s->FProvozovna;
    uzly.Poznamka = s->FPoznamka;
    HlavickaHlaseni::VyplnOdpProd(pReport, uzly);
}
