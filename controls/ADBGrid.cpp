/*
 * Extends a data grid over a Firebird dataset. It sorts by rewriting the select's ORDER BY and
 * reopening, and finds on a chosen column through a dialog or type-ahead shown in the column
 * title. It also stretches and pair-resizes columns and paints cells with alternate rows and
 * selection marks. FSortIndex, FDrawArrow and the saved title link SortByQuery to
 * DecorateSortTitle and PaintTitle. FFindField, FColNum, FFindTitle and FHotText are shared by
 * title clicks, DoFind, DoHotFind and the focus handlers. A per-user column layout is read from
 * VUL$PARAMS at the first showing and written back by the destructor.
 */
#include "controls/ADBGrid.h"

#include "controls/fColumnManager.h"
#include "controls/fDebugWnd.h"
#include "platform/dataset/DataSource.h"
#include "platform/firebird/FIBDataSet.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

using namespace MessageBoxFlags;

// Alternate row colour taken at show and focus-in by grids that did not get their own; clNone
// paints no alternate rows.
TColor gDefaultAlternateColor = clNone;
// User and program code that key stored layouts. When either one is empty, layouts and the column
// manager are off.
QString gGridUser;
QString gGridProgCode;

namespace {

// When empty, dialogs run modally through exec().
TGridDialogRunner g_dialogRunner;

const QString kCaptionWarning = QStringLiteral("Upozornění");

bool IsIntegerType(TFieldType pType)
{
    return pType == ftSmallint || pType == ftInteger || pType == ftWord || pType == ftLargeint;
}

bool IsDateType(TFieldType pType)
{
    return pType == ftDate || pType == ftDateTime;
}

bool IsTextType(TFieldType pType)
{
    return pType == ftString || pType == ftWideString || pType == ftMemo;
}

const char* AlignmentName(TAlignment pAlignment)
{
    return pAlignment == taRightJustify ? "right" : pAlignment == taCenter ? "center" : "left";
}

TAlignment AlignmentOf(const QString& pName)
{
    return pName == QLatin1String("right") ? taRightJustify : pName == QLatin1String("center") ? taCenter : taLeftJustify;
}

// Formats one select parameter for the Ctrl+Shift+Alt+P listing: numbers as numbers, dates with
// date and time, bytes as hex, and the rest as text.
QString ParamText(const TFIBParam& pParam)
{
    switch (pParam.ValueKind()) {
    case TFIBParam::Null: return QStringLiteral("<null>");
    case TFIBParam::Int64:
    case TFIBParam::Boolean: return QString::number(pParam.IntValue());
    case TFIBParam::Double:
    case TFIBParam::Currency: return QString::number(pParam.DoubleValue());
    case TFIBParam::Date:
    case TFIBParam::Time:
    case TFIBParam::Timestamp: return pParam.DateTimeValue().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case TFIBParam::Bytes: return QString::fromLatin1(pParam.BytesValue().toHex());
    default: return pParam.TextValue();
    }
}

// Scoped cursor of a long database operation.
struct TWaitCursor
{
    // The cursor returns when the scope ends, on the exception path of SortByQuery too.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TGridDialogRunner SetGridDialogRunner(TGridDialogRunner pRunner)
{
    // Returns the previous runner so the caller can put it back.
    std::swap(g_dialogRunner, pRunner);
    return pRunner;
}

int RunGridDialog(QDialog& pDialog)
{
    return g_dialogRunner ? g_dialogRunner(pDialog) : pDialog.exec();
}

QString ColumnsToText(const QList<TGridColumn>& pColumns)
{
    // Stores the layout as a compact JSON object {"columns":[…]}. Alignments are stored as words
    // and the colour as an integer.
    QJsonArray list;
    for (const TGridColumn& c : pColumns) {
        list.append(QJsonObject{{QStringLiteral("field"), c.FieldName},
                                {QStringLiteral("caption"), c.Caption},
                                {QStringLiteral("width"), c.Width},
                                {QStringLiteral("alignment"), QLatin1String(AlignmentName(c.Alignment))},
                                {QStringLiteral("titleAlignment"), QLatin1String(AlignmentName(c.TitleAlignment))},
                                {QStringLiteral("visible"), c.Visible},
                                {QStringLiteral("readOnly"), c.ReadOnly},
                                {QStringLiteral("color"), qint64(c.Color)}});
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("columns"), list}}).toJson(QJsonDocument::Compact));
}

bool ColumnsFromText(const QString& pText, QList<TGridColumn>& pColumns)
{
    QJsonParseError error{};
    // A text that is not an object with a "columns" array fails and leaves pColumns untouched.
    const QJsonDocument doc = QJsonDocument::fromJson(pText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value(QStringLiteral("columns")).isArray())
        return false;
    QList<TGridColumn> columns;
    for (const QJsonValue& v : doc.object().value(QStringLiteral("columns")).toArray()) {
        const QJsonObject o = v.toObject();
        TGridColumn c;
        c.FieldName = o.value(QStringLiteral("field")).toString();
        c.Caption = o.value(QStringLiteral("caption")).toString();
        // Missing keys take defaults: width 64, visible, not read-only and clWindow. An unknown
        // alignment word is read as left. An empty array is accepted and gives no columns.
        c.Width = o.value(QStringLiteral("width")).toInt(64);
        c.Alignment = AlignmentOf(o.value(QStringLiteral("alignment")).toString());
        c.TitleAlignment = AlignmentOf(o.value(QStringLiteral("titleAlignment")).toString());
        c.Visible = o.value(QStringLiteral("visible")).toBool(true);
        c.ReadOnly = o.value(QStringLiteral("readOnly")).toBool(false);
        c.Color = TColor(o.value(QStringLiteral("color")).toInteger(clWindow));
        columns.append(c);
    }
    pColumns = columns;
    return true;
}

