// The plain edit control of the in-house set: filters keys by its input kind, moves on with
// Enter, opens the calculator on Ctrl+K and checks its result against the kind, completes a
// short date when the user leaves a date field, and colours itself when it is required or
// read-only. Dialogs of the product family are built from it.
#pragma once

#include "controls/ACustomEdit.h"


class TAEdit : public TACustomEdit
{
    Q_OBJECT
public:
    explicit TAEdit(QWidget* parent = nullptr);

    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);

    // The text with every apostrophe doubled, for SQL string literals.
    QString SQLSafeText() const;

    // Completes a short date in pText ("5" -> "5.3.2023" in March 2023). When the result is
    // not a date, warns with the text as the user left it and answers False; pText then
    // holds the completed text.
    bool CompleteDate(QString& pText);

protected:
    bool CalculatorKey() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TAlignment fAlignment = taLeftJustify;
    bool FInExit = false;
};
