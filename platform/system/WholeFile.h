// Writing a file that is either there whole or not at all.
//
// A full disk often lets the first bytes of a write through and refuses the rest; the
// toolkit's own save file then keeps the cut file and calls it a success when the last
// buffered bytes fail. Results written here go to a fresh file beside the target, every
// short or failed write is an error with the system's reason, and only a complete file
// takes the target's name.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path`, replacing an existing file. False with the system's reason in
// `error` when the file could not be written whole; nothing is left behind then.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error);
