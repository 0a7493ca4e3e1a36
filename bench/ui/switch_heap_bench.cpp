// Heap growth over many character switches: the page switches between characters from the
// drawer (every character in turn, each switch redrawn and its animation run to its end), and
// the heap in use (mallinfo2) is read after the first 100 switches and after 1,000, each time on
// Ganyu's page (one more switch to her first, so that both readings show the same widgets). What
// switches leave behind for good shows as growth between the two. Runs on the platform given by
// QT_QPA_PLATFORM (offscreen when unset); the number of switches may be given as the argument.
// Not a Google Benchmark (one long run).
#include <QApplication>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "animation_clock.h"
#include "bench_app.h"
#include "app/my_app.h"
#include "calculator/ui/my_home_page.h"
#include "data/character_table.h"
#include "widgets/animated_bar.h"

namespace {
double heapMb() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}
}  // namespace

int main(int argc, char** argv) {
    korvath::bench::BenchApp bench(argc, argv);
    korvath::bench::SteppedAnimationClock clock;
    clock.install();
    korvath::MyApp* app = bench.start();

    auto show = [&](std::string_view key) {
        app->homePage()->selectCharacter(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
        app->homePage()->flushRedraw();
        QCoreApplication::processEvents();
        clock.run(korvath::kBarAnimationMs);
    };
    // The heap in use with Ganyu's page shown.
    auto reading = [&] {
        show("ganyu");
        return heapMb();
    };

    const int total = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int first = std::min(100, total);
    double afterFirst = 0;
    std::printf("heap at start: %.2f MB, widgets: %lld\n", reading(),
                static_cast<long long>(QApplication::allWidgets().size()));
    for (int i = 1; i <= total; ++i) {
        show(*korvath::characterindextable(i % 24));
        if (i == first) {
            afterFirst = reading();
            std::printf("heap after %d switches: %.2f MB, widgets: %lld\n", i, afterFirst,
                        static_cast<long long>(QApplication::allWidgets().size()));
        }
    }
    const double atEnd = reading();
    std::printf("heap after %d switches: %.2f MB, widgets: %lld\n", total, atEnd,
                static_cast<long long>(QApplication::allWidgets().size()));
    std::printf("growth after the first %d switches: %.2f MB\n", first, atEnd - afterFirst);
    return 0;
}
