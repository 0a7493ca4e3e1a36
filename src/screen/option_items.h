#pragma once
// The options card's content as data: for each of its sections, the controls in the order they
// are laid out, each with the handler row it is bound to (calculator/handlers.h), its visible
// text and where it stands (which line, the gaps after it, its colours).
//
// A label is a list of parts joined without separators:
//   txkey("Crit Rate")   a translation key, shown translated
//   " +15%"sv            a plain text, shown as it is (a string_view literal)
//   whole(...), decimal(...), oneDp(...), ...   a number worked out from the state at every redraw
// so a label reads like the text it shows:
//   label(txkey("Elegy for the End"), ": "sv, txkey("EM"), " +"sv, whole(...), ...)
//
// How items are laid out (screen/ui/options_builder.h does it):
//   - a control joins the open line (a wrapping row, 10 between items and between runs); a line
//     is centred when its first control asks for it;
//   - `.row()` ends the line after the control, `.gap(n)` ends it and adds n gaps 10 high;
//   - `gap()` items are gaps of their own (shown whenever their condition holds, always without
//     one), `heading()` items are texts on a line of their own;
//   - `beginRow(width)` / `beginColumn()` ... `end()` group items into one box that sits in the
//     open line (a pair of controls that stays together, a column of a chip above its stack chips).
// A control is shown while its handler row's show condition holds (controlShown), or its own
// condition (`.when(...)`) where it has no row of its own (chips of the shared inert handler);
// the gaps and line ends after a hidden control go with it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/handlers.h"
#include "calculator/handlers_options.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

using ValueText = std::function<std::string(const MyHomePageState&)>;

struct OptionLabelPart {
    enum class Kind : std::uint8_t { Key, Plain, Value };
    Kind kind = Kind::Plain;
    std::string_view text;  // Key: the translation key; Plain: the text
    ValueText value;        // Value: the number's text

    // txkey(<key>) gives a key, a string_view literal a plain text.
    OptionLabelPart(const char* key) : kind(Kind::Key), text(key) {}
    OptionLabelPart(std::string_view plain) : kind(Kind::Plain), text(plain) {}
    static OptionLabelPart number(ValueText v) {
        OptionLabelPart p(std::string_view{});
        p.kind = Kind::Value;
        p.value = std::move(v);
        return p;
    }
};

using OptionLabel = std::vector<OptionLabelPart>;

template <class... Parts>
OptionLabel label(Parts&&... parts) {
    return OptionLabel{OptionLabelPart(std::forward<Parts>(parts))...};
}

// The label's text with each key passed through `translate` (tests pass the identity).
std::string labelText(const OptionLabel& label, const MyHomePageState& state,
                      const std::function<std::string(std::string_view)>& translate);
// Whether the label holds a number worked out from the state (its text must follow redraws).
bool labelHasNumbers(const OptionLabel& label);

// ---- numbers inside labels --------------------------------------------------------------------

// A whole number: 12.
OptionLabelPart whole(std::function<long long(const MyHomePageState&)> f);
// A double in its shortest form with a decimal point: 10.0, 12.5.
OptionLabelPart decimal(std::function<double(const MyHomePageState&)> f);
// A double with exactly `decimals` decimals, halves away from zero: oneDp -> 1.2, zeroDp -> 36.
OptionLabelPart fixedDp(std::function<double(const MyHomePageState&)> f, int decimals);
inline OptionLabelPart oneDp(std::function<double(const MyHomePageState&)> f) { return fixedDp(std::move(f), 1); }
inline OptionLabelPart zeroDp(std::function<double(const MyHomePageState&)> f) { return fixedDp(std::move(f), 0); }
// Linear in the refinement r (`weaponref`), written as the formula reads: refWhole(3, 9) is
// 3r + 9; refDecimal(-0.5, 4.5) is 4.5 - 0.5r in its shortest decimal form; refOneDp(0.3, 0.9)
// is 0.9 + 0.3r with one decimal.
OptionLabelPart refWhole(int perRefinement, int base);
OptionLabelPart refDecimal(double perRefinement, double base);
OptionLabelPart refOneDp(double perRefinement, double base);

// ---- items --------------------------------------------------------------------------------------

enum class ItemKind : std::uint8_t { Control, Heading, Gap, BeginRow, BeginColumn, End };

