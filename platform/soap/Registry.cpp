/*
 * Implements the remotable type registry, the port registry and the census they report to.
 * Remotable entries sit in a vector in registration order and are found through hashes of vector
 * indexes: the first entry of each type, which receives external names and options, and the first
 * entry of each namespace and XML name. Port entries are searched linearly, and methods and
 * parameters are created by the calls that name them. Each registration call counts itself against
 * the census unit last begun, then acts or is ignored.
 */
#include "Registry.h"

#include <QRegularExpression>

namespace Soap {

void TRegistrationCensus::BeginUnit(const QString& unit)
{
    FCurrent = unit;
    // A unit begun again becomes current without resetting its counts or repeating it in the
    // order.
    if (!FCounts.contains(unit)) {
        FCounts.insert(unit, TCensusCounts());
        FOrder.append(unit);
    }
}

void TRegistrationCensus::Clear()
{
    FCurrent.clear();
    FOrder.clear();
    FCounts.clear();
}

TMemberOptions ParseMemberOptions(const QString& text)
{
    TMemberOptions options;
    // Only bracketed text is parsed: [ArrayItemName="Ico"] sets ArrayItemName to Ico, while the
    // bare text Ico gives empty options.
    if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']')))
        return options;
    // Each key="value" pair is matched anywhere inside the brackets. A value cannot hold a double
    // quote, unknown keys are skipped, and a repeated key keeps its last value.
    static const QRegularExpression pair(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString key = m.captured(1);
        if (key == QLatin1String("ArrayItemName"))
            options.ArrayItemName = m.captured(2);
        else if (key == QLatin1String("Namespace"))
            options.Namespace = m.captured(2);
        else if (key == QLatin1String("ExtName"))
            options.ExtName = m.captured(2);
    }
    return options;
}

TRemotableTypeRegistry::TRemotableTypeRegistry()
{
    // The built-ins go straight to Add, so no census counts them, and they take the first indexes.
    for (int i = 0; i < Xs::Count; ++i)
        Add(Xs::All[i], QLatin1String(Xs::Namespace), QLatin1String(Xs::All[i]->Name), QString(), true, ocDefault);
}

TCensusCounts* TRemotableTypeRegistry::Count()
{
    if (!FCensus)
        return nullptr;
    TCensusCounts& counts = FCensus->Current();
    // Calls grows for every counted call, including ignored ones.
    ++counts.Calls;
    return &counts;
}

void TRemotableTypeRegistry::Add(const TTypeInfo* type, const QString& uri, const QString& name,
                                 const QString& extName, bool isScalar, TObjMultiOptions multiRefOpt)
{
    const QPair<const TTypeInfo*, QString> key(type, name);
    // The key is the type with its name: the same type under a second name becomes a second entry,
    // while the same pair again changes nothing.
    if (FKeys.contains(key))
        return;
    FKeys.insert(key);
    TRemRegEntry entry;
    entry.Type = type;
    entry.URI = uri;
    entry.Name = name;
    entry.ExtName = extName;
    entry.IsScalar = isScalar;
    entry.MultiRefOpt = multiRefOpt;
    // Entries are referred to by index because push_back may move the vector's elements; a pointer
    // taken from the registry is valid only until the next entry is added.
    const int index = int(FEntries.size());
    const QPair<QString, QString> xmlKey(uri, entry.XmlName());
    // The first entry under a namespace and XML name keeps the slot; the XML name is ExtName when
    // given, else Name.
    if (!FByXmlName.contains(xmlKey))
        FByXmlName.insert(xmlKey, index);
    FFirst.insert(type, FFirst.value(type, index));
    FEntries.push_back(std::move(entry));
}

void TRemotableTypeRegistry::RegisterXSClass(const TTypeInfo* cls, const QString& uri, const QString& name,
                                             const QString& extName, bool isScalar, TObjMultiOptions multiRefOpt)
{
    // The call is counted before Add, so a repeated registration is counted although it adds
    // nothing.
    if (TCensusCounts* counts = Count()) {
        ++counts->Classes;
        counts->ClassesNumbered += extName.isEmpty() ? 0 : 1;
    }
    Add(cls, uri, name, extName, isScalar, multiRefOpt);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TTypeInfo* info, const QString& uri, const QString& name,
                                            const QString& extName)
{
    // Each call adds one to its kind, and with an external name one to a numbered tally: an array
    // with an external name adds 1 to Arrays and 1 to SimpleNumbered.
    if (TCensusCounts* counts = Count()) {
        switch (info->Kind) {
        case TTypeKind::Enumeration: ++counts->Enumerations; break;
        case TTypeKind::Array: ++counts->Arrays; break;
        case TTypeKind::Class: ++counts->Classes; break;
        case TTypeKind::Simple: ++counts->Simple; break;
        }
        // The census counts every numbered type that is not a class with the simple types,
        // numbered arrays included.
        if (!extName.isEmpty())
            ++(info->Kind == TTypeKind::Class ? counts->ClassesNumbered : counts->SimpleNumbered);
    }
    Add(info, uri, name, extName, false, ocDefault);
}

