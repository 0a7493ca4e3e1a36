#pragma once
// A damage panel's items as lines of text, as a reader of the panel would list them at a state:
// hidden items left out, columns flattened, a tile's body indented under its header.
//   "bar Hyouka:(100.0%)", "tile Hyouka:(100.0%)", "  bar Melt:(150.0%)", "spacer",
//   "text Trail of the Qilin HP:(1.0)", "hpbar", "statbar Jade Shield Absorption:(1.0)"
// and every shown bar with its values, to pick one by its label.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "screen/damage_panel_items.h"

namespace korvath::testing {

// What one bar shows at a state.
struct ShownBar {
    std::string label;
    BarValues values{};
    std::uint32_t labelColor = 0;
    ComputedBar computed{};  // for a computed bar: its hit
};

inline ShownBar showBar(const StoredBarFn& f, const MyHomePageState& s) {
    const StoredBar b = f(s);
    return {b.label.untranslated(), b.values, b.labelColor, {}};
}
inline ShownBar showBar(const ComputedBarFn& f, const MyHomePageState& s) {
    const ComputedBar b = f(s);
    return {b.label.untranslated(), computedValues(s, b), b.labelColor, b};
}
inline ShownBar showBar(const LoopBarFn& f, const MyHomePageState& s) {
    const LoopBar b = f(s);
    return {b.label.untranslated(), loopValues(s, b), kLabelBlack, {}};
}

inline void walk(const std::vector<PanelItem>& items, const MyHomePageState& s, const std::string& indent,
          std::vector<std::string>* lines, std::vector<ShownBar>* bars) {
    for (const PanelItem& i : items) {
        if (!i.isShown(s)) continue;
        std::visit(
            [&](const auto& w) {
                using T = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<T, Spacer>) {
                    if (lines) lines->push_back(indent + "spacer");
                } else if constexpr (std::is_same_v<T, TextRow>) {
                    if (lines) lines->push_back(indent + "text " + w.text(s).untranslated());
                } else if constexpr (std::is_same_v<T, PlainBar>) {
                    if (lines) lines->push_back(indent + "hpbar");
                } else if constexpr (std::is_same_v<T, LabelledStatBar>) {
                    if (lines) lines->push_back(indent + "statbar " + w.label(s).untranslated());
                } else if constexpr (std::is_same_v<T, Tile>) {
                    const ShownBar header = std::visit([&s](const auto& f) { return showBar(f, s); }, w.header);
                    if (lines) lines->push_back(indent + "tile " + header.label);
                    if (bars) bars->push_back(header);
                    walk(w.body, s, indent + "  ", lines, bars);
                } else if constexpr (std::is_same_v<T, Column>) {
                    walk(w.items, s, indent, lines, bars);
                } else {
                    const ShownBar bar = showBar(w, s);
                    if (lines) lines->push_back(indent + "bar " + bar.label);
                    if (bars) bars->push_back(bar);
                }
            },
            i.what);
    }
}

inline std::vector<std::string> outline(const std::vector<PanelItem>& items, const MyHomePageState& s) {
    std::vector<std::string> lines;
    walk(items, s, "", &lines, nullptr);
    return lines;
}

// The first shown bar whose English label starts with `prefix`; fails the test when there is none.
inline ShownBar shownBar(const std::vector<PanelItem>& items, const MyHomePageState& s, const std::string& prefix) {
    std::vector<ShownBar> bars;
    walk(items, s, "", nullptr, &bars);
    for (const ShownBar& b : bars)
        if (b.label.rfind(prefix, 0) == 0) return b;
    ADD_FAILURE() << "no shown bar starts with " << prefix;
    return {};
}

// Expects the three values of a bar to the ninth significant digit.
inline void expectValues(const BarValues& got, const BarValues& want, const std::string& context = {}) {
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9 * std::abs(want[i]) + 1e-12) << context << " " << i;
}

}  // namespace korvath::testing
