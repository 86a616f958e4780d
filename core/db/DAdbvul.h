// Per-user settings kept in the family database's table VUL$PARAMS, the database session,
// and look-ups of subjects (companies, persons, establishments) in SUBJEKT, STAT and ZUJ,
// with the subject record TSubjekt that the family's import and export code passes
// around. Every value reaches the database as a bound parameter.
#pragma once

#include <QDateTime>
#include <QString>

class TFIBDatabase;

// A subject of the family database.
struct TSubjekt
{
    QString _IcoPart;
    qint64 uIdSub = 0;
    qint64 uIdSubSid = 0;
    qint64 uIdSubNad = 0;
    QString uKodPro;  // establishment code; "0" is the registered seat
    QString uTypSub, uPozn, uNazev1, uNazev2, uPrijmeni, uJmeno, uTitulP, uTitulZ, uDIC, uObcanka, uTypPrukazu;
    QString uUlice, uObec, uPSC, uNUTS2, uNUTS3, uNUTS4, uNUTS5, uKodStat;
    int uICO = 0;
    QString uKodOkec, uRC1, uRC2, uZmenil;
    QDateTime uDatum;
    QString uInterKod, uIdentifikator;
    QDateTime uDatumNarozeni;
    QString uTypZar, uZnak, uOznEvid, uWeb, uMail, uTel, uFax, uIcz, uIcp, uInterniIcp, uIcs, uIcob;
    QString uSipo, uKodBan, uUcet, uIban, uNazban;
    QString uNazev1F, uNazev2F, uUliceF, uObecF, uPSCF;
    int uPocetProv = 0;
    bool uSberkomun = false;
    QString uKodInter, uUcetOsnoDB;
    bool uZarMimo = false;
    QDateTime uImport;
    int uZanik = 0;
    double uSourX = 0, uSourY = 0;
    QString uIdSapSubjekt;
    bool uSparovan = false;
    QString uAifo;
    QDateTime uAktIszr;
    qint64 uIdSubPo = 0;
    QString uVarSym;
    qint64 uSymSpec = 0;
    QString uInfoZmen, uProgZMen;

    // The record helpers below, as the module's code calls them.
    void Clear();
    QString IcoAsString() const;
    bool JeSidlo() const;
    QString IczNeboIcp() const;
    QString GetOrpKod(TFIBDatabase* pDatabase) const;
};

// ---- settings --------------------------------------------------------------------------

// The stored value as text, pDefault when there is none. A program code "" stands for
// "VUL". The connection: the second one (p_OpenDbConnection) when pDruhePripojeni, or when
// not pDanePripojeni and the host is the main product; else pDatabase. A closed
// connection gives the default. A DATATYP other than S, I, F, B, D, M reads as the default.
void p_DbVulRead(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
                 const QString& pNazev, const QString& pDefault, bool pDruhePripojeni, bool pDanePripojeni,
                 QString& pValue);
QString p_DbVulReadString(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg,
                          const QString& pSekce, const QString& pNazev, const QString& pDefault,
                          bool pDruhePripojeni = false, bool pDanePripojeni = false);
// "1"/"0", "True"/"False" in any case, other whole numbers non-zero = true; pDefault when
// the setting is missing or no Boolean.
bool p_DbVulReadBool(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
                     const QString& pNazev, bool pDefault, bool pDruhePripojeni = false, bool pDanePripojeni = false);
// Stores a Boolean setting (keys in upper case), updating the row when there is one.
void p_DbVulWriteBool(TFIBDatabase* pDatabase, const QString& pUzivatel, const QString& pKodProg, const QString& pSekce,
                      const QString& pNazev, bool pValue);

// The program code of the family's warehouse program, whose settings the reader also
// looks up with the keys as given.
inline constexpr const char* kKodProgSklad = "SKLAD";

// ---- session and look-ups --------------------------------------------------------------

// The four logging flags of the session; every failure is swallowed (flags False).
void p_GetLogStav(TFIBDatabase* pDatabase, bool& pStav1, bool& pStav2, bool& pStav3, bool& pStav4);
// Sets the database session; every failure is swallowed, nothing is committed.
void p_SetSession(TFIBDatabase* pDatabase, const QString& pLogin, const QString& pKodProg, const QString& pPcNazev,
                  const QString& pWinUziv);
// Loads the subject whose uIdSub is set; False (record untouched) when there is none.
bool p_NactiSubjekt(TFIBDatabase* pDatabase, TSubjekt& pSubjekt);
// The name of a state by its code; False (pNazev untouched) when there is none.
bool p_GetNazevStatu(TFIBDatabase* pDatabase, const QString& pKodStat, QString& pNazev);
// The ORP code of the subject's municipality (uNUTS5); empty when unknown.
QString p_GetKodOrpSubjektu(const TSubjekt& pSubjekt, TFIBDatabase* pDatabase);

// ---- record helpers --------------------------------------------------------------------

void p_InitSubjekt(TSubjekt& pSubjekt);
QString p_GetIcoText(const TSubjekt& pSubjekt);
bool p_JeSidlo(const TSubjekt& pSubjekt);
QString p_GetIczNeboIcp(const TSubjekt& pSubjekt);

class TDAOznaceniProvozovny
{
public:
    // The first non-blank of the numbers, trimmed; else pProvoz trimmed, "sídlo" for the
    // code "0" when pVypsatSidlo.
    static QString GetOznaceni(const QString& pIcz, const QString& pIcp, const QString& pIntIcp, const QString& pIcs,
                               const QString& pIcob, const QString& pProvoz, bool pVypsatSidlo);
    static QString GetOznaceni(const TSubjekt& pSubjekt, bool pVypsatSidlo);
};
