// Drawing of prepared sheets with QPainter, shared by the PDF export and anything else
// that paints a sheet (previews, images for checks).
#pragma once

#include <QPageLayout>

class QPainter;
struct TPreparedPage;
class TPreparedReport;

// Draws one sheet; `scale` is device units per millimetre.
void PaintPreparedPage(QPainter& painter, const TPreparedReport& report, const TPreparedPage& page, double scale);
// A sheet's paper: its size in millimetres, in its own orientation, without margins.
QPageLayout PreparedPageLayout(const TPreparedPage& page);