// FColMaxWidths holds the widest painted text of each column, starting at 1. PaintCell fills it
// and Autosize reads it, for columns below 999.
TADBGrid::TADBGrid(QWidget* pParent) : TAVulDbGrid(pParent), FColMaxWidths(1000, 1)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    horizontalHeader()->setSectionsMovable(false);
    fvPrevRecNo = -1;
    fvClickOnSelection = false;
}

TADBGrid::~TADBGrid()
{
    try {
        LoadOrSaveColumnParams(true);
    } catch (...) {
        // a destructor never throws; the layout is a convenience
    }
}

TFIBDataSet* TADBGrid::FIBDataSet() const
{
    return qobject_cast<TFIBDataSet*>(DataSet());
}

// Gives "RELATION.FIELD" from the dataset's origin of the field. It is empty without a Firebird
// dataset or field, or when either part of the origin is unknown.
QString TADBGrid::FieldOriginOf(const TField* pField) const
{
    TFIBDataSet* ds = FIBDataSet();
    if (!ds || !pField)
        return QString();
    const TFIBDataSet::TFieldOrigin origin = ds->FieldOrigin(pField->Index());
    if (origin.Relation.isEmpty() || origin.Field.isEmpty())
        return QString();
    return origin.Relation + QLatin1Char('.') + origin.Field;
}

void TADBGrid::DataChanged()
{
    TAVulDbGrid::DataChanged();
    // The query may have changed with the data, so the sort title is checked again.
    DecorateSortTitle();
}

// --- settings -----------------------------------------------------------------------------

void TADBGrid::SetColumnsResize(bool pValue)
{
    if (pValue == FColumnsResize)
        return;
    FColumnsResize = pValue;
    // Turning stretching on stretches at once, unless the layout is locked or there are no
    // columns.
    if (pValue && !LayoutLocked() && !Columns().isEmpty())
        StretchColumns();
}

void TADBGrid::ApplyBackground(TColor pColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ColorToQColor(pColor, QApplication::palette()));
    setPalette(p);
}

void TADBGrid::SetColorFocus(bool pValue)
{
    if (pValue == FColorFocus)
        return;
    FColorFocus = pValue;
    // With focus colouring on, the grid starts in the inactive colour. focusInEvent and
    // focusOutEvent switch between the two colours.
    ApplyBackground(pValue ? ColorInactive : ColorActive);
}

void TADBGrid::SetAlternateRowColor(TColor pColor)
{
    // An explicit colour stops show and focus-in from replacing it with gDefaultAlternateColor.
    FAlternateRowColor = pColor;
    FUseDefaultAlternateColor = false;
}

// --- widths ------------------------------------------------------------------------------

QVector<int> TADBGrid::ShownWidths(QVector<bool>& pVisible) const
{
    QVector<int> widths;
    pVisible.clear();
    for (const TGridColumn& c : Columns()) {
        // Hidden columns get -1 so the GridRules helpers skip them and ApplyWidths leaves them
        // alone. For example, {80, hidden, 120} gives widths {80, -1, 120} and visible {true,
        // false, true}.
        widths.append(c.Visible ? c.Width : -1);
        pVisible.append(c.Visible);
    }
    return widths;
}

void TADBGrid::ApplyWidths(const QVector<int>& pWidths)
{
    for (int k = 0; k < pWidths.size(); ++k)
        if (pWidths[k] >= 0)
            SetColumnWidth(k, pWidths[k]);
}

void TADBGrid::StretchColumns()
{
    // Apart from the layout lock, title alignment follows the cell alignment even when stretching
    // itself is off.
    if (LayoutLocked())
        return;
    if (AutoAlignTitle)
        for (TGridColumn& c : Columns())
            c.TitleAlignment = c.Alignment;
    // A false FDoStretchColumns means widths are being set elsewhere (a sort, a pair resize or
    // this method), so no stretch starts inside another.
    if (!FColumnsResize || Columns().isEmpty() || !FDoStretchColumns)
        return;
    FDoStretchColumns = false;
    QVector<bool> visible;
    QVector<int> widths = ShownWidths(visible);
    GridRules::StretchWidths(widths, visible, ClientWidth(), false);
    ApplyWidths(widths);
    // The shortened sort title depends on the column width, so it is recomputed after the widths
    // change.
    FDoStretchColumns = true;
    DecorateSortTitle();
}

void TADBGrid::FillLastColumn()
{
    QVector<bool> visible;
    QVector<int> widths = ShownWidths(visible);
    // Gives the last visible column what remains of the client width, leaving the other widths as
    // they are.
    GridRules::FillLastWidth(widths, visible, ClientWidth(), false);
    ApplyWidths(widths);
}

void TADBGrid::ResizeColumnPair(int pColumn, int pOldWidth, int pDistance)
{
    // pDistance is the mouse travel in pixels since the press; the pair is resized only while
    // width changing is allowed.
    if (!ColumnsWidthChanging)
        return;
    FDoStretchColumns = false;
    QVector<bool> visible;
    QVector<int> widths = ShownWidths(visible);
    GridRules::ResizeColumnPair(widths, visible, pColumn, pOldWidth, pDistance, ClientWidth(), false);
    ApplyWidths(widths);
    FDoStretchColumns = true;
}

void TADBGrid::resizeEvent(QResizeEvent* pEvent)
{
    TAVulDbGrid::resizeEvent(pEvent);
    if (FDoStretchColumns)
        StretchColumns();
}

