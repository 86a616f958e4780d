// Tool button with a picture from an image list and an optional drop-down part
// (see ASpeedButton.h).
#include "controls/ASpeedButton.h"

#include "controls/uAKomponenty.h"

#include <QActionEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

TASpeedButton::TASpeedButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ApplyShowCaption();
}

void TASpeedButton::SetDropdownMenu(QMenu* value)
{
    if (FDropdownMenu == value)
        return;
    // Only connections from the old menu to this button are dropped, so other users of that menu
    // keep theirs.
    if (FDropdownMenu)
        disconnect(FDropdownMenu, nullptr, this, nullptr);
    FDropdownMenu = value;
    if (value) {
        // However the menu closes, the drop-down part stops being drawn pressed.
        connect(value, &QMenu::aboutToHide, this, [this] {
            FDropped = false;
            update();
        });
    }
    // Geometry is updated because sizeHint adds the drop-down width only while a menu is set.
    updateGeometry();
    update();
}

void TASpeedButton::SetDropdownBtnWidth(int value)
{
    if (value == FDropDownWidth)
        return;
    FDropDownWidth = value;
    updateGeometry();
    update();
}

void TASpeedButton::SetImages(TImageList* value)
{
    FImages = value;
    UpdateGlyph();
}

void TASpeedButton::SetImageIndex(int value)
{
    FImageIndex = value;
    UpdateGlyph();
}

void TASpeedButton::UpdateGlyph()
{
    TCanvasLock::Scope lock(this);
    // The index is kept while no list is set, so index and list may come in either order.
    if (FImageIndex < 0)
        FImageIndex = -1;
    FGlyph = BuildButtonGlyph(FImages, FImageIndex);
    updateGeometry();
    update();
}

void TASpeedButton::SetCaption(const QString& value)
{
    FCaption = value;
    ApplyShowCaption();
}

void TASpeedButton::SetShowCaption(bool value)
{
    FShowCaption = value;
    ApplyShowCaption();
}

void TASpeedButton::ApplyShowCaption()
{
    // FCaption always holds the caption; only what is shown depends on ShowCaption.
    setText(FShowCaption ? FCaption : QString());
    updateGeometry();
    update();
}

void TASpeedButton::SetFlat(bool value)
{
    setAutoRaise(value);
    update();
}

void TASpeedButton::SetLayout(TButtonLayout value)
{
    FLayout = value;
    update();
}

void TASpeedButton::SetSpacing(int value)
{
    FSpacing = value;
    update();
}

void TASpeedButton::SetAction(QAction* action)
{
    setDefaultAction(action);
    // setDefaultAction copies the action's text onto the button, and that text is taken as the
    // caption before ShowCaption may hide it.
    FCaption = text();
    ApplyShowCaption();
    UpdateGlyph();
}

void TASpeedButton::actionEvent(QActionEvent* event)
{
    QToolButton::actionEvent(event);
    // A changed action sets its text again; the caption rule and our glyph stay.
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction()) {
        FCaption = text();
        ApplyShowCaption();
        UpdateGlyph();
    }
}

int TASpeedButton::Inset() const
{
    // A style named luna gets no inset; other styles use 2 pixels when flat and 4 otherwise.
    if (style()->name().compare(QStringLiteral("luna"), Qt::CaseInsensitive) == 0)
        return 0;
    return Flat() ? 2 : 4;
}

