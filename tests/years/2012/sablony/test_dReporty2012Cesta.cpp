// The 2012 forms on the reader's road: a DS2012 production file read into the working tables,
// the template chosen and bound by the show handler, its variables set when the engine starts
// the document, and the PDF and HTML that come out.
#include "tests/years/2012/report/Obalky2012.h"

#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QStringList>

namespace {

class Reporty2012Cesta : public Ctecka2012Test
{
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
    bool ok = false;
    auto c = Priprav(Fixture2012(QStringLiteral("prod_2013.xml")), ok);
    ASSERT_TRUE(ok) << Zpravy().join(u'\n').toStdString();
    TfrxReport* report = nullptr;
    c->p_ShowFileHandler(report);
    ASSERT_NE(report, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(report->Name(), QStringLiteral("repOdpProd"));
    report->PrepareReport();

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

    TfrxPDFExport pdf;
    pdf.SetFileName(Zapis(QStringLiteral("prod_2013.pdf"), QByteArray()));
    ASSERT_TRUE(report->Export(pdf)) << pdf.ErrorMessage().toStdString();
    TfrxHTMLExport html;
    html.SetFileName(Zapis(QStringLiteral("prod_2013.html"), QByteArray()));
    ASSERT_TRUE(report->Export(html)) << html.ErrorMessage().toStdString();
    QFile soubor(html.FileName());
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(soubor.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Čistírna Lhota")));
    EXPECT_TRUE(text.contains(QStringLiteral("Technické služby a.s.")));
    if (!qEnvironmentVariableIsEmpty("TRALVIN_2012_VYSTUP")) {
        QFile::copy(pdf.FileName(), qEnvironmentVariable("TRALVIN_2012_VYSTUP") + QStringLiteral("/cesta_prod_2013.pdf"));
        QFile::copy(html.FileName(), qEnvironmentVariable("TRALVIN_2012_VYSTUP") + QStringLiteral("/cesta_prod_2013.html"));
    }
}

} // namespace
