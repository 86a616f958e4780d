// Slots of the year readers and the dispatch table from year and root name to slot.
#include "core/reader/CteckaRegistry.h"

#include <array>

namespace {

// The table is a function-local static, so it is constructed on first use. A registration made
// while another translation unit's statics are being initialised therefore finds it ready,
// whatever the initialisation order.
std::array<TCteckaFactory, TCteckaSlotCount>& Factories()
{
    static std::array<TCteckaFactory, TCteckaSlotCount> factories;
    return factories;
}

} // namespace

TCteckaFactory RegisterCtecka(TCteckaSlot pSlot, TCteckaFactory pFactory)
{
    TCteckaFactory& slot = Factories()[size_t(pSlot)];
    // Moving the old factory out before assigning hands the replaced reader back to the caller,
    // who can reinstall it later. An empty pFactory leaves the slot empty, and FindCtecka then
    // returns nullptr for it.
    TCteckaFactory previous = std::move(slot);
    slot = std::move(pFactory);
    return previous;
}

const TCteckaFactory* FindCtecka(TCteckaSlot pSlot)
{
    const TCteckaFactory& factory = Factories()[size_t(pSlot)];
    return factory ? &factory : nullptr;
}

bool VyberCtecku(int pRok, const QString& pKoren, TCteckaSlot& pSlot)
{
    // The order of the tests decides the slot. The carrier test for 2016-2018 comes before the
    // per-year branches, so 2017 with "f_odp_do" (compared without case) goes to Ctecka2015, not
    // Ctecka2017. For 2015, "F_ODP_PROD_EL" contains "F_ODP_PROD" and goes to Ctecka2012. A year
    // above 2022 returns false and leaves pSlot unchanged.
    if (pRok < 2015)
        pSlot = TCteckaSlot::Ctecka2012;
    else if (pRok == 2015 && pKoren.contains(QLatin1String("F_ODP_PROD"), Qt::CaseInsensitive))
        pSlot = TCteckaSlot::Ctecka2012;
    else if (pRok == 2015)
        pSlot = TCteckaSlot::Ctecka2015;
    else if (pRok >= 2016 && pRok <= 2018 && pKoren.compare(QLatin1String("F_ODP_DO"), Qt::CaseInsensitive) == 0)
        pSlot = TCteckaSlot::Ctecka2015;
    else if (pRok == 2016)
        pSlot = TCteckaSlot::Ctecka2016;
    else if (pRok == 2017)
        pSlot = TCteckaSlot::Ctecka2017;
    else if (pRok == 2018)
        pSlot = TCteckaSlot::Ctecka2018;
    else if (pRok == 2019)
        pSlot = TCteckaSlot::Ctecka2019;
    else if (pRok == 2020)
        pSlot = TCteckaSlot::Ctecka2020;
    else if (pRok == 2021 || pRok == 2022)
        pSlot = TCteckaSlot::Ctecka2021;
    else
        return false;
    return true;
}
