// Combo box of the in-house set (see AComboBox.h).
#include "controls/AComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// Text before the first "=", so "a=b=c" gives "a"; the whole text when there is no "=".
QString NamePart(const QString& item)
{
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    return eq < 0 ? item : item.left(eq);
}

// Everything after the first "=", so "a=b=c" gives "b=c"; empty when there is none.
QString ValuePart(const QString& item)
{
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : item.mid(eq + 1);
}

// Draws the popup's items through the box's own DrawItem.
class OwnerDrawDelegate : public QStyledItemDelegate
{
public:
    explicit OwnerDrawDelegate(TAComboBox* box) : QStyledItemDelegate(box), FBox(box) {}

    // Brush and pen follow the selection state so that DrawItem's fill and text use the highlight
    // colours. Save and restore keep them from carrying over to the next row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setBrush(option.palette.brush(option.state & QStyle::State_Selected ? QPalette::Highlight
                                                                                      : QPalette::Base));
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                    : QPalette::Text));
        FBox->DrawItem(painter, option.rect, index.row(), option.state & QStyle::State_Selected);
        painter->restore();
    }

    // A row is never lower than the images, so pictures drawn at the row's top are not clipped.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (FBox->ImageList())
            size.setHeight(qMax(size.height(), FBox->ImageList()->Height()));
        return size;
    }

private:
    TAComboBox* FBox;
};

} // namespace

// SetStyle(csDropDown) makes the box editable and hooks up its line edit. Picking from the popup
// goes through Change, so the pick is either reported or, while read-only, undone.
TAComboBox::TAComboBox(QWidget* parent) : QComboBox(parent)
{
    SetStyle(csDropDown);
    FOriginalColor = FColor;
    FOriginalTabStop = focusPolicy();
    connect(this, &QComboBox::activated, this, [this] { Change(); });
}

// Can be called repeatedly. The unique connection keeps textEdited from being connected twice, and
// each call installs a delegate matching the new style.
void TAComboBox::SetStyle(TComboBoxStyle value)
{
    FStyle = value;
    const bool editable = value == csDropDown || value == csSimple;
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an item
        lineEdit()->setReadOnly(FReadOnly);
        connect(lineEdit(), &QLineEdit::textEdited, this, &TAComboBox::TextEdited, Qt::UniqueConnection);
    }
    if (OwnerDrawn())
        setItemDelegate(new OwnerDrawDelegate(this));
    else
        setItemDelegate(new QStyledItemDelegate(this));
    // Repaints with the current colour so that a line edit created by setEditable gets it as well.
    ApplyColor(FColor);
    update();
}

// Qt sets WA_ForceDisabled only when this widget itself is disabled. A box that is greyed only
// because its parent is disabled still reports true here.
bool TAComboBox::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void TAComboBox::SetEnabled(bool value)
{
    setEnabled(value);
    UpdateColor();
}

// Catches enabling changes that come from a parent, which SetEnabled never sees.
void TAComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateColor();
}

void TAComboBox::SetRequired(bool value)
{
    fRequired = value;
    UpdateColor();
    update();
}

// Repeating the current value does nothing, so the saved colour and focus policy are not
// overwritten with the read-only ones.
void TAComboBox::SetReadOnly(bool value)
{
    if (value == FReadOnly)
        return;
    FReadOnly = value;
    if (value) {
        FOriginalColor = FColor;
        ApplyColor(FReadOnlyColor);
        FOriginalTabStop = focusPolicy();
        // No focus at all: a read-only box is neither tabbed to nor clicked into.
        setFocusPolicy(Qt::NoFocus);
    } else {
        ApplyColor(FOriginalColor);
        setFocusPolicy(FOriginalTabStop);
    }
    UpdateColor(); // the rule decides the colour shown
    if (lineEdit())
        lineEdit()->setReadOnly(value);
    // The item that Change puts back while the box is read-only.
    FOldIndex = currentIndex();
}

void TAComboBox::UpdateColor()
{
    ApplyColor(FieldColor(FReadOnly, Enabled(), fRequired));
}

