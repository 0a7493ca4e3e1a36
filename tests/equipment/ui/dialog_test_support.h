#pragma once
// What the equipment dialog tests share: a fake page host, a way to let closed dialogs delete
// themselves, and a fixture that runs each test in English.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/localization.h"
#include "calculator/page_state.h"
#include "calculator/ui/page_host.h"

namespace korvath::testing_support {

// A page host whose dialog parent is a 1000 × 800 widget; it runs every redraw request at once
// and counts it, and records every label handed to setLabel.
class FakePageHost : public PageHost {
public:
    FakePageHost() { parent.resize(1000, 800); }
    MyHomePageState& state() override { return s; }
    void requestRedraw(std::function<void()> fn) override {
        if (fn) fn();
        ++redrawRequests;
    }
    void setLabel(std::optional<std::string> text) override { labels.push_back(std::move(text)); }
    QWidget* dialogParent() override { return &parent; }

    MyHomePageState s;
    QWidget parent;
    int redrawRequests = 0;
    std::vector<std::optional<std::string>> labels;
};

// Lets a closed dialog delete itself.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test starts and ends in English; dialogs closed during the test are deleted at its end.
class EnglishDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localizer::instance().initialize("en_US");
        Localizer::instance().setLanguage("en");
    }
    void TearDown() override {
        Localizer::instance().setLanguage("en");
        settle();
    }
};

}  // namespace korvath::testing_support
