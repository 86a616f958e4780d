// What the generic walk does not show about the 2015 bindings: what the kinds make of absent,
// empty and unusual values (against the tolerant read by name the report data uses), what a
// getter leaves behind in the document, how lists count among other children, which class a
// tag gets by its parent, and where Insert puts a new item.
#include "years/2015/bindings/F_OBL_RV_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_BAT_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_EL_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_PNEU_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_VOZ_2015_1.h"
#include "years/2015/bindings/F_ODP_DO_2015_1.h"
#include "years/2015/bindings/F_ODP_ZARIZENI_2015_1.h"

#include "core/hlaseni/uHlaseni.h"
#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A report given as the text of its root element, bound as the report data binds it.
template <class I> I* Bind(TXMLDocument& doc, const std::string& xml, const char* rootTag, const TXMLNodeClass& rootClass)
{
    return BindText<I>(doc, QString::fromStdString(xml), rootTag, rootClass);
}

template <class I> I* BindFixture(TXMLDocument& doc, const char* file, const char* rootTag, const TXMLNodeClass& rootClass)
{
    // Fixture names are resolved under the 2015 folder of TRALVIN_TEST_FIXTURES and read as UTF-8,
    // so names with Czech letters would also work.
    return BindFile<I>(doc, QStringLiteral(TRALVIN_TEST_FIXTURES "/2015/") + QString::fromUtf8(file), rootTag, rootClass);
}

QString ByName(IXMLNode* parent, const char* child)
{
    // Reads the child as text the way the report data does, with the third argument false. The
    // tests set its result against the typed getter of the same element. They also check that this
    // read adds no element to the document.
    return THlaseni::p_VratHodnotuProReport(parent, QString::fromUtf8(child), false);
}

using F_ODP_DO_2015_1::IXMLF_ODP_DO;
using F_ODP_DO_2015_1::TXMLF_ODP_DO;

// The Czech address of a carrier's reporter.
std::string CarrierWithCzechAddress(const char* adresaCr)
{
    // Wraps the fragment in the whole path from F_ODP_DO down to adresaCr, so a case varies only
    // the children of the Czech address. The fragment is pasted in unescaped, so it must be
    // well-formed XML.
    return std::string("<F_ODP_DO><sekce1><ohlasovatel><adresa><adresaVyber><adresaNonIszr><adresaCr>") + adresaCr +
           "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel></sekce1></F_ODP_DO>";
}

common_2015::IXMLAdresaVyberTyp* ReporterAddress(IXMLF_ODP_DO* root)
{
    // Each getter on this path returns the child element. GettersOfAbsentElementsAddThemEmpty
    // shows that a getter appends a missing element empty rather than failing, so the chain works
    // even on a sparse address.
    return root->Get_Sekce1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber();
}

