// What the program's small windows share: the maker's link colour, labels that act as
// links, and sizing a window to what its layout needs. The windows are laid out by Qt
// layouts in the application's font, so their texts are never cut, whatever font and
// size the desktop uses; the classic pixel size of each window is only its smallest size.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QLabel;
class QObject;
class QWidget;

// The colour of the maker's links (the text of a clickable label).
QColor LinkColour();
// Makes a label look and feel like a link: the link colour, a pointing hand and a hint.
// Its clicks are left to pClickFilter, which is installed as the label's event filter.
void MakeLinkLabel(QLabel* pLabel, const QString& pHint, QObject* pClickFilter);
// A piece of rich text that shows pText as a link to pHref in the link colour.
QString LinkHtml(const QString& pText, const QString& pHref);
// A control that keeps its place in the layout while it is hidden, so the controls around
// it do not move when it hides or shows.
void KeepPlaceWhenHidden(QWidget* pWidget);
// Fixes the window's size at what its layout needs, and never smaller than pSmallest.
// Returns the size.
QSize FitWindow(QWidget* pWindow, QSize pSmallest);
