/*
 * Splits a database connection string into server, folder, name and extension, and finds or strips
 * the year in the file name. GetDbFileYear and RemoveDbFileYear both parse through
 * ParseDatabasePath, so its server and delimiter rules decide which part is searched for the year.
 */
#include "core/util/DADbPath.h"

#include <QDate>

bool ParseDatabasePath(const QString& pConn, QString& pServer, QString& pFolder, QString& pName, QString& pExt)
{
    const QString conn = pConn.trimmed();
    if (conn.isEmpty())
        return false;
    QString rest = conn;
    pServer.clear();
    // A path that starts with a delimiter is local; "x:" in front of anything else names a
    // server (a one-letter "server" before "\" is a Windows drive).
    const int colon = conn.indexOf(QLatin1Char(':'));
    const bool drive = colon == 1 && conn.size() > 2 && conn[2] == QLatin1Char('\\');
    if (colon > 0 && !conn.startsWith(QLatin1Char('/')) && !drive) {
        pServer = conn.left(colon).trimmed();
        rest = conn.mid(colon + 1).trimmed();
        if (pServer.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || pServer == QStringLiteral("127.0.0.1"))
            pServer.clear();
    }
    // With no delimiter, slash is -1, so the folder is empty and the whole rest is the file. For
    // example, "srv:vul2021.fdb" gives name "vul2021" and extension "fdb".
    const int slash = std::max(rest.lastIndexOf(QLatin1Char('/')), rest.lastIndexOf(QLatin1Char('\\')));
    const QString file = rest.mid(slash + 1);
    pFolder = rest.left(slash + 1);
    const int dot = file.indexOf(QLatin1Char('.'));
    pName = dot < 0 ? file : file.left(dot);
    pExt = dot < 0 ? QString() : file.mid(dot + 1);
    return true;
}

bool GetDbFileYear(const QString& pConn, int& pYear)
{
    pYear = 0;
    QString server, folder, name, ext;
    if (!ParseDatabasePath(pConn, server, folder, name, ext))
        return false;
    int first = -1;
    for (int i = 0; i < name.size() && first < 0; ++i)
        if (name[i] >= QLatin1Char('0') && name[i] <= QLatin1Char('9'))
            first = i;
    if (first < 0)
        return false;
    bool ok = false;
    // Only four characters from the first digit are read: "vul2021a" yields 2021. "a21" yields 21,
    // which is below 1998 and so fails.
    const int year = name.mid(first, 4).toInt(&ok);
    if (!ok || year < 1998 || year > QDate::currentDate().year())
        return false;
    pYear = year;
    return true;
}

void RemoveDbFileYear(const QString& pConn, QString& pResult)
{
    pResult = pConn;
    int year = 0;
    if (!GetDbFileYear(pConn, year))
        return;
    QString server, folder, name, ext;
    ParseDatabasePath(pConn, server, folder, name, ext);
    // "/data/vul2021.fdb" becomes "/data/vul.fdb". The extension starts at the first dot, so
    // "x2021.old.fdb" searches for "2021.old.fdb".
    pResult.replace(QString::number(year) + QLatin1Char('.') + ext, QLatin1Char('.') + ext, Qt::CaseInsensitive);
}
