// The statement of an authorised packaging company read through its 2021 binding: an annual
// statement from the root down (every row of both material tables by its tag, every column of
// one row), and a quarterly one whose period, bag counts and projects test the edges.
#include "years/2021/bindings/F_OBL_AOS_2021_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_OBL_AOS_2021_1;

namespace {

// Each test passes its own fresh TXMLDocument, so elements added by one test's getters never reach
// another test.
IXMLF_OBL_AOS* Bind(TXMLDocument& doc, const char* file)
{
    return BindFixture<IXMLF_OBL_AOS>(doc, file, "F_OBL_AOS", TXMLF_OBL_AOS::Class);
}

TEST(F_OBL_AOS_2021_1, ReadsAnAnnualStatementFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_OBL_AOS* root = Bind(doc, "F_OBL_AOS.xml");
    // Taken before any getter runs. The check at the end compares against this count: a getter of
    // a missing element adds one, so an equal count shows that every chain below named an element
    // the file already held.
    const int elements = CountElements(root);

    // Lambdas, not stored pointers, so that each PATH row walks its whole getter chain from the
    // root again and a failure stays in that one row. They capture root by reference.
    auto s1 = [&] { return root->Get_Sekce1(); };
    auto s2 = [&] { return root->Get_Sekce2(); };
    auto obaly = [&] { return s2()->Get_MnozstviObalu(); };
    auto spotreb = [&] { return s2()->Get_MnozstviSpotrebiteli(); };
    auto al = [&] { return obaly()->Get_Kovy()->Get_Al(); };
    auto kvartal = [&] { return s2()->Get_MnozstviObaluKvartalni(); };
    auto rocni = [&] { return s2()->Get_MnozstviObaluRocni(); };
    auto tasky = [&] { return rocni()->Get_LehkePlastoveTasky(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_Form_version(), "2021.1");
    // ChildNames shows which alternative the file holds without calling the getter of an
    // alternative it lacks, which would add that element.
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Nazev(), "Obalový systém Česko, a.s.");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaRadkova()->Get_RadekAdresy3(),
         "140 00 Praha 4");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Prijmeni(), "Navrátil");
    PATH(s1()->Get_IdentifikatorAOS(), "AOS-001");
    PATH(s1()->Get_ZaSpravnostOdpovida(), "Ing. Zuzana Říhová, MBA");
    PATH(ChildNames(s1()->Get_OhlasovaneObdobi()), "rocni");
    // Rok is numeric, so AsText turns the number 2021 back into the text "2021".
    PATH(s1()->Get_OhlasovaneObdobi()->Get_Rocni()->Get_Rok(), "2021");

    // Decimal columns come back as text exactly as written. For example, "31718.960" keeps its
    // trailing zero. Only reading is checked here, not whether the totals add up.
    PATH(obaly()->Get_Sklo()->Get_CelkemVzniklyObalovyOdpad(), "176444.762");
    PATH(obaly()->Get_Plasty()->Get_Pet()->Get_CelkemVzniklyObalovyOdpad(), "6821.075");
    PATH(obaly()->Get_Plasty()->Get_Pvc()->Get_CelkemVzniklyObalovyOdpad(), "135810.371");
    PATH(obaly()->Get_Plasty()->Get_Pe()->Get_CelkemVzniklyObalovyOdpad(), "8782.674");
    PATH(obaly()->Get_Plasty()->Get_Pp()->Get_CelkemVzniklyObalovyOdpad(), "134447.662");
    PATH(obaly()->Get_Plasty()->Get_Ps()->Get_CelkemVzniklyObalovyOdpad(), "27741.109");
    PATH(obaly()->Get_Plasty()->Get_Jine()->Get_CelkemVzniklyObalovyOdpad(), "190967.695");
    PATH(obaly()->Get_Plasty()->Get_Celkem()->Get_CelkemVzniklyObalovyOdpad(), "25033.582");
    PATH(obaly()->Get_PapirALepenka()->Get_CelkemVzniklyObalovyOdpad(), "236216.225");
    PATH(obaly()->Get_Kovy()->Get_Fe()->Get_CelkemVzniklyObalovyOdpad(), "226699.208");
    PATH(obaly()->Get_Kovy()->Get_FeZeSkvaryASpalovani()->Get_CelkemVzniklyObalovyOdpad(), "31718.960");
    PATH(obaly()->Get_Kovy()->Get_FeCelkem()->Get_CelkemVzniklyObalovyOdpad(), "179243.697");
    PATH(obaly()->Get_Kovy()->Get_Al()->Get_CelkemVzniklyObalovyOdpad(), "151765.592");
    PATH(obaly()->Get_Kovy()->Get_AlZeSkvaryASpalovani()->Get_CelkemVzniklyObalovyOdpad(), "44985.709");
    PATH(obaly()->Get_Kovy()->Get_AlCelkem()->Get_CelkemVzniklyObalovyOdpad(), "149288.818");
    PATH(obaly()->Get_Kovy()->Get_Celkem()->Get_CelkemVzniklyObalovyOdpad(), "33685.993");
    PATH(obaly()->Get_Drevo()->Get_CelkemVzniklyObalovyOdpad(), "131668.317");
    PATH(obaly()->Get_Jine()->Get_CelkemVzniklyObalovyOdpad(), "212745.867");
    PATH(obaly()->Get_Celkem()->Get_CelkemVzniklyObalovyOdpad(), "195791.091");
    // One row, Kovy/Al, walked across every column of the table; the other rows above are checked
    // by a single column.
    PATH(al()->Get_VyrobaCRJednoc(), "10373.870");
    PATH(al()->Get_VyrobaCROpPouz(), "239614.262");
    PATH(al()->Get_DovozCRJednoc(), "139925.641");
    PATH(al()->Get_DovozCROpPouz(), "115709.137");
    PATH(al()->Get_VyvozCRJednoc(), "57175.998");
    PATH(al()->Get_VyvozCROpPouz(), "213079.669");
    PATH(al()->Get_UvedenoCRJednoc(), "97859.871");
    PATH(al()->Get_UvedenoCROpPouz(), "143464.977");
    PATH(al()->Get_VyrazeneOpakPouzitelne(), "172200.575");
    PATH(al()->Get_CelkemVzniklyObalovyOdpad(), "151765.592");
    PATH(al()->Get_RecyklaceCRJednoc(), "181633.215");
    PATH(al()->Get_RecyklaceEUJednoc(), "149715.451");
    PATH(al()->Get_RecyklaceMimoEUJednoc(), "211360.954");
    PATH(al()->Get_RecyklaceCROpPouz(), "229504.896");
    PATH(al()->Get_RecyklaceEUOpPouz(), "151266.702");
    PATH(al()->Get_RecyklaceMimoEUOpPouz(), "699.805");
    PATH(al()->Get_RecyklaceCelkem(), "205040.743");
    PATH(al()->Get_OpravyDrevenychObalu(), "144671.661");
    PATH(al()->Get_EnergetickeVyuzitiJednoc(), "237424.254");
    PATH(al()->Get_EnergetickeVyuzitiOpPouz(), "218695.490");
    PATH(al()->Get_EnergetickeVyuzitiCelkem(), "20951.354");
    PATH(al()->Get_JineVyuziti(), "51599.236");
    PATH(al()->Get_RecyklaceProcent(), "88.43");
    PATH(al()->Get_RecyklaceEnergetickeVyuzitiProcent(), "66.44");
    // The consumer table uses the same row tags as the packaging table and is checked by its
    // RecyklaceCelkem column.
    PATH(spotreb()->Get_Sklo()->Get_RecyklaceCelkem(), "48369.954");
    PATH(spotreb()->Get_Plasty()->Get_Pet()->Get_RecyklaceCelkem(), "41970.975");
    PATH(spotreb()->Get_Plasty()->Get_Pvc()->Get_RecyklaceCelkem(), "45557.340");
    PATH(spotreb()->Get_Plasty()->Get_Pe()->Get_RecyklaceCelkem(), "33088.599");
    PATH(spotreb()->Get_Plasty()->Get_Pp()->Get_RecyklaceCelkem(), "99405.135");
    PATH(spotreb()->Get_Plasty()->Get_Ps()->Get_RecyklaceCelkem(), "227274.907");
    PATH(spotreb()->Get_Plasty()->Get_Jine()->Get_RecyklaceCelkem(), "197805.913");
    PATH(spotreb()->Get_Plasty()->Get_Celkem()->Get_RecyklaceCelkem(), "186781.078");
    PATH(spotreb()->Get_PapirALepenka()->Get_RecyklaceCelkem(), "147769.144");
    PATH(spotreb()->Get_Kovy()->Get_Fe()->Get_RecyklaceCelkem(), "45616.509");
    PATH(spotreb()->Get_Kovy()->Get_FeZeSkvaryASpalovani()->Get_RecyklaceCelkem(), "220579.558");
    PATH(spotreb()->Get_Kovy()->Get_FeCelkem()->Get_RecyklaceCelkem(), "41270.511");
    PATH(spotreb()->Get_Kovy()->Get_Al()->Get_RecyklaceCelkem(), "216539.549");
    PATH(spotreb()->Get_Kovy()->Get_AlZeSkvaryASpalovani()->Get_RecyklaceCelkem(), "181907.713");
    PATH(spotreb()->Get_Kovy()->Get_AlCelkem()->Get_RecyklaceCelkem(), "169336.307");
    PATH(spotreb()->Get_Kovy()->Get_Celkem()->Get_RecyklaceCelkem(), "213541.738");
    PATH(spotreb()->Get_Drevo()->Get_RecyklaceCelkem(), "85921.881");
    PATH(spotreb()->Get_Jine()->Get_RecyklaceCelkem(), "104879.546");
    PATH(spotreb()->Get_Celkem()->Get_RecyklaceCelkem(), "110359.863");
    // Attachments of letters a and c wrap their file in Soubor next to a Datum.
    PATH(kvartal()->Get_PrilohaSeznamOsobPismA()->Get_Soubor()->Get_FileName(), "seznam_osob_písm_a.xlsx");
    PATH(kvartal()->Get_PrilohaSeznamOsobPismA()->Get_Datum(), "2021-12-31");
    PATH(rocni()->Get_PrilohaSeznamOsobPismC()->Get_Soubor()->Get_FormFileKey(), "pismC");
    PATH(rocni()->Get_PrilohaSeznamOsobPismC()->Get_Datum(), "2022-01-15");
    // Counts are unsigned numbers rendered through AsText. The fixture's parts add up (30112000 +
    // 18098550 = 48210550), but each value is compared on its own.
    PATH(tasky()->Get_PocetTasekCelkem(), "48210550");
    PATH(tasky()->Get_PocetTasekDo15Mikronu(), "30112000");
    PATH(tasky()->Get_PocetTasekOd15Do50Mikronu(), "18098550");
    PATH(tasky()->Get_HmotnostTasekCelkem(), "214.772");
    // Weights are text, so the decimal comma in the file reads back unchanged.
    PATH(tasky()->Get_HmotnostTasekDo15Mikronu(), "96,358");
    PATH(tasky()->Get_HmotnostTasekOd15Do50Mikronu(), "118.414");
    // The letter-d attachment is the file itself: FileName is read straight from it, with no
    // Soubor level between.
    PATH(rocni()->Get_PrilohaSeznamOsobPismD()->Get_FileName(), "sběrná_místa.pdf");
    PATH(rocni()->Get_PoradenskaCinnostAVyzkumneProjekty()->Get_NazevProjektu(),
         "Třídění v domácnostech – osvětová kampaň „Třídím, tedy jsem“");
    PATH(rocni()->Get_PoradenskaCinnostAVyzkumneProjekty()->Get_CelkoveNakladyProjektu(), "4850000.00");
    PATH(s2()->Get_Poznamka(), "Údaje za rok 2021 včetně obalů uvedených do oběhu klienty ze Slovenska.");
    // Both material tables are one class; the letter-d attachment is a bare file.
    EXPECT_EQ(ClassOf(spotreb()), &TXMLObalyAOSTyp::Class);
    // The four file fields in document order confirm that the letter-d attachment has no wrapper.
    EXPECT_EQ(ChildNames(rocni()->Get_PrilohaSeznamOsobPismD()), "formFileKey fileName contentTyp data");
    // Must stay the last step, after every getter; any element a getter added would raise the
    // count above the one taken at the start.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

