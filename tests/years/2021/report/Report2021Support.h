// Helpers of the 2021 report tests: a file (a fixture or a small XML text) shown the way the
// 2021 reader's show handler shows it, and read access to what the form class filled.
#pragma once

#include "years/2021/report/dReporty2021.h"
#include "years/2021/report/uHlaseni2021.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class TfrxReport;

// A form shown through the 2021 dispatch table: bound, imported, filled and prepared.
struct TZobrazeni2021
{
    std::unique_ptr<TdmReporty2021> Modul = std::make_unique<TdmReporty2021>();
    std::unique_ptr<THlaseni> Hlaseni;
    TfrxReport* Report = nullptr;

    // The text a variable prints (its quoted expression unquoted); "<není>" when the
    // variable holds something that is no quoted text.
    QString Var(const QString& pName) const;
    // Names of the printed pages that are visible, in order.
    QStringList ViditelneStrany() const;
    // Whether a named object (check box, text) is visible.
    bool Viditelny(const QString& pName) const;
    // The stored text of a named text object.
    QString Text(const QString& pName) const;
    // The rows of the table attached to a dataset component (by component name), fields joined by "|".
    QStringList Radky(const QString& pUserName) const;
    // Every text of the prepared report.
    QString Vytisteno() const;
    // The printed text of a named object (first sheet it is on); empty when it is not printed.
    std::optional<QString> Vytisteny(const QString& pName) const;
};

// Shows a file; fixtures are named by their path below tests/fixtures/2021.
std::unique_ptr<TZobrazeni2021> Zobraz(const QString& pSoubor);
QString Fixture2021(const QString& pName);

// Writes an XML text into a temporary folder and gives its path.
class TDocasnySoubor
{
public:
    QString Zapis(const QString& pName, const QString& pXml);

private:
    QTemporaryDir FDir;
};

// A small report file: the root with version and revision around the given content.
QString Hlaseni2021Xml(const QString& pKoren, const QString& pObsah, const QString& pVerze = QStringLiteral("2021"));
