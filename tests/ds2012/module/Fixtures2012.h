// The report files of the 2012 schema under tests/fixtures/2012, as they are or with one
// piece of text replaced, for the cases a fixture of its own would only repeat.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline QString Fixture2012(const char* pName)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/") + QLatin1String(pName);
}

// A copy of the fixture in pDir with the text pCo (which must be there) replaced.
inline QString Upraveny2012(QTemporaryDir& pDir, const char* pFixture, const QString& pCo, const QString& pNaCo)
{
    QFile vstup(Fixture2012(pFixture));
    EXPECT_TRUE(vstup.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(vstup.readAll());
    EXPECT_TRUE(text.contains(pCo)) << pCo.toStdString();
    text.replace(pCo, pNaCo);
    static int poradi = 0;
    const QString cesta = pDir.filePath(QStringLiteral("upraveny%1.xml").arg(++poradi));
    QFile vystup(cesta);
    EXPECT_TRUE(vystup.open(QIODevice::WriteOnly));
    vystup.write(text.toUtf8());
    return cesta;
}
