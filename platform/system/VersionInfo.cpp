/*
 * Embeds a block of named version texts in a dedicated ELF section of this program and reads such
 * a block back, either from the linked-in array or from another ELF file on disk. ReadVersionBlock
 * checks the ELF identification and byte order, then picks ReadSection for the 32- or 64-bit
 * header layout. ReadSection loads the section header table, reads the section-name table, finds
 * the section whose name matches VersionSectionName and returns its bytes. ParseBlock turns either
 * source into a map and demands the marker entry, so a section without it yields an empty map.
 * Every failure goes through Fail, which fills the optional error text.
 */
#include "VersionInfo.h"

#include "platform/system/BuildVersion.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <elf.h>

// Must match the name in the section attribute of VersionBlock below; ReadSection finds the block
// in other files only by this name.
const char* const VersionSectionName = ".version_block";

namespace {

// Pairs of name and text, each ended by a zero byte; an empty name ends the block. The
// pieces are separate literals so that a zero is never read together with a digit.
__attribute__((used, section(".version_block"))) const char VersionBlock[] =
    "VersionBlock" "\0" "1" "\0"
    "CompanyName" "\0" PRODUCT_COMPANY "\0"
    "FileDescription" "\0" PRODUCT_DESCRIPTION "\0"
    "FileVersion" "\0" PRODUCT_BUILD_VERSION "\0"
    "InternalName" "\0" PRODUCT_INTERNAL_NAME "\0"
    "LegalCopyright" "\0" "Copyright © " PRODUCT_BUILD_YEAR " " PRODUCT_COMPANY "\0"
    "LegalTrademarks" "\0" "" "\0"
    "OriginalFileName" "\0" PRODUCT_INTERNAL_NAME "\0"
    "ProductName" "\0" PRODUCT_NAME "\0"
    "ProductVersion" "\0" PRODUCT_BUILD_VERSION "\0"
    "Comments" "\0" "" "\0"
    "PrivateBuild" "\0" "" "\0"
    "SpecialBuild" "\0" "" "\0";

// The first name in every block; ParseBlock requires it and drops it from the result.
const char BlockMagic[] = "VersionBlock";

// Sets the text only when the caller asked for one, and always returns false so that callers can
// write `return Fail(...)`.
bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Reads name and value alternately, each up to its zero byte. For "VersionBlock\0" "1\0"
// "CompanyName\0" "X\0" "\0" the result is {CompanyName: X}. Reading stops at an empty name, a
// piece with no zero byte, or a name with no value. A repeated name keeps its last value.
QMap<QString, QString> ParseBlock(const char* data, size_t size)
{
    QMap<QString, QString> values;
    size_t pos = 0;
    auto next = [&](QString& out) {
        // Searches only the bytes left, so a missing terminator returns false instead of reading
        // past the buffer.
        const void* end = std::memchr(data + pos, 0, size - pos);
        if (!end)
            return false;
        const size_t length = size_t(static_cast<const char*>(end) - (data + pos));
        out = QString::fromUtf8(data + pos, qsizetype(length));
        // The extra 1 steps over the zero byte.
        pos += length + 1;
        return true;
    };
    QString name;
    QString value;
    // The array's own terminating zero, counted by sizeof, supplies the empty name after the last
    // value. Zero padding in a section read from a file ends the loop the same way.
    while (pos < size && next(name) && !name.isEmpty() && next(value))
        values.insert(name, value);
    // Without the marker the result is empty, and ReadVersionBlock then reports the block as
    // damaged.
    if (!values.contains(QString::fromLatin1(BlockMagic)))
        return {};
    values.remove(QString::fromLatin1(BlockMagic));
    return values;
}

// The caller's header buffer holds the larger 64-bit header size, so both layouts can be copied
// from it.
template <typename Ehdr, typename Shdr>
bool ReadSection(QFile& file, const QByteArray& header, QByteArray& section, QString* error)
{
    if (header.size() < qsizetype(sizeof(Ehdr)))
        return Fail(error, QStringLiteral("Soubor není spustitelný soubor."));
    Ehdr eh;
    // Copying avoids unaligned reads from the byte array. The fields are used in host order; the
    // caller has already refused files that are not little-endian.
    std::memcpy(&eh, header.constData(), sizeof eh);
    // Indexing by sizeof(Shdr) needs the file's entry size to match. Under the ELF standard, zero
    // sections or an out-of-range name-table index also cover the extended numbering form, which
    // is refused here.
    if (eh.e_shentsize != sizeof(Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum)
        return Fail(error, QStringLiteral("Soubor nemá tabulku sekcí."));
    if (!file.seek(qint64(eh.e_shoff)))
        return Fail(error, file.errorString());
    // e_shnum is 16-bit, so this reads at most 65535 entries; 30 sections of a 64-bit file come to
    // 1920 bytes.
    const QByteArray table = file.read(qint64(eh.e_shnum) * qint64(sizeof(Shdr)));
    // A short read means the table runs past the end of the file.
    if (table.size() != qsizetype(eh.e_shnum) * qsizetype(sizeof(Shdr)))
        return Fail(error, QStringLiteral("Tabulka sekcí je neúplná."));
    auto sectionAt = [&](size_t index) {
        Shdr sh;
        std::memcpy(&sh, table.constData() + index * sizeof(Shdr), sizeof sh);
        return sh;
    };
    auto readBytes = [&](const Shdr& sh, QByteArray& out) {
        // 1 << 20 is 1,048,576 bytes.
        constexpr quint64 Limit = 1 << 20; // names and the block are small; refuse anything else
        // SHT_NOBITS sections take no bytes in the file, so their offset and size cannot be read.
        if (sh.sh_type == SHT_NOBITS || sh.sh_size > Limit || !file.seek(qint64(sh.sh_offset)))
            return false;
        out = file.read(qint64(sh.sh_size));
        return out.size() == qsizetype(sh.sh_size);
    };
    QByteArray names;
    if (!readBytes(sectionAt(eh.e_shstrndx), names))
        return Fail(error, QStringLiteral("Názvy sekcí nelze přečíst."));
    for (size_t i = 0; i < eh.e_shnum; ++i) {
        const Shdr sh = sectionAt(i);
        // sh_name is an offset into the name table; an entry pointing outside it is skipped.
        if (sh.sh_name >= size_t(names.size()))
            continue;
        const char* name = names.constData() + sh.sh_name;
        // strcmp runs only once strnlen has found a zero byte inside the table. With a 100-byte
        // table and sh_name 95, at most 5 bytes are scanned. The first matching section wins.
        if (::strnlen(name, size_t(names.size()) - sh.sh_name) < size_t(names.size()) - sh.sh_name
            && std::strcmp(name, VersionSectionName) == 0)
            return readBytes(sh, section) ? true : Fail(error, QStringLiteral("Údaje o verzi nelze přečíst."));
    }
    return Fail(error, QStringLiteral("Soubor neobsahuje údaje o verzi."));
}

} // namespace

// Parses the array directly; its size includes the closing zero, and no file is touched.
QMap<QString, QString> OwnVersionBlock()
{
    return ParseBlock(VersionBlock, sizeof VersionBlock);
}

bool ReadVersionBlock(const QString& fileName, QMap<QString, QString>& values, QString* error)
{
    // Cleared first so that every failure leaves the map empty.
    values.clear();
    QFile file(fileName);
    // The isFile check refuses directories and missing paths before opening.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("Soubor '%1' nelze otevřít.").arg(fileName));
    // A file shorter than 64 bytes may still pass here; ReadSection checks the size its class
    // needs.
    const QByteArray header = file.read(sizeof(Elf64_Ehdr));
    if (header.size() < EI_NIDENT || std::memcmp(header.constData(), ELFMAG, SELFMAG) != 0)
        return Fail(error, QStringLiteral("Soubor není spustitelný soubor."));
    // Only little-endian files are accepted.
    if (header[EI_DATA] != ELFDATA2LSB)
        return Fail(error, QStringLiteral("Soubor je pro jinou architekturu."));
    QByteArray section;
    // The class byte chooses the header layout; any other value fails.
    const bool found = header[EI_CLASS] == ELFCLASS64
        ? ReadSection<Elf64_Ehdr, Elf64_Shdr>(file, header, section, error)
        : header[EI_CLASS] == ELFCLASS32 ? ReadSection<Elf32_Ehdr, Elf32_Shdr>(file, header, section, error)
                                         : Fail(error, QStringLiteral("Soubor není spustitelný soubor."));
    if (!found)
        return false;
    // An empty map covers both a missing marker and a block with no entries.
    values = ParseBlock(section.constData(), size_t(section.size()));
    return values.isEmpty() ? Fail(error, QStringLiteral("Údaje o verzi jsou poškozené.")) : true;
}
