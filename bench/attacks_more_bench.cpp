// The attack steps of Itto, Zhongli, Yae, Ayato, Xiangling, Xingqiu, Yelan, Tartaglia, Kokomi
// and Tighnari, each timed alone, and one whole build pass for each of them with its step
// included exactly once (the pass runs it itself once it is among the character blocks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "calculator/page_state.h"
#include "screen/attacks_ayato.h"
#include "screen/attacks_itto.h"
#include "screen/attacks_kokomi.h"
#include "screen/attacks_steps.h"
#include "screen/attacks_tartaglia.h"
#include "screen/attacks_tighnari.h"
#include "screen/attacks_xiangling_xingqiu.h"
#include "screen/attacks_yae.h"
#include "screen/attacks_yelan.h"
#include "screen/attacks_zhongli.h"
#include "screen/build_pass.h"

namespace {

using korvath::MyHomePageState;

struct Character {
    std::string_view key;
    int theme;
    void (*step)(MyHomePageState&);
};

constexpr Character kCharacters[] = {
    {"itto", 6, korvath::computeIttoAttacks},
    {"zhongli", 8, korvath::computeZhongliAttacks},
    {"yae", 9, korvath::computeYaeAttacks},
    {"ayato", 10, korvath::computeAyatoAttacks},
    {"xingqiu", 11, korvath::computeXingqiuAttacks},
    {"xiangling", 12, korvath::computeXianglingAttacks},
    {"yelan", 13, korvath::computeYelanAttacks},
    {"tartaglia", 14, korvath::computeTartagliaAttacks},
    {"kokomi", 15, korvath::computeKokomiAttacks},
    {"tighnari", 16, korvath::computeTighnariAttacks},
};

// A build with most extras of these characters switched on, after one pass for the character.
MyHomePageState busy(const Character& c) {
    MyHomePageState s;
    korvath::runBuildPass(s, c.theme);
    s.level = 90;
    s.weaponlv = 90;
    s.stat1hppercentOn = s.stat2atkpercentOn = s.stat3CRpercentOn = s.stat4CDpercentOn = true;
    s.stat1hppercent = 9.9, s.stat2atkpercent = 5.8, s.stat3CRpercent = 10.5, s.stat4CDpercent = 21;
    s.echo4pc = s.yunjinqOn = true;
    s.ittoroyaldescentOn = s.ittobloodlineOn = s.ittoc6On = true;
    s.yaec6On = s.ayatoc1On = s.kokominereidsascensionOn = s.kokomic2On = s.tighnaric1On = true;
    s.aggravateOn = s.spreadOn = true;
    korvath::runBuildPass(s, c.theme);
    return s;
}

// Whether the pass already runs the character's block (then the pass alone is the whole pass).
bool passRunsBlock(std::string_view character) {
    const auto steps = korvath::buildSteps();
    const bool attacksStep = std::any_of(steps.begin(), steps.end(), [](const korvath::BuildStep& st) {
        return st.run != nullptr && st.name == "stored attacks of the current character";
    });
    const auto blocks = korvath::characterAttackBlocks();
    return attacksStep && std::any_of(blocks.begin(), blocks.end(), [&](const korvath::CharacterAttackBlock& b) {
               return b.character == character;
           });
}

void BM_AttackStep(benchmark::State& st, const Character* c) {
    MyHomePageState s = busy(*c);
    for (auto _ : st) {
        c->step(s);
        benchmark::ClobberMemory();
    }
}

void BM_WholePass(benchmark::State& st, const Character* c) {
    MyHomePageState s = busy(*c);
    const bool included = passRunsBlock(c->key);
    for (auto _ : st) {
        korvath::runBuildPass(s, c->theme);
        if (!included) c->step(s);
        benchmark::ClobberMemory();
    }
}

int registerAll() {
    for (const Character& c : kCharacters) {
        benchmark::RegisterBenchmark(("BM_AttackStep/" + std::string(c.key)).c_str(), BM_AttackStep, &c);
    }
    for (const Character& c : kCharacters) {
        benchmark::RegisterBenchmark(("BM_WholePass/" + std::string(c.key)).c_str(), BM_WholePass, &c);
    }
    return 0;
}
const int kRegistered = registerAll();

}  // namespace
