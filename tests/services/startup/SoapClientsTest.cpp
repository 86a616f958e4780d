// The SOAP clients as the start-up registers them: the census of each unit, the integrity of
// what is registered, the odd texts on the wire, and the ownership of every generated class.
#include "services/startup/SoapClients.h"

#include "platform/soap/Registry.h"

#include "services/registers/addresses/uProxyIszrRuianCtiAdresu2.h"
#include "services/registers/addresses/uProxyIszrRuianVyhledejPrvekAdresniMisto.h"
#include "services/registers/legalpersons/uProxyIszrRosCtiIco2.h"
#include "services/registers/legalpersons/uProxyIszrRosCtiSeznamIco2.h"
#include "services/registers/legalpersons/uProxyIszrRosCtiZmeny.h"
#include "services/registers/persons/uProxyIszrRobCtiPodleUdaju.h"
#include "services/registers/queue/uProxyIszrAsyncOdpovedZFronty.h"
#include "services/registers/queue/uProxyIszrAsyncSmazatFrontu.h"
#include "services/registers/queue/uProxyIszrAsyncVypisFronty.h"
#include "services/registers/rpp/uProxyIszrRppVypisAgendu.h"
#include "services/registers/rpp/uProxyIszrRppVypisPusobnostOvm.h"
#include "services/registers/shared/uProxyCommon.h"
#include "services/reporting/uHlaseniDetailService.h"
#include "services/reporting/uHlaseniListService.h"
#include "services/reporting/uIspopRzService.h"
#include "services/transport/uDAWSS.h"
#include "services/transport/uWSDador.h"
#include "services/vehicles/uAutovrakyOnlineV6.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QVariant>

#include <type_traits>

using namespace Soap;

namespace {

// Pairs a unit's census name with the counts its start-up registrations must produce. The Census
// table below is checked row by row against ProcessCensus(), and its row order is also the
// expected order of ProcessCensus().Units(). Fields left out of a row's designated initializer,
// such as OtherNotes or Ignored, take their default, so a row that names no OtherNotes expects
// that count to be zero.
struct CensusRow
{
    // The unit name exactly as the census files it. It is used both as the lookup key for Counts()
    // and as the entry compared with Units(), so spelling and position in Census both matter.
    const char* unit;
    // Expected counts by registration kind. Calls is the total of all registration calls; the
    // Calls of all rows add up to the 4367 checked in the first test (278 + 62 + 41 + ... + 513).
    TCensusCounts counts;
};

// The registrations each client makes at start-up, by kind.
const CensusRow Census[] = {
    {"uProxyCommon", {.Port = 0, .Classes = 98, .ClassesNumbered = 10, .Simple = 40, .SimpleNumbered = 0, .Arrays = 21,
                      .Enumerations = 15, .LiteralTexts = 104, .Items = 0, .Ns = 0, .ItemAndName = 0, .Options = 0,
                      .Calls = 278}},
    {"uHlaseniListService", {.Port = 4, .Classes = 28, .ClassesNumbered = 0, .Simple = 10, .SimpleNumbered = 0,
                             .Arrays = 4, .Enumerations = 7, .LiteralTexts = 0, .Items = 4, .Ns = 0, .ItemAndName = 0,
                             .OtherNotes = 1, .Options = 4, .Calls = 62}},
    {"uHlaseniDetailService", {.Port = 4, .Classes = 20, .ClassesNumbered = 2, .Simple = 3, .SimpleNumbered = 0,
                               .Arrays = 3, .Enumerations = 3, .LiteralTexts = 4, .Items = 0, .Ns = 0, .ItemAndName = 0,
                               .Options = 4, .Calls = 41}},
    {"uIspopRzService", {.Port = 5, .Classes = 5, .ClassesNumbered = 0, .Simple = 0, .SimpleNumbered = 0, .Arrays = 1,
                         .Enumerations = 0, .LiteralTexts = 0, .Items = 0, .Ns = 0, .ItemAndName = 0, .Options = 0,
                         .Calls = 11}},
    {"uAutovrakyOnlineV6", {.Port = 2, .Classes = 75, .ClassesNumbered = 0, .Simple = 0, .SimpleNumbered = 0,
                            .Arrays = 20, .Enumerations = 0, .LiteralTexts = 0, .Items = 43, .Ns = 0, .ItemAndName = 0,
                            .OtherNotes = 1, .Options = 0, .Calls = 141}},
    {"uWSDador", {.Port = 42, .Classes = 97, .ClassesNumbered = 62, .Simple = 0, .SimpleNumbered = 11, .Arrays = 20,
                  .Enumerations = 5, .LiteralTexts = 0, .Items = 40, .Ns = 0, .ItemAndName = 0, .OtherNotes = 1,
                  .Options = 0, .Calls = 205}},
    {"uDAWSS", {.Port = 0, .Classes = 5, .ClassesNumbered = 0, .Simple = 0, .SimpleNumbered = 0, .Arrays = 0,
                .Enumerations = 0, .LiteralTexts = 0, .Items = 0, .Ns = 0, .ItemAndName = 0, .OtherNotes = 1, .Options = 0,
                .Calls = 6}},
    {"uProxyIszrRppVypisAgendu", {.Port = 4, .Classes = 170, .ClassesNumbered = 13, .Simple = 84, .SimpleNumbered = 3,
                                  .Arrays = 61, .Enumerations = 16, .LiteralTexts = 108, .Items = 46, .Ns = 27,
                                  .ItemAndName = 0, .Options = 2, .Calls = 518}},
    {"uProxyIszrRobCtiPodleUdaju", {.Port = 4, .Classes = 115, .ClassesNumbered = 10, .Simple = 55, .SimpleNumbered = 2,
                                    .Arrays = 23, .Enumerations = 15, .LiteralTexts = 66, .Items = 18, .Ns = 22,
                                    .ItemAndName = 0, .Options = 2, .Calls = 320}},
    {"uProxyIszrRosCtiIco2", {.Port = 4, .Classes = 280, .ClassesNumbered = 18, .Simple = 79, .SimpleNumbered = 9,
                              .Arrays = 77, .Enumerations = 21, .LiteralTexts = 159, .Items = 63, .Ns = 34,
                              .ItemAndName = 2, .Options = 2, .Calls = 721}},
    {"uProxyIszrRosCtiZmeny", {.Port = 4, .Classes = 122, .ClassesNumbered = 1, .Simple = 40, .SimpleNumbered = 0,
                               .Arrays = 29, .Enumerations = 12, .LiteralTexts = 76, .Items = 31, .Ns = 3,
                               .ItemAndName = 0, .Options = 2, .Calls = 319}},
    {"uProxyIszrRosCtiSeznamIco2", {.Port = 4, .Classes = 280, .ClassesNumbered = 18, .Simple = 79, .SimpleNumbered = 9,
                                    .Arrays = 78, .Enumerations = 21, .LiteralTexts = 159, .Items = 63, .Ns = 34,
                                    .ItemAndName = 2, .Options = 2, .Calls = 722}},
    {"uProxyIszrRuianVyhledejPrvekAdresniMisto", {.Port = 4, .Classes = 51, .ClassesNumbered = 1, .Simple = 26,
                                                  .SimpleNumbered = 0, .Arrays = 10, .Enumerations = 7,
                                                  .LiteralTexts = 22, .Items = 10, .Ns = 1, .ItemAndName = 0,
                                                  .Options = 2, .Calls = 133}},
    {"uProxyIszrRuianCtiAdresu2", {.Port = 4, .Classes = 58, .ClassesNumbered = 0, .Simple = 35, .SimpleNumbered = 0,
                                   .Arrays = 11, .Enumerations = 8, .LiteralTexts = 26, .Items = 17, .Ns = 1,
                                   .ItemAndName = 0, .Options = 2, .Calls = 162}},
    {"uProxyIszrAsyncVypisFronty", {.Port = 3, .Classes = 49, .ClassesNumbered = 0, .Simple = 24, .SimpleNumbered = 0,
                                    .Arrays = 9, .Enumerations = 7, .LiteralTexts = 24, .Items = 14, .Ns = 0,
                                    .ItemAndName = 0, .Options = 0, .Calls = 130}},
    {"uProxyIszrAsyncOdpovedZFronty", {.Port = 4, .Classes = 21, .ClassesNumbered = 1, .Simple = 18, .SimpleNumbered = 0,
                                       .Arrays = 1, .Enumerations = 5, .LiteralTexts = 24, .Items = 0, .Ns = 0,
                                       .ItemAndName = 0, .Options = 2, .Calls = 75}},
    {"uProxyIszrAsyncSmazatFrontu", {.Port = 4, .Classes = 2, .ClassesNumbered = 0, .Simple = 2, .SimpleNumbered = 0,
                                     .Arrays = 1, .Enumerations = 0, .LiteralTexts = 0, .Items = 1, .Ns = 0,
                                     .ItemAndName = 0, .Options = 0, .Calls = 10}},
    {"uProxyIszrRppVypisPusobnostOvm", {.Port = 4, .Classes = 168, .ClassesNumbered = 13, .Simple = 84,
                                        .SimpleNumbered = 3, .Arrays = 61, .Enumerations = 16, .LiteralTexts = 106,
                                        .Items = 45, .Ns = 27, .ItemAndName = 0, .Options = 2, .Calls = 513}},
};

} // namespace

namespace Soap {
// Lets GoogleTest print a TCensusCounts when an EXPECT_EQ on counts fails, instead of dumping raw
// bytes. It is declared inside namespace Soap so that argument-dependent lookup finds it beside
// the type. It prints every field, including OtherNotes and Ignored, so a mismatch in any field
// shows up in the message.
void PrintTo(const TCensusCounts& c, std::ostream* os)
{
    *os << "port " << c.Port << ", classes " << c.Classes << " (" << c.ClassesNumbered << "), simple " << c.Simple
        << " (" << c.SimpleNumbered << "), arrays " << c.Arrays << ", enumerations " << c.Enumerations
        << ", literals " << c.LiteralTexts << ", items " << c.Items << ", ns " << c.Ns << ", item+name "
        << c.ItemAndName << ", other notes " << c.OtherNotes << ", options " << c.Options << ", calls " << c.Calls
        << ", ignored " << c.Ignored;
}
} // namespace Soap

namespace {

// A private pair of registries, separate from the process-wide ones, filled by a full start-up
// run. Tests that build one get a fresh registration every time, whatever other tests have done to
// RemClassRegistry() and InvRegistry().
struct Registered
{
    // Receives one count per registration call made through either registry below, bucketed by
    // unit.
    TRegistrationCensus census;
    // Type registry that the clients' type registrations go into; tests query it with FindEntry,
    // EntriesOf, FindByXmlName, LiteralText and MemberOptions.
    TRemotableTypeRegistry types;
    // Port registry that the clients' interface, action, option, method and parameter records go
    // into.
    TInvokableClassRegistry ports;
    // The census is attached before registration starts, so every call RegisterSoapClients makes
    // is counted. Reversing these steps would leave the census empty and the Ignored checks
    // meaningless.
    Registered()
    {
        // Both registries share one census, so a unit's type calls and port calls add up to one
        // Calls figure.
        types.SetCensus(&census);
        ports.SetCensus(&census);
        // The overload taking registries fills these two instead of the process-wide ones used by
        // the argument-less RegisterSoapClients().
        RegisterSoapClients(types, ports);
    }
};

// One recorded registration call: operation, type or port, its first three texts, options.
struct Call
{
    // Expected form of one TRegistration, compared field by field by ExpectRegistrations.
    TRegistrationOp op;
    // Descriptor pointer of the registered type; null for port records, which carry a port
    // instead.
    const TTypeInfo* type;
    // Port descriptor pointer for interface, action, option, method and parameter records; null
    // for type records.
    const TInterfaceInfo* port;
    // The first three texts of the record, compared after QString::fromLatin1 conversion. The
    // fourth text, D, is not compared here; the transport test checks it on its own.
    QString a, b, c;
    // Defaults to zero so that brace-built expectations such as those from cls, info and note need
    // not spell out the options.
    unsigned options = 0;
};

// The unit's registration calls are exactly these, in this order.
void ExpectRegistrations(const TSoapUnit& unit, const std::vector<Call>& expected)
{
    // ASSERT_EQ returns from this helper only, not from the calling test. It stops the loop from
    // indexing past expected when the counts differ; the caller's later checks still run.
    ASSERT_EQ(unit.RegistrationCount, int(expected.size()));
    for (int i = 0; i < unit.RegistrationCount; ++i) {
        const TRegistration& reg = unit.Registrations[i];
        // Puts the record index into every failure message below, so a mismatch can be found in
        // the unit's table.
        SCOPED_TRACE(i);
        EXPECT_EQ(reg.Op, expected[i].op);
        EXPECT_EQ(reg.Type, expected[i].type);
        EXPECT_EQ(reg.Port, expected[i].port);
        // The record's texts are Latin-1 C strings. In Qt a null QString compares equal to an
        // empty one, so an expected "" also matches a null text pointer.
        EXPECT_EQ(QString::fromLatin1(reg.A), expected[i].a);
        EXPECT_EQ(QString::fromLatin1(reg.B), expected[i].b);
        EXPECT_EQ(QString::fromLatin1(reg.C), expected[i].c);
        // Options hold the flag word of the record, for example ioDocument on an InvokeOption
        // record or IS_OPTN | IS_UNBD on a method record.
        EXPECT_EQ(reg.Options, expected[i].options);
    }
}

// How many objects the work frees.
template <class Work> int FreedBy(Work&& work)
{
    // The observer below is a lambda without captures, so the counter it increments has to be
    // reachable without a capture; a function-local static is. There is one counter per Work type.
    static int freed;
    // Reset on every call, because the static keeps its value from earlier calls with the same
    // Work type.
    freed = 0;
    // From here on, every TRemotable freed anywhere in the process increments the counter,
    // including objects freed inside work.
    TRemotable::SetFreeObserver([](const TRemotable*) { ++freed; });
    work();
    // Removing the observer before returning keeps frees made by later code out of this count and
    // out of any other test's count.
    TRemotable::SetFreeObserver(nullptr);
    // For example, work that builds a header holding a token with four parts and lets it go out of
    // scope returns 6.
    return freed;
}

// Collects the unit's type descriptors into a set, so membership can be tested by pointer: a type
// belongs to a unit only if the unit lists that very descriptor.
QSet<const TTypeInfo*> TypesOf(const TSoapUnit& unit)
{
    QSet<const TTypeInfo*> set;
    for (int i = 0; i < unit.TypeCount; ++i)
        set.insert(unit.Types[i]);
    return set;
}

} // namespace

// Runs the start-up against the process-wide registries, so this test relies on running before
// anything else registers into them; the first assertion checks that precondition.
TEST(SoapClientsStartup, RegistersEveryClientOnceWithTheCensusOfEachUnit)
{
    // Before start-up, the class registry must hold exactly the Xs::Count built-in entries. If
    // another test had already called the argument-less RegisterSoapClients(), this assertion
    // would stop this test.
    ASSERT_EQ(int(RemClassRegistry().Entries().size()), Xs::Count) << "before the step: built-in types only";
    // No port may be registered yet, so the entry count checked after start-up is exactly what
    // this run added.
    ASSERT_TRUE(InvRegistry().Entries().empty());

    // The argument-less form registers into RemClassRegistry() and InvRegistry() and counts into
    // ProcessCensus().
    RegisterSoapClients();
    QStringList order;
    // Walks Census in table order, checking each unit's counts and recording the names to compare
    // with the census's own unit order.
    for (const CensusRow& row : Census) {
        // Names the unit in every failure inside this iteration.
        SCOPED_TRACE(row.unit);
        order.append(row.unit);
        // Compared with the PrintTo above, so a failure prints every count side by side.
        EXPECT_EQ(ProcessCensus().Counts(row.unit), row.counts);
    }
    // The census lists units in the order they first registered; this must equal the Census table
    // order, which has the common unit first.
    EXPECT_EQ(ProcessCensus().Units(), order) << "the shared register types first, then the clients in their order";
    // Adds up the Calls of every unit the census knows, not just those in Census, so a unit
    // registered at start-up but absent from the table would change the total.
    int calls = 0;
    for (const QString& unit : ProcessCensus().Units())
        calls += ProcessCensus().Counts(unit).Calls;
    // 278 + 62 + 41 + 11 + 141 + 205 + 6 + 518 + 320 + 721 + 319 + 722 + 133 + 162 + 130 + 75 + 10
    // + 513 = 4367, the sum of the Calls column.
    EXPECT_EQ(calls, 4367) << "every registration call of the start-up";
    // Census has 18 rows, and two of them, uProxyCommon and uDAWSS, have Port 0, so 16 port
    // entries are expected.
    EXPECT_EQ(InvRegistry().Entries().size(), size_t(std::size(Census) - 2)) << "all but the common unit and the header have a port";

    // Records the class-registry size after the first run, so a second run can be shown to add
    // nothing.
    const size_t entries = RemClassRegistry().Entries().size();
    // A second start-up on the same registries; it must be a no-op for both the registry and the
    // census.
    RegisterSoapClients();
    // An equal size means no class was registered twice; a registry that appended duplicates would
    // grow here.
    EXPECT_EQ(RemClassRegistry().Entries().size(), entries) << "a second run registers nothing";
    // The census must not count the second run's calls either: each unit's counts stay exactly as
    // after the first run.
    for (const CensusRow& row : Census)
        EXPECT_EQ(ProcessCensus().Counts(row.unit), row.counts) << row.unit;
}

// Every register port is registered under the interface identifier of the service table.
TEST(SoapClientsStartup, RegisterPortsCarryTheGuidsOfTheServiceTable)
{
    // A private registration, so FindEntry below looks only at ports this run registered.
    Registered r;
    // Holds a reference to the port descriptor and the identifier text it must carry.
    struct Port { const TInterfaceInfo& info; const char* guid; };
    // Eleven register ports; the two port classes checked at the end use the same texts as the
    // corresponding rows here.
    const Port ports[] = {
        {uProxyIszrRosCtiIco2::info::IszrRosCtiIco2PortType, "{C8B61876-226C-5AB0-A58F-7E3DE3AB2452}"},
        {uProxyIszrRosCtiZmeny::info::IszrRosCtiZmenyPortType, "{B83C10FC-360F-8259-3CE3-2EE6005183F3}"},
        {uProxyIszrRosCtiSeznamIco2::info::IszrRosCtiSeznamIco2PortType, "{4979F1B1-B827-58CA-4BB5-4B9A7DF68DA6}"},
        {uProxyIszrRuianVyhledejPrvekAdresniMisto::info::IszrRuianVyhledejPrvekAdresniMistoPortType,
         "{01D1ACDD-A438-DFBE-BF58-63442106CE50}"},
        {uProxyIszrRuianCtiAdresu2::info::IszrRuianCtiAdresu2PortType, "{C6472130-B6AF-A117-07F6-5CE95E84ACB7}"},
        {uProxyIszrAsyncVypisFronty::info::IszrAsyncVypisFrontyPortType, "{29DC7442-1621-71CE-DF45-445DAB171955}"},
        {uProxyIszrAsyncOdpovedZFronty::info::IszrAsyncOdpovedZFrontyPortType, "{FC85F20F-7B9E-1744-348D-68AA45CB7AAB}"},
        {uProxyIszrAsyncSmazatFrontu::info::IszrAsyncSmazatFrontuPortType, "{5202E44F-0E5B-CF0F-E02F-09959089B967}"},
        {uProxyIszrRppVypisPusobnostOvm::info::IszrRppVypisPusobnostOvmPortType, "{6F999663-2A84-ED06-F31B-1FD192B2B970}"},
        {uProxyIszrRppVypisAgendu::info::IszrRppVypisAgenduPortType, "{32BFC1CD-67E7-7CBE-6507-BB2ACA3CC22A}"},
        {uProxyIszrRobCtiPodleUdaju::info::IszrRobCtiPodleUdajuPortType, "{CD5673AC-A320-F5AE-B73E-9F6770042C11}"},
    };
    // Collects each identifier once; the size check after the loop uses it to find duplicates.
    QSet<QString> guids;
    for (const Port& p : ports) {
        SCOPED_TRACE(p.info.Name);
        // Compares the identifier stored in the port descriptor with the table's text, character
        // for character.
        EXPECT_STREQ(p.info.Guid, p.guid);
        // The descriptor is also looked up by pointer in the registry, so a port that carries the
        // right identifier but was never registered still fails.
        EXPECT_NE(r.ports.FindEntry(&p.info), nullptr);
        guids.insert(QString::fromLatin1(p.info.Guid));
    }
    // Eleven ports must give eleven distinct identifiers; a shared one would shrink the set to
    // ten.
    EXPECT_EQ(guids.size(), qsizetype(std::size(ports))) << "no two ports share an identifier";
    // The port classes carry the same identifiers.
    EXPECT_STREQ(uProxyIszrRppVypisAgendu::IszrRppVypisAgenduPortType::Guid, "{32BFC1CD-67E7-7CBE-6507-BB2ACA3CC22A}");
    // The generated port classes expose the identifier as a static member; it must equal the
    // descriptor's, as checked above for these two ports.
    EXPECT_STREQ(uProxyIszrRobCtiPodleUdaju::IszrRobCtiPodleUdajuPortType::Guid, "{CD5673AC-A320-F5AE-B73E-9F6770042C11}");
}

