#pragma once
// The custom character's tile of a damage panel: the same twelve bars for its normal, charged
// and plunging attacks, its skill and its burst, each tile from one multiplier field M, one
// label key K and one attack kind.
//
//   header   **"Physical"** · K · ":(" · M · "%)", physical
//   body     an element bar E · K · ":(" · M · "%)" for cryo, pyro, anemo, electro, geo, hydro
//            and dendro, and four reaction bars (red label E · R · ":(" · P · "%)", multiplier
//            f × reaction percent / 100, P = reaction percent × f to one decimal):
//            cryo, cryo melt 1.5, pyro, pyro vaporize 1.5, pyro melt 2.0, anemo, electro, geo,
//            hydro, hydro vaporize 2.0, dendro
//
// Every bar has the single term M of type "allatk" and the tile's kind. The element of every
// bar is one of the eight elements, fixed by its place in the tile.
#include "screen/bar_descriptions.h"

namespace korvath {

ComputedTile customCharacterTile(PercentField multiplier, const char* labelKey, AttackKind kind);

// The eleven body places of the tile, in order.
inline constexpr int kCustomTileBodySize = 11;

}  // namespace korvath
