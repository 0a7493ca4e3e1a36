#pragma once
// The whole calculator page as the app builds it (page shell, calculator screen), in English
// with Ganyu's theme, in a window whose size each test chooses.
#include <tuple>
#include <QApplication>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

#include "app/localization.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "screen/ui/page_frame.h"
#include "support/page_in_stack.h"

namespace korvath::testing_support {

class CalculatorPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::tie(nav, page) = showFreshPage(1600, 1000, [](MyHomePage& p) { installCalculatorScreen(p); });
        settle();
    }
    void TearDown() override {
        nav.reset();
        Localizer::instance().setLanguage("en");
        ThemeSwitcher::instance().switchTo(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Lets resizes, layouts and the pending redraw happen.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            page->flushRedraw();
        }
    }
    void resizeWindow(int width, int height) {
        nav->resize(width, height);
        settle();
    }
    template <class T>
    T* find(const char* objectName = nullptr) const {
        return objectName ? page->body()->findChild<T*>(QString::fromLatin1(objectName)) : page->body()->findChild<T*>();
    }
    MyHomePageState& state() { return page->state(); }

    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
};

}  // namespace korvath::testing_support
