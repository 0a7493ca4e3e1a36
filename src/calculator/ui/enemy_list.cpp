/*
 * Builds the enemy value list, bound to the onEnemytypeSelected handler row, with at most 20 items
 * visible at once.
 */
#include "calculator/ui/enemy_list.h"

#include "calculator/ui/handler_binding.h"

namespace korvath {

ValueList* makeEnemyList(PageHost& host, QWidget* parent) {
    auto* list = new ValueList(host, handlerRow("onEnemytypeSelected"), parent);
    list->setMaxVisibleItems(20);
    return list;
}

}  // namespace korvath
