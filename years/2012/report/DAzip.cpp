/*
 * Unpacks an envelope archive with libzip into one flat folder. p_UnZip checks that the archive
 * file and the target folder exist, then Rozbal walks the entries in archive order. CilovyNazev
 * maps each entry to a lower-case expected name or rejects it, and JeOdkaz rejects Unix entries
 * whose mode is neither regular nor unset. A name already written is skipped, so the first entry
 * of each name wins. Each entry is copied in 64 KiB pieces and checked against the per-file and
 * total caps in gLimity. A file that fails is removed before the Exception, which ChybaRozbaleni
 * turns into a single error box.
 */
#include "years/2012/report/DAzip.h"

#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace {

// Real envelopes carry a few megabytes of text; the caps leave room for the largest reports
// and stop an archive that inflates to gigabytes.
TDAZip::TLimity gLimity{256LL * 1024 * 1024, 512LL * 1024 * 1024};

struct ZipCloser
{
    // zip_discard closes the archive without writing anything back, which fits one opened
    // ZIP_RDONLY.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser
{
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// The lower-case name to write an entry under, or empty when the entry is not taken.
QString CilovyNazev(const QString& pNazev)
{
    QString n = pNazev;
    // Backslashes become slashes first, so a name like "..\firma.txt" is split and caught by the
    // ".." test. A second character ':' marks a drive letter, as in "C:/firma.txt".
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1Char('/')) || (n.size() > 1 && n.at(1) == QLatin1Char(':')))
        return QString();
    const QStringList casti = n.split(QLatin1Char('/'));
    if (casti.contains(QStringLiteral("..")))
        return QString();
    // For example, "DATA/Firma.TXT" gives "firma.txt". A directory entry such as "data/" ends in
    // an empty part and is not taken.
    const QString posledni = casti.last().toLower();
    return TDAZip::OcekavaneSoubory().contains(posledni) ? posledni : QString();
}

bool JeOdkaz(zip_t* pZip, zip_uint64_t pIndex)
{
    zip_uint8_t os = 0;
    zip_uint32_t atributy = 0;
    if (zip_file_get_external_attributes(pZip, pIndex, 0, &os, &atributy) != 0)
        return false;
    if (os != ZIP_OPSYS_UNIX)
        return false;
    // Unix entries keep st_mode in the upper 16 bits of the external attributes. Links,
    // directories, devices and fifos are refused, while a zero file type (no mode recorded)
    // passes. Entries made on other systems are never refused here.
    const mode_t mode = mode_t(atributy >> 16);
    return S_ISLNK(mode) || (mode & S_IFMT) != 0 && !S_ISREG(mode);
}

