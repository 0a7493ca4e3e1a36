// The sub stats of the artifact slots: the editor's rows, the four-sub-stat limit, and the
// rounding, stepping and clamping of the slider and the arrows.
#include "equipment/sub_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/number_text.h"
#include "calculator/page_state.h"
#include "changed_fields.h"

using namespace korvath;
using korvath::testing_support::changedFields;

namespace {

const SubStat kAll[] = {SubStat::AtkPercent, SubStat::HPPercent, SubStat::DefPercent, SubStat::CRPercent,
                        SubStat::CDPercent,  SubStat::EM,        SubStat::ERPercent,  SubStat::HP,
                        SubStat::Atk,        SubStat::Def};

}  // namespace

TEST(SubStatRows, OrderLabelsBoundsAndSteps) {
    struct Expected {
        const char* field;
        const char* label;
        const char* suffix;
        SubStatKind kind;
        double maximum;
    };
    const Expected rows[] = {
        {"atkpercent", "ATK", "%:", SubStatKind::Decimal, 34.8},
        {"hppercent", "HP", "%:", SubStatKind::Decimal, 34.8},
        {"defpercent", "DEF", "%:", SubStatKind::Decimal, 43.8},
        {"CRpercent", "Critical Rate", "%:", SubStatKind::Decimal, 23.4},
        {"CDpercent", "Critical Damage", "%:", SubStatKind::Decimal, 46.8},
        {"EM", "Elemental Mastery", ":", SubStatKind::Whole, 138},
        {"ERpercent", "Energy Recharge", "%:", SubStatKind::Decimal, 39},
        {"hp", "HP", ":", SubStatKind::Whole, 1794},
        {"atk", "ATK", ":", SubStatKind::Whole, 114},
        {"def", "DEF", ":", SubStatKind::Whole, 138},
    };
    for (int i = 0; i < kSubStatRowCount; ++i) {
        const SubStatRow& r = substatrows[static_cast<size_t>(i)];
        SCOPED_TRACE(rows[i].field);
        EXPECT_EQ(static_cast<int>(r.stat), i);
        EXPECT_EQ(&subStatRow(kAll[i]), &r);
        EXPECT_EQ(r.field, rows[i].field);
        EXPECT_EQ(r.label, rows[i].label);
        EXPECT_EQ(r.suffix, rows[i].suffix);
        EXPECT_EQ(r.kind, rows[i].kind);
        EXPECT_EQ(r.maximum, rows[i].maximum);
        EXPECT_EQ(r.step, r.kind == SubStatKind::Decimal ? 0.1 : 1.0);
    }
}

TEST(SubStatFields, EachSlotReadsAndWritesItsOwnNamedFields) {
    // Every (slot, row) reaches the fields stat<N><field> and stat<N><field>On, and nothing else.
    for (int slot = 1; slot <= kArtifactSlotCount; ++slot) {
        for (SubStat stat : kAll) {
            const SubStatRow& row = subStatRow(stat);
            const std::string name = "stat" + std::to_string(slot) + std::string(row.field);
            SCOPED_TRACE(name);
            MyHomePageState before;
            MyHomePageState s = before;
            increaseSubStat(s, slot, stat);
            ASSERT_TRUE(setSubStatOn(s, slot, stat, true));
            EXPECT_EQ(changedFields(before, s),
                      (std::vector<std::string>{name, name + "On", "stat" + std::to_string(slot) + "count"}));
            if (row.kind == SubStatKind::Decimal) {
                EXPECT_EQ(*findField<double>(s, name), 0.1);
            } else {
                EXPECT_EQ(*findField<int>(s, name), 1);
            }
            EXPECT_TRUE(subStatOn(s, slot, stat));
            EXPECT_EQ(subStatValue(s, slot, stat), row.step);
            EXPECT_EQ(subStatValueText(s, slot, stat), row.kind == SubStatKind::Decimal ? "0.1" : "1");
        }
    }
    // A slot outside 1..5 has no fields.
    MyHomePageState before;
    MyHomePageState s = before;
    for (int slot : {0, 6, -1}) {
        EXPECT_FALSE(setSubStatOn(s, slot, SubStat::EM, true));
        increaseSubStat(s, slot, SubStat::EM);
        setSubStatFromSlider(s, slot, SubStat::EM, 50);
        syncSubStatCount(s, slot);
        EXPECT_EQ(countSubStatsOn(s, slot), 0);
        EXPECT_EQ(subStatValueText(s, slot, SubStat::EM), "");
    }
    EXPECT_TRUE(changedFields(before, s).empty());
}

TEST(SubStatFields, FreshStateShowsZerosWithTheirKinds) {
    MyHomePageState s;
    for (int slot = 1; slot <= kArtifactSlotCount; ++slot) {
        EXPECT_EQ(countSubStatsOn(s, slot), 0);
        for (SubStat stat : kAll) {
            EXPECT_FALSE(subStatOn(s, slot, stat));
            EXPECT_EQ(subStatValueText(s, slot, stat), subStatRow(stat).kind == SubStatKind::Decimal ? "0.0" : "0");
        }
    }
}

