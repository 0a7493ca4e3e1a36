#pragma once
// A page host for tests of bound controls: it runs every redraw request at once and counts it,
// then runs the refresh closures the test registered, as the page's redraw does after the writes.
// It offers no dialog parent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/page_state.h"
#include "calculator/ui/page_host.h"

namespace korvath::testing_support {

class CountingPageHost : public PageHost {
public:
    MyHomePageState& state() override { return state_; }
    void requestRedraw(std::function<void()> fn) override {
        ++requests;
        if (fn) fn();
        for (auto& r : refreshers) r();
    }
    void setLabel(std::optional<std::string>) override {}
    QWidget* dialogParent() override { return nullptr; }
    MyHomePageState state_;
    int requests = 0;
    std::vector<std::function<void()>> refreshers;
};

}  // namespace korvath::testing_support
