/*
 * Builds the shared parts of analysis cards: the per-stat step table that every row reads for its
 * name, literals and sizes, and the heading that opens a character's card. targetCard calls
 * targetCardWithoutIcon and adds only the icon. Both look the character up in the character table.
 */
#include "analysis/analysis_card.h"

#include <utility>

#include "calculator/analysis_gain.h"
#include "calculator/translation_key.h"
#include "data/character_table.h"

namespace korvath {

const AnalysisStatSteps& analysisStatSteps(AnalysisStat stat) {
    // Rows follow the order of AnalysisStat, one per member, because the return below indexes the
    // table by the enum's value. A one-step stat keeps an empty literal and size 0 in its second
    // slot, which statRow never reads.
    static const AnalysisStatSteps kSteps[] = {
        {txkey("ATK"), 2, {"+10%", "+5.8%"}, {0.1, 0.058}},
        {txkey("Crit Rate"), 2, {"+10%", "+3.9%"}, {10, 3.9}},
        {txkey("Crit Damage"), 2, {"+10%", "+7.8%"}, {10, 7.8}},
        {txkey("Damage Bonus"), 1, {"+10%", ""}, {0.1, 0}},
        {txkey("RES debuff"), 1, {"+10%", ""}, {10, 0}},
        {txkey("EM"), 2, {"+100", "+23"}, {100, 23}},
        {txkey("HP"), 2, {"+10%", "+5.8%"}, {0.1, 0.058}},
        {txkey("DEF"), 2, {"+10%", "+7.3%"}, {0.1, 0.073}},
        {txkey("Energy Recharge"), 2, {"+10%", "+6.5%"}, {10, 6.5}},
        {txkey("Healing Bonus"), 1, {"+10%", ""}, {10, 0}},
    };
    return kSteps[static_cast<int>(stat)];
}

std::string AnalysisCardRow::resultNumber(int step) const {
    return analysisNumberText(x[static_cast<std::size_t>(step)]);
}

AnalysisCard targetCardWithoutIcon(std::string_view character, CardSize size, std::vector<CardText> target) {
    AnalysisCard card;
    card.size = size;
    // An unknown character leaves character empty, but the heading and subtitle are still built.
    if (const CharacterInfo* c = findCharacter(character)) card.character = c->key;
    card.heading.reserve(target.size() + 1);
    card.heading.push_back({txkey("Analysis Target:")});
    for (CardText& t : target) card.heading.push_back(t);
    card.subtitle = true;
    return card;
}

AnalysisCard targetCard(std::string_view character, CardSize size, std::vector<CardText> target) {
    AnalysisCard card = targetCardWithoutIcon(character, size, std::move(target));
    if (const CharacterInfo* c = findCharacter(character)) card.iconimage = c->iconimage;
    return card;
}

}  // namespace korvath
