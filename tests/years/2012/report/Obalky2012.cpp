/*
 * Sets up and tears down the fixture of the 2012-era reader tests and supplies its helpers. SetUp
 * points TMPDIR at a private temporary folder and installs the recording message and shell
 * services; TearDown removes those services in reverse order and restores TMPDIR. Zapis, Priprav,
 * Zpravy and Radky write input files, prepare a reader, and flatten recorded boxes and table rows
 * into strings that tests compare.
 */
#include "Obalky2012.h"

#include "platform/dataset/ClientDataSet.h"

#include <QFile>

void Ctecka2012Test::SetUp()
{
    // qgetenv returns a null array for an unset variable, and TearDown relies on that to unset
    // TMPDIR again rather than set it empty.
    FStaryTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
    FScope = std::make_unique<RecordingMessageService::Scope>(FZpravy);
    FShellScope = std::make_unique<RecordingShellService::Scope>(FShell);
}

void Ctecka2012Test::TearDown()
{
    FShellScope.reset();
    FScope.reset();
    if (FStaryTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", FStaryTmp);
}

QString Ctecka2012Test::Zapis(const QString& pNazev, const QByteArray& pObsah)
{
    const QString cesta = FSlozka.filePath(pNazev);
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(pObsah);
    return cesta;
}

std::unique_ptr<TCteckaHlaseni2012> Ctecka2012Test::Priprav(const QString& pSoubor, bool& pPripraveno, bool pNevarovat)
{
    auto c = std::make_unique<TCteckaHlaseni2012>(pSoubor, QString(), frmtPdf, pNevarovat);
    pPripraveno = c->p_Prepare();
    return c;
}

QStringList Ctecka2012Test::Zpravy() const
{
    QStringList l;
    for (const auto& c : FZpravy.calls)
        l << c.caption + QStringLiteral(": ") + c.text;
    return l;
}

QStringList Ctecka2012Test::Radky(const TClientDataSet* pTabulka, const QStringList& pPole)
{
    QStringList l;
    if (!pTabulka)
        return l;
    // Walking the rows moves the dataset's cursor, hence the const_cast; the cursor is left at the
    // end.
    auto* t = const_cast<TClientDataSet*>(pTabulka);
    for (t->First(); !t->Eof(); t->Next()) {
        QStringList hodnoty;
        for (const QString& p : pPole)
            hodnoty << t->FieldByName(p)->DisplayText();
        l << hodnoty.join(QLatin1Char('|'));
    }
    return l;
}

QString Fixture2012(const QString& pNazev)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/reader/") + pNazev;
}