TEST(F_OBL_AOS_2021_1, ReadsAQuarterlyStatementWithSparseParts)
{
    TXMLDocument doc;
    IXMLF_OBL_AOS* root = Bind(doc, "F_OBL_AOS_ctvrtleti.xml");
    IXMLOhlasovaneObdobiTyp* obdobi = root->Get_Sekce1()->Get_OhlasovaneObdobi();
    // Checked before any period getter runs, because calling the getter of an absent period would
    // add that element as a child.
    EXPECT_EQ(ChildNames(obdobi), "q3");
    EXPECT_EQ(ClassOf(obdobi->ChildNodes().FindNode(QStringLiteral("q3"))), &TXMLCtvrtletniTyp::Class);
    // The numeric Rok compares with an unsigned literal because the getter returns std::uint32_t.
    EXPECT_EQ(obdobi->Get_Q3()->Get_Rok(), 2021u);

    IXMLObalyAOSRocniTyp* rocni = root->Get_Sekce2()->Get_MnozstviObaluRocni();
    // Of two project elements the getter reaches the first.
    EXPECT_EQ(rocni->Get_PoradenskaCinnostAVyzkumneProjekty()->Get_NazevProjektu(), "Výzkum recyklace vícevrstvých obalů");
    EXPECT_EQ(rocni->Get_LehkePlastoveTasky()->Get_PocetTasekDo15Mikronu(), 1200u);
    // An empty number element and a missing one both throw EVariantTypeCastError, whereas a
    // missing text column reads as "".
    EXPECT_THROW(rocni->Get_LehkePlastoveTasky()->Get_PocetTasekCelkem(), EVariantTypeCastError);      // empty
    EXPECT_THROW(rocni->Get_LehkePlastoveTasky()->Get_PocetTasekOd15Do50Mikronu(), EVariantTypeCastError); // missing
    EXPECT_EQ(rocni->Get_LehkePlastoveTasky()->Get_HmotnostTasekCelkem(), "");
    // The file holds no rocni, so its getter adds an empty one, and the Rok read inside it cannot
    // be converted.
    EXPECT_THROW(obdobi->Get_Rocni()->Get_Rok(), EVariantTypeCastError);
}

