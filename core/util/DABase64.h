// Base64 of files and attachments. Report files carry attachments and whole archives as
// base64 text; the bytes must come back exactly, whatever they are.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes in standard base64, in lines of 76 characters separated by CR LF; a
// full last line also ends with CR LF. Throws EInOutError when the file cannot be read.
QByteArray FileToBase64(const QString& pFileName);
// The decoded bytes, unchanged. Line breaks and blanks in the text are skipped; any other
// character outside the alphabet raises EConvertError.
QByteArray Base64ToRawString(const QByteArray& pBase64);
