/*
 * Tests the bar widgets of the calculator page: the one-decimal value text, the eased width
 * animation every bar runs, damage bars, stat bars, element colours, the two scale sliders,
 * selectable value texts and the analysis rows that show the damage gain of a raised stat. Damage
 * bars come from fixed values, from ATK terms or from a loop of hits. Bars read a MyHomePageState
 * when built and again on refresh(), so the tests change the state, refresh, then call
 * finishAnimations before reading widths. The slider test uses the counting host, whose requests
 * field counts redraw requests and whose state_ the handlers write.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "app/localization.h"
#include "calculator/page_state.h"
#include "calculator/ui/analysis_rows.h"
#include "widgets/animated_bar.h"
#include "calculator/ui/damage_bars.h"
#include "calculator/ui/element_colors.h"
#include "calculator/ui/page_host.h"
#include "calculator/ui/scale_sliders.h"
#include "widgets/selectable_text.h"
#include "calculator/ui/stat_bars.h"
#include "support/selection_menu.h"
#include "support/counting_page_host.h"

namespace korvath {
namespace {

using FakeHost = testing_support::CountingPageHost;

// Level 90 against 90 (defence factor 0.5), resistance factor 0.9, ATK 2000, CR 50, CD 100:
// one 100 % ATK term deals 900 / 1350 / 1800.
MyHomePageState barState() {
    // With these numbers one 100 % ATK term gives 2000 × 0.5 × 0.9 = 900 non-crit, 900 × (1 + 0.5
    // × 1.0) = 1350 expected and 900 × 2 = 1800 crit, the values the computed-bar tests expect.
    MyHomePageState s;
    s.level = 90;
    s.enemylv = 90;
    // Every element's resistance gets the same factor, so a test gives the same numbers whichever
    // element its bar uses.
    for (double* r : {&s.enemyPyrores, &s.enemyHydrores, &s.enemyElectrores, &s.enemyCryores, &s.enemyAnemores,
                      &s.enemyGeores, &s.enemyDendrores, &s.enemyPhysicalres})
        *r = 0.9;
    s.allatk = 2000;
    // basicatk is kept apart from allatk; the ATK analysis rows show it as a 100 raise on the 2000
    // total.
    s.basicatk = 1000;
    s.allCR = 50;
    s.allCD = 100;
    return s;
}

// A new target width is stored at once but barWidth only reaches it when the animation ends, so
// this jumps each running animation to its last frame. Stopped animations are left alone. The
// animation is only exposed as const, hence the cast.
void finishAnimations(std::initializer_list<AnimatedBar*> bars) {
    for (AnimatedBar* b : bars) {
        auto& a = const_cast<QPropertyAnimation&>(b->animation());
        if (a.state() == QAbstractAnimation::Running) a.setCurrentTime(a.duration());
    }
}

// barValueText always keeps exactly one decimal, even for whole numbers and zero.
TEST(BarText, OneDecimalShortestForm) {
    EXPECT_EQ(barValueText(12.34), "12.3");
    EXPECT_EQ(barValueText(12), "12.0");
    EXPECT_EQ(barValueText(0), "0.0");
    EXPECT_EQ(barValueText(2.25), "2.3");      // halves away from zero
    EXPECT_EQ(barValueText(1234.56), "1234.6");
    // Rounding can carry into the integer part: 99.96 becomes 100.0 and not 99.10.
    EXPECT_EQ(barValueText(99.96), "100.0");
}

// The curve must be a custom Bézier spline and not Qt's InCubic type, whose values at these points
// differ. Checking three points pins the control points.
TEST(BarAnimation, FiveHundredMsOnTheEaseInBezier) {
    AnimatedBar bar(Qt::red, 10);
    EXPECT_EQ(bar.animation().duration(), 500);
    const QEasingCurve curve = bar.animation().easingCurve();
    EXPECT_EQ(curve.type(), QEasingCurve::BezierSpline);
    EXPECT_NE(curve.type(), QEasingCurve::InCubic);
    // cubic Bézier (0.42, 0), (1, 1): y at x = 0.25, 0.5, 0.75
    EXPECT_NEAR(curve.valueForProgress(0.25), 0.0935, 2e-3);
    EXPECT_NEAR(curve.valueForProgress(0.5), 0.3154, 2e-3);
    EXPECT_NEAR(curve.valueForProgress(0.75), 0.6219, 2e-3);
    EXPECT_DOUBLE_EQ(curve.valueForProgress(1.0), 1.0);
}

TEST(BarAnimation, AnimatesFromOldToNewWidth) {
    AnimatedBar bar(Qt::red, 40);
    // The width given at construction is shown at once, with no animation and the animation
    // stopped.
    EXPECT_EQ(bar.barWidth(), 40);  // first width without animation
    EXPECT_EQ(bar.animation().state(), QAbstractAnimation::Stopped);
    // A new target starts the animation from the width shown now to the target.
    bar.setTargetWidth(140);
    EXPECT_EQ(bar.animation().state(), QAbstractAnimation::Running);
    EXPECT_EQ(bar.animation().startValue().toDouble(), 40);
    EXPECT_EQ(bar.animation().endValue().toDouble(), 140);
    auto& a = const_cast<QPropertyAnimation&>(bar.animation());
    // The animation is driven by hand. At 250 of 500 ms an ease-in curve has covered less than
    // half of the 100 px change, so the width lies between 40 and 90.
    a.setCurrentTime(250);
    EXPECT_GT(bar.barWidth(), 40);
    EXPECT_LT(bar.barWidth(), 90);  // ease-in: less than half way at half time
    a.setCurrentTime(500);
    EXPECT_EQ(bar.barWidth(), 140);
    // sizeHint follows the drawn width and has a fixed height of 20.
    EXPECT_EQ(bar.sizeHint(), QSize(140, 20));
    // the same target again starts nothing
    bar.setTargetWidth(140);
    EXPECT_EQ(bar.animation().state(), QAbstractAnimation::Stopped);
    // a negative or undefined width draws no bar
    bar.jumpTo(-5);
    EXPECT_EQ(bar.barWidth(), 0);
    bar.jumpTo(std::nan(""));
    EXPECT_EQ(bar.barWidth(), 0);
}

// The widths fit value × dmgscale / 500. At the default scale of 10, 5000 non-crit is 100 px and
// 10000 crit is 200 px. At scale 5 the non-crit bar is 50 px and at scale 1 it is 10 px, and crit
// is always twice non-crit.
TEST(DamageBars, WidthsAtScalesOneFiveTen) {
    MyHomePageState s = barState();
    DamageBar* bar = builddamagebarwithcrit(s, Qt::black, "Hit", Qt::red, Qt::green, Qt::blue, 5000, 7500, 10000);
    EXPECT_EQ(bar->nonCritBar()->barWidth(), 100);
    EXPECT_EQ(bar->expectedBar()->barWidth(), 150);
    EXPECT_EQ(bar->critBar()->barWidth(), 200);
    AnimatedBar* const nc = bar->nonCritBar();
    for (auto [scale, width] : {std::pair{5, 50.0}, std::pair{1, 10.0}, std::pair{10, 100.0}}) {
        s.dmgscale = scale;
        bar->refresh();
        // refresh() reuses the same AnimatedBar and retargets it, so the width animates instead of
        // the widget being replaced.
        EXPECT_EQ(bar->nonCritBar(), nc);  // the same bar, animating
        EXPECT_EQ(nc->targetWidth(), width) << scale;
        // targetWidth is right at once, but barWidth only after the animations are finished.
        finishAnimations({bar->nonCritBar(), bar->expectedBar(), bar->critBar()});
        EXPECT_EQ(nc->barWidth(), width) << scale;
        EXPECT_EQ(bar->critBar()->barWidth(), width * 2) << scale;
    }
    // The scale changes only the widths; the value texts still show the raw values.
    EXPECT_EQ(bar->valueText(0)->text(), "5000.0");
    EXPECT_EQ(bar->valueText(1)->text(), "7500.0");
    EXPECT_EQ(bar->valueText(2)->text(), "10000.0");
    EXPECT_EQ(bar->captionText(0)->text(), tx("Non-Crit") + ":");
    EXPECT_EQ(bar->captionText(1)->text(), tx("Expectation") + ":");
    EXPECT_EQ(bar->captionText(2)->text(), tx("Crit") + ":");
    delete bar;
}

// The label and the non-crit value are set at 15 px; the captions and the expected and crit values
// keep the page's size, for stored, computed and summed bars alike.
TEST(DamageBars, LabelAndNonCritValueAreFifteenPixels) {
    // Covers all three builders: fixed values, computed from terms, and summed over a loop of
    // hits.
    MyHomePageState s = barState();
    const std::vector<BaseSectionItem> terms{{100, "allatk"}};
    const std::unique_ptr<DamageBar> bars[] = {
        std::unique_ptr<DamageBar>(
            builddamagebarwithcrit(s, Qt::black, "Hit", Qt::red, Qt::green, Qt::blue, 1000, 1500, 2000)),
        std::unique_ptr<DamageBar>(builddamagebarwithcritB(s, Qt::black, "Skill", terms, {}, "electro", "skill", 1.0)),
        std::unique_ptr<DamageBar>(buildloopdamagebarwithcritB(s, "Loop", {{terms, {}, false}}, "electro", "normal")),
    };
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar->labelText()->text().toStdString());
        EXPECT_EQ(bar->labelText()->font().pixelSize(), 15);
        EXPECT_EQ(bar->valueText(0)->font().pixelSize(), 15);
        // Only the label and the first value text get a pixel size; the captions and the other two
        // values keep the application font unchanged.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bar->captionText(i)->font(), QApplication::font()) << i;
        for (int i = 1; i < 3; ++i) EXPECT_EQ(bar->valueText(i)->font(), QApplication::font()) << i;
        // The texts take the height of their size.
        EXPECT_GE(bar->valueText(0)->height(), QFontMetrics(bar->valueText(0)->font()).height());
    }
}

TEST(DamageBars, KeepIdentityAndAnimateOnNewValues) {
    MyHomePageState s = barState();
    // 1000 / 1500 / 2000 at scale 10 give widths 20 / 30 / 40.
    DamageBar* bar = builddamagebarwithcrit(s, Qt::black, "Hit", Qt::red, Qt::green, Qt::blue, 1000, 1500, 2000);
    AnimatedBar* crit = bar->critBar();
    SelectableTextRow::Piece* text = bar->valueText(2);
    // setValues updates the same widgets in place. The crit width animates from 2000 → 40 px to
    // 4000 → 80 px.
    bar->setValues(2000, 3000, 4000);
    EXPECT_EQ(bar->critBar(), crit);
    EXPECT_EQ(bar->valueText(2), text);
    EXPECT_EQ(text->text(), "4000.0");
    EXPECT_EQ(crit->animation().state(), QAbstractAnimation::Running);
    EXPECT_EQ(crit->animation().startValue().toDouble(), 40);
    EXPECT_EQ(crit->animation().endValue().toDouble(), 80);
    // the crit bar is at the back, the no-crit bar in front
    auto* stack = qobject_cast<BarStack*>(crit->parentWidget());
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->bars().size(), 3u);
    EXPECT_EQ(stack->bars().front(), crit);
    EXPECT_EQ(stack->bars().back(), bar->nonCritBar());
    EXPECT_EQ(stack->children().indexOf(crit), 0);
    delete bar;
}

// The multiplier scales all three values linearly: 2.0 doubles 900 / 1350 / 1800 and so also the
// widths.
TEST(DamageBars, ComputedBarWithMultiplier) {
    MyHomePageState s = barState();
    const std::vector<BaseSectionItem> terms{{100, "allatk"}};
    DamageBar* one = builddamagebarwithcritB(s, Qt::black, "Skill", terms, {}, "electro", "skill", 1.0);
    DamageBar* two = builddamagebarwithcritB(s, Qt::black, "Skill", terms, {}, "electro", "skill", 2.0);
    EXPECT_EQ(one->values(), (DamageBar::Values{900, 1350, 1800}));
    EXPECT_EQ(two->values(), (DamageBar::Values{1800, 2700, 3600}));
    EXPECT_EQ(two->valueText(1)->text(), "2700.0");
    EXPECT_EQ(two->critBar()->barWidth(), 2 * one->critBar()->barWidth());
    // colours of the element table: purple 500 / 700 / 900
    EXPECT_EQ(one->nonCritBar()->color(), QColor(0x9C27B0));
    EXPECT_EQ(one->expectedBar()->color(), QColor(0x7B1FA2));
    EXPECT_EQ(one->critBar()->color(), QColor(0x4A148C));
    EXPECT_EQ(one->valueText(2)->color(), QColor(0x4A148C));
    // alonebonusCR reaches the expected value only
    DamageBar* cr = builddamagebarwithcritB(s, Qt::black, "Skill", terms, {}, "electro", "skill", 1.0, 50.0);
    EXPECT_EQ(cr->values(), (DamageBar::Values{900, 1800, 1800}));
    // a redraw recomputes from the page state
    s.allatk = 4000;
    one->refresh();
    EXPECT_EQ(one->values(), (DamageBar::Values{1800, 2700, 3600}));
    EXPECT_EQ(one->critBar()->targetWidth(), 72);
    delete one;
    delete two;
    delete cr;
}

TEST(DamageBars, LoopBar) {
    MyHomePageState s = barState();
    s.aggravatebaseDMG = 1000;
    // An empty hit list sums to 0 in all three values and widths, and the label is black.
    DamageBar* empty = buildloopdamagebarwithcritB(s, "Loop", {}, "electro", "normal");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(empty->valueText(i)->text(), "0.0");
    EXPECT_EQ(empty->nonCritBar()->barWidth(), 0);
    EXPECT_EQ(empty->critBar()->barWidth(), 0);
    EXPECT_EQ(empty->labelText()->color(), QColor(Qt::black));
    // two hits: one with aggravate (3000 base), one without (2000 base)
    std::vector<LoopHit> hits{{{{100, "allatk"}}, {}, false}, {{{100, "allatk"}}, {}, true}};
    DamageBar* loop = buildloopdamagebarwithcritB(s, "Loop", hits, "electro", "normal");
    EXPECT_EQ(loop->values(), (DamageBar::Values{1350 + 900, 2025 + 1350, 2700 + 1800}));
    delete empty;
    delete loop;
}

// The default state has statscale and dmgscale 10. The widths fit these rules: the plain bar is
// value × statscale / 70 (700 → 100), the HP bar is value × statscale / 750 (30000 → 400), the
// percent bar stays 100 at every row, and the labelled bar follows dmgscale, not statscale (5000 →
// 100 at 10, 10 at 1).
TEST(StatBars, WidthsAtScalesOneFiveTen) {
    MyHomePageState s;
    StatBar* plain = buildstatbar(s, Qt::red, 700);
    StatBar* hp = buildstatbarhp(s, Qt::red, 30000);
    StatBar* percent = buildstatbarpercent(s, Qt::red, 50);
    StatBar* labelled = buildstatbarwithstat(s, "ATK", Qt::red, 5000);
    EXPECT_EQ(plain->bar()->barWidth(), 100);
    EXPECT_EQ(hp->bar()->barWidth(), 400);
    EXPECT_EQ(percent->bar()->barWidth(), 100);
    EXPECT_EQ(labelled->bar()->barWidth(), 100);
    struct Row {
        int statscale, dmgscale;
        double plain, hp, percent, labelled;
    };
    for (const Row& r : {Row{5, 10, 50, 200, 100, 100}, Row{1, 10, 10, 40, 100, 100}, Row{10, 5, 100, 400, 100, 50},
                         Row{10, 1, 100, 400, 100, 10}}) {
        s.statscale = r.statscale;
        s.dmgscale = r.dmgscale;
        for (StatBar* b : {plain, hp, percent, labelled}) b->refresh();
        finishAnimations({plain->bar(), hp->bar(), percent->bar(), labelled->bar()});
        EXPECT_EQ(plain->bar()->barWidth(), r.plain);
        EXPECT_EQ(hp->bar()->barWidth(), r.hp);
        EXPECT_EQ(percent->bar()->barWidth(), r.percent);
        EXPECT_EQ(labelled->bar()->barWidth(), r.labelled);
    }
    EXPECT_EQ(labelled->labelText()->text(), "ATK");
    // Only buildstatbarwithstat makes a label; the other builders leave labelText null.
    EXPECT_EQ(plain->labelText(), nullptr);
    AnimatedBar* bar = plain->bar();
    // With statscale 10 from the last row, 350 targets 350 × 10 / 70 = 50 px. The bar is the same
    // widget and animates.
    plain->setValue(350);
    EXPECT_EQ(plain->bar(), bar);
    EXPECT_EQ(bar->targetWidth(), 50);
    EXPECT_EQ(bar->animation().state(), QAbstractAnimation::Running);
    for (StatBar* b : {plain, hp, percent, labelled}) delete b;
}

TEST(StatBars, StatRowLegend) {
    // The legend row has a 10 × 10 square filled through its palette's Window colour, a 10 px
    // first text and a plain-text second text.
    StatRow* row = buildStatRow(QColor(0xF44336), "ATK", "2000");
    EXPECT_EQ(row->square()->size(), QSize(10, 10));
    EXPECT_EQ(row->square()->palette().color(QPalette::Window), QColor(0xF44336));
    EXPECT_EQ(row->firstText()->text(), "ATK");
    EXPECT_EQ(row->secondText()->text(), "2000");
    EXPECT_EQ(row->firstText()->font().pixelSize(), 10);
    EXPECT_EQ(row->secondText()->textFormat(), Qt::PlainText);
    delete row;
}

TEST(ElementColors, MaterialShades) {
    struct Row {
        const char* element;
        QRgb s500, s700, s900;
    };
    const Row rows[] = {
        {"cryo", 0x03A9F4, 0x0288D1, 0x01579B},     {"pyro", 0xF44336, 0xD32F2F, 0xB71C1C},
        {"electro", 0x9C27B0, 0x7B1FA2, 0x4A148C},  {"geo", 0xFFEB3B, 0xFBC02D, 0xF57F17},
        {"anemo", 0x4CAF50, 0x388E3C, 0x1B5E20},    {"hydro", 0x2196F3, 0x1976D2, 0x0D47A1},
        {"dendro", 0x8BC34A, 0x689F38, 0x33691E},   {"physical", 0x9E9E9E, 0x616161, 0x212121},
    };
    // Each element must have all three shades, non-crit, expected and crit, from lightest to
    // darkest.
    for (const Row& r : rows) {
        const auto c = elementcolortable(r.element);
        ASSERT_TRUE(c.has_value()) << r.element;
        EXPECT_EQ(c->nonCrit, QColor(r.s500)) << r.element;
        EXPECT_EQ(c->expected, QColor(r.s700)) << r.element;
        EXPECT_EQ(c->crit, QColor(r.s900)) << r.element;
    }
    // Any name outside the table, such as diy, gives an empty optional and no colours.
    EXPECT_FALSE(elementcolortable("diy").has_value());
}

// Each slider runs 1 to 10 in whole steps and starts at the state's value, 10. Moving it writes
// its own field only and makes one redraw request.
TEST(ScaleSliders, WriteThroughRedrawRequests) {
    FakeHost host;
    ScaleSlider* dmg = buildDmgScaleSlider(host);
    ScaleSlider* stat = buildStatScaleSlider(host);
    EXPECT_EQ(dmg->slider()->minimum(), 1);
    EXPECT_EQ(dmg->slider()->maximum(), 10);
    EXPECT_EQ(dmg->slider()->singleStep(), 1);
    EXPECT_EQ(dmg->slider()->value(), 10);
    EXPECT_EQ(dmg->title()->text(), tx("Dmg scale"));
    EXPECT_EQ(stat->title()->text(), tx("Stat scale"));
    dmg->slider()->setValue(3);
    EXPECT_EQ(host.requests, 1);
    EXPECT_EQ(host.state_.dmgscale, 3);
    EXPECT_EQ(host.state_.statscale, 10);
    EXPECT_EQ(dmg->valueLabel()->text(), "3");
    stat->slider()->setValue(7);
    EXPECT_EQ(host.requests, 2);
    EXPECT_EQ(host.state_.statscale, 7);
    // a redraw shows the field without writing it again
    host.state_.dmgscale = 6;
    // refresh() copies the field into the slider and label. It makes no request, so a redraw does
    // not loop back into the handler.
    dmg->refresh();
    EXPECT_EQ(dmg->slider()->value(), 6);
    EXPECT_EQ(dmg->valueLabel()->text(), "6");
    EXPECT_EQ(host.requests, 2);
    // the handlers cut to a whole number
    onDmgScaleChanged(host, 7.9);
    EXPECT_EQ(host.state_.dmgscale, 7);
    onStatScaleChanged(host, 1.2);
    EXPECT_EQ(host.state_.statscale, 1);
    delete dmg;
    delete stat;
}

TEST(SelectableTexts, CopyAndSelectAllOnly) {
    SelectableText t("1350.0", Qt::red);
    EXPECT_EQ(t.textFormat(), Qt::PlainText);
    // The helper checks that the context menu offers only copy and select all, and that select all
    // selects the whole text.
    testing_support::expectCopyAndSelectAllMenu([&t] { return t.createMenu(); }, [&t] { return t.selectedText(); },
                                                "1350.0");
    // text that looks like markup stays as it is
    SelectableText markup("<b>x</b>");
    // Plain text format keeps text that looks like markup from being rendered.
    EXPECT_EQ(markup.textFormat(), Qt::PlainText);
}

TEST(AnalysisRows, GainsOfTheRows) {
    MyHomePageState s = barState();
    const std::vector<BaseSectionItem> atk{{100, "allatk"}};
    // The ATK row has two caption and gain pairs. A 10 % raise is 100 on the 2000 total, so the
    // 100 % ATK term grows by 2100 / 2000, which is +5.0 %. The 5.8 % raise is 58, which gives
    // +2.9 %.
    AnalysisRow* row = buildAtkAnalysis(s, atk, {}, "dendro", "skill");
    ASSERT_EQ(row->pairCount(), 2);
    EXPECT_EQ(row->caption(0)->text(), tx("ATK") + "+10%");
    EXPECT_EQ(row->gain(0)->text(), tx("DMG") + "+5.0%");
    EXPECT_EQ(row->caption(1)->text(), tx("ATK") + "+5.8%");
    EXPECT_EQ(row->gain(1)->text(), tx("DMG") + "+2.9%");
    EXPECT_EQ(row->caption(0)->color(), QColor(Qt::black));
    // The first caption is black and the second takes the current dark primary colour.
    EXPECT_EQ(row->caption(1)->color(), currentDarkPrimary());
    EXPECT_EQ(row->gain(0)->font().pixelSize(), 15);

    AnalysisRow* dmg = buildDmgAnalysis(s, atk, {}, "geo", "burst");
    EXPECT_EQ(dmg->pairCount(), 1);
    EXPECT_EQ(dmg->gain(0)->text(), tx("DMG") + "+10.0%");

    // At CR 100 the expected damage already equals crit damage, so more crit rate gains nothing in
    // either pair.
    s.allCR = 100;
    AnalysisRow* crit = buildCritAnalysis(s, atk, {}, "pyro", "normal");
    EXPECT_EQ(crit->gain(0)->text(), tx("DMG") + "+0.0%");
    EXPECT_EQ(crit->gain(1)->text(), tx("DMG") + "+0.0%");

    // bonusCR applies to both computations of the pair: 50 + 40 = 90, +10 reaches the cap
    s.allCR = 50;
    AnalysisRow* critBonus = buildCritAnalysis(s, atk, {}, "pyro", "normal", 40.0);
    EXPECT_EQ(critBonus->gain(0)->text(), tx("DMG") + "+5.3%");  // 2.0 / 1.9

    // At CR 50 the expected multiplier is 1.5. The +3.3 % fits 1.55 / 1.5, that is, ten more
    // points of crit damage.
    AnalysisRow* critD = buildCritDAnalysis(s, atk, {}, "pyro", "normal");
    EXPECT_EQ(critD->caption(1)->text(), tx("Crit Damage") + "+7.8%");
    EXPECT_EQ(critD->gain(0)->text(), tx("DMG") + "+3.3%");

    // EM rows are Electro hits: the aggravate part follows the raised mastery
    s.allEM = 200;
    s.aggravatebaseDMG = 1000;
    s.aggravatebaseDMG100 = 1300;
    s.aggravatebaseDMG23 = 1084;
    const std::vector<BaseSectionItem> em{{100, "allEM"}};
    AnalysisRow* emRow = buildEMAnalysis(s, em, {}, "skill");
    EXPECT_EQ(emRow->caption(0)->text(), tx("EM") + "+100");
    EXPECT_EQ(emRow->gain(0)->text(), tx("DMG") + "+33.3%");
    EXPECT_EQ(emRow->caption(1)->text(), tx("EM") + "+23");
    EXPECT_EQ(emRow->gain(1)->text(), tx("DMG") + "+8.9%");

    // an enemy immune to the element: no gain to show, and no NaN
    s.enemyElectrores = 0.0;
    emRow->refresh();
    EXPECT_EQ(emRow->gain(0)->text(), tx("DMG") + " -");
    for (QWidget* w : std::initializer_list<QWidget*>{row, dmg, crit, critBonus, critD, emRow}) delete w;
}

}  // namespace
}  // namespace korvath
