// The header dialog of the 2012 landfill, facility and transport reports: the base header
// with the reporter's seat as one line of address, as those forms give it.
#pragma once

#include "ds2012/module/fXmlHlavicka2012.h"

class TfrmXmlHlavicka2012_zar : public TfrmXmlHlavicka2012
{
    Q_OBJECT

public:
    explicit TfrmXmlHlavicka2012_zar(QWidget* pOwner);

    TAEdit* edtSidloAdresa;

protected:
    // The seat's address becomes read-only as well.
    void SetReadOnlyEdits() override;
};