void TADBGrid::GridMouseDown(Qt::MouseButton pButton, const QPoint& pPoint, bool pDoubleClick)
{
    TAVulDbGrid::GridMouseDown(pButton, pPoint, pDoubleClick);
    const bool sizing = fvTitleClicked && IsSizingPosition(pPoint);
    if (sizing) {
        // Sizing takes the column 15 px left of the press, the one whose right edge is dragged.
        // FColSizOfs keeps the press x until the release.
        FColSizIndex = MouseCoord(pPoint - QPoint(15, 0)).X;
        FColSizOfs = pPoint.x();
        FColSizOldWidth = FColSizIndex >= 0 ? Columns()[FColSizIndex].Width : 0;
    } else {
        FColSizIndex = -1;
        FColSizOfs = 0;
    }
    if (!sizing && !(pDoubleClick && pButton == Qt::LeftButton)) {
        // The cell under the mouse, or just left of it when the press is on a column line.
        TGridCoord cell = MouseCoord(pPoint);
        // On a column line MouseCoord finds no cell, so up to three pixels to the left are tried.
        // For a press at x=200 these are 199, 198 and 197.
        for (int dx = 1; cell.X < 0 && dx <= 3; ++dx)
            cell = MouseCoord(pPoint - QPoint(dx, 0));
        // Y 0 is the title row, so only a data cell raises the hint form.
        if (cell.X >= 0 && cell.Y >= 1 && fvClickOnSelection && FOnHintForm)
            FOnHintForm(this);
    }
    // Any press ends the type-ahead text.
    FHotText.clear();
    viewport()->update();
}

void TADBGrid::GridMouseUp(Qt::MouseButton pButton, const QPoint& pPoint)
{
    if (FColSizIndex >= 0) {
        const int column = FColSizIndex;
        FColSizIndex = -1;
        if (ColumnsWidthChanging) {
            ColumnWidthChangedByUser = true;
            // Mouse travel is release x minus press x. A press at 300 and a release at 340 move
            // the edge 40 px from the width saved at the press.
            FColSizOfs = pPoint.x() - FColSizOfs;
            ResizeColumnPair(column, FColSizOldWidth, FColSizOfs);
        }
        // The base handler is not run for a sizing drag; only MouseUp is emitted.
        emit MouseUp(pButton, pPoint);
        return;
    }
    TAVulDbGrid::GridMouseUp(pButton, pPoint);
}

// --- sorting -----------------------------------------------------------------------------------

bool TADBGrid::SortColumns(int pColumn, int pSortOrder)
{
    return FastSort ? FastSortColumns(pColumn, pSortOrder) : SortByQuery(pColumn, pSortOrder);
}

// Up to 50000 server records, or when the count fails (taken as 0), this is an ordinary sort.
// Above that, locating the old record and fetching all rows are off for this sort only and the
// grid goes to the first record. Both flags come back even when the sort fails.
bool TADBGrid::FastSortColumns(int pColumn, int pSortOrder)
{
    TFIBDataSet* ds = FIBDataSet();
    if (!ds || !ds->Active())
        return false;
    qint64 count = 0;
    try {
        count = ds->ServerRecordCount();
    } catch (const Exception&) {
        count = 0;
    }
    if (count <= 50000)
        return SortByQuery(pColumn, pSortOrder);
    const bool doLocate = DoLocate;
    const bool fetchAll = FetchAllAfterSort;
    DoLocate = false;
    FetchAllAfterSort = false;
    bool sorted = false;
    try {
        sorted = SortByQuery(pColumn, pSortOrder);
        ds->First();
    } catch (const Exception&) {
        sorted = false;
    }
    DoLocate = doLocate;
    FetchAllAfterSort = fetchAll;
    return sorted;
}

bool TADBGrid::SortByQuery(int pColumn, int pSortOrder)
{
    TFIBDataSet* ds = FIBDataSet();
    if (!ds || !ds->Active())
        return false;
    FSortIndex = pColumn;
    // A column without a field name cannot be sorted.
    if (pColumn < 0 || pColumn >= Columns().size() || Columns()[pColumn].FieldName.isEmpty())
        return false;
    TField* field = ColumnField(pColumn);
    // The sort expression comes from the field's origin and name as GridRules chooses.
    QString sortName = GridRules::SortNameOf(FieldOriginOf(field), field ? field->FieldName() : QString(), field != nullptr);
    FDrawArrow = false;
    // Widths and the selected column are taken before reopening, which would otherwise reset them.
    QVector<int> widths;
    for (const TGridColumn& c : Columns())
        widths.append(c.Width);
    const int selectedColumn = currentIndex().column();

    QStringList keyFields;
    QVariantList keyValues;
    // The current record's key is every non-memo field: dates as date-time, others as strings, and
    // null as an empty QVariant. Locate later takes the names joined by ';'.
    if (DoLocate) {
        for (int f = 0; f < ds->FieldCount(); ++f) {
            TField* key = ds->Fields(f);
            if (key->DataType() == ftMemo)
                continue;
            keyFields << key->FieldName();
            keyValues << (key->IsNull() ? QVariant() : IsDateType(key->DataType()) ? QVariant(key->AsDateTime()) : QVariant(key->AsString()));
        }
    }
    if (FetchAllAfterSort)
        ds->DisableControls();
    // Conditions are cancelled before the query text is read and applied again after the rewrite,
    // on the success and the recovery paths alike.
    ds->CancelConditions();

    const QStringList oldQuery = ds->SelectSQL();
    // The old query back, opened; the grid stays closed rather than failing twice.
    const auto recover = [&] {
        try {
            ds->DisableControls();
            ds->Close();
            ds->SelectSQL() = oldQuery;
            ds->ApplyConditions();
            ds->Open();
        } catch (const Exception&) {
        }
        // Disabling nests, so enabling repeats until no disable is left, whatever count the
        // failure left behind.
        while (ds->ControlsDisabled())
            ds->EnableControls();
        if (FColumnsResize)
            StretchColumns();
    };

    // The rewrite and the server's answer to it: a failure is reported and the old query
    // comes back.
    try {
        TWaitCursor wait;
        // With an empty query or sort name, nothing is rewritten; conditions are only applied
        // again and the dataset reopened.
        if (!oldQuery.isEmpty()) {
            GridRules::FixSortCollate(sortName);
            if (!sortName.isEmpty()) {
                if (ds->Active())
                    ds->Close();
                QStringList lines = oldQuery;
                GridRules::RewriteOrderBy(lines, sortName, pSortOrder, FSortAZ);
                ds->SelectSQL() = lines;
            }
        }
        ds->ApplyConditions();
        if (!ds->Active())
            ds->Open();
    } catch (const Exception&) {
        while (ds->ControlsDisabled())
            ds->EnableControls();
        MessageService().MessageBox(QStringLiteral("Chyba v třídění!"), QStringLiteral("Chyba"), MB_OK | MB_ICONWARNING);
        recover();
        // The caller sees the failure after the box and the recovery. DoTitleClick catches it.
        throw;
    }

    bool result = false;
    try {
        while (ds->ControlsDisabled())
            ds->EnableControls();
        // Saved widths come back with stretching held off, then one stretch follows when it is
        // enabled.
        FDoStretchColumns = false;
        for (int k = 0; k < widths.size() && k < Columns().size(); ++k)
            SetColumnWidth(k, widths[k]);
        FDoStretchColumns = true;
        if (FColumnsResize)
            StretchColumns();
        RestoreFindTitle();
        TField* sorted = ColumnField(pColumn);
        // The arrow shows only when the sorted column has a field.
        FDrawArrow = sorted != nullptr;
        ColorTitle(pColumn);
        FFindField = sorted ? sorted->FieldName() : QString();
        FFindOrigin = FieldOriginOf(sorted);
        // The sorted column becomes the find column with an empty find string.
        FFindString.clear();
        result = true;
        if (DoLocate && !keyFields.isEmpty())
            ds->Locate(keyFields.join(QLatin1Char(';')), keyValues);
        // Keeps the user's column on the row that Locate reached.
        if (selectedColumn >= 0 && currentIndex().isValid())
            setCurrentIndex(model()->index(currentIndex().row(), selectedColumn));
    } catch (const Exception&) {
        recover();
    }
    // Also runs after a failed relocation and its recovery, so the title matches the query in use.
    DecorateSortTitle();
    return result;
}

