// The test year: a one-page template with the file's name element, and a report-data
// class that fills it.
#include "tests/support/TestovaciRocnik.h"

#include "core/hlaseni/uHlaseni.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataModule.h"
#include "platform/xml/XmlNode.h"

namespace {

// A form class for the test year: its fill step sets a single report variable, "nazev", from the
// file, and Ico and Rok read the file's "ico" and "rok" for the export callbacks below.
class THlaseniTest : public THlaseni
{
public:
    using THlaseni::THlaseni;
    void p_VyplnReport(TfrxReport* pReport) override
    {
        // The report's variables are cleared first, so after filling, "nazev" is the only variable
        // this class has set.
        p_VymazPromenneReportu(pReport);
        pReport->Variables().Set(QStringLiteral("nazev"),
                                 p_VratHodnotuProReport(FXmlObjekt, QStringLiteral("nazev"), true));
    }
    QString Ico() { return p_VratHodnotuProReport(FXmlObjekt, QStringLiteral("ico"), false); }
    QString Rok() { return p_VratHodnotuProReport(FXmlObjekt, QStringLiteral("rok"), false); }
};

} // namespace

// The settings know one form, F_ODP_PROD, shown with the report "repProd" of the module that
// VytvorReporty loads from the road fixtures.
std::shared_ptr<TNastaveniRoku> TestovaciNastaveni(const QString& pNelzeZobrazitText, bool pExportJmeno)
{
    auto nastaveni = std::make_shared<TNastaveniRoku>();
    nastaveni->Verze = DS2021;
    nastaveni->NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS TEST!");
    nastaveni->NelzeZobrazitText = pNelzeZobrazitText;
    // Each call loads a new module, so every shown file gets its own templates and datasets.
    nastaveni->VytvorReporty = [] {
        auto module = std::make_unique<TReportDataModule>(QStringLiteral("TdmReportyTest"),
                                                          QStringLiteral(TRALVIN_TEST_FIXTURES "/road"));
        module->Load();
        return module;
    };
    TFormularRoku prod;
    // The module argument is not used; the form object is built from the XML alone.
    prod.VytvorHlaseni = [](const QString& pXml, TReportDataModule&) { return std::make_unique<THlaseniTest>(pXml); };
    prod.Report = QStringLiteral("repProd");
    nastaveni->Formulare[F_ODP_PROD] = prod;
    // Without pExportJmeno the two export callbacks are left as the settings' defaults.
    if (pExportJmeno) {
        // The cast holds when the reader passes in the object made by this settings'
        // VytvorHlaseni, which creates only THlaseniTest.
        nastaveni->ExportOhlasovatelIc = [](THlaseni& h) { return static_cast<THlaseniTest&>(h).Ico(); };
        nastaveni->ExportRok = [](THlaseni& h) { return static_cast<THlaseniTest&>(h).Rok(); };
    }
    return nastaveni;
}

// Every reader the factory creates for the slot shares one const copy of the settings; the factory
// registered before is kept so that it can be restored.
TestovaciCteckaScope::TestovaciCteckaScope(TCteckaSlot pSlot, std::shared_ptr<TNastaveniRoku> pNastaveni)
    : FSlot(pSlot)
{
    auto nastaveni = std::shared_ptr<const TNastaveniRoku>(std::move(pNastaveni));
    FPrevious = RegisterCtecka(pSlot, [nastaveni](const QString& pSource, const QString& pVysledny, TDSFormat pFormat,
                                                  bool) -> std::unique_ptr<TCteckaHlaseni> {
        return std::make_unique<TCteckaHlaseniRoku>(nastaveni, pSource, pVysledny, pFormat);
    });
}

// Restoring the earlier factory lets scopes on the same slot nest, provided they end in reverse
// order.
TestovaciCteckaScope::~TestovaciCteckaScope()
{
    RegisterCtecka(FSlot, FPrevious);
}

// A null pIco or pRok leaves its element out, while an empty but non-null string writes an empty
// element; texts are HTML-escaped (for example "A&B" becomes "A&amp;B"), but root and version go
// in as given.
QByteArray TestovaciHlaseniXml(const char* pRoot, const char* pVersion, const QString& pNazev, const QString& pIco,
                               const QString& pRok)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"%2\" revision=\"1\">"
                                 "<meta-info/><nazev>%3</nazev>")
                      .arg(QString::fromUtf8(pRoot), QString::fromUtf8(pVersion), pNazev.toHtmlEscaped());
    if (!pIco.isNull())
        xml += QStringLiteral("<ico>%1</ico>").arg(pIco.toHtmlEscaped());
    if (!pRok.isNull())
        xml += QStringLiteral("<rok>%1</rok>").arg(pRok.toHtmlEscaped());
    xml += QStringLiteral("</%1>").arg(QString::fromUtf8(pRoot));
    return xml.toUtf8();
}
