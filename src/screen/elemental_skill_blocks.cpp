/*
 * Assembles the skill panel by placing the character's block between the two spacers or after the
 * second one, depending on which group lists the character. The block is found by name in the
 * stored table first and then in the computed one, and the items of the first match are moved in.
 */
#include "screen/elemental_skill_blocks.h"

#include <algorithm>
#include <array>

namespace korvath {

using S = MyHomePageState;

namespace {

// The characters whose block comes before the second spacer, and those whose block follows it.
constexpr std::array<std::string_view, 14> kFirstGroup{"ganyu", "ayaka", "yoimiya", "raiden", "hutao",
                                                       "eula",  "itto",  "xiao",    "zhongli", "yae",
                                                       "ayato", "xiangling", "xingqiu", "yelan"};
constexpr std::array<std::string_view, 10> kSecondGroup{"tartaglia", "kokomi", "tighnari", "nilou",    "cyno",
                                                        "nahida",    "keqing", "fischl",   "wanderer", "diy"};

// A linear search, which is enough for lists of fourteen and ten names.
bool inGroup(std::span<const std::string_view> group, std::string_view character) {
    return std::find(group.begin(), group.end(), character) != group.end();
}

// Returns at the first match, so a name found in both tables adds its items only once. A name with
// no block adds nothing.
void appendBlock(std::vector<PanelItem>& items, std::string_view character) {
    for (auto blocks : {storedSkillBlocks(), computedSkillBlocks()})
        for (const CharacterBlock& b : blocks)
            if (b.character == character) {
                for (PanelItem& i : b.make()) items.push_back(std::move(i));
                return;
            }
}

// "Trail of the Qilin HP" · ":(" · HP · ")" over a grey bar HP / 500 wide (not scaled).
std::vector<PanelItem> ganyuHpRows() {
    // The bar is HP / 500 wide; for example, 10000 HP gives a width of 20.
    return {textRow([](const S& s) {
                BarLabel l;
                l.key(txkey("Trail of the Qilin HP")).text(":(").shortest(s.trailoftheqilinhp).text(")");
                return l;
            }),
            plainBar([](const S& s) { return s.trailoftheqilinhp / 500.0; }, kGrey900)};
}

}  // namespace

// A character listed in neither group gets only the two spacers, plus the HP rows in Ganyu's case.
std::vector<PanelItem> elementalSkillPanelItems(std::string_view character) {
    std::vector<PanelItem> items;
    if (character == "ganyu") items = ganyuHpRows();
    items.push_back(spacer());
    if (inGroup(kFirstGroup, character)) appendBlock(items, character);
    items.push_back(spacer());
    if (inGroup(kSecondGroup, character)) appendBlock(items, character);
    return items;
}

}  // namespace korvath
