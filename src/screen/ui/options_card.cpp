// The "Options Panel" card: every switch, stack and choice the calculation reads besides the
// character, weapon and artifact cards, in expandable sections:
//   "Character"       the reaction chips, the current character's talents and constellations
//   "Weapon"          the equipped weapon's passives
//   "Artifact"        the effects of the two chosen sets
//   "Usual Buffs"     resonance, party members' buffs, weapon buffs           (closed at first)
//   "Manual Adjusts"  flat stat adjustments                                   (closed at first)
//   "diy"             the custom character's multipliers, for "diy" only
// Each section is built when it is first open and shown, and lays out its items
// (screen/option_items.h) again only when the set of shown items changes; a closed section is not
// refreshed at all.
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
    card->column()->addWidget(section);
    const QString name = QString::fromLatin1(memoryKey) + QStringLiteral("Items");
    section->setContent([&items, name](const PanelContext& inner, QVBoxLayout* column) {
        KeyedContainer* block = optionItemsBlock(inner, items);
        block->setObjectName(name);
        column->addWidget(block);
    });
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
    OptionSection* diy = new OptionSection(ctx, tx("diy"), "diy", true, card);
    const MyHomePageState& state = ctx.state();
    diy->setShownWhen([&state] { return state.character == "diy"; });
    card->column()->addWidget(diy);
    diy->setContent([](const PanelContext& inner, QVBoxLayout* column) {
        KeyedContainer* block = optionItemsBlock(inner, customCharacterOptionItems());
        block->setObjectName("diyItems");
        column->addWidget(block);
    });
    return card;
}

}  // namespace korvath
