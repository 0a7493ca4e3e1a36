#pragma once
// What a damage bar of the damage panels shows, as plain data: its label, its label colour,
// its colours and its three values (no crit, expected, crit). The widgets of
// screen/ui/damage_blocks.h draw these descriptions; nothing here knows of widgets.
//
// Every bar is described by a function of the page state that the panel calls again at every
// redraw, so that the label, the element, the scalings and the values always follow the state
// as it is then (a talent level, a switch, an EM change). A description is never kept from
// one redraw to the next.
//
// Three kinds of bar:
//   StoredBar    three values the build pass stored in result fields (or a product of them);
//   ComputedBar  one hit computed with calcDMG: scalings, extras, element, attack kind and a
//                multiplier (the reaction bars of the custom character scale by it);
//   LoopBar      the sum of several hits computed with calcDMG, each with its own
//                ignore-reaction flag.
//
//   ComputedBar plunge(const MyHomePageState& s) {
//       ComputedBar b;
//       b.label.key(txkey("Plunge Damage")).text(":(").shortest(s.plungedmgpercent).text("%)");
//       b.scalings = {{s.plungedmgpercent, ScalingType::allatk}};
//       b.element = s.xiaobaneofallevilOn ? Element::anemo : Element::physical;
//       b.kind = AttackKind::plunge;
//       return b;
//   }
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/damage_engine.h"
#include "screen/hit_formula.h"

namespace korvath {

struct MyHomePageState;

// ---- label ------------------------------------------------------------------------------------

// One piece of a label: a translation key (translated where it is shown) or text shown as it is.
struct LabelPart {
    bool translated = false;
    std::string text;
    friend bool operator==(const LabelPart&, const LabelPart&) = default;
};

// A label as a row of pieces joined without separators. The number pieces write a value in one
// of the forms the panels use.
class BarLabel {
public:
    // A translation key; write it as key(txkey("Plunge Damage")) so the key check finds it.
    BarLabel& key(std::string_view k);
    // Text shown as it is (":(", "%)", " ×2").
    BarLabel& text(std::string_view t);
    // Shortest form that reads back to the same value, always with a point: 44.45, 100.0.
    BarLabel& shortest(double v);
    // Rounded to two decimals, then in the shortest form: 136.2456 -> 136.25, 120 -> 120.0.
    BarLabel& twoDecimals(double v);
    // Rounded to one decimal, then in the shortest form: 150 -> 150.0, 112.46 -> 112.5.
    BarLabel& oneDecimal(double v);
    // Exactly one decimal: 123 -> 123.0, 44.45 -> 44.5.
    BarLabel& fixedOneDecimal(double v);
    // A whole number: 20.
    BarLabel& whole(long long v);

    const std::vector<LabelPart>& parts() const { return parts_; }
    // The label with every key left untranslated (for logs and tests).
    std::string untranslated() const;
    friend bool operator==(const BarLabel&, const BarLabel&) = default;

private:
    std::vector<LabelPart> parts_;
};

// Label colours, as 0xAARRGGBB.
inline constexpr std::uint32_t kLabelBlack = 0xFF000000;
inline constexpr std::uint32_t kLabelRed = 0xFFF44336;     // the red swatch's primary colour
inline constexpr std::uint32_t kLabelBlue = 0xFF2196F3;    // the blue swatch's primary colour
inline constexpr std::uint32_t kLabelRed900 = 0xFFB71C1C;  // red shade 900

// ---- values and colours ------------------------------------------------------------------------

// No crit, expected, crit.
using BarValues = std::array<double, 3>;

// Colours of a stored bar: a Material swatch and its shades for no crit, expected and crit
// ({"light blue", 200, 400, 600}).
struct BarShades {
    std::string_view swatch;
    int nonCrit = 500, expected = 700, crit = 900;
    friend bool operator==(const BarShades&, const BarShades&) = default;
};
inline constexpr BarShades kGreyShades{"grey", 500, 700, 900};
inline constexpr BarShades kLightBlueShades{"light blue", 200, 400, 600};
inline constexpr BarShades kBlueShades{"blue", 200, 400, 600};
inline constexpr BarShades kRed200Shades{"red", 200, 400, 600};
inline constexpr BarShades kRed500Shades{"red", 500, 700, 900};
inline constexpr BarShades kPurpleShades{"purple", 500, 700, 900};
inline constexpr BarShades kYellowShades{"yellow", 600, 700, 800};
inline constexpr BarShades kLightGreenShades{"light green", 500, 700, 900};

// The three stored values of an attack's result fields.
BarValues storedValues(const MyHomePageState& s, const ResultFields& fields);

// ---- stored bars --------------------------------------------------------------------------------

struct StoredBar {
    BarLabel label;
    std::uint32_t labelColor = kLabelBlack;
    BarShades shades = kGreyShades;
    BarValues values{0.0, 0.0, 0.0};
};
using StoredBarFn = std::function<StoredBar(const MyHomePageState&)>;

// The reactions that amplify a stored bar.
enum class Amplifier : std::uint8_t { melt, vaporize };

// The amplified bar (melt or vaporize × f) of a stored bar: label **"Melt"** (**"Vaporize"**)
// · ":(" · reaction percent × f to one decimal · "%)", values the base's times
// f × reaction percent / 100, the base's shades, the given label colour.
StoredBar amplified(const MyHomePageState& s, const StoredBar& base, Amplifier reaction, double f,
                    std::uint32_t labelColor);
// meltDMGpercent or vaporizeDMGpercent.
double amplifierPercent(const MyHomePageState& s, Amplifier reaction);

// ---- computed bars ------------------------------------------------------------------------------

// One hit computed with calcDMG while the page is laid out; its colours are the element's
// (shades 500, 700, 900). An extra bonus percent that is absent is simply left out of `extras`
// (it would add nothing).
struct ComputedBar {
    BarLabel label;
    std::uint32_t labelColor = kLabelBlack;
    std::vector<BaseSectionItem> scalings;
    std::vector<double> extras;
    Element element = Element::physical;
    AttackKind kind = AttackKind::normal;
    double multiplier = 1.0;
    double alonebonusCR = 0.0;
};
using ComputedBarFn = std::function<ComputedBar(const MyHomePageState&)>;
// A hit of one attack kind with a black label, no extras and multiplier 1.
ComputedBar computedBar(AttackKind kind, BarLabel label, std::vector<BaseSectionItem> scalings, Element element);

// calcDMG in the modes "nc", "exp", "c", each times the multiplier.
BarValues computedValues(const MyHomePageState& s, const ComputedBar& bar);

// Several hits summed; black label, the element's colours.
struct LoopBar {
    BarLabel label;
    std::vector<LoopHit> hits;
    Element element = Element::physical;
    AttackKind kind = AttackKind::normal;
};
using LoopBarFn = std::function<LoopBar(const MyHomePageState&)>;

// For each mode, the sum over the hits in order of calcDMG with the hit's ignorereaction flag.
BarValues loopValues(const MyHomePageState& s, const LoopBar& bar);

// Whether an entry of a block is shown (checked at every redraw); an empty function: always.
using ShownFn = std::function<bool(const MyHomePageState&)>;

// A computed bar of a block, shown while `shown` holds (always when it is empty).
struct ComputedEntry {
    ComputedBarFn bar;
    ShownFn shown{};
};

// A tile of computed bars: the always visible header and the body, in order.
struct ComputedTile {
    ComputedBarFn header;
    std::vector<ComputedEntry> body;
};

}  // namespace korvath
