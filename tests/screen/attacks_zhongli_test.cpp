// Zhongli's stored attacks and Jade Shield at stated totals (attacks_fixture.h).
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "screen/attacks_zhongli.h"

namespace korvath::testing::more {
namespace {

// Percents are of ATK 2000, giving 4000, 6000, 1000 and 10000. The shield takes base 1000 plus 10
// % of HP 20000.
MyHomePageState zhongliTotals() {
    MyHomePageState s = statedTotals("zhongli");
    s.stonestelepressdmgpercent = 200;
    s.stonesteleholddmgpercent = 300;
    s.resonancedmgpercent = 50;
    s.planetbefalldmgpercent = 500;
    s.zhonglishieldbaseabsorption = 1000;
    s.zhongliadditionalshieldabsorptionpercent = 10;
    return s;
}

// Geo skill 1 + .45 + .15 + .10 = 1.7, burst 1.8; HP share 1.9 % of 20000 = 380 on the skill
// hits, 33 % = 6600 on the burst.
TEST(ZhongliAttacks, AtkPartPlusHpShare) {
    MyHomePageState s = zhongliTotals();
    computeZhongliAttacks(s);
    // (4000 + 380) × 1.7 × 0.5 × 0.65 = 2419.95
    expectHit(s, "stonestelepress", {2419.95 * 2.5, 2419.95, 2419.95 * 1.9});
    // Each row adds its HP share to the ATK part before the bonus and resistance factors apply.
    const Row rows[] = {
        {"stonestelehold", byHand(6000 + 380, 1.7, 0.65)},
        {"resonance", byHand(1000 + 380, 1.7, 0.65)},
        {"planetbefall", byHand(10000 + 6600, 1.8, 0.65)},
    };
    for (const Row& r : rows) expectHit(s, r.stem, r.expected);

    // Without ATK the HP parts remain; the generic chain's 1.39 % plays no part here.
    s.allatk = 0;
    // Zeroing ATK leaves just the HP shares, which isolates them from the ATK part.
    computeZhongliAttacks(s);
    expectHit(s, "stonestelepress", byHand(380, 1.7, 0.65), "no ATK");
    expectHit(s, "resonance", byHand(380, 1.7, 0.65), "no ATK");
    expectHit(s, "planetbefall", byHand(6600, 1.8, 0.65), "no ATK");
}

// Absorption is (base + percent × HP) × (1 + strength / 100) × 1.5. With no strength that gives
// 3000 × 1.5 = 4500.
TEST(ZhongliAttacks, JadeShieldWithAndWithoutShieldStrength) {
    MyHomePageState s = zhongliTotals();
    computeZhongliAttacks(s);
    // (1000 + 10 % of 20000) × 1.5
    expectFields(s, {{"jadeshieldabsorption", 4500.0}}, "no shield strength");

    // 25 % strength multiplies by 1.25: 3000 × 1.25 × 1.5 = 5625.
    s.bonusshieldstrength = 25;
    computeZhongliAttacks(s);
    expectFields(s, {{"jadeshieldabsorption", 3000 * 1.25 * 1.5}}, "25 % shield strength");

    // Uneven values check that nothing is rounded. The percent 12.8 enters as 0.128: (2506 +
    // 5278.016) × 1.875 ≈ 14595.03.
    s.zhongliadditionalshieldabsorptionpercent = 12.8;
    s.zhonglishieldbaseabsorption = 2506;
    s.allHP = 41234.5;
    computeZhongliAttacks(s);
    expectFields(s, {{"jadeshieldabsorption", (2506 + 0.128 * 41234.5) * 1.25 * 1.5}}, "uneven values");
}

TEST(ZhongliAttacks, OtherCharacterChangesNothing) {
    MyHomePageState s = zhongliTotals();
    s.character = "itto";
    computeZhongliAttacks(s);
    // The shield field, like the hits, stays 0 when another character is current.
    expectHit(s, "planetbefall", {0, 0, 0});
    expectFields(s, {{"jadeshieldabsorption", 0.0}});
}

}  // namespace
}  // namespace korvath::testing::more