// The year stands in whichever period element the file holds; each period has its getter.
TEST(F_OBL_AOS_2021_1, ReadsTheYearOfEachPeriod)
{
    // Pairs a period tag with a captureless lambda, which converts to the plain function pointer
    // stored here.
    struct TPeriod
    {
        const char* Tag;
        std::uint32_t (*Year)(IXMLOhlasovaneObdobiTyp*);
    };
    const TPeriod periods[] = {
        {"rocni", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Rocni()->Get_Rok(); }},
        {"q1", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q1()->Get_Rok(); }},
        {"q2", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q2()->Get_Rok(); }},
        {"q3", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q3()->Get_Rok(); }},
        {"q4", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q4()->Get_Rok(); }},
    };
    // A new document each pass, so the period element one pass adds or reads never shows up in the
    // next.
    for (const TPeriod& period : periods) {
        SCOPED_TRACE(period.Tag);
        TXMLDocument doc;
        // Both %1 markers get the same tag, because QString::arg replaces every occurrence of the
        // lowest-numbered marker. For "q2" this gives <q2><rok>2022</rok></q2>.
        doc.LoadFromXML(QStringLiteral("<F_OBL_AOS version=\"2022\" revision=\"1\"><sekce1><ohlasovaneObdobi>"
                                       "<%1><rok>2022</rok></%1></ohlasovaneObdobi></sekce1></F_OBL_AOS>")
                            .arg(QString::fromUtf8(period.Tag)));
        // The document is bound from the loaded text, so no fixture file is read here.
        IXMLF_OBL_AOS* root = doc.GetDocBindingAs<IXMLF_OBL_AOS>(QStringLiteral("F_OBL_AOS"), TXMLF_OBL_AOS::Class);
        IXMLOhlasovaneObdobiTyp* obdobi = root->Get_Sekce1()->Get_OhlasovaneObdobi();
        EXPECT_EQ(period.Year(obdobi), 2022u);
        // Shows that the getter found the element the text holds and added no other period. For
        // "q4" the children are just "q4".
        EXPECT_EQ(ChildNames(obdobi), QString::fromUtf8(period.Tag));
    }
}

} // namespace