// A number the file lacks, or holds empty or spelt otherwise, fails through its getter with
// the conversion error; the report data's read by name gives the text instead ("" for a
// missing or empty element) and creates nothing.
TEST(Bindings2015, NumbersFailThroughTheGetterAndReadByName)
{
    // One row of the table. Parent reaches the element that holds the number, and Child is its tag
    // for the read by name. Get calls the typed getter and drops the value, because only its throw
    // matters. ByName and Error are the expected text and exception message.
    struct TCase
    {
        const char* Name;
        std::string Xml;
        const char* Root;
        // Held by reference, so each row must name a class object that outlives the table; every
        // row uses a Class member of a binding type.
        const TXMLNodeClass& RootClass;
        std::function<IXMLNode*(IXMLNode*)> Parent;
        const char* Child;
        std::function<void(IXMLNode*)> Get;
        const char* ByName;
        const char* Error;
    };
    using namespace F_ODPRZ_BAT_2015_1;
    using namespace F_ODPRZ_PNEU_2015_1;
    using namespace F_ODPRZ_VOZ_2015_1;
    // cr is shared by the three zujKod rows. It descends from the root to the reporter's adresaCr,
    // which the zujKod lambda then reads.
    auto cr = [](IXMLNode* r) { return ReporterAddress(XmlCast<IXMLF_ODP_DO>(r))->Get_AdresaNonIszr()->Get_AdresaCr(); };
    auto zujKod = [](IXMLNode* p) { XmlCast<common_2015::IXMLAdresaCrTyp>(p)->Get_ZujKod(); };
    // The first zaznam of sekce5 in skupina1 leads to the partner's subjekt, where the two iczuj
    // rows look for their number.
    auto subjekt = [](IXMLNode* r) {
        return XmlCast<IXMLF_ODPRZ_BAT>(r)->Get_Skupina1()->Get_Sekce5()->Get_Zaznam(0)->Get_Partner()->Get_Subjekt();
    };
    auto iczuj = [](IXMLNode* p) { XmlCast<F_ODP_common_2015_1::IXMLPartnerOdpRzSubjektTyp>(p)->Get_Iczuj(); };
    // A missing element and an empty one both reach the getter as a Null variant, so both use this
    // one message. Text that is not a number gives a String message instead, as the blank and
    // letter rows show.
    const char* absent = "Could not convert variant of type (Null) into type (Int64)";
    // Absent and empty rows come in pairs to show they fail alike. In '586 846' and '1a' the read
    // by name returns the text untouched while the getter refuses it. cislo converts to Integer,
    // not Int64, so the target kind can differ from field to field.
    const TCase cases[] = {
        {"zujKod absent", CarrierWithCzechAddress("<zujNazev>Jihlava</zujNazev>"), "F_ODP_DO", TXMLF_ODP_DO::Class, cr,
         "zujKod", zujKod, "", absent},
        {"zujKod empty", CarrierWithCzechAddress("<zujKod/>"), "F_ODP_DO", TXMLF_ODP_DO::Class, cr, "zujKod", zujKod, "",
         absent},
        {"zujKod with a blank", CarrierWithCzechAddress("<zujKod>586 846</zujKod>"), "F_ODP_DO", TXMLF_ODP_DO::Class, cr,
         "zujKod", zujKod, "586 846", "Could not convert variant of type (String) into type (Int64)"},
        {"iczuj of a partner absent",
         "<F_ODPRZ_BAT><skupina1><sekce5><zaznam><partner><subjekt><ic>45147965</ic></subjekt></partner></zaznam></sekce5>"
         "</skupina1></F_ODPRZ_BAT>",
         "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class, subjekt, "iczuj", iczuj, "", absent},
        {"iczuj of a partner empty",
         "<F_ODPRZ_BAT><skupina1><sekce5><zaznam><partner><subjekt><iczuj></iczuj></subjekt></partner></zaznam></sekce5>"
         "</skupina1></F_ODPRZ_BAT>",
         "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class, subjekt, "iczuj", iczuj, "", absent},
        {"rok of the tyre report absent", "<F_ODPRZ_PNEU><sekce1><poznamky>bez poznámek</poznamky></sekce1></F_ODPRZ_PNEU>",
         "F_ODPRZ_PNEU", TXMLF_ODPRZ_PNEU::Class, [](IXMLNode* r) { return XmlCast<IXMLF_ODPRZ_PNEU>(r)->Get_Sekce1(); },
         "rok", [](IXMLNode* p) { XmlCast<F_ODPRZ_PNEU_2015_1::IXMLSekce1Typ>(p)->Get_Rok(); }, "", absent},
        {"cislo of a producer with letters",
         "<F_ODPRZ_BAT><sekce7><zaznam><cislo>1a</cislo></zaznam></sekce7></F_ODPRZ_BAT>", "F_ODPRZ_BAT",
         TXMLF_ODPRZ_BAT::Class, [](IXMLNode* r) { return XmlCast<IXMLF_ODPRZ_BAT>(r)->Get_Sekce7()->Get_Zaznam()->Get_Item(0); },
         "cislo", [](IXMLNode* p) { XmlCast<IXMLTabulka7ZaznamTyp>(p)->Get_Cislo(); }, "1a",
         "Could not convert variant of type (String) into type (Integer)"},
        {"poradoveCislo of a vehicle make absent",
         "<F_ODPRZ_VOZ><sekce2><tabulka1a2Seq><tabulka1><vyrobniZnackaAuta>Tatra</vyrobniZnackaAuta></tabulka1>"
         "</tabulka1a2Seq></sekce2></F_ODPRZ_VOZ>",
         "F_ODPRZ_VOZ", TXMLF_ODPRZ_VOZ::Class,
         [](IXMLNode* r) { return XmlCast<IXMLF_ODPRZ_VOZ>(r)->Get_Sekce2()->Get_Tabulka1a2Seq(0)->Get_Tabulka1(); }, "poradoveCislo",
         [](IXMLNode* p) { XmlCast<IXMLTabulka1Typ>(p)->Get_PoradoveCislo(); }, "", absent},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLDocument doc;
        // The root is bound as plain IXMLNode because its interface differs from row to row; each
        // row's Parent lambda casts it to the right type.
        IXMLNode* root = Bind<IXMLNode>(doc, c.Xml, c.Root, c.RootClass);
        IXMLNode* parent = c.Parent(root);
        // The element count is taken before and after the read by name to prove that the read
        // creates nothing. The typed getter runs only after that comparison.
        const int before = CountElements(root);
        EXPECT_EQ(ByName(parent, c.Child), QString::fromUtf8(c.ByName));
        EXPECT_EQ(CountElements(root), before);
        try {
            // Every row must throw. Reaching ADD_FAILURE means the getter returned a value. An
            // exception of any other type escapes the catch, and gtest reports it as a test error.
            c.Get(parent);
            ADD_FAILURE() << "no failure";
        } catch (const EVariantTypeCastError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Error));
        }
    }
}

