#include "ds2012/module/fXmlHlavicka2012_zar.h"

#include "controls/AEdit.h"

#include <QGroupBox>
#include <QLabel>

TfrmXmlHlavicka2012_zar::TfrmXmlHlavicka2012_zar(QWidget* pOwner) : TfrmXmlHlavicka2012(pOwner)
{
    // The seat's group of the base stays empty without the itemised address; the 2012
    // forms fill it with the one line they carry.
    auto* popisek = new QLabel(QStringLiteral("Adresa"), grpAdresaSidla);
    popisek->setGeometry(8, 23, 40, 15);
    edtSidloAdresa = new TAEdit(grpAdresaSidla);
    edtSidloAdresa->setGeometry(48, 20, 329, 21);
    edtSidloAdresa->SetEnterIsTab(true);
    popisek->setBuddy(edtSidloAdresa);
}

void TfrmXmlHlavicka2012_zar::SetReadOnlyEdits()
{
    TfrmXmlHlavicka2012::SetReadOnlyEdits();
    NastavJenProCteni(edtSidloAdresa);
}
