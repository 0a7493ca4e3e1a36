// The drawer's "App Icon" and "Setup Widget" entries, reached through a platform that says
// iOS, push their pages; the app link opens the companion page too.
#include <tuple>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "app/localization.h"
#include "app/platform.h"
#include "app/theme.h"
#include "calculator/ui/drawer.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "pages/ui/app_icon_page.h"
#include "pages/ui/app_widget_page.h"
#include "support/page_in_stack.h"

using namespace korvath;

namespace {

// Fixture whose tests start from the page and navigator that showFreshPage returns, with the
// platform set to iOS and the drawer already open, so the entries can be looked up and pressed at
// once.
struct SettingsEntries : ::testing::Test {
    void SetUp() override {
        // The flag is set before the page is built because the drawer's entries follow it. The
        // second test clears it and then redraws to see the other set.
        Platform::setIOSForTesting(true);
        std::tie(nav, page) = testing_support::showFreshPage();
        page->drawer()->open();
    }
    void TearDown() override {
        // Only the navigator is reset here, and page is not freed. The iOS flag is put back so
        // that later tests see the default platform.
        nav.reset();
        Platform::setIOSForTesting(false);
    }
    // Looks for a button by its exact text among all of the drawer's descendants. nullptr means
    // the drawer does not offer that entry, and the tests use that to check that an entry is
    // absent.
    QPushButton* entry(const QString& text) {
        for (auto* b : page->drawer()->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
};

}  // namespace

TEST_F(SettingsEntries, OnIOSTheEntriesOpenTheIconAndCompanionPages) {
    ASSERT_NE(entry("App Icon"), nullptr);
    QTest::mouseClick(entry("App Icon"), Qt::LeftButton);
    // A depth of 2 is the home page plus the one page the entry pushed.
    ASSERT_EQ(nav->depth(), 2);
    EXPECT_NE(qobject_cast<AppIconPage*>(nav->currentWidget()), nullptr);
    nav->pop();

    ASSERT_NE(entry("Setup Widget"), nullptr);
    QTest::mouseClick(entry("Setup Widget"), Qt::LeftButton);
    ASSERT_EQ(nav->depth(), 2);
    auto* companion = qobject_cast<AppWidgetPage*>(nav->currentWidget());
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->titleText(), "Setup Widget");
    // Picks server 3 without saving it, so the next opening can show that the choice was not kept.
    companion->onServerSelected(3);
    nav->pop();
    // Runs pending events so that whatever the pop queued is handled before the entry is pressed
    // again.
    QCoreApplication::processEvents();

    // Every opening starts from a fresh state: the unsaved choice is gone.
    QTest::mouseClick(entry("Setup Widget"), Qt::LeftButton);
    companion = qobject_cast<AppWidgetPage*>(nav->currentWidget());
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->state().serverindex, 0);
}

TEST_F(SettingsEntries, OtherSystemsOfferNeitherEntry) {
    // The page was built for iOS in SetUp. The redraw rebuilds the drawer's entries under the
    // cleared flag.
    Platform::setIOSForTesting(false);
    page->requestRedraw();
    page->flushRedraw();
    EXPECT_EQ(entry("App Icon"), nullptr);
    EXPECT_EQ(entry("Setup Widget"), nullptr);
    // Another entry is still found, so the two above are missing because of the platform and not
    // because the drawer is empty.
    EXPECT_NE(entry("Divuz Aduv"), nullptr);
}
