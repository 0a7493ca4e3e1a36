// The build exchange: writing the build text of a set-up and reading it back into a page state
// (decode, check, apply), as one export followed by one import does.
#include <benchmark/benchmark.h>

#include <string>

#include "calculator/page_state.h"
#include "equipment/weapon_stat_control.h"
#include "exchange/build_text.h"
#include "exchange/set_build.h"

namespace {

korvath::MyHomePageState hutaoBuild() {
    korvath::MyHomePageState s;
    s.character = "hutao";
    korvath::weaponstatcontrol(s, "homa");
    s.level = 90;
    s.weaponlv = 90;
    s.stat1hppercentOn = s.stat2atkpercentOn = s.stat3CRpercentOn = s.stat4CDpercentOn = true;
    s.stat1hppercent = 9.9, s.stat2atkpercent = 5.8, s.stat3CRpercent = 10.5, s.stat4CDpercent = 21.8;
    s.stat5EMOn = true, s.stat5EM = 40;
    s.pyro2On = s.bennetqOn = s.manualatkOn = true;
    s.manualatk = 311;
    s.manualnormalatk = 123.45;
    return s;
}

void BM_WriteAndReadOneRecord(benchmark::State& st) {
    const korvath::MyHomePageState source = hutaoBuild();
    korvath::MyHomePageState target;
    for (auto _ : st) {
        const std::string text = korvath::buildText(source);
        const korvath::SetBuildResult r = korvath::setbuild(target, text);
        benchmark::DoNotOptimize(r.theme);
    }
}
BENCHMARK(BM_WriteAndReadOneRecord)->Unit(benchmark::kMicrosecond);

void BM_WriteOneRecord(benchmark::State& st) {
    const korvath::MyHomePageState source = hutaoBuild();
    for (auto _ : st) {
        std::string text = korvath::buildText(source);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteOneRecord)->Unit(benchmark::kMicrosecond);

// Decoding and checking only, without writing into a page state.
void BM_ReadAndCheckOneRecord(benchmark::State& st) {
    const std::string text = korvath::buildText(hutaoBuild());
    for (auto _ : st) {
        const korvath::BuildReadResult r = korvath::readBuildText(text);
        benchmark::DoNotOptimize(r.build);
    }
}
BENCHMARK(BM_ReadAndCheckOneRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
