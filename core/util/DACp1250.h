// Legacy 8-bit text of the 2008-2011 report envelopes: windows-1250 (the Czech Windows code
// page), decoded and encoded by its own table, never by the machine's locale.
#pragma once

#include <QByteArray>
#include <QString>

// Every byte becomes its character; the five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) stand for the control character of the same number.
QString DecodeCp1250(const QByteArray& pBytes);
// Characters the code page lacks become "?".
QByteArray EncodeCp1250(const QString& pText);
