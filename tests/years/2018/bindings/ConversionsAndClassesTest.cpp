// What the generic walk does not show about the 2018 bindings: what the kinds of the year make
// of unusual or missing values, what a getter adds where the file lacks an element, which
// class a tag gets where it stands for several types, which tags no member reads, how lists
// count their items among other children, and what setters and Add write.
#include "years/2018/bindings/F_OBL_AOS_2018_1.h"
#include "years/2018/bindings/F_OBL_RV_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_BAT_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_EL_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_PNEU_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_VOZ_2018_1.h"
#include "years/2018/bindings/F_ODP_PROD_2018_1.h"
#include "years/2018/bindings/F_ODP_PROD_AV_2018_1.h"
#include "years/2018/bindings/F_ODP_PROD_EL_2018_1.h"
#include "years/2018/bindings/F_ODP_ZARIZENI_2018_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace {

namespace ZAR = F_ODP_ZARIZENI_2018_1;
namespace PROD = F_ODP_PROD_2018_1;
namespace AV = F_ODP_PROD_AV_2018_1;
namespace PNEU = F_ODPRZ_PNEU_2018_1;
namespace ODPRZ_EL = F_ODPRZ_EL_2018_1;
namespace BAT = F_ODPRZ_BAT_2018_1;
namespace VOZ = F_ODPRZ_VOZ_2018_1;
namespace RV = F_OBL_RV_2018_1;
namespace AOS = F_OBL_AOS_2018_1;

// The root of a report given as text, bound to the root class T under the text's first tag.
template <class T> T* Text(TXMLDocument& doc, const char* xml)
{
    // The literal is decoded as UTF-8 so that the search for the tag end counts characters, not
    // bytes.
    const QString text = QString::fromUtf8(xml);
    // The tag is the run after the opening '<' up to the first blank, slash or '>'. For
    // "<F_ODP_ZARIZENI version=...>" the blank ends it, giving "F_ODP_ZARIZENI". For "<F_OBL_RV/>"
    // the slash ends it, giving "F_OBL_RV". The text must therefore start with the root's '<',
    // with no declaration or whitespace before it.
    const QString tag = text.mid(1, text.indexOf(QRegularExpression(QStringLiteral("[ />]")), 1) - 1);
    // The tag found above and T's class are handed over together, so the root element is bound as
    // T whatever its text contains.
    return BindText<T>(doc, text, tag.toUtf8().constData(), T::Class);
}

// The root of an example file of the year, bound to the root class T.
template <class T> T* File(TXMLDocument& doc, const char* file)
{
    // Fixture names are relative to the year's folder under the directory the
    // TRALVIN_TEST_FIXTURES macro names at build time.
    doc.LoadFromFile(QStringLiteral(TRALVIN_TEST_FIXTURES "/2018/") + QString::fromUtf8(file));
    // Unlike Text, the root tag is taken from the loaded document element itself, so a file whose
    // root differs from T's usual tag is still bound as T.
    return doc.GetDocBindingAs<T>(doc.DocumentElement()->LocalName(), T::Class);
}

// A case of a table: what it reads or does, as text, or "fails: <message>" when it throws.
struct TCase
{
    // The label is pushed with SCOPED_TRACE, so a failing expectation names the row it came from.
    const char* What;
    // Running the case lazily lets ExpectCases catch what it throws and turn the throw into the
    // compared text.
    std::function<QString()> Run;
    // This is compared with the outcome after toStdString, which yields UTF-8 bytes, so expected
    // texts with Czech letters match only if the literal is UTF-8 as well.
    const char* Expected;
};

// Cases run in table order and only use EXPECT, so one wrong row is reported and the rest still
// run. State that one case leaves in a shared document is seen by the next.
void ExpectCases(const std::vector<TCase>& cases)
{
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QString outcome;
        // Only the platform's Exception type is turned into a "fails:" outcome. Any other
        // exception leaves the loop and ends the whole test.
        try {
            outcome = c.Run();
        } catch (const Exception& e) {
            // The message is kept verbatim, so the expected texts must match the platform's
            // conversion messages character for character.
            outcome = QStringLiteral("fails: ") + e.Message();
        }
        EXPECT_EQ(outcome.toStdString(), c.Expected);
    }
}

// Widening to qint64 keeps both signed and unsigned 32-bit readings exact. A wrapped unsigned -1
// prints as 4294967295, while a signed -1 stays -1.
QString Num(qint64 n)
{
    return QString::number(n);
}

