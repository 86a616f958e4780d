// The test host's waste preparation as the module's export callback, for the tests, the
// benchmark and the demonstration (each links the module itself).
#pragma once

#include "ds2012/module/uDS2012.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

inline TPripravaOdpaduProExport PripravaOdpaduHostitele()
{
    return [](TFIBDatabase* pDb, int pRok, const QString& pRozsah, const QString&, bool, bool, bool, qint64, qint64,
              bool, bool, QString& pTabulka, bool, bool) { pTabulka = PripravOdpadyProExport(pDb, pRok, pRozsah); };
}
