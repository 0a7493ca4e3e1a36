// The countdown button widget on a hand-moved clock: what it shows and how wide it is through
// a countdown, and that every press reaches its handler.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "support/manual_clock.h"
#include "exchange/ui/uid_import_dialog.h"
#include "pages/ui/argon_timer_button.h"

using namespace korvath;
using korvath::testing_support::ManualClock;

namespace {

struct ButtonFixture : ::testing::Test {
    void SetUp() override {
        caption = new QLabel("import");
        button = std::make_unique<ArgonTimerButton>(
            caption, QColor(Qt::blue), countdownLoader,
            [this](const ArgonTimerButton::StartFunction& start, ButtonState state) {
                presses.push_back(state);
                if (startOnPress) start(startOnPress);
            },
            ArgonTimerSettings{}, &clock);
        button->show();
    }
    QString faceText() const {
        auto* label = qobject_cast<QLabel*>(button->face());
        return label ? label->text() : QString();
    }

    ManualClock clock;
    QLabel* caption = nullptr;
    std::unique_ptr<ArgonTimerButton> button;
    std::vector<ButtonState> presses;
    int startOnPress = 0;
};

}  // namespace

TEST_F(ButtonFixture, ACountdownNarrowsCountsAndWidensBack) {
    EXPECT_EQ(button->size(), QSize(200, 30));
    EXPECT_EQ(button->face(), caption);
    EXPECT_TRUE(caption->isVisible());

    startOnPress = 3;
    QTest::mouseClick(button.get(), Qt::LeftButton);
    ASSERT_EQ(presses, std::vector<ButtonState>{ButtonState::Idle});
    // The first drawing after the start shows the seconds while still 200 wide.
    EXPECT_EQ(faceText(), "3");
    EXPECT_FALSE(caption->isVisible());
    EXPECT_EQ(button->width(), 200);

    clock.advanceTo(470);
    EXPECT_EQ(button->size(), QSize(30, 30));
    EXPECT_EQ(button->face()->size(), QSize(30, 30));  // the white disc fills the collapsed button
    clock.advanceTo(1000);
    EXPECT_EQ(faceText(), "2");

    // A press while counting reaches the handler as Busy.
    startOnPress = 0;
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(presses.back(), ButtonState::Busy);

    clock.advanceTo(3000);
    EXPECT_EQ(faceText(), "0");
    clock.advanceTo(3200);
    EXPECT_GT(button->width(), 30);
    EXPECT_LT(button->width(), 200);
    clock.advanceTo(3470);
    EXPECT_EQ(button->timerState().btnState(), ButtonState::Idle);
    EXPECT_EQ(button->size(), QSize(200, 30));
    EXPECT_EQ(button->face(), caption);
    EXPECT_TRUE(caption->isVisible());
}

TEST_F(ButtonFixture, AButtonThatGoesAwayTakesItsCountdownWithIt) {
    startOnPress = 100;
    QTest::mouseClick(button.get(), Qt::LeftButton);
    clock.advanceTo(5000);
    EXPECT_EQ(faceText(), "95");
    EXPECT_GT(clock.activeTimers(), 0);
    button.reset();
    EXPECT_EQ(clock.activeTimers(), 0);
    clock.advanceTo(10000);  // no tick reaches the deleted button
}
