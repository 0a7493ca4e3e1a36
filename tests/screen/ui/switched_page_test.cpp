// A character switch leaves the page as a page started on the new character would be. The
// switch hands the new theme's colours widget by widget (the application's palette stays the
// start-up one), so a widget kind, a colour group or a reused widget that the switch misses
// keeps the old character's look. Each case switches a page started on one character to
// another, then compares it at rest with a page started afresh on the second character at the
// same size: the pixels the window shows, and the theme's colours (every role, every colour
// group) of every widget that draws with them; again once every tile and section is open (tiles
// closed during the switch open now), and on a side page opened after the switch. Both pages hold
// the same focused card, the same selected damage bar texts and, in one case, a dialog that
// makes them inactive.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/theme.h"
#include "calculator/ui/damage_bars.h"
#include "calculator/ui/navigation.h"
#include "data/character_table.h"
#include "pages/ui/websitepage.h"
#include "screen/ui/page_frame.h"
#include "support/page_in_stack.h"
#include "support/stepped_animation_clock.h"
#include "widgets/animated_bar.h"
#include "widgets/card_button.h"
#include "widgets/expandable_section.h"
#include "widgets/expansion_tile.h"
#include "widgets/selectable_text.h"
#include "widgets/theme_colours.h"

using namespace korvath;
using testing_support::PageInStack;

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

int themeOf(const char* character) { return findCharacter(character)->color; }

// The theme roles a widget draws with, by its kind (0: none).
unsigned rolesDrawnBy(const QWidget* w) {
    // Qt's scroll bars draw with the button colour only.
    if (qobject_cast<const QScrollBar*>(w)) return themeRole(QPalette::Button);
    const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
                         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
                         qobject_cast<const QMenu*>(w) || qobject_cast<const QTabBar*>(w) ||
                         qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTextEdit*>(w) ||
                         qobject_cast<const QPlainTextEdit*>(w);
    // A card shows the theme's colour only in its focus ring.
    if (followsThemeWhenShown(w) && !followsTheme(w)) return 0;
    return control || followsTheme(w) ? kAllThemeRoles : 0;
}

// What a window shows at one moment: its pixels, and one line per shown widget that draws with
// the theme's colours (its kind, name and those colours in every group), sorted. (Hidden widgets
// are left out: a switched page may keep the blocks of the first character hidden.)
struct Look {
    QImage pixels;
    std::vector<std::string> colours;
};

Look lookOf(QWidget* window) {
    Look look;
    look.pixels = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const unsigned roles = w->isVisible() ? rolesDrawnBy(w) : 0;
        if (!roles) continue;
        std::string line = std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
        for (std::size_t i = 0; i < std::size(kThemeRoles); ++i) {
            if (!(roles & (1u << i))) continue;
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                line += ' ' + w->palette().color(g, kThemeRoles[i]).name(QColor::HexArgb).toStdString();
        }
        look.colours.push_back(std::move(line));
    }
    std::sort(look.colours.begin(), look.colours.end());
    return look;
}

// Compares a switched page's look with a fresh page's; names the widget of `fresh` under the
// first pixel that differs.
void expectSameLook(const Look& switched, const Look& fresh, QWidget* freshWindow) {
    ASSERT_EQ(switched.pixels.size(), fresh.pixels.size());
    long differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < fresh.pixels.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(switched.pixels.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(fresh.pixels.constScanLine(y));
        for (int x = 0; x < fresh.pixels.width(); ++x) {
            if (a[x] == b[x]) continue;
            if (differing++ == 0) first = QPoint(x, y);
        }
    }
    std::string where;
    if (const QWidget* w = freshWindow->childAt(first))
        where = std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
    EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y() << ") in " << where;

    std::vector<std::string> onlySwitched, onlyFresh;
    std::set_difference(switched.colours.begin(), switched.colours.end(), fresh.colours.begin(), fresh.colours.end(),
                        std::back_inserter(onlySwitched));
    std::set_difference(fresh.colours.begin(), fresh.colours.end(), switched.colours.begin(), switched.colours.end(),
                        std::back_inserter(onlyFresh));
    onlySwitched.resize(std::min<std::size_t>(onlySwitched.size(), 3));
    onlyFresh.resize(std::min<std::size_t>(onlyFresh.size(), 3));
    EXPECT_EQ(onlySwitched, onlyFresh) << "theme colours of the switched page (left) and the fresh one (right)";
}

class SwitchedPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.install();
        application = QApplication::palette();
        // Qt can draw a large text's outline a shade differently (sub-pixel edges of the splash
        // initials) once other sizes of the same bold face have been drawn in the process. Every
        // case opens the links page, whose buttons use such a size, between its two pages: that
        // page is drawn once first, so that the two pages of every case meet the same fonts.
        WebsitePage sidePage(nullptr);
        sidePage.resize(kWidth, kHeight);
        sidePage.grab();
    }
    void TearDown() override {
        // Back to the theme and the application's palette of the other tests.
        ThemeSwitcher::instance().switchTo(0);
        QApplication::setPalette(application);
        clock.uninstall();
    }

    // The calculator page as the app starts it on theme n: the application's palette and the
    // style's design are those of theme n.
    PageInStack pageStartedOn(int theme) {
        auto page = testing_support::showFreshPage(kWidth, kHeight, [theme](MyHomePage& p) {
            ThemeSwitcher::instance().switchTo(theme);
            ThemeSwitcher::instance().apply();
            installCalculatorScreen(p);
            // A push button whose own code set every theme role: no switch changes its colours,
            // yet it is drawn in the design of the theme in force (rounder for the custom character).
            auto* own = new QPushButton(QStringLiteral("own colours"), &p);
            QPalette colours = own->palette();
            for (QPalette::ColorRole role : kThemeRoles) colours.setColor(role, QColor(0x795548));
            colours.setColor(QPalette::HighlightedText, Qt::white);
            own->setPalette(colours);
            own->setGeometry(900, kHeight - 60, 160, 32);
        });
        toRest(*page.second);
        return page;
    }

    // Lets the redraw, the layouts and every bar animation end.
    void toRest(MyHomePage& page) {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            page.flushRedraw();
        }
        clock.run(kBarAnimationMs);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            page.flushRedraw();
        }
    }

    testing_support::SteppedAnimationClock clock;
    QPalette application;
};

