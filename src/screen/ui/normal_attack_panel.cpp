// The "Normal ATK DMG Panel" card: under its title the current character's blocks, in the
// panel's fixed order, then the extra strikes of the equipped weapon.
//
// The character blocks form one keyed block (rebuilt when the character changes); inside it
// every bar refreshes itself at each redraw, and rows that a switch shows are hidden or shown.
// The weapon strikes form a second keyed block, rebuilt when the weapon changes.
#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "screen/ui/damage_blocks.h"
#include "screen/ui/normal_attack_blocks.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"
#include "widgets/keyed_container.h"

namespace korvath {

namespace {

using S = MyHomePageState;

// Builder for the entry with an empty character, which matches every character, so every character
// gets a gap at that point: between the first five places in the table and the rest.
void everyCharacterGap(const PanelContext&, QBoxLayout* column) { column->addWidget(gap()); }

// One slot of the panel's order; its builder runs only when character is empty or equals the
// state's character string exactly.
struct BlockPlace {
    std::string_view character;  // empty: every character
    NormalBlockBuilder build;
};

// The panel's order: some characters have two blocks at different places.
constexpr BlockPlace kBlocks[] = {
    {"ganyu", ganyuChargedBlock},
    {"yoimiya", yoimiyaTileBlock},
    {"ayaka", ayakaComboBlock},
    {"raiden", raidenBlock},
    {"yoimiya", yoimiyaKindlingBlock},
    {"", everyCharacterGap},
    {"ayaka", ayakaSenhoBlock},
    {"hutao", hutaoBlock},
    {"itto", ittoBlock},
    {"eula", eulaBlock},
    {"xiao", xiaoBlock},
    {"zhongli", zhongliBlock},
    {"ganyu", ganyuFrostflakeBlock},
    {"yae", yaeBlock},
    {"ayato", ayatoBlock},
    {"xiangling", xianglingBlock},
    {"xingqiu", xingqiuBlock},
    {"yelan", yelanBlock},
    {"tartaglia", tartagliaBlock},
    {"kokomi", kokomiBlock},
    {"tighnari", tighnariBlock},
    {"nilou", nilouBlock},
    {"cyno", cynoBlock},
    {"nahida", nahidaBlock},
    {"keqing", keqingBlock},
    {"fischl", fischlBlock},
    {"wanderer", wandererBlock},
    {"diy", customCharacterBlock},
};

// A weapon strike bar: key (and a second key) · ":(" · perRef × r + plus · "%)", or a fixed
// text in place of the percentage; grey, black label.
struct Strike {
    const char* key;
    const char* secondKey;  // or nullptr
    // The percentage is perRef × refinement + plus, e.g. perRef 5 and plus 15 at refinement 1 give
    // 20 and the label reads ":(20%)"; at refinement 5 they give 40.
    int perRef, plus;       // the percentage; perRef 0 and plus 0: `fixed` instead
    // When non-null this text is used whatever perRef and plus hold, because strikeBar tests it
    // first.
    const char* fixed;
    ResultFields fields;
};

// The strike is copied into the bar function, which runs on every refresh, so the refinement is
// read from the state each time; the product is taken in long long before plus is added.
DamageBar* strikeBar(const PanelContext& ctx, const Strike& strike) {
    return storedTriple(ctx, [strike](const S& s) {
        StoredBar b;
        b.label.key(strike.key);
        if (strike.secondKey) b.label.key(strike.secondKey);
        if (strike.fixed)
            b.label.text(strike.fixed);
        else
            b.label.text(":(").whole(static_cast<long long>(strike.perRef) * s.weaponref + strike.plus).text("%)");
        b.values = storedValues(s, strike.fields);
        return b;
    });
}

// Builds ResultFields from three members named by the stem with the suffixes c, nc and exp, e.g.
// dragonspine gives dragonspinec, dragonspinenc and dragonspineexp.
#define KORVATH_STRIKE_FIELDS(stem)                                                                      \
    ResultFields { &S::stem##c, &S::stem##nc, &S::stem##exp }

}  // namespace

// Reads the character at call time, so e.g. character "hutao" and n 1 give "normalAttack/hutao/1";
// each tile of one character needs a distinct n to keep its own memory.
QString normalTileKey(const PanelContext& ctx, int n) {
    return QStringLiteral("normalAttack/%1/%2").arg(QString::fromStdString(ctx.state().character)).arg(n);
}

// The checks are independent, and the three passive flags do not test the weapon name, so several
// strikes can appear together, always in this order.
void weaponStrikeBars(const PanelContext& ctx, QBoxLayout* column) {
    const S& s = ctx.state();
    // The Echoing Ballad bar shows the fixed ":(125%)", so its perRef and plus are 0.
    if (s.skywardharppassive1)
        column->addWidget(strikeBar(ctx, {txkey("Echoing Ballad Physical AoE"), nullptr, 0, 0, ":(125%)",
                                          KORVATH_HIT_RESULTS(echoingballad)}));
    if (s.skywardbladepassive2)
        column->addWidget(strikeBar(ctx, {txkey("Sky-Piercing Fang additional ATK"), nullptr, 5, 15, nullptr,
                                          KORVATH_HIT_RESULTS(skypiercingfang)}));
    if (s.skywardspinepassive2)
        column->addWidget(strikeBar(ctx, {txkey("Black Wing Vacuum Blade AoE"), nullptr, 15, 25, nullptr,
                                          KORVATH_HIT_RESULTS(blackwing)}));
    if (s.weapon == "skywardpride")
        column->addWidget(
            strikeBar(ctx, {txkey("Vacuum Blade"), nullptr, 20, 60, nullptr, KORVATH_HIT_RESULTS(vacuumblade)}));
    if (s.weapon == "skywardatlas")
        column->addWidget(strikeBar(
            ctx, {txkey("Skyward Atlas"), txkey("Physical DMG"), 40, 120, nullptr, KORVATH_HIT_RESULTS(atlas)}));
    // Snowtomb adds two bars separated by a gap of 5, while Dragon Spine below uses the default
    // gap.
    if (s.weapon == "snowtomb") {
        column->addWidget(
            strikeBar(ctx, {txkey("Everfrost Icicle"), nullptr, 15, 65, nullptr, KORVATH_HIT_RESULTS(everfrost)}));
        column->addWidget(gap(5));
        column->addWidget(strikeBar(ctx, {txkey("Everfrost Icicle(Affected by Cryo)"), nullptr, 40, 160, nullptr,
                                          KORVATH_HIT_RESULTS(everfrostice)}));
    }
    if (s.weapon == "sealord")
        column->addWidget(
            strikeBar(ctx, {txkey("a huge onrush of tuna"), nullptr, 25, 75, nullptr, KORVATH_HIT_RESULTS(tuna)}));
    if (s.weapon == "theviridescenthunt")
        column->addWidget(strikeBar(
            ctx, {txkey("The Viridescent Hunt"), txkey("DMG"), 10, 30, nullptr, KORVATH_HIT_RESULTS(cyclone)}));
    if (s.weapon == "dragonspine") {
        column->addWidget(
            strikeBar(ctx, {txkey("Dragon Spine"), nullptr, 15, 65, nullptr, KORVATH_STRIKE_FIELDS(dragonspine)}));
        column->addWidget(gap());
        column->addWidget(strikeBar(
            ctx, {txkey("Dragon Spine"), txkey("Cryo"), 40, 160, nullptr, KORVATH_STRIKE_FIELDS(dragonspineice)}));
    }
    if (s.weapon == "crescentpike")
        column->addWidget(
            strikeBar(ctx, {txkey("Crescent Pike"), nullptr, 5, 15, nullptr, KORVATH_STRIKE_FIELDS(crescentpike)}));
}

QWidget* buildNormalAttackPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Normal ATK DMG Panel"));
    card->setTitleCentred(true);
    card->setObjectName("normalAttackPanel");
    // Spacing stays 0 at every level because the blocks place their gaps as explicit widgets.
    card->column()->setSpacing(0);
    const S& s = ctx.state();

