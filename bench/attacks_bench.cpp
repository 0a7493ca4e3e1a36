// The three attack steps of the build pass (generic chain, the character's block, combo totals
// and weapon procs) for each character with a block here, and a whole pass followed by them,
// on a build with every extra switched on so that each row does its full work.
#include <benchmark/benchmark.h>

#include <string>

#include "calculator/page_state.h"
#include "screen/attacks_generic.h"
#include "screen/attacks_steps.h"
#include "screen/build_pass.h"

namespace {

struct Character {
    const char* key;
    int theme;
};
constexpr Character kCharacters[] = {{"ayaka", 2}, {"ganyu", 0}, {"yoimiya", 1},
                                     {"raiden", 3}, {"hutao", 4}, {"eula", 5}};

korvath::MyHomePageState busyState(int theme) {
    korvath::MyHomePageState s;
    korvath::runBuildPass(s, theme);
    s.level = 90;
    s.weaponlv = 90;
    s.stat2atkpercentOn = s.stat3CRpercentOn = s.stat4CDpercentOn = true;
    s.stat2atkpercent = 5.8, s.stat3CRpercent = 10.5, s.stat4CDpercent = 21;
    s.echo4pc = s.yunjinqOn = s.shenheepressOn = true;
    s.hutaoparamitaOn = s.hutaoc2On = s.raidenc2On = s.eulac4On = true;
    s.raidenresolvestack = 60;
    s.eulaglacialstack = 13;
    s.teikafiredancebonuspercent = 160;
    s.allatk = 2400, s.alldef = 900, s.allHP = 30000, s.allEM = 120;
    s.allCD = 180, s.allCR = 70, s.burstCR = 10;
    return s;
}

void runAttackSteps(korvath::MyHomePageState& s) {
    korvath::computeGenericAttackChain(s);
    korvath::computeCharacterAttacks(s);
    korvath::computeComboTotalsAndWeaponProcs(s);
}

// The attack steps alone, per character.
void BM_AttackSteps(benchmark::State& st) {
    const Character& c = kCharacters[st.range(0)];
    korvath::MyHomePageState s = busyState(c.theme);
    st.SetLabel(c.key);
    for (auto _ : st) {
        runAttackSteps(s);
        benchmark::DoNotOptimize(s.natkalldmgexp);
    }
}
BENCHMARK(BM_AttackSteps)->DenseRange(0, 5);

// Whether the pass runs the attack steps itself (once they are wired into its order).
bool passRunsAttackSteps() {
    for (const korvath::BuildStep& step : korvath::buildSteps())
        if (step.run == korvath::computeGenericAttackChain) return true;
    return false;
}

// A whole pass including the attack steps, per character: the pass alone once it runs them,
// the pass followed by them until then.
void BM_PassWithAttackSteps(benchmark::State& st) {
    const Character& c = kCharacters[st.range(0)];
    korvath::MyHomePageState s = busyState(c.theme);
    const bool wired = passRunsAttackSteps();
    st.SetLabel(std::string(c.key) + (wired ? "" : " (steps run after the pass)"));
    for (auto _ : st) {
        korvath::runBuildPass(s, c.theme);
        if (!wired) runAttackSteps(s);
        benchmark::DoNotOptimize(s.natkalldmgexp);
    }
}
BENCHMARK(BM_PassWithAttackSteps)->DenseRange(0, 5);

}  // namespace
