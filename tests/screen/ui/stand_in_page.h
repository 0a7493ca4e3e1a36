#pragma once
// A page for testing one damage panel on its own: it holds a state, runs no build pass (so the
// totals a test states stay as they are), and a "redraw" runs the closures the panel registered
// for its live widgets, as the real page does after its build pass.
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculator/page_state.h"
#include "calculator/ui/page_host.h"
#include "screen/ui/panel_context.h"

namespace korvath::testing {

class StandInPage : public PageHost {
public:
    MyHomePageState& state() override { return state_; }
    void requestRedraw(std::function<void()> fn) override {
        if (fn) fn();
        redraw();
    }
    void setLabel(std::optional<std::string>) override {}
    QWidget* dialogParent() override { return nullptr; }

    // Runs the closures of live widgets, as the page's redraw does after its build pass.
    void redraw() {
        for (std::size_t i = 0; i < refreshers_.size(); ++i)
            if (refreshers_[i].first) refreshers_[i].second();
    }
    PanelContext context() {
        return PanelContext(*this, [this](QObject* owner, std::function<void()> fn) {
            refreshers_.emplace_back(owner, std::move(fn));
        });
    }

private:
    MyHomePageState state_;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> refreshers_;
};

}  // namespace korvath::testing
