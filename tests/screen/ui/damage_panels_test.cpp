// The normal attack and elemental reactions panels offscreen. Most tests build one panel on a
// stand-in page that runs no build pass, so the fixture's stated totals stay as they are (see
// screen/computed_bars_fixture.h; the expected texts are worked by hand), and a "redraw" runs the
// panel's closures. The last tests use the whole page: a character switch rebuilds the panel's
// block, any other redraw only refreshes it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <memory>
#include <vector>

#include "calculator/ui/damage_bars.h"
#include "calculator_page_fixture.h"
#include "screen/computed_bars_fixture.h"
#include "screen/material_shades.h"
#include "screen/ui/damage_blocks.h"
#include "screen/ui/panel_slots.h"
#include "stand_in_page.h"
#include "widgets/animated_bar.h"
#include "widgets/expansion_tile.h"
#include "widgets/keyed_container.h"
#include "widgets/selectable_text.h"

namespace korvath {
namespace {

using testing::StandInPage;

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localizer::instance().setLanguage("en");
        testing::setHandFixture(page.state());
    }
    MyHomePageState& state() { return page.state(); }
    void build(PanelBuilder builder) { panel.reset(builder(page.context())); }
    // Changes the state as a handler would and redraws.
    void change(const std::function<void(MyHomePageState&)>& fn) {
        page.requestRedraw([&] { fn(page.state()); });
    }
    DamageBar* bar(const QString& label) const {
        for (DamageBar* b : panel->findChildren<DamageBar*>())
            if (b->labelText()->text() == label) return b;
        ADD_FAILURE() << "no bar labelled " << label.toStdString();
        return nullptr;
    }
    static QStringList texts(const DamageBar* b) {
        return {b->valueText(0)->text(), b->valueText(1)->text(), b->valueText(2)->text()};
    }

    StandInPage page;
    std::unique_ptr<QWidget> panel;
};

// A shade of the Material palette as the tests write it out, not as the page looks it up.
QColor swatch(const char* name, int shade) {
    return QColor::fromRgba(testing::materialColour(std::string(name) + " " + std::to_string(shade)));
}

struct HandCase {
    const char* name;
    const char* character;
    std::function<void(MyHomePageState&)> setUp;
    const char* label;
    QStringList texts;  // no crit, expected, crit
    QColor nonCritColor;
    QColor labelColor = Qt::black;
};

TEST_F(PanelTest, ComputedBarsShowTheHandWorkedValues) {
    const HandCase cases[] = {
        {"xiao plunge, no burst", "xiao", [](MyHomePageState& s) { s.xiaobaneofallevilOn = false; },
         "High Plunge Damage:(204.4%)", {"1839.6", "2759.4", "3679.2"}, swatch("grey", 500)},
        {"xiao plunge, burst", "xiao", [](MyHomePageState& s) { s.xiaobaneofallevilOn = true; },
         "High Plunge Damage:(204.4%)", {"1839.6", "2759.4", "3679.2"}, swatch("green", 500)},
        {"crit rate above 100", "xiao", [](MyHomePageState& s) { s.allCR = 120; }, "High Plunge Damage:(204.4%)",
         {"1839.6", "3679.2", "3679.2"}, swatch("grey", 500)},
        {"crit rate below 0", "xiao", [](MyHomePageState& s) { s.allCR = -5; }, "High Plunge Damage:(204.4%)",
         {"1839.6", "1839.6", "3679.2"}, swatch("grey", 500)},
        {"cyno loop, no burst", "cyno",
         [](MyHomePageState& s) {
             s.cynosacredriteOn = false;
             s.aggravatebaseDMG = 1000;  // every hit ignores it
         },
         "Normal Attack Damage/per loop:", {"2970.0", "4455.0", "5940.0"}, swatch("grey", 500)},
        {"cyno loop, burst", "cyno",
         [](MyHomePageState& s) {
             s.cynosacredriteOn = true;
             s.cynoauthorityOn = true;
         },
         "Normal Attack Damage/per loop:", {"4275.0", "6412.5", "8550.0"}, swatch("purple", 500)},
        {"cyno loop, burst and aggravate", "cyno",
         [](MyHomePageState& s) {
             s.cynosacredriteOn = true;
             s.cynoauthorityOn = true;
             s.aggravatebaseDMG = 1000;
         },
         "Normal Attack Damage/per loop:", {"5175.0", "7762.5", "10350.0"}, swatch("purple", 500)},
        {"keqing hit, infusion and aggravate", "keqing",
         [](MyHomePageState& s) {
             s.keqinginfusionOn = true;
             s.aggravatebaseDMG = 1000;
         },
         "1-Hit Damage:(50.0%)", {"900.0", "1350.0", "1800.0"}, swatch("purple", 500)},
        {"keqing hit, physical", "keqing",
         [](MyHomePageState& s) {
             s.keqinginfusionOn = false;
             s.aggravatebaseDMG = 1000;
         },
         "1-Hit Damage:(50.0%)", {"450.0", "675.0", "900.0"}, swatch("grey", 500)},
        {"custom cryo melt", "diy", [](MyHomePageState&) {}, "CryoMelt:(225.0%)", {"2025.0", "3037.5", "4050.0"},
         swatch("light blue", 500), swatch("red", 500)},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        state() = MyHomePageState{};
        testing::setHandFixture(state());
        state().character = c.character;
        c.setUp(state());
        build(buildNormalAttackPanel);
        DamageBar* b = bar(c.label);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(texts(b), c.texts);
        EXPECT_EQ(b->valueText(0)->color(), c.nonCritColor);
        EXPECT_EQ(b->nonCritBar()->color(), c.nonCritColor);
        EXPECT_EQ(b->labelText()->color(), c.labelColor);
    }
}

