/*
 * Shows a data source's records in a table view and turns the view's mouse, key and wheel events
 * into the grid's own terms. A private table model reads rows and columns through the grid, a
 * delegate and a header send cell and title painting to the grid's overridable PaintCell and
 * PaintTitle, and the data source's change signals drive a model refresh. The view's current row
 * and the dataset's record number follow each other, with FSyncing stopping the echo. Screen rows
 * are counted from 1 at the top visible row, and 0 is the title row, so MouseCoord, RecNoOfRow and
 * BufferedRecordCount all use that numbering.
 */
#include "controls/AVulDbGrid.h"

#include "platform/dataset/DataSource.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

// Set by every grid's constructor to the width of its sort-arrow list.
int gArrowWidth = 0;

// Anything other than right or centre maps to left, and every result is vertically centred.
Qt::Alignment ToQtAlignment(TAlignment pAlignment)
{
    switch (pAlignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The dataset's visible rows and the grid's columns, as the view reads them.
class TGridModel : public QAbstractTableModel
{
public:
    // Table row r shows record r + 1 of the dataset, and each column reads the field named by the
    // grid's column at the same index.
    explicit TGridModel(TAVulDbGrid* pGrid) : QAbstractTableModel(pGrid), FGrid(pGrid) {}

    int rowCount(const QModelIndex& pParent) const override
    {
        TDataSet* ds = FGrid->DataSet();
        // The table is flat, so a valid parent has no children, and an inactive link shows no
        // rows.
        return pParent.isValid() || !FGrid->DataLinkActive() ? 0 : ds->RecordCount();
    }
    int columnCount(const QModelIndex& pParent) const override { return pParent.isValid() ? 0 : int(FGrid->FColumns.size()); }
    QVariant data(const QModelIndex& pIndex, int pRole) const override
    {
        const TGridColumn& column = FGrid->FColumns.at(pIndex.column());
        if (pRole == Qt::TextAlignmentRole)
            return QVariant::fromValue(ToQtAlignment(column.Alignment));
        if (pRole != Qt::DisplayRole)
            return QVariant();
        TField* field = FGrid->ColumnField(pIndex.column());
        // Example: table row 0 asks for record 1. A column whose field is not found shows an empty
        // string.
        return field ? FGrid->DataSet()->DisplayTextAt(pIndex.row() + 1, field->Index()) : QString();
    }
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole) const override
    {
        if (pOrientation != Qt::Horizontal || pSection < 0 || pSection >= FGrid->FColumns.size())
            return QVariant();
        const TGridColumn& column = FGrid->FColumns.at(pSection);
        switch (pRole) {
        case Qt::DisplayRole: return column.Caption;
        case Qt::TextAlignmentRole: return QVariant::fromValue(ToQtAlignment(column.TitleAlignment));
        case Qt::ForegroundRole: return ColorToQColor(column.TitleFontColor, FGrid->palette());
        default: return QVariant();
        }
    }
    void Reset() { beginResetModel(); endResetModel(); }
    // FRows and FColumns start at -1, so the first call always resets. A change in row or column
    // count resets the model, which makes the view drop its current index. Equal counts only
    // repaint every cell, for example after an edit that keeps 10 rows.
    void Refresh()
    {
        if (rowCount(QModelIndex()) != FRows || columnCount(QModelIndex()) != FColumns) {
            Reset();
            FRows = rowCount(QModelIndex());
            FColumns = columnCount(QModelIndex());
        } else if (FRows > 0 && FColumns > 0) {
            emit dataChanged(index(0, 0), index(FRows - 1, FColumns - 1));
        }
        // The titles are always refreshed, so caption, colour and alignment changes show even when
        // no cell changed.
        emit headerDataChanged(Qt::Horizontal, 0, qMax(0, FColumns - 1));
    }

private:
    TAVulDbGrid* FGrid;
    int FRows = -1;
    int FColumns = -1;
};

class TGridDelegate : public QStyledItemDelegate
{
public:
    // Painting goes to the grid's virtual PaintCell. BasePaint lets that method reach the default
    // painting without calling back into paint().
    explicit TGridDelegate(TAVulDbGrid* pGrid) : QStyledItemDelegate(pGrid), FGrid(pGrid) {}
    void paint(QPainter* pPainter, const QStyleOptionViewItem& pOption, const QModelIndex& pIndex) const override
    {
        FGrid->PaintCell(pPainter, pOption, pIndex);
    }
    void BasePaint(QPainter* pPainter, const QStyleOptionViewItem& pOption, const QModelIndex& pIndex) const
    {
        QStyledItemDelegate::paint(pPainter, pOption, pIndex);
    }

private:
    TAVulDbGrid* FGrid;
};

class TGridHeader : public QHeaderView
{
public:
    explicit TGridHeader(TAVulDbGrid* pGrid) : QHeaderView(Qt::Horizontal, pGrid), FGrid(pGrid) {}

protected:
    void paintSection(QPainter* pPainter, const QRect& pRect, int pSection) const override
    {
        // Saving and restoring keeps the base painting's pen, font and clip out of PaintTitle. The
        // decoration is drawn afterwards, so it lies on top.
        pPainter->save();
        QHeaderView::paintSection(pPainter, pRect, pSection);
        pPainter->restore();
        FGrid->PaintTitle(pPainter, pRect, pSection);
    }

private:
    TAVulDbGrid* FGrid;
};

namespace {

// The list takes the size of the first picture, so pFiles must hold at least one file. The list is
// owned by pOwner.
TImageList* LoadList(const QString& pName, const QStringList& pFiles, QObject* pOwner)
{
    const QImage first(pFiles.first());
    auto* list = new TImageList(pName, first.width(), first.height(), 0, pOwner);
    for (const QString& file : pFiles)
        list->Add(QImage(file));
    return list;
}

} // namespace

// The pictures live in the static controls library and must be registered by name.
static void RegisterGridPictures()
{
    // The ":/grid/..." paths used by the constructor resolve only after this registration.
    Q_INIT_RESOURCE(grid);
}

TAVulDbGrid::TAVulDbGrid(QWidget* pParent) : QTableView(pParent)
{
    RegisterGridPictures();
    FModel = new TGridModel(this);
    // The header is set before the model so the custom header gets the model too. selectionModel()
    // is connected only after setModel, because it exists only from then on.
    setHorizontalHeader(new TGridHeader(this));
    setModel(FModel);
    setItemDelegate(new TGridDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    // Title mouse events go through eventFilter, so title clicks are handled by the grid rather
    // than by the header's sorting.
    horizontalHeader()->viewport()->installEventFilter(this);
    // Moves without a pressed button also reach mouseMoveEvent, which updates the custom hints.
    setMouseTracking(true);
    FImageListSipka = LoadList(QStringLiteral("FImageListSipka"),
                               {QStringLiteral(":/grid/sort-up.png"), QStringLiteral(":/grid/sort-down.png")}, this);
    FImageListSponka = LoadList(QStringLiteral("FImageListSponka"), {QStringLiteral(":/grid/paper-clip.png")}, this);
    gArrowWidth = FImageListSipka->Width();
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnCurrentRowChanged(current); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int oldSize, int newSize) { OnSectionResized(column, oldSize, newSize); });
}

