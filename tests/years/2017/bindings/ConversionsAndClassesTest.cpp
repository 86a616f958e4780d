// What the generic walk does not show about the 2017 bindings: what the kinds make of unusual,
// empty or missing values and what getters do with elements a file lacks (one table over a
// small file), which class a tag gets where it stands under several parents or where several
// tags share a class (one table over the example files), and how the shared types behave.
#include "years/2017/bindings/F_OBL_AOS_2017_1.h"
#include "years/2017/bindings/F_OBL_RV_2017_1.h"
#include "years/2017/bindings/F_ODPRZ_BAT_2017_1.h"
#include "years/2017/bindings/F_ODPRZ_EL_2017_1.h"
#include "years/2017/bindings/F_ODPRZ_PNEU_2017_1.h"
#include "years/2017/bindings/F_ODP_PROD_2017_11.h"
#include "years/2017/bindings/F_ODP_PROD_AV_2017_1.h"
#include "years/2017/bindings/F_ODP_ZARIZENI_2017_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace F_ODPRZ_EL_2017_1;

// An electrical take-back report with the values the kinds are tried on. "Sekce1" is misspelt,
// so the form's "sekce1" is missing; the root has no "revision".
const char* const kEdgeFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<F_ODPRZ_EL version="2017">
  <meta-info><xmlSignature><Signature>
    <SignedInfo><SignatureMethod Algorithm="hmac"><HMACOutputLength>160</HMACOutputLength></SignatureMethod></SignedInfo>
    <KeyInfo><KeyName/><KeyName>klíč podatelny</KeyName><KeyValue><RSAKeyValue><Exponent>AQAB</Exponent></RSAKeyValue></KeyValue>
      <X509Data><X509IssuerSerial><X509SerialNumber>3000000000</X509SerialNumber></X509IssuerSerial></X509Data></KeyInfo>
  </Signature></xmlSignature></meta-info>
  <Sekce1><rok>2017</rok></Sekce1>
  <sekce2>
    <skupina1><jeSkupinaVybrana>TRUE</jeSkupinaVybrana><vlastniVyroba><tuny>12,5</tuny><ks>-1</ks></vlastniVyroba>
      <dovoz><ks>2147483648</ks></dovoz><vyvoz><ks>0042</ks></vyvoz></skupina1>
    <skupina2><jeSkupinaVybrana>0</jeSkupinaVybrana></skupina2>
    <skupina3><jeSkupinaVybrana></jeSkupinaVybrana></skupina3>
  </sekce2>
  <sekce3>
    <tabulka2a3Seq>
      <tabulka2><poznamka>sebráno <b>mimo</b> síť</poznamka></tabulka2>
      <tabulka3>
        <poznamka>bez odpadů skupiny 4b</poznamka>
        <odpadList3Seq><katalogoveCisloOdpadu><kod>200136</kod></katalogoveCisloOdpadu>
          <bilanceSeq><partnerIndex>-1</partnerIndex></bilanceSeq><bilanceSeq><partnerIndex>0042</partnerIndex></bilanceSeq></odpadList3Seq>
        <odpadList3Seq><katalogoveCisloOdpadu><kod>160601</kod></katalogoveCisloOdpadu></odpadList3Seq>
      </tabulka3>
    </tabulka2a3Seq>
    <partnerSeq><partnerIndex/></partnerSeq>
    <partnerSeq><partnerIndex>12a</partnerIndex></partnerSeq>
  </sekce3>
</F_ODPRZ_EL>
)";

// Runs read and returns its text. If the read throws an Exception, it returns "fails: " followed
// by the message instead. This lets one table compare successes and failures as plain strings.
// Exceptions of other types are not caught and still end the test.
QString Outcome(const std::function<QString()>& read)
{
    try {
        return read();
    } catch (const Exception& e) {
        return QStringLiteral("fails: ") + e.Message();
    }
}

