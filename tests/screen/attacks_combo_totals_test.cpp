// The normal-attack combo totals, per character, from stated hit values.
#include <gtest/gtest.h>

#include <array>

#include "attacks_fixture.h"
#include "screen/combo_totals.h"

namespace korvath {
namespace {

using testing::expectFields;

// Non-crit hits h, expected 2h, crit 3h, so a mode mixed up shows.
void setHits(MyHomePageState& s, const std::array<double, 6>& h) {
    // Pointer tables let one loop fill all six hits in the three modes, so index i addresses
    // hit(i+1) in each mode.
    double* nc[] = {&s.hit1dmgnc, &s.hit2dmgnc, &s.hit3dmgnc, &s.hit4dmgnc, &s.hit5dmgnc, &s.hit6dmgnc};
    double* exp[] = {&s.hit1dmgexp, &s.hit2dmgexp, &s.hit3dmgexp, &s.hit4dmgexp, &s.hit5dmgexp, &s.hit6dmgexp};
    double* c[] = {&s.hit1dmgc, &s.hit2dmgc, &s.hit3dmgc, &s.hit4dmgc, &s.hit5dmgc, &s.hit6dmgc};
    // The totals are sums of weighted hits, so with expected and crit fixed at 2h and 3h, each
    // total must be exactly 2× and 3× the non-crit total. A mode read from the wrong field breaks
    // that ratio.
    for (std::size_t i = 0; i < 6; ++i) {
        *nc[i] = h[i];
        *exp[i] = 2 * h[i];
        *c[i] = 3 * h[i];
    }
}

TEST(ComboTotals, WeightsPerCharacter) {
    struct Case {
        const char* character;
        std::array<double, 6> hits;
        double total;  // non-crit
    };
    // Each case gives the non-crit total the character's weights should produce. Ayaka counts hit4
    // three times, Raiden twice, Eula doubles hits 3 and 5 and drops hit6, and Zhongli counts hit5
    // four times. Xiangling doubles hit3 and quadruples hit4, Kokomi uses three hits, and "diy"
    // the first five.
    const Case cases[] = {
        {"ayaka", {100, 200, 300, 400, 500, 600}, 100 + 200 + 300 + 3 * 400 + 500 + 600},
        {"ayaka", {100, 200, 300, 400, 500, 0}, 2300},
        {"raiden", {100, 200, 300, 400, 500, 600}, 100 + 200 + 300 + 2 * 400 + 500 + 600},
        {"raiden", {100, 200, 300, 400, 500, 0}, 1900},
        {"eula", {100, 200, 300, 400, 500, 600}, 100 + 200 + 2 * 300 + 400 + 2 * 500},
        {"xingqiu", {100, 200, 300, 400, 500, 600}, 2300},
        {"zhongli", {100, 100, 100, 100, 100, 100}, 900},
        {"zhongli", {100, 200, 300, 400, 500, -50}, 100 + 200 + 300 + 400 + 4 * 500 - 50},
        {"ayato", {100, 200, 300, 400, 500, 600}, 100 + 200 + 300 + 2 * 400 + 500},
        {"xiangling", {100, 100, 100, 100, 100, 0}, 900},
        {"xiangling", {100, 200, 300, 400, 500, 600}, 100 + 200 + 2 * 300 + 4 * 400 + 500},
        {"ganyu", {100, 200, 300, 400, 500, 600}, 2100},
        {"ganyu", {100, 200, 300, 400, 500, -50}, 1500},  // hit 6 only when above 0
        {"kokomi", {100, 200, 300, 0, 0, 0}, 600},
        {"diy", {100, 200, 300, 400, 500, 0}, 1500},
    };
    // A fresh state per case keeps one character's results from leaking into the next.
    for (const Case& c : cases) {
        MyHomePageState s;
        s.character = c.character;
        setHits(s, c.hits);
        computeComboTotals(s);
        // The three natkall fields are compared against 1×, 2× and 3× the case's total, labelled
        // with the character.
        expectFields(s, {{"natkalldmgnc", c.total}, {"natkalldmgexp", 2 * c.total},
                         {"natkalldmgc", 3 * c.total}},
                     c.character);
    }
}

}  // namespace
}  // namespace korvath
