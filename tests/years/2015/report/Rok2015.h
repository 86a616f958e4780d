// The 2015 year for the shared report test support: files are shown through the 2015
// dispatch table, fixtures lie in tests/fixtures/2015.
#pragma once

#include "platform/report/ReportDataModule.h"
#include "tests/support/ZobrazeniHlaseni.h"
#include "years/2015/report/dReporty2015.h"
#include "years/2015/report/uCteckaHlaseni2015.h"
#include "years/2015/report/uHlaseni2015.h"

inline std::unique_ptr<TZobrazeni> Zobraz(const QString& pSoubor)
{
    return Zobraz(*Nastaveni2015(), pSoubor);
}

inline QString Fixture2015(const QString& pName)
{
    return Fixture(QStringLiteral("2015"), pName);
}

// A small 2015 report file.
inline QString Xml2015(const QString& pKoren, const QString& pObsah)
{
    return HlaseniXml(pKoren, pObsah, QStringLiteral("2015"));
}

// Section 1 of a small file: year, a legal person with a Czech address and who filled it in.
inline QString Sekce1_2015(const QString& pNavic = QString())
{
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2015</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Sběrna a.s.</nazev><ic>12345678</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>"
               "<zujKod>582786</zujKod><zujNazev>Brno</zujNazev><iczujKod>582787</iczujKod><ulice>Dlouhá</ulice>"
               "<psc>60200</psc><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni></adresaCr>"
               "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Jana</jmeno><prijmeni>Nová</prijmeni><kontakt><email>jana@sberna.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>541111222</cislo></telefon></kontakt>"
               "<datumVyplneni>2016-03-05</datumVyplneni></hlaseniVyplnil>%1</sekce1>")
        .arg(pNavic);
}
