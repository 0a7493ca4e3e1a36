#pragma once
// The layout of a damage panel's content as data: a list of items (bars, tiles, spacers, the
// HP, healing and shield rows), each bar a description of screen/bar_descriptions.h, that is a
// function of the page state.
//
// A character's items are made once, when the character becomes the current one; everything
// that depends on the state (a label's quoted multiplier, a bar's three values, a switch that
// shows a block) is a function that the screen calls at every redraw. Nothing is taken from
// the state when the items are made.
//
//   std::vector<PanelItem> items{
//       reactionTile(storedBar(multiplierLabel(txkey("Hyouka"), &S::hyoukadmgpercent),
//                              {"light blue", 200, 400, 600}, KORVATH_HIT_RESULTS(hyouka)),
//                    {{Amplifier::melt, 1.5}}, kLabelRed),
//       when(&S::ayatoc6On, item(...)),
//       spacer()};
//
// screen/ui/damage_panel_view.h lays the items out with the bar block widgets.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "screen/bar_descriptions.h"
#include "screen/hit_formula.h"

namespace korvath {

// ---- labels and colours ----------------------------------------------------------------------

using LabelFn = std::function<BarLabel(const MyHomePageState&)>;

// key · ":(" · the field in its shortest form · ending ("%)" unless given: "% × 3)", "%HP)").
LabelFn multiplierLabel(const char* key, PercentField multiplier, std::string ending = "%)");
// A label that never changes.
LabelFn fixedLabel(BarLabel label);

// Colours of the bare bars (0xAARRGGBB).
inline constexpr std::uint32_t kGrey900 = 0xFF212121;
// The healing bars: the green accent swatch at shade 400.
inline constexpr std::uint32_t kGreenAccent400 = 0xFF00E676;

// ---- bars ------------------------------------------------------------------------------------

// A stored bar of an attack's result triple.
StoredBarFn storedBar(LabelFn label, BarShades shades, ResultFields fields, std::uint32_t labelColor = kLabelBlack);
// The usual stored bar: key · ":(" · multiplier · "%)", black label.
StoredBarFn plainStoredBar(const char* key, PercentField multiplier, BarShades shades, ResultFields fields);
// key · ":(" · M · ending over one term M of the stat, as a hit of the given kind.
ComputedBarFn multiplierComputedBar(AttackKind kind, const char* key, PercentField multiplier, Element element,
                                    ScalingType stat, std::string ending);
// Melt (vaporize) × f of a stored bar, with the given label colour.
StoredBarFn amplifiedBar(StoredBarFn base, Amplifier reaction, double f, std::uint32_t labelColor);

using BarFn = std::variant<StoredBarFn, ComputedBarFn, LoopBarFn>;

// ---- layout items ----------------------------------------------------------------------------

struct Spacer {
    int height = 10;
};

// A row of selectable black text of font size 15, as above the HP and healing bars.
struct TextRow {
    LabelFn text;
};

// A bare bar 20 high whose width is a function of the state (HP, healing), animated.
struct PlainBar {
    std::function<double(const MyHomePageState&)> width;
    std::uint32_t color = kGrey900;
};

// A labelled stat bar: a black label line over one bar value / 50 × `dmgscale` / 10 wide.
struct LabelledStatBar {
    LabelFn label;
    std::uint32_t color = kGrey900;
    std::function<double(const MyHomePageState&)> value;
};

struct PanelItem;

// A collapsible list whose always visible header is a bar; collapsed when first shown unless
// initiallyOpen.
struct Tile {
    BarFn header;
    std::vector<PanelItem> body;
    bool initiallyOpen = false;
};

// A column of items (a block that a switch shows as a whole).
struct Column {
    std::vector<PanelItem> items;
};

struct PanelItem {
    std::variant<Spacer, StoredBarFn, ComputedBarFn, LoopBarFn, TextRow, PlainBar, LabelledStatBar, Tile, Column> what;
    ShownFn shown;  // empty: always shown

    bool isShown(const MyHomePageState& s) const { return !shown || shown(s); }
};

PanelItem spacer(int height = 10);
PanelItem item(StoredBarFn bar);
PanelItem item(ComputedBarFn bar);
PanelItem item(LoopBarFn bar);
PanelItem tile(BarFn header, std::vector<PanelItem> body, bool initiallyOpen = false);
PanelItem column(std::vector<PanelItem> items);
PanelItem textRow(LabelFn text);
PanelItem plainBar(std::function<double(const MyHomePageState&)> width, std::uint32_t color);
PanelItem labelledStatBar(LabelFn label, std::uint32_t color, std::function<double(const MyHomePageState&)> value);
// The item, shown only while `shown` holds (while the switch is on, or off).
PanelItem when(ShownFn shown, PanelItem item);
PanelItem when(bool MyHomePageState::*on, PanelItem item);
PanelItem unless(bool MyHomePageState::*on, PanelItem item);

// A tile whose header is a stored bar and whose body holds its amplified bars, each followed by
// a spacer.
struct AmplifiedVariant {
    Amplifier reaction;
    double f;
};
PanelItem reactionTile(StoredBarFn header, std::vector<AmplifiedVariant> variants, std::uint32_t labelColor);

// A tile of computed bars (the custom character's) with each body bar followed by a spacer.
PanelItem tileOf(const ComputedTile& t);

// The block a damage panel adds for one character.
struct CharacterBlock {
    std::string_view character;
    std::vector<PanelItem> (*make)();
};

}  // namespace korvath
