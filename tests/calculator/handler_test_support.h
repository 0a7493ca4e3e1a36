#pragma once
// Test helpers for the handler tables: the name of the field a row writes, the fields a run
// changed, the rows of a table by kind; and, for the option tables, an expected row as the
// tables state it (name, kind, the fields written in order, the choice value and form, what a
// display-only chip shows) with one check per kind that fires the row and compares what changed
// with what is expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "../equipment/changed_fields.h"
#include "calculator/handlers.h"
#include "calculator/handlers_options.h"

namespace korvath::testing_support {

// The page-state name of a field reference ("" for none).
inline std::string fieldName(const FieldRef& ref) {
    static MyHomePageState probe;
    const void* target = std::visit(
        [](auto m) -> const void* {
            if constexpr (std::is_same_v<decltype(m), std::monostate>)
                return nullptr;
            else
                return &(probe.*m);
        },
        ref);
    std::string found;
    forEachField(probe, [&](std::string_view name, auto& field) {
        if (static_cast<const void*>(&field) == target) found = std::string(name);
    });
    return found;
}

inline std::string controllerName(TextController MyHomePageState::*c) {
    static MyHomePageState probe;
    std::string found;
    if (c == nullptr) return found;
    forEachField(probe, [&](std::string_view name, auto& field) {
        if (static_cast<const void*>(&field) == static_cast<const void*>(&(probe.*c))) found = std::string(name);
    });
    return found;
}

inline std::vector<const HandlerRow*> rowsOfKind(std::span<const HandlerRow> table, HandlerKind kind) {
    std::vector<const HandlerRow*> out;
    for (const auto& row : table)
        if (row.kind == kind) out.push_back(&row);
    return out;
}

inline std::vector<std::string> namesOf(std::span<const HandlerRow> table) {
    std::vector<std::string> out;
    for (const auto& row : table) out.emplace_back(row.name);
    return out;
}

// Runs `row` on `state` and returns the names of the fields it changed, in declaration order.
inline std::vector<std::string> fire(const HandlerRow& row, MyHomePageState& state, const HandlerArg& arg,
                                     bool* redraw = nullptr) {
    const MyHomePageState before = state;
    const bool r = runHandler(row, state, arg);
    if (redraw != nullptr) *redraw = r;
    return changedFields(before, state);
}


using Names = std::vector<std::string>;

struct ExpectedRow {
    std::string_view name;
    HandlerKind kind;
    std::string_view subject;   // character, weapon or set key
    Names fields;               // written, in order; empty for display-only chips
    int value = 0;              // choice chips
    ChoiceForm form = ChoiceForm::Set;
    std::string_view shows{};   // display-only chips: "" always selected, else the switch shown
    std::string_view own{};     // switches writing two fields: the one that takes the new state

