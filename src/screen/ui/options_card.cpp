// The "Options Panel" card: every switch, stack and choice the calculation reads besides the
// character, weapon and artifact cards, in expandable sections:
//   "Character"       the reaction chips, the current character's talents and constellations
//   "Weapon"          the equipped weapon's passives
//   "Artifact"        the effects of the two chosen sets
//   "Usual Buffs"     resonance, party members' buffs, weapon buffs           (closed at first)
//   "Manual Adjusts"  flat stat adjustments                                   (closed at first)
//   "diy"             the custom character's multipliers, for "diy" only
// Each section lays out its items (screen/option_items.h) again only when the set of shown
// items changes; a closed section is not refreshed at all.
#include <QVBoxLayout>

#include "app/localization.h"
#include "screen/ui/option_section.h"
#include "screen/ui/options_builder.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"
#include "widgets/keyed_container.h"

namespace korvath {

namespace {

OptionSection* addSection(CardBox* card, const PanelContext& ctx, const QString& title, const char* memoryKey,
                          bool initiallyOpen, const OptionItems& items) {
    auto* section = new OptionSection(ctx, title, QString::fromLatin1(memoryKey), initiallyOpen, card);
    KeyedContainer* block = optionItemsBlock(section->context(), items);
    block->setObjectName(QString::fromLatin1(memoryKey) + QStringLiteral("Items"));
    section->contentLayout()->addWidget(block);
    card->column()->addWidget(section);
    return section;
}

}  // namespace

QWidget* buildOptionsCard(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Options Panel"));
    card->setObjectName("optionsCard");
    card->column()->setSpacing(0);
    addSection(card, ctx, tx("Character"), "character", true, characterOptionItems());
    addSection(card, ctx, tx("Weapon"), "weapon", true, weaponOptionItems());
    addSection(card, ctx, tx("Artifact"), "artifact", true, setOptionItems());
    addSection(card, ctx, tx("Usual Buffs"), "usualBuffs", false, usualBuffOptionItems());
    addSection(card, ctx, tx("Manual Adjusts"), "manualAdjusts", false, manualOptionItems());
    OptionSection* diy = addSection(card, ctx, tx("diy"), "diy", true, customCharacterOptionItems());
    const MyHomePageState& state = ctx.state();
    diy->setShownWhen([&state] { return state.character == "diy"; });
    return card;
}

}  // namespace korvath
