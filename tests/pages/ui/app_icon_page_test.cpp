// The launcher icon page driven offscreen: four square tiles in two columns, and taps that
// reach the launcher only on iOS.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/localization.h"
#include "app/platform.h"
#include "calculator/ui/navigation.h"
#include "pages/ui/app_icon_page.h"
#include "pages/ui/icon_selector.h"
#include "support/fake_native_services.h"
#include "support/mouse_drag.h"

using namespace korvath;
using korvath::testing::FakeNativeServices;

namespace {

// Each test gets a new Navigator with a blank root and the icon page pushed on it. It is sized 500
// by 900 and shown, so the tiles have real geometry before any test reads it.
struct IconPage : ::testing::Test {
    void SetUp() override {
        Localizer::instance().initialize("en_US");
        Localizer::instance().setLanguage("en");
        // The iOS flag is process-wide. It is set to desktop here and again in TearDown, so a test
        // that switches it on cannot make taps in the next test reach the launcher.
        Platform::setIOSForTesting(false);
        nav = std::make_unique<Navigator>();
        nav->setRoot(new QWidget());
        page = new AppIconPage(nav.get(), fakes.services());
        nav->push(page);
        nav->resize(500, 900);
        nav->show();
        // One pass of the event loop lets the shown widgets lay out before the tests read tile
        // geometry.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        nav.reset();
        Platform::setIOSForTesting(false);
    }
    // The index picks from tiles() in display order, and QTest presses and releases at the tile's
    // centre.
    void tap(int tile) { QTest::mouseClick(page->tiles().at(tile), Qt::LeftButton); }

    FakeNativeServices fakes;
    std::unique_ptr<Navigator> nav;
    AppIconPage* page = nullptr;
};

}  // namespace

TEST_F(IconPage, ShowsTheFourIconsAsSquareTilesInTwoColumns) {
    EXPECT_EQ(page->titleText(), "Change App Icon");
    const auto& tiles = page->tiles();
    ASSERT_EQ(tiles.size(), 4);
    QStringList names, images;
    for (auto* t : tiles) {
        names << t->iconname();
        images << t->image();
    }
    EXPECT_EQ(names, (QStringList{"icon1", "icon2", "icon3", "icon4"}));
    EXPECT_EQ(images.at(2), "images/appicon/icon3.png");

    // At widths narrower and wider than the setup width, the layout must keep a 16-pixel left
    // margin, 16-pixel gaps between columns and rows, and 16 pixels from the right column to its
    // parent's edge.
    for (int width : {500, 320, 900}) {
        SCOPED_TRACE(width);
        nav->resize(width, 900);
        QCoreApplication::processEvents();
        const QRect a = tiles[0]->geometry(), b = tiles[1]->geometry(), c = tiles[2]->geometry(), d = tiles[3]->geometry();
        for (const QRect& r : {a, b, c, d}) EXPECT_NEAR(r.width(), r.height(), 1);
        EXPECT_EQ(a.top(), b.top());
        EXPECT_EQ(c.top(), d.top());
        EXPECT_EQ(a.left(), c.left());
        EXPECT_EQ(a.left(), 16);
        // QRect::right() is left() + width() - 1, so the gap is b.left() - a.right() - 1.
        EXPECT_NEAR(b.left() - a.right() - 1, 16, 1);
        EXPECT_NEAR(c.top() - a.bottom() - 1, 16, 1);
        EXPECT_NEAR(tiles[0]->parentWidget()->width() - b.right() - 1, 16, 1);
    }

    testing_support::expectEveryScrollAreaDrags(page);
}

TEST_F(IconPage, TapsAskTheLauncherOnlyOnIOS) {
    // The flag is still off, so taps on tiles 0 and 3 must leave the fake channel's call log
    // empty.
    tap(0);
    tap(3);
    EXPECT_TRUE(fakes.iconChannel->calls.empty());

    Platform::setIOSForTesting(true);
    tap(2);
    tap(0);
    tap(0);  // the icon in use is asked for again
    // Each iOS tap adds the tapped tile's icon name in order, so tiles 2, 0, 0 log icon3, icon1,
    // icon1, with nothing dropped as a repeat.
    EXPECT_EQ(fakes.iconChannel->calls, (std::vector<QString>{"icon3", "icon1", "icon1"}));
    EXPECT_EQ(nav->currentWidget(), page);  // the page stays as it was
}
