// The theme's colours reach the widgets that follow the theme, through their own palettes; the
// application's palette stays, and widgets that do not show the theme's colours are not repainted.
#include "widgets/theme_colours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "support/event_count.h"

using namespace korvath;
using testing_support::EventCount;

namespace {

QPalette themeOf(QColor primary, QColor button = QColor(0xF5, 0xF5, 0xF5)) {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::Link, primary.darker(120));
    p.setColor(QPalette::Button, button);
    return p;
}

// Three widgets in a shown window: one that follows the theme, one whose code sets its own
// primary colour before it follows, and one that does not follow.
struct Themed : ::testing::Test {
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        for (QWidget** w : {&follower, &ownPrimary, &plain}) {
            *w = new QWidget;
            (*w)->setMinimumSize(40, 20);
            column->addWidget(*w);
        }
        QPalette own = ownPrimary->palette();
        own.setColor(QPalette::Highlight, Qt::yellow);
        ownPrimary->setPalette(own);
        followTheme(follower);
        followTheme(ownPrimary);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { setThemeColours(QApplication::palette()); }

    std::unique_ptr<QWidget> window;
    QWidget* follower = nullptr;
    QWidget* ownPrimary = nullptr;
    QWidget* plain = nullptr;
};

}  // namespace

TEST_F(Themed, ASwitchRecoloursTheFollowersOnly) {
    const QPalette application = QApplication::palette();
    EventCount followerPaints(follower, QEvent::Paint), plainPaints(plain, QEvent::Paint);
    setThemeColours(themeOf(QColor(0xF44336)));
    QCoreApplication::processEvents();
    EXPECT_EQ(follower->palette().color(QPalette::Highlight), QColor(0xF44336));
    EXPECT_EQ(follower->palette().color(QPalette::Link), QColor(0xF44336).darker(120));
    EXPECT_EQ(ownPrimary->palette().color(QPalette::Highlight), QColor(Qt::yellow));  // its own
    EXPECT_EQ(ownPrimary->palette().color(QPalette::Link), QColor(0xF44336).darker(120));
    EXPECT_EQ(plain->palette().color(QPalette::Highlight), application.color(QPalette::Highlight));
    EXPECT_EQ(QApplication::palette(), application);
    EXPECT_EQ(themeColours().color(QPalette::Highlight), QColor(0xF44336));
    EXPECT_GE(followerPaints.count, 1);
    EXPECT_EQ(plainPaints.count, 0);

    // A widget that follows from now on takes the colours in force at once.
    auto* late = new QWidget(window.get());
    followTheme(late);
    EXPECT_EQ(late->palette().color(QPalette::Highlight), QColor(0xF44336));
    // The same colours again repaint nothing.
    followerPaints.count = 0;
    setThemeColours(themeOf(QColor(0xF44336)));
    QCoreApplication::processEvents();
    EXPECT_EQ(followerPaints.count, 0);
}

TEST_F(Themed, AWidgetFollowingTheButtonColourRepaintsOnlyWhenItChanges) {
    auto* bar = new QWidget(window.get());
    bar->setGeometry(0, 0, 40, 10);
    bar->show();
    followTheme(bar, themeRole(QPalette::Button));
    setThemeColours(themeOf(QColor(0x2196F3)));
    QCoreApplication::processEvents();
    EventCount paints(bar, QEvent::Paint);
    setThemeColours(themeOf(QColor(0x9C27B0)));  // another primary colour, the same button colour
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(bar->palette().color(QPalette::Highlight), QApplication::palette().color(QPalette::Highlight));
    setThemeColours(themeOf(QColor(0x9E9E9E), QColor(0xF5F5F5).darker(105)));
    QCoreApplication::processEvents();
    EXPECT_GE(paints.count, 1);
    EXPECT_EQ(bar->palette().color(QPalette::Button), QColor(0xF5F5F5).darker(105));
}