    // Keyed by the character name alone: the builder reruns and fills a fresh column only when
    // that key changes, while each bar inside refreshes itself on redraws.
    auto* blocks = keyedBlock(
        ctx, [&s] { return QString::fromStdString(s.character); },
        [&s](const PanelContext& inner, KeyedContainer& block) {
            block.column()->setSpacing(0);
            // The whole table is walked on each build, so a character listed twice (Ganyu,
            // Yoimiya, Ayaka) gets both blocks, each at its own place.
            for (const BlockPlace& place : kBlocks)
                if (place.character.empty() || place.character == s.character) place.build(inner, block.column());
        });
    blocks->setObjectName("normalAttackBlocks");
    card->column()->addWidget(blocks);

    auto* strikes = keyedBlock(
        ctx,
        [&s] {
            // The key joins the weapon name with the three passive flags as digits, e.g. weapon
            // "sealord" with only the blade passive on gives "sealord|010"; the refinement is left
            // out because the bar labels read it on refresh.
            return QStringLiteral("%1|%2%3%4")
                .arg(QString::fromStdString(s.weapon))
                .arg(int(s.skywardharppassive1))
                .arg(int(s.skywardbladepassive2))
                .arg(int(s.skywardspinepassive2));
        },
        [](const PanelContext& inner, KeyedContainer& block) {
            block.column()->setSpacing(0);
            weaponStrikeBars(inner, block.column());
        });
    strikes->setObjectName("weaponStrikes");
    card->column()->addWidget(strikes);
    return card;
}

}  // namespace korvath
