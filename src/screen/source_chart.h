#pragma once
// Source charts of the stat panels: a total's sources as a row of legend entries (a coloured
// square, a label and a value) over a row of coloured bars. Each chart is a table of rows, one
// row per source: when it is shown, its label, its legend value and the form of that value, its
// bar and its colour. The tables are plain data (source_charts_*.cpp); this file holds the row
// type and the evaluation, which turns a table and the page state into the entries and bars to
// show. Nothing is stored: every value is computed from the state when the chart is evaluated.
//
// A row's value is a function of the state and of the row's percentage P (0 for a row without
// one), so that a row reads like "base ATK × P / 100" with P given once in its label.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/page_state.h"

namespace korvath {

using SourceTest = bool (*)(const MyHomePageState& s);
using SourcePercent = double (*)(const MyHomePageState& s);
using SourceAmount = double (*)(const MyHomePageState& s, double percent);

// How a number is written in a legend entry or a label.
enum class ValueForm : std::uint8_t {
    oneDecimal,       // rounded to one decimal, written with exactly one (945.0, 12.3)
    whole,            // a whole number without decimals (311); also a whole-number field as stored
    shortest,         // a double as stored: its shortest text, at least one decimal (46.6, 100.0)
    noDecimals,       // rounded to the nearest whole number, halves away from zero (75)
    roundedShortest,  // rounded to one decimal, then written as `shortest`
};

std::string formText(double value, ValueForm form);

// A legend label: tr(key), then ":" and tr(key2) when key2 is set, then `suffix` as it stands,
// then percentOpen, P and ")" when the row has a percentage (a key that ends in "%(" itself
// leaves percentOpen empty), then "(" value ")" when valueInParens.
struct SourceLabel {
    std::string_view key;
    std::string_view key2{};
    std::string_view suffix{};
    SourcePercent percent = nullptr;
    ValueForm percentForm = ValueForm::oneDecimal;
    std::string_view percentOpen = "%(";
    bool valueInParens = false;
};

// Where a row's bar goes.
enum class BarRule : std::uint8_t {
    withLegend,  // under the legend entry's condition
    own,         // under its own condition (barShown; null: always)
    none,        // the row has a legend entry only
};

struct SourceRow {
    SourceTest shown = nullptr;  // null: always
    SourceLabel label{};
    SourceAmount value = nullptr;  // the legend value (before its form); also the bar's value
    ValueForm form = ValueForm::oneDecimal;
    std::string_view quoted{};  // when set, the legend shows this text for the value
    BarRule bar = BarRule::withLegend;
    SourceTest barShown = nullptr;      // for BarRule::own
    SourceAmount barValue = nullptr;    // null: the legend value
    std::uint32_t colour = 0;           // 0xAARRGGBB
};

// How a chart's bars are scaled (the stat bars of the page).
enum class BarScale : std::uint8_t {
    stat,     // value / 7 × statscale / 10
    hp,       // value / 75 × statscale / 10
    percent,  // value × 2
};

struct SourceChart {
    std::span<const SourceRow> rows;
    BarScale scale = BarScale::stat;
    // The rows whose bars are drawn, in the order drawn; empty: every row in table order.
    std::span<const int> barOrder{};
};

// One shown legend entry and one shown bar; `row` indexes the chart's rows.
struct LegendItem {
    int row = 0;
    double value = 0.0;
    double percent = 0.0;  // P, 0 for a row without a percentage
};
struct BarItem {
    int row = 0;
    double value = 0.0;
};

struct ChartView {
    std::vector<LegendItem> legend;
    std::vector<BarItem> bars;
};

// The entries and bars the chart shows for this state (out is cleared first).
void evaluateChart(const SourceChart& chart, const MyHomePageState& s, ChartView& out);
ChartView evaluateChart(const SourceChart& chart, const MyHomePageState& s);

// The value text of a legend entry: the quoted text, or the value in the row's form.
std::string legendValueText(const SourceRow& row, const LegendItem& item);
// The label after its translated keys: suffix, "%(" P ")", "(" value ")".
std::string labelTail(const SourceRow& row, const LegendItem& item);

// The sum of the bar values (what the bar strip adds up to).
double barSum(const ChartView& view);

// ---- helpers for the row tables ------------------------------------------------------------
namespace sources {

using S = MyHomePageState;

// A switch of the state.
template <bool S::*F>
bool is(const S& s) {
    return s.*F;
}
// A field of the state, whole or decimal, as the value.
template <auto F>
double field(const S& s, double) {
    return static_cast<double>(s.*F);
}
// A fixed value.
template <int N>
double fixed(const S&, double) {
    return N;
}
// The row's percentage itself.
inline double thePercent(const S&, double p) { return p; }
// P percent of base ATK, base HP (lvlhp) or base DEF (lvldef).
inline double ofBasicATK(const S& s, double p) { return s.basicatk * p / 100.0; }
inline double ofBaseHP(const S& s, double p) { return s.lvlhp * p / 100.0; }
inline double ofBaseDEF(const S& s, double p) { return s.lvldef * p / 100.0; }
// perRef × r + plus, r the weapon's refinement.
template <int PerRef, int Plus>
double byRef(const S& s) {
    return PerRef * static_cast<double>(s.weaponref) + Plus;
}
template <int PerRef, int Plus>
double byRefAmount(const S& s, double) {
    return byRef<PerRef, Plus>(s);
}
// A fixed percentage (P is part of the label's suffix then, "%(25)").
template <int N>
double percentOf(const S&) {
    return N;
}

}  // namespace sources

}  // namespace korvath
