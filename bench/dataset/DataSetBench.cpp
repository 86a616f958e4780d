// Measures the in-memory table on a large working table: appending 100,000 rows of ten
// fields, building a compound index over them and running 10,000 look-ups on its fields,
// then the same look-ups without regard to case on a case-insensitive index, a filter over
// every row, and filling a table while a filter is active. Prints the time of each step and the peak memory of the process.
#include "platform/dataset/ClientDataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace
{
// Returns the process's peak resident memory (the VmHWM line of Linux's /proc/self/status) in KiB,
// or -1 when the file cannot be opened or has no such line.
long PeakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Six decimal digits, left-padded with zeros: 42 gives "000042". Here the inputs stay below
// 100,000, so every code is exactly six characters long.
QString Code(quint32 pValue)
{
    return QStringLiteral("%1").arg(pValue, 6, 10, QLatin1Char('0'));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = 100000, lookups = 10000;
    // A fixed seed, so each run builds the same rows and keys and timings of separate runs can be
    // compared.
    QRandomGenerator rng(42);

    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("idOdp"), ftInteger);
    t.FieldDefs().Add(QStringLiteral("idSub"), ftInteger);
    t.FieldDefs().Add(QStringLiteral("kodOdp"), ftString, 6);
    t.FieldDefs().Add(QStringLiteral("ktg"), ftString, 1);
    t.FieldDefs().Add(QStringLiteral("kodNakl"), ftString, 4);
    t.FieldDefs().Add(QStringLiteral("mnPlus"), ftFloat);
    t.FieldDefs().Add(QStringLiteral("upres"), ftString, 200);
    t.FieldDefs().Add(QStringLiteral("partnerIndex"), ftLargeint);
    t.FieldDefs().Add(QStringLiteral("datum"), ftDate);
    t.FieldDefs().Add(QStringLiteral("partKod"), ftString, 10);
    t.CreateDataSet();
    // Six handling codes, each short enough for the four-character kodNakl field. The filter later
    // picks out "D10".
    const char* handling[] = {"R1", "R3", "D1", "D10", "N1", "AN3"};
    const QDate base(2021, 1, 1);

    // The values are made before the clock starts: the measure is the table's work.
    struct Values { int sub; QString kod, ktg, nakl, upres, part; double mn; qint64 partner; QDate datum; };
    std::vector<Values> data(rows);
    for (int i = 0; i < rows; ++i) {
        Values& v = data[size_t(i)];
        v.sub = int(rng.bounded(500));
        v.kod = Code(rng.bounded(1000));
        v.ktg = rng.bounded(2) ? QStringLiteral("O") : QStringLiteral("N");
        v.nakl = QString::fromLatin1(handling[rng.bounded(6)]);
        v.mn = rng.bounded(100000) / 100.0;
        v.upres = QStringLiteral("Upřesnění odpadu číslo %1").arg(i);
        v.partner = rng.bounded(2000);
        v.datum = base.addDays(rng.bounded(365));
        v.part = Code(rng.bounded(100000));
    }

    // Taken after the prepared values exist, so the difference from the later peak is roughly the
    // table's own memory.
    const long before = PeakKiB();
    QElapsedTimer total, step;
    total.start();
    step.start();
    // Fields are fetched once, by position, in the order of the FieldDefs above: 0 is idOdp and 9
    // is partKod.
    TField* f[10];
    for (int i = 0; i < 10; ++i)
        f[i] = t.Fields(i);
    for (int i = 0; i < rows; ++i) {
        const Values& v = data[size_t(i)];
        t.Append();
        // idOdp runs from 1 to rows without repeats, which the primary unique index pkOdp added
        // later relies on.
        f[0]->SetAsInteger(i + 1);
        f[1]->SetAsInteger(v.sub);
        f[2]->SetAsString(v.kod);
        f[3]->SetAsString(v.ktg);
        f[4]->SetAsString(v.nakl);
        f[5]->SetAsFloat(v.mn);
        f[6]->SetAsString(v.upres);
        f[7]->SetAsLargeInt(v.partner);
        f[8]->SetAsDate(v.datum);
        f[9]->SetAsString(v.part);
        t.Post();
    }
    const qint64 appendMs = step.elapsed();

    step.restart();
    // The compound index covers exactly the four fields that the timed Locate calls search on.
    t.AddIndex(QStringLiteral("idxHlas"), QStringLiteral("kodOdp;ktg;kodNakl;partKod"));
    t.AddIndex(QStringLiteral("pkOdp"), QStringLiteral("idOdp"), ixPrimary | ixUnique);
    t.SetIndexName(QStringLiteral("idxHlas"));
    // First is inside the timed step, so whatever happens on moving to the first row in the new
    // order counts as index time.
    t.First();
    const qint64 indexMs = step.elapsed();

    // Keys of existing rows, taken at random, plus one in ten that matches nothing.
    struct Key { QString kod, ktg, nakl, part; };
    std::vector<Key> keys;
    for (int i = 0; i < lookups; ++i) {
        // bounded(rows) gives 0 to 99,999, and the +1 makes it a one-based record number from 1 to
        // 100,000.
        t.SetRecNo(int(rng.bounded(rows)) + 1);
        keys.push_back({t.Fields(2)->AsString(), t.Fields(3)->AsString(), t.Fields(4)->AsString(),
                        i % 10 == 0 ? QStringLiteral("X") : t.Fields(9)->AsString()});
    }
    step.restart();
    int found = 0;
    for (const Key& k : keys)
        found += t.Locate(QStringLiteral("kodOdp;ktg;kodNakl;partKod"), QVariantList{k.kod, k.ktg, k.nakl, k.part}) ? 1 : 0;
    const qint64 locateMs = step.elapsed();
    // The total clock was never restarted, so this also includes collecting the keys between the
    // index and Locate steps.
    const qint64 mainMs = total.elapsed();
    // Read here, so the peak reflects the append, index and look-up steps and not the
    // case-insensitive or filter steps that follow.
    const long peak = PeakKiB();

    step.restart();
    // Building this index counts toward locateCiMs, since it sits inside the same timed step.
    t.AddIndex(QStringLiteral("idxCi"), QStringLiteral("ktg;kodNakl;kodOdp"), ixCaseInsensitive);
    int foundCi = 0;
    // Field names are upper-cased and ktg and kodNakl lower-cased to exercise loCaseInsensitive.
    // partKod is left out, so every key comes from an existing row and all 10,000 should match.
    for (const Key& k : keys)
        foundCi += t.Locate(QStringLiteral("KODODP;KTG;KODNAKL"), QVariantList{k.kod, k.ktg.toLower(), k.nakl.toLower()},
                            loCaseInsensitive) ? 1 : 0;
    const qint64 locateCiMs = step.elapsed();

    step.restart();
    // mnPlus lies between 0 and 999.99, so about half of the "N" rows exceed 500. Any "D10" row
    // passes whatever its category.
    t.SetFilter(QStringLiteral("(ktg = 'N' and mnPlus > 500) or kodNakl = 'D10'"));
    t.SetFiltered(true);
    const int filtered = t.RecordCount();
    const qint64 filterMs = step.elapsed();

    // Filling a table while a filter is active (each posted row is tested once).
    TClientDataSet filteredTable;
    filteredTable.FieldDefs().Add(QStringLiteral("kodOdp"), ftString, 6);
    filteredTable.FieldDefs().Add(QStringLiteral("ktg"), ftString, 1);
    filteredTable.CreateDataSet();
    filteredTable.SetFilter(QStringLiteral("ktg = 'N'"));
    filteredTable.SetFiltered(true);
    step.restart();
    // Each Post adds a row to a table whose filter is already on. Only rows with ktg "N", about
    // half, show in the RecordCount printed later.
    for (const Values& v : data) {
        filteredTable.Append();
        filteredTable.Fields(0)->SetAsString(v.kod);
        filteredTable.Fields(1)->SetAsString(v.ktg);
        filteredTable.Post();
    }
    const qint64 filteredFillMs = step.elapsed();

    std::printf("rows %d, fields 10\n", rows);
    std::printf("append and post:             %6lld ms\n", static_cast<long long>(appendMs));
    std::printf("compound + unique index:     %6lld ms\n", static_cast<long long>(indexMs));
    std::printf("%d Locate (4 fields):     %6lld ms (%d found)\n", lookups, static_cast<long long>(locateMs), found);
    std::printf("total of the three steps:    %6lld ms\n", static_cast<long long>(mainMs));
    std::printf("peak memory:                 %6ld KiB (%ld KiB with the prepared values, before the table)\n", peak, before);
    std::printf("case-insensitive index + %d Locate: %lld ms (%d found)\n", lookups,
                static_cast<long long>(locateCiMs), foundCi);
    std::printf("filter over all rows:        %6lld ms (%d rows pass)\n", static_cast<long long>(filterMs), filtered);
    std::printf("filling 2 fields under a filter: %lld ms (%d rows pass)\n", static_cast<long long>(filteredFillMs),
                filteredTable.RecordCount());
    // Succeeds only when exactly 9,000 look-ups (all but the one in ten with partKod "X") and all
    // 10,000 case-insensitive ones found a row.
    return (found == lookups - lookups / 10 && foundCi == lookups) ? 0 : 1;
}
