// Base of the readers of report envelopes: a reader takes the header of one envelope file
// and shows it in its dialog. The versions of envelope the family knows are listed here.
#pragma once

#include <QString>

class QWidget;

enum TVerzeObalky {
    verMZP_ODPADY_2011_A_S,
    verMZP_ODPADY_2011_A_U,
    verMZP_ODPADY_2010_B_S,
    verMZP_ODPADY_2010_B_U,
    verMZP_ODPADY_2009_A_S,
    verMZP_ODPADY_2009_A_U,
    verUnknow
};

class TXmlObalka
{
public:
    virtual ~TXmlObalka() = default;
    virtual void NactiSoubor(const QString& pFileName) = 0;
    virtual void NaplnFormular(QWidget* pForm) = 0;
};
