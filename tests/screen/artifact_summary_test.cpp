// The sub-stat summary of an artifact card: the lines of the switched-on sub stats in the card's
// own order, each value in its written form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/artifact_summary.h"

namespace korvath {
namespace {

std::vector<std::string> lines(const MyHomePageState& s, int slot) {
    std::vector<std::string> out;
    for (const SubStatLine& l : subStatSummary(s, slot))
        out.push_back(std::string(l.label) + std::string(l.suffix) + l.value);
    return out;
}

TEST(ArtifactSummary, ListsOnlySwitchedOnSubStatsInTheCardsOrder) {
    MyHomePageState s;
    EXPECT_TRUE(subStatSummary(s, 1).empty());

    // Switched on in the editor's order (ER, HP, ATK, DEF last there); the card lists CRIT
    // before mastery and recharge, and flat ATK before flat HP and DEF.
    s.stat5def = 23, s.stat5defOn = true;
    s.stat5hp = 299, s.stat5hpOn = true;
    s.stat5atk = 19, s.stat5atkOn = true;
    s.stat5ERpercent = 5.8, s.stat5ERpercentOn = true;
    s.stat5EM = 16, s.stat5EMOn = true;
    s.stat5CDpercent = 7.8, s.stat5CDpercentOn = true;
    s.stat5CRpercent = 3.9, s.stat5CRpercentOn = true;
    s.stat5defpercent = 10, s.stat5defpercentOn = true;
    s.stat5hppercent = 4.1, s.stat5hppercentOn = true;
    s.stat5atkpercent = 0.0, s.stat5atkpercentOn = true;
    EXPECT_EQ(lines(s, 5), (std::vector<std::string>{"ATK%:0.0", "HP%:4.1", "DEF%:10.0", "Critical Rate%:3.9",
                                                      "Critical Damage%:7.8", "Elemental Mastery:16",
                                                      "Energy Recharge%:5.8", "ATK:19", "HP:299", "DEF:23"}));

    // A value whose switch is off is left out; other slots are untouched.
    s.stat5hpOn = false;
    EXPECT_EQ(lines(s, 5).size(), 9u);
    EXPECT_TRUE(subStatSummary(s, 4).empty());
    EXPECT_TRUE(subStatSummary(s, 0).empty());
    EXPECT_TRUE(subStatSummary(s, 6).empty());
}

TEST(ArtifactSummary, APlumesFlatAtkIsListed) {
    MyHomePageState s;
    s.stat2atk = 37, s.stat2atkOn = true;
    EXPECT_EQ(lines(s, 2), std::vector<std::string>{"ATK:37"});
}

}  // namespace
}  // namespace korvath
