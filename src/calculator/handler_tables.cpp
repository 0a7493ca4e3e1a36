#include "calculator/handler_tables.h"

#include <array>

namespace korvath {

std::span<const std::span<const HandlerRow>> handlerTables() {
    // One line per table file.
    static const std::array tables{
        reactionHandlerRows(),
        buffHandlerRows(),
        cardEnemyHandlerRows(),
        inertHandlerRows(),
    };
    return tables;
}

}  // namespace korvath
