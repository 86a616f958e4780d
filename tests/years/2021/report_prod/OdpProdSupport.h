// Shows a production-family report file the way the 2021 reader does (module, form class,
// second binding, fill, prepare) and reads back what was filled: variables as the texts
// they print, page visibility, table rows, check boxes and the prepared sheets.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class TdmReporty2021;
class THlaseni;
class TfrxReport;

class TZobrazeni
{
public:
    ~TZobrazeni();

    // The printed text of a variable (its quoted expression unquoted).
    QString Var(const QString& pName) const;
    // A printed page by position (1 = first printed page).
    bool Strana(int pIndex) const;
    // The rows of the table attached to a dataset component (by template user name), each
    // as the listed fields joined by " | ".
    QStringList Radky(const QString& pDataset, const QStringList& pPole) const;
    // The state of a check box of the prepared report, by name (first sheet it is on).
    bool Zaskrtnuto(const QString& pName) const;
    // Every text of the prepared report.
    QString Texty() const;
    // The printed text of a named object (first sheet it is on); empty when it is not printed.
    std::optional<QString> Vytisteny(const QString& pName) const;
    int PocetListu() const;

    std::unique_ptr<TdmReporty2021> Modul;
    std::unique_ptr<THlaseni> Hlaseni;
    TfrxReport* Report = nullptr;
};

// The form is chosen by the file's root element, as the reader does.
std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor);

// Writes report files into a temporary folder.
class TSoubory
{
public:
    QString Zapis(const QString& pNazev, const QString& pObsah);

private:
    QTemporaryDir FSlozka;
};

// A report file of the given root whose content is pObsah (version 2021, meta-info first).
QString HlaseniXml(const QString& pKoren, const QString& pObsah);
