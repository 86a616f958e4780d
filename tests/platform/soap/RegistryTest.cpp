/*
 * Checks the two SOAP registries and the census that counts the calls made to them. The type
 * registry starts with the built-in schema types, then takes classes, enumerations and simple
 * types under XML names, plus external literal names, serialization options and bracketed member
 * notes. The port registry records interfaces, default actions, invoke options, methods and
 * parameters, and merges repeated calls. Both registries in a Fixture report to one census, and
 * the unit is opened in the constructor so every count lands under "test". RegisterUnit replays a
 * table of rows and applies it once per pair of registries.
 */
#include "platform/soap/Registry.h"
#include "platform/soap/Unit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Soap;

namespace {

// An empty remotable class, used only as the product of the Make factory in the type infos below.
class TPlain : public TRemotable {};

// Plain and Other differ only in their name. The registry tells them apart by the address of their
// TTypeInfo, which is what EntriesOf and FindEntry are given.
const TTypeInfo Plain = {TTypeKind::Class, TScalarKind::None, "Plain", nullptr, &Make<TPlain>, nullptr, 0, nullptr, 0, nullptr};
const TTypeInfo Other = {TTypeKind::Class, TScalarKind::None, "Other", nullptr, &Make<TPlain>, nullptr, 0, nullptr, 0, nullptr};
// The literal count of 2 in Colour must match this array's length.
const char* const ColourLiterals[] = {"RED", "DARK_BLUE"};
const TTypeInfo Colour = {TTypeKind::Enumeration, TScalarKind::None, "Colour", nullptr, nullptr, nullptr, 0, ColourLiterals, 2, nullptr};
// Two interfaces with distinct ids. Unregistered never gets a RegisterInterface call, so every
// later call made for it has no entry to land on.
const TInterfaceInfo Port = {"PortType", "{00000000-0000-0000-0000-000000000001}", nullptr, 0};
const TInterfaceInfo Unregistered = {"Unregistered", "{00000000-0000-0000-0000-000000000002}", nullptr, 0};

const QString Ns = QStringLiteral("urn:test:Typy:v1");

// Wires both registries to one census. The census must be set before any registration call, or
// that call would not be counted.
struct Fixture
{
    TRegistrationCensus census;
    TRemotableTypeRegistry types;
    TInvokableClassRegistry ports;
    Fixture()
    {
        types.SetCensus(&census);
        ports.SetCensus(&census);
        // Opens the unit whose name Counts() reads back, so calls made in a case are counted under
        // "test".
        census.BeginUnit(QStringLiteral("test"));
    }
    // Entries beyond the built-in ones. For example, two RegisterXSClass calls under different
    // names give Xs::Count + 2 entries, so Added() is 2.
    int Added() const { return int(types.Entries().size()) - Xs::Count; }
    TCensusCounts Counts() const { return census.Counts(QStringLiteral("test")); }
};

} // namespace

// A registry built without any calls already lists every Xs::All type, in that order and under the
// schema namespace, before anything registered later.
TEST(SoapTypeRegistry, ANewRegistryHoldsTheBuiltInTypesFirst)
{
    TRemotableTypeRegistry types;
    ASSERT_EQ(int(types.Entries().size()), Xs::Count);
    for (int i = 0; i < Xs::Count; ++i) {
        EXPECT_EQ(types.Entries()[i].Type, Xs::All[i]);
        EXPECT_EQ(types.Entries()[i].URI, QLatin1String(Xs::Namespace));
        EXPECT_EQ(types.Entries()[i].Name, QLatin1String(Xs::All[i]->Name));
    }
    EXPECT_EQ(types.FindByXmlName(QLatin1String(Xs::Namespace), QStringLiteral("base64Binary"))->Type, &Xs::Base64Binary);
}

