/*
 * Stacks pages in a QStackedWidget with the root at index 0. pop, the Escape or Back key and the
 * mouse's back button remove only the top page. popToRoot rejects every visible dialog, pops down
 * to the root, then runs the root's callback.
 */
#include "calculator/ui/navigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QDialog>

namespace korvath {

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {}

void Navigator::setRoot(QWidget* root) {
    root_ = root;
    insertWidget(0, root);
    setCurrentIndex(0);
}

void Navigator::push(QWidget* page) {
    addWidget(page);
    setCurrentWidget(page);
    emit pagePushed(page);
}

void Navigator::pop() {
    if (count() <= 1) return;
    QWidget* top = widget(count() - 1);
    removeWidget(top);
    // deleteLater lets a page that triggered its own pop finish its current event before it is
    // destroyed.
    top->deleteLater();
    setCurrentIndex(count() - 1);
}

void Navigator::popToRoot() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    }
    while (count() > 1) pop();
    if (onPopToRoot_) onPopToRoot_();
}

void Navigator::keyPressEvent(QKeyEvent* event) {
    if (count() > 1 && (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Back))) {
        pop();
        return;
    }
    QStackedWidget::keyPressEvent(event);
}

void Navigator::mousePressEvent(QMouseEvent* event) {
    if (count() > 1 && event->button() == Qt::BackButton) {
        pop();
        return;
    }
    QStackedWidget::mousePressEvent(event);
}

}  // namespace korvath
