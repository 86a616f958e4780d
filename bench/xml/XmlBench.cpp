// Reading a large production report through the generated bindings, against libxml2 alone
// parsing the same file (xmllint --noout). Each reader runs in its own process so that its
// wall time and peak memory (maximum resident set) are measured alone; the best of three runs
// counts. The report is generated: pretty-printed UTF-8 with Czech text, every waste row with
// two balance rows, partner rows with full subject data, about the size asked for.
//
// usage: xml_bench [--size-mb N] [--file PATH]      (default 20 MB in a temporary folder)
#include "bench/xml/bench_prod_2021.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Passed to posix_spawnp, so each child gets this process's environment.
extern char** environ;

using namespace bench_prod_2021;

namespace {

// One partnerSeq with full subject data; the numbers derive from the index so that rows differ,
// e.g. index 7 gives ic 10000007, icp 1000000007 and cisloPopisne 8 (7 % 2000 + 1).
QByteArray Partner(int index)
{
    const QByteArray n = QByteArray::number(index);
    return "    <partnerSeq>\n"
           "      <partnerIndex>" + n + "</partnerIndex>\n"
           "      <partner>\n"
           "        <subjekt>\n"
           "          <ic>" + QByteArray::number(10000000 + index) + "</ic>\n"
           "          <icp>\n            <icp>" + QByteArray::number(1000000000 + index) + "</icp>\n          </icp>\n"
           "          <nazev>Sběrné suroviny Žďár nad Sázavou, závod č. " + n + "</nazev>\n"
           "          <ulice>Nádražní</ulice>\n"
           "          <cisloPopisne>" + QByteArray::number(index % 2000 + 1) + "</cisloPopisne>\n"
           "          <cisloOrientacni>12a</cisloOrientacni>\n"
           "          <iczuj>595209</iczuj>\n"
           "          <obecNazev>Žďár nad Sázavou</obecNazev>\n"
           "          <psc>59101</psc>\n"
           "        </subjekt>\n"
           "      </partner>\n"
           "    </partnerSeq>\n";
}

// The waste code cycles through 90 values from 150101; the category is N when the index is a
// multiple of 3, else O. Each of the two balance rows has celkem index * 0.125 + b with four
// decimals (index 3, b 1 gives 1.3750). Its partnerIndex (index + b) % partners stays in
// 0..partners-1, the indexes Partner wrote, so partners must not be zero.
QByteArray Waste(int index, int partners)
{
    QByteArray row = "    <odpadSeq>\n"
                     "      <katalogoveCisloOdpadu>\n"
                     "        <kod>" + QByteArray::number(150101 + index % 90) + "</kod>\n"
                     "        <nazev>Papírové a lepenkové obaly znečištěné nebezpečnými látkami</nazev>\n"
                     "      </katalogoveCisloOdpadu>\n"
                     "      <kategorieOdpaduVyberVycet>" + QByteArray(index % 3 ? "O" : "N") + "</kategorieOdpaduVyberVycet>\n";
    for (int b = 0; b < 2; ++b) {
        row += "      <bilanceSeq>\n"
               "        <mnozstviOdpadu>\n"
               "          <celkem>" + QByteArray::number(index * 0.125 + b, 'f', 4) + "</celkem>\n"
               "          <zTohoDleSloupce7>0.0000</zTohoDleSloupce7>\n"
               "        </mnozstviOdpadu>\n"
               "        <kodZpusobuNakladani>\n"
               "          <kod>" + QByteArray(b ? "AN3" : "BN30") + "</kod>\n"
               "          <nazev>Předání odpadu jiné oprávněné osobě</nazev>\n"
               "        </kodZpusobuNakladani>\n"
               "        <partnerIndex>" + QByteArray::number((index + b) % partners) + "</partnerIndex>\n"
               "        <osvedceniPred01012016>\n"
               "          <cisloOsvedceni>OS-" + QByteArray::number(index) + "</cisloOsvedceni>\n"
               "        </osvedceniPred01012016>\n"
               "      </bilanceSeq>\n";
    }
    return row + "    </odpadSeq>\n";
}

// Writes the header and 2000 partners, then waste rows until the target is reached; a file that
// cannot be opened ends the whole program with status 2.
void Generate(const QString& path, qint64 targetBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_ODP_PROD version=\"2021\" revision=\"1\">\n"
               "  <meta-info>\n    <user-agent>Evidence odpadů</user-agent>\n"
               "    <user-agent-version>5.2</user-agent-version>\n    <form-version>2021.1</form-version>\n"
               "    <custom-data>bench</custom-data>\n  </meta-info>\n"
               "  <sekce1>\n    <radneDoplneneHlaseni>\n      <radne/>\n    </radneDoplneneHlaseni>\n"
               "    <rok>2021</rok>\n    <hlaseniVyplnil>\n      <jmeno>Jana</jmeno>\n"
               "      <prijmeni>Nováková</prijmeni>\n      <datumVyplneni>2022-02-10</datumVyplneni>\n"
               "    </hlaseniVyplnil>\n  </sekce1>\n  <sekce2>\n");
    const int partners = 2000;
    // Counting starts after the header, so the header is part of the size.
    qint64 written = file.pos();
    for (int i = 0; i < partners; ++i)
        written += file.write(Partner(i));
    // The size is checked only before each row, so the last row can pass the target by up to one
    // row; the 40 bytes left free make room for the closing tags. A target smaller than header
    // plus partners gives no waste rows.
    for (int i = 0; written < targetBytes - 40; ++i)
        written += file.write(Waste(i, partners));
    file.write("  </sekce2>\n</F_ODP_PROD>\n");
}

