// Writes the sample envelopes of 2008 to 2011 into a folder, as seeds of the reading road's
// fuzzing: an envelope carries its text files in a base64 ZIP archive, which mutation alone
// would never build.
//
//   fuzz_seeds FOLDER
#include "tests/support/Obalky2012Data.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const QDir slozka(QString::fromLocal8Bit(argv[1]));
    for (const TUkazkaObalky& u : UkazkoveObalky()) {
        QFile f(slozka.filePath(u.Nazev));
        if (u.Obsah.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(u.Obsah) != u.Obsah.size()) {
            std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    return 0;
}
