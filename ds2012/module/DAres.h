// Looking a company up in the local copy of RES, the statistical register of economic
// subjects (table RES of a database the host supplies): by IČO, or by the beginning (or any
// part) of its name, municipality or street. The user may be asked to narrow the search
// first and picks one of several hits from a list. The module reaches the search through a
// service, which tests replace by a recording one.
#pragma once

#include "core/db/DAdata.h"

#include <QString>
#include <vector>

class TFIBDatabase;

struct TResSubjekt
{
    QString Ico, KodPro, Nazev, Nazev2, Obec, Ulice, Psc, Zuj, Okec, Forma, N15;
    bool Zanik = false;
};

// False without a database; connects it when needed. A failure to connect gives False
// and, unless silent, an error box with the database's message.
bool DA_ResOtevrit(TFIBDatabase* pDbRes, bool pTichyRezim);

// The condition of a search, its values as bound parameters: the IČO, else the name,
// municipality and street pieces (each in capitals), compared "starting with", or
// "containing" with the full-text choice, and legal form 801 when asked; the leading "AND "
// becomes "WHERE ". Without the full-text choice the IČO is padded with "0" to 8 characters
// (in pIco too).
QString DA_ResPodminka(QString& pIco, const QString& pNazev, const QString& pObec, const QString& pUlice,
                       bool pFulltext, bool pJenForma801, TDASqlParams& pParams);

// Searches the register by the IČO, else by the name, municipality and street (when all are
// too short to narrow the search, the filter dialog asks for them and offers the full-text
// choice) and takes the chosen subject's values into them and into the postcode, ZÚJ,
// activity code and legal form (those four only when a subject was chosen); True when one
// was. The filters: legal form 801 only, the list of hits even for a single one, silent (no
// wait window and no not-found message). The second and the last flag are not used. A
// cancelled list leaves "CANCEL" in pIco.
bool DA_ResNajdiSubjekt(TFIBDatabase* pDbRes, bool pNepouzito, QString& pIco, QString& pNazev, QString& pObec,
                        QString& pUlice, QString& pPsc, QString& pZuj, QString& pOkec, QString& pForma,
                        bool pJenForma801, bool pZobrazitSeznamVzdy, bool pTichyRezim, bool pNepouzito2);

// DA_ResNajdiSubjekt with the filters first and the legal form, activity code, ZÚJ and
// postcode last.
bool VyhledejVRes(TFIBDatabase* pDbRes, bool pJenForma801, bool pZobrazitSeznamVzdy, bool pTichyRezim, QString& pIco,
                  QString& pNazev, QString& pObec, QString& pUlice, QString& pForma, QString& pOkec, QString& pZuj,
                  QString& pPsc);

// The search as the module asks it: the subject's IČO in, its registered values out.
class IResService
{
public:
    virtual ~IResService() = default;
    virtual bool NajdiSubjekt(TFIBDatabase* pDbRes, TResSubjekt& pSubjekt, bool pTichyRezim) = 0;
};

// The service in use (the register search itself unless replaced).
IResService& ResService();
// Installs pService (not owned; nullptr restores the search) and returns the previous one.
IResService* SetResService(IResService* pService);

// Remembers every question and answers from a table of subjects by IČO.
class RecordingResService : public IResService
{
public:
    bool NajdiSubjekt(TFIBDatabase* pDbRes, TResSubjekt& pSubjekt, bool pTichyRezim) override;
    std::vector<QString> dotazy;          // the IČO of each question
    std::vector<TResSubjekt> subjekty;    // the register's answers
};
