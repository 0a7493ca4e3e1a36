// The damage column, top to bottom.
#include "screen/ui/panel_slots.h"

namespace korvath {

namespace {
constexpr PanelSlot kDamageColumn[] = {
    {"NormalAttackPanel", buildNormalAttackPanel},
    {"ElementalSkillPanel", buildElementalSkillPanel},
    {"ElementalBurstPanel", buildElementalBurstPanel},
    {"ElementalReactionsPanel", buildElementalReactionsPanel},
};
}  // namespace

std::span<const PanelSlot> damageColumnPanels() { return kDamageColumn; }

}  // namespace korvath
