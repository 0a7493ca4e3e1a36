// The source charts of the stat panels, headless: the rows each chart shows for a few builds
// and their texts (worked out by hand from the game's tables), single rows with a rule of their
// own, the Elegy for the End / Freedom-Sworn buff in legend, bar and total, and for several
// whole builds the charts adding up to the totals the build pass stores.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "equipment/weapon_stat_control.h"
#include "field_expect.h"
#include "source_chart_entries.h"
#include "screen/build_pass.h"
#include "screen/source_charts.h"

namespace korvath {
namespace {

using testing::barsOf;
using testing::expectRelNear;
using testing::group;
using testing::legendOf;
using testing::Shown;
using Change = std::function<void(MyHomePageState&)>;

// Theme indices handed to runBuildPass. The hand-worked numbers below rely on the character and
// weapon each theme sets up.
constexpr int kGanyu = 0, kRaiden = 3, kHutao = 4, kItto = 6, kYelan = 13, kKokomi = 15, kNilou = 18,
              kNahida = 20, kTighnari = 16;

// A state after one pass on `theme`, with `change` applied and passed again.
MyHomePageState passed(int theme, const Change& change) {
    // Starts from a default state, so every switch that neither the theme nor `change` sets keeps
    // its default.
    MyHomePageState s;
    // The first pass fills the state from the theme, so `change` edits a whole build rather than a
    // blank state.
    runBuildPass(s, theme);
    change(s);
    // The second pass recomputes the stored totals (allER, bonusatk and the rest) from the edited
    // fields. Without it, the charts would be compared against totals of the unedited build.
    runBuildPass(s, theme);
    return s;
}

// Bars are doubles produced by formulas, so each is compared with a relative tolerance. The label
// joins `what` and the index, so a failure names its bar.
void expectBars(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what) {
    // ASSERT returns from this helper when the sizes differ, so the loop never reads past the
    // shorter vector.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) expectRelNear(actual[i], expected[i], what + " bar " + std::to_string(i));
}

TEST(SourceCharts, ValuesAreWrittenInTheFormsOfTheirRows) {
    // One value, the form of its row, and the exact text that form must give.
    struct Case {
        double value;
        ValueForm form;
        const char* text;
    };
    // The pairs sit on rounding edges. 2.25 is exact in binary and rounds up to "2.3", while 0.15
    // is stored just below and rounds down to "0.1". 249.5 under noDecimals rounds up to "250".
    // shortest keeps one decimal even for a whole 100. whole keeps the sign of −10.
    const Case cases[] = {
        {945, ValueForm::oneDecimal, "945.0"},     {2.25, ValueForm::oneDecimal, "2.3"},
        {0.15, ValueForm::oneDecimal, "0.1"},      {311, ValueForm::whole, "311"},
        {-10, ValueForm::whole, "-10"},            {100, ValueForm::shortest, "100.0"},
        {46.6, ValueForm::shortest, "46.6"},       {249.5, ValueForm::noDecimals, "250"},
        {112.4424, ValueForm::noDecimals, "112"},  {75.04, ValueForm::roundedShortest, "75.0"},
        {187.05, ValueForm::roundedShortest, "187.1"},
    };
    // The loop has no case names, so the streamed value identifies the failing case.
    for (const Case& c : cases) EXPECT_EQ(formText(c.value, c.form), c.text) << c.value;
}

// Raiden 80 with her Engulfing Lightning 80 R1 and an Energy Recharge sands (51.8):
// ER 124 + 50.3 + 51.8 + 30 = 256.1.
MyHomePageState raidenBuild() {
    // Only slot 3's main-stat category is changed. With the theme's own character and weapon, this
    // gives the "a3%" 51.8 entry and the 256.1 total.
    return passed(kRaiden, [](MyHomePageState& s) { s.artifact3mainstatcat = 5; });
}

TEST(SourceCharts, RaidenAtAStatedEnergyRechargeShowsTheWeaponAndHerPassive) {
    const MyHomePageState s = raidenBuild();
    // The numbers below hold only for this weapon, so the test stops here if the theme equips
    // another.
    ASSERT_EQ(s.weapon, "engulfinglightning");
    expectRelNear(s.allER, 256.1, "allER");

    // Keys appear as themselves. "Timeless Dream" is written without decimals while the other
    // three values carry one, because each row has its own form.
    EXPECT_EQ(legendOf(erSources(), s),
              (std::vector<Shown>{{"baseER%", "124.0"}, {"weapon%", "50.3"}, {"a3%", "51.8"}, {"Timeless Dream", "30"}}));
    // In the ER chart the bars follow the legend one to one. The ATK chart below does not.
    expectBars(barsOf(erSources(), s), {124, 50.3, 51.8, 30}, "ER");

    // Engulfing Lightning: min((256.1 − 100) × 28 / 100, 80) = 43.708 % of base ATK 830.
    EXPECT_EQ(legendOf(atkSources(), s), (std::vector<Shown>{{"level", "298"},
                                                              {"weapon", "532"},
                                                              {"a2", "311"},
                                                              {"Timeless Dream%(43.7)", "362.8"}}));
    // The weapon ATK% bar is there without its legend entry (0 wide: no ATK% on this weapon).
    expectBars(barsOf(atkSources(), s), {298, 532, 0, 311, 830 / 100.0 * 43.708}, "ATK");

    // Her passive: (256.1 − 100) × 0.4 = 62.44 Electro DMG.
    const DamageBonusGroup& electro = group("Electro Damage");
    // The entry shows 62.44 with one decimal as "62.4". The group's total, read through its member
    // pointer, keeps 62.44.
    EXPECT_EQ(legendOf(electro.chart, s), (std::vector<Shown>{{"Enlightened One", "62.4"}}));
    expectRelNear(s.*electro.total, 62.44, "bonusElectroDMGpercent");
    // Her skill at level 8: 0.29 × 90 = 26.1, shown without decimals.
    EXPECT_EQ(legendOf(group("Elemental Burst Damage").chart, s), (std::vector<Shown>{{"Transcendence", "26"}}));
}

TEST(SourceCharts, NilouConstellationSixCritFollowsHerHPUpToItsCaps) {
    struct Case {
        double allHP;
        const char* critRate;
        const char* critDamage;
    };
    // Worked example: 40000 × 0.0006 = 24 crit rate and 40000 × 0.0012 = 48 crit damage. At 50000
    // the values reach 30 and 60, the caps, so 60000 shows the same texts as 50000.
    for (const Case& c : {Case{40000, "24.0", "48.0"}, Case{60000, "30.0", "60.0"}, Case{50000, "30.0", "60.0"}}) {
        // Fields are set by hand with no build pass. The charts read allHP directly, so no build
        // is needed.
        MyHomePageState s;
        s.character = "nilou";
        s.nilouc6On = true;
        s.allHP = c.allHP;
        const auto cr = legendOf(critRateSources(), s);
        const auto cd = legendOf(critDamageSources(), s);
        // Guards the back() calls below. The crit damage legend is only read after the crit rate
        // one proved non-empty.
        ASSERT_FALSE(cr.empty());
        EXPECT_EQ(cr.back(), (Shown{"Nilou(Constellation6)", c.critRate})) << c.allHP;
        EXPECT_EQ(cd.back(), (Shown{"Nilou(Constellation6)", c.critDamage})) << c.allHP;
        // The switch alone does nothing for another character.
        s.character = "ganyu";
        EXPECT_EQ(legendOf(critRateSources(), s).back().label, "Blizzard Strayer 4 set(frozen)");
    }
}

// Elegy for the End and Freedom-Sworn share one ATK buff: the refinement of the buff that is
// on, the higher of the two only while both are. Legend, bar and the total's term agree.
TEST(SourceCharts, ElegyAndFreedomSwornAgreeInLegendBarAndTotal) {
    // One switch state for the two weapons. The cases pair refinements so that the higher one sits
    // on either side.
    struct Case {
        const char* name;
        bool elegy;
        int elegyRef;
        bool freedom;
        int freedomRef;
        // std::nullopt means no buff is on, so the chart gains neither a legend row nor a bar.
        std::optional<Shown> entry;  // the ATK chart's last entry
        // Worked on 827: Elegy R2 at 25 % gives 206.75 and Freedom-Sworn R1 at 20 % gives 165.4.
        // With both on, the higher refinement, 5, gives 40 % = 330.8 under the Millennial Movement
        // label, whichever weapon holds it.
        double bar;                   // its bar, and how much bonusatk rises (basic ATK 827)
    };
    const Case cases[] = {
        {"elegy on", true, 2, false, 5, Shown{"Elegy for the End%(25)", "206.8"}, 206.75},
        {"freedom on", false, 5, true, 1, Shown{"Freedom-Sworn%(20)", "165.4"}, 165.4},
        {"both on, elegy higher", true, 5, true, 3, Shown{"Millennial Movement%(40)", "330.8"}, 330.8},
        {"both on, freedom higher", true, 1, true, 5, Shown{"Millennial Movement%(40)", "330.8"}, 330.8},
        {"both off", false, 5, false, 5, std::nullopt, 0},
    };
    // Ganyu's theme with no edits. Its ATK legend and bar counts are the baseline that the buff
    // row adds to.
    const MyHomePageState plain = passed(kGanyu, [](MyHomePageState&) {});
    const std::size_t plainRows = legendOf(atkSources(), plain).size();
    const std::size_t plainBars = barsOf(atkSources(), plain).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is captured by reference. That is enough because the lambda runs inside
        // passed() before the loop moves on.
        const MyHomePageState s = passed(kGanyu, [&c](MyHomePageState& st) {
            st.elegyfortheendbuffOn = c.elegy;
            st.elegyfortheendref = c.elegyRef;
            st.freedomswornbuffOn = c.freedom;
            st.freedomswornref = c.freedomRef;
        });
        const auto legend = legendOf(atkSources(), s);
        const auto bars = barsOf(atkSources(), s);
        if (c.entry) {
            // The ASSERT ensures back() is compared only when the buff added exactly one row, at
            // the end.
            ASSERT_EQ(legend.size(), plainRows + 1);
            EXPECT_EQ(legend.back(), *c.entry);
            ASSERT_EQ(bars.size(), plainBars + 1);
            expectRelNear(bars.back(), c.bar, "bar");
        } else {
            EXPECT_EQ(legend.size(), plainRows);
            EXPECT_EQ(bars.size(), plainBars);
        }
        // The stored total's rise must equal the bar, so legend, bar and total all follow the same
        // refinement choice. With both switches off the rise must be 0.
        expectRelNear(s.bonusatk - plain.bonusatk, c.bar, "bonusatk");
    }
}

// Rows with a rule of their own, on a state set by hand (the charts read fields only).
TEST(SourceCharts, RowsWithARuleOfTheirOwn) {
    // One hand-set state per case. `chart` is a reference, so each case refers to a chart object
    // that lives outside the array.
    struct Case {
        const char* name;
        const SourceChart& chart;
        Change setup;
        Shown last;                    // the chart's last legend entry
        std::optional<double> lastBar;  // the last bar, or nothing when that row has none
    };
    const Case cases[] = {
        {"Turn Control with no party types", hpSources(),
         [](MyHomePageState& s) { s.character = "yelan", s.yelanpartynum = 0, s.lvlhp = 12749; },
         {"Turn Control%(0.0)", "0.0"}, 0.0},
        {"Turn Control with four types is 30, not 24", hpSources(),
         [](MyHomePageState& s) { s.character = "yelan", s.yelanpartynum = 4, s.lvlhp = 10000; },
         {"Turn Control%(30)", "3000.0"}, 3000.0},
        {"Ayato's C2 needs three stacks", hpSources(),
         [](MyHomePageState& s) { s.character = "ayato", s.ayatoc2On = true, s.ayatonamisenstack = 2; },
         {"a1", "0"}, 0.0},
        {"unforged shows its entry at 0 stacks", atkSources(),
         [](MyHomePageState& s) { s.weapon = "unforged", s.memoryofduststack = 0, s.basicatk = 600; },
         {"Golden Majesty%(0.0)", "0.0"}, 0.0},
        {"memory of dust hides at 0 stacks", atkSources(),
         [](MyHomePageState& s) {
             // The memory of dust row hides at 0 stacks, so the plume's 311 becomes the last ATK
             // entry. Category 1 on slot 3 gives the sands an HP main stat, so no sands ATK row
             // follows the plume.
             s.weapon = "memoryofdust", s.memoryofduststack = 0, s.a2atk = 311, s.artifact3mainstatcat = 1;
         },
         {"a2", "311"}, 311.0},
        {"a shielded stack doubles", atkSources(),
         [](MyHomePageState& s) {
             // Worked at refinement 1: (1 + 3) × 5 stacks × 2 for the shield = 40 %, and 600 × 40
             // / 100 = 240.
             s.weapon = "vortex", s.vortexstack = 5, s.vortexshieldOn = true, s.weaponref = 1, s.basicatk = 600;
         },
         {"Golden Majesty%(40.0)", "240.0"}, 240.0},
        {"Polar Star at four stacks is 48 %", atkSources(),
         [](MyHomePageState& s) { s.weapon = "polarstar", s.polarstarstack = 4, s.weaponref = 1, s.basicatk = 500; },
         {"Polar Star%(48.0)", "240.0"}, 240.0},
        {"Blackcliff hides at 0 stacks", atkSources(),
         [](MyHomePageState& s) {
             // With no pass the plume's ATK field stays 0. The hidden Blackcliff row therefore
             // leaves "a2" at "0" as the last entry.
             s.blackclifflongswordpassive1 = true, s.blackclifflongswordstack = 0, s.artifact3mainstatcat = 1;
         },
         {"a2", "0"}, 0.0},
        {"Engulfing Lightning caps at 80 %", atkSources(),
         [](MyHomePageState& s) { s.engulfinglightningpassive1 = true, s.allER = 400, s.basicatk = 1000; },
         {"Timeless Dream%(80.0)", "800.0"}, 800.0},
        {"Hu Tao's Paramita stops at four times base ATK", atkSources(),
         [](MyHomePageState& s) {
             // The cap is 4 × 700 = 2800. The HP-based value from 60000 HP at skill level 8 lands
             // on that cap, and the entry shows the capped 2800.0.
             s.character = "hutao", s.hutaoparamitaOn = true, s.eskilllv = 8, s.allHP = 60000, s.basicatk = 700;
         },
         {"Paramita Papilio", "2800.0"}, 2800.0},
        {"Itto's DEF to ATK names its value", atkSources(),
         [](MyHomePageState& s) {
             // 2000 DEF × 86.4 / 100 = 1728. The label repeats that value in parentheses, and the
             // entry's value is the same figure.
             s.character = "itto", s.ittoroyaldescentOn = true, s.alldef = 2000,
             s.royaldescentbeholdittotheevildef2atkpercent = 86.4;
         },
         {"Royal Descent:Behold, Itto the Evil(1728.0)", "1728.0"}, 1728.0},
        {"a manual ATK percent", atkSources(),
         [](MyHomePageState& s) { s.manualatkpercentOn = true, s.manualatkpercent = 12, s.basicatk = 900; },
         {"Manual:ATK%(12)", "108.0"}, 108.0},
        {"Gorou's C6 with neither skill effect", critDamageSources(), [](MyHomePageState& s) { s.gorouc6On = true; },
         {"Gorou(C6)", "0"}, 0.0},
        {"Gorou's C6 with both effects", critDamageSources(),
         [](MyHomePageState& s) { s.gorouc6On = s.goroue1On = s.goroue3On = true; }, {"Gorou(C6)", "40"}, 40.0},
        {"Kokomi's −100 has no bar", critRateSources(), [](MyHomePageState& s) { s.character = "kokomi"; },
         {"kokomi", "-100"}, std::nullopt},
        {"the catch", catchSources(), [](MyHomePageState& s) { s.weapon = "catch", s.weaponref = 1; },
         {"The Catch", "6.0"}, 6.0},
        {"Moonglow as a decimal", healingSources(), [](MyHomePageState& s) { s.weapon = "moonglow", s.weaponref = 1; },
         {"moonglow", "10.0"}, 10.0},
        {"Khaj-Nisut rounds its entries, not its bars", emSources(),
         [](MyHomePageState& s) {
             // With 31234 HP the stack-based EM is 62.468. The entry is rounded to "62" while the
             // bar keeps 62.468.
             s.weapon = "khaj", s.weaponref = 1, s.khajstack = 3, s.khajpassive1 = true, s.allHP = 31234;
         },
         {"Key of Khaj-Nisut2", "62"}, 62.468},
        {"A Thousand Floating Dreams at one stack", emSources(),
         [](MyHomePageState& s) { s.weapon = "atfd", s.atfdstack = 1; }, {"atfd", "0"}, 0.0},
        {"Compassion Illuminated at 997", emSources(),
         [](MyHomePageState& s) {
             // At 997 the entry and bar are 249, and at 998 they are 250. This pair marks the
             // point where the rounded value steps up, and the bar carries the rounded value too.
             s.character = "nahida", s.nahidaillusoryheartOn = s.nahidacompassionOn = true, s.teamMaxEM = 997;
         },
         {"Compassion Illuminated", "249"}, 249.0},
        {"Compassion Illuminated at 998", emSources(),
         [](MyHomePageState& s) {
             s.character = "nahida", s.nahidaillusoryheartOn = s.nahidacompassionOn = true, s.teamMaxEM = 998;
         },
         {"Compassion Illuminated", "250"}, 250.0},
        {"Rapid Firing on charged attacks: an entry, no bar", group("Charged Attack Damage").chart,
         [](MyHomePageState& s) { s.rustpassive1 = true; }, {"Rapid Firing", "-10"}, std::nullopt},
        {"Rapid Firing on normal attacks", group("Normal Attack Damage").chart,
         [](MyHomePageState& s) { s.rustpassive1 = true, s.weaponref = 1; }, {"Rapid Firing", "40"}, 40.0},
        {"Hamayumi charged with full energy", group("Charged Attack Damage").chart,
         [](MyHomePageState& s) { s.weapon = "hamayumi", s.hamayumienergyOn = true, s.weaponref = 1; },
         {"Hamayumi", "24"}, 24.0},
        {"Mistsplitter's stacks for the character's own element", group("Cryo Damage").chart,
         [](MyHomePageState& s) {
             // Ayaka's own element is Cryo, so the three Mistsplitter stacks land in the Cryo
             // group as 28.
             s.character = "ayaka", s.mistsplitterreforgedpassive2 = true, s.mistsplitterreforgedstack = 3;
         },
         {"mistsplitteredge2", "28"}, 28.0},
        {"Scholarly Blade at 1200 EM", group("Elemental Burst Damage").chart,
         [](MyHomePageState& s) { s.character = "tighnari", s.allEM = 1200; }, {"Scholarly Blade", "60.0"}, 60.0},
        // 247 × 0.15 is stored just below 37.05.
        {"Enlightened Blessing rounded, then as a number", group("Elemental Skill Damage").chart,
         [](MyHomePageState& s) { s.character = "yae", s.allEM = 247; }, {"Enlightened Blessing", "37.0"}, 37.05},
        {"Flower of Paradise Lost on Burgeon", reactionSections()[8].chart,
         [](MyHomePageState& s) { s.flower4pc = true, s.flowerstack = 4; }, {"Flower4", "80"}, 16.0},
    };
    // Each case starts from a default state with no pass, so only the fields its setup writes
    // differ from the defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyHomePageState s;
        c.setup(s);
        const auto legend = legendOf(c.chart, s);
        // A chart that shows nothing fails here instead of calling back() on an empty vector.
        ASSERT_FALSE(legend.empty());
        EXPECT_EQ(legend.back(), c.last);
        // The chart is evaluated again to reach the row indices that legendOf discards.
        const auto view = evaluateChart(c.chart, s);
        if (c.lastBar) {
            ASSERT_FALSE(view.bars.empty());
            expectRelNear(view.bars.back().value, *c.lastBar, "last bar");
        } else {
            // When no bar is expected, there are either no bars or the last bar comes from a
            // different row than the last legend entry. Either way, the row itself adds no bar.
            EXPECT_TRUE(view.bars.empty() || view.bars.back().row != view.legend.back().row);
        }
    }
}

