/*
 * Keeps the variables in a std::list indexed by case-folded name; each heading records the last
 * item of its block and each variable its heading, so adding after a block or erasing an item
 * fixes only a few links. Positional access uses FOrder, which Number rebuilds only after an edit
 * other than appending or removing the final item. Compiled parses a value once and caches the
 * tree or the error until Set replaces the value.
 */
#include "platform/report/Variables.h"

QString TfrxVariables::Heading(const QString& name)
{
    return name.startsWith(QLatin1Char(' ')) ? name : QLatin1Char(' ') + name;
}

TfrxVariables::Iter TfrxVariables::Find(const QString& name) const
{
    auto& self = const_cast<TfrxVariables&>(*this);
    const auto it = self.FIndex.constFind(Key(name));
    return it == self.FIndex.cend() ? self.FItems.end() : it.value();
}

void TfrxVariables::Number() const
{
    // Otherwise every item is renumbered in list order, for example after an insertion inside a
    // block.
    if (FOrderValid)
        return;
    auto& items = const_cast<std::list<Item>&>(FItems);
    FOrder.clear();
    FOrder.reserve(items.size());
    for (Iter it = items.begin(); it != items.end(); ++it) {
        it->position = static_cast<int>(FOrder.size());
        FOrder.push_back(it);
    }
    FOrderValid = true;
}

const TfrxVariables::Item& TfrxVariables::At(int index) const
{
    Number();
    return *FOrder.at(index);
}

int TfrxVariables::IndexOf(const QString& name) const
{
    const Iter it = Find(name);
    if (it == FItems.end())
        return -1;
    Number();
    return it->position;
}

QString TfrxVariables::Get(const QString& name) const
{
    const Iter it = Find(name);
    return it == FItems.end() ? QString() : it->value;
}

TfrxVariables::Iter TfrxVariables::Insert(Iter before, Item item)
{
    const bool atEnd = before == FItems.end();
    const Iter it = FItems.insert(before, std::move(item));
    // Overwrites any index entry under the same key, so callers look the name up first.
    FIndex.insert(it->key, it);
    // Only an append keeps the numbering: with three items numbered, the new one takes position 3;
    // an insertion inside the list shifts later positions.
    if (atEnd && FOrderValid) {
        it->position = static_cast<int>(FOrder.size());
        FOrder.push_back(it);
    } else {
        FOrderValid = false;
    }
    return it;
}

void TfrxVariables::Erase(Iter it)
{
    FIndex.remove(it->key);
    if (it->category) {
        // Its block joins the block before it, as the flat list reads.
        Iter previous = FItems.end();
        if (it != FItems.begin()) {
            const Iter before = std::prev(it);
            // This is the heading that the item before belongs to. In [ A, a1, B, b1, b2 ],
            // erasing B makes b1 and b2 members of A and makes b2 A's last item; when B comes
            // first, its members get end and belong to no category.
            previous = before->category ? before : before->heading;
        }
        // An empty block, whose last is the heading itself, has no members to walk.
        const bool empty = it->last == it;
        for (Iter member = std::next(it); !empty; ++member) {
            member->heading = previous;
            if (member == it->last)
                break;
        }
        if (previous != FItems.end() && !empty)
            previous->last = it->last;
        if (FLastHeading == it)
            FLastHeading = previous;
    } else if (it->heading != FItems.end() && it->heading->last == it) {
        // The item before becomes the block's last; for a first member that item is the heading,
        // which is the empty-block form.
        it->heading->last = std::prev(it);
    }
    // Removing the final item leaves the other positions unchanged; any other removal forces
    // renumbering.
    if (FOrderValid && !FOrder.empty() && FOrder.back() == it)
        FOrder.pop_back();
    else
        FOrderValid = false;
    FItems.erase(it);
}

void TfrxVariables::Set(const QString& name, const QString& expression)
{
    Iter it = Find(name);
    if (it == FItems.end()) {
        // The name is recorded only when it is first added, so a name set again is listed once.
        if (FSealed)
            FUndeclared.append(name);
        Item item;
        item.name = name;
        item.key = Key(name);
        // Outside items are linked into the last heading's block and extend its last, but
        // VariablesList skips them.
        item.outside = true;
        item.heading = FLastHeading;
        item.last = FItems.end();
        it = Insert(FItems.end(), std::move(item));
        if (FLastHeading != FItems.end())
            FLastHeading->last = it;
    }
    it->value = expression;
    // A new value drops the cached parse and error.
    it->compiled.reset();
    it->compileError.clear();
    it->compiledValid = false;
}

void TfrxVariables::AddCategory(const QString& name)
{
    const QString heading = Heading(name);
    if (Find(heading) != FItems.end())
        return;
    Item item;
    item.name = heading;
    item.key = Key(heading);
    item.category = true;
    item.heading = FItems.end();
    const Iter it = Insert(FItems.end(), std::move(item));
    it->last = it;
    FLastHeading = it;
}

void TfrxVariables::AddVariable(const QString& category, const QString& name, const QString& expression)
{
    const QString heading = Heading(category);
    AddCategory(heading);
    const Iter h = Find(heading);
    if (!h->category) {
        // A variable set under a blank-led name holds the heading's name: no category to
        // add to, so the value is set as for an undeclared name.
        Set(name, expression);
        return;
    }
    const Iter existing = Find(name);
    if (existing == h)
        return;   // a variable cannot be its own category
    // Erasing first lets Erase move h->last back when this variable ended the block, before
    // h->last is read below.
    if (existing != FItems.end())
        Erase(existing);
    // After the last item of the category's block: up to the next heading.
    Item item;
    item.name = name;
    item.key = Key(name);
    item.value = expression;
    item.heading = h;
    item.last = FItems.end();
    h->last = Insert(std::next(h->last), std::move(item));
}

void TfrxVariables::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    Number();
    Erase(FOrder[index]);
}

void TfrxVariables::Clear()
{
    FIndex.clear();
    FItems.clear();
    FOrder.clear();
    FOrderValid = true;
    FLastHeading = FItems.end();
    FSealed = false;
    FUndeclared.clear();
}

QStringList TfrxVariables::CategoriesList() const
{
    QStringList list;
    for (const Item& item : FItems)
        if (item.category)
            list.append(item.name);
    return list;
}

QStringList TfrxVariables::VariablesList(const QString& category) const
{
    QStringList list;
    const Iter h = Find(Heading(category));
    if (h == FItems.end() || !h->category)
        return list;
    for (Iter it = h; it != h->last;) {
        ++it;
        if (!it->outside)
            list.append(it->name);
    }
    return list;
}

QStringList TfrxVariables::AllVariableNames() const
{
    QStringList list;
    for (const Item& item : FItems)
        if (!item.category)
            list.append(item.name);
    return list;
}

ExprPtr TfrxVariables::Compiled(const QString& name, bool* found) const
{
    const Iter it = Find(name);
    const bool variable = it != FItems.end() && !it->category;
    if (found)
        *found = variable;
    if (!variable)
        return nullptr;
    const Item& item = *it;
    if (!item.compiledValid) {
        // The item is marked valid before parsing, so a failing parse is not retried and its
        // message is rethrown on every later call. A value that is blank after trimming leaves
        // compiled null with no error.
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