void TADBGrid::DoTitleClick(int pColumn)
{
    // A title click sorts when ColumnsSort is on, otherwise sets a hot-find column (blue title),
    // otherwise a plain find column.
    if (DataLinkActive()) {
        if (ColumnsSort) {
            try {
                // soToggle lets GridRules choose the direction for this column.
                SortColumns(pColumn, GridRules::soToggle);
            } catch (const Exception&) {
                // reported to the user already; the click ends here
            }
        } else if (HotFind) {
            RestoreFindTitle();
            if (TField* field = ColumnField(pColumn)) {
                FFindField = field->FieldName();
                FFindOrigin = FieldOriginOf(field);
            }
            ColorTitle(pColumn);
        } else if (Find) {
            if (TField* field = ColumnField(pColumn)) {
                FFindField = field->FieldName();
                FFindOrigin = FieldOriginOf(field);
            }
        }
    }
    TAVulDbGrid::DoTitleClick(pColumn);
}

void TADBGrid::DecorateSortTitle()
{
    if (TFIBDataSet* ds = FIBDataSet(); ds && ds->Active()) {
        // The part of the select before ORDER BY identifies the query. "SELECT A FROM T ORDER BY
        // A" and "… ORDER BY B" give the same body, so a re-sort keeps the saved title. A
        // different select forgets it.
        QString body = GridRules::OneLineQuery(ds->SelectSQL());
        const QString upper = body.toUpper();
        const int order = upper.indexOf(QStringLiteral(" ORDER BY "));
        if (order >= 0) {
            const int select = qMax(0, upper.indexOf(QStringLiteral("SELECT")));
            body = body.mid(select, order - select).trimmed();
        }
        if (body != FOldSelSql) {
            fOldTitle.clear();
            FOldSortIndex = -1;
            FOldSelSql = body;
        }
    }
    QList<TGridColumn>& columns = Columns();
    if (FOldSortIndex >= columns.size())
        FOldSortIndex = FSortIndex;
    if (FSortIndex < 0 || FSortIndex >= columns.size())
        return;
    if (FOldSortIndex != FSortIndex) {
        // The previous sort column gets back its caption and alignment, and the new one's are
        // saved before being changed.
        if (FOldSortIndex >= 0 && FOldSortIndex < columns.size()) {
            columns[FOldSortIndex].TitleAlignment = FOldAlignment;
            columns[FOldSortIndex].Caption = fOldTitle;
        }
        FOldAlignment = columns[FSortIndex].TitleAlignment;
        fOldTitle = columns[FSortIndex].Caption;
        FOldSortIndex = FSortIndex;
    }
    if (!FDrawArrow)
        return;
    TGridColumn& column = columns[FSortIndex];
    if (column.TitleAlignment == taCenter)
        column.TitleAlignment = taLeftJustify;
    // The caption is shortened from the saved full title to leave gArrowWidth for the arrow, on
    // the side the alignment leaves free.
    const QString shown = GridRules::ShortenTitle(fOldTitle, column.Width, gArrowWidth,
                                                  column.TitleAlignment == taRightJustify, horizontalHeader()->fontMetrics());
    // Type-ahead text shown in the title takes precedence over the shortened caption.
    if (FHotText.isEmpty() && column.Caption != shown) {
        column.Caption = shown;
        TitlesChanged();
    }
}

// --- finding --------------------------------------------------------------------------------

void TADBGrid::SetSortIndicator(int pColumn, bool pSortAZ, bool pDrawArrow)
{
    // Shows an arrow without sorting or touching the query.
    FSortIndex = pColumn;
    FSortAZ = pSortAZ;
    FDrawArrow = pDrawArrow;
    horizontalHeader()->viewport()->update();
}

void TADBGrid::ColorTitle(int pColumn)
{
    // Only the find column's title is blue. Its caption is kept in FFindTitle to come back after
    // type-ahead text.
    for (TGridColumn& c : Columns())
        c.TitleFontColor = clWindowText;
    FHotText.clear();
    if (pColumn >= 0 && pColumn < Columns().size()) {
        Columns()[pColumn].TitleFontColor = clBlue;
        FFindTitle = Columns()[pColumn].Caption;
        FColNum = pColumn;
    }
    horizontalHeader()->viewport()->update();
}

