/*
 * Builds the normal, charged, aimed and plunging attack bars of the normal attack panel from the
 * page state. kStandard holds one row per StandardAttack enumerator, giving its translation key,
 * multiplier field, result fields and kind; standardAttack, standardLabel and standardComputedBar
 * all read that same row. The per-character tiles and bodies are lists of closures (standardEntry,
 * chargedBar, physicalPlungeEntry) that capture an element function. Each closure is evaluated
 * against the state whenever it runs, so switches such as the infusion flags change the element
 * without rebuilding the tile. Cyno's loop bar and body also add an allEM term when both of his
 * switches are on.
 */
#include "screen/normal_attack_bars.h"

#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

namespace {

using S = MyHomePageState;

// Rows must stay in the order of the StandardAttack enumerators, because standardAttack indexes
// this array with the enumerator's value. For example, A::aim is 6 and reads the seventh row, "Aim
// Shoot Damage". There are eleven rows for eleven enumerators.
const StandardAttackInfo kStandard[] = {
    {txkey("1-Hit Damage"), &S::hit1dmgpercent, KORVATH_HIT_RESULTS(hit1), AttackKind::normal},
    {txkey("2-Hit Damage"), &S::hit2dmgpercent, KORVATH_HIT_RESULTS(hit2), AttackKind::normal},
    {txkey("3-Hit Damage"), &S::hit3dmgpercent, KORVATH_HIT_RESULTS(hit3), AttackKind::normal},
    {txkey("4-Hit Damage"), &S::hit4dmgpercent, KORVATH_HIT_RESULTS(hit4), AttackKind::normal},
    {txkey("5-Hit Damage"), &S::hit5dmgpercent, KORVATH_HIT_RESULTS(hit5), AttackKind::normal},
    {txkey("6-Hit Damage"), &S::hit6dmgpercent, KORVATH_HIT_RESULTS(hit6), AttackKind::normal},
    {txkey("Aim Shoot Damage"), &S::aimdmgpercent, KORVATH_HIT_RESULTS(aim), AttackKind::charged},
    {txkey("Charged Attack Damage"), &S::chargedattackdmgpercent, KORVATH_HIT_RESULTS(chargedatk),
     AttackKind::charged},
    {txkey("Plunge Damage"), &S::plungedmgpercent, KORVATH_HIT_RESULTS(plunge), AttackKind::plunge},
    {txkey("Low Plunge Damage"), &S::lplungedmgpercent, KORVATH_HIT_RESULTS(lplunge), AttackKind::plunge},
    {txkey("High Plunge Damage"), &S::hplungedmgpercent, KORVATH_HIT_RESULTS(hplunge), AttackKind::plunge},
};

using A = StandardAttack;

// An entry that is a standard attack with a fixed suffix and the element that elementOf gives.
using ElementFn = Element (*)(const S&);

// The element is asked of the state on every call rather than fixed when the tile is built. The
// suffix is captured as a string_view, so its text must outlive the entry; the literals and the
// default passed in this file do.
ComputedEntry standardEntry(A a, ElementFn elementOf, std::string_view suffix = "%)") {
    return {[a, elementOf, suffix](const S& s) { return standardComputedBar(s, a, elementOf(s), suffix); }};
}

// The two-decimal charged label, kind "charged".
ComputedBarFn chargedBar(ElementFn elementOf) {
    // The label uses two decimals rather than the shortest form used by standardLabel. There is
    // one allatk term, the same chargedattackdmgpercent that the label shows.
    return [elementOf](const S& s) {
        return computedBar(AttackKind::charged, twoDecimalChargedLabel(s),
                           {{s.chargedattackdmgpercent, ScalingType::allatk}}, elementOf(s));
    };
}

// **"Physical"** · **"Plunge Damage"** · ":(" · plungedmgpercent · "%)", kind "plunge".
ComputedEntry physicalPlungeEntry(ElementFn elementOf) {
    return {[elementOf](const S& s) {
        BarLabel l;
        // This is the standard plunge label with the "Physical" key in front.
        l.key(txkey("Physical")).key(txkey("Plunge Damage")).text(":(").shortest(s.plungedmgpercent).text("%)");
        return computedBar(AttackKind::plunge, l, {{s.plungedmgpercent, ScalingType::allatk}}, elementOf(s));
    }};
}

Element physical(const S&) { return Element::physical; }
// Anemo while xiaobaneofallevilOn is set, physical otherwise, read again at each evaluation.
Element xiaoElement(const S& s) { return s.xiaobaneofallevilOn ? Element::anemo : Element::physical; }
Element dendro(const S&) { return Element::dendro; }
Element keqingElement(const S& s) { return s.keqinginfusionOn ? Element::electro : Element::physical; }
Element anemo(const S&) { return Element::anemo; }
Element cynoElementOf(const S& s) { return cynoElement(s); }

// Cyno's hit term, and the 150 % of allEM while his burst and its passive are both on.
std::vector<BaseSectionItem> cynoHitTerms(const S& s, A a, bool withAuthority) {
    // The first term is always the attack's own multiplier, read through the table row's
    // pointer-to-member. The 150 allEM term is appended only when withAuthority is true.
    std::vector<BaseSectionItem> terms{{s.*standardAttack(a).multiplier, ScalingType::allatk}};
    if (withAuthority) terms.emplace_back(150.0, ScalingType::allEM);
    return terms;
}

}  // namespace

