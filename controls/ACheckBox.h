// Check box of the in-house set: Enter moves on to the next control as Tab does.
#pragma once

#include <QCheckBox>

class TACheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TACheckBox(QWidget* parent = nullptr);
    explicit TACheckBox(const QString& text, QWidget* parent = nullptr);

    bool EnterIsTab() const { return fEnterIsTab; }
    void SetEnterIsTab(bool value) { fEnterIsTab = value; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool fEnterIsTab = true;
};
