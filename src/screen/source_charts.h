#pragma once
// The source charts of the stat panels, one row table per chart (source_charts_*.cpp). Each
// table lists the sources of one total; the bars of a chart add up to the total the build pass
// stores (a few charts leave out a source on purpose, as their rows say), but the two are
// worked out apart: the totals in atk_total, base_totals, crit_totals, damage_bonuses and
// element_bonuses_resistances, the charts here.
#include <span>
#include <string_view>

#include "screen/source_chart.h"

namespace korvath {

// Basic panel.
const SourceChart& atkSources();      // bars scaled as stats
const SourceChart& hpSources();       // bars scaled as HP
const SourceChart& defSources();      // bars scaled as stats
const SourceChart& erSources();       // percent bars
const SourceChart& shieldSources();   // percent bars, shown while bonusshieldstrength is not 0
const SourceChart& healingSources();  // percent bars, shown while bonushealing is not 0

// Crit panel. The crit-rate bars follow an order of their own; Kokomi's −100 has no bar.
const SourceChart& critRateSources();
const SourceChart& critDamageSources();
const SourceChart& catchSources();  // the weapon "catch"'s burst crit rate

// Reaction panel: elemental mastery by source, then one section per reaction whose legend and
// bars show the reaction's bonus from elemental mastery and from sets (bars at a fifth of the
// percentage).
const SourceChart& emSources();
struct ReactionSection {
    std::string_view header;             // translation key of the header line
    double MyHomePageState::*multiplier;  // the reaction's multiplier in percent; header while > 100
    SourceChart chart;
};
std::span<const ReactionSection> reactionSections();

// Damage bonus panel: fourteen groups, each a total with its sources (percent bars).
struct DamageBonusGroup {
    std::string_view header;         // translation key of the header line
    double MyHomePageState::*total;  // header while not 0
    bool gated;                      // legend and bars only while the total is not 0
    bool gapWhenNegative;            // a 20-high gap under the bars while the total is below 0
    SourceChart chart;
};
std::span<const DamageBonusGroup> damageBonusGroups();

}  // namespace korvath