TEST_F(PanelTest, AComputedBarFollowsTheStateInTheSameWidget) {
    state().character = "keqing";
    state().keqinginfusionOn = true;
    state().aggravatebaseDMG = 1000;
    build(buildNormalAttackPanel);
    QPointer<DamageBar> hit = bar("1-Hit Damage:(50.0%)");
    ASSERT_TRUE(hit);

    change([](MyHomePageState& s) { s.hit1dmgpercent = 60; });  // a talent level
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->labelText()->text(), "1-Hit Damage:(60.0%)");
    EXPECT_EQ(texts(hit), (QStringList{"990.0", "1485.0", "1980.0"}));  // (1200 + 1000) × 0.45
    EXPECT_NEAR(hit->nonCritBar()->targetWidth(), 990.0 / 50, 1e-9);

    change([](MyHomePageState& s) { s.keqinginfusionOn = false; });  // a switch: physical, no aggravate
    EXPECT_EQ(texts(hit), (QStringList{"540.0", "810.0", "1080.0"}));
    EXPECT_EQ(hit->valueText(2)->color(), swatch("grey", 900));

    change([](MyHomePageState& s) { s.dmgscale = 5; });  // the damage scale halves the widths
    EXPECT_NEAR(hit->nonCritBar()->targetWidth(), 540.0 / 50 / 2, 1e-9);

    // The custom character's reaction bar follows the melt percent (an EM change).
    state().character = "diy";
    build(buildNormalAttackPanel);
    QPointer<DamageBar> melt = bar("CryoMelt:(225.0%)");
    change([](MyHomePageState& s) { s.meltDMGpercent = 180; });
    ASSERT_TRUE(melt);
    EXPECT_EQ(melt->labelText()->text(), "CryoMelt:(270.0%)");
    EXPECT_EQ(texts(melt), (QStringList{"2430.0", "3645.0", "4860.0"}));
}

TEST_F(PanelTest, CynosSwitchShowsHisFifthHitAndMovesTheCount) {
    state().character = "cyno";
    state().cynosacredriteOn = false;
    build(buildNormalAttackPanel);
    DamageBar* hit3 = bar("3-Hit Damage:(70.0% ×2)");
    DamageBar* hit5 = bar("5-Hit Damage:(90.0%)");
    ASSERT_TRUE(hit3 && hit5);
    EXPECT_TRUE(hit5->parentWidget()->isHidden());
    change([](MyHomePageState& s) { s.cynosacredriteOn = true; });
    EXPECT_EQ(hit3->labelText()->text(), "3-Hit Damage:(70.0%)");
    EXPECT_FALSE(hit5->parentWidget()->isHidden());
}

TEST_F(PanelTest, BarWidthsAreHeldBetween0AndTheMaximum) {
    state().character = "keqing";
    build(buildNormalAttackPanel);
    DamageBar* hit = bar("1-Hit Damage:(50.0%)");
    change([](MyHomePageState& s) { s.allatk = 1e300; });
    EXPECT_EQ(hit->critBar()->targetWidth(), kMaxBarWidth);
    EXPECT_LE(hit->critBar()->width(), static_cast<int>(kMaxBarWidth) + 1);
    change([](MyHomePageState& s) { s.allatk = -2000; });
    EXPECT_EQ(hit->nonCritBar()->targetWidth(), 0.0);
    EXPECT_EQ(hit->valueText(0)->text(), "-450.0");
}

