#pragma once
// Runs handler rows (calculator/handlers.h) against the page: every kind but the inert one
// inside exactly one PageHost::requestRedraw call; the inert kind without any.
#include <string_view>

#include "calculator/handlers.h"
#include "calculator/ui/page_host.h"

namespace korvath {

// Runs `row` with `arg` on host.state(). Returns whether a redraw was requested.
bool fireHandler(PageHost& host, const HandlerRow& row, const HandlerArg& arg);

// The row called `name`; aborts with a message naming it when there is none (a control bound to
// a misspelt name is a programming error that must show at once).
const HandlerRow& handlerRow(std::string_view name);

}  // namespace korvath
