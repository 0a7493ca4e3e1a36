// The "Elemental Burst Panel" card: the title, then the current character's burst items
// (screen/elemental_burst_blocks.h), rebuilt when the character changes and refreshed at every
// redraw. Itto, Xiao, Cyno and Nahida have no burst panel: the card is hidden while one of them
// is the current character.
#include <QVBoxLayout>

#include "app/localization.h"
#include "screen/elemental_burst_blocks.h"
#include "screen/ui/damage_panel_view.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"

namespace korvath {

QWidget* buildElementalBurstPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Elemental Burst Panel"));
    card->setTitleCentred(true);
    card->setObjectName("elementalBurstPanel");
    QWidget* blocks = characterItemsBlock(ctx, "burst", elementalBurstPanelItems);
    blocks->setObjectName("elementalBurstBlocks");
    card->column()->addWidget(blocks);
    const MyHomePageState& s = ctx.state();
    bindVisible(ctx, card, [&s] { return hasElementalBurstPanel(s.character); });
    return card;
}

}  // namespace korvath
