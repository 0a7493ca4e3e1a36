/*
 * Implements the label builder and the value helpers behind the bar descriptions. BarLabel's
 * methods append pieces and return *this so calls chain. Its number helpers format with the
 * number_text functions and then go through text, so the numbers merge with neighbouring plain
 * text. storedValues, computedValues and loopValues all return their values in the order nc, exp,
 * c.
 */
#include "screen/bar_descriptions.h"

#include "calculator/number_text.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

// Key pieces are never merged, not even with each other, so each one stays a separate translatable
// piece.
BarLabel& BarLabel::key(std::string_view k) {
    parts_.push_back({true, std::string(k)});
    return *this;
}

// For example, key("Melt").text(":(").oneDecimal(15).text("%)") leaves two parts: the key "Melt"
// and the plain text ":(15.0%)".
BarLabel& BarLabel::text(std::string_view t) {
    // Neighbouring plain pieces are kept as one.
    if (!parts_.empty() && !parts_.back().translated)
        parts_.back().text += t;
    else
        parts_.push_back({false, std::string(t)});
    return *this;
}

BarLabel& BarLabel::shortest(double v) { return text(doubleText(v)); }
BarLabel& BarLabel::twoDecimals(double v) { return text(doubleText(roundedTo(v, 2))); }
BarLabel& BarLabel::oneDecimal(double v) { return text(doubleText(roundedTo(v, 1))); }
BarLabel& BarLabel::fixedOneDecimal(double v) { return text(fixedText(v, 1)); }
BarLabel& BarLabel::whole(long long v) { return text(intText(v)); }

// Keys come out as their raw key strings.
std::string BarLabel::untranslated() const {
    std::string out;
    for (const LabelPart& p : parts_) out += p.text;
    return out;
}

BarValues storedValues(const MyHomePageState& s, const ResultFields& fields) {
    return {s.*fields.nc, s.*fields.exp, s.*fields.c};
}

// Any reaction other than melt gets vaporizeDMGpercent.
double amplifierPercent(const MyHomePageState& s, Amplifier reaction) {
    return reaction == Amplifier::melt ? s.meltDMGpercent : s.vaporizeDMGpercent;
}

// With meltDMGpercent 150 and f 1.5, the label shows 225.0 and base values {1000, 1500, 2000}
// become {2250, 3375, 4500}.
StoredBar amplified(const MyHomePageState& s, const StoredBar& base, Amplifier reaction, double f,
                    std::uint32_t labelColor) {
    const double percent = amplifierPercent(s, reaction);
    StoredBar out;
    out.label.key(reaction == Amplifier::melt ? txkey("Melt") : txkey("Vaporize"))
        .text(":(")
        .oneDecimal(percent * f)
        .text("%)");
    out.labelColor = labelColor;
    out.shades = base.shades;
    for (std::size_t i = 0; i < 3; ++i) out.values[i] = base.values[i] * f * percent / 100.0;
    return out;
}

ComputedBar computedBar(AttackKind kind, BarLabel label, std::vector<BaseSectionItem> scalings, Element element) {
    ComputedBar b;
    b.label = std::move(label);
    b.scalings = std::move(scalings);
    b.element = element;
    b.kind = kind;
    return b;
}

BarValues computedValues(const MyHomePageState& s, const ComputedBar& bar) {
    // The extra crit damage is fixed at 0; only the bar's own extra crit rate reaches calcDMG.
    const CalcDMGOptions o{.alonebonusCD = 0.0, .alonebonusCR = bar.alonebonusCR};
    // The multiplier is applied after calcDMG, to each mode's result separately.
    return {calcDMG(s, bar.scalings, bar.extras, bar.element, bar.kind, DamageMode::nc, o) * bar.multiplier,
            calcDMG(s, bar.scalings, bar.extras, bar.element, bar.kind, DamageMode::exp, o) * bar.multiplier,
            calcDMG(s, bar.scalings, bar.extras, bar.element, bar.kind, DamageMode::c, o) * bar.multiplier};
}

// The outer loop runs over the modes and the inner over the hits, all with the bar's element and
// kind. With no hits, every value stays 0.
BarValues loopValues(const MyHomePageState& s, const LoopBar& bar) {
    BarValues sums{0.0, 0.0, 0.0};
    constexpr DamageMode modes[3] = {DamageMode::nc, DamageMode::exp, DamageMode::c};
    for (std::size_t m = 0; m < 3; ++m)
        for (const LoopHit& h : bar.hits)
            sums[m] += calcDMG(s, h.scalings, h.extras, bar.element, bar.kind, modes[m],
                               {.ignorereaction = h.ignorereaction});
    return sums;
}

}  // namespace korvath
