/*
 * Locates, reads and checks the shared files that report templates name. ResolveSharedTemplate
 * turns a relative name into a path beside the naming file, ReadSharedTemplate reads it with a
 * size cap, and ReadTemplateList scans it for one named list. CheckSharedTemplates sorts a
 * folder's XML files by root element with Peek, then loads each one through a throwaway
 * TfrxReport. Style sheets load first, fragments then load with the sheets that passed, and whole
 * templates also go through CheckReportTemplate. Every failure is gathered as a sentence in the
 * result instead of stopping the check.
 */
#include "platform/report/TemplateShared.h"

#include "platform/report/Report.h"
#include "platform/report/TemplateCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

QString ResolveSharedTemplate(const QString& source, const QString& relative)
{
    // Blank names, absolute names and names starting with ':' (Qt resource paths) are refused;
    // cleanPath folds "..", so source "T/a.xml" with "../S/b.xml" gives "T/../S/b.xml", which
    // becomes "S/b.xml".
    if (relative.trimmed().isEmpty() || QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1Char(':')))
        throw EReportError(QStringLiteral("sdílený soubor \"%1\" musí být zadán cestou vůči složce šablony").arg(relative));
    return QDir::cleanPath(QFileInfo(source).path() + QLatin1Char('/') + relative);
}

QByteArray ReadSharedTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("sdílený soubor %1 nelze otevřít: %2").arg(path, file.errorString()));
    // The size check is made before readAll, so a file over 16 MiB is never read into memory.
    if (file.size() > 16 * 1024 * 1024)
        throw EReportError(QStringLiteral("sdílený soubor %1 je příliš velký").arg(path));
    return file.readAll();
}

QList<TTemplateListItem> ReadTemplateList(const QString& path, const QString& pName)
{
    QXmlStreamReader xml(ReadSharedTemplate(path));
    // Only the first <list> whose name attribute equals pName is used; a later list with the same
    // name is never reached.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("list")
            || xml.attributes().value(QLatin1String("name")) != pName)
            continue;
        QList<TTemplateListItem> items;
        QString words;
        // readElementText consumes each child up to its own end tag, so the first EndElement this
        // loop sees belongs to the list itself and ends it.
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::Characters) {
                words += xml.text();
            } else if (token == QXmlStreamReader::StartElement) {
                const QXmlStreamAttributes a = xml.attributes();
                TTemplateListItem item{a.value(QLatin1String("key")).toString(), a.value(QLatin1String("label")).toString(),
                                       a.value(QLatin1String("path")).toString()};
                // The child's text, with runs of whitespace collapsed, overrides the label
                // attribute, and the key is the last fallback; for example, <i key="a"> Alpha
                // beta </i> gives the label "Alpha beta".
                const QString content = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                if (!content.isEmpty())
                    item.label = content;
                if (item.label.isEmpty())
                    item.label = item.key;
                items.append(item);
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        // Bare words in the list's own text are appended after all child items, each word serving
        // as both key and label with no path; for example, "a b" gives the items a/a and b/b.
        for (const QString& word : words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            items.append(TTemplateListItem{word, word, QString()});
        return items;
    }
    // This is also reached when a parse error stops the scan before the list is found, in which
    // case the parser's message is appended.
    throw EReportError(QStringLiteral("%1: seznam \"%2\" nenalezen%3")
                           .arg(path, pName, xml.hasError() ? QStringLiteral(" (%1)").arg(xml.errorString()) : QString()));
}

namespace {

struct SharedFile
{
    QString root;                                  // "stylesheet", "fragment" or what else it is
    QList<std::pair<QString, QString>> params;     // a fragment's parameters and defaults
    bool pages = false;                            // a fragment of whole pages
};

// Reads only the root name and, for a fragment, its leading <param> children, stopping at the
// first other child; pages is set only when that child is <page>. Text with no start element
// yields an empty root, which the folder check reports as an unknown kind of file.
SharedFile Peek(const QByteArray& text)
{
    SharedFile shared;
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement())
        return shared;
    shared.root = xml.name().toString();
    while (shared.root == QLatin1String("fragment") && xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("param")) {
            shared.pages = xml.name() == QLatin1String("page");
            break;
        }
        shared.params.append({xml.attributes().value(QStringLiteral("name")).toString(),
                              xml.attributes().value(QStringLiteral("default")).toString()});
        xml.skipCurrentElement();
    }
    return shared;
}

