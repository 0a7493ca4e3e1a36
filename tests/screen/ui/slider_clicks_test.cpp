// Clicks on the track of the app's sliders (the page's and the options' value sliders, the
// scale sliders, the sub-stat editor's), with the app's style: the thumb goes to the place
// clicked (not one page step towards it), the stop under the pointer is the table key of that
// place even where the stops are unevenly spaced, and each click runs the handler once (a
// click where the thumb already stands runs none). Dragging and the keys move as before.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/theme.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"
#include "calculator/ui/scale_sliders.h"
#include "calculator/ui/value_slider.h"
#include "calculator_page_fixture.h"
#include "equipment/sub_stats.h"
#include "equipment/ui/dialog_test_support.h"
#include "equipment/ui/sub_stat_editor.h"
#include "screen/ui/option_section.h"
#include "support/mouse_drag.h"
#include "support/slider_click.h"
#include "support/counting_page_host.h"

namespace korvath {
namespace {

using testing_support::clickSliderAt;
using testing_support::sliderPointFor;

using FakeHost = testing_support::CountingPageHost;

class SliderClicks : public ::testing::Test {
protected:
    // The app's style (the theme's), which decides what a click on a track does.
    void SetUp() override { ThemeSwitcher::instance().switchTo(0); }
};

struct ClickCase {
    const char* handler;
    int index;     // the stop clicked
    int key;       // the value the handler stores there
    int requests;  // handler runs of the click
};

TEST_F(SliderClicks, AClickOnAValueSliderTakesTheStopUnderThePointerAndRunsTheHandlerOnce) {
    const ClickCase cases[] = {
        {"onLevelChanged", 0, 1, 1},           // levels 1, 10, ..., 90 from 80
        {"onLevelChanged", 3, 30, 1},
        {"onLevelChanged", 9, 90, 1},
        {"onLevelChanged", 8, 80, 0},          // where the thumb stands: nothing runs
        {"onConsChanged", 6, 6, 1},            // near the right end of constellations 0 to 6
        {"onConsChanged", 2, 2, 1},
        {"onWeaponlvChanged", 1, 5, 1},        // weapon levels 1, 5, 10, ..., 90
        {"onWeaponlvChanged", 10, 50, 1},
        {"onFlvChanged", 2, 8, 1},             // artifact levels 1, 4, 8, ..., 20
        {"onEnemylvChanged", 41, 42, 1},       // every level 1 to 100
        {"onYoimiyaTricksTroubleMakerChanged", 7, 7, 1},  // an option's slider
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " stop " + std::to_string(c.index));
        FakeHost host;
        ValueSlider slider(host, handlerRow(c.handler));
        host.refreshers.push_back([&] { slider.refresh(); });
        slider.resize(300, 24);
        slider.show();
        if (c.requests == 0) ASSERT_EQ(slider.value(), c.index);
        clickSliderAt(&slider, c.index);
        EXPECT_EQ(slider.value(), c.index);
        EXPECT_EQ(slider.currentKey(), c.key);
        EXPECT_EQ(host.requests, c.requests);
        EXPECT_FALSE(slider.isSliderDown());
    }
}

TEST_F(SliderClicks, AClickBetweenTwoStopsTakesTheNearerOne) {
    FakeHost host;
    ValueSlider slider(host, handlerRow("onLevelChanged"));
    host.refreshers.push_back([&] { slider.refresh(); });
    slider.resize(300, 24);
    slider.show();
    const QPoint at3 = sliderPointFor(&slider, 3);
    const QPoint at4 = sliderPointFor(&slider, 4);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, at3 + (at4 - at3) * 0.3);
    EXPECT_EQ(host.state_.level, 30);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, at3 + (at4 - at3) * 0.7);
    EXPECT_EQ(host.state_.level, 40);
    EXPECT_EQ(host.requests, 2);
}

TEST_F(SliderClicks, DraggingAndKeysMoveAsBefore) {
    FakeHost host;
    ValueSlider slider(host, handlerRow("onLevelChanged"));
    host.refreshers.push_back([&] { slider.refresh(); });
    slider.resize(300, 24);
    slider.show();
    slider.setFocus();
    // The thumb stands at level 80; a drag from it to the place of level 30 passes every stop.
    const QPoint from = sliderPointFor(&slider, 8);
    testing_support::mouseDrag(&slider, from, sliderPointFor(&slider, 3) - from);
    EXPECT_EQ(host.state_.level, 30);
    EXPECT_EQ(host.requests, 5);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(host.state_.level, 40);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    EXPECT_EQ(host.state_.level, 50);
    EXPECT_EQ(host.requests, 7);
}