// The shared register types and the agenda-listing client register their types through four
// procedures each. Called one by one into fresh registries, each makes its own share (counted
// by kind, in its own namespaces); together they are the unit's census without its port.
TEST(SoapClientsStartup, RegistrationProceduresMakeTheirSharesInOrder)
{
    using TProcedure = void (*)(TRemotableTypeRegistry&, TInvokableClassRegistry&);
    // One procedure's expected contribution: counts by kind, and the schema names of the
    // namespaces its class and info registrations use.
    struct Share { TCensusCounts counts; QStringList namespaces; };
    // A unit whose registration table is split across four procedures, with the expected share of
    // each in call order.
    struct Unit { const TSoapUnit& unit; TProcedure procedures[4]; Share shares[4]; };
    // Namespaces by their schema's name (the prefixes CtiProRob1 and CtiAdresa1 name the
    // schemas CtiProRob and CtiAdresa).
    const Unit units[] = {
        {uProxyCommon::Unit,
         {uProxyCommon::RegisterCommonTypes1, uProxyCommon::RegisterCommonTypes2, uProxyCommon::RegisterCommonTypes3,
          uProxyCommon::RegisterCommonTypes4},
         {{{.Classes = 54, .ClassesNumbered = 8, .Simple = 38, .Arrays = 5, .Enumerations = 11, .LiteralTexts = 104,
            .Calls = 212},
           {"RegTypy", "IszrAbstract", "RosTypy", "OrgTypy", "RobTypy", "CtiProRob", "CtiAdresa"}},
          {{.Classes = 36, .Simple = 2, .Arrays = 11, .Enumerations = 4, .Calls = 53},
           {"RegTypy", "RosDotazyTypy", "RosEditaceTypy", "IszrAbstract", "RosDotazyData", "OrgTypy", "RobTypy",
            "OrgRozhrani", "RosTypy"}},
          {{.Classes = 8, .ClassesNumbered = 2, .Arrays = 4, .Calls = 12},
           {"RegTypy", "RosDotazyTypy", "RosEditaceTypy", "RosTypy", "CtiProRob"}},
          {{.Arrays = 1, .Calls = 1}, {"RegTypy"}}}},
        {uProxyIszrRppVypisAgendu::Unit,
         {uProxyIszrRppVypisAgendu::RegisterRppVypisAgenduTypes1, uProxyIszrRppVypisAgendu::RegisterRppVypisAgenduTypes2,
          uProxyIszrRppVypisAgendu::RegisterRppVypisAgenduTypes3, uProxyIszrRppVypisAgendu::RegisterRppVypisAgenduTypes4},
         {{{.Classes = 48, .ClassesNumbered = 2, .Simple = 8, .SimpleNumbered = 3, .Arrays = 41, .Enumerations = 3,
            .Items = 8, .Calls = 108},
           {"RppDotazyData", "RegTypy", "IszrAbstract", "RppDotazyTypy", "RppTypy"}},
          {{.Classes = 50, .Simple = 39, .Arrays = 7, .Enumerations = 4, .LiteralTexts = 26, .Items = 14, .Options = 2,
            .Calls = 142},
           {"RegTypy", "RppTypy", "IszrAbstract", "RppDotazyData", "IszrRppVypisAgendu", "RppDotazyTypy",
            "RppEditaceTypy"}},
          {{.Classes = 58, .ClassesNumbered = 9, .Simple = 26, .Arrays = 10, .Enumerations = 6, .LiteralTexts = 79,
            .Items = 21, .Ns = 27, .Calls = 227},
           {"RppTypy", "RppDotazyData", "RppEditaceTypy", "RppDotazyTypy"}},
          {{.Classes = 14, .ClassesNumbered = 2, .Simple = 11, .Arrays = 3, .Enumerations = 3, .LiteralTexts = 3,
            .Items = 3, .Calls = 37},
           {"RppTypy", "RppDotazyData", "RppEditaceTypy"}}}},
    };
    // Extracts the schema name from a namespace URI: the word between the last two colons, before
    // a version suffix. For "urn:cz:isvs:reg:schemas:RegTypy:v1" the capture is "RegTypy". A URI
    // without that ending yields an empty capture.
    static const QRegularExpression schema(QStringLiteral(":(\\w+):v\\d+$"));
    // A full start-up run used only to read each unit's port count from its census, so slicing can
    // start after the port calls.
    Registered whole;
    // A separate census and registries into which each procedure is called on its own, so every
    // share can be counted apart.
    TRegistrationCensus census;
    TRemotableTypeRegistry types;
    TInvokableClassRegistry ports;
    // Attached before any procedure runs, as in Registered, so no call escapes the count.
    types.SetCensus(&census);
    ports.SetCensus(&census);
    // The common unit runs first, so when the agenda-listing unit's procedures run, the shared
    // types are already in these registries, as they are at start-up.
    for (const Unit& u : units) {
        SCOPED_TRACE(u.unit.Name);
        // The procedures make the unit's table after its port calls, one slice each in order.
        const TCensusCounts all = whole.census.Counts(QString::fromLatin1(u.unit.Name));
        // A unit's table begins with its port calls. For the agenda-listing unit, Port is 4, so
        // its first procedure's slice starts at row 4 and the slices run 4–111, 112–253, 254–480
        // and 481–517 (108, 142, 227 and 37 calls).
        int next = all.Port;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            // Names each share after the unit and the procedure number, for example "uProxyCommon
            // 1", so each gets its own census bucket.
            const QString share = QStringLiteral("%1 %2").arg(u.unit.Name).arg(i + 1);
            // Opens a new bucket; the counts the procedure makes next go here and can be read back
            // under the same name.
            census.BeginUnit(share);
            // The procedure registers into the shared registries, which already hold every earlier
            // procedure's registrations.
            u.procedures[i](types, ports);
            const TCensusCounts counts = census.Counts(share);
            // Compares the whole count record; omitted fields in the expected share, such as Port,
            // must be zero.
            EXPECT_EQ(counts, u.shares[i].counts);
            QStringList namespaces;
            // Reads the procedure's slice of the unit's static table. The second bound keeps an
            // oversized slice from reading past the table's end.
            for (int r = next; r < next + counts.Calls && r < u.unit.RegistrationCount; ++r) {
                const TRegistration& call = u.unit.Registrations[r];
                // Only class and info records carry a namespace in A; port and note records are
                // skipped.
                if (call.Op == TRegistrationOp::XSClass || call.Op == TRegistrationOp::XSInfo) {
                    // Reduces the record's namespace to its schema name with the pattern above; a
                    // namespace that does not fit the pattern contributes an empty name.
                    const QString name = schema.match(QString::fromLatin1(call.A)).captured(1);
                    // Keeps each schema name once, in order of first appearance, for the failure
                    // message.
                    if (!namespaces.contains(name))
                        namespaces.append(name);
                }
            }
            // Advances to the start of the next procedure's slice.
            next += counts.Calls;
            // Compared as sets, so the order in which a procedure touches namespaces does not
            // matter; the message lists what was found, in order.
            EXPECT_EQ(QSet<QString>(namespaces.begin(), namespaces.end()),
                      QSet<QString>(u.shares[i].namespaces.begin(), u.shares[i].namespaces.end()))
                << namespaces.join(' ').toStdString();
        }
        // The four slices after the port calls must exactly cover the table. For the common unit,
        // 0 + 212 + 53 + 12 + 1 = 278; for the agenda listing, 4 + 108 + 142 + 227 + 37 = 518.
        EXPECT_EQ(next, u.unit.RegistrationCount);
    }
    // A repeated registration (counted above) changes nothing; the last share of
    // the shared types is the one list of IČO numbers.
    const struct { const TTypeInfo* type; const char* name; } repeated[] = {
        {&uProxyCommon::info::KodAdresniMistoType, "KodAdresniMistoType"}, {&uProxyCommon::info::AdresniMisto, "AdresniMisto"},
        {&uProxyCommon::info::TypAdresniLokalityType, "TypAdresniLokalityType"},
        {&uProxyCommon::info::AdresniLokalita, "AdresniLokalita"}, {&uProxyCommon::info::Ico, "Ico"},
        {&uProxyCommon::info::AifoType, "AifoType"}, {&uProxyCommon::info::GlobalniAifoType, "GlobalniAifoType"},
        {&uProxyCommon::info::PrevodAifoType, "PrevodAifoType"}};
    // Each of these types is registered twice by the procedures, yet the registry must hold
    // exactly one entry, under the listed name.
    for (const auto& r : repeated) {
        // EntriesOf returns every entry registered for that descriptor pointer.
        const QList<const TRemRegEntry*> entries = types.EntriesOf(r.type);
        // ASSERT_EQ stops the test before entries[0] is read from an empty list.
        ASSERT_EQ(entries.size(), 1) << r.name;
        EXPECT_EQ(entries[0]->Name, r.name);
    }
    // Numbered classes registered under their unnumbered XML names: OsobaAgendy2 goes on the wire
    // as "OsobaAgendy".
    for (const auto& [type, xmlName] : {std::pair{&uProxyCommon::info::OsobaAgendy2, "OsobaAgendy"},
                                        std::pair{&uProxyCommon::info::DatovaSchranka2, "DatovaSchranka"}}) {
        // One entry each, and its XmlName is the unnumbered name, not the class name.
        ASSERT_EQ(types.EntriesOf(type).size(), 1);
        EXPECT_EQ(types.EntriesOf(type)[0]->XmlName(), xmlName);
    }
    // The common unit's fourth procedure makes one array registration and one call (Arrays 1,
    // Calls 1); this is that array.
    const QList<const TRemRegEntry*> ico = types.EntriesOf(&uProxyCommon::info::Array_Of_IcoType);
    ASSERT_EQ(ico.size(), 1);
    EXPECT_EQ(ico[0]->Name, "Array_Of_IcoType");
}

// Generic over every registration of every unit.
TEST(SoapClientsStartup, EverythingRegisteredResolvesAndIsNamedAsDescribed)
{
    // A private registration; its census gives each unit's Ignored count and its registries give
    // the entries used below.
    Registered r;
    // The common unit's types, which any client may use without owning them.
    const QSet<const TTypeInfo*> shared = TypesOf(uProxyCommon::Unit);
    // Built-in schema types from Xs::All; a reference to any of them also counts as resolved.
    QSet<const TTypeInfo*> builtins;
    for (int i = 0; i < Xs::Count; ++i)
        builtins.insert(Xs::All[i]);

    // Each unit started by start-up, including the common unit and the security header.
    for (const TSoapUnit* unit : SoapClientUnits()) {
        SCOPED_TRACE(unit->Name);
        // Ignored counts calls the registry did not act on; any such call in a unit fails here.
        EXPECT_EQ(r.census.Counts(unit->Name).Ignored, 0);
        // Types listed by the unit itself.
        const QSet<const TTypeInfo*> own = TypesOf(*unit);
        // A type resolves only if it is the unit's own, the common unit's, or built-in; a client
        // that pointed at another client's type would fail the checks below.
        const auto known = [&](const TTypeInfo* t) { return own.contains(t) || shared.contains(t) || builtins.contains(t); };

        // Every base, array item and member type reachable from a listed type must resolve.
        for (const TTypeInfo* type : own) {
            SCOPED_TRACE(type->Name);
            // A type without a base is not checked; one with a base needs it to resolve.
            if (type->Base) {
                EXPECT_TRUE(known(type->Base));
            }
            // An array must name its item type, and the item must resolve.
            if (type->Kind == TTypeKind::Array) {
                EXPECT_TRUE(type->Item && known(type->Item));
            }
            // The member's name goes into the failure message, since one type may have many
            // members.
            for (int i = 0; i < type->MemberCount; ++i)
                EXPECT_TRUE(known(type->Members[i].Type)) << type->Members[i].Name;
        }

        // Pairs of namespace and class name for every class and info record, so numbered and
        // unnumbered namesakes can be matched within one namespace.
        QSet<QPair<QString, QString>> registeredNames; // namespace and name of the unit's registrations
        for (int i = 0; i < unit->RegistrationCount; ++i) {
            const TRegistration& reg = unit->Registrations[i];
            // A and B are converted to QString by the pair's brace initialization.
            if (reg.Op == TRegistrationOp::XSClass || reg.Op == TRegistrationOp::XSInfo)
                registeredNames.insert({reg.A, reg.B});
        }
        // Set once the unit registers any serialization option; checked against the port's
        // ioLiteral flag after the loop.
        bool sawOptions = false;
        for (int i = 0; i < unit->RegistrationCount; ++i) {
            const TRegistration& reg = unit->Registrations[i];
            // Port records have a null Type and are skipped here.
            if (reg.Type) {
                EXPECT_TRUE(known(reg.Type)) << reg.B;
            }
            // Each kind of record gets its own check; kinds not listed below are not checked.
            switch (reg.Op) {
            case TRegistrationOp::XSClass:
            case TRegistrationOp::XSInfo: {
                // A numbered class beside its unnumbered namesake is registered under that name.
                const auto m = QRegularExpression("^(.*[A-Za-z_])\\d+$").match(QString::fromLatin1(reg.B));
                // The pattern strips trailing digits that follow a letter or underscore:
                // "OsobaAgendy2" gives "OsobaAgendy". If that name is also registered in the same
                // namespace, the numbered class must be registered with C equal to it, so both
                // reach the wire under one name.
                if (m.hasMatch() && registeredNames.contains({reg.A, m.captured(1)})) {
                    EXPECT_EQ(QString::fromLatin1(reg.C), m.captured(1)) << reg.B;
                }
                break;
            }
            // A note names a member or, for an enumeration, a literal; A must be one of them.
            case TRegistrationOp::ExternalPropName: {
                bool names = false;
                // For enumerations, A is compared with each literal text until one matches.
                if (reg.Type->Kind == TTypeKind::Enumeration) {
                    for (int l = 0; l < reg.Type->LiteralCount; ++l)
                        names = names || QLatin1String(reg.Type->Literals[l]) == QLatin1String(reg.A);
                } else {
                    // For other types, the name must be a member the descriptor's FindMember
                    // knows.
                    names = reg.Type->FindMember(reg.A) != nullptr;
                }
                // The failure message names the type and the unknown name as "Type.name".
                EXPECT_TRUE(names) << reg.Type->Name << "." << reg.A;
                break;
            }
            // Each serialization-option record must set exactly xoLiteralParam and nothing else.
            case TRegistrationOp::SerializeOptions:
                EXPECT_EQ(reg.Options, unsigned(xoLiteralParam)) << reg.Type->Name;
                sawOptions = true;
                break;
            default:
                break;
            }
        }
        // Literal wrappers exactly at the ports with literal parameters.
        const TInvRegEntry* port = unit->Port ? r.ports.FindEntry(unit->Port) : nullptr;
        // A unit registers options if and only if it has a port flagged ioLiteral. A unit without
        // a port, or with a port lacking that flag, must register none.
        EXPECT_EQ(sawOptions, port && (port->Options & ioLiteral) != 0);

        // Wrappers are made with exactly {xoLiteralParam}, like the option registered for them.
        for (const TTypeInfo* type : own) {
            // Only classes carry serialization options; arrays, enumerations and simple types are
            // skipped.
            if (type->Kind != TTypeKind::Class)
                continue;
            // Collects the options registered for the class and each of its bases, OR-ed together.
            TSerializationOptions registered = 0;
            // Walks up the Base chain until the root, so an option registered on a base applies to
            // every class derived from it.
            for (const TTypeInfo* t = type; t; t = t->Base) {
                // Types without a registry entry add nothing.
                if (const TRemRegEntry* entry = r.types.FindEntry(t))
                    registered |= entry->SerializationOptions;
            }
            // A new object built from the descriptor must report exactly the registered options,
            // no more and no fewer. The created object is freed at the end of the statement.
            EXPECT_EQ(type->Create()->SerializationOptions(), registered) << type->Name;
        }
    }
}