TRemRegEntry* TRemotableTypeRegistry::First(const TTypeInfo* type)
{
    const auto it = FFirst.constFind(type);
    return it == FFirst.constEnd() ? nullptr : &FEntries[*it];
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TTypeInfo* info, const QString& internalName,
                                                      const QString& externalName)
{
    // Names attach to the type's first entry only; with no entry the call counts as ignored and
    // the name is dropped.
    TRemRegEntry* entry = First(info);
    if (TCensusCounts* counts = Count()) {
        if (!entry) {
            ++counts->Ignored;
        } else if (externalName.startsWith(QLatin1Char('['))) {
            const TMemberOptions options = ParseMemberOptions(externalName);
            if (!options.ArrayItemName.isEmpty() && !options.ExtName.isEmpty())
                ++counts->ItemAndName;
            else if (!options.ArrayItemName.isEmpty())
                ++counts->Items;
            else if (!options.Namespace.isEmpty())
                ++counts->Ns;
            else
                ++counts->OtherNotes;
        } else {
            ++counts->LiteralTexts;
        }
    }
    if (entry)
        entry->ExternalNames.append({internalName, externalName});
}

void TRemotableTypeRegistry::RegisterSerializeOptions(const TTypeInfo* cls, TSerializationOptions options)
{
    TRemRegEntry* entry = First(cls);
    if (TCensusCounts* counts = Count()) {
        if (entry)
            ++counts->Options;
        else
            ++counts->Ignored;
    }
    if (entry)
        entry->SerializationOptions = options;
}

const TRemRegEntry* TRemotableTypeRegistry::FindEntry(const TTypeInfo* type) const
{
    const auto it = FFirst.constFind(type);
    return it == FFirst.constEnd() ? nullptr : &FEntries[*it];
}

QList<const TRemRegEntry*> TRemotableTypeRegistry::EntriesOf(const TTypeInfo* type) const
{
    QList<const TRemRegEntry*> found;
    for (const TRemRegEntry& entry : FEntries) {
        if (entry.Type == type)
            found.append(&entry);
    }
    return found;
}

const TRemRegEntry* TRemotableTypeRegistry::FindByXmlName(const QString& uri, const QString& xmlName) const
{
    const auto it = FByXmlName.constFind({uri, xmlName});
    return it == FByXmlName.constEnd() ? nullptr : &FEntries[*it];
}

QString TRemotableTypeRegistry::LiteralText(const TTypeInfo* enumeration, const QString& identifier) const
{
    if (const TRemRegEntry* entry = FindEntry(enumeration)) {
        for (const auto& name : entry->ExternalNames) {
            // Compared case-sensitively; an identifier with no registered text is its own wire
            // text.
            if (name.first == identifier)
                return name.second;
        }
    }
    return identifier;
}

TMemberOptions TRemotableTypeRegistry::MemberOptions(const TTypeInfo* cls, const QString& member) const
{
    // Walks from the class up its Base chain, consulting only each type's first entry; the first
    // type with the member wins, so a derived registration hides a base one.
    for (const TTypeInfo* type = cls; type; type = type->Base) {
        if (const TRemRegEntry* entry = FindEntry(type)) {
            for (const auto& name : entry->ExternalNames) {
                if (name.first == member)
                    return ParseMemberOptions(name.second);
            }
        }
    }
    return TMemberOptions();
}

bool TRemotableTypeRegistry::BeginUnit(const QString& unit)
{
    // This is separate from the census's BeginUnit: this one guards registration, while that one
    // only selects where counts go.
    if (FUnits.contains(unit))
        return false;
    FUnits.insert(unit);
    return true;
}

const TInvRegMethod* TInvRegEntry::FindMethod(const QString& name) const
{
    for (const TInvRegMethod& method : Methods) {
        if (method.InternalName.compare(name, Qt::CaseInsensitive) == 0)
            return &method;
    }
    return nullptr;
}

TCensusCounts* TInvokableClassRegistry::Count()
{
    if (!FCensus)
        return nullptr;
    TCensusCounts& counts = FCensus->Current();
    ++counts.Calls;
    // Every port call counts as Port, including RegisterInterface and calls that find no entry.
    ++counts.Port;
    return &counts;
}