TAVulDbGrid::~TAVulDbGrid() = default;

void TAVulDbGrid::SetDataSource(TDataSource* pSource)
{
    // The old source's connections are cut first, so a replaced source no longer refreshes this
    // grid.
    for (auto& c : FSourceConnections)
        disconnect(c);
    FDataSource = pSource;
    if (pSource) {
        FSourceConnections[0] = connect(pSource, &TDataSource::DataChange, this, [this](TField* field) {
            // A non-null field means a single field changed, which is not refreshed here. A null
            // field means the whole record or dataset changed.
            if (!field)
                DataChanged();
        });
        FSourceConnections[1] = connect(pSource, &TDataSource::StateChange, this, [this] { DataChanged(); });
    }
    // Also runs for a null source, which empties the grid because the link is then inactive.
    DataChanged();
}

TDataSet* TAVulDbGrid::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

bool TAVulDbGrid::DataLinkActive() const
{
    return FDataSource && FDataSource->DataSet() && FDataSource->State() != dsInactive;
}

void TAVulDbGrid::DataChanged()
{
    TDataSet* ds = DataSet();
    // Skipped while the dataset's controls are disabled, for example while UpdateCustomHint
    // briefly moves to the hovered record. The model is refreshed before the row is synced so that
    // the target row exists.
    if (ds && ds->ControlsDisabled())
        return;
    FModel->Refresh();
    SyncCurrentRow();
    UpdateVerticalScrollBar();
}

