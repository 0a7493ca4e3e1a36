// The analysis of builds whose values are at the far ends of what the build import accepts
// (every whole number it does not hold to a table at INT_MAX or INT_MIN, every percent and
// multiplier at ±1e308, every switch on): every row of every card is a number or "-", and no
// int arithmetic overflows on the way (which the sanitizer build reports on its own).
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <string>
#include <type_traits>
#include <variant>

#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "analysis_test_support.h"
#include "calculator/page_state.h"
#include "data/build_record_members.h"
#include "data/character_table.h"
#include "exchange/build_text.h"
#include "exchange/set_build.h"
#include "screen/build_pass.h"

using namespace korvath;
using testing_support::analysisState;
using testing_support::numbers;
using testing_support::Numbers;
using testing_support::rowOf;

namespace {

// A record of `character` with the free whole numbers at `whole`, the percents and multipliers
// at `real` and every switch on, imported into a fresh page state and redrawn once.
MyHomePageState imported(std::string_view character, int whole, double real) {
    MyHomePageState source;
    source.character = std::string(character);
    for (const RecordMember& m : buildrecordmembers) {
        std::visit(
            [&](auto MyHomePageState::*field) {
                using T = std::remove_reference_t<decltype(source.*field)>;
                if constexpr (std::is_same_v<T, bool>) source.*field = true;
                if constexpr (std::is_same_v<T, int>)
                    if (m.check == RecordCheck::None) source.*field = whole;
                if constexpr (std::is_same_v<T, double>) source.*field = real;
            },
            m.field);
    }
    MyHomePageState s;
    const SetBuildResult r = setbuild(s, buildText(source));
    EXPECT_TRUE(r.ok()) << r.error;
    runBuildPass(s, r.theme.value_or(0));
    return s;
}

TEST(AnalysisImportedExtremes, EveryRowIsANumberOrADash) {
    const std::regex shown(R"(-|-?\d+\.\d)");
    struct Extreme {
        int whole;
        double real;
    };
    for (const Extreme e : {Extreme{INT_MAX, 0.0}, Extreme{INT_MIN, 0.0}, Extreme{INT_MAX, 1e308},
                            Extreme{INT_MIN, -1e308}, Extreme{0, 1e308}}) {
        for (const CharacterInfo& c : charactertable) {
            SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(e.whole) + ", " + std::to_string(e.real));
            const MyHomePageState s = imported(c.key, e.whole, e.real);
            for (const AnalysisCard& card : analysisCards(s))
                for (const AnalysisCardRow& row : card.rows)
                    for (const std::string& text : numbers(row))
                        EXPECT_TRUE(std::regex_match(text, shown)) << text;
        }
    }
}

TEST(AnalysisImportedExtremes, TheResDebuffRowOfTheLowestResistance) {
    // A manual RES reduction of INT_MAX with the switch on takes the resistance to the bottom
    // of the int range; ten less is still a resistance, not a wrap into immunity (-100.0).
    MyHomePageState xingqiu = imported("xingqiu", 0, 0.0);
    xingqiu.manualresdebuffOn = true;
    xingqiu.manualresdebuff = INT_MAX;
    xingqiu.xingqiuc2On = true;
    runBuildPass(xingqiu, findCharacter("xingqiu")->color);
    EXPECT_EQ(xingqiu.enemyHydroresv, INT_MIN);
    const AnalysisCard card = analysisCards(xingqiu).at(0);
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::resDebuff)), (Numbers{"0.0"}));

    EXPECT_EQ(numbers(resDebuffRow(INT_MIN)), (Numbers{"0.0"}));
    EXPECT_EQ(numbers(resDebuffRow(INT_MIN + 9)), (Numbers{"0.0"}));
    EXPECT_EQ(numbers(resDebuffRow(INT_MAX)), (Numbers{"-"}));  // immune: nothing to compare with
}

TEST(AnalysisImportedExtremes, HuTaosHpRowsUnderTheParamitaCapOfAHugeBaseAtk) {
    // A base ATK of INT_MAX puts the cap of Paramita's ATK, 4 × base ATK, far above her
    // current Paramita ATK (30000 × 6.26 %): the HP step's Paramita share is added.
    MyHomePageState s = analysisState("hutao");
    s.basicatk = INT_MAX;
    s.allatk = 2000;
    s.allHP = 30000;
    s.lvlhp = 10000;
    s.eskilllv = 10;  // p = 6.26
    s.hutaoparamitaOn = true;
    s.weapon = "deathmatch";
    const AnalysisCard card = analysisCards(s).at(0);
    // 1000 HP bring 62.6 ATK, 580 HP bring 36.3.
    EXPECT_EQ(numbers(rowOf(card, AnalysisStat::hp)), (Numbers{"3.1", "1.8"}));
}

}  // namespace
