// Tool button whose picture comes from an image list by index (with the greyed picture of
// the list's "dis" twin for the disabled state), whose caption can be hidden while it is
// still remembered, and which can carry a drop-down menu on its right-hand part. It paints
// itself so that glyph, caption and the drop-down part keep their places whatever the style.
#pragma once

#include "controls/ImageList.h"

#include <QPointer>
#include <QToolButton>

#include <QMenu>

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TASpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TASpeedButton(QWidget* parent = nullptr);

    // Menu shown from the right-hand part; nullptr for a plain button. Not owned.
    QMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(QMenu* value);
    int DropdownBtnWidth() const { return FDropDownWidth; }
    void SetDropdownBtnWidth(int value);
    // True while the menu is open.
    bool Dropped() const { return FDropped; }

    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    const QImage& Glyph() const { return FGlyph.Glyph; }
    int NumGlyphs() const { return FGlyph.NumGlyphs; }

    // The caption as last set, also while it is hidden; the visible one is text().
    QString StoredCaption() const { return FCaption; }
    void SetCaption(const QString& value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);

    bool Flat() const { return autoRaise(); }
    void SetFlat(bool value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    void SetHint(const QString& value) { setToolTip(value); }

    // Binds an action (its click, enabled state, hint and caption); the glyph stays the
    // one of Images and ImageIndex. Use this rather than setDefaultAction, so that a
    // hidden caption stays hidden.
    void SetAction(QAction* action);

    // Distance of the glyph from the edge of the button's face, for the current size,
    // caption, glyph and drop-down part; Margin() is the value of the last painting.
    int CalcMargin() const;
    int Margin() const { return FMargin; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    void UpdateGlyph();
    void ApplyShowCaption();
    int Inset() const;
    bool InsideForMenu(const QPointF& pos) const;

    QPointer<QMenu> FDropdownMenu;
    int FDropDownWidth = 16;
    bool FDropped = false;
    QPointer<TImageList> FImages;
    int FImageIndex = -1;
    TButtonGlyph FGlyph;
    bool FShowCaption = true;
    QString FCaption;
    TButtonLayout FLayout = blGlyphLeft;
    int FSpacing = 4;
    int FMargin = 0;
};
