// The "EnemyResistance Panel" card. Placeholder: the card with its title, waiting for its content.
#include "app/localization.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"

namespace korvath {

QWidget* buildEnemyResistancePanel(const PanelContext&) { return new CardBox(tx("EnemyResistance Panel")); }

}  // namespace korvath
