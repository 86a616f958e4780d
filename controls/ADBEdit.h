// The data-aware twin of TAEdit: it shows and edits one field of a dataset through a
// TFieldLink, with the same input kinds, key filter, colour rule and Enter as Tab. The
// value reaches the field when the user leaves the control (or the dataset posts); a date
// that cannot be completed, or lies before 1.1.1900, does not reach it.
#pragma once

#include "controls/ACustomEdit.h"
#include "controls/FieldLink.h"

#include <memory>

class TADBEdit : public TACustomEdit
{
    Q_OBJECT
public:
    explicit TADBEdit(QWidget* parent = nullptr);
    ~TADBEdit() override;

    // Binds the control to a field (owned); nullptr unbinds it.
    void SetField(std::unique_ptr<TFieldLink> link);
    TFieldLink* Field() const { return FLink.get(); }

    // Whether the text was changed since it was last taken from or given to the field.
    bool Modified() const { return FModified; }

    // Hands the text to the field now; false (after an error box) when the field refuses it.
    bool UpdateRecord();

    enum class TDateCheck { Valid, Invalid, ReplacedByToday };
    // Completes a short date as TAEdit does; warns "'…' není platné datum!" with the
    // completed text when it is no date, and replaces a date before 1.1.1900 by today's.
    TDateCheck CompleteDate(QString& pText);

protected:
    bool CalculatorKey() override;
    void PasteRejected() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DataChange();
    void ShowFieldText();
    void TextEdited();

    std::unique_ptr<TFieldLink> FLink;
    bool FModified = false;
    bool FShowing = false; // the text is being set from the field
    bool FInExit = false;
    bool FEnteringEdit = false;
};
