// GUI-thread CPU of what a player's change costs to its end, its bar animations included: a
// slider step (level 80 <-> 90) for Ganyu and for the custom character, and a character switch
// from the drawer (Ganyu <-> Hu Tao), each followed by the 500 ms of animation it starts, drawn
// at 60 frames a second on a clock the benchmark moves. Runs on the platform given by
// QT_QPA_PLATFORM (offscreen when unset). Prints the median CPU milliseconds of each.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "animation_clock.h"
#include "bench_app.h"
#include "app/my_app.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/value_slider.h"
#include "widgets/animated_bar.h"

namespace {

// Counts the paints and layout passes of the widgets during the animation frames.
class EventCounter : public QObject {
public:
    long paints = 0;
    long layouts = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        else if (e->type() == QEvent::LayoutRequest) ++layouts;
        return false;
    }
};
EventCounter* counter = nullptr;

korvath::MyApp* app = nullptr;
korvath::bench::SteppedAnimationClock* frameClock = nullptr;

korvath::MyHomePage& page() { return *app->homePage(); }

void settleAll() {
    page().flushRedraw();
    QCoreApplication::processEvents();
    frameClock->run(korvath::kBarAnimationMs);
}

// Runs one step per iteration (the change and its whole animation) and reports the median CPU
// time of the GUI thread, with the part before the first animation frame on its own.
template <class Change>
void timedWithAnimation(benchmark::State& state, Change change) {
    std::vector<double> whole, redraw;
    long paints = 0, layouts = 0;
    int i = 0;
    for (auto _ : state) {
        const double start = korvath::bench::threadCpuMs();
        change(i++);
        page().flushRedraw();
        QCoreApplication::processEvents();
        const double drawn = korvath::bench::threadCpuMs();
        const long paintsBefore = counter->paints, layoutsBefore = counter->layouts;
        frameClock->run(korvath::kBarAnimationMs);
        paints += counter->paints - paintsBefore;
        layouts += counter->layouts - layoutsBefore;
        const double end = korvath::bench::threadCpuMs();
        state.SetIterationTime((end - start) / 1e3);
        whole.push_back(end - start);
        redraw.push_back(drawn - start);
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["cpu_ms"] = median(whole);
    state.counters["redraw_cpu_ms"] = median(redraw);
    // Per step, in its animation frames.
    state.counters["frame_paints"] = static_cast<double>(paints) / static_cast<double>(std::max(i, 1));
    state.counters["frame_layouts"] = static_cast<double>(layouts) / static_cast<double>(std::max(i, 1));
}

void sliderStep(benchmark::State& state, const char* character) {
    page().selectCharacter(QString::fromLatin1(character));
    settleAll();
    auto* slider = page().findChild<korvath::ValueSlider*>("onLevelChanged");
    timedWithAnimation(state, [slider](int i) { slider->setValue(i % 2 ? 8 : 9); });  // level 80, 90, ...
}

void BM_SliderStepWithAnimationGanyu(benchmark::State& state) { sliderStep(state, "ganyu"); }
void BM_SliderStepWithAnimationCustom(benchmark::State& state) { sliderStep(state, "diy"); }

void BM_CharacterSwitchWithAnimation(benchmark::State& state) {
    page().selectCharacter("ganyu");
    settleAll();
    timedWithAnimation(state, [](int i) { page().selectCharacter(i % 2 ? "ganyu" : "hutao"); });
}

BENCHMARK(BM_SliderStepWithAnimationGanyu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_SliderStepWithAnimationCustom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_CharacterSwitchWithAnimation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    korvath::bench::BenchApp bench(argc, argv);
    korvath::bench::SteppedAnimationClock steppedClock;
    steppedClock.install();
    frameClock = &steppedClock;
    EventCounter events;
    bench.qapp().installEventFilter(&events);
    counter = &events;
    app = bench.start();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench.qapp().removeEventFilter(&events);
    return 0;
}