// There is no range check: `a` must be one of the eleven enumerators.
const StandardAttackInfo& standardAttack(StandardAttack a) { return kStandard[static_cast<int>(a)]; }

// hitNumber(1) is hit1 (value 0) and hitNumber(6) is hit6 (value 5). Outside 1 to 6 the cast
// yields other values: hitNumber(7) is aim.
StandardAttack hitNumber(int n) { return static_cast<StandardAttack>(n - 1); }

BarLabel standardLabel(const MyHomePageState& s, StandardAttack a, std::string_view suffix) {
    const StandardAttackInfo& info = standardAttack(a);
    BarLabel label;
    // The multiplier is written in its shortest form between ":(" and the suffix. The suffix "%
    // ×2)" marks hits counted twice.
    label.key(info.key).text(":(").shortest(s.*info.multiplier).text(suffix);
    return label;
}

BarLabel twoDecimalChargedLabel(const MyHomePageState& s) {
    BarLabel label;
    label.key(txkey("Charged Attack Damage")).text(":(").twoDecimals(s.chargedattackdmgpercent).text("%)");
    return label;
}

ComputedBar standardComputedBar(const MyHomePageState& s, StandardAttack a, Element element,
                                std::string_view suffix) {
    const StandardAttackInfo& info = standardAttack(a);
    // There is one allatk scaling, taken from the same multiplier field that the label displays,
    // so the label and the value cannot disagree.
    return computedBar(info.kind, standardLabel(s, a, suffix), {{s.*info.multiplier, ScalingType::allatk}}, element);
}

StoredBar normalComboBar(const MyHomePageState& s) {
    StoredBar b;
    // The "(100%)" text is fixed. The values are the stored natkall results, not a computed
    // scaling.
    b.label.key(txkey("Normal Attack Damage")).text("/").key(txkey("per loop")).text(":(100%)");
    b.values = storedValues(s, KORVATH_HIT_RESULTS(natkall));
    return b;
}

