// The skill panel's blocks at stated states: which items each character gets, in which order and
// with which labels; the values of the amplified bars, Yoimiya's loop and Tri-Karma, worked out by
// hand (attacks_fixture.h for the totals).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attacks_fixture.h"
#include "material_shades.h"
#include "panel_outline.h"
#include "screen/elemental_skill_blocks.h"

namespace korvath {
namespace {

using testing::outline;
using testing::shownBar;
using testing::expectValues;
using testing::statedTotals;
using Lines = std::vector<std::string>;

// Each outline line is an item kind and its label, with the items inside a tile indented two
// spaces under it; the HP row shows one decimal (12345.6).
TEST(ElementalSkillBlocks, GanyuHasHerHpRowsThenASpacerHerTileAndASpacer) {
    MyHomePageState s = statedTotals("ganyu");
    s.trailoftheqilinhp = 12345.6;
    s.trailoftheqilindmgpercent = 236.16;
    // Melt 100 is shown as 100 × 1.5 = 150.0 % on the bar inside the Qilin tile.
    s.meltDMGpercent = 100;
    EXPECT_EQ(outline(elementalSkillPanelItems("ganyu"), s),
              (Lines{"text Trail of the Qilin HP:(12345.6)", "hpbar", "spacer", "tile Trail of the Qilin DMG:(236.16%)",
                     "  bar Melt:(150.0%)", "  spacer", "spacer"}));
}

// Hu Tao's bar sits between the two spacers, while Tighnari's comes after both, so where a bar
// falls depends on the character.
TEST(ElementalSkillBlocks, TheTwoGroupsStandBeforeAndAfterTheSecondSpacer) {
    MyHomePageState s = statedTotals("hutao");
    s.bloodblossomdmgpercent = 64;
    EXPECT_EQ(outline(elementalSkillPanelItems("hutao"), s), (Lines{"spacer", "bar Blood Blossom DMG:(64.0%)", "spacer"}));
    // The same state is reused; only the character and its field change, and the items are fetched
    // again for the new character.
    s.character = "tighnari";
    s.vijnanaphalaminedmgpercent = 22.32;
    EXPECT_EQ(outline(elementalSkillPanelItems("tighnari"), s),
              (Lines{"spacer", "spacer", "bar Vijnana-Phala Mine DMG:(22.32%)"}));
}

// Vaporize 120 is shown as 120 × 1.5 = 180.0 % on the loop bar and on every hit bar. Hits 1 and 4
// carry "× 2" inside the brackets, and the others are multiplied once outside them.
TEST(ElementalSkillBlocks, YoimiyaTileHoldsTheLoopVaporizeBarAndFiveHitTiles) {
    MyHomePageState s = statedTotals("yoimiya");
    s.teikafiredancebonuspercent = 151.76;
    // The comma operator keeps several field assignments on one statement.
    s.hit1dmgpercent = 35.6, s.hit2dmgpercent = 68.4, s.hit3dmgpercent = 88.9, s.hit4dmgpercent = 48.4;
    s.hit5dmgpercent = 112.7;
    s.vaporizeDMGpercent = 120;
    EXPECT_EQ(outline(elementalSkillPanelItems("yoimiya"), s),
              (Lines{"spacer",
                     "tile Teika Fire Dance/per loop:(151.76%)Normal Attack Damage",
                     "  bar Vaporize(147Type):(180.0%)",
                     "  spacer",
                     "  tile 1-Hit Damage:(35.6% × 151.76% × 2)",
                     "    bar Vaporize:(180.0%)",
                     "    spacer",
                     "  tile 2-Hit Damage:(68.4%)×151.76%",
                     "    bar Vaporize:(180.0%)",
                     "    spacer",
                     "  tile 3-Hit Damage:(88.9%)×151.76%",
                     "    bar Vaporize:(180.0%)",
                     "    spacer",
                     "  tile 4-Hit Damage:(48.4% × 151.76% × 2)",
                     "    bar Vaporize:(180.0%)",
                     "    spacer",
                     "  tile 5-Hit Damage:(112.7%)×151.76%",
                     "    bar Vaporize:(180.0%)",
                     "    spacer",
                     "spacer"}));
}

// Of the loop's seven arrows the first of hit 1, hit 3 and hit 5 are vaporized:
// h1 + 1.8 h1 + h2 + 1.8 h3 + 2 h4 + 1.8 h5 at vaporize 120 (1.5 × 120 / 100 = 1.8).
// No crit 100..500: 100 + 180 + 200 + 540 + 800 + 900 = 2720; expected 150..550: 3190;
// crit 200..600: 3660.
TEST(ElementalSkillBlocks, YoimiyaLoopVaporizeSumsTheStoredHits) {
    // Only the stored nc, exp and c totals of the five hits feed the loop bar; the hit percents
    // stay at their stated values.
    MyHomePageState s = statedTotals("yoimiya");
    s.vaporizeDMGpercent = 120;
    s.teikafiredancehit1dmgnc = 100, s.teikafiredancehit2dmgnc = 200, s.teikafiredancehit3dmgnc = 300;
    s.teikafiredancehit4dmgnc = 400, s.teikafiredancehit5dmgnc = 500;
    s.teikafiredancehit1dmgexp = 150, s.teikafiredancehit2dmgexp = 250, s.teikafiredancehit3dmgexp = 350;
    s.teikafiredancehit4dmgexp = 450, s.teikafiredancehit5dmgexp = 550;
    s.teikafiredancehit1dmgc = 200, s.teikafiredancehit2dmgc = 300, s.teikafiredancehit3dmgc = 400;
    s.teikafiredancehit4dmgc = 500, s.teikafiredancehit5dmgc = 600;
    const auto items = elementalSkillPanelItems("yoimiya");
    // The bar is found by the text its label starts with, here the loop bar rather than the
    // per-hit Vaporize bars.
    const auto loop = shownBar(items, s, "Vaporize(147Type)");
    expectValues(loop.values, {2720, 3190, 3660});
    // The loop bar's label uses the shade "red 900", while the Melt and Vaporize bars checked
    // elsewhere use plain "red".
    EXPECT_EQ(loop.labelColor, testing::materialColour("red 900"));
    // With every hit 1 and vaporize 100 the loop is four plain arrows and three at 1.5.
    s.vaporizeDMGpercent = 100;
    // Pointers to the five nc fields let one loop set them all to 1.
    for (double* f : {&s.teikafiredancehit1dmgnc, &s.teikafiredancehit2dmgnc, &s.teikafiredancehit3dmgnc,
                      &s.teikafiredancehit4dmgnc, &s.teikafiredancehit5dmgnc})
        *f = 1;
    // 1 + 1.5 + 1 + 1.5 + 2 + 1.5 = 8.5, since hits 1, 3 and 5 each add one arrow at 1.5 and hit 4
    // counts twice.
    EXPECT_DOUBLE_EQ(shownBar(items, s, "Vaporize(147Type)").values[0], 8.5);
}

// Each Melt value is the header's value × 1.5 × meltDMGpercent / 100, for nc, expected and crit
// alike.
TEST(ElementalSkillBlocks, AMeltBarIsItsHeaderTimesFactorAndPercent) {
    MyHomePageState s = statedTotals("ayaka");
    s.hyoukadmgpercent = 430.56;
    s.hyoukadmgnc = 1000, s.hyoukadmgexp = 1900, s.hyoukadmgc = 2500;
    s.meltDMGpercent = 100;
    const auto items = elementalSkillPanelItems("ayaka");
    const auto melt = shownBar(items, s, "Melt");
    EXPECT_EQ(melt.label, "Melt:(150.0%)");
    EXPECT_EQ(melt.labelColor, testing::materialColour("red"));
    // 1000, 1900 and 2500 × 1.5 give 1500, 2850 and 3750.
    expectValues(melt.values, {1500, 2850, 3750});
    // Melt 123.45 × 1.5 = 185.175 shows to one decimal.
    s.meltDMGpercent = 123.45;
    EXPECT_EQ(shownBar(items, s, "Melt").label, "Melt:(185.2%)");
}

// Eula's label halves the base percent and rounds to two decimals: 183.5825 shows as 183.58.
TEST(ElementalSkillBlocks, LabelsWithRoundedAndFixedMultipliers) {
    MyHomePageState s = statedTotals("eula");
    s.lightfallswordbasedmgpercent = 367.165;  // / 2 = 183.5825
    EXPECT_EQ(shownBar(elementalSkillPanelItems("eula"), s, "Roiling Rime").label, "Roiling Rime:(183.58%)");

    s.character = "tartaglia";
    // The Charged label shows this 120 and not the riptide slash's 60.
    s.ragingtidechargedatkdmgpercent = 120;
    s.riptideslashdmgpercent = 60;
    EXPECT_EQ(shownBar(elementalSkillPanelItems("tartaglia"), s, "Charged").label, "Charged Attack Damage:(120.0%)");

    s.character = "kokomi";
    s.kuragedmgpercent = 109.2;
    // The regeneration text rounds to one decimal, so 1234.56 shows as 1234.6.
    s.kurageregeneration = 1234.56;
    const auto kokomi = outline(elementalSkillPanelItems("kokomi"), s);
    EXPECT_EQ(kokomi, (Lines{"spacer", "spacer", "bar Bake Kurage Damage:(109.2%)", "spacer",
                             "text Bake Kurage Regeneration:(1234.6)", "hpbar"}));

    s.character = "raiden";
    s.transcendencedmgpercent = 211.2;
    // Raiden's burst buff is printed after the percent, unrounded, as "0.3% Per energy".
    s.transcendenceburstbuff = 0.3;
    s.transcendencecodmgpercent = 75.6;
    EXPECT_EQ(outline(elementalSkillPanelItems("raiden"), s),
              (Lines{"spacer", "bar Transcendence: Baleful Omen:(211.2%) 0.3% Per energy E-Burst DMG Bonus", "spacer",
                     "bar Transcendence: Baleful Omen Coordinated Atk:(75.6%)", "spacer"}));

    s.character = "zhongli";
    // The shield row is a "statbar" item and shows one decimal, so 5432.16 shows as 5432.2.
    s.jadeshieldabsorption = 5432.16;
    const auto zhongli = outline(elementalSkillPanelItems("zhongli"), s);
    // The guard keeps the size() - 2 index inside the outline.
    ASSERT_GE(zhongli.size(), 2u);
    EXPECT_EQ(zhongli[zhongli.size() - 2], "statbar Jade Shield Absorption:(5432.2)");  // then the group spacer
}

// With the sacred rite off, the Chasmic Soulfarer bar stands in the Mortuary Rite bar's place, and
// feather fall adds the Duststalker Bolt bar with its spacer.
TEST(ElementalSkillBlocks, SwitchesShowAndHideBlocks) {
    MyHomePageState s = statedTotals("cyno");
    s.chasmicsoulfarerdmgpercent = 281.6;
    s.mortuaryritedmgpercent = 100;
    s.cynosacredriteOn = false;
    s.cynofeatherfallOn = true;
    EXPECT_EQ(outline(elementalSkillPanelItems("cyno"), s),
              (Lines{"spacer", "spacer", "bar Secret Rite: Chasmic Soulfarer DMG:(281.6%)", "spacer",
                     "bar Duststalker Bolt DMG:(100%)", "spacer"}));
    s.cynosacredriteOn = true;
    const auto items = elementalSkillPanelItems("cyno");
    // The Mortuary Rite bar's single extra term is 35 while feather fall is on and 0 once it is
    // off.
    EXPECT_EQ(shownBar(items, s, "Mortuary Rite DMG").computed.extras, std::vector<double>{35.0});
    s.cynofeatherfallOn = false;
    EXPECT_EQ(shownBar(items, s, "Mortuary Rite DMG").computed.extras, std::vector<double>{0.0});
    // With the rite on and feather fall off, the Chasmic and Duststalker bars are both gone,
    // leaving the Mortuary Rite bar alone after the two spacers.
    EXPECT_EQ(outline(items, s), (Lines{"spacer", "spacer", "bar Mortuary Rite DMG:(100.0%)", "spacer"}));

    // Nahida's sixth constellation adds the Karmic Oblivion block at the end.
    s = statedTotals("nahida");
    s.nahidac6On = false;
    // The items are fetched once and laid out against the state each time, so flipping a switch
    // changes the outline without fetching the items again.
    const auto nahida = elementalSkillPanelItems("nahida");
    const auto before = outline(nahida, s);
    s.nahidac6On = true;
    auto after = outline(nahida, s);
    // The sixth constellation adds exactly two lines, the Karmic Oblivion bar and its spacer.
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after[after.size() - 2], "bar Tri-Karma Purification: Karmic Oblivion DMG:(200%ATK+400%EM)");
    EXPECT_EQ(after.back(), "spacer");

