// What the window shows is what it draws afresh. A redraw and each frame of the bars'
// animations repaint only parts of the window (a moving bar paints what lies behind it itself,
// a column paints all of itself), so what stays on screen from earlier repaints must match a
// whole new drawing: midway through the animations and at rest, after a slider step, a
// character switch and with every section and tile open, in a narrow and a wide window.
#include <QScreen>
#include <gtest/gtest.h>

#include "calculator/ui/value_slider.h"
#include "calculator_page_fixture.h"
#include "support/stepped_animation_clock.h"
#include "widgets/animated_bar.h"
#include "widgets/expandable_section.h"
#include "widgets/expansion_tile.h"

using namespace korvath;

namespace {

class ShownPixelsTest : public testing_support::CalculatorPageTest {
protected:
    void SetUp() override {
        clock.install();
        CalculatorPageTest::SetUp();
    }
    void TearDown() override {
        CalculatorPageTest::TearDown();
        clock.uninstall();
    }

    // How many pixels of the window differ from a new drawing of it.
    long stalePixels() {
        const QImage shown = nav->screen()->grabWindow(nav->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = nav->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != fresh.size()) return -1;
        long differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) differing += a[x] != b[x];
        }
        return differing;
    }

    // Makes the change, then checks the window midway through the animations it starts and at rest.
    template <class Change>
    void checkAfter(const char* what, Change change) {
        SCOPED_TRACE(what);
        change();
        page->flushRedraw();
        QCoreApplication::processEvents();
        clock.run(kBarAnimationMs / 2);
        EXPECT_EQ(stalePixels(), 0) << "midway";
        clock.run(kBarAnimationMs);
        settle();
        EXPECT_EQ(stalePixels(), 0) << "at rest";
    }

    testing_support::SteppedAnimationClock clock;
};

TEST_F(ShownPixelsTest, TheWindowShowsWhatItWouldDrawAfresh) {
    for (int width : {800, 1600}) {
        SCOPED_TRACE(width);
        resizeWindow(width, 1000);
        auto* level = find<ValueSlider>("onLevelChanged");
        ASSERT_NE(level, nullptr);
        checkAfter("level down", [&] { level->setValue(3); });
        checkAfter("level up", [&] { level->setValue(9); });
        checkAfter("another character", [&] { page->selectCharacter("nilou"); });
        checkAfter("every section and tile open", [&] {
            for (auto* s : page->body()->findChildren<ExpandableSection*>()) s->setExpanded(true);
            for (auto* t : page->body()->findChildren<ExpansionTile*>()) t->setExpanded(true);
        });
        checkAfter("level down, all open", [&] { find<ValueSlider>("onLevelChanged")->setValue(4); });
        checkAfter("back to the first character", [&] { page->selectCharacter("ganyu"); });
    }
}

}  // namespace