ComputedTile xiaoNormalTile() {
    ComputedTile t;
    // The high plunge serves as the header, so the body lists the other plunges but not hplunge.
    // Hits 3 to 6 carry the "×2" suffix.
    t.header = [](const S& s) { return standardComputedBar(s, A::hplunge, xiaoElement(s)); };
    t.body = {standardEntry(A::hit1, xiaoElement), standardEntry(A::hit2, xiaoElement),
              standardEntry(A::hit3, xiaoElement, "% ×2)"), standardEntry(A::hit4, xiaoElement, "% ×2)"),
              standardEntry(A::hit5, xiaoElement, "% ×2)"), standardEntry(A::hit6, xiaoElement, "% ×2)"),
              {chargedBar(xiaoElement)}, standardEntry(A::plunge, xiaoElement),
              standardEntry(A::lplunge, xiaoElement)};
    return t;
}

ComputedTile nilouNormalTile() {
    ComputedTile t;
    // The plunge entry is the "Physical"-prefixed variant, and the low and high plunges keep the
    // standard label.
    t.header = chargedBar(physical);
    t.body = {standardEntry(A::hit1, physical), standardEntry(A::hit2, physical), standardEntry(A::hit3, physical),
              physicalPlungeEntry(physical), standardEntry(A::lplunge, physical),
              standardEntry(A::hplunge, physical)};
    return t;
}

ComputedTile nahidaNormalTile() {
    ComputedTile t;
    t.header = chargedBar(dendro);
    // hitNumber maps 1 to 4 onto hit1 to hit4; hits 5 and 6 are left out.
    for (int n = 1; n <= 4; ++n) t.body.push_back(standardEntry(hitNumber(n), dendro));
    for (A a : {A::plunge, A::lplunge, A::hplunge}) t.body.push_back(standardEntry(a, dendro));
    return t;
}

ComputedTile keqingNormalTile() {
    ComputedTile t;
    t.header = chargedBar(keqingElement);
    // Five hits here, against Nahida's four. The element follows keqinginfusionOn at each redraw.
    for (int n = 1; n <= 5; ++n) t.body.push_back(standardEntry(hitNumber(n), keqingElement));
    for (A a : {A::plunge, A::lplunge, A::hplunge}) t.body.push_back(standardEntry(a, keqingElement));
    return t;
}

ComputedTile wandererNormalTile() {
    ComputedTile t;
    t.header = chargedBar(anemo);
    // Only hit3 is labelled "×2".
    t.body = {standardEntry(A::hit1, anemo), standardEntry(A::hit2, anemo), standardEntry(A::hit3, anemo, "% ×2)"),
              standardEntry(A::plunge, anemo), standardEntry(A::lplunge, anemo), standardEntry(A::hplunge, anemo)};
    return t;
}

Element cynoElement(const MyHomePageState& s) {
    return s.cynosacredriteOn ? Element::electro : Element::physical;
}

// With sacred rite on there are six hit entries: hit4 appears twice, the first with false and the
// second with true as the entry's third field, and the allEM term follows cynoauthorityOn. With it
// off there are five entries, hit3 twice, each with true and no allEM term.
LoopBar cynoLoopBar(const MyHomePageState& s) {
    LoopBar loop;
    loop.label.key(txkey("Normal Attack Damage")).text("/").key(txkey("per loop")).text(":");
    loop.element = cynoElement(s);
    loop.kind = AttackKind::normal;
    if (s.cynosacredriteOn) {
        const bool authority = s.cynoauthorityOn;
        const std::pair<A, bool> hits[] = {{A::hit1, false}, {A::hit2, true}, {A::hit3, true},
                                           {A::hit4, false}, {A::hit4, true}, {A::hit5, true}};
        for (const auto& [a, ignore] : hits) loop.hits.push_back({cynoHitTerms(s, a, authority), {}, ignore});
    } else {
        for (A a : {A::hit1, A::hit2, A::hit3, A::hit3, A::hit4}) loop.hits.push_back({cynoHitTerms(s, a, false), {}, true});
    }
    return loop;
}

