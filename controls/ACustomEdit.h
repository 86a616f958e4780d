// Common ground of the in-house edit controls (TAEdit, TADBEdit): the input kind and its key
// filter on every way text comes in (typing, input methods, Ctrl+V, Shift+Insert, the
// context menu, middle-click), Enter moving on as Tab does, Ctrl+K handed to the calculator,
// and the colour rule of required, read-only and disabled fields. The two controls differ in
// what the calculator result, a rejected paste and leaving the field do.
#pragma once

#include "controls/uAKomponenty.h"

#include <QLineEdit>

class TACustomEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TACustomEdit(QWidget* parent = nullptr);

    bool EnterIsTab() const { return FEnterIsTab; }
    void SetEnterIsTab(bool value) { FEnterIsTab = value; }

    TCharType CharType() const { return FCharType; }
    void SetCharType(TCharType value) { FCharType = value; }

    bool ReadOnly() const { return FReadOnly; }
    // Also takes the field out of the Tab order while it is read-only.
    void SetReadOnly(bool value);

    // The control's own enabled state (not that of its parents).
    bool Enabled() const;
    void SetEnabled(bool value);

    bool Required() const { return FRequired; }
    void SetRequired(bool value);

    // The background the colour rule chose.
    TColor Color() const { return FColor; }

    // Pastes the clipboard's text through the key filter.
    void Paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Ctrl+K; answers whether the key was taken.
    virtual bool CalculatorKey() = 0;
    // A paste that the key filter refused.
    virtual void PasteRejected() {}

    void UpdateColor();
    // The line edit refuses input while the control is read-only or `locked` (a field that
    // cannot be changed); only ReadOnly counts for the colour and the Tab order.
    void ApplyReadOnly(bool locked);

private:
    void PasteFrom(int clipboardMode);

    bool FEnterIsTab = true;
    bool FRequired = false;
    bool FReadOnly = false;
    bool FLocked = false;
    TCharType FCharType = ctAll;
    TColor FColor = clWindow;
};
