// Database connection strings of the product family: their parts, and the year that a
// database file of one year carries in its name ("/data/vul2021.fdb"), which tells the
// year's database from the shared one ("/data/vul.fdb").
//
// A connection string is "server:path" for a database on a Firebird server or a plain
// path for a local file; "localhost" and "127.0.0.1" count as no server. Paths use "/";
// a server's Windows path with "\" is split as well.
#pragma once

#include <QString>

// False for an empty (blank) text. The folder keeps its trailing delimiter; the name is
// the file up to its first ".", the extension what follows that "." (empty without one).
bool ParseDatabasePath(const QString& pConn, QString& pServer, QString& pFolder, QString& pName, QString& pExt);
// The year in the file name: the four characters from the name's first digit, when they
// are a number from 1998 to the current year. pYear is 0 otherwise.
bool GetDbFileYear(const QString& pConn, int& pYear);
// The connection string of the same database without the year: every "<year>.<ext>" (any
// letter case) becomes ".<ext>". Without a year the string is returned unchanged.
void RemoveDbFileYear(const QString& pConn, QString& pResult);
