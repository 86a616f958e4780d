// The data grid's rules that need no window: the ORDER BY rewrite of a sorted query, the
// Czech collation of the two code columns, the width rules (stretching, the column pair,
// filling the last column), the shortened sort title, the date search's text form and the
// debug window's string expressions. TADBGrid applies them; tests check them as tables.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QFontMetrics;

namespace GridRules {

// Sort directions of a title click: ascending, descending, the other one than now.
enum TSortOrder : unsigned char { soAscending = 0, soDescending = 1, soToggle = 2 };

// Appends " COLLATE PXW_CSY" to the two code columns (also table-qualified).
void FixSortCollate(QString& pFieldName);

// The name a column is sorted by: its origin when there is one, else the field name of a
// data field (a calculated field has none); without double quotes, upper-cased.
QString SortNameOf(const QString& pOrigin, const QString& pFieldName, bool pDataField);

// The query as one line, as the rewrite and the title compare it: without double quotes,
// every CR LF and then every double blank as one blank (in a single pass), trimmed.
QString OneLineQuery(const QStringList& pLines);

// Rewrites the ORDER BY clause of pLines for a sort by pSortName (already fixed for its
// collation) in the direction pOrder; pSortAZ tells whether the result is ascending.
// Keeps at most two earlier keys behind the new one; a UNION is sorted by position.
void RewriteOrderBy(QStringList& pLines, QString pSortName, int pOrder, bool& pSortAZ);

// Narrowest width of a shown column.
constexpr int kMinColumnWidth = 22;

// Stretches the shown columns (width not negative) to the client width; a shown, visible
// column narrower than the minimum is widened first. pIndicator: the indicator column
// takes its place.
void StretchWidths(QVector<int>& pWidths, const QVector<bool>& pVisible, int pClientWidth, bool pIndicator);
// Gives the last visible column what is left of the client width (when at least 1).
void FillLastWidth(QVector<int>& pWidths, const QVector<bool>& pVisible, int pClientWidth, bool pIndicator);
// Balances a drag of column pColumn (width pOldWidth before it, moved by pDistance)
// against its visible neighbour; the last visible column gets its width back. The last
// column is filled afterwards.
void ResizeColumnPair(QVector<int>& pWidths, const QVector<bool>& pVisible, int pColumn, int pOldWidth,
                      int pDistance, int pClientWidth, bool pIndicator);

// The sort column's caption cut to fit beside the arrow: characters removed from the end
// until it fits into pCellWidth - pArrowWidth - 2 (less the width of "." when right-aligned),
// then "." (right-aligned) or "..." appended to a cut caption.
QString ShortenTitle(const QString& pCaption, int pCellWidth, int pArrowWidth, bool pRightAligned,
                     const QFontMetrics& pMetrics);

// The text form the date search compares: lower-cased, one leading "0" dropped, every ".0"
// and ":0" without the zero.
QString NormalizeDateText(const QString& pText);

// The layout key of a grid: the form's (or frame's) name, "_", the grid's name and, when
// given, "_" and the additional name.
QString LayoutKey(const QString& pFormName, const QString& pGridName, const QString& pAddName);

// Lines as a source-code string expression and back (the debug window's clipboard forms).
QString ToStringExpression(const QStringList& pLines);
QStringList FromStringExpression(const QString& pText);

} // namespace GridRules
