/*
 * Implements PanelContext and the binding helpers. Each helper sets its widget from the state
 * once, at once, and then registers a closure through the context's registrar, so that every later
 * redraw re-reads the state. inside() makes a context whose registrar hands closures to a keyed
 * block's onRefresh instead of the page's. keyedBlock joins the two: the block itself is refreshed
 * from the outer registrar, while each build of its children gets the inner context from inside().
 */
#include "screen/ui/panel_context.h"

#include <QLabel>

#include "calculator/ui/bound_check_box.h"
#include "calculator/ui/chip.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/number_field.h"
#include "calculator/ui/value_list.h"
#include "calculator/ui/value_slider.h"
#include "widgets/keyed_container.h"
#include "widgets/selectable_text.h"

namespace korvath {

PanelContext::PanelContext(PageHost& host, Registrar registrar, OpenStateMemory* sections,
                           WidgetRecycler* recycler)
    : host_(&host), registrar_(std::move(registrar)), sections_(sections), recycler_(recycler) {}

void PanelContext::onRedraw(QObject* owner, std::function<void()> fn) const { registrar_(owner, std::move(fn)); }

// The new registrar captures only the block's pointer, so what the children register follows that
// block and not the outer registrar.
PanelContext PanelContext::inside(KeyedContainer& block) const {
    KeyedContainer* b = &block;
    PanelContext inner(
        *host_, [b](QObject* owner, std::function<void()> fn) { b->onRefresh(owner, std::move(fn)); }, sections_,
        recycler_);
    // Set after construction because the constructor takes no block; block() then returns it to
    // the builders.
    inner.block_ = b;
    return inner;
}

void setTextIfChanged(QLabel* label, const QString& text) {
    // The early return keeps a redraw that changes nothing from touching the label.
    if (label->text() == text) return;
    // A selectable text sized to its text takes its new size at once.
    if (auto* selectable = qobject_cast<SelectableText*>(label)) selectable->setText(text);
    else label->setText(text);
}

void setVisibleIfChanged(QWidget* widget, bool visible) {
    // isHidden: hidden on purpose (not merely inside a hidden parent).
    if (widget->isHidden() == visible) widget->setVisible(visible);
}

QLabel* boundText(const PanelContext& ctx, QLabel* label, std::function<QString()> text) {
    // Plain text, so a value taken from the state is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    // Filled now, so the label has its text before the first redraw runs.
    label->setText(text());
    ctx.onRedraw(label, [label, text = std::move(text)] { setTextIfChanged(label, text()); });
    return label;
}

void bindVisible(const PanelContext& ctx, QWidget* widget, std::function<bool()> shown) {
    widget->setVisible(shown());
    ctx.onRedraw(widget, [widget, shown = std::move(shown)] { setVisibleIfChanged(widget, shown()); });
}

namespace {
template <class Control>
Control* refreshed(const PanelContext& ctx, Control* control) {
    // The control is the closure's owner, so the refresh stops with the control.
    ctx.onRedraw(control, [control] { control->refresh(); });
    return control;
}
}  // namespace

ValueSlider* boundSlider(const PanelContext& ctx, std::string_view handlerName, QWidget* parent) {
    return refreshed(ctx, new ValueSlider(ctx.host(), handlerRow(handlerName), parent));
}

ValueList* boundList(const PanelContext& ctx, std::string_view handlerName, QWidget* parent) {
    return refreshed(ctx, new ValueList(ctx.host(), handlerRow(handlerName), parent));
}

Chip* boundChip(const PanelContext& ctx, std::string_view handlerName, const QString& label, QWidget* parent) {
    return refreshed(ctx, new Chip(ctx.host(), handlerRow(handlerName), label, parent));
}

NumberField* boundField(const PanelContext& ctx, std::string_view handlerName, QWidget* parent) {
    return refreshed(ctx, new NumberField(ctx.host(), handlerRow(handlerName), parent));
}

BoundCheckBox* boundCheckBox(const PanelContext& ctx, std::string_view handlerName, const QString& text,
                             QWidget* parent) {
    return refreshed(ctx, new BoundCheckBox(ctx.host(), handlerRow(handlerName), text, parent));
}

KeyedContainer* keyedBlock(const PanelContext& ctx, std::function<QString()> key,
                           std::function<void(const PanelContext& inner, KeyedContainer& block)> build,
                           QWidget* parent) {
    // The build closure keeps a copy of ctx, not the caller's reference, so later rebuilds of the
    // block still have a host, registrar, section memory and recycler.
    auto* block = new KeyedContainer(
        std::move(key), [ctx, build = std::move(build)](KeyedContainer& c) { build(ctx.inside(c), c); }, parent);
    // Passes on the context's recycler, which may be null.
    block->setRecycler(ctx.recycler());
    ctx.onRedraw(block, [block] { block->refresh(); });
    return block;
}

}  // namespace korvath
