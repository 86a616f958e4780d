// The base of the 2015 report-data classes. Unlike the later years, section 1 of a 2015 form
// is not kept as binding interfaces: p_ImportDat copies it once, by element name, into the
// plain records of uDatoveTypy2015, and every filler takes page 1 from those records.
//
//   TSekce1               section 1 of every form (the carrier form uses it as it is); the
//                         forms with section-1 items of their own derive from it
//   THlaseni2015          the year base: reads section 1 on import and fills the two kinds
//                         of 2015 page 1 (carrier/facility, take-back/packaging)
//   THlaseniFormular2015  a 2015 form over its root binding class
//
// Section 1 is read part by part: a part the file lacks stays empty, the other parts are
// still stored, and the warning "Nastala chyba při načítání Sekce 1 - údaje mohou být
// nekompletní" is shown once.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2015/report/uDatoveTypy2015.h"

#include <QString>

class TfrxReport;

class TSekce1
{
public:
    TSekce1() = default;
    virtual ~TSekce1() = default;
    TSekce1(const TSekce1&) = delete;
    TSekce1& operator=(const TSekce1&) = delete;

    // Section 1 is read on import (p_LoadSekce1), not when the file is first bound.
    void Init(IXMLNode*) {}

    // Reads the section element; True when every part was there and valid. Each part is
    // stored on its own, whatever happened to the others.
    virtual bool p_LoadSekce1(IXMLNode* pXmlSekce1Node);
    // The reporter: True when a reporter kind and an accepted address were found.
    bool p_GetOhlasovatelData(IXMLNode* pXmlOhlasovatelNode, TOhlasovatel2015& pOhlasovatel);
    // Who filled the report in: True when the name, surname, a valid e-mail address and a
    // valid date of filling ("yyyy-mm-dd") are there. The date and the telephone numbers
    // are read even when the e-mail address is not valid.
    bool p_GetZpracovatelData(IXMLNode* pXmlZpracovatelNode, TZpracovatel2015& pZpracovatel);

    bool DoplneneHlaseni() const { return FDoplneneHlaseni; }
    const QString& EvidCisloRadnehoHlaseni() const { return FEvidCisloRadnehoHlaseni; }
    int Rok() const { return FRok; }
    const TOhlasovatel2015& Ohlasovatel() const { return FOhlasovatel; }
    const TZpracovatel2015& Zpracovatel() const { return FZpracovatel; }

protected:
    bool FDoplneneHlaseni = false;
    QString FEvidCisloRadnehoHlaseni;
    int FRok = 0; // 0 when the file gives no valid year
    TOhlasovatel2015 FOhlasovatel;
    TZpracovatel2015 FZpracovatel;
};

// The names under which a take-back or packaging form prints its page-1 header; the
// defaults are the tyre and vehicle forms'.
struct TNazvyHlavicky2015
{
    QString Rok = QStringLiteral("p1_Rok");
    QString Nazev = QStringLiteral("p1_VyrobceNazev");
    QString Ico = QStringLiteral("p1_VyrobceIco");
    QString Ulice = QStringLiteral("p1_VyrobceUlice");
    QString Obec = QStringLiteral("p1_VyrobceObec");
    QString Psc = QStringLiteral("p1_VyrobcePsc");
    QString Zuj = QStringLiteral("p1_VyrobceZuj");
    bool ZujJeIczuj = false; // the box prints "iczujKod" instead of "zujKod"
    QString Vyplnil = QStringLiteral("p1_ZpracovatelVyplnil");
    QString Telefon = QStringLiteral("p1_ZpracovatelTel");
    QString Fax = QStringLiteral("p1_ZpracovatelFax");
    QString Email = QStringLiteral("p1_ZpracovatelMail");
    QString Datum = QStringLiteral("p1_DatumVyhotoveni");
};

class THlaseni2015 : public THlaseniSekce1<TSekce1>
{
public:
    using THlaseniSekce1::THlaseniSekce1;

    // The root has content: section 1 of the bound document into the records; an
    // incomplete one brings the warning (once) and False.
    bool p_ImportDat() override;

    // "Dlouhá, 12" as the take-back headers join street and house number: the separator
    // only between two parts that are there.
    static QString SlozUlici(const QString& pUlice, const QString& pCislo);
    // "12, 3a": house and orientation number as the carrier and facility forms join them.
    static QString SlozCisla(const QString& pCisloPopisne, const QString& pCisloOrientacni);
    // The reporter's name, or a sole trader's first name and surname.
    static QString NazevOhlasovatele(const TOhlasovatel2015& pOhlasovatel);
    // First name and surname of who filled the report in.
    static QString JmenoZpracovatele(const TZpracovatel2015& pZpracovatel);

    // The text at a "/"-separated path below pRodic exactly as the file writes it (no
    // number formatting), trimmed and quoted; empty when it is not there.
    static QString p_TextJakJeZapsan(IXMLNode* pRodic, const QString& pCesta);

protected:
    // The attachments of the annual report ("priloha1" to "priloha<pPocet>" of pSekce): the
    // address and the file name of attachment n into pVzor.arg(n) + pUrl / pSoubor
    // ("Tab3_Priloha1_URL", "Tab3_Priloha1_Soubor"), empty for one the file leaves out.
    static void p_VyplnPrilohy(TfrxReport* pReport, IXMLNode* pSekce, int pPocet, const QString& pVzor,
                               const QString& pUrl, const QString& pSoubor);

    // Page 1 of the carrier and facility forms: the regional office, the reporter, its
    // address (Czech, or from the basic registers; none for a foreign one) and who filled
    // the report in, the date as "dd.mm.yyyy".
    void p_VyplnOhlasovatele(TfrxReport* pReport, IXMLNode* pSekce1);
    // The take-back and packaging page-1 header under the form's names; the date of filling
    // as "ddmmyyyy" for the letter boxes (empty when it was not read).
    void p_VyplnHlavicku(TfrxReport* pReport, const TNazvyHlavicky2015& pNazvy);

    // Clears the values of the template's variables (each stays declared, an unset one
    // prints empty) and attaches the shared empty table to the form's dataset components.
    void p_ZacniVyplneni(TfrxReport* pReport, const std::vector<TfrxDBDataset*>& pDatasety);
};

// A 2015 form over its root binding interface I and class TKoren; TSekce1F is its section 1.
template <class TSekce1F, class I, class TKoren, TDSMzpKod Kod>
using THlaseniFormular2015 = THlaseniFormular<THlaseni2015, TSekce1F, I, TKoren, Kod>;
