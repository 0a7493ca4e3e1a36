#include "widgets/widget_recycler.h"

#include <QMetaObject>
#include <QWidget>

namespace korvath {

namespace {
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
    // Depth first, parents before their children: a marked widget is kept whole.
    std::vector<QWidget*> pending;
    for (QObject* child : root->children())
        if (child->isWidgetType()) pending.push_back(static_cast<QWidget*>(child));
    bool any = false;
    while (!pending.empty()) {
        QWidget* w = pending.back();
        pending.pop_back();
        if (const int kind = w->dynamicPropertyNames().isEmpty() ? 0 : kindOf(w); kind > 0) {
            w->setParent(holder_);  // out of its layout, hidden
            kept_[kind].emplace_back(w);
            any = true;
            continue;
        }
        for (QObject* child : w->children())
            if (child->isWidgetType()) pending.push_back(static_cast<QWidget*>(child));
    }
    if (any) scheduleDrop();
}

QWidget* WidgetRecycler::take(int kind) {
    auto it = kept_.find(kind);
    if (it == kept_.end()) return nullptr;
    auto& widgets = it->second;
    while (!widgets.empty()) {
        QPointer<QWidget> w = widgets.front();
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
    if (dropScheduled_) return;
    dropScheduled_ = true;
    QMetaObject::invokeMethod(this, &WidgetRecycler::drop, Qt::QueuedConnection);
}

void WidgetRecycler::drop() {
    dropScheduled_ = false;
    auto kept = std::move(kept_);
    kept_.clear();
    for (auto& [kind, widgets] : kept)
        for (auto& w : widgets) delete w.data();
}

}  // namespace korvath
