#include "platform/report/PdfExport.h"

#include "platform/report/PaintPrepared.h"
#include "platform/report/PreparedReport.h"
#include "platform/system/WholeFile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr int kResolution = 1200;   // device units per inch
}

bool TfrxPDFExport::Export(const TPreparedReport& report)
{
    SetErrorMessage(QString());
    if (FileName().isEmpty()) {
        SetErrorMessage(QStringLiteral("Není zadán název souboru PDF."));
        return false;
    }
    // The painter reports no write error: the PDF is made in memory and written whole or
    // not at all, so a full disk is an error with its reason and never a cut file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(kResolution);
    writer.setCreator(Creator());
    writer.setTitle(DocumentTitle(report));
    if (!report.pages.empty())
        writer.setPageLayout(PreparedPageLayout(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        SetErrorMessage(QStringLiteral("Soubor %1 nelze zapsat.").arg(FileName()));
        return false;
    }
    const double scale = kResolution / 25.4;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(PreparedPageLayout(report.pages[i]));
            writer.newPage();
        }
        PaintPreparedPage(painter, report, report.pages[i], scale);
    }
    if (!painter.end()) {
        SetErrorMessage(QStringLiteral("Soubor %1 se nepodařilo dokončit.").arg(FileName()));
        return false;
    }
    QString error;
    if (!WriteWholeFile(FileName(), pdf.data(), &error)) {
        SetErrorMessage(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(FileName(), error));
        return false;
    }
    return true;
}