// Hu Tao's C6, a Harbinger of Dawn and a manual crit rate are set on a default state with no pass.
// Both Blizzard Strayer switches are off so they add no rows after these.
TEST(SourceCharts, CritRateBarsFollowTheirOwnOrder) {
    MyHomePageState s;
    s.hutaoc6On = true;
    s.weapon = "harbinger";
    s.weaponref = 1;
    s.manualCRpercentOn = true;
    s.manualCRpercent = 10;
    s.blizzard4pc = s.blizzard4pcextra = false;
    EXPECT_EQ(legendOf(critRateSources(), s), (std::vector<Shown>{{"character", "5.0"},
                                                                   {"hutao C6", "100"},
                                                                   {"Harbinger of Dawn", "14.0"},
                                                                   {"Manual", "10.0"}}));
    // The bars follow their own order: the manual 10 comes second, before the C6's 100 and the
    // Harbinger's 14, although the manual entry is last in the legend.
    expectBars(barsOf(critRateSources(), s), {5, 10, 100, 14}, "crit rate");
}

// ---- the charts add up to the stored totals ----------------------------------------------------

struct WholeBuild {
    // A named build: a theme and the edits applied between its two passes, as passed() does.
    const char* name;
    int theme;
    Change change;
};

// Each build switches on many sources at once, so most charts below have several rows to add up.
const WholeBuild kBuilds[] = {
    {"initial Ganyu", kGanyu, [](MyHomePageState&) {}},
    {"Raiden with an ER sands and sub stats", kRaiden,
     [](MyHomePageState& s) {
         s.artifact3mainstatcat = 5;
         s.stat1ERpercentOn = true, s.stat1ERpercent = 11.0;
         s.stat2CRpercentOn = true, s.stat2CRpercent = 7.4;
         s.stat4CDpercentOn = true, s.stat4CDpercent = 21.0;
         s.stat5atkOn = true, s.stat5atk = 33;
         s.stat3atkpercentOn = true, s.stat3atkpercent = 9.9;
         s.thunderbird2pc = s.thunderbird4pc = true;
     }},
    {"Hu Tao with Homa below half HP", kHutao,
     [](MyHomePageState& s) {
         s.hutaoparamitaOn = true, s.hpbelow50On = true, s.hutaoc6On = true;
         s.artifact3mainstatcat = 1, s.artifact4mainstatcat = 1;
         s.stat1hppercentOn = true, s.stat1hppercent = 5.8;
         s.stat2hpOn = true, s.stat2hp = 299;
         s.stat3hpOn = true, s.stat3hp = 209;
         s.stat5hppercentOn = true, s.stat5hppercent = 10.5;
         s.witch2pc = s.witch4pc = true, s.witchstack = 2;
         s.tenacity2pc = true, s.hydro2On = true, s.pyro2On = true;
         s.manualhppercentOn = true, s.manualhppercent = 8;
     }},
    {"Ganyu with every party buff", kGanyu,
     [](MyHomePageState& s) {
         s.bennetqOn = true, s.bennetc1On = true;
         s.kujoeOn = true, s.kujouc6On = true;
         s.pyro2On = s.nob4pOn = s.tena4pOn = s.dragonslayerOn = true;
         s.manualatkOn = true, s.manualatk = 100;
         s.manualatkpercentOn = true, s.manualatkpercent = 10;
         s.manualbasicatkOn = true, s.manualbasicatk = 50;
         s.glideddream4pc = true, s.glideddreamstack = 2;
         s.glideddream2pc = true, s.troupe2pc = true;
         s.elegyfortheendbuffOn = true, s.elegyfortheendref = 3;
         s.freedomswornbuffOn = true, s.freedomswornref = 2;
         s.vermillion2pc = s.vermillion4pc = true, s.vermillionstack = 2;
         s.goroue1On = s.goroue3On = s.goroutalentOn = s.gorouc6On = true;
         s.faruzanc6On = true, s.cryo2On = true, s.ganyuundividedheartOn = true;
         s.manualdefpercentOn = true, s.manualdefpercent = 15;
         s.manualERpercentOn = true, s.manualERpercent = 20;
         s.manualEMOn = true, s.manualEM = 120;
         s.manualCRpercentOn = true, s.manualCRpercent = 7;
         s.manualCDpercentOn = true, s.manualCDpercent = 13;
         s.manualDMGpercentOn = true, s.manualDMGpercent = 9;
         s.dendro2On = s.dendro2p1On = true;
         s.monaqOn = s.shenheqOn = s.shenheeholdOn = s.kazuhatOn = s.yunjinc2On = true;
         s.stat4EMOn = true, s.stat4EM = 42;
         s.artifact5mainstatcat = 4;
     }},
    {"Itto with DEF from every side", kItto,
     [](MyHomePageState& s) {
         s.ittoroyaldescentOn = true;
         s.artifact3mainstatcat = 3, s.artifact4mainstatcat = 3, s.artifact5mainstatcat = 3;
         s.stat1defpercentOn = true, s.stat1defpercent = 7.3;
         s.stat2defOn = true, s.stat2def = 39;
         s.husk2pc = s.husk4pc = true, s.huskstack = 4;
         s.goroue1On = s.goroutalentOn = s.goroue3On = true;
         s.geo2On = true, s.archaic2pc = true;
         s.eulagrimheart2On = true, s.eulagrimheartstack = 2;
     }},
    {"Nahida with elemental mastery", kNahida,
     [](MyHomePageState& s) {
         s.nahidac4On = true, s.nahidaseedscount = 3;
         s.nahidaillusoryheartOn = s.nahidacompassionOn = true;
         s.nahidaEMashighestOn = true;
         s.artifact3mainstatcat = 4, s.artifact4mainstatcat = 4, s.artifact5mainstatcat = 4;
         s.stat1EMOn = true, s.stat1EM = 40;
         s.stat3EMOn = true, s.stat3EM = 23;
         s.flower2pc = s.flower4pc = true, s.flowerstack = 3;
         s.deepwood2pc = true;
         s.witch4pc = true;
     }},
    {"Tighnari with the Keen Sight and both C4 parts", kTighnari,
     [](MyHomePageState& s) {
         s.tighnarikeensightOn = s.tighnaric4On1 = s.tighnaric4On2 = s.tighnaric2On = true;
         s.artifact3mainstatcat = 4;
     }},
    // (Her own Key of Khaj-Nisut rounds its EM in the total but not in the bars.)
    {"Nilou at constellation 6", kNilou,
     [](MyHomePageState& s) {
         // The theme's weapon is swapped out before the second pass. The comment above names the
         // rounding that Nilou's own weapon would bring into the EM comparison.
         weaponstatcontrol(s, "ironsting");
         s.nilouc6On = true, s.niloucourtOn = true;
         s.artifact3mainstatcat = 1, s.artifact4mainstatcat = 1, s.artifact5mainstatcat = 1;
         s.stat2hppercentOn = true, s.stat2hppercent = 15.2;
     }},
    {"Yelan with four party types", kYelan,
     [](MyHomePageState& s) {
         s.yelanpartynum = 4, s.yelanc4On = true, s.yelanc4stack = 3;
         s.yelanadaptwitheaseOn = true;
     }},
};