TEST(SubStatLimit, FourOnThenAFifthIsRefusedUntilOneIsOff) {
    MyHomePageState s;
    const int slot = 2;
    for (SubStat stat : {SubStat::AtkPercent, SubStat::CRPercent, SubStat::CDPercent, SubStat::EM}) {
        EXPECT_TRUE(setSubStatOn(s, slot, stat, true));
    }
    EXPECT_EQ(s.stat2count, 4);

    const MyHomePageState atLimit = s;
    EXPECT_FALSE(setSubStatOn(s, slot, SubStat::HP, true));
    EXPECT_TRUE(changedFields(atLimit, s).empty());  // switch off, count 4, nothing else
    EXPECT_FALSE(s.stat2hpOn);
    EXPECT_EQ(s.stat2count, 4);

    // Unticking is always accepted; the value stays.
    s.stat2CRpercent = 3.9;
    EXPECT_TRUE(setSubStatOn(s, slot, SubStat::CRPercent, false));
    EXPECT_EQ(s.stat2count, 3);
    EXPECT_EQ(s.stat2CRpercent, 3.9);
    EXPECT_TRUE(setSubStatOn(s, slot, SubStat::HP, true));
    EXPECT_TRUE(s.stat2hpOn);
    EXPECT_EQ(s.stat2count, 4);

    // Ticking it again brings the old value back, once there is room.
    EXPECT_FALSE(setSubStatOn(s, slot, SubStat::CRPercent, true));
    EXPECT_TRUE(setSubStatOn(s, slot, SubStat::EM, false));
    EXPECT_TRUE(setSubStatOn(s, slot, SubStat::CRPercent, true));
    EXPECT_EQ(s.stat2CRpercent, 3.9);

    // The other slots are untouched by slot 2's limit.
    EXPECT_TRUE(setSubStatOn(s, 3, SubStat::HP, true));
    EXPECT_EQ(s.stat3count, 1);
}

TEST(SubStatLimit, FollowsTheSwitchesWhenTheCountIsOutOfStep) {
    // An import writes four switches on without touching the count.
    MyHomePageState s;
    s.stat1atkpercentOn = s.stat1hppercentOn = s.stat1CRpercentOn = s.stat1CDpercentOn = true;
    s.stat1count = 0;
    EXPECT_EQ(countSubStatsOn(s, 1), 4);
    EXPECT_FALSE(setSubStatOn(s, 1, SubStat::EM, true));
    EXPECT_FALSE(s.stat1EMOn);
    syncSubStatCount(s, 1);
    EXPECT_EQ(s.stat1count, 4);

    // A count that claims four while only one switch is on does not block a tick, and the
    // tick sets the count from the switches.
    MyHomePageState t;
    t.stat5defOn = true;
    t.stat5count = 4;
    EXPECT_TRUE(setSubStatOn(t, 5, SubStat::ERPercent, true));
    EXPECT_EQ(t.stat5count, 2);

    // Unticking a switch that was already off does not lower the count below the switches.
    t.stat5count = 7;
    EXPECT_TRUE(setSubStatOn(t, 5, SubStat::HP, false));
    EXPECT_EQ(t.stat5count, 2);

    // More than four on (an import can do it): ticks are refused, unticks accepted.
    MyHomePageState u;
    u.stat4atkpercentOn = u.stat4hppercentOn = u.stat4defpercentOn = u.stat4EMOn = u.stat4hpOn = true;
    EXPECT_FALSE(setSubStatOn(u, 4, SubStat::Atk, true));
    EXPECT_TRUE(setSubStatOn(u, 4, SubStat::EM, false));
    EXPECT_EQ(u.stat4count, 4);
    EXPECT_FALSE(setSubStatOn(u, 4, SubStat::Atk, true));
}

TEST(SubStatRounding, SliderPositions) {
    struct Case {
        SubStat stat;
        double position;
        double stored;
        const char* text;
    };
    const Case cases[] = {
        {SubStat::AtkPercent, 7.75, 7.8, "7.8"},   // an exact half rounds away from zero
        {SubStat::AtkPercent, 7.74, 7.7, "7.7"},
        {SubStat::CRPercent, 0.25, 0.3, "0.3"},
        {SubStat::CDPercent, 0.15, 0.1, "0.1"},    // 0.15 is stored just below 0.15
        {SubStat::CDPercent, 46.8, 46.8, "46.8"},
        {SubStat::ERPercent, 39.0, 39.0, "39.0"},
        {SubStat::DefPercent, 0.0, 0.0, "0.0"},
        {SubStat::DefPercent, 0.04, 0.0, "0.0"},
        {SubStat::HP, 253.9, 253, "253"},          // whole rows cut toward zero
        {SubStat::EM, 137.9, 137, "137"},
        {SubStat::EM, 138.0, 138, "138"},
        {SubStat::Atk, 0.99, 0, "0"},
        {SubStat::AtkPercent, 40.0, 34.8, "34.8"}, // held to the slider's range
        {SubStat::HP, -3.0, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(subStatRow(c.stat).field) + " at " + doubleText(c.position));
        EXPECT_EQ(sliderValue(subStatRow(c.stat), c.position), c.stored);
        MyHomePageState s;
        s.stat3atkpercentOn = true;
        setSubStatFromSlider(s, 3, c.stat, c.position);
        EXPECT_EQ(subStatValue(s, 3, c.stat), c.stored);
        EXPECT_EQ(subStatValueText(s, 3, c.stat), c.text);
        EXPECT_EQ(s.stat3atkpercentOn, true);  // the slider never touches a switch
        EXPECT_EQ(s.stat3count, 0);
    }
}