void TAVulDbGrid::UpdateVerticalScrollBar()
{
    const bool show = DataLinkActive() && BufferedRecordCount() > 1;
    setVerticalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TAVulDbGrid::resizeEvent(QResizeEvent* pEvent)
{
    QTableView::resizeEvent(pEvent);
    UpdateVerticalScrollBar();
}

void TAVulDbGrid::moveEvent(QMoveEvent* pEvent)
{
    QTableView::moveEvent(pEvent);
    UpdateVerticalScrollBar();
}

void TAVulDbGrid::SyncCurrentRow()
{
    if (!DataLinkActive())
        return;
    // RecNo is 1-based: record 5 selects table row 4.
    const int row = DataSet()->RecNo() - 1;
    if (row < 0 || row == currentIndex().row())
        return;
    // Stops OnCurrentRowChanged from writing the row back to the dataset.
    FSyncing = true;
    const int column = qMax(0, currentIndex().column());
    // The current column is kept but clamped. None (-1) becomes 0, and column 5 with 3 columns
    // becomes column 2.
    setCurrentIndex(FModel->index(row, qMin(column, qMax(0, int(FColumns.size()) - 1))));
    FSyncing = false;
}

void TAVulDbGrid::OnCurrentRowChanged(const QModelIndex& pCurrent)
{
    if (FSyncing || !pCurrent.isValid() || !DataLinkActive())
        return;
    // A row chosen by the user moves the dataset: row 4 becomes record 5.
    DataSet()->SetRecNo(pCurrent.row() + 1);
}

// Hidden columns keep their stored width, and only visible ones are resized. The row is synced
// again because a model reset loses the current index.
void TAVulDbGrid::ColumnsChanged()
{
    FModel->Refresh();
    for (int k = 0; k < FColumns.size(); ++k) {
        setColumnHidden(k, !FColumns[k].Visible);
        if (FColumns[k].Visible && horizontalHeader()->sectionSize(k) != FColumns[k].Width)
            horizontalHeader()->resizeSection(k, FColumns[k].Width);
    }
    SyncCurrentRow();
}

// Appends to the existing columns without clearing them, and does nothing without a dataset.
void TAVulDbGrid::AddColumnsForFields()
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    for (int f = 0; f < ds->FieldCount(); ++f) {
        TGridColumn column;
        column.FieldName = ds->Fields(f)->FieldName();
        column.Caption = ds->Fields(f)->DisplayLabel();
        FColumns.append(column);
    }
    ColumnsChanged();
}

// Returns null for an index out of range, an empty field name or a field the dataset lacks.
TField* TAVulDbGrid::ColumnField(int pColumn) const
{
    TDataSet* ds = DataSet();
    if (!ds || pColumn < 0 || pColumn >= FColumns.size() || FColumns[pColumn].FieldName.isEmpty())
        return nullptr;
    return ds->FindField(FColumns[pColumn].FieldName);
}

void TAVulDbGrid::SetColumnWidth(int pColumn, int pWidth)
{
    if (pColumn < 0 || pColumn >= FColumns.size())
        return;
    // The width is stored even for a hidden column and reaches the header once the column is
    // visible. The resize comes back through OnSectionResized with the same value.
    FColumns[pColumn].Width = pWidth;
    if (FColumns[pColumn].Visible && horizontalHeader()->sectionSize(pColumn) != pWidth)
        horizontalHeader()->resizeSection(pColumn, pWidth);
}

