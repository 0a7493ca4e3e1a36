// Building every card's numbers of the "Panel Analysis" dialog, for each character, from a
// page state that a build pass has just filled (with team buffs and options on, so that the
// branches of the analyses count).
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analysis_cards.h"
#include "calculator/page_state.h"
#include "data/character_table.h"
#include "screen/build_pass.h"

namespace {

korvath::MyHomePageState stateOf(const korvath::CharacterInfo& c) {
    korvath::MyHomePageState s;
    s.level = 90;
    s.shenheepressOn = true;
    s.yunjinqOn = true;
    s.hutaoparamitaOn = s.ittoroyaldescentOn = s.ittobloodlineOn = s.xiaobaneofallevilOn = true;
    s.spreadOn = s.aggravateOn = true;
    s.kokominereidsascensionOn = s.ayatoc1On = s.echo4pc = s.tsuba4pc = true;
    s.stat5EMOn = true;
    s.stat5EM = 150;
    korvath::runBuildPass(s, c.color);
    return s;
}

void BM_AnalysisCards(benchmark::State& st, const korvath::CharacterInfo* c) {
    const korvath::MyHomePageState s = stateOf(*c);
    for (auto _ : st) {
        auto cards = korvath::analysisCards(s);
        benchmark::DoNotOptimize(cards.data());
    }
}

const int registered = [] {
    for (const korvath::CharacterInfo& c : korvath::charactertable)
        benchmark::RegisterBenchmark(("BM_AnalysisCards/" + std::string(c.key)).c_str(), BM_AnalysisCards, &c);
    return 0;
}();

}  // namespace