// Every element and value of the file through the bindings; returns a checksum.
struct TWalk
{
    // One per value read, so two files with the same structure give the same count.
    std::uint64_t Values = 0;
    // Sum of string lengths (UTF-16 units) and numbers; unsigned, so it wraps instead of
    // overflowing.
    std::uint64_t Checksum = 0;
    void Text(const QString& s)
    {
        ++Values;
        Checksum += std::uint64_t(s.size());
    }
    void Number(std::uint64_t n)
    {
        ++Values;
        Checksum += n;
    }
};

// Loads the whole report through LoadF_ODP_PROD and reads every generated field through its
// getter; the printed checksum gives the reads a visible result.
TWalk Walk(const QString& path)
{
    TWalk w;
    TXMLBoundDocument<IXMLF_ODP_PROD> report = LoadF_ODP_PROD(path);
    IXMLF_ODP_PROD* root = report.Root;
    w.Text(root->Get_Version());
    w.Text(root->Get_Revision());
    common_2021_1::IXMLMetaInfoTyp* meta = root->Get_Meta_info();
    w.Text(meta->Get_User_agent());
    w.Text(meta->Get_User_agent_version());
    w.Text(meta->Get_Form_version());
    w.Text(meta->Get_Custom_data());
    IXMLSekce1Typ* s1 = root->Get_Sekce1();
    // The radne mark counts as 1 when present and 0 when not.
    w.Number(s1->Get_RadneDoplneneHlaseni()->ChildNodes().FindNode("radne") != nullptr);
    w.Number(s1->Get_Rok());
    w.Text(s1->Get_HlaseniVyplnil()->Get_Jmeno());
    w.Text(s1->Get_HlaseniVyplnil()->Get_Prijmeni());
    w.Text(s1->Get_HlaseniVyplnil()->Get_DatumVyplneni());

    IXMLSekce2Typ* s2 = root->Get_Sekce2();
    IXMLPartnerBilanceTypList* partners = s2->Get_PartnerSeq();
    for (int i = 0, n = partners->Count(); i < n; ++i) {
        IXMLPartnerBilanceTyp* p = partners->Get_Item(i);
        w.Number(p->Get_PartnerIndex());
        F_ODP_common_2021_1::IXMLPartnerTyp* partner = p->Get_Partner();
        // A partner without a subjekt child adds only its index; the generated file gives every
        // partner one.
        if (!partner->ChildNodes().FindNode("subjekt"))
            continue;
        F_ODP_common_2021_1::IXMLPartnerSubjektTyp* s = partner->Get_Subjekt();
        w.Text(s->Get_Ic());
        w.Text(s->Get_Icp()->Get_Icp());
        w.Text(s->Get_Nazev());
        w.Text(s->Get_Ulice());
        w.Text(s->Get_CisloPopisne());
        w.Text(s->Get_CisloOrientacni());
        w.Number(s->Get_Iczuj());
        w.Text(s->Get_ObecNazev());
        w.Number(s->Get_Psc());
    }
    IXMLOdpadProdTypList* wastes = s2->Get_OdpadSeq();
    for (int i = 0, n = wastes->Count(); i < n; ++i) {
        IXMLOdpadProdTyp* row = wastes->Get_Item(i);
        w.Text(row->Get_KatalogoveCisloOdpadu()->Get_Kod());
        w.Text(row->Get_KatalogoveCisloOdpadu()->Get_Nazev());
        w.Text(row->Get_KategorieOdpaduVyberVycet());
        IXMLBilanceProdTypList* balance = row->Get_BilanceSeq();
        for (int j = 0, m = balance->Count(); j < m; ++j) {
            IXMLBilanceProdTyp* b = balance->Get_Item(j);
            w.Text(b->Get_MnozstviOdpadu()->Get_Celkem());
            w.Text(b->Get_MnozstviOdpadu()->Get_ZTohoDleSloupce7());
            w.Text(b->Get_KodZpusobuNakladani()->Get_Kod());
            w.Text(b->Get_KodZpusobuNakladani()->Get_Nazev());
            w.Number(b->Get_PartnerIndex());
            w.Text(b->Get_OsvedceniPred01012016()->Get_CisloOsvedceni());
        }
    }
    return w;
}