void TADBGrid::RestoreFindTitle()
{
    // Puts the find column's own caption back in place of type-ahead text.
    if (!FFindField.isEmpty() && !FFindTitle.isEmpty() && FColNum < Columns().size()) {
        Columns()[FColNum].Caption = FFindTitle;
        horizontalHeader()->viewport()->update();
    }
}

bool TADBGrid::GetFindString(QString& pText, bool& pFullText)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Hledání"));
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const QFontMetrics fm(dialog.font());
    // Positions use dialog units from the font: MulDiv(n, X, 4) across and MulDiv(n, Y, 8) down.
    const auto [X, Y] = DialogUnits(dialog.font());
    const QString promptText = QStringLiteral("Hledaný text:");
    auto* prompt = new QLabel(promptText, &dialog);
    prompt->setWordWrap(true);
    // The prompt is at most 164 horizontal units wide, narrower when its text is shorter, and
    // wraps within that width.
    const int promptWidth = qMin(MulDiv(164, X, 4), fm.horizontalAdvance(promptText) + 1);
    prompt->setGeometry(MulDiv(8, X, 4), MulDiv(8, Y, 8), promptWidth, prompt->heightForWidth(promptWidth));
    auto* edit = new QLineEdit(pText, &dialog);
    edit->setObjectName(QStringLiteral("edtText"));
    edit->setMaxLength(255);
    edit->setGeometry(prompt->x(), prompt->geometry().bottom() + 1 + 5, MulDiv(164, X, 4), edit->sizeHint().height());
    edit->selectAll();
    auto* check = new QCheckBox(QStringLiteral("&Fulltextové vyhledávání (Alt + F)"), &dialog);
    check->setObjectName(QStringLiteral("chkFullText"));
    // The check box starts with the last full-text choice made in this dialog.
    check->setChecked(FFullText);
    check->setGeometry(prompt->x() + prompt->width() + 15, MulDiv(8, Y, 8), MulDiv(164, X, 4), check->sizeHint().height());
    const int top = edit->geometry().bottom() + 1 + 15;
    const int buttonHeight = qMax(MulDiv(14, Y, 8), QPushButton().sizeHint().height());
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    ok->setGeometry(MulDiv(38, X, 4), top, MulDiv(50, X, 4), buttonHeight);
    auto* storno = new QPushButton(QStringLiteral("Storno"), &dialog);
    storno->setGeometry(MulDiv(92, X, 4), top, MulDiv(50, X, 4), buttonHeight);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(storno, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.setFixedSize(MulDiv(180, X, 4), storno->geometry().bottom() + 1 + 13);
    edit->setFocus();
    // On cancel, pText and pFullText are left unchanged.
    if (RunGridDialog(dialog) != QDialog::Accepted)
        return false;
    pText = edit->text();
    pFullText = check->isChecked();
    FFullText = pFullText;
    return true;
}

bool TADBGrid::FullTextFind(TField* pField, bool pRepeat)
{
    TDataSet* ds = DataSet();
    const int count = ds->RecordCount();
    if (count == 0)
        return false;
    const QString sought = FFindString.toUpper();
    // Records are numbered from 1. A current record of 0 or less is taken as the first.
    const int start = qMax(1, ds->RecNo());
    // A repeated find moves on from the current record; a new one tests it first.
    for (int step = pRepeat ? 1 : 0; step < count + (pRepeat ? 1 : 0); ++step) {
        // The search wraps around. With 5 records and the current one 4, a repeat tests 5, 1, 2, 3
        // and then 4. A new find tests 4, 5, 1, 2 and 3.
        const int recNo = (start - 1 + step) % count + 1;
        // The match is case-insensitive and on a substring of the display text.
        if (ds->DisplayTextAt(recNo, pField->Index()).toUpper().contains(sought)) {
            ds->SetRecNo(recNo);
            return true;
        }
    }
    return false;
}

bool TADBGrid::DoFind()
{
    // Starts as HotFind. The dialog's check box decides when it is shown; Ctrl+F3 with a known
    // string skips it.
    bool fullText = HotFind;
    if (!DataLinkActive())
        return false;
    if (FFindField.isEmpty()) {
        MessageService().MessageBox(QStringLiteral("Není nastaven sloupec pro třídění!"), kCaptionWarning, MB_OK | MB_ICONWARNING);
        return false;
    }
    const bool next = FFullTextNext && !FFindString.isEmpty();
    if (!next) {
        QString text = FFindString;
        if (!GetFindString(text, fullText)) {
            FFullTextNext = false;
            return false;
        }
        FFindString = text;
    }
    FFullTextNext = false;
    // Searching the same string again makes full-text search move past the current record.
    const bool repeat = next || (FFindString == FLastFindString && !FLastFindString.isEmpty());
    TDataSet* ds = DataSet();
    TField* field = ds->FindField(FFindField);
    // A name the dataset lacks is tried again with its second dot-separated part.
    if (!field && FFindField.contains(QLatin1Char('.')))
        field = ds->FindField(FFindField.section(QLatin1Char('.'), 1).trimmed());
    // Leading zeros are dropped for integer fields: "007" becomes "7" and "0" stays.
    if (field && IsIntegerType(field->DataType()))
        while (FFindString.size() > 1 && FFindString.startsWith(QLatin1Char('0')))
            FFindString.remove(0, 1);
    bool found = false;
    if (field) {
        ds->DisableControls();
        try {
            found = fullText ? FullTextFind(field, repeat)
                             : ds->Locate(field->FieldName(), FFindString, loCaseInsensitive | loPartialKey);
        } catch (const Exception&) {
            found = false;
        }
        ds->EnableControls();
    }
    FLastFindString = FFindString;
    if (!found)
        MessageService().MessageBox(QStringLiteral("Hledaný text nebyl nalezen."), kCaptionWarning, MB_OK | MB_ICONINFORMATION);
    return false;
}

