// The stat panels on the whole page offscreen: the headers and charts show the state after the
// build pass; a chart keeps its entries while the shown rows stay and restructures once when
// they change; stat bars follow the stat scale and percent bars do not; the shield, healing,
// burst and Kokomi parts come and go with the state; the damage bonus groups hide while gated;
// the enemy list and sliders reach the state and the resistances shown follow.
#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

#include "calculator/ui/stat_bars.h"
#include "calculator/ui/value_list.h"
#include "calculator/ui/value_slider.h"
#include "calculator_page_fixture.h"
#include "equipment/weapon_stat_control.h"
#include "screen/ui/source_chart_view.h"
#include "widgets/animated_bar.h"
#include "widgets/card_box.h"
#include "widgets/selectable_text.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

class StatPanelsTest : public CalculatorPageTest {
protected:
    SourceChartView* chart(const char* name) { return find<SourceChartView>(name); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    // Writes the state as a control's handler would and lets the redraw run.
    void change(const std::function<void(MyHomePageState&)>& fn) {
        page->requestRedraw([this, fn] { fn(state()); });
        settle();
    }
    static std::vector<double> targetWidths(SourceChartView* c) {
        std::vector<double> out;
        for (StatBar* b : c->bars()) out.push_back(b->bar()->targetWidth());
        return out;
    }
};

TEST_F(StatPanelsTest, TheBasicPanelShowsTheTotalsAndTheirSources) {
    // Ganyu 80 with Amos' Bow 80 (45.3 % ATK), an ATK% sands, no sub stats: base ATK 827.
    EXPECT_EQ(text("atkHeader"), "ATK:827 + 1071.0 = 1898.0");
    SourceChartView* atk = chart("atkChart");
    EXPECT_EQ(atk->labels(), (QStringList{"level", "weapon", "weapon%(45.3)", "a2", "a3%(46.6)"}));
    EXPECT_EQ(atk->values(), (QStringList{"295", "532", "374.6", "311", "385.4"}));
    ASSERT_EQ(atk->barValues().size(), 5u);
    EXPECT_NEAR(atk->barValues()[2], 827 * 45.3 / 100, 1e-9);
    EXPECT_EQ(text("hpHeader"), "HP:8643 + 4780.0 = 13423.0");
    EXPECT_EQ(chart("hpChart")->labels(), (QStringList{"level", "a1"}));
    EXPECT_EQ(text("defHeader"), "DEF:556 + 0.0 = 556.0");
    EXPECT_EQ(text("erHeader"), "Energy Recharge:100.0% + 0.0% = 100.0%");
    EXPECT_EQ(chart("erChart")->values(), (QStringList{"100.0"}));
    EXPECT_TRUE(find<QLabel>("shieldHeader")->isHidden());
    EXPECT_TRUE(chart("shieldChart")->isHidden());
    EXPECT_TRUE(chart("healingChart")->isHidden());
}

TEST_F(StatPanelsTest, AChartRestructuresOnlyWhenItsShownRowsChange) {
    SourceChartView* atk = chart("atkChart");
    const auto entries = atk->entries();
    const auto bars = atk->bars();
    const int restructures = atk->restructureCount();

    // Level 90: new values, the same rows.
    change([](MyHomePageState& s) { s.level = 90; });
    EXPECT_EQ(atk->restructureCount(), restructures);
    EXPECT_EQ(atk->entries(), entries);
    EXPECT_EQ(atk->bars(), bars);
    EXPECT_EQ(atk->values().front(), "335");
    EXPECT_NEAR(bars.front()->bar()->targetWidth(), 335 / 7.0, 1e-9);

    // Pyro resonance adds a row: one restructure, and the rows that stay keep their widgets.
    change([](MyHomePageState& s) { s.pyro2On = true; });
    EXPECT_EQ(atk->restructureCount(), restructures + 1);
    ASSERT_EQ(atk->entries().size(), entries.size() + 1);
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(atk->entries()[i], entries[i]);
    EXPECT_EQ(atk->labels().back(), "2 Pyro%(25)");
    EXPECT_EQ(atk->values().back(), "216.8");  // (335 + 532) × 25 %
    change([](MyHomePageState& s) { s.level = 80; });
    EXPECT_EQ(atk->restructureCount(), restructures + 1);
}

TEST_F(StatPanelsTest, StatBarsFollowTheStatScaleAndPercentBarsDoNot) {
    const auto atk = targetWidths(chart("atkChart"));
    const auto hp = targetWidths(chart("hpChart"));
    const auto er = targetWidths(chart("erChart"));
    EXPECT_NEAR(atk.front(), 295 / 7.0, 1e-9);
    EXPECT_NEAR(hp.front(), 8643 / 75.0, 1e-9);
    EXPECT_EQ(er.front(), 200);
    change([](MyHomePageState& s) { s.statscale = 5; });
    EXPECT_NEAR(targetWidths(chart("atkChart")).front(), atk.front() / 2, 1e-9);
    EXPECT_NEAR(targetWidths(chart("hpChart")).front(), hp.front() / 2, 1e-9);
    EXPECT_EQ(targetWidths(chart("erChart")), er);
}

TEST_F(StatPanelsTest, ShieldAndHealingShowWhileTheyAreNotZero) {
    change([](MyHomePageState& s) { s.geo2On = true; });
    EXPECT_FALSE(find<QLabel>("shieldHeader")->isHidden());
    EXPECT_EQ(text("shieldHeader"), "Shield Strength:15.0%");
    EXPECT_EQ(chart("shieldChart")->labels(), (QStringList{"2 Geo"}));

    // The incoming healing bonus alone shows no healing block.
    change([](MyHomePageState& s) { s.maiden4pc = true; });
    EXPECT_TRUE(find<QLabel>("healingHeader")->isHidden());
    change([](MyHomePageState& s) { s.maiden2pc = true; });
    EXPECT_FALSE(find<QLabel>("healingHeader")->isHidden());
    EXPECT_FALSE(chart("healingChart")->isHidden());
    EXPECT_EQ(text("healingHeader"), "Healing Bonus+Incoming Healing Bonus:15.0% +20.0% =35.0%");
    EXPECT_EQ(chart("healingChart")->values(), (QStringList{"15", "20"}));
}

TEST_F(StatPanelsTest, TheCritPanelsBurstLineAndKokomisBoxComeAndGo) {
    EXPECT_EQ(text("critRateHeader"), "Critical Rate:5.0% + 40.0% = 45.0%");
    EXPECT_EQ(text("critDamageHeader"), "Critical Damage:78.8% + 62.2% = 141.0%");
    EXPECT_TRUE(find<QLabel>("burstCritRateHeader")->isHidden());
    EXPECT_TRUE(chart("catchChart")->labels().isEmpty());
    EXPECT_FALSE(chart("catchChart")->isHidden());  // its padding stays

    change([](MyHomePageState& s) { weaponstatcontrol(s, "catch"); });
    EXPECT_FALSE(find<QLabel>("burstCritRateHeader")->isHidden());
    EXPECT_EQ(text("burstCritRateHeader"), "Elemental Burst Critical Rate:6.0%");
    EXPECT_EQ(chart("catchChart")->values(), (QStringList{"6.0"}));

    QWidget* box = find<QWidget>("negativeCritBox");
    EXPECT_TRUE(box->isHidden());
    page->selectCharacter("kokomi");
    settle();
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->width(), 200);
    EXPECT_TRUE(chart("critRateChart")->labels().contains("Sangonomiya Kokomi"));  // the key "kokomi", translated
    EXPECT_TRUE(text("critRateHeader").endsWith("= -55.0%")) << text("critRateHeader").toStdString();
}

