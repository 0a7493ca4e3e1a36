/*
 * Builds the custom character's tile for one attack: a physical header bar plus one body bar per
 * row of kPlaces. Every bar scales with allatk by the multiplier field the caller names. Each bar
 * is a lambda that reads the state when called, so it follows later changes of that field and of
 * the reaction percent.
 */
#include "screen/custom_character_bars.h"

#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

namespace {

struct CustomPlace {
    const char* elementKey;  // the label's element word
    Element element;
    bool reaction;
    Amplifier amplifier;
    double f;
};

// Non-reaction rows carry melt only to fill the field, since amplifier is read only when reaction
// is true. f multiplies the reaction percent in both the label and the bar multiplier.
constexpr CustomPlace kPlaces[kCustomTileBodySize] = {
    {txkey("Cryo"), Element::cryo, false, Amplifier::melt, 1.0},
    {txkey("Cryo"), Element::cryo, true, Amplifier::melt, 1.5},
    {txkey("Pyro"), Element::pyro, false, Amplifier::melt, 1.0},
    {txkey("Pyro"), Element::pyro, true, Amplifier::vaporize, 1.5},
    {txkey("Pyro"), Element::pyro, true, Amplifier::melt, 2.0},
    {txkey("Anemo"), Element::anemo, false, Amplifier::melt, 1.0},
    {txkey("Electro"), Element::electro, false, Amplifier::melt, 1.0},
    {txkey("Geo"), Element::geo, false, Amplifier::melt, 1.0},
    {txkey("Hydro"), Element::hydro, false, Amplifier::melt, 1.0},
    {txkey("Hydro"), Element::hydro, true, Amplifier::vaporize, 2.0},
    {txkey("Dendro"), Element::dendro, false, Amplifier::melt, 1.0},
};

}  // namespace

ComputedTile customCharacterTile(PercentField multiplier, const char* labelKey, AttackKind kind) {
    ComputedTile tile;
    tile.header = [multiplier, labelKey, kind](const MyHomePageState& s) {
        BarLabel l;
        l.key(txkey("Physical")).key(labelKey).text(":(").shortest(s.*multiplier).text("%)");
        return computedBar(kind, l, {{s.*multiplier, ScalingType::allatk}}, Element::physical);
    };
    for (const CustomPlace& place : kPlaces) {
        // Each lambda captures its own copy of the row, the field pointer, the label key and the
        // kind.
        tile.body.push_back({[multiplier, labelKey, kind, place](const MyHomePageState& s) {
            ComputedBar b;
            b.scalings = {{s.*multiplier, ScalingType::allatk}};
            b.element = place.element;
            b.kind = kind;
            if (!place.reaction) {
                b.label.key(place.elementKey).key(labelKey).text(":(").shortest(s.*multiplier).text("%)");
                return b;
            }
            // For example, a percent of 120 with f 1.5 shows 180.0 in red and sets the bar
            // multiplier to 1.8.
            const double percent = amplifierPercent(s, place.amplifier);
            b.label.key(place.elementKey)
                .key(place.amplifier == Amplifier::melt ? txkey("Melt") : txkey("Vaporize"))
                .text(":(")
                .oneDecimal(percent * place.f)
                .text("%)");
            b.labelColor = kLabelRed;
            b.multiplier = place.f * percent / 100.0;
            return b;
        }});
    }
    return tile;
}

}  // namespace korvath