void TADBGrid::SetHotText(const QString& pText)
{
    FHotText = pText;
    if (FColNum >= 0 && FColNum < Columns().size()) {
        // The title shows the typed text, or the column's own caption once it is empty.
        Columns()[FColNum].Caption = pText.isEmpty() ? FFindTitle : pText;
        TitlesChanged();
    }
}

bool TADBGrid::SeekHotText(const QString& pText)
{
    TDataSet* ds = DataSet();
    TField* field = ds->FindField(FFindField);
    if (!field)
        return false;
    // Date fields are matched on their display text; other fields by a case-insensitive prefix
    // Locate.
    if (IsDateType(field->DataType()))
        return DateHotFind(field, pText);
    try {
        return ds->Locate(field->FieldName(), pText, loCaseInsensitive | loPartialKey);
    } catch (const Exception&) {
        return false;
    }
}

bool TADBGrid::DateHotFind(TField* pField, const QString& pText)
{
    TDataSet* ds = DataSet();
    ds->DisableControls();
    // While the new text extends the previous one, the search goes on from the current record;
    // otherwise it starts at the first.
    if (!pText.startsWith(FLastHotText) || FLastHotText.isEmpty())
        ds->First();
    FLastHotText = pText;
    const QString sought = GridRules::NormalizeDateText(pText);
    bool found = false;
    if (!sought.isEmpty()) {
        QVariant previous = QDateTime();
        for (int recNo = qMax(1, ds->RecNo()); recNo <= ds->RecordCount(); ++recNo) {
            const QVariant value = ds->ValueAt(recNo, pField->Index());
            // Runs of equal values after the starting record are tested once.
            if (recNo > ds->RecNo() && value == previous)
                continue;
            previous = value;
            // Both sides pass through NormalizeDateText before the prefix test.
            if (GridRules::NormalizeDateText(ds->DisplayTextAt(recNo, pField->Index())).startsWith(sought)) {
                ds->SetRecNo(recNo);
                found = true;
                break;
            }
        }
    }
    // When nothing matches, the grid goes back to the first record.
    if (!found)
        ds->First();
    ds->EnableControls();
    return found;
}

bool TADBGrid::DoHotFind(QChar pKey)
{
    if (!HotFind || !DataLinkActive() || FFindField.isEmpty())
        return false;
    TField* field = DataSet()->FindField(FFindField);
    QString text = FHotText;
    // Backspace removes the last character. Shrinking to empty restores the title without moving.
    if (pKey == QLatin1Char('\b')) {
        if (text.isEmpty())
            return false;
        text.chop(1);
        if (!text.isEmpty())
            SeekHotText(text);
    } else if (pKey.unicode() >= 32 && pKey.unicode() <= 382) {
        const TFieldType type = field ? field->DataType() : ftString;
        QChar key = pKey;
        // Date fields take digits, '.' and ':'. Other non-text fields take digits and one decimal
        // comma, with '.' typed as ','. For example, "12.5" becomes "12,5" and a second comma is
        // refused.
        if (IsDateType(type)) {
            if (!key.isDigit() && key != QLatin1Char('.') && key != QLatin1Char(':'))
                return false;
        } else if (!IsTextType(type)) {
            if (!key.isDigit() && key != QLatin1Char(',') && key != QLatin1Char('.'))
                return false;
            if (key == QLatin1Char('.'))
                key = QLatin1Char(',');
            if (key == QLatin1Char(',') && text.contains(QLatin1Char(',')))
                return false;
        }
        text += key;
        SeekHotText(text);
    }
    SetHotText(text);
    return true;
}

// --- keys and focus ----------------------------------------------------------------------------

QString TADBGrid::DebugText(int pKey) const
{
    TDataSet* ds = DataSet();
    TFIBDataSet* fib = FIBDataSet();
    QString text;
    // Each entry starts with a line break. A key letter with nothing to list gives empty text and
    // no window.
    const auto line = [&text](const QString& s) { text += QStringLiteral("\r\n") + s; };
    const auto value = [](const TField* f) {
        return f->IsNull() ? f->FieldName() + QStringLiteral(": <null>") : f->FieldName() + QStringLiteral(": ") + f->AsString();
    };
    switch (pKey) {
    case Qt::Key_I:
        if (ds)
            for (int f = 0; f < ds->FieldCount(); ++f) {
                const QString name = ds->Fields(f)->FieldName().toUpper();
                if (name.contains(QStringLiteral("ID_")) || name.contains(QStringLiteral("_ID")))
                    line(value(ds->Fields(f)));
            }
        break;
    case Qt::Key_Q:
        if (fib)
            line(fib->SelectSQL().join(QStringLiteral("\r\n")));
        break;
    case Qt::Key_R:
        if (fib)
            line(fib->ReadySelectText());
        break;
    case Qt::Key_F:
        if (ds && AllowShortCutF)
            for (int f = 0; f < ds->FieldCount(); ++f)
                line(value(ds->Fields(f)));
        break;
    case Qt::Key_O:
        if (ds)
            for (int f = 0; f < ds->FieldCount(); ++f) {
                const QString name = ds->Fields(f)->FieldName();
                // Tabs line up the origins: names under 7 characters get three tabs, under 15 two,
                // and longer ones one.
                const QString tabs = name.size() < 7 ? QStringLiteral("\t\t\t") : name.size() < 15 ? QStringLiteral("\t\t") : QStringLiteral("\t");
                line(name + QStringLiteral(": ") + tabs + FieldOriginOf(ds->Fields(f)));
            }
        break;
    case Qt::Key_P:
        if (fib)
            for (const QString& name : fib->SelectParamNames()) {
                const TFIBParam& p = fib->ParamByName(name);
                line(name + QStringLiteral(": ") + ParamText(p));
            }
        break;
    default:
        break;
    }
    return text;
}

void TADBGrid::ShowDebugText(const QString& pText)
{
    TfrmDebugWnd window(this);
    window.Memo()->setPlainText(pText);
    RunGridDialog(window);
}

