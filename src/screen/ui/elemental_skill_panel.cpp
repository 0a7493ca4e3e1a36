// The "Elemental Skill Panel" card: the title, then the current character's skill items
// (screen/elemental_skill_blocks.h), rebuilt when the character changes and refreshed at every
// redraw.
#include <QVBoxLayout>

#include "app/localization.h"
#include "screen/elemental_skill_blocks.h"
#include "screen/ui/damage_panel_view.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"

namespace korvath {

QWidget* buildElementalSkillPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Elemental Skill Panel"));
    card->setObjectName("elementalSkillPanel");
    QWidget* blocks = characterItemsBlock(ctx, "skill", elementalSkillPanelItems);
    blocks->setObjectName("elementalSkillBlocks");
    card->column()->addWidget(blocks);
    return card;
}

}  // namespace korvath
