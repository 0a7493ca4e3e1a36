#pragma once
// A damage panel's items as lines of text, as a reader of the panel would list them at a state:
// hidden items left out, columns flattened, a tile's body indented under its header.
//   "bar Hyouka:(100.0%)", "tile Hyouka:(100.0%)", "  bar Melt:(150.0%)", "spacer",
//   "text Trail of the Qilin HP:(1.0)", "hpbar", "statbar Jade Shield Absorption:(1.0)"
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "screen/damage_panel_items.h"

namespace korvath::testing {

inline std::string barLine(const BarSpec& bar, const MyHomePageState& s) {
    return std::visit([&s](const auto& b) { return labelText(b.label(s)); }, bar);
}

inline void outlineInto(std::vector<std::string>& out, const std::vector<PanelItem>& items,
                        const MyHomePageState& s, const std::string& indent) {
    for (const PanelItem& i : items) {
        if (!i.isShown(s)) continue;
        std::visit(
            [&](const auto& w) {
                using T = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<T, Spacer>) out.push_back(indent + "spacer");
                else if constexpr (std::is_same_v<T, TextRow>) out.push_back(indent + "text " + labelText(w.text(s)));
                else if constexpr (std::is_same_v<T, PlainBar>) out.push_back(indent + "hpbar");
                else if constexpr (std::is_same_v<T, LabelledStatBar>)
                    out.push_back(indent + "statbar " + labelText(w.label(s)));
                else if constexpr (std::is_same_v<T, Tile>) {
                    out.push_back(indent + "tile " + barLine(w.header, s));
                    outlineInto(out, w.body, s, indent + "  ");
                } else if constexpr (std::is_same_v<T, Column>) outlineInto(out, w.items, s, indent);
                else out.push_back(indent + "bar " + labelText(w.label(s)));
            },
            i.what);
    }
}

// Every shown bar (tile headers included) in the order the panel shows them, with its values
// at the state.
struct ShownBar {
    std::string label;
    BarValues values{};
    const ComputedBar* computed = nullptr;  // for a computed bar
    Rgb labelColor = 0;
};

inline void shownBarsInto(std::vector<ShownBar>& out, const std::vector<PanelItem>& items,
                          const MyHomePageState& s) {
    const auto add = [&](const auto& b) {
        using T = std::decay_t<decltype(b)>;
        ShownBar found{labelText(b.label(s)), barValues(b, s)};
        if constexpr (std::is_same_v<T, ComputedBar>) found.computed = &b;
        if constexpr (std::is_same_v<T, LoopBar>) found.labelColor = kBlackLabel;
        else found.labelColor = b.labelColor;
        out.push_back(found);
    };
    for (const PanelItem& i : items) {
        if (!i.isShown(s)) continue;
        std::visit(
            [&](const auto& w) {
                using T = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<T, Tile>) {
                    std::visit(add, w.header);
                    shownBarsInto(out, w.body, s);
                } else if constexpr (std::is_same_v<T, Column>) {
                    shownBarsInto(out, w.items, s);
                } else if constexpr (std::is_same_v<T, StoredBar> || std::is_same_v<T, ComputedBar> ||
                                     std::is_same_v<T, LoopBar>) {
                    add(w);
                }
            },
            i.what);
    }
}

// The first shown bar whose English label starts with `prefix`; fails the test when there is none.
inline ShownBar shownBar(const std::vector<PanelItem>& items, const MyHomePageState& s, const std::string& prefix) {
    std::vector<ShownBar> bars;
    shownBarsInto(bars, items, s);
    for (const ShownBar& b : bars)
        if (b.label.rfind(prefix, 0) == 0) return b;
    ADD_FAILURE() << "no shown bar starts with " << prefix;
    return {};
}

inline std::vector<std::string> outline(const std::vector<PanelItem>& items, const MyHomePageState& s) {
    std::vector<std::string> out;
    outlineInto(out, items, s, "");
    return out;
}

}  // namespace korvath::testing
