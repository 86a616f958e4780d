// The electrical-equipment take-back report on the command line, for the schema year it is
// built with (TRALVIN_BENCH_ROK, 2020 by default): a generated large report (2020: all seven
// groups, 5,000 rows of table 3 and 1,000 partners; 2015, 2017 and 2018: all twelve groups,
// 5,000 rows and 1,000 partners; 2016: all twelve groups of 400 rows each and 1,000 partners;
// 2019: 40 group entries, 10,000 rows and 1,000 partners) and a typical one
// with 100 rows, each shown as PDF by the program
// (bench_odp_prod_cli: the real start-up and road, a shell that only records). Prints the
// median wall time from process start to the exported PDF and the peak memory of the program
// against the goals (< 3 s and < 400 MB, 2015: < 2 s and < 300 MB, 2016: < 2 s; typical
// < 0.5 s).
//
//   bench_odprz_el_<year> [RUNS [FOLDER]]: with FOLDER the generated reports are kept there.
#include "bench/SpustCli.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#ifndef TRALVIN_BENCH_ROK
#define TRALVIN_BENCH_ROK 2020
#endif

namespace {

#if TRALVIN_BENCH_ROK >= 2015 && TRALVIN_BENCH_ROK <= 2018
const char* const Skupiny[] = {"1", "2", "3", "4A", "4B", "5", "5A", "6", "7", "8", "9", "10"};
constexpr double CilVelkeho = TRALVIN_BENCH_ROK == 2015 || TRALVIN_BENCH_ROK == 2016 ? 2.0 : 3.0,
                 CilVelkehoMB = TRALVIN_BENCH_ROK == 2015 ? 300 : 400;
#else
const char* const Skupiny[] = {"1", "2", "3", "4A", "4B", "5", "6"};
constexpr double CilVelkeho = 3.0, CilVelkehoMB = 400;
#endif
// Group entries of the large report: 2019 repeats the groups in turn up to 40 entries.
#if TRALVIN_BENCH_ROK == 2019
constexpr int SkupinVelkeho = 40, RadkuVelkeho = 10000;
#elif TRALVIN_BENCH_ROK == 2016
constexpr int SkupinVelkeho = 12, RadkuVelkeho = 12 * 400;
#else
constexpr int SkupinVelkeho = int(sizeof(Skupiny) / sizeof(Skupiny[0])), RadkuVelkeho = 5000;
#endif
// What a 2015 section 1 must hold besides to be read without a warning.
#if TRALVIN_BENCH_ROK == 2015
const char* const Sekce1Navic =
    "<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><hlaseniVyplnil><jmeno>Radek</jmeno><prijmeni>Procházka"
    "</prijmeni><kontakt><email>radek@elektrowin.cz</email></kontakt><datumVyplneni>2016-03-21</datumVyplneni>"
    "</hlaseniVyplnil>";
const char* const AdresaOhlasovatele =
    "<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>582786</zujKod><zujNazev>Brno</zujNazev><ulice>Štefánikova"
    "</ulice><psc>61200</psc><cisloPopisne>1052</cisloPopisne></adresaCr></adresaNonIszr></adresaVyber></adresa>";
#else
const char* const Sekce1Navic = "";
const char* const AdresaOhlasovatele = "";
#endif
constexpr int PocetSkupin = int(sizeof(Skupiny) / sizeof(Skupiny[0]));

QString Partner(int i)
{
    if (i % 3 == 2)
        return QStringLiteral("<zahranicniSubjekt><statKod>SK</statKod><statNazev>Slovensko</statNazev></zahranicniSubjekt>");
    return QStringLiteral("<subjekt><ic>%1</ic><nazev>Zpracovatel elektroodpadu %2 s.r.o.</nazev><icz><icz>CZJ%3</icz>"
                          "</icz><ulice>Průmyslová</ulice><cisloPopisne>%2</cisloPopisne><psc>58601</psc>"
                          "<obecNazev>Jihlava</obecNazev><iczuj>586846</iczuj></subjekt>")
        .arg(10000000 + i).arg(i).arg(i, 5, 10, QLatin1Char('0'));
}

// A report with pRadky balance rows of table 3 spread over pSkupiny group entries (the
// groups in turn, five rows per waste) and pPartneri partners.
QByteArray Hlaseni(int pRadky, int pSkupiny, int pPartneri)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_ODPRZ_EL version=\"%1\" revision=\"1\"><meta-info/><sekce1>"
        "<rok>%1</rok><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Elektrosystém, z. s.</nazev><ic>00303721"
        "</ic></pravnickaOsoba></spolecnostVyber>%3</ohlasovatel><ohlasovatelOstatni><orp>1000</orp></ohlasovatelOstatni>"
        "<provozovna><evidencniCislo><evidencniCisloVyrobce>04875265</evidencniCisloVyrobce></evidencniCislo>"
        "</provozovna>%2</sekce1><sekce2>").arg(TRALVIN_BENCH_ROK)
                      .arg(QString::fromUtf8(Sekce1Navic), QString::fromUtf8(AdresaOhlasovatele));
    for (const char* s : Skupiny)
        xml += QStringLiteral("<skupina%1><jeSkupinaVybrana>true</jeSkupinaVybrana><vlastniVyroba><tuny>112.05</tuny>"
                              "<ks>4007</ks></vlastniVyroba></skupina%1>")
                   .arg(QString::fromLatin1(s).toLower());
    xml += QStringLiteral("</sekce2><sekce3>");
    const int naSkupinu = pRadky / pSkupiny;
    for (int k = 0; k < pSkupiny; ++k) {
        const char* s = Skupiny[k % PocetSkupin];
        xml += QStringLiteral("<tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>SKUPINA_%1"
                              "</skupinaElektrozarizeniVyberVycet><mnozstviElektrozarizeniProSkupinu><tuny>34.5</tuny>"
                              "<kusy>3603</kusy></mnozstviElektrozarizeniProSkupinu></tabulka2><tabulka3>")
                   .arg(QString::fromLatin1(s));
        for (int i = 0; i < naSkupinu; i += 5) {
            xml += QStringLiteral("<odpadList3Seq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Vyřazené zařízení %2"
                                  "</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N"
                                  "</kategorieOdpaduVyberVycet>")
                       .arg(160211 + i % 5).arg(i);
            for (int b = 0; b < 5 && i + b < naSkupinu; ++b)
                xml += QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>%1.125</celkoveMnozstviOdpadu>"
                                      "<kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><partnerIndex>%2"
                                      "</partnerIndex><ucelVyuziti>zpracovani</ucelVyuziti></bilanceSeq>")
                           .arg(100 + i + b).arg(1 + (i + b) % pPartneri);
            xml += QStringLiteral("</odpadList3Seq>");
        }
        xml += QStringLiteral("</tabulka3></tabulka2a3Seq>");
    }
    for (int i = 1; i <= pPartneri; ++i)
        xml += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner>%2</partner></partnerSeq>").arg(i).arg(Partner(i));
    xml += QStringLiteral("</sekce3></F_ODPRZ_EL>");
    return xml.toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::printf("schema year %d, %d groups; large report: %d group entries, %d rows, 1,000 partners\n",
                TRALVIN_BENCH_ROK, PocetSkupin, SkupinVelkeho, RadkuVelkeho);
    QTemporaryDir temp;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("TMPDIR"), temp.path());
    struct TPripad
    {
        const char* nazev;
        int radky, skupiny, partneri;
        double cil, cilMB;
    } pripady[] = {{"typical report (100 rows, 20 partners)", 100, PocetSkupin, 20, 0.5, 0},
                   {"large report", RadkuVelkeho, SkupinVelkeho, 1000, CilVelkeho, CilVelkehoMB}};
    bool splneno = true;
    for (const auto& p : pripady) {
        const QString soubor = (argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])) : QDir(temp.path()))
                                   .filePath(QStringLiteral("odprz_el_%1.xml").arg(p.radky));
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(Hlaseni(p.radky, p.skupiny, p.partneri));
        f.close();
        const double cas = SpustCli(QStringLiteral(TRALVIN_ODP_PROD_CLI), soubor, runs, prostredi);
        if (cas < 0)
            return 1;
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const double pamet = double(usage.ru_maxrss) / 1024.0;
        const bool ok = cas < p.cil && (p.cilMB == 0 || pamet < p.cilMB);
        splneno = splneno && ok;
        std::printf("%s: median %.3f s over %d runs (goal < %.1f s), peak memory %.0f MB: %s\n", p.nazev, cas, runs,
                    p.cil, pamet, ok ? "met" : "NOT met");
    }
    return splneno ? 0 : 2;
}