// The field name is compared case-insensitively and the first matching column wins; -1 means no
// match.
int TAVulDbGrid::ColumnIndexOfField(const QString& pFieldName) const
{
    for (int k = 0; k < FColumns.size(); ++k)
        if (FColumns[k].FieldName.compare(pFieldName, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

void TAVulDbGrid::OnSectionResized(int pColumn, int, int pNew)
{
    // Only visible columns take the header's size, so a hidden column keeps its stored width.
    if (pColumn >= 0 && pColumn < FColumns.size() && FColumns[pColumn].Visible)
        FColumns[pColumn].Width = pNew;
}

// A point on the title gives Y = 0. A point outside the view gives X = -1 and Y = -1. A point
// below the last row keeps Y = -1 but may still get X.
TGridCoord TAVulDbGrid::MouseCoord(const QPoint& pPoint) const
{
    TGridCoord coord;
    const QRect title = horizontalHeader()->geometry();
    if (title.contains(pPoint)) {
        coord.Y = 0;
        coord.X = horizontalHeader()->logicalIndexAt(pPoint.x() - title.x());
        return coord;
    }
    const QPoint inView = viewport()->mapFrom(this, pPoint);
    if (!viewport()->rect().contains(inView))
        return coord;
    coord.X = columnAt(inView.x());
    const int row = rowAt(inView.y());
    if (row >= 0)
        coord.Y = row - rowAt(0) + 1;
    return coord;
}

bool TAVulDbGrid::IsSizingPosition(const QPoint& pPoint) const
{
    const QRect title = horizontalHeader()->geometry();
    if (!title.contains(pPoint))
        return false;
    const int x = pPoint.x() - title.x();
    const QHeaderView* header = horizontalHeader();
    for (int k = 0; k < FColumns.size(); ++k) {
        if (header->isSectionHidden(k))
            continue;
        // The right edge of each visible section, in header coordinates. A point within 3 pixels
        // on either side counts as a sizing position.
        const int edge = header->sectionViewportPosition(k) + header->sectionSize(k);
        if (qAbs(x - edge) <= 3)
            return true;
    }
    return false;
}

int TAVulDbGrid::BufferedRecordCount() const
{
    if (!DataLinkActive())
        return 0;
    // Dividing rounds up, so a partly shown last row counts, and the height is at least 1 to avoid
    // dividing by zero. Example: a 100-pixel view with 30-pixel rows fits 4 rows. With 50 records
    // and table row 48 at the top, the result is 2.
    const int height = qMax(1, verticalHeader()->defaultSectionSize());
    const int fit = (viewport()->height() + height - 1) / height;
    return qMax(0, qMin(fit, DataSet()->RecordCount() - qMax(0, rowAt(0))));
}

int TAVulDbGrid::ClientWidth() const
{
    return viewport()->width();
}

int TAVulDbGrid::RecNoOfRow(int pGridRow) const
{
    if (!DataLinkActive() || pGridRow < 1)
        return 0;
    // rowAt(0) is -1 for an empty view and is then taken as 0. Example: with table row 20 at the
    // top, screen row 3 is record 23. A record past RecordCount gives 0.
    const int row = qMax(0, rowAt(0)) + pGridRow;
    return row <= DataSet()->RecordCount() ? row : 0;
}

void TAVulDbGrid::IconDraw(QPainter* pPainter, TTitleIcon pIcon, int pX, int pY) const
{
    if (pIcon == icoSponka)
        FImageListSponka->Draw(pPainter, pX, pY, 0);
    else
        FImageListSipka->Draw(pPainter, pX, pY, pIcon == icoSipkaAZ ? 0 : 1);
}

void TAVulDbGrid::PaintCell(QPainter* pPainter, const QStyleOptionViewItem& pOption, const QModelIndex& pIndex)
{
    // Relies on the delegate set in the constructor being a TGridDelegate. Replacing the item
    // delegate would break this cast.
    static_cast<TGridDelegate*>(itemDelegate())->BasePaint(pPainter, pOption, pIndex);
}

void TAVulDbGrid::PaintTitle(QPainter*, const QRect&, int) {}

void TAVulDbGrid::TitlesChanged()
{
    // Skipped when there are no columns, because the range would end at -1.
    if (!FColumns.isEmpty())
        emit FModel->headerDataChanged(Qt::Horizontal, 0, int(FColumns.size()) - 1);
}

// The stored record is what the next press compares against, to tell whether the clicked row was
// already current.
void TAVulDbGrid::RememberRecNo()
{
    if (DataLinkActive())
        fvPrevRecNo = DataSet()->RecNo();
}

void TAVulDbGrid::GridMouseDown(Qt::MouseButton pButton, const QPoint& pPoint, bool)
{
    const TGridCoord cell = MouseCoord(pPoint);
    fvTitleClicked = cell.Y == 0;
    // By the time this runs, the view has already moved the current row on a press. So the
    // comparison uses the record remembered at the last release, key or wheel event, not the
    // current one.
    fvClickOnSelection = !fvTitleClicked && DataLinkActive() && RecNoOfRow(cell.Y) == fvPrevRecNo
                         && pButton == Qt::LeftButton;
    emit MouseDown(pButton, pPoint);
}

void TAVulDbGrid::GridMouseUp(Qt::MouseButton pButton, const QPoint& pPoint)
{
    // A title click does not overwrite the remembered record.
    if (!fvTitleClicked)
        RememberRecNo();
    emit MouseUp(pButton, pPoint);
}

bool TAVulDbGrid::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Only mouse events are taken as such: the header also sees polish, paint, wheel and
    // resize events.
    auto* mouse = dynamic_cast<QMouseEvent*>(pEvent);
    if (mouse && pWatched == horizontalHeader()->viewport()) {
        const auto gridPoint = [&] { return horizontalHeader()->viewport()->mapTo(this, mouse->position().toPoint()); };
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
            GridMouseDown(mouse->button(), gridPoint(), false);
            break;
        case QEvent::MouseButtonDblClick:
            GridMouseDown(mouse->button(), gridPoint(), true);
            break;
        case QEvent::MouseButtonRelease: {
            const QPoint point = gridPoint();
            // Releasing at a sizing position ends a column resize and is not a title click. A
            // press is not consumed, so the header still handles resizing drags.
            const bool click = !IsSizingPosition(point) && mouse->button() == Qt::LeftButton;
            const int column = MouseCoord(point).X;
            GridMouseUp(mouse->button(), point);
            // The column is read again after GridMouseUp, so a handler that changes the columns
            // does not get a click on a different column.
            if (click && column >= 0 && column == MouseCoord(point).X)
                DoTitleClick(column);
            return true;  // the header's own click would sort the view itself
        }
        default:
            break;
        }
    }
    return QTableView::eventFilter(pWatched, pEvent);
}

void TAVulDbGrid::DoTitleClick(int pColumn)
{
    emit TitleClick(pColumn);
}

void TAVulDbGrid::mousePressEvent(QMouseEvent* pEvent)
{
    // A click on a partly visible cell must not scroll the grid sideways.
    const int left = horizontalScrollBar()->value();
    const QPoint point = viewport()->mapTo(this, pEvent->position().toPoint());
    QTableView::mousePressEvent(pEvent);
    GridMouseDown(pEvent->button(), point, false);
    horizontalScrollBar()->setValue(left);
}

void TAVulDbGrid::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QTableView::mouseReleaseEvent(pEvent);
    GridMouseUp(pEvent->button(), viewport()->mapTo(this, pEvent->position().toPoint()));
    // columnAt takes viewport coordinates, which the event position already is.
    const int column = columnAt(pEvent->position().toPoint().x());
    if (pEvent->button() == Qt::LeftButton && column >= 0)
        emit CellClick(column);
}

