// The blocks of the "Normal ATK DMG Panel" whose bars are computed while the page is laid out
// (the descriptions are in screen/normal_attack_bars.h).
#include <QVBoxLayout>

#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "screen/normal_attack_bars.h"
#include "screen/ui/damage_blocks.h"
#include "screen/ui/normal_attack_blocks.h"
#include "widgets/expansion_tile.h"

namespace korvath {

namespace {

using S = MyHomePageState;

// A computed tile followed by a gap of 10.
void tileAndGap(const PanelContext& ctx, QBoxLayout* column, const ComputedTile& tile) {
    // Uses tile index 0, so each character built through this helper gets exactly one tile, keyed
    // like "normalAttack/nilou/0"; the gap then follows the tile in the panel column, not inside
    // its body.
    column->addWidget(computedTile(ctx, tile, normalTileKey(ctx, 0)));
    column->addWidget(gap());
}

}  // namespace

// Like tileAndGap but with no trailing gap, so nothing separates Xiao's tile from whatever the
// panel adds after it.
void xiaoBlock(const PanelContext& ctx, QBoxLayout* column) {
    column->addWidget(computedTile(ctx, xiaoNormalTile(), normalTileKey(ctx, 0)));
}

void nilouBlock(const PanelContext& ctx, QBoxLayout* column) { tileAndGap(ctx, column, nilouNormalTile()); }
void nahidaBlock(const PanelContext& ctx, QBoxLayout* column) { tileAndGap(ctx, column, nahidaNormalTile()); }
void keqingBlock(const PanelContext& ctx, QBoxLayout* column) { tileAndGap(ctx, column, keqingNormalTile()); }
void wandererBlock(const PanelContext& ctx, QBoxLayout* column) { tileAndGap(ctx, column, wandererNormalTile()); }

// Cyno's header is a loop bar rather than a stored one; the body rows are computed entries added
// to the tile's body one by one, in the order cynoNormalBody returns them.
void cynoBlock(const PanelContext& ctx, QBoxLayout* column) {
    ExpansionTile* tile = damageTile(ctx, normalTileKey(ctx, 0));
    tile->headerColumn()->addWidget(loopTriple(ctx, cynoLoopBar));
    for (const ComputedEntry& e : cynoNormalBody()) addComputedEntry(ctx, tile->bodyColumn(), e);
    column->addWidget(tile);
    column->addWidget(gap());
}

void fischlBlock(const PanelContext& ctx, QBoxLayout* column) {
    ExpansionTile* tile = damageTile(ctx, normalTileKey(ctx, 0));
    tile->headerColumn()->addWidget(storedTriple(ctx, normalComboBar));
    for (const ComputedEntry& e : fischlNormalBody()) addComputedEntry(ctx, tile->bodyColumn(), e);
    column->addWidget(tile);
    column->addWidget(gap());
    // The raven entry goes into the panel column below the tile's gap, not into the tile body, and
    // carries a predicate that reads s.fischlc1On.
    addComputedEntry(ctx, column, {fischlRavenBar, [](const S& s) { return s.fischlc1On; }});
}

void customCharacterBlock(const PanelContext& ctx, QBoxLayout* column) {
    const std::array<ComputedTile, 3> tiles = customNormalTiles();
    // Tile keys 0, 1 and 2 keep each tile's memory apart; gaps go only between tiles (after i = 0
    // and i = 1), so none follows the third.
    for (int i = 0; i < 3; ++i) {
        column->addWidget(computedTile(ctx, tiles[static_cast<std::size_t>(i)], normalTileKey(ctx, i)));
        if (i < 2) column->addWidget(gap());
    }
}

}  // namespace korvath
