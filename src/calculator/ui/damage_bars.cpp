/*
 * Builds damage bars: a label, a row of three caption and value pairs, and a stack of three
 * animated bars inside a ScrollFrame. Values arrive either directly through setValues or from a
 * Source callback that refresh() calls. Both paths go through show(), which rewrites the value
 * texts that changed and sets each bar's target width from the page state's dmgscale. The builders
 * construct a bar, attach a source that runs calcDMG on its own copies of the inputs, and settle
 * it so the first widths appear without animation.
 */
#include "calculator/ui/damage_bars.h"

#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "calculator/page_state.h"
#include "widgets/animated_bar.h"
#include "calculator/ui/element_colors.h"
#include "widgets/selectable_text.h"

namespace korvath {

QString barValueText(double v) { return QString::fromStdString(doubleText(roundedTo(v, 1))); }

// Example: value 1000 at dmgscale 5 gives 1000 / 50 = 20, × 5 = 100, / 10 = 10.
double damageBarWidth(double value, int dmgscale) { return value / 50.0 * dmgscale / 10.0; }

namespace {
// The label and the non-crit value; the captions ("Non-Crit:" ...) and the expected and crit
// values keep the page's text size.
constexpr int kTextPixelSize = 15;
constexpr int kCaptionGap = 4;
constexpr int kPairGap = 12;

// The constructor fetches this layout again through content()->layout() and static_casts it, so
// the content must keep a QVBoxLayout.
QWidget* makeContent() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    return content;
}
}  // namespace

// Delegates with all-zero values; the bar starts with each value reading "0.0" and all widths at
// 0, with no animation.
DamageBar::DamageBar(const MyHomePageState& state, const QColor& labelColor, const QString& label,
                     const Colors& colors, QWidget* parent)
    : DamageBar(state, labelColor, label, colors, Values{0, 0, 0}, parent) {}

DamageBar::DamageBar(const MyHomePageState& state, const QColor& labelColor, const QString& label,
                     const Colors& colors, const Values& values, QWidget* parent)
    : ScrollFrame(makeContent(), parent), state_(&state), values_(values) {
    auto* column = static_cast<QVBoxLayout*>(content()->layout());
    label_ = new SelectableText(label, labelColor, kTextPixelSize);
    label_->setSizedToText(true);
    column->addWidget(label_, 0, Qt::AlignLeft);

    // "Non-Crit:" 1000.0  "Expectation:" 1500.0  "Crit:" 2000.0, as a row of labels sized to
    // their texts would stand: 4 between a caption and its value, 12 between the pairs.
    row_ = new SelectableTextRow;
    // Index 0 is non-crit, 1 expected and 2 crit, the same order as values_, valueTexts_ and
    // bars_.
    const std::array<QColor, 3> valueColors{colors.nonCrit, colors.expected, colors.crit};
    for (std::size_t i = 0; i < 3; ++i) {
        // The texts come with the first refresh.
        captions_[i] = row_->addPiece({}, Qt::black, 0, i == 0 ? 0 : kPairGap);
        // Each value sits 4 after its caption; only the non-crit value is given the 15-pixel size.
        valueTexts_[i] = row_->addPiece({}, valueColors[i], i == 0 ? kTextPixelSize : 0, kCaptionGap);
    }
    column->addWidget(row_, 0, Qt::AlignLeft);

    auto* stack = new BarStack;
    bars_[0] = new AnimatedBar(colors.nonCrit);
    bars_[1] = new AnimatedBar(colors.expected);
    bars_[2] = new AnimatedBar(colors.crit);
    // The bars are added back to front, so when crit ≥ expected ≥ non-crit each shorter bar stays
    // visible over the longer one behind it.
    stack->addBar(bars_[2]);  // back
    stack->addBar(bars_[1]);
    stack->addBar(bars_[0]);  // front
    column->addWidget(stack, 0, Qt::AlignLeft);
    column->addStretch(1);

    // refresh() sets the target widths, and settle() then jumps to them, so this order gives a
    // first draw with no animation.
    refresh();
    settle();  // the first values appear at once; later changes animate
}

void DamageBar::settle() {
    for (AnimatedBar* b : bars_) b->jumpTo(b->targetWidth());
}

// Keeps no source of its own: if a source is set, the next refresh() replaces these values with
// the source's.
void DamageBar::setValues(double nonCrit, double expected, double crit) { show({nonCrit, expected, crit}); }

// The refresh animates toward the source's values; the builders call settle() afterwards so that a
// new bar does not animate.
void DamageBar::setSource(Source source) {
    source_ = std::move(source);
    refresh();
}