TEST(SubStatArrows, StepsHoldOneDecimalAndStayInRange) {
    MyHomePageState s;
    // 58 presses from 0 give exactly 5.8, written "5.8".
    for (int i = 0; i < 58; ++i) increaseSubStat(s, 1, SubStat::AtkPercent);
    EXPECT_EQ(s.stat1atkpercent, 5.8);
    EXPECT_EQ(subStatValueText(s, 1, SubStat::AtkPercent), "5.8");
    EXPECT_FALSE(s.stat1atkpercentOn);  // arrows never switch a sub stat on

    // Every decimal row, all the way up and all the way down: every stored value has one decimal.
    for (SubStat stat : kAll) {
        const SubStatRow& row = subStatRow(stat);
        SCOPED_TRACE(std::string(row.field));
        MyHomePageState t;
        const int presses = static_cast<int>(row.maximum / row.step + 0.5);
        for (int i = 1; i <= presses + 3; ++i) {
            increaseSubStat(t, 4, stat);
            const double v = subStatValue(t, 4, stat);
            if (row.kind == SubStatKind::Decimal) {
                ASSERT_EQ(subStatValueText(t, 4, stat), fixedText(v, 1));
            }
            ASSERT_LE(v, row.maximum);
        }
        EXPECT_EQ(subStatValue(t, 4, stat), row.maximum);  // the maximum is held
        for (int i = 1; i <= presses + 3; ++i) {
            decreaseSubStat(t, 4, stat);
            const double v = subStatValue(t, 4, stat);
            if (row.kind == SubStatKind::Decimal) {
                ASSERT_EQ(subStatValueText(t, 4, stat), fixedText(v, 1));
            }
            ASSERT_GE(v, 0.0);
        }
        EXPECT_EQ(subStatValueText(t, 4, stat), row.kind == SubStatKind::Decimal ? "0.0" : "0");
    }
}

TEST(SubStatArrows, EdgesOfTheRange) {
    struct Case {
        SubStat stat;
        double from;
        bool up;
        std::optional<double> to;  // nothing: the value stays
    };
    const Case cases[] = {
        {SubStat::AtkPercent, 34.7, true, 34.8},
        {SubStat::AtkPercent, 34.8, true, std::nullopt},
        {SubStat::AtkPercent, 0.1, false, 0.0},
        {SubStat::AtkPercent, 0.0, false, std::nullopt},
        {SubStat::ERPercent, 38.9, true, 39.0},
        {SubStat::HP, 1793, true, 1794},
        {SubStat::HP, 1794, true, std::nullopt},
        {SubStat::HP, 1, false, 0},
        {SubStat::HP, 0, false, std::nullopt},
        // Off-grid and out-of-range values that only an import can store.
        {SubStat::CRPercent, 0.05, false, 0.0},    // not -0.1
        {SubStat::CRPercent, 0.05, true, 0.2},     // 0.15000000000000002 rounds up
        {SubStat::CRPercent, 23.35, true, 23.4},   // not 23.5
        {SubStat::CRPercent, 23.38, true, 23.4},
        {SubStat::CRPercent, 50.0, true, std::nullopt},
        {SubStat::CRPercent, 50.0, false, 23.4},   // brought down into the range
        {SubStat::CRPercent, -2.0, false, std::nullopt},
        {SubStat::CRPercent, -2.0, true, 0.0},     // brought up into the range
        {SubStat::EM, 500, false, 138},
        {SubStat::EM, -5, true, 0},
    };
    for (const auto& c : cases) {
        const SubStatRow& row = subStatRow(c.stat);
        SCOPED_TRACE(std::string(row.field) + (c.up ? " up from " : " down from ") + doubleText(c.from));
        const auto got = c.up ? steppedUp(row, c.from) : steppedDown(row, c.from);
        EXPECT_EQ(got, c.to);
        if (got) {
            EXPECT_FALSE(std::signbit(*got));
            EXPECT_GE(*got, 0.0);
            EXPECT_LE(*got, row.maximum);
        }
    }

    // Through the page state: an imported value stays when the arrow has nothing to do.
    MyHomePageState s;
    s.stat5CRpercent = 50.0;
    increaseSubStat(s, 5, SubStat::CRPercent);
    EXPECT_EQ(s.stat5CRpercent, 50.0);
    s.stat5CRpercent = 0.05;
    decreaseSubStat(s, 5, SubStat::CRPercent);
    EXPECT_EQ(s.stat5CRpercent, 0.0);
    EXPECT_EQ(subStatValueText(s, 5, SubStat::CRPercent), "0.0");
}