std::vector<ComputedEntry> cynoNormalBody() {
    // A hit bar: its term, plus 150 % of allEM while both switches are on.
    auto hit = [](A a, std::function<std::string(const S&)> suffix) {
        // This lambda replaces the scalings that standardComputedBar set, so the allEM term
        // applies only while both sacred rite and authority are on. The suffix is a function so
        // the "×2" can move with the state.
        return [a, suffix = std::move(suffix)](const S& s) {
            ComputedBar b = standardComputedBar(s, a, cynoElement(s), suffix(s));
            b.scalings = cynoHitTerms(s, a, s.cynosacredriteOn && s.cynoauthorityOn);
            return b;
        };
    };
    auto plain = [](const S&) { return std::string("%)"); };
    std::vector<ComputedEntry> body;
    body.push_back({hit(A::hit1, plain)});
    body.push_back({hit(A::hit2, plain)});
    // This mirrors the loop bar: hit3 is doubled while the rite is off, and hit4 is doubled while
    // it is on.
    body.push_back({hit(A::hit3, [](const S& s) { return std::string(s.cynosacredriteOn ? "%)" : "% ×2)"); })});
    body.push_back({hit(A::hit4, [](const S& s) { return std::string(s.cynosacredriteOn ? "% ×2)" : "%)"); })});
    // The hit5 entry carries a second function returning cynosacredriteOn, matching the loop bar,
    // where hit5 appears only in the rite branch.
    body.push_back({hit(A::hit5, plain), [](const S& s) { return s.cynosacredriteOn; }});
    // This is built by hand as twoDecimalChargedLabel with the "Physical" key in front. Its
    // element still follows cynoElement.
    body.push_back({[](const S& s) {
        ComputedBar b;
        b.label.key(txkey("Physical"))
            .key(txkey("Charged Attack Damage"))
            .text(":(")
            .twoDecimals(s.chargedattackdmgpercent)
            .text("%)");
        b.scalings = {{s.chargedattackdmgpercent, ScalingType::allatk}};
        b.element = cynoElement(s);
        b.kind = AttackKind::charged;
        return b;
    }});
    body.push_back(physicalPlungeEntry(cynoElementOf));
    body.push_back(standardEntry(A::lplunge, cynoElementOf));
    body.push_back(standardEntry(A::hplunge, cynoElementOf));
    return body;
}

std::vector<ComputedEntry> fischlNormalBody() {
    std::vector<ComputedEntry> body;
    // There are five physical hits, then aim and the three plunges. The charged aimed shot, added
    // last, uses its own fischlcaimdmgpercent and is always electro.
    for (int n = 1; n <= 5; ++n) body.push_back(standardEntry(hitNumber(n), physical));
    for (A a : {A::aim, A::plunge, A::lplunge, A::hplunge}) body.push_back(standardEntry(a, physical));
    body.push_back({[](const S& s) {
        ComputedBar b;
        b.label.key(txkey("Charged Aim Shoot Damage")).text(":(").shortest(s.fischlcaimdmgpercent).text("%)");
        b.scalings = {{s.fischlcaimdmgpercent, ScalingType::allatk}};
        b.element = Element::electro;
        b.kind = AttackKind::charged;
        return b;
    }});
    return body;
}

ComputedBar fischlRavenBar(const MyHomePageState&) {
    ComputedBar b;
    // The 22 % allatk term is fixed and does not depend on the state; the parameter is unused.
    b.label.key(txkey("Raven eyes Joint attack DMG")).text(":(22%)");
    b.scalings = {{22.0, ScalingType::allatk}};
    b.element = Element::physical;
    b.kind = AttackKind::normal;
    return b;
}

std::array<ComputedTile, 3> customNormalTiles() {
    // The order is normal, charged, then plunge. Each tile is bound to its own manual multiplier
    // field.
    return {customCharacterTile(&S::manualnormalatk, txkey("Normal Attack Damage"), AttackKind::normal),
            customCharacterTile(&S::manualchargedatk, txkey("Charged Attack Damage"), AttackKind::charged),
            customCharacterTile(&S::manualplungeatk, txkey("Plunge Damage"), AttackKind::plunge)};
}

}  // namespace korvath