void TAVulDbGrid::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QTableView::mouseDoubleClickEvent(pEvent);
    GridMouseDown(pEvent->button(), viewport()->mapTo(this, pEvent->position().toPoint()), true);
    if (!fvTitleClicked)
        emit DblClick();
}

void TAVulDbGrid::mouseMoveEvent(QMouseEvent* pEvent)
{
    QTableView::mouseMoveEvent(pEvent);
    UpdateCustomHint(viewport()->mapTo(this, pEvent->position().toPoint()));
}

void TAVulDbGrid::keyReleaseEvent(QKeyEvent* pEvent)
{
    QTableView::keyReleaseEvent(pEvent);
    // Keyboard navigation also updates the remembered record, so the next click compares against
    // the row chosen by keys.
    RememberRecNo();
}

void TAVulDbGrid::wheelEvent(QWheelEvent* pEvent)
{
    if (!hasFocus()) {
        // Without focus the event is ignored, so it passes to the parent and scrolls that instead
        // of the grid.
        pEvent->ignore();
        return;
    }
    QTableView::wheelEvent(pEvent);
    RememberRecNo();
}

void TAVulDbGrid::UpdateCustomHint(const QPoint& pPoint)
{
    // Nothing is done unless a handler is set and at least one column is listed for hints.
    if (FCustomHintColumns.isEmpty() || !FOnCustomHint)
        return;
    try {
        const TGridCoord cell = MouseCoord(pPoint);
        QString hint;
        const int recNo = cell.Y >= 1 ? RecNoOfRow(cell.Y) : 0;
        if (recNo > 0 && cell.X >= 0 && cell.X < FColumns.size()
            && FCustomHintColumns.contains(FColumns[cell.X].FieldName, Qt::CaseInsensitive)) {
            TDataSet* ds = DataSet();
            const int current = ds->RecNo();
            // The dataset moves to the hovered record with controls disabled, so the grid neither
            // refreshes nor jumps. The handler reads that record, then the previous record is
            // restored and controls are enabled again, also when the handler throws.
            ds->DisableControls();
            try {
                ds->SetRecNo(recNo);
                FOnCustomHint(this, FColumns[cell.X].FieldName, hint);
            } catch (...) {
                ds->SetRecNo(current);
                ds->EnableControls();
                throw;
            }
            ds->SetRecNo(current);
            ds->EnableControls();
        }
        // Off a hint column the hint stays empty, which clears the tooltip.
        SetCustomHint(hint, mapToGlobal(pPoint));
    } catch (...) {
        // a tooltip is never worth a failure
    }
}

void TAVulDbGrid::SetCustomHint(const QString& pHint, const QPoint& pGlobal)
{
    // An unchanged hint is not shown again, so each mouse move does not redisplay the same
    // tooltip.
    if (pHint == toolTip())
        return;
    setToolTip(pHint);
    QToolTip::showText(pGlobal, pHint, this);
}
