/*
 * Turns a chart's row table and the page state into legend entries and bars, and writes their
 * numbers as text. evaluateChart fills the legend first, in table order, then the bars, in
 * barOrder or table order, each under its BarRule. Both kinds of item keep the row index, so the
 * drawer can look up each label and colour. legendValueText and labelTail read a LegendItem back
 * against its row, and barSum totals the bars.
 */
#include "screen/source_chart.h"

#include "calculator/number_text.h"

namespace korvath {

std::string formText(double value, ValueForm form) {
    switch (form) {
        case ValueForm::oneDecimal: return fixedText(value, 1);
        case ValueForm::whole: return fixedText(value, 0);
        case ValueForm::shortest: return doubleText(value);
        // whole and noDecimals produce the same zero-digit text here.
        case ValueForm::noDecimals: return fixedText(value, 0);
        case ValueForm::roundedShortest: return doubleText(roundedTo(value, 1));
    }
    // Only reached for a value outside the listed forms; gives empty text.
    return {};
}

void evaluateChart(const SourceChart& chart, const MyHomePageState& s, ChartView& out) {
    out.legend.clear();
    out.bars.clear();
    const auto rows = chart.rows;
    // Values are worked out once per row that shows anything.
    auto valueOf = [&s](const SourceRow& row, double percent) {
        // A row without a value function counts as 0.
        return row.value != nullptr ? row.value(s, percent) : 0.0;
    };
    auto barOf = [&](int index) {
        const SourceRow& row = rows[static_cast<std::size_t>(index)];
        bool shown = false;
        switch (row.bar) {
            // withLegend reuses the legend test, so the bar appears exactly when the entry does.
            case BarRule::withLegend: shown = row.shown == nullptr || row.shown(s); break;
            case BarRule::own: shown = row.barShown == nullptr || row.barShown(s); break;
            case BarRule::none: shown = false; break;
        }
        if (!shown) return;
        const double percent = row.label.percent != nullptr ? row.label.percent(s) : 0.0;
        // The row's percentage is passed on, so a barValue function can scale with P just like the
        // legend value.
        const double value = row.barValue != nullptr ? row.barValue(s, percent) : valueOf(row, percent);
        out.bars.push_back(BarItem{index, value});
    };

    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const SourceRow& row = rows[static_cast<std::size_t>(i)];
        if (row.shown != nullptr && !row.shown(s)) continue;
        const double percent = row.label.percent != nullptr ? row.label.percent(s) : 0.0;
        out.legend.push_back(LegendItem{i, valueOf(row, percent), percent});
    }
    if (chart.barOrder.empty()) {
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) barOf(i);
    } else {
        // Only listed rows get bars, in the listed order; a shown row missing from barOrder has no
        // bar.
        for (int i : chart.barOrder) barOf(i);
    }
}

ChartView evaluateChart(const SourceChart& chart, const MyHomePageState& s) {
    ChartView view;
    evaluateChart(chart, s, view);
    return view;
}

std::string legendValueText(const SourceRow& row, const LegendItem& item) {
    if (!row.quoted.empty()) return std::string(row.quoted);
    return formText(item.value, row.form);
}

std::string labelTail(const SourceRow& row, const LegendItem& item) {
    std::string tail(row.label.suffix);
    if (row.label.percent != nullptr) tail.append(row.label.percentOpen).append(formText(item.percent, row.label.percentForm)).append(")");
    if (row.label.valueInParens) tail.append("(").append(legendValueText(row, item)).append(")");
    return tail;
}

double barSum(const ChartView& view) {
    double sum = 0.0;
    for (const BarItem& b : view.bars) sum += b.value;
    return sum;
}

}  // namespace korvath
