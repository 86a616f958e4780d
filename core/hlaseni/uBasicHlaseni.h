// The bottom of every report-data class: one bound report file, its document element and
// the answers every form gives the same way (version, revision, form code, metadata).
// The form classes bind the file through their year's bindings in p_LoadXmlObject.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"

#include <QString>
#include <memory>

class IXMLNode;
class TXMLDocument;
namespace uSystemoveTypyHlaseni {
class IXMLMetaInfoTyp;
}

class THlaseniBasic
{
public:
    // Binds nothing yet: the owner calls Init (two-phase, so the form class's
    // p_LoadXmlObject is the one that runs).
    explicit THlaseniBasic(const QString& pXmlSouborCesta);
    virtual ~THlaseniBasic();
    THlaseniBasic(const THlaseniBasic&) = delete;
    THlaseniBasic& operator=(const THlaseniBasic&) = delete;

    // FXmlObjektNacten := p_LoadXmlObject(XmlCesta); load errors propagate.
    void Init();

    virtual QString p_GetVerze();
    virtual QString p_GetRevize();
    virtual TDSMzpKod p_GetMZPKod();
    // The file's metadata (the root's first child, whatever its name) through the shared
    // metadata binding; the year binding of the same element keeps its own classes. Valid
    // as long as the bound document. nullptr when the root has no element child.
    virtual uSystemoveTypyHlaseni::IXMLMetaInfoTyp* p_GetMetaInfo();
    // Loads the file and keeps its document element; True, or an exception.
    virtual bool p_LoadXmlObject(const QString& pXmlSouborCesta);

    const QString& XmlCesta() const { return FXmlCesta; }
    bool XmlObjektNacten() const { return FXmlObjektNacten; }
    QString Verze() { return p_GetVerze(); }
    QString Revize() { return p_GetRevize(); }
    TDSMzpKod MZPKod() { return p_GetMZPKod(); }
    uSystemoveTypyHlaseni::IXMLMetaInfoTyp* MetaInfo() { return p_GetMetaInfo(); }
    IXMLNode* XmlObjekt() const { return FXmlObjekt; }

protected:
    // A fresh document for loading; the previous one (and every node of it) is released.
    TXMLDocument& NovyXmlDokument();

    QString FXmlCesta;
    std::unique_ptr<TXMLDocument> FXmlDokument;
    IXMLNode* FXmlObjekt = nullptr;
    bool FXmlObjektNacten = false;
};
