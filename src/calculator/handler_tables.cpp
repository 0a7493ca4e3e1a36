/*
 * Gathers each table file's rows into one static array of spans, built on first call;
 * allHandlers() and findHandler() walk the tables in this order.
 */
#include "calculator/handler_tables.h"

#include <array>

#include "calculator/handlers_options.h"

namespace korvath {

std::span<const std::span<const HandlerRow>> handlerTables() {
    // One line per table file.
    static const std::array tables{
        reactionHandlerRows(),
        talentHandlerRows(),
        constellationHandlerRows(),
        weaponHandlerRows(),
        setHandlerRows(),
        buffHandlerRows(),
        cardEnemyHandlerRows(),
        inertHandlerRows(),
    };
    return tables;
}

}  // namespace korvath