TInvRegEntry* TInvokableClassRegistry::Target(const TInterfaceInfo* intf)
{
    TCensusCounts* counts = Count();
    TInvRegEntry* entry = Find(intf);
    if (!entry && counts)
        ++counts->Ignored;
    return entry;
}

TInvRegEntry* TInvokableClassRegistry::Find(const TInterfaceInfo* intf)
{
    // The returned pointer lasts only until RegisterInterface adds an entry.
    for (TInvRegEntry& entry : FEntries) {
        if (entry.Interface == intf)
            return &entry;
    }
    return nullptr;
}

const TInvRegEntry* TInvokableClassRegistry::FindEntry(const TInterfaceInfo* intf) const
{
    return const_cast<TInvokableClassRegistry*>(this)->Find(intf);
}

TInvRegMethod* TInvokableClassRegistry::Method(TInvRegEntry& entry, const QString& name)
{
    // A method is created on first mention, so parameter info may come before, or without, method
    // info.
    for (TInvRegMethod& method : entry.Methods) {
        if (method.InternalName.compare(name, Qt::CaseInsensitive) == 0)
            return &method;
    }
    TInvRegMethod method;
    method.InternalName = name;
    entry.Methods.append(method);
    return &entry.Methods.last();
}

void TInvokableClassRegistry::RegisterInterface(const TInterfaceInfo* intf, const QString& ns,
                                                const QString& wsdlEncoding, const QString& doc,
                                                const QString& extName)
{
    Count();
    // Counted above even when the port already exists; the first registration keeps its namespace,
    // encoding and documentation.
    if (Find(intf))
        return;
    TInvRegEntry entry;
    entry.Interface = intf;
    entry.Namespace = ns;
    entry.WSDLEncoding = wsdlEncoding;
    entry.Documentation = doc;
    entry.ExtName = extName;
    if (!ns.isEmpty())
        entry.Options |= ioHasNamespace;
    FEntries.push_back(std::move(entry));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const TInterfaceInfo* intf, const QString& action)
{
    TInvRegEntry* entry = Target(intf);
    if (!entry)
        return;
    entry->DefaultSOAPAction = action;
    entry->Options |= ioHasDefaultSOAPAction;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const TInterfaceInfo* intf, TInvokeOption option)
{
    TInvRegEntry* entry = Target(intf);
    if (!entry)
        return;
    // Options accumulate by bitwise or; none is ever cleared.
    entry->Options |= option;
}

void TInvokableClassRegistry::RegisterMethodInfo(const TInterfaceInfo* intf, const QString& internalName,
                                                 const QString& externalName, const QString& returnName,
                                                 unsigned xmlOptions)
{
    TInvRegEntry* entry = Target(intf);
    if (!entry)
        return;
    TInvRegMethod* method = Method(*entry, internalName);
    method->ExternalName = externalName;
    method->ReturnName = returnName;
    // A second call for the same method replaces all three values.
    method->XMLOptions = xmlOptions;
}

void TInvokableClassRegistry::RegisterParamInfo(const TInterfaceInfo* intf, const QString& methodName,
                                                const QString& paramName, const QString& externalName,
                                                unsigned xmlOptions, const QString& paramNamespace)
{
    TInvRegEntry* entry = Target(intf);
    if (!entry)
        return;
    TInvRegMethod* method = Method(*entry, methodName);
    for (TInvRegParam& param : method->Params) {
        // A parameter registered again, matched without regard to case, is updated in place and
        // keeps its position; a new one is appended, so parameters keep the order of their first
        // registration.
        if (param.Name.compare(paramName, Qt::CaseInsensitive) == 0) {
            param.ExternalName = externalName;
            param.XMLOptions = xmlOptions;
            param.Namespace = paramNamespace;
            return;
        }
    }
    method->Params.append({paramName, externalName, xmlOptions, paramNamespace});
}

TRegistrationCensus& ProcessCensus()
{
    static TRegistrationCensus census;
    return census;
}

TRemotableTypeRegistry& RemClassRegistry()
{
    // The census is attached before any caller receives the registry, so its first registration is
    // already counted; both registries report to this one census.
    static TRemotableTypeRegistry registry = [] {
        TRemotableTypeRegistry made;
        made.SetCensus(&ProcessCensus());
        return made;
    }();
    return registry;
}

TInvokableClassRegistry& InvRegistry()
{
    static TInvokableClassRegistry registry = [] {
        TInvokableClassRegistry made;
        made.SetCensus(&ProcessCensus());
        return made;
    }();
    return registry;
}

} // namespace Soap
