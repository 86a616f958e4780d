// The generated object model and registration table of the test units, which use every
// construct of the description format.
#include "tests/tools/soapgen/sgtest.h"

#include "platform/soap/Registry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sgtest;

namespace {

// Addresses of freed objects, in the order the observer reported them; the tests compare it with
// an expected vector, so its order is the order of freeing.
std::vector<const Soap::TRemotable*> gFreed;

// Records the objects freed while it lives.
struct FreeLog
{
    // Clears the log so each test starts empty. The observer is global state shared by every test,
    // so the destructor resets it to nullptr and nothing is recorded after the scope ends.
    FreeLog() { gFreed.clear(); Soap::TRemotable::SetFreeObserver([](const Soap::TRemotable* o) { gFreed.push_back(o); }); }
    ~FreeLog() { Soap::TRemotable::SetFreeObserver(nullptr); }
};

// Keeps the new object's address before ownership moves into a setter, so the test can still
// recognise that object in gFreed after the pointer is gone.
template <class C> std::unique_ptr<C> Made(const Soap::TRemotable*& address)
{
    auto object = std::make_unique<C>();
    address = object.get();
    return object;
}

} // namespace

// A _Specified flag records that a setter was called, whatever the value. Set_Cislo(0) sets it,
// and 7 followed by 0 leaves it set.
TEST(SoapGeneratedUnit, OptionalMembersAreWrittenOnceSetWhateverTheValue)
{
    Obal o;
    EXPECT_FALSE(o.Nepovinny_Specified());
    EXPECT_FALSE(o.Cislo_Specified());
    EXPECT_FALSE(o.Priznak_Specified());
    EXPECT_FALSE(o.Objekt_Specified());
    o.Set_Nepovinny(QString());
    o.Set_Cislo(0);
    o.Set_Priznak(false);
    o.Set_Souhlas(false);
    o.Set_Velke(0);
    (void)o.Set_Objekt(nullptr);
    EXPECT_TRUE(o.Nepovinny_Specified()) << "an empty string that was set is written";
    EXPECT_TRUE(o.Cislo_Specified()) << "0 that was set is written";
    EXPECT_TRUE(o.Priznak_Specified()) << "false that was set is written";
    EXPECT_TRUE(o.Souhlas_Specified());
    EXPECT_TRUE(o.Velke_Specified());
    EXPECT_TRUE(o.Objekt_Specified());
    o.Set_Cislo(7);
    o.Set_Cislo(0);
    EXPECT_TRUE(o.Cislo_Specified()) << "nothing clears the flag";
    EXPECT_EQ(o.Get_Cislo(), 0);
    EXPECT_FALSE(o.Podil_Specified()) << "a member never set stays unset";

    // Barva's C++ enumerator is delete_ because delete is a C++ keyword; the XML literal stays
    // "delete" (checked in the descriptor test).
    o.Set_Povinny(QStringLiteral("x"));
    EXPECT_EQ(o.Get_Povinny(), "x");
    o.Set_Barva(sgzaklad::Barva::delete_);
    EXPECT_EQ(o.Get_Barva(), sgzaklad::Barva::delete_);
}

// Object and list setters hand the replaced value back as an owning pointer. The first Set_Objekt
// returns nullptr, the second returns first, and resetting that pointer frees first, so gFreed is
// {first}.
TEST(SoapGeneratedUnit, SettingAnObjectOrListHandsTheReplacedOneBack)
{
    FreeLog log;
    Obal o;
    const Soap::TRemotable* first = nullptr;
    const Soap::TRemotable* second = nullptr;
    EXPECT_EQ(o.Set_Objekt(Made<Polozka>(first)), nullptr);
    std::unique_ptr<Polozka> back = o.Set_Objekt(Made<Polozka>(second));
    EXPECT_EQ(back.get(), first) << "the caller gets the replaced object";
    EXPECT_EQ(o.Get_Objekt(), second);
    back.reset();
    EXPECT_EQ(gFreed, std::vector<const Soap::TRemotable*>{first});

    (void)o.Set_Objekt(nullptr); // dropped: freed at once
    // The discarded return value of Set_Objekt(nullptr) held second, so second is freed at once.
    EXPECT_EQ(gFreed.back(), second);

    // The list setter returns the previous vector with ownership; item keeps the address so
    // identity can be checked afterwards.
    std::vector<std::unique_ptr<Polozka>> items;
    items.push_back(std::make_unique<Polozka>());
    const Soap::TRemotable* item = items.back().get();
    (void)o.Set_Polozky(std::move(items));
    auto previous = o.Set_Polozky({});
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_EQ(previous[0].get(), item);
}

