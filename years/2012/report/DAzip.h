// Unpacking the ZIP archive of a 2008-2011 report envelope. The archive comes from the report
// file, so it is treated as hostile: only the eight text files an envelope carries are taken
// (matched by the last part of the entry's name without regard to case), each is written flat
// under its lower-case name into the target folder, and every other entry, a link, or a name
// leading out of the archive (absolute, "..") is passed over. Each file and the whole are
// capped while they are inflated, so an archive that inflates without end stops with an error.
#pragma once

#include <QString>
#include <QStringList>

class TDAZip
{
public:
    // Unpacks pZipName into the existing folder pDarezaory. Every failure is shown as one error
    // box ("Chyba při rozbalování souborů!", an empty line, the detail) and gives False.
    static bool p_UnZip(const QString& pZipName, const QString& pDarezaory);

    // The names of the text files an envelope may carry, lower-case.
    static const QStringList& OcekavaneSoubory();

    // The caps of inflated bytes per file and in all; tests lower them. Returns the old ones.
    struct TLimity
    {
        qint64 Soubor;
        qint64 Celkem;
    };
    static TLimity SetLimity(TLimity pLimity);
    static TLimity Limity();
};