TEST_F(PanelTest, StoredBarsAndTheirMeltBar) {
    state().character = "ganyu";
    state().ganyucaimdmgpercent = 230.4;
    state().ganyucaimdmgnc = 1000;
    state().ganyucaimdmgexp = 1500;
    state().ganyucaimdmgc = 2000;
    state().meltDMGpercent = 100;
    state().weapon = "snowtomb";
    state().weaponref = 1;
    build(buildNormalAttackPanel);
    DamageBar* header = bar("Charged Aim Shoot Damage:(230.4%)");
    DamageBar* melt = bar("Melt:(150.0%)");
    ASSERT_TRUE(header && melt);
    EXPECT_EQ(texts(header), (QStringList{"1000.0", "1500.0", "2000.0"}));
    EXPECT_EQ(texts(melt), (QStringList{"1500.0", "2250.0", "3000.0"}));
    EXPECT_EQ(melt->labelText()->color(), swatch("red", 500));
    EXPECT_EQ(header->valueText(0)->color(), swatch("light blue", 200));
    // The header bar and the four tile headers come first; the frostflake "All" tile has no
    // multiplier in its label.
    EXPECT_NE(bar("Frostflake Arrow All"), nullptr);
    // The snow tomb's two strikes, whatever the character.
    EXPECT_NE(bar("Everfrost Icicle:(80%)"), nullptr);
    EXPECT_NE(bar("Everfrost Icicle(Affected by Cryo):(200%)"), nullptr);
    change([](MyHomePageState& s) { s.weaponref = 5; });
    EXPECT_NE(bar("Everfrost Icicle:(140%)"), nullptr);
}

TEST_F(PanelTest, ReactionRowsAndBountifulCoresBloom) {
    state().character = "nilou";
    state().superconductDMGpercent = 100;
    state().superconductDMG = 484.2;
    state().bountifulCoresbloomDMG = 5000;
    state().allEM = 0;
    state().allHP = 40000;
    state().niloudreamydanceOn = true;
    state().flower4pc = false;
    state().nahidaconstellation2On2 = false;
    state().dmgscale = 1;  // the reaction bars ignore the damage scale
    build(buildElementalReactionsPanel);
    auto textsOf = [this] {
        QStringList out;
        for (SelectableText* t : panel->findChildren<SelectableText*>()) out << t->text();
        return out;
    };
    QStringList shown = textsOf();
    EXPECT_TRUE(shown.contains("Superconduct:(100.0%)"));
    EXPECT_TRUE(shown.contains("484.2"));
    EXPECT_TRUE(shown.contains("Bountiful Cores Bloom:(760.0%)"));
    EXPECT_FALSE(shown.contains("Sea-Dyed Foam:(30000HP)"));
    bool found = false;
    for (AnimatedBar* b : panel->findChildren<AnimatedBar*>())
        if (qAbs(b->targetWidth() - 100.0) < 1e-9) found = true;  // 5000 / 50
    EXPECT_TRUE(found);

    change([](MyHomePageState& s) { s.allHP = 20000; });
    EXPECT_TRUE(textsOf().contains("Bountiful Cores Bloom:(400.0%)"));

    // Nahida's second constellation: three bars, expected 1.2 ×, crit 2 × the damage.
    change([](MyHomePageState& s) { s.nahidaconstellation2On2 = true; });
    DamageBar* crit = bar("Bountiful Cores Bloom:(400.0%)");
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(texts(crit), (QStringList{"5000.0", "6000.0", "10000.0"}));
    EXPECT_TRUE(textsOf().contains("Superconduct:(100.0%)"));  // still a plain row

    // Not Nilou: no Bountiful Cores rows.
    change([](MyHomePageState& s) { s.character = "ganyu"; });
    for (const QString& t : textsOf()) EXPECT_FALSE(t.startsWith("Bountiful Cores Bloom")) << t.toStdString();
}

// ---- on the whole page ---------------------------------------------------------------------------

using testing_support::CalculatorPageTest;

