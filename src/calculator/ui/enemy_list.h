#pragma once
// The enemy type list of the "EnemyResistance Panel": every enemy of the enemy table in table
// order, shown by its translated name, bound to onEnemytypeSelected (`enemytype`).
#include "calculator/ui/value_list.h"

namespace korvath {

ValueList* makeEnemyList(PageHost& host, QWidget* parent = nullptr);

}  // namespace korvath
