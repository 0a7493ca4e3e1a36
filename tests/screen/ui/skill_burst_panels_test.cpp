// The elemental skill and elemental burst panels offscreen. The first tests build one panel on a
// stand-in page that runs no build pass, so the stated totals of screen/computed_bars_fixture.h
// stay as they are (DEF 0.5, resistance 0.9, no bonus, crit rate 50, crit damage 100: a hit of
// base B shows 0.45 B, 0.675 B and 0.9 B; the texts are worked by hand); a "redraw" runs the
// panel's closures. The last tests use the whole page.
#include <gtest/gtest.h>

#include <QPointer>
#include <memory>
#include <vector>

#include "calculator/ui/damage_bars.h"
#include "calculator/ui/handler_binding.h"
#include "calculator_page_fixture.h"
#include "data/character_table.h"
#include "screen/computed_bars_fixture.h"
#include "screen/ui/panel_slots.h"
#include "stand_in_page.h"
#include "widgets/animated_bar.h"
#include "widgets/expansion_tile.h"
#include "widgets/keyed_container.h"
#include "widgets/selectable_text.h"

namespace korvath {
namespace {

using testing::StandInPage;

// Builds a single panel on a StandInPage, whose state holds the hand-set totals, so the panel's
// bar texts can be checked against numbers worked by hand.
class SkillBurstPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Switches to English so the bar labels match the English strings the tests look up by
        // exact text.
        Localizer::instance().setLanguage("en");
        // Fills the state before any build, so each closure the panel runs reads these totals from
        // its first drawing on.
        testing::setHandFixture(page.state());
    }
    MyHomePageState& state() { return page.state(); }
    void build(PanelBuilder builder) {
        // reset deletes any panel built before, so a test can build a second panel for another
        // character.
        panel.reset(builder(page.context()));
        panel->resize(600, 2000);
    }
    void change(const std::function<void(MyHomePageState&)>& fn) {
        // fn is captured by reference. The tests read the panel straight after change returns, so
        // they count on the redraw having run by then.
        page.requestRedraw([&] { fn(page.state()); });
    }
    DamageBar* bar(const QString& label) const {
        // Matches the whole label text, so a label carrying a percentage needs it too. The first
        // match wins, and no match records a non-fatal failure and returns null.
        for (DamageBar* b : panel->findChildren<DamageBar*>())
            if (b->labelText()->text() == label) return b;
        ADD_FAILURE() << "no bar labelled " << label.toStdString();
        return nullptr;
    }
    static QStringList texts(const DamageBar* b) {
        // Lists the three value texts in index order 0, 1, 2. A null bar gives an empty list, so a
        // missing bar fails the comparison instead of crashing.
        return b ? QStringList{b->valueText(0)->text(), b->valueText(1)->text(), b->valueText(2)->text()}
                 : QStringList{};
    }
    // Whether the bar would show with the panel (not in a hidden block or a closed tile).
    bool shows(const QString& label) const {
        for (DamageBar* b : panel->findChildren<DamageBar*>())
            if (b->labelText()->text() == label) return b->isVisibleTo(panel.get());
        // Returns false for an absent label as well, so a false result cannot tell a hidden bar
        // from a missing one.
        return false;
    }

    // Declared before panel, so the panel is destroyed first, while the page it was built on still
    // exists.
    StandInPage page;
    std::unique_ptr<QWidget> panel;
};

// Starward Sword at 88, 24 (eight slashes) and 188.8 %: ATK part 2000 × 4.688 = 9376, shown
// 4219.2 / 6328.8 / 8438.4. Aggravate 1000 on four hits of ten: 13376 → 6019.2 / 9028.8 / 12038.4.
TEST_F(SkillBurstPanelTest, KeqingsBurstLoopTakesTheAggravateOnFourHitsInTheSameWidget) {
    state().character = "keqing";
    state().starwardswordfirstattackdmgpercent = 88;
    state().starwardswordconsecutiveslashdmgpercent = 24;
    state().starwardswordlastattackdmgpercent = 188.8;
    // The stored percentages sum to 0.88 + 8 × 0.24 + 1.888 = 4.688, the factor the worked total
    // above uses.
    build(buildElementalBurstPanel);
    DamageBar* loop = bar("Starward Sword whole DMG:");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(texts(loop), (QStringList{"4219.2", "6328.8", "8438.4"}));
    EXPECT_EQ(loop->nonCritBar()->color(), QColor(QRgb(0x9C27B0)));  // electro: purple 500
    // The panel holds exactly one tile, and it starts open, so the loop bar is visible without a
    // click.
    ASSERT_EQ(panel->findChildren<ExpansionTile*>().size(), 1);
    EXPECT_TRUE(panel->findChildren<ExpansionTile*>().first()->isExpanded());

    change([](MyHomePageState& s) { s.aggravatebaseDMG = 1000; });
    // After the redraw the lookup returns the same pointer, so the pass updated the bar in place
    // rather than replacing it.
    EXPECT_EQ(bar("Starward Sword whole DMG:"), loop);
    EXPECT_EQ(texts(loop), (QStringList{"6019.2", "9028.8", "12038.4"}));
    // The first attack alone: (1760 + 1000) × 0.45.
    EXPECT_EQ(texts(bar("Starward Sword First Attack DMG:(88.0%)")), (QStringList{"1242.0", "1863.0", "2484.0"}));
}

