// What the generic walk does not show about the 2016 bindings: which class a tag gets where it
// stands for several types (and that every form's "xmlSignature" is the shared unit's class),
// what the kinds of the year make of unusual or missing values, lists over absent elements,
// inserts that count the items of their own list, and what reading an absent signature adds.
#include "years/2016/bindings/F_OBL_RV_2016_1.h"
#include "years/2016/bindings/F_ODPRZ_BAT_2016_1.h"
#include "years/2016/bindings/F_ODPRZ_EL_2016_1.h"
#include "years/2016/bindings/F_ODPRZ_PNEU_2016_1.h"
#include "years/2016/bindings/F_ODPRZ_VOZ_2016_1.h"
#include "years/2016/bindings/F_ODP_PROD_2016_1.h"
#include "years/2016/bindings/F_ODP_PROD_AV_2016_1.h"
#include "years/2016/bindings/F_ODP_PROD_EL_2016_1.h"
#include "years/2016/bindings/F_ODP_ZARIZENI_2016_2.h"

#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The path is built by literal concatenation, so TRALVIN_TEST_FIXTURES has to expand to a string
// literal.
QString Fixture(const char* file)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2016/") + QString::fromUtf8(file);
}

// The node at a path of tags below a bound root, looked up without creating anything.
IXMLNode* At(IXMLNode* node, const QString& path)
{
    // Each tag of the path is looked up below the previous node, so "sekce2/skupina1" finds sekce2
    // first and then its skupina1 child.
    for (const QString& tag : path.split(QLatin1Char('/'))) {
        node = node->ChildNodes().FindNode(tag);
        // The lookup stops at the first missing tag and returns null instead of creating the
        // element.
        if (!node)
            return nullptr;
    }
    return node;
}

// A value read through an accessor, or the failure it raises.
QString Read(const std::function<QString()>& read)
{
    // A thrown Exception becomes "fails: " plus its message, so both values and conversion
    // failures can be compared as plain strings in the case tables.
    try {
        return read();
    } catch (const Exception& e) {
        return QStringLiteral("fails: ") + e.Message();
    }
}

// One 2016 form: its fixture file, its root tag and the class its root is bound with.
struct TForm
{
    const char* File;
    const char* Root;
    const TXMLNodeClass& RootClass;
};

