#include "platform/report/PdfExport.h"

#include "platform/report/PaintPrepared.h"
#include "platform/report/PreparedReport.h"

#include <QCoreApplication>
#include <QFile>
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
    QFile probe(FileName());
    if (!probe.open(QIODevice::WriteOnly)) {
        SetErrorMessage(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(FileName(), probe.errorString()));
        return false;
    }
    probe.close();

    QPdfWriter writer(FileName());
    writer.setResolution(kResolution);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(report.title);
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
    return true;
}
