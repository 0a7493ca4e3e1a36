/*
 * Maps each of the five artifact slots' ten sub-stat rows onto page-state members, then reads and
 * edits them under per-row limits. substatrows gives each row's field name, label, kind, maximum
 * and step, while slotfields gives each slot's value, on-flag and count members. Every accessor
 * goes through fieldsOf, so a slot outside 1..kArtifactSlotCount reads as 0, false or empty text
 * and writes nothing. Slider and step edits are held to 0..maximum and rounded to one decimal, or
 * truncated for whole rows. Turning a row on is refused at kMaxSubStatsOn, and each toggle resyncs
 * the slot's count member.
 */
#include "equipment/sub_stats.h"

#include <algorithm>
#include <cmath>

#include "calculator/number_text.h"

namespace korvath {

// subStatRow indexes this array by the SubStat enum's integer value, so the rows must stay in the
// enum's order.
const std::array<SubStatRow, kSubStatRowCount> substatrows = {{
    {SubStat::AtkPercent, "atkpercent", "ATK", "%:", SubStatKind::Decimal, 34.8, 0.1},
    {SubStat::HPPercent, "hppercent", "HP", "%:", SubStatKind::Decimal, 34.8, 0.1},
    {SubStat::DefPercent, "defpercent", "DEF", "%:", SubStatKind::Decimal, 43.8, 0.1},
    {SubStat::CRPercent, "CRpercent", "Critical Rate", "%:", SubStatKind::Decimal, 23.4, 0.1},
    {SubStat::CDPercent, "CDpercent", "Critical Damage", "%:", SubStatKind::Decimal, 46.8, 0.1},
    {SubStat::EM, "EM", "Elemental Mastery", ":", SubStatKind::Whole, 138, 1},
    {SubStat::ERPercent, "ERpercent", "Energy Recharge", "%:", SubStatKind::Decimal, 39, 0.1},
    {SubStat::HP, "hp", "HP", ":", SubStatKind::Whole, 1794, 1},
    {SubStat::Atk, "atk", "ATK", ":", SubStatKind::Whole, 114, 1},
    {SubStat::Def, "def", "DEF", ":", SubStatKind::Whole, 138, 1},
}};

namespace {

// The page-state members of one slot, by row. A row has either a double or an int value.
struct SlotFields {
    // nullptr for the whole rows (EM, hp, atk, def). Readers and storeValue test this array first
    // to choose between a double and an int member.
    std::array<double MyHomePageState::*, kSubStatRowCount> decimal;
    std::array<int MyHomePageState::*, kSubStatRowCount> whole;
    std::array<bool MyHomePageState::*, kSubStatRowCount> on;
    // Kept equal to the number of on-flags by syncSubStatCount.
    int MyHomePageState::*count;
};

// Pastes the slot number into member names; for example, N = 3 gives stat3atkpercent. Every array
// follows substatrows' order, so index 5 is EM.
#define KORVATH_SLOT_FIELDS(N)                                                                       \
    SlotFields {                                                                                     \
        {&MyHomePageState::stat##N##atkpercent, &MyHomePageState::stat##N##hppercent,                \
         &MyHomePageState::stat##N##defpercent, &MyHomePageState::stat##N##CRpercent,                \
         &MyHomePageState::stat##N##CDpercent, nullptr, &MyHomePageState::stat##N##ERpercent,        \
         nullptr, nullptr, nullptr},                                                                 \
            {nullptr, nullptr, nullptr, nullptr, nullptr, &MyHomePageState::stat##N##EM, nullptr,   \
             &MyHomePageState::stat##N##hp, &MyHomePageState::stat##N##atk,                          \
             &MyHomePageState::stat##N##def},                                                        \
            {&MyHomePageState::stat##N##atkpercentOn, &MyHomePageState::stat##N##hppercentOn,        \
             &MyHomePageState::stat##N##defpercentOn, &MyHomePageState::stat##N##CRpercentOn,        \
             &MyHomePageState::stat##N##CDpercentOn, &MyHomePageState::stat##N##EMOn,                \
             &MyHomePageState::stat##N##ERpercentOn, &MyHomePageState::stat##N##hpOn,                \
             &MyHomePageState::stat##N##atkOn, &MyHomePageState::stat##N##defOn},                    \
            &MyHomePageState::stat##N##count                                                         \
    }

const std::array<SlotFields, kArtifactSlotCount> slotfields = {
    KORVATH_SLOT_FIELDS(1), KORVATH_SLOT_FIELDS(2), KORVATH_SLOT_FIELDS(3),
    KORVATH_SLOT_FIELDS(4), KORVATH_SLOT_FIELDS(5),
};

#undef KORVATH_SLOT_FIELDS

// Slots are 1-based, so slot 1 maps to slotfields[0], and 0 or 6 gives nullptr.
const SlotFields* fieldsOf(int slot) {
    if (slot < 1 || slot > kArtifactSlotCount) return nullptr;
    return &slotfields[static_cast<size_t>(slot - 1)];
}

size_t indexOf(SubStat stat) { return static_cast<size_t>(stat); }

// Writes a value that the rules below produced (already rounded or whole) into its field.
void storeValue(MyHomePageState& state, const SlotFields& f, SubStat stat, double value) {
    const size_t i = indexOf(stat);
    // Assigning to the int member truncates the value. The callers pass values that are already
    // whole.
    if (f.decimal[i])
        state.*f.decimal[i] = value;
    else
        state.*f.whole[i] = static_cast<int>(value);
}

// Rounds a decimal row's value to one decimal; a whole row's value is already whole.
double rounded(const SubStatRow& row, double value) {
    // Whole rows truncate, so an EM position of 137.9 becomes 137.
    return row.kind == SubStatKind::Decimal ? roundedTo(value, 1) : std::trunc(value);
}

// Holds a value to 0..maximum; a negative zero becomes 0.0 so that it is written "0.0".
double held(const SubStatRow& row, double value) { return std::clamp(value, 0.0, row.maximum) + 0.0; }

}  // namespace

const SubStatRow& subStatRow(SubStat stat) { return substatrows[indexOf(stat)]; }

// Compares exactly and is case-sensitive: "CRpercent" matches, but "crpercent" yields nullopt.
std::optional<SubStat> subStatOfField(std::string_view field) {
    for (const SubStatRow& row : substatrows)
        if (row.field == field) return row.stat;
    return std::nullopt;
}

double subStatValue(const MyHomePageState& state, int slot, SubStat stat) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return 0.0;
    const size_t i = indexOf(stat);
    return f->decimal[i] ? state.*f->decimal[i] : static_cast<double>(state.*f->whole[i]);
}

bool subStatOn(const MyHomePageState& state, int slot, SubStat stat) {
    const SlotFields* f = fieldsOf(slot);
    // Short-circuits, so a bad slot never dereferences the table.
    return f && state.*f->on[indexOf(stat)];
}

std::string subStatValueText(const MyHomePageState& state, int slot, SubStat stat) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return {};
    const size_t i = indexOf(stat);
    // Formats with doubleText for decimal rows and intText for whole rows.
    return f->decimal[i] ? doubleText(state.*f->decimal[i]) : intText(state.*f->whole[i]);
}

int countSubStatsOn(const MyHomePageState& state, int slot) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return 0;
    int n = 0;
    // Counts all ten on-flags of the slot.
    for (auto member : f->on) n += state.*member ? 1 : 0;
    return n;
}

