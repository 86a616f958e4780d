// Small production and vehicle report files for the module's tests: section 1 from a few
// parts, written to a private folder, so each case shows only what it is about; and the
// message of an expected exception.
#pragma once

#include "platform/base/Exception.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <functional>

struct ReportParts
{
    QString rok = QStringLiteral("<rok>2016</rok>");
    QString radneDoplnene = QStringLiteral("<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>");
    QString overovatel =
        QStringLiteral("<overovatel><orpSop><orpSopKod>6107</orpSopKod><orpSopText>Žďár</orpSopText></orpSop></overovatel>");
    QString spolecnost = QStringLiteral("<pravnickaOsoba><nazev>Firma a.s.</nazev><ic>25478963</ic></pravnickaOsoba>");
    QString sidloAdresa = QStringLiteral("<zujKod>596973</zujKod><zujNazev>Velké Meziříčí</zujNazev>"
                                         "<ulice>Náměstí</ulice><psc>59401</psc><cisloPopisne>79</cisloPopisne>");
    QString provozovna; // identifiers and other children of "provozovna" before its name
    QString provozovnaNazev = QStringLiteral("Výrobna");
    QString provozovnaAdresa = QStringLiteral("<zujKod>585521</zujKod><zujNazev>Křoví</zujNazev><psc>59451</psc>");
    QString provozovnaOstatni;
    QString vyplnil = QStringLiteral("<jmeno>Marie</jmeno><prijmeni>Nová</prijmeni><kontakt><email>m@x.cz</email>"
                                     "<telefon><predvolba>+420</predvolba><cislo>566521770</cislo></telefon>"
                                     "</kontakt><datumVyplneni>2017-02-10</datumVyplneni>");
    QString poznamka;
    QString sekce2;
    QString dalsiSekce; // sections after section 2
};

inline QString Adresa(const QString& pAdresaCr)
{
    return QStringLiteral("<adresa><adresaVyber><adresaNonIszr><adresaCr>%1</adresaCr></adresaNonIszr>"
                          "</adresaVyber></adresa>")
        .arg(pAdresaCr);
}

inline QString ReportXml(const QString& pRoot, const ReportParts& p)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"2016\" revision=\"1\">"
                          "<meta-info><user-agent>UA</user-agent></meta-info><sekce1>%2%3%4"
                          "<ohlasovatel><spolecnostVyber>%5</spolecnostVyber>%6</ohlasovatel>"
                          "<ohlasovatelOstatni><cznace>10710</cznace></ohlasovatelOstatni>"
                          "<provozovna>%7<nazev>%8</nazev>%9</provozovna>%10"
                          "<hlaseniVyplnil>%11</hlaseniVyplnil>%12</sekce1><sekce2>%13</sekce2>%14</%1>")
        .arg(pRoot, p.radneDoplnene, p.rok, p.overovatel, p.spolecnost, Adresa(p.sidloAdresa), p.provozovna,
             p.provozovnaNazev, Adresa(p.provozovnaAdresa))
        .arg(p.provozovnaOstatni, p.vyplnil, p.poznamka, p.sekce2, p.dalsiSekce);
}

// The message of the exception the call raises; empty when it raises none.
inline QString ExceptionText(const std::function<void()>& pCall)
{
    try {
        pCall();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// A folder for the files of one test.
class ReportFiles
{
public:
    QString Write(const QString& pName, const QString& pXml);

private:
    QTemporaryDir FDir;
};

// A fixture of tests/fixtures/2012 with some of its texts replaced (each must be there),
// written as a new file of the folder.
QString Fixture2012(ReportFiles& pFiles, const char* pName, const QList<QPair<QString, QString>>& pZmeny = {});

// The text of a UTF-8 file; empty when it cannot be read.
QString Obsah(const QString& pSoubor);
