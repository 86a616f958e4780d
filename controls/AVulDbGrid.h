// The lower layer of the in-house data grid: a QTableView over a TDataSource, so that one
// grid shows the in-memory tables and the database datasets alike. It keeps a column
// collection of its own (field, caption, width, alignments, visibility), the title
// pictures (sort arrows, paper clip), per-column tooltips supplied by an event, whether
// the user clicked the row that was already current, and the small parts of a classic
// grid the upper layer builds on: the cell under a point (row 0 is the title row), the
// column-sizing position, the layout update lock and the number of rows on screen.
#pragma once

#include "controls/ImageList.h"
#include "controls/uAKomponenty.h"
#include "platform/dataset/DataSource.h"

#include <QPointer>
#include <QTableView>

#include <functional>

class TDataSet;
class TDataSource;
class TField;
class TGridModel;

Qt::Alignment ToQtAlignment(TAlignment pAlignment);

// One column of the grid. A column whose field the dataset lacks shows nothing.
struct TGridColumn
{
    QString FieldName;
    QString Caption;
    int Width = 64;
    TAlignment Alignment = taLeftJustify;
    TAlignment TitleAlignment = taLeftJustify;
    bool Visible = true;
    bool ReadOnly = false;
    TColor Color = clWindow;
    TColor TitleFontColor = clWindowText;  // the find column's blue title; not stored
};

struct TGridCoord
{
    int X = -1;  // column index, -1 for none
    int Y = -1;  // 0 the title row, 1 and more the data rows on screen
};

// Width of the sort arrow pictures, for placing the arrow and shortening titles.
extern int gArrowWidth;

class TAVulDbGrid : public QTableView
{
    Q_OBJECT

public:
    enum TTitleIcon { icoSipkaAZ, icoSipkaZA, icoSponka };
    using TOnCustomHint = std::function<void(TAVulDbGrid* pSender, const QString& pFieldName, QString& pHint)>;

    explicit TAVulDbGrid(QWidget* pParent = nullptr);
    ~TAVulDbGrid() override;

    // --- data ------------------------------------------------------------------------------
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* pSource);
    TDataSet* DataSet() const;
    bool DataLinkActive() const;

    // --- columns ----------------------------------------------------------------------------
    // Change the collection freely, then call ColumnsChanged so the view follows.
    QList<TGridColumn>& Columns() { return FColumns; }
    const QList<TGridColumn>& Columns() const { return FColumns; }
    void ColumnsChanged();
    // Builds one visible column for each field of the dataset (its label, 64 pixels).
    void AddColumnsForFields();
    TField* ColumnField(int pColumn) const;
    void SetColumnWidth(int pColumn, int pWidth);
    int ColumnIndexOfField(const QString& pFieldName) const;

    // --- a classic grid's parts ---------------------------------------------------------------
    // The cell at a point of the grid widget; the title row is row 0.
    TGridCoord MouseCoord(const QPoint& pPoint) const;
    // Whether a press at the point would start resizing a column (within 3 pixels of a
    // title boundary).
    bool IsSizingPosition(const QPoint& pPoint) const;
    void BeginLayout() { ++FLayoutLock; }
    void EndLayout() { --FLayoutLock; }
    bool LayoutLocked() const { return FLayoutLock > 0; }
    // Data rows that fit on the screen, at most the records there are.
    int BufferedRecordCount() const;
    // Width available to the columns.
    int ClientWidth() const;
    // The record number shown in a data row of the screen (1 = the top one), 0 for none.
    int RecNoOfRow(int pGridRow) const;

    // --- pictures and tooltips ------------------------------------------------------------------
    TImageList* ImageListSipka() const { return FImageListSipka; }
    TImageList* ImageListSponka() const { return FImageListSponka; }
    void IconDraw(QPainter* pPainter, TTitleIcon pIcon, int pX, int pY) const;
    void SetOnCustomHint(TOnCustomHint pHandler) { FOnCustomHint = std::move(pHandler); }
    void CustomHintColumnsAdd(const QString& pFieldName) { FCustomHintColumns.append(pFieldName); }
    void UpdateCustomHint(const QPoint& pPoint);
    QString CurrentHint() const { return toolTip(); }

    // --- what the last click did ------------------------------------------------------------------
    int PrevRecNo() const { return fvPrevRecNo; }
    bool ClickOnSelection() const { return fvClickOnSelection; }
    bool TitleClicked() const { return fvTitleClicked; }

    // Mouse handling in the grid's own terms (points of the grid widget); the view's and
    // the title's events come here. Descendants extend them.
    virtual void GridMouseDown(Qt::MouseButton pButton, const QPoint& pPoint, bool pDoubleClick);
    virtual void GridMouseUp(Qt::MouseButton pButton, const QPoint& pPoint);

signals:
    void MouseDown(Qt::MouseButton pButton, const QPoint& pPoint);
    void MouseUp(Qt::MouseButton pButton, const QPoint& pPoint);
    void TitleClick(int pColumn);
    void CellClick(int pColumn);
    void DblClick();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    // Painting: a data cell (the default paints it as the view would) and the decoration
    // drawn over a painted title.
    virtual void PaintCell(QPainter* pPainter, const QStyleOptionViewItem& pOption, const QModelIndex& pIndex);
    virtual void PaintTitle(QPainter* pPainter, const QRect& pRect, int pColumn);
    friend class TGridDelegate;
    friend class TGridHeader;
    // Title clicks reach the upper layer here.
    virtual void DoTitleClick(int pColumn);
    // The dataset moved or changed.
    virtual void DataChanged();
    void RememberRecNo();
    // The titles' captions, colours or alignments changed.
    void TitlesChanged();
    void SetCustomHint(const QString& pHint, const QPoint& pGlobal);

    // Raised by the upper layer when a data row that was already current is clicked again
    // (a host shows its detail or hint form then).
    std::function<void(QObject* pSender)> FOnHintForm;
    // The vertical scroll bar shows exactly when the data link holds more than one record on
    // screen; checked whenever the grid's size or place changes and when the data changes.
    void UpdateVerticalScrollBar();
    void resizeEvent(QResizeEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;

    int fvPrevRecNo = 0;
    bool fvClickOnSelection = false;
    bool fvTitleClicked = false;
    TGridModel* FModel = nullptr;

private:
    friend class TGridModel;
    void SyncCurrentRow();
    void OnCurrentRowChanged(const QModelIndex& pCurrent);
    void OnSectionResized(int pColumn, int pOld, int pNew);

    QPointer<TDataSource> FDataSource;
    QList<TGridColumn> FColumns;
    TImageList* FImageListSipka = nullptr;
    TImageList* FImageListSponka = nullptr;
    TOnCustomHint FOnCustomHint;
    QStringList FCustomHintColumns;
    int FLayoutLock = 0;
    bool FSyncing = false;
    QMetaObject::Connection FSourceConnections[2];
};