// Tri-Karma, 103.2 % ATK + 206.4 % EM. EM 200: base 2476.8 → 1114.6 / 1671.8 / 2229.1 (no EM
// bonus, crit rate 50). EM 600: base 3302.4, bonus + 40 % → 2080.5; crit rate 50 + 12:
// × 1.62 → 3370.4; crit 4161.0.
TEST_F(SkillBurstPanelTest, TriKarmaAtTwoElementalMasteryTotals) {
    state().character = "nahida";
    state().trikarmapurificationatkdmgpercent = 103.2;
    state().trikarmapurificationemdmgpercent = 206.4;
    state().nahidaillusoryheartOn = false;
    state().allEM = 200;
    build(buildElementalSkillPanel);
    const QString label = "Tri-Karma Purification DMG:(103.2%ATK+206.4%EM)";
    // EM 200 gives 2064 + 412.8 = 2476.8, and 2476.8 × 0.45 = 1114.56, which shows rounded to one
    // decimal.
    EXPECT_EQ(texts(bar(label)), (QStringList{"1114.6", "1671.8", "2229.1"}));
    change([](MyHomePageState& s) { s.allEM = 600; });
    EXPECT_EQ(texts(bar(label)), (QStringList{"2080.5", "3370.4", "4161.0"}));
}

// The loop of seven arrows, first of hit 1, hit 3 and hit 5 vaporized at 1.5 × 120 %:
// 100 + 180 + 200 + 540 + 800 + 900 = 2720 (expected hits 150..550: 3190; crit 200..600: 3660).
TEST_F(SkillBurstPanelTest, YoimiyasLoopSumFromStoredHits) {
    MyHomePageState& s = state();
    s.character = "yoimiya";
    s.vaporizeDMGpercent = 120;
    const double nc[] = {100, 200, 300, 400, 500};
    // Pointers to members let one loop fill the five hits for each of the three kinds.
    double MyHomePageState::*const ncFields[] = {
        &MyHomePageState::teikafiredancehit1dmgnc, &MyHomePageState::teikafiredancehit2dmgnc,
        &MyHomePageState::teikafiredancehit3dmgnc, &MyHomePageState::teikafiredancehit4dmgnc,
        &MyHomePageState::teikafiredancehit5dmgnc};
    double MyHomePageState::*const expFields[] = {
        &MyHomePageState::teikafiredancehit1dmgexp, &MyHomePageState::teikafiredancehit2dmgexp,
        &MyHomePageState::teikafiredancehit3dmgexp, &MyHomePageState::teikafiredancehit4dmgexp,
        &MyHomePageState::teikafiredancehit5dmgexp};
    double MyHomePageState::*const cFields[] = {
        &MyHomePageState::teikafiredancehit1dmgc, &MyHomePageState::teikafiredancehit2dmgc,
        &MyHomePageState::teikafiredancehit3dmgc, &MyHomePageState::teikafiredancehit4dmgc,
        &MyHomePageState::teikafiredancehit5dmgc};
    for (int i = 0; i < 5; ++i) {
        s.*ncFields[i] = nc[i];
        // The expected and crit values sit a fixed 50 and 100 above the non-crit value. Each plain
        // arrow adds that step once and each vaporized arrow adds it × 1.8, so 2720 + 4 × 50 + 3 ×
        // 90 = 3190.
        s.*expFields[i] = nc[i] + 50;
        s.*cFields[i] = nc[i] + 100;
    }
    build(buildElementalSkillPanel);
    // The label's 180.0 % is 1.5 × the 120 % vaporize bonus set above.
    DamageBar* loop = bar("Vaporize(147Type):(180.0%)");
    EXPECT_EQ(texts(loop), (QStringList{"2720.0", "3190.0", "3660.0"}));
    EXPECT_EQ(loop->labelText()->color(), QColor(QRgb(0xB71C1C)));
    // A stored value changed by the next pass shows in the same widget.
    change([](MyHomePageState& st) { st.teikafiredancehit4dmgnc = 500; });
    EXPECT_EQ(texts(loop).first(), "2920.0");
}

TEST_F(SkillBurstPanelTest, BurstPanelIsHiddenForFourCharactersAndShownForTheRest) {
    state().character = "ganyu";
    build(buildElementalBurstPanel);
    // The panel is built once for ganyu, then every row of the character table is switched in
    // through a redraw. This checks that the panel hides and shows itself, not that a rebuild
    // does.
    for (const auto& c : charactertable) {
        const std::string key(c.key);
        change([&key](MyHomePageState& s) { s.character = key; });
        const bool none = key == "itto" || key == "xiao" || key == "cyno" || key == "nahida";
        EXPECT_EQ(panel->isHidden(), none) << key;
    }
}

