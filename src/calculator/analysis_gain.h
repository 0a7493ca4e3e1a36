#pragma once
// Gains of the panel analysis: by how many percent the expected damage of one hit rises when
// one stat is raised by a fixed amount (a what-if key of calcDMG).
#include <span>
#include <string>
#include <string_view>

#include "calculator/damage_engine.h"

namespace korvath {

// with / without × 100 − 100 (NaN or infinite when without is 0).
double gainPercent(double with, double without);

// A gain in percent as the analysis shows it: one decimal, the sign kept where a value just
// below zero rounds to zero ("-0.0"); "-" for a value that is not a finite number (a
// comparison with 0, such as an enemy immune to the element).
std::string analysisNumberText(double x);

// analysisNumberText of the gain: "6.7", "0.0"; "-" when the value without the raise is 0.
std::string gainText(double with, double without);

struct AnalysisGain {
    double with = 0.0;     // expected damage with the raise
    double without = 0.0;  // expected damage without it
    std::string text;      // gainText(with, without)
};

// Expected damage of the hit with and without the raise; bonusCR is a crit rate that applies
// to this hit only (passed to both computations as alonebonusCR).
AnalysisGain analysisGain(const MyHomePageState& s, std::span<const BaseSectionItem> scalings,
                          std::span<const double> extras, Element element, AttackKind kind, WhatIf raise,
                          double bonusCR = 0.0);

// One caption/raise pair of an analysis row: the caption is tx(captionKey) followed by the
// untranslated suffix.
struct AnalysisPair {
    std::string_view captionKey;
    std::string_view suffix;
    WhatIf raise;
};

// The rows: ATK, crit rate, crit damage (two pairs each), damage bonus (one pair) and
// elemental mastery (two pairs, always an Electro hit).
enum class AnalysisRowKind { atk, crit, critD, dmg, em };

struct AnalysisRowSpec {
    AnalysisPair pairs[2];
    int pairCount;
};

const AnalysisRowSpec& analysisRowSpec(AnalysisRowKind kind);

}  // namespace korvath