// Freeing follows member declaration order, not the order the setters ran. Polozky was set after
// Radky but its items p1 and p2 come first. Single objects follow, then the base class's Info,
// then the object itself last.
TEST(SoapGeneratedUnit, FreesArrayItemsThenObjectsInMemberOrderThenTheBasePartOnce)
{
    FreeLog log;
    const Soap::TRemotable *p1, *p2, *r1, *objekt, *jiny, *cas, *den, *odkaz, *info, *self;
    auto o = std::make_unique<ObalType>();
    self = o.get();
    (void)o->Set_Info(Made<sgzaklad::Spolecny>(info)); // member of the base class
    (void)o->Set_Odkaz(Made<Odkaz>(odkaz));
    (void)o->Set_Den(Made<Den>(den));
    (void)o->Set_Cas(Made<Soap::TXSDateTime>(cas));
    (void)o->Set_Jiny(Made<Polozka2>(jiny));
    (void)o->Set_Objekt(Made<Polozka>(objekt));
    std::vector<std::unique_ptr<Polozka>> radky;
    radky.push_back(Made<Polozka>(r1));
    (void)o->Set_Radky(std::move(radky));
    std::vector<std::unique_ptr<Polozka>> polozky;
    polozky.push_back(Made<Polozka>(p1));
    polozky.push_back(Made<Polozka>(p2));
    (void)o->Set_Polozky(std::move(polozky));
    // Every setter here replaced an empty member, so each returned null and nothing was freed
    // before the reset.
    ASSERT_TRUE(gFreed.empty());
    o.reset();
    const std::vector<const Soap::TRemotable*> expected = {p1, p2, r1, objekt, jiny, cas, den, odkaz, info, self};
    EXPECT_EQ(gFreed, expected);
}

TEST(SoapGeneratedUnit, WrappersCarryLiteralParamAndNothingElseDoes)
{
    // Only the ObalType wrapper carries xoLiteralParam; plain Obal reports 0.
    EXPECT_EQ(ObalType().SerializationOptions(), unsigned(Soap::xoLiteralParam));
    EXPECT_EQ(Obal().SerializationOptions(), 0u);
    Hlavicka header;
    EXPECT_FALSE(header.MustUnderstand());
    // The setter keeps the name Set_delete, while the flag accessor gets the suffixed name
    // delete_Specified.
    header.Set_delete(false); // a member named like a C++ keyword
    EXPECT_TRUE(header.delete_Specified());
    EXPECT_EQ(Obal().Get_Obal(), nullptr) << "a member named like its class";
    // The descriptor's Create builds an object that is a TSOAPHeader, so the header class derives
    // from it.
    EXPECT_NE(dynamic_cast<Soap::TSOAPHeader*>(info::Hlavicka.Create().get()), nullptr);
}

// FindMember looks members up by their C++ name. For example, "Prejmenovany_" is found even though
// its XmlName has no trailing underscore.
TEST(SoapGeneratedUnit, DescriptorsDescribeMembersAndSetThem)
{
    const Soap::TMemberInfo* stav = info::Polozka.FindMember("stav");
    ASSERT_NE(stav, nullptr);
    EXPECT_EQ(stav->Flags, unsigned(Soap::IS_OPTN | Soap::IS_ATTR));
    EXPECT_EQ(info::Polozka.FindMember("Text")->Flags, unsigned(Soap::IS_TEXT));
    EXPECT_EQ(info::Polozka2.FindMember("Hodnota")->Index(), Soap::NoIndex);
    EXPECT_EQ(info::Obal.FindMember("Radky")->Flags, unsigned(Soap::IS_OPTN | Soap::IS_UNBD));
    EXPECT_EQ(info::Obal.FindMember("Jiny")->Flags, unsigned(Soap::IS_NLBL));
    EXPECT_EQ(info::Obal.FindMember("Odkaz")->Flags, unsigned(Soap::IS_REF));
    EXPECT_STREQ(info::Obal.FindMember("Odkaz")->Namespace, "urn:test:soapgen:SgJine:v1");
    EXPECT_STREQ(info::Obal.FindMember("Polozky")->ItemName, "Polozka");
    EXPECT_STREQ(info::Obal.FindMember("Prejmenovany_")->XmlName, "Prejmenovany");
    EXPECT_EQ(info::ObalType.FindMember("Info")->Type, &sgzaklad::info::Spolecny) << "a base member, typed with the shared class";
    // AllMemberCount includes inherited members: 2 from the base and 22 declared in ObalType.
    EXPECT_EQ(info::ObalType.AllMemberCount(), 2 + 22);
    EXPECT_EQ(info::Barvy.Item, &sgzaklad::info::Barva);
    EXPECT_STREQ(sgzaklad::info::Barva.Literals[3], "delete") << "the C++ name differs, the identifier does not";
    EXPECT_EQ(info::Ano.Kind, Soap::TTypeKind::Simple) << "a False/True enumeration is a Boolean";
    EXPECT_EQ(info::Datum.Kind, Soap::TTypeKind::Simple);
    EXPECT_EQ(info::Datum.Base, &Soap::Xs::DateTime);
    EXPECT_EQ(info::Bajty.Scalar, Soap::TScalarKind::Bytes);

    auto object = info::Obal.Create();
    // Setting a member through its descriptor also marks it specified, as the check on
    // Cislo_Specified shows.
    info::Obal.FindMember("Cislo")->Set(*object, Soap::TValue(5));
    info::Obal.FindMember("Barva")->Set(*object, Soap::TValue(sgzaklad::Barva::Konec_));
    Soap::TValue items;
    items.Items.emplace_back(info::Polozka.Create());
    info::Obal.FindMember("Radky")->Set(*object, std::move(items));
    const auto& o = static_cast<const Obal&>(*object);
    EXPECT_EQ(o.Get_Cislo(), 5);
    EXPECT_TRUE(o.Cislo_Specified());
    EXPECT_EQ(o.Get_Barva(), sgzaklad::Barva::Konec_);
    EXPECT_EQ(o.Get_Radky().size(), 1u);
    // Objekt is typed as Polozka, so a value holding a Polozka2 is rejected with EConvertError
    // instead of being stored.
    EXPECT_THROW(info::Obal.FindMember("Objekt")->Set(*object, Soap::TValue(info::Polozka2.Create())), EConvertError);
}

