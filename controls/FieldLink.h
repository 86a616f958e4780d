// What a data-aware control needs of the field it edits, whatever kind of dataset holds it
// (the in-memory tables now, database queries later): the value as text, whether it may be
// changed, putting the record into edit mode, writing the edited text back, and two
// notifications from the dataset side. Each kind of dataset supplies an adapter.
#pragma once

#include <QString>
#include <functional>

class TFieldLink
{
public:
    virtual ~TFieldLink() = default;

    virtual QString FieldName() const = 0;
    // The value as the control shows and edits it; empty for null or without a record.
    virtual QString Text() const = 0;
    // Whether the field and its dataset allow a change now.
    virtual bool CanModify() const = 0;
    // Puts the current record into edit mode (nothing when it is already); false when the
    // dataset cannot be edited.
    virtual bool Edit() = 0;
    // Writes the edited text into the field; raises Exception (Czech message) when the text
    // does not convert to the field's type.
    virtual void SetText(const QString& text) = 0;
    // The longest text the field holds, 0 when it is not limited.
    virtual int MaxLength() const = 0;

    // The value, the record or the dataset's state changed: the control shows Text() again.
    void SetOnDataChange(std::function<void()> handler) { FOnDataChange = std::move(handler); }
    // The dataset is about to post: the control writes its pending input.
    void SetOnUpdateData(std::function<void()> handler) { FOnUpdateData = std::move(handler); }

protected:
    void DataChanged()
    {
        if (FOnDataChange)
            FOnDataChange();
    }
    void UpdateDataRequested()
    {
        if (FOnUpdateData)
            FOnUpdateData();
    }

private:
    std::function<void()> FOnDataChange;
    std::function<void()> FOnUpdateData;
};
