/*
 * Turns a list of panel items into widgets appended to a box layout. ItemLayout walks the items
 * and sends each variant alternative to its own addPart overload, recursing through add for
 * columns and tile bodies. Bars and text rows register redraw callbacks on the context, so they
 * follow the state after they are built. Tiles take a running number from tiles_, so a tile's
 * memory key depends on its order among all tiles laid out by one ItemLayout. characterItemsBlock
 * wraps this in a keyed block that is rebuilt when the character's name changes.
 */
#include "screen/ui/damage_panel_view.h"

#include <QBoxLayout>
#include <QVBoxLayout>

#include <type_traits>
#include <variant>

#include "calculator/ui/stat_bars.h"
#include "screen/ui/damage_blocks.h"
#include "widgets/animated_bar.h"
#include "widgets/expandable_section.h"
#include "widgets/expansion_tile.h"
#include "widgets/keyed_container.h"
#include "widgets/scroll_frame.h"
#include "widgets/selectable_text.h"

namespace korvath {

using S = MyHomePageState;

namespace {

constexpr int kRowTextPixelSize = 15;

// A vertical layout installed on owner with no margins or spacing, so nested items sit flush with
// their surroundings.
QVBoxLayout* bareColumn(QWidget* owner) {
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

class ItemLayout {
public:
    ItemLayout(const PanelContext& ctx, const QString& memoryKey) : ctx_(ctx), s_(ctx.state()), memoryKey_(memoryKey) {}

    void add(QBoxLayout* column, const std::vector<PanelItem>& items) {
        for (const PanelItem& i : items) {
            if (!i.shown) {
                addItem(column, i);
                continue;
            }
            // A conditional item sits in a holder shown while its condition holds.
            auto* holder = new QWidget;
            addItem(bareColumn(holder), i);
            // The lambda copies the shown function and refers to the context's state through s_,
            // so that state must outlive the holder.
            bindVisible(ctx_, holder, [&s = s_, shown = i.shown] { return shown(s); });
            column->addWidget(holder);
        }
    }

private:
    void addItem(QBoxLayout* column, const PanelItem& i) {
        std::visit([&](const auto& w) { addPart(column, w); }, i.what);
    }

    void addPart(QBoxLayout* column, const Spacer& w) { column->addWidget(gap(w.height)); }
    void addPart(QBoxLayout* column, const StoredBarFn& w) { column->addWidget(storedTriple(ctx_, w)); }
    void addPart(QBoxLayout* column, const ComputedBarFn& w) { column->addWidget(computedTriple(ctx_, w)); }
    void addPart(QBoxLayout* column, const LoopBarFn& w) { column->addWidget(loopTriple(ctx_, w)); }
    // A nested column adds its items straight into the same layout through the same ItemLayout, so
    // its tiles continue the panel's tile numbering.
    void addPart(QBoxLayout* column, const Column& w) { add(column, w.items); }

    void addPart(QBoxLayout* column, const TextRow& w) {
        auto* text = new SelectableText({}, Qt::black, kRowTextPixelSize);
        text->setWordWrap(true);
        boundText(ctx_, text, [&s = s_, fn = w.text] { return labelText(fn(s)); });
        column->addWidget(text);
    }

    // One bare bar at the left, in a frame that scrolls sideways when the bar is wider than
    // the panel.
    void addPart(QBoxLayout* column, const PlainBar& w) {
        auto* content = new QWidget;
        auto* inner = bareColumn(content);
        auto* bar = new AnimatedBar(QColor::fromRgba(w.color), w.width(s_));
        inner->addWidget(bar, 0, Qt::AlignLeft | Qt::AlignTop);
        inner->addStretch(1);
        // The bar starts at the width read at build time; at each redraw it moves towards the
        // width computed from the current state.
        ctx_.onRedraw(bar, [bar, &s = s_, width = w.width] { bar->setTargetWidth(width(s)); });
        column->addWidget(new ScrollFrame(content));
    }

    void addPart(QBoxLayout* column, const LabelledStatBar& w) {
        StatBar* bar = buildstatbarwithstat(s_, labelText(w.label(s_)), QColor::fromRgba(w.color), w.value(s_));
        ctx_.onRedraw(bar, [bar, &s = s_, label = w.label, value = w.value] {
            setTextIfChanged(bar->labelText(), labelText(label(s)));
            bar->setValue(value(s));
        });
        column->addWidget(bar);
    }

    void addPart(QBoxLayout* column, const Tile& w) {
        // With memoryKey "skill/ganyu", the third tile laid out gets "skill/ganyu/2". An empty
        // memoryKey gives an empty key, and the counter is then not advanced.
        const QString key = memoryKey_.isEmpty() ? QString() : memoryKey_ + "/" + QString::number(tiles_++);
        OpenStateMemory* memory = ctx_.sectionMemory();
        // When the tile has a memory and a key, an initially open tile is marked open in the
        // memory whenever the memory reads false there, before damageTile builds the tile. Without
        // a memory or key, the tile is opened directly after it is built.
        if (w.initiallyOpen && memory && !key.isEmpty() && !memory->get(key)) memory->set(key, true);
        ExpansionTile* tile = damageTile(ctx_, key);
        if (w.initiallyOpen && (!memory || key.isEmpty())) tile->setExpanded(true);
        // The header is a single part rather than an item, laid into the tile's header column
        // through the same addPart overloads.
        std::visit([&](const auto& header) { addPart(tile->headerColumn(), header); }, w.header);
        add(tile->bodyColumn(), w.body);
        column->addWidget(tile);
    }

    const PanelContext& ctx_;
    const S& s_;
    QString memoryKey_;
    int tiles_ = 0;
};

}  // namespace

void addPanelItems(const PanelContext& ctx, QBoxLayout* column, const std::vector<PanelItem>& items,
                   const QString& memoryKey) {
    // A fresh ItemLayout for each call, so tile numbers restart at 0 for every call.
    ItemLayout(ctx, memoryKey).add(column, items);
}

QWidget* characterItemsBlock(const PanelContext& ctx, const QString& panel,
                             std::vector<PanelItem> (*itemsOf)(std::string_view character)) {
    const S& s = ctx.state();
    // The key is the character's name. When it changes, the builder reads the character from the
    // inner context's state and keys the tiles by panel and character, e.g. "burst/xiao/0".
    return keyedBlock(
        ctx, [&s] { return QString::fromStdString(s.character); },
        [panel, itemsOf](const PanelContext& inner, KeyedContainer& block) {
            block.column()->setSpacing(0);
            const std::string character = inner.state().character;
            addPanelItems(inner, block.column(), itemsOf(character), panel + "/" + QString::fromStdString(character));
        });
}

}  // namespace korvath
