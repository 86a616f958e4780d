/*
 * Provides the process-wide file dialog service: a fallback that needs no display, the QFileDialog
 * implementation and a scripted recorder. FileDialogService returns whatever SetFileDialogService
 * last installed, or the standard-error fallback while nothing is installed. The setter returns
 * the previous pointer so that a scope can put it back. Classic "label|masks" filters go through
 * ToQtFileFilter before a Qt dialog sees them, while the recorder keeps them as given.
 */
#include "FileDialogService.h"

#include <QFileDialog>
#include <QStringList>
#include <cstdio>

namespace {

// Used without a display: nobody could answer a dialog, so it is reported and cancelled.
class StandardErrorFileDialogService : public IFileDialogService
{
public:
    QString GetOpenFileName(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        return Report(caption);
    }
    QString GetSaveFileName(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        return Report(caption);
    }
    QString GetExistingDirectory(QWidget*, const QString& caption, const QString&) override
    {
        return Report(caption);
    }

private:
    // Writes one UTF-8 line to standard error and flushes so that it appears at once. The empty
    // result reads as a cancel to every caller.
    static QString Report(const QString& caption)
    {
        const QByteArray line =
            (QStringLiteral("Dialog \"%1\" nelze bez displeje zobrazit, volba zrušena.\n").arg(caption)).toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        return QString();
    }
};

// The fallback lives for the whole program; g_service is only borrowed.
StandardErrorFileDialogService g_standardError;
IFileDialogService* g_service = nullptr;

} // namespace

IFileDialogService& FileDialogService()
{
    // A null pointer selects the fallback.
    return g_service ? *g_service : g_standardError;
}

IFileDialogService* SetFileDialogService(IFileDialogService* service)
{
    IFileDialogService* previous = g_service;
    g_service = service;
    return previous;
}

// Pairs the parts as label and masks. "A|*.a;*.b|B" splits into [A, *.a;*.b, B], and the lone
// trailing label is dropped, giving "A (*.a *.b)". An empty input has no pair and gives an empty
// filter.
QString ToQtFileFilter(const QString& classicFilter)
{
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // SkipEmptyParts drops doubled or trailing semicolons, so "*.xml;" gives one mask.
        QStringList masks = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& mask : masks) {
            mask = mask.trimmed();
            if (mask == QStringLiteral("*.*"))
                mask = QStringLiteral("*"); // files without an extension count too
        }
        entries << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), masks.join(QLatin1Char(' ')));
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtFileDialogService::GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                             const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, ToQtFileFilter(filter));
}

QString QtFileDialogService::GetSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                             const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, fileName, ToQtFileFilter(filter));
}

QString QtFileDialogService::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

// Records the request before answering, so cancelled requests appear in calls too; answers are
// taken from the front in order.
QString RecordingFileDialogService::Answer(Kind kind, const QString& caption, const QString& path,
                                           const QString& filter)
{
    calls.push_back({kind, caption, path, filter});
    if (answers.empty())
        return QString();
    QString answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

QString RecordingFileDialogService::GetOpenFileName(QWidget*, const QString& caption, const QString& folder,
                                                    const QString& filter)
{
    return Answer(Kind::Open, caption, folder, filter);
}

QString RecordingFileDialogService::GetSaveFileName(QWidget*, const QString& caption, const QString& fileName,
                                                    const QString& filter)
{
    return Answer(Kind::Save, caption, fileName, filter);
}

QString RecordingFileDialogService::GetExistingDirectory(QWidget*, const QString& caption, const QString& folder)
{
    // Folder requests carry no filter and are recorded with an empty one.
    return Answer(Kind::Folder, caption, folder, QString());
}
