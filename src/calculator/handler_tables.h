#pragma once
// The handler tables of the calculator screen, one function per table file. The central list
// in handler_tables.cpp joins them for allHandlers() / findHandler(); a new table adds its
// function here and one line there.
#include <span>

#include "calculator/handlers.h"

namespace korvath {

// handlers.cpp: the reaction chips of the "Character" group and the shared inert row.
std::span<const HandlerRow> reactionHandlerRows();
std::span<const HandlerRow> inertHandlerRows();
// handlers_buffs.cpp: resonance, character buffs, weapon buffs, manual adjustments, the custom
// character's multipliers.
std::span<const HandlerRow> buffHandlerRows();
// handlers_card_enemy.cpp: character card, weapon card, artifact cards, enemy panels.
std::span<const HandlerRow> cardEnemyHandlerRows();

// The options panel's tables (talents, constellations, weapon passives, set effects) are
// declared in handlers_options.h.

// All tables, in screen order.
std::span<const std::span<const HandlerRow>> handlerTables();

}  // namespace korvath
