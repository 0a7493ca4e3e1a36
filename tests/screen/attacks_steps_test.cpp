// The attack steps as the build pass runs them: a character's block changes nothing while
// another character is current, and the dispatcher runs only the current one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attacks_fixture.h"
#include "screen/attacks_ayaka.h"
#include "screen/attacks_eula.h"
#include "screen/attacks_ganyu.h"
#include "screen/attacks_hutao.h"
#include "screen/attacks_raiden.h"
#include "screen/attacks_steps.h"
#include "screen/attacks_yoimiya.h"

namespace korvath {
namespace {

using testing::statedTotals;

// Collects every double member in forEachField's order, so two snapshots compare field by field.
// Fields of other types are skipped.
std::vector<double> doubleFields(const MyHomePageState& s) {
    std::vector<double> values;
    forEachField(s, [&](std::string_view, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, double>) values.push_back(field);
    });
    return values;
}

// Every multiplier of the six characters non-zero, so that a block that ran would show.
MyHomePageState everyMultiplierSet(const std::string& character) {
    MyHomePageState s = statedTotals(character);
    // Only zero fields ending in "percent" become 100; stated non-zero totals keep their values.
    forEachField(s, [](std::string_view name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, double>) {
            if (name.ends_with("percent") && field == 0.0) field = 100.0;
        }
    });
    s.allER = 250;
    return s;
}

TEST(AttackSteps, BlocksOfOtherCharactersChangeNothing) {
    // All six blocks run in turn on each state. None of the listed characters has one of these
    // blocks, so the doubles must come back unchanged.
    void (*blocks[])(MyHomePageState&) = {computeAyakaAttacks, computeGanyuAttacks, computeYoimiyaAttacks,
                                          computeRaidenAttacks, computeHutaoAttacks, computeEulaAttacks};
    for (const char* character : {"xiao", "zhongli", "kokomi", "diy", "keqing"}) {
        MyHomePageState s = everyMultiplierSet(character);
        const std::vector<double> before = doubleFields(s);
        for (auto block : blocks) block(s);
        EXPECT_EQ(doubleFields(s), before) << character;
    }
    // Characters without a block of their own: the dispatcher changes nothing either.
    for (const char* character : {"xiao", "nilou", "cyno", "nahida", "keqing", "fischl", "wanderer", "diy"}) {
        MyHomePageState s = everyMultiplierSet(character);
        const std::vector<double> before = doubleFields(s);
        // Each of these characters has no entry among the dispatcher's blocks, so a full dispatch
        // must leave every double as it was.
        computeCharacterAttacks(s);
        EXPECT_EQ(doubleFields(s), before) << character;
    }
}

TEST(AttackSteps, DispatcherRunsTheCurrentCharactersBlockOnly) {
    // own is a field the character's block writes and must end up positive. other belongs to a
    // different block and must stay zero, showing only one block ran.
    struct Case {
        const char* character;
        double MyHomePageState::*own;
        double MyHomePageState::*other;
    };
    const Case cases[] = {
        {"ayaka", &MyHomePageState::hyoukadmgnc, &MyHomePageState::bloodblossomdmgnc},
        {"ganyu", &MyHomePageState::frostflakealldmgnc, &MyHomePageState::hyoukadmgnc},
        {"yoimiya", &MyHomePageState::teikafiredanceallhitdmgnc, &MyHomePageState::celestialshowerdmgnc},
        {"raiden", &MyHomePageState::musoushinsetsuhit1dmgnc, &MyHomePageState::aurousblazedmgnc},
        {"hutao", &MyHomePageState::bloodblossomdmgnc, &MyHomePageState::lightfallsworddmgnc},
        {"eula", &MyHomePageState::lightfallsworddmgnc, &MyHomePageState::transcendencedmgnc},
        {"zhongli", &MyHomePageState::planetbefalldmgnc, &MyHomePageState::icewhirlbranddmgnc},
        {"tighnari", &MyHomePageState::wreatharrowdmgnc, &MyHomePageState::planetbefalldmgnc},
    };
    for (const Case& c : cases) {
        MyHomePageState s = everyMultiplierSet(c.character);
        computeCharacterAttacks(s);
        EXPECT_GT(s.*c.own, 0.0) << c.character;
        EXPECT_EQ(s.*c.other, 0.0) << c.character;
    }
}

TEST(AttackSteps, BlocksInTheFixedOrder) {
    std::vector<std::string> order;
    // The names are compared as one list, so adding, removing or reordering a block breaks this
    // test.
    for (const CharacterAttackBlock& b : characterAttackBlocks()) order.emplace_back(b.character);
    EXPECT_EQ(order, (std::vector<std::string>{"ayaka", "ganyu", "yoimiya", "raiden", "hutao", "eula", "itto",
                                               "zhongli", "yae", "ayato", "xiangling", "xingqiu", "yelan",
                                               "tartaglia", "kokomi", "tighnari"}));
}

// The last step reads the chain's hits: ayaka's total weights hit 4 three times, and the
// Skyward Harp proc is stored whatever the weapon.
TEST(AttackSteps, ComboTotalsThenWeaponProcs) {
    MyHomePageState s = statedTotals("ayaka");
    // hit6 is zero, so the total rests on hits 1 to 5: 1 + 2 + 3 + 3 × 4 + 5 = 23.
    s.hit1dmgnc = 1, s.hit2dmgnc = 2, s.hit3dmgnc = 3, s.hit4dmgnc = 4, s.hit5dmgnc = 5, s.hit6dmgnc = 0;
    computeComboTotalsAndWeaponProcs(s);
    EXPECT_EQ(s.natkalldmgnc, 1 + 2 + 3 + 12 + 5);
    // The proc is checked by relative closeness because it is a floating-point product.
    testing::expectRelNear(s.echoingballaddmgnc, 2500 * 0.665, "echoing ballad");
}

}  // namespace
}  // namespace korvath
