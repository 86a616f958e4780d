// The 2012 forms on the reader's road: a DS2012 production file read into the working tables,
// the template chosen and bound by the show handler, its variables set when the engine starts
// the document, and the PDF and HTML that come out.
#include "tests/years/2012/report/Obalky2012.h"

#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "tests/support/GoldenPages.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace {

class Reporty2012Cesta : public Ctecka2012Test
{
protected:
    // The file shown by the reader up to the prepared report (nullptr when none came).
    TfrxReport* Zobraz(const QString& pSoubor)
    {
        bool ok = false;
        FCtecka = Priprav(pSoubor, ok);
        EXPECT_TRUE(ok) << Zpravy().join(u'\n').toStdString();
        TfrxReport* report = nullptr;
        FCtecka->p_ShowFileHandler(report);
        if (report)
            report->PrepareReport();
        return report;
    }
    // The PDF and HTML of the report; the HTML's text. With TRALVIN_2012_VYSTUP set, both are
    // kept there for looking at.
    QString Exportuj(TfrxReport& pReport, const QString& pNazev)
    {
        TfrxPDFExport pdf;
        pdf.SetFileName(Zapis(pNazev + QStringLiteral(".pdf"), QByteArray()));
        EXPECT_TRUE(pReport.Export(pdf)) << pdf.ErrorMessage().toStdString();
        TfrxHTMLExport html;
        html.SetFileName(Zapis(pNazev + QStringLiteral(".html"), QByteArray()));
        EXPECT_TRUE(pReport.Export(html)) << html.ErrorMessage().toStdString();
        const QString vystup = qEnvironmentVariable("TRALVIN_2012_VYSTUP");
        if (!vystup.isEmpty())
            for (const QString& soubor : {pdf.FileName(), html.FileName()})
                QFile::copy(soubor, vystup + QStringLiteral("/cesta_") + QFileInfo(soubor).fileName());
        QFile soubor(html.FileName());
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return QString::fromUtf8(soubor.readAll());
    }

    std::unique_ptr<TCteckaHlaseni2012> FCtecka;
};

