// The report header dialog of the DS2012 module: the header of a report file for the user
// to check before an import goes on or goes back. The base shows the header without the
// seat's address; the production family's variant adds it.
#pragma once

#include "ds2012/module/fHlavickaDialog.h"

class TfrmXmlHlavicka2012 : public THlavickaDialog
{
    Q_OBJECT

public:
    explicit TfrmXmlHlavicka2012(QWidget* pOwner);

protected:
    TfrmXmlHlavicka2012(QWidget* pOwner, const THlavickaVolby& pVolby);
};