// Wire texts that differ from the identifiers in the code: blanks for underscores, slashes,
// trailing blanks, spelling variants and empty texts, each checked against the registry by exact
// string comparison.
TEST(SoapClientsStartup, OddTextsOnTheWireAreRegisteredExactly)
{
    Registered r;
    // Port entries of the queue-listing and queue-deleting clients.
    const TInvRegEntry* listing = r.ports.FindEntry(&uProxyIszrAsyncVypisFronty::info::IszrAsyncVypisFrontyPortType);
    const TInvRegEntry* deleting = r.ports.FindEntry(&uProxyIszrAsyncSmazatFrontu::info::IszrAsyncSmazatFrontuPortType);
    // Both must exist before their fields are read below.
    ASSERT_TRUE(listing && deleting);
    // The method is looked up by the lower-case name under which the deleting port registers it.
    const TInvRegMethod* method = deleting->FindMethod("iszrasyncsmazatfrontu");
    ASSERT_NE(method, nullptr);
    // Returns the wire text the registry keeps for one enumeration identifier of the given type.
    const auto literal = [&](const TTypeInfo& type, const char* identifier) { return r.types.LiteralText(&type, identifier); };
    // Searches the type's entry for the note whose internal name matches and returns its text. If
    // no note matches, it returns a null QString; a type without an entry is not handled.
    const auto externalText = [&](const TTypeInfo& type, const char* internal) {
        for (const auto& name : r.types.FindEntry(&type)->ExternalNames) {
            if (name.first == QLatin1String(internal))
                return name.second;
        }
        return QString();
    };

    // One expectation: a label for the failure message, the value read from the registries and the
    // text it must equal.
    struct Case { const char* what; QString actual; QString expected; };
    // Each case reads a different place: a literal text, a literal array, a method record, a port
    // entry, member options, or a type's notes. For example, the identifier "PREKROCEN_CAS" must
    // go on the wire as "PREKROCEN CAS", with a blank where the underscore was.
    const Case cases[] = {
        {"sub-code with blanks", literal(uProxyCommon::info::VysledekSubKodType, "PREKROCEN_CAS"), "PREKROCEN CAS"},
        {"sub-code with blanks, own copy", literal(uProxyIszrAsyncVypisFronty::info::VysledekSubKodType, "NENI_K_DISPOZICI"), "NENI K DISPOZICI"},
        {"NENALEZENO bare", literal(uProxyCommon::info::VysledekSubKodType, "NENALEZENO"), "NENALEZENO"},
        {"NENALEZENO bare, own copy", literal(uProxyIszrAsyncOdpovedZFronty::info::VysledekSubKodType, "NENALEZENO"), "NENALEZENO"},
        {"trailing blank", literal(uProxyCommon::info::VysledekSubKodRosType, "vskrtCHYBNY_STAV_ZADOSTI_"), "CHYBNY STAV ZADOSTI "},
        {"slash", literal(uProxyCommon::info::OrgStatusDetailType, "NENALEZENA_CIL_AGENDA_AIS"), "NENALEZENA CIL AGENDA/AIS"},
        {"AIFO status, common spelling", uProxyCommon::info::PrevodAifoStatusType.Literals[0], "AifoZdrojNenelezeno"},
        {"AIFO status, queue clients' spelling", uProxyIszrAsyncVypisFronty::info::PrevodAifoStatusType.Literals[0], "AifoZdrojNenalezeno"},
        {"AIFO status, fetch client", uProxyIszrAsyncOdpovedZFronty::info::PrevodAifoStatusType.Literals[0], "AifoZdrojNenalezeno"},
        {"delete: request and response namespace", method->ReturnName,
         "[RequestNS=\"urn:cz:isvs:iszr:schemas:IszrAsyncSmazatFrontu:v1\", ResponseNS=\"urn:cz:isvs:iszr:schemas:IszrAsyncSmazatFrontu:v1\"]"},
        {"delete: external name", method->ExternalName, ""},
        {"listing: empty action", listing->DefaultSOAPAction, ""},
        {"delete: item name", r.types.MemberOptions(&uProxyIszrAsyncSmazatFrontu::info::IszrAsyncSmazatFrontuData, "IszrZadostIdPolozky").ArrayItemName, "IszrZadostId"},
        {"Boolean alias", uProxyCommon::info::VstupniAifoType.Literals[1], "True"},
        {"trailing blank, read client", literal(uProxyIszrRosCtiIco2::info::VysledekSubKodRosType, "CHYBNY_STAV_ZADOSTI_"), "CHYBNY STAV ZADOSTI "},
        {"slash, marital state", literal(uProxyIszrRosCtiSeznamIco2::info::RodinnyStavPartnerstviType, "SVOBODNY_SVOBODNA"), "SVOBODNY/SVOBODNA"},
        {"item and XML name together", externalText(uProxyIszrRosCtiIco2::info::RuianCtiProRobDataResponseType, "SeznamAdres_"),
         "[ArrayItemName=\"PolozkovaAdresa\", ExtName=\"SeznamAdres\"]"},
        {"state attribute of an agenda", externalText(uProxyIszrRppVypisPusobnostOvm::info::AgendaStavType, "stavAgenda"),
         "[Namespace=\"urn:cz:isvs:rpp:schemas:RppTypy:v1\"]"},
        {"comparison attribute", externalText(uProxyIszrRobCtiPodleUdaju::info::RobCtiPodleUdajuDataType, "typPorovnani"),
         "[Namespace=\"urn:cz:isvs:rob:schemas:RobTypy:v1\"]"},
        {"usage record, lower case", r.types.FindEntry(&uProxyIszrRppVypisPusobnostOvm::info::za)->XmlName(), "za"},
        {"usage record, capital", r.types.FindEntry(&uProxyIszrRppVypisAgendu::info::Za)->XmlName(), "Za"},
    };
    // Every case is checked, even after a failure, so one run reports all mismatches.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    // The listing's action is empty but not null: an action was registered with an empty text. The
    // table case above cannot tell null from empty, since QString compares them equal.
    EXPECT_FALSE(listing->DefaultSOAPAction.isNull());
    // The listing port is SOAP 1.2 without the document flag, while the deleting port is document
    // style; both declare a namespace and a default action.
    EXPECT_EQ(listing->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioSOAP12));
    EXPECT_EQ(deleting->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioDocument));
    // NENALEZENO goes on the wire as its own identifier, so the common sub-code type registers no
    // note for it.
    for (const auto& name : r.types.FindEntry(&uProxyCommon::info::VysledekSubKodType)->ExternalNames)
        EXPECT_NE(name.first, "NENALEZENO");
}

// The queue clients refer to the shared request-information class by pointer rather than keeping
// copies; the fetch client keeps its own Include class; and the clients' simple types are built-in
// types registered again under schema names.
TEST(SoapClientsStartup, QueueClientsShareTheCommonRequestInformationAndBuiltInTypes)
{
    // A private registration; the member checks need none, but the registry lookups below do.
    Registered r;
    EXPECT_EQ(uProxyIszrAsyncVypisFronty::info::IszrZadostAsyncAbstractType.FindMember("ZadostInfo")->Type,
              &uProxyCommon::info::ZadostInfoIszrType);
    EXPECT_EQ(uProxyIszrAsyncOdpovedZFronty::info::IszrAsyncOdpovedZFrontyType.FindMember("ZadostInfo")->Type,
              &uProxyCommon::info::ZadostInfoIszrType);
    EXPECT_EQ(uProxyIszrAsyncSmazatFrontu::info::Zadost.FindMember("ZadostInfo")->Type, &uProxyCommon::info::ZadostInfoIszrType);
    // The fetch client's binary data uses its own numbered Include class.
    EXPECT_EQ(uProxyIszrAsyncOdpovedZFronty::info::BinarniDataType.FindMember("Include")->Type,
              &uProxyIszrAsyncOdpovedZFronty::info::Include2);
    // That numbered class goes on the wire as "Include".
    EXPECT_EQ(r.types.FindEntry(&uProxyIszrAsyncOdpovedZFronty::info::Include2)->XmlName(), "Include");

    // The listing client's simple types are the built-in types under the schemas' names.
    const QString regTypy = "urn:cz:isvs:reg:schemas:RegTypy:v1";
    // The first entry for the built-in int is the built-in one, under its schema name "int".
    EXPECT_EQ(r.types.FindEntry(&Xs::Int)->Name, "int");
    // Collects every entry registered for the built-in int, in registry order.
    QStringList intNames;
    for (const TRemRegEntry* entry : r.types.EntriesOf(&Xs::Int))
        intNames.append(entry->Name);
    // Ensures takeFirst below has something to remove.
    ASSERT_FALSE(intNames.isEmpty());
    // Takes the built-in entry off the front, so that only the aliases are sorted and compared.
    EXPECT_EQ(intNames.takeFirst(), "int");
    intNames.sort();
    // The remaining entries are simple types of the schemas registered as aliases of int; their
    // registry order is not fixed by this check.
    EXPECT_EQ(intNames, (QStringList{"AdresniLokalitaType", "IcoType", "KladneCeleCisloType", "KodAdresniMistoType",
                                     "KodAisType", "MaximalniPocetType", "PrioritaAisType"}));
    // When several entries share a namespace and XML name, FindByXmlName returns the first; here
    // that is the common unit's IcoType.
    EXPECT_EQ(r.types.FindByXmlName(regTypy, "IcoType")->Type, &uProxyCommon::info::IcoType) << "the first entry of the name";
    // The listing client's transaction identifier goes on the wire as the built-in long.
    EXPECT_EQ(r.types.FindByXmlName("urn:cz:isvs:iszr:schemas:IszrAsyncVypisFronty:v1", "IdTransakceType")->Type, &Xs::Long);
    EXPECT_EQ(r.types.FindByXmlName(regTypy, "AifoType")->Type, &uProxyCommon::info::AifoType) << "the first entry of the name";
    // Three entries for the built-in base64Binary: the built-in one and two aliases.
    EXPECT_EQ(r.types.EntriesOf(&Xs::Base64Binary).size(), 3);

    // The common unit's double registrations leave one entry each.
    EXPECT_EQ(r.types.EntriesOf(&uProxyCommon::info::PrevodAifoType).size(), 1);
    // Registered twice by the common unit's procedures, yet one entry each remains.
    EXPECT_EQ(r.types.EntriesOf(&uProxyCommon::info::AifoType).size(), 1);
}

TEST(SoapClientsStartup, AddressClientsKeepTheirOwnShapesAndTheSharedEnvelopeParts)
{
    // A private registration for the entry lookups below.
    Registered r;
    namespace Vyh = uProxyIszrRuianVyhledejPrvekAdresniMisto::info;
    namespace Adr = uProxyIszrRuianCtiAdresu2::info;
    // Namespace expected for the request's district class.
    const QString ruianMomc = "urn:cz:isvs:ruian:schemas:MomcPolozkyBase:v1";

    // The search's own 23-literal result list and AIFO items without attributes, its own
    // first AIFO status spelling, and its address item numbered beside the address point.
    EXPECT_EQ(Vyh::VysledekSubKodType.LiteralCount, 23);
    // Each unit has its own copy of the result sub-code enumeration, with different literal
    // counts: 23 in the search, 27 in the read client, 25 in the common unit.
    EXPECT_EQ(Adr::VysledekSubKodType.LiteralCount, 27);
    EXPECT_EQ(uProxyCommon::info::VysledekSubKodType.LiteralCount, 25);
    // The search's own AIFO conversion class has two members.
    EXPECT_EQ(Vyh::PrevodAifoType.MemberCount, 2);
    // The search keeps the spelling of the common unit, while the read client keeps the queue
    // clients' spelling.
    EXPECT_STREQ(Vyh::PrevodAifoStatusType.Literals[0], "AifoZdrojNenelezeno");
    EXPECT_STREQ(Adr::PrevodAifoStatusType.Literals[0], "AifoZdrojNenalezeno");
    // The numbered address-point class goes on the wire as "AdresniMisto".
    EXPECT_EQ(r.types.FindEntry(&Vyh::AdresniMisto2)->XmlName(), "AdresniMisto");
    // The search's address list holds the numbered class, not the common unit's.
    EXPECT_EQ(Vyh::Array_Of_AdresniMisto.Item, &Vyh::AdresniMisto2);

    // Request and answer carry the building and district in classes of their own; the
    // request's district is registered under its XML name, the answer's not at all.
    const TRemRegEntry* momc = r.types.FindEntry(&Vyh::MomcTypeReq);
    // The request's district class must be registered before its fields are read.
    ASSERT_NE(momc, nullptr);
    // Registered under the XML name MomcType rather than its class name.
    EXPECT_EQ(momc->Name, "MomcType");
    EXPECT_EQ(momc->URI, ruianMomc);
    // A null result from FindEntry means the class has no registry entry of its own.
    EXPECT_EQ(r.types.FindEntry(&Vyh::StavebniObjektResp), nullptr);
    EXPECT_EQ(r.types.FindEntry(&Vyh::MomcTypeResp), nullptr);
    // Which member holds which class tells the request and answer shapes apart.
    EXPECT_EQ(Vyh::AdresniMistoType.FindMember("StavebniObjekt")->Type, &Vyh::StavebniObjektResp);
    EXPECT_EQ(Vyh::StavebniObjektType.FindMember("Momc")->Type, &Vyh::MomcTypeReq);

    // The search's authorization type has one member, the read client's two.
    EXPECT_EQ(Vyh::AutorizaceType.MemberCount, 1) << "SeznamUdaju alone";
    EXPECT_EQ(Adr::AutorizaceType.MemberCount, 2);

    // The read client registers the shared check sums the common registration leaves out.
    EXPECT_EQ(r.types.FindEntry(&uProxyCommon::info::AisKontrolaType)->Name, "AisKontrolaType");
    // These shared classes get their entries from the read client; the common unit does not
    // register them.
    EXPECT_EQ(r.types.FindEntry(&uProxyCommon::info::IszrKontrolaType)->Name, "IszrKontrolaType");
    // The address member of the read client's answer is written in the second version of the
    // address schema.
    EXPECT_EQ(r.types.MemberOptions(&Adr::RuianCtiAdresu2DataResponse, "Adresa").Namespace,
              "urn:cz:isvs:ruian:schemas:CtiAdresa:v2");
}

TEST(SoapClientsStartup, ChangesClientKeepsItsSmallerShapes)
{
    // A private registration for the entry, literal and member-option lookups below.
    Registered r;
    namespace Zm = uProxyIszrRosCtiZmeny::info;
    // Returns the wire text of one enumeration identifier, as in the wire-text test.
    const auto literal = [&](const TTypeInfo& type, const char* identifier) { return r.types.LiteralText(&type, identifier); };

    // The request's change kind has "V", the reported change's only three letters.
    EXPECT_EQ(Zm::TypZmenyType.LiteralCount, 4);
    // The fourth literal, index 3, exists only in the request's enumeration of change kinds.
    EXPECT_STREQ(Zm::TypZmenyType.Literals[3], "V");
    // The reported change kind is a separate type with three literals.
    EXPECT_EQ(Zm::TypZmeny.LiteralCount, 3);
    // Request data uses the four-literal type; a reported change uses the three-literal type.
    EXPECT_EQ(Zm::RosCtiZmenyDataType.FindMember("TypZmeny")->Type, &Zm::TypZmenyType);
    EXPECT_EQ(Zm::Zmena.FindMember("TypZmeny")->Type, &Zm::TypZmeny);

    // 52 of the 80 result sub-codes: the same up to CHYBA_STATUTARA, then shifted.
    ASSERT_EQ(Zm::VysledekSubKodRosType.LiteralCount, 52);
    // ASSERT_EQ above guarantees the indexes 30, 31 and 51 read here lie within the 52 literals.
    EXPECT_STREQ(Zm::VysledekSubKodRosType.Literals[30], "CHYBA_STATUTARA");
    EXPECT_STREQ(Zm::VysledekSubKodRosType.Literals[31], "DUPLICITA_STATUTARA");
    EXPECT_STREQ(Zm::VysledekSubKodRosType.Literals[51], "ZMENA_OBDOBI");
    // The trailing blank of the wire text is kept in this client too.
    EXPECT_EQ(literal(Zm::VysledekSubKodRosType, "CHYBNY_STAV_ZADOSTI_"), "CHYBNY STAV ZADOSTI ");
    // The changes client's state answer has no IcoKontrola member, while the list client's has
    // one.
    EXPECT_EQ(Zm::OsobaStavResponseAbstractType.FindMember("IcoKontrola"), nullptr);
    EXPECT_EQ(Zm::PravnickaOsobaStavResponseType.MemberCount, 2);

    // The answer's class is numbered beside the query data's element of the same name.
    const TRemRegEntry* answer = r.types.FindEntry(&Zm::RosCtiZmenyResponse2);
    // The answer class must exist before its XML name and namespace are read.
    ASSERT_NE(answer, nullptr);
    // The numbered answer class and the query data's element share one XML name and differ only in
    // namespace.
    EXPECT_EQ(answer->XmlName(), "RosCtiZmenyResponse");
    EXPECT_EQ(answer->URI, "urn:cz:isvs:iszr:schemas:IszrRosCtiZmeny:v1");
    const TRemRegEntry* element = r.types.FindEntry(&Zm::RosCtiZmenyResponse);
    ASSERT_NE(element, nullptr);
    // The element class is registered in the query-data namespace, the answer class in the
    // client's own.
    EXPECT_EQ(element->URI, "urn:cz:isvs:ros:schemas:RosDotazyData:v2");
    EXPECT_EQ(element->XmlName(), "RosCtiZmenyResponse");

    // A change time is one value, derived from the time stamp; the state attribute of a
    // seat address is written in the base types' namespace.
    EXPECT_EQ(Zm::ZmenaCasType.Kind, TTypeKind::Simple);
    // A change time is a simple value whose base is the time-stamp type.
    EXPECT_EQ(Zm::ZmenaCasType.Base, &Zm::CasovaZnackaType);
    // The state attribute of a seat address carries the legal-person types' namespace on the wire.
    EXPECT_EQ(r.types.MemberOptions(&Zm::AdresaSidlaStavResponseType, "stav").Namespace,
              "urn:cz:isvs:ros:schemas:RosTypy:v2");
    // Each item of the change list is written as "Zmena".
    EXPECT_EQ(r.types.MemberOptions(&Zm::RosCtiZmenyDataResponseType, "Zmeny").ArrayItemName, "Zmena");
    // Envelope members point at the common unit's classes.
    EXPECT_EQ(Zm::IszrZadostAsyncAbstractType.FindMember("ZadostInfo")->Type, &uProxyCommon::info::ZadostInfoIszrType);
    EXPECT_EQ(Zm::IszrOdpovedAbstractType.FindMember("OdpovedInfo")->Type, &uProxyCommon::info::OdpovedInfoType);
}

