// How a form joins its schema year: class templates over the year's binding types.
//
//   THlaseniSekce1<TSekce1Zaklad>   the year base: the section-1 object of the year's
//                                   section-1 base class, built by the first binding;
//   TSekce1Formular<TZaklad, IS>    a form's section 1: views the node as the form's
//                                   section-1 interface IS and reads what every form has;
//   THlaseniFormular<TZaklad, TSekce1, I, TKoren, Kod>
//                                   a form: binds the root element, named as the form code
//                                   Kod is, to the root class TKoren and keeps it as its
//                                   interface I, builds the form's section 1 and hands out
//                                   the dataset components it was given by position.
//
// A form class derives from THlaseniFormular and writes only what its form fills; the year's
// dispatch table names it with its template and datasets in one line (VytvorFormular).
#pragma once

#include "core/hlaseni/uCteckaTypy.h"
#include "core/hlaseni/uHlaseniRoku.h"
#include "platform/base/Exception.h"
#include "platform/xml/XmlNode.h"

#include <functional>
#include <memory>
#include <vector>

class TReportDataModule;

// The year base over the year's section-1 base class. The section-1 object keeps nodes of the
// first binding; it goes before the documents the base keeps.
template <class TSekce1ZakladT> class THlaseniSekce1 : public THlaseniRoku
{
public:
    using TSekce1Zaklad = TSekce1ZakladT;
    using THlaseniRoku::THlaseniRoku;
    ~THlaseniSekce1() override { FSekce1.reset(); }

    virtual TSekce1Zaklad* p_GetSekce1() { return FSekce1.get(); }
    TSekce1Zaklad* Sekce1() { return p_GetSekce1(); }

protected:
    // The form's section-1 object over the bound root.
    virtual std::unique_ptr<TSekce1Zaklad> p_VytvorSekci1() = 0;

    // FSekce1 as a form's own section-1 class; nullptr when there is none.
    template <class T> T* Sekce1Jako() const
    {
        if (!FSekce1)
            return nullptr;
        T* sekce = dynamic_cast<T*>(FSekce1.get());
        if (!sekce)
            throw Exception(QStringLiteral("Sekce 1 hlášení není očekávaného typu."));
        return sekce;
    }

    std::unique_ptr<TSekce1Zaklad> FSekce1;
};

// A form's section 1 over its section-1 interface IS: False for a node that is none; else
// the fields every form of the year has (TZaklad::p_NactiSpolecne) and the form's own
// (p_NactiFormular).
template <class TZaklad, class IS> class TSekce1Formular : public TZaklad
{
public:
    bool p_LoadSekce1(IXMLNode* pXmlSekce1Node) override
    {
        auto* sekce = XmlCast<IS>(pXmlSekce1Node);
        if (!sekce)
            return false;
        this->p_NactiSpolecne(sekce);
        p_NactiFormular(sekce);
        return true;
    }

protected:
    virtual void p_NactiFormular(IS*) {}
};

// A form of a year. The root tag is the name of the form code (F_ODP_PROD binds
// "F_ODP_PROD"), the name by which the reader chose the form.
template <class TZaklad, class TSekce1, class I, class TKoren, TDSMzpKod Kod>
class THlaseniFormular : public TZaklad
{
public:
    explicit THlaseniFormular(const QString& pXmlSouborCesta, std::vector<TfrxDBDataset*> pDatasety = {})
        : TZaklad(pXmlSouborCesta)
        , FDatasety(std::move(pDatasety))
    {
    }

    // Binds the file into a new document; the first binding also builds the section-1
    // object. False for an empty path.
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override
    {
        IXMLNode* koren = this->p_NactiKoren(pXmlSouborCesta, MzpKodName(Kod), TKoren::Class);
        FKoren = koren ? XmlCast<I>(koren) : nullptr;
        if (FKoren && !this->FSekce1)
            this->FSekce1 = p_VytvorSekci1();
        return FKoren != nullptr;
    }

    TSekce1* Sekce1() const { return this->template Sekce1Jako<TSekce1>(); }

protected:
    std::unique_ptr<typename TZaklad::TSekce1Zaklad> p_VytvorSekci1() override
    {
        auto sekce = std::make_unique<TSekce1>();
        sekce->Init(p_Sekce1Uzel());
        return sekce;
    }
    // The section-1 element: "sekce1" through the root's getter; a form whose section 1 has
    // another name says so.
    virtual IXMLNode* p_Sekce1Uzel()
    {
        if constexpr (requires(I* pKoren) { pKoren->Get_Sekce1(); })
            return FKoren->Get_Sekce1();
        else
            return THlaseniRoku::p_Dite(FKoren, QStringLiteral("sekce1"));
    }

    // The dataset component given at position pIndex; nullptr when there is none.
    TfrxDBDataset* Dataset(size_t pIndex) const { return pIndex < FDatasety.size() ? FDatasety[pIndex] : nullptr; }
    const std::vector<TfrxDBDataset*>& Datasety() const { return FDatasety; }

    I* FKoren = nullptr;

private:
    std::vector<TfrxDBDataset*> FDatasety;
};

// The dispatch entry of a form: creates the form class over the working copy with the
// module's dataset components named by pDatasety, in that order (a name the module lacks
// gives nullptr).
using TVytvorHlaseni = std::function<std::unique_ptr<THlaseni>(const QString& pXmlSouborCesta, TReportDataModule& pReporty)>;
TfrxDBDataset* DatasetModulu(TReportDataModule& pReporty, const char* pNazev);
template <class TForm> TVytvorHlaseni VytvorFormular(std::vector<const char*> pDatasety = {})
{
    return [pDatasety](const QString& pXmlSouborCesta, TReportDataModule& pReporty) -> std::unique_ptr<THlaseni> {
        std::vector<TfrxDBDataset*> datasety;
        for (const char* nazev : pDatasety)
            datasety.push_back(DatasetModulu(pReporty, nazev));
        return std::make_unique<TForm>(pXmlSouborCesta, std::move(datasety));
    };
}
