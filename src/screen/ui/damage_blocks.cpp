#include "screen/ui/damage_blocks.h"

#include <QBoxLayout>
#include <QEvent>
#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/ui/element_colors.h"
#include "data/material_palettes.h"
#include "widgets/expansion_tile.h"
#include "widgets/selectable_text.h"
#include "widgets/widget_recycler.h"

#include <memory>

namespace korvath {

QString labelText(const BarLabel& label) {
    QString out;
    for (const LabelPart& p : label.parts()) {
        const QString text = QString::fromUtf8(p.text.data(), static_cast<qsizetype>(p.text.size()));
        out += p.translated ? tx(text) : text;
    }
    return out;
}

QColor shadeColor(std::string_view swatch, int shade) {
    const MaterialPalette* p = findPalette(swatch);
    return p ? QColor(QRgb(p->shade(shade))) : QColor(Qt::black);
}

DamageBar::Colors barColors(const BarShades& shades) {
    return {shadeColor(shades.swatch, shades.nonCrit), shadeColor(shades.swatch, shades.expected),
            shadeColor(shades.swatch, shades.crit)};
}

DamageBar::Colors barColors(Element element) {
    const ElementColors c = elementColors(element);
    return {c.nonCrit, c.expected, c.crit};
}

QWidget* gap(int height) {
    auto* w = new QWidget;
    w->setFixedHeight(height);
    w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return w;
}

namespace {

bool sameColors(const DamageBar::Colors& a, const DamageBar::Colors& b) {
    return a.nonCrit == b.nonCrit && a.expected == b.expected && a.crit == b.crit;
}

// What a triple shows at one moment; applied to the bar only where it differs from what the
// bar shows already.
struct TripleLook {
    QString label;
    QColor labelColor;
    DamageBar::Colors colors;
    BarValues values;
};

class TripleView {
public:
    explicit TripleView(DamageBar* bar, const TripleLook& first) : bar_(bar), colors_(first.colors) {}

    void show(const TripleLook& look) {
        SelectableText* label = bar_->labelText();
        if (label->text() != look.label) label->setText(look.label);
        if (label->color() != look.labelColor) label->setColor(look.labelColor);
        if (!sameColors(colors_, look.colors)) {
            colors_ = look.colors;
            bar_->setColors(colors_);
        }
        bar_->setValues(look.values[0], look.values[1], look.values[2]);
    }

private:
    DamageBar* bar_;
    DamageBar::Colors colors_;
};

// Re-reads a bar that a redraw skipped while it was out of sight (in a closed tile, a hidden
// row) as soon as it is shown again.
class ShowWatcher : public QObject {
public:
    static constexpr const char* kName = "showWatcher";
    ShowWatcher(DamageBar* bar, std::function<void()> refresh) : QObject(bar), refresh_(std::move(refresh)) {
        setObjectName(kName);
        bar->installEventFilter(this);
    }
    bool stale = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && stale) {
            stale = false;
            refresh_();
        }
        return false;
    }

private:
    std::function<void()> refresh_;
};

// The kinds of bars a rebuilt block keeps for the bars of the next one: a bar shows the same
// sort of values again (results the build pass stored, or values computed as it is laid out).
enum TripleKind : int { kStoredTriple = 1, kComputedTriple, kLoopTriple };

// A bar a rebuilt block kept, showing `look` as a new bar would: at once (no animation), not
// scrolled, nothing selected, no watcher of its former place.
DamageBar* reused(const PanelContext& ctx, TripleKind kind, const TripleLook& look) {
    if (!ctx.recycler()) return nullptr;
    auto* bar = static_cast<DamageBar*>(ctx.recycler()->take(kind));
    if (!bar) return nullptr;
    delete bar->findChild<QObject*>(ShowWatcher::kName, Qt::FindDirectChildrenOnly);
    bar->setLabel(look.label, look.labelColor);
    bar->setColors(look.colors);
    bar->setValues(look.values[0], look.values[1], look.values[2]);
    bar->settle();
    bar->clearSelection();
    bar->setScrollPosition(0);
    return bar;
}

