#pragma once
// The labels and buttons under a widget that a user sees (shown, not hidden by an ancestor) with a
// given text: to count how often a page says one thing, whichever widget says it.
#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QWidget>

#include "support/accessible_name.h"

namespace korvath::testing_support {

inline QList<QWidget*> shownTexts(QWidget* root, const QString& text) {
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text() == text) out << w;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && accessibleName(b) == text) out << w;
    }
    return out;
}

}  // namespace korvath::testing_support
