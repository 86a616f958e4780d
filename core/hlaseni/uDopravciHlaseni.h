// The one-page reports of waste traders, brokers and carriers (root "F_ODP_OZD") and of waste
// carriers (root "F_ODP_DO") as every schema year prints them: the regional office, the
// reporter's kind, identification and address, who filled the report in and the dates on
// which the activity started, was interrupted, resumed or ended. The logic reads by element
// name; a year gives its binding types:
//
//   TSekce1Dopravce<TSekce1, IS, IOverovatel>              section 1 of the carrier form
//   TSekce1Ozd<TSekce1, IS, IOverovatel, IIdentifikace>    section 1 of the trader form
//   TFormularOzd / TFormularDo<TZaklad, TSekce1, I, TKoren> the forms
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/util/DAfunc.h"

#include <QString>

class IXMLNode;
class TfrxReport;

namespace DopravciHlaseni {

struct TUzly
{
    IXMLNode* Koren = nullptr;
    IXMLNode* Overovatel = nullptr;
    IXMLNode* Ohlasovatel = nullptr;
    IXMLNode* HlaseniVyplnil = nullptr;
    IXMLNode* Identifikace = nullptr; // "identifikaceOhlasovatele" of the trader form
};

// The trader, broker and carrier report: the roles the reporter declares, the kind in
// "memTypOhlasovatele", a foreign address's country in "p1_stat" and "p1_statkod".
void VyplnOzd(TfrxReport* pReport, const TUzly& pUzly);
// The carrier report: the kind and the identification caption in "memTypOhlasovatele" and
// "memLabelIco"; a foreign address's country in "p1_iczuj", captioned "Stát:".
void VyplnDo(TfrxReport* pReport, const TUzly& pUzly);

} // namespace DopravciHlaseni

// Section 1 of the carrier form over its section-1 interface IS.
template <class TSekce1, class IS, class IOverovatel> class TSekce1Dopravce : public TSekce1Formular<TSekce1, IS>
{
public:
    IOverovatel* FOverovatel = nullptr;

    void p_NactiFormular(IS* pSekce) override { FOverovatel = pSekce->Get_Overovatel(); }
};

// Section 1 of the trader form: also which of trader, broker and carrier the reporter is.
template <class TSekce1, class IS, class IOverovatel, class IIdentifikace>
class TSekce1Ozd : public TSekce1Dopravce<TSekce1, IS, IOverovatel>
{
public:
    IIdentifikace* FIdentifikaceOhlasovatele = nullptr;

    void p_NactiFormular(IS* pSekce) override
    {
        TSekce1Dopravce<TSekce1, IS, IOverovatel>::p_NactiFormular(pSekce);
        FIdentifikaceOhlasovatele = pSekce->Get_IdentifikaceOhlasovatele();
    }
};

// The two forms: section 1 is read again from the document the reader bound last, so the
// whole page comes from one document.
template <class TZaklad, class TSekce1, class I, class TKoren, TDSMzpKod Kod>
class TFormularDopravciRoku : public THlaseniFormular<TZaklad, TSekce1, I, TKoren, Kod>
{
public:
    using THlaseniFormular<TZaklad, TSekce1, I, TKoren, Kod>::THlaseniFormular;

    // Reads section 1 again from the current binding; a failure is shown as a warning.
    bool p_ImportDat() override
    {
        if (!TZaklad::p_ImportDat())
            return false;
        TSekce1* sekce = this->Sekce1();
        if (sekce && sekce->p_LoadSekce1(this->p_Sekce1Uzel()))
            return true;
        ShowWarning(QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
        return false;
    }

    void p_VyplnReport(TfrxReport* pReport) override
    {
        if (!pReport)
            return;
        this->p_VymazPromenneReportu(pReport);
        TSekce1* s = this->Sekce1();
        if (!this->FKoren || !s)
            return;
        DopravciHlaseni::TUzly uzly;
        uzly.Koren = this->FKoren;
        uzly.Overovatel = s->FOverovatel;
        uzly.Ohlasovatel = s->FOhlasovatel;
        uzly.HlaseniVyplnil = s->FHlaseniVyplnil;
        if constexpr (Kod == F_ODP_OZD) {
            uzly.Identifikace = s->FIdentifikaceOhlasovatele;
            DopravciHlaseni::VyplnOzd(pReport, uzly);
        } else {
            DopravciHlaseni::VyplnDo(pReport, uzly);
        }
    }
};

template <class TZaklad, class TSekce1, class I, class TKoren>
using TFormularOzd = TFormularDopravciRoku<TZaklad, TSekce1, I, TKoren, F_ODP_OZD>;
template <class TZaklad, class TSekce1, class I, class TKoren>
using TFormularDo = TFormularDopravciRoku<TZaklad, TSekce1, I, TKoren, F_ODP_DO>;
