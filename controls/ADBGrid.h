// The upper layer of the in-house data grid: a read-only browsing grid whose title click
// sorts on the server by rewriting the dataset's ORDER BY clause and seeks the current
// record again, whose typing searches the find column incrementally (dates by their shown
// text), whose F3 opens a find dialog, which paints marked and alternate rows, keeps its
// columns filling the width, offers developer shortcuts and stores its column layout per
// user and program in the family database's settings table.
#pragma once

#include "controls/ADBGridAddons.h"
#include "controls/AVulDbGrid.h"
#include "controls/GridRules.h"

#include <QVariant>

#include <functional>

class QDialog;
class TFIBDataSet;

// The alternate row colour of grids that keep the default; clNone for none.
extern TColor gDefaultAlternateColor;
// Stored layouts need both; nothing in the program sets them.
extern QString gGridUser;
extern QString gGridProgCode;

// Runs the grid's modal dialogs (find, column manager, debug window); a host or a test may
// replace it. Answers the dialog's result.
using TGridDialogRunner = std::function<int(QDialog&)>;
TGridDialogRunner SetGridDialogRunner(TGridDialogRunner pRunner);
int RunGridDialog(QDialog& pDialog);

// The stored text form of a column list (UTF-8 JSON, see docs/controls.md) and back; false
// when the text cannot be read.
QString ColumnsToText(const QList<TGridColumn>& pColumns);
bool ColumnsFromText(const QString& pText, QList<TGridColumn>& pColumns);

class TADBGrid : public TAVulDbGrid
{
    Q_OBJECT

public:
    explicit TADBGrid(QWidget* pParent = nullptr);
    ~TADBGrid() override;

    // --- published settings ----------------------------------------------------------------
    TSelectionProperties& SelectionProperties() { return FSelectionProperties; }
    bool ColumnsResize() const { return FColumnsResize; }
    void SetColumnsResize(bool pValue);
    bool ColumnsSort = true;
    bool DblClickOnTitle = true;
    bool DoLocate = true;
    bool FastSort = false;
    bool ColumnsWidthChanging = true;
    bool HotFind = true;
    bool Find = true;
    bool ColorFocus() const { return FColorFocus; }
    void SetColorFocus(bool pValue);
    bool FetchAllAfterSort = true;
    bool AutoAlignTitle = true;
    bool AllowShortCutF = true;
    bool AllowColumnManager = true;
    QString GridAddName;
    TColor AlternateRowColor() const { return FAlternateRowColor; }
    void SetAlternateRowColor(TColor pColor);
    bool AllowAutosizeShortcut = false;
    std::function<void(QPainter*, const QRect&, int pColumn, bool pSelected)> AfterDrawColumnCell;
    // Raised when a data row that was already current is clicked again.
    void SetOnHintFormShow(std::function<void(QObject* pSender)> pHandler) { FOnHintForm = std::move(pHandler); }

    // --- public state ----------------------------------------------------------------------
    bool ColumnWidthChangedByUser = false;
    TColor ColorActive = clWindow;
    TColor ColorInactive = clBtnFace;
    const QString& FindString() const { return FFindString; }
    void SetFindString(const QString& pValue) { FFindString = pValue; }
    const QString& FindField() const { return FFindField; }
    void SetFindField(const QString& pValue) { FFindField = pValue; }
    const QString& FindOrigin() const { return FFindOrigin; }
    void SetFindOrigin(const QString& pValue) { FFindOrigin = pValue; }
    const QString& HotText() const { return FHotText; }
    int SortIndex() const { return FSortIndex; }
    bool SortAZ() const { return FSortAZ; }
    bool DrawArrow() const { return FDrawArrow; }
    // For a form that sorts its dataset itself: the sorted column, its direction and
    // whether the title draws the arrow.
    void SetSortIndicator(int pColumn, bool pSortAZ, bool pDrawArrow);
    bool DefaultColumn() const { return FDefaultColumn; }
    void SetDefaultColumn(bool pValue) { FDefaultColumn = pValue; }

    // --- widths ------------------------------------------------------------------------------
    void StretchColumns();
    void FillLastColumn();
    virtual void ResizeColumnPair(int pColumn, int pOldWidth, int pDistance);

    // --- sorting -------------------------------------------------------------------------------
    bool SortColumns(int pColumn, int pSortOrder);
    bool FastSortColumns(int pColumn, int pSortOrder);
    static void FixSortCollate(QString& pFieldName) { GridRules::FixSortCollate(pFieldName); }
    // The sort column's caption and alignment as the title shows them.
    void DecorateSortTitle();

    // --- finding ---------------------------------------------------------------------------------
    void ColorTitle(int pColumn);
    bool DoFind();
    bool GetFindString(QString& pText, bool& pFullText);
    bool DoHotFind(QChar pKey);
    void RestoreFindTitle();

    // --- painting as values --------------------------------------------------------------------
    struct TCellLook
    {
        TColor Brush = clWindow;
        TColor Font = clWindowText;
        bool Highlight = false;  // painted as the selected row
    };
    TCellLook CellLook(int pRecNo, int pColumn, bool pSelected) const;

    // --- developer texts, layouts ------------------------------------------------------------
    // The text a developer shortcut (Ctrl+Shift+Alt and the key) shows; empty for none.
    QString DebugText(int pKey) const;
    void ShowDebugText(const QString& pText);
    bool LayoutsAllowed() const;
    QString LayoutKey();
    void LoadOrSaveColumnParams(bool pSave);
    void OpenColumnManager();

protected:
    void GridMouseDown(Qt::MouseButton pButton, const QPoint& pPoint, bool pDoubleClick) override;
    void GridMouseUp(Qt::MouseButton pButton, const QPoint& pPoint) override;
    void DoTitleClick(int pColumn) override;
    void DataChanged() override;
    void PaintCell(QPainter* pPainter, const QStyleOptionViewItem& pOption, const QModelIndex& pIndex) override;
    void PaintTitle(QPainter* pPainter, const QRect& pRect, int pColumn) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool SortByQuery(int pColumn, int pSortOrder);
    TFIBDataSet* FIBDataSet() const;
    QString FieldOriginOf(const TField* pField) const;
    bool FullTextFind(TField* pField, bool pRepeat);
    bool SeekHotText(const QString& pText);
    bool DateHotFind(TField* pField, const QString& pText);
    void SetHotText(const QString& pText);
    void ApplyBackground(TColor pColor);
    void Autosize();
    void ApplyWidths(const QVector<int>& pWidths);
    QVector<int> ShownWidths(QVector<bool>& pVisible) const;

    TSelectionProperties FSelectionProperties;
    bool FColumnsResize = true;
    bool FColorFocus = false;
    TColor FAlternateRowColor = clNone;
    bool FUseDefaultAlternateColor = true;
    int FColSizIndex = -1;
    int FColSizOfs = 0;
    int FColSizOldWidth = 0;
    QString FHotText;
    bool FFullText = false;
    bool FFullTextNext = false;
    QString FFindString, FFindField, FFindOrigin, FFindTitle;
    QString FLastFindString;
    int FColNum = 0;
    int FOldSortIndex = -1;
    QString FOldSelSql;
    TAlignment FOldAlignment = taLeftJustify;
    QString fOldTitle;
    bool FDoStretchColumns = true;
    bool FDefaultColumn = false;
    QString FIdentifiName;
    QVector<int> FColMaxWidths;
    QString FKeyFields;
    QVariant FKeyValues;
    QString FLastHotText;
    int FSortIndex = -1;
    bool FDrawArrow = false;
    bool FSortAZ = true;
    bool FLayoutLoaded = false;
};
