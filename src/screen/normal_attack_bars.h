#pragma once
// The normal, charged, aimed and plunging attacks of the normal attack panel as bar
// descriptions: the standard attacks and their labels, and the blocks of the characters whose
// bars are computed while the page is laid out (xiao, nilou, cyno, nahida, keqing, fischl,
// wanderer and the custom character).
//
// Each block is a set of functions of the page state (see bar_descriptions.h); the panel calls
// them again at every redraw.
#include "screen/bar_descriptions.h"
#include "screen/custom_character_bars.h"

namespace korvath {

// ---- standard attacks ---------------------------------------------------------------------------

enum class StandardAttack : std::uint8_t { hit1, hit2, hit3, hit4, hit5, hit6, aim, charged, plunge, lplunge, hplunge };

struct StandardAttackInfo {
    const char* key;          // "1-Hit Damage", ...
    PercentField multiplier;  // hit1dmgpercent, ...
    ResultFields values;      // the generic chain's result fields
    AttackKind kind;          // the kind of its computed bar
};

const StandardAttackInfo& standardAttack(StandardAttack a);
// The n-th normal-attack hit (n = 1 to 6).
StandardAttack hitNumber(int n);

// The standard label: key · ":(" · multiplier · suffix.
BarLabel standardLabel(const MyHomePageState& s, StandardAttack a, std::string_view suffix = "%)");
// **"Charged Attack Damage"** · ":(" · chargedattackdmgpercent to two decimals · "%)".
BarLabel twoDecimalChargedLabel(const MyHomePageState& s);

// The computed bar of a standard attack: standard label (with the suffix), one "allatk" term of
// its multiplier, its kind, the given element.
ComputedBar standardComputedBar(const MyHomePageState& s, StandardAttack a, Element element,
                                std::string_view suffix = "%)");

// The combo header: **"Normal Attack Damage"** · "/" · **"per loop"** · ":(100%)", the stored
// combo totals natkall, grey.
StoredBar normalComboBar(const MyHomePageState& s);

// ---- the computed blocks ------------------------------------------------------------------------

ComputedTile xiaoNormalTile();
ComputedTile nilouNormalTile();
ComputedTile nahidaNormalTile();
ComputedTile keqingNormalTile();
ComputedTile wandererNormalTile();

// Cyno: the loop bar of the tile's header, and the tile's body.
LoopBar cynoLoopBar(const MyHomePageState& s);
std::vector<ComputedEntry> cynoNormalBody();
Element cynoElement(const MyHomePageState& s);

// Fischl: the tile's body (its header is the stored combo total) and the raven bar shown
// while fischlc1On.
std::vector<ComputedEntry> fischlNormalBody();
ComputedBar fischlRavenBar(const MyHomePageState& s);

// The custom character's three tiles: normal, charged, plunge.
std::array<ComputedTile, 3> customNormalTiles();

}  // namespace korvath
