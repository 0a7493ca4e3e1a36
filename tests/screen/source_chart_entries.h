#pragma once
// What a source chart shows for a state, as the English page reads it: each legend entry's
// label (keys shown as themselves) and value text, and the bars' values.
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/source_charts.h"

namespace korvath::testing {

struct Shown {
    std::string label;
    std::string value;
    bool operator==(const Shown&) const = default;
};
inline void PrintTo(const Shown& e, std::ostream* os) { *os << "{\"" << e.label << "\", \"" << e.value << "\"}"; }

inline std::vector<Shown> legendOf(const SourceChart& chart, const MyHomePageState& s) {
    std::vector<Shown> out;
    for (const LegendItem& item : evaluateChart(chart, s).legend) {
        const SourceRow& row = chart.rows[static_cast<std::size_t>(item.row)];
        std::string label(row.label.key);
        if (!row.label.key2.empty()) label.append(":").append(row.label.key2);
        out.push_back({label + labelTail(row, item), legendValueText(row, item)});
    }
    return out;
}

inline std::vector<double> barsOf(const SourceChart& chart, const MyHomePageState& s) {
    std::vector<double> out;
    for (const BarItem& b : evaluateChart(chart, s).bars) out.push_back(b.value);
    return out;
}

// The damage bonus group, or the reaction section, with this header key.
inline const DamageBonusGroup& group(std::string_view header) {
    for (const DamageBonusGroup& g : damageBonusGroups())
        if (g.header == header) return g;
    throw std::logic_error("no damage bonus group " + std::string(header));
}
inline const ReactionSection& reaction(std::string_view header) {
    for (const ReactionSection& r : reactionSections())
        if (r.header == header) return r;
    throw std::logic_error("no reaction section " + std::string(header));
}

}  // namespace korvath::testing
