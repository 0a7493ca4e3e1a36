// The stats-and-options column, top to bottom.
#include "screen/ui/panel_slots.h"

namespace korvath {

namespace {
// Each slot pairs a panel's object name with the function that builds it, so reordering the
// entries reorders the column.
constexpr PanelSlot kStatsColumn[] = {
    {"BasicPanel", buildBasicPanel},
    {"CritPanel", buildCritPanel},
    {"DamageplusPanel", buildDamageplusPanel},
    {"ReactionPanel", buildReactionPanel},
    {"EnemyResistancePanel", buildEnemyResistancePanel},
    {"EnemyDefencePanel", buildEnemyDefencePanel},
    {"OptionsCard", buildOptionsCard},
};
}  // namespace

// The span views a static array, so it stays valid for the whole program.
std::span<const PanelSlot> statsColumnPanels() { return kStatsColumn; }

}  // namespace korvath