// Escapes a value for use inside the double-quoted attributes of the generated scratch text.
QString Attribute(const QString& value)
{
    return value.toHtmlEscaped();
}

} // namespace

QStringList CheckSharedTemplates(const QString& folder)
{
    const QDir dir(folder);
    QStringList problems;
    QStringList sheets;
    QList<std::pair<QString, SharedFile>> fragments;
    QStringList reports;
    // Only *.xml regular files directly in the folder are checked; an unreadable file is recorded
    // and skipped.
    for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        SharedFile shared;
        try {
            shared = Peek(ReadSharedTemplate(dir.filePath(file)));
        } catch (const EReportError& e) {
            problems.append(e.Message());
            continue;
        }
        if (shared.root == QLatin1String("stylesheet"))
            sheets.append(file);
        else if (shared.root == QLatin1String("fragment"))
            fragments.append({file, shared});
        else if (shared.root == QLatin1String("report"))
            reports.append(file);
        else
            problems.append(QStringLiteral("%1: soubor není list stylů (<stylesheet>), fragment (<fragment>) ani šablona (<report>)").arg(file));
    }
    // Each file is loaded into a scratch template that stands in the folder, so that its
    // relative names resolve as they do for the templates that use it.
    auto load = [&](const QString& file, const QString& body) {
        // The lambda returns whether loading succeeded, so the sheet loop can keep only the sheets
        // that load.
        TfrxReport report(QStringLiteral("kontrola"));
        try {
            report.LoadFromText(body.toUtf8(), dir.filePath(QStringLiteral("(kontrola %1)").arg(file)));
            return true;
        } catch (const EReportError& e) {
            problems.append(e.Message());
            return false;
        }
    };
    // Fragments are loaded with the folder's sheets that load: they use their styles.
    QString goodSheets;
    for (const QString& sheet : sheets) {
        // Each sheet is first loaded on its own, and only sheets that load join goodSheets, so a
        // broken sheet is reported once and not again with every fragment.
        const QString use = QStringLiteral("<stylesheet src=\"%1\"/>").arg(Attribute(sheet));
        if (load(sheet, QStringLiteral("<report>%1</report>").arg(use)))
            goodSheets += use;
    }
    for (const auto& [file, shared] : fragments) {
        QString args;
        for (const auto& [name, fallback] : shared.params)
            args += QStringLiteral(" %1=\"%2\"").arg(name, Attribute(fallback.isEmpty() ? QStringLiteral("1") : fallback));
        const QString use = QStringLiteral("<use fragment=\"%1\"%2/>").arg(Attribute(file), args);
        // A fragment of whole pages goes directly under <report>; any other fragment is wrapped in
        // a page so that its objects have somewhere to stand.
        load(file, QStringLiteral("<report>%1%2</report>")
                       .arg(goodSheets, shared.pages ? use : QStringLiteral("<page name=\"Kontrola\">%1</page>").arg(use)));
        const QString text = QString::fromUtf8(ReadSharedTemplate(dir.filePath(file)));
        for (const auto& param : shared.params) {
            // A parameter counts as used when {name}, {name.label} or {name#} appears anywhere in
            // the raw file text; the name is escaped so that regex characters in it match
            // literally.
            const QRegularExpression use(QStringLiteral("\\{%1(\\.label|#)?\\}").arg(QRegularExpression::escape(param.first)));
            if (!use.match(text).hasMatch())
                problems.append(QStringLiteral("%1: parametr \"%2\" se ve fragmentu nepoužívá").arg(file, param.first));
        }
    }
    // A whole template that several modules name ("../Sdilene/name.xml"): checked here on its
    // own, and with each module that names it against the module's components.
    for (const QString& file : reports) {
        TfrxReport report(QStringLiteral("kontrola"));
        try {
            report.LoadFromFile(dir.filePath(file));
        } catch (const EReportError& e) {
            problems.append(e.Message());
            continue;
        }
        // Only templates that load reach CheckReportTemplate, and each of its findings is prefixed
        // with the file name.
        for (const QString& problem : CheckReportTemplate(report))
            problems.append(QStringLiteral("%1: %2").arg(file, problem));
    }
    return problems;
}
