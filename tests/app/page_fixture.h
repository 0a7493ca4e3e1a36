#pragma once
// The calculator page in a navigation stack, shown offscreen in English with theme 0 on the
// desktop; each test starts from cleared preferences.
#include <tuple>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/localization.h"
#include "app/platform.h"
#include "app/theme.h"
#include "calculator/ui/drawer.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/app_links_ui.h"
#include "calculator/ui/navigation.h"
#include "support/accessible_name.h"
#include "support/page_in_stack.h"

namespace korvath::testing_support {

struct PageFixture : ::testing::Test {
    void SetUp() override {
        Platform::setIOSForTesting(false);
        std::tie(nav, page) = showFreshPage();
    }
    void TearDown() override {
        nav.reset();
        Platform::setIOSForTesting(false);
        Localizer::instance().setLanguage("en");
    }
    // The entry that shows `text`.
    QPushButton* drawerEntry(const QString& text) {
        for (auto* b : page->drawer()->findChildren<QPushButton*>())
            if (accessibleName(b) == text) return b;
        return nullptr;
    }
    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
};

// An iOS-like link source whose links the test delivers.
class FakeLinkSource : public LinkSource {
public:
    bool isIOS() const override { return true; }
    void initialLink(LinkCallback onLink, ErrorCallback) override { onLink(std::nullopt); }
    Subscription subscribe(LinkCallback onLink, ErrorCallback) override {
        deliver = onLink;
        return Subscription{[this] { ++cancelled; deliver = nullptr; }};
    }
    LinkCallback deliver;
    int cancelled = 0;
};

}  // namespace korvath::testing_support
