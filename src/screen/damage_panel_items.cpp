/*
 * Builds the panel-item values that describe a damage panel's layout. Label, bar and reaction
 * helpers wrap their inputs in lambdas that read the page state only when called. The item
 * constructors place a bar, spacer, tile, column or row into a PanelItem with no visibility
 * condition, and when/unless attach one afterward. reactionTile and tileOf assemble whole tiles
 * from these pieces.
 */
#include "screen/damage_panel_items.h"

namespace korvath {

using S = MyHomePageState;

LabelFn multiplierLabel(const char* key, PercentField multiplier, std::string ending) {
    // The key pointer is captured as is, so the string it points to must outlive the label. The
    // ending is moved into the closure.
    return [key, multiplier, ending = std::move(ending)](const S& s) {
        BarLabel l;
        l.key(key).text(":(").shortest(s.*multiplier).text(ending);
        return l;
    };
}

LabelFn fixedLabel(BarLabel label) {
    // Every call returns a copy of the captured label, whatever the state.
    return [label = std::move(label)](const S&) { return label; };
}

StoredBarFn storedBar(LabelFn label, BarShades shades, ResultFields fields, std::uint32_t labelColor) {
    // The label function runs at every call, so the quoted multiplier follows the current state;
    // shades, fields and colour are fixed when the bar is made.
    return [label = std::move(label), shades, fields, labelColor](const S& s) {
        return StoredBar{label(s), labelColor, shades, storedValues(s, fields)};
    };
}

ComputedBarFn multiplierComputedBar(AttackKind kind, const char* key, PercentField multiplier, Element element,
                                    ScalingType stat, std::string ending) {
    // The label is built once here, but the term value s.*multiplier is read afresh at each call,
    // together with the scaling stat.
    return [kind, label = multiplierLabel(key, multiplier, std::move(ending)), multiplier, element, stat](const S& s) {
        return computedBar(kind, label(s), {{s.*multiplier, stat}}, element);
    };
}

StoredBarFn plainStoredBar(const char* key, PercentField multiplier, BarShades shades, ResultFields fields) {
    return storedBar(multiplierLabel(key, multiplier), shades, fields);
}

StoredBarFn amplifiedBar(StoredBarFn base, Amplifier reaction, double f, std::uint32_t labelColor) {
    return [base = std::move(base), reaction, f, labelColor](const S& s) {
        // The base bar is evaluated first, so the amplified bar always matches the current result
        // of the bar it wraps.
        return amplified(s, base(s), reaction, f, labelColor);
    };
}

PanelItem spacer(int height) { return {Spacer{height}, {}}; }
PanelItem item(StoredBarFn bar) { return {std::move(bar), {}}; }
PanelItem item(ComputedBarFn bar) { return {std::move(bar), {}}; }
PanelItem item(LoopBarFn bar) { return {std::move(bar), {}}; }

PanelItem tile(BarFn header, std::vector<PanelItem> body, bool initiallyOpen) {
    return {Tile{std::move(header), std::move(body), initiallyOpen}, {}};
}

PanelItem column(std::vector<PanelItem> items) { return {Column{std::move(items)}, {}}; }
PanelItem textRow(LabelFn text) { return {TextRow{std::move(text)}, {}}; }

PanelItem plainBar(std::function<double(const S&)> width, std::uint32_t color) {
    return {PlainBar{std::move(width), color}, {}};
}

PanelItem labelledStatBar(LabelFn label, std::uint32_t color, std::function<double(const S&)> value) {
    return {LabelledStatBar{std::move(label), color, std::move(value)}, {}};
}

PanelItem when(ShownFn shown, PanelItem it) {
    // The new condition replaces any condition the item already carried; nested when calls do not
    // combine, and only the outermost one survives.
    it.shown = std::move(shown);
    return it;
}

PanelItem when(bool S::*on, PanelItem it) {
    return when([on](const S& s) { return s.*on; }, std::move(it));
}

PanelItem unless(bool S::*on, PanelItem it) {
    return when([on](const S& s) { return !(s.*on); }, std::move(it));
}

PanelItem reactionTile(StoredBarFn header, std::vector<AmplifiedVariant> variants, std::uint32_t labelColor) {
    std::vector<PanelItem> body;
    for (const AmplifiedVariant& v : variants) {
        // The header is copied into each amplified bar here, so it must still be whole; that is
        // why it is moved into the tile only after the loop.
        body.push_back(item(amplifiedBar(header, v.reaction, v.f, labelColor)));
        body.push_back(spacer());
    }
    return tile(std::move(header), std::move(body));
}

PanelItem tileOf(const ComputedTile& t) {
    std::vector<PanelItem> body;
    for (const ComputedEntry& e : t.body) {
        // The bar and its spacer share the entry's condition, so a hidden entry leaves no gap in
        // the tile.
        body.push_back(when(e.shown, item(e.bar)));
        body.push_back(when(e.shown, spacer()));
    }
    return tile(t.header, std::move(body));
}

}  // namespace korvath
