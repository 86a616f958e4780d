// The two registries of the SOAP runtime and the census of the calls made to them.
//
// The remotable type registry holds one entry per type and registered name, in
// registration order; the invokable registry one entry per port. Registering never fails:
// a repeated registration changes nothing, and a name or option for a type that has no
// entry is ignored (and counted, so a test can insist that none happened). The registries
// take no locks: registration runs once, on the main thread, during start-up.
#pragma once

#include "platform/soap/Unit.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace Soap {

enum TObjMultiOptions { ocDefault, ocMultiRef, ocNoMultiRef };

// What one registration call counts as in the census.
struct TCensusCounts
{
    int Port = 0;
    int Classes = 0, ClassesNumbered = 0;
    int Simple = 0, SimpleNumbered = 0; // numbered: every numbered type that is not a class
    int Arrays = 0;
    int Enumerations = 0;
    int LiteralTexts = 0;
    int Items = 0, Ns = 0, ItemAndName = 0, OtherNotes = 0;
    int Options = 0;
    int Calls = 0;
    int Ignored = 0; // calls that found no entry to act on

    bool operator==(const TCensusCounts&) const = default;
};

// Counts every registration call per unit and kind. The unit is the one last begun.
class TRegistrationCensus
{
public:
    void BeginUnit(const QString& unit);
    TCensusCounts& Current() { return FCounts[FCurrent]; }
    TCensusCounts Counts(const QString& unit) const { return FCounts.value(unit); }
    QStringList Units() const { return FOrder; }
    void Clear();

private:
    QString FCurrent;
    QStringList FOrder;
    QHash<QString, TCensusCounts> FCounts;
};

struct TRemRegEntry
{
    const TTypeInfo* Type = nullptr;
    QString URI;
    QString Name;
    QString ExtName;
    bool IsScalar = false;
    TObjMultiOptions MultiRefOpt = ocDefault;
    TSerializationOptions SerializationOptions = 0;
    // Internal name (literal or member) and external text, in registration order.
    QList<QPair<QString, QString>> ExternalNames;

    QString XmlName() const { return ExtName.isEmpty() ? Name : ExtName; }
};

// Options of a member as registered in brackets: [ArrayItemName="Ico", Namespace="..."].
struct TMemberOptions
{
    QString ArrayItemName;
    QString Namespace;
    QString ExtName;
    bool IsEmpty() const { return ArrayItemName.isEmpty() && Namespace.isEmpty() && ExtName.isEmpty(); }
};
// Parses the bracketed form; a text that is not one gives empty options.
TMemberOptions ParseMemberOptions(const QString& text);

class TRemotableTypeRegistry
{
public:
    // A new registry holds the XML Schema built-in types, each under its own name.
    TRemotableTypeRegistry();

    void RegisterXSClass(const TTypeInfo* cls, const QString& uri, const QString& name,
                         const QString& extName = QString(), bool isScalar = false,
                         TObjMultiOptions multiRefOpt = ocDefault);
    void RegisterXSInfo(const TTypeInfo* info, const QString& uri, const QString& name,
                        const QString& extName = QString());
    void RegisterExternalPropName(const TTypeInfo* info, const QString& internalName,
                                  const QString& externalName);
    void RegisterSerializeOptions(const TTypeInfo* cls, TSerializationOptions options);

    const std::vector<TRemRegEntry>& Entries() const { return FEntries; }
    // The first entry of a type (the one names and options go to), or null.
    const TRemRegEntry* FindEntry(const TTypeInfo* type) const;
    // Every entry of a type, in registration order.
    QList<const TRemRegEntry*> EntriesOf(const TTypeInfo* type) const;
    // The first entry registered under a namespace and XML name, or null.
    const TRemRegEntry* FindByXmlName(const QString& uri, const QString& xmlName) const;
    // The wire text of an enumeration literal: its registered text, else the identifier.
    QString LiteralText(const TTypeInfo* enumeration, const QString& identifier) const;
    // A member's registered options, parsed.
    TMemberOptions MemberOptions(const TTypeInfo* cls, const QString& member) const;

    void SetCensus(TRegistrationCensus* census) { FCensus = census; }
    TRegistrationCensus* Census() const { return FCensus; }

    // Run-once guard of a unit's registration: true the first time for this registry.
    bool BeginUnit(const QString& unit);

private:
    void Add(const TTypeInfo* type, const QString& uri, const QString& name, const QString& extName,
             bool isScalar, TObjMultiOptions multiRefOpt);
    TCensusCounts* Count();
    TRemRegEntry* First(const TTypeInfo* type);

    std::vector<TRemRegEntry> FEntries;
    QHash<const TTypeInfo*, int> FFirst;
    QSet<QPair<const TTypeInfo*, QString>> FKeys;
    QHash<QPair<QString, QString>, int> FByXmlName;
    QSet<QString> FUnits;
    TRegistrationCensus* FCensus = nullptr;
};

struct TInvRegParam
{
    QString Name;
    QString ExternalName;
    unsigned XMLOptions = 0;
    QString Namespace; // the namespace of the parameter's element; empty: the port's
};

struct TInvRegMethod
{
    QString InternalName;
    QString ExternalName;
    QString ReturnName;
    unsigned XMLOptions = 0;
    QList<TInvRegParam> Params;
};

struct TInvRegEntry
{
    const TInterfaceInfo* Interface = nullptr;
    QString Namespace;
    QString WSDLEncoding;
    QString Documentation;
    QString ExtName;
    QString DefaultSOAPAction;
    TInvokeOptions Options = 0;
    QList<TInvRegMethod> Methods;

    const TInvRegMethod* FindMethod(const QString& name) const;
};

class TInvokableClassRegistry
{
public:
    void RegisterInterface(const TInterfaceInfo* intf, const QString& ns, const QString& wsdlEncoding,
                           const QString& doc = QString(), const QString& extName = QString());
    void RegisterDefaultSOAPAction(const TInterfaceInfo* intf, const QString& action);
    void RegisterInvokeOptions(const TInterfaceInfo* intf, TInvokeOption option);
    void RegisterMethodInfo(const TInterfaceInfo* intf, const QString& internalName,
                            const QString& externalName, const QString& returnName, unsigned xmlOptions = 0);
    void RegisterParamInfo(const TInterfaceInfo* intf, const QString& methodName, const QString& paramName,
                           const QString& externalName, unsigned xmlOptions = 0,
                           const QString& paramNamespace = QString());

    const std::vector<TInvRegEntry>& Entries() const { return FEntries; }
    const TInvRegEntry* FindEntry(const TInterfaceInfo* intf) const;

    void SetCensus(TRegistrationCensus* census) { FCensus = census; }
    TRegistrationCensus* Census() const { return FCensus; }

private:
    TInvRegEntry* Find(const TInterfaceInfo* intf);
    // Counts the call; the port's entry, or null (counted as ignored).
    TInvRegEntry* Target(const TInterfaceInfo* intf);
    TInvRegMethod* Method(TInvRegEntry& entry, const QString& name);
    TCensusCounts* Count();

    std::vector<TInvRegEntry> FEntries;
    TRegistrationCensus* FCensus = nullptr;
};

// The process-wide registries and their census, made on first use and kept until exit.
TRemotableTypeRegistry& RemClassRegistry();
TInvokableClassRegistry& InvRegistry();
TRegistrationCensus& ProcessCensus();

} // namespace Soap