void TADBGrid::Autosize()
{
    const bool changing = ColumnsWidthChanging;
    const bool resize = FColumnsResize;
    // Both flags are held off so setting widths neither pair-resizes nor stretches.
    ColumnsWidthChanging = false;
    FColumnsResize = false;
    // the widest text seen in a column, at least its title's
    const QFontMetrics titles = horizontalHeader()->fontMetrics();
    // Visible columns with a width get the widest painted text, but no less than their title.
    // Columns at 999 and beyond are not tracked.
    for (int k = 0; k < Columns().size() && k < 999; ++k)
        if (Columns()[k].Visible && Columns()[k].Width > 0)
            SetColumnWidth(k, qMax(FColMaxWidths[k], titles.horizontalAdvance(Columns()[k].Caption)));
    ColumnWidthChangedByUser = true;
    ColumnsWidthChanging = changing;
    // Restoring an enabled stretch from the cleared flag calls StretchColumns once.
    SetColumnsResize(resize);
}

void TADBGrid::keyPressEvent(QKeyEvent* pEvent)
{
    const int key = pEvent->key();
    // Only Ctrl, Shift and Alt count; other modifiers do not change the meaning of a key.
    const Qt::KeyboardModifiers mods = pEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (key == Qt::Key_F3) {
        // F3 opens the find dialog. Ctrl+F3 repeats a known string as a full-text search without
        // the dialog.
        FFullTextNext = mods == Qt::ControlModifier;
        DoFind();
        return;
    }
    // Ctrl+Shift+Alt keys never reach the base grid: M opens the column manager, S autosizes and
    // other letters show debug text.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) {
        if (key == Qt::Key_M) {
            if (LayoutsAllowed())
                OpenColumnManager();
        } else if (key == Qt::Key_S) {
            if (AllowAutosizeShortcut)
                Autosize();
        } else {
            const QString text = DebugText(key);
            if (!text.isEmpty())
                ShowDebugText(text);
        }
        return;
    }
    switch (key) {
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End: case Qt::Key_Home:
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
        // Navigation, Enter and Escape end type-ahead and restore the title before the base
        // handles them.
        FHotText.clear();
        RestoreFindTitle();
        TitlesChanged();
        TAVulDbGrid::keyPressEvent(pEvent);
        return;
    case Qt::Key_Backspace:
        DoHotFind(QLatin1Char('\b'));
        return;
    default:
        break;
    }
    const QString typed = pEvent->text();
    // A printable character without Ctrl goes to type-ahead when HotFind is on.
    if (HotFind && typed.size() == 1 && typed.at(0).unicode() >= 32 && !(mods & Qt::ControlModifier)) {
        DoHotFind(typed.at(0));
        return;
    }
    TAVulDbGrid::keyPressEvent(pEvent);
}

void TADBGrid::focusInEvent(QFocusEvent* pEvent)
{
    TAVulDbGrid::focusInEvent(pEvent);
    if (FColorFocus)
        ApplyBackground(ColorActive);
    // A grid that took no colour of its own follows gDefaultAlternateColor as it is now.
    if (FUseDefaultAlternateColor && FAlternateRowColor != gDefaultAlternateColor) {
        FAlternateRowColor = gDefaultAlternateColor;
        viewport()->update();
    }
    if (TDataSet* ds = DataSet()) {
        const QString part = FFindField.section(QLatin1Char('.'), 1).trimmed();
        // The find column is forgotten when the dataset has fewer than FColNum + 1 fields, or has
        // the find field under neither its full name nor its second dot-separated part.
        if (ds->FieldCount() < FColNum + 1 || (!ds->FindField(FFindField) && (part.isEmpty() || !ds->FindField(part)))) {
            FColNum = 0;
            FFindTitle.clear();
            FFindField.clear();
        }
    }
}

void TADBGrid::focusOutEvent(QFocusEvent* pEvent)
{
    TAVulDbGrid::focusOutEvent(pEvent);
    if (FColorFocus)
        ApplyBackground(ColorInactive);
    // Type-ahead ends when the grid loses focus, and the find column's caption comes back.
    if (!FFindField.isEmpty() && !FFindTitle.isEmpty() && FColNum < Columns().size()) {
        FHotText.clear();
        RestoreFindTitle();
    }
}

// --- painting -------------------------------------------------------------------------------------

TADBGrid::TCellLook TADBGrid::CellLook(int pRecNo, int pColumn, bool pSelected) const
{
    TCellLook look;
    look.Highlight = pSelected;
    if (pColumn >= 0 && pColumn < Columns().size())
        look.Brush = Columns()[pColumn].Color;
    if (pSelected) {
        look.Brush = clHighlight;
        look.Font = clHighlightText;
    }
    // Order of precedence: the column colour, then selection, then the selection mark. A marked
    // cell draws gSelectionColor as text when selected and as background otherwise.
    const bool marked = gSelectionEnabled && FSelectionProperties.Pouzij
                        && FSelectionProperties.IsSelected(ColumnField(pColumn), pRecNo);
    if (marked) {
        if (pSelected)
            look.Font = gSelectionColor;
        else
            look.Brush = gSelectionColor;
    } else if (!pSelected && FAlternateRowColor != clNone && (!FColorFocus || hasFocus()) && pRecNo % 2 == 0) {
        look.Brush = FAlternateRowColor;
    }
    return look;
}

void TADBGrid::PaintCell(QPainter* pPainter, const QStyleOptionViewItem& pOption, const QModelIndex& pIndex)
{
    const int column = pIndex.column();
    const QString text = pIndex.data().toString();
    if (column < 999 && column < FColMaxWidths.size()) {
        // The widest text plus 6 px of padding is kept for Autosize.
        const int width = pOption.fontMetrics.horizontalAdvance(text) + 6;
        if (width > FColMaxWidths[column])
            FColMaxWidths[column] = width;
    }
    const bool selected = pOption.state & QStyle::State_Selected;
    // Rows start at 0 and record numbers at 1, so row 0 is record 1 (odd, no alternate colour).
    const TCellLook look = CellLook(pIndex.row() + 1, column, selected);
    const QRect r = pOption.rect;
    pPainter->fillRect(r, ColorToQColor(look.Brush, palette()));
    pPainter->setPen(ColorToQColor(look.Font, palette()));
    pPainter->drawText(r.adjusted(2, 0, -2, 0), int(ToQtAlignment(Columns()[column].Alignment)),
                       pOption.fontMetrics.elidedText(text, Qt::ElideRight, r.width() - 4));
    if (AfterDrawColumnCell)
        AfterDrawColumnCell(pPainter, r, column, selected);
}

