// The "Elemental Burst Panel" card. Placeholder: the card with its title, waiting for its content.
#include "app/localization.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"

namespace korvath {

QWidget* buildElementalBurstPanel(const PanelContext&) { return new CardBox(tx("Elemental Burst Panel")); }

}  // namespace korvath
