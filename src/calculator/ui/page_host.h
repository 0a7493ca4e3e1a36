#pragma once
// What dialogs, panels and handlers need from the calculator page: its one state object,
// the redraw request and the place where a dialog hands back its result.
#include <functional>
#include <optional>
#include <string>

#include "calculator/page_state.h"

class QWidget;

namespace korvath {

class PageHost {
public:
    virtual ~PageHost() = default;

    virtual MyHomePageState& state() = 0;

    // Runs fn at once (it writes page-state fields), then schedules one redraw for the next
    // turn of the event loop; any number of requests before it coalesce into one redraw.
    virtual void requestRedraw(std::function<void()> fn = {}) = 0;

    // A dialog's result: nothing for a dismissal, otherwise the text is stored in
    // `pagelabel` inside a redraw request.
    virtual void setLabel(std::optional<std::string> text) = 0;

    // The widget dialogs are opened over.
    virtual QWidget* dialogParent() = 0;
};

}  // namespace korvath
