// Shared look of the small windows (see WindowLayout.h).
#include "core/ui/WindowLayout.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

QColor LinkColour()
{
    return QColor(0, 169, 218);
}

void MakeLinkLabel(QLabel* pLabel, const QString& pHint, QObject* pClickFilter)
{
    pLabel->setCursor(Qt::PointingHandCursor);
    QPalette palette = pLabel->palette();
    palette.setColor(QPalette::WindowText, LinkColour());
    pLabel->setPalette(palette);
    pLabel->setToolTip(pHint);
    pLabel->installEventFilter(pClickFilter);
}

QString LinkHtml(const QString& pText, const QString& pHref)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: none;\">%3</a>")
        .arg(pHref.toHtmlEscaped(), LinkColour().name(), pText.toHtmlEscaped());
}

void KeepPlaceWhenHidden(QWidget* pWidget)
{
    QSizePolicy policy = pWidget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    pWidget->setSizePolicy(policy);
}

QSize FitWindow(QWidget* pWindow, QSize pSmallest)
{
    pWindow->ensurePolished();
    // A changed text or font only marks the layouts for a later pass; measure every
    // control and layout afresh now.
    QList<QWidget*> widgets{pWindow};
    widgets += pWindow->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->updateGeometry();
    const QList<QLayout*> layouts = pWindow->findChildren<QLayout*>();
    for (QLayout* layout : layouts)
        layout->invalidate();
    const QSize size = pWindow->sizeHint().expandedTo(pWindow->minimumSizeHint()).expandedTo(pSmallest);
    pWindow->setFixedSize(size);
    // Outer layouts first, so that each inner one is laid out in its final room.
    for (QWidget* widget : widgets)
        if (QLayout* layout = widget->layout())
            layout->activate();
    return size;
}
