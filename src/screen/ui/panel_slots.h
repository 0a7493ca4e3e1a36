#pragma once
// The panels of the stats column and of the damage column, as lists of slots. The page frame
// builds each column from its list, top to bottom; a slot whose builder returns nullptr leaves
// no trace.
//
// Adding a panel: write its builder in a file of its own (the files named below hold a
// placeholder until then) and, for a new slot, add one line to the column's list
// (stats_column.cpp, damage_column.cpp). A builder creates its widgets once and binds them
// with the helpers of panel_context.h; it returns the panel (usually a CardBox with the
// panel's title).
#include <QWidget>

#include <span>
#include <string_view>

#include "screen/ui/panel_context.h"

namespace korvath {

using PanelBuilder = QWidget* (*)(const PanelContext& ctx);

struct PanelSlot {
    std::string_view name;  // for tests and logs: the panel's builder, without "build"
    PanelBuilder build;
};

// stats_column.cpp: the six stat panels, then the options card.
std::span<const PanelSlot> statsColumnPanels();
// damage_column.cpp: the four damage panels.
std::span<const PanelSlot> damageColumnPanels();

// ---- the builders, one file each --------------------------------------------------------------
// Stats column.
QWidget* buildBasicPanel(const PanelContext& ctx);             // basic_panel.cpp, "Basic Panel"
QWidget* buildCritPanel(const PanelContext& ctx);              // crit_panel.cpp, "Crit Panel"
QWidget* buildDamageplusPanel(const PanelContext& ctx);        // damageplus_panel.cpp, "Damageplus Panel"
QWidget* buildReactionPanel(const PanelContext& ctx);          // reaction_panel.cpp, "Reaction Panel"
QWidget* buildEnemyResistancePanel(const PanelContext& ctx);   // enemy_resistance_panel.cpp
QWidget* buildEnemyDefencePanel(const PanelContext& ctx);      // enemy_defence_panel.cpp
QWidget* buildOptionsCard(const PanelContext& ctx);            // options_card.cpp, "Options Panel"
// Damage column.
QWidget* buildNormalAttackPanel(const PanelContext& ctx);      // normal_attack_panel.cpp
QWidget* buildElementalSkillPanel(const PanelContext& ctx);    // elemental_skill_panel.cpp
QWidget* buildElementalBurstPanel(const PanelContext& ctx);    // elemental_burst_panel.cpp
QWidget* buildElementalReactionsPanel(const PanelContext& ctx);  // elemental_reactions_panel.cpp

}  // namespace korvath
