#pragma once
// The three attack steps of the build pass, each a whole step in its fixed order:
//   generic attack chain                 computeGenericAttackChain (attacks_generic.h)
//   stored attacks of the character      computeCharacterAttacks
//   combo totals and weapon procs        computeComboTotalsAndWeaponProcs
#include <span>
#include <string_view>

#include "calculator/page_state.h"
#include "screen/attacks_generic.h"

namespace korvath {

// A per-character block: runs only while `character` is its key.
struct CharacterAttackBlock {
    std::string_view character;
    void (*run)(MyHomePageState&);
};

// The sixteen blocks in the order the pass runs them: "ayaka", "ganyu", "yoimiya", "raiden",
// "hutao", "eula", "itto", "zhongli", "yae", "ayato", "xiangling", "xingqiu", "yelan",
// "tartaglia", "kokomi", "tighnari".
std::span<const CharacterAttackBlock> characterAttackBlocks();

// Runs the block of the current character; characters without one (xiao, nilou, cyno, nahida,
// keqing, fischl, wanderer, "diy") change nothing.
void computeCharacterAttacks(MyHomePageState& s);

// computeComboTotals, then computeWeaponProcs.
void computeComboTotalsAndWeaponProcs(MyHomePageState& s);

}  // namespace korvath
