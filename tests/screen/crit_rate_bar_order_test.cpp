// The crit-rate chart draws its bars in an order of their own, which differs from its legend's
// from the hutao C6 entry on: the base bar, the sources of legend rows 2 to 14, then Nilou's
// constellation 6, the manual adjustment, Hu Tao's constellation 6, Keqing's Aristocratic Dignity,
// the Wanderer's Cryo flower and Harbinger of Dawn; Kokomi's -100 has no bar. Each case switches
// on every source it can at once (the character rows exclude each other) and lists the bars as
// they must stand, by label and value.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "screen/source_charts.h"

namespace korvath {
namespace {

using S = MyHomePageState;

// Each bar as "label value".
std::vector<std::string> critRateBars(const S& s) {
    const SourceChart& chart = critRateSources();
    std::vector<std::string> out;
    for (const BarItem& bar : evaluateChart(chart, s).bars) {
        std::ostringstream text;
        text << chart.rows[static_cast<std::size_t>(bar.row)].label.key << ' ' << bar.value;
        out.push_back(text.str());
    }
    return out;
}

// Sources any character can have: 2 Cryo, the manual adjustment, Hu Tao's constellation 6 and
// Harbinger of Dawn at refinement 1.
S withSharedSources(const char* character) {
    S s;
    s.character = character;
    s.baseCR = 5;
    s.blizzard4pc = s.blizzard4pcextra = false;
    s.cryo2On = true;
    s.manualCRpercentOn = true;
    s.manualCRpercent = 7;
    s.hutaoc6On = true;
    s.weapon = "harbinger";
    s.weaponref = 1;
    return s;
}

TEST(CritRateBarOrder, BarsStandInTheirOwnOrder) {
    struct Case {
        const char* name;
        std::function<void(S&)> more;
        std::vector<std::string> bars;
    };
    const std::vector<Case> cases = {
        {"ganyu",
         [](S& s) {
             s.weaponCR = 22.1;
             s.stat1CRpercentOn = s.stat2CRpercentOn = s.stat3CRpercentOn = s.stat4CRpercentOn = true;
             s.stat1CRpercent = 3.1, s.stat2CRpercent = 3.2, s.stat3CRpercent = 3.3, s.stat4CRpercent = 3.4;
             s.artifact5mainstatcat = 5, s.a5CR = 31.1;
             s.stat5CRpercentOn = true, s.stat5CRpercent = 3.5;
             s.ganyuundividedheartOn = true;
             s.skywardbladepassive1 = s.skywardspinepassive1 = true;
             s.blizzard4pc = s.blizzard4pcextra = true;
         },
         {"character 5", "weapon 22.1", "a1 3.1", "a2 3.2", "a3 3.3", "a4 3.4", "a5 31.1", "a5 3.5",
          "Undevided Heart 20", "Sky-piercing Fang 4", "Black Wing 8", "Blizzard Strayer 4 set(cryo) 20",
          "Blizzard Strayer 4 set(frozen) 20", "2 Cryo 15", "Manual 7", "hutao C6 100", "Harbinger of Dawn 14"}},
        {"nilou",
         [](S& s) { s.nilouc6On = true, s.allHP = 40000; },
         {"character 5", "2 Cryo 15", "Nilou(Constellation6) 24", "Manual 7", "hutao C6 100", "Harbinger of Dawn 14"}},
        {"keqing",
         [](S& s) { s.keqingaristocraticOn = true; },
         {"character 5", "2 Cryo 15", "Manual 7", "hutao C6 100", "Aristocratic Dignity 15", "Harbinger of Dawn 14"}},
        {"wanderer",
         [](S& s) { s.wanderercryoOn = true; },
         {"character 5", "2 Cryo 15", "Manual 7", "hutao C6 100", "Jade-Claimed Flower(Cryo) 20",
          "Harbinger of Dawn 14"}},
        {"kokomi", [](S&) {}, {"character 5", "2 Cryo 15", "Manual 7", "hutao C6 100", "Harbinger of Dawn 14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S s = withSharedSources(c.name);
        c.more(s);
        EXPECT_EQ(critRateBars(s), c.bars);
    }
}

}  // namespace
}  // namespace korvath