// sgzaklad is registered first because sgtest uses its shared types. sgtest is then registered
// twice, to show that a repeat adds no entries.
TEST(SoapGeneratedUnit, RegistersItsPortAndTypesAsDescribed)
{
    Soap::TRegistrationCensus census;
    Soap::TRemotableTypeRegistry types;
    Soap::TInvokableClassRegistry ports;
    types.SetCensus(&census);
    ports.SetCensus(&census);
    sgzaklad::Register(types, ports);
    sgtest::Register(types, ports);
    sgtest::Register(types, ports);

    // The census counts what each unit registered, keyed by unit name, so sgtest and sgzaklad are
    // checked separately.
    const Soap::TCensusCounts counts = census.Counts("sgtest");
    EXPECT_EQ(counts.Port, 6);
    EXPECT_EQ(counts.Classes, 12);       // Polozka twice, Polozka2, Zaklad, Obal, ObalType, Hlavicka, Soucet2, Kopie..3, Odkaz
    EXPECT_EQ(counts.ClassesNumbered, 4);
    EXPECT_EQ(counts.Simple, 7);         // Ano, Cislo twice, Text, Datum, Den, Castka
    EXPECT_EQ(counts.Enumerations, 1);   // the shared Barva
    EXPECT_EQ(counts.Arrays, 5);
    EXPECT_EQ(counts.Items, 1);
    EXPECT_EQ(counts.Ns, 2);
    EXPECT_EQ(counts.ItemAndName, 1);
    EXPECT_EQ(counts.Options, 1);
    EXPECT_EQ(counts.LiteralTexts, 0);
    EXPECT_EQ(counts.Ignored, 0);
    EXPECT_EQ(census.Counts("sgzaklad").LiteralTexts, 2);

    EXPECT_EQ(types.FindEntry(&info::Polozka2)->ExtName, "Polozka");
    EXPECT_EQ(types.FindEntry(&info::Soucet2)->XmlName(), "Soucet");
    // Kopie is registered with no external name, while Kopie3 takes "Kopie" as its external name.
    EXPECT_EQ(types.FindEntry(&info::Kopie)->ExtName, "");
    EXPECT_EQ(types.FindEntry(&info::Kopie3)->ExtName, "Kopie");
    EXPECT_EQ(info::Kopie2.FindMember("Hodnota")->Type, &Soap::Xs::Int);
    EXPECT_EQ(info::Kopie3.FindMember("Hodnota")->Type, &info::Cislo) << "retyped in this unit";
    EXPECT_EQ(types.EntriesOf(&info::Polozka).size(), 1) << "the repeat changed nothing";
    EXPECT_EQ(types.FindEntry(&info::Interni), nullptr) << "declared, not registered";
    EXPECT_EQ(types.EntriesOf(&sgzaklad::info::Barva).size(), 1) << "the shared enumeration under its own name";
    EXPECT_EQ(types.LiteralText(&sgzaklad::info::Barva, "Konec_"), "Konec ");
    EXPECT_EQ(types.MemberOptions(&info::Polozka, "stav").Namespace, "urn:test:soapgen:SgJine:v1");
    EXPECT_EQ(types.MemberOptions(&info::ObalType, "Polozky").ArrayItemName, "Polozka") << "found through the base";
    EXPECT_EQ(types.FindEntry(&info::ObalType)->SerializationOptions, unsigned(Soap::xoLiteralParam));

    const Soap::TInvRegEntry* port = ports.FindEntry(&info::SgTestPortType);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->Namespace, "urn:test:soapgen:services:SgTest:v1");
    EXPECT_EQ(port->Options, unsigned(Soap::ioHasNamespace | Soap::ioHasDefaultSOAPAction | Soap::ioDocument | Soap::ioLiteral));
    // ReturnName carries the request and response namespaces as a bracketed attribute string.
    EXPECT_EQ(port->FindMethod("smaz")->ReturnName,
              "[RequestNS=\"urn:test:soapgen:SgTypy:v1\", ResponseNS=\"urn:test:soapgen:SgTypy:v1\"]");
    EXPECT_EQ(port->FindMethod("Posli")->Params[0].ExternalName, "Parametry");
    EXPECT_STREQ(SgTestPortType::Guid, "{A1B2C3D4-0000-1111-2222-333344445555}");
    // The second method has no result type, so it is a procedure.
    EXPECT_EQ(info::SgTestPortType.Methods[1].Result, nullptr) << "a procedure";
}
