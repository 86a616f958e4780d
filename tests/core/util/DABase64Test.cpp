/*
 * Round-trip tests for FileToBase64, which reads a file and encodes it in lines broken by CR LF,
 * and Base64ToRawString, which decodes the text back to raw bytes without passing through a code
 * page. WriteFile puts each case's bytes into a temporary folder. An unreadable file raises
 * EInOutError, and bad characters or incomplete groups raise EConvertError. Blanks and line breaks
 * in the input are skipped.
 */
#include "core/util/DABase64.h"

#include "platform/base/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The path is returned even if opening fails, which is only recorded by the EXPECT. The QFile
// closes as it leaves scope, so the bytes are on disk before the caller reads them.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(Base64, EveryByteValueSurvivesTheRoundTrip)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    // 512 bytes span nine lines of at most 57 input bytes each.
    all += all; // 512 bytes: several lines

    QTemporaryDir dir;
    const QByteArray text = FileToBase64(WriteFile(dir, "vsechny.bin", all));
    EXPECT_EQ(Base64ToRawString(text), all);
    // Bytes that a code page would have mapped to something else.
    EXPECT_EQ(Base64ToRawString("gIGCgw=="), QByteArray("\x80\x81\x82\x83"));
    EXPECT_EQ(Base64ToRawString("AA=="), QByteArray(1, '\0'));
}

TEST(Base64, LinesOf76WithCrLf)
{
    QTemporaryDir dir;
    // 57 bytes make exactly one line of 76 characters.
    struct Case { int bytes; QList<int> lineLengths; bool endsWithBreak; };
    // Here 54 bytes give 72 characters with no break. 56 bytes pad up to 76 characters and fill a
    // line, so a break follows. 58 bytes give 76 + 4 characters. A break is written only after a
    // full line, even when that line is the last one.
    const Case cases[] = {
        {0, {}, false},          {3, {4}, false},        {54, {72}, false},       {56, {76}, true},
        {57, {76}, true},        {58, {76, 4}, false},   {114, {76, 76}, true},   {115, {76, 76, 4}, false},
    };
    for (const Case& c : cases) {
        const QByteArray bytes(c.bytes, 'a');
        const QByteArray text = FileToBase64(WriteFile(dir, QString::number(c.bytes), bytes));
        QList<QByteArray> lines = text.split('\n');
        if (c.endsWithBreak) {
            EXPECT_EQ(lines.takeLast(), QByteArray()) << c.bytes;
        }
        QList<int> lengths;
        for (QByteArray& line : lines) {
            // Every line but the last ends in CR. The last one does too when the text ends with a
            // break, whose empty remainder was already taken off.
            if (&line != &lines.last() || c.endsWithBreak) {
                EXPECT_TRUE(line.endsWith('\r')) << c.bytes << " every break is CR LF";
                line.chop(1);
            }
            if (!line.isEmpty())
                lengths << int(line.size());
        }
        EXPECT_EQ(lengths, c.lineLengths) << c.bytes;
        EXPECT_EQ(Base64ToRawString(text), bytes);
    }
    // Two bytes pad out to one group with "=", and no break follows because the line is short.
    EXPECT_EQ(FileToBase64(WriteFile(dir, "hi", "hi")), QByteArray("aGk="));
}

TEST(Base64, BadInput)
{
    EXPECT_THROW(FileToBase64("/nonexistent/soubor.bin"), EInOutError);
    EXPECT_THROW(Base64ToRawString("aGk*"), EConvertError);
    // A single character cannot make up a byte, so it is rejected.
    EXPECT_THROW(Base64ToRawString("a"), EConvertError);
    EXPECT_EQ(Base64ToRawString(" aG\r\nk= "), QByteArray("hi")) << "blanks and line breaks are skipped";
    EXPECT_EQ(Base64ToRawString(""), QByteArray());
}
