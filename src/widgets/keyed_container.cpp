#include "widgets/keyed_container.h"

#include <QApplication>
#include <QVBoxLayout>

#include "widgets/widget_recycler.h"

namespace korvath {

KeyedContainer::KeyedContainer(KeyFn key, BuildFn build, QWidget* parent)
    : QWidget(parent), keyFn_(std::move(key)), build_(std::move(build)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(4);
    rebuild();
}

void KeyedContainer::onRefresh(QObject* owner, std::function<void()> fn) {
    refreshers_.push_back({owner, owner != nullptr, std::move(fn)});
}

void KeyedContainer::refresh() {
    if (refreshing_) return;  // a closure that refreshes its own container again does nothing
    if (keyFn_() != key_) rebuild();
    refreshing_ = true;
    // Index-based: a closure may register further closures (a nested container being built).
    for (size_t i = 0; i < refreshers_.size(); ++i) {
        if (refreshers_[i].owned && refreshers_[i].owner.isNull()) continue;
        refreshers_[i].fn();
    }
    refreshing_ = false;
}

void KeyedContainer::rebuild() {
    // The new children are made while the container is hidden and shown together with it. A
    // child added to a shown widget is shown on its own a moment later, and each such showing
    // lays out every layout above it again: hundreds of children, hundreds of page layouts.
    // (The old children go while hidden, which is cheaper too. A focus inside them is given up
    // first, as their deletion would do, so that hiding does not pass it to another widget.)
    const bool shown = isVisible();
    if (shown) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && isAncestorOf(focus)) focus->clearFocus();
        setVisible(false);
    }
    if (recycler_) recycler_->keepFrom(this);
    clearChildren();
    refreshers_.clear();
    key_ = keyFn_();
    ++buildCount_;
    setUpdatesEnabled(false);
    build_(*this);
    setUpdatesEnabled(true);
    if (shown) setVisible(true);
    emit rebuilt();
}

void KeyedContainer::clearChildren() {
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* w = item->widget()) delete w;
        delete item;
    }
    // Widgets of nested layouts, and any the build parented here without a layout.
    const auto rest = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : rest) delete w;
}

}  // namespace korvath
