// The test year: a report built in code (one page, one text with the file's name element)
// and a report-data class that fills it.
#include "tests/support/TestovaciRocnik.h"

#include "core/hlaseni/uHlaseni.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace {

class THlaseniTest : public THlaseni
{
public:
    using THlaseni::THlaseni;
    void p_VyplnReport(TfrxReport* pReport) override
    {
        p_VymazPromenneReportu(pReport);
        pReport->Variables().Set(QStringLiteral("nazev"),
                                 p_VratHodnotuProReport(FXmlObjekt, QStringLiteral("nazev"), true));
    }
    QString Ico() { return p_VratHodnotuProReport(FXmlObjekt, QStringLiteral("ico"), false); }
    QString Rok() { return p_VratHodnotuProReport(FXmlObjekt, QStringLiteral("rok"), false); }
};

} // namespace

TdmReportyTest::TdmReportyTest()
    : repProd(std::make_unique<TfrxReport>(QStringLiteral("repProd")))
{
    repProd->Variables().AddVariable(QStringLiteral("Hlaseni"), QStringLiteral("nazev"), QStringLiteral("''"));
    auto* page = repProd->Add(std::make_unique<TfrxReportPage>());
    page->SetName(QStringLiteral("Page1"));
    auto* band = page->Add(std::make_unique<TfrxBand>(TfrxBandKind::ReportTitle));
    band->height = 20;
    auto* memo = band->Add(std::make_unique<TfrxMemoView>());
    memo->SetName(QStringLiteral("memNazev"));
    memo->SetBounds(0, 0, 180, 10);
    memo->SetText(QStringLiteral("Hlášení: [nazev]"));
}

TdmReportyTest::~TdmReportyTest() = default;

std::shared_ptr<TNastaveniRoku> TestovaciNastaveni(const QString& pNelzeZobrazitText, bool pExportJmeno)
{
    auto nastaveni = std::make_shared<TNastaveniRoku>();
    nastaveni->Verze = DS2021;
    nastaveni->NeznamyFormularText = QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS TEST!");
    nastaveni->NelzeZobrazitText = pNelzeZobrazitText;
    nastaveni->VytvorReporty = [] { return std::make_unique<TdmReportyTest>(); };
    TFormularRoku prod;
    prod.VytvorHlaseni = [](const QString& pXml, TdmReporty&) { return std::make_unique<THlaseniTest>(pXml); };
    prod.Report = [](TdmReporty& pReporty) { return static_cast<TdmReportyTest&>(pReporty).repProd.get(); };
    nastaveni->Formulare[F_ODP_PROD] = prod;
    if (pExportJmeno) {
        nastaveni->ExportOhlasovatelIc = [](THlaseni& h) { return static_cast<THlaseniTest&>(h).Ico(); };
        nastaveni->ExportRok = [](THlaseni& h) { return static_cast<THlaseniTest&>(h).Rok(); };
    }
    return nastaveni;
}

TestovaciCteckaScope::TestovaciCteckaScope(TCteckaSlot pSlot, std::shared_ptr<TNastaveniRoku> pNastaveni)
    : FSlot(pSlot)
{
    auto nastaveni = std::shared_ptr<const TNastaveniRoku>(std::move(pNastaveni));
    FPrevious = RegisterCtecka(pSlot, [nastaveni](const QString& pSource, const QString& pVysledny, TDSFormat pFormat,
                                                  bool) -> std::unique_ptr<TCteckaHlaseni> {
        return std::make_unique<TCteckaHlaseniRoku>(nastaveni, pSource, pVysledny, pFormat);
    });
}

TestovaciCteckaScope::~TestovaciCteckaScope()
{
    RegisterCtecka(FSlot, FPrevious);
}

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
