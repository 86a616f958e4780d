// The header dialog of the production-family reports: the subject-type choice, the seat's
// address, and a reminder to check the report's note, shown at most once per run.
#pragma once

#include "ds2012/module/fXmlHlavicka2012.h"

class TfrmXmlHlavicka2012_prod : public TfrmXmlHlavicka2012
{
    Q_OBJECT

public:
    explicit TfrmXmlHlavicka2012_prod(QWidget* pOwner);

    // The reminder shows again, as after a new start (for tests).
    static void ObnovUpozorneniNaPoznamku();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void UpozorniNaPoznamku();
};
