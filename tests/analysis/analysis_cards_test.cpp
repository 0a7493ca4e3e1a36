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

// Pieces not run through translation get " (as is)", so the expected headings show which parts
// pass through unchanged, such as Yoimiya's "/".
std::vector<std::string> headingOf(const AnalysisCard& card) {
    std::vector<std::string> out;
    for (const CardText& t : card.heading) out.push_back(std::string(t.text) + (t.translated ? "" : " (as is)"));
    return out;
}

using S = AnalysisStat;

// Covers every character with one analysis: its card box, its character key and icon, its
// translated heading, its subtitle and its rows in order.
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
        {"keqing", kCardWide, {"Analysis Target:", "Starward Sword Last Attack DMG"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em}},
        {"fischl", kCardWide, {"Analysis Target:", "Oz’s ATK DMG"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em}},
        {"wanderer", kCardWide, {"Analysis Target:", "Kuugo: Fushoudan 1-Hit DMG"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff}},
        {"ayato", kCardSquare, {"Analysis Target:", "Shunsuiken 2-Hit Damage"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::hp}},
        {"xiangling", kCardSquare, {"Analysis Target:", "Pyronado Damage"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em, S::energyRecharge}},
        {"xingqiu", kCardSquare, {"Analysis Target:", "Guhua Sword:Raincutter rain sword Damage"},
         {S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::energyRecharge}},
        {"yelan", kCardSquare, {"Analysis Target:", "Exquisite Throw Damage"},
         {S::hp, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::energyRecharge}},
        {"kokomi", kCardSquare, {"Analysis Target:", "Nereid's Ascension", "1-Hit Damage"},
         {S::atk, S::hp, S::damageBonus, S::resDebuff, S::healingBonus}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        MyHomePageState s = analysisState(c.character);
        s.allEM = 300;          // neither an EM row nor its absence depends on the state
        s.witch4pc = true;
        const std::vector<AnalysisCard> cards = analysisCards(s);
        // ASSERT ends the case before cards[0] is read when the count differs.
        ASSERT_EQ(cards.size(), 1u);
        const AnalysisCard& card = cards[0];
        EXPECT_EQ(card.size.width, c.size.width);
        EXPECT_EQ(card.size.height, c.size.height);
        EXPECT_EQ(card.character, c.character);
        // The icon comes from the character table entry for the same key.
        EXPECT_EQ(card.iconimage, findCharacter(c.character)->iconimage);
        EXPECT_EQ(headingOf(card), c.heading);
        EXPECT_TRUE(card.subtitle);
        EXPECT_EQ(statsOf(card), c.rows);
    }
}

// The two cards come in this order; the second is shorter, has no icon, still carries the
// character key and has no EM row.
TEST(AnalysisCards, TartagliaGetsTheMeleeBurstCardThenTheRagingTideCardWithoutIcon) {
    const std::vector<AnalysisCard> cards = analysisCards(analysisState("tartaglia"));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].size.width, 500);
    EXPECT_EQ(cards[0].size.height, 500);
    EXPECT_EQ(cards[0].iconimage, "images/tartaglia.png");
    EXPECT_EQ(headingOf(cards[0]), (std::vector<std::string>{"Analysis Target:", "Havoc:Obliteration Melee Damage"}));
    EXPECT_EQ(statsOf(cards[0]),
              (std::vector<AnalysisStat>{S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff, S::em}));
    EXPECT_EQ(cards[1].size.width, 500);
    EXPECT_EQ(cards[1].size.height, 300);
    EXPECT_TRUE(cards[1].iconimage.empty());
    EXPECT_EQ(cards[1].character, "tartaglia");
    EXPECT_EQ(headingOf(cards[1]), (std::vector<std::string>{"Analysis Target:", "Raging Tide Normal Attack Damage"}));
    EXPECT_TRUE(cards[1].subtitle);
    EXPECT_EQ(statsOf(cards[1]),
              (std::vector<AnalysisStat>{S::atk, S::critRate, S::critDamage, S::damageBonus, S::resDebuff}));
}

