/*
 * Builds the custom character's tile for one attack kind: a Physical header bar over a body of
 * element bars and amplified-reaction bars, each body bar followed by a spacer. elementBar and
 * reactionBar turn a small description into a ComputedBar whose label, and for reactions the
 * multiplier, are lambdas over the page state. The multiplier field is therefore read at every
 * redraw, not when the tile is built. customElementTile fixes the order of the body.
 */
#include "screen/custom_element_tile.h"

namespace korvath {

using S = MyHomePageState;

namespace {

struct ElementBar {
    const char* key;
    Element element;
};

struct ReactionBar {
    const char* key;
    Element element;
    Amplifier reaction;
    double factor;
};

ComputedBar elementBar(const ElementBar& e, double S::*multiplier, const char* kindKey, AttackKind kind) {
    ComputedBar bar;
    // The label captures the bar description, the member pointer and the kind key by value, so the
    // lambda outlives this call; only the strings behind the key pointers must stay alive.
    bar.label = [e, multiplier, kindKey](const S& s) {
        return BarLabel{tr(e.key), tr(kindKey), lit(":("), num(s.*multiplier), lit("%)")};
    };
    bar.hit = atkHit(multiplier);
    bar.element = e.element;
    bar.kind = kind;
    return bar;
}

ComputedBar reactionBar(const ReactionBar& r, double S::*multiplier, AttackKind kind) {
    ComputedBar bar;
    bar.labelColor = kRedLabel;
    // A reaction label puts the reaction's key where an element label has the attack-kind key, and
    // quotes amplifiedPercent instead of the raw multiplier.
    bar.label = [r](const S& s) {
        return BarLabel{tr(r.key), tr(amplifierKey(r.reaction)), lit(":("), amplifiedPercent(s, r.reaction, r.factor),
                        lit("%)")};
    };
    bar.hit = atkHit(multiplier);
    bar.element = r.element;
    bar.kind = kind;
    // Scales the hit by factor × reaction percent / 100; for example, factor 2.0 with a reaction
    // percent of 100 gives a multiplier of 2.
    bar.multiplier = [r](const S& s) { return r.factor * amplifierPercent(s, r.reaction) / 100.0; };
    return bar;
}

}  // namespace

PanelItem customElementTile(double S::*multiplier, const char* kindKey, AttackKind kind) {
    const ElementBar cryo{txkey("Cryo"), Element::cryo}, pyro{txkey("Pyro"), Element::pyro},
        anemo{txkey("Anemo"), Element::anemo}, electro{txkey("Electro"), Element::electro},
        geo{txkey("Geo"), Element::geo}, hydro{txkey("Hydro"), Element::hydro},
        dendro{txkey("Dendro"), Element::dendro};
    std::vector<PanelItem> body;
    const auto add = [&body](ComputedBar bar) {
        body.push_back(item(std::move(bar)));
        body.push_back(spacer());
    };
    const auto element = [&](const ElementBar& e) { add(elementBar(e, multiplier, kindKey, kind)); };
    // Reuses the element's key and element, adding the chosen reaction and factor.
    const auto reaction = [&](const ElementBar& e, Amplifier a, double factor) {
        add(reactionBar({e.key, e.element, a, factor}, multiplier, kind));
    };
    element(cryo);
    reaction(cryo, Amplifier::melt, 1.5);
    element(pyro);
    reaction(pyro, Amplifier::vaporize, 1.5);
    reaction(pyro, Amplifier::melt, 2.0);
    element(anemo);
    element(electro);
    element(geo);
    element(hydro);
    reaction(hydro, Amplifier::vaporize, 2.0);
    element(dendro);
    // Seven element bars plus four reaction bars make eleven body bars, each with its spacer; the
    // body is moved into the tile only after all of them are added.
    return tile(elementBar({txkey("Physical"), Element::physical}, multiplier, kindKey, kind), std::move(body));
}

}  // namespace korvath
