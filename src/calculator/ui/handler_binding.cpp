/*
 * Looks up handler rows by name and runs them on the page state, either directly or inside a
 * redraw request, as the row asks.
 */
#include "calculator/ui/handler_binding.h"

#include <QtGlobal>
#include <string>

namespace korvath {

bool fireHandler(PageHost& host, const HandlerRow& row, const HandlerArg& arg) {
    if (!requestsRedraw(row)) {
        runHandler(row, host.state(), arg);
        return false;
    }
    host.requestRedraw([&host, &row, arg] { runHandler(row, host.state(), arg); });
    return true;
}

const HandlerRow& handlerRow(std::string_view name) {
    const HandlerRow* row = findHandler(name);
    // qFatal aborts, so the dereference below never sees a missing row.
    if (row == nullptr) qFatal("no handler row named %s", std::string(name).c_str());
    return *row;
}

}  // namespace korvath
