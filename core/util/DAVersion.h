// Version information of executables and the comparison of version texts, used by the
// update check and by the about texts. Files carry their version in the block that every
// program of this project has built in (platform/system/VersionInfo.h).
#pragma once

#include <QString>
#include <cstdint>

struct TEXEVersionData
{
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Revision; // the part of ProductVersion after its last dot
    QString Comments;
    QString PrivateBuild;
    QString SpecialBuild;
};

// The four parts of the file's version; all 0 and False when the file is missing or has
// no version information. True when any part is not 0.
bool GetFileVersionNumbers(const QString& pFile, uint16_t& pMajor, uint16_t& pMinor, uint16_t& pBuild,
                           uint16_t& pRelease);
// "1", "1.0", "1.0.0" or "1.0.0.1" from the first pParts parts (0 counts as 1, more than
// 4 as 4); empty when the file does not exist.
QString GetExeVersion(const QString& pFile, int pParts);
// The first four dot-separated numbers of the text; missing or unreadable parts are 0,
// parts beyond 65535 count as 65535.
void SplitVersion(const QString& pText, uint16_t& pMajor, uint16_t& pMinor, uint16_t& pBuild, uint16_t& pRelease);
// 0 when equal, 1 when the first is newer, 2 when the second is.
uint8_t CompareVersions(const QString& pFirst, const QString& pSecond);
// The named version texts of the file; throws EInOutError when it has none.
void GetFileVersionStrings(const QString& pFile, TEXEVersionData& pData);
// The trimmed text after the last "."; empty without a ".".
QString TextAfterLastDot(const QString& pText);