// The captions are set again on every refresh, so a language switch shows at the next refresh.
// With no source, values_ is shown again, which still picks up a changed dmgscale.
void DamageBar::refresh() {
    captions_[0]->setText(tx("Non-Crit") + ":");
    captions_[1]->setText(tx("Expectation") + ":");
    captions_[2]->setText(tx("Crit") + ":");
    show(source_ ? source_() : values_);
}

// values_ is stored before the widgets change, so values() matches what is shown. Only value texts
// that differ are set, while the bar targets are set every time.
void DamageBar::show(const Values& v) {
    values_ = v;
    for (std::size_t i = 0; i < 3; ++i) {
        const QString text = barValueText(v[i]);
        if (valueTexts_[i]->text() != text) valueTexts_[i]->setText(text);
        bars_[i]->setTargetWidth(damageBarWidth(v[i], state_->dmgscale));
    }
}

void DamageBar::setLabel(const QString& text, const QColor& color) {
    label_->setText(text);
    label_->setColor(color);
}

// Covers every piece of the row, captions and values alike.
void DamageBar::clearSelection() {
    label_->setSelection(0, 0);
    for (int i = 0; i < row_->count(); ++i) row_->piece(i)->setSelection(0, 0);
}

// Captions stay black, and the label colour changes only through setLabel.
void DamageBar::setColors(const Colors& colors) {
    const std::array<QColor, 3> c{colors.nonCrit, colors.expected, colors.crit};
    for (std::size_t i = 0; i < 3; ++i) {
        valueTexts_[i]->setColor(c[i]);
        bars_[i]->setColor(c[i]);
    }
}

DamageBar* builddamagebarwithcrit(const MyHomePageState& state, const QColor& labelColor, const QString& label,
                                  const QColor& nonCritColor, const QColor& expectedColor, const QColor& critColor,
                                  double nonCrit, double expected, double crit, QWidget* parent) {
    return new DamageBar(state, labelColor, label, {nonCritColor, expectedColor, critColor}, {nonCrit, expected, crit},
                         parent);
}

namespace {
DamageBar::Colors colorsOf(Element e) {
    const ElementColors c = elementColors(e);
    return {c.nonCrit, c.expected, c.crit};
}
}  // namespace

DamageBar* builddamagebarwithcritB(const MyHomePageState& state, const QColor& labelColor, const QString& label,
                                   std::span<const BaseSectionItem> scalings, std::span<const double> extras,
                                   ElementKey element, AttackKindKey kind, double multiplier, double alonebonusCR,
                                   QWidget* parent) {
    auto* bar = new DamageBar(state, labelColor, label, colorsOf(element.value), parent);
    // The spans are copied into vectors because the lambda runs at every later refresh, after the
    // caller's data may be gone. state is captured by reference and must outlive the bar.
    bar->setSource([&state, terms = std::vector<BaseSectionItem>(scalings.begin(), scalings.end()),
                    more = std::vector<double>(extras.begin(), extras.end()), e = element.value, k = kind.value,
                    multiplier, alonebonusCR]() -> DamageBar::Values {
        // alonebonusCD is fixed at 0, and the same options serve all three modes.
        const CalcDMGOptions o{.alonebonusCD = 0.0, .alonebonusCR = alonebonusCR};
        // Each mode is scaled by the same multiplier: an expected value of 2000 with multiplier
        // 0.5 shows 1000.0.
        return {calcDMG(state, terms, more, e, k, DamageMode::nc, o) * multiplier,
                calcDMG(state, terms, more, e, k, DamageMode::exp, o) * multiplier,
                calcDMG(state, terms, more, e, k, DamageMode::c, o) * multiplier};
    });
    bar->settle();
    return bar;
}

DamageBar* buildloopdamagebarwithcritB(const MyHomePageState& state, const QString& label,
                                       std::vector<LoopHit> hits, ElementKey element, AttackKindKey kind,
                                       QWidget* parent) {
    auto* bar = new DamageBar(state, Qt::black, label, colorsOf(element.value), parent);
    bar->setSource([&state, hits = std::move(hits), e = element.value, k = kind.value]() -> DamageBar::Values {
        DamageBar::Values sums{0.0, 0.0, 0.0};
        const DamageMode modes[3] = {DamageMode::nc, DamageMode::exp, DamageMode::c};
        // Per mode, the hits are summed in list order with each hit's own ignorereaction flag and
        // no multiplier: two hits of 300 and 500 in mode nc show 800.0.
        for (std::size_t m = 0; m < 3; ++m)
            for (const LoopHit& h : hits)
                sums[m] += calcDMG(state, h.scalings, h.extras, e, k, modes[m], {.ignorereaction = h.ignorereaction});
        return sums;
    });
    bar->settle();
    return bar;
}

}  // namespace korvath