TEST_F(CalculatorPageTest, ACharacterSwitchRebuildsTheBlocksAndARedrawOnlyRefreshesThem) {
    auto* blocks = find<KeyedContainer>("normalAttackBlocks");
    ASSERT_NE(blocks, nullptr);
    const int builds = blocks->buildCount();
    auto firstBar = [blocks] {
        const auto bars = blocks->findChildren<DamageBar*>();
        return bars.isEmpty() ? nullptr : bars.first();
    };
    QPointer<DamageBar> before = firstBar();
    ASSERT_TRUE(before);
    const QString text = before->valueText(2)->text();

    page->requestRedraw([this] { state().level = 90; });
    settle();
    EXPECT_EQ(blocks->buildCount(), builds);
    EXPECT_EQ(firstBar(), before.data());
    EXPECT_NE(before->valueText(2)->text(), text);  // the same widget shows the new value

    page->selectCharacter("diy");
    settle();
    EXPECT_EQ(blocks->buildCount(), builds + 1);
    EXPECT_TRUE(before.isNull());
    // The custom character's 36 computed bars.
    EXPECT_EQ(blocks->findChildren<DamageBar*>().size(), 36);
    EXPECT_EQ(blocks->findChildren<ExpansionTile*>().size(), 3);
}

// A switch between two characters whose panels show stored results hands the old character's bars
// to the new one's: the same widgets, each showing its new label and values at once (no
// animation), unscrolled and with nothing selected, as a new bar would; none is left over.
TEST_F(CalculatorPageTest, ACharacterSwitchServesTheNewBarsWithTheOldOnes) {
    auto* blocks = find<KeyedContainer>("normalAttackBlocks");
    QPointer<DamageBar> kept = blocks->findChildren<DamageBar*>().first();
    ASSERT_TRUE(kept);
    const QString ganyusLabel = kept->labelText()->text();
    kept->labelText()->selectAll();
    kept->valueText(1)->selectAll();
    kept->setValues(1e6, 1e6, 1e6);  // wider than its frame, scrolled, moving
    settle();
    kept->setScrollPosition(50);
    const qsizetype before = page->body()->findChildren<DamageBar*>().size();

    page->selectCharacter("hutao");
    settle();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(page->body()->findChildren<DamageBar*>().contains(kept.data()));
    EXPECT_TRUE(kept->isVisibleTo(blocks) || !kept->parentWidget()->isVisibleTo(blocks));  // shown where it stands
    EXPECT_FALSE(kept->isHidden());
    EXPECT_NE(kept->labelText()->text(), ganyusLabel);
    EXPECT_FALSE(kept->labelText()->hasSelectedText());
    EXPECT_FALSE(kept->valueText(1)->hasSelectedText());
    EXPECT_EQ(kept->scrollPosition(), 0);
    for (AnimatedBar* b : {kept->nonCritBar(), kept->expectedBar(), kept->critBar()}) {
        EXPECT_NE(b->animation().state(), QAbstractAnimation::Running);
        EXPECT_EQ(b->barWidth(), b->targetWidth());
    }
    const DamageBar::Values shown = kept->values();
    EXPECT_EQ(kept->valueText(2)->text(), barValueText(shown[2]));
    // Only its new place's redraws reach it.
    const QString hutaosLabel = kept->labelText()->text();
    page->requestRedraw([this] { state().level = 90; });
    settle();
    EXPECT_EQ(kept->labelText()->text(), hutaosLabel);

    // Back to Ganyu: as many bars as before, none hidden away.
    page->selectCharacter("ganyu");
    settle();
    EXPECT_EQ(page->body()->findChildren<DamageBar*>().size(), before);
    for (DamageBar* b : page->body()->findChildren<DamageBar*>()) EXPECT_NE(b->parentWidget()->objectName(), "recycledWidgets");
}

TEST_F(CalculatorPageTest, ABarInAClosedTileCatchesUpWhenTheTileOpens) {
    page->selectCharacter("diy");
    settle();
    auto* tile = find<KeyedContainer>("normalAttackBlocks")->findChildren<ExpansionTile*>().first();
    ASSERT_FALSE(tile->isExpanded());
    DamageBar* inside = tile->body()->findChildren<DamageBar*>().first();
    tile->setExpanded(true);
    settle();
    const QString before = inside->valueText(2)->text();
    tile->setExpanded(false);
    page->requestRedraw([this] { state().manualnormalatk = 2 * state().manualnormalatk; });
    settle();
    tile->setExpanded(true);
    // Twice the multiplier: twice the damage (up to the rounding of the texts).
    EXPECT_NEAR(inside->valueText(2)->text().toDouble(), 2 * before.toDouble(), 0.11);
}

}  // namespace
}  // namespace korvath
