/*
 * Holds the unit-level state of the family units and sets it to its starting values.
 * InitFamilyUnitState first calls the units' own reset routines, then sets the transport record
 * and the database user directly.
 */
#include "core/util/FamilyUnitState.h"

namespace uDASubGrant {

TStavPrav gStavPrav;

void TDASubGrant::p_DeinicializacePrav()
{
    for (QString& text : gStavPrav.Texty)
        text.clear();
    gStavPrav.Cisla.fill(0);
}

} // namespace uDASubGrant

namespace fDAAkceSepno {

std::array<int, 5> gCislaAkci{};

void TDAAkceSepnoMemory::Inicializace()
{
    gCislaAkci.fill(0);
}

} // namespace fDAAkceSepno

namespace uDAPreprava {

TStavPreprav gStavPreprav;

} // namespace uDAPreprava

namespace DAActiveDarezaory {

TDBUser gDBUser;

// Skupiny owns nothing, so clearing it leaves the groups alive; reset destroys the owned directory
// object.
TADUser::~TADUser()
{
    Skupiny.clear();
    Objekt.reset();
}

TADGroup::~TADGroup()
{
    Uzivatele.clear();
}

// An empty ProgressText counts as unset, so the default text is returned.
QString TActiveDarezaory::GetProgressText() const
{
    return ProgressText.isEmpty() ? QStringLiteral("Probíhá načítání informací z Active Darezaory") : ProgressText;
}

} // namespace DAActiveDarezaory

void InitFamilyUnitState()
{
    uDASubGrant::TDASubGrant::p_DeinicializacePrav();
    fDAAkceSepno::TDAAkceSepnoMemory::Inicializace();

    uDAPreprava::TStavPreprav& p = uDAPreprava::gStavPreprav;
    p.Preprava = {};
    p.PovoleniOdpadu = {};
    p.Rozhrani.reset();
    p.CislaRozhrani.fill(0);
    p.Priznak = true;
    p.Datum = QDate(2018, 5, 2);

    // The database user starts with ID -1 and all eleven texts empty.
    DAActiveDarezaory::gDBUser.ID = -1;
    for (QString& text : DAActiveDarezaory::gDBUser.Texty)
        text.clear();
}
