// Version information carried inside executables.
//
// Every program linked with this library carries a block of named version texts
// (company, description, file and product version, ...) in its own ELF section, filled at
// build time from the project version. Any such file can be asked for its block, the
// running program and others alike, which is how the update check learns its own version.
#pragma once

#include <QMap>
#include <QString>

// The name of the ELF section that holds the block.
extern const char* const VersionSectionName;

// The block linked into this program: name -> text.
QMap<QString, QString> OwnVersionBlock();

// Reads the block of the executable `file`. Returns False (and leaves `values` empty) when
// the file is missing, not an ELF file or has no block; `error` then tells why.
bool ReadVersionBlock(const QString& file, QMap<QString, QString>& values, QString* error = nullptr);