// The conversions and look-ups of the scheme, each row on a freshly bound copy of the file;
// whatever a row's getters create stays in memory: the file on disk is unchanged.
TEST(Bindings2017, KindsAndLookupsOfTheScheme)
{
    // The temporary folder and the file in it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("F_ODPRZ_EL.xml"));
    {
        // The QFile lives only inside the braces, so it is closed and flushed before any case
        // binds the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kEdgeFile);
    }
    // A generic lambda, so QString::number prints whatever integer type a getter returns. This
    // keeps a signed -1 apart from its unsigned wrap.
    const auto number = [](auto value) { return QString::number(value); };
    const auto yesNo = [](bool value) { return QString::fromUtf8(value ? "true" : "false"); };
    struct TCase
    {
        const char* Name;
        std::function<QString(IXMLF_ODPRZ_EL*)> Read;
        const char* Expected;
    };
    // Each row reads one value from the bound root. Unsigned integers report Int64 in their errors
    // and signed ones report Integer. A Boolean accepts TRUE and 0, and a decimal is returned as
    // text.
    const TCase cases[] = {
        {"absent integer", [&](IXMLF_ODPRZ_EL* r) { return number(r->Get_Sekce1()->Get_Rok()); },
         "fails: Could not convert variant of type (Null) into type (Int64)"},
        {"empty integer", [&](IXMLF_ODPRZ_EL* r) { return number(r->Get_Sekce3()->Get_PartnerSeq()->Get_Item(0)->Get_PartnerIndex()); },
         "fails: Could not convert variant of type (Null) into type (Int64)"},
        {"12a as integer", [&](IXMLF_ODPRZ_EL* r) { return number(r->Get_Sekce3()->Get_PartnerSeq()->Get_Item(1)->Get_PartnerIndex()); },
         "fails: Could not convert variant of type (String) into type (Int64)"},
        {"0042 as integer",
         [&](IXMLF_ODPRZ_EL* r) {
             // The text 0042 is read as the number 42; the leading zeros are dropped.
             return number(r->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka3()->Get_OdpadList3Seq(0)
                               ->Get_BilanceSeq()->Get_Item(1)->Get_PartnerIndex());
         },
         "42"},
        {"-1 as integer",
         [&](IXMLF_ODPRZ_EL* r) {
             // Reading -1 gives 4294967295, which is 2^32 − 1, so this getter returns an unsigned
             // 32-bit value. Compare the signed row below, where -1 stays -1.
             return number(r->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka3()->Get_OdpadList3Seq(0)
                               ->Get_BilanceSeq()->Get_Item(0)->Get_PartnerIndex());
         },
         "4294967295"},
        {"-1 as signed integer", [&](IXMLF_ODPRZ_EL* r) { return number(r->Get_Sekce2()->Get_Skupina1()->Get_VlastniVyroba()->Get_Ks()); },
         "-1"},
        {"0042 as signed integer", [&](IXMLF_ODPRZ_EL* r) { return number(r->Get_Sekce2()->Get_Skupina1()->Get_Vyvoz()->Get_Ks()); },
         "42"},
        {"2147483648 as signed integer", [&](IXMLF_ODPRZ_EL* r) { return number(r->Get_Sekce2()->Get_Skupina1()->Get_Dovoz()->Get_Ks()); },
         "fails: Overflow while converting variant of type (String) into type (Integer)"},
        {"absent signed integer", [&](IXMLF_ODPRZ_EL* r) { return number(r->Get_Sekce2()->Get_Skupina1()->Get_UvedenoNaTrhVCr()->Get_Ks()); },
         "fails: Could not convert variant of type (Null) into type (Integer)"},
        {"TRUE", [&](IXMLF_ODPRZ_EL* r) { return yesNo(r->Get_Sekce2()->Get_Skupina1()->Get_JeSkupinaVybrana()); }, "true"},
        {"0 as Boolean", [&](IXMLF_ODPRZ_EL* r) { return yesNo(r->Get_Sekce2()->Get_Skupina2()->Get_JeSkupinaVybrana()); }, "false"},
        {"empty Boolean", [&](IXMLF_ODPRZ_EL* r) { return yesNo(r->Get_Sekce2()->Get_Skupina3()->Get_JeSkupinaVybrana()); },
         "fails: Could not convert variant of type (Null) into type (Boolean)"},
        {"decimal comma stays text", [&](IXMLF_ODPRZ_EL* r) { return r->Get_Sekce2()->Get_Skupina1()->Get_VlastniVyroba()->Get_Tuny(); },
         "12,5"},
        {"HMACOutputLength",
         [&](IXMLF_ODPRZ_EL* r) {
             // 160 lies within every range, so the signature's integer reads as a number.
             return number(r->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_SignedInfo()->Get_SignatureMethod()
                               ->Get_HMACOutputLength());
         },
         "160"},
        {"serial number beyond the signed range",
         [&](IXMLF_ODPRZ_EL* r) {
             // 3000000000 exceeds 2147483647, the top of the signed 32-bit range, so it overflows
             // like the 2147483648 of the dovoz row. Item(0) is taken on both the X509Data and
             // X509IssuerSerial lists.
             return number(r->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_X509Data()->Get_Item(0)
                               ->Get_X509IssuerSerial()->Get_Item(0)->Get_X509SerialNumber());
         },
         "fails: Overflow while converting variant of type (String) into type (Integer)"},
        // "Sekce1" is not the form's "sekce1": the getter appends an empty one.
        {"misspelt section",
         [&](IXMLF_ODPRZ_EL* r) {
             // Get_Sekce1 finds no element named exactly sekce1, so it appends an empty one after
             // the misspelt Sekce1. The same missing element makes the "absent integer" row fail
             // on Null.
             const bool empty = !r->Get_Sekce1()->HasChildNodes();
             return ChildNames(r) + (empty ? QStringLiteral(" (empty)") : QString());
         },
         "meta-info Sekce1 sekce2 sekce3 sekce1 (empty)"},
        {"absent text element",
         [&](IXMLF_ODPRZ_EL* r) {
             // tabulka2 has only poznamka at first.
             auto* tabulka2 = r->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka2();
             // Reading an absent text element returns an empty string, but it also appends that
             // element, which ChildNames then lists after poznamka.
             const QString text = tabulka2->Get_SkupinaElektrozarizeniVyberVycet();
             return QLatin1Char('"') + text + QStringLiteral("\" ") + ChildNames(tabulka2);
         },
         "\"\" poznamka skupinaElektrozarizeniVyberVycet"},
        {"absent attribute", [&](IXMLF_ODPRZ_EL* r) { return QLatin1Char('"') + r->Get_Revision() + QLatin1Char('"'); }, "\"\""},
        {"text of an element with children",
         [&](IXMLF_ODPRZ_EL* r) { return r->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka2()->Get_Poznamka(); },
         "fails: Element \"poznamka\" does not contain a single text node"},
        {"list without items",
         [&](IXMLF_ODPRZ_EL* r) {
             // The second waste row has no bilanceSeq elements, so its list is empty.
             IXMLBilanceList3TypList* list =
                 r->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka3()->Get_OdpadList3Seq(1)->Get_BilanceSeq();
             // The count is read first. The out-of-range Get_Item(0) runs inside its own Outcome,
             // so its error is appended instead of replacing the whole result.
             return number(list->Count()) + QLatin1Char(' ') + Outcome([&] { return list->Get_Item(0)->Get_CelkoveMnozstviOdpadu(); });
         },
         "0 fails: List index out of bounds (0)"},
        {"collection skips other tags",
         [&](IXMLF_ODPRZ_EL* r) {
             // tabulka3 also contains poznamka, but Count and the indexed getter see only the two
             // odpadList3Seq children, in file order.
             auto* tabulka3 = r->Get_Sekce3()->Get_Tabulka2a3Seq()->Get_Item(0)->Get_Tabulka3();
             return number(tabulka3->Count()) + QLatin1Char(' ') +
                    tabulka3->Get_OdpadList3Seq(0)->Get_KatalogoveCisloOdpadu()->Get_Kod() + QLatin1Char(' ') +
                    tabulka3->Get_OdpadList3Seq(1)->Get_KatalogoveCisloOdpadu()->Get_Kod();
         },
         "2 200136 160601"},
        {"empty text-list item",
         [&](IXMLF_ODPRZ_EL* r) {
             // The first KeyName is an empty element and the second holds text.
             auto* names = r->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_KeyName();
             // The empty item reads as an empty string, not as an error, unlike the empty integer
             // and Boolean rows.
             return QLatin1Char('"') + names->Get_Item(0) + QStringLiteral("\" \"") + names->Get_Item(1) + QLatin1Char('"');
         },
         "\"\" \"klíč podatelny\""},
    };
    // Every row binds a fresh document from the unchanged file. Elements that one row's getters
    // append, such as the empty sekce1, therefore never reach a later row.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLDocument doc;
        // The file is bound with the root's expected name and class, so all getters start from the
        // root.
        IXMLF_ODPRZ_EL* root = BindFile<IXMLF_ODPRZ_EL>(doc, path, "F_ODPRZ_EL", TXMLF_ODPRZ_EL::Class);
        // Compared as std::string so GoogleTest prints both sides on failure.
        EXPECT_EQ(Outcome([&] { return c.Read(root); }).toStdString(), c.Expected);
    }
    // Reading the file back byte for byte shows that no row wrote its appended elements to disk.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(kEdgeFile));
}

