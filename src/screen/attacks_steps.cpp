#include "screen/attacks_steps.h"

#include "screen/attacks_ayaka.h"
#include "screen/attacks_eula.h"
#include "screen/attacks_ganyu.h"
#include "screen/attacks_hutao.h"
#include "screen/attacks_raiden.h"
#include "screen/attacks_yoimiya.h"
#include "screen/combo_totals.h"
#include "screen/weapon_procs.h"

namespace korvath {

namespace {

// Each block checks its character itself as well, so running all of them in this order gives
// the same result; the key lets the pass skip straight to the current one.
constexpr CharacterAttackBlock kBlocks[] = {
    {"ayaka", computeAyakaAttacks},
    {"ganyu", computeGanyuAttacks},
    {"yoimiya", computeYoimiyaAttacks},
    {"raiden", computeRaidenAttacks},
    {"hutao", computeHutaoAttacks},
    {"eula", computeEulaAttacks},
};

}  // namespace

std::span<const CharacterAttackBlock> characterAttackBlocks() { return kBlocks; }

void computeCharacterAttacks(MyHomePageState& s) {
    for (const CharacterAttackBlock& block : kBlocks)
        if (block.character == s.character) block.run(s);
}

void computeComboTotalsAndWeaponProcs(MyHomePageState& s) {
    computeComboTotals(s);
    computeWeaponProcs(s);
}

}  // namespace korvath