    // Keqing's first constellation: the AoE bar, with no spacer after it.
    s = statedTotals("keqing");
    s.keqingc1On = true;
    // The outline ends on the AoE bar itself.
    EXPECT_EQ(outline(elementalSkillPanelItems("keqing"), s).back(), "bar AoE Electro DMG:(50%)");

    // Wanderer: the sixth constellation's three hits, then the wind arrows that his first
    // constellation makes 60 % (one arrow; kind "other").
    s = statedTotals("wanderer");
    s.wandererc6On = false;
    s.wanderergalesOn = true;
    // The gales and first-constellation switches stay on in both layouts, so only the sixth
    // constellation changes the count.
    s.wandererc1On = true;
    const auto wanderer = elementalSkillPanelItems("wanderer");
    const std::size_t without = outline(wanderer, s).size();
    s.wandererc6On = true;
    // Turning the sixth constellation on adds six outline lines.
    EXPECT_EQ(outline(wanderer, s).size(), without + 6);
    const auto arrow = shownBar(wanderer, s, "Wind arrow DMG");
    EXPECT_EQ(arrow.label, "Wind arrow DMG:(60% ×4)");
    EXPECT_EQ(arrow.computed.kind, AttackKind::other);
    // The label's "×4" is text only; the computed scaling holds one arrow's 60 %.
    EXPECT_EQ(arrow.computed.scalings[0].ratio, 60);
}

// Tri-Karma Purification, ATK 103.2 % and EM 206.4 %, Dendro skill at the stated totals:
// bonus 1 + 0.46 + 0.15 + 0.10 = 1.71 plus the EM bonus, DEF 0.5, resistance 0.6, crit 2.5.
// EM 200: base 2064 + 412.8 = 2476.8, nc 2476.8 × 1.71 × 0.3 = 1270.5984, expected × 1.9.
// EM 600: base 2064 + 1238.4 = 3302.4, bonus + 40 → 2.11, nc 2090.4192, crit rate 60 + 12 → 2.08.
// EM 600 with two Pyro members (22.3 %): bonus 2.333, nc 2311.34976.
// EM 1200: both capped (80, 24): base 4540.8, bonus 2.51, nc 3419.2224, crit rate 84 → 2.26.
TEST(ElementalSkillBlocks, TriKarmaBonusAndCritRateFollowElementalMastery) {
    // Each case gives EM, the Illusory Heart switch, the number of Pyro members and the wanted nc,
    // expected and crit values.
    struct Case {
        int em;
        bool heart;
        int pyro;
        BarValues want;
    };
    // Expected is nc × (1 + rate × 1.5) and crit is nc × 2.5, e.g. 1270.5984 × 1.9 = 2414.13696.
    // The fourth case equals the second: the heart with no Pyro member adds nothing.
    const Case cases[] = {
        {200, false, 0, {1270.5984, 2414.13696, 3176.496}},
        {600, false, 0, {2090.4192, 4348.071936, 5226.048}},
        {600, true, 2, {2311.34976, 4807.6075008, 5778.3744}},
        {600, true, 0, {2090.4192, 4348.071936, 5226.048}},
        {1200, false, 0, {3419.2224, 7727.442624, 8548.056}},
    };
    for (const Case& c : cases) {
        MyHomePageState s = statedTotals("nahida");
        s.trikarmapurificationatkdmgpercent = 103.2;
        s.trikarmapurificationemdmgpercent = 206.4;
        // The two-Pyro case takes the 22.3: bonus 2.11 + 0.223 = 2.333, and 3302.4 × 2.333 × 0.3 =
        // 2311.34976.
        s.illusoryheart1pyrobonusdmgpercent = 14.9;
        s.illusoryheart2pyrobonusdmgpercent = 22.3;
        // The total EM is set directly, so nothing recomputes it before the bar is worked out.
        s.allEM = c.em;
        s.nahidaillusoryheartOn = c.heart;
        s.nahidapyrocount = c.pyro;
        const auto items = elementalSkillPanelItems("nahida");
        const auto bar = shownBar(items, s, "Tri-Karma Purification DMG");
        EXPECT_EQ(bar.label, "Tri-Karma Purification DMG:(103.2%ATK+206.4%EM)");
        // The EM string tells the failing case apart in the test output.
        expectValues(bar.values, c.want, "EM " + std::to_string(c.em));
    }
}

// The custom character's skill uses the manual 300 % for every element. The Physical tile holds
// eleven elemental bars, each followed by a spacer.
TEST(ElementalSkillBlocks, CustomCharacterTileHasElevenBarsUnderThePhysicalOne) {
    MyHomePageState s = statedTotals("diy");
    s.manualelementalskill = 300;
    // Vaporize 110 shows as 1.5 × 110 = 165 % on Pyro and 2 × 110 = 220 % on Hydro. Melt 100 shows
    // as 1.5 × 100 = 150 % on Cryo and 2 × 100 = 200 % on Pyro.
    s.vaporizeDMGpercent = 110;
    s.meltDMGpercent = 100;
    const auto items = elementalSkillPanelItems("diy");
    const auto lines = outline(items, s);
    const Lines want{"spacer",
                     "spacer",
                     "tile PhysicalElemental Skill Damage:(300.0%)",
                     "  bar CryoElemental Skill Damage:(300.0%)",
                     "  spacer",
                     "  bar CryoMelt:(150.0%)",
                     "  spacer",
                     "  bar PyroElemental Skill Damage:(300.0%)",
                     "  spacer",
                     "  bar PyroVaporize:(165.0%)",
                     "  spacer",
                     "  bar PyroMelt:(200.0%)",
                     "  spacer",
                     "  bar AnemoElemental Skill Damage:(300.0%)",
                     "  spacer",
                     "  bar ElectroElemental Skill Damage:(300.0%)",
                     "  spacer",
                     "  bar GeoElemental Skill Damage:(300.0%)",
                     "  spacer",
                     "  bar HydroElemental Skill Damage:(300.0%)",
                     "  spacer",
                     "  bar HydroVaporize:(220.0%)",
                     "  spacer",
                     "  bar DendroElemental Skill Damage:(300.0%)",
                     "  spacer"};
    EXPECT_EQ(lines, want);
    // Hydro skill: 6000 × (1 + 0.41 + 0.15 + 0.10) × 0.5 × 0.85 = 4233; vaporize × 2.2 = 9312.6.
    expectValues(shownBar(items, s, "HydroElemental").values, {4233, 4233 * 1.9, 4233 * 2.5});
    expectValues(shownBar(items, s, "HydroVaporize").values, {9312.6, 9312.6 * 1.9, 9312.6 * 2.5});
    // The Hydro Vaporize bar's label uses the same plain "red" as the Melt bar.
    EXPECT_EQ(shownBar(items, s, "HydroVaporize").labelColor, testing::materialColour("red"));
}

}  // namespace
}  // namespace korvath