// A DamageBar that shows look() now and again at every redraw. While the page's window is shown
// but the bar is not (its tile is closed), a redraw leaves it and it catches up when shown.
template <class LookFn>
DamageBar* triple(const PanelContext& ctx, TripleKind kind, LookFn look) {
    const TripleLook first = look();
    DamageBar* bar = reused(ctx, kind, first);
    if (!bar) {
        bar = new DamageBar(ctx.state(), first.labelColor, first.label, first.colors,
                            {first.values[0], first.values[1], first.values[2]}, ctx.block());
        WidgetRecycler::markRecyclable(bar, kind);
    }
    auto refresh = [view = std::make_shared<TripleView>(bar, first), look = std::move(look)] { view->show(look()); };
    auto* watcher = new ShowWatcher(bar, refresh);
    ctx.onRedraw(bar, [bar, watcher, refresh] {
        if (!bar->isVisible() && bar->window()->isVisible()) {
            watcher->stale = true;
            return;
        }
        refresh();
    });
    return bar;
}

TripleLook lookOf(const StoredBar& b) {
    return {labelText(b.label), QColor::fromRgba(b.labelColor), barColors(b.shades), b.values};
}

}  // namespace

DamageBar* storedTriple(const PanelContext& ctx, StoredBarFn bar) {
    const MyHomePageState& s = ctx.state();
    return triple(ctx, kStoredTriple, [&s, bar = std::move(bar)] { return lookOf(bar(s)); });
}

DamageBar* storedTriple(const PanelContext& ctx, std::function<BarLabel(const MyHomePageState&)> label,
                        BarShades shades, ResultFields fields, std::uint32_t labelColor) {
    return storedTriple(ctx, [label = std::move(label), shades, fields, labelColor](const MyHomePageState& s) {
        return StoredBar{label(s), labelColor, shades, storedValues(s, fields)};
    });
}

DamageBar* amplifiedTriple(const PanelContext& ctx, StoredBarFn base, Amplifier reaction, double f,
                           std::uint32_t labelColor) {
    const MyHomePageState& s = ctx.state();
    return triple(ctx, kStoredTriple, [&s, base = std::move(base), reaction, f, labelColor] {
        return lookOf(amplified(s, base(s), reaction, f, labelColor));
    });
}

DamageBar* computedTriple(const PanelContext& ctx, ComputedBarFn bar) {
    const MyHomePageState& s = ctx.state();
    return triple(ctx, kComputedTriple, [&s, bar = std::move(bar)] {
        const ComputedBar b = bar(s);
        return TripleLook{labelText(b.label), QColor::fromRgba(b.labelColor), barColors(b.element),
                          computedValues(s, b)};
    });
}

DamageBar* loopTriple(const PanelContext& ctx, LoopBarFn bar) {
    const MyHomePageState& s = ctx.state();
    return triple(ctx, kLoopTriple, [&s, bar = std::move(bar)] {
        const LoopBar b = bar(s);
        return TripleLook{labelText(b.label), QColor(Qt::black), barColors(b.element), loopValues(s, b)};
    });
}

ExpansionTile* damageTile(const PanelContext& ctx, const QString& memoryKey) {
    auto* tile = new ExpansionTile(ctx.block());
    if (!memoryKey.isEmpty() && ctx.sectionMemory()) tile->remember(ctx.sectionMemory(), memoryKey);
    return tile;
}

void addWithGap(QBoxLayout* column, QWidget* entry, int gapAfter) {
    column->addWidget(entry);
    if (gapAfter > 0) column->addWidget(gap(gapAfter));
}

void addComputedEntry(const PanelContext& ctx, QBoxLayout* column, const ComputedEntry& entry, int gapAfter) {
    if (!entry.shown) {
        addWithGap(column, computedTriple(ctx, entry.bar), gapAfter);
        return;
    }
    auto* holder = new QWidget(ctx.block());
    auto* inner = new QVBoxLayout(holder);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    addWithGap(inner, computedTriple(ctx, entry.bar), gapAfter);
    const MyHomePageState& s = ctx.state();
    bindVisible(ctx, holder, [&s, shown = entry.shown] { return shown(s); });
    column->addWidget(holder);
}

ExpansionTile* computedTile(const PanelContext& ctx, const ComputedTile& tile, const QString& memoryKey) {
    ExpansionTile* t = damageTile(ctx, memoryKey);
    t->headerColumn()->addWidget(computedTriple(ctx, tile.header));
    for (const ComputedEntry& e : tile.body) addComputedEntry(ctx, t->bodyColumn(), e);
    return t;
}

}  // namespace korvath
