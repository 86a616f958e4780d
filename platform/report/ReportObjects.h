// The objects of a report template: pages, bands and the printable views on them. Sizes
// and positions are millimetres; a view's position is relative to its band (or, for a
// view placed straight on a page, to the page's printable area). Every object may carry a
// name, by which code finds it without regard to case.
#pragma once

#include "platform/report/Expression.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class TfrxReportPage;

enum class TfrxObjectKind { Report, DataPage, ReportPage, Band, Memo, CheckBox, Line, Shape, Picture, Subreport };

class TfrxComponent
{
public:
    virtual ~TfrxComponent();
    virtual TfrxObjectKind Kind() const = 0;

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    TfrxComponent* Parent() const { return FParent; }

    // Children in order (for a page: its bands and loose views; for a band: its views and
    // the bands attached to it).
    const std::vector<std::unique_ptr<TfrxComponent>>& Objects() const { return FObjects; }
    template <class T> T* Add(std::unique_ptr<T> child)
    {
        T* raw = child.get();
        raw->FParent = this;
        FObjects.push_back(std::move(child));
        ChildAdded(raw);
        return raw;
    }

    // The first object of this subtree (this one excluded) named `name`, compared without
    // regard to case.
    TfrxComponent* FindObject(const QString& name) const;

protected:
    virtual void ChildAdded(TfrxComponent*) {}
    void ClearObjects() { FObjects.clear(); }

private:
    QString FName;
    bool FVisible = true;
    TfrxComponent* FParent = nullptr;
    std::vector<std::unique_ptr<TfrxComponent>> FObjects;
};

// Frame lines of a view, per side.
enum TfrxFrameSide : quint8 { ftLeft = 1, ftTop = 2, ftRight = 4, ftBottom = 8, ftAll = 15 };

struct TfrxFrame
{
    quint8 sides = 0;
    double width = 0.2;      // mm
    QColor color = Qt::black;
};

struct TfrxFont
{
    double size = 9;         // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

class TfrxView : public TfrxComponent
{
public:
    double Left() const { return FLeft; }
    double Top() const { return FTop; }
    double Width() const { return FWidth; }
    double Height() const { return FHeight; }
    void SetBounds(double left, double top, double width, double height);

private:
    double FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
};

enum class TfrxHAlign { Left, Center, Right };
enum class TfrxVAlign { Top, Center, Bottom };
// How a text object's height follows its text inside a stretching band: not at all, to
// the height its text needs, or to the band's full height (a table row whose cells all
// reach the tallest cell).
enum class TfrxStretchMode { None, Actual, MaxHeight };

class TfrxMemoView;

// A row of letter boxes, one character in each while the value fits them. A longer value
// prints whole in one field over the row instead, so that no character is lost.
struct TfrxBoxRow
{
    int count = 0;
    TfrxMemoView* first = nullptr;     // the first box: its visibility is the row's
    TfrxMemoView* whole = nullptr;     // the field over the row, printing the whole value
};

// The cells of one column of a grid: a text that must be printed smaller to fit prints the
// whole column at that size, so that a column never shows several sizes.
struct TfrxFitGroup
{
    std::vector<const TfrxMemoView*> members;
};

class TfrxMemoView : public TfrxView
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Memo; }

    const QString& Text() const { return FText; }
    void SetText(const QString& text);
    bool AllowExpressions() const { return FAllowExpressions; }
    void SetAllowExpressions(bool allow);
    bool AllowHTMLTags() const { return FAllowHtml; }
    void SetAllowHTMLTags(bool allow);

    TfrxFont font;
    TfrxFrame frame;
    QColor fill;                       // invalid: no fill
    TfrxHAlign hAlign = TfrxHAlign::Left;
    TfrxVAlign vAlign = TfrxVAlign::Top;
    bool wordWrap = true;
    double paddingX = 0.5;             // mm between frame and text
    double paddingY = 0.3;
    TfrxStretchMode stretchMode = TfrxStretchMode::None;
    std::shared_ptr<TfrxBoxRow> boxRow;   // of a letter box and of its row's whole field
    std::shared_ptr<TfrxFitGroup> fitGroup;   // of a cell of a grid column of several rows

    // The text split into literals and parsed expressions, made on first use.
    const CompiledText& Compiled() const;

private:
    QString FText;
    bool FAllowExpressions = true;
    bool FAllowHtml = false;
    mutable std::shared_ptr<CompiledText> FCompiled;
};

enum class TfrxCheckStyle { Cross, Check, LineCross, Plus };

class TfrxCheckBoxView : public TfrxView
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::CheckBox; }

    bool checked = true;               // used when there is no expression
    QString expression;                // "[...]" is optional around it
    TfrxCheckStyle checkStyle = TfrxCheckStyle::Cross;
    TfrxFrame frame;
    QColor color = Qt::black;

    ExprPtr CompiledExpression() const; // null without expression; EExpressionError when bad

private:
    mutable ExprPtr FCompiled;
    mutable QString FCompiledFrom;
};

// A line from (Left, Top) to (Left + Width, Top + Height); width or height may be negative.
class TfrxLineView : public TfrxView
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Line; }
    double lineWidth = 0.2;
    QColor color = Qt::black;
};

// A rectangle: a frame, a filled area or both.
class TfrxShapeView : public TfrxView
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Shape; }
    TfrxFrame frame{ftAll, 0.2, Qt::black};
    QColor fill;
};

class TfrxPictureView : public TfrxView
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Picture; }
    QString source;                    // resource path of the picture
    QImage image;
    bool keepAspectRatio = true;
};

// Prints another page of the report inside its rectangle, at its place in the band; that
// page is then not printed on its own.
class TfrxSubreport : public TfrxView
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Subreport; }
    QString pageName;
    TfrxReportPage* page = nullptr;
};

enum class TfrxBandKind { ReportTitle, PageHeader, PageFooter, Header, MasterData, DetailData, Footer };

class TfrxBand : public TfrxComponent
{
public:
    explicit TfrxBand(TfrxBandKind kind) : FBandKind(kind) {}
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Band; }
    TfrxBandKind BandKind() const { return FBandKind; }
    bool IsData() const { return FBandKind == TfrxBandKind::MasterData || FBandKind == TfrxBandKind::DetailData; }

    double height = 0;
    bool stretch = false;
    bool startNewPage = false;
    bool reprintOnNewPage = false;     // a header printed again at the top of every new sheet
    QString datasetName;               // user name of the dataset of a data band
    int rowCount = 1;                  // rows of a data band without dataset
    // Optional filter of a detail band: rows whose field `linkDetailField` equals the
    // master's field `linkMasterField`.
    QString linkMasterField, linkDetailField;

    TfrxBand* header = nullptr;        // of a data band
    TfrxBand* footer = nullptr;
    std::vector<TfrxBand*> details;    // detail data bands under a master

protected:
    void ChildAdded(TfrxComponent* child) override;

private:
    TfrxBandKind FBandKind;
};

class TfrxPage : public TfrxComponent
{
};

// Page 0 of every report: holds the datasets, prints nothing.
class TfrxDataPage : public TfrxPage
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::DataPage; }
};

class TfrxReportPage : public TfrxPage
{
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::ReportPage; }

    bool landscape = false;
    double leftMargin = 10, topMargin = 10, rightMargin = 10, bottomMargin = 10;
    // Starts a page-number group: [Page] and [TotalPages] count within the group.
    bool resetPageNumbers = false;

    double PaperWidth() const { return landscape ? 297 : 210; }
    double PaperHeight() const { return landscape ? 210 : 297; }

    TfrxBand* FindBand(TfrxBandKind kind) const;
};
