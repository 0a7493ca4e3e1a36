/*
 * Turns a stat value into a bar length and wraps that length in an animated bar widget, and builds
 * a coloured legend row. statBarWidth is the one formula used both when a StatBar is built and on
 * every later setValue. It reads statscale or dmgscale from the page state each time, so a scale
 * change shows after refresh() without rebuilding the bar. A bar either keeps its last value or
 * reads a source function on each refresh. StatRow only holds two texts and replaces them when
 * they change.
 */
#include "calculator/ui/stat_bars.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "calculator/page_state.h"
#include "widgets/animated_bar.h"
#include "widgets/scroll_frame.h"
#include "widgets/selectable_text.h"

namespace korvath {

// For example, a plain bar of 70 at statscale 10 gives 70 / 7 × 10 / 10 = 10, and an hp bar of
// 7500 at statscale 5 gives 100 × 5 / 10 = 50. A percent bar of 0.5 gives 1 whatever the scales,
// and a withstat bar of 1000 at dmgscale 10 gives 20.
double statBarWidth(StatBarKind kind, double value, const MyHomePageState& state) {
    switch (kind) {
        case StatBarKind::plain: return value / 7.0 * state.statscale / 10.0;
        case StatBarKind::hp: return value / 75.0 * state.statscale / 10.0;
        case StatBarKind::percent: return value * 2;
        case StatBarKind::withstat: return value / 50.0 * state.dmgscale / 10.0;
    }
    return 0.0;
}

StatBar::StatBar(const MyHomePageState& state, StatBarKind kind, const QColor& color, double value,
                 const QString& label, QWidget* parent)
    : QWidget(parent), state_(&state), kind_(kind), value_(value) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    bar_ = new AnimatedBar(color, statBarWidth(kind, value, state));
    if (kind == StatBarKind::withstat) {
        // the label line and the bar, scrolling sideways like the damage bars
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        label_ = new SelectableText(label, Qt::black);
        label_->setSizedToText(true);  // shown at its natural size: a new text of that size only repaints
        column->addWidget(label_, 0, Qt::AlignLeft);
        column->addWidget(bar_, 0, Qt::AlignLeft);
        column->addStretch(1);
        outer->addWidget(new ScrollFrame(content));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        // one bar, centred vertically in its slot
        outer->addWidget(bar_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void StatBar::setValue(double value) {
    value_ = value;
    // This sets a target rather than a width, so the bar animates from its present length to the
    // new one.
    bar_->setTargetWidth(statBarWidth(kind_, value_, *state_));
}

void StatBar::setSource(std::function<double()> source) {
    source_ = std::move(source);
    // The source is applied at once, so the bar shows its value without waiting for the next
    // redraw.
    refresh();
}

// Without a source the stored value is reused, which still picks up a changed scale.
void StatBar::refresh() { setValue(source_ ? source_() : value_); }

void StatBar::setColor(const QColor& color) { bar_->setColor(color); }

StatBar* buildstatbar(const MyHomePageState& state, const QColor& color, double value, QWidget* parent) {
    return new StatBar(state, StatBarKind::plain, color, value, {}, parent);
}
StatBar* buildstatbarhp(const MyHomePageState& state, const QColor& color, double value, QWidget* parent) {
    return new StatBar(state, StatBarKind::hp, color, value, {}, parent);
}
StatBar* buildstatbarpercent(const MyHomePageState& state, const QColor& color, double value, QWidget* parent) {
    return new StatBar(state, StatBarKind::percent, color, value, {}, parent);
}
StatBar* buildstatbarwithstat(const MyHomePageState& state, const QString& label, const QColor& color, double value,
                              QWidget* parent) {
    return new StatBar(state, StatBarKind::withstat, color, value, label, parent);
}

StatRow::StatRow(const QColor& color, const QString& first, const QString& second, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    square_ = new QWidget;
    square_->setFixedSize(10, 10);
    square_->setAutoFillBackground(true);
    QPalette pal = square_->palette();
    pal.setColor(QPalette::Window, color);
    // The Window colour fills the square only because autofill of the background is switched on
    // above.
    square_->setPalette(pal);
    row->addWidget(square_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    // Left-aligned at their natural sizes: a new text of the same size only repaints.
    first_ = new SelectableText(first, Qt::black, 10);
    second_ = new SelectableText(second, Qt::black, 10);
    first_->setSizedToText(true);
    second_->setSizedToText(true);
    texts->addWidget(first_);
    texts->addWidget(second_);
    row->addLayout(texts);
    row->addStretch(1);
}

void StatRow::setTexts(const QString& first, const QString& second) {
    // Unchanged texts are left alone, so a redraw with the same numbers does not touch them.
    if (first_->text() != first) first_->setText(first);
    if (second_->text() != second) second_->setText(second);
}

StatRow* buildStatRow(const QColor& color, const QString& first, const QString& second, QWidget* parent) {
    return new StatRow(color, first, second, parent);
}

}  // namespace korvath
