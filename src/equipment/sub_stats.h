#pragma once
// The sub stats of the five artifact pieces: the ten rows of the sub-stat editor with their
// bounds and steps, access to a slot's values and switches, the four-sub-stat limit and the
// stepping, rounding and clamping that the editor's controls apply. Widget-free, so the
// imports and the tests use the same rules as the editor.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/page_state.h"

namespace korvath {

// The sub-stat rows in the editor's order (the same in all five slots).
enum class SubStat : int {
    AtkPercent,  // stat<N>atkpercent
    HPPercent,   // stat<N>hppercent
    DefPercent,  // stat<N>defpercent
    CRPercent,   // stat<N>CRpercent
    CDPercent,   // stat<N>CDpercent
    EM,          // stat<N>EM (whole)
    ERPercent,   // stat<N>ERpercent
    HP,          // stat<N>hp (whole)
    Atk,         // stat<N>atk (whole)
    Def,         // stat<N>def (whole)
};

inline constexpr int kSubStatRowCount = 10;
inline constexpr int kArtifactSlotCount = 5;  // slot 1 flower ... 5 circlet
// At most this many sub stats of one slot can be switched on through the editor.
inline constexpr int kMaxSubStatsOn = 4;

enum class SubStatKind { Decimal, Whole };

struct SubStatRow {
    SubStat stat;
    std::string_view field;   // the field name after "stat<N>": "atkpercent"; the switch adds "On"
    std::string_view label;   // translation key of the row's name: "ATK"
    std::string_view suffix;  // joined untranslated after the name: "%:" or ":"
    SubStatKind kind;         // Decimal: a double percent field; Whole: an int field
    double maximum;           // the slider's right end; the minimum is 0
    double step;              // what one arrow press adds or takes away
};

// The ten rows in the editor's order.
extern const std::array<SubStatRow, kSubStatRowCount> substatrows;

const SubStatRow& subStatRow(SubStat stat);

// The row whose field name (after "stat<N>") is `field`: "atkpercent" gives AtkPercent.
std::optional<SubStat> subStatOfField(std::string_view field);

// ---- the fields of one slot -------------------------------------------------------------
// `slot` is 1 to 5; a slot outside that range has no fields: readers give 0 / false / "" and
// writers do nothing.

// The value as a double (whole fields converted).
double subStatValue(const MyHomePageState& state, int slot, SubStat stat);
bool subStatOn(const MyHomePageState& state, int slot, SubStat stat);
// The value as the editor writes it: the shortest decimal text, with ".0" on a whole decimal
// value ("0.0", "5.8", "34.8"), without a decimal part for a whole field ("0", "138").
std::string subStatValueText(const MyHomePageState& state, int slot, SubStat stat);

// Number of the slot's ten switches that are on.
int countSubStatsOn(const MyHomePageState& state, int slot);
// Sets `stat<slot>count` to countSubStatsOn. The imports call it after writing a slot.
void syncSubStatCount(MyHomePageState& state, int slot);

// Writes a switch and a value exactly as given, without the editor's rules (no limit, no
// rounding, no range): the imports' write. A whole row takes the value as an int; the
// count is not touched.
void storeSubStat(MyHomePageState& state, int slot, SubStat stat, bool on, double value);

// ---- the rules of the controls (pure) ------------------------------------------------------

// The value a slider position stores: a decimal row rounds to one decimal (halves away from
// zero on the exact value: 7.75 -> 7.8, 7.74 -> 7.7), a whole row cuts toward zero
// (253.9 -> 253). The position is held to 0..maximum first.
double sliderValue(const SubStatRow& row, double position);

// The value after one press of the right arrow, or nothing when the value is at or above the
// maximum (it then stays). The result is rounded like a slider value and never leaves
// 0..maximum (an imported 34.75 gives 34.8, not 34.9).
std::optional<double> steppedUp(const SubStatRow& row, double value);

// The value after one press of the left arrow, or nothing when the value is at or below 0.
// Rounded and held to 0..maximum as above (an imported 0.05 gives 0.0, not -0.1; an imported
// value above the maximum comes down to the maximum).
std::optional<double> steppedDown(const SubStatRow& row, double value);

// ---- the editor's operations on the page state ------------------------------------------

// The check box: switches the sub stat on or off and sets `stat<slot>count` to the number of
// switches that are on. Switching on is refused while kMaxSubStatsOn or more of the slot's
// switches are on (counted from the switches themselves, so a count that an import left out of
// step cannot let a fifth through); returns false then, and nothing has changed. Switching off
// is always accepted. The value is never touched.
bool setSubStatOn(MyHomePageState& state, int slot, SubStat stat, bool on);

// The slider: stores sliderValue(position). The switch is not touched.
void setSubStatFromSlider(MyHomePageState& state, int slot, SubStat stat, double position);

// The arrows: store steppedUp / steppedDown when there is a new value. The switch is not touched.
void increaseSubStat(MyHomePageState& state, int slot, SubStat stat);
void decreaseSubStat(MyHomePageState& state, int slot, SubStat stat);

}  // namespace korvath
