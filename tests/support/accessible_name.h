#pragma once
// A widget's name as Qt gives it to screen readers: for a button, a tab or a menu entry, the text
// it shows, with the shortcut markers taken out as Qt itself reads them ("&&" is one "&", "&x"
// shows "x"). It tells what such a widget really shows, without asking the code under test.
#include <QAccessible>
#include <QObject>
#include <QString>

namespace korvath::testing_support {

inline QString accessibleName(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace korvath::testing_support
