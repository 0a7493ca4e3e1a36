#pragma once
// What a damage panel shows, described without widgets: a list of items (bars, tiles, spacers,
// the HP and healing rows), each a function of the page state.
//
// The description is made once per character; everything that depends on the state (a label's
// quoted multiplier, a bar's three values, a switch that shows a block) is a function that the
// screen calls at every redraw. Nothing is captured from the state when the items are made.
//
//   std::vector<PanelItem> items;
//   items.push_back(storedBar(kBlackLabel, standardLabel(txkey("Hyouka"), &S::hyoukadmgpercent),
//                             swatchShades("light blue", 200, 400, 600), KORVATH_HIT_RESULTS(hyouka)));
//
// A label is a list of parts: a translated part holds a translation key (its English text),
// a plain part is shown as it stands; the parts are joined with no separator.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculator/damage_engine.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "screen/hit_formula.h"

namespace korvath {

// ---- labels ----------------------------------------------------------------------------------

struct LabelPart {
    std::string text;
    bool translated = false;
    friend bool operator==(const LabelPart&, const LabelPart&) = default;
};
using BarLabel = std::vector<LabelPart>;
using LabelFn = std::function<BarLabel(const MyHomePageState&)>;

// A translated part; write the key as txkey("...") so that the key check finds it.
inline LabelPart tr(const char* key) { return {key, true}; }
// A plain part.
inline LabelPart lit(std::string text) { return {std::move(text), false}; }
// A double in its shortest form that reads back to the same value, with a decimal point (100.0).
LabelPart num(double v);
// Rounded to n decimals, then written as num() writes it (44.456 -> 44.46, 100 -> 100.0).
LabelPart rounded(double v, int decimals);
// With exactly n decimals (123 -> 123.0 for one decimal, 0.5 -> 0.50 for two).
LabelPart fixed(double v, int decimals);

// The label in English: every part as it stands (what the screen shows untranslated).
std::string labelText(const BarLabel& label);

// key · ":(" · field · "%)".
LabelFn standardLabel(const char* key, double MyHomePageState::*multiplier);
// key · ":(" · field · ending, for the labels with another ending ("% × 3)", "%HP)").
LabelFn standardLabel(const char* key, double MyHomePageState::*multiplier, std::string ending);
// A label that never changes.
LabelFn fixedLabel(BarLabel label);

// ---- colours ---------------------------------------------------------------------------------

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb kBlackLabel = 0x000000;
// The primary colours (shade 500) of the red and blue swatches, for reaction labels.
inline constexpr Rgb kRedLabel = 0xF44336;
inline constexpr Rgb kBlueLabel = 0x2196F3;
inline constexpr Rgb kRed900 = 0xB71C1C;
inline constexpr Rgb kGrey900 = 0x212121;
// The healing bars: the green accent swatch at shade 400.
inline constexpr Rgb kGreenAccent400 = 0x00E676;

// Shade n of a Material swatch ("light blue", 600); 0 for a swatch or shade it lacks.
Rgb swatchShade(std::string_view swatch, int shade);

// The colours of a damage bar's three values.
struct BarShades {
    Rgb nonCrit = 0, expected = 0, crit = 0;
    friend bool operator==(const BarShades&, const BarShades&) = default;
};
BarShades swatchShades(std::string_view swatch, int nonCrit, int expected, int crit);

// ---- bars ------------------------------------------------------------------------------------

// No crit, expected, crit.
using BarValues = std::array<double, 3>;
using ValuesFn = std::function<BarValues(const MyHomePageState&)>;

// A bar whose values the build pass stored (or that such values make, as the amplified bars).
struct StoredBar {
    Rgb labelColor = kBlackLabel;
    LabelFn label;
    BarShades colors;
    ValuesFn values;
};

// One hit as calcDMG takes it, made afresh from the state.
struct ComputedHit {
    std::vector<BaseSectionItem> scalings;
    std::vector<double> extras;
    double alonebonusCR = 0.0;
};
using HitFn = std::function<ComputedHit(const MyHomePageState&)>;

// A bar whose values calcDMG gives at every redraw, times a multiplier (1 for a plain bar, the
// reaction factor for a reaction bar); its colours are the element's.
struct ComputedBar {
    Rgb labelColor = kBlackLabel;
    LabelFn label;
    HitFn hit;
    Element element = Element::physical;
    AttackKind kind = AttackKind::skill;
    std::function<double(const MyHomePageState&)> multiplier;  // empty: 1.0
};

// One hit of a loop bar.
struct LoopEntry {
    std::vector<BaseSectionItem> scalings;
    std::vector<double> extras;
    bool ignorereaction = false;
};

// A bar whose values are, for each mode, the sum of calcDMG over its hits; its label is black.
struct LoopBar {
    LabelFn label;
    std::function<std::vector<LoopEntry>(const MyHomePageState&)> hits;
    Element element = Element::physical;
    AttackKind kind = AttackKind::burst;
};

BarValues barValues(const StoredBar& bar, const MyHomePageState& s);
BarValues barValues(const ComputedBar& bar, const MyHomePageState& s);
BarValues barValues(const LoopBar& bar, const MyHomePageState& s);

// The three result fields of an attack as a bar's values.
ValuesFn storedValues(ResultFields fields);

// Reactions of an amplified bar: label key and the percent field of the reaction.
enum class Amplifier : std::uint8_t { melt, vaporize };
const char* amplifierKey(Amplifier a);  // "Melt", "Vaporize"
double amplifierPercent(const MyHomePageState& s, Amplifier a);  // meltDMGpercent, vaporizeDMGpercent
// The reaction's percent times the factor, to one decimal: the P of a reaction label.
LabelPart amplifiedPercent(const MyHomePageState& s, Amplifier a, double factor);

// The amplified bar of a stored bar: label key · ":(" · P · "%)", the parent's values each times
// factor × percent / 100, the parent's colours.
StoredBar amplifiedBar(const StoredBar& parent, Amplifier a, double factor, Rgb labelColor);

// ---- layout items ----------------------------------------------------------------------------

struct Spacer {
    int height = 10;
};

// A row of selectable text (font size 15, black), as the HP and healing rows have.
struct TextRow {
    LabelFn text;
};

// A bare bar 20 high whose width is a function of the state (HP, healing), animated.
struct PlainBar {
    std::function<double(const MyHomePageState&)> width;
    Rgb color = kGrey900;
};

// A labelled stat bar: black label over one bar value / 50 × `dmgscale` / 10 wide.
struct LabelledStatBar {
    LabelFn label;
    Rgb color = kGrey900;
    std::function<double(const MyHomePageState&)> value;
};

using BarSpec = std::variant<StoredBar, ComputedBar, LoopBar>;

struct PanelItem;

// A collapsible list whose always visible header is a bar.
struct Tile {
    BarSpec header;
    std::vector<PanelItem> body;
    bool initiallyOpen = false;
};

// A column of items (a block that a switch shows as a whole).
struct Column {
    std::vector<PanelItem> items;
};

using ShownFn = std::function<bool(const MyHomePageState&)>;

struct PanelItem {
    std::variant<Spacer, StoredBar, ComputedBar, LoopBar, TextRow, PlainBar, LabelledStatBar, Tile, Column> what;
    ShownFn shown;  // empty: always shown