// The class each tag gets, by the parent that registers it: one tag standing for several
// types, several tags for one type, and the shared classes the forms take from the shared
// units. Looked up by name, so the look-up creates nothing.
TEST(Bindings2017, TheParentChoosesTheClassOfATag)
{
    // One example file: its name in the 2017 fixture folder, the root tag it must have, and the
    // class the root is bound with.
    struct TForm
    {
        const char* File;
        const char* Root;
        const TXMLNodeClass& RootClass;
    };
    const TForm bat{"F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", F_ODPRZ_BAT_2017_1::TXMLF_ODPRZ_BAT::Class};
    const TForm el{"F_ODPRZ_EL.xml", "F_ODPRZ_EL", F_ODPRZ_EL_2017_1::TXMLF_ODPRZ_EL::Class};
    const TForm av{"F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2017_1::TXMLF_ODP_PROD_AV::Class};
    const TForm rv{"F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2017_1::TXMLF_OBL_RV::Class};
    const TForm pneu{"F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", F_ODPRZ_PNEU_2017_1::TXMLF_ODPRZ_PNEU::Class};
    const TForm prod{"F_ODP_PROD.xml", "F_ODP_PROD", F_ODP_PROD_2017_11::TXMLF_ODP_PROD::Class};
    const TForm zar{"F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2017_1::TXMLF_ODP_ZARIZENI::Class};
    // The AOS form has a yearly file and four quarterly files with the same root and class, so
    // only the file name varies.
    const auto aos = [](const char* file) { return TForm{file, "F_OBL_AOS", F_OBL_AOS_2017_1::TXMLF_OBL_AOS::Class}; };
    struct TCase
    {
        TForm Form;
        QByteArray Path; // tags from the root, the first child of each name
        const TXMLNodeClass& Class;
    };
    // The shared start of the paths into the RV table, with the trailing slash included.
    const char* const rvTable = "sekce2/prilohyVyber/opakovanePouzitelneAJednocestneObaly/";
    // The twelve equipment groups of section 2, including 4a, 4b and 5a. All of them share one
    // class, added to the cases below.
    const QString groups[] = {"skupina1", "skupina2", "skupina3", "skupina4a", "skupina4b", "skupina5",
                              "skupina5a", "skupina6", "skupina7", "skupina8", "skupina9", "skupina10"};
    // For example, skupina1 at the root of the battery form gets the section class, while skupina1
    // under sekce2 gets the group class. The file entry soubor gets the shared file class under
    // sekce7, sekce8 and priloha8 alike.
    std::vector<TCase> cases = {
        {bat, "skupina1", F_ODPRZ_BAT_2017_1::TXMLSekceSkupina1Typ::Class},
        {bat, "sekce2/skupina1", F_ODPRZ_BAT_2017_1::TXMLSkupina1Typ::Class},
        {bat, "skupina2", F_ODPRZ_BAT_2017_1::TXMLSekceSkupina2Typ::Class},
        {bat, "sekce2/skupina2", F_ODPRZ_BAT_2017_1::TXMLSkupina2Typ::Class},
        {bat, "skupina3", F_ODPRZ_BAT_2017_1::TXMLSekceSkupina3Typ::Class},
        {bat, "sekce2/skupina3", F_ODPRZ_BAT_2017_1::TXMLSkupina3Typ::Class},
        {bat, "skupina2/sekce5/zaznam", F_ODPRZ_BAT_2017_1::TXMLTabulka5ZaznamTyp::Class},
        {bat, "sekce7/zaznam", F_ODPRZ_BAT_2017_1::TXMLTabulka7ZaznamTyp::Class},
        {bat, "sekce7/soubor", common_2017_1::TXMLFileDataTyp::Class},
        {bat, "sekce8/soubor", common_2017_1::TXMLFileDataTyp::Class},
        {bat, "sekce8/priloha8/soubor", common_2017_1::TXMLFileDataTyp::Class},
        {bat, "skupina3/sekce6/kadmium", F_ODPRZ_BAT_2017_1::TXMLTabulka6ZaznamTyp::Class},
        {el, "sekce4/skupina1", F_ODPRZ_EL_2017_1::TXMLTab4SkupinaTyp::Class},
        {el, "sekce3/tabulka2a3Seq/tabulka2/mnozstviOddeleneSebranychElektroodpadu/UKonecnychUzivatelu",
         F_ODPRZ_EL_2017_1::TXMLTab2MnozstviTyp::Class},
        {el, "sekce3/tabulka2a3Seq/tabulka2/zpusobNakladaniSElektroodpady/VyvozMimoZemeEvropskeUnie",
         F_ODPRZ_EL_2017_1::TXMLTab2MnozstviTyp::Class},
        {el, "sekce3/tabulka2a3Seq/tabulka2/mnozstviElektrozarizeniProSkupinu",
         F_ODPRZ_EL_2017_1::TXMLMnozstviElektrozarizeniProSkupinuTyp::Class},
        {el, "sekce2/skupina5a/uvedenoNaTrhVCr", F_ODPRZ_EL_2017_1::TXMLTab1MnozstviTyp::Class},
        {el, "sekce3/partnerSeq/partner", F_ODP_common_2017_1::TXMLPartnerTyp::Class},
        {el, "sekce5/prilohaJinePrilohy", common_2017_1::TXMLFileDataTyp::Class},
        {av, "sekce4/zpusobNakladani", F_ODP_PROD_AV_2017_1::TXMLZpusobNakladaniL4TabulkaTyp::Class},
        {av, "sekce5/zpusobNakladani", F_ODP_PROD_AV_2017_1::TXMLZpusobNakladaniL5TabulkaTyp::Class},
        {av, "sekce4/zpusobNakladani/mimoSredr", F_ODP_PROD_AV_2017_1::TXMLZpusobNakladaniRadekTyp::Class},
        {av, "sekce2/odpadList3Seq/bilanceSeq", F_ODP_PROD_AV_2017_1::TXMLBilanceProdList3Typ::Class},
        {av, "sekce2/odpadList2Seq/bilanceSeq", F_ODP_PROD_AV_2017_1::TXMLBilanceProdList2Typ::Class},
        {av, "sekce1/provozovna", F_ODP_common_2017_1::TXMLProvozovnaOdpProdAvElTyp::Class},
        {rv, QByteArray(rvTable).append("priloha3list1/plasty/celkem"), F_OBL_RV_2017_1::TXMLPriloha3list1RowCelkemTyp::Class},
        {rv, QByteArray(rvTable).append("priloha3list2/plasty/celkem"), F_OBL_RV_2017_1::TXMLPriloha3list2RowCelkemTyp::Class},
        {rv, QByteArray(rvTable).append("priloha3list1/celkem"), F_OBL_RV_2017_1::TXMLPriloha3list1RowTyp::Class},
        {rv, QByteArray(rvTable).append("priloha3list1/kovy/celkem"), F_OBL_RV_2017_1::TXMLPriloha3list1RowTyp::Class},
        {rv, QByteArray(rvTable).append("priloha2/plasty/celkem"), F_OBL_RV_2017_1::TXMLPriloha2RowTyp::Class},
        {rv, QByteArray(rvTable).append("priloha3list1/prilohaSeznamOdberatelu"), common_2017_1::TXMLFileDataTyp::Class},
        {prod, "sekce4/tabulka1/skladky/skladkaOdpVyber/viceskupinova/soo", F_ODP_common_2017_1::TXMLSkladkaOznaceniTyp::Class},
        {prod, "sekce4/tabulka2/rspUhrazenePoplatky", F_ODP_PROD_2017_11::TXMLSekce4Tabulka2RspTyp::Class},
        {prod, "sekce4/tabulka2/zspUhrazenePoplatky", F_ODP_PROD_2017_11::TXMLSekce4Tabulka2ZspTyp::Class},
        {prod, "sekce1/provozovna", F_ODP_common_2017_1::TXMLProvozovnaOdpProdTyp::Class},
        {prod, "sekce1/provozovnaOstatni", F_ODP_PROD_2017_11::TXMLProvozovnaOdpProdOstatni2Typ::Class},
        {prod, "meta-info", common_2017_1::TXMLMetaInfoTyp::Class},
        {zar, "sekce1/overovatel", F_ODP_ZARIZENI_2017_1::TXMLKrajskyUradTyp::Class},
        {zar, "sekce3/souradnice/souradniceE", common_2017_1::TXMLWgs84CoordinateTyp::Class},
        {zar, "sekce3/kodyZpusobuNakladani/kodySeq", F_ODP_ZARIZENI_2017_1::TXMLKodyZpusobuNakladaniZarizeniTyp_kodySeq::Class},
        {pneu, "sekce2/tabulka1a2/tabulka2/tabulka2Seq/partner", F_ODP_common_2017_1::TXMLPartnerOdpRzTyp::Class},
        {aos("F_OBL_AOS.xml"), "sekce1/ohlasovaneObdobi/rocni", F_OBL_AOS_2017_1::TXMLRocniTyp::Class},
        {aos("F_OBL_AOS.xml"), "sekce2/obalyAOS/obalyAOSList2/plasty/celkem", F_OBL_AOS_2017_1::TXMLAOSList2RowTyp::Class},
    };
    // sio and sno, the siblings of soo, share its landfill mark class.
    for (const char* tag : {"sio", "sno"})
        cases.push_back({prod, QByteArray("sekce4/tabulka1/skladky/skladkaOdpVyber/viceskupinova/").append(tag),
                         F_ODP_common_2017_1::TXMLSkladkaOznaceniTyp::Class});
    // Each quarterly example file contains its own quarter element, q1 to q4, and all four get the
    // quarterly class.
    const char* const quarters[][2] = {{"F_OBL_AOS_ctvrtleti1.xml", "q1"}, {"F_OBL_AOS_ctvrtleti2.xml", "q2"},
                                       {"F_OBL_AOS_ctvrtleti3.xml", "q3"}, {"F_OBL_AOS_ctvrtleti4.xml", "q4"}};
    for (const auto& q : quarters)
        cases.push_back({aos(q[0]), QByteArray("sekce1/ohlasovaneObdobi/").append(q[1]), F_OBL_AOS_2017_1::TXMLCtvrtletniTyp::Class});
    // The battery form has attachments 1 to 8 and the tyre form 1 to 6, each group sharing one
    // attachment class.
    for (int i = 1; i <= 8; ++i) {
        cases.push_back({bat, QByteArray("sekce8/priloha").append(QByteArray::number(i)), F_ODPRZ_BAT_2017_1::TXMLTabulka8PrilohaTyp::Class});
        if (i <= 6)
            cases.push_back({pneu, QByteArray("sekce3/priloha").append(QByteArray::number(i)), F_ODPRZ_PNEU_2017_1::TXMLSekce3PrilohaTyp::Class});
    }
    for (const QString& group : groups)
        cases.push_back({el, QByteArray("sekce2/").append(group.toUtf8()), F_ODPRZ_EL_2017_1::TXMLTab1SkupinaTyp::Class});

    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Form.File) + ": " + c.Path.toStdString());
        TXMLDocument doc;
        // The fixture folder macro must be a string literal, because it is joined with "/2017/"
        // inside QStringLiteral.
        IXMLNode* node = BindFile<IXMLNode>(doc, QStringLiteral(TRALVIN_TEST_FIXTURES "/2017/") + QString::fromUtf8(c.Form.File),
                                            c.Form.Root, c.Form.RootClass);
        // Counts the elements before walking, so the check at the end can tell whether the look-up
        // appended anything.
        const int before = CountElements(node);
        // FindNode takes the first child with each name in the path. An ASSERT here returns from
        // the whole test, so a missing tag also skips every remaining case.
        for (const QString& tag : QString::fromUtf8(c.Path).split(QLatin1Char('/'))) {
            node = node->ChildNodes().FindNode(tag);
            ASSERT_NE(node, nullptr) << tag.toStdString();
        }
        // Compares the addresses of the class objects: the tag must get exactly that registered
        // class.
        EXPECT_EQ(ClassOf(node), &c.Class);
        // A look-up by name leaves the element count unchanged, unlike the getters in
        // KindsAndLookupsOfTheScheme.
        EXPECT_EQ(CountElements(doc.DocumentElement()), before);
    }
}