TEST(AnalysisCards, CharactersWithoutAnAnalysisGetTheCardThatSaysSo) {
    // Zhongli, Tighnari, Nilou, Cyno and the custom character have no analysis.
    for (const char* key : {"zhongli", "tighnari", "nilou", "cyno", "diy"}) {
        SCOPED_TRACE(key);
        const std::vector<AnalysisCard> cards = analysisCards(analysisState(key));
        ASSERT_EQ(cards.size(), 1u);
        const AnalysisCard& card = cards[0];
        EXPECT_EQ(card.size.width, 300);
        EXPECT_EQ(card.size.height, 300);
        EXPECT_EQ(card.iconimage, findCharacter(key)->iconimage);
        // The heading is compared verbatim, letter for letter.
        EXPECT_EQ(headingOf(card), (std::vector<std::string>{"There is no panel analysis for current charater"}));
        EXPECT_FALSE(card.subtitle);
        EXPECT_TRUE(card.rows.empty());
    }
    // The custom character takes its icon from the table like any other key.
    EXPECT_EQ(analysisCards(analysisState("diy"))[0].iconimage, "images/diy.png");
}

TEST(AnalysisCards, EveryCharacterKeyHasATestAndAnUnknownKeyHasNone) {
    // One card each, two for Tartaglia; only the five characters without an analysis get the
    // card that says so.
    int withoutAnalysis = 0;
    for (const CharacterInfo& c : charactertable) {
        // analysisState takes a C string, so the table key is copied into a std::string first.
        const std::vector<AnalysisCard> cards = analysisCards(analysisState(std::string(c.key).c_str()));
        EXPECT_EQ(cards.size(), c.key == "tartaglia" ? 2u : 1u) << c.key;
        for (const AnalysisCard& card : cards) {
            // A no-analysis card is recognised by its box alone; it must have no rows, and every
            // other card must have some.
            if (card.size.width == kCardNoAnalysis.width && card.size.height == kCardNoAnalysis.height) {
                ++withoutAnalysis;
                EXPECT_TRUE(card.rows.empty()) << c.key;
            } else {
                EXPECT_FALSE(card.rows.empty()) << c.key;
            }
        }
    }
    // Pins the table's size, so adding a character fails here until its card is accounted for.
    EXPECT_EQ(charactertable.size(), 24u);
    EXPECT_EQ(withoutAnalysis, 5);
    // Keys match exactly: a capital letter or trailing space gives no card at all, not the
    // no-analysis card.
    for (const char* key : {"", "Ganyu", "ganyu ", "traveler"})
        EXPECT_TRUE(analysisCards(analysisState(key)).empty()) << '"' << key << '"';
}

TEST(AnalysisCards, AFreshStateBeforeAnyRedrawGivesNoNumberButADash) {
    // Before the first redraw every total is 0: the rows compare with 0 and show "-".
    for (const CharacterInfo& c : charactertable) {
        // A default state holds zero in every total, as before the first redraw.
        MyHomePageState s;
        s.character = std::string(c.key);
        for (const AnalysisCard& card : analysisCards(s))
            for (const AnalysisCardRow& row : card.rows)
                for (int i = 0; i < row.stepCount(); ++i) {
                    const std::string text = row.resultNumber(i);
                    EXPECT_EQ(text.find("nan"), std::string::npos) << c.key;
                    EXPECT_EQ(text.find("inf"), std::string::npos) << c.key;
                }
    }
    MyHomePageState s;
    s.character = "ganyu";
    // The first row of Ganyu's card shows "-" rather than a number.
    EXPECT_EQ(analysisCards(s)[0].rows[0].resultNumber(0), "-");
    s.character = "kokomi";
    EXPECT_EQ(analysisCards(s)[0].rows[0].resultNumber(0), "-");  // over a damage base of 0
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
    // This overload takes the entry table instead of the built-in one.
    const std::vector<AnalysisCard> cards = analysisCards(analysisState("tartaglia"), entries);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].heading.back().text, "First");
    EXPECT_EQ(cards[0].iconimage, "images/tartaglia.png");
    EXPECT_EQ(cards[1].heading.back().text, "Second");
    EXPECT_TRUE(cards[1].iconimage.empty());
    // A short card is 300 high, the height the real Raging Tide card has.
    EXPECT_EQ(cards[1].size.height, 300);
    // A card without icon still opens its heading with the target label.
    EXPECT_EQ(cards[1].heading.front().text, "Analysis Target:");
    // A character with no entry in the table gets no card, not even the no-analysis one.
    EXPECT_TRUE(analysisCards(analysisState("hutao"), entries).empty());
}

}  // namespace
