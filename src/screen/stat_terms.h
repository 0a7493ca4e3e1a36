#pragma once
// Rows of a stat total: each row is one term of a sum, with the condition under which it
// counts and how its value is formed. A total is the sum of the rows that hold, taken in row
// order (the order matters for the last bits of a floating sum).
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "calculator/page_state.h"

namespace korvath {

// When a term counts: every part that is given must hold. An empty character or weapon key,
// or a null switch, is no condition.
struct TermCondition {
    std::string_view character{};
    std::string_view weapon{};
    bool MyHomePageState::*on = nullptr;
    bool MyHomePageState::*on2 = nullptr;

    bool holds(const MyHomePageState& s) const {
        if (on != nullptr && !(s.*on)) return false;
        if (on2 != nullptr && !(s.*on2)) return false;
        if (!character.empty() && s.character != character) return false;
        if (!weapon.empty() && s.weapon != weapon) return false;
        return true;
    }
};

// Builders of conditions and rows, for the row tables of the totals.
namespace terms {

inline constexpr TermCondition always{};
constexpr TermCondition when(bool MyHomePageState::*on, bool MyHomePageState::*on2 = nullptr) {
    return TermCondition{{}, {}, on, on2};
}
constexpr TermCondition whenWeapon(std::string_view weapon, bool MyHomePageState::*on = nullptr) {
    return TermCondition{{}, weapon, on, nullptr};
}
constexpr TermCondition whenCharacter(std::string_view character,
                                      bool MyHomePageState::*on = nullptr) {
    return TermCondition{character, {}, on, nullptr};
}

}  // namespace terms

// How a term's value is formed. r is the weapon's refinement, "base" the total's own base
// value (base HP, base DEF or base ATK) handed to sumTerms.
enum class TermKind : std::uint8_t {
    amount,        // perRef × r + plus
    percentOfBase, // base × (perRef × r + plus) / 100
    ratioOfBase,   // (perRef × r + plus) / 100 × base
    doubleField,   // the field's value
    intField,      // the field's value
    formula,       // a formula of its own
};

using TermFormula = double (*)(const MyHomePageState& s, double r);

struct StatTerm {
    TermCondition condition{};
    TermKind kind = TermKind::amount;
    double perRef = 0.0;
    double plus = 0.0;
    double MyHomePageState::*doubleField = nullptr;
    int MyHomePageState::*intField = nullptr;
    TermFormula formula = nullptr;
};

namespace terms {

// perRef × r + plus.
constexpr StatTerm amount(TermCondition c, double perRef, double plus) {
    return StatTerm{c, TermKind::amount, perRef, plus, nullptr, nullptr, nullptr};
}
constexpr StatTerm amount(TermCondition c, double value) { return amount(c, 0.0, value); }
// base × (perRef × r + plus) / 100.
constexpr StatTerm percentOfBase(TermCondition c, double perRef, double plus) {
    return StatTerm{c, TermKind::percentOfBase, perRef, plus, nullptr, nullptr, nullptr};
}
constexpr StatTerm percentOfBase(TermCondition c, double percent) {
    return percentOfBase(c, 0.0, percent);
}
// (perRef × r + plus) / 100 × base.
constexpr StatTerm ratioOfBase(TermCondition c, double perRef, double plus) {
    return StatTerm{c, TermKind::ratioOfBase, perRef, plus, nullptr, nullptr, nullptr};
}
constexpr StatTerm ratioOfBase(TermCondition c, double percent) {
    return ratioOfBase(c, 0.0, percent);
}
constexpr StatTerm field(TermCondition c, double MyHomePageState::*f) {
    return StatTerm{c, TermKind::doubleField, 0.0, 0.0, f, nullptr, nullptr};
}
constexpr StatTerm field(TermCondition c, int MyHomePageState::*f) {
    return StatTerm{c, TermKind::intField, 0.0, 0.0, nullptr, f, nullptr};
}
constexpr StatTerm formula(TermCondition c, TermFormula f) {
    return StatTerm{c, TermKind::formula, 0.0, 0.0, nullptr, nullptr, f};
}

}  // namespace terms

inline double termValue(const StatTerm& t, const MyHomePageState& s, double base, double r) {
    switch (t.kind) {
        case TermKind::amount: return t.perRef * r + t.plus;
        case TermKind::percentOfBase: return base * (t.perRef * r + t.plus) / 100.0;
        case TermKind::ratioOfBase: return (t.perRef * r + t.plus) / 100.0 * base;
        case TermKind::doubleField: return s.*(t.doubleField);
        case TermKind::intField: return static_cast<double>(s.*(t.intField));
        case TermKind::formula: return t.formula(s, r);
    }
    return 0.0;
}

// The sum of the terms that hold, in order.
inline double sumTerms(std::span<const StatTerm> terms, const MyHomePageState& s, double base) {
    const double r = static_cast<double>(s.weaponref);
    double sum = 0.0;
    for (const StatTerm& t : terms)
        if (t.condition.holds(s)) sum += termValue(t, s, base, r);
    return sum;
}

namespace terms {

// A whole-number field from a wider value: held to the int range (NaN gives 0), so that no
// imported number can overflow a total.
inline int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
inline int clampToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Rounds to the nearest whole number, halves away from zero, as an int.
inline int roundToInt(double v) { return clampToInt(std::round(v)); }

// The smaller of a value and its cap; the cap also when the two cannot be compared (NaN).
inline double cappedAt(double value, double cap) { return value < cap ? value : cap; }

}  // namespace terms

}  // namespace korvath
