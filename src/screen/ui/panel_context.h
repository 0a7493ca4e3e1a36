#pragma once
// What a panel of the calculator page is built with, and the small helpers that bind its
// widgets to the page state.
//
// A panel is a build function that reads like what it draws: it creates its widgets once and
// registers, for each widget whose look depends on the state, a closure that a redraw runs after
// the build pass. A redraw never creates widgets; it only re-reads values (and a closure sets a
// text, width or visibility only when it changed). Where the structure itself depends on the
// state (which character's rows, which weapon's chips, a switch that shows rows), the panel
// puts that part into a keyed block, which is rebuilt only when its key changes.
//
//   QWidget* buildCritPanel(const PanelContext& ctx) {
//       auto* card = new CardBox(tx("Crit Panel"));
//       const MyHomePageState& s = ctx.state();
//       auto* total = boundText(ctx, new QLabel, [&s] { return QString::number(s.allCR); });
//       card->column()->addWidget(total);
//       card->column()->addWidget(boundSlider(ctx, "onEnemylvChanged"));
//       card->column()->addWidget(keyedBlock(ctx,
//           [&s] { return QString::fromStdString(s.character); },
//           [](const PanelContext& inner, KeyedContainer& block) {
//               block.column()->addWidget(boundChip(inner, "toggleDiyAggravate", tx("Aggravate On")));
//           }));
//       return card;
//   }
//
// Every closure is owned by a widget: it stops running when that widget is destroyed (a
// rebuilt block, a page rebuilt for a new language).
#include <QString>

#include <functional>
#include <string_view>

#include "calculator/page_state.h"
#include "calculator/ui/page_host.h"

class QLabel;
class QObject;
class QWidget;

namespace korvath {

class BoundCheckBox;
class Chip;
class KeyedContainer;
class NumberField;
class OpenStateMemory;
class ValueList;
class ValueSlider;
class WidgetRecycler;

class PanelContext {
public:
    // Where a closure goes: registrar(owner, fn) must run fn at every redraw while owner lives.
    using Registrar = std::function<void(QObject* owner, std::function<void()> fn)>;

    PanelContext(PageHost& host, Registrar registrar, OpenStateMemory* sections = nullptr,
                 WidgetRecycler* recycler = nullptr);

    PageHost& host() const { return *host_; }
    MyHomePageState& state() const { return host_->state(); }

    // Runs fn at every redraw, after the build pass, for as long as owner (not null) lives.
    void onRedraw(QObject* owner, std::function<void()> fn) const;

    // Open/closed states of expandable sections, kept for the life of the page (also across a
    // rebuild for a new language); may be null in tests.
    OpenStateMemory* sectionMemory() const { return sections_; }

    // Keeps the widgets of a keyed block being rebuilt for the builders to take again (damage
    // bars); may be null in tests.
    WidgetRecycler* recycler() const { return recycler_; }

    // The context for building the children of a keyed block: what they register runs when
    // the block refreshes (and is dropped when the block is rebuilt).
    PanelContext inside(KeyedContainer& block) const;
    // The keyed block being built (null outside one): builders make their widgets in it, so
    // that placing them in the block's layouts moves them within the page instead of bringing
    // each in from a window of its own (which walks the focus chain of all it holds and gives
    // it the page's palette and font afresh).
    QWidget* block() const { return block_; }

private:
    PageHost* host_;
    Registrar registrar_;
    OpenStateMemory* sections_;
    WidgetRecycler* recycler_;
    QWidget* block_ = nullptr;
};

// ---- binding helpers -----------------------------------------------------------------------

// Sets the label's text only when it differs (a redraw must stay cheap and must not disturb a
// selection).
void setTextIfChanged(QLabel* label, const QString& text);
// Shows or hides the widget only when that changes.
void setVisibleIfChanged(QWidget* widget, bool visible);

// The label's text is text() at every redraw (and now).
QLabel* boundText(const PanelContext& ctx, QLabel* label, std::function<QString()> text);
// The widget is shown while shown() holds (checked now and at every redraw).
void bindVisible(const PanelContext& ctx, QWidget* widget, std::function<bool()> shown);

// The bound controls of calculator/ui, made for the handler row called `handlerName` and
// refreshed at every redraw. A misspelt name stops the program at once (handlerRow()).
ValueSlider* boundSlider(const PanelContext& ctx, std::string_view handlerName, QWidget* parent = nullptr);
ValueList* boundList(const PanelContext& ctx, std::string_view handlerName, QWidget* parent = nullptr);
Chip* boundChip(const PanelContext& ctx, std::string_view handlerName, const QString& label,
                QWidget* parent = nullptr);
NumberField* boundField(const PanelContext& ctx, std::string_view handlerName, QWidget* parent = nullptr);
BoundCheckBox* boundCheckBox(const PanelContext& ctx, std::string_view handlerName, const QString& text,
                             QWidget* parent = nullptr);

// A block rebuilt only when key() changes; otherwise a redraw only refreshes it. build() gets
// the context to register its children's closures with.
KeyedContainer* keyedBlock(const PanelContext& ctx, std::function<QString()> key,
                           std::function<void(const PanelContext& inner, KeyedContainer& block)> build,
                           QWidget* parent = nullptr);

}  // namespace korvath
