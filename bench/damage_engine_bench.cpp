// Throughput of the damage of one hit, as the bars and the analysis rows call it.
#include <benchmark/benchmark.h>

#include <array>

#include "calculator/damage_engine.h"
#include "calculator/page_state.h"

namespace {

using namespace korvath;

// Fixed inputs shared by the three benchmarks, built once before each timed loop so that only
// calcDMG is measured.
MyHomePageState benchState() {
    MyHomePageState s;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 30;
    s.enemyElectrores = 0.9;
    s.allatk = 2134.5;
    s.basicatk = 912;
    s.allEM = 180;
    s.allCR = 68.4;
    s.allCD = 171.2;
    s.bonusElectroDMGpercent = 46.6;
    s.bonusNormalATKDMGpercent = 15;
    s.aggravatebaseDMG = 1234.5;
    s.aggravatebaseDMG100 = 1400.2;
    s.aggravatebaseDMG23 = 1280.9;
    s.yunjinqOn = true;
    s.echo4pc = true;
    return s;
}

// Constant terms and one extra, the same for every call: 187.6 paired with allatk, 50 with allEM,
// and an extra of 15.
constexpr std::array<BaseSectionItem, 2> kTerms{{{187.6, "allatk"}, {50, "allEM"}}};
constexpr std::array<double, 1> kExtras{{15.0}};

void BM_CalcDMG(benchmark::State& st) {
    const MyHomePageState s = benchState();
    double sum = 0;
    for (auto _ : st) {
        // Passing the state's address each iteration stops the compiler from treating a call on
        // constant inputs as loop-invariant and hoisting it out.
        benchmark::DoNotOptimize(&s);
        sum += calcDMG(s, kTerms, kExtras, Element::electro, AttackKind::normal, DamageMode::exp);
    }
    // Summing and then keeping the sum keeps every result used, with no barrier per call.
    benchmark::DoNotOptimize(sum);
    // One hit per iteration, so the items rate reads as hits per second.
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_CalcDMG);

// All nine what-if keys in turn, as the analysis rows ask them.
void BM_CalcDMGWhatIf(benchmark::State& st) {
    const MyHomePageState s = benchState();
    constexpr std::array<WhatIf, 9> keys{WhatIf::atk10, WhatIf::atk58, WhatIf::em100, WhatIf::em23, WhatIf::cr10,
                                         WhatIf::cr39,  WhatIf::cd10,  WhatIf::cd78,  WhatIf::dmg10};
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(&s);
        const CalcDMGOptions o{.alonebonusCR = 10.0, .bonusstring = keys[i]};
        sum += calcDMG(s, kTerms, kExtras, Element::electro, AttackKind::normal, DamageMode::exp, o);
        // Wraps after the ninth key: at i = 8, 8 + 1 equals 9, so the next call uses atk10 again.
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(sum);
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_CalcDMGWhatIf);

// The text-key form, keys parsed on every call.
void BM_CalcDMGTextKeys(benchmark::State& st) {
    const MyHomePageState s = benchState();
    double sum = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(&s);
        // The same cd78 what-if as the enum list, but element, kind, mode and key are passed as
        // text.
        sum += calcDMG(s, kTerms, kExtras, "electro", "normal", "exp", {.bonusstring = "cd78"});
    }
    benchmark::DoNotOptimize(sum);
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_CalcDMGTextKeys);

}  // namespace
