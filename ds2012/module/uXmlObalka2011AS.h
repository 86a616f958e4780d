// The 2011 report envelope ("S" envelope, root element "F_TRALVIN_S"): reading its header
// (who filed which report for which year, who filled it in, the reporter's seat and
// establishment), checking the header against the data standard's rules, and the street
// parser that splits a one-line street address into street, descriptive and orientation
// number, which the module's export uses as well.
#pragma once

#include "ds2012/module/uXmlObalka.h"
#include "platform/base/Exception.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class TfrmXmlObalka2011AS;

struct TXmlObalka2011AS_Subjekt
{
    QString Nazev, Ulice, CisloPopisne, CisloOrientacni, Misto, Psc, Zuj;
};

struct TXmlObalka2011AS_Odesilatel
{
    QString KodHlaseni, TypSubjektu, Ico, KodZeme, Provoz;
    int Rok = 0;
    QString Poznamka;
    TXmlObalka2011AS_Subjekt Sidlo;
    TXmlObalka2011AS_Subjekt Provozovna;
};

struct TXmlObalka2011AS_Hlavicka
{
    QString EvidencniCisloOpravnehoHlaseni; // empty for a regular report
    QDate Datum;                            // null when the file gives no usable date
    QString Verze, Orp, Res, Jmeno, Prijmeni, TelefonPredvolba, Telefon, Email;
    TXmlObalka2011AS_Odesilatel Odesilatel;
};

enum TUdajXmlObalky2011AS {
    mzpJmeno,
    mzpPrijmeni,
    mzpEmail,
    mzpTelefon,
    mzpTelefonPredvolba,
    mzpEvidencniCislo,
    mzpTypSubjektu,
    mzpSidloPsc,
    mzpSidloUlice,
    mzpSidloCp,
    mzpSidloCo,
    mzpSidloObec,
    mzpSidloZuj,
    mzpProvozovnaPsc,
    mzpProvozovnaUlice,
    mzpProvozovnaCp,
    mzpProvozovnaCo,
    mzpProvozovnaObec,
    mzpProvozovnaZuj
};

struct TChybaValidaceObalky2011AS
{
    TUdajXmlObalky2011AS Udaj;
    QString Text;
};
using TChybyValidaceObalky2011AS = QList<TChybaValidaceObalky2011AS>;

class TValidateException : public Exception
{
public:
    TValidateException(TChybyValidaceObalky2011AS pChyby, const QString& pMsg)
        : Exception(pMsg), Chyby(std::move(pChyby))
    {
    }
    TChybyValidaceObalky2011AS Chyby;
};

// Tells whether a ZÚJ code is valid (sender, code, answer).
using TValidaceZujEvent = std::function<void(QObject* pSender, const QString& pKodZuj, bool& pJeValidni)>;
// The name of an ORP code (sender, code, name).
using TGetOrpNazevEvent = std::function<void(QObject* pSender, const QString& pKodOrp, QString& pOrpNazev)>;

// The subject types a reporter may have, in the order the dialogs offer them.
const QStringList& TypySubjektu2011AS();

class TXmlObalka2011AS : public TXmlObalka
{
public:
    void NactiSoubor(const QString& pFileName) override;
    // pForm must be a TfrmXmlObalka2011AS; any other raises EInvalidCast.
    void NaplnFormular(QWidget* pForm) override;
    virtual bool Validace(bool pDoplneneHlaseni, const TValidaceZujEvent& pValidaceZuj);

    const TXmlObalka2011AS_Hlavicka& Obalka() const { return FObalka; }

    // Reads the header of an envelope file. A file that is not XML raises the document's
    // parse error; one without "F_TRALVIN_S" (or "f_tralvin_s") or without "popis" raises
    // "Soubor není obálkou el. hlášení o odpadech."; a missing or non-numeric year raises
    // the conversion error.
    static void NactiZeSouboru(const QString& pFileName, TXmlObalka2011AS_Hlavicka& pObalka);
    static void NaplnFormularObalky(TfrmXmlObalka2011AS* pFormObalky, const TXmlObalka2011AS_Hlavicka& pDataObalka);
    // True, or TValidateException with every broken rule.
    static bool ValidaceObalky(const TXmlObalka2011AS_Hlavicka& pObalka, bool pDoplneneHlaseni,
                               const TValidaceZujEvent& pValidaceZuj);
    // Splits "Nádražní 123/4" into "Nádražní", "123" and "4"; a text whose numbers are not
    // acceptable stays whole with empty numbers.
    static void ParserUlice(QString& pUlice, QString& pCisloPopisne, QString& pCisloOrientacni);

private:
    TXmlObalka2011AS_Hlavicka FObalka;
};
