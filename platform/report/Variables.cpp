#include "platform/report/Variables.h"

TfrxVariables::Item TfrxVariables::MakeItem(const QString& name, const QString& value)
{
    Item item;
    item.name = name;
    item.value = value;
    return item;
}

int TfrxVariables::IndexOf(const QString& name) const
{
    return FIndex.value(Key(name), -1);
}

QString TfrxVariables::Get(const QString& name) const
{
    const int index = IndexOf(name);
    return index < 0 ? QString() : FItems[index].value;
}

void TfrxVariables::Set(const QString& name, const QString& expression)
{
    int index = IndexOf(name);
    if (index < 0) {
        FItems.push_back(MakeItem(name, QString()));
        FItems.back().outside = true;
        index = Count() - 1;
        FIndex.insert(Key(name), index);
    }
    Item& item = FItems[index];
    item.value = expression;
    item.compiled.reset();
    item.compileError.clear();
    item.compiledValid = false;
}

void TfrxVariables::AddCategory(const QString& name)
{
    const QString heading = name.startsWith(QLatin1Char(' ')) ? name : QLatin1Char(' ') + name;
    if (IndexOf(heading) >= 0)
        return;
    FItems.push_back(MakeItem(heading, QString()));
    FIndex.insert(Key(heading), Count() - 1);
}

void TfrxVariables::AddVariable(const QString& category, const QString& name, const QString& expression)
{
    const QString heading = category.startsWith(QLatin1Char(' ')) ? category : QLatin1Char(' ') + category;
    AddCategory(heading);
    const int existing = IndexOf(name);
    if (existing >= 0)
        FItems.erase(FItems.begin() + existing);
    int at = IndexOf(heading) + 1;
    if (existing >= 0 && existing < at)
        --at;
    // After the last variable of the category: up to the next heading.
    while (at < Count() && !IsCategory(at))
        ++at;
    FItems.insert(FItems.begin() + at, MakeItem(name, expression));
    Reindex();
}

void TfrxVariables::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    FItems.erase(FItems.begin() + index);
    Reindex();
}

void TfrxVariables::Clear()
{
    FItems.clear();
    FIndex.clear();
}

QStringList TfrxVariables::CategoriesList() const
{
    QStringList list;
    for (int i = 0; i < Count(); ++i)
        if (IsCategory(i))
            list.append(FItems[i].name);
    return list;
}

QStringList TfrxVariables::VariablesList(const QString& category) const
{
    QStringList list;
    int i = IndexOf(category.startsWith(QLatin1Char(' ')) ? category : QLatin1Char(' ') + category);
    if (i < 0)
        return list;
    for (++i; i < Count() && !IsCategory(i); ++i)
        if (!FItems[i].outside)
            list.append(FItems[i].name);
    return list;
}

QStringList TfrxVariables::AllVariableNames() const
{
    QStringList list;
    for (int i = 0; i < Count(); ++i)
        if (!IsCategory(i))
            list.append(FItems[i].name);
    return list;
}

ExprPtr TfrxVariables::Compiled(const QString& name, bool* found) const
{
    const int index = IndexOf(name);
    if (found)
        *found = index >= 0 && !IsCategory(index);
    if (index < 0 || IsCategory(index))
        return nullptr;
    const Item& item = FItems[index];
    if (!item.compiledValid) {
        item.compiledValid = true;
        if (!item.value.trimmed().isEmpty()) {
            try {
                item.compiled = ParseExpression(item.value);
            } catch (const EExpressionError& e) {
                item.compileError = e.Message();
            }
        }
    }
    if (!item.compileError.isEmpty())
        throw EExpressionError(item.compileError);
    return item.compiled;
}

void TfrxVariables::Reindex()
{
    FIndex.clear();
    for (int i = 0; i < Count(); ++i)
        FIndex.insert(Key(FItems[i].name), i);
}
