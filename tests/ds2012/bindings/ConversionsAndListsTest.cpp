// What the walk of the example files does not show about the DS2012 units: what the kinds
// make of unusual or missing values, which class a tag gets, how the lists and the root
// functions behave, and how a new document of each form is exported and read again.
#include "ds2012/bindings/F_ODP_DO_2012_2.h"
#include "ds2012/bindings/F_ODP_PROD_2022_1.h"
#include "ds2012/bindings/F_ODP_PROD_AV_2022_1.h"
#include "ds2012/bindings/F_ODP_PROD_EL_2022_1.h"
#include "ds2012/bindings/F_ODP_SKL_2012_2.h"
#include "ds2012/bindings/F_ODP_ZAR_2012_2.h"

#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The schema-instance namespace URI; the export test compares both the declared namespace and the
// schema-location attribute's namespace with it.
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Path of an example document in the ds2012 folder under the fixture directory, which a
// compile-time string macro supplies.
QString Fixture(const char* name)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/ds2012/") + QString::fromUtf8(name);
}

// Writes xml as UTF-8 into dir under name and returns the full path.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QString& xml)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(xml.toUtf8());
    return path;
}

// The year as a Cardinal: the low 32 bits of the 64-bit conversion; a missing or empty
// element fails and is left behind empty.
TEST(BindingsDs2012, CardinalYear)
{
    using namespace F_ODP_PROD_2022_1;
    // Sekce1 is the inner XML of sekce1. Year is the value Get_Rok must return, or none when it
    // must throw EVariantTypeCastError. Left is the space-separated child names that ChildNames
    // reports after the read.
    struct Case
    {
        const char* Sekce1;
        std::optional<std::uint32_t> Year; // none: the conversion fails
        const char* Left;                  // the section's children after the read
    };
    // 4294967296 is 2^32, so only its low 32 bits, 0, remain, and -1 becomes 4294967295. An empty
    // rok fails but stays in place. A missing rok also fails, yet the read appends an empty rok
    // after poznamka.
    const Case cases[] = {
        {"<rok>2022</rok>", 2022u, "rok"},
        {"<rok>4294967296</rok>", 0u, "rok"},
        {"<rok>-1</rok>", 4294967295u, "rok"},
        {"<rok/>", std::nullopt, "rok"},
        {"<poznamka>bez roku</poznamka>", std::nullopt, "poznamka rok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sekce1);
        TXMLDocument doc;
        doc.LoadFromXML(QStringLiteral("<F_ODP_PROD><sekce1>%1</sekce1></F_ODP_PROD>").arg(QString::fromUtf8(c.Sekce1)));
        // GetF_ODP_PROD binds the root of a document that is already loaded.
        IXMLSekce1Typ* sekce1 = GetF_ODP_PROD(doc)->Get_Sekce1();
        if (c.Year)
            EXPECT_EQ(sekce1->Get_Rok(), *c.Year);
        else
            EXPECT_THROW(sekce1->Get_Rok(), EVariantTypeCastError);
        EXPECT_EQ(ChildNames(sekce1), QString::fromUtf8(c.Left));
    }
    // A missing text element or attribute reads as empty text and is created.
    TXMLDocument doc;
    // Reading a missing text element returns empty text and appends that element after the
    // existing children. Reading a missing attribute returns empty text and adds the attribute.
    doc.LoadFromXML(QStringLiteral("<F_ODP_PROD><sekce1><rok>2022</rok></sekce1></F_ODP_PROD>"));
    IXMLF_ODP_PROD* root = GetF_ODP_PROD(doc);
    EXPECT_EQ(root->Get_Sekce1()->Get_Poznamka(), "");
    EXPECT_EQ(ChildNames(root->Get_Sekce1()), "rok poznamka");
    EXPECT_EQ(root->Get_Version(), "");
    EXPECT_TRUE(root->HasAttribute(QStringLiteral("version")));
}

// The load functions bind only their own root; a new document is the empty root.
TEST(BindingsDs2012, RootFunctions)
{
    // Each load function throws EIntfCastError when the file's root belongs to another form. The
    // cases are an AV report loaded as production, an F_ODP_ZARIZENI root loaded as F_ODP_ZAR, and
    // a facility file loaded as landfill.
    QTemporaryDir dir;
    const QString zarizeni = WriteFile(dir, "zarizeni.xml",
                                       QStringLiteral("<F_ODP_ZARIZENI version=\"2021\"><sekce1/></F_ODP_ZARIZENI>"));
    const std::function<void()> foreign[] = {
        [] { F_ODP_PROD_2022_1::LoadF_ODP_PROD(Fixture("F_ODP_PROD_AV_2022.xml")); },
        [&] { F_ODP_ZAR_2012_2::LoadF_ODP_ZAR(zarizeni); },
        [] { F_ODP_SKL_2012_2::LoadF_ODP_SKL(Fixture("F_ODP_ZAR_2012.xml")); },
    };
    for (const auto& load : foreign) {
        try {
            load();
            // Reaching this line means the load accepted the wrong root.
            ADD_FAILURE() << "a foreign root was bound";
        } catch (const EIntfCastError& error) {
            EXPECT_EQ(error.Message(), "Interface not supported");
        }
    }

    struct Case
    {
        const char* Root;
        std::function<QByteArray()> Saved;
    };
    // Each New function makes a document that holds only its own empty root, and Document is the
    // TXMLDocument behind the bound root.
    const Case cases[] = {
        {"F_ODP_PROD", [] { return F_ODP_PROD_2022_1::NewF_ODP_PROD().Document->SaveToXML(); }},
        {"F_ODP_PROD_AV", [] { return F_ODP_PROD_AV_2022_1::NewF_ODP_PROD_AV().Document->SaveToXML(); }},
        {"F_ODP_PROD_EL", [] { return F_ODP_PROD_EL_2022_1::NewF_ODP_PROD_EL().Document->SaveToXML(); }},
        {"F_ODP_DO", [] { return F_ODP_DO_2012_2::NewF_ODP_DO().Document->SaveToXML(); }},
        {"F_ODP_SKL", [] { return F_ODP_SKL_2012_2::NewF_ODP_SKL().Document->SaveToXML(); }},
        {"F_ODP_ZAR", [] { return F_ODP_ZAR_2012_2::NewF_ODP_ZAR().Document->SaveToXML(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Root);
        // Trimmed so a trailing newline cannot break endsWith. The saved text must be the XML
        // declaration, a newline and the self-closing root.
        const QByteArray saved = c.Saved().trimmed();
        EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\"")) << saved.toStdString();
        EXPECT_TRUE(saved.endsWith("?>\n<" + QByteArray(c.Root) + "/>")) << saved.toStdString();
    }
}

// Exported files declare the schema-instance namespace once and put the schema location in it,
// whichever of the two attributes the exporter sets first.
TEST(BindingsDs2012, ExportedRootDeclaresTheSchemaInstanceNamespace)
{
    // Setting xmlns:xsi and the schema location in either order must give the same output.
    for (const bool declarationFirst : {true, false}) {
        SCOPED_TRACE(declarationFirst);
        auto bound = F_ODP_PROD_2022_1::NewF_ODP_PROD();
        // The encoding set here appears in the declaration checked below. Auto-indent produces the
        // two-space nesting checked at the end.
        bound.Document->SetEncoding(QStringLiteral("utf-8"));
        bound.Document->SetOptions(bound.Document->Options() | doNodeAutoIndent);
        const auto declare = [&] { bound->SetAttribute(QStringLiteral("xmlns:xsi"), kXsi); };
        const auto locate = [&] {
            bound->SetAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"), QStringLiteral("F_ODP_PROD_2022_1.xsd"));
        };
        if (declarationFirst) {
            declare();
            locate();
        } else {
            locate();
            declare();
        }
        bound->Set_Version(QStringLiteral("2022"));
        bound->Get_Sekce1()->Set_Rok(2022);
        const QByteArray saved = bound.Document->SaveToXML();
        EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")) << saved.left(60).toStdString();

        // With namespace processing on, the reader resolves the xsi prefix, so the attribute's
        // namespace can be compared with kXsi.
        QXmlStreamReader reader(saved);
        reader.setNamespaceProcessing(true);
        while (!reader.atEnd() && !reader.isStartElement())
            reader.readNext();
        ASSERT_TRUE(reader.isStartElement()) << reader.errorString().toStdString();
        // There must be exactly one declaration on the root, even when the location attribute was
        // set before xmlns:xsi.
        ASSERT_EQ(reader.namespaceDeclarations().size(), 1);
        EXPECT_EQ(reader.namespaceDeclarations()[0].prefix().toString(), "xsi");
        EXPECT_EQ(reader.namespaceDeclarations()[0].namespaceUri().toString(), kXsi);
        int located = 0;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (attribute.name() == QStringLiteral("noNamespaceSchemaLocation")) {
                ++located;
                EXPECT_EQ(attribute.namespaceUri().toString(), kXsi);
                EXPECT_EQ(attribute.value().toString(), "F_ODP_PROD_2022_1.xsd");
            }
        }
        EXPECT_EQ(located, 1);
        // Reading to the end makes the reader report any well-formedness error in the rest of the
        // output.
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        EXPECT_TRUE(saved.contains("\n  <sekce1>\n    <rok>2022</rok>\n  </sekce1>\n")) << saved.toStdString();
    }
}

