#include "services/registers/settings/DAiszr.h"

namespace DAiszr {

std::array<QString, 13> gTexty;
std::array<std::unique_ptr<TIszrObjekt>, 4> gDrzaky;

namespace {

// Call objects alive.
int gVolani = 0;

// Empties the holder, then releases and frees its object; an empty holder is skipped.
void Uvolni(std::unique_ptr<TIszrObjekt>& pDrzak)
{
    if (std::unique_ptr<TIszrObjekt> objekt = std::move(pDrzak))
        objekt->Uvolni();
}

} // namespace

TIszrProstredi::TIszrProstredi(TIszrTypProstrediEnum, TIszrPristupKProstrediEnum, bool)
{
}

TIszrVolani::TIszrVolani(TIszrProstredi*, TElX509Certificate*, TIszrHlavicka*, TFIBDatabase*)
{
    ++gVolani;
}

// The holders belong to the unit, not to one call: releasing them whenever any call object
// went would tear down what every other living call still holds. They are released when the
// last call object goes.
TIszrVolani::~TIszrVolani()
{
    if (--gVolani > 0)
        return;
    try {
        if (gDrzaky[2]) {
            if (gDrzaky[2]->Clen)
                gDrzaky[2]->Clen.reset();
            Uvolni(gDrzaky[2]);
        }
        Uvolni(gDrzaky[0]);
    } catch (...) {
        // A failure of the third holder's object skips the first holder; the call ends anyway.
    }
    try {
        Uvolni(gDrzaky[1]);
        Uvolni(gDrzaky[3]);
    } catch (...) {
    }
}

} // namespace DAiszr
