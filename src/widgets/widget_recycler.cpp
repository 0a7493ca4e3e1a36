/*
 * Moves marked widgets out of a page's widget tree into a hidden holder, grouped by kind, for take
 * to hand back in the order they were kept. keepFrom walks the children of a root; any call that
 * keeps at least one widget queues a single drop, which deletes whatever no take claimed by then.
 * Entries are QPointers, so a kept widget deleted elsewhere is skipped by take and not counted.
 */
#include "widgets/widget_recycler.h"

#include <QMetaObject>
#include <QWidget>

namespace korvath {

namespace {
// Kind lives as a dynamic property; an unmarked widget reads as 0.
constexpr const char* kKindProperty = "korvathRecycleKind";
}

WidgetRecycler::WidgetRecycler(QWidget* owner) : QObject(owner), holder_(new QWidget(owner)) {
    holder_->setObjectName("recycledWidgets");
    holder_->hide();
}

WidgetRecycler::~WidgetRecycler() = default;

void WidgetRecycler::markRecyclable(QWidget* widget, int kind) { widget->setProperty(kKindProperty, kind); }

int WidgetRecycler::kindOf(const QWidget* widget) { return widget->property(kKindProperty).toInt(); }

void WidgetRecycler::keepFrom(QWidget* root) {
    const int before = keptCount();
    keepBelow(root);
    // A drop is queued only when this call kept something new.
    if (keptCount() != before) scheduleDrop();
}

void WidgetRecycler::keepBelow(QWidget* parent) {
    // In the order the children were made (for a column, top to bottom); a marked widget is kept
    // whole, with what it holds.
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        if (!child->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(child);
        // Widgets with no dynamic properties skip the property lookup; a kind of 0 or less sends
        // the walk into the widget's own children.
        if (const int kind = w->dynamicPropertyNames().isEmpty() ? 0 : kindOf(w); kind > 0) {
            w->setParent(holder_);  // out of its layout, hidden
            kept_[kind].emplace_back(w);
        } else {
            keepBelow(w);
        }
    }
}

QWidget* WidgetRecycler::take(int kind) {
    auto it = kept_.find(kind);
    if (it == kept_.end()) return nullptr;
    auto& widgets = it->second;
    while (!widgets.empty()) {
        QPointer<QWidget> w = widgets.front();
        // Each entry is removed whether live or deleted, so dead ones are cleared on the way to a
        // live one.
        widgets.erase(widgets.begin());
        if (w) return w;
    }
    return nullptr;
}

int WidgetRecycler::keptCount() const {
    int n = 0;
    for (const auto& [kind, widgets] : kept_)
        for (const auto& w : widgets) n += w ? 1 : 0;
    return n;
}

void WidgetRecycler::scheduleDrop() {
    // Several keepFrom calls before the event loop turns share one drop.
    if (dropScheduled_) return;
    dropScheduled_ = true;
    QMetaObject::invokeMethod(this, &WidgetRecycler::drop, Qt::QueuedConnection);
}

void WidgetRecycler::drop() {
    dropScheduled_ = false;
    // kept_ is emptied before any delete, so take and keptCount see nothing kept while the widgets
    // go.
    auto kept = std::move(kept_);
    kept_.clear();
    for (auto& [kind, widgets] : kept)
        for (auto& w : widgets) delete w.data();
}

}  // namespace korvath
