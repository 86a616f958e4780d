// What the form classes' database imports share below the base class: one step of the
// second stage, run and committed with its own warning, and the statement that stores a
// subject's values of a year.
#pragma once

#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Cteni.h"
#include "platform/base/Exception.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/xml/XmlNode.h"

#include <QList>
#include <QStringList>
#include <initializer_list>

// Runs one step, then commits (retaining; held back inside the import's unit of work). A
// failure is shown under the step's own first line (or alone when there is none) and gives
// False.
template <class F> bool KrokImportu(TFIBDatabase* pDb, const QString& pChyba, F pKrok)
{
    try {
        pKrok();
        pDb->DefaultTransaction()->CommitRetaining();
        return true;
    } catch (const Exception& e) {
        ShowWarning(pChyba.isEmpty() ? e.Message() : pChyba + QStringLiteral("\r\n") + e.Message());
        return false;
    }
}

// "update or insert into TABLE (A, B, ...) values (:A, :B, ...) matching (ID_SUB, ROK)": every
// value a parameter of its column's name; the table and columns are the caller's constants.
inline QString UpdateOrInsertPodleRoku(const QString& pTabulka, const QStringList& pSloupce)
{
    QStringList parametry;
    for (const QString& s : pSloupce)
        parametry << QLatin1Char(':') + s;
    return QStringLiteral("update or insert into %1 (%2)\r\nvalues (%3)\r\nmatching (ID_SUB, ROK)")
        .arg(pTabulka, pSloupce.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", ")));
}
