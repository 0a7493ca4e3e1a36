// The dispatch by character: which cards the dialog gets, their boxes, headings and rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_cards.h"
#include "analysis_test_support.h"
#include "data/character_table.h"

using namespace korvath;
using testing_support::analysisState;
using testing_support::statsOf;

namespace {

std::vector<std::string> headingOf(const AnalysisCard& card) {
    std::vector<std::string> out;
    for (const CardText& t : card.heading) out.push_back(std::string(t.text) + (t.translated ? "" : " (as is)"));
    return out;
}

using S = AnalysisStat;

TEST(AnalysisCards, EachAnalysedCharacterGetsOneCardWithItsTargetBoxAndRows) {
    struct Case {
        const char* character;
        CardSize size;
        std::vector<std::string> heading;
        std::vector<AnalysisStat> rows;
    };
    const std::vector<Case> cases = {
        {"ganyu", kCardSquare, {"Analysis Target:", "Frostflake Arrow All"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em}},
        {"yoimiya", kCardSquare, {"Analysis Target:", "Teika Fire Dance", "/ (as is)", "per loop"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff}},
        {"ayaka", kCardSquare, {"Analysis Target:", "Soumetsu(Cutting)"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em}},
        {"raiden", kCardWide, {"Analysis Target:", "Musounohitotachi"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::energyRecharge}},
        {"hutao", kCardSquare, {"Analysis Target:", "Charged Attack Damage"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em, S::hp}},
        {"eula", kCardSquare, {"Analysis Target:", "Lightfall Sword"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff}},
        {"itto", kCardSquare, {"Analysis Target:", "Arataki Kesagiri Combo Slash"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::def}},
        {"xiao", kCardSquare, {"Analysis Target:", "High Plunge Damage"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff}},
        {"yae", kCardWide, {"Analysis Target:", "Yakan Evocation: Sesshou Sakura DMG"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em}},
        {"nahida", kCardWide, {"Analysis Target:", "Tri-Karma Purification DMG"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        MyHomePageState s = analysisState(c.character);
        s.allEM = 300;          // neither an EM row nor its absence depends on the state
        s.witch4pc = true;
        const std::vector<AnalysisCard> cards = analysisCards(s);
        ASSERT_EQ(cards.size(), 1u);
        const AnalysisCard& card = cards[0];
        EXPECT_EQ(card.size.width, c.size.width);
        EXPECT_EQ(card.size.height, c.size.height);
        EXPECT_EQ(card.character, c.character);
        EXPECT_EQ(card.iconimage, findCharacter(c.character)->iconimage);
        EXPECT_EQ(headingOf(card), c.heading);
        EXPECT_TRUE(card.subtitle);
        EXPECT_EQ(statsOf(card), c.rows);
    }
}

TEST(AnalysisCards, CharactersWithoutAnAnalysisGetTheCardThatSaysSo) {
    // Zhongli, Tighnari, Nilou, Cyno and the custom character have no analysis; the nine
    // characters whose analyses are still to come show the same card for now.
    for (const char* key : {"zhongli", "tighnari", "nilou", "cyno", "diy", "keqing", "fischl", "wanderer", "ayato",
                            "xiangling", "tartaglia", "xingqiu", "yelan", "kokomi"}) {
        SCOPED_TRACE(key);
        const std::vector<AnalysisCard> cards = analysisCards(analysisState(key));
        ASSERT_EQ(cards.size(), 1u);
        const AnalysisCard& card = cards[0];
        EXPECT_EQ(card.size.width, 300);
        EXPECT_EQ(card.size.height, 300);
        EXPECT_EQ(card.iconimage, findCharacter(key)->iconimage);
        EXPECT_EQ(headingOf(card), (std::vector<std::string>{"There is no panel analysis for current charater"}));
        EXPECT_FALSE(card.subtitle);
        EXPECT_TRUE(card.rows.empty());
    }
    EXPECT_EQ(analysisCards(analysisState("diy"))[0].iconimage, "images/diy.png");
}

TEST(AnalysisCards, EveryCharacterKeyHasATestAndAnUnknownKeyHasNone) {
    for (const CharacterInfo& c : charactertable)
        EXPECT_EQ(analysisCards(analysisState(std::string(c.key).c_str())).size(), 1u) << c.key;
    for (const char* key : {"", "Ganyu", "ganyu ", "traveler"})
        EXPECT_TRUE(analysisCards(analysisState(key)).empty()) << '"' << key << '"';
}

TEST(AnalysisCards, AFreshStateBeforeAnyRedrawGivesNoNumberButADash) {
    // Before the first redraw every total is 0: the rows compare with 0 and show "-".
    MyHomePageState s;
    s.character = "ganyu";
    const std::vector<AnalysisCard> cards = analysisCards(s);
    ASSERT_EQ(cards.size(), 1u);
    for (const AnalysisCardRow& row : cards[0].rows)
        for (int i = 0; i < row.stepCount(); ++i) {
            const std::string text = row.resultNumber(i);
            EXPECT_EQ(text.find("nan"), std::string::npos);
            EXPECT_EQ(text.find("inf"), std::string::npos);
        }
    EXPECT_EQ(cards[0].rows[0].resultNumber(0), "-");
}

}  // namespace

namespace {

AnalysisCard firstOfTwo(const MyHomePageState& s) {
    return targetCard(s.character, kCardSquare, {{"First"}});
}
AnalysisCard secondOfTwo(const MyHomePageState& s) {
    return targetCardWithoutIcon(s.character, kCardShort, {{"Second"}});
}

TEST(AnalysisCards, EveryMatchingTestAppendsItsCardInOrder) {
    // A character with two tests (as Tartaglia's two analyses) gets both cards, the first with
    // its icon tile, the second without.
    const AnalysisEntry entries[] = {{"ganyu", firstOfTwo}, {"tartaglia", firstOfTwo}, {"tartaglia", secondOfTwo}};
    const std::vector<AnalysisCard> cards = analysisCards(analysisState("tartaglia"), entries);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].heading.back().text, "First");
    EXPECT_EQ(cards[0].iconimage, "images/tartaglia.png");
    EXPECT_EQ(cards[1].heading.back().text, "Second");
    EXPECT_TRUE(cards[1].iconimage.empty());
    EXPECT_EQ(cards[1].size.height, 300);
    EXPECT_EQ(cards[1].heading.front().text, "Analysis Target:");
    EXPECT_TRUE(analysisCards(analysisState("hutao"), entries).empty());
}

}  // namespace
