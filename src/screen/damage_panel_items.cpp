#include "screen/damage_panel_items.h"

#include "calculator/number_text.h"
#include "data/material_palettes.h"

namespace korvath {

using S = MyHomePageState;

LabelPart num(double v) { return lit(doubleText(v)); }
LabelPart rounded(double v, int decimals) { return lit(doubleText(roundedTo(v, decimals))); }
LabelPart fixed(double v, int decimals) { return lit(fixedText(v, decimals)); }

std::string labelText(const BarLabel& label) {
    std::string out;
    for (const LabelPart& p : label) out += p.text;
    return out;
}

LabelFn standardLabel(const char* key, double S::*multiplier) { return standardLabel(key, multiplier, "%)"); }

LabelFn standardLabel(const char* key, double S::*multiplier, std::string ending) {
    return [key, multiplier, ending = std::move(ending)](const S& s) {
        return BarLabel{tr(key), lit(":("), num(s.*multiplier), lit(ending)};
    };
}

LabelFn fixedLabel(BarLabel label) {
    return [label = std::move(label)](const S&) { return label; };
}

Rgb swatchShade(std::string_view swatch, int shade) {
    const MaterialPalette* p = findPalette(swatch);
    return p ? p->shade(shade) : 0;
}

BarShades swatchShades(std::string_view swatch, int nonCrit, int expected, int crit) {
    return {swatchShade(swatch, nonCrit), swatchShade(swatch, expected), swatchShade(swatch, crit)};
}

namespace {
constexpr DamageMode kModes[3] = {DamageMode::nc, DamageMode::exp, DamageMode::c};
}  // namespace

BarValues barValues(const StoredBar& bar, const S& s) { return bar.values(s); }

BarValues barValues(const ComputedBar& bar, const S& s) {
    const ComputedHit hit = bar.hit(s);
    const double multiplier = bar.multiplier ? bar.multiplier(s) : 1.0;
    const CalcDMGOptions options{.alonebonusCD = 0.0, .alonebonusCR = hit.alonebonusCR};
    BarValues v{};
    for (std::size_t m = 0; m < 3; ++m)
        v[m] = calcDMG(s, hit.scalings, hit.extras, bar.element, bar.kind, kModes[m], options) * multiplier;
    return v;
}

BarValues barValues(const LoopBar& bar, const S& s) {
    const std::vector<LoopEntry> hits = bar.hits(s);
    BarValues v{0.0, 0.0, 0.0};
    for (std::size_t m = 0; m < 3; ++m)
        for (const LoopEntry& h : hits)
            v[m] += calcDMG(s, h.scalings, h.extras, bar.element, bar.kind, kModes[m],
                            {.ignorereaction = h.ignorereaction});
    return v;
}

ValuesFn storedValues(ResultFields f) {
    return [f](const S& s) { return BarValues{s.*f.nc, s.*f.exp, s.*f.c}; };
}

const char* amplifierKey(Amplifier a) { return a == Amplifier::melt ? txkey("Melt") : txkey("Vaporize"); }

double amplifierPercent(const S& s, Amplifier a) {
    return a == Amplifier::melt ? s.meltDMGpercent : s.vaporizeDMGpercent;
}

LabelPart amplifiedPercent(const S& s, Amplifier a, double factor) {
    return rounded(amplifierPercent(s, a) * factor, 1);
}

StoredBar amplifiedBar(const StoredBar& parent, Amplifier a, double factor, Rgb labelColor) {
    StoredBar bar;
    bar.labelColor = labelColor;
    bar.label = [a, factor](const S& s) {
        return BarLabel{tr(amplifierKey(a)), lit(":("), amplifiedPercent(s, a, factor), lit("%)")};
    };
    bar.colors = parent.colors;
    bar.values = [values = parent.values, a, factor](const S& s) {
        BarValues v = values(s);
        const double k = factor * amplifierPercent(s, a) / 100.0;
        for (double& x : v) x *= k;
        return v;
    };
    return bar;
}

PanelItem spacer(int height) { return {Spacer{height}, {}}; }
PanelItem item(StoredBar bar) { return {std::move(bar), {}}; }
PanelItem item(ComputedBar bar) { return {std::move(bar), {}}; }
PanelItem item(LoopBar bar) { return {std::move(bar), {}}; }

PanelItem tile(BarSpec header, std::vector<PanelItem> body, bool initiallyOpen) {
    return {Tile{std::move(header), std::move(body), initiallyOpen}, {}};
}

PanelItem column(std::vector<PanelItem> items) { return {Column{std::move(items)}, {}}; }
PanelItem textRow(LabelFn text) { return {TextRow{std::move(text)}, {}}; }

PanelItem plainBar(std::function<double(const S&)> width, Rgb color) {
    return {PlainBar{std::move(width), color}, {}};
}

PanelItem labelledStatBar(LabelFn label, Rgb color, std::function<double(const S&)> value) {
    return {LabelledStatBar{std::move(label), color, std::move(value)}, {}};
}

PanelItem when(ShownFn shown, PanelItem it) {
    it.shown = std::move(shown);
    return it;
}

PanelItem when(bool S::*on, PanelItem it) {
    return when([on](const S& s) { return s.*on; }, std::move(it));
}

PanelItem unless(bool S::*on, PanelItem it) {
    return when([on](const S& s) { return !(s.*on); }, std::move(it));
}

StoredBar storedBar(Rgb labelColor, LabelFn label, BarShades colors, ResultFields fields) {
    return {labelColor, std::move(label), colors, storedValues(fields)};
}

PanelItem reactionTile(const StoredBar& header, std::vector<AmplifiedVariant> variants, Rgb labelColor) {
    std::vector<PanelItem> body;
    for (const AmplifiedVariant& v : variants) {
        body.push_back(item(amplifiedBar(header, v.reaction, v.factor, labelColor)));
        body.push_back(spacer());
    }
    return tile(header, std::move(body));
}

HitFn atkHit(double S::*ratio) {
    return [ratio](const S& s) { return ComputedHit{{BaseSectionItem(s.*ratio, ScalingType::allatk)}, {}, 0.0}; };
}

HitFn hpHit(double S::*ratio) {
    return [ratio](const S& s) { return ComputedHit{{BaseSectionItem(s.*ratio, ScalingType::allHP)}, {}, 0.0}; };
}

HitFn fixedHit(ComputedHit hit) {
    return [hit = std::move(hit)](const S&) { return hit; };
}

}  // namespace korvath
