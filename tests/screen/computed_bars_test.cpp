// The bars computed at layout, as descriptions: the loop bar's hits and Cyno's labels with and
// without his burst state, the custom character's tiles, the label forms, the amplified bar and
// the Bountiful Cores Bloom percentage. Expected values worked by hand at the fixture of
// computed_bars_fixture.h.
#include <gtest/gtest.h>

#include <set>

#include "computed_bars_fixture.h"
#include "material_shades.h"
#include "screen/normal_attack_bars.h"
#include "screen/reaction_rows.h"

namespace korvath {
namespace {

using testing::setHandFixture;

void expectValues(const BarValues& v, double nc, double exp, double c) {
    EXPECT_NEAR(v[0], nc, 1e-9);
    EXPECT_NEAR(v[1], exp, 1e-9);
    EXPECT_NEAR(v[2], c, 1e-9);
}

TEST(CynoBars, LoopAndBodyFollowHisBurstState) {
    MyHomePageState s;
    setHandFixture(s);
    s.cynoauthorityOn = true;
    s.aggravatebaseDMG = 1000;

    // Off: physical, hits 1, 2, 3, 3, 4 (330 % of ATK), no EM term, every flag on.
    s.cynosacredriteOn = false;
    LoopBar loop = cynoLoopBar(s);
    EXPECT_EQ(loop.element, Element::physical);
    ASSERT_EQ(loop.hits.size(), 5u);
    for (const LoopHit& h : loop.hits) {
        EXPECT_EQ(h.scalings.size(), 1u);
        EXPECT_TRUE(h.ignorereaction);
    }
    expectValues(loopValues(s, loop), 2970, 4455, 5940);
    EXPECT_EQ(loop.label.untranslated(), "Normal Attack Damage/per loop:");

    // On: electro, hits 1, 2, 3, 4, 4, 5 (430 % of ATK) each with 150 % of EM; aggravate only on
    // hit 1 and the first hit 4: (8600 + 900 + 2000) × 0.45.
    s.cynosacredriteOn = true;
    loop = cynoLoopBar(s);
    EXPECT_EQ(loop.element, Element::electro);
    ASSERT_EQ(loop.hits.size(), 6u);
    const bool flags[] = {false, true, true, false, true, true};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(loop.hits[i].ignorereaction, flags[i]) << i;
    expectValues(loopValues(s, loop), 5175, 7762.5, 10350);
    s.aggravatebaseDMG = 0;
    expectValues(loopValues(s, loop), 4275, 6412.5, 8550);
    s.cynoauthorityOn = false;  // no EM term
    expectValues(loopValues(s, cynoLoopBar(s)), 3870, 5805, 7740);

    // The body: hit 3 and 4 labels swap their count, hit 5 only with the burst; the charged and
    // plunge labels keep "Physical" while the element follows the burst.
    const std::vector<ComputedEntry> body = cynoNormalBody();
    ASSERT_EQ(body.size(), 9u);
    s.cynosacredriteOn = false;
    EXPECT_EQ(body[2].bar(s).label.untranslated(), "3-Hit Damage:(70.0% ×2)");
    EXPECT_EQ(body[3].bar(s).label.untranslated(), "4-Hit Damage:(80.0%)");
    EXPECT_FALSE(body[4].shown(s));
    EXPECT_EQ(body[5].bar(s).label.untranslated(), "PhysicalCharged Attack Damage:(136.25%)");
    EXPECT_EQ(body[5].bar(s).element, Element::physical);
    s.cynosacredriteOn = true;
    s.cynoauthorityOn = true;
    EXPECT_EQ(body[2].bar(s).label.untranslated(), "3-Hit Damage:(70.0%)");
    EXPECT_EQ(body[3].bar(s).label.untranslated(), "4-Hit Damage:(80.0% ×2)");
    EXPECT_TRUE(body[4].shown(s));
    EXPECT_EQ(body[6].bar(s).label.untranslated(), "PhysicalPlunge Damage:(81.83%)");
    EXPECT_EQ(body[6].bar(s).element, Element::electro);
    EXPECT_EQ(body[0].bar(s).scalings.size(), 2u);  // hit bars add 150 % of EM
    EXPECT_EQ(body[5].bar(s).scalings.size(), 1u);  // the charged attack does not
}

TEST(ComputedBars, CritRateIsHeldBetween0And100) {
    MyHomePageState s;
    setHandFixture(s);
    const ComputedBar plunge = xiaoNormalTile().header(s);  // high plunge, 204.4 % of 2000
    EXPECT_EQ(plunge.label.untranslated(), "High Plunge Damage:(204.4%)");
    EXPECT_EQ(plunge.kind, AttackKind::plunge);
    expectValues(computedValues(s, plunge), 1839.6, 2759.4, 3679.2);
    s.allCR = 120;
    expectValues(computedValues(s, plunge), 1839.6, 3679.2, 3679.2);
    s.allCR = -5;
    expectValues(computedValues(s, plunge), 1839.6, 1839.6, 3679.2);
}

TEST(CustomCharacterTile, TwelveBarsOfKnownElementsAndReactionMultipliers) {
    MyHomePageState s;
    setHandFixture(s);
    const std::array<ComputedTile, 3> tiles = customNormalTiles();
    const Element order[] = {Element::cryo,  Element::cryo,    Element::pyro, Element::pyro,
                             Element::pyro,  Element::anemo,   Element::electro, Element::geo,
                             Element::hydro, Element::hydro,   Element::dendro};
    for (const ComputedTile& tile : tiles) {
        EXPECT_EQ(tile.header(s).element, Element::physical);
        ASSERT_EQ(tile.body.size(), 11u);
        for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(tile.body[i].bar(s).element, order[i]) << i;
    }
    const ComputedTile& normal = tiles[0];
    EXPECT_EQ(normal.header(s).label.untranslated(), "PhysicalNormal Attack Damage:(100.0%)");
    const ComputedBar cryo = normal.body[0].bar(s);
    const ComputedBar melt = normal.body[1].bar(s);
    EXPECT_EQ(cryo.label.untranslated(), "CryoNormal Attack Damage:(100.0%)");
    EXPECT_EQ(melt.label.untranslated(), "CryoMelt:(225.0%)");
    EXPECT_EQ(melt.labelColor, testing::materialColour("red"));
    expectValues(computedValues(s, cryo), 900, 1350, 1800);
    expectValues(computedValues(s, melt), 2025, 3037.5, 4050);  // × 1.5 × 150 / 100
    // pyro melt × 2.0 and hydro vaporize × 2.0 follow their reaction percents.
    s.meltDMGpercent = 200;
    s.vaporizeDMGpercent = 120;
    EXPECT_EQ(normal.body[4].bar(s).label.untranslated(), "PyroMelt:(400.0%)");
    EXPECT_DOUBLE_EQ(normal.body[4].bar(s).multiplier, 4.0);
    EXPECT_EQ(normal.body[9].bar(s).label.untranslated(), "HydroVaporize:(240.0%)");
    EXPECT_DOUBLE_EQ(normal.body[9].bar(s).multiplier, 2.4);
    EXPECT_EQ(tiles[1].header(s).kind, AttackKind::charged);
    EXPECT_EQ(tiles[2].body[3].bar(s).kind, AttackKind::plunge);
}

TEST(BarLabels, NumberForms) {
    MyHomePageState s;
    s.chargedattackdmgpercent = 120;
    EXPECT_EQ(twoDecimalChargedLabel(s).untranslated(), "Charged Attack Damage:(120.0%)");
    s.chargedattackdmgpercent = 136.2456;
    EXPECT_EQ(twoDecimalChargedLabel(s).untranslated(), "Charged Attack Damage:(136.25%)");
    s.hit1dmgpercent = 44.45;
    EXPECT_EQ(standardLabel(s, StandardAttack::hit1, "% × 2)").untranslated(), "1-Hit Damage:(44.45% × 2)");
    BarLabel l;
    l.key("Melt").text(":(").oneDecimal(112.46).text(" ").fixedOneDecimal(123).text(" ").whole(20);
    EXPECT_EQ(l.untranslated(), "Melt:(112.5 123.0 20");
    ASSERT_EQ(l.parts().size(), 2u);  // the key, then one plain piece
    EXPECT_TRUE(l.parts()[0].translated);
}

TEST(AmplifiedBar, MeltOfAStoredBar) {
    MyHomePageState s;
    s.meltDMGpercent = 100;
    StoredBar base;
    base.shades = {"light blue", 200, 400, 600};
    base.values = {1000, 1500, 2000};
    const StoredBar melt = amplified(s, base, Amplifier::melt, 1.5, kLabelRed);
    EXPECT_EQ(melt.label.untranslated(), "Melt:(150.0%)");
    EXPECT_EQ(melt.shades, base.shades);
    expectValues(melt.values, 1500, 2250, 3000);
}

TEST(BountifulCoresBloom, PercentFromEmHpAndTheFlowerSet) {
    MyHomePageState s;
    s.allEM = 0;
    s.flower4pc = false;
    s.niloudreamydanceOn = false;
    s.allHP = 40000;
    EXPECT_DOUBLE_EQ(bountifulCoresBloomPercent(s), 400);
    s.niloudreamydanceOn = true;
    EXPECT_DOUBLE_EQ(bountifulCoresBloomPercent(s), 760);   // D = 10000 × 0.00009 = 0.9
    s.allHP = 20000;
    EXPECT_DOUBLE_EQ(bountifulCoresBloomPercent(s), 400);   // HP below 30000: no D
    s.allHP = 80000;
    EXPECT_DOUBLE_EQ(bountifulCoresBloomPercent(s), 2000);  // D at its cap of 4
    s.allHP = 100000;
    EXPECT_DOUBLE_EQ(bountifulCoresBloomPercent(s), 2000);
    s.flower4pc = true;
    s.flowerstack = 2;
    EXPECT_DOUBLE_EQ(bountifulCoresBloomPercent(s), 2240);  // F = 0.6
    s.allEM = 500;  // 16 × 500 / 2500 = 3.2
    s.allHP = 40000;
    EXPECT_NEAR(bountifulCoresBloomPercent(s), 2280, 1e-9);
}

}  // namespace
}  // namespace korvath
