// Combo box of the in-house set: a read-only mode that keeps the chosen item, the colour
// rule of required, read-only and disabled fields, Enter moving on as Tab does, and, in the
// owner-drawn styles, a picture from an image list in front of each item. Such items are
// "name=key" pairs: the name is shown, the key names a picture through ImageValueNames
// ("key=image index" pairs).
#pragma once

#include "controls/ImageList.h"
#include "controls/uAKomponenty.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <functional>

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TAComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TAComboBox(QWidget* parent = nullptr);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);

    // Set by every change that is reported.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool Required() const { return fRequired; }
    void SetRequired(bool value);
    bool Enabled() const;
    void SetEnabled(bool value);
    TColor ReadOnlyColor() const { return FReadOnlyColor; }
    void SetReadOnlyColor(TColor value) { FReadOnlyColor = value; }
    bool EnterIsTab() const { return FEnterIsTab; }
    void SetEnterIsTab(bool value) { FEnterIsTab = value; }
    TColor Color() const { return FColor; }
    // The current text with every apostrophe doubled.
    QString SQLSafeText() const { return SQLSafe(currentText()); }

    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* value);
    // "key=image index" pairs.
    QStringList& ImageValueNames() { return FImageValueNames; }
    // Sets ImageValueNames from "PH=3,BR=4".
    void SetImageValueNamesText(const QString& text);

    // The shown part of an item ("Praha" of "Praha=PH"; the whole text without "=").
    QString ItemName(int index) const;
    // The picture of an item by its key, -1 when the key has none or it is not a number.
    int ItemImageIndex(int index) const;

    // Replaces the drawing of owner-drawn items.
    using TDrawItemEvent = std::function<void(QPainter*, const QRect&, int index, bool selected)>;
    void SetOnDrawItem(TDrawItemEvent handler) { FOnDrawItem = std::move(handler); }
    // Draws one item of an owner-drawn style into `rect` (also the box's own face).
    void DrawItem(QPainter* painter, const QRect& rect, int index, bool selected);

    void showPopup() override;

signals:
    // The user changed the item or the text (never while read-only).
    void Changed();

protected:
    // A change by the user; while read-only the remembered item comes back unreported.
    virtual void Change();
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void TextEdited();
    void UpdateColor();
    void ApplyColor(TColor color);
    bool OwnerDrawn() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }

    TComboBoxStyle FStyle = csDropDown;
    bool FModified = false;
    bool FReadOnly = false;
    bool fRequired = false;
    TColor FReadOnlyColor = clMenuBar;
    TColor FOriginalColor = clWindow;
    TColor FColor = clWindow;
    Qt::FocusPolicy FOriginalTabStop = Qt::StrongFocus;
    int FOldIndex = -1;
    QPointer<TImageList> FImageList;
    QStringList FImageValueNames;
    bool FEnterIsTab = true;
    bool FRestoring = false;
    TDrawItemEvent FOnDrawItem;
};
