// The dialog that shows the header of a 2011 report envelope: the groups and rectangles of
// the report header dialog, with the envelope's RES version and the subject-type choice
// first in the reporter's group.
#pragma once

#include "ds2012/module/fHlavickaDialog.h"
#include "ds2012/module/uXmlObalka2011AS.h"

class TfrmXmlObalka2011AS : public THlavickaDialog
{
    Q_OBJECT

public:
    explicit TfrmXmlObalka2011AS(QWidget* pOwner);

    TGetOrpNazevEvent OnGetOrpNazev;

    // The description of a report by its report code or form code; empty for another.
    static QString GetPopisHlaseni(const QString& pKodHlaseni);

protected:
    void showEvent(QShowEvent* pEvent) override;
};
