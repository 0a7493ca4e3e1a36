// The "Elemental Reactions Panel" card: the damage of every transformative reaction with the
// percentage that drives it, each as a label, a "DMG" line and a bar value / 50 wide (the damage
// scale does not apply). While Nahida's second constellation is on, the bloom-type reactions
// show three bars (expected 1.2 ×, crit 2 × the damage) instead.
//
// The rows form one keyed block, rebuilt when a row appears or changes its form (the foam set
// effect, Nilou, Nahida's constellation); at every other redraw the rows refresh their texts and
// bar widths.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "screen/reaction_rows.h"
#include "screen/ui/damage_blocks.h"
#include "screen/ui/panel_slots.h"
#include "widgets/animated_bar.h"
#include "widgets/card_box.h"
#include "widgets/keyed_container.h"
#include "widgets/scroll_frame.h"
#include "widgets/selectable_text.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using DoubleFn = double (*)(const S&);

constexpr int kTextPixelSize = 15;

QString oneDecimal(double v) { return QString::fromStdString(fixedText(v, 1)); }

// A bar damage / 50 wide in a holder that does not ask for the bar's width: a long bar is cut at
// the card's edge instead of widening the column.
class ClippedBar : public QWidget {
public:
    explicit ClippedBar(const QColor& color) {
        setFixedHeight(kBarHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar_ = new AnimatedBar(color, 0, this);
    }
    AnimatedBar* bar() const { return bar_; }
    QSize sizeHint() const override { return {0, kBarHeight}; }
    QSize minimumSizeHint() const override { return {0, kBarHeight}; }

private:
    AnimatedBar* bar_;
};

SelectableText* text(const QString& t, const QColor& color = Qt::black) {
    return new SelectableText(t, color, kTextPixelSize);
}

// The label text: its key, then what follows.
using LabelFn = std::function<QString(const S&)>;

// key · ":(" · percent with one decimal · "%)".
LabelFn percentLabel(const char* key, DoubleFn percent) {
    return [key, percent](const S& s) { return tx(key) + ":(" + oneDecimal(percent(s)) + "%)"; };
}

// One value line ("DMG:" and the value in the colour) and its bar. The bar sits in a scrolling
// frame or is cut at the card's edge.
void addValueRows(const PanelContext& ctx, QBoxLayout* column, const QString& caption, DoubleFn damage,
                  const QString& valueSuffix, const QColor& color, bool scrolls) {
    const S& s = ctx.state();
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(text(caption + ":"));
    SelectableText* value = text({}, color);
    boundText(ctx, value, [&s, damage, valueSuffix] { return oneDecimal(damage(s)) + valueSuffix; });
    row->addWidget(value);
    row->addStretch(1);
    column->addWidget(line);

    AnimatedBar* bar = nullptr;
    if (scrolls) {
        bar = new AnimatedBar(color);
        column->addWidget(bar, 0, Qt::AlignLeft);
    } else {
        auto* holder = new ClippedBar(color);
        bar = holder->bar();
        column->addWidget(holder);
    }
    bar->jumpTo(damage(s) / 50.0);
    ctx.onRedraw(bar, [bar, &s, damage] { bar->setTargetWidth(damage(s) / 50.0); });
}

// A column in a frame that scrolls sideways (the foam and Bountiful Cores rows).
QBoxLayout* scrollingBlock(QBoxLayout* column) {
    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    inner->addLayout(rows);
    inner->addStretch(1);
    column->addWidget(new ScrollFrame(content));
    return rows;
}

// The three plain rows of a reaction: label, "DMG" line, bar.
void addPlainRows(const PanelContext& ctx, QBoxLayout* column, LabelFn label, DoubleFn damage, const QColor& color,
                  bool scrolls = false) {
    const S& s = ctx.state();
    if (scrolls) column = scrollingBlock(column);
    column->addWidget(boundText(ctx, text({}), [&s, label] { return label(s); }));
    addValueRows(ctx, column, tx("DMG"), damage, {}, color, scrolls);
}

// The crit display of a bloom-type reaction: non-crit the damage, expected 1.2 ×, crit 2 ×.
void addCritDisplay(const PanelContext& ctx, QBoxLayout* column, LabelFn label, DoubleFn damage) {
    // The label is made here from the translated text, so it is one plain piece.
    column->addWidget(storedTriple(ctx, [label, damage](const S& s) {
        StoredBar b;
        b.label.text(label(s).toStdString());
        b.shades = {"green", 500, 700, 900};
        const double d = damage(s);
        b.values = {d, d * 1.2, d * 2.0};
        return b;
    }));
}

QColor shade400(const char* swatch) { return shadeColor(swatch, 400); }

void buildRows(const PanelContext& ctx, QBoxLayout* column) {
    const S& s = ctx.state();
    const bool crit = s.nahidaconstellation2On2;
    const QColor green = shadeColor("green", 500);

    if (s.oceanhued4pc) {
        addPlainRows(ctx, column, [](const S&) { return tx("Sea-Dyed Foam") + ":(30000HP)"; },
                     [](const S& st) { return st.oceanbubbleDMG; }, shade400("grey"), true);
        column->addWidget(gap());
    }
    addPlainRows(ctx, column, percentLabel(txkey("Superconduct"), [](const S& st) { return st.superconductDMGpercent; }),
                 [](const S& st) { return st.superconductDMG; }, shade400("light blue"));
    column->addWidget(gap());
    addPlainRows(ctx, column, percentLabel(txkey("Overloaded"), [](const S& st) { return st.overloadDMGpercent * 4; }),
                 [](const S& st) { return st.overloadDMG; }, shade400("red"));
    column->addWidget(gap());

    // Bloom, Bountiful Cores Bloom (Nilou), Hyperbloom, Burgeon: plain or crit display.
    auto bloomType = [&](LabelFn label, DoubleFn damage, bool scrolls) {
        if (crit) {
            addCritDisplay(ctx, column, std::move(label), damage);
        } else {
            addPlainRows(ctx, column, std::move(label), damage, green, scrolls);
        }
        column->addWidget(gap());
    };
    bloomType(percentLabel(txkey("Bloom"), [](const S& st) { return st.bloomDMGpercent * 4; }),
              [](const S& st) { return st.bloomDMG; }, false);
    if (s.character == "nilou")
        bloomType(percentLabel(txkey("Bountiful Cores Bloom"), bountifulCoresBloomPercent),
                  [](const S& st) { return st.bountifulCoresbloomDMG; }, true);
    bloomType(percentLabel(txkey("Hyperbloom"), [](const S& st) { return st.hyperbloomDMGpercent * 6; }),
              [](const S& st) { return st.hyperbloomDMG; }, false);
    bloomType(percentLabel(txkey("Burgeon"), [](const S& st) { return st.burgeonDMGpercent * 6; }),
              [](const S& st) { return st.burgeonDMG; }, false);

    // Electro-Charged: two hits in the texts, one in the bar.
    const QColor purple = shade400("purple");
    column->addWidget(boundText(ctx, text({}), [&s] {
        return tx("Electro-Charged") + ":(" + oneDecimal(s.electrochargedDMGpercent * 2.4) + "% × 2)";
    }));
    addValueRows(ctx, column, tx("DMG"), [](const S& st) { return st.electrochargedDMG; }, " × 2", purple, false);
    column->addWidget(gap());

    addPlainRows(ctx, column, percentLabel(txkey("Shattered"), [](const S& st) { return st.shatteredDMGpercent; }),
                 [](const S& st) { return st.shatteredDMG; }, shade400("grey"));
    column->addWidget(gap());

    column->addWidget(boundText(ctx, text({}), [&s] {
        return tx("Swirl") + ":(" + oneDecimal(s.swirlDMGpercent) + "%)";
    }));
    struct SwirlRow {
        const char* caption;
        DoubleFn damage;
        const char* swatch;
    };
    const SwirlRow swirls[] = {
        {txkey("DMG on Cryo"), [](const S& st) { return st.swirlDMGonCryo; }, "light blue"},
        {txkey("DMG on Pyro"), [](const S& st) { return st.swirlDMGonPyro; }, "red"},
        {txkey("DMG on Hydro"), [](const S& st) { return st.swirlDMGonHydro; }, "blue"},
        {txkey("DMG on Electro"), [](const S& st) { return st.swirlDMGonElectro; }, "purple"},
    };
    for (std::size_t i = 0; i < std::size(swirls); ++i) {
        addValueRows(ctx, column, tx(swirls[i].caption), swirls[i].damage, {}, shade400(swirls[i].swatch), false);
        if (i < 3) column->addWidget(gap(5));
    }
}

}  // namespace

QWidget* buildElementalReactionsPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Elemental Reactions Panel"));
    card->setTitleCentred(true);
    card->setObjectName("elementalReactionsPanel");
    card->column()->setSpacing(0);
    const S& s = ctx.state();
    auto* rows = keyedBlock(
        ctx,
        [&s] {
            return QStringLiteral("%1|%2|%3")
                .arg(int(s.oceanhued4pc))
                .arg(int(s.character == "nilou"))
                .arg(int(s.nahidaconstellation2On2));
        },
        [](const PanelContext& inner, KeyedContainer& block) {
            block.column()->setSpacing(0);
            buildRows(inner, block.column());
        });
    rows->setObjectName("reactionRows");
    card->column()->addWidget(rows);
    return card;
}

}  // namespace korvath
