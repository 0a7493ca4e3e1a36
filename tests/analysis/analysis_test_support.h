#pragma once
// What the analysis tests share: a page state with a level-90 character against a level-90
// enemy (defence factor 0.5) and the texts of a card's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_card.h"
#include "calculator/page_state.h"

namespace korvath::testing_support {

inline MyHomePageState analysisState(const char* character) {
    MyHomePageState s;
    s.character = character;
    s.level = 90;
    s.enemylv = 90;
    s.enemydefdebuff = 0;
    return s;
}

// The result numbers of a row, one per step ("6.7", "-0.0", "-").
inline std::vector<std::string> numbers(const AnalysisCardRow& row) {
    std::vector<std::string> out;
    for (int i = 0; i < row.stepCount(); ++i) out.push_back(row.resultNumber(i));
    return out;
}

// The row of `stat` in `card`; fails the test when the card has none.
inline const AnalysisCardRow& rowOf(const AnalysisCard& card, AnalysisStat stat) {
    for (const AnalysisCardRow& r : card.rows)
        if (r.stat == stat) return r;
    ADD_FAILURE() << "no row of stat " << static_cast<int>(stat);
    static const AnalysisCardRow none{};
    return none;
}

inline std::vector<AnalysisStat> statsOf(const AnalysisCard& card) {
    std::vector<AnalysisStat> out;
    for (const AnalysisCardRow& r : card.rows) out.push_back(r.stat);
    return out;
}

using Numbers = std::vector<std::string>;

}  // namespace korvath::testing_support