void Rozbal(const QString& pZipName, const QString& pDarezaory)
{
    int chyba = 0;
    std::unique_ptr<zip_t, ZipCloser> archiv(zip_open(QFile::encodeName(pZipName).constData(), ZIP_RDONLY, &chyba));
    if (!archiv) {
        zip_error_t e;
        zip_error_init_with_code(&e, chyba);
        const QString text = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw Exception(QStringLiteral("Archiv %1 nelze otevřít: %2").arg(pZipName, text));
    }
    QString slozka = pDarezaory;
    if (!slozka.endsWith(QLatin1Char('/')))
        slozka += QLatin1Char('/');
    QSet<QString> zapsane;
    qint64 celkem = 0;
    const zip_int64_t pocet = zip_get_num_entries(archiv.get(), 0);
    for (zip_int64_t i = 0; i < pocet; ++i) {
        // ZIP_FL_ENC_GUESS gives the name as UTF-8 whatever encoding libzip detects. An entry
        // without a name is skipped.
        const char* jmeno = zip_get_name(archiv.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!jmeno)
            continue;
        const QString cil = CilovyNazev(QString::fromUtf8(jmeno));
        // A later entry that maps to a name already written, such as FIRMA.TXT after firma.txt, is
        // skipped.
        if (cil.isEmpty() || zapsane.contains(cil) || JeOdkaz(archiv.get(), zip_uint64_t(i)))
            continue;
        std::unique_ptr<zip_file_t, ZipFileCloser> vstup(zip_fopen_index(archiv.get(), zip_uint64_t(i), 0));
        if (!vstup)
            throw Exception(QStringLiteral("Soubor %1 v archivu nelze číst: %2")
                                .arg(cil, QString::fromUtf8(zip_strerror(archiv.get()))));
        const QString cesta = slozka + cil;
        // Anything at the path is removed first, and NewOnly makes the open fail if a file exists
        // there by then. Data is therefore never written through an existing file or link.
        QFile::remove(cesta);
        QFile vystup(cesta);
        if (!vystup.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw Exception(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(cesta, vystup.errorString()));
        vystup.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        zapsane.insert(cil);
        qint64 souboru = 0;
        char buffer[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(vstup.get(), buffer, sizeof buffer);
            if (n < 0) {
                vystup.remove();
                throw Exception(QStringLiteral("Soubor %1 v archivu nelze rozbalit: %2")
                                    .arg(cil, QString::fromUtf8(zip_file_strerror(vstup.get()))));
            }
            if (n == 0)
                break;
            souboru += n;
            celkem += n;
            // Sizes are counted from the bytes actually inflated, not from the sizes the archive
            // declares. With caps of 256 and 512 MiB, three files of 200 MiB stop during the third
            // once the total passes 512 MiB. Only the file being written is removed; earlier ones
            // stay.
            if (souboru > gLimity.Soubor || celkem > gLimity.Celkem) {
                vystup.remove();
                throw Exception(QStringLiteral("Soubor %1 v archivu přesahuje povolenou velikost rozbalených dat.")
                                    .arg(cil));
            }
            if (vystup.write(buffer, n) != n) {
                const QString text = vystup.errorString();
                vystup.remove();
                throw Exception(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cesta, text));
            }
        }
        vystup.close();
    }
}

void ChybaRozbaleni(const QString& pDetail)
{
    // The box reads "Chyba při rozbalování souborů!", an empty line, then the detail. trimmed
    // drops the trailing line breaks when pDetail is empty.
    ShowError((QStringLiteral("Chyba při %1 souborů!").arg(QStringLiteral("rozbalování")) +
               QStringLiteral("\r\n\r\n") + pDetail)
                  .trimmed());
}

} // namespace

const QStringList& TDAZip::OcekavaneSoubory()
{
    static const QStringList nazvy = {
        QStringLiteral("firma.txt"),     QStringLiteral("odpad.txt"),   QStringLiteral("zarizeni.txt"),
        QStringLiteral("povodpzar.txt"), QStringLiteral("skladka.txt"), QStringLiteral("sklad.txt"),
        QStringLiteral("povodpskd.txt"), QStringLiteral("kaly.txt")};
    return nazvy;
}

// Returns the caps that were in force, so a caller can put them back.
TDAZip::TLimity TDAZip::SetLimity(TLimity pLimity)
{
    const TLimity stare = gLimity;
    gLimity = pLimity;
    return stare;
}

TDAZip::TLimity TDAZip::Limity()
{
    return gLimity;
}

bool TDAZip::p_UnZip(const QString& pZipName, const QString& pDarezaory)
{
    // A missing archive or folder is reported without opening anything. Only Exception is caught
    // below; other exception types leave the function.
    if (!QFileInfo(pZipName).isFile()) {
        ChybaRozbaleni(QStringLiteral("Nenalezen soubor archivu %1").arg(pZipName));
        return false;
    }
    if (!QFileInfo(pDarezaory).isDir()) {
        ChybaRozbaleni(QStringLiteral("Nenalezen cílový adresář %1").arg(pDarezaory));
        return false;
    }
    try {
        Rozbal(pZipName, pDarezaory);
        return true;
    } catch (const Exception& e) {
        ChybaRozbaleni(e.Message());
        return false;
    }
}