TEST_F(StatPanelsTest, DamageBonusGroupsHideWhileGatedAndLeaveAGapBelowANegativeChargedTotal) {
    // Ganyu with Amos' Bow: normal and charged attacks +20; no Pyro bonus (a gated group).
    EXPECT_EQ(text("damageBonus0Header"), "Normal Attack Damage:20.0%");
    EXPECT_TRUE(find<QLabel>("damageBonus4Header")->isHidden());
    EXPECT_TRUE(chart("damageBonus4Chart")->isHidden());
    EXPECT_TRUE(find<QWidget>("damageBonus1Gap")->isHidden());

    change([](MyHomePageState& s) { weaponstatcontrol(s, "rust"); });
    EXPECT_EQ(text("damageBonus1Header"), "Charged Attack Damage:-10.0%");
    SourceChartView* charged = chart("damageBonus1Chart");
    EXPECT_EQ(charged->labels(), (QStringList{"Rapid Firing"}));
    EXPECT_EQ(charged->values(), (QStringList{"-10"}));
    EXPECT_TRUE(charged->bars().empty());
    EXPECT_FALSE(find<QWidget>("damageBonus1Gap")->isHidden());
    EXPECT_EQ(chart("damageBonus0Chart")->values(), (QStringList{"40"}));
}

TEST_F(StatPanelsTest, TheReactionPanelShowsMasteryAndTheReactionsItRaises) {
    EXPECT_EQ(text("emHeader"), "Elemental Mastery:0 + 0.0 = 0.0");
    EXPECT_TRUE(find<QLabel>("reaction0Header")->isHidden());
    change([](MyHomePageState& s) {
        s.stat1EMOn = true;
        s.stat1EM = 100;
        s.witch4pc = true;
    });
    EXPECT_EQ(text("emHeader"), "Elemental Mastery:0 + 100.0 = 100.0");
    EXPECT_EQ(chart("emChart")->labels(), (QStringList{"a1"}));
    // Vaporize: 25 × 100 / (9 × 1500) = 18.5 % from mastery, 15 % from the Crimson Witch.
    EXPECT_EQ(text("reaction0Header"), "Vaporize Damage Plus:33.5%");
    SourceChartView* vaporize = chart("reaction0Chart");
    EXPECT_EQ(vaporize->labels(), (QStringList{"EM", "Crimson Witch of Flames 4 Set"}));
    EXPECT_EQ(vaporize->values(), (QStringList{"18.5", "15"}));
    EXPECT_NEAR(vaporize->bars()[1]->bar()->targetWidth(), 6.0, 1e-9);  // a fifth of 15, twice
}

