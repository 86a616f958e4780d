/*
 * Encodes a whole file as base64 text in CR LF-separated lines and decodes such text back to
 * bytes. Both throw the program's own exception types on failure. Encoding reads the file in one
 * piece. Decoding strips whitespace and hands the rest to Qt's strict decoder.
 */
#include "DABase64.h"

#include "platform/base/Exception.h"

#include <QFile>

QByteArray FileToBase64(const QString& pFileName)
{
    QFile file(pFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(pFileName, file.errorString()));
    const QByteArray encoded = file.readAll().toBase64();
    // readAll alone does not signal a read that failed part way, so the device's error state is
    // checked after it.
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(pFileName, file.errorString()));

    constexpr qsizetype LineLength = 76;
    QByteArray text;
    // Room for one CR LF per line plus one spare. For 152 characters that is 152 + 3 * 2 = 158,
    // while the text needs 156.
    text.reserve(encoded.size() + (encoded.size() / LineLength + 1) * 2);
    for (qsizetype at = 0; at < encoded.size(); at += LineLength) {
        const qsizetype length = std::min(LineLength, encoded.size() - at);
        if (at > 0)
            text += "\r\n";
        text += QByteArrayView(encoded).sliced(at, length);
    }
    // A full last line gets its own CR LF. 76 characters give one line plus CR LF; 80 give 76, CR
    // LF, 4, with nothing after them.
    if (!encoded.isEmpty() && encoded.size() % LineLength == 0)
        text += "\r\n";
    return text;
}

QByteArray Base64ToRawString(const QByteArray& pBase64)
{
    QByteArray compact;
    compact.reserve(pBase64.size());
    for (char c : pBase64) {
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
            compact += c;
    }
    // A single character left over after the groups of four encodes no byte at all.
    auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!result || compact.size() % 4 == 1)
        throw EConvertError(QStringLiteral("Text není platně zakódován v base64."));
    return std::move(*result);
}
