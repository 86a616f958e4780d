// What the family's database code asks about its surroundings: the computer's and the
// user's names for the database session, the kind of family database a connection points
// to (told by a keyword in its file name), and, for a database file of one year, a second
// connection to the database of the same name without the year, where the settings shared
// by all years are kept.
#pragma once

#include <QString>

class TFIBDatabase;

enum TDbType { dbtUnknown, dbtVUL, dbtVELD, dbtMARVEN, dbtVULSK, dbtSOLVAR, dbtQUELM };

// The keyword of a kind in its database files' names ("vul" for dbtVUL); empty for
// dbtUnknown.
QString DbTypeKeyword(TDbType pType);

// The host name, whole.
QString p_GetComputerName();
// The login name of the user running the program, whole.
QString p_GetUserName();
// The kind of the connection's database from its file name (letter case does not
// matter); dbtUnknown without a connection or name, or, after a warning when
// pShowMessage, for a name without a keyword.
TDbType p_GetDbType(TFIBDatabase* pDatabase, bool pShowMessage);
// The connection for settings shared by all years: for a file with a year a new
// connection (TpFIBDatabase when pPFib) to the file without it, with the same user and
// password and a default transaction of its own (pCreated True: the caller frees it);
// otherwise pDatabase. The result is opened and its transaction started where possible;
// failures are swallowed, so callers test Connected().
TFIBDatabase* p_OpenDbConnection(bool& pCreated, TFIBDatabase* pDatabase, bool pPFib);
