// The burst panel's blocks at stated states: which characters have a burst panel, the blocks and
// labels of a few characters, Raiden's and Eula's computed labels, and Keqing's loop with
// aggravate worked out by hand (attacks_fixture.h for the totals).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attacks_fixture.h"
#include "data/character_table.h"
#include "material_shades.h"
#include "panel_outline.h"
#include "screen/elemental_burst_blocks.h"

namespace korvath {
namespace {

using testing::outline;
using testing::shownBar;
using testing::expectValues;
using testing::statedTotals;
using Lines = std::vector<std::string>;

// Every entry of charactertable is checked, and both calls must agree. A character without a panel
// also has an empty item list.
TEST(ElementalBurstBlocks, FourCharactersHaveNoBurstPanelEveryOtherHasABlock) {
    for (const auto& c : charactertable) {
        const std::string key(c.key);
        const bool none = key == "itto" || key == "xiao" || key == "cyno" || key == "nahida";
        EXPECT_EQ(hasElementalBurstPanel(key), !none) << key;
        EXPECT_EQ(elementalBurstPanelItems(key).empty(), none) << key;
    }
}

TEST(ElementalBurstBlocks, StoredTilesWithTheirReactionBars) {
    // A stored tile is followed by a reaction bar and a spacer for each reaction, in that order.
    // The tile label prints the stored percent with its two decimals.
    MyHomePageState s = statedTotals("yoimiya");
    s.ryukinsaxifragedmgpercent = 228.96;
    s.aurousblazedmgpercent = 219.96;
    s.vaporizeDMGpercent = 100;
    s.meltDMGpercent = 75;
    EXPECT_EQ(outline(elementalBurstPanelItems("yoimiya"), s),
              (Lines{"tile Ryukin Saxifrage:(228.96%)", "  bar Vaporize:(150.0%)", "  spacer", "  bar Melt:(150.0%)",
                     "  spacer", "tile Aurous Blaze:(219.96%)", "  bar Vaporize:(150.0%)", "  spacer",
                     "  bar Melt:(150.0%)", "  spacer"}));

    // The same state is reused. Only the character and the stored fields change, and statedTotals
    // is not run again. In Xiangling's outline each swing bar is followed by a Vaporize bar, and
    // the last Vaporize bar has no spacer after it.
    s.character = "xiangling";
    s.pyronadodmgpercent = 100;
    s.pyronado1hitswingdmgpercent = 72, s.pyronado2hitswingdmgpercent = 88, s.pyronado3hitswingdmgpercent = 109.6;
    EXPECT_EQ(outline(elementalBurstPanelItems("xiangling"), s),
              (Lines{"tile Pyronado Damage:(100.0%)", "  bar Vaporize:(150.0%)", "  spacer",
                     "  bar Pyronado 1hit Swing Damage:(72.0%)", "  spacer", "  bar Vaporize:(150.0%)", "  spacer",
                     "  bar Pyronado 2hit Swing Damage:(88.0%)", "  spacer", "  bar Vaporize:(150.0%)", "  spacer",
                     "  bar Pyronado 3hit Swing Damage:(109.6%)", "  spacer", "  bar Vaporize:(150.0%)"}));

    // Hydro parents have blue reaction labels, at 2.0 × vaporize.
    s.character = "ayato";
    s.bloomwaterbladedmgpercent = 132.48;
    const auto ayato = elementalBurstPanelItems("ayato");
    // The label is 200.0% for a Hydro parent, from the same vaporize value of 100 that gave 150.0%
    // to Pyro.
    EXPECT_EQ(shownBar(ayato, s, "Vaporize").label, "Vaporize:(200.0%)");
    EXPECT_EQ(shownBar(ayato, s, "Vaporize").labelColor, testing::materialColour("blue"));
}

// The resolve labels are the percent times the stacks. The tile shows 7.0 × 60 = 420.00, and each
// bar shows 1.31 × 60 = 78.60. The charged attack prints it ×2. The outline has 19 lines and ends
// with a spacer.
TEST(ElementalBurstBlocks, RaidenAndEulaLabelsAreWorkedOutFromTheirStacks) {
    MyHomePageState s = statedTotals("raiden");
    s.musounohitotachidmgpercent = 721.44;
    s.resolveinitpercent = 7.0;
    s.resolvepercent = 1.31;
    s.raidenresolvestack = 60;
    s.musoushinsetsuhit1dmgpercent = 78.41;
    s.musoushinsetsuchargedatkdmgpercent = 109.3;
    s.musoushinsetsuhplungedmgpercent = 398.7;
    const auto raiden = elementalBurstPanelItems("raiden");
    const auto lines = outline(raiden, s);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "tile Musounohitotachi:(721.44%) + Resolve Bonus:(420.00%)");
    EXPECT_EQ(lines[1], "  bar 1-Hit Damage:(78.41%) + Resolve Bonus:(78.60%)");
    EXPECT_EQ(lines[11], "  bar Charged Attack Damage:(109.3%) + Resolve Bonus:(78.60% ×2)");
    EXPECT_EQ(lines[17], "  bar High Plunge Damage:(398.7%) + Resolve Bonus:(78.60%)");
    EXPECT_EQ(lines[18], "  spacer");

