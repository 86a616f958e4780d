// A generated production report of 5,000 wastes with two balance rows each and 1,000
// partners, read through TDS2012_prod without a database in the 2012-era reader's order:
// the establishment, the parameters, the seat, every partner's names (municipality and
// state from the built-in lists) and every balance row, then the year. Prints the time of
// each run (load included) and the peak memory of the process, against the goals (< 1.5 s,
// < 300 MB).
#include "ProdReportXml.h"
#include "ds2012/module/uDS2012_prod.h"
#include "ds2012/module/uDSCiselniky.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace F_ODP_PROD_2022_1;

namespace {

// One reading as the 2012-era reader does it; returns a checksum so nothing is skipped.
double Cti(const QString& pPath)
{
    TDS2012_prod prod(pPath, nullptr, QString());
    prod.Import2Object();
    const TSubjekt provoz = prod.GetSubjektFromOhlasovatel(subProvoz);
    const TDS2012SubParams params = prod.GetSubParamsFromOhlasovatel();
    const TSubjekt sidlo = prod.GetSubjektFromOhlasovatel(subSidlo);
    double soucet = provoz.uObec.size() + sidlo.uUlice.size() + params.supVyplnilJmeno.size();
    IXMLSekce2Typ* sekce2 = prod.Xml_F_ODP_PROD->Get_Sekce2();
    IXMLPartnerBilanceTypList* partneri = sekce2->Get_PartnerSeq();
    for (int i = 0; i < partneri->Count(); ++i) {
        auto* partner = partneri->Get_Item(i)->Get_Partner();
        if (partner->HasChildNodes() && partner->ChildNodes()[0]->LocalName() == QLatin1String("subjekt"))
            soucet += GetNazevObceZeSeznamu(QString::number(partner->Get_Subjekt()->Get_Iczuj())).size();
        else {
            QString stat;
            GetNazevStatuZeSeznamu(partner->Get_ZahranicniSubjekt()->Get_StatKod(), stat);
            soucet += stat.size();
        }
    }
    IXMLOdpadProdTypList* odpady = sekce2->Get_OdpadSeq();
    for (int i = 0; i < odpady->Count(); ++i) {
        IXMLOdpadProdTyp* odpad = odpady->Get_Item(i);
        const QString kod = odpad->Get_KatalogoveCisloOdpadu()->Get_Kod();
        const QString nazev = odpad->Get_KatalogoveCisloOdpadu()->Get_Nazev();
        const QString kategorie = odpad->Get_KategorieOdpaduVyberVycet();
        IXMLBilanceProdTypList* bilance = odpad->Get_BilanceSeq();
        for (int b = 0; b < bilance->Count(); ++b)
            soucet += prod.GetOdpadFromOdpadSeq(provoz.uIdSub, kod, nazev, kategorie, bilance->Get_Item(b)).mnPlus;
        soucet += prod.GetRokHlaseni();
    }
    return soucet;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prod_5000.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QByteArray bytes = ProdReportXml(5000).toUtf8();
    file.write(bytes);
    file.close();
    std::printf("report: %.1f MB, 5000 wastes x 2 balance rows, 1000 partners\n", bytes.size() / 1048576.0);
    std::vector<double> times;
    double check = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        check += Cti(path);
        times.push_back(timer.nsecsElapsed() / 1e9);
        std::printf("run %d: %.3f s\n", r + 1, times.back());
    }
    std::sort(times.begin(), times.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("median %.3f s (goal < 1.5 s); peak memory %.1f MB (goal < 300 MB); check %.1f\n",
                times[times.size() / 2], usage.ru_maxrss / 1024.0, check);
    return 0;
}
