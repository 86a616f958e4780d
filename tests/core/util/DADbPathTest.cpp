#include "core/util/DADbPath.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(DADbPath, ConnectionStringsAsOneTable)
{
    const int thisYear = QDate::currentDate().year();
    // Next year is computed when the test runs, so that case stays past the accepted range in any
    // year.
    const QString nextYear = QString::number(thisYear + 1);
    struct Case
    {
        QString conn;
        bool parsed;
        QString server, folder, name, ext;
        int year;
        QString withoutYear;
    };
    // The blank-only string fails to parse, gives year 0 and comes back unchanged. A bare "vul"
    // still parses, with no folder or extension.
    const Case cases[] = {
        {"/data/vul2021.fdb", true, "", "/data/", "vul2021", "fdb", 2021, "/data/vul.fdb"},
        {" /data/VUL2019.FDB ", true, "", "/data/", "VUL2019", "FDB", 2019, " /data/VUL.FDB "},
        {"server:/srv/fb/veld2020.fdb", true, "server", "/srv/fb/", "veld2020", "fdb", 2020, "server:/srv/fb/veld.fdb"},
        {"localhost:/srv/x.fdb", true, "", "/srv/", "x", "fdb", 0, "localhost:/srv/x.fdb"},
        {"127.0.0.1:/srv/x.fdb", true, "", "/srv/", "x", "fdb", 0, "127.0.0.1:/srv/x.fdb"},
        {"server:C:\\data\\data2019.fdb", true, "server", "C:\\data\\", "data2019", "fdb", 2019, "server:C:\\data\\data.fdb"},
        {"/data/vul1997.fdb", true, "", "/data/", "vul1997", "fdb", 0, "/data/vul1997.fdb"},
        {"/data/vul" + nextYear + ".fdb", true, "", "/data/", "vul" + nextYear, "fdb", 0, "/data/vul" + nextYear + ".fdb"},
        {"/data/vul20x1.fdb", true, "", "/data/", "vul20x1", "fdb", 0, "/data/vul20x1.fdb"},
        {"/data/2020/vul.fdb", true, "", "/data/2020/", "vul", "fdb", 0, "/data/2020/vul.fdb"},
        {"/data/vul2021.backup.fdb", true, "", "/data/", "vul2021", "backup.fdb", 2021, "/data/vul.backup.fdb"},
        {"vul", true, "", "", "vul", "", 0, "vul"},
        {"   ", false, "", "", "", "", 0, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conn.toStdString());
        // The "?" starting values show that every part is overwritten on success.
        QString server = "?", folder = "?", name = "?", ext = "?";
        EXPECT_EQ(ParseDatabasePath(c.conn, server, folder, name, ext), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(server, c.server);
            EXPECT_EQ(folder, c.folder);
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(ext, c.ext);
        }
        // Starting at -1 shows that a failed lookup sets the year to 0 rather than leaving it.
        int year = -1;
        EXPECT_EQ(GetDbFileYear(c.conn, year), c.year != 0);
        EXPECT_EQ(year, c.year);
        QString without;
        // Even when there is no year, the output receives the input unchanged.
        RemoveDbFileYear(c.conn, without);
        EXPECT_EQ(without, c.withoutYear);
    }
}

} // namespace
