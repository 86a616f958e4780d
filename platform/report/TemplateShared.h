// Shared parts of report templates: style sheets (<stylesheet>: styles and lists) and page
// fragments (<fragment>: objects with parameters), kept in folders of their own and named by
// templates with a path relative to the template's own folder (docs/templates.md). The
// loader reads them where a template names them; the check below checks a whole folder of
// them on its own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>

// The file that a template (or a shared file) read from `source` names with `relative`.
// Throws EReportError when the name is empty or not relative (templates stay movable).
QString ResolveSharedTemplate(const QString& source, const QString& relative);

// The text of a shared file; EReportError when it cannot be read or is far too big.
QByteArray ReadSharedTemplate(const QString& path);

// An item of a list of a template or a style sheet: its key, its label and the element of a
// report file that it stands for ("path", for the code that fills what the list lays out).
struct TTemplateListItem
{
    QString key;
    QString label;
    QString path;
};

// The items of the list pName (<list name=...>) of a template or style sheet, in order, so
// that code reads the keys the template lays out from the same table; EReportError when the
// file cannot be read or has no such list.
QList<TTemplateListItem> ReadTemplateList(const QString& path, const QString& pName);

// Checks a folder of shared files: every file is a style sheet, a fragment or a whole
// template that modules name from their module.xml; a style sheet loads; a fragment loads
// with the folder's style sheets, its parameters set to their defaults (or "1"); every
// parameter it declares is used; a template loads and passes the template check. One
// sentence per problem.
QStringList CheckSharedTemplates(const QString& folder);