const TForm kProd{"F_ODP_PROD.xml", "F_ODP_PROD", F_ODP_PROD_2016_1::TXMLF_ODP_PROD::Class};
const TForm kProdAv{"F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2016_1::TXMLF_ODP_PROD_AV::Class};
const TForm kProdEl{"F_ODP_PROD_EL.xml", "F_ODP_PROD_EL", F_ODP_PROD_EL_2016_1::TXMLF_ODP_PROD_EL::Class};
const TForm kZarizeni{"F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2016_2::TXMLF_ODP_ZARIZENI::Class};
const TForm kOdprzEl{"F_ODPRZ_EL.xml", "F_ODPRZ_EL", F_ODPRZ_EL_2016_1::TXMLF_ODPRZ_EL::Class};
const TForm kVoz{"F_ODPRZ_VOZ.xml", "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2016_1::TXMLF_ODPRZ_VOZ::Class};
const TForm kPneu{"F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", F_ODPRZ_PNEU_2016_1::TXMLF_ODPRZ_PNEU::Class};
const TForm kRv{"F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2016_1::TXMLF_OBL_RV::Class};
const TForm kBat{"F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", F_ODPRZ_BAT_2016_1::TXMLF_ODPRZ_BAT::Class};

// One tag, a class chosen by the parent that registers it; and every form's signature element
// is the one class of the shared unit.
TEST(Bindings2016, TheParentChoosesTheClassOfATag)
{
    // Class pointers are compared by identity, because each node class is one static object.
    struct TCase
    {
        const TForm& Form;
        QString Path;
        const TXMLNodeClass* Expected;
    };
    // The same tag under different parents: skupina1 below sekce2 is expected as TXMLSkupina1Typ,
    // but directly below the root as TXMLSekceSkupina1Typ.
    std::vector<TCase> cases = {
        {kBat, "sekce2/skupina1", &F_ODPRZ_BAT_2016_1::TXMLSkupina1Typ::Class},
        {kBat, "skupina1", &F_ODPRZ_BAT_2016_1::TXMLSekceSkupina1Typ::Class},
        {kBat, "sekce2/skupina2", &F_ODPRZ_BAT_2016_1::TXMLSkupina2Typ::Class},
        {kBat, "skupina2", &F_ODPRZ_BAT_2016_1::TXMLSekceSkupina2Typ::Class},
        {kBat, "sekce2/skupina3", &F_ODPRZ_BAT_2016_1::TXMLSkupina3Typ::Class},
        {kBat, "skupina3", &F_ODPRZ_BAT_2016_1::TXMLSekceSkupina3Typ::Class},
        {kProdAv, "sekce4/zpusobNakladani", &F_ODP_PROD_AV_2016_1::TXMLZpusobNakladaniL4TabulkaTyp::Class},
        {kProdAv, "sekce5/zpusobNakladani", &F_ODP_PROD_AV_2016_1::TXMLZpusobNakladaniL5TabulkaTyp::Class},
        {kProdAv, "sekce5/zpusobNakladani/zelezneKovy", &F_ODP_PROD_AV_2016_1::TXMLZpusobNakladaniRadekTyp::Class},
        {kRv, "sekce2/prilohyVyber/opakovanePouzitelneAJednocestneObaly/priloha2/plasty/celkem",
         &F_OBL_RV_2016_1::TXMLPriloha2RowTyp::Class},
        {kRv, "sekce2/prilohyVyber/opakovanePouzitelneAJednocestneObaly/priloha3list1/plasty/celkem",
         &F_OBL_RV_2016_1::TXMLPriloha3list1RowCelkemTyp::Class},
        {kRv, "sekce2/prilohyVyber/jednocestneObaly/priloha3list2/plasty/celkem",
         &F_OBL_RV_2016_1::TXMLPriloha3list2RowCelkemTyp::Class},
        {kRv, "sekce2/prilohyVyber/jednocestneObaly/priloha3list1/kovy/celkem", &F_OBL_RV_2016_1::TXMLPriloha3list1RowTyp::Class},
        {kRv, "sekce2/prilohyVyber/jednocestneObaly/priloha3list1/celkem", &F_OBL_RV_2016_1::TXMLPriloha3list1RowTyp::Class},
    };
    // There are twelve group tags, and each one is checked below sekce2 and below sekce4, which
    // adds 24 cases.
    for (const char* group : {"skupina1", "skupina2", "skupina3", "skupina4a", "skupina4b", "skupina5", "skupina5a", "skupina6",
                              "skupina7", "skupina8", "skupina9", "skupina10"}) {
        cases.push_back({kOdprzEl, QStringLiteral("sekce2/") + QLatin1String(group), &F_ODPRZ_EL_2016_1::TXMLTab1SkupinaTyp::Class});
        cases.push_back({kOdprzEl, QStringLiteral("sekce4/") + QLatin1String(group), &F_ODPRZ_EL_2016_1::TXMLTab4SkupinaTyp::Class});
    }
    // The nine forms, each checked for its meta-info/xmlSignature being the single class of
    // F_ODP_common_2016_1.
    for (const TForm* form : {&kProd, &kProdAv, &kProdEl, &kZarizeni, &kOdprzEl, &kVoz, &kPneu, &kRv, &kBat})
        cases.push_back({*form, "meta-info/xmlSignature", &F_ODP_common_2016_1::TXMLXmlSignatureTyp::Class});

    for (const TCase& c : cases) {
        SCOPED_TRACE((QLatin1String(c.Form.File) + QLatin1Char(' ') + c.Path).toStdString());
        // Each case uses a fresh document, so no binding carries over from the case before.
        TXMLDocument doc;
        // BindFile loads the fixture and binds its root with the form's class; At then only looks
        // nodes up.
        IXMLNode* node = At(BindFile<IXMLNode>(doc, Fixture(c.Form.File), c.Form.Root, c.Form.RootClass), c.Path);
        // Every path has to exist in the fixture; the ASSERT stops the case before ClassOf gets a
        // null node.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(ClassOf(node), c.Expected);
    }
}

// The kinds of the year on values at their edges: the full unsigned range against a signed
// member, postal codes as numbers and as text, decimals kept in text members, a 64-bit serial
// number, empty text items, absent attributes and a register address read in the form it lacks.
TEST(Bindings2016, KindsReadWhatTheYearGivesThem)
{
    using namespace F_ODP_PROD_2016_1;
    struct TCase
    {
        const char* Name;
        QString Xml;
        std::function<QString(IXMLF_ODP_PROD*)> Read;
        const char* Expected;
    };
    // 4294967295 is 2^32 - 1; it fits the unsigned okresKod but overflows the signed adresniMisto.
    const QString address = QStringLiteral(
        "<F_ODP_PROD><sekce1><ohlasovatel><adresa><adresaVyber><adresaIszr><adresaPolozkova><okresKod>4294967295</okresKod>"
        "<obecNazev>Jihlava</obecNazev></adresaPolozkova><adresniMisto>4294967295</adresniMisto></adresaIszr>"
        "</adresaVyber></adresa></ohlasovatel></sekce1></F_ODP_PROD>");
    // All address cases read through the adresaIszr element of the reporter.
    auto iszr = [](IXMLF_ODP_PROD* r) {
        return r->Get_Sekce1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr();
    };
    // The same "SK-811 01" lies in subjekt, where psc is numeric, and in subjektBezIc, where it is
    // text; only the text member can keep it.
    const QString partners = QStringLiteral(
        "<F_ODP_PROD><sekce2><partnerSeq><partner><subjekt><psc>SK-811 01</psc></subjekt>"
        "<subjektBezIc><psc>SK-811 01</psc></subjektBezIc><obec><psc>58601</psc></obec></partner></partnerSeq>"
        "</sekce2></F_ODP_PROD>");
    auto partner = [](IXMLF_ODP_PROD* r) { return r->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner(); };
    // 1099511627776 is 2^40, above the 32-bit range; X509Certificate and XPath are present but
    // empty.
    const QString signature = QStringLiteral(
        "<F_ODP_PROD><meta-info><xmlSignature><Signature><KeyInfo><X509Data><X509IssuerSerial>"
        "<X509IssuerName>CN=PostSignum Qualified CA 3</X509IssuerName><X509SerialNumber>1099511627776</X509SerialNumber>"
        "</X509IssuerSerial><X509Certificate></X509Certificate></X509Data></KeyInfo><SignedInfo><Reference>"
        "<Transforms><Transform><XPath></XPath></Transform></Transforms></Reference></SignedInfo></Signature>"
        "</xmlSignature></meta-info></F_ODP_PROD>");
    // The first X509Data of the key information.
    auto x509 = [](IXMLF_ODP_PROD* r) {
        return r->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_X509Data()->Get_Item(0);
    };
    const TCase cases[] = {
        {"unsigned okresKod", address,
         [&](IXMLF_ODP_PROD* r) { return QString::number(iszr(r)->Get_AdresaPolozkova()->Get_OkresKod()); }, "4294967295"},
        {"signed adresniMisto", address, [&](IXMLF_ODP_PROD* r) { return QString::number(iszr(r)->Get_AdresniMisto()); },
         "fails: Overflow while converting variant of type (String) into type (Integer)"},
        // An itemised address read as a line address: an empty element, empty texts, no number.
        {"radekAdresy1 of an itemised address", address,
         [&](IXMLF_ODP_PROD* r) { return QLatin1Char('[') + iszr(r)->Get_AdresaRadkova()->Get_RadekAdresy1() + QLatin1Char(']'); },
         "[]"},
        {"adresniMistoKod of an itemised address", address,
         [&](IXMLF_ODP_PROD* r) { return QString::number(iszr(r)->Get_AdresaRadkova()->Get_AdresniMistoKod()); },
         "fails: Could not convert variant of type (Null) into type (Int64)"},
        {"psc of subjektBezIc", partners, [&](IXMLF_ODP_PROD* r) { return partner(r)->Get_SubjektBezIc()->Get_Psc(); }, "SK-811 01"},
        {"psc of subjekt", partners, [&](IXMLF_ODP_PROD* r) { return QString::number(partner(r)->Get_Subjekt()->Get_Psc()); },
         "fails: Could not convert variant of type (String) into type (Int64)"},
        {"psc of obec", partners, [&](IXMLF_ODP_PROD* r) { return QString::number(partner(r)->Get_Obec()->Get_Psc()); }, "58601"},
        {"X509SerialNumber over 32 bits", signature,
         [&](IXMLF_ODP_PROD* r) { return QString::number(x509(r)->Get_X509IssuerSerial()->Get_Item(0)->Get_X509SerialNumber()); },
         "fails: Overflow while converting variant of type (String) into type (Integer)"},
        {"X509IssuerName beside it", signature,
         [&](IXMLF_ODP_PROD* r) { return x509(r)->Get_X509IssuerSerial()->Get_Item(0)->Get_X509IssuerName(); },
         "CN=PostSignum Qualified CA 3"},
        {"empty X509Certificate", signature, [&](IXMLF_ODP_PROD* r) { return x509(r)->Get_X509Certificate()->Get_Item(0); },
         "fails: Could not convert variant of type (Null) into type (String)"},
        {"empty XPath", signature,
         [](IXMLF_ODP_PROD* r) {
             // An empty XPath reads as an empty string, whereas the empty X509Certificate above
             // fails a conversion from Null to String.
             return QLatin1Char('[') +
                    r->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_SignedInfo()->Get_Reference()->Get_Item(0)
                        ->Get_Transforms()->Get_Transform(0)->Get_XPath(0) +
                    QLatin1Char(']');
         },
         "[]"},
        {"absent Id of Signature", signature,
         [](IXMLF_ODP_PROD* r) {
             // An absent Id attribute reads as an empty string rather than failing.
             return QLatin1Char('[') + r->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_Id() + QLatin1Char(']');
         },
         "[]"},
        {"vyberAnoNe as a small integer", "<F_ODP_PROD><sekce1><provozovnaOstatni><udajeOObecnimSystemuNakladani>"
                                          "<vyberAnoNe>65537</vyberAnoNe></udajeOObecnimSystemuNakladani></provozovnaOstatni>"
                                          "</sekce1></F_ODP_PROD>",
         [](IXMLF_ODP_PROD* r) {
             // 65537 is 2^16 + 1, and the expected 1 is what is left of it in 16 bits.
             return QString::number(
                 r->Get_Sekce1()->Get_ProvozovnaOstatni()->Get_UdajeOObecnimSystemuNakladani()->Get_VyberAnoNe());
         },
         "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLDocument doc;
        // Each case binds its own text to the F_ODP_PROD root class before reading.
        IXMLF_ODP_PROD* root = BindText<IXMLF_ODP_PROD>(doc, c.Xml, "F_ODP_PROD", TXMLF_ODP_PROD::Class);
        // Read turns an exception into the expected "fails: …" text, so failing cases compare like
        // values.
        EXPECT_EQ(Read([&] { return c.Read(root); }), QString::fromUtf8(c.Expected));
    }
}

// The same figures in the other forms: a WGS-84 second keeps its decimals while degrees and
// minutes are numbers, and pieces are signed in the electrical-equipment form but unsigned in
// the vehicle form.
TEST(Bindings2016, NumbersOfTheOtherForms)
{
    // In the facility form, degrees and minutes are unsigned numbers, while seconds stays text and
    // keeps "12.345".
    TXMLDocument zarizeni;
    auto* n = BindText<F_ODP_ZARIZENI_2016_2::IXMLF_ODP_ZARIZENI>(
                  zarizeni,
                  QStringLiteral("<F_ODP_ZARIZENI><sekce3><souradnice><souradniceN><degrees>49</degrees><minutes>23</minutes>"
                                 "<seconds>12.345</seconds></souradniceN></souradnice></sekce3></F_ODP_ZARIZENI>"),
                  "F_ODP_ZARIZENI", kZarizeni.RootClass)
                  ->Get_Sekce3()->Get_Souradnice()->Get_SouradniceN();
    EXPECT_EQ(n->Get_Degrees(), 49u);
    EXPECT_EQ(n->Get_Minutes(), 23u);
    EXPECT_EQ(n->Get_Seconds(), "12.345");

    // In the electrical form, 4294967295 overflows the signed ks.
    TXMLDocument el;
    auto* group = BindText<F_ODPRZ_EL_2016_1::IXMLF_ODPRZ_EL>(
                      el, QStringLiteral("<F_ODPRZ_EL><sekce2><skupina5a><dovoz><ks>4294967295</ks></dovoz></skupina5a></sekce2></F_ODPRZ_EL>"),
                      "F_ODPRZ_EL", kOdprzEl.RootClass)
                      ->Get_Sekce2()->Get_Skupina5a();
    EXPECT_THROW(group->Get_Dovoz()->Get_Ks(), EVariantOverflowError);
    // Writing -1 and reading it back shows that the member is signed.
    group->Get_Dovoz()->Set_Ks(-1);
    EXPECT_EQ(group->Get_Dovoz()->Get_Ks(), -1);

    // The vehicle form reads the same 4294967295 as an unsigned value, and t keeps "1,5" with its
    // comma as text.
    TXMLDocument voz;
    auto* table = BindText<F_ODPRZ_VOZ_2016_1::IXMLF_ODPRZ_VOZ>(
                      voz,
                      QStringLiteral("<F_ODPRZ_VOZ><sekce2><tabulka1a2Seq><tabulka1><zTohoCelkem><ks>4294967295</ks><t>1,5</t>"
                                     "</zTohoCelkem></tabulka1></tabulka1a2Seq></sekce2></F_ODPRZ_VOZ>"),
                      "F_ODPRZ_VOZ", kVoz.RootClass)
                      ->Get_Sekce2()->Get_Tabulka1a2Seq(0)->Get_Tabulka1();
    EXPECT_EQ(table->Get_ZTohoCelkem()->Get_Ks(), 4294967295u);
    EXPECT_EQ(table->Get_ZTohoCelkem()->Get_T(), "1,5");
}

// A list over an element the file lacks is empty; Add makes its first item.
TEST(Bindings2016, AListOverAnAbsentElementStartsEmpty)
{
    using namespace F_ODP_PROD_2016_1;
    TXMLDocument doc;
    IXMLOdpadProdTyp* waste = BindText<IXMLF_ODP_PROD>(doc, QStringLiteral("<F_ODP_PROD><sekce2><odpadSeq/></sekce2></F_ODP_PROD>"),
                                                       "F_ODP_PROD", TXMLF_ODP_PROD::Class)
                                  ->Get_Sekce2()->Get_OdpadSeq()->Get_Item(0);
    // The odpadSeq has no bilanceSeq, so the list starts with 0 items and index 0 throws
    // EListError.
    IXMLBilanceProdTypList* balance = waste->Get_BilanceSeq();
    EXPECT_EQ(balance->Count(), 0);
    EXPECT_THROW(balance->Get_Item(0), EListError);
    // Add creates the first bilanceSeq, and it is the item returned at index 0.
    IXMLBilanceProdTyp* first = balance->Add();
    EXPECT_EQ(balance->Get_Item(0), first);
    // A second call gives back the same list object, and the only child added is the new
    // bilanceSeq.
    EXPECT_EQ(waste->Get_BilanceSeq(), balance);
    EXPECT_EQ(ChildNames(waste), "bilanceSeq");
}

// Insert(i) makes the new element item i of its own list: before the first partner entry,
// after the last one, or at the host's end when the list is empty, whatever the host holds
// besides; Add always appends at the host's end. Collection types read with Get_<item tag>.
TEST(Bindings2016, InsertCountsTheItemsOfItsList)
{
    using namespace F_ODP_PROD_2016_1;
    TXMLDocument doc;
    IXMLSekce2Typ* s2 = BindText<IXMLF_ODP_PROD>(
                            doc,
                            QStringLiteral("<F_ODP_PROD><sekce2><odpadSeq/><odpadSeq/><partnerSeq><partnerIndex>1</partnerIndex>"
                                           "</partnerSeq><partnerSeq><partnerIndex>2</partnerIndex></partnerSeq></sekce2></F_ODP_PROD>"),
                            "F_ODP_PROD", TXMLF_ODP_PROD::Class)
                            ->Get_Sekce2();
    // Insert counts only the partnerSeq items: Insert(0) goes before the first one, and
    // Insert(Count()), here Insert(3), goes after the last one.
    IXMLPartnerBilanceTypList* partners = s2->Get_PartnerSeq();
    partners->Insert(0)->Set_PartnerIndex(0);
    partners->Insert(partners->Count())->Set_PartnerIndex(3);
    // The odpadSeq elements stay in front, so the partner indexes 0 to 3 read in order.
    EXPECT_EQ(ChildNames(s2), "odpadSeq odpadSeq partnerSeq partnerSeq partnerSeq partnerSeq");
    ASSERT_EQ(partners->Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(partners->Get_Item(i)->Get_PartnerIndex(), std::uint32_t(i));
    // With a Count of 2, Insert(2) places the third odpadSeq right after the second one and before
    // the partners, while Add appends the fourth one after the partners at the host's end.
    s2->Get_OdpadSeq()->Insert(s2->Get_OdpadSeq()->Count());
    s2->Get_OdpadSeq()->Add()->Set_KategorieOdpaduVyberVycet(QStringLiteral("O"));
    EXPECT_EQ(ChildNames(s2), "odpadSeq odpadSeq odpadSeq partnerSeq partnerSeq partnerSeq partnerSeq odpadSeq");
    // Item 3 is the odpadSeq that Add appended at the host's end.
    EXPECT_EQ(s2->Get_OdpadSeq()->Get_Item(3)->Get_KategorieOdpaduVyberVycet(), "O");

    TXMLDocument only;
    IXMLSekce2Typ* wastes = BindText<IXMLF_ODP_PROD>(only, QStringLiteral("<F_ODP_PROD><sekce2><odpadSeq/></sekce2></F_ODP_PROD>"),
                                                     "F_ODP_PROD", TXMLF_ODP_PROD::Class)
                                ->Get_Sekce2();
    // With no partnerSeq present, Insert(0) appends at the host's end, after the odpadSeq.
    wastes->Get_PartnerSeq()->Insert(0);
    EXPECT_EQ(ChildNames(wastes), "odpadSeq partnerSeq");

    // A collection type of the facility form: items by index, Add at the end, Insert(0) first.
    TXMLDocument zarizeni;
    // KatalogOdpaduTyp is itself the collection: Count and Insert act on it, and its items are
    // read with Get_OdpadSeq.
    F_ODP_ZARIZENI_2016_2::IXMLKatalogOdpaduTyp* catalogue =
        BindFile<F_ODP_ZARIZENI_2016_2::IXMLF_ODP_ZARIZENI>(zarizeni, Fixture(kZarizeni.File), kZarizeni.Root, kZarizeni.RootClass)
            ->Get_Sekce3()->Get_KatalogOdpadu();
    // The count and the first code are taken before the edits, to check where the new items
    // landed.
    const int count = catalogue->Count();
    const QString first = catalogue->Get_OdpadSeq(0)->Get_KatalogoveCisloOdpadu()->Get_Kod();
    catalogue->Insert(0)->Get_KatalogoveCisloOdpadu()->Set_Kod(QStringLiteral("200301"));
    catalogue->Add()->Get_KatalogoveCisloOdpadu()->Set_Kod(QStringLiteral("200307"));
    ASSERT_EQ(catalogue->Count(), count + 2);
    EXPECT_EQ(catalogue->Get_OdpadSeq(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "200301");
    // After Insert(0), the former first item moves to index 1, and the added item sits at count +
    // 1.
    EXPECT_EQ(catalogue->Get_OdpadSeq(1)->Get_KatalogoveCisloOdpadu()->Get_Kod(), first);
    EXPECT_EQ(catalogue->Get_OdpadSeq(count + 1)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "200307");
}

// Two certificates' data in document order; an absent signature read down to its key
// information adds only the empty elements on the way.
TEST(Bindings2016, SignatureListsAndAnAbsentSignature)
{
    using namespace F_ODPRZ_PNEU_2016_1;
    TXMLDocument doc;
    // The two X509Data elements are separated by a KeyName.
    IXMLF_ODPRZ_PNEU* root = BindText<IXMLF_ODPRZ_PNEU>(
        doc,
        QStringLiteral("<F_ODPRZ_PNEU><meta-info><xmlSignature><Signature><KeyInfo>"
                       "<X509Data><X509SubjectName>CN=Jana Dvořáková</X509SubjectName></X509Data><KeyName>k</KeyName>"
                       "<X509Data><X509SubjectName>CN=Pneuservis Král</X509SubjectName><X509Certificate>MIIB</X509Certificate>"
                       "</X509Data></KeyInfo></Signature></xmlSignature></meta-info></F_ODPRZ_PNEU>"),
        "F_ODPRZ_PNEU", TXMLF_ODPRZ_PNEU::Class);
    // The X509Data list skips the KeyName between them and keeps document order.
    F_ODP_common_2016_1::IXMLX509DataType_List* data =
        root->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_X509Data();
    ASSERT_EQ(data->Count(), 2);
    EXPECT_EQ(data->Get_Item(0)->Get_X509SubjectName()->Get_Item(0), "CN=Jana Dvořáková");
    EXPECT_EQ(data->Get_Item(1)->Get_X509SubjectName()->Get_Item(0), "CN=Pneuservis Král");
    // Only the second X509Data has a certificate.
    EXPECT_EQ(data->Get_Item(1)->Get_X509Certificate()->Count(), 1);
    EXPECT_EQ(data->Get_Item(1)->Get_X509Certificate()->Get_Item(0), "MIIB");

    TXMLDocument unsigned_;
    IXMLMetaInfoTyp* meta = BindText<IXMLF_ODPRZ_PNEU>(
                                unsigned_,
                                QStringLiteral("<F_ODPRZ_PNEU><meta-info><user-agent>EVI 8</user-agent></meta-info></F_ODPRZ_PNEU>"),
                                "F_ODPRZ_PNEU", TXMLF_ODPRZ_PNEU::Class)
                                ->Get_Meta_info();
    // Reading down to KeyInfo creates the empty xmlSignature, Signature and KeyInfo elements on
    // the way.
    F_ODP_common_2016_1::IXMLKeyInfoType_* keyInfo = meta->Get_XmlSignature()->Get_Signature()->Get_KeyInfo();
    // The lists below KeyInfo are only counted, and the serialised XML shows they add no elements.
    EXPECT_EQ(keyInfo->Get_X509Data()->Count(), 0);
    EXPECT_EQ(keyInfo->Get_KeyName()->Count(), 0);
    // The created elements are appended after user-agent, inside meta-info.
    EXPECT_EQ(meta->XML(),
              "<meta-info><user-agent>EVI 8</user-agent><xmlSignature><Signature><KeyInfo/></Signature></xmlSignature></meta-info>");
}

} // namespace
