#pragma once
// The damage of one hit: base damage (scaling terms plus flat additions) times the bonus
// multiplier, the defence factor, the resistance factor and the crit factor.
//
// The keys that callers and the build record use as text ("pyro", "normal", "exp", "atk10",
// "allatk") are parsed into small enums once; the hot path works on the enums only.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvath {

struct MyHomePageState;

enum class Element : std::uint8_t { pyro, hydro, electro, cryo, anemo, geo, dendro, physical };
enum class AttackKind : std::uint8_t { normal, charged, plunge, skill, burst, other };
enum class DamageMode : std::uint8_t { nc, c, exp };
// What-if raise of one stat for one computation ("atk10" ... "dmg10"); none changes nothing.
enum class WhatIf : std::uint8_t { none, atk10, atk58, em100, em23, cr10, cr39, cd10, cd78, dmg10 };
// Which total a scaling term multiplies; none (an unknown type, or an absent term) adds nothing.
enum class ScalingType : std::uint8_t { none, allatk, allHP, allEM, alldef, fix };

// Text keys <-> enums. The parsers return nothing for a text that is not a key.
std::optional<Element> parseElement(std::string_view key);
std::optional<AttackKind> parseAttackKind(std::string_view key);
std::optional<DamageMode> parseDamageMode(std::string_view key);
std::string_view elementKey(Element e);
std::string_view attackKindKey(AttackKind k);
std::string_view damageModeKey(DamageMode m);
std::string_view whatIfKey(WhatIf w);     // "" for none
std::string_view scalingTypeKey(ScalingType t);  // "" for none

// Any text that is not a what-if key (the empty text included) is WhatIf::none.
constexpr WhatIf parseWhatIf(std::string_view key) {
    if (key == "atk10") return WhatIf::atk10;
    if (key == "atk58") return WhatIf::atk58;
    if (key == "em100") return WhatIf::em100;
    if (key == "em23") return WhatIf::em23;
    if (key == "cr10") return WhatIf::cr10;
    if (key == "cr39") return WhatIf::cr39;
    if (key == "cd10") return WhatIf::cd10;
    if (key == "cd78") return WhatIf::cd78;
    if (key == "dmg10") return WhatIf::dmg10;
    return WhatIf::none;
}

// Any text that is not one of the five types is ScalingType::none.
constexpr ScalingType parseScalingType(std::string_view key) {
    if (key == "allatk") return ScalingType::allatk;
    if (key == "allHP") return ScalingType::allHP;
    if (key == "allEM") return ScalingType::allEM;
    if (key == "alldef") return ScalingType::alldef;
    if (key == "fix") return ScalingType::fix;
    return ScalingType::none;
}

// An element or attack kind given as enum or as its text key; an unknown text throws
// std::invalid_argument. Used by the bar and row builders, which take either form.
struct ElementKey {
    Element value;
    constexpr ElementKey(Element e) : value(e) {}  // NOLINT: implicit on purpose
    ElementKey(std::string_view key);              // NOLINT
    ElementKey(const char* key) : ElementKey(std::string_view(key)) {}  // NOLINT
};
struct AttackKindKey {
    AttackKind value;
    constexpr AttackKindKey(AttackKind k) : value(k) {}  // NOLINT
    AttackKindKey(std::string_view key);                 // NOLINT
    AttackKindKey(const char* key) : AttackKindKey(std::string_view(key)) {}  // NOLINT
};

// One scaling term of a hit: `ratio` percent of the total named by `type`, or, for "fix",
// `ratio` itself as flat damage. A default-constructed item is an absent term.
struct BaseSectionItem {
    double ratio = 0.0;
    ScalingType type = ScalingType::none;

    constexpr BaseSectionItem() = default;
    constexpr BaseSectionItem(double r, ScalingType t) : ratio(r), type(t) {}
    constexpr BaseSectionItem(double r, std::string_view t) : ratio(r), type(parseScalingType(t)) {}
    constexpr BaseSectionItem(double r, const char* t) : ratio(r), type(parseScalingType(t)) {}

    std::string_view typeText() const { return scalingTypeKey(type); }
};

// The what-if key of a computation, given as enum or as its text ("atk10").
struct BonusString {
    WhatIf id = WhatIf::none;
    constexpr BonusString() = default;
    constexpr BonusString(WhatIf w) : id(w) {}                         // NOLINT: implicit on purpose
    constexpr BonusString(std::string_view key) : id(parseWhatIf(key)) {}  // NOLINT
    constexpr BonusString(const char* key) : id(parseWhatIf(key)) {}       // NOLINT
    friend constexpr bool operator==(BonusString a, BonusString b) { return a.id == b.id; }
};

// The named options of calcDMG, with their defaults.
struct CalcDMGOptions {
    double alonebonusCD = 0.0;    // crit damage percent added for this hit only ("c", "exp")
    double alonebonusCR = 0.0;    // crit rate percent added for this hit only ("exp")
    BonusString bonusstring{};    // what-if raise
    bool ignorereaction = false;  // true leaves out the aggravate/spread flat damage
};

// Damage factor of an enemy resistance r in percent: below 0 half the shortfall is added,
// below 76 the resistance is taken off, up to 799 it is 1 / (4r/100 + 1), from 800 on the
// enemy is immune (0). Resistances are whole numbers; r is a double so that a resistance worked
// out from one (the analysis's r − 10 at the lowest int) needs no int arithmetic.
double enemyresvtores(double r);

// Defence factor (L + 100) / ((1 - d/100) (E + 100) + 100 + L) for character level L,
// enemy level E and defence reduction d in percent. The reduction can exceed 100 (several
// reductions add up); (1 - d/100) is held at 0 there, so the factor never goes past 1 and
// never turns negative or infinite. Every place that computes the defence factor uses this.
double defenceFactor(int charLevel, int enemyLevel, double enemydefdebuff);

// Damage of one hit from the current page state. Absent entries (ScalingType::none, or
// nullopt in the optional forms) add nothing.
double calcDMG(const MyHomePageState& s, std::span<const BaseSectionItem> scalings,
               std::span<const double> extras, Element element, AttackKind kind, DamageMode mode,
               const CalcDMGOptions& options = {});
double calcDMG(const MyHomePageState& s, std::span<const std::optional<BaseSectionItem>> scalings,
               std::span<const std::optional<double>> extras, Element element, AttackKind kind,
               DamageMode mode, const CalcDMGOptions& options = {});

// One hit of several summed together (a loop of hits): the hit's scalings and extras, and
// whether it leaves out the reaction flat damage.
struct LoopHit {
    std::vector<BaseSectionItem> scalings;
    std::vector<double> extras;
    bool ignorereaction = false;
};

// The same with the text keys ("cryo", "skill", "exp"). An element, attack kind or mode that is
// not a key throws std::invalid_argument.
double calcDMG(const MyHomePageState& s, std::span<const BaseSectionItem> scalings,
               std::span<const double> extras, std::string_view element, std::string_view kind,
               std::string_view mode, const CalcDMGOptions& options = {});
double calcDMG(const MyHomePageState& s, std::span<const std::optional<BaseSectionItem>> scalings,
               std::span<const std::optional<double>> extras, std::string_view element,
               std::string_view kind, std::string_view mode, const CalcDMGOptions& options = {});

}  // namespace korvath