// The effects the start-up code relies on, each as a sequence of calls and what it leaves.
TEST(SoapTypeRegistry, EffectsOfRegistrationCalls)
{
    // added is the number of entries expected beyond the built-in ones. check runs on the same
    // fixture once the calls are done.
    struct Case {
        const char* what;
        std::function<void(Fixture&)> calls;
        int added;
        std::function<void(const Fixture&)> check;
    };
    const Case cases[] = {
        {"a repeat changes nothing",
         [](Fixture& f) { f.types.RegisterXSClass(&Plain, Ns, "Plain"); f.types.RegisterXSClass(&Plain, Ns, "Plain"); },
         1, [](const Fixture& f) { EXPECT_EQ(f.Counts().Classes, 2); }},
        {"a second name adds an entry and the first stays first",
         [](Fixture& f) { f.types.RegisterXSClass(&Plain, Ns, "Plain"); f.types.RegisterXSClass(&Plain, Ns, "Plain2", "Plain"); },
         2, [](const Fixture& f) {
             // FindEntry returns the entry registered first, even after the type gets a second one
             // under Plain2.
             EXPECT_EQ(f.types.FindEntry(&Plain)->Name, "Plain");
             EXPECT_EQ(f.types.EntriesOf(&Plain).size(), 2);
             EXPECT_EQ(f.Counts().ClassesNumbered, 1);
         }},
        {"one XML name for two classes: both entries, the first found by name",
         [](Fixture& f) { f.types.RegisterXSClass(&Plain, Ns, "Plain"); f.types.RegisterXSClass(&Other, Ns, "Other", "Plain"); },
         2, [](const Fixture& f) { EXPECT_EQ(f.types.FindByXmlName(Ns, "Plain")->Type, &Plain); }},
        {"names and options of a type without an entry are ignored and counted",
         [](Fixture& f) { f.types.RegisterExternalPropName(&Colour, "RED", "Red"); f.types.RegisterSerializeOptions(&Plain, xoLiteralParam); },
         0, [](const Fixture& f) {
             // Neither type has an entry, so both calls are counted as ignored. LiteralText then
             // falls back to the literal as written.
             EXPECT_EQ(f.Counts().Ignored, 2);
             EXPECT_EQ(f.Counts().Calls, 2);
             EXPECT_EQ(f.types.LiteralText(&Colour, "RED"), "RED");
         }},
        {"names and options go to the type's first entry",
         [](Fixture& f) {
             f.types.RegisterXSInfo(&Colour, Ns, "Colour");
             f.types.RegisterXSInfo(&Colour, Ns, "Colour2", "Colour");
             f.types.RegisterExternalPropName(&Colour, "DARK_BLUE", "DARK BLUE ");
             f.types.RegisterXSClass(&Plain, Ns, "Plain");
             f.types.RegisterXSClass(&Plain, Ns, "Plain2");
             f.types.RegisterSerializeOptions(&Plain, xoLiteralParam);
         },
         4, [](const Fixture& f) {
             const auto colours = f.types.EntriesOf(&Colour);
             // The external name is attached only to Colour's first entry; the entry added under
             // Colour2 has none.
             EXPECT_EQ(colours[0]->ExternalNames.size(), 1);
             EXPECT_TRUE(colours[1]->ExternalNames.isEmpty());
             // The registered text is kept exactly, trailing blank included. RED has no external
             // name, so it comes back unchanged.
             EXPECT_EQ(f.types.LiteralText(&Colour, "DARK_BLUE"), "DARK BLUE ");
             EXPECT_EQ(f.types.LiteralText(&Colour, "RED"), "RED");
             EXPECT_EQ(f.types.EntriesOf(&Plain)[0]->SerializationOptions, unsigned(xoLiteralParam));
             EXPECT_EQ(f.types.EntriesOf(&Plain)[1]->SerializationOptions, 0u);
             EXPECT_EQ(f.Counts().LiteralTexts, 1);
             EXPECT_EQ(f.Counts().Options, 1);
             // Enumerations is 2 because each RegisterXSInfo call on the enumeration is counted,
             // the second name included.
             EXPECT_EQ(f.Counts().Enumerations, 2);
             EXPECT_EQ(f.Counts().Ignored, 0);
         }},
        {"built-in int under seven names: seven entries, int stays the first",
         [](Fixture& f) {
             // Registering a built-in type under new names adds entries after the built-in one and
             // never replaces it.
             for (const char* name : {"AdresniLokalitaType", "IcoType", "KodAdresniMistoType", "KladneCeleCisloType",
                                      "MaximalniPocetType", "KodAisType", "PrioritaAisType"})
                 f.types.RegisterXSInfo(&Xs::Int, Ns, name);
         },
         7, [](const Fixture& f) {
             EXPECT_EQ(f.types.FindEntry(&Xs::Int)->Name, "int");
             EXPECT_EQ(f.types.FindEntry(&Xs::Int)->URI, QLatin1String(Xs::Namespace));
             // 8 is the built-in entry plus the seven new names.
             EXPECT_EQ(f.types.EntriesOf(&Xs::Int).size(), 8);
             EXPECT_EQ(f.types.FindByXmlName(Ns, "IcoType")->Type, &Xs::Int);
             EXPECT_EQ(f.Counts().Simple, 7);
         }},
        {"member notes: bracketed options count by their keys",
         [](Fixture& f) {
             f.types.RegisterXSClass(&Plain, Ns, "Plain");
             f.types.RegisterExternalPropName(&Plain, "SeznamIco", "[ArrayItemName=\"Ico\"]");
             f.types.RegisterExternalPropName(&Plain, "stav", "[Namespace=\"urn:cz:isvs:reg:schemas:RegTypy:v1\"]");
             f.types.RegisterExternalPropName(&Plain, "SeznamAdres_", "[ArrayItemName=\"PolozkovaAdresa\", ExtName=\"SeznamAdres\"]");
         },
         1, [](const Fixture& f) {
             // Each note is counted once by the keys it holds. SeznamAdres_ carries both keys, so
             // it counts under ItemAndName only; that is why Items stays 1, not 2.
             EXPECT_EQ(f.Counts().Items, 1);
             EXPECT_EQ(f.Counts().Ns, 1);
             EXPECT_EQ(f.Counts().ItemAndName, 1);
             EXPECT_EQ(f.types.MemberOptions(&Plain, "SeznamIco").ArrayItemName, "Ico");
             EXPECT_EQ(f.types.MemberOptions(&Plain, "stav").Namespace, "urn:cz:isvs:reg:schemas:RegTypy:v1");
             const TMemberOptions both = f.types.MemberOptions(&Plain, "SeznamAdres_");
             EXPECT_EQ(both.ArrayItemName, "PolozkovaAdresa");
             EXPECT_EQ(both.ExtName, "SeznamAdres");
             // A member with no note yields empty options rather than a failure.
             EXPECT_TRUE(f.types.MemberOptions(&Plain, "other").IsEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh fixture, so counts and entries from one case never reach the
        // next.
        Fixture f;
        c.calls(f);
        EXPECT_EQ(f.Added(), c.added);
        c.check(f);
    }
}

TEST(SoapInvokableRegistry, EffectsOfPortRegistration)
{
    struct Case {
        const char* what;
        std::function<void(Fixture&)> calls;
        std::function<void(const Fixture&)> check;
    };
    const Case cases[] = {
        {"a port's namespace, action and options in the order the start-up gives them",
         [](Fixture& f) {
             f.ports.RegisterInterface(&Port, "urn:p", "utf-8", "", "");
             f.ports.RegisterDefaultSOAPAction(&Port, "Akce");
             f.ports.RegisterInvokeOptions(&Port, ioDocument);
             f.ports.RegisterInvokeOptions(&Port, ioLiteral);
         },
         [](const Fixture& f) {
             const TInvRegEntry* e = f.ports.FindEntry(&Port);
             ASSERT_NE(e, nullptr);
             // Options accumulate: RegisterInterface with a namespace sets ioHasNamespace, the
             // action call sets ioHasDefaultSOAPAction, and both invoke-option calls are ORed in.
             EXPECT_EQ(e->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioDocument | ioLiteral));
             EXPECT_EQ(e->DefaultSOAPAction, "Akce");
             EXPECT_EQ(e->WSDLEncoding, "utf-8");
             // Port counts every one of the four calls made for the port.
             EXPECT_EQ(f.Counts().Port, 4);
         }},
        {"an empty action is recorded and flags the port",
         [](Fixture& f) {
             f.ports.RegisterInterface(&Port, "urn:p", "utf-8");
             f.ports.RegisterDefaultSOAPAction(&Port, "");
             f.ports.RegisterInvokeOptions(&Port, ioSOAP12);
         },
         [](const Fixture& f) {
             const TInvRegEntry* e = f.ports.FindEntry(&Port);
             EXPECT_TRUE(e->DefaultSOAPAction.isEmpty());
             // Registering an empty action still sets ioHasDefaultSOAPAction, so the flag marks
             // that the call was made, not that the action has text.
             EXPECT_EQ(e->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioSOAP12));
         }},
        {"a repeated interface keeps its entry; no namespace, no flag",
         [](Fixture& f) {
             f.ports.RegisterInterface(&Port, "", "utf-8");
             f.ports.RegisterInterface(&Port, "urn:other", "utf-16");
         },
         [](const Fixture& f) {
             EXPECT_EQ(f.ports.Entries().size(), 1u);
             // The second RegisterInterface is dropped whole: the encoding stays utf-8. An empty
             // namespace in the first call leaves Options at 0.
             EXPECT_EQ(f.ports.FindEntry(&Port)->WSDLEncoding, "utf-8");
             EXPECT_EQ(f.ports.FindEntry(&Port)->Options, 0u);
         }},
        {"method names compare without case; parameters join their method",
         [](Fixture& f) {
             f.ports.RegisterInterface(&Port, "urn:p", "utf-8");
             f.ports.RegisterMethodInfo(&Port, "IszrAsyncSmazatFrontu", "", "[RequestNS=\"urn:a\"]");
             f.ports.RegisterMethodInfo(&Port, "ISZRASYNCSMAZATFRONTU", "Smazat", "[RequestNS=\"urn:b\"]");
             f.ports.RegisterParamInfo(&Port, "iszrasyncsmazatfrontu", "Zadost", "Pozadavek");
         },
         [](const Fixture& f) {
             const TInvRegEntry* e = f.ports.FindEntry(&Port);
             // Three spellings of one method name give one method. A parameter registered under
             // the lower-case spelling attaches to it.
             ASSERT_EQ(e->Methods.size(), 1);
             const TInvRegMethod* m = e->FindMethod("iszrAsyncSmazatFrontu");
             ASSERT_NE(m, nullptr);
             // The internal name keeps the spelling of the first call, while the external name and
             // the fourth argument come from the later call.
             EXPECT_EQ(m->InternalName, "IszrAsyncSmazatFrontu");
             EXPECT_EQ(m->ExternalName, "Smazat");
             EXPECT_EQ(m->ReturnName, "[RequestNS=\"urn:b\"]");
             ASSERT_EQ(m->Params.size(), 1);
             EXPECT_EQ(m->Params[0].ExternalName, "Pozadavek");
         }},
        {"calls for a port without an entry are ignored and counted",
         [](Fixture& f) {
             f.ports.RegisterDefaultSOAPAction(&Unregistered, "x");
             f.ports.RegisterInvokeOptions(&Unregistered, ioDocument);
             f.ports.RegisterMethodInfo(&Unregistered, "x", "", "");
         },
         [](const Fixture& f) {
             // No call creates an entry for an interface that was never registered. All three
             // calls are counted as ignored.
             EXPECT_TRUE(f.ports.Entries().empty());
             EXPECT_EQ(f.Counts().Ignored, 3);
             EXPECT_EQ(f.Counts().Calls, 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.calls(f);
        c.check(f);
    }
}

TEST(SoapUnit, RegistersOncePerRegistryAndCountsUnderItsName)
{
    // Seven rows, matching the count of 7 given in the unit below. The Port counts, XSClass,
    // XSInfo, ExternalPropName and SerializeOptions rows match the expected counts that follow.
    static const TRegistration rows[] = {
        {TRegistrationOp::Interface, nullptr, &Port, "urn:p", "utf-8", "", "", 0},
        {TRegistrationOp::DefaultSOAPAction, nullptr, &Port, "", "", "", "", 0},
        {TRegistrationOp::InvokeOption, nullptr, &Port, "", "", "", "", ioSOAP12},
        {TRegistrationOp::XSClass, &Plain, nullptr, "urn:t", "Plain", "", "", 0},
        {TRegistrationOp::XSInfo, &Colour, nullptr, "urn:t", "Colour", "", "", 0},
        {TRegistrationOp::ExternalPropName, &Colour, nullptr, "DARK_BLUE", "DARK BLUE", "", "", 0},
        {TRegistrationOp::SerializeOptions, &Plain, nullptr, "", "", "", "", xoLiteralParam},
    };
    static const TSoapUnit unit = {"uTest", "Test", rows, 7, nullptr, 0, &Port};
    TRegistrationCensus census;
    TRemotableTypeRegistry types;
    TInvokableClassRegistry ports;
    types.SetCensus(&census);
    ports.SetCensus(&census);
    // The second RegisterUnit call on the same registries changes nothing and adds no counts:
    // Calls stays 7, not 14.
    RegisterUnit(unit, types, ports);
    RegisterUnit(unit, types, ports);
    TCensusCounts expected;
    // Port is 3 for the interface, action and invoke-option rows.
    expected.Port = 3;
    expected.Classes = 1;
    expected.Enumerations = 1;
    expected.LiteralTexts = 1;
    expected.Options = 1;
    expected.Calls = 7;
    // The census lists the unit under the first field of TSoapUnit.
    EXPECT_EQ(census.Units(), QStringList{"uTest"});
    EXPECT_TRUE(census.Counts("uTest") == expected);
    EXPECT_EQ(types.Entries().size(), size_t(Xs::Count + 2));

    // New registries with no census still get the unit's entries. Registration is tracked per
    // registry, not once for the whole program.
    TRemotableTypeRegistry freshTypes;
    TInvokableClassRegistry freshPorts;
    RegisterUnit(unit, freshTypes, freshPorts);
    EXPECT_EQ(freshTypes.Entries().size(), size_t(Xs::Count + 2)) << "a unit registers once per registry";
    // The empty action in the row still sets ioHasDefaultSOAPAction, as in the port test above.
    EXPECT_EQ(freshPorts.FindEntry(&Port)->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioSOAP12));
}
