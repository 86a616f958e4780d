/*
 * Configures the header dialog for production-family reports with the last subject type, the seat
 * address and the correction button. After the dialog is shown, it may warn about a non-empty
 * report note. One flag shared by all instances allows that warning only once per process.
 */
#include "ds2012/module/fXmlHlavicka2012_prod.h"

#include "controls/AEdit.h"
#include "core/util/DAfunc.h"

namespace {
// Shared by every instance in the process; only ObnovUpozorneniNaPoznamku sets it back to true.
bool gUpozornitNaPoznamku = true;

THlavickaVolby VolbyProd()
{
    THlavickaVolby volby;
    volby.TypSubjektu = THlavickaVolby::tsPosledni;
    volby.AdresaSidla = true;
    volby.TlacitkoOpravit = true;
    return volby;
}
} // namespace

TfrmXmlHlavicka2012_prod::TfrmXmlHlavicka2012_prod(QWidget* pOwner) : TfrmXmlHlavicka2012(pOwner, VolbyProd()) {}

void TfrmXmlHlavicka2012_prod::ObnovUpozorneniNaPoznamku()
{
    gUpozornitNaPoznamku = true;
}

void TfrmXmlHlavicka2012_prod::showEvent(QShowEvent* pEvent)
{
    TfrmXmlHlavicka2012::showEvent(pEvent);
    // After the window is on screen, so that the warning stands over it.
    QMetaObject::invokeMethod(this, &TfrmXmlHlavicka2012_prod::UpozorniNaPoznamku, Qt::QueuedConnection);
}

void TfrmXmlHlavicka2012_prod::UpozorniNaPoznamku()
{
    const bool upozornit = gUpozornitNaPoznamku && !edtPoznamka->text().trimmed().isEmpty();
    // The flag is cleared even when the note is empty, so only the first dialog shown in a run can
    // warn.
    gUpozornitNaPoznamku = false;
    if (upozornit)
        ShowWarning(QStringLiteral("Prosím, zkontrolujte Poznámku k hlášení."));
}
