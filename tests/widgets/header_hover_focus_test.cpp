// A section's header and a tile's arrow as the app's style draws them, in the older and the
// newer design: under the pointer they fill with the theme's colour (and stay filled after a
// click while the pointer rests there); once the pointer leaves, the window shows them exactly
// as the open or closed control looks untouched. Keyboard focus shows, as a thin ring along the
// edge: the inside is not filled.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/theme.h"
#include "widgets/expandable_section.h"
#include "widgets/expansion_tile.h"

namespace korvath {
namespace {

// What the window shows of `w` now (its pixels as last painted, not painted anew for the test).
QImage look(QWidget* w) {
    QApplication::processEvents();
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether two colours differ as a fill differs from the ground, not as a faint tint.
bool farApart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 64;
}

// The pixels of `b` far from those of `a` at least `inset` pixels inside the edges.
int farPixelsInside(const QImage& a, const QImage& b, int inset) {
    int n = 0;
    for (int y = inset; y < a.height() - inset; ++y)
        for (int x = inset; x < a.width() - inset; ++x)
            if (farApart(a.pixel(x, y), b.pixel(x, y))) ++n;
    return n;
}

struct Control {
    const char* name;
    std::function<QToolButton*(QVBoxLayout* column)> make;
};

const Control kControls[] = {
    {"section header",
     [](QVBoxLayout* column) {
         auto* section = new ExpandableSection(QStringLiteral("Usual Buffs"));
         section->contentLayout()->addWidget(new QLabel(QStringLiteral("chips")));
         column->addWidget(section);
         return section->header();
     }},
    {"tile arrow",
     [](QVBoxLayout* column) {
         auto* tile = new ExpansionTile;
         tile->headerColumn()->addWidget(new QLabel(QStringLiteral("Frostflake Arrow")));
         tile->bodyColumn()->addWidget(new QLabel(QStringLiteral("bar")));
         column->addWidget(tile);
         return tile->arrow();
     }},
};

class HeaderHoverFocus : public ::testing::Test {
protected:
    void TearDown() override { ThemeSwitcher::instance().switchTo(0); }
};

TEST_F(HeaderHoverFocus, TheFillGoesWhenThePointerLeavesAndFocusIsAThinRing) {
    for (const int theme : {0, 17}) {  // the older and the newer design
        ThemeSwitcher::instance().switchTo(theme);
        for (const Control& c : kControls) {
            SCOPED_TRACE(std::string(c.name) + ", theme " + std::to_string(theme));
            QWidget window;
            auto* column = new QVBoxLayout(&window);
            auto* before = new QToolButton;  // where the pointer goes when it leaves; focus comes from it
            before->setText(QStringLiteral("before"));
            column->addWidget(before);
            QToolButton* control = c.make(column);
            column->addStretch(1);
            window.resize(320, 200);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            QTest::mouseMove(before, before->rect().center());
            const QImage rest = look(control);
            control->click();  // open, without the pointer
            const QImage restOpen = look(control);
            control->click();
            ASSERT_EQ(look(control), rest);
            const int inside = (rest.width() - 12) * (rest.height() - 12);
            ASSERT_GT(inside, 0);
            // Open or closed, only the arrow differs.
            EXPECT_LT(farPixelsInside(rest, restOpen, 6), inside / 4) << "filled while open, without the pointer";

            QTest::mouseMove(control, control->rect().center());
            EXPECT_GT(farPixelsInside(rest, look(control), 6), inside / 3) << "no fill under the pointer";
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());  // opens
            EXPECT_GT(farPixelsInside(restOpen, look(control), 6), inside / 3) << "the pointer rests there";
            QTest::mouseMove(before, before->rect().center());
            EXPECT_EQ(look(control), restOpen) << "the fill stays after the pointer left";
            QTest::mouseMove(control, control->rect().center());
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());  // closes
            QTest::mouseMove(before, before->rect().center());
            EXPECT_EQ(look(control), rest) << "the fill stays after the pointer left";

            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            ASSERT_TRUE(control->hasFocus());
            const QImage focused = look(control);
            EXPECT_NE(focused, rest) << "keyboard focus does not show";
            EXPECT_EQ(farPixelsInside(rest, focused, 6), 0) << "keyboard focus fills the inside";
        }
    }
}

}  // namespace
}  // namespace korvath