    s.character = "eula";
    s.glacialilluminationdmgpercent = 674.4;
    s.lightfallswordbasedmgpercent = 367.157;
    s.lighyfallswordperstackdmgpercent = 75.049;
    // The label rounds the sum to two decimals, so it shows 1342.79.
    s.eulaglacialstack = 13;  // 367.157 + 975.637 = 1342.794
    EXPECT_EQ(outline(elementalBurstPanelItems("eula"), s),
              (Lines{"bar Glacial Illumination:(674.4%)", "spacer", "bar Lightfall Sword:(1342.79%)", "spacer"}));
}

// The switch picks only the label's percent, 617.44 or 771.8. The three values come from the
// stored nc, exp and c fields unchanged.
TEST(ElementalBurstBlocks, LabelsFollowSwitchesWhileValuesStayStored) {
    MyHomePageState s = statedTotals("hutao");
    s.spiritsootherdmgpercent = 617.44;
    s.spiritsootherlowhpdmgpercent = 771.8;
    s.spiritsootherdmgnc = 10, s.spiritsootherdmgexp = 20, s.spiritsootherdmgc = 30;
    const auto hutao = elementalBurstPanelItems("hutao");
    s.hpbelow50On = false;
    EXPECT_EQ(shownBar(hutao, s, "Spirit").label, "Spirit Soother DMG:(617.44%)");
    s.hpbelow50On = true;
    EXPECT_EQ(shownBar(hutao, s, "Spirit").label, "Spirit Soother DMG:(771.8%)");
    expectValues(shownBar(hutao, s, "Spirit").values, {10, 20, 30});
}

// The second constellation appends one tile after the two that are always there, and leaves those
// two unchanged.
TEST(ElementalBurstBlocks, ConstellationSwitchesAddBlocks) {
    MyHomePageState s = statedTotals("yelan");
    s.depthclariondicedmgpercent = 15.52;
    s.exquisitethrowdmgpercent = 8.77;
    s.vaporizeDMGpercent = 100;
    s.yelanc2On = false;
    const auto yelan = elementalBurstPanelItems("yelan");
    const Lines two{"tile Depth-Clarion Dice Damage:(15.52%)", "  bar Vaporize:(200.0%)", "  spacer", "spacer",
                    "tile Exquisite Throw Damage:(8.77% × 3)", "  bar Vaporize:(200.0%)", "  spacer", "spacer"};
    EXPECT_EQ(outline(yelan, s), two);
    s.yelanc2On = true;
    Lines three = two;
    for (const char* l : {"tile Addtional Exquisite Throw Damage:(14%)", "  bar Vaporize:(200.0%)", "  spacer"})
        three.push_back(l);
    EXPECT_EQ(outline(yelan, s), three);

    s = statedTotals("fischl");
    s.fallingthunderdmgpercent = 208;
    // The fourth constellation appends a bar at a fixed 222%. Its three values are normal,
    // expected ×1.9 and crit ×2.5.
    s.fischlc4On = false;
    const auto fischl = elementalBurstPanelItems("fischl");
    EXPECT_EQ(outline(fischl, s), (Lines{"bar Falling Thunder DMG:(208.0%)", "spacer"}));
    s.fischlc4On = true;
    EXPECT_EQ(outline(fischl, s), (Lines{"bar Falling Thunder DMG:(208.0%)", "spacer", "bar Additional DMG:(222%)", "spacer"}));
    // 222 % of ATK whatever the talent: 4440 × (1 + 0.42 + 0.25 + 0.10) × 0.5 × 0.8 = 3143.52.
    expectValues(shownBar(fischl, s, "Additional").values, {3143.52, 3143.52 * 1.9, 3143.52 * 2.5});
}

// Starward Sword, Electro burst at the stated totals: bonus 1 + 0.42 + 0.25 + 0.10 = 1.77,
// DEF 0.5, resistance 0.8, so each base counts × 0.708; crit 2.5, expected 1.9.
// Ratios: first attack 88, eight slashes 24, last attack 188.8: ATK part 2000 × 4.688 = 9376;
// aggravate 1000 on the first attack, the third and sixth slashes and the last attack: + 4000.
// nc 13376 × 0.708 = 9470.208 (without aggravate 6638.208). Single bars each take the
// aggravate: first (1760 + 1000) × 0.708 = 1954.08, slash 1047.84, last 3381.408.
TEST(ElementalBurstBlocks, KeqingLoopTakesTheAggravateOnFourHitsOfTen) {
    MyHomePageState s = statedTotals("keqing");
    s.starwardswordfirstattackdmgpercent = 88;
    s.starwardswordconsecutiveslashdmgpercent = 24;
    s.starwardswordlastattackdmgpercent = 188.8;
    const auto keqing = elementalBurstPanelItems("keqing");
    EXPECT_EQ(outline(keqing, s), (Lines{"tile Starward Sword whole DMG:", "  bar Starward Sword First Attack DMG:(88.0%)",
                                         "  spacer", "  bar Starward Sword Consecutive Slash DMG:(24.0%)", "  spacer",
                                         "  bar Starward Sword Last Attack DMG:(188.8%)", "  spacer", "spacer"}));
    // The whole-loop tile is the first item and starts open.
    ASSERT_TRUE(std::holds_alternative<Tile>(keqing[0].what));
    EXPECT_TRUE(std::get<Tile>(keqing[0].what).initiallyOpen);

    expectValues(shownBar(keqing, s, "Starward Sword whole").values, {6638.208, 6638.208 * 1.9, 6638.208 * 2.5});
    // Each of the four aggravated hits adds 1000 before the 0.708 factor, which raises the whole
    // loop by 4000 × 0.708 = 2832. A slash is (480 + 1000) × 0.708 = 1047.84.
    s.aggravatebaseDMG = 1000;
    expectValues(shownBar(keqing, s, "Starward Sword whole").values, {9470.208, 17993.3952, 23675.52});
    expectValues(shownBar(keqing, s, "Starward Sword First").values, {1954.08, 3712.752, 4885.2});
    expectValues(shownBar(keqing, s, "Starward Sword Consecutive").values, {1047.84, 1990.896, 2619.6});
    expectValues(shownBar(keqing, s, "Starward Sword Last").values, {3381.408, 6424.6752, 8453.52});
}

// Nilou's Dance of Abzendegi at 18.43 % HP, Hydro burst: bonus 1 + 0.41 + 0.25 + 0.10 = 1.76,
// base 3686, × 0.5 × 0.85: 2757.128; with her fourth constellation + 50 % → 2.26: 3540.403.
// Its Vaporize at 120: × 2.4. Lingering Aeon is unaffected.
TEST(ElementalBurstBlocks, NilouFourthConstellationRaisesOnlyDanceOfAbzendegi) {
    MyHomePageState s = statedTotals("nilou");
    s.danceofabzendegidmgpercent = 18.43;
    s.lingeringaeondmgpercent = 22.53;
    s.vaporizeDMGpercent = 120;
    const auto nilou = elementalBurstPanelItems("nilou");
    s.nilouc4On = false;
    // The Lingering Aeon values are captured with the constellation off, so the later comparison
    // shows the switch leaves them alone.
    const auto aeonBefore = shownBar(nilou, s, "Lingering").values;
    expectValues(shownBar(nilou, s, "Dance").values, {2757.128, 2757.128 * 1.9, 2757.128 * 2.5});
    s.nilouc4On = true;
    expectValues(shownBar(nilou, s, "Dance").values, {3540.403, 3540.403 * 1.9, 3540.403 * 2.5});
    const auto vaporize = shownBar(nilou, s, "Vaporize");
    // A vaporize of 120 shows as 240.0%, and its values are the Dance values × 2.4.
    EXPECT_EQ(vaporize.label, "Vaporize:(240.0%)");
    expectValues(vaporize.values, {3540.403 * 2.4, 3540.403 * 1.9 * 2.4, 3540.403 * 2.5 * 2.4});
    expectValues(shownBar(nilou, s, "Lingering").values, aeonBefore);
    EXPECT_EQ(outline(nilou, s), (Lines{"tile Dance of Abzendegi DMG:(18.43%HP)", "  bar Vaporize:(240.0%)", "  spacer",
                                        "tile Lingering Aeon DMG:(22.53%HP)", "  bar Vaporize:(240.0%)", "  spacer"}));
}

// Kokomi's outline ends with a text row for regeneration per hit and an HP bar. Tighnari's bars
// print "* 6" after the percent and have no spacer at the end.
TEST(ElementalBurstBlocks, KokomiAndTighnariRows) {
    MyHomePageState s = statedTotals("kokomi");
    s.nereidsascensiondmgpercent = 18.4;
    s.nereidsascensionregeneration = 1234.0;
    EXPECT_EQ(outline(elementalBurstPanelItems("kokomi"), s),
              (Lines{"bar Nereid's Ascension:(18.4%)", "spacer", "text HP Regeneration Per Hit:(1234.0)", "hpbar"}));
    s.character = "tighnari";
    s.tanglevineshaftdmgpercent = 100;
    s.secondarytanglevineshaftdmgpercent = 37.2;
    EXPECT_EQ(outline(elementalBurstPanelItems("tighnari"), s),
              (Lines{"bar Tanglevine Shaft DMG:(100.0% * 6)", "spacer", "bar Secondary Tanglevine Shaft DMG:(37.2% * 6)"}));
}

}  // namespace
}  // namespace korvath
