/*
 * The public constructor uses default header options; subclasses pass their own through the
 * protected one under the same title.
 */
#include "ds2012/module/fXmlHlavicka2012.h"

TfrmXmlHlavicka2012::TfrmXmlHlavicka2012(QWidget* pOwner) : TfrmXmlHlavicka2012(pOwner, THlavickaVolby()) {}

TfrmXmlHlavicka2012::TfrmXmlHlavicka2012(QWidget* pOwner, const THlavickaVolby& pVolby)
    : THlavickaDialog(pOwner, QStringLiteral("Informace z el. hlášení o odpadech"), pVolby)
{
}
