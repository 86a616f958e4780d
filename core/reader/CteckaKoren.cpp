// Reading and interpreting the root element of a report file.
#include "core/reader/CteckaKoren.h"

#include "platform/base/Exception.h"
#include "platform/xml/XmlDocument.h"

namespace {

struct KodJmena
{
    const char* name;
    TDSMzpKod kod;
};

// The forms recognised by root name; the older codes are assigned by the 2012-era reader.
const KodJmena kKody[] = {
    {"F_OBL_RV", F_OBL_RV},
    {"F_OBL_AOS", F_OBL_AOS},
    {"F_ODPRZ_BAT", F_ODPRZ_BAT},
    {"F_ODPRZ_EL", F_ODPRZ_EL},
    {"F_ODPRZ_PNEU", F_ODPRZ_PNEU},
    {"F_ODPRZ_VOZ", F_ODPRZ_VOZ},
    {"F_ODP_DO", F_ODP_DO},
    {"F_ODP_PROD", F_ODP_PROD},
    {"F_ODP_PROD_EL", F_ODP_PROD_EL},
    {"F_ODP_PROD_AV", F_ODP_PROD_AV},
    {"F_ODP_ZARIZENI", F_ODP_ZARIZENI},
    {"F_ODP_OZD", F_ODP_OZD},
    {"F_ODP_KOMPOST", F_ODP_KOMPOST},
    {"F_ODP_ZARIZENI_541_2020", F_ODP_ZARIZENI_541_2020},
};

} // namespace

TKorenHlaseni NactiKorenHlaseni(const QString& pFileName)
{
    // Only the start tag of the document element is read, whatever precedes it (a
    // declaration, comments, processing instructions): recognition costs the same for a
    // 5,000-row report as for an empty one. The rest of the file is parsed once, by the
    // report-data object, whose load ends a malformed file with the parser's message.
    const TXMLRootElement root = ReadRootElement(pFileName);
    TKorenHlaseni koren;
    koren.LocalName = root.LocalName;
    koren.Version = root.Attribute(QStringLiteral("version"));
    return koren;
}

int KorenRok(const TKorenHlaseni& pKoren)
{
    const QString& text = pKoren.Version;
    bool ok = false;
    int rok = 0;
    qsizetype i = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool digits = i < text.size();
    for (; digits && i < text.size(); ++i)
        digits = text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    if (digits)
        rok = text.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("Atribut \"version\" elementu %1 neobsahuje celé číslo: '%2'.")
                                .arg(pKoren.LocalName, text));
    return rok;
}

TDSMzpKod KorenMzpKod(const QString& pLocalName)
{
    for (const KodJmena& k : kKody)
        if (pLocalName == QLatin1String(k.name))
            return k.kod;
    return mkUnknown;
}
