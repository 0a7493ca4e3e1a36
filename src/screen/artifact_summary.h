#pragma once
// The sub-stat summary of an artifact card: one line per sub stat that is switched on, in the
// card's own order (ATK%, HP%, DEF%, CRIT Rate, CRIT DMG, Elemental Mastery, Energy Recharge,
// then flat ATK, HP and DEF), whatever order the sub-stat editor lists them in.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/page_state.h"
#include "equipment/sub_stats.h"

namespace korvath {

// The order of the summary's lines.
inline constexpr std::array<SubStat, kSubStatRowCount> kSubStatSummaryOrder = {
    SubStat::AtkPercent, SubStat::HPPercent, SubStat::DefPercent, SubStat::CRPercent, SubStat::CDPercent,
    SubStat::EM,         SubStat::ERPercent, SubStat::Atk,        SubStat::HP,        SubStat::Def,
};

// One line: tr(label) + suffix + value, e.g. "Critical Rate" + "%:" + "3.9".
struct SubStatLine {
    SubStat stat;
    std::string_view label;   // translation key
    std::string_view suffix;  // "%:" or ":", untranslated
    std::string value;        // a decimal as its shortest text with ".0" on whole values, a whole number as digits
};

// The lines of slot 1 (flower) to 5 (circlet); empty when none of its switches is on (the card
// then asks to be clicked) or for a slot outside 1..5.
std::vector<SubStatLine> subStatSummary(const MyHomePageState& state, int slot);

}  // namespace korvath
