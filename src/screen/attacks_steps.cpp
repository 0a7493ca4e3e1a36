#include "screen/attacks_steps.h"

#include "screen/attacks_ayaka.h"
#include "screen/attacks_ayato.h"
#include "screen/attacks_eula.h"
#include "screen/attacks_ganyu.h"
#include "screen/attacks_hutao.h"
#include "screen/attacks_itto.h"
#include "screen/attacks_kokomi.h"
#include "screen/attacks_raiden.h"
#include "screen/attacks_tartaglia.h"
#include "screen/attacks_tighnari.h"
#include "screen/attacks_xiangling_xingqiu.h"
#include "screen/attacks_yae.h"
#include "screen/attacks_yelan.h"
#include "screen/attacks_yoimiya.h"
#include "screen/attacks_zhongli.h"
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
    {"itto", computeIttoAttacks},
    {"zhongli", computeZhongliAttacks},
    {"yae", computeYaeAttacks},
    {"ayato", computeAyatoAttacks},
    {"xiangling", computeXianglingAttacks},
    {"xingqiu", computeXingqiuAttacks},
    {"yelan", computeYelanAttacks},
    {"tartaglia", computeTartagliaAttacks},
    {"kokomi", computeKokomiAttacks},
    {"tighnari", computeTighnariAttacks},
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
