// The older report engine's unit state.
#include "app/sest_fn.h"

#include <QFontDatabase>

TSestFnStav& SestFnStav()
{
    static TSestFnStav stav;
    return stav;
}

const QStringList& SestFnFonty()
{
    // Built once, on the first call, as a function-local static, and every later call returns that
    // same list, so fonts installed after the first call never appear.
    static const QStringList fonty = [] {
        QStringList list = QFontDatabase::families();
        list << QStringLiteral("Roman 10cpi") << QStringLiteral("Roman 12cpi") << QStringLiteral("Roman 17cpi");
        return list;
    }();
    return fonty;
}
