// Check box with Enter as Tab (see ACheckBox.h).
#include "controls/ACheckBox.h"

#include "controls/uAKomponenty.h"

#include <QKeyEvent>

TACheckBox::TACheckBox(QWidget* parent) : QCheckBox(parent) {}

TACheckBox::TACheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void TACheckBox::keyPressEvent(QKeyEvent* event)
{
    QCheckBox::keyPressEvent(event);
    // The base handles the key first; only then does Enter, with EnterIsTab on, move focus on
    // through a posted Tab.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && fEnterIsTab)
        PostTabKey(this);
}
