// Report variables: one ordered list in which an entry whose name begins with a blank is a
// category heading and the entries after it belong to that category. Names are matched
// without regard to case; a value is an expression (a text value is passed quoted, as
// 'text'), and a variable without a value prints nothing.
#pragma once

#include "platform/report/Expression.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TfrxVariables
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    QString Name(int index) const { return FItems[index].name; }
    QString Value(int index) const { return FItems[index].value; }
    bool IsCategory(int index) const { return FItems[index].name.startsWith(QLatin1Char(' ')); }

    // Index of a variable or category heading, or -1.
    int IndexOf(const QString& name) const;
    bool Contains(const QString& name) const { return IndexOf(name) >= 0; }
    // The value expression of a variable; empty for an unknown one.
    QString Get(const QString& name) const;
    // Sets a variable's value expression; a name not declared is added at the end, outside
    // every category.
    void Set(const QString& name, const QString& expression);

    // A category heading, added at the end unless it exists; the leading blank is added when
    // missing.
    void AddCategory(const QString& name);
    // Adds (or moves) a variable to the end of a category, creating the category.
    void AddVariable(const QString& category, const QString& name, const QString& expression = QString());
    void Delete(int index);
    void Clear();

    QStringList CategoriesList() const;
    QStringList VariablesList(const QString& category) const;
    // Every variable, in list order, whether in a category or not.
    QStringList AllVariableNames() const;

    // The parsed value of a variable, or null when it has none; EExpressionError when its
    // value does not parse. `found` tells whether the variable exists.
    ExprPtr Compiled(const QString& name, bool* found = nullptr) const;

private:
    struct Item
    {
        QString name;
        QString value;
        bool outside = false;   // added by setting an undeclared name: in no category
        mutable ExprPtr compiled;
        mutable QString compileError;
        mutable bool compiledValid = false;
    };
    std::vector<Item> FItems;
    QHash<QString, int> FIndex;   // case-folded name -> position

    static Item MakeItem(const QString& name, const QString& value);
    static QString Key(const QString& name) { return name.toCaseFolded(); }
    void Reindex();
};