void syncSubStatCount(MyHomePageState& state, int slot) {
    const SlotFields* f = fieldsOf(slot);
    if (f) state.*f->count = countSubStatsOn(state, slot);
}

// Writes the flag and the value as given, without holding or rounding and without updating the
// count member; syncSubStatCount brings the count up to date.
void storeSubStat(MyHomePageState& state, int slot, SubStat stat, bool on, double value) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return;
    state.*f->on[indexOf(stat)] = on;
    storeValue(state, *f, stat, value);
}

// NaN becomes 0. The inner held bounds the value before rounding, and the outer held keeps the
// result inside 0..maximum. For example, an EM position of 140.6 is held to 138, and an ATK%
// position of 12.34 becomes 12.3.
double sliderValue(const SubStatRow& row, double position) {
    if (std::isnan(position)) position = 0.0;
    return held(row, rounded(row, held(row, position)));
}

// Yields nothing at or above the maximum, or for NaN. For example, EM 137 steps to 138, while EM
// 138 yields nullopt.
std::optional<double> steppedUp(const SubStatRow& row, double value) {
    if (!(value < row.maximum)) return std::nullopt;
    return held(row, rounded(row, value + row.step));
}

// Yields nothing at zero or below. For example, ATK% 0.1 steps down to 0.0.
std::optional<double> steppedDown(const SubStatRow& row, double value) {
    if (!(value > 0.0)) return std::nullopt;
    return held(row, rounded(row, value - row.step));
}

bool setSubStatOn(MyHomePageState& state, int slot, SubStat stat, bool on) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return false;
    // The check counts this row too, so switching an already-on row on at the limit returns false
    // and changes nothing. Turning a row off is never refused for a valid slot.
    if (on && countSubStatsOn(state, slot) >= kMaxSubStatsOn) return false;
    state.*f->on[indexOf(stat)] = on;
    syncSubStatCount(state, slot);
    return true;
}

// Stores the held and rounded slider value. The on-flag and the count member stay as they are.
void setSubStatFromSlider(MyHomePageState& state, int slot, SubStat stat, double position) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return;
    storeValue(state, *f, stat, sliderValue(subStatRow(stat), position));
}

void increaseSubStat(MyHomePageState& state, int slot, SubStat stat) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return;
    // Reads the current value, steps it by the row's step and writes only when a step was
    // possible.
    if (auto v = steppedUp(subStatRow(stat), subStatValue(state, slot, stat))) storeValue(state, *f, stat, *v);
}

void decreaseSubStat(MyHomePageState& state, int slot, SubStat stat) {
    const SlotFields* f = fieldsOf(slot);
    if (!f) return;
    // Mirrors increaseSubStat: a value already at 0 stays unchanged.
    if (auto v = steppedDown(subStatRow(stat), subStatValue(state, slot, stat))) storeValue(state, *f, stat, *v);
}

}  // namespace korvath