int TASpeedButton::CalcMargin() const
{
    // The strip holds NumGlyphs pictures side by side, so one picture is the strip width divided
    // by the count: a 64-pixel strip of 4 gives 16.
    const int glyphWidth = FGlyph.IsEmpty() ? 0 : FGlyph.Glyph.width() / FGlyph.NumGlyphs;
    const int glyphHeight = FGlyph.IsEmpty() ? 0 : FGlyph.Glyph.height();
    const QString caption = text();
    const QFontMetrics fm = fontMetrics();
    const int textWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption);
    const int textHeight = caption.isEmpty() ? 0 : fm.height();
    const int inset = Inset();
    const int W = width();
    const int H = height();
    const int D = FDropdownMenu ? FDropDownWidth : 0;
    int margin = 0;
    switch (FLayout) {
    case blGlyphLeft:
        // Glyph and text are centred in the width left of the drop-down part. With W 80, D 16,
        // glyph 16, text 30 and inset 4, the margin is (80-16-16-30)/2-4 = 5.
        margin = (W - D - glyphWidth - textWidth) / 2 - inset;
        break;
    case blGlyphRight:
        // For a glyph on the right the margin is measured from the right edge, so D is added to
        // clear the drop-down part. With a caption the margin is at least D, or D+3 when flat.
        margin = (W - D - glyphWidth - textWidth) / 2 + D - inset;
        if (FDropdownMenu && !caption.isEmpty())
            margin = qMax(margin, Flat() ? D + 3 : D);
        break;
    case blGlyphTop:
    case blGlyphBottom:
        margin = (H - glyphHeight - textHeight) / 2 - inset;
        break;
    }
    // Content wider than the button would give a negative margin, so it is clamped to 0.
    return qMax(0, margin);
}

QSize TASpeedButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const int glyphWidth = FGlyph.IsEmpty() ? 0 : FGlyph.Glyph.width() / FGlyph.NumGlyphs;
    const int glyphHeight = FGlyph.IsEmpty() ? 0 : FGlyph.Glyph.height();
    const int textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
    const int gap = glyphWidth > 0 && textWidth > 0 ? FSpacing : 0;
    const int inset = 2 * Inset();
    const int D = FDropdownMenu ? FDropDownWidth : 0;
    // Stacked layouts add heights and take the wider of glyph and text. Side by side, a glyph of
    // 16, spacing 4, text of 40 and inset 4 without a menu give a width of 16+4+40+8 = 68.
    if (FLayout == blGlyphTop || FLayout == blGlyphBottom)
        return {qMax(glyphWidth, textWidth) + inset + D, glyphHeight + gap + fm.height() + inset};
    return {glyphWidth + gap + textWidth + inset + D, qMax(glyphHeight, fm.height()) + inset};
}

