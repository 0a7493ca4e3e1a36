#pragma once
// Lays out a section of the options card from its items (screen/option_items.h): each shown
// control is made from its handler row with the bound controls of calculator/ui, placed into
// wrapping lines with the gaps and groups the items give, and refreshed at every redraw (its
// state, and its text where the text holds numbers).
#include <QString>

#include "screen/option_items.h"
#include "screen/ui/panel_context.h"

class QColor;
class QVBoxLayout;

namespace korvath {

class KeyedContainer;

// Builds the items shown now into `column`.
void buildOptionItems(const PanelContext& ctx, QVBoxLayout* column, const OptionItems& items);

// Which items are shown now, as a key: a section is laid out again only when it changes.
QString shownItemsKey(const OptionItems& items, const MyHomePageState& state);

// A block holding the shown items, laid out again whenever the shown items change.
KeyedContainer* optionItemsBlock(const PanelContext& ctx, const OptionItems& items);

// The colour of a swatch: a Material palette shade ("amber" 500, "teal accent" 400) or "#RRGGBB";
// an invalid colour for an empty or unknown one.
QColor swatchColour(const Swatch& swatch);

}  // namespace korvath
