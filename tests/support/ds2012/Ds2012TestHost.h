// The host program that the DS2012 module's database half expects, for tests: it answers
// the host-callback registry (user login, program code, the family database, the
// application type), filters permitted wastes for an import and prepares the waste rows
// of an export. The two callbacks are plain functions, which the module's code adapts to
// its callback types.
#pragma once

#include <QString>
#include <cstdint>

class TFIBDatabase;

class Ds2012TestHost
{
public:
    // Registers the answers with TGeh for the lifetime of the object.
    Ds2012TestHost(TFIBDatabase* pDatabase, QString pUserLogin = QStringLiteral("TESTER"),
                   QString pKodProg = QStringLiteral("VUL"), uint8_t pAppType = 0);
    ~Ds2012TestHost();
    Ds2012TestHost(const Ds2012TestHost&) = delete;
    Ds2012TestHost& operator=(const Ds2012TestHost&) = delete;

private:
    TFIBDatabase* FDatabase;
    QString FUserLogin;
    uint8_t FAppType;
};

// The permitted-waste filter of an import: the id of the subject's permitted waste
// (POVOLODP) for the code, category and refinement (upřesnění); a missing one is added when
// pDopln. False (pIdUpres 0) when there is none and none was added.
bool JePovolenyOdpad(TFIBDatabase* pDb, qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                     const QString& pUpres, qint64& pIdUpres, bool pDopln);

// The waste preparation of an export: fills the temporary table PRIPRAVA_ODPADU with the
// waste rows (ODPEVI, alias ODP) of the year that pRozsahSubjektu selects (a condition the
// module builds, such as "ODP.ID_SUB = 7") and returns the table's name. Rows of an
// earlier preparation on the connection are dropped first.
QString PripravOdpadyProExport(TFIBDatabase* pDb, int pRok, const QString& pRozsahSubjektu);
