/*
 * Computes the damage of one hit in a single template, compute, which every calcDMG overload
 * calls. The result is base × multiplier × defence factor × resistance × crit factor. Templating
 * over Item and Extra lets plain and std::optional spans share the code through the
 * present/item/value accessors. The text-key overloads parse element, kind and mode through
 * parseKey and throw through require on an unknown key. The key tables also serve as enum-to-text
 * maps, so each table's order must follow its enum's declaration order.
 */
#include "calculator/damage_engine.h"

#include <stdexcept>
#include <string>

#include "calculator/page_state.h"

namespace korvath {

namespace {

constexpr std::string_view kElementKeys[] = {"pyro", "hydro", "electro", "cryo",
                                             "anemo", "geo", "dendro", "physical"};
constexpr std::string_view kAttackKindKeys[] = {"normal", "charged", "plunge", "skill", "burst", "other"};
constexpr std::string_view kModeKeys[] = {"nc", "c", "exp"};
// The empty first entry makes index 0 (none) print as empty text. parseWhatIf in the header
// compares literals and does not read this table.
constexpr std::string_view kWhatIfKeys[] = {"", "atk10", "atk58", "em100", "em23",
                                            "cr10", "cr39", "cd10", "cd78", "dmg10"};
constexpr std::string_view kScalingKeys[] = {"", "allatk", "allHP", "allEM", "alldef", "fix"};

// A team-buff table read by key; the controls only produce keys the tables hold, a missing
// key counts as no buff.
template <class Table>
double tableAt(const Table& table, int key) {
    // The key is an int such as a level or a party size; the mapped value is converted to double.
    const auto it = table.find(key);
    if (it == table.end()) return 0.0;
    return static_cast<double>(it->second);
}

// Accessors that let one computation serve plain and optional entries.
inline bool present(const BaseSectionItem&) { return true; }
inline bool present(const std::optional<BaseSectionItem>& i) { return i.has_value(); }
inline const BaseSectionItem& item(const BaseSectionItem& i) { return i; }
inline const BaseSectionItem& item(const std::optional<BaseSectionItem>& i) { return *i; }
inline bool present(double) { return true; }
inline bool present(const std::optional<double>& e) { return e.has_value(); }
inline double value(double e) { return e; }
inline double value(const std::optional<double>& e) { return *e; }

// Every int of the page state (refinement, flat stats, team-buff inputs) enters the sums below
// as a double: an imported build can hold any int, and int arithmetic on it could overflow.
template <class Item, class Extra>
double compute(const MyHomePageState& s, std::span<const Item> scalings, std::span<const Extra> extras,
               Element element, AttackKind kind, DamageMode mode, const CalcDMGOptions& o) {
    // The what-if key is read once here. It changes the reaction flat damage, the crit terms, the
    // ATK and EM scaling terms and the multiplier, each in its own step.
    const WhatIf w = o.bonusstring.id;
    double base = 0.0;  // B: flat parts first, then the scaling terms in list order

    // 1. Element: bonus, resistance factor and the element's flat additions.
    double elementBonus = 0.0;
    double res = 0.0;
    switch (element) {
        case Element::pyro:
            elementBonus = s.bonusPyroDMGpercent;
            res = s.enemyPyrores;
            break;
        case Element::hydro:
            elementBonus = s.bonusHydroDMGpercent;
            res = s.enemyHydrores;
            break;
        case Element::electro:
            elementBonus = s.bonusElectroDMGpercent;
            res = s.enemyElectrores;
            // With em100 or em23 the stored aggravate base for that EM raise replaces the plain
            // one. ignorereaction leaves the addition out entirely.
            if (!o.ignorereaction) {
                base += w == WhatIf::em100  ? s.aggravatebaseDMG100
                        : w == WhatIf::em23 ? s.aggravatebaseDMG23
                                            : s.aggravatebaseDMG;
            }
            break;
        case Element::cryo:
            elementBonus = s.bonusCryoDMGpercent;
            res = s.enemyCryores;
            if (s.shenheepressOn || s.shenheeholdOn)
                base += s.shenheatk * tableAt(s.shenheebylevel, s.shenheelv) / 100.0;
            break;
        case Element::anemo:
            elementBonus = s.bonusAnemoDMGpercent;
            res = s.enemyAnemores;
            // Adds 32 percent of faruzanbasicatk while the talent is on.
            if (s.faruzantalentOn) base += s.faruzanbasicatk * 32.0 / 100.0;
            break;
        case Element::geo:
            elementBonus = s.bonusGeoDMGpercent;
            res = s.enemyGeores;
            break;
        case Element::dendro:
            elementBonus = s.bonusDendroDMGpercent;
            res = s.enemyDendrores;
            if (!o.ignorereaction) {
                base += w == WhatIf::em100  ? s.spreadbaseDMG100
                        : w == WhatIf::em23 ? s.spreadbaseDMG23
                                            : s.spreadbaseDMG;
            }
            break;
        case Element::physical:
            elementBonus = s.bonusPhysicalDMGpercent;
            res = s.enemyPhysicalres;
            break;
    }

    // 2. Attack kind: bonus and the kind's flat additions, in this order.
    double kindBonus = 0.0;
    switch (kind) {
        case AttackKind::normal:
            kindBonus = s.bonusNormalATKDMGpercent;
            if (s.yunjinqOn)
                base += s.yunjindef *
                        (tableAt(s.yunjinqbylevel, s.yunjinqlv) + tableAt(s.yunjinbypartynum, s.yunjinpartynum)) /
                        100.0;
            // Example: weaponref 1 adds 10 + 30 = 40 percent of alldef; weaponref 5 adds 80
            // percent.
            if (s.weapon == "redhorn") base += s.alldef * (10.0 * s.weaponref + 30) / 100.0;
            if (s.weapon == "moonglow") base += s.allHP * (0.5 + 0.5 * s.weaponref) / 100.0;
            // The addition depends on mode: 70 percent of allatk in c, 35.28 percent in exp, and
            // nothing in nc.
            if (s.echo4pc) {
                if (mode == DamageMode::c)
                    base += s.allatk * 70 / 100.0;
                else if (mode == DamageMode::exp)
                    base += s.allatk * 35.28 / 100.0;
            }
            break;
        case AttackKind::charged:
            kindBonus = s.bonusChargedATKDMGpercent;
            if (s.weapon == "redhorn") base += s.alldef * (10.0 * s.weaponref + 30) / 100.0;
            // Refinement 1 gives 160 percent of allEM; refinement 5 gives 320 percent.
            if (s.weapon == "hunter" && s.hunterpassive1) base += s.allEM * (40.0 * s.weaponref + 120) / 100.0;
            break;
        case AttackKind::plunge:
            kindBonus = s.bonusPlungeATKDMGpercent;
            break;
        case AttackKind::skill:
            kindBonus = s.bonusSkillDMGpercent;
            break;
        case AttackKind::burst:
            kindBonus = s.bonusBurstDMGpercent;
            break;
        case AttackKind::other:
            break;
    }

    // 3. Crit factor.
    double crit = 1.0;
    // Mode c applies the full crit damage with no crit rate involved, and nc keeps the factor at
    // 1.
    if (mode == DamageMode::c) {
        crit = 1 + (s.allCD + o.alonebonusCD) / 100.0;
    } else if (mode == DamageMode::exp) {
        double cd = s.allCD + o.alonebonusCD;
        if (w == WhatIf::cd10) cd += 10;
        else if (w == WhatIf::cd78) cd += 7.8;
        double cr = s.allCR + o.alonebonusCR;
        if (w == WhatIf::cr10) cr += 10;
        else if (w == WhatIf::cr39) cr += 3.9;
        // Crit rate is clamped to 0..100, but crit damage is not. Example: CR 60 and CD 120 give 1
        // + (1.2 × 60) / 100 = 1.72.
        const double rate = cr > 100 ? 100.0 : cr < 0 ? 0.0 : cr;
        crit = 1 + (cd / 100.0 * rate) / 100.0;
    }

    // 4. Scaling terms, in list order.
    for (const Item& entry : scalings) {
        if (!present(entry)) continue;
        const BaseSectionItem& t = item(entry);
        switch (t.type) {
            case ScalingType::allatk:
                // atk10 and atk58 add that percent of basicatk, not of allatk, before the ratio
                // applies. Example: ratio 150, allatk 2000 and basicatk 900 with atk10 give 1.5 ×
                // (2000 + 90) = 3135.
                if (w == WhatIf::atk10)
                    base += t.ratio / 100.0 * (s.allatk + s.basicatk * 10.0 / 100.0);
                else if (w == WhatIf::atk58)
                    base += t.ratio / 100.0 * (s.allatk + s.basicatk * 5.8 / 100.0);
                else
                    base += t.ratio / 100.0 * s.allatk;
                break;
            case ScalingType::allHP:
                base += t.ratio / 100.0 * s.allHP;
                break;
            case ScalingType::allEM:
                if (w == WhatIf::em100)
                    base += t.ratio / 100.0 * (s.allEM + 100.0);
                else if (w == WhatIf::em23)
                    base += t.ratio / 100.0 * (s.allEM + 23.0);
                else
                    base += t.ratio / 100.0 * s.allEM;
                break;
            case ScalingType::alldef:
                base += t.ratio / 100.0 * s.alldef;
                break;
            case ScalingType::fix:
                // A fix term adds its ratio as flat damage, with no stat behind it.
                base += t.ratio;
                break;
            case ScalingType::none:
                break;
        }
    }

    // 5. Bonus multiplier.
    double multiplier = 1 + elementBonus / 100.0 + kindBonus / 100.0 + s.bonusDMGpercent / 100.0;
    if (w == WhatIf::dmg10) multiplier += 0.1;
    for (const Extra& e : extras)
        if (present(e)) multiplier += value(e) / 100.0;

    // 6. Defence factor; 7. result.
    const double def = defenceFactor(s.level, s.enemylv, s.enemydefdebuff);
    return ((base * multiplier) * (def * res)) * crit;
}

template <class E, std::size_t N>
std::optional<E> parseKey(const std::string_view (&keys)[N], std::string_view key) {
    // A linear search over the table, where the index of the matching key becomes the enum value.
    for (std::size_t i = 0; i < N; ++i)
        if (keys[i] == key) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
E require(std::optional<E> v, const char* what, std::string_view key) {
    // Example message: unknown element "fire".
    if (!v) throw std::invalid_argument(std::string("unknown ") + what + " \"" + std::string(key) + "\"");
    return *v;
}

}  // namespace

std::optional<Element> parseElement(std::string_view key) { return parseKey<Element>(kElementKeys, key); }
std::optional<AttackKind> parseAttackKind(std::string_view key) { return parseKey<AttackKind>(kAttackKindKeys, key); }
std::optional<DamageMode> parseDamageMode(std::string_view key) { return parseKey<DamageMode>(kModeKeys, key); }
std::string_view elementKey(Element e) { return kElementKeys[static_cast<int>(e)]; }
std::string_view attackKindKey(AttackKind k) { return kAttackKindKeys[static_cast<int>(k)]; }
std::string_view damageModeKey(DamageMode m) { return kModeKeys[static_cast<int>(m)]; }
std::string_view whatIfKey(WhatIf w) { return kWhatIfKeys[static_cast<int>(w)]; }
std::string_view scalingTypeKey(ScalingType t) { return kScalingKeys[static_cast<int>(t)]; }

ElementKey::ElementKey(std::string_view key) : value(require(parseElement(key), "element", key)) {}
AttackKindKey::AttackKindKey(std::string_view key)
    : value(require(parseAttackKind(key), "attack kind", key)) {}

double enemyresvtores(double r) {
    // Example: r = −20 gives 1 − (−10) / 100 = 1.1.
    if (r < 0) return 1 - (r / 2.0) / 100.0;
    if (r < 76) return 1 - r / 100.0;
    // Example: r = 100 gives 1 / (4 + 1) = 0.2. At 76 this gives 1 / 4.04 ≈ 0.2475, against 0.25
    // at 75.
    if (r < 800) return 1 / (4 * r / 100.0 + 1);
    return 0.0;
}

double defenceFactor(int charLevel, int enemyLevel, double enemydefdebuff) {
    // Example: both levels 90 with no debuff give 190 / (190 + 190) = 0.5. A debuff of 130 clamps
    // kept to 0, giving 190 / 190 = 1.
    double kept = 1 - enemydefdebuff / 100.0;
    if (kept < 0) kept = 0.0;
    // In doubles: an imported build may hold any int, and int sums could overflow.
    return (charLevel + 100.0) / (kept * (enemyLevel + 100.0) + 100.0 + charLevel);
}

double calcDMG(const MyHomePageState& s, std::span<const BaseSectionItem> scalings,
               std::span<const double> extras, Element element, AttackKind kind, DamageMode mode,
               const CalcDMGOptions& options) {
    return compute(s, scalings, extras, element, kind, mode, options);
}

double calcDMG(const MyHomePageState& s, std::span<const std::optional<BaseSectionItem>> scalings,
               std::span<const std::optional<double>> extras, Element element, AttackKind kind,
               DamageMode mode, const CalcDMGOptions& options) {
    return compute(s, scalings, extras, element, kind, mode, options);
}

double calcDMG(const MyHomePageState& s, std::span<const BaseSectionItem> scalings,
               std::span<const double> extras, std::string_view element, std::string_view kind,
               std::string_view mode, const CalcDMGOptions& options) {
    // Each key throws on its own unknown text before compute runs. Argument evaluation order is
    // unspecified, so when several keys are bad, which one is reported is not fixed.
    return compute(s, scalings, extras, require(parseElement(element), "element", element),
                   require(parseAttackKind(kind), "attack kind", kind),
                   require(parseDamageMode(mode), "mode", mode), options);
}

double calcDMG(const MyHomePageState& s, std::span<const std::optional<BaseSectionItem>> scalings,
               std::span<const std::optional<double>> extras, std::string_view element,
               std::string_view kind, std::string_view mode, const CalcDMGOptions& options) {
    return compute(s, scalings, extras, require(parseElement(element), "element", element),
                   require(parseAttackKind(kind), "attack kind", kind),
                   require(parseDamageMode(mode), "mode", mode), options);
}

}  // namespace korvath
