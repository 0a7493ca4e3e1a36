#pragma once
// The cards of the panel analysis as texts and numbers, ready to be drawn. A card names one
// target attack of the current character and holds rows; a row raises one stat by one or two
// fixed steps and gives, per step, the percent x by which the target's expected damage rises.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

// One piece of a text line: a translation key, or a sign shown as it is ("/").
struct CardText {
    std::string_view text;
    bool translated = true;
};

// The stat that a row raises. It fixes the row's name, its step literals and its step sizes.
enum class AnalysisStat : std::uint8_t {
    atk,
    critRate,
    critDamage,
    damageBonus,
    resDebuff,
    em,
    hp,
    def,
    energyRecharge,
    healingBonus,
};

// How the row of a stat reads: the translation key of its name and one or two steps, each with
// its untranslated literal ("+10%") and its size s as the formulas use it: a share of the base
// stat for ATK, HP and DEF (0.1, 0.058, 0.073), 0.1 inside the bonus factor for Damage Bonus,
// points for the others (10, 3.9, 7.8, 100, 23, 6.5).
struct AnalysisStatSteps {
    std::string_view name;
    int count;
    std::array<std::string_view, 2> literal;
    std::array<double, 2> size;
};

const AnalysisStatSteps& analysisStatSteps(AnalysisStat stat);

// A step's colour: the first in black, the second in the current theme's dark primary colour.
enum class StepColour : std::uint8_t { black, darkPrimary };
constexpr StepColour stepColour(int step) { return step == 0 ? StepColour::black : StepColour::darkPrimary; }

// One row of a card: per step, the percent x by which the target's expected damage rises
// (x[1] is unused for a one-step row). The text of x is analysisNumberText(x) (analysis_gain.h).
struct AnalysisCardRow {
    AnalysisStat stat = AnalysisStat::atk;
    std::array<double, 2> x{};

    int stepCount() const { return analysisStatSteps(stat).count; }
    std::string_view name() const { return analysisStatSteps(stat).name; }
    std::string_view literal(int step) const { return analysisStatSteps(stat).literal[static_cast<std::size_t>(step)]; }
    std::string resultNumber(int step) const;
};

// Builds a row of `stat` by calling xOfStep(s) once for each of its step sizes, in order.
template <class F>
AnalysisCardRow statRow(AnalysisStat stat, F&& xOfStep) {
    const AnalysisStatSteps& steps = analysisStatSteps(stat);
    AnalysisCardRow row{stat, {}};
    for (int i = 0; i < steps.count; ++i)
        row.x[static_cast<std::size_t>(i)] = xOfStep(steps.size[static_cast<std::size_t>(i)]);
    return row;
}

// The fixed sizes of a card's box.
struct CardSize {
    int width;
    int height;
};
inline constexpr CardSize kCardSquare{500, 500};
inline constexpr CardSize kCardWide{560, 500};
inline constexpr CardSize kCardShort{500, 300};
inline constexpr CardSize kCardNoAnalysis{300, 300};

// One card, top to bottom: the icon tile (when `iconimage` is set), the heading line (font 20),
// the subtitle "DMG EXP plus when getting following bonus" (font 10, when `subtitle`), then the
// rows; spread evenly over a box of `size`. The whole card is pressable.
struct AnalysisCard {
    CardSize size = kCardSquare;
    std::string_view character;   // key of the character whose icon the tile shows
    std::string_view iconimage;   // the icon asset; empty: no icon tile
    std::vector<CardText> heading;
    bool subtitle = true;
    std::vector<AnalysisCardRow> rows;
};

// An analysis card of the current character: the icon tile, the heading "Analysis Target:"
// followed by `target` (joined without spaces) and the subtitle; rows are added by the caller.
AnalysisCard targetCard(std::string_view character, CardSize size, std::vector<CardText> target);

// The same card without the icon tile (a second card of one character).
AnalysisCard targetCardWithoutIcon(std::string_view character, CardSize size, std::vector<CardText> target);

}  // namespace korvath
