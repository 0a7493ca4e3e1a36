#pragma once
// The custom character's tile of one attack kind: every bar one "allatk" term of the typed
// multiplier M, computed at every redraw. The header is the Physical bar, "Physical" · K ·
// ":(" · M · "%)"; the body holds, each followed by a spacer, the bars of the other elements
// (E · K · ":(" · M · "%)") and, after Cryo, Pyro and Hydro, their melt and vaporize bars (red
// label E · reaction · ":(" · P · "%)", the element's value times factor × reaction / 100):
//   Cryo, Cryo melt 1.5, Pyro, Pyro vaporize 1.5, Pyro melt 2.0, Anemo, Electro, Geo, Hydro,
//   Hydro vaporize 2.0, Dendro.
#include "screen/damage_panel_items.h"

namespace korvath {

// kindKey is the translation key of the attack ("Elemental Skill Damage").
PanelItem customElementTile(double MyHomePageState::*multiplier, const char* kindKey, AttackKind kind);

}  // namespace korvath