// Booleans are printed as the same words the XML uses, so read values and written XML can be
// compared alike.
QString Bool(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The scan looks for a member whose XML name equals the tag exactly, case included. A class with
// no members, or whose members carry only null names, answers false.
bool HasMember(const TXMLNodeClass& nodeClass, const char* name)
{
    // Members without an XmlName are skipped by the null check before qstrcmp, so they never match
    // any tag.
    for (int m = 0; m < nodeClass.MemberCount; ++m)
        if (nodeClass.Members[m].XmlName && qstrcmp(nodeClass.Members[m].XmlName, name) == 0)
            return true;
    return false;
}

// Values read as the kinds of the year say: unsigned numbers wrap, 16-bit numbers keep their
// low bits, the region code of a Czech address is a number (text in 2021), a postcode is text
// only where the year makes it text, and a missing or empty number or Boolean fails.
TEST(Bindings2018, ValuesReadAsTheirKindsSay)
{
    // In this facility report, sekce3 holds a true flag, an empty mobilniZarizeni, degrees -1 and
    // a Czech address with numeric codes. Sekce3b holds only a postcode written with a blank and
    // lacks jePrvniOhlaseni altogether.
    const char* facility = "<F_ODP_ZARIZENI version=\"2018\"><sekce3><jePrvniOhlaseni>true</jePrvniOhlaseni>"
                           "<mobilniZarizeni/><souradnice><souradniceN><degrees>-1</degrees></souradniceN></souradnice>"
                           "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><psc>11000</psc><krajKod>19</krajKod>"
                           "<okresKod>3100</okresKod></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
                           "</sekce3><sekce3b><adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><psc>110 00</psc>"
                           "</adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni></sekce3b></F_ODP_ZARIZENI>";
    // The same foreign postcode appears under subjektBezIc, where it is text, and under subjekt,
    // where it must be a number. sberTextilu is 65537, which is 65536 + 1, so keeping the low 16
    // bits leaves 1. pocetPuvodcu is left out on purpose.
    const char* production = "<F_ODP_PROD version=\"2018\"><sekce2><partnerSeq><partner><subjektBezIc>"
                             "<psc>SK-811 01</psc></subjektBezIc><subjekt><psc>SK-811 01</psc></subjekt></partner>"
                             "</partnerSeq></sekce2><sekce5><systemNakladaniSOdpadyVObci><sberTextilu>65537"
                             "</sberTextilu><platbaObcanuPodleMnozstvi>1</platbaObcanuPodleMnozstvi>"
                             "</systemNakladaniSOdpadyVObci></sekce5></F_ODP_PROD>";
    // Each report gets its own document, so the pointers taken from one stay bound while the
    // others are loaded.
    TXMLDocument zDoc, pDoc, batDoc, pneuDoc, aosDoc;
    auto* z = Text<ZAR::TXMLF_ODP_ZARIZENI>(zDoc, facility);
    // Two addresses are taken: one from sekce3, where the postcode is plain digits, and one from
    // sekce3b, where it has a blank.
    auto* cr = z->Get_Sekce3()->Get_AdresaUmisteni()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
    auto* crKaly = z->Get_Sekce3b()->Get_AdresaUmisteni()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
    auto* p = Text<PROD::TXMLF_ODP_PROD>(pDoc, production);
    // Get_Item(0) takes the first partnerSeq entry, the only one in the text.
    auto* partner = p->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner();
    auto* obec = p->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci();
    // A negative record number is read through a signed kind and so comes back as -1, unlike the
    // unsigned degrees.
    auto* bat = Text<BAT::TXMLF_ODPRZ_BAT>(
        batDoc, "<F_ODPRZ_BAT><sekce7><zaznam><cislo>-1</cislo></zaznam></sekce7></F_ODPRZ_BAT>");
    // The quantity keeps its decimal comma because the year reads it as text, not as a number.
    auto* pneu = Text<PNEU::TXMLF_ODPRZ_PNEU>(
        pneuDoc, "<F_ODPRZ_PNEU><sekce2><tabulka1a2><tabulka2><tabulka2Seq><predaneMnozstvi>12,5</predaneMnozstvi>"
                 "</tabulka2Seq></tabulka2></tabulka1a2></sekce2></F_ODPRZ_PNEU>");
    // The q3 fixture fills only the third-quarter period under ohlasovaneObdobi.
    auto* obdobi = File<AOS::TXMLF_OBL_AOS>(aosDoc, "F_OBL_AOS_q3.xml")->Get_Sekce1()->Get_OhlasovaneObdobi();
    // The Expected texts record what the year's kinds do today, including every conversion
    // failure, so a change of kind shows up as a changed row.
    const std::vector<TCase> cases = {
        {"jePrvniOhlaseni true", [&] { return Bool(z->Get_Sekce3()->Get_JePrvniOhlaseni()); }, "true"},
        {"an empty mobilniZarizeni", [&] { return Bool(z->Get_Sekce3()->Get_MobilniZarizeni()); },
         "fails: Could not convert variant of type (Null) into type (Boolean)"},
        {"jePrvniOhlaseni missing from sekce3b", [&] { return Bool(z->Get_Sekce3b()->Get_JePrvniOhlaseni()); },
         "fails: Could not convert variant of type (Null) into type (Boolean)"},
        {"degrees -1 wraps",
         [&] { return Num(z->Get_Sekce3()->Get_Souradnice()->Get_SouradniceN()->Get_Degrees()); }, "4294967295"},
        {"psc 11000", [&] { return Num(cr->Get_Psc()); }, "11000"},
        {"krajKod is a number", [&] { return Num(cr->Get_KrajKod()); }, "19"},
        {"okresKod is a number", [&] { return Num(cr->Get_OkresKod()); }, "3100"},
        {"psc with a blank", [&] { return Num(crKaly->Get_Psc()); },
         "fails: Could not convert variant of type (String) into type (Int64)"},
        {"foreign psc of a subject without IČ", [&] { return partner->Get_SubjektBezIc()->Get_Psc(); }, "SK-811 01"},
        {"foreign psc of a subject", [&] { return Num(partner->Get_Subjekt()->Get_Psc()); },
         "fails: Could not convert variant of type (String) into type (Int64)"},
        {"sberTextilu 65537 keeps 16 bits", [&] { return Num(obec->Get_SberTextilu()); }, "1"},
        {"platbaObcanuPodleMnozstvi 1", [&] { return Num(obec->Get_PlatbaObcanuPodleMnozstvi()); }, "1"},
        {"pocetPuvodcu missing", [&] { return Num(obec->Get_PocetPuvodcu()); },
         "fails: Could not convert variant of type (Null) into type (Int64)"},
        {"battery record cislo -1",
         [&] { return Num(bat->Get_Sekce7()->Get_Zaznam()->Get_Item(0)->Get_Cislo()); }, "-1"},
        {"a tyre quantity is text",
         [&] { return pneu->Get_Sekce2()->Get_Tabulka1a2()->Get_Tabulka2()->Get_Tabulka2Seq(0)->Get_PredaneMnozstvi(); },
         "12,5"},
        // A quarterly statement has no yearly period: reading it makes an empty one, whose year fails.
        {"rocni/rok of a quarterly statement", [&] { return Num(obdobi->Get_Rocni()->Get_Rok()); },
         "fails: Could not convert variant of type (Null) into type (Int64)"},
        {"q3/rok of a quarterly statement", [&] { return Num(obdobi->Get_Q3()->Get_Rok()); }, "2018"},
    };
    ExpectCases(cases);
}

// A getter of a complex child that the file lacks adds an empty one to the document held in
// memory: callers that must know whether a part exists look at the child list first.
TEST(Bindings2018, GettersAddWhatTheFileLacks)
{
    // One document serves every case, and each case loads its own text or file into it before
    // measuring.
    TXMLDocument doc;
    // The lambda records the parent's child names, runs the getter, then records them again,
    // joined by " -> ". The difference is exactly what the getter added.
    auto added = [&](IXMLNode* parent, const std::function<void()>& get) {
        const QString before = ChildNames(parent);
        get();
        return before + QStringLiteral(" -> ") + ChildNames(parent);
    };
    const std::vector<TCase> cases = {
        {"doplnene of an ordinary report",
         [&] {
             auto* kind = Text<PROD::TXMLF_ODP_PROD>(doc, "<F_ODP_PROD><sekce1><radneDoplneneHlaseni><radne/>"
                                                          "</radneDoplneneHlaseni></sekce1></F_ODP_PROD>")
                              ->Get_Sekce1()->Get_RadneDoplneneHlaseni();
             // The added doplnene is empty, yet its text field reads as an empty string rather
             // than failing. Only number and Boolean kinds fail on a missing value.
             return added(kind, [&] { EXPECT_EQ(kind->Get_Doplnene()->Get_EvidencniCislo(), ""); });
         },
         "radne -> radne doplnene"},
        {"sekce3b of a facility without it",
         [&] {
             auto* root = File<ZAR::TXMLF_ODP_ZARIZENI>(doc, "F_ODP_ZARIZENI.xml");
             // HasChildNodes being false confirms the added sekce3b is an empty element, not a
             // copy of sekce3.
             return added(root, [&] { EXPECT_FALSE(root->Get_Sekce3b()->HasChildNodes()); });
         },
         "meta-info sekce1 sekce2 sekce3 -> meta-info sekce1 sekce2 sekce3 sekce3b"},
        {"subjekt of a partner given as obcanObce",
         [&] {
             auto* partner = Text<PROD::TXMLF_ODP_PROD>(doc, "<F_ODP_PROD><sekce2><partnerSeq><partner><obcanObce>"
                                                             "<iczuj>582786</iczuj><obecNazev>Brno</obecNazev>"
                                                             "</obcanObce></partner></partnerSeq></sekce2></F_ODP_PROD>")
                                 ->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner();
             // Iczuj is read as an unsigned number, hence the unsigned literal in the comparison.
             EXPECT_EQ(partner->Get_ObcanObce()->Get_Iczuj(), 582786u);
             // Asking for subjekt adds it beside the obcanObce already present, so the partner
             // then holds both choices.
             return added(partner, [&] { partner->Get_Subjekt(); });
         },
         "obcanObce -> obcanObce subjekt"},
        {"rocni of a quarterly statement",
         [&] {
             auto* obdobi = File<AOS::TXMLF_OBL_AOS>(doc, "F_OBL_AOS_q3.xml")->Get_Sekce1()->Get_OhlasovaneObdobi();
             // Only the call itself is needed: the q3 period gains an empty rocni after its
             // existing child.
             return added(obdobi, [&] { obdobi->Get_Rocni(); });
         },
         "q3 -> q3 rocni"},
        {"sekce5 of a vehicle processing report without it",
         [&] {
             auto* root = Text<AV::TXMLF_ODP_PROD_AV>(doc, "<F_ODP_PROD_AV><sekce1/><sekce2/><sekce4/></F_ODP_PROD_AV>");
             return added(root, [&] {
                 // The chain adds sekce5 and the elements below it, but the recorded names list
                 // only the root's direct children, so only sekce5 shows.
                 EXPECT_EQ(root->Get_Sekce5()->Get_HmotnostOdpadu()->Get_CelkovaHmotnost(), "");
             });
         },
         "sekce1 sekce2 sekce4 -> sekce1 sekce2 sekce4 sekce5"},
        {"tabulka2Celkem of exports without totals",
         [&] {
             auto* t2 = Text<VOZ::TXMLF_ODPRZ_VOZ>(doc, "<F_ODPRZ_VOZ><sekce2><tabulka1a2Seq><tabulka2><tabulka2Seq>"
                                                         "<zemeVyvozuKod>UA</zemeVyvozuKod></tabulka2Seq><tabulka2Seq>"
                                                         "<zemeVyvozuKod>RS</zemeVyvozuKod></tabulka2Seq></tabulka2>"
                                                         "</tabulka1a2Seq></sekce2></F_ODPRZ_VOZ>")
                            ->Get_Sekce2()->Get_Tabulka1a2Seq(0)->Get_Tabulka2();
             // The second export item is checked first, to show the list read its two tabulka2Seq
             // children in order.
             EXPECT_EQ(t2->Get_Tabulka2Seq()->Get_Item(1)->Get_ZemeVyvozuKod(), "RS");
             // The totals element is appended after the existing items, at the end of tabulka2.
             return added(t2, [&] { EXPECT_EQ(t2->Get_Tabulka2Celkem()->Get_CelkovaHmotnost(), ""); });
         },
         "tabulka2Seq tabulka2Seq -> tabulka2Seq tabulka2Seq tabulka2Celkem"},
    };
    // Every row expects a list of names, so a getter that stopped adding would show as "a -> a"
    // instead.
    ExpectCases(cases);
}

// One tag stands for several types; the parent's registration decides. The metadata of every
// form is the common unit's one class.
TEST(Bindings2018, TagsTakeTheClassOfTheirParent)
{
    TXMLDocument batDoc;
    // This battery fixture uses the group tags both at the root and under sekce2, so each pair of
    // lookups below compares the two hosts.
    auto* bat = File<BAT::TXMLF_ODPRZ_BAT>(batDoc, "F_ODPRZ_BAT.xml");
    // At the root, skupina1 is bound to the section-group class.
    EXPECT_EQ(ClassOf(bat->Get_Skupina1()), &BAT::TXMLSekceSkupina1Typ::Class);
    // Under sekce2, the same tag is bound to the plain group class instead.
    EXPECT_EQ(ClassOf(bat->Get_Sekce2()->Get_Skupina1()), &BAT::TXMLSkupina1Typ::Class);
    EXPECT_EQ(ClassOf(bat->Get_Skupina3()), &BAT::TXMLSekceSkupina3Typ::Class);
    EXPECT_EQ(ClassOf(bat->Get_Sekce2()->Get_Skupina3()), &BAT::TXMLSkupina3Typ::Class);
    // Group 1's section 4 is read through the root's group element only.
    EXPECT_EQ(bat->Get_Skupina1()->Get_Sekce4()->Get_MnozstviCelkem(), "175,665");
    // The partner of a group-2 section-5 record is bound to the shared class of the common unit,
    // not to a class of the battery unit.
    EXPECT_EQ(ClassOf(bat->Get_Skupina2()->Get_Sekce5()->Get_Zaznam(0)->Get_Partner()),
              &F_ODP_common_2018_1::TXMLPartnerOdpRzTyp::Class);
    EXPECT_EQ(ClassOf(bat->Get_Meta_info()), &common_2018_1::TXMLMetaInfoTyp::Class);

    TXMLDocument avDoc;
    auto* av = File<AV::TXMLF_ODP_PROD_AV>(avDoc, "F_ODP_PROD_AV.xml");
    // The zpusobNakladani tag is bound to a different table class under sekce4 than under sekce5.
    EXPECT_EQ(ClassOf(av->Get_Sekce4()->Get_ZpusobNakladani()), &AV::TXMLZpusobNakladaniL4TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(av->Get_Sekce5()->Get_ZpusobNakladani()), &AV::TXMLZpusobNakladaniL5TabulkaTyp::Class);
    // The total row inside the section-5 table has a class of its own, distinct from both tables.
    EXPECT_EQ(ClassOf(av->Get_Sekce5()->Get_ZpusobNakladani()->Get_Celkem()), &AV::TXMLZpusobNakladaniRadekTyp::Class);
    EXPECT_EQ(ClassOf(av->Get_Meta_info()), &common_2018_1::TXMLMetaInfoTyp::Class);

    // Packaging: a material total, the plastics total of annex 3 (the row under "radek") and
    // of annex 2 (the row itself), and the metals total.
    TXMLDocument rvDoc;
    auto* both = File<RV::TXMLF_OBL_RV>(rvDoc, "F_OBL_RV.xml")
                     ->Get_Sekce2()->Get_PrilohyVyber()->Get_OpakovanePouzitelneAJednocestneObaly();
    // In annex 3 list 1, celkem appears at three levels, and the expectations below show which of
    // them get the row class.
    auto* list1 = both->Get_Priloha3list1();
    EXPECT_EQ(ClassOf(list1->Get_Celkem()), &RV::TXMLPriloha3list1RowTyp::Class);
    // The plastics total is a wrapper class whose radek child is the ordinary row.
    EXPECT_EQ(ClassOf(list1->Get_Plasty()->Get_Celkem()), &RV::TXMLPriloha3list1RowCelkemTyp::Class);
    EXPECT_EQ(ClassOf(list1->Get_Plasty()->Get_Celkem()->Get_Radek()), &RV::TXMLPriloha3list1RowTyp::Class);
    EXPECT_EQ(ClassOf(list1->Get_Kovy()->Get_Celkem()), &RV::TXMLPriloha3list1RowTyp::Class);
    EXPECT_EQ(ClassOf(both->Get_Priloha3list2()->Get_Plasty()->Get_Celkem()), &RV::TXMLPriloha3list2RowCelkemTyp::Class);
    // In annex 2, the plastics total is the row class itself, with no radek level between.
    EXPECT_EQ(ClassOf(both->Get_Priloha2()->Get_Plasty()->Get_Celkem()), &RV::TXMLPriloha2RowTyp::Class);
    // The values use a decimal comma and are compared as text, which shows these row fields are
    // text kinds.
    EXPECT_EQ(list1->Get_Plasty()->Get_Celkem()->Get_Radek()->Get_UvedenoNaTrh(), "423,592");
    EXPECT_EQ(both->Get_Priloha2()->Get_Plasty()->Get_Celkem()->Get_UvedenoNaTrhCR(), "935,506");

    // The landfill capacity class stands under "kapacita" and "skladkaOdpKapacita".
    TXMLDocument multiDoc, standardDoc;
    auto* prod = File<PROD::TXMLF_ODP_PROD>(multiDoc, "F_ODP_PROD.xml");
    // This fixture uses a multi-group landfill with sio and soo sub-elements.
    auto* vice = prod->Get_Sekce4()->Get_Tabulka1()->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Viceskupinova();
    // Sio holds the je choice and soo holds neni, so each getter below reads an element that is
    // present and adds none.
    EXPECT_EQ(ChildNames(vice->Get_Sio()), "je");
    EXPECT_EQ(ChildNames(vice->Get_Soo()), "neni");
    // Kapacita under je is bound to the same capacity class as skladkaOdpKapacita under a standard
    // landfill.
    EXPECT_EQ(ClassOf(vice->Get_Sio()->Get_Je()->Get_Kapacita()), &F_ODP_common_2018_1::TXMLSkladkaOdpKapacitaTyp::Class);
    EXPECT_EQ(ClassOf(vice->Get_Soo()->Get_Neni()), &F_ODP_common_2018_1::TXMLSkladkaViceskupinovaNeniTyp::Class);
    auto* standardni = File<PROD::TXMLF_ODP_PROD>(standardDoc, "F_ODP_PROD_skladka_standardni.xml")
                           ->Get_Sekce4()->Get_Tabulka1()->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Standardni();
    // The standard landfill's enumeration value is read as plain text with its diacritics intact.
    EXPECT_EQ(standardni->Get_SkladkaStandardniVyberVycet(), "S-ostatní odpad");
    EXPECT_EQ(ClassOf(standardni->Get_SkladkaOdpKapacita()), &F_ODP_common_2018_1::TXMLSkladkaOdpKapacitaTyp::Class);

    // A signature transform is an element with an attribute and the collection of its XPaths.
    auto* transform = prod->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_SignedInfo()->Get_Reference()
                          ->Get_Item(0)->Get_Transforms()->Get_Transform(0);
    // The algorithm comes from an attribute, while Count and Get_XPath work on the XPath child
    // elements of the same transform.
    EXPECT_EQ(transform->Get_Algorithm(), "http://www.w3.org/2001/10/xml-exc-c14n#");
    // The first transform of the first reference holds two XPath children, and index 1 is the
    // second of them.
    EXPECT_EQ(transform->Count(), 2);
    EXPECT_EQ(transform->Get_XPath(1), "ancestor-or-self::sekce1");
}

// Tags of a file that no member reads: the classes have no row for them.
TEST(Bindings2018, TagsNoMemberReads)
{
    // Each row states whether the class has a member for the tag, as the fixture files use it.
    struct Row
    {
        const TXMLNodeClass& Class;
        const char* Tag;
        bool Read;
    };
    // Rows marked true act as controls: a sibling tag or a sibling class that does read the name.
    // They show a false row is not caused by a misspelled lookup.
    const Row rows[] = {
        {ODPRZ_EL::TXMLSekce2Typ::Class, "skupina4", false},
        {ODPRZ_EL::TXMLSekce2Typ::Class, "skupina4a", true},
        {ODPRZ_EL::TXMLSekce4Typ::Class, "skupina4", false},
        {RV::TXMLPriloha4Typ::Class, "plasty", false},
        {RV::TXMLPriloha4Typ::Class, "plastyCelkem", true},
        {BAT::TXMLSkupina1Typ::Class, "sekce4", false},
        {BAT::TXMLSekceSkupina2Typ::Class, "sekce3", false},
        {BAT::TXMLSekceSkupina1Typ::Class, "sekce3", true},
        {AV::TXMLF_ODP_PROD_AV::Class, "sekce3", false},
        {AOS::TXMLSekce1Typ::Class, "rok", false},
    };
    // The tag is streamed into the failure message because several rows share one class.
    for (const Row& r : rows)
        EXPECT_EQ(HasMember(r.Class, r.Tag), r.Read) << r.Tag;

    // Such an element stays as it is; the getter of the form's own group adds its own element.
    TXMLDocument doc;
    // The text holds skupina4, a tag that sekce2 has no member for, set to true.
    auto* s2 = Text<ODPRZ_EL::TXMLF_ODPRZ_EL>(doc, "<F_ODPRZ_EL><sekce2><skupina4><jeSkupinaVybrana>true"
                                                   "</jeSkupinaVybrana></skupina4></sekce2></F_ODPRZ_EL>")
                   ->Get_Sekce2();
    // Get_Skupina4a finds no element of its own tag, so it adds an empty one, and the Boolean read
    // fails on it. The true value under skupina4 is never consulted.
    EXPECT_THROW(s2->Get_Skupina4a()->Get_JeSkupinaVybrana(), EVariantTypeCastError);
    // The unread skupina4 keeps its place, and the added skupina4a follows it.
    EXPECT_EQ(ChildNames(s2), "skupina4 skupina4a");
}

// A list counts only the items of its own tag, in document order, wherever they stand among
// the host's other children; a collection type is itself the list of its items.
TEST(Bindings2018, ListsCountOnlyTheirItems)
{
    TXMLDocument doc;
    // The lambda is generic over the list type. It walks indices 0 to Count-1 and joins each
    // item's waste code with single blanks.
    auto codes = [](auto* list) {
        QStringList out;
        for (int i = 0; i < list->Count(); ++i)
            out << list->Get_Item(i)->Get_KatalogoveCisloOdpadu()->Get_Kod();
        return out.join(QLatin1Char(' '));
    };
    // Two odpadSeq items are interleaved with three partnerSeq items. The first waste carries
    // three empty bilanceSeq elements and the second carries none.
    const char* wastes = "<F_ODP_PROD><sekce2><partnerSeq><partnerIndex>1</partnerIndex></partnerSeq>"
                         "<odpadSeq><katalogoveCisloOdpadu><kod>150101</kod></katalogoveCisloOdpadu>"
                         "<bilanceSeq/><bilanceSeq/><bilanceSeq/></odpadSeq>"
                         "<partnerSeq><partnerIndex>2</partnerIndex></partnerSeq>"
                         "<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu></odpadSeq>"
                         "<partnerSeq><partnerIndex>7</partnerIndex></partnerSeq></sekce2></F_ODP_PROD>";
    const std::vector<TCase> cases = {
        {"wastes and partners interleaved",
         [&] {
             auto* s2 = Text<PROD::TXMLF_ODP_PROD>(doc, wastes)->Get_Sekce2();
             auto* odpady = s2->Get_OdpadSeq();
             auto* partneri = s2->Get_PartnerSeq();
             // The expected trace is: wastes 150101 200301, balances 3 and 0, partner indexes 1, 2
             // and 7, each read in document order across the interleaving.
             return codes(odpady) + QStringLiteral("; balances ") + Num(odpady->Get_Item(0)->Get_BilanceSeq()->Count()) +
                    QLatin1Char(' ') + Num(odpady->Get_Item(1)->Get_BilanceSeq()->Count()) +
                    QStringLiteral("; partners ") + Num(partneri->Get_Item(0)->Get_PartnerIndex()) + QLatin1Char(' ') +
                    Num(partneri->Get_Item(1)->Get_PartnerIndex()) + QLatin1Char(' ') +
                    Num(partneri->Get_Item(2)->Get_PartnerIndex());
         },
         "150101 200301; balances 3 0; partners 1 2 7"},
        {"a third waste past the end",
         [&] {
             // The text is loaded again, so the list holds only its two items. Index 2 is one past
             // the last valid index and fails with that index in the message.
             auto* odpady = Text<PROD::TXMLF_ODP_PROD>(doc, wastes)->Get_Sekce2()->Get_OdpadSeq();
             return Num(odpady->Get_Item(2)->Get_BilanceSeq()->Count());
         },
         "fails: List index out of bounds (2)"},
        {"vehicle waste lines of two kinds",
         [&] {
             auto* s2 = File<AV::TXMLF_ODP_PROD_AV>(doc, "F_ODP_PROD_AV.xml")->Get_Sekce2();
             // The section's nine children are interleaved, yet each list returns only its own two
             // codes, in the order they stand.
             return ChildNames(s2) + QStringLiteral("; ") + codes(s2->Get_OdpadList2Seq()) + QStringLiteral("; ") +
                    codes(s2->Get_OdpadList3Seq());
         },
         "partnerSeq odpadList2Seq partnerSeq odpadList3Seq odpadList2Seq partnerSeq odpadList3Seq partnerSeq "
         "partnerSeq; 160104 160106; 160107 160103"},
        {"partners of an electrical processing report without any",
         [&] {
             auto* s2 = Text<F_ODP_PROD_EL_2018_1::TXMLF_ODP_PROD_EL>(
                            doc, "<F_ODP_PROD_EL><sekce2><odpadSeq><katalogoveCisloOdpadu><kod>160213</kod>"
                                 "</katalogoveCisloOdpadu></odpadSeq></sekce2></F_ODP_PROD_EL>")
                            ->Get_Sekce2();
             // A missing partner list counts 0 instead of failing, and the missing group label
             // reads as empty text, shown between the brackets.
             return Num(s2->Get_PartnerSeq()->Count()) + QStringLiteral(" [") +
                    s2->Get_OdpadSeq()->Get_Item(0)->Get_OznaceniSkupiny() + QLatin1Char(']');
         },
         "0 []"},
        {"a facility's catalogue",
         [&] {
             auto* katalog = File<ZAR::TXMLF_ODP_ZARIZENI>(doc, "F_ODP_ZARIZENI.xml")->Get_Sekce3()->Get_KatalogOdpadu();
             // Here the catalogue is itself the list: Count is called on it directly, and
             // Get_OdpadSeq(2) takes its third item.
             return Num(katalog->Count()) + QLatin1Char(' ') + katalog->Get_OdpadSeq(2)->Get_KatalogoveCisloOdpadu()->Get_Kod();
         },
         "3 200140"},
        {"a group's table 3",
         [&] {
             auto* t3 = File<ODPRZ_EL::TXMLF_ODPRZ_EL>(doc, "F_ODPRZ_EL.xml")
                            ->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka3();
             // Table 3 also counts its items directly, and index 2 is the third odpadList3Seq
             // item.
             return Num(t3->Count()) + QLatin1Char(' ') + t3->Get_OdpadList3Seq(2)->Get_KatalogoveCisloOdpadu()->Get_Kod();
         },
         "3 160214"},
        {"no KeyName in a KeyInfo",
         [&] {
             // A KeyInfo that holds only X509Data yields a KeyName list of 0 items.
             return Num(Text<VOZ::TXMLF_ODPRZ_VOZ>(doc, "<F_ODPRZ_VOZ><meta-info><xmlSignature><Signature><KeyInfo>"
                                                         "<X509Data/></KeyInfo></Signature></xmlSignature></meta-info>"
                                                         "</F_ODPRZ_VOZ>")
                            ->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_KeyName()->Count());
         },
         "0"},
        // The files of the battery section 8 list are its own children, not an annex's.
        {"files of battery section 8 only in its annexes",
         [&] {
             auto* s8 = Text<BAT::TXMLF_ODPRZ_BAT>(doc, "<F_ODPRZ_BAT><sekce8><priloha1><soubor><fileName>a.pdf</fileName>"
                                                        "</soubor></priloha1><samostatnaPrilohaRocniZpravy><soubor>"
                                                        "<fileName>b.pdf</fileName></soubor></samostatnaPrilohaRocniZpravy>"
                                                        "</sekce8></F_ODPRZ_BAT>")
                            ->Get_Sekce8();
             // Under priloha1, soubor is a single element with a direct file name getter, not a
             // list.
             return Num(s8->Get_Soubor()->Count()) + QLatin1Char(' ') + s8->Get_Priloha1()->Get_Soubor()->Get_FileName();
         },
         "0 a.pdf"},
        {"files of battery section 8 beside its annexes",
         [&] {
             auto* s8 = File<BAT::TXMLF_ODPRZ_BAT>(doc, "F_ODPRZ_BAT.xml")->Get_Sekce8();
             // The fixture holds two soubor children directly under sekce8, and item 1 is the
             // second of them.
             return Num(s8->Get_Soubor()->Count()) + QLatin1Char(' ') + s8->Get_Soubor()->Get_Item(1)->Get_FileName();
         },
         "2 seznam_sbernych_mist_2018.xlsx"},
    };
    ExpectCases(cases);
}

// Add appends the first item to an empty collection; setters write one element and leave its
// siblings as they were; Booleans are written as words.
TEST(Bindings2018, AddAndSettersWriteOneElement)
{
    TXMLDocument doc;
    const std::vector<TCase> cases = {
        {"Add on an empty tyre table 2",
         [&] {
             auto* t2 = Text<PNEU::TXMLF_ODPRZ_PNEU>(doc, "<F_ODPRZ_PNEU><sekce2><tabulka1a2><tabulka2/></tabulka1a2>"
                                                          "</sekce2></F_ODPRZ_PNEU>")
                            ->Get_Sekce2()->Get_Tabulka1a2()->Get_Tabulka2();
             // The count is taken before Add, to show that the table started with no items.
             const int before = t2->Count();
             // Add returns the new item, so the setter writes into the appended tabulka2Seq, which
             // is then read back at index 0.
             t2->Add()->Set_KodZpusobNakladani(QStringLiteral("R3"));
             return Num(before) + QLatin1Char(' ') + Num(t2->Count()) + QLatin1Char(' ') +
                    t2->Get_Tabulka2Seq(0)->Get_KodZpusobNakladani();
         },
         "0 1 R3"},
        {"Add on an empty vehicle section 2",
         [&] {
             auto* s2 = Text<VOZ::TXMLF_ODPRZ_VOZ>(doc, "<F_ODPRZ_VOZ><sekce1/><sekce2/></F_ODPRZ_VOZ>")->Get_Sekce2();
             const int before = s2->Count();
             // The new tabulka1a2Seq item has no tabulka1, so the getter adds it before the setter
             // writes the make.
             s2->Add()->Get_Tabulka1()->Set_VyrobniZnackaAuta(QStringLiteral("Škoda"));
             return Num(before) + QLatin1Char(' ') + Num(s2->Count()) + QLatin1Char(' ') +
                    s2->Get_Tabulka1a2Seq(0)->Get_Tabulka1()->Get_VyrobniZnackaAuta();
         },
         "0 1 Škoda"},
        {"Add on the partners of an empty section 3",
         [&] {
             auto* s3 = Text<ODPRZ_EL::TXMLF_ODPRZ_EL>(doc, "<F_ODPRZ_EL><sekce3/></F_ODPRZ_EL>")->Get_Sekce3();
             // Both counts are read before Add. The serialized section afterwards holds only
             // partnerSeq, which shows that reading Count on a missing list adds no element.
             const QString counts = Num(s3->Get_Tabulka2a3Seq()->Count()) + QLatin1Char(' ') +
                                    Num(s3->Get_PartnerSeq()->Count());
             s3->Get_PartnerSeq()->Add()->Set_PartnerIndex(4);
             // XML() serializes the section as it now stands in memory, so the expected text shows
             // exactly what Add and the setter wrote.
             return counts + QStringLiteral(" -> ") + s3->XML();
         },
         "0 0 -> <sekce3><partnerSeq><partnerIndex>4</partnerIndex></partnerSeq></sekce3>"},
        {"oznaceni of annex 3 only",
         [&] {
             auto* s3 = File<PNEU::TXMLF_ODPRZ_PNEU>(doc, "F_ODPRZ_PNEU.xml")->Get_Sekce3();
             // The three sibling annexes are serialized together, and the text taken before the
             // setter is compared with the text taken after it.
             auto others = [&] {
                 return s3->Get_Priloha2()->XML() + s3->Get_Priloha4()->XML() + s3->Get_SamostatnaPrilohaRocniZpravy()->XML();
             };
             const QString before = others();
             // The new label contains Czech letters and an en dash, so this also checks that the
             // text is written and read back unchanged.
             s3->Get_Priloha3()->Set_Oznaceni(QStringLiteral("Příloha č. 3 – opraveno"));
             return s3->Get_Priloha3()->Get_Oznaceni() + (others() == before ? " (others kept)" : " (others changed)");
         },
         "Příloha č. 3 – opraveno (others kept)"},
        {"the tonnes t of a vehicle quantity",
         [&] {
             auto* q = Text<VOZ::TXMLF_ODPRZ_VOZ>(doc, "<F_ODPRZ_VOZ><sekce2><tabulka1a2Seq><tabulka1><zTohoCelkem><ks>12</ks>"
                                                        "<t>10,4</t></zTohoCelkem></tabulka1></tabulka1a2Seq></sekce2>"
                                                        "</F_ODPRZ_VOZ>")
                           ->Get_Sekce2()->Get_Tabulka1a2Seq(0)->Get_Tabulka1()->Get_ZTohoCelkem();
             // The old value is read before writing, and the serialized quantity afterwards shows
             // ks unchanged beside the new t.
             const QString read = q->Get_T();
             q->Set_T(QStringLiteral("11,25"));
             return read + QLatin1Char(' ') + q->XML();
         },
         "10,4 <zTohoCelkem><ks>12</ks><t>11,25</t></zTohoCelkem>"},
        {"celkovaHmotnostCheckBox true",
         [&] {
             auto* c = Text<VOZ::TXMLF_ODPRZ_VOZ>(doc, "<F_ODPRZ_VOZ><sekce2><tabulka1a2Seq><tabulka2><tabulka2Celkem>"
                                                        "<celkovaHmotnost>3,5</celkovaHmotnost><celkovaHmotnostCheckBox>false"
                                                        "</celkovaHmotnostCheckBox></tabulka2Celkem></tabulka2>"
                                                        "</tabulka1a2Seq></sekce2></F_ODPRZ_VOZ>")
                           ->Get_Sekce2()->Get_Tabulka1a2Seq(0)->Get_Tabulka2()->Get_Tabulka2Celkem();
             // The existing false is replaced in place by the word true, and celkovaHmotnost keeps
             // its value and its position.
             c->Set_CelkovaHmotnostCheckBox(true);
             return c->XML();
         },
         "<tabulka2Celkem><celkovaHmotnost>3,5</celkovaHmotnost><celkovaHmotnostCheckBox>true</celkovaHmotnostCheckBox>"
         "</tabulka2Celkem>"},
        {"jeSkupinaVybrana false",
         [&] {
             auto* g = Text<ODPRZ_EL::TXMLF_ODPRZ_EL>(doc, "<F_ODPRZ_EL><sekce2><skupina5a><jeSkupinaVybrana>true"
                                                           "</jeSkupinaVybrana></skupina5a></sekce2></F_ODPRZ_EL>")
                           ->Get_Sekce2()->Get_Skupina5a();
             const QString read = Bool(g->Get_JeSkupinaVybrana());
             // Writing false produces the word false, not an empty element or a number.
             g->Set_JeSkupinaVybrana(false);
             return read + QLatin1Char(' ') + g->XML();
         },
         "true <skupina5a><jeSkupinaVybrana>false</jeSkupinaVybrana></skupina5a>"},
        {"uvedeniVSeznamuOsob true",
         [&] {
             // From an empty root, the getter chain adds sekce2 down to priloha5, and the setter
             // then writes the only child of priloha5.
             auto* p5 = Text<RV::TXMLF_OBL_RV>(doc, "<F_OBL_RV/>")
                            ->Get_Sekce2()->Get_PrilohyVyber()->Get_OznameniOSplneniPodminek()->Get_Priloha5();
             p5->Set_UvedeniVSeznamuOsob(true);
             return p5->XML();
         },
         "<priloha5><uvedeniVSeznamuOsob>true</uvedeniVSeznamuOsob></priloha5>"},
        {"celkemVypocet of the AOS plastics",
         [&] {
             auto* plasty = Text<AOS::TXMLF_OBL_AOS>(doc, "<F_OBL_AOS><sekce2><obalyAOS><obalyAOSList1><plasty><celkem>"
                                                          "<vyrobaCRJednoc>4,2</vyrobaCRJednoc></celkem></plasty>"
                                                          "</obalyAOSList1></obalyAOS></sekce2></F_OBL_AOS>")
                                ->Get_Sekce2()->Get_ObalyAOS()->Get_ObalyAOSList1()->Get_Plasty();
             // The flag is appended after the existing celkem, which keeps its content and its
             // position.
             plasty->Set_CelkemVypocet(true);
             return plasty->XML();
         },
         "<plasty><celkem><vyrobaCRJednoc>4,2</vyrobaCRJednoc></celkem><celkemVypocet>true</celkemVypocet></plasty>"},
    };
    ExpectCases(cases);
}

} // namespace
