// The import's checks over large auxiliary tables, with no database: 10,000 subjects (2,500
// firms of a seat and three establishments each, the seat of every fifth firm missing from
// the file) and 50,000 waste rows naming partners by index. Fills the tables through the
// module (timed apart), then times the seat, ZÚJ and partner checks against the goal
// (< 2 s). Run by hand: ./build/bench/ds2012/bench_ds2012_kontroly [RUNS]
#include "ds2012/module/uDS2012_prod.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFirem = 2500;
constexpr int kOdpadu = 50000;

void Napln(TDS2012& m)
{
    int index = 0;
    TSubjekt evident;
    for (int f = 0; f < kFirem; ++f) {
        for (int p = 0; p < 4; ++p) {
            ++index;
            if (p == 0 && f % 5 == 0)
                continue; // the seat is not in the file
            TDS2012Subjekt s;
            s.Clear();
            s.subjekt.uTypSub = QStringLiteral("F");
            s.subjekt.uICO = 10000000 + f;
            s.subjekt.uKodPro = p == 0 ? QStringLiteral("0") : QStringLiteral("CZJ%1").arg(f * 4 + p, 5, 10, QLatin1Char('0'));
            s.subjekt.uNazev1 = QStringLiteral("Firma %1 provoz %2").arg(f).arg(p);
            s.subjekt.uUlice = QStringLiteral("Ulice %1").arg(p);
            s.subjekt.uObec = QStringLiteral("Obec");
            s.subjekt.uPSC = QStringLiteral("59401");
            s.subjekt.uNUTS5 = QStringLiteral("585521");
            s.partnerIndex = index;
            m.UlozSubjektDoPomocneTabulky(s);
            if (index == 1 || (f == 1 && p == 0))
                evident = s.subjekt;
        }
    }
    for (int i = 0; i < kOdpadu; ++i) {
        TDS2012Odpad o;
        o.idSub = evident.uIdSub;
        o.kodOdp = QStringLiteral("%1").arg(150101 + i % 9);
        o.ktg = QStringLiteral("O");
        o.kodNakl = QStringLiteral("AN3");
        o.mnPlus = 1 + i % 7;
        // Index 0 is the reporter; the seats missing from the file are never named.
        int partner = i % (kFirem * 4);
        if (partner % 20 == 1)
            partner = 0;
        o.partnerIndex = partner;
        m.UlozOdpadDoPomocneTabulky(m.tabOdpady(), o, evident);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<double> casy;
    for (int r = 0; r < runs; ++r) {
        TDS2012_prod m(QString(), nullptr, QString());
        QElapsedTimer plneni;
        plneni.start();
        Napln(m);
        const double plneniS = plneni.nsecsElapsed() / 1e9;
        QElapsedTimer t;
        t.start();
        const bool sidla = m.KontrolaSidelSubjektu();
        const bool zuj = m.KontrolaVyplneniZuj();
        const bool partneri = m.KontrolaPartneruOdpadu(m.tabSubjekty(), m.tabOdpady(), m.tabPartnerIdxImp());
        const double s = t.nsecsElapsed() / 1e9;
        casy.push_back(s);
        std::printf("run %d: filling %.3f s, checks %.3f s (seats %d, ZUJ %d, partners %d; %d subjects, %d wastes, "
                    "%zu boxes)\n",
                    r + 1, plneniS, s, sidla, zuj, partneri, m.tabSubjekty()->RecordCount(),
                    m.tabOdpady()->RecordCount(), boxes.calls.size());
    }
    std::sort(casy.begin(), casy.end());
    std::printf("checks median %.3f s (goal < 2 s)\n", casy[casy.size() / 2]);
    return 0;
}
