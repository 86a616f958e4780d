// Measures what the start-up step of the SOAP clients costs: the median time of a full
// registration into fresh registries, and the heap that one set of registries holds after it.
#include "services/startup/SoapClients.h"

#include "platform/soap/Registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 100;
    const QStringList args = app.arguments();
    // A value after --runs that is not a number gives toInt() 0, which is raised to 1, so at least
    // one run always happens.
    if (const qsizetype i = args.indexOf(QStringLiteral("--runs")); i >= 0 && i + 1 < args.size())
        runs = std::max(1, args[i + 1].toInt());

    std::vector<double> times;
    int entries = 0;
    // Each run builds fresh registries inside the loop, so registration never meets entries from
    // an earlier run; only RegisterSoapClients is inside the timed span.
    for (int run = 0; run < runs; ++run) {
        Soap::TRemotableTypeRegistry types;
        Soap::TInvokableClassRegistry ports;
        QElapsedTimer timer;
        timer.start();
        RegisterSoapClients(types, ports);
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Overwritten on every run, so the printed count is the last run's.
        entries = int(types.Entries().size());
    }
    std::sort(times.begin(), times.end());
    // Upper median after sorting: with 100 runs it is the element at index 50.
    const double median = times[times.size() / 2];

    // uordblks is glibc's count of allocated heap bytes; the difference is read while the
    // registries and the census are still alive, before their destructors free anything.
    const size_t before = mallinfo2().uordblks;
    size_t held = 0;
    {
        Soap::TRegistrationCensus census;
        Soap::TRemotableTypeRegistry types;
        Soap::TInvokableClassRegistry ports;
        types.SetCensus(&census);
        ports.SetCensus(&census);
        RegisterSoapClients(types, ports);
        held = mallinfo2().uordblks - before;
    }
    const double heldMb = held / (1024.0 * 1024.0);
    std::printf("units: %zu, type entries: %d\n", SoapClientUnits().size(), entries);
    std::printf("full registration: median %.3f ms of %d runs (min %.3f, max %.3f); limit 5 ms\n", median, runs,
                times.front(), times.back());
    std::printf("heap held by the registries: %.2f MB; limit 8 MB\n", heldMb);
    // Exit 0 only when both limits are met.
    return median < 5.0 && heldMb < 8.0 ? 0 : 1;
}
