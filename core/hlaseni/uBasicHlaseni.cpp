// The report file bound by a report-data object.
#include "core/hlaseni/uBasicHlaseni.h"

#include "core/bindings/uSystemoveTypyHlaseni.h"
#include "platform/xml/XmlDocument.h"

// Only the path is stored here; nothing is loaded until Init.
THlaseniBasic::THlaseniBasic(const QString& pXmlSouborCesta)
    : FXmlCesta(pXmlSouborCesta)
{
}

THlaseniBasic::~THlaseniBasic() = default;

void THlaseniBasic::Init()
{
    // Init calls the virtual after construction, so a form class's override runs. If loading
    // throws, FXmlObjektNacten stays false.
    FXmlObjektNacten = p_LoadXmlObject(FXmlCesta);
}

TXMLDocument& THlaseniBasic::NovyXmlDokument()
{
    // FXmlObjekt points into the old document, so it is cleared before that document is released.
    FXmlObjekt = nullptr;
    FXmlDokument = std::make_unique<TXMLDocument>();
    return *FXmlDokument;
}

bool THlaseniBasic::p_LoadXmlObject(const QString& pXmlSouborCesta)
{
    TXMLDocument& document = NovyXmlDokument();
    document.LoadFromFile(pXmlSouborCesta);
    FXmlObjekt = document.DocumentElement();
    return true;
}

QString THlaseniBasic::p_GetVerze()
{
    return FXmlObjekt ? FXmlObjekt->GetAttribute(QStringLiteral("version")).ToText() : QString();
}

QString THlaseniBasic::p_GetRevize()
{
    return FXmlObjekt ? FXmlObjekt->GetAttribute(QStringLiteral("revision")).ToText() : QString();
}

TDSMzpKod THlaseniBasic::p_GetMZPKod()
{
    try {
        // The root's local name is compared, in any case, with the form-code names; an unknown
        // name or a thrown error gives mkUnknown.
        return FXmlObjekt ? MzpKodFromName(FXmlObjekt->LocalName()) : mkUnknown;
    } catch (...) {
        return mkUnknown;
    }
}

uSystemoveTypyHlaseni::IXMLMetaInfoTyp* THlaseniBasic::p_GetMetaInfo()
{
    if (!FXmlObjekt)
        return nullptr;
    const TXMLNodeList children = FXmlObjekt->ChildNodes();
    // Only the very first child counts: a text node in that place also gives nullptr.
    if (children.Count() == 0 || children.Nodes(0)->NodeType() != TNodeType::ntElement)
        return nullptr;
    return XmlBind<uSystemoveTypyHlaseni::IXMLMetaInfoTyp>(children.Nodes(0),
                                                            uSystemoveTypyHlaseni::TXMLMetaInfoTyp::Class);
}