void TAComboBox::ApplyColor(TColor color)
{
    FColor = color;
    ApplyFieldColor(this, color);
    if (lineEdit())
        ApplyFieldColor(lineEdit(), color);
}

void TAComboBox::SetImageList(TImageList* value)
{
    FImageList = value;
    update();
}

// Empty parts are dropped, so "PH=3,,BR=4" yields two pairs. Names are not trimmed: " BR=4"
// matches only the key " BR".
void TAComboBox::SetImageValueNamesText(const QString& text)
{
    FImageValueNames = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString TAComboBox::ItemName(int index) const
{
    return index >= 0 && index < count() ? NamePart(itemText(index)) : QString();
}

// The first pair whose name equals the item's key decides. With item "Praha=PH" and pairs
// "PH=3,BR=4", the key "PH" gives 3. "PH=x" gives -1 without looking further, and pairs without
// "=" are skipped.
int TAComboBox::ItemImageIndex(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    const QString key = ValuePart(itemText(index));
    for (const QString& pair : FImageValueNames) {
        if (NamePart(pair) == key && pair.contains(QLatin1Char('='))) {
            bool ok = false;
            const int image = ValuePart(pair).trimmed().toInt(&ok);
            return ok ? image : -1;
        }
    }
    return -1;
}

void TAComboBox::DrawItem(QPainter* painter, const QRect& rect, int index, bool selected)
{
    // A handler replaces all of the drawing, including the background fill.
    if (FOnDrawItem) {
        FOnDrawItem(painter, rect, index, selected);
        return;
    }
    TCanvasLock::Scope lock(painter->device());
    // Only the fixed style fills the background itself; the variable style draws on what is
    // already there.
    if (FStyle == csOwnerDrawFixed)
        painter->fillRect(rect, painter->brush());
    int textStart = 2;
    // The picture sits 2 px in, and the text starts 8 px after the image width: with 16 px images
    // the text begins at 24. Without a list the text begins at 2.
    if (FImageList) {
        textStart = FImageList->Width() + 8;
        const int image = ItemImageIndex(index);
        // An image index beyond the list draws no picture, but the text still starts after the
        // gap.
        if (image >= 0 && image < FImageList->Count())
            FImageList->Draw(painter, rect.left() + 2, rect.top(), image);
    }
    // Index -1 (the face with no current item) draws nothing.
    if (index >= 0) {
        const QRect textRect(rect.left() + textStart, rect.top(), rect.width() - textStart, rect.height());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, ItemName(index));
    }
}

void TAComboBox::paintEvent(QPaintEvent* event)
{
    if (!OwnerDrawn()) {
        QComboBox::paintEvent(event);
        return;
    }
    // The box's face shows the current item as the list draws it.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Text and icon are cleared so the style draws only the frame and arrow. DrawItem then paints
    // the item into the edit field's rectangle.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    p.setBrush(palette().brush(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    DrawItem(&p, field, currentIndex(), false);
}

void TAComboBox::Change()
{
    // Putting the remembered item back must not run this again.
    if (FRestoring)
        return;
    if (FReadOnly) {
        // Compares texts. With FOldIndex at -1 the remembered text is empty, so any chosen item is
        // undone.
        if (currentText() != itemText(FOldIndex)) {
            FRestoring = true;
            setCurrentIndex(FOldIndex);
            FRestoring = false;
        }
        return;
    }
    // Set before the signal, so handlers already see the box as modified.
    FModified = true;
    emit Changed();
}

void TAComboBox::TextEdited()
{
    Change();
}

void TAComboBox::showPopup()
{
    if (!FReadOnly)
        QComboBox::showPopup();
}

void TAComboBox::wheelEvent(QWheelEvent* event)
{
    // Ignored rather than swallowed, so the wheel event goes on to the parent, which may scroll.
    if (FReadOnly) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void TAComboBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && FEnterIsTab) {
        PostTabKey(this);
        // In csDropDown, Enter also reaches the base after the Tab is posted; the other styles
        // consume it.
        if (FStyle != csDropDown) {
            event->accept(); // swallowed
            return;
        }
    }
    if (FReadOnly) {
        // Keys would otherwise pick another item.
        if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
            event->ignore();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}
