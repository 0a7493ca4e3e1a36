#pragma once
// The calculator page as the app starts it: preferences cleared, English, theme 0, the page at
// the root of a navigation stack that is shown at the given size and redrawn once.
#include <QSettings>

#include <memory>
#include <utility>

#include "app/localization.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"

namespace korvath::testing_support {

// Clears the preferences and starts in English with theme 0.
inline void startFresh() {
    QSettings().clear();
    Localizer::instance().initialize("en_US");
    Localizer::instance().setLanguage("en");
    ThemeSwitcher::instance().switchTo(0);
}

// The stack and its root page (owned by the stack).
using PageInStack = std::pair<std::unique_ptr<Navigator>, MyHomePage*>;

// A fresh start and a new page at the root of a shown stack; `prepare` runs on the page before
// the stack is shown (e.g. to install the calculator screen).
template <class Prepare>
PageInStack showFreshPage(int width, int height, Prepare prepare) {
    startFresh();
    auto nav = std::make_unique<Navigator>();
    auto* page = new MyHomePage(nav.get());
    nav->setRoot(page);
    prepare(*page);
    nav->resize(width, height);
    nav->show();
    page->flushRedraw();
    return {std::move(nav), page};
}
inline PageInStack showFreshPage(int width = 900, int height = 700) {
    return showFreshPage(width, height, [](MyHomePage&) {});
}

}  // namespace korvath::testing_support