// The kinds the 2015 schema gives, read through the getters and, where the report data reads
// them as text, by name: the postcode of a Czech address and of a subject (unsigned) against
// that of a subject without an IČO (text), the signed region code, the 16-bit facility flags,
// the signed pieces of electrical equipment.
TEST(Bindings2015, KindsOfTheYear)
{
    TXMLDocument addr;
    // The negative krajKod and cisloDomovni show that these two kinds are signed. psc is compared
    // with 11000u because its getter returns an unsigned value.
    auto* cr = ReporterAddress(Bind<IXMLF_ODP_DO>(addr, CarrierWithCzechAddress("<psc>11000</psc><krajKod>-19</krajKod>"
                                                                                "<okresKod>3100</okresKod><cisloDomovni>-7</cisloDomovni>"),
                                                  "F_ODP_DO", TXMLF_ODP_DO::Class))
                   ->Get_AdresaNonIszr()->Get_AdresaCr();
    EXPECT_EQ(cr->Get_Psc(), 11000u);
    // The read by name gives the same digits as text, so the report prints exactly what the file
    // holds.
    EXPECT_EQ(ByName(cr, "psc"), "11000");
    EXPECT_EQ(cr->Get_KrajKod(), -19);
    EXPECT_EQ(cr->Get_OkresKod(), 3100);
    EXPECT_EQ(cr->Get_CisloDomovni(), -7);

    TXMLDocument partners;
    // subjektBezIc and subjekt carry the same 'A-4020'. The first is a text kind and returns it;
    // the second is unsigned and throws. The obec postcode 79401 then shows the unsigned kind
    // works on plain digits.
    auto* partner = Bind<F_ODPRZ_EL_2015_1::IXMLF_ODPRZ_EL>(
                        partners,
                        "<F_ODPRZ_EL><sekce3><partnerSeq><partnerIndex>1</partnerIndex><partner><subjektBezIc><psc>A-4020</psc>"
                        "</subjektBezIc><subjekt><psc>A-4020</psc></subjekt><obec><psc>79401</psc></obec></partner></partnerSeq>"
                        "</sekce3></F_ODPRZ_EL>",
                        "F_ODPRZ_EL", F_ODPRZ_EL_2015_1::TXMLF_ODPRZ_EL::Class)
                        ->Get_Sekce3()->Get_PartnerSeq()->Get_Item(0)->Get_Partner();
    EXPECT_EQ(partner->Get_SubjektBezIc()->Get_Psc(), "A-4020");
    // The same text that subjektBezIc accepts makes subject's unsigned getter throw, so which
    // postcode kind applies depends on the parent element.
    EXPECT_THROW(partner->Get_Subjekt()->Get_Psc(), EVariantTypeCastError);
    EXPECT_EQ(partner->Get_Obec()->Get_Psc(), 79401u);

    TXMLDocument zar;
    // Each element of sekce3 probes a different kind: a flag, a 16-bit value, a capacity with a
    // decimal comma, and coordinate seconds.
    auto* s3 = Bind<F_ODP_ZARIZENI_2015_1::IXMLF_ODP_ZARIZENI>(
                   zar, "<F_ODP_ZARIZENI><sekce3><jePrvniOhlaseni>1</jePrvniOhlaseni><mobilniZarizeni>65535</mobilniZarizeni>"
                        "<kapacita><maximalniOkamzitaKapacita>12,5</maximalniOkamzitaKapacita></kapacita>"
                        "<souradnice><souradniceN><seconds>31,25</seconds></souradniceN></souradnice></sekce3></F_ODP_ZARIZENI>",
                   "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2015_1::TXMLF_ODP_ZARIZENI::Class)
                   ->Get_Sekce3();
    EXPECT_EQ(s3->Get_JePrvniOhlaseni(), 1);
    // 65535 is all ones in 16 bits, so the signed 16-bit kind returns -1 rather than failing or
    // widening the value.
    EXPECT_EQ(s3->Get_MobilniZarizeni(), -1);
    // Capacities are whole numbers to the binding, as written to the report.
    EXPECT_EQ(s3->Get_Kapacita()->Get_MaximalniOkamzitaKapacita(), 12u);
    // The read by name keeps the written '12,5', while the getter has given 12. The report
    // therefore shows the value as the file writes it.
    EXPECT_EQ(ByName(s3->Get_Kapacita(), "maximalniOkamzitaKapacita"), "12,5");
    // seconds is a text kind, so '31,25' comes back with its decimal comma exactly as written.
    EXPECT_EQ(s3->Get_Souradnice()->Get_SouradniceN()->Get_Seconds(), "31,25");

    TXMLDocument el;
    // Two number kinds of the electrical report, each with a value at an edge of its range.
    auto* skupina = Bind<F_ODPRZ_EL_2015_1::IXMLF_ODPRZ_EL>(
                        el, "<F_ODPRZ_EL><sekce2><skupina5a><vlastniVyroba><ks>-3</ks></vlastniVyroba></skupina5a></sekce2>"
                            "<sekce3><tabulka2a3Seq><tabulka2><mnozstviElektrozarizeniProSkupinu><kusy>2147483647</kusy>"
                            "</mnozstviElektrozarizeniProSkupinu></tabulka2></tabulka2a3Seq></sekce3></F_ODPRZ_EL>",
                        "F_ODPRZ_EL", F_ODPRZ_EL_2015_1::TXMLF_ODPRZ_EL::Class);
    // ks of -3 shows the kind is signed. kusy is checked with 2147483647, the largest 32-bit
    // signed value, which comes back whole.
    EXPECT_EQ(skupina->Get_Sekce2()->Get_Skupina5a()->Get_VlastniVyroba()->Get_Ks(), -3);
    EXPECT_EQ(skupina->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka2()->Get_MnozstviElektrozarizeniProSkupinu()
                  ->Get_Kusy(),
              2147483647);
}

// A Boolean reads "true", "1" and "TRUE" as true and "false", "0" as false; an absent or
// empty one fails. The same rule for the flags of other forms.
TEST(Bindings2015, BooleansOfTheYear)
{
    struct TCase
    {
        const char* Text;
        bool Value;
    };
    // Each text is taken as it stands in the element. 'TRUE' shows the capital spelling is
    // accepted. No other spellings are tried here.
    const TCase values[] = {{"true", true}, {"1", true}, {"TRUE", true}, {"false", false}, {"0", false}};
    using namespace F_ODPRZ_BAT_2015_1;
    for (const TCase& v : values) {
        SCOPED_TRACE(v.Text);
        TXMLDocument doc;
        const std::string xml = std::string("<F_ODPRZ_BAT><sekce2><vyber1>") + v.Text + "</vyber1></sekce2></F_ODPRZ_BAT>";
        EXPECT_EQ(Bind<IXMLF_ODPRZ_BAT>(doc, xml, "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class)->Get_Sekce2()->Get_Vyber1(),
                  v.Value);
    }
    // The first document sets vyber2 but lacks vyber1; the second has vyber1 empty. Both reach the
    // Boolean getter as Null and give the same message.
    for (const char* xml : {"<F_ODPRZ_BAT><sekce2><vyber2>true</vyber2></sekce2></F_ODPRZ_BAT>",
                            "<F_ODPRZ_BAT><sekce2><vyber1/></sekce2></F_ODPRZ_BAT>"}) {
        SCOPED_TRACE(xml);
        TXMLDocument doc;
        try {
            Bind<IXMLF_ODPRZ_BAT>(doc, xml, "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class)->Get_Sekce2()->Get_Vyber1();
            ADD_FAILURE() << "no failure";
        } catch (const EVariantTypeCastError& e) {
            EXPECT_EQ(e.Message(), "Could not convert variant of type (Null) into type (Boolean)");
        }
    }

    TXMLDocument rv;
    // The same rules on the flags of another form: 'FALSE' in capitals reads false under F_OBL_RV,
    // and '1' reads true.
    auto* vyber = Bind<F_OBL_RV_2015_1::IXMLF_OBL_RV>(
                      rv, "<F_OBL_RV><sekce2><prilohyVyber><jednocestneObaly><priloha3list1><plasty><celkem><celkemVypocet>"
                          "FALSE</celkemVypocet></celkem></plasty></priloha3list1></jednocestneObaly><oznameniOSplneniPodminek>"
                          "<priloha5><uvedeniVSeznamuOsob>1</uvedeniVSeznamuOsob></priloha5></oznameniOSplneniPodminek>"
                          "</prilohyVyber></sekce2></F_OBL_RV>",
                      "F_OBL_RV", F_OBL_RV_2015_1::TXMLF_OBL_RV::Class)
                      ->Get_Sekce2()->Get_PrilohyVyber();
    EXPECT_FALSE(vyber->Get_JednocestneObaly()->Get_Priloha3list1()->Get_Plasty()->Get_Celkem()->Get_CelkemVypocet());
    EXPECT_TRUE(vyber->Get_OznameniOSplneniPodminek()->Get_Priloha5()->Get_UvedeniVSeznamuOsob());

    TXMLDocument el;
    // sekce2 is present but empty, so Get_Skupina10 yields an empty element. Its Boolean flag then
    // fails just as an absent one does.
    EXPECT_THROW(Bind<F_ODPRZ_EL_2015_1::IXMLF_ODPRZ_EL>(el, "<F_ODPRZ_EL><sekce2/></F_ODPRZ_EL>", "F_ODPRZ_EL",
                                                        F_ODPRZ_EL_2015_1::TXMLF_ODPRZ_EL::Class)
                     ->Get_Sekce2()->Get_Skupina10()->Get_JeSkupinaVybrana(),
                 EVariantTypeCastError);
}

// A getter of an absent element appends it empty to the document, once: its child-node count
// stays 0, so a presence test by child nodes still finds the alternative absent.
TEST(Bindings2015, GettersOfAbsentElementsAddThemEmpty)
{
    struct TCase
    {
        const char* Name;
        std::string Xml;
        const char* Root;
        const TXMLNodeClass& RootClass;
        std::function<IXMLNode*(IXMLNode*)> Get;
        // The expected space-separated tag list of the new element's parent after the call; the
        // new tag comes last.
        const char* Children;
    };
    using namespace F_ODPRZ_BAT_2015_1;
    // Each row picks an alternative the file did not fill: adresaIszr beside adresaNonIszr,
    // zahranicniOsoba beside pravnickaOsoba, priloha4 beside priloha1, and one annex variant
    // beside another. The getter must add it after the siblings already there.
    const TCase cases[] = {
        {"adresaIszr of an address typed in", CarrierWithCzechAddress("<ulice>Havlíčkova</ulice>"), "F_ODP_DO",
         TXMLF_ODP_DO::Class, [](IXMLNode* r) { return ReporterAddress(XmlCast<IXMLF_ODP_DO>(r))->Get_AdresaIszr(); },
         "adresaNonIszr adresaIszr"},
        {"a kind of reporter",
         "<F_ODP_DO><sekce1><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>EKO-KOM, a.s.</nazev></pravnickaOsoba>"
         "</spolecnostVyber></ohlasovatel></sekce1></F_ODP_DO>",
         "F_ODP_DO", TXMLF_ODP_DO::Class,
         [](IXMLNode* r) { return XmlCast<IXMLF_ODP_DO>(r)->Get_Sekce1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_ZahranicniOsoba(); },
         "pravnickaOsoba zahranicniOsoba"},
        {"an attachment slot of the battery report",
         "<F_ODPRZ_BAT><sekce8><priloha1/><poznamky>žádné</poznamky></sekce8></F_ODPRZ_BAT>", "F_ODPRZ_BAT",
         TXMLF_ODPRZ_BAT::Class, [](IXMLNode* r) { return XmlCast<IXMLF_ODPRZ_BAT>(r)->Get_Sekce8()->Get_Priloha4(); },
         "priloha1 poznamky priloha4"},
        {"an annex variant", "<F_OBL_RV><sekce2><prilohyVyber><zjednodusenaEvidence/></prilohyVyber></sekce2></F_OBL_RV>",
         "F_OBL_RV", F_OBL_RV_2015_1::TXMLF_OBL_RV::Class,
         [](IXMLNode* r) {
             return XmlCast<F_OBL_RV_2015_1::IXMLF_OBL_RV>(r)->Get_Sekce2()->Get_PrilohyVyber()->Get_OpakovanePouzitelneObaly();
         },
         "zjednodusenaEvidence opakovanePouzitelneObaly"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLDocument doc;
        IXMLNode* root = Bind<IXMLNode>(doc, c.Xml, c.Root, c.RootClass);
        const int before = CountElements(root);
        IXMLNode* made = c.Get(root);
        // The new element has no child nodes at all, not even an empty text node. A presence test
        // by child nodes relies on that.
        EXPECT_FALSE(made->HasChildNodes());
        EXPECT_EQ(made->ChildNodes().Count(), 0);
        // A second call returns the same node instead of appending another, so the element is
        // added once.
        EXPECT_EQ(c.Get(root), made);
        // Exactly one element more: every ancestor on the path was already in the file, so only
        // the requested element is new.
        EXPECT_EQ(CountElements(root), before + 1);
        EXPECT_EQ(ChildNames(made->ParentNode()), QString::fromUtf8(c.Children));
    }
}

// A list counts only the children named by its item tag; other children count 0 and no item
// can be read.
TEST(Bindings2015, ListsCountOnlyTheirItemTag)
{
    struct TCase
    {
        const char* Name;
        std::string Xml;
        const char* Root;
        const TXMLNodeClass& RootClass;
        // Count returns the list's item count, and First reads item 0, which is expected to throw.
        std::function<int(IXMLNode*)> Count;
        std::function<void(IXMLNode*)> First;
    };
    using namespace F_ODP_ZARIZENI_2015_1;
    using namespace F_ODPRZ_BAT_2015_1;
    using namespace F_ODPRZ_EL_2015_1;
    using namespace F_ODPRZ_PNEU_2015_1;
    // In each row the list's host holds only children of other tags: odpad and kodySeq instead of
    // odpadSeq, radek instead of zaznam, two other sequences in tabulka3, nothing in the tyre
    // tabulka2, and tabulka2Celkem beside the vehicle rows.
    const TCase cases[] = {
        {"katalogOdpadu",
         "<F_ODP_ZARIZENI><sekce3><katalogOdpadu><odpad><kod>150101</kod></odpad><kodySeq/></katalogOdpadu></sekce3>"
         "</F_ODP_ZARIZENI>",
         "F_ODP_ZARIZENI", TXMLF_ODP_ZARIZENI::Class,
         [](IXMLNode* r) { return XmlCast<IXMLF_ODP_ZARIZENI>(r)->Get_Sekce3()->Get_KatalogOdpadu()->Count(); },
         [](IXMLNode* r) { XmlCast<IXMLF_ODP_ZARIZENI>(r)->Get_Sekce3()->Get_KatalogOdpadu()->Get_Item(0); }},
        {"sekce5 of the battery report",
         "<F_ODPRZ_BAT><skupina2><sekce5><radek><zpusobNakladaniKod>R4</zpusobNakladaniKod></radek></sekce5></skupina2>"
         "</F_ODPRZ_BAT>",
         "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class,
         [](IXMLNode* r) { return XmlCast<IXMLF_ODPRZ_BAT>(r)->Get_Skupina2()->Get_Sekce5()->Count(); },
         [](IXMLNode* r) { XmlCast<IXMLF_ODPRZ_BAT>(r)->Get_Skupina2()->Get_Sekce5()->Get_Zaznam(0); }},
        {"tabulka3 of the electrical report",
         "<F_ODPRZ_EL><sekce3><tabulka2a3Seq><tabulka3><odpadList2Seq/><bilanceSeq/></tabulka3></tabulka2a3Seq></sekce3>"
         "</F_ODPRZ_EL>",
         "F_ODPRZ_EL", TXMLF_ODPRZ_EL::Class,
         [](IXMLNode* r) { return XmlCast<IXMLF_ODPRZ_EL>(r)->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka3()->Count(); },
         [](IXMLNode* r) {
             XmlCast<IXMLF_ODPRZ_EL>(r)->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka3()->Get_OdpadList3Seq(0);
         }},
        {"tabulka2 of the tyre report",
         "<F_ODPRZ_PNEU><sekce2><tabulka1a2><tabulka2/></tabulka1a2></sekce2></F_ODPRZ_PNEU>", "F_ODPRZ_PNEU",
         TXMLF_ODPRZ_PNEU::Class,
         [](IXMLNode* r) { return XmlCast<IXMLF_ODPRZ_PNEU>(r)->Get_Sekce2()->Get_Tabulka1a2()->Get_Tabulka2()->Count(); },
         [](IXMLNode* r) { XmlCast<IXMLF_ODPRZ_PNEU>(r)->Get_Sekce2()->Get_Tabulka1a2()->Get_Tabulka2()->Get_Tabulka2Seq(0); }},
        {"the rows of a vehicle make's exports",
         "<F_ODPRZ_VOZ><sekce2><tabulka1a2Seq><tabulka2><tabulka2Celkem><celkovaHmotnost>0</celkovaHmotnost>"
         "</tabulka2Celkem></tabulka2></tabulka1a2Seq></sekce2></F_ODPRZ_VOZ>",
         "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2015_1::TXMLF_ODPRZ_VOZ::Class,
         [](IXMLNode* r) {
             return XmlCast<F_ODPRZ_VOZ_2015_1::IXMLF_ODPRZ_VOZ>(r)->Get_Sekce2()->Get_Tabulka1a2Seq(0)->Get_Tabulka2()
                 ->Get_Tabulka2Seq()->Count();
         },
         [](IXMLNode* r) {
             XmlCast<F_ODPRZ_VOZ_2015_1::IXMLF_ODPRZ_VOZ>(r)->Get_Sekce2()->Get_Tabulka1a2Seq(0)->Get_Tabulka2()->Get_Tabulka2Seq()
                 ->Get_Item(0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLDocument doc;
        IXMLNode* root = Bind<IXMLNode>(doc, c.Xml, c.Root, c.RootClass);
        // The children of the other tags do not count, so every list reports zero items.
        EXPECT_EQ(c.Count(root), 0);
        // Reading item 0 of an empty list throws EListError. Unlike the single-element getters, a
        // list getter never creates a missing item.
        EXPECT_THROW(c.First(root), EListError);
    }
    // Three producers beside the section's own file: the list holds the producers only.
    TXMLDocument bat;
    IXMLSekce7Typ* s7 = BindFixture<IXMLF_ODPRZ_BAT>(bat, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class)->Get_Sekce7();
    EXPECT_EQ(s7->Get_Zaznam()->Count(), 3);
    // Index 2 reads the last of the three items, whose cislo is 3 in the fixture, so the other
    // child of sekce7 is skipped when items are counted.
    EXPECT_EQ(s7->Get_Zaznam()->Get_Item(2)->Get_Cislo(), 3);
}

// One tag, a class chosen by its parent; and the copies of a type in two units are different
// interfaces.
TEST(Bindings2015, TheParentChoosesTheClassOfATag)
{
    using namespace F_ODPRZ_BAT_2015_1;
    TXMLDocument bat;
    // Four fixtures are bound side by side. The table below keeps raw nodes from all of them, so
    // every document stays alive to the end of the test.
    IXMLF_ODPRZ_BAT* batRoot = BindFixture<IXMLF_ODPRZ_BAT>(bat, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class);
    using namespace F_OBL_RV_2015_1;
    TXMLDocument rv;
    IXMLPrilohyVyberTyp* vyber = BindFixture<IXMLF_OBL_RV>(rv, "F_OBL_RV.xml", "F_OBL_RV", TXMLF_OBL_RV::Class)
                                     ->Get_Sekce2()->Get_PrilohyVyber();
    IXMLOpakovanePouzitelneAJednocestneObalyTyp* both = vyber->Get_OpakovanePouzitelneAJednocestneObaly();
    TXMLDocument zar, carrier;
    auto* zarRoot = BindFixture<F_ODP_ZARIZENI_2015_1::IXMLF_ODP_ZARIZENI>(zar, "F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI",
                                                                           F_ODP_ZARIZENI_2015_1::TXMLF_ODP_ZARIZENI::Class);
    auto* doRoot = BindFixture<IXMLF_ODP_DO>(carrier, "F_ODP_DO.xml", "F_ODP_DO", TXMLF_ODP_DO::Class);

    struct TCase
    {
        const char* Name;
        IXMLNode* Node;
        const TXMLNodeClass& Class;
    };
    // skupina1 and skupina2 each get one class under the root and another under sekce2. The soubor
    // rows show that a slot's soubor and an item of the soubor list share one common class. The
    // celkem rows each get a class chosen by the annex and sheet above them.
    const TCase cases[] = {
        {"skupina1 under the root", batRoot->Get_Skupina1(), TXMLSekceSkupina1Typ::Class},
        {"skupina1 under sekce2", batRoot->Get_Sekce2()->Get_Skupina1(), TXMLSkupina1Typ::Class},
        {"skupina2 under the root", batRoot->Get_Skupina2(), TXMLSekceSkupina2Typ::Class},
        {"skupina2 under sekce2", batRoot->Get_Sekce2()->Get_Skupina2(), F_ODPRZ_BAT_2015_1::TXMLSkupina2Typ::Class},
        {"soubor of an attachment slot", batRoot->Get_Sekce8()->Get_Priloha3()->Get_Soubor(), common_2015::TXMLFileDataTyp::Class},
        {"soubor of the attachments' list", batRoot->Get_Sekce8()->Get_Soubor()->Get_Item(1), common_2015::TXMLFileDataTyp::Class},
        {"celkem under plasty of annex 2", both->Get_Priloha2()->Get_Plasty()->Get_Celkem(), TXMLPriloha2RowTyp::Class},
        {"celkem under plasty of annex 3", both->Get_Priloha3list1()->Get_Plasty()->Get_Celkem(),
         TXMLPriloha3list1RowCelkemTyp::Class},
        {"celkem under plasty of annex 3, sheet 2", both->Get_Priloha3list2()->Get_Plasty()->Get_Celkem(),
         TXMLPriloha3list2RowCelkemTyp::Class},
        {"celkem of annex 3", both->Get_Priloha3list1()->Get_Celkem(), TXMLPriloha3list1RowTyp::Class},
        {"plastyCelkem of annex 4", vyber->Get_ZjednodusenaEvidence()->Get_Priloha4()->Get_PlastyCelkem(),
         TXMLPriloha4RowTyp::Class},
        {"the facility's meta-info", zarRoot->Get_Meta_info(), common_2015::TXMLMetaInfoTyp::Class},
        {"the facility's verifier", zarRoot->Get_Sekce1()->Get_Overovatel(), F_ODP_ZARIZENI_2015_1::TXMLKrajskyUradTyp::Class},
        {"the carrier's verifier", doRoot->Get_Sekce1()->Get_Overovatel(), F_ODP_DO_2015_1::TXMLKrajskyUradTyp::Class},
        {"the facility's coordinate", zarRoot->Get_Sekce3()->Get_Souradnice()->Get_SouradniceE(),
         F_ODP_ZARIZENI_2015_1::TXMLWgs84CoordinateTyp::Class},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // ClassOf is compared by address with the expected class object, so a class of the same
        // shape from another unit does not match.
        EXPECT_EQ(ClassOf(c.Node), &c.Class);
    }
    // DatumVyber of F_ODP_DO cannot be cast to the interface of the same name from the facility
    // unit. The cast throws EIntfCastError rather than yielding a usable node.
    EXPECT_THROW(XmlCast<F_ODP_ZARIZENI_2015_1::IXMLDatumVyberTyp>(doRoot->Get_Sekce2()->Get_DatumVyber()), EIntfCastError);
    // The same node still reads through the interface of its own unit, so only the cross-unit cast
    // fails.
    EXPECT_EQ(doRoot->Get_Sekce2()->Get_DatumVyber()->Get_DatumUkonceniProvozu()->Get_Datum(), "2015-12-31");
}

// Insert(i) makes the new element item i of its own list, whatever else the host holds:
// before the battery report's first repeated "soubor", not before the attachment slots and
// notes that precede it.
TEST(Bindings2015, InsertPlacesTheNewElementAmongTheItems)
{
    using namespace F_ODPRZ_BAT_2015_1;
    TXMLDocument bat;
    IXMLSekce8Typ* s8 = Bind<IXMLF_ODPRZ_BAT>(
                            bat,
                            "<F_ODPRZ_BAT><sekce8><priloha1><url>https://www.ecobat.cz</url></priloha1><priloha8/>"
                            "<poznamky>viz přílohy</poznamky><soubor><fileName>a.pdf</fileName></soubor>"
                            "<soubor><fileName>b.pdf</fileName></soubor></sekce8></F_ODPRZ_BAT>",
                            "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class)
                            ->Get_Sekce8();
    // Insert(0) places the new soubor right after poznamky, in front of the first existing soubor.
    // It does not go to the front of sekce8, ahead of the attachment slots.
    common_2015::IXMLFileDataTyp* first = s8->Get_Soubor()->Insert(0);
    first->Set_FileName(QStringLiteral("úvod.pdf"));
    EXPECT_EQ(ChildNames(s8), "priloha1 priloha8 poznamky soubor soubor soubor");
    EXPECT_EQ(s8->Get_Soubor()->Get_Item(0), first);
    // The former first item, a.pdf, has moved to index 1, so indices follow the items in document
    // order.
    EXPECT_EQ(s8->Get_Soubor()->Get_Item(1)->Get_FileName(), "a.pdf");
    // Past the end: after the last item.
    s8->Get_Soubor()->Insert(9)->Set_FileName(QStringLiteral("z.pdf"));
    // With three items present, Insert(9) appended z.pdf as the fourth, so it now reads back at
    // index 3.
    EXPECT_EQ(s8->Get_Soubor()->Get_Item(3)->Get_FileName(), "z.pdf");
    // A negative index throws EListError rather than being moved to the front.
    EXPECT_THROW(s8->Get_Soubor()->Insert(-2), EListError);

    // The facility's collection types: an item among the items, the foreign child kept first.
    using namespace F_ODP_ZARIZENI_2015_1;
    TXMLDocument zar;
    IXMLSekce3Typ_katalogOdpadu* katalog =
        Bind<IXMLF_ODP_ZARIZENI>(zar,
                                 "<F_ODP_ZARIZENI><sekce3><katalogOdpadu><poznamka/><odpadSeq><kategorieOdpaduVyberVycet>O"
                                 "</kategorieOdpaduVyberVycet></odpadSeq></katalogOdpadu></sekce3></F_ODP_ZARIZENI>",
                                 "F_ODP_ZARIZENI", TXMLF_ODP_ZARIZENI::Class)
            ->Get_Sekce3()->Get_KatalogOdpadu();
    // katalogOdpadu is itself the list. Insert(0) lands after poznamka and before the existing
    // odpadSeq, which becomes item 1.
    IXMLOdpadTyp* inserted = katalog->Insert(0);
    EXPECT_EQ(ChildNames(katalog), "poznamka odpadSeq odpadSeq");
    EXPECT_EQ(katalog->Get_Item(0), inserted);
    EXPECT_EQ(katalog->Get_Item(1)->Get_KategorieOdpaduVyberVycet(), "O");
    // Add appends; Insert(0) on the list the getter has just made puts the new item first.
    IXMLKodyZpusobuNakladaniZarizeniTyp* kody = XmlCast<IXMLF_ODP_ZARIZENI>(zar.DocumentElement())->Get_Sekce3()
                                                    ->Get_KodyZpusobuNakladani();
    // R13 is added first to the freshly made list; the Insert(0) that follows must then go in
    // front of it.
    kody->Add()->Set_Kod(QStringLiteral("R13"));
    kody->Insert(0)->Set_Kod(QStringLiteral("R12"));
    // Reading R12 then R13 shows that Insert counted the item Add had just made.
    EXPECT_EQ(kody->Get_Item(0)->Get_Kod(), "R12");
    EXPECT_EQ(kody->Get_Item(1)->Get_Kod(), "R13");
}

} // namespace
