/*
 * Installs Qt's qtbase translation for a language on the running application, keeping each loaded
 * translator as a named child of the application so that a repeated call finds it and returns true
 * at once.
 */
#include "platform/ui/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

bool InstallToolkitTranslation(const QString& language)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    const QString name = QStringLiteral("qtbase_") + language;
    // One translator per language and application, owned by the application.
    if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // Deleting the translator keeps a failed load out of the name lookup above, which would
        // otherwise report success on the next call.
        delete translator;
        return false;
    }
    return true;
}