void TADBGrid::PaintTitle(QPainter* pPainter, const QRect& pRect, int pColumn)
{
    TCanvasLock::Scope lock(pPainter->device());
    const TGridColumn& column = Columns()[pColumn];
    // An attachments column with a blank caption shows the paperclip icon centred instead of a
    // title.
    if (column.FieldName == QLatin1String("c_Prilohy") && column.Caption.trimmed().isEmpty()) {
        IconDraw(pPainter, icoSponka, pRect.left() + pRect.width() / 2 - 8, pRect.top());
    } else if (pColumn == FSortIndex && FDrawArrow) {
        // The arrow sits 2 px inside the side the title text leaves free.
        const int x = column.TitleAlignment == taRightJustify ? pRect.left() + 2 : pRect.right() + 1 - gArrowWidth - 2;
        IconDraw(pPainter, FSortAZ ? icoSipkaAZ : icoSipkaZA, x, pRect.top() + pRect.height() / 2 - 4);
    }
}

// --- layouts ------------------------------------------------------------------------------------

bool TADBGrid::LayoutsAllowed() const
{
    return AllowColumnManager && !gGridUser.isEmpty() && !gGridProgCode.isEmpty();
}

QString TADBGrid::LayoutKey()
{
    // The key is cached. The nearest window or marked frame supplies the owner's name, and loading
    // clears the cache so the key is built from the parents present at the first showing.
    if (FIdentifiName.isEmpty()) {
        QString owner;
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            // a host marks its frames with the property "isFrame"
            if (w->isWindow() || w->property("isFrame").toBool()) {
                owner = w->objectName();
                break;
            }
        }
        FIdentifiName = GridRules::LayoutKey(owner, objectName(), GridAddName);
    }
    return FIdentifiName;
}

void TADBGrid::LoadOrSaveColumnParams(bool pSave)
{
    TFIBDataSet* ds = FIBDataSet();
    if (!LayoutsAllowed() || !ds || !ds->Database())
        return;
    try {
        TFIBQuery query;
        query.SetDatabase(ds->Database());
        query.SetTransaction(ds->Transaction());
        const QString where = QStringLiteral("where (UZIV=:UZIV) and (KOD_PROG=:KOD_PROG) and (SEKCE=:SEKCE) and (NAZEV=:NAZEV) and (DATATYP=:DATATYP)");
        QString value;
        // Saving with the default layout chosen deletes the stored row, so the next load keeps the
        // designed columns. Otherwise the row is written by update-or-insert.
        if (pSave && FDefaultColumn) {
            query.SetSQL(QStringList{QStringLiteral("delete from VUL$PARAMS"), where});
        } else if (pSave) {
            value = ColumnsToText(Columns());
            query.SetSQL(QStringList{QStringLiteral("update or insert into VUL$PARAMS (UZIV,KOD_PROG,SEKCE,NAZEV,DATATYP,VALUE_M)"),
                                     QStringLiteral("values (:UZIV,:KOD_PROG,:SEKCE,:NAZEV,:DATATYP,:VALUE_M)")});
        } else {
            FIdentifiName.clear();
            query.SetSQL(QStringList{QStringLiteral("select VALUE_M from VUL$PARAMS"), where});
        }
        const std::pair<const char*, QString> params[] = {
            {"UZIV", gGridUser}, {"KOD_PROG", gGridProgCode}, {"SEKCE", QStringLiteral("GRIDCOLUMN")},
            {"NAZEV", LayoutKey()}, {"DATATYP", QStringLiteral("M")}, {"VALUE_M", value}};
        // Only parameters the statement contains are set, so VALUE_M is bound just for the write.
        for (const auto& [name, text] : params)
            if (TFIBParam* p = query.FindParam(QString::fromLatin1(name)))
                p->SetAsString(text);
        query.ExecQuery();
        if (pSave) {
            query.Close();
            // The write is committed while the transaction stays open for the dataset.
            ds->Transaction()->CommitRetaining();
            return;
        }
        if (!query.Eof() && !query.Fields(0).IsNull()) {
            QList<TGridColumn> stored;
            bool known = false;
            // A stored layout is used when it parses and at least one of its columns names a field
            // of the dataset.
            if (ColumnsFromText(query.Fields(0).AsString(), stored))
                for (const TGridColumn& c : stored)
                    known = known || ds->FindField(c.FieldName);
            // an unreadable text or one naming no field of ours keeps the designed columns
            if (known) {
                Columns() = stored;
                ColumnsChanged();
            }
        }
        query.Close();
    } catch (const Exception&) {
        // a layout that cannot be read or written leaves the grid as it is
    }
}

void TADBGrid::showEvent(QShowEvent* pEvent)
{
    // A grid without its own alternate colour takes the current global one each time it is shown.
    if (FUseDefaultAlternateColor)
        FAlternateRowColor = gDefaultAlternateColor;
    // The stored layout comes only at the first showing, so a tab switch keeps the
    // changes made meanwhile.
    if (!FLayoutLoaded) {
        FLayoutLoaded = true;
        LoadOrSaveColumnParams(false);
    }
    TAVulDbGrid::showEvent(pEvent);
}

void TADBGrid::OpenColumnManager()
{
    if (!LayoutsAllowed())
        return;
    TfrmColumnManager manager(this, this);
    manager.SetDefault(FDefaultColumn);
    RunGridDialog(manager);
    // The manager's default choice is read back and decides, at the next save, between deleting
    // and writing the layout.
    FDefaultColumn = manager.Default();
}
