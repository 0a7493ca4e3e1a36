// Looks the panels fix on their widgets: the label colours of the computed damage bars (black,
// and red for every reaction bar, the custom character's Hydro one included) and the crit rate
// bar strip, which stands in an order of its own, not the legend's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/ui/damage_bars.h"
#include "calculator/ui/stat_bars.h"
#include "calculator_page_fixture.h"
#include "equipment/weapon_stat_control.h"
#include "screen/computed_bars_fixture.h"
#include "screen/material_shades.h"
#include "screen/ui/panel_slots.h"
#include "screen/ui/source_chart_view.h"
#include "stand_in_page.h"
#include "widgets/animated_bar.h"
#include "widgets/selectable_text.h"

namespace korvath {
namespace {

using testing::materialColour;

QColor colour(const char* name) { return QColor::fromRgba(materialColour(name)); }

// Each bar's label (up to its ":(") and its label colour.
std::vector<std::pair<std::string, QColor>> labelColours(QWidget* panel) {
    std::vector<std::pair<std::string, QColor>> out;
    for (DamageBar* b : panel->findChildren<DamageBar*>())
        out.emplace_back(b->labelText()->text().section(":(", 0, 0).toStdString(), b->labelText()->color());
    return out;
}

TEST(ComputedBarLabelColours, ReactionBarsAreRedAndTheRestBlack) {
    struct Case {
        const char* character;
        PanelBuilder builder;
        std::vector<std::string> red;  // the reaction bars, in order
        std::size_t bars;
    };
    const Case cases[] = {
        {"diy", buildElementalSkillPanel, {"CryoMelt", "PyroVaporize", "PyroMelt", "HydroVaporize"}, 12},
        {"diy", buildElementalBurstPanel, {"CryoMelt", "PyroVaporize", "PyroMelt", "HydroVaporize"}, 12},
        {"nilou", buildElementalBurstPanel, {"Vaporize", "Vaporize"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        testing::StandInPage page;
        testing::setHandFixture(page.state());
        page.state().character = c.character;
        const std::unique_ptr<QWidget> panel(c.builder(page.context()));
        const auto bars = labelColours(panel.get());
        EXPECT_EQ(bars.size(), c.bars);
        std::vector<std::string> red;
        for (const auto& [label, labelColour] : bars) {
            if (labelColour == colour("red"))
                red.push_back(label);
            else
                EXPECT_EQ(labelColour, colour("black")) << label;
        }
        EXPECT_EQ(red, c.red);
    }
}

using testing_support::CalculatorPageTest;

// Keqing with Harbinger of Dawn R1, her Aristocratic Dignity, Hu Tao's C6 and 10 manual crit
// rate: the legend lists Hu Tao, Harbinger, Keqing, manual; the bars run base, manual, Hu Tao,
// Keqing, Harbinger, left to right.
TEST_F(CalculatorPageTest, CritRateBarsStandInTheirOwnOrder) {
    page->selectCharacter("keqing");
    settle();
    page->requestRedraw([this] {
        MyHomePageState& s = state();
        weaponstatcontrol(s, "harbinger");
        s.weaponref = 1;
        s.keqingaristocraticOn = true;
        s.hutaoc6On = true;
        s.manualCRpercentOn = true;
        s.manualCRpercent = 10;
        s.blizzard4pc = s.blizzard4pcextra = false;
        s.artifact5mainstatcat = 6;
    });
    settle();
    SourceChartView* chart = find<SourceChartView>("critRateChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->values(), (QStringList{"5.0", "100", "14.0", "15", "10.0"}));

    const std::vector<StatBar*> bars = chart->bars();
    ASSERT_EQ(bars.size(), 5u);
    const QColor colours[] = {colour("red"), colour("red 300"), colour("grey"), colour("purple 300"),
                              colour("grey 300")};
    const double widths[] = {10, 20, 200, 30, 28};
    int left = -1;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->bar()->color(), colours[i]) << "bar " << i;
        EXPECT_DOUBLE_EQ(bars[i]->bar()->targetWidth(), widths[i]) << "bar " << i;
        const int x = bars[i]->mapTo(chart, QPoint(0, 0)).x();
        EXPECT_GT(x, left) << "bar " << i << " stands left of the one before";
        left = x;
    }
}

}  // namespace
}  // namespace korvath
