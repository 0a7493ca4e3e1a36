// One whole build pass, every step that exists, on a build with options, sub stats and team
// buffs switched on, so that most term rows count.
#include <benchmark/benchmark.h>

#include "calculator/page_state.h"
#include "screen/build_pass.h"

namespace {

korvath::MyHomePageState busyHutao() {
    korvath::MyHomePageState s;
    korvath::runBuildPass(s, 4);
    s.level = 90;
    s.weaponlv = 90;
    s.stat1hppercentOn = s.stat2atkpercentOn = s.stat3CRpercentOn = s.stat4CDpercentOn = true;
    s.stat1hppercent = 9.9, s.stat2atkpercent = 5.8, s.stat3CRpercent = 10.5, s.stat4CDpercent = 21;
    s.stat5EMOn = true, s.stat5EM = 40;
    s.hutaoparamitaOn = s.hpbelow50On = s.pyro2On = s.bennetqOn = s.bennetc1On = true;
    s.elegyfortheendbuffOn = s.goroue1On = s.manualatkOn = s.manualCRpercentOn = true;
    return s;
}

// A redraw without a character switch: the usual case.
void BM_BuildPass(benchmark::State& st) {
    korvath::MyHomePageState s = busyHutao();
    for (auto _ : st) {
        korvath::runBuildPass(s, 4);
        benchmark::DoNotOptimize(s.allatk);
        benchmark::DoNotOptimize(s.allCD);
    }
}
BENCHMARK(BM_BuildPass);

// A redraw after a character switch, which also equips the default weapon.
void BM_BuildPassWithCharacterSwitch(benchmark::State& st) {
    korvath::MyHomePageState s = busyHutao();
    int theme = 4;
    for (auto _ : st) {
        theme = theme == 4 ? 3 : 4;
        korvath::runBuildPass(s, theme);
        benchmark::DoNotOptimize(s.allatk);
    }
}
BENCHMARK(BM_BuildPassWithCharacterSwitch);

}  // namespace