// The open state of every tile and section of a page, in the order the page holds them.
std::vector<bool> openStates(MyHomePage& page) {
    std::vector<bool> open;
    for (auto* s : page.body()->findChildren<ExpandableSection*>()) open.push_back(s->isExpanded());
    for (auto* t : page.body()->findChildren<ExpansionTile*>()) open.push_back(t->isExpanded());
    return open;
}

void setOpenStates(MyHomePage& page, const std::vector<bool>& open) {
    const auto sections = page.body()->findChildren<ExpandableSection*>();
    const auto tiles = page.body()->findChildren<ExpansionTile*>();
    ASSERT_EQ(open.size(), static_cast<std::size_t>(sections.size() + tiles.size()));
    std::size_t k = 0;
    for (auto* s : sections) s->setExpanded(open[k++]);
    for (auto* t : tiles) t->setExpanded(open[k++]);
}

void openAll(MyHomePage& page) {
    setOpenStates(page, std::vector<bool>(openStates(page).size(), true));
}

// The first widget of type T shown on the page, reading from the top left.
template <class T>
T* firstShown(MyHomePage& page) {
    T* best = nullptr;
    QPoint bestAt;
    for (T* w : page.body()->findChildren<T*>()) {
        if (!w->isVisible()) continue;
        const QPoint at = w->mapTo(page.window(), QPoint(0, 0));
        if (!best || std::pair(at.y(), at.x()) < std::pair(bestAt.y(), bestAt.x())) {
            best = w;
            bestAt = at;
        }
    }
    return best;
}

// A damage bar's label and one of its values selected (drawn in the theme's colour).
void selectBarTexts(MyHomePage& page) {
    DamageBar* bar = firstShown<DamageBar>(page);
    ASSERT_NE(bar, nullptr);
    bar->labelText()->selectAll();
    bar->valueText(1)->selectAll();
}

// A card with the keyboard focus (its ring is in the theme's colour) and, when `dialog`, a
// dialog over the page (whose controls then draw with the inactive colours).
void focusAndDialog(QWidget* window, MyHomePage& page, bool dialog) {
    CardButton* card = firstShown<CardButton>(page);
    ASSERT_NE(card, nullptr);
    card->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(card->hasFocus());
    if (!dialog) return;
    (new QDialog(window))->show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->isActiveWindow());
}

struct Case {
    const char* from;
    const char* to;
    bool someTilesOpen;  // on the first character, before the switch
    bool dialogOpen;     // during the switch and after it
};

TEST_F(SwitchedPageTest, ASwitchedPageLooksLikeAPageStartedOnTheNewCharacter) {
    const Case cases[] = {
        {"ganyu", "hutao", false, false},
        {"ganyu", "diy", true, false},
        {"diy", "nilou", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // The switched page.
        Look switchedAtRest, switchedAllOpen, switchedSidePage;
        std::vector<bool> open;
        {
            auto [nav, page] = pageStartedOn(themeOf(c.from));
            if (c.someTilesOpen) {
                std::vector<bool> some = openStates(*page);
                for (std::size_t k = 0; k < some.size(); ++k) some[k] = k % 2 == 0;
                setOpenStates(*page, some);
            }
            // A redraw while tiles are closed: the bars in them are left to catch up when shown
            // (a bar that the switch reuses must forget that).
            page->requestRedraw();
            toRest(*page);
            ASSERT_NO_FATAL_FAILURE(focusAndDialog(nav.get(), *page, c.dialogOpen));
            page->selectCharacter(QString::fromLatin1(c.to));
            toRest(*page);
            ASSERT_NO_FATAL_FAILURE(selectBarTexts(*page));
            QCoreApplication::processEvents();
            open = openStates(*page);
            switchedAtRest = lookOf(nav.get());
            openAll(*page);
            toRest(*page);
            switchedAllOpen = lookOf(nav.get());
            nav->push(new WebsitePage(nav.get()));
            toRest(*page);
            switchedSidePage = lookOf(nav.get());
        }
        // A page started on the second character, in the same state.
        auto [nav, page] = pageStartedOn(themeOf(c.to));
        ASSERT_NO_FATAL_FAILURE(setOpenStates(*page, open));
        toRest(*page);
        ASSERT_NO_FATAL_FAILURE(focusAndDialog(nav.get(), *page, c.dialogOpen));
        ASSERT_NO_FATAL_FAILURE(selectBarTexts(*page));
        toRest(*page);
        {
            SCOPED_TRACE("at rest");
            expectSameLook(switchedAtRest, lookOf(nav.get()), nav.get());
        }
        openAll(*page);
        toRest(*page);
        {
            SCOPED_TRACE("every tile and section open");
            expectSameLook(switchedAllOpen, lookOf(nav.get()), nav.get());
        }
        nav->push(new WebsitePage(nav.get()));
        toRest(*page);
        {
            SCOPED_TRACE("a side page");
            expectSameLook(switchedSidePage, lookOf(nav.get()), nav.get());
        }
    }
}

}  // namespace