// A new document of each form, filled through the setters and the lists, saved and loaded again.
TEST(BindingsDs2012, NewDocumentsAreSavedAndLoadedAgain)
{
    QTemporaryDir dir;
    // Saves doc as indented UTF-8 under name in the temporary folder and returns the path for the
    // matching load function.
    const auto save = [&](TXMLDocument& doc, const char* name) {
        doc.SetEncoding(QStringLiteral("utf-8"));
        doc.SetOptions(doc.Options() | doNodeAutoIndent);
        const QString path = dir.filePath(QString::fromUtf8(name));
        doc.SaveToFile(path);
        return path;
    };
    {
        using namespace F_ODP_PROD_2022_1;
        auto fresh = NewF_ODP_PROD();
        fresh->Get_Sekce1()->Set_Rok(2022);
        fresh->Get_Sekce1()->Get_Provozovna()->Get_Icp()->Set_Icp(QStringLiteral("1004325986"));
        // Add creates a new item at the end of the list and returns it.
        IXMLOdpadProdTyp* odpad = fresh->Get_Sekce2()->Get_OdpadSeq()->Add();
        odpad->Get_KatalogoveCisloOdpadu()->Set_Nazev(QStringLiteral("Směsný komunální odpad"));
        // Quantities are set and read as text, so "1.500" comes back unchanged.
        odpad->Get_BilanceSeq()->Add()->Get_MnozstviOdpadu()->Set_Celkem(QStringLiteral("1.500"));
        fresh->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci()->Set_SberTextilu(true);
        // The save and the load go through a real file, so every value read below has passed
        // through the XML text.
        auto loaded = LoadF_ODP_PROD(save(*fresh.Document, "prod.xml"));
        EXPECT_EQ(loaded->Get_Sekce1()->Get_Rok(), 2022u);
        EXPECT_EQ(loaded->Get_Sekce1()->Get_Provozovna()->Get_Icp()->Get_Icp(), "1004325986");
        IXMLOdpadProdTyp* read = loaded->Get_Sekce2()->Get_OdpadSeq()->Get_Item(0);
        EXPECT_EQ(read->Get_KatalogoveCisloOdpadu()->Get_Nazev(), "Směsný komunální odpad");
        EXPECT_EQ(read->Get_BilanceSeq()->Get_Item(0)->Get_MnozstviOdpadu()->Get_Celkem(), "1.500");
        EXPECT_TRUE(loaded->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci()->Get_SberTextilu());
    }
    {
        using namespace F_ODP_PROD_AV_2022_1;
        auto fresh = NewF_ODP_PROD_AV();
        IXMLOdpadProdList2Typ* odpad = fresh->Get_Sekce2()->Get_OdpadList2Seq()->Add();
        odpad->Set_TovarniZnackaAutovraku(QStringLiteral("ŠKODA"));
        // The number of vehicles is read back unsigned, hence 47u.
        odpad->Get_BilanceSeq()->Add()->Set_PocetKusuSesbiranychAutovraku(47);
        fresh->Get_Sekce5()->Get_ZpusobNakladani()->Get_Celkem()->Set_Odstraneni(QStringLiteral("0,5"));
        auto loaded = LoadF_ODP_PROD_AV(save(*fresh.Document, "av.xml"));
        IXMLOdpadProdList2Typ* read = loaded->Get_Sekce2()->Get_OdpadList2Seq()->Get_Item(0);
        EXPECT_EQ(read->Get_TovarniZnackaAutovraku(), "ŠKODA");
        EXPECT_EQ(read->Get_BilanceSeq()->Get_Item(0)->Get_PocetKusuSesbiranychAutovraku(), 47u);
        EXPECT_EQ(loaded->Get_Sekce5()->Get_ZpusobNakladani()->Get_Celkem()->Get_Odstraneni(), "0,5");
    }
    {
        using namespace F_ODP_PROD_EL_2022_1;
        auto fresh = NewF_ODP_PROD_EL();
        fresh->Get_Sekce2()->Get_PartnerSeq()->Add()->Get_Partner()->Get_ObcanObce()->Set_Iczuj(595209);
        fresh->Get_Sekce2()->Get_OdpadSeq()->Add()->Set_OznaceniSkupiny(QStringLiteral("4a"));
        auto loaded = LoadF_ODP_PROD_EL(save(*fresh.Document, "el.xml"));
        EXPECT_EQ(loaded->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner()->Get_ObcanObce()->Get_Iczuj(), 595209u);
        EXPECT_EQ(loaded->Get_Sekce2()->Get_OdpadSeq()->Get_Item(0)->Get_OznaceniSkupiny(), "4a");
    }
    {
        using namespace F_ODP_DO_2012_2;
        auto fresh = NewF_ODP_DO();
        fresh->Get_Sekce1()->Set_Rok(2012);
        fresh->Get_Sekce2()->Set_CelkovyPocetVozidelPrepravujiciOdpady(QStringLiteral("12"));
        // KeyName is a list of strings: Add takes the text itself, and Get_Item returns it.
        fresh->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_KeyName()->Add(QStringLiteral("klíč"));
        auto loaded = LoadF_ODP_DO(save(*fresh.Document, "do.xml"));
        EXPECT_EQ(loaded->Get_Sekce1()->Get_Rok(), 2012);
        EXPECT_EQ(loaded->Get_Sekce2()->Get_CelkovyPocetVozidelPrepravujiciOdpady(), "12");
        EXPECT_EQ(loaded->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_KeyName()->Get_Item(0),
                  "klíč");
    }
    {
        using namespace F_ODP_SKL_2012_2;
        auto fresh = NewF_ODP_SKL();
        fresh->Set_Version(QStringLiteral("2012"));
        fresh->Set_Revision(QStringLiteral("2"));
        // Each getter in the chain creates its missing level, so one statement builds the whole
        // landfill branch.
        fresh->Get_Sekce4()->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Viceskupinova()->Get_Soo()->Get_Je()->Get_Kapacita()
            ->Set_VolnaKapacitaM3(QStringLiteral("12,75"));
        auto loaded = LoadF_ODP_SKL(save(*fresh.Document, "skl.xml"));
        EXPECT_EQ(loaded->Get_Version(), "2012");
        EXPECT_EQ(loaded->Get_Revision(), "2");
        EXPECT_EQ(loaded->Get_Sekce4()->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Viceskupinova()->Get_Soo()->Get_Je()
                      ->Get_Kapacita()->Get_VolnaKapacitaM3(),
                  "12,75");
    }
    {
        using namespace F_ODP_ZAR_2012_2;
        auto fresh = NewF_ODP_ZAR();
        fresh->Get_Sekce4()->Set_MobilniZarizeni(false);
        fresh->Get_Sekce4()->Get_KatalogOdpadu()->Add()->Get_KatalogoveCisloOdpadu()->Set_Kod(QStringLiteral("150101"));
        auto loaded = LoadF_ODP_ZAR(save(*fresh.Document, "zar.xml"));
        EXPECT_FALSE(loaded->Get_Sekce4()->Get_MobilniZarizeni());
        // Count gives the number of catalogue items, and Get_OdpadSeq(i) returns the i-th one.
        EXPECT_EQ(loaded->Get_Sekce4()->Get_KatalogOdpadu()->Count(), 1);
        EXPECT_EQ(loaded->Get_Sekce4()->Get_KatalogOdpadu()->Get_OdpadSeq(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(),
                  "150101");
    }
}

// Each list is a view over the section's children of one name. Counts and items follow the
// document, and Add and Insert change the section itself.
TEST(BindingsDs2012, Lists)
{
    using namespace F_ODP_PROD_2022_1;
    // Wastes and partners interleaved: each list in document order.
    TXMLDocument doc;
    doc.LoadFromXML(QStringLiteral(
        "<F_ODP_PROD><sekce2>"
        "<odpadSeq><kategorieOdpaduVyberVycet>A</kategorieOdpaduVyberVycet><bilanceSeq/></odpadSeq>"
        "<partnerSeq><partnerIndex>1</partnerIndex></partnerSeq>"
        "<odpadSeq><kategorieOdpaduVyberVycet>B</kategorieOdpaduVyberVycet></odpadSeq>"
        "<partnerSeq><partnerIndex>2</partnerIndex></partnerSeq>"
        "<odpadSeq><kategorieOdpaduVyberVycet>C</kategorieOdpaduVyberVycet></odpadSeq>"
        "</sekce2></F_ODP_PROD>"));
    IXMLSekce2Typ* sekce2 = GetF_ODP_PROD(doc)->Get_Sekce2();
    IXMLOdpadProdTypList* odpady = sekce2->Get_OdpadSeq();
    // The section hands back the same list object on every call.
    EXPECT_EQ(odpady, sekce2->Get_OdpadSeq());
    ASSERT_EQ(odpady->Count(), 3);
    ASSERT_EQ(sekce2->Get_PartnerSeq()->Count(), 2);
    QString categories;
    for (int i = 0; i < odpady->Count(); ++i)
        categories += odpady->Get_Item(i)->Get_KategorieOdpaduVyberVycet();
    EXPECT_EQ(categories, "ABC");
    EXPECT_EQ(sekce2->Get_PartnerSeq()->Get_Item(1)->Get_PartnerIndex(), 2u);
    // An empty bilanceSeq still counts as one item, while a missing one counts as zero.
    EXPECT_EQ(odpady->Get_Item(0)->Get_BilanceSeq()->Count(), 1);
    EXPECT_EQ(odpady->Get_Item(1)->Get_BilanceSeq()->Count(), 0);
    // Index 3 is past the last of the three items and throws EListError.
    EXPECT_THROW(odpady->Get_Item(3), EListError);

    // Add goes after every child of the section, Insert(0) before the first.
    odpady->Add()->Set_KategorieOdpaduVyberVycet(QStringLiteral("D"));
    // Add put D after every child of the section. Insert(0) put the new partner before the
    // section's first child, not just before the first partnerSeq, as the names show.
    sekce2->Get_PartnerSeq()->Insert(0)->Set_PartnerIndex(9);
    EXPECT_EQ(ChildNames(sekce2), "partnerSeq odpadSeq partnerSeq odpadSeq partnerSeq odpadSeq odpadSeq");
    EXPECT_EQ(odpady->Count(), 4);
    EXPECT_EQ(odpady->Get_Item(3)->Get_KategorieOdpaduVyberVycet(), "D");
    EXPECT_EQ(sekce2->Get_PartnerSeq()->Get_Item(0)->Get_PartnerIndex(), 9u);

    // The facility catalogue of a new document: Add makes the section, the catalogue and the item.
    auto zar = F_ODP_ZAR_2012_2::NewF_ODP_ZAR();
    // On a new document, Add builds sekce4 and katalogOdpadu before the item.
    zar->Get_Sekce4()->Get_KatalogOdpadu()->Add();
    EXPECT_EQ(zar.Document->DocumentElement()->XML(), "<F_ODP_ZAR><sekce4><katalogOdpadu><odpadSeq/></katalogOdpadu></sekce4></F_ODP_ZAR>");

    // An empty text item: "" in the 2012 units, a conversion failure in the 2022 ones.
    const QString signature = QStringLiteral(
        "<meta-info><xmlSignature><Signature><KeyInfo><KeyName/><KeyName>klíč</KeyName>"
        "</KeyInfo></Signature></xmlSignature></meta-info>");
    // The same signature is bound by the 2012 carrier unit and by the 2022 production unit. An
    // empty KeyName reads as empty text in the first and throws EVariantTypeCastError in the
    // second.
    TXMLDocument carrier;
    carrier.LoadFromXML(QStringLiteral("<F_ODP_DO>%1</F_ODP_DO>").arg(signature));
    auto* names2012 = F_ODP_DO_2012_2::GetF_ODP_DO(carrier)->Get_Meta_info()->Get_XmlSignature()->Get_Signature()
                          ->Get_KeyInfo()->Get_KeyName();
    EXPECT_EQ(names2012->Get_Item(0), "");
    EXPECT_EQ(names2012->Get_Item(1), "klíč");
    TXMLDocument production;
    production.LoadFromXML(QStringLiteral("<F_ODP_PROD>%1</F_ODP_PROD>").arg(signature));
    auto* names2022 = GetF_ODP_PROD(production)->Get_Meta_info()->Get_XmlSignature()->Get_Signature()
                          ->Get_KeyInfo()->Get_KeyName();
    EXPECT_THROW(names2022->Get_Item(0), EVariantTypeCastError);
    EXPECT_EQ(names2022->Get_Item(1), "klíč");
}

// Values the binding hands over as the file writes them, Booleans as the conversion reads
// them, and names that must match exactly.
TEST(BindingsDs2012, ValuesAndNames)
{
    // Celkem is handed back exactly as written, whatever its decimal mark, grouping or non-numeric
    // content.
    for (const char* text : {"12,500", "12.500", "1 250,0", "neuvedeno"}) {
        SCOPED_TRACE(text);
        TXMLDocument doc;
        doc.LoadFromXML(QStringLiteral("<F_ODP_PROD_EL><sekce2><odpadSeq><bilanceSeq><mnozstviOdpadu><celkem>%1</celkem>"
                                       "</mnozstviOdpadu></bilanceSeq></odpadSeq></sekce2></F_ODP_PROD_EL>")
                            .arg(QString::fromUtf8(text)));
        EXPECT_EQ(F_ODP_PROD_EL_2022_1::GetF_ODP_PROD_EL(doc)->Get_Sekce2()->Get_OdpadSeq()->Get_Item(0)->Get_BilanceSeq()
                      ->Get_Item(0)->Get_MnozstviOdpadu()->Get_Celkem(),
                  QString::fromUtf8(text));
    }

    struct Mobile
    {
        const char* Text;
        std::optional<bool> Value;
    };
    // true, TRUE, 1, 0 and false are accepted, while empty text and "ano" throw
    // EVariantTypeCastError.
    const Mobile mobiles[] = {{"true", true}, {"TRUE", true}, {"1", true}, {"0", false}, {"false", false},
                              {"", std::nullopt}, {"ano", std::nullopt}};
    for (const Mobile& m : mobiles) {
        SCOPED_TRACE(m.Text);
        TXMLDocument doc;
        doc.LoadFromXML(QStringLiteral("<F_ODP_ZAR><sekce4><mobilniZarizeni>%1</mobilniZarizeni></sekce4></F_ODP_ZAR>")
                            .arg(QString::fromUtf8(m.Text)));
        F_ODP_ZAR_2012_2::IXMLSekce4Typ* sekce4 = F_ODP_ZAR_2012_2::GetF_ODP_ZAR(doc)->Get_Sekce4();
        if (m.Value)
            EXPECT_EQ(sekce4->Get_MobilniZarizeni(), *m.Value);
        else
            EXPECT_THROW(sekce4->Get_MobilniZarizeni(), EVariantTypeCastError);
    }

    // The code's element is spelt "identifikacniKodZrizeni"; the other spelling is another element.
    TXMLDocument zar;
    // The file uses the other spelling, so the getter finds no element of its own name. It returns
    // empty text and appends its element, leaving two children.
    zar.LoadFromXML(QStringLiteral("<F_ODP_ZAR><sekce4><identifikacniKodZarizeni>CZJ00412</identifikacniKodZarizeni>"
                                   "</sekce4></F_ODP_ZAR>"));
    F_ODP_ZAR_2012_2::IXMLSekce4Typ* sekce4 = F_ODP_ZAR_2012_2::GetF_ODP_ZAR(zar)->Get_Sekce4();
    EXPECT_EQ(sekce4->Get_IdentifikacniKodZrizeni(), "");
    EXPECT_EQ(ChildNames(sekce4), "identifikacniKodZarizeni identifikacniKodZrizeni");

    // Of two elements of one name the first is read and written.
    TXMLDocument twice;
    // With two rok elements, the getter reads the first and the setter overwrites only that one;
    // the second is kept as it was.
    twice.LoadFromXML(QStringLiteral("<F_ODP_PROD><sekce1><rok>2021</rok><rok>2022</rok></sekce1></F_ODP_PROD>"));
    F_ODP_PROD_2022_1::IXMLSekce1Typ* sekce1 = F_ODP_PROD_2022_1::GetF_ODP_PROD(twice)->Get_Sekce1();
    EXPECT_EQ(sekce1->Get_Rok(), 2021u);
    sekce1->Set_Rok(2030);
    EXPECT_EQ(sekce1->XML(), "<sekce1><rok>2030</rok><rok>2022</rok></sekce1>");

    // A signature in the signature namespace is found under the namespace-less "xmlSignature";
    // inside it, a child in another namespace is not the member: reading makes one in the
    // signature's namespace.
    const QString dsig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
    TXMLDocument foreign;
    // Signature carries the signature namespace as its default. SignedInfo resets the namespace to
    // none, so it is not the bound member.
    foreign.LoadFromXML(QStringLiteral("<F_ODP_DO><meta-info><xmlSignature><Signature xmlns=\"%1\" Id=\"podpis\">"
                                       "<SignedInfo xmlns=\"\" Id=\"cizi\"/></Signature></xmlSignature></meta-info></F_ODP_DO>")
                            .arg(dsig));
    F_ODP_DO_2012_2::IXMLSignatureType* signature =
        F_ODP_DO_2012_2::GetF_ODP_DO(foreign)->Get_Meta_info()->Get_XmlSignature()->Get_Signature();
    EXPECT_EQ(signature->Get_Id(), "podpis");
    // Reading SignedInfo therefore creates a second SignedInfo, in the signature namespace, after
    // the foreign one; it is child 1.
    EXPECT_EQ(signature->Get_SignedInfo()->Get_Id(), "");
    EXPECT_EQ(ChildNames(signature), "SignedInfo SignedInfo");
    EXPECT_EQ(signature->ChildNodes().Nodes(1)->NamespaceURI(), dsig);

    // The three landfill groups are separate elements of one class.
    auto skl = F_ODP_SKL_2012_2::NewF_ODP_SKL();
    // soo, sno and sio are separate elements. Setting a value under soo creates only soo, and the
    // other two read as empty.
    auto* groups = skl->Get_Sekce4()->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Viceskupinova();
    groups->Get_Soo()->Get_Je()->Get_Kapacita()->Set_VolnaKapacitaM3(QStringLiteral("320,5"));
    EXPECT_EQ(ChildNames(groups), "soo");
    EXPECT_EQ(groups->Get_Sno()->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaM3(), "");
    EXPECT_EQ(groups->Get_Sio()->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaM3(), "");
    EXPECT_EQ(groups->Get_Soo()->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaM3(), "320,5");
    // All three groups are bound to TXMLSkladkaOznaceniTyp.
    EXPECT_EQ(ClassOf(groups->Get_Sio()), &F_ODP_SKL_2012_2::TXMLSkladkaOznaceniTyp::Class);
}

// Which class a tag gets: the unit's own where a name stands in several units, the shared
// unit's where the form takes a shared type.
TEST(BindingsDs2012, ClassesOfTags)
{
    // Where a form uses a common type, such as the address, the meta-info or the establishment,
    // the common unit's class is bound. Types of the AV form bind to that unit's own classes, and
    // the ZpusobNakladani tables of sections 4 and 5 get different classes.
    auto prod = F_ODP_PROD_2022_1::LoadF_ODP_PROD(Fixture("F_ODP_PROD_2022.xml"));
    EXPECT_EQ(ClassOf(prod->Get_Sekce1()->Get_Ohlasovatel()->Get_Adresa()), &common_2022_1::TXMLAdresaTyp::Class);
    EXPECT_EQ(ClassOf(prod->Get_Meta_info()), &common_2022_1::TXMLMetaInfoTyp::Class);

    auto av = F_ODP_PROD_AV_2022_1::LoadF_ODP_PROD_AV(Fixture("F_ODP_PROD_AV_2022.xml"));
    EXPECT_EQ(ClassOf(av->Get_Sekce1()->Get_OverovatelOstatni()), &F_ODP_PROD_AV_2022_1::TXMLOverovatelOdpOstatniTyp::Class);
    EXPECT_EQ(ClassOf(av->Get_Sekce1()->Get_Provozovna()), &F_ODP_common_2022_12::TXMLProvozovnaOdpProdAvElTyp::Class);
    EXPECT_EQ(ClassOf(av->Get_Sekce4()->Get_ZpusobNakladani()), &F_ODP_PROD_AV_2022_1::TXMLZpusobNakladaniL4TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(av->Get_Sekce5()->Get_ZpusobNakladani()), &F_ODP_PROD_AV_2022_1::TXMLZpusobNakladaniL5TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(av->Get_Sekce5()->Get_ZpusobNakladani()->Get_Celkem()),
              &F_ODP_PROD_AV_2022_1::TXMLZpusobNakladaniRadekTyp::Class);

    // The carrier binds the signature; the landfill keeps it as an element without members.
    auto carrier = F_ODP_DO_2012_2::LoadF_ODP_DO(Fixture("F_ODP_DO_2012.xml"));
    // The carrier unit binds the signature with its own class, and the fixture's nested address
    // reads down to the house number.
    EXPECT_EQ(ClassOf(carrier->Get_Meta_info()->Get_XmlSignature()->Get_Signature()),
              &F_ODP_DO_2012_2::TXMLSignatureType::Class);
    EXPECT_EQ(carrier->Get_Sekce1()->Get_Provozovna()->Get_Umisteni()->Get_NeniVSidle()->Get_AdresaProvozovna()->Get_Adresa()
                  ->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr()->Get_CisloPopisne(),
              "1056");
    TXMLDocument signedLandfill;
    signedLandfill.LoadFromXML(QStringLiteral(
        "<F_ODP_SKL><meta-info><xmlSignature><Signature Id=\"p\"/></xmlSignature></meta-info></F_ODP_SKL>"));
    // The landfill unit's XmlSignature class has no members, so Signature stays as an unbound
    // child.
    IXMLNode* signature = F_ODP_SKL_2012_2::GetF_ODP_SKL(signedLandfill)->Get_Meta_info()->Get_XmlSignature();
    EXPECT_EQ(ClassOf(signature), &F_ODP_SKL_2012_2::TXMLXmlSignatureTyp::Class);
    EXPECT_EQ(ClassOf(signature)->MemberCount, 0);
    EXPECT_EQ(ChildNames(signature), "Signature");

    // A production report of 2015 gives the establishment's ICP as the text of "icp" itself.
    auto old = F_ODP_PROD_2022_1::LoadF_ODP_PROD(Fixture("F_ODP_PROD_2015_icp_text.xml"));
    // The 2015 fixture gives the ICP as the text of icp itself, and Text reads it directly. The
    // same file's year still reads through Get_Rok.
    F_ODP_common_2022_12::IXMLPoleICPTyp* icp = old->Get_Sekce1()->Get_Provozovna()->Get_Icp();
    EXPECT_EQ(icp->Text(), "1006543219");
    EXPECT_EQ(old->Get_Sekce1()->Get_Rok(), 2015u);
}

} // namespace
