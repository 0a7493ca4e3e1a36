// A whole redraw of the calculator page offscreen, as a player causes it: a slider moves (its
// handler writes the state and requests a redraw), the redraw runs the build pass and every
// refresher, and the events it leaves (layouts, repaints of the shown window) are processed.
// Measured for Ganyu (stored results) and the custom character (36 bars computed with calcDMG
// at every redraw), with the damage panels' tiles closed as a page opens and with every tile
// open (every bar on screen, so every bar is recomputed and repainted), for Nahida with every
// section of the options card open, and for a character switch from the drawer (the theme
// changes too); the slider redraw and the switch also in a window 800 wide, where the columns
// take their content's height. Prints the median of each and how many damage bars the page holds.
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/my_app.h"
#include "bench_app.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/damage_bars.h"
#include "calculator/ui/value_slider.h"
#include "screen/ui/option_section.h"
#include "widgets/expansion_tile.h"

namespace {

korvath::MyApp* app = nullptr;

korvath::MyHomePage& page() { return *app->homePage(); }

void settle() {
    page().flushRedraw();
    QCoreApplication::processEvents();
}

void showCharacter(const char* key) {
    page().selectCharacter(QString::fromLatin1(key));
    settle();
}

// Runs one timed step per iteration and reports the median in milliseconds.
template <class Step>
void timed(benchmark::State& state, Step step) {
    std::vector<double> ms;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        step(i++);
        const double elapsed = static_cast<double>(t.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}

void sliderRedraw(benchmark::State& state, const char* character, bool openTiles) {
    showCharacter(character);
    for (auto* tile : page().findChildren<korvath::ExpansionTile*>()) tile->setExpanded(openTiles);
    settle();
    auto* slider = page().findChild<korvath::ValueSlider*>("onLevelChanged");
    timed(state, [slider](int i) {
        slider->setValue(i % 2 ? 8 : 9);  // level 80, 90, 80, ...
        settle();
    });
    state.counters["damage_bars"] = static_cast<double>(page().findChildren<korvath::DamageBar*>().size());
}

void BM_SliderRedrawGanyu(benchmark::State& state) { sliderRedraw(state, "ganyu", false); }
void BM_SliderRedrawCustom(benchmark::State& state) { sliderRedraw(state, "diy", false); }
void BM_SliderRedrawGanyuTilesOpen(benchmark::State& state) { sliderRedraw(state, "ganyu", true); }
void BM_SliderRedrawCustomTilesOpen(benchmark::State& state) { sliderRedraw(state, "diy", true); }

// The same with every section of the options card open (they start with two closed).
void BM_SliderRedrawAllOptionsOpen(benchmark::State& state) {
    const auto sections = page().findChildren<korvath::OptionSection*>();
    for (auto* s : sections) s->setExpanded(true);
    sliderRedraw(state, "nahida", false);
    for (auto* s : sections) s->setExpanded(s->objectName() != "usualBuffs" && s->objectName() != "manualAdjusts");
}

void BM_CharacterSwitch(benchmark::State& state) {
    showCharacter("ganyu");
    timed(state, [](int i) { showCharacter(i % 2 ? "ganyu" : "hutao"); });
}

// The same in a window 800 wide, where the columns stand one under another and each is as high
// as its content: a redraw that changes only numbers must not lay the page out again, and a
// character switch lays it out once for the new panels.
void atNarrowWindow(const std::function<void()>& run) {
    app->resize(800, 1000);
    QCoreApplication::processEvents();
    settle();
    run();
    app->resize(1600, 1000);
    QCoreApplication::processEvents();
    settle();
}
void BM_SliderRedrawGanyuNarrow(benchmark::State& state) {
    atNarrowWindow([&state] { sliderRedraw(state, "ganyu", false); });
}
void BM_CharacterSwitchNarrow(benchmark::State& state) {
    atNarrowWindow([&state] { BM_CharacterSwitch(state); });
}

BENCHMARK(BM_SliderRedrawGanyu)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SliderRedrawCustom)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SliderRedrawGanyuTilesOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SliderRedrawCustomTilesOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SliderRedrawAllOptionsOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CharacterSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SliderRedrawGanyuNarrow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CharacterSwitchNarrow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    korvath::bench::BenchApp bench(argc, argv);
    app = bench.start();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