TEST_F(SliderClicks, AClickOnAScaleSliderWritesTheScaleUnderThePointerOnce) {
    struct Case {
        ScaleSlider::Scale scale;
        int value;
    };
    for (const Case c : {Case{ScaleSlider::Scale::dmg, 7}, Case{ScaleSlider::Scale::dmg, 10},
                         Case{ScaleSlider::Scale::stat, 1}, Case{ScaleSlider::Scale::stat, 6}}) {
        SCOPED_TRACE(c.value);
        FakeHost host;
        host.state_.dmgscale = host.state_.statscale = 3;
        ScaleSlider scale(host, c.scale);
        host.refreshers.push_back([&] { scale.refresh(); });
        scale.resize(300, 30);
        scale.show();
        clickSliderAt(scale.slider(), c.value);
        const int stored = c.scale == ScaleSlider::Scale::dmg ? host.state_.dmgscale : host.state_.statscale;
        EXPECT_EQ(stored, c.value);
        EXPECT_EQ(scale.slider()->value(), c.value);
        EXPECT_EQ(scale.valueLabel()->text(), QString::number(c.value));
        EXPECT_EQ(host.requests, 1);
    }
}

TEST_F(SliderClicks, AClickOnASubStatSliderStoresTheValueUnderThePointerOnce) {
    struct Case {
        SubStat stat;
        double fraction;  // of the slider's range
    };
    const Case cases[] = {{SubStat::CDPercent, 0.5}, {SubStat::CDPercent, 1.0}, {SubStat::CRPercent, 0.25},
                          {SubStat::HP, 0.8},         {SubStat::EM, 0.0}};
    testing_support::FakePageHost host;
    host.s.stat1EM = 20;
    SubStatEditor editor(host, 1, host.dialogParent());
    editor.show();
    QApplication::processEvents();
    for (const Case& c : cases) {
        const SubStatRow& row = subStatRow(c.stat);
        SCOPED_TRACE(std::string(row.field) + " at " + std::to_string(c.fraction));
        QSlider* slider = editor.slider(c.stat);
        const int target = static_cast<int>(c.fraction * slider->maximum() + 0.5);
        const std::size_t labels = host.labels.size();  // each run hands the page one text
        clickSliderAt(slider, target);
        // Within what one pixel of the track is worth, then rounded as the row rounds.
        const double pixel = static_cast<double>(slider->maximum()) / (slider->width() - 20) / SubStatEditor::kSliderScale;
        EXPECT_NEAR(subStatValue(host.s, 1, c.stat), target / 100.0, pixel + row.step);
        EXPECT_EQ(host.labels.size(), labels + 1);
        EXPECT_FALSE(slider->isSliderDown());
    }
}

// Every slider on the page as it starts (character, weapon, artifacts, enemy, the options of a
// character with a slider, the scale sliders): a click two thirds along the track takes the
// thumb there and emits one value change, which is what runs the slider's handler.
class PageSliderClicks : public testing_support::CalculatorPageTest {};

TEST_F(PageSliderClicks, EverySliderOnThePageJumpsToTheClickedPlaceWithOneChange) {
    page->selectCharacter(QStringLiteral("yoimiya"));
    settle();
    for (OptionSection* s : page->body()->findChildren<OptionSection*>()) s->setExpanded(true);
    settle();
    std::vector<QPointer<QSlider>> sliders;
    for (QSlider* s : page->body()->findChildren<QSlider*>())
        if (s->isVisibleTo(page->body())) sliders.emplace_back(s);
    EXPECT_GE(sliders.size(), 20u);
    int clicked = 0;
    for (const QPointer<QSlider>& slider : sliders) {
        if (!slider || !slider->isVisibleTo(page->body()) || slider->maximum() == slider->minimum()) continue;
        QString name = slider->objectName();
        if (name.isEmpty()) name = slider->parentWidget()->metaObject()->className();
        SCOPED_TRACE(name.toStdString());
        const int span = slider->maximum() - slider->minimum();
        int target = slider->minimum() + (2 * span + 1) / 3;
        if (target == slider->value()) target = slider->minimum();
        QSignalSpy changes(slider.data(), &QSlider::valueChanged);
        clickSliderAt(slider.data(), target);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(slider->value(), target);
        settle();
        ++clicked;
    }
    EXPECT_GE(clicked, 20);
}

}  // namespace
}  // namespace korvath
