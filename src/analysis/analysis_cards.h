#pragma once
// The cards of the "Panel Analysis" dialog for the current character: the dispatch by
// character key and the card of a character without an analysis.
#include <span>
#include <string_view>
#include <vector>

#include "analysis/analysis_card.h"

namespace korvath {

struct MyHomePageState;

// The card of a character without an analysis: the icon tile and the line "There is no panel
// analysis for current charater" in a 300 × 300 box.
AnalysisCard noAnalysisCard(const MyHomePageState& s);

// The builders of the character analyses, one per test of the dispatch.
#define KORVATH_ANALYSIS(key, builder) AnalysisCard builder(const MyHomePageState& s);
#include "analysis/analysis_characters.inc"
#undef KORVATH_ANALYSIS

using AnalysisBuilder = AnalysisCard (*)(const MyHomePageState&);

// One test of the dispatch.
struct AnalysisEntry {
    std::string_view character;
    AnalysisBuilder build;
};

// The tests in the dialog's order.
std::span<const AnalysisEntry> analysisEntries();

// Runs every test against `character` and collects the cards of those that match, in order:
// one card for most characters, none for a text that is no character key. Reads the page
// state as the last redraw left it and writes nothing.
std::vector<AnalysisCard> analysisCards(const MyHomePageState& s);
// The same over a list of tests of one's own.
std::vector<AnalysisCard> analysisCards(const MyHomePageState& s, std::span<const AnalysisEntry> entries);

}  // namespace korvath