QString Promenna(const TfrxReport& pReport, const char* pNazev)
{
    QString hodnota = pReport.Variables().Get(QLatin1String(pNazev));
    if (hodnota.size() >= 2 && hodnota.startsWith(QLatin1Char('\'')))
        hodnota = hodnota.mid(1, hodnota.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return hodnota;
}

TEST_F(Reporty2012Cesta, ProductionFileFillsItsForm)
{
    TfrxReport* report = Zobraz(Fixture2012(QStringLiteral("prod_2013.xml")));
    ASSERT_NE(report, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(report->Name(), QStringLiteral("repOdpProd"));

    // The establishment reports, its seat is the originator; the first sludge table and the
    // groups of the landfill sheet.
    for (const auto& [nazev, hodnota] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Rok", "2013"}, {"proCislo", "1006543219"}, {"proNazev", "Čistírna Lhota"}, {"proVyplnil", "Marie Nová"},
             {"puvIc", "25478963"}, {"puvNazev", "Technické služby a.s."}, {"puvDatum", "10.02.2014"},
             {"kalVisible", "1"}, {"kalSusina", "21,5"}, {"kalpH", "7,2"}, {"kalEnterMin", "10"}, {"kalEnterMax", ""},
             {"kalSalmNeg", "3"}, {"skaVisible", "1"}, {"skaFinRez", "2 500 000,75"}})
        EXPECT_EQ(Promenna(*report, nazev), QString::fromUtf8(hodnota)) << nazev;
    EXPECT_TRUE(report->UndeclaredVariables().isEmpty()) << report->UndeclaredVariables().join(u' ').toStdString();

    QStringList strany;
    QString vse;
    for (int i = 0; i < report->PreparedPages().Count(); ++i) {
        if (!strany.contains(report->PreparedPages().pages[size_t(i)].name))
            strany << report->PreparedPages().pages[size_t(i)].name;
        vse += report->PreparedPages().Texts(i).join(u'\n') + u'\n';
    }
    EXPECT_EQ(strany, QStringList({QStringLiteral("Page1"), QStringLiteral("Page2"), QStringLiteral("Page3"),
                                   QStringLiteral("Page4")}));
    for (const char* text : {"Čistírna Lhota", "Technické služby a.s.", "170101", "Beton", "12,500000"})
        EXPECT_TRUE(vse.contains(QString::fromUtf8(text))) << text;

    const QString html = Exportuj(*report, QStringLiteral("prod_2013"));
    EXPECT_TRUE(html.contains(QStringLiteral("Čistírna Lhota")));
    EXPECT_TRUE(html.contains(QStringLiteral("Technické služby a.s.")));
}

TEST_F(Reporty2012Cesta, LandfillExampleOfSeveralGroups)
{
    TfrxReport* report = Zobraz(QStringLiteral(TRALVIN_TEST_FIXTURES "/../../examples/F_ODP_SKL_2013.xml"));
    ASSERT_NE(report, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(report->Name(), QStringLiteral("repOdpSka"));
    for (const auto& [nazev, hodnota] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Rok", "2013"}, {"skaKod", "S3"}, {"skaIdent", "CZB00123"}, {"skaRokZahaj", "1998"},
             {"skaRokUkonc", "2035"}, {"skaMistNazev", "Černovice – Pod Kopcem"}, {"skaPlynOdcerp", "ano"},
             {"skaProbihaRek", "ANO (předpokládaný termín ukončení rekultivace je 30.06.2016)"}, {"skaVice", " ANO "},
             {"skaOzn", ""}, {"skaOzn1", "S-IO"}, {"skaKapProj1", "450 000"}, {"skaKapVoln1", "128 350,5"},
             {"skaKapPlan2", "1 500 000"}, {"skaKapVolnO", "7 500"}, {"skaFinRez", "48 250 000"}})
        EXPECT_EQ(Promenna(*report, nazev), QString::fromUtf8(hodnota)) << nazev;
    EXPECT_TRUE(report->UndeclaredVariables().isEmpty()) << report->UndeclaredVariables().join(u' ').toStdString();
    const QString html = Exportuj(*report, QStringLiteral("skl_2013"));
    EXPECT_TRUE(html.contains(QStringLiteral("128 350,5")));
    EXPECT_TRUE(html.contains(QStringLiteral("Příloha č. 23 k vyhlášce č. 383/2001 Sb.")));
}

// Every 2012-era form of the fixtures, the bundled example and the sample envelopes (the
// storage form comes only in an envelope), against its golden pages.
TEST_F(Reporty2012Cesta, GoldenPagesOfEveryForm)
{
    QStringList soubory;
    for (const char* soubor : {"F_ODP_DO_2012.xml", "F_ODP_PROD_EL.xml", "F_ODP_SKL_2012_S_OO.xml",
                               "F_ODP_SKL_2012_skupiny.xml", "F_ODP_ZAR_2012.xml", "F_ODP_ZAR_2012_bez_odpadu.xml",
                               "reader/av_2012.xml", "reader/prod_2012_prazdne.xml", "reader/prod_2013.xml",
                               "reader/prod_2014.xml", "reader/prod_2015.xml", "../../../examples/F_ODP_SKL_2013.xml"})
        soubory << QStringLiteral(TRALVIN_TEST_FIXTURES "/2012/") + QLatin1String(soubor);
    // With TRALVIN_2012_VYSTUP set, the envelopes are kept there for looking at.
    const QString vystup = qEnvironmentVariable("TRALVIN_2012_VYSTUP");
    for (const TUkazkaObalky& u : UkazkoveObalky()) {
        soubory << Zapis(u.Nazev, u.Obsah);
        if (!vystup.isEmpty())
            QFile::copy(soubory.back(), vystup + u'/' + u.Nazev);
    }
    for (const QString& soubor : soubory) {
        SCOPED_TRACE(soubor.toStdString());
        TfrxReport* report = Zobraz(soubor);
        ASSERT_NE(report, nullptr) << Zpravy().join(u'\n').toStdString();
        CheckGoldenPages(QStringLiteral("2012/") + QFileInfo(soubor).fileName() + QStringLiteral(".txt"),
                         report->PreparedPages());
    }
}

// The waste list of a production file: its column heads also on a report without wastes, and
// quantities that are no numbers as the file writes them.
TEST_F(Reporty2012Cesta, WasteListPrintsItsHeadsAndQuantitiesAsWritten)
{
    for (const auto& [soubor, texty] : std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
             {"prod_2012_prazdne.xml", {"Katalogové číslo odpadu", "Partner (IČO, název, adresa, IČZÚJ)"}},
             {"prod_2014_text.xml", {"Katalogové číslo odpadu", "cca 12 t", "neuvedeno", "1,500000"}}}) {
        TfrxReport* report = Zobraz(Fixture2012(QString::fromLatin1(soubor)));
        ASSERT_NE(report, nullptr) << soubor;
        QString list2;
        for (int i = 0; i < report->PreparedPages().Count(); ++i)
            if (report->PreparedPages().pages[size_t(i)].name == QStringLiteral("Page2"))
                list2 += report->PreparedPages().Texts(i).join(u'\n') + u'\n';
        for (const char* text : texty)
            EXPECT_TRUE(list2.contains(QString::fromUtf8(text))) << soubor << ": " << text << "\n" << list2.toStdString();
    }
}

} // namespace