// The shared types of the year: a postcode is a number except for a subject without an IČO,
// the identification numbers sit one level down, two lists of the key information work on
// the children of one element, and the codes of a Czech address are signed numbers.
TEST(Bindings2017, SharedTypesOfTheYear)
{
    using namespace F_ODP_PROD_2017_11;
    // The document holds the bound text and lives until the end of the test.
    TXMLDocument doc;
    // The partner has three postcode forms: "110 00" for a subject with an IČO, the same text for
    // one without, and -1 for a municipality. The Czech address has a numeric region code and a
    // district code written as text.
    IXMLF_ODP_PROD* root = BindText<IXMLF_ODP_PROD>(
        doc,
        QStringLiteral(
            "<F_ODP_PROD><meta-info><xmlSignature><Signature><KeyInfo><KeyName>A</KeyName><KeyValue/><KeyName>B</KeyName>"
            "</KeyInfo></Signature></xmlSignature></meta-info><sekce1><ohlasovatel><adresa><adresaVyber><adresaNonIszr>"
            "<adresaCr><krajKod>108</krajKod><okresKod>CZ0631</okresKod><psc>58601</psc></adresaCr></adresaNonIszr>"
            "</adresaVyber></adresa></ohlasovatel></sekce1><sekce2><partnerSeq><partner>"
            "<subjekt><icp><icp>1004567823</icp></icp><icz>CZJ00471</icz><psc>110 00</psc></subjekt>"
            "<subjektBezIc><psc>110 00</psc></subjektBezIc><obec><psc>-1</psc></obec></partner></partnerSeq></sekce2></F_ODP_PROD>"),
        "F_ODP_PROD", TXMLF_ODP_PROD::Class);
    F_ODP_common_2017_1::IXMLPartnerTyp* partner = root->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner();
    // The subject's postcode is an unsigned integer kind, so the space in "110 00" makes the
    // conversion fail.
    EXPECT_EQ(Outcome([&] { return QString::number(partner->Get_Subjekt()->Get_Psc()); }),
              "fails: Could not convert variant of type (String) into type (Int64)");
    // A subject without an IČO keeps its postcode as text, space included.
    EXPECT_EQ(partner->Get_SubjektBezIc()->Get_Psc(), "110 00");
    // -1 wraps to 2^32 − 1, as partnerIndex does.
    EXPECT_EQ(partner->Get_Obec()->Get_Psc(), 4294967295u);

    // The number is the inner element's text; text written into the outer element is not read.
    F_ODP_common_2017_1::IXMLPoleICPTyp* icp = partner->Get_Subjekt()->Get_Icp();
    // Get_Icp returns the outer element, also named icp; its own Get_Icp reads the inner element's
    // text.
    EXPECT_EQ(icp->LocalName(), "icp");
    EXPECT_EQ(icp->Get_Icp(), "1004567823");
    F_ODP_common_2017_1::IXMLPoleICZTyp* icz = partner->Get_Subjekt()->Get_Icz();
    // The outer icz holds its number as direct text. The inner icz is missing, so the read returns
    // an empty string and appends an empty inner element, which ChildNames then shows.
    EXPECT_EQ(icz->Get_Icz(), "");
    EXPECT_EQ(ChildNames(icz), "icz");

    // Under KeyInfo, KeyName A, KeyValue and KeyName B are interleaved.
    common_2017_1::IXMLKeyInfoType_ds* keyInfo = root->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo();
    // Each list counts only its own tag among the same children: two names, one value.
    EXPECT_EQ(keyInfo->Get_KeyName()->Count(), 2);
    EXPECT_EQ(keyInfo->Get_KeyValue()->Count(), 1);
    EXPECT_EQ(keyInfo->Get_KeyName()->Get_Item(1), "B");
    // Held as IXMLNode* so it compares with ParentNode() as the same pointer type.
    IXMLNode* host = keyInfo;
    // Items of both lists have the KeyInfo element itself as parent. The lists read its children
    // rather than keeping their own copies.
    EXPECT_EQ(keyInfo->Get_KeyValue()->Get_Item(0)->ParentNode(), host);
    EXPECT_EQ(keyInfo->Get_KeyName()->Nodes(1)->ParentNode(), host);
    // A list whose tag the signature lacks counts 0.
    EXPECT_EQ(root->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_Object_()->Count(), 0);

    common_2017_1::IXMLAdresaCrTyp* cr =
        root->Get_Sekce1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
    // The region code 108 reads as a signed integer.
    EXPECT_EQ(cr->Get_KrajKod(), 108);
    // The district code CZ0631 is text, so it cannot become a signed integer.
    EXPECT_EQ(Outcome([&] { return QString::number(cr->Get_OkresKod()); }),
              "fails: Could not convert variant of type (String) into type (Integer)");
    // The Czech address postcode 58601 reads as an unsigned number.
    EXPECT_EQ(cr->Get_Psc(), 58601u);
}

} // namespace