TEST_F(StatPanelsTest, TheEnemyControlsReachTheStateAndTheResistancesFollow) {
    auto* list = find<ValueList>("onEnemytypeSelected");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "Hilichurl");
    EXPECT_EQ(text("resistancePhysical"), "10");

    const int ruinGuard = list->findData(2);
    emit list->activated(ruinGuard);
    settle();
    EXPECT_EQ(state().enemytype, 2);
    EXPECT_EQ(text("resistancePhysical"), "70");
    EXPECT_EQ(text("resistancePyro"), "10");

    emit list->activated(list->findData(5));  // Pyro Slime: immune to Pyro
    settle();
    EXPECT_EQ(text("resistancePyro"), "999");
    emit list->activated(list->findData(1));
    settle();
    change([](MyHomePageState& s) { s.vsetOn = true; });  // Viridescent Venerer: -40
    EXPECT_EQ(text("resistancePyro"), "-30");
    EXPECT_EQ(text("resistanceGeo"), "10");

    auto* level = find<ValueSlider>("onEnemylvChanged");
    level->setValue(level->value() + 10);
    settle();
    EXPECT_EQ(state().enemylv, 90);
    EXPECT_EQ(text("enemyLevelText"), "EnemyLv: 90");

    // The DEF text shows the total reduction; the slider shows and sets the user's own part.
    page->selectCharacter("ayaka");
    settle();
    change([](MyHomePageState& s) { s.ayakac4On = true; });
    auto* defence = find<ValueSlider>("onEnemydefinputChanged");
    defence->setValue(defence->minimum() + 10);
    settle();
    EXPECT_EQ(state().enemydefinput, 10);
    EXPECT_EQ(defence->currentKey(), 10);
    EXPECT_EQ(text("enemyDefenceText"), "EnemyDefenceDebuff%: 40%");
}

// In a narrow column the eight resistance columns and each enemy-defence text with its slider
// stay on one line, scaled down to fit the card; in a wide one they keep their own size.
TEST_F(StatPanelsTest, EnemyRowsScaleDownToFitInsteadOfWrapping) {
    for (const int width : {1100, 800}) {
        SCOPED_TRACE(width);
        resizeWindow(width, 1000);
        for (int i = 0; i < 5; ++i) settle();
        std::vector<QWidget*> values;
        for (const char* element : {"Physical", "Pyro", "Hydro", "Dendro", "Electro", "Anemo", "Cryo", "Geo"})
            values.push_back(find<QWidget>((QStringLiteral("resistance") + element).toLatin1().constData()));
        QWidget* panel = find<QWidget>("enemyResistancePanel");
        for (QWidget* v : values) {
            EXPECT_EQ(v->mapTo(panel, QPoint()).y(), values.front()->mapTo(panel, QPoint()).y());
            EXPECT_LE(v->mapTo(panel, QPoint(v->width(), 0)).x(), panel->width() - 20);
        }
        EXPECT_EQ(values.front()->font().pixelSize() < 30, width == 1100);

        QWidget* defence = find<QWidget>("enemyDefencePanel");
        for (const char* name : {"onEnemylvChanged", "onEnemydefinputChanged"}) {
            auto* slider = find<ValueSlider>(name);
            QWidget* text = slider->parentWidget()->findChild<QLabel*>();
            const QRect s(slider->mapTo(defence, QPoint()), slider->size());
            const QRect t(text->mapTo(defence, QPoint()), text->size());
            EXPECT_LT(s.top(), t.bottom()) << name;  // side by side
            EXPECT_LT(t.top(), s.bottom()) << name;
            EXPECT_LE(s.right(), defence->width() - 20) << name;
        }
    }
}

// The stat panels, the normal attack and burst panels and the reactions panel centre their titles.
TEST_F(StatPanelsTest, PanelTitlesStandWhereTheirPanelsPutThem) {
    const std::pair<const char*, bool> panels[] = {
        {"basicPanel", true},          {"critPanel", true},
        {"reactionPanel", true},       {"enemyResistancePanel", true},
        {"enemyDefencePanel", true},   {"normalAttackPanel", true},
        {"elementalBurstPanel", true}, {"elementalReactionsPanel", true},
        {"damageplusPanel", false},    {"elementalSkillPanel", false},
    };
    for (const auto& [name, centred] : panels) {
        auto* card = find<CardBox>(name);
        ASSERT_NE(card, nullptr) << name;
        EXPECT_EQ(bool(card->titleText()->alignment() & Qt::AlignHCenter), centred) << name;
    }
}

}  // namespace
}  // namespace korvath
