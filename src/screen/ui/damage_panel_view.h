#pragma once
// Lays a damage panel's items (screen/damage_panel_items.h) out with the bar block widgets of
// damage_blocks.h: every bar a triple that follows the state at every redraw, every tile an
// expansion tile, every item with a `shown` function in a holder shown while it holds.
//
//   addPanelItems(inner, block.column(), elementalSkillPanelItems("ganyu"), "skill/ganyu");
//
// The widgets copy what they need of the items, so the items may be dropped afterwards.
#include <QString>

#include <vector>

#include "screen/damage_panel_items.h"
#include "screen/ui/panel_context.h"

class QBoxLayout;

namespace korvath {

// Adds the items at the end of the column. The tiles remember their open state in the page's
// section memory under memoryKey + "/" + their number in the panel (0, 1, ...).
void addPanelItems(const PanelContext& ctx, QBoxLayout* column, const std::vector<PanelItem>& items,
                   const QString& memoryKey);

// A column widget holding the character's items, rebuilt when the character changes: the body of
// the skill and burst panels. `panel` names the panel in the tiles' memory keys ("skill").
QWidget* characterItemsBlock(const PanelContext& ctx, const QString& panel,
                             std::vector<PanelItem> (*itemsOf)(std::string_view character));

}  // namespace korvath