enum class ControlLook : std::uint8_t {
    Chip,      // filter or choice chip, after the row's kind
    Slider,    // the label's text, then the slider
    List,      // the label's text, then a drop-down list 50 wide
    Field,     // a text field with the label above it (a floating label), `width` x 50
    CheckBox,  // a check box followed by the label's text
};

// A colour of the Material palette ("amber" 500, "teal accent" 400); an empty name is none.
struct Swatch {
    std::string_view palette;
    int shade = 500;
};

struct OptionItem {
    ItemKind kind = ItemKind::Control;
    ControlLook look = ControlLook::Chip;
    std::string_view handler;  // the handler row's name ("ignoreSelection" for an inert chip)
    OptionLabel text;          // the control's text (Heading: the heading)
    OptionLabel tip;           // chips: the tooltip where it is not the text
    // Chips of the shared inert handler: what the chip shows (from the table of inert chips when
    // it is listed there).
    std::optional<ChipShows> inertShows;
    StatePredicate shown = nullptr;  // replaces the row's show condition; Gap: when shown
    ValueText indicator;             // sliders: the value indicator where it is not the value
    Swatch selected;                 // chips: the selected colour; sliders: the active track
    Swatch background;               // chips: the colour when not selected; sliders: the rest
    int width = 0;                   // sliders, lists, fields, BeginRow: the width (0: natural)
    bool centred = false;            // the line this control opens is centred
    bool endsLine = false;
    int gapsAfter = 0;

    OptionItem& colours(Swatch sel, Swatch bg = {}) { selected = sel; background = bg; return *this; }
    OptionItem& row() { endsLine = true; return *this; }
    OptionItem& gap(int n = 1) { endsLine = true; gapsAfter = n; return *this; }
    OptionItem& centre() { centred = true; return *this; }
    OptionItem& wide(int w) { width = w; return *this; }
    OptionItem& when(StatePredicate p) { shown = p; return *this; }
    OptionItem& tooltip(OptionLabel t) { tip = std::move(t); return *this; }
    OptionItem& showingOnSlider(ValueText v) { indicator = std::move(v); return *this; }
};

// Controls. A choice chip without a text shows its row's value ("1", "2", ...).
OptionItem chip(std::string_view handler, OptionLabel text);
OptionItem choice(std::string_view handler, OptionLabel text = {});
// A chip of the shared inert handler listed in a table of inert chips (its show rule and show
// condition come from there), or one that is not listed (always selected, shown per `shown`).
OptionItem inert(const InertChip& listed, OptionLabel text);
OptionItem inertAlways(StatePredicate shown, OptionLabel text);
OptionItem slider(std::string_view handler, OptionLabel text);
OptionItem listRow(std::string_view handler, OptionLabel text);
OptionItem field(std::string_view handler, OptionLabel text, int width);
OptionItem checkBox(std::string_view handler, OptionLabel text);
// Structure.
OptionItem heading(OptionLabel text);
OptionItem gapItem(StatePredicate shown = nullptr);
OptionItem beginRow(int width = 0);
OptionItem beginColumn();
OptionItem endGroup();

// The inert chip of `table` for `subject` and `piece` (and `text`, where two share them).
const InertChip& inertChipOf(std::span<const InertChip> table, std::string_view subject, std::string_view piece,
                             std::string_view text = {});

// Whether the item is shown now: a control by its condition or its row's, a gap by its
// condition, everything else always.
bool itemShown(const OptionItem& item, const MyHomePageState& state);
// The row a control is bound to (the shared inert row for inert chips); nullptr for other items
// and for a name that no table holds.
const HandlerRow* itemRow(const OptionItem& item);

// ---- the sections ------------------------------------------------------------------------------

using OptionItems = std::vector<OptionItem>;

// "Character": the reaction chips, "Talents" and "Constellation" with the current character's
// blocks (option_items_character.cpp).
const OptionItems& characterOptionItems();
// "Weapon": "Weapon bonus" and the equipped weapon's block (option_items_weapon.cpp).
const OptionItems& weaponOptionItems();
// "Artifact": "Artifact Bonus" and the effects of the chosen sets (option_items_sets.cpp).
const OptionItems& setOptionItems();
// "Usual Buffs": resonance, party members' buffs, weapon buffs (option_items_buffs.cpp).
const OptionItems& usualBuffOptionItems();
// "Manual Adjusts" and the custom character's multipliers (option_items_manual.cpp).
const OptionItems& manualOptionItems();
const OptionItems& customCharacterOptionItems();

}  // namespace korvath
