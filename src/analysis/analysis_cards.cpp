/*
 * Collects the analysis cards for the page's current character. It scans a fixed list of
 * key-to-builder tests and calls each builder whose key matches. The card for a character without
 * an analysis is built separately by noAnalysisCard.
 */
#include "analysis/analysis_cards.h"

#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "data/character_table.h"

namespace korvath {

namespace {

// Each KORVATH_ANALYSIS line of the included list becomes one {key, builder} entry. The header
// expands the same list into the builder declarations, which keeps the two in step.
constexpr AnalysisEntry kEntries[] = {
#define KORVATH_ANALYSIS(key, builder) {key, builder},
#include "analysis/analysis_characters.inc"
#undef KORVATH_ANALYSIS
};

}  // namespace

AnalysisCard noAnalysisCard(const MyHomePageState& s) {
    AnalysisCard card;
    card.size = kCardNoAnalysis;
    if (const CharacterInfo* c = findCharacter(s.character)) {
        card.character = c->key;
        card.iconimage = c->iconimage;
    }
    card.heading = {{txkey("There is no panel analysis for current charater")}};
    card.subtitle = false;
    return card;
}

std::span<const AnalysisEntry> analysisEntries() { return kEntries; }

std::vector<AnalysisCard> analysisCards(const MyHomePageState& s) { return analysisCards(s, kEntries); }

std::vector<AnalysisCard> analysisCards(const MyHomePageState& s, std::span<const AnalysisEntry> entries) {
    std::vector<AnalysisCard> cards;
    // A key listed twice yields two cards, and no match yields an empty vector.
    for (const AnalysisEntry& e : entries)
        if (s.character == e.character) cards.push_back(e.build(s));
    return cards;
}

}  // namespace korvath