void TASpeedButton::paintEvent(QPaintEvent*)
{
    TCanvasLock::Scope lock(this);
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // The style draws only the frame; text, icon and the menu-arrow feature are cleared because
    // this method draws them below.
    opt.text.clear();
    opt.icon = QIcon();
    opt.features = QStyleOptionToolButton::None;
    p.drawComplexControl(QStyle::CC_ToolButton, opt);

    // FMargin is recomputed on every paint because it depends on the current size and caption.
    FMargin = CalcMargin();
    const bool down = isDown() || isChecked();
    // A pressed or checked button shifts glyph, text and arrow one pixel right and down.
    const int shift = down ? 1 : 0;
    const int W = width();
    const int H = height();
    const int D = FDropdownMenu ? FDropDownWidth : 0;
    const int inset = Inset();

    // The picture of the state: the twin's greyed one, or the style's greying without a twin.
    QPixmap glyph;
    if (!FGlyph.IsEmpty()) {
        const QImage own = FGlyph.Part(isEnabled());
        if (!own.isNull())
            glyph = QPixmap::fromImage(own);
        else
            glyph = style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(FGlyph.Part(true)), &opt);
    } else if (!icon().isNull()) {
        // Without a glyph from the image list, an icon set on the button, for example by an
        // action, is drawn at iconSize.
        glyph = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    const QString caption = text();
    const QFontMetrics fm = fontMetrics();
    const int tw = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption);
    const int th = fm.height();
    // Sizes are divided by devicePixelRatio so high-DPI pixmaps are laid out in logical pixels: a
    // 32-pixel pixmap at ratio 2 takes 16.
    const int gw = glyph.isNull() ? 0 : int(glyph.width() / glyph.devicePixelRatio());
    const int gh = glyph.isNull() ? 0 : int(glyph.height() / glyph.devicePixelRatio());
    const int gap = gw > 0 && tw > 0 ? FSpacing : 0;

    QPoint glyphPos;
    QRect textRect;
    switch (FLayout) {
    case blGlyphLeft:
        glyphPos = {inset + FMargin, (H - gh) / 2};
        // The glyph sits at inset plus margin from the left and the text follows after the gap,
        // both centred vertically.
        textRect = QRect(glyphPos.x() + gw + gap, (H - th) / 2, tw, th);
        break;
    case blGlyphRight:
        glyphPos = {W - inset - FMargin - gw, (H - gh) / 2};
        textRect = QRect(glyphPos.x() - gap - tw, (H - th) / 2, tw, th);
        break;
    case blGlyphTop:
        glyphPos = {(W - D - gw) / 2, inset + FMargin};
        textRect = QRect((W - D - tw) / 2, glyphPos.y() + gh + gap, tw, th);
        break;
    case blGlyphBottom:
        glyphPos = {(W - D - gw) / 2, H - inset - FMargin - gh};
        textRect = QRect((W - D - tw) / 2, glyphPos.y() - gap - th, tw, th);
        break;
    }
    if (!glyph.isNull())
        p.drawPixmap(glyphPos + QPoint(shift, shift), glyph);
    if (!caption.isEmpty())
        style()->drawItemText(&p, textRect.translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic,
                              palette(), isEnabled(), caption, QPalette::ButtonText);

    if (!FDropdownMenu)
        return;
    // The drop-down part: a separator, the pressed face while the menu is open, the arrow.
    const bool mouseOutside = !underMouse();
    // When pressed, the separator moves one pixel right with the content. A flat button draws no
    // separator unless the mouse is over it.
    if (down) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(W - D + 1, 2, W - D + 1, H - 3);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(W - D + 2, 2, W - D + 2, H - 3);
    } else if (!(Flat() && mouseOutside)) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(W - D, 2, W - D, H - 3);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(W - D + 1, 2, W - D + 1, H - 3);
    }
    // mousePressEvent sets FDropped and the menu's aboutToHide clears it, so the drop-down part
    // looks sunken while the menu it opened is shown.
    if (FDropped) {
        QStyleOption face;
        face.initFrom(this);
        face.rect = QRect(W - D, 1, D - 1, H - 2);
        face.state |= QStyle::State_Sunken | QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &face, &p, this);
    }
    const QColor arrow = isEnabled() ? QColor(Qt::black) : ColorToQColor(clBtnShadow, palette());
    // A small downward triangle centred in the drop-down part, with its tip 1 pixel below the
    // middle and its base 2 pixels to each side, 1 pixel above.
    const QPoint corners[3] = {
        {W - D / 2 + shift, H / 2 + 1 + shift},
        {W - D / 2 + 2 + shift, H / 2 - 1 + shift},
        {W - D / 2 - 2 + shift, H / 2 - 1 + shift},
    };
    p.setPen(arrow);
    p.setBrush(arrow);
    p.drawPolygon(corners, 3);
}

bool TASpeedButton::InsideForMenu(const QPointF& pos) const
{
    // Tells whether the point lies on the button, including its drop-down part.
    return pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
}

void TASpeedButton::mousePressEvent(QMouseEvent* event)
{
    // Only a left press right of the width minus FDropDownWidth opens the menu; with width 80 and
    // drop-down 16 that means x above 64.
    if (event->button() == Qt::LeftButton && isEnabled() && FDropdownMenu
        && event->position().x() > width() - FDropDownWidth) {
        // The right-hand part opens the menu below the button and is no click.
        FDropped = true;
        update();
        // The menu opens at the button's bottom-left corner in screen coordinates.
        FDropdownMenu->popup(mapToGlobal(QPoint(0, height() - 1)));
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void TASpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    QToolButton::mouseMoveEvent(event);
    // With a menu set, a drag keeps the pressed look only while the pointer stays over the button.
    if (FDropdownMenu && (event->buttons() & Qt::LeftButton))
        setDown(InsideForMenu(event->position()));
}

void TASpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    // A release over the button clears the down state that mouseMoveEvent sets while dragging.
    if (event->button() == Qt::LeftButton && FDropdownMenu && InsideForMenu(event->position()))
        setDown(false);
}
