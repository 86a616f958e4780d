// The Czech names of the printed forms and the title a result carries, so that a viewer's
// title bar or a browser's tab says which report it shows.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"

#include <QString>

// The printed title of a form in the schema year's version of it ("Hlášení o produkci a
// nakládání s odpady"); empty for a form without a known name.
QString NazevFormulare(TDSMzpKod pKod, int pRok);

// "name – FORM_CODE year", followed by " – reporter" when pOhlasovatel is not empty; a form
// without a known name gives "FORM_CODE year". pKodText is the form code as the file spells
// it (its root name when the code is unknown).
QString TitulVysledku(TDSMzpKod pKod, const QString& pKodText, int pRok, const QString& pOhlasovatel);
