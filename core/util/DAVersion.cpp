/*
 * Reads version numbers and named version texts from a program file through ReadVersionBlock, and
 * compares dotted version texts. All number parsing goes through SplitVersion and VersionPart, so
 * GetFileVersionNumbers, GetExeVersion and CompareVersions read parts the same way.
 * GetFileVersionStrings copies the named entries and derives Revision from ProductVersion.
 */
#include "DAVersion.h"

#include "platform/base/Exception.h"
#include "platform/system/VersionInfo.h"

#include <QFileInfo>
#include <QStringList>

namespace {

uint16_t VersionPart(const QString& piece)
{
    bool ok = false;
    // Base 10 only. Blanks around the piece are allowed; an empty or non-numeric piece such as
    // "2a" reads as 0.
    const qulonglong value = piece.trimmed().toULongLong(&ok, 10);
    if (!ok)
        return 0;
    return value > 0xFFFF ? 0xFFFF : uint16_t(value);
}

} // namespace

bool GetFileVersionNumbers(const QString& pFile, uint16_t& pMajor, uint16_t& pMinor, uint16_t& pBuild,
                           uint16_t& pRelease)
{
    pMajor = pMinor = pBuild = pRelease = 0;
    QMap<QString, QString> block;
    if (!ReadVersionBlock(pFile, block))
        return false;
    SplitVersion(block.value(QStringLiteral("FileVersion")), pMajor, pMinor, pBuild, pRelease);
    return pMajor || pMinor || pBuild || pRelease;
}

QString GetExeVersion(const QString& pFile, int pParts)
{
    if (!QFileInfo::exists(pFile))
        return QString();
    uint16_t parts[4];
    // The result is ignored. A file that exists but has no version block gives zeros, for example
    // "0.0" with pParts 2.
    GetFileVersionNumbers(pFile, parts[0], parts[1], parts[2], parts[3]);
    const int count = std::clamp(pParts, 1, 4);
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::number(parts[i]);
    return texts.join(QLatin1Char('.'));
}

void SplitVersion(const QString& pText, uint16_t& pMajor, uint16_t& pMinor, uint16_t& pBuild, uint16_t& pRelease)
{
    // Pieces past the fourth are ignored, and missing ones become 0: "1.2" gives 1, 2, 0, 0.
    const QStringList pieces = pText.trimmed().split(QLatin1Char('.'));
    uint16_t* targets[] = {&pMajor, &pMinor, &pBuild, &pRelease};
    for (int i = 0; i < 4; ++i)
        *targets[i] = i < pieces.size() ? VersionPart(pieces[i]) : 0;
}

uint8_t CompareVersions(const QString& pFirst, const QString& pSecond)
{
    uint16_t a[4];
    uint16_t b[4];
    SplitVersion(pFirst, a[0], a[1], a[2], a[3]);
    SplitVersion(pSecond, b[0], b[1], b[2], b[3]);
    for (int i = 0; i < 4; ++i) {
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : 2;
    }
    return 0;
}

void GetFileVersionStrings(const QString& pFile, TEXEVersionData& pData)
{
    QMap<QString, QString> block;
    QString error;
    // The error text ReadVersionBlock reports becomes the exception's message.
    if (!ReadVersionBlock(pFile, block, &error))
        throw EInOutError(error);
    pData.CompanyName = block.value(QStringLiteral("CompanyName"));
    pData.FileDescription = block.value(QStringLiteral("FileDescription"));
    pData.FileVersion = block.value(QStringLiteral("FileVersion"));
    pData.InternalName = block.value(QStringLiteral("InternalName"));
    pData.LegalCopyright = block.value(QStringLiteral("LegalCopyright"));
    pData.LegalTrademarks = block.value(QStringLiteral("LegalTrademarks"));
    pData.OriginalFileName = block.value(QStringLiteral("OriginalFileName"));
    pData.ProductName = block.value(QStringLiteral("ProductName"));
    pData.ProductVersion = block.value(QStringLiteral("ProductVersion"));
    pData.Comments = block.value(QStringLiteral("Comments"));
    pData.PrivateBuild = block.value(QStringLiteral("PrivateBuild"));
    pData.SpecialBuild = block.value(QStringLiteral("SpecialBuild"));
    // For ProductVersion "2.3.1.4512" the revision is "4512".
    pData.Revision = TextAfterLastDot(pData.ProductVersion);
}

QString TextAfterLastDot(const QString& pText)
{
    const qsizetype dot = pText.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : pText.mid(dot + 1).trimmed();
}
