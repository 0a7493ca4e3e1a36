// The "Options Panel" card. Placeholder: the card with its title, waiting for its content.
#include "app/localization.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"

namespace korvath {

QWidget* buildOptionsCard(const PanelContext&) { return new CardBox(tx("Options Panel")); }

}  // namespace korvath