TEST_F(SkillBurstPanelTest, ConstellationSwitchesAddBlocksWithoutRebuilding) {
    state().character = "yelan";
    state().yelanc2On = false;
    build(buildElementalBurstPanel);
    auto* blocks = panel->findChild<KeyedContainer*>("elementalBurstBlocks");
    ASSERT_NE(blocks, nullptr);
    const int builds = blocks->buildCount();
    const QString third = "Addtional Exquisite Throw Damage:(14%)";
    EXPECT_FALSE(shows(third));
    // Runs the handler row a control would fire, so the state change and the redraw go the same
    // way a click takes.
    fireHandler(page, handlerRow("toggleYelanC2"), HandlerArg::selected(true));
    EXPECT_TRUE(state().yelanc2On);
    EXPECT_TRUE(shows(third));
    // An unchanged build count shows the third throw's block was revealed in the existing
    // container, not rebuilt.
    EXPECT_EQ(blocks->buildCount(), builds);

    // Nahida's sixth constellation adds the Karmic Oblivion bar to her skill panel.
    state().character = "nahida";
    state().nahidac6On = false;
    // Rebuilding for nahida deletes the Yelan panel, and from here on bar() and shows() look only
    // in the new one.
    build(buildElementalSkillPanel);
    const QString oblivion = "Tri-Karma Purification: Karmic Oblivion DMG:(200%ATK+400%EM)";
    EXPECT_FALSE(shows(oblivion));
    change([](MyHomePageState& s) { s.nahidac6On = true; });
    EXPECT_TRUE(shows(oblivion));
}

TEST_F(SkillBurstPanelTest, HpAndHealingRowsFollowTheState) {
    state().character = "kokomi";
    state().kuragedmgpercent = 109.2;
    state().kurageregeneration = 1000;
    state().dmgscale = 10;
    build(buildElementalSkillPanel);
    SelectableText* row = nullptr;
    for (SelectableText* t : panel->findChildren<SelectableText*>())
        if (t->text().startsWith("Bake Kurage Regeneration")) row = t;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), "Bake Kurage Regeneration:(1000.0)");
    change([](MyHomePageState& s) { s.kurageregeneration = 1234.56; });
    // The row shows one decimal, so 1234.56 reads 1234.6.
    EXPECT_EQ(row->text(), "Bake Kurage Regeneration:(1234.6)");
}

// ---- on the whole page ---------------------------------------------------------------------------

using testing_support::CalculatorPageTest;

QStringList barKeys(QWidget* blocks) {
    QStringList keys;
    // Keeps the label up to ":(". A label with no "(", such as "Starward Sword whole DMG:", stays
    // whole, colon included.
    for (DamageBar* b : blocks->findChildren<DamageBar*>()) keys << b->labelText()->text().section(":(", 0, 0);
    return keys;
}

TEST_F(CalculatorPageTest, SkillAndBurstPanelsFollowTheCharacter) {
    // The containers are found once and reused after every switch, so the checks also prove the
    // page keeps the same widgets.
    auto* skill = find<KeyedContainer>("elementalSkillBlocks");
    auto* burst = find<KeyedContainer>("elementalBurstBlocks");
    auto* burstCard = find<QWidget>("elementalBurstPanel");
    ASSERT_TRUE(skill && burst && burstCard);

    struct Case {
        const char* character;
        QStringList skillBars, burstBars;
    };
    const Case cases[] = {
        {"ganyu", {"Trail of the Qilin DMG", "Melt"}, {"Celestial Shower/per Ice Shard", "Melt"}},
        {"hutao", {"Blood Blossom DMG"}, {"Spirit Soother DMG", "Vaporize", "Melt"}},
        {"keqing",
         {"Lightning Stiletto DMG", "Stellar Restoration Slashing DMG", "Thunderclap Slash DMG", "AoE Electro DMG"},
         {"Starward Sword whole DMG:", "Starward Sword First Attack DMG", "Starward Sword Consecutive Slash DMG",
          "Starward Sword Last Attack DMG"}},
        {"eula",
         {"IceTide Vortex(press)", "IceTide Vortex(hold)", "Icewhirl Brand", "Roiling Rime"},
         {"Glacial Illumination", "Lightfall Sword"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        page->selectCharacter(c.character);
        settle();
        EXPECT_EQ(barKeys(skill), c.skillBars);
        EXPECT_EQ(barKeys(burst), c.burstBars);
        EXPECT_TRUE(burstCard->isVisible());
    }
    // The pass stored Eula's values: her burst bars show them.
    auto* lightfall = burst->findChildren<DamageBar*>().last();
    EXPECT_EQ(lightfall->valueText(2)->text(), barValueText(state().lightfallsworddmgc));
    EXPECT_GT(state().lightfallsworddmgc, 0.0);

    page->selectCharacter("itto");
    settle();
    // Itto has no burst panel, so the whole card hides while his single skill bar still shows.
    EXPECT_FALSE(burstCard->isVisible());
    EXPECT_EQ(barKeys(skill), QStringList{"Masatsu Zetsugi: Akaushi Burst DMG"});
}

}  // namespace
}  // namespace korvath