TEST(SourceCharts, ChartsAddUpToTheTotalsThePassStores) {
    for (const WholeBuild& b : kBuilds) {
        SCOPED_TRACE(b.name);
        const MyHomePageState s = passed(b.theme, b.change);
        // barSum adds the bars of one evaluated chart, the same bars barsOf lists.
        const auto sum = [&s](const SourceChart& c) { return barSum(evaluateChart(c, s)); };
        expectRelNear(sum(atkSources()), s.allatk, "ATK");
        expectRelNear(sum(hpSources()), s.allHP, "HP");
        expectRelNear(sum(defSources()), s.alldef, "DEF");
        expectRelNear(sum(erSources()), s.allER, "ER");
        expectRelNear(sum(emSources()), s.allEM, "EM");
        expectRelNear(sum(critRateSources()), s.allCR, "crit rate");
        expectRelNear(sum(critDamageSources()), s.allCD, "crit damage");
        expectRelNear(sum(shieldSources()), s.bonusshieldstrength, "shield");
        // The healing chart holds both the outgoing and the incoming healing bonus, so it is
        // compared with their sum.
        expectRelNear(sum(healingSources()), s.bonushealing + s.incomingbonushealing, "healing");

        // Damage bonuses: the legend values (the charged group's −10 has no bar).
        for (const DamageBonusGroup& g : damageBonusGroups()) {
            // Damage bonus groups are summed over legend values, because a row can have an entry
            // without a bar.
            double legend = 0;
            for (const LegendItem& item : evaluateChart(g.chart, s).legend) legend += item.value;
            expectRelNear(legend, s.*g.total, std::string(g.header));
        }
        // Reactions: the bonus over 100 %.
        for (const ReactionSection& r : reactionSections()) {
            double legend = 0;
            for (const LegendItem& item : evaluateChart(r.chart, s).legend) legend += item.value;
            // Reaction charts show only the bonus part, so the stored multiplier is compared after
            // removing its base 100.
            expectRelNear(legend, s.*r.multiplier - 100, std::string(r.header));
        }
    }
}

TEST(SourceCharts, KokomisCritRateBarsLeaveOutHerMinusHundred) {
    const MyHomePageState s = passed(kKokomi, [](MyHomePageState&) {});
    // Kokomi's −100 crit rate row has an entry but no bar. The bars therefore sum to the stored
    // total plus 100.
    expectRelNear(barSum(evaluateChart(critRateSources(), s)), s.allCR + 100, "crit rate");
    // Her healing chart opens with her own row at 25.
    EXPECT_EQ(legendOf(healingSources(), s).front(), (Shown{"kokomi", "25"}));
}

}  // namespace
}  // namespace korvath