    std::string_view switchField() const { return own.empty() ? std::string_view(fields.back()) : own; }
};

inline const HandlerRow* rowNamed(std::span<const HandlerRow> rows, std::string_view name) {
    for (const HandlerRow& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

// The row named `name` of `rows`; a missing row fails the test and the shared inert row stands in.
inline const HandlerRow& rowOrFail(std::span<const HandlerRow> rows, std::string_view name) {
    const HandlerRow* r = rowNamed(rows, name);
    if (r == nullptr) ADD_FAILURE() << "no row " << name;
    return r != nullptr ? *r : ignoreSelection();
}

// Runs `check` on the row of every expected row of `kind`; there must be at least one.
inline void checkEachOfKind(std::span<const HandlerRow> rows, const std::vector<ExpectedRow>& expected,
                            HandlerKind kind, void (*check)(const HandlerRow&, const ExpectedRow&)) {
    int n = 0;
    for (const ExpectedRow& e : expected) {
        if (e.kind != kind) continue;
        check(rowOrFail(rows, e.name), e);
        ++n;
    }
    EXPECT_GT(n, 0);
}

// The table holds exactly the expected names, in the expected order, with the expected kinds.
inline void expectSameRows(std::span<const HandlerRow> rows, const std::vector<ExpectedRow>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << "row " << i;
        EXPECT_EQ(rows[i].kind, expected[i].kind) << expected[i].name;
    }
}

inline std::map<HandlerKind, int> kindCounts(std::span<const HandlerRow> rows) {
    std::map<HandlerKind, int> n;
    for (const HandlerRow& r : rows) ++n[r.kind];
    return n;
}

inline bool* boolField(MyHomePageState& s, std::string_view name) { return findField<bool>(s, name); }
inline int* intField(MyHomePageState& s, std::string_view name) { return findField<int>(s, name); }

// The names in `changed` that are not among `allowed`.
inline Names outside(const Names& changed, const Names& allowed) {
    Names out;
    for (const auto& c : changed)
        if (std::find(allowed.begin(), allowed.end(), c) == allowed.end()) out.push_back(c);
    return out;
}

// Switch: the chip hands over the opposite of what it shows; the row stores it in its own field
// (the last of the written fields), writes nothing outside its fields, asks for one redraw, and a
// second tap restores the switch.
inline void checkSwitch(const HandlerRow& row, const ExpectedRow& e) {
    SCOPED_TRACE(std::string(e.name));
    ASSERT_FALSE(e.fields.empty());
    const std::string ownName(e.switchField());
    for (bool start : {false, true}) {
        MyHomePageState s;
        bool* own = boolField(s, ownName);
        ASSERT_NE(own, nullptr) << ownName;
        *own = start;
        EXPECT_EQ(chipSelected(row, s), start);
        const MyHomePageState before = s;
        EXPECT_TRUE(runHandler(row, s, HandlerArg::selected(!chipSelected(row, s))));
        EXPECT_EQ(*own, !start);
        EXPECT_EQ(chipSelected(row, s), !start);
        const Names changed = changedFields(before, s);
        EXPECT_NE(std::find(changed.begin(), changed.end(), ownName), changed.end());
        EXPECT_EQ(outside(changed, e.fields), Names{});
        runHandler(row, s, HandlerArg::selected(!chipSelected(row, s)));
        EXPECT_EQ(*own, start);
    }
}

// Display-only: writes nothing, asks for one redraw, and the chip shows what it showed: always
// selected, or the named switch in both of its states.
inline void checkDisplayOnly(const HandlerRow& row, const ExpectedRow& e) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_TRUE(e.fields.empty());
    for (bool shown : {false, true}) {
        MyHomePageState s;
        if (!e.shows.empty()) {
            bool* f = boolField(s, e.shows);
            ASSERT_NE(f, nullptr) << e.shows;
            *f = shown;
        }
        const bool expected = e.shows.empty() ? true : shown;
        EXPECT_EQ(chipSelected(row, s), expected);
        const MyHomePageState before = s;
        EXPECT_TRUE(runHandler(row, s, HandlerArg::selected(!chipSelected(row, s))));
        EXPECT_EQ(changedFields(before, s), Names{});
        EXPECT_EQ(chipSelected(row, s), expected);
    }
}

// Choice: from a value no chip has, the chip stores its value (and is then the selected chip),
// writes nothing outside its fields and asks for one redraw; choosing it again keeps the value
// (Set) or clears the count to 0 (SetOrClear).
inline void checkChoice(const HandlerRow& row, const ExpectedRow& e) {
    SCOPED_TRACE(std::string(e.name));
    ASSERT_FALSE(e.fields.empty());
    MyHomePageState s;
    int* f = intField(s, e.fields.front());
    ASSERT_NE(f, nullptr) << e.fields.front();
    *f = 99;
    EXPECT_FALSE(chipSelected(row, s));
    const MyHomePageState before = s;
    EXPECT_TRUE(runHandler(row, s, HandlerArg::selected(true)));
    EXPECT_EQ(*f, e.value);
    EXPECT_TRUE(chipSelected(row, s));
    const Names changed = changedFields(before, s);
    EXPECT_NE(std::find(changed.begin(), changed.end(), e.fields.front()), changed.end());
    EXPECT_EQ(outside(changed, e.fields), Names{});
    EXPECT_TRUE(runHandler(row, s, HandlerArg::selected(false)));
    if (e.form == ChoiceForm::Set) {
        EXPECT_EQ(*f, e.value);
        EXPECT_TRUE(chipSelected(row, s));
    } else {
        EXPECT_EQ(*f, 0);
        EXPECT_EQ(chipSelected(row, s), e.value == 0);
    }
}

// Slider: a position between two stops stores the lower whole number; one redraw; only its
// fields change.
inline void checkSlider(const HandlerRow& row, const ExpectedRow& e) {
    SCOPED_TRACE(std::string(e.name));
    MyHomePageState s;
    int* f = intField(s, e.fields.front());
    ASSERT_NE(f, nullptr) << e.fields.front();
    const SliderRange r = sliderRange(row, s);
    for (int v = r.min; v <= r.max; ++v) {
        const MyHomePageState before = s;
        const double position = v < r.max ? v + 0.75 : v;
        EXPECT_TRUE(runHandler(row, s, HandlerArg::at(position)));
        EXPECT_EQ(*f, v);
        EXPECT_DOUBLE_EQ(sliderPosition(row, s), v);
        EXPECT_EQ(outside(changedFields(before, s), e.fields), Names{});
    }
}

// List: each item stores its value; one redraw; only its field changes.
inline void checkList(const HandlerRow& row, const ExpectedRow& e, const std::vector<int>& items) {
    SCOPED_TRACE(std::string(e.name));
    std::vector<int> values;
    for (const ListItem& it : listItems(row)) values.push_back(it.value);
    EXPECT_EQ(values, items);
    MyHomePageState s;
    int* f = intField(s, e.fields.front());
    ASSERT_NE(f, nullptr);
    for (int v : items) {
        const MyHomePageState before = s;
        EXPECT_TRUE(runHandler(row, s, HandlerArg::chosen(v)));
        EXPECT_EQ(*f, v);
        EXPECT_EQ(listCurrentValue(row, s), v);
        EXPECT_EQ(outside(changedFields(before, s), e.fields), Names{});
    }
}

}  // namespace korvath::testing_support
