#pragma once
// The building blocks of the damage panels: a gap, a tile, and the four bar triples
//
//   storedTriple     three values the build pass stored (StoredBar)
//   amplifiedTriple  melt or vaporize × f of a stored triple
//   computedTriple   one hit computed with calcDMG (ComputedBar)
//   loopTriple       several hits summed (LoopBar)
//
// Each triple is a DamageBar made once, whose description (screen/bar_descriptions.h) is a
// function of the page state called again at every redraw: label, label colour, colours and
// values all follow the state. A redraw sets a text, colour or width only when it changed.
//
//   QWidget* block = ...;                          // a column of a panel's keyed block
//   auto* tile = computedTile(ctx, xiaoNormalTile(), "normal/xiao");
//   column->addWidget(tile);
//   column->addWidget(gap());
//   column->addWidget(storedTriple(ctx, [](const MyHomePageState& s) {
//       StoredBar b;
//       b.label.key(txkey("Kindling Arrow")).text(":(").shortest(s.kindlingdmgpercent).text("% × 3)");
//       b.shades = {"red", 200, 400, 600};
//       b.values = storedValues(s, KORVATH_HIT_RESULTS(kindlingarrow));
//       return b;
//   }));
//
// The builders take the panel's context: the closures they register run while the returned
// widget lives (inside a keyed block, until the block is rebuilt).
#include <QColor>
#include <QString>

#include "calculator/ui/damage_bars.h"
#include "screen/bar_descriptions.h"
#include "screen/ui/panel_context.h"

class QBoxLayout;
class QWidget;

namespace korvath {

class ExpansionTile;

// The text of a label: translated keys and plain pieces, joined.
QString labelText(const BarLabel& label);
// A Material shade as a colour ("light blue", 400).
QColor shadeColor(std::string_view swatch, int shade);
DamageBar::Colors barColors(const BarShades& shades);
DamageBar::Colors barColors(Element element);

// An empty box `height` high (the panels' spacers).
QWidget* gap(int height = 10);

// ---- the triples ---------------------------------------------------------------------------------

DamageBar* storedTriple(const PanelContext& ctx, StoredBarFn bar);
// The common case: a label, shades and the result fields; black label.
DamageBar* storedTriple(const PanelContext& ctx, std::function<BarLabel(const MyHomePageState&)> label,
                        BarShades shades, ResultFields fields, std::uint32_t labelColor = kLabelBlack);
// melt (vaporize) × f of the stored bar `base`, with the given label colour.
DamageBar* amplifiedTriple(const PanelContext& ctx, StoredBarFn base, Amplifier reaction, double f,
                           std::uint32_t labelColor);
DamageBar* computedTriple(const PanelContext& ctx, ComputedBarFn bar);
DamageBar* loopTriple(const PanelContext& ctx, LoopBarFn bar);

// ---- tiles ---------------------------------------------------------------------------------------

// A tile, collapsed when first shown; with a memory key it keeps its open state in the page's
// section memory (across a rebuild of its block). The caller fills its header and body.
ExpansionTile* damageTile(const PanelContext& ctx, const QString& memoryKey = {});

// Adds `entry` to the column, followed by a gap of `gapAfter` (none for 0).
void addWithGap(QBoxLayout* column, QWidget* entry, int gapAfter = 10);

// Adds a computed bar and its following gap to the column; a conditional entry (one with a
// `shown` function) sits with its gap in a holder that is shown while the condition holds.
void addComputedEntry(const PanelContext& ctx, QBoxLayout* column, const ComputedEntry& entry, int gapAfter = 10);

// A tile whose header is the tile's header bar and whose body holds its entries, each followed
// by a gap of 10.
ExpansionTile* computedTile(const PanelContext& ctx, const ComputedTile& tile, const QString& memoryKey = {});

}  // namespace korvath
