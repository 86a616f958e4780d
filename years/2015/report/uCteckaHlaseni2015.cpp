// The 2015 reader's dispatch table: form code, report-data class with the module's dataset
// components, and the module's report of the form. A known form without a line here (the
// packaging annex AOS, the production family, ...) hands back no report and no message.
#include "years/2015/report/uCteckaHlaseni2015.h"

#include "years/2015/report/dReporty2015.h"
#include "years/2015/report/uHlaseniDopravci2015.h"
#include "years/2015/report/uHlaseniObaly2015.h"
#include "years/2015/report/uHlaseniOdpadyBAT2015.h"
#include "years/2015/report/uHlaseniOdpadyEL2015.h"
#include "years/2015/report/uHlaseniOdpadyPNEU2015.h"
#include "years/2015/report/uHlaseniOdpadyVOZ2015.h"
#include "years/2015/report/uHlaseniZarizeni2015.h"

namespace {

// Gives section 1 only for a 2015 report object and nullptr for any other kind, so the export
// callbacks below return empty text instead of dereferencing a wrong type.
const TSekce1* Sekce1Hlaseni(THlaseni& pHlaseni)
{
    auto* hlaseni = dynamic_cast<THlaseni2015*>(&pHlaseni);
    return hlaseni ? hlaseni->Sekce1() : nullptr;
}

TNastaveniRoku VytvorNastaveni()
{
    TNastaveniRoku n;
    n.Verze = DS2015;
    n.NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS 2015!");
    // Each call builds a fresh module, so a reader never shares components or attached tables with
    // another reader.
    n.VytvorReporty = [] { return std::make_unique<TdmReporty2015>(); };
    n.ExportOhlasovatelIc = [](THlaseni& pHlaseni) {
        const TSekce1* s = Sekce1Hlaseni(pHlaseni);
        if (!s)
            return QString();
        // A reporter without IČO, such as a foreign person or a legal person without one, is named
        // by its ISPOP number instead.
        return s->Ohlasovatel().Ico.isEmpty() ? s->Ohlasovatel().IdISPOP : s->Ohlasovatel().Ico;
    };
    n.ExportRok = [](THlaseni& pHlaseni) {
        const TSekce1* s = Sekce1Hlaseni(pHlaseni);
        // A year stored as 0, because the file gave none, comes out as "0" here, whereas the
        // page-1 header prints it empty.
        return s ? QString::number(s->Rok()) : QString();
    };

    // One line per form: its class with the module's dataset components in the order the
    // class takes them, and its report.
    n.Formulare[F_ODP_ZARIZENI] = {
        VytvorFormular<THlaseniZarizeni2015>({"frxSetZarizeniOdpady", "frxSetZarizeniNakladani"}),
        QStringLiteral("repZarizeni")};
    // The carrier and packaging classes are created with no dataset components.
    n.Formulare[F_ODP_DO] = {VytvorFormular<THlaseniDopravci2015>(), QStringLiteral("repDopravci")};
    n.Formulare[F_ODPRZ_PNEU] = {VytvorFormular<THlaseniOdpadyPNEU2015>({"frxSetOdpPneuTab2"}),
                                 QStringLiteral("repOdpPneu")};
    // Four components for the battery class, passed in the order that class takes its tables.
    n.Formulare[F_ODPRZ_BAT] = {VytvorFormular<THlaseniOdpadyBAT2015>({"frxSetOdpBatTab5Sk1", "frxSetOdpBatTab5Sk2",
                                                                        "frxSetOdpBatTab5Sk3", "frxSetOdpBatTab7"}),
                                QStringLiteral("repOdpBat")};
    n.Formulare[F_ODPRZ_EL] = {
        VytvorFormular<THlaseniOdpadyEL2015>({"frxSetOdpElTab2", "frxSetOdpElTab3", "frxSetOdpElTab4"}),
        QStringLiteral("repOdpEl")};
    n.Formulare[F_ODPRZ_VOZ] = {VytvorFormular<THlaseniOdpadyVOZ2015>({"frxSetOdpVozTab1", "frxSetOdpVozTab2"}),
                                QStringLiteral("repOdpVoz")};
    n.Formulare[F_OBL_RV] = {VytvorFormular<THlaseniObaly2015>(), QStringLiteral("repOblRv")};
    return n;
}

} // namespace

std::shared_ptr<const TNastaveniRoku> Nastaveni2015()
{
    // Initialised once, on the first call, even when several threads call at once; every reader
    // then holds the same const settings.
    static const auto nastaveni = std::make_shared<const TNastaveniRoku>(VytvorNastaveni());
    return nastaveni;
}

TCteckaHlaseni2015::TCteckaHlaseni2015(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat)
    : TCteckaHlaseniRoku(Nastaveni2015(), pSourceFile, pVyslednySoubor, pVyslednyFormat)
{
}

TCteckaHlaseni2015::~TCteckaHlaseni2015() = default;

// Also nullptr when the shown report object is not a 2015 one, because dynamic_cast checks the
// type.
THlaseni2015* TCteckaHlaseni2015::FHlaseni2015() const
{
    return dynamic_cast<THlaseni2015*>(Hlaseni());
}

TdmReporty2015* TCteckaHlaseni2015::FReporty2015() const
{
    // The cast is unchecked and depends on the module coming from VytvorReporty above, which only
    // ever creates TdmReporty2015.
    return static_cast<TdmReporty2015*>(Reporty());
}

void RegisterCteckaHlaseni2015()
{
    RegisterCteckaTridy<TCteckaHlaseni2015>(TCteckaSlot::Ctecka2015);
}