// The envelope members of each client: the shared class of the common unit or the client's own.
TEST(SoapClientsStartup, EnvelopeMembersAreTheSharedClassesOrTheClientsOwn)
{
    namespace Common = uProxyCommon::info;
    // One expectation: a short unit label for the message, the holding class, the member name and
    // the class it must point at, either the common unit's or the client's own.
    struct Case { const char* unit; const TTypeInfo& holder; const char* member; const TTypeInfo* expected; };
    const Case cases[] = {
        {"RppAg", uProxyIszrRppVypisAgendu::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RppAg", uProxyIszrRppVypisAgendu::info::IszrZadostAbstractType, "AutorizaceInfo", &Common::AutorizaceType},
        {"RppAg", uProxyIszrRppVypisAgendu::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
        {"RobUd", uProxyIszrRobCtiPodleUdaju::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RobUd", uProxyIszrRobCtiPodleUdaju::info::IszrZadostAbstractType, "AutorizaceInfo", &Common::AutorizaceType},
        {"RobUd", uProxyIszrRobCtiPodleUdaju::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
        {"RobUd", uProxyIszrRobCtiPodleUdaju::info::IszrOdpovedAifoStIdAdrAbstractType, "MapaAifo", &Common::MapaAifoType},
        {"RobUd", uProxyIszrRobCtiPodleUdaju::info::IszrOdpovedAifoStIdAdrAbstractType, "SeznamIdAdres", &uProxyIszrRobCtiPodleUdaju::info::SeznamIdAdresType},
        {"RobUd", uProxyIszrRobCtiPodleUdaju::info::IszrOdpovedAifoAbstractType, "MapaAifo", &uProxyIszrRobCtiPodleUdaju::info::MapaAifoType},
        {"RosIco", uProxyIszrRosCtiIco2::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RosIco", uProxyIszrRosCtiIco2::info::IszrZadostAbstractType, "AutorizaceInfo", &Common::AutorizaceType},
        {"RosIco", uProxyIszrRosCtiIco2::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
        {"RosIco", uProxyIszrRosCtiIco2::info::IszrOdpovedAifoStIdAdrAbstractType, "MapaAifo", &Common::MapaAifoType},
        {"RosIco", uProxyIszrRosCtiIco2::info::IszrOdpovedAifoStIdAdrAbstractType, "SeznamIdAdres", &uProxyIszrRosCtiIco2::info::SeznamIdAdresType},
        {"RosIco", uProxyIszrRosCtiIco2::info::IszrOdpovedAifoStIdAdrAbstractType, "OrgOdpoved", &uProxyIszrRosCtiIco2::info::OrgOdpoved5},
        {"RosZm", uProxyIszrRosCtiZmeny::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RosZm", uProxyIszrRosCtiZmeny::info::IszrZadostAbstractType, "AutorizaceInfo", &uProxyIszrRosCtiZmeny::info::AutorizaceType},
        {"RosZm", uProxyIszrRosCtiZmeny::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
        {"RosSez", uProxyIszrRosCtiSeznamIco2::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RosSez", uProxyIszrRosCtiSeznamIco2::info::IszrZadostAbstractType, "AutorizaceInfo", &uProxyIszrRosCtiSeznamIco2::info::AutorizaceType},
        {"RosSez", uProxyIszrRosCtiSeznamIco2::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
        {"RosSez", uProxyIszrRosCtiSeznamIco2::info::IszrOdpovedAifoStIdAdrAbstractType, "MapaAifo", &uProxyIszrRosCtiSeznamIco2::info::MapaAifoType},
        {"RosSez", uProxyIszrRosCtiSeznamIco2::info::IszrOdpovedAifoStIdAdrAbstractType, "SeznamIdAdres", &uProxyIszrRosCtiSeznamIco2::info::SeznamIdAdresType},
        {"RosSez", uProxyIszrRosCtiSeznamIco2::info::IszrOdpovedAifoStIdAdrAbstractType, "OrgOdpoved", &uProxyIszrRosCtiSeznamIco2::info::OrgOdpoved5},
        {"RuiVyh", uProxyIszrRuianVyhledejPrvekAdresniMisto::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RuiVyh", uProxyIszrRuianVyhledejPrvekAdresniMisto::info::IszrZadostAbstractType, "AutorizaceInfo", &uProxyIszrRuianVyhledejPrvekAdresniMisto::info::AutorizaceType},
        {"RuiVyh", uProxyIszrRuianVyhledejPrvekAdresniMisto::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
        {"RuiAdr", uProxyIszrRuianCtiAdresu2::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RuiAdr", uProxyIszrRuianCtiAdresu2::info::IszrZadostAbstractType, "AutorizaceInfo", &uProxyIszrRuianCtiAdresu2::info::AutorizaceType},
        {"RuiAdr", uProxyIszrRuianCtiAdresu2::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
        {"AsVyp", uProxyIszrAsyncVypisFronty::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"AsVyp", uProxyIszrAsyncVypisFronty::info::IszrOdpovedAbstractType, "OdpovedInfo", &uProxyIszrAsyncVypisFronty::info::OdpovedInfoType},
        {"RppPus", uProxyIszrRppVypisPusobnostOvm::info::IszrZadostAsyncAbstractType, "ZadostInfo", &Common::ZadostInfoIszrType},
        {"RppPus", uProxyIszrRppVypisPusobnostOvm::info::IszrZadostAbstractType, "AutorizaceInfo", &Common::AutorizaceType},
        {"RppPus", uProxyIszrRppVypisPusobnostOvm::info::IszrOdpovedAbstractType, "OdpovedInfo", &Common::OdpovedInfoType},
    };
    // Each case finds the member by name on its holding class.
    for (const Case& c : cases) {
        const TMemberInfo* member = c.holder.FindMember(c.member);
        // ASSERT_NE returns from the whole test on the first absent member; later cases are not
        // checked.
        ASSERT_NE(member, nullptr) << c.unit << " " << c.member;
        // Compares descriptor pointers, so a structurally equal copy in another unit fails.
        EXPECT_EQ(member->Type, c.expected) << c.unit << " " << c.member;
    }
}

// The two clients of the register of rights and obligations carry one query-data schema, but
// number its records differently, edit an agenda's activities in different shapes and spell
// the yearly usage records differently.
TEST(SoapClientsStartup, RegisterOfRightsClientsKeepTheirOwnNumberingAndSpelling)
{
    // A private registration for the XML-name, literal and member-option lookups below.
    Registered r;
    namespace Ag = uProxyIszrRppVypisAgendu::info;
    namespace Pus = uProxyIszrRppVypisPusobnostOvm::info;
    // Base register types' namespace, where state attributes are written.
    const QString rppTypy = "urn:cz:isvs:rpp:schemas:RppTypy:v1";
    const QString dotazyData = "urn:cz:isvs:rpp:schemas:RppDotazyData:v1";
    // Reads the type of one named member of a holding class.
    const auto memberType = [](const TTypeInfo& holder, const char* member) { return holder.FindMember(member)->Type; };

    // The record shapes that share one XML name, told apart by the member or list that holds them.
    struct Shape { const char* what; const TTypeInfo* actual; const TTypeInfo* expected; const char* xmlName; };
    // Each shape's actual descriptor is taken from the place that holds it, so the table shows
    // which numbered class each client uses there; the numbers differ between the clients, for
    // example the full agenda is Agenda3 in one and Agenda2 in the other.
    const Shape shapes[] = {
        {"RppAg full agenda", memberType(Ag::RppVypisAgenduDataResponseType, "Agenda"), &Ag::Agenda3, "Agenda"},
        {"RppPus full agenda", memberType(Pus::RppVypisAgenduDataResponseType, "Agenda"), &Pus::Agenda2, "Agenda"},
        {"RppAg listed agenda", Ag::Array_Of_Agenda.Item, &Ag::Agenda2, "Agenda"},
        {"RppPus listed agenda", Pus::Array_Of_Agenda2.Item, &Pus::Agenda3, "Agenda"},
        {"RppAg competence answer", memberType(Ag::RppVypisPusobnostOvmDataResponseType, "PusobnostOvm"), &Ag::PusobnostOvm3, "PusobnostOvm"},
        {"RppPus competence answer", memberType(Pus::RppVypisPusobnostOvmDataResponseType, "PusobnostOvm"), &Pus::PusobnostOvm4, "PusobnostOvm"},
        {"RppAg agenda's competences", Ag::SeznamPusobnosti.Item, &Ag::PusobnostOvm4, "PusobnostOvm"},
        {"RppPus agenda's competences", Pus::SeznamPusobnosti.Item, &Pus::PusobnostOvm3, "PusobnostOvm"},
        {"RppAg basic competences", Ag::SeznamPusobnostiOvmZakladni.Item, &Ag::PusobnostOvm2, "PusobnostOvm"},
        {"RppPus basic competences", Pus::SeznamPusobnostiOvmZakladni.Item, &Pus::PusobnostOvm, "PusobnostOvm"},
        {"RppAg extended competences", Ag::SeznamPusobnostiOvmRozsireny.Item, &Ag::PusobnostOvm, "PusobnostOvm"},
        {"RppPus extended competences", Pus::SeznamPusobnostiOvmRozsireny.Item, &Pus::PusobnostOvm2, "PusobnostOvm"},
        {"RppAg decision's activities", memberType(Ag::RozhodnutiStavType, "SeznamCinnosti"), &Ag::SeznamCinnosti, "SeznamCinnosti"},
        {"RppPus decision's activities", memberType(Pus::RozhodnutiStavType, "SeznamCinnosti"), &Pus::SeznamCinnosti2, "SeznamCinnosti"},
    };
    // Both the pointer and the XML name are checked: every numbered variant goes on the wire under
    // the same unnumbered name.
    for (const Shape& s : shapes) {
        EXPECT_EQ(s.actual, s.expected) << s.what;
        EXPECT_EQ(r.types.FindEntry(s.expected)->XmlName(), s.xmlName) << s.what;
    }
    // The agenda listing's full agenda has 20 members.
    EXPECT_EQ(Ag::Agenda3.MemberCount, 20);
    // The agenda listing's competence held by an agenda has no base, while the competence
    // listing's derives from the abstract competence.
    EXPECT_EQ(Ag::PusobnostOvm4.Base, nullptr) << "the agenda's competence has no agenda";
    EXPECT_EQ(Pus::PusobnostOvm4.Base, &Pus::PusobnostOvmAbstractType);

    // An agenda's activities for editing: a class with one list, or an array.
    EXPECT_EQ(Ag::SeznamCinnostiAgendyEditType.Kind, TTypeKind::Class);
    // In the agenda listing the editing form is a class with one list, and the read form derives
    // from it.
    EXPECT_EQ(Ag::SeznamCinnostiAgendyType.Base, &Ag::SeznamCinnostiAgendyEditType);
    // In the competence listing the editing form is an array, and the read form stands alone
    // without members.
    EXPECT_EQ(Pus::SeznamCinnostiAgendyEditType.Kind, TTypeKind::Array);
    EXPECT_EQ(Pus::SeznamCinnostiAgendyType.Base, nullptr);
    EXPECT_EQ(Pus::SeznamCinnostiAgendyType.MemberCount, 0);

    // The envelope's result list: 27 literals in the agenda listing, 25 in the competence listing.
    EXPECT_EQ(Ag::VysledekSubKodType.LiteralCount, 27);
    // 27 literals in the agenda listing against 25 in the competence listing.
    EXPECT_EQ(Pus::VysledekSubKodType.LiteralCount, 25);
    // The agenda listing's answer information has five members.
    EXPECT_EQ(Ag::OdpovedInfoType.MemberCount, 5);

    // Two literals with one text, both kept in registration order.
    for (const TTypeInfo* type : {&Ag::VysledekSubKodRppType, &Pus::VysledekSubKodRppType}) {
        // Both identifiers, the plain and the numbered one, map to the same wire text.
        EXPECT_EQ(r.types.LiteralText(type, "NEPOVOLENY_NAZEV_TYPU_OVM"), "NEPOVOLENY NAZEV TYPU OVM");
        EXPECT_EQ(r.types.LiteralText(type, "NEPOVOLENY_NAZEV_TYPU_OVM2"), "NEPOVOLENY NAZEV TYPU OVM");
        // A misspelling on the wire, kept as it is in the code.
        EXPECT_EQ(r.types.LiteralText(type, "NEPOVOLENY_NAZEV_INCIALIZACE_SLUZBY"), "NEPOVOLENY NAZEV INCIALIZACE SLUZBY");
        // Collects, in the order the notes are kept, every identifier whose wire text is the
        // shared one.
        QStringList both;
        for (const auto& name : r.types.FindEntry(type)->ExternalNames) {
            if (name.second == "NEPOVOLENY NAZEV TYPU OVM")
                both.append(name.first);
        }
        // Both identifiers are kept, in registration order; a registry that dropped the second
        // duplicate text would leave only one.
        EXPECT_EQ(both, (QStringList{"NEPOVOLENY_NAZEV_TYPU_OVM", "NEPOVOLENY_NAZEV_TYPU_OVM2"}));
    }

    // State attributes are written in the base types' namespace.
    EXPECT_EQ(r.types.MemberOptions(&Pus::AgendaStavType, "stavAgenda").Namespace, rppTypy);
    // State attributes of the agenda listing's classes carry the base types' namespace.
    EXPECT_EQ(r.types.MemberOptions(&Ag::Agenda3, "stavOpravneniAis").Namespace, rppTypy);
    EXPECT_EQ(r.types.MemberOptions(&Ag::IsAgendyStavType, "stav").Namespace, rppTypy);

    // The yearly usage records: lower-case names in one client, capitals in the other.
    EXPECT_EQ(r.types.FindByXmlName(dotazyData, "za")->Type, &Pus::za);
    // The same namespace holds both spellings, "za" and "Za", as different XML names with
    // different classes.
    EXPECT_EQ(r.types.FindByXmlName(dotazyData, "Za")->Type, &Ag::Za);
    // Their list items differ in case as well: "uvy" in one client and "Uvy" in the other.
    EXPECT_EQ(r.types.MemberOptions(&Pus::za, "svy").ArrayItemName, "uvy");
    EXPECT_EQ(r.types.MemberOptions(&Ag::Za, "Svy").ArrayItemName, "Uvy");
    // The inner list items are written as "Ud".
    EXPECT_EQ(r.types.MemberOptions(&Ag::Uvy, "Sud").ArrayItemName, "Ud");
}

// The person-by-data client carries the register's older shapes and its own pairs of
// conversion answers.
TEST(SoapClientsStartup, PersonByDataClientKeepsTheOlderRegisterShapes)
{
    // A private registration for the entry and member-option lookups below.
    Registered r;
    namespace Ud = uProxyIszrRobCtiPodleUdaju::info;
    // Namespace in which every answer holder is registered.
    const QString abstractNs = "urn:cz:isvs:iszr:schemas:IszrAbstract:v1";

    // Which holder each answer frame names, and which answer each holder holds.
    struct Pair { const TTypeInfo& frame; const TTypeInfo* holder; const TTypeInfo* answer; };
    // Each row: the answer frame, the numbered holder class its OrgOdpoved member names, and the
    // numbered answer class that holder holds. Numbers are not in step; for example holder 5 holds
    // answer 4.
    const Pair pairs[] = {
        {Ud::IszrOdpovedAifoStIdAdrAbstractType, &Ud::OrgOdpoved, &Ud::OrgCtiAifoDataResponse2},
        {Ud::IszrOdpovedAifoStAbstractType, &Ud::OrgOdpoved2, &Ud::OrgCtiAifoDataResponse},
        {Ud::IszrOdpovedAifoStIcoAbstractType, &Ud::OrgOdpoved3, &Ud::OrgCtiAifoDataResponse3},
        {Ud::IszrOdpovedAifoStIcoPrvekAbstractType, &Ud::OrgOdpoved4, &Ud::OrgCtiAifoDataResponse5},
        {Ud::IszrOdpovedAifoStIdAdrIcoPrvekAbstractType, &Ud::OrgOdpoved5, &Ud::OrgCtiAifoDataResponse4},
    };
    // Each frame's holder and answer are checked by pointer and by their entries.
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.frame.Name);
        // The frame names its own numbered holder class.
        EXPECT_EQ(p.frame.FindMember("OrgOdpoved")->Type, p.holder);
        EXPECT_EQ(p.holder->FindMember("OrgCtiAifoDataResponse")->Type, p.answer);
        // Every numbered holder is registered under one XML name in the abstract namespace.
        const TRemRegEntry* holder = r.types.FindEntry(p.holder);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->URI, abstractNs);
        EXPECT_EQ(holder->XmlName(), "OrgOdpoved");
        // Every numbered answer goes on the wire as "OrgCtiAifoDataResponse".
        EXPECT_EQ(r.types.FindEntry(p.answer)->XmlName(), "OrgCtiAifoDataResponse");
        // The status member of each answer is written in the organization interface namespace.
        EXPECT_EQ(r.types.MemberOptions(p.answer, "OrgStatus").Namespace, "urn:cz:isvs:org:schemas:OrgRozhrani:v1");
    }
    // Name is the class name, numbered; XmlName is what goes on the wire.
    EXPECT_EQ(r.types.FindEntry(&Ud::OrgOdpoved4)->Name, "OrgOdpoved4");
    // With no namespace note registered, MemberOptions returns an empty namespace for the common
    // unit's class.
    EXPECT_EQ(r.types.MemberOptions(&uProxyCommon::info::OrgCtiAifoDataResponse, "OrgStatus").Namespace, "")
        << "the common unit registers no namespace note";

    // The older shapes: a document without its validity, fourteen sub-codes, 24 data items.
    EXPECT_EQ(Ud::DokladType.MemberCount, 2);
    // The document type has two members, without PlatnostDo.
    EXPECT_EQ(Ud::DokladType.FindMember("PlatnostDo"), nullptr);
    // Both person classes have 14 members.
    EXPECT_EQ(Ud::Osoba.MemberCount, 14);
    EXPECT_EQ(Ud::Osoba2.MemberCount, 14);
    // The answer's person list is the numbered array, whose item is the numbered person.
    EXPECT_EQ(Ud::RobCtiPodleUdajuDataResponseType.FindMember("Osoba")->Type, &Ud::Array_Of_Osoba2);
    EXPECT_EQ(Ud::Array_Of_Osoba2.Item, &Ud::Osoba2);
    // Both numbered classes go on the wire under their unnumbered names.
    EXPECT_EQ(r.types.FindEntry(&Ud::Osoba2)->XmlName(), "Osoba");
    EXPECT_EQ(r.types.FindEntry(&Ud::Array_Of_Osoba2)->XmlName(), "Array_Of_Osoba");
    // 14 result sub-codes for this register.
    EXPECT_EQ(Ud::VysledekSubKodRobType.LiteralCount, 14);
    // The underscore becomes a blank on the wire.
    EXPECT_EQ(r.types.LiteralText(&Ud::VysledekSubKodRobType, "NENI_K_DISPOZICI"), "NENI K DISPOZICI");
    EXPECT_EQ(Ud::RobUdajType.LiteralCount, 24);
    // The last of the 24 data items, at index 23.
    EXPECT_STREQ(Ud::RobUdajType.Literals[23], "ZmenyProDS");
    // 25 literals, like the common unit's copy.
    EXPECT_EQ(Ud::VysledekSubKodType.LiteralCount, 25);
    EXPECT_STREQ(Ud::PrevodAifoStatusType.Literals[0], "AifoZdrojNenalezeno");
    // The member carries the element's own name, identical to a type name.
    EXPECT_NE(Ud::RobAplikacniStatusType.FindMember("VysledekRobKodType"), nullptr) << "the element is named so";
    // The numbered detail class is registered in the person-register types' namespace.
    EXPECT_EQ(r.types.FindEntry(&Ud::VysledekDetail2)->URI, "urn:cz:isvs:rob:schemas:RobTypy:v1");

    // Namespace notes: the comparison attribute in the register's types, the state attributes
    // and the locality's kind in the base register types, the address lists by reference.
    EXPECT_EQ(r.types.MemberOptions(&Ud::RobCtiPodleUdajuDataType, "typPorovnani").Namespace,
              "urn:cz:isvs:rob:schemas:RobTypy:v1");
    // State attributes and the locality's kind are written in the base register types' namespace.
    EXPECT_EQ(r.types.MemberOptions(&Ud::JmenoStavType, "stav").Namespace, "urn:cz:isvs:reg:schemas:RegTypy:v1");
    EXPECT_EQ(r.types.MemberOptions(&Ud::DokladStavType, "stav").Namespace, "urn:cz:isvs:reg:schemas:RegTypy:v1");
    EXPECT_EQ(r.types.MemberOptions(&Ud::LokalitaType, "TypPrvku").Namespace, "urn:cz:isvs:reg:schemas:RegTypy:v1");
    EXPECT_EQ(r.types.MemberOptions(&Ud::RuianCtiProRobDataResponse, "SeznamAdres").Namespace,
              "urn:cz:isvs:ruian:schemas:CtiProRob:v1");
    // An empty item name means the address list has no item-name note.
    EXPECT_EQ(r.types.MemberOptions(&Ud::RuianCtiProRobDataResponse, "SeznamAdres").ArrayItemName, "");
    // The list of localities holds the client's own locality class.
    EXPECT_EQ(Ud::SeznamLokalitType.Item, &Ud::LokalitaType);
    // Each item of the IČO list is written as "Ico".
    EXPECT_EQ(r.types.MemberOptions(&Ud::IszrZadostIcoAbstractType, "SeznamIco").ArrayItemName, "Ico");
}

// What only the whole start-up shows: how many entries one XML type ends with, and which class
// a name resolves to in each client.
TEST(SoapClientsStartup, CrossClientFactsAfterFullStartUp)
{
    // Registers into the process-wide registries. If the first test already ran, this call adds
    // nothing, as that test shows a second run does, so the facts below hold in either order.
    RegisterSoapClients();
    // The process-wide type registry.
    TRemotableTypeRegistry& types = RemClassRegistry();
    // Abstract namespace used by the request-frame count and the holder check.
    const QString abstractNs = "urn:cz:isvs:iszr:schemas:IszrAbstract:v1";
    const QString regTypy = "urn:cz:isvs:reg:schemas:RegTypy:v1";
    // Counts the registry entries whose namespace and XML name both match; each true comparison
    // adds one.
    const auto entries = [&](const QString& uri, const QString& xmlName) {
        int n = 0;
        for (const TRemRegEntry& entry : types.Entries())
            n += entry.URI == uri && entry.XmlName() == xmlName;
        return n;
    };
    namespace Ico = uProxyIszrRosCtiIco2::info;
    namespace Sez = uProxyIszrRosCtiSeznamIco2::info;
    // Reads the type of a data response's NalezeneOsoby member.
    const auto dotazyData = [](const TTypeInfo& answer) { return answer.FindMember("NalezeneOsoby")->Type; };

    // QVariant lets numbers, texts and pointer comparisons share one table.
    struct Fact { const char* what; QVariant actual; QVariant expected; };
    // Each fact compares a value read from the registry or descriptors with its expected value;
    // the label names it in the failure message.
    const Fact facts[] = {
        {"request frame, one entry per client's class", entries(abstractNs, "IszrZadostAbstractType"), 10},
        {"request information, one entry per client's class", entries(regTypy, "ZadostInfoType"), 11},
        {"person-by-data holder 4", types.FindEntry(&uProxyIszrRobCtiPodleUdaju::info::OrgOdpoved4)->XmlName(), "OrgOdpoved"},
        {"person-by-data holder 4, namespace", types.FindEntry(&uProxyIszrRobCtiPodleUdaju::info::OrgOdpoved4)->URI, abstractNs},
        {"RosIco date of birth, legal persons", types.FindEntry(&Ico::DatumNarozeniType)->URI, "urn:cz:isvs:ros:schemas:RosTypy:v2"},
        {"RosIco date of birth, persons", types.FindEntry(&Ico::DatumNarozeniType2)->URI, "urn:cz:isvs:rob:schemas:RobTypy:v1"},
        {"RosSez date of birth, legal persons", types.FindEntry(&Sez::DatumNarozeniType2)->URI, "urn:cz:isvs:ros:schemas:RosTypy:v2"},
        {"RosSez date of birth, persons", types.FindEntry(&Sez::DatumNarozeniType)->URI, "urn:cz:isvs:rob:schemas:RobTypy:v1"},
        {"RosSez change time, legal persons", types.FindEntry(&Sez::ZmenaCasType2)->URI, "urn:cz:isvs:ros:schemas:RosTypy:v2"},
        {"RosIco found persons, first list", dotazyData(Ico::RosCtiSeznamIcoDataResponseType) == &Ico::NalezeneOsoby, true},
        {"RosIco found persons, second list", dotazyData(Ico::RosCtiSeznamIco2DataResponseType) == &Ico::NalezeneOsoby2, true},
        {"RosSez found persons, first list", dotazyData(Sez::RosCtiSeznamIcoDataResponseType) == &Sez::NalezeneOsoby2, true},
        {"RosSez found persons, second list", dotazyData(Sez::RosCtiSeznamIco2DataResponseType) == &Sez::NalezeneOsoby, true},
        {"second form holds the second-generation records",
         Ico::NalezeneOsoby2.FindMember("PravnickaOsoba")->Type == &Ico::Array_Of_PravnickaOsobaStavResponse2Type, true},
        {"same in RosSez", Sez::NalezeneOsoby.FindMember("PravnickaOsoba")->Type == &Sez::Array_Of_PravnickaOsobaStavResponse2Type, true},
        {"RosSez first form", Sez::NalezeneOsoby2.FindMember("PravnickaOsoba")->Type == &Sez::Array_Of_PravnickaOsobaHrStavResponseType, true},
        {"found persons, one XML name", types.FindEntry(&Sez::NalezeneOsoby2)->XmlName(), "NalezeneOsoby"},
    };
    // Every fact is checked; a mismatch prints its label.
    for (const Fact& f : facts)
        EXPECT_EQ(f.actual, f.expected) << f.what;
    // The common unit's classes registered again by clients under their own names keep one entry.
    EXPECT_EQ(types.EntriesOf(&uProxyCommon::info::MapaAifoType).size(), 1) << "the shared classes registered again under their names";
    EXPECT_EQ(types.EntriesOf(&uProxyCommon::info::OdpovedInfoType).size(), 1);
}

// The two read clients of the legal-person register carry the same shapes under swapped class
// names, and each its own numbering of the conversion answers.
TEST(SoapClientsStartup, LegalPersonReadClientsSwapTheirNumberedClasses)
{
    // A private registration for the XML-name and URI lookups below.
    Registered r;
    namespace Ico = uProxyIszrRosCtiIco2::info;
    namespace Sez = uProxyIszrRosCtiSeznamIco2::info;

    // One row per frame: unit label, frame, the numbered holder it names and the answer that
    // holder holds.
    struct Holder { const char* unit; const TTypeInfo& frame; const TTypeInfo* holder; const TTypeInfo* answer; };
    // The two read clients number the same six frames' holders and answers differently. For
    // example, the frame with only the status uses holder 6 and answer 4 in one, holder 1 and
    // answer 1 in the other.
    const Holder holders[] = {
        {"RosIco", Ico::IszrOdpovedAifoStAbstractType, &Ico::OrgOdpoved6, &Ico::OrgCtiAifoDataResponse4},
        {"RosIco", Ico::IszrOdpovedAifoStIcoAbstractType, &Ico::OrgOdpoved4, &Ico::OrgCtiAifoDataResponse5},
        {"RosIco", Ico::IszrOdpovedAifoStIcoPrvekAbstractType, &Ico::OrgOdpoved, &Ico::OrgCtiAifoDataResponse2},
        {"RosIco", Ico::IszrOdpovedAifoStIdAdrAbstractType, &Ico::OrgOdpoved5, &Ico::OrgCtiAifoDataResponse6},
        {"RosIco", Ico::IszrOdpovedAifoStIdAdrIcoAbstractType, &Ico::OrgOdpoved3, &Ico::OrgCtiAifoDataResponse3},
        {"RosIco", Ico::IszrOdpovedAifoStIdAdrIcoPrvekAbstractType, &Ico::OrgOdpoved2, &Ico::OrgCtiAifoDataResponse},
        {"RosSez", Sez::IszrOdpovedAifoStAbstractType, &Sez::OrgOdpoved, &Sez::OrgCtiAifoDataResponse},
        {"RosSez", Sez::IszrOdpovedAifoStIcoAbstractType, &Sez::OrgOdpoved6, &Sez::OrgCtiAifoDataResponse4},
        {"RosSez", Sez::IszrOdpovedAifoStIcoPrvekAbstractType, &Sez::OrgOdpoved4, &Sez::OrgCtiAifoDataResponse6},
        {"RosSez", Sez::IszrOdpovedAifoStIdAdrAbstractType, &Sez::OrgOdpoved5, &Sez::OrgCtiAifoDataResponse5},
        {"RosSez", Sez::IszrOdpovedAifoStIdAdrIcoAbstractType, &Sez::OrgOdpoved2, &Sez::OrgCtiAifoDataResponse2},
        {"RosSez", Sez::IszrOdpovedAifoStIdAdrIcoPrvekAbstractType, &Sez::OrgOdpoved3, &Sez::OrgCtiAifoDataResponse3},
    };
    // Each row is checked by member pointer and by the holder's XML name.
    for (const Holder& h : holders) {
        // Traces the unit and the frame name together.
        SCOPED_TRACE(std::string(h.unit) + " " + h.frame.Name);
        EXPECT_EQ(h.frame.FindMember("OrgOdpoved")->Type, h.holder);
        EXPECT_EQ(h.holder->FindMember("OrgCtiAifoDataResponse")->Type, h.answer);
        // Every holder, whatever its number, goes on the wire as "OrgOdpoved".
        EXPECT_EQ(r.types.FindEntry(h.holder)->XmlName(), "OrgOdpoved");
    }

    // Person records: the full record's two classes swap their arrays.
    struct Items { const char* what; const TTypeInfo* actual; const TTypeInfo* expected; };
    // Which person array each answer holds and which person each array holds; arrays 2 and 3 hold
    // swapped person classes between the two clients.
    const Items items[] = {
        {"RosIco by data", Ico::RobCtiPodleUdajuDataResponseType.FindMember("Osoba")->Type, &Ico::Array_Of_Osoba2},
        {"RosIco bulk", Ico::RobCtiHromadneAifoDataResponseType.FindMember("Osoba")->Type, &Ico::Array_Of_Osoba3},
        {"RosIco array 2", Ico::Array_Of_Osoba2.Item, &Ico::Osoba2},
        {"RosIco array 3", Ico::Array_Of_Osoba3.Item, &Ico::Osoba3},
        {"RosSez array 2", Sez::Array_Of_Osoba2.Item, &Sez::Osoba3},
        {"RosSez array 3", Sez::Array_Of_Osoba3.Item, &Sez::Osoba2},
        {"identifier-only person of an editor", Ico::EditorData.FindMember("Osoba")->Type, &Ico::Array_Of_Osoba},
        {"RosIco address list, first version", Ico::RuianCtiProRobDataResponseType.FindMember("SeznamAdres_")->Type, &Ico::SeznamAdresType2},
        {"RosSez address list, first version", Sez::RuianCtiProRobDataResponseType.FindMember("SeznamAdres_")->Type, &Sez::SeznamAdresType},
    };
    // Each row compares descriptor pointers.
    for (const Items& i : items)
        EXPECT_EQ(i.actual, i.expected) << i.what;
    // The editor's person carries only an identifier.
    EXPECT_EQ(Ico::Osoba.MemberCount, 1);
    // The two full person classes have equal member counts.
    EXPECT_EQ(Ico::Osoba2.MemberCount, Ico::Osoba3.MemberCount);
    // The numbered array goes on the wire under the unnumbered name.
    EXPECT_EQ(r.types.FindEntry(&Sez::Array_Of_Osoba3)->XmlName(), "Array_Of_Osoba");
    // The first read client's numbered address list is in the second version of the schema; the
    // list client's is in the first.
    EXPECT_EQ(r.types.FindEntry(&Ico::SeznamAdresType2)->URI, "urn:cz:isvs:ruian:schemas:CtiProRob:v2");
    EXPECT_EQ(r.types.FindEntry(&Sez::SeznamAdresType2)->URI, "urn:cz:isvs:ruian:schemas:CtiProRob:v1");

    // The read clients' larger shapes beside the changes client's.
    EXPECT_EQ(Ico::VysledekSubKodRosType.LiteralCount, 80);
    EXPECT_EQ(Ico::VysledekSubKodType.LiteralCount, 27);
    // The list client's state answer has the IcoKontrola member that the changes client lacks.
    EXPECT_NE(Sez::OsobaStavResponseAbstractType.FindMember("IcoKontrola"), nullptr);
    // The document type here has three members, its validity included.
    EXPECT_EQ(Ico::DokladType.MemberCount, 3) << "with its validity";
    EXPECT_STREQ(Ico::PrevodAifoStatusType.Literals[0], "AifoZdrojNenalezeno");
    // The common unit's check sum class is registered under its own name.
    EXPECT_EQ(r.types.FindEntry(&uProxyCommon::info::AisKontrolaType)->Name, "AisKontrolaType");
}

// The security header: its six registrations in the description's order, and a token that
// owns all four of its parts.
TEST(SoapClientsStartup, SecurityHeaderRegistersInItsOrderAndItsTokenOwnsItsParts)
{
    // Namespaces of the security header and of its utility types, as the registration records must
    // carry them.
    const QString wsse = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
    const QString wsu = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
    // The header's static table, record by record: four class registrations, one info
    // registration, and a note on Password that renames member Type_ to "Type".
    ExpectRegistrations(uDAWSS::Unit, {
        {TRegistrationOp::XSClass, &uDAWSS::info::Security, nullptr, wsse, "Security", "", 0},
        {TRegistrationOp::XSClass, &uDAWSS::info::Created, nullptr, wsu, "Created", "", 0},
        {TRegistrationOp::XSClass, &uDAWSS::info::UsernameToken, nullptr, wsse, "UsernameToken", "", 0},
        {TRegistrationOp::XSClass, &uDAWSS::info::Password, nullptr, wsse, "Password", "", 0},
        {TRegistrationOp::XSInfo, &uDAWSS::info::Nonce, nullptr, wsse, "Nonce", "", 0},
        {TRegistrationOp::ExternalPropName, &uDAWSS::info::Password, nullptr, "Type_", "[ExtName=\"Type\"]", "", 0},
    });

    // A private registration for the entry and member-option lookups below.
    Registered r;
    // These two classes have no registry entry.
    EXPECT_EQ(r.types.FindEntry(&uDAWSS::info::AttributedString), nullptr);
    EXPECT_EQ(r.types.FindEntry(&uDAWSS::info::UserName), nullptr);
    // The note on Password renames its Type_ member on the wire.
    EXPECT_EQ(r.types.MemberOptions(&uDAWSS::info::Password, "Type_").ExtName, "Type");
    // Created has no note, so its member keeps the name Type_.
    EXPECT_EQ(r.types.MemberOptions(&uDAWSS::info::Created, "Type_").ExtName, "") << "written as Type_";
    // The token's Created member points at the header's Created class.
    EXPECT_EQ(uDAWSS::info::UsernameToken.FindMember("Created")->Type, &uDAWSS::info::Created);
    // The member is flagged as a reference.
    EXPECT_EQ(uDAWSS::info::UsernameToken.FindMember("Created")->Flags & IS_REF, IS_REF);

    // Freeing the header frees the token and every one of its four parts.
    const int freed = FreedBy([] {
        // The token owns the four parts once the setters take them.
        auto token = std::make_unique<uDAWSS::UsernameToken>();
        (void)token->Set_Username(std::make_unique<uDAWSS::UserName>());
        (void)token->Set_Password(std::make_unique<uDAWSS::Password>());
        (void)token->Set_Nonce(std::make_unique<uDAWSS::Nonce>());
        (void)token->Set_Created(std::make_unique<uDAWSS::Created>());
        // Declared after the token, so it is destroyed first; the token pointer has been moved
        // from and frees nothing when it goes out of scope.
        uDAWSS::Security header;
        (void)header.Set_UsernameToken(std::move(token));
    });
    // 1 header + 1 token + 4 parts = 6.
    EXPECT_EQ(freed, 6) << "the header, the token and its four parts";
}

// The reporting system's list and detail clients: their ports, their faults (data in one,
// exceptions in the other) and the identification types that restrict their base.
static_assert(!std::is_base_of_v<ERemotableException, uHlaseniListService::findByFilterFault>,
              "the list client's faults are plain data");
// Checked at compile time: the list client's faults are not exception types, the detail client's
// are.
static_assert(std::is_base_of_v<ERemotableException, uHlaseniDetailService::hlaseniFileDataFault>,
              "the detail client's faults are exceptions");

// Two reporting clients with identical port settings, their fault shapes, and identification types
// that restrict a common base.
TEST(SoapClientsStartup, ReportingClientsPortsFaultsAndRestrictedIdentifications)
{
    // A private registration for the port and type lookups below.
    Registered r;
    // Base address prefixed to both port namespaces.
    const QString base = "https://hlaseni.invalid";
    // One row per port: descriptor, identifier, expected namespace and the number of declared
    // operations.
    struct Port { const TInterfaceInfo& info; const char* guid; QString uri; int operations; };
    const Port ports[] = {
        {uHlaseniListService::info::hlaseniListServicePort, "{E2AE61B9-44FF-3BA8-C001-EDC090030783}",
         base + "/spravaHlaseni/list/v20120411", 2},
        {uHlaseniDetailService::info::hlaseniDetailServicePort, "{DB7D3124-210D-9DC2-096C-5D6FECEF52DD}",
         base + "/spravaHlaseni/detail/v20120411", 2},
    };
    // Both ports are checked for identical encoding, action template and options.
    for (const Port& p : ports) {
        SCOPED_TRACE(p.info.Name);
        // Looked up by descriptor pointer.
        const TInvRegEntry* entry = r.ports.FindEntry(&p.info);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(p.info.Guid, p.guid);
        EXPECT_EQ(entry->Namespace, p.uri);
        EXPECT_EQ(entry->WSDLEncoding, "UTF-8");
        // The action is a template filled per call with the operation's name.
        EXPECT_EQ(entry->DefaultSOAPAction, "%operationName%");
        // Document style with literal parameters; the only ports here with ioLiteral.
        EXPECT_EQ(entry->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioDocument | ioLiteral));
        EXPECT_EQ(p.info.MethodCount, p.operations);
    }
    // The first operation's first parameter is the filter.
    EXPECT_STREQ(uHlaseniListService::info::hlaseniListServicePort.Methods[0].Params[0].Name, "hlaseniFilterDto");
    // The first operation returns the result list.
    EXPECT_EQ(uHlaseniListService::info::hlaseniListServicePort.Methods[0].Result, &uHlaseniListService::info::hlaseniResultListDto);

    // Wire texts: the literal with the other list's text, the fault's message in both forms.
    namespace Det = uHlaseniDetailService::info;
    namespace List = uHlaseniListService::info;
    // The numbered identifier goes on the wire without its number, the same text as in the other
    // list.
    EXPECT_EQ(r.types.LiteralText(&Det::StatusCode, "UNEXPECTED_ERROR2"), "UNEXPECTED_ERROR");
    // The list client keeps the message note in its bracketed option form.
    EXPECT_EQ(r.types.FindEntry(&List::IspopWebServiceFault)->ExternalNames,
              (QList<QPair<QString, QString>>{{"message_", "[ExtName=\"message\"]"}}));
    // The detail client keeps the same note as a plain text.
    EXPECT_EQ(r.types.FindEntry(&Det::IspopWebServiceFault)->ExternalNames,
              (QList<QPair<QString, QString>>{{"message_", "message"}}));
    // The numbered validation error goes on the wire unnumbered and is the item of the error list.
    EXPECT_EQ(r.types.FindEntry(&Det::validationError2)->XmlName(), "validationError");
    EXPECT_EQ(Det::ValidationErrorList.Item, &Det::validationError2);
    // The workflow state list has 44 literals; index 22 is checked.
    EXPECT_EQ(List::StavWorkflowCiselnikTyp.LiteralCount, 44);
    EXPECT_STREQ(List::StavWorkflowCiselnikTyp.Literals[22], "INICIALIZOVANO");
    EXPECT_EQ(List::TypDokumentuCiselnikTyp.LiteralCount, 33);
    // The territorial code is a simple type derived from the built-in decimal.
    EXPECT_EQ(List::ZujTyp.Kind, TTypeKind::Simple);
    EXPECT_EQ(List::ZujTyp.Base, &Xs::Decimal);

    // A detail fault is an exception with the runtime fault's message and code.
    try {
        // Constructed with a message and a fault code, then caught as the runtime's exception
        // type.
        throw uHlaseniDetailService::hlaseniFileDataFault(QStringLiteral("soubor nenalezen"),
                                                          QStringLiteral("HLASENI_FILE_DATA_FILE_DATA_NOT_FOUND"));
    } catch (const ERemotableException& e) {
        // The message and code come back unchanged through the base type.
        EXPECT_EQ(e.Message(), "soubor nenalezen");
        EXPECT_EQ(e.FaultCode(), "HLASENI_FILE_DATA_FILE_DATA_NOT_FOUND");
        // The dynamic_cast confirms the fault also derives from SpravaHlaseniFault.
        EXPECT_NE(dynamic_cast<const uHlaseniDetailService::SpravaHlaseniFault*>(&e), nullptr);
    }

    // The identifications restrict their base: its four members in its order, the redeclared
    // ones with their own value and flag.
    const TTypeInfo& ohlasovatel = List::OhlasovatelIdentificationTyp;
    // Restricts marks the type as a restriction of its base.
    EXPECT_TRUE(ohlasovatel.Restricts);
    // AllMemberCount includes inherited members; ASSERT stops here if the shape differs, before
    // the loop reads members.
    ASSERT_EQ(ohlasovatel.AllMemberCount(), 4);
    // Collects the declared members' names in order.
    QStringList names;
    for (int i = 0; i < ohlasovatel.MemberCount; ++i)
        names.append(ohlasovatel.Members[i].Name);
    // The restricting table lists all four of the base's members in the base's order.
    EXPECT_EQ(names, (QStringList{"nazev", "ic", "ispopId", "ispopRoleId"}));
    uHlaseniListService::OhlasovatelIdentificationTyp o;
    // The generated setter sets the redeclared member, whose Specified flag belongs to this class.
    o.Set_nazev(QStringLiteral("Firma"));
    // Setting through the descriptor writes a member not redeclared here, which sets the base's
    // flag.
    ohlasovatel.FindMember("ispopRoleId")->Set(o, TValue(QStringLiteral("R1")));
    EXPECT_TRUE(o.nazev_Specified());
    // The base's own flag for the same name stays clear: the redeclared member and the base member
    // are separate.
    EXPECT_FALSE(static_cast<const uHlaseniListService::SubjektIdentificationTyp&>(o).nazev_Specified())
        << "the redeclared member keeps its own flag";
    EXPECT_TRUE(o.ispopRoleId_Specified()) << "the base's member, set through the restricting table";
    // A member never set keeps its flag clear.
    EXPECT_FALSE(o.ispopId_Specified());
    // The other identification type also has four members.
    EXPECT_EQ(List::OverovatelIdentificationTyp.MemberCount, 4);
}

// The facility register: its eleven registrations in the service's order, the return part
// of its one operation, and the list answer whose facilities free their parts.
TEST(SoapClientsStartup, FacilityRegisterRegistersInItsOrderWithItsReturnPart)
{
    // Service namespace expected in the facility register's records.
    const QString rz = "https://hlaseni.invalid/rz";
    namespace Rz = uIspopRzService::info;
    // Port descriptor referenced by the port records below.
    const TInterfaceInfo* port = &Rz::IspopRzWebServicePortType;
    // Eleven records in order: interface with encoding, fixed action, document option, the method
    // record with its return note, the parameter record with its item note, then the array and the
    // five classes.
    ExpectRegistrations(uIspopRzService::Unit, {
        {TRegistrationOp::Interface, nullptr, port, rz, "UTF-8", "", 0},
        {TRegistrationOp::DefaultSOAPAction, nullptr, port, "findByFilter", "", "", 0},
        {TRegistrationOp::InvokeOption, nullptr, port, "", "", "", ioDocument},
        {TRegistrationOp::MethodInfo, nullptr, port, "findByFilter", "", "[ReturnName=\"zarizeni\"]", IS_OPTN | IS_UNBD},
        {TRegistrationOp::ParamInfo, nullptr, port, "findByFilter", "zarizeni", "[ArrayItemName=\"zarizeni\"]", IS_UNBD},
        {TRegistrationOp::XSInfo, &Rz::findByFilterResponse, nullptr, rz, "findByFilterResponse", "", 0},
        {TRegistrationOp::XSClass, &Rz::SubjektDataDto, nullptr, rz, "SubjektDataDto", "", 0},
        {TRegistrationOp::XSClass, &Rz::AdresaDto, nullptr, rz, "AdresaDto", "", 0},
        {TRegistrationOp::XSClass, &Rz::ZarizeniDataDto, nullptr, rz, "ZarizeniDataDto", "", 0},
        {TRegistrationOp::XSClass, &Rz::ZarizeniDto, nullptr, rz, "ZarizeniDto", "", 0},
        {TRegistrationOp::XSClass, &Rz::FilterDto, nullptr, rz, "FilterDto", "", 0},
    });

    // A private registration for the port lookups below.
    Registered r;
    // The port entry must exist before its fields are read.
    const TInvRegEntry* entry = r.ports.FindEntry(port);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(port->Guid, "{B092D054-B038-8C03-1C18-1917E1364C42}");
    EXPECT_EQ(entry->Namespace, rz);
    EXPECT_EQ(entry->WSDLEncoding, "UTF-8");
    // The action is a fixed text, without a template.
    EXPECT_EQ(entry->DefaultSOAPAction, "findByFilter") << "a fixed text, no operation-name template";
    // Options are document style only.
    EXPECT_EQ(entry->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioDocument)) << "no ioLiteral";
    // ASSERT guarantees Methods[0] is valid below.
    ASSERT_EQ(port->MethodCount, 1);
    // The one operation declares one parameter, the filter.
    EXPECT_STREQ(port->Methods[0].Params[0].Name, "filter");
    EXPECT_EQ(port->Methods[0].Params[0].Type, &Rz::FilterDto);
    EXPECT_EQ(port->Methods[0].Result, &Rz::findByFilterResponse);
    // The method's registered record, looked up by operation name.
    const TInvRegMethod* method = entry->FindMethod("findByFilter");
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->ExternalName, "");
    // The return part is renamed "zarizeni" through the bracketed note.
    EXPECT_EQ(method->ReturnName, "[ReturnName=\"zarizeni\"]");
    // The return element is optional and unbounded.
    EXPECT_EQ(method->XMLOptions, unsigned(IS_OPTN | IS_UNBD));
    // One parameter record, for the returned list, with its item name.
    ASSERT_EQ(method->Params.size(), 1);
    EXPECT_EQ(method->Params[0].Name, "zarizeni");
    EXPECT_EQ(method->Params[0].ExternalName, "[ArrayItemName=\"zarizeni\"]");
    EXPECT_EQ(method->Params[0].XMLOptions, unsigned(IS_UNBD));
    // The answer is an array whose item is the facility class.
    EXPECT_EQ(Rz::findByFilterResponse.Kind, TTypeKind::Array);
    EXPECT_EQ(Rz::findByFilterResponse.Item, &Rz::ZarizeniDto);

    // An address keeps a flag per text: one set to "" is written, one never set is not.
    uIspopRzService::AdresaDto adresa;
    // Setting a null text sets the flag, so the member is written even though it holds nothing.
    adresa.Set_iczuj(QString());
    adresa.Set_obec(QStringLiteral("Brno"));
    EXPECT_TRUE(adresa.iczuj_Specified());
    // Flags are per member: setting one text leaves the others clear.
    EXPECT_TRUE(adresa.obec_Specified());
    EXPECT_FALSE(adresa.psc_Specified());
    EXPECT_FALSE(adresa.cisloOrientacni_Specified());

    // Freeing each facility of an answer frees its operator, its data and both addresses.
    const int freed = FreedBy([] {
        // The answer array holds the three facilities built below.
        uIspopRzService::findByFilterResponse facilities;
        // Each pass builds one facility with five objects: the facility, its operator, its data
        // and one address in each.
        for (int i = 0; i < 3; ++i) {
            auto subjekt = std::make_unique<uIspopRzService::SubjektDataDto>();
            (void)subjekt->Set_adresa(std::make_unique<uIspopRzService::AdresaDto>());
            auto data = std::make_unique<uIspopRzService::ZarizeniDataDto>();
            (void)data->Set_adresa(std::make_unique<uIspopRzService::AdresaDto>());
            auto zarizeni = std::make_unique<uIspopRzService::ZarizeniDto>();
            (void)zarizeni->Set_subjektData(std::move(subjekt));
            (void)zarizeni->Set_zarizeniData(std::move(data));
            // Ownership of the facility moves into the array.
            facilities.push_back(std::move(zarizeni));
        }
    });
    // 3 facilities × 5 objects = 15; the array itself adds nothing to the count.
    EXPECT_EQ(freed, 3 * 5) << "each facility, its operator, its data and their two addresses";
}

// The end-of-life-vehicle client: an RPC port with SOAP encoding and no options, credentials
// as the first two plain parameters of all but two operations, and records of 32-bit floats,
// 64-bit document numbers and values of any simple kind.
TEST(SoapClientsStartup, VehicleClientPortCredentialsAndRecords)
{
    // A private registration for the port and type lookups below.
    Registered r;
    namespace Avr = uAutovrakyOnlineV6::info;
    const TInterfaceInfo& port = Avr::AutovrakyOnlineV6ServicePort;
    // Service namespace expected in the registrations and in the action template.
    const QString ns = "https://autovraky.invalid/autovrak/service/v6/";
    // The port entry must exist before its fields are read.
    const TInvRegEntry* entry = r.ports.FindEntry(&port);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(port.Guid, "{AC771DFE-DE40-0D72-0563-F845270F920A}");
    EXPECT_EQ(entry->Namespace, ns) << "the path verbatim, trailing slash included";
    // No encoding is registered.
    EXPECT_EQ(entry->WSDLEncoding, "");
    // The action template is the namespace, a hash and the operation-name placeholder.
    EXPECT_EQ(entry->DefaultSOAPAction, ns + "#%operationName%");
    // Without ioDocument the port is RPC style; without ioLiteral its parameters are SOAP-encoded.
    EXPECT_EQ(entry->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction)) << "RPC and encoding: no option";
    // The entry has no method records, yet the descriptor declares its 41 operations.
    EXPECT_TRUE(entry->Methods.isEmpty()) << "no method or parameter records";
    // ASSERT guarantees indexes 0 to 40 below are valid.
    ASSERT_EQ(port.MethodCount, 41);

    // Collects the parameter names of the operation with the given name, in declaration order. An
    // unknown name also yields an empty list.
    const auto params = [&](const char* operation) {
        QStringList names;
        for (int m = 0; m < port.MethodCount; ++m) {
            // Compares names as Latin-1 text, not by pointer.
            if (QLatin1String(port.Methods[m].Name) == QLatin1String(operation)) {
                for (int p = 0; p < port.Methods[m].ParamCount; ++p)
                    names.append(port.Methods[m].Params[p].Name);
            }
        }
        return names;
    };
    // Credentials alone.
    EXPECT_EQ(params("AppInfo"), (QStringList{"jmeno", "heslo"}));
    EXPECT_EQ(params("AutovrakCheck"), (QStringList{"uid", "registracniZnacka", "vin"}));
    // An operation without parameters.
    EXPECT_EQ(params("GetFreeClientVersion"), QStringList());
    EXPECT_EQ(params("ZarizFirmaFiltr"), (QStringList{"jmeno", "heslo", "ic", "zuj", "pro", "razeni", "az"}));
    // Counts operations whose first two parameters are the credentials jmeno and heslo, both
    // built-in strings.
    int withCredentials = 0;
    for (int m = 0; m < port.MethodCount; ++m) {
        const TMethodInfo& method = port.Methods[m];
        if (method.ParamCount >= 2 && QLatin1String(method.Params[0].Name) == QLatin1String("jmeno")
            && QLatin1String(method.Params[1].Name) == QLatin1String("heslo")
            && method.Params[0].Type == &Xs::String && method.Params[1].Type == &Xs::String)
            ++withCredentials;
    }
    // 39 of the 41 operations; the two without are AutovrakCheck and GetFreeClientVersion, whose
    // parameters are shown above.
    EXPECT_EQ(withCredentials, 39);
    EXPECT_STREQ(port.Methods[0].Name, "AppInfo");
    EXPECT_STREQ(port.Methods[40].Name, "ZarizeniUpdateAdresa") << "declaration order";
    // Operations 5 and 6 return the same result descriptor, compared by pointer.
    EXPECT_EQ(port.Methods[5].Result, port.Methods[6].Result) << "view and refresh share their result";

    // Wire texts and value kinds.
    EXPECT_EQ(r.types.FindEntry(&Avr::ResultBaseResponseVO6)->ExternalNames,
              (QList<QPair<QString, QString>>{{"message_", "[ExtName=\"message\"]"},
                                              {"serviceStatus", "[ArrayItemName=\"item\"]"}}));
    // The info class is found by its XML name in the service namespace.
    EXPECT_EQ(r.types.FindByXmlName(ns, "ZarizeniInfoV06")->Type, &Avr::ZarizeniInfoV06);
    // The two inputs spell their identifier member differently: "UID" in one, "uid" in the other.
    EXPECT_NE(Avr::InputAutovrakStornoVO6.FindMember("UID"), nullptr);
    EXPECT_NE(Avr::InputAutovrakViewVO6.FindMember("uid"), nullptr);
    // A 32-bit float member.
    EXPECT_EQ(Avr::AutovrakFullVO6.FindMember("hmotnost")->Type, &Xs::Float);
    // NoIndex here means the member has no Specified flag.
    EXPECT_EQ(Avr::AutovrakFullVO6.FindMember("hmotnost")->Index(), NoIndex) << "no flags";
    // A 64-bit document number member.
    EXPECT_EQ(Avr::InputAutovrakInsertVO6.FindMember("cisloDokladu")->Type, &Xs::Long);
    EXPECT_EQ(Avr::InputAutovrakInsertVO6.MemberCount, 34);
    EXPECT_EQ(r.types.MemberOptions(&Avr::ResultSeznamIcoVO6, "ico").ArrayItemName, "item");

    // Members are set through the descriptor, as the runtime does when reading an answer.
    uAutovrakyOnlineV6::InputAutovrakInsertVO6 insert;
    // 5000000000 is above the 32-bit maximum of 2147483647, so reading it back unchanged shows a
    // 64-bit store.
    Avr::InputAutovrakInsertVO6.FindMember("cisloDokladu")->Set(insert, TValue(qint64(5000000000)));
    // 1234.5 goes in as a double and is stored as a float.
    Avr::InputAutovrakInsertVO6.FindMember("hmotnost")->Set(insert, TValue(1234.5));
    EXPECT_EQ(insert.Get_cisloDokladu(), 5000000000) << "a 64-bit document number, no loss";
    // 1234.5 is exactly representable as a float, so the read-back compares equal.
    EXPECT_EQ(insert.Get_hmotnost(), 1234.5f);
    // A criterion whose value holds a simple value of any kind.
    uAutovrakyOnlineV6::AutovrakFiltrKriteriumVO6 criterion;
    Avr::AutovrakFiltrKriteriumVO6.FindMember("hodnota")->Set(criterion, TValue(qint64(2019)));
    // Set as a 64-bit integer, the value reads back as a 64-bit integer scalar.
    EXPECT_EQ(criterion.Get_hodnota(), TScalar(qint64(2019))) << "the value keeps the kind it was read as";

    // A case file with two actions of three wastes each and one participant frees all nine.
    const int freed = FreedBy([] {
        // The case file owns its actions, their wastes and its participants.
        uAutovrakyOnlineV6::SpisVO6 spis;
        // Two actions, each built with three wastes.
        std::vector<std::unique_ptr<uAutovrakyOnlineV6::SpiakceVO6>> akce;
        for (int a = 0; a < 2; ++a) {
            std::vector<std::unique_ptr<uAutovrakyOnlineV6::SpiodpadVO6>> odpady;
            for (int o = 0; o < 3; ++o)
                odpady.push_back(std::make_unique<uAutovrakyOnlineV6::SpiodpadVO6>());
            // Each action takes ownership of its three wastes.
            akce.push_back(std::make_unique<uAutovrakyOnlineV6::SpiakceVO6>());
            (void)akce.back()->Set_odpady(std::move(odpady));
        }
        (void)spis.Set_akce(std::move(akce));
        // One participant.
        std::vector<std::unique_ptr<uAutovrakyOnlineV6::SpifirmaVO6>> ucastnici;
        ucastnici.push_back(std::make_unique<uAutovrakyOnlineV6::SpifirmaVO6>());
        (void)spis.Set_ucastnici(std::move(ucastnici));
    });
    // 1 case file + 2 actions + 6 wastes + 1 participant = 10.
    EXPECT_EQ(freed, 1 + 2 + 6 + 1) << "the case file and the nine objects it holds";
}

// The transport-document client: its 205 registrations in the service's order (the port, three
// records per operation, then the types namespace by namespace, each type class before its
// element class and followed by its notes).
TEST(SoapClientsStartup, TransportClientRegistersInTheServicesOrder)
{
    namespace D = uWSDador::info;
    // Port descriptor referenced by the port records.
    const TInterfaceInfo* port = &D::ISepno;
    // Common prefix of the data-contract namespaces below.
    const QString contracts = "https://datacontracts.invalid/2004/07/Bremlix.";
    const QString v105Ohl = contracts + "Dador.Ws.Model.ver01_05.DTO.OhlaseniPrepravy";
    const QString v105Opr = contracts + "Dador.Ws.Model.ver01_05.DTO.OpravaOhlasenePrepravy";
    const QString v105Sto = contracts + "Dador.Ws.Model.ver01_05.DTO.StornoOhlasenePrepravy";
    const QString v105Det = contracts + "Dador.Ws.Model.ver01_05.DTO.DetailPrepravy";
    const QString tok = contracts + "Dador.WS.Model.ver01_04.DTO";
    const QString v104Inf = contracts + "Dador.Ws.Model.ver01_04.DTO.Info";
    const QString v104Sez = contracts + "Dador.Ws.Model.ver01_04.DTO.SeznamPreprav";
    const QString v104Det = contracts + "Dador.Ws.Model.ver01_04.DTO.DetailPrepravy";
    const QString v104Zru = contracts + "Dador.Ws.Model.ver01_04.DTO.ZruseniOhlasenePrepravy";
    const QString v104Pot = contracts + "Dador.Ws.Model.ver01_04.DTO.PotvrzeniOhlasenePrepravy";
    const QString v104Sta = contracts + "Dador.Ws.Model.ver01_04.DTO.StazeniOhlasovacihoListuPrepravy";
    const QString v104Zme = contracts + "Dador.Ws.Model.ver01_04.DTO.SeznamZmenenych";
    const QString v104Upr = contracts + "Dador.Ws.Model.ver01_04.DTO.UpravaStitku";
    const QString wcf = contracts + "Framework.Factory.Web.Services.Wcf";
    const QString dto = contracts + "Dador.Ws.Model.DTO";
    const QString dtoSez = dto + ".SeznamPreprav";
    const QString dtoOhl = dto + ".OhlaseniPrepravy";
    const QString dtoVal = dto + ".Validace";
    const QString dtoOpr = dto + ".OpravaOhlasenePrepravy";
    const QString dtoZru = dto + ".ZruseniOhlasenePrepravy";
    const QString v102Sto = contracts + "Dador.Ws.Model.ver01_02.DTO.StornoOhlasenePrepravy";
    const QString dtoPot = dto + ".PotvrzeniOhlasenePrepravy";
    const QString dtoSta = dto + ".StazeniOhlasovacihoListuPrepravy";
    const QString dtoZme = dto + ".SeznamZmenenych";
    const QString dtoUpr = dto + ".UpravaStitku";
    const QString wsm = contracts + "Dador.WS.Model";
    const QString vme = contracts + "Dador.Api.ViewModels.Enums";
    const QString apd = contracts + "Dador.Api.Models.DTO.PrepravaDetail";
    const QString arr = "https://serialization.invalid/2003/10/Serialization/Arrays";

    // The operations in declaration order, with the namespaces of their request and result.
    struct Operation { const char* name; QString in, out; };
    // The 13 operations in declaration order, each with the namespace of its input and of its
    // result. Some share a namespace, for example two inputs in v105Ohl and two results in dtoVal.
    const Operation operations[] = {
        {"Info", v104Inf, dto},
        {"SeznamPreprav", v104Sez, dtoSez},
        {"DetailPrepravy", v104Det, v105Det},
        {"OhlaseniPrepravy", v105Ohl, dtoOhl},
        {"KontrolaOhlaseniPrepravy", v105Ohl, dtoVal},
        {"OpravaOhlasenePrepravy", v105Opr, dtoOpr},
        {"KontrolaOpravyOhlasenePrepravy", v105Opr, dtoVal},
        {"ZruseniOhlasenePrepravy", v104Zru, dtoZru},
        {"StornoOhlasenePrepravy", v105Sto, v102Sto},
        {"PotvrzeniOhlasenePrepravy", v104Pot, dtoPot},
        {"StazeniOhlasovacihoListu", v104Sta, dtoSta},
        {"SeznamZmenenych", v104Zme, dtoZme},
        {"UpravaStitku", v104Upr, dtoUpr},
    };
    // The first three records: interface with encoding, action template and document option.
    std::vector<Call> expected = {
        {TRegistrationOp::Interface, nullptr, port, "https://sepno.invalid/", "utf-8", "", 0},
        {TRegistrationOp::DefaultSOAPAction, nullptr, port, "https://sepno.invalid/ISepno/%operationName%", "", "", 0},
        {TRegistrationOp::InvokeOption, nullptr, port, "", "", "", ioDocument},
    };
    // Three records per operation: method, input parameter and result parameter. 3 + 13 × 3 = 42,
    // the Port count in the census.
    for (const Operation& o : operations) {
        // For example "Info" gives "InfoResult", used as the return name and the second
        // parameter's name.
        const QString result = QLatin1String(o.name) + "Result";
        // The method record puts the return name in C, with flags optional and nillable.
        expected.push_back({TRegistrationOp::MethodInfo, nullptr, port, o.name, "", result, IS_OPTN | IS_NLBL});
        // The input parameter record is nillable.
        expected.push_back({TRegistrationOp::ParamInfo, nullptr, port, o.name, "input", "", IS_NLBL});
        expected.push_back({TRegistrationOp::ParamInfo, nullptr, port, o.name, result, "", IS_NLBL});
    }
    // A class record: the type, its namespace, its class name and the XML name in C; options stay
    // zero.
    const auto cls = [](const TTypeInfo& t, const QString& ns, const char* xmlName) {
        return Call{TRegistrationOp::XSClass, &t, nullptr, ns, t.Name, xmlName};
    };
    // An info record, the same shape as a class record.
    const auto info = [](const TTypeInfo& t, const QString& ns, const char* xmlName) {
        return Call{TRegistrationOp::XSInfo, &t, nullptr, ns, t.Name, xmlName};
    };
    // A note: the type, the member name in A and its note text in B.
    const auto note = [](const TTypeInfo& t, const char* member, const char* text) {
        return Call{TRegistrationOp::ExternalPropName, &t, nullptr, member, text, ""};
    };
    // The 163 type records (205 − 42), namespace by namespace. Within each, a numbered type class
    // comes before its element class and is followed by its notes. The element class carries an
    // empty XML name where it has no numbered partner.
    const std::vector<Call> types = {
        info(D::ArrayOfDopravce3, v105Ohl, "ArrayOfDopravce"),
        info(D::ArrayOfMistoNakladky3, v105Ohl, "ArrayOfMistoNakladky"),
        info(D::ArrayOfOdpad3, v105Ohl, "ArrayOfOdpad"),
        info(D::ArrayOfPripojenyDoklad3, v105Ohl, "ArrayOfPripojenyDoklad"),
        cls(D::Dopravce5, v105Ohl, "Dopravce"),
        cls(D::Dopravce, v105Ohl, ""),
        cls(D::MistoNakladky7, v105Ohl, "MistoNakladky"),
        note(D::MistoNakladky7, "Odpady", R"([ArrayItemName="Odpad"])"),
        cls(D::MistoNakladky3, v105Ohl, "MistoNakladky"),
        cls(D::Odpad7, v105Ohl, "Odpad"),
        cls(D::Odpad3, v105Ohl, "Odpad"),
        cls(D::OhlaseniPrepravyInput2, v105Ohl, "OhlaseniPrepravyInput"),
        note(D::OhlaseniPrepravyInput2, "Dopravci", R"([ArrayItemName="Dopravce"])"),
        note(D::OhlaseniPrepravyInput2, "MistaNakladky", R"([ArrayItemName="MistoNakladky"])"),
        note(D::OhlaseniPrepravyInput2, "PripojeneDoklady", R"([ArrayItemName="PripojenyDoklad"])"),
        cls(D::OhlaseniPrepravyInput, v105Ohl, ""),
        cls(D::PripojenyDoklad6, v105Ohl, "PripojenyDoklad"),
        cls(D::PripojenyDoklad3, v105Ohl, "PripojenyDoklad"),
        cls(D::UcastnikPrepravyModel7, v105Ohl, "UcastnikPrepravyModel"),
        cls(D::UcastnikPrepravyModel3, v105Ohl, "UcastnikPrepravyModel"),
        info(D::ArrayOfDopravce, v105Opr, ""),
        info(D::ArrayOfMistoNakladky, v105Opr, ""),
        info(D::ArrayOfOdpad, v105Opr, ""),
        info(D::ArrayOfPripojenyDoklad, v105Opr, ""),
        cls(D::Dopravce7, v105Opr, "Dopravce"),
        cls(D::Dopravce3, v105Opr, "Dopravce"),
        cls(D::MistoNakladky6, v105Opr, "MistoNakladky"),
        note(D::MistoNakladky6, "Odpady", R"([ArrayItemName="Odpad"])"),
        cls(D::MistoNakladky2, v105Opr, "MistoNakladky"),
        cls(D::Odpad6, v105Opr, "Odpad"),
        cls(D::Odpad2, v105Opr, "Odpad"),
        cls(D::OpravaOhlasenePrepravyInput2, v105Opr, "OpravaOhlasenePrepravyInput"),
        note(D::OpravaOhlasenePrepravyInput2, "Dopravci", R"([ArrayItemName="Dopravce"])"),
        note(D::OpravaOhlasenePrepravyInput2, "MistaNakladky", R"([ArrayItemName="MistoNakladky"])"),
        note(D::OpravaOhlasenePrepravyInput2, "PripojeneDoklady", R"([ArrayItemName="PripojenyDoklad"])"),
        cls(D::OpravaOhlasenePrepravyInput, v105Opr, ""),
        cls(D::PripojenyDoklad5, v105Opr, "PripojenyDoklad"),
        cls(D::PripojenyDoklad2, v105Opr, "PripojenyDoklad"),
        cls(D::UcastnikPrepravyModel6, v105Opr, "UcastnikPrepravyModel"),
        cls(D::UcastnikPrepravyModel2, v105Opr, "UcastnikPrepravyModel"),
        info(D::ArrayOfDopravce2, v105Sto, "ArrayOfDopravce"),
        info(D::ArrayOfMistoNakladky2, v105Sto, "ArrayOfMistoNakladky"),
        info(D::ArrayOfOdpad2, v105Sto, "ArrayOfOdpad"),
        info(D::ArrayOfPrepravaStornoDuvod, v105Sto, ""),
        info(D::ArrayOfPripojenyDoklad2, v105Sto, "ArrayOfPripojenyDoklad"),
        cls(D::Dopravce6, v105Sto, "Dopravce"),
        cls(D::Dopravce2, v105Sto, "Dopravce"),
        cls(D::MistoNakladky5, v105Sto, "MistoNakladky"),
        note(D::MistoNakladky5, "Odpady", R"([ArrayItemName="Odpad"])"),
        cls(D::MistoNakladky, v105Sto, ""),
        cls(D::Odpad5, v105Sto, "Odpad"),
        cls(D::Odpad, v105Sto, ""),
        cls(D::PrepravaDetailStorno2, v105Sto, "PrepravaDetailStorno"),
        note(D::PrepravaDetailStorno2, "Dopravci", R"([ArrayItemName="Dopravce"])"),
        note(D::PrepravaDetailStorno2, "MistaNakladky", R"([ArrayItemName="MistoNakladky"])"),
        note(D::PrepravaDetailStorno2, "PripojeneDoklady", R"([ArrayItemName="PripojenyDoklad"])"),
        cls(D::PrepravaDetailStorno, v105Sto, ""),
        info(D::PrepravaStornoDuvod, v105Sto, ""),
        cls(D::PripojenyDoklad4, v105Sto, "PripojenyDoklad"),
        cls(D::PripojenyDoklad, v105Sto, ""),
        cls(D::StornoData2, v105Sto, "StornoData"),
        note(D::StornoData2, "Duvod", R"([ArrayItemName="PrepravaStornoDuvod"])"),
        cls(D::StornoData, v105Sto, ""),
        cls(D::StornoOhlasenePrepravyInput2, v105Sto, "StornoOhlasenePrepravyInput"),
        cls(D::StornoOhlasenePrepravyInput, v105Sto, ""),
        cls(D::UcastnikPrepravyModel5, v105Sto, "UcastnikPrepravyModel"),
        cls(D::UcastnikPrepravyModel, v105Sto, ""),
        info(D::ArrayOfDopravce4, v105Det, "ArrayOfDopravce"),
        info(D::ArrayOfMistoNakladky4, v105Det, "ArrayOfMistoNakladky"),
        info(D::ArrayOfOdpad4, v105Det, "ArrayOfOdpad"),
        cls(D::DetailPrepravyResponse2, v105Det, "DetailPrepravyResponse"),
        cls(D::DetailPrepravyResponse, v105Det, ""),
        cls(D::Dopravce8, v105Det, "Dopravce"),
        cls(D::Dopravce4, v105Det, "Dopravce"),
        cls(D::MistoNakladky8, v105Det, "MistoNakladky"),
        note(D::MistoNakladky8, "Odpady", R"([ArrayItemName="Odpad"])"),
        cls(D::MistoNakladky4, v105Det, "MistoNakladky"),
        cls(D::Odpad8, v105Det, "Odpad"),
        cls(D::Odpad4, v105Det, "Odpad"),
        cls(D::PrepravaDetail2, v105Det, "PrepravaDetail"),
        note(D::PrepravaDetail2, "Dopravci", R"([ArrayItemName="Dopravce"])"),
        note(D::PrepravaDetail2, "MistaNakladky", R"([ArrayItemName="MistoNakladky"])"),
        note(D::PrepravaDetail2, "PripojeneDoklady", R"([ArrayItemName="string"])"),
        note(D::PrepravaDetail2, "Stitky", R"([ArrayItemName="string"])"),
        cls(D::PrepravaDetail, v105Det, ""),
        cls(D::UcastnikPrepravyModel8, v105Det, "UcastnikPrepravyModel"),
        cls(D::UcastnikPrepravyModel4, v105Det, "UcastnikPrepravyModel"),
        cls(D::CrzpTokenInput2, tok, "CrzpTokenInput"),
        cls(D::CrzpTokenInput, tok, ""),
        cls(D::InfoInput2, v104Inf, "InfoInput"),
        cls(D::InfoInput, v104Inf, ""),
        cls(D::SeznamPrepravInput2, v104Sez, "SeznamPrepravInput"),
        note(D::SeznamPrepravInput2, "KatalogovaCisla", R"([ArrayItemName="string"])"),
        note(D::SeznamPrepravInput2, "StavPrepravy", R"([ArrayItemName="int"])"),
        note(D::SeznamPrepravInput2, "Stitek", R"([ArrayItemName="string"])"),
        cls(D::SeznamPrepravInput, v104Sez, ""),
        cls(D::DetailPrepravyInput2, v104Det, "DetailPrepravyInput"),
        cls(D::DetailPrepravyInput, v104Det, ""),
        cls(D::ZruseniOhlasenePrepravyInput2, v104Zru, "ZruseniOhlasenePrepravyInput"),
        cls(D::ZruseniOhlasenePrepravyInput, v104Zru, ""),
        cls(D::PotvrzeniOhlasenePrepravyInput2, v104Pot, "PotvrzeniOhlasenePrepravyInput"),
        cls(D::PotvrzeniOhlasenePrepravyInput, v104Pot, ""),
        cls(D::StazeniOhlasovacihoListuInput2, v104Sta, "StazeniOhlasovacihoListuInput"),
        cls(D::StazeniOhlasovacihoListuInput, v104Sta, ""),
        cls(D::SeznamZmenenychInput2, v104Zme, "SeznamZmenenychInput"),
        cls(D::SeznamZmenenychInput, v104Zme, ""),
        cls(D::UpravaStitkuInput2, v104Upr, "UpravaStitkuInput"),
        note(D::UpravaStitkuInput2, "Stitky", R"([ArrayItemName="string"])"),
        cls(D::UpravaStitkuInput, v104Upr, ""),
        cls(D::ResponseDto2, wcf, "ResponseDto"),
        note(D::ResponseDto2, "Message_", R"([ExtName="Message"])"),
        cls(D::ResponseDto, wcf, ""),
        cls(D::InfoResponse2, dto, "InfoResponse"),
        cls(D::InfoResponse, dto, ""),
        info(D::ArrayOfPrepravaSeznam, dtoSez, ""),
        cls(D::PrepravaSeznam2, dtoSez, "PrepravaSeznam"),
        note(D::PrepravaSeznam2, "Stitky", R"([ArrayItemName="string"])"),
        cls(D::PrepravaSeznam, dtoSez, ""),
        cls(D::SeznamPrepravResponse2, dtoSez, "SeznamPrepravResponse"),
        note(D::SeznamPrepravResponse2, "Preprava", R"([ArrayItemName="PrepravaSeznam"])"),
        cls(D::SeznamPrepravResponse, dtoSez, ""),
        cls(D::OhlaseniPrepravyResponse2, dtoOhl, "OhlaseniPrepravyResponse"),
        note(D::OhlaseniPrepravyResponse2, "Errors", R"([ArrayItemName="KeyValueOfstringstring"])"),
        note(D::OhlaseniPrepravyResponse2, "Warnings", R"([ArrayItemName="KeyValueOfstringstring"])"),
        cls(D::OhlaseniPrepravyResponse, dtoOhl, ""),
        cls(D::KontrolaResponse2, dtoVal, "KontrolaResponse"),
        note(D::KontrolaResponse2, "Errors", R"([ArrayItemName="KeyValueOfstringstring"])"),
        note(D::KontrolaResponse2, "Warnings", R"([ArrayItemName="KeyValueOfstringstring"])"),
        cls(D::KontrolaResponse, dtoVal, ""),
        cls(D::OpravaOhlasenePrepravyResponse2, dtoOpr, "OpravaOhlasenePrepravyResponse"),
        note(D::OpravaOhlasenePrepravyResponse2, "Errors", R"([ArrayItemName="KeyValueOfstringstring"])"),
        note(D::OpravaOhlasenePrepravyResponse2, "Warnings", R"([ArrayItemName="KeyValueOfstringstring"])"),
        cls(D::OpravaOhlasenePrepravyResponse, dtoOpr, ""),
        cls(D::ZruseniOhlasenePrepravyResponse2, dtoZru, "ZruseniOhlasenePrepravyResponse"),
        note(D::ZruseniOhlasenePrepravyResponse2, "Errors", R"([ArrayItemName="KeyValueOfstringstring"])"),
        note(D::ZruseniOhlasenePrepravyResponse2, "Warnings", R"([ArrayItemName="KeyValueOfstringstring"])"),
        cls(D::ZruseniOhlasenePrepravyResponse, dtoZru, ""),
        cls(D::StornoOhlasenePrepravyResponse2, v102Sto, "StornoOhlasenePrepravyResponse"),
        note(D::StornoOhlasenePrepravyResponse2, "Errors", R"([ArrayItemName="KeyValueOfstringstring"])"),
        note(D::StornoOhlasenePrepravyResponse2, "Warnings", R"([ArrayItemName="KeyValueOfstringstring"])"),
        cls(D::StornoOhlasenePrepravyResponse, v102Sto, ""),
        cls(D::PotvrzeniOhlasenePrepravyResponse2, dtoPot, "PotvrzeniOhlasenePrepravyResponse"),
        note(D::PotvrzeniOhlasenePrepravyResponse2, "Errors", R"([ArrayItemName="KeyValueOfstringstring"])"),
        note(D::PotvrzeniOhlasenePrepravyResponse2, "Warnings", R"([ArrayItemName="KeyValueOfstringstring"])"),
        cls(D::PotvrzeniOhlasenePrepravyResponse, dtoPot, ""),
        cls(D::StazeniOhlasovacihoListuResponse2, dtoSta, "StazeniOhlasovacihoListuResponse"),
        cls(D::StazeniOhlasovacihoListuResponse, dtoSta, ""),
        cls(D::SeznamZmenenychResponse2, dtoZme, "SeznamZmenenychResponse"),
        note(D::SeznamZmenenychResponse2, "Errors", R"([ArrayItemName="KeyValueOfstringstring"])"),
        note(D::SeznamZmenenychResponse2, "ICOL", R"([ArrayItemName="string"])"),
        note(D::SeznamZmenenychResponse2, "Warnings", R"([ArrayItemName="KeyValueOfstringstring"])"),
        cls(D::SeznamZmenenychResponse, dtoZme, ""),
        cls(D::UpravaStitkuResponse2, dtoUpr, "UpravaStitkuResponse"),
        note(D::UpravaStitkuResponse2, "Stitky", R"([ArrayItemName="string"])"),
        cls(D::UpravaStitkuResponse, dtoUpr, ""),
        info(D::StranaOhlasovateleEnum, wsm, ""),
        info(D::DuvodZruseniPrepravy, vme, ""),
        info(D::TypOdesilatele, vme, ""),
        info(D::DruhDopravyKod, apd, ""),
        info(D::ArrayOfKeyValueOfstringstring, arr, ""),
        info(D::ArrayOfint, arr, ""),
        info(D::ArrayOfstring, arr, ""),
        cls(D::KeyValueOfstringstring, arr, ""),
    };
    // The port records come first, then the type records.
    expected.insert(expected.end(), types.begin(), types.end());
    // Compares all 205 records in order.
    ExpectRegistrations(uWSDador::Unit, expected);

    // Each parameter record carries the namespace of its type; the runtime keeps it.
    Registered r;
    // The port entry holds the method and parameter records built from the table.
    const TInvRegEntry* entry = r.ports.FindEntry(port);
    ASSERT_NE(entry, nullptr);
    // Each operation has two parameter records, input and result, each with its own namespace.
    for (const Operation& o : operations) {
        SCOPED_TRACE(o.name);
        const TInvRegMethod* method = entry->FindMethod(o.name);
        // Looked up by operation name.
        ASSERT_NE(method, nullptr);
        // ASSERT guarantees Params[1] exists below.
        ASSERT_EQ(method->Params.size(), 2);
        EXPECT_EQ(method->Params[0].Namespace, o.in);
        EXPECT_EQ(method->Params[1].Namespace, o.out);
    }
    // The fourth text, D, of every parameter record must be the namespace of its type.
    for (int i = 0; i < uWSDador::Unit.RegistrationCount; ++i) {
        const TRegistration& reg = uWSDador::Unit.Registrations[i];
        // Only parameter records carry a namespace in D; the method and type records are skipped.
        if (reg.Op == TRegistrationOp::ParamInfo) {
            // Rows from 3 onward come in threes per operation. For row 4, (4 − 3) / 3 = 0 gives
            // Info and (4 − 3) % 3 = 1 gives its input; row 5 gives remainder 2, its result.
            const Operation& o = operations[(i - 3) / 3];
            // Remainder 1 is the input parameter, remainder 2 the result parameter.
            EXPECT_EQ(QString::fromLatin1(reg.D), (i - 3) % 3 == 1 ? o.in : o.out) << i;
        }
    }
}

// The transport port and its records, and the transport family's objects: the read form in the
// detail, the write forms in the requests, flags, defaults and ownership.
TEST(SoapClientsStartup, TransportClientPortRecordsAndObjects)
{
    // A private registration for the port and type lookups below.
    Registered r;
    namespace D = uWSDador::info;
    const TInterfaceInfo& port = D::ISepno;
    // The port entry must exist before its fields are read.
    const TInvRegEntry* entry = r.ports.FindEntry(&port);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(port.Guid, "{7D65223C-F684-C9FD-5D99-E275AD0A1A86}");
    EXPECT_EQ(entry->Namespace, "https://sepno.invalid/");
    EXPECT_EQ(entry->WSDLEncoding, "utf-8");
    // Document style only.
    EXPECT_EQ(entry->Options, unsigned(ioHasNamespace | ioHasDefaultSOAPAction | ioDocument)) << "neither literal nor SOAP 1.2";
    // ASSERT guarantees Methods indexes below are valid.
    ASSERT_EQ(port.MethodCount, 13);
    // QString::replace works in place, so the template is copied first and the entry is left
    // untouched.
    QString action = entry->DefaultSOAPAction;
    EXPECT_EQ(action.replace("%operationName%", "KontrolaOpravyOhlasenePrepravy"),
              "https://sepno.invalid/ISepno/KontrolaOpravyOhlasenePrepravy");

    // The records of a few operations: result element, flags, and the namespaces of what goes
    // out and comes back.
    const QString contracts = "https://datacontracts.invalid/2004/07/Bremlix.Dador.Ws.Model.";
    // One row: operation, input class, result class and the namespaces of input and result.
    struct Record { const char* operation; const TTypeInfo* input; const TTypeInfo* result; QString inNs, outNs; };
    const Record records[] = {
        {"Info", &D::InfoInput2, &D::InfoResponse2, contracts + "ver01_04.DTO.Info", contracts + "DTO"},
        {"DetailPrepravy", &D::DetailPrepravyInput2, &D::DetailPrepravyResponse2, contracts + "ver01_04.DTO.DetailPrepravy",
         contracts + "ver01_05.DTO.DetailPrepravy"},
        {"OhlaseniPrepravy", &D::OhlaseniPrepravyInput2, &D::OhlaseniPrepravyResponse2,
         contracts + "ver01_05.DTO.OhlaseniPrepravy", contracts + "DTO.OhlaseniPrepravy"},
        {"KontrolaOhlaseniPrepravy", &D::OhlaseniPrepravyInput2, &D::KontrolaResponse2,
         contracts + "ver01_05.DTO.OhlaseniPrepravy", contracts + "DTO.Validace"},
        {"StornoOhlasenePrepravy", &D::StornoOhlasenePrepravyInput2, &D::StornoOhlasenePrepravyResponse2,
         contracts + "ver01_05.DTO.StornoOhlasenePrepravy", contracts + "ver01_02.DTO.StornoOhlasenePrepravy"},
        {"UpravaStitku", &D::UpravaStitkuInput2, &D::UpravaStitkuResponse2, contracts + "ver01_04.DTO.UpravaStitku",
         contracts + "DTO.UpravaStitku"},
    };
    // Each operation is checked in the descriptor and in the registry.
    for (const Record& rec : records) {
        SCOPED_TRACE(rec.operation);
        // A linear scan; if a name appeared twice, the last match would win.
        const TMethodInfo* declared = nullptr;
        for (int m = 0; m < port.MethodCount; ++m) {
            if (QLatin1String(port.Methods[m].Name) == QLatin1String(rec.operation))
                declared = &port.Methods[m];
        }
        ASSERT_NE(declared, nullptr);
        // The descriptor declares one parameter, while the registry keeps two records for it,
        // input and result.
        ASSERT_EQ(declared->ParamCount, 1);
        EXPECT_STREQ(declared->Params[0].Name, "input");
        // The input is the numbered type class.
        EXPECT_EQ(declared->Params[0].Type, rec.input) << "the type class, never the element class";
        EXPECT_EQ(declared->Result, rec.result);
        const TInvRegMethod* method = entry->FindMethod(rec.operation);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->ExternalName, "");
        // The return name is the operation name plus "Result".
        EXPECT_EQ(method->ReturnName, QLatin1String(rec.operation) + "Result");
        EXPECT_EQ(method->XMLOptions, unsigned(IS_OPTN | IS_NLBL));
        ASSERT_EQ(method->Params.size(), 2);
        EXPECT_EQ(method->Params[0].Name, "input");
        EXPECT_EQ(method->Params[0].XMLOptions, unsigned(IS_NLBL));
        EXPECT_EQ(method->Params[0].Namespace, rec.inNs);
        // The second record carries the result's name.
        EXPECT_EQ(method->Params[1].Name, QLatin1String(rec.operation) + "Result");
        EXPECT_EQ(method->Params[1].Namespace, rec.outNs);
        // The parameter's namespace equals its type's registered namespace.
        EXPECT_EQ(r.types.FindEntry(rec.input)->URI, rec.inNs) << "the parameter's namespace is its type's";
        EXPECT_EQ(r.types.FindEntry(rec.result)->URI, rec.outNs);
    }
    // Info's input has no members of its own; its only content comes from the token base.
    EXPECT_EQ(D::InfoInput2.MemberCount, 0) << "Info sends an input without members";
    EXPECT_EQ(D::InfoInput2.Base, &D::CrzpTokenInput2);

    // An element class stands for the global element: derived from its type class, no members
    // of its own, registered under the same namespace and XML name.
    struct Pair { const TTypeInfo& type; const TTypeInfo& element; const char* xmlName; };
    // One row: type class, element class and their shared XML name.
    const Pair pairs[] = {
        {D::Dopravce5, D::Dopravce, "Dopravce"},
        {D::Dopravce6, D::Dopravce2, "Dopravce"},
        {D::Dopravce8, D::Dopravce4, "Dopravce"},
        {D::InfoInput2, D::InfoInput, "InfoInput"},
        {D::ResponseDto2, D::ResponseDto, "ResponseDto"},
    };
    // Each element class derives from its type class, with no members of its own, in the same
    // namespace and under the same XML name.
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.element.Name);
        // Compares the base pointer with the type class.
        EXPECT_EQ(p.element.Base, &p.type);
        EXPECT_EQ(p.element.MemberCount, 0);
        EXPECT_EQ(r.types.FindEntry(&p.element)->URI, r.types.FindEntry(&p.type)->URI);
        EXPECT_EQ(r.types.FindEntry(&p.element)->XmlName(), p.xmlName);
        EXPECT_EQ(r.types.FindEntry(&p.type)->XmlName(), p.xmlName);
    }
    // Array items name the type class, not the element class.
    EXPECT_EQ(D::ArrayOfDopravce3.Item, &D::Dopravce5) << "items name the type class";
    // The numbered array goes on the wire unnumbered.
    EXPECT_EQ(r.types.FindEntry(&D::ArrayOfDopravce2)->XmlName(), "ArrayOfDopravce");

    // Wire texts: the response's message, the item names of the attached documents (records
    // in the requests, strings in the detail).
    EXPECT_EQ(r.types.FindEntry(&D::ResponseDto2)->ExternalNames,
              (QList<QPair<QString, QString>>{{"Message_", "[ExtName=\"Message\"]"}}));
    // The note registered on the base class applies to the derived class too.
    EXPECT_EQ(r.types.MemberOptions(&D::KontrolaResponse2, "Message_").ExtName, "Message") << "found up the bases";
    // In the request, attached documents are records, each item named PripojenyDoklad.
    EXPECT_EQ(r.types.MemberOptions(&D::OhlaseniPrepravyInput2, "PripojeneDoklady").ArrayItemName, "PripojenyDoklad");
    EXPECT_EQ(D::OhlaseniPrepravyInput2.FindMember("PripojeneDoklady")->Type, &D::ArrayOfPripojenyDoklad3);
    // In the detail, attached documents are strings, each item named "string".
    EXPECT_EQ(r.types.MemberOptions(&D::PrepravaDetail2, "PripojeneDoklady").ArrayItemName, "string");
    EXPECT_EQ(D::PrepravaDetail2.FindMember("PripojeneDoklady")->Type, &D::ArrayOfstring);
    // Each cancellation reason is written as PrepravaStornoDuvod.
    EXPECT_EQ(r.types.MemberOptions(&D::StornoData2, "Duvod").ArrayItemName, "PrepravaStornoDuvod");

    // The read form: every member optional, the waste without a name; the write form keeps its
    // required members without a flag.
    EXPECT_EQ(D::Odpad8.FindMember("Nazev"), nullptr);
    // The write form of a waste has a name; the read form has none.
    EXPECT_NE(D::Odpad7.FindMember("Nazev"), nullptr);
    // Every member of the read-form classes is flagged optional.
    for (const TTypeInfo* read : {&D::Dopravce8, &D::MistoNakladky8, &D::Odpad8, &D::UcastnikPrepravyModel8, &D::PrepravaDetail2}) {
        for (int m = 0; m < read->MemberCount; ++m)
            EXPECT_TRUE(read->Members[m].Flags & IS_OPTN) << read->Name << "." << read->Members[m].Name;
    }
    // NoIndex: this member of the write form has no Specified flag.
    EXPECT_EQ(D::Dopravce5.FindMember("DruhDopravy")->Index(), NoIndex);
    // The IČO member is flagged only nillable, not optional.
    EXPECT_EQ(D::Dopravce5.FindMember("Ico")->Flags, unsigned(IS_NLBL));
    // The correction input has no reporter member.
    EXPECT_EQ(D::OpravaOhlasenePrepravyInput2.FindMember("Ohlasovatel"), nullptr);
    // The date in the cancellation's transport is nillable only.
    EXPECT_EQ(D::PrepravaDetailStorno2.FindMember("DatumPredaniDopravci")->Flags, unsigned(IS_NLBL));
    // The same date in the announcement has no Specified flag.
    EXPECT_EQ(D::OhlaseniPrepravyInput2.FindMember("DatumPredaniDopravci")->Index(), NoIndex);
    // The state identifier is a long in the list and an int in the detail.
    EXPECT_EQ(D::PrepravaSeznam2.FindMember("StavPrepravyId")->Type, &Xs::Long);
    EXPECT_EQ(D::PrepravaDetail2.FindMember("StavPrepravyId")->Type, &Xs::Int);

    // New objects: the first literal of each enumeration, no flag set; a required member is
    // written with what it holds, an optional one once set, also to an empty text or zero.
    uWSDador::Dopravce5 dopravce;
    // A new object holds the first literal of each enumeration.
    EXPECT_EQ(dopravce.Get_DruhDopravy(), uWSDador::DruhDopravyKod::Silnicni);
    EXPECT_EQ(uWSDador::PrepravaSeznam2().Get_StranaOhlasovatele(), uWSDador::StranaOhlasovateleEnum::Odesilatel);
    // No flag is set on a new object.
    EXPECT_FALSE(dopravce.RCNavesu_Specified());
    uWSDador::SeznamPrepravInput2 filtr;
    // A new object's page number is zero.
    EXPECT_EQ(filtr.Get_Stranka(), 0);
    EXPECT_FALSE(filtr.Poznamka_Specified());
    // Setting an empty text sets the flag, so it is written.
    filtr.Set_Poznamka(QString());
    // Zero and false likewise set their flags.
    filtr.Set_PocetDni(0);
    filtr.Set_KyvadlovaPreprava(false);
    EXPECT_TRUE(filtr.Poznamka_Specified());
    EXPECT_TRUE(filtr.PocetDni_Specified());
    EXPECT_TRUE(filtr.KyvadlovaPreprava_Specified());
    // A member never set keeps its flag clear.
    EXPECT_FALSE(filtr.IcoDopravce_Specified());
    // Counts the filter's members flagged optional.
    int optional = 0;
    for (int m = 0; m < D::SeznamPrepravInput2.MemberCount; ++m)
        optional += (D::SeznamPrepravInput2.Members[m].Flags & IS_OPTN) != 0;
    // The existing comment says 26 are optional, all but two members.
    EXPECT_EQ(optional, 26) << "all but the page and its size";

    // A short number: 16 bits, refused when out of range.
    uWSDador::OhlaseniPrepravyInput2 ohlaseni;
    // 32767, the 16-bit maximum, is accepted and sets the flag.
    D::OhlaseniPrepravyInput2.FindMember("PocetPreprav")->Set(ohlaseni, TValue(qint64(32767)));
    EXPECT_EQ(ohlaseni.Get_PocetPreprav(), 32767);
    EXPECT_TRUE(ohlaseni.PocetPreprav_Specified());
    // 40000 exceeds 32767, so the descriptor's setter throws EConvertError.
    EXPECT_THROW(D::OhlaseniPrepravyInput2.FindMember("PocetPreprav")->Set(ohlaseni, TValue(qint64(40000))), EConvertError);
    // The member's type is the built-in short.
    EXPECT_EQ(D::OhlaseniPrepravyInput2.FindMember("PocetPreprav")->Type, &Xs::Short);

    // Two enumerations with shared literals stay distinct types; the cancellation's reasons
    // are a list, the withdrawal's one value.
    EXPECT_NE(D::StornoData2.FindMember("Duvod")->Type->Item, D::ZruseniOhlasenePrepravyInput2.FindMember("Duvod")->Type);
    // The withdrawal's reason is one enumeration value.
    EXPECT_EQ(D::ZruseniOhlasenePrepravyInput2.FindMember("Duvod")->Type, &D::DuvodZruseniPrepravy);
    // The cancellation's reasons are a list whose item is a different enumeration.
    EXPECT_EQ(D::StornoData2.FindMember("Duvod")->Type->Item, &D::PrepravaStornoDuvod);
    // Checked at compile time: the two enumerations are distinct types.
    static_assert(!std::is_same_v<uWSDador::DuvodZruseniPrepravy, uWSDador::PrepravaStornoDuvod>);

    // Freeing a cancellation request frees the transport with its dates, sender and receiver,
    // every carrier, every loading place with its wastes and their quantities, every attached
    // document, and the cancellation data.
    const int freed = FreedBy([] {
        // The transport detail; every part below is moved into it.
        auto preprava = std::make_unique<uWSDador::PrepravaDetailStorno2>();
        (void)preprava->Set_CasPredaniDopravci(std::make_unique<TXSDateTime>());
        (void)preprava->Set_CasPrevzetiPrijemcem(std::make_unique<TXSDateTime>());
        (void)preprava->Set_DatumPredaniDopravci(std::make_unique<TXSDateTime>());
        (void)preprava->Set_DatumPrevzetiPrijemcem(std::make_unique<TXSDateTime>());
        (void)preprava->Set_Odesilatel(std::make_unique<uWSDador::UcastnikPrepravyModel5>());
        (void)preprava->Set_Prijemce(std::make_unique<uWSDador::UcastnikPrepravyModel5>());
        std::vector<std::unique_ptr<uWSDador::Dopravce6>> dopravci;
        dopravci.push_back(std::make_unique<uWSDador::Dopravce6>());
        // An element class object stored where its type class is expected, since the element class
        // derives from the type class.
        dopravci.push_back(std::make_unique<uWSDador::Dopravce2>()); // an element object is one too
        (void)preprava->Set_Dopravci(std::move(dopravci));
        // Two loading places, each with two wastes carrying a quantity.
        std::vector<std::unique_ptr<uWSDador::MistoNakladky5>> mista;
        for (int m = 0; m < 2; ++m) {
            std::vector<std::unique_ptr<uWSDador::Odpad5>> odpady;
            for (int o = 0; o < 2; ++o) {
                // Each waste owns its quantity.
                odpady.push_back(std::make_unique<uWSDador::Odpad5>());
                (void)odpady.back()->Set_Mnozstvi(std::make_unique<TXSDecimal>());
            }
            mista.push_back(std::make_unique<uWSDador::MistoNakladky5>());
            (void)mista.back()->Set_Odpady(std::move(odpady));
        }
        (void)preprava->Set_MistaNakladky(std::move(mista));
        // One attached document.
        std::vector<std::unique_ptr<uWSDador::PripojenyDoklad4>> doklady;
        doklady.push_back(std::make_unique<uWSDador::PripojenyDoklad4>());
        (void)preprava->Set_PripojeneDoklady(std::move(doklady));
        // Declared last, so it is destroyed first and frees the whole tree.
        uWSDador::StornoOhlasenePrepravyInput2 storno;
        (void)storno.Set_Preprava(std::move(preprava));
        (void)storno.Set_Storno(std::make_unique<uWSDador::StornoData2>());
    });
    // 1 request + 1 transport + 4 dates + 2 parties + 2 carriers + 2 places + 4 wastes + 4
    // quantities + 1 document + 1 cancellation = 22.
    EXPECT_EQ(freed, 1 + 1 + 4 + 2 + 2 + 2 + 4 + 4 + 1 + 1)
        << "the request, the transport, four dates, two parties, two carriers, two places, four wastes with their quantities, a document, the cancellation";
}

namespace {
// A namespace-scope counter, so the capture-less observer below can reach it.
int gFreed = 0;
}

// Every class of every unit built from its descriptor, each object member and list filled
// twice (the second fill replaces the first), then freed: every object made is freed once.
// Run under AddressSanitizer (TRALVIN_SANITIZE) this also proves no object is freed twice.
TEST(SoapClientsStartup, EveryGeneratedClassOwnsAndFreesItsMembers)
{
    // Counts every object created through create, whether a class or a member.
    int made = 0;
    // Creates from the descriptor and counts the creation.
    const auto create = [&](const TTypeInfo* type) { ++made; return type->Create(); };
    // Reset so that any earlier counting does not carry into this test.
    gFreed = 0;
    // Every free in the process increments gFreed until the observer is removed.
    TRemotable::SetFreeObserver([](const TRemotable*) { ++gFreed; });
    // The number of object types built.
    int classes = 0;
    for (const TSoapUnit* unit : SoapClientUnits()) {
        for (int t = 0; t < unit->TypeCount; ++t) {
            const TTypeInfo* type = unit->Types[t];
            // Only object types are built; arrays, enumerations and simple types are skipped.
            if (!type->IsObject())
                continue;
            ++classes;
            // Owned by the loop body and freed when it goes out of scope at the end of the
            // iteration.
            std::unique_ptr<TRemotable> object = create(type);
            // Two fills: the second replaces every member set by the first, so the replaced
            // objects must be freed at that point.
            for (int round = 0; round < 2; ++round) {
                // Walks up the Base chain so inherited members are filled too.
                for (const TTypeInfo* level = type; level; level = level->Base) {
                    for (int m = 0; m < level->MemberCount; ++m) {
                        const TMemberInfo& member = level->Members[m];
                        // An object member gets a new object.
                        if (member.Type->IsObject()) {
                            member.Set(*object, TValue(create(member.Type)));
                        } else if (member.Type->Kind == TTypeKind::Array && member.Type->Item && member.Type->Item->IsObject()) {
                            TValue items;
                            items.Items.emplace_back(create(member.Type->Item));
                            items.Items.emplace_back(create(member.Type->Item));
                            // The list moves into the member; the object now owns both items.
                            member.Set(*object, std::move(items));
                        }
                    }
                }
            }
        }
    }
    // Removed before checking, so later frees are not counted.
    TRemotable::SetFreeObserver(nullptr);
    // At least one object per class, and more than two on average, showing that members were
    // filled.
    EXPECT_GT(made, 2 * classes) << "members were filled";
    // Each object made must be freed once: a leak leaves gFreed below made, and a double free
    // pushes it above.
    EXPECT_EQ(gFreed, made);
}
