// Report variables: one ordered list in which an entry whose name begins with a blank is a
// category heading and the entries after it belong to that category. Names are matched
// without regard to case; a value is an expression (a text value is passed quoted, as
// 'text'), and a variable without a value prints nothing.
#pragma once

#include "platform/report/Expression.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <list>
#include <vector>

class TfrxVariables
{
public:
    TfrxVariables() = default;
    TfrxVariables(const TfrxVariables&) = delete;
    TfrxVariables& operator=(const TfrxVariables&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    QString Name(int index) const { return At(index).name; }
    QString Value(int index) const { return At(index).value; }
    bool IsCategory(int index) const { return At(index).category; }

    // Index of a variable or category heading, or -1.
    int IndexOf(const QString& name) const;
    bool Contains(const QString& name) const { return Find(name) != FItems.end(); }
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
    // Empties the list and ends the declarations' seal.
    void Clear();

    // Ends the declarations: from now on a name set without having been declared is
    // recorded, once, in Undeclared (a misspelt name prints nothing and fails nothing).
    void SealDeclarations() { FSealed = true; }
    const QStringList& Undeclared() const { return FUndeclared; }

    QStringList CategoriesList() const;
    QStringList VariablesList(const QString& category) const;
    // Every variable, in list order, whether in a category or not.
    QStringList AllVariableNames() const;

    // The parsed value of a variable, or null when it has none; EExpressionError when its
    // value does not parse. `found` tells whether the variable exists.
    ExprPtr Compiled(const QString& name, bool* found = nullptr) const;

private:
    struct Item;
    using Iter = std::list<Item>::iterator;
    using ConstIter = std::list<Item>::const_iterator;

    struct Item
    {
        QString name;
        QString key;            // case-folded name, the index's key
        QString value;
        bool category = false;
        bool outside = false;   // added by setting an undeclared name: in no category
        // A variable's category heading (end when before every heading); a heading's last
        // item of its block (the heading itself when the block is empty).
        Iter heading;
        Iter last;
        mutable int position = -1;
        mutable ExprPtr compiled;
        mutable QString compileError;
        mutable bool compiledValid = false;
    };

    // The list keeps its iterators across insertions and erasures, so the index and the
    // category links stay valid and adding, moving, setting and deleting a variable take
    // constant time. Positions are numbered lazily: appending keeps them, anything else
    // renumbers on the next positional access.
    std::list<Item> FItems;
    QHash<QString, Iter> FIndex;   // case-folded name -> item
    Iter FLastHeading = FItems.end();
    mutable std::vector<Iter> FOrder;
    mutable bool FOrderValid = true;
    bool FSealed = false;
    QStringList FUndeclared;

    static QString Key(const QString& name) { return name.toCaseFolded(); }
    static QString Heading(const QString& name);
    Iter Find(const QString& name) const;
    const Item& At(int index) const;
    void Number() const;
    Iter Insert(Iter before, Item item);
    void Erase(Iter it);
};