    bool isShown(const MyHomePageState& s) const { return !shown || shown(s); }
};

// Small makers, so that the panels' tables read like what they draw.
PanelItem spacer(int height = 10);
PanelItem item(StoredBar bar);
PanelItem item(ComputedBar bar);
PanelItem item(LoopBar bar);
PanelItem tile(BarSpec header, std::vector<PanelItem> body, bool initiallyOpen = false);
PanelItem column(std::vector<PanelItem> items);
PanelItem textRow(LabelFn text);
PanelItem plainBar(std::function<double(const MyHomePageState&)> width, Rgb color);
PanelItem labelledStatBar(LabelFn label, Rgb color, std::function<double(const MyHomePageState&)> value);
// The item, shown only while `shown` holds.
PanelItem when(ShownFn shown, PanelItem item);
PanelItem when(bool MyHomePageState::*on, PanelItem item);
PanelItem unless(bool MyHomePageState::*on, PanelItem item);

// A stored bar of the triple <stem>dmgnc, <stem>dmgexp, <stem>dmgc.
StoredBar storedBar(Rgb labelColor, LabelFn label, BarShades colors, ResultFields fields);

// A tile whose header is a stored bar and whose body holds its amplified bars, each followed by
// a spacer.
struct AmplifiedVariant {
    Amplifier reaction;
    double factor;
};
PanelItem reactionTile(const StoredBar& header, std::vector<AmplifiedVariant> variants, Rgb labelColor);

// The block a damage panel adds for one character.
struct CharacterBlock {
    std::string_view character;
    std::vector<PanelItem> (*make)();
};

// One "allatk" term of the field's ratio, no extras.
HitFn atkHit(double MyHomePageState::*ratio);
// One "allHP" term of the field's ratio, no extras.
HitFn hpHit(double MyHomePageState::*ratio);
// A hit that never changes.
HitFn fixedHit(ComputedHit hit);

}  // namespace korvath