// One child's wall time and its peak resident set as wait4 reports it.
struct TRun
{
    double Seconds = 0;
    long PeakKiB = 0;
};

// Starts args[0] through the PATH search of posix_spawnp and waits for it. The time includes
// process start-up, and the usage wait4 returns covers only this child. A failed start, a signal
// or a nonzero exit ends the benchmark with status 2.
TRun Spawn(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    TRun run{timer.nsecsElapsed() / 1e9, usage.ru_maxrss};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(2);
    }
    return run;
}

TRun Best(const std::vector<std::string>& args)
{
    // The huge starting time makes the first run always the best so far; time keeps the minimum of
    // the three runs, memory the maximum.
    TRun best{1e30, 0};
    for (int i = 0; i < 3; ++i) {
        const TRun r = Spawn(args);
        if (r.Seconds < best.Seconds)
            best.Seconds = r.Seconds;
        best.PeakKiB = std::max(best.PeakKiB, r.PeakKiB);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    // Child mode: the benchmark starts itself again (argv[0] --walk) so that the bindings' memory
    // is measured apart from the generator's.
    if (argc == 3 && QByteArray(argv[1]) == "--walk") {
        const TWalk w = Walk(QString::fromLocal8Bit(argv[2]));
        std::printf("  bindings read %llu values (checksum %llu)\n", (unsigned long long)w.Values,
                    (unsigned long long)w.Checksum);
        return 0;
    }
    double sizeMb = 20;
    QString path;
    // Options come in pairs; unknown names are skipped and a last option without a value is
    // ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (QByteArray(argv[i]) == "--size-mb")
            sizeMb = QByteArray(argv[i + 1]).toDouble();
        else if (QByteArray(argv[i]) == "--file")
            path = QString::fromLocal8Bit(argv[i + 1]);
    }
    // The temporary folder, and any report generated in it, is removed when main returns.
    QTemporaryDir dir;
    if (path.isEmpty())
        path = dir.filePath("F_ODP_PROD_bench.xml");
    // An existing file is used as it is, so --size-mb has no effect on it.
    if (!QFileInfo::exists(path))
        Generate(path, qint64(sizeMb * 1024 * 1024));
    // The real size, which can differ from the target by up to one waste row.
    const double fileMiB = QFileInfo(path).size() / 1048576.0;
    std::printf("report: %s, %.1f MiB\n", qPrintable(path), fileMiB);

    const TRun lint = Best({"xmllint", "--noout", path.toStdString()});
    // Without a slash, argv[0] is looked up in PATH by posix_spawnp.
    const TRun bind = Best({argv[0], "--walk", path.toStdString()});
    std::printf("xmllint --noout:   %.3f s, peak %.1f MiB\n", lint.Seconds, lint.PeakKiB / 1024.0);
    std::printf("bindings walk:     %.3f s, peak %.1f MiB\n", bind.Seconds, bind.PeakKiB / 1024.0);
    // Peak memory is set against file size, e.g. a 150 MiB peak on a 20 MiB file gives 7.5. The
    // limits are only printed; the exit status stays 0.
    std::printf("time ratio %.2f (limit 2.00), peak memory %.1f x file size (limit 10)\n",
                bind.Seconds / lint.Seconds, bind.PeakKiB / 1024.0 / fileMiB);
    return 0;
}
