#pragma once
// Control handlers of the calculator screen.
//
// Every control that changes an input (chip, slider, drop-down list, text field, check box) is
// bound to a handler row: plain data saying which page-state field the control writes and by
// which of the eight rules below. Running a row writes its fields into MyHomePageState; the UI
// glue (calculator/ui/handler_binding.h) does that inside exactly one PageHost::requestRedraw
// call, except for the inert kind, which neither writes nor redraws.
//
// The eight kinds, by control:
//   Switch      filter chip   toggle...   field := the chip's new selected state
//   DisplayOnly filter chip   refresh...  writes nothing, requests a redraw
//   Inert       filter chip   ignoreSelection (one shared row): nothing at all, no redraw
//   Choice      choice chip   pick...     Set: field := value
//                                         SetOrClear: field := (field == value) ? 0 : value
//   Slider      slider        on...Changed  field := the position cut toward zero
//   List        drop-down     on...Selected  field := the chosen item's value
//   Text        text field    on...Edited   Whole: field := digits read as int ("" -> 0)
//                                           Decimal: field := text read as double ("" -> 0.0)
//   CheckBox    check box     on...Checked   field := the new ticked state
//
// Writing a table of rows (e.g. src/calculator/handlers_talents.cpp):
//
//   namespace korvath {
//   using S = MyHomePageState;
//   namespace {
//   constexpr HandlerRow kRows[] = {
//       toggle("toggleGanyuUndividedHeart", &S::ganyuundividedheartOn),
//       refresh("refreshXiaoConquerorEvil").showing(&S::xiaobaneofallevilOn),
//       refresh("refreshXiaoDissolutionEon"),                      // always selected
//       pick("pickXiaoConquerorEvilAt5", &S::xiaoconquerorpercent, 5, ChoiceForm::Set),
//       slider("onRaidenResolveStackChanged", &S::raidenresolvestack, 0, 60, 60),
//       list("onYelanPartyElementalTypesSelected", &S::yelanpartynum, 1, 4),
//       wholeText("onNahidaPartyHighestEMEdited", &S::partyhighestEM, 4),
//       check("onNahidaUseNahidasEMChecked", &S::nahidaEMashighestOn),
//       // further writes: `before` runs ahead of the kind's own write, `then` after it
//       toggle("toggleYaeC2", &S::yaec2On)
//           .before([](S& s, const HandlerArg&) { s.yaesesshousakuralv = 3; }),
//       slider("onYelanDMGBonusChanged", &S::yelanadaptseconds, 0, 14, 14)
//           .then([](S& s, const HandlerArg&) {
//               s.yelanadaptDMGpercent = 1 + s.yelanadaptseconds * 3.5; }),
//   };
//   }  // namespace
//   std::span<const HandlerRow> talentHandlerRows() { return kRows; }
//   }  // namespace korvath
//
// and add the table's function to the central list in handler_tables.cpp (one line per
// table; declare it in handler_tables.h). findHandler(name) then finds each row by its name.
//
// Further-write steps are plain function pointers (captureless lambdas), so rows stay constexpr.
// They receive the state after (for `then`) or before (for `before`) the kind's own write, and
// the argument the control handed in; a Switch step reads the new state from arg.on.
//
// What a control shows is a function of its row and the state: see `chipSelected`,
// `sliderIndex`, `listCurrentValue`, `checkTicked`, `fieldText`. Display-only rows show "always
// selected" unless `.showing(field)` or `.selectedWhen(predicate)` says otherwise; the shared
// inert row gets what it shows from the chip (a ChipShows passed along with the row).
//
// Rows may carry a visibility predicate (`.shownWhen(pred)`); `controlShown` evaluates it.
// Visibility of whole blocks (a character's talents, a weapon's block) stays with the screen.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculator/page_state.h"

namespace korvath {

enum class HandlerKind : std::uint8_t {
    Switch,       // 1, toggle...
    DisplayOnly,  // 2, refresh...
    Inert,        // 3, ignoreSelection
    Choice,       // 4, pick...
    Slider,       // 5, on...Changed
    List,         // 6, on...Selected
    Text,         // 7, on...Edited
    CheckBox,     // 8, on...Checked
};

enum class ChoiceForm : std::uint8_t { Set, SetOrClear };
enum class TextForm : std::uint8_t { Whole, Decimal };

// A page-state field written or shown by a control. Empty (monostate) where there is none.
using FieldRef = std::variant<std::monostate, bool MyHomePageState::*, int MyHomePageState::*,
                              double MyHomePageState::*>;

// What a control hands to its handler. Only the member of the control's kind is meaningful.
struct HandlerArg {
    bool on = false;        // chips and check boxes: the new selected / ticked state
    double position = 0.0;  // sliders: the new position
    int item = 0;           // drop-down lists: the chosen item's value
    std::string text;       // text fields: the whole text now in the field

    static HandlerArg selected(bool v) { HandlerArg a; a.on = v; return a; }
    static HandlerArg at(double p) { HandlerArg a; a.position = p; return a; }
    static HandlerArg chosen(int v) { HandlerArg a; a.item = v; return a; }
    static HandlerArg typed(std::string t) { HandlerArg a; a.text = std::move(t); return a; }
};

using ExtraStep = void (*)(MyHomePageState&, const HandlerArg&);
using StatePredicate = bool (*)(const MyHomePageState&);

// Slider stops: `steps` equal intervals from min to max; 0 steps is a continuous slider, which
// stops at every whole number from min to max. A range that depends on the state (a constellation
// widening it) is given by `dynamicRange`, which overrides min and max.
struct SliderRange {
    int min = 0;
    int max = 0;
    int steps = 0;
};
using SliderRangeFn = SliderRange (*)(const MyHomePageState&);

// One item of a drop-down list: its value, and its text as a translation key plus an
// untranslated suffix ("HP" + "%"). An empty key shows the value as a decimal number.
struct ListItem {
    int value = 0;
    std::string_view key;
    std::string_view suffix;
};
using ListItemsFn = std::span<const ListItem> (*)();

// How a filter chip shows: the row's own switch (Switch rows), always selected, a switch that
// other code sets, a predicate, or never selected.
struct ChipShows {
    enum class Mode : std::uint8_t { OwnField, Always, Field, Predicate, Never };
    Mode mode = Mode::OwnField;
    bool MyHomePageState::*field = nullptr;
    StatePredicate predicate = nullptr;

    static constexpr ChipShows always() { return {Mode::Always, nullptr, nullptr}; }
    static constexpr ChipShows never() { return {Mode::Never, nullptr, nullptr}; }
    static constexpr ChipShows switchField(bool MyHomePageState::*f) { return {Mode::Field, f, nullptr}; }
    static constexpr ChipShows when(StatePredicate p) { return {Mode::Predicate, nullptr, p}; }
};

struct HandlerRow {
    std::string_view name;
    HandlerKind kind = HandlerKind::Inert;
    // The field the kind's rule writes; it is also what the control shows.
    FieldRef field{};
    // Choice chips: the chip's value and the form of the group.
    int value = 0;
    ChoiceForm form = ChoiceForm::Set;
    // Text fields: the input form and, for whole numbers, the most digits the field admits.
    TextForm textForm = TextForm::Whole;
    int maxLength = 0;
    // The text controller that keeps the field's text (it is what the field shows).
    TextController MyHomePageState::*controller = nullptr;
    // Sliders.
    SliderRange range{};
    SliderRangeFn dynamicRange = nullptr;
    // Lists: items first..last as decimal numbers, or the items of `items` when set.
    int firstItem = 0;
    int lastItem = 0;
    ListItemsFn items = nullptr;
    // Chips of kinds 2 and 3 (and rarely 1): how the chip shows.
    ChipShows shows{};
    // Writes done before / after the kind's own write, in this order.
    ExtraStep beforeStep = nullptr;
    ExtraStep thenStep = nullptr;
    // When set, the control is shown only while it holds.
    StatePredicate visible = nullptr;

    // Builders for the further-write steps and show rules (return a modified copy).
    constexpr HandlerRow before(ExtraStep s) const { HandlerRow r = *this; r.beforeStep = s; return r; }
    constexpr HandlerRow then(ExtraStep s) const { HandlerRow r = *this; r.thenStep = s; return r; }
    constexpr HandlerRow showing(bool MyHomePageState::*f) const {
        HandlerRow r = *this; r.shows = ChipShows::switchField(f); return r;
    }
    constexpr HandlerRow selectedWhen(StatePredicate p) const {
        HandlerRow r = *this; r.shows = ChipShows::when(p); return r;
    }
    constexpr HandlerRow neverSelected() const { HandlerRow r = *this; r.shows = ChipShows::never(); return r; }
    constexpr HandlerRow shownWhen(StatePredicate p) const { HandlerRow r = *this; r.visible = p; return r; }
    constexpr HandlerRow withItems(ListItemsFn f) const { HandlerRow r = *this; r.items = f; return r; }
    constexpr HandlerRow withRange(SliderRangeFn f) const { HandlerRow r = *this; r.dynamicRange = f; return r; }
};

// ---- row builders ---------------------------------------------------------------------------
// Each builder makes its row in one initialisation, with the field's variant constructed holding
// the member pointer: switching a variant to another alternative by assignment is not a constant
// expression for every compiler.

constexpr HandlerRow toggle(std::string_view name, bool MyHomePageState::*field) {
    return {.name = name, .kind = HandlerKind::Switch, .field = field};
}

// Display-only chip; always selected unless `.showing(...)` / `.selectedWhen(...)` follows.
constexpr HandlerRow refresh(std::string_view name) {
    return {.name = name, .kind = HandlerKind::DisplayOnly, .shows = ChipShows::always()};
}

constexpr HandlerRow pick(std::string_view name, int MyHomePageState::*field, int value, ChoiceForm form) {
    return {.name = name, .kind = HandlerKind::Choice, .field = field, .value = value, .form = form};
}

constexpr HandlerRow slider(std::string_view name, int MyHomePageState::*field, int min, int max, int steps) {
    return {.name = name, .kind = HandlerKind::Slider, .field = field, .range = SliderRange{min, max, steps}};
}

constexpr HandlerRow list(std::string_view name, int MyHomePageState::*field, int first, int last) {
    return {.name = name, .kind = HandlerKind::List, .field = field, .firstItem = first, .lastItem = last};
}

constexpr HandlerRow wholeText(std::string_view name, int MyHomePageState::*field, int maxLength,
                               TextController MyHomePageState::*controller = nullptr) {
    return {.name = name,
            .kind = HandlerKind::Text,
            .field = field,
            .textForm = TextForm::Whole,
            .maxLength = maxLength,
            .controller = controller};
}

constexpr HandlerRow decimalText(std::string_view name, double MyHomePageState::*field,
                                 TextController MyHomePageState::*controller = nullptr) {
    return {.name = name, .kind = HandlerKind::Text, .field = field, .textForm = TextForm::Decimal,
            .controller = controller};
}

constexpr HandlerRow check(std::string_view name, bool MyHomePageState::*field) {
    return {.name = name, .kind = HandlerKind::CheckBox, .field = field};
}

// The one shared inert row, named "ignoreSelection".
const HandlerRow& ignoreSelection();

// ---- running a row --------------------------------------------------------------------------

// Whether running the row asks for a redraw: every kind but Inert.
constexpr bool requestsRedraw(const HandlerRow& row) { return row.kind != HandlerKind::Inert; }

// Performs the row's writes on `state`, in order: beforeStep, the kind's own write, thenStep.
// Returns requestsRedraw(row). The caller (handler_binding.h) wraps this in one redraw request.
// A Text row also stores the typed text in its controller (the field's editable text) before
// the number; an Inert row runs only its thenStep (e.g. a log line) and nothing else.
bool runHandler(const HandlerRow& row, MyHomePageState& state, const HandlerArg& arg);

// ---- what a control shows -------------------------------------------------------------------

// Filter chips: selected state. `override` replaces the row's own rule (the shared inert row
// takes what to show from its chip). Choice chips: selected while the field equals the value.
bool chipSelected(const HandlerRow& row, const MyHomePageState& state,
                  std::optional<ChipShows> override = std::nullopt);

// Sliders: the stops from the first to the last, each the whole number stored at that stop
// (min + k·(max−min)/steps cut toward zero, computed in integers so the last stop is exactly max).
SliderRange sliderRange(const HandlerRow& row, const MyHomePageState& state);
std::vector<int> sliderKeys(const HandlerRow& row, const MyHomePageState& state);
// The stop the slider stands at: the first stop whose value equals the field, else the last stop
// below it (0 if the field is below every stop).
int sliderIndex(const HandlerRow& row, const MyHomePageState& state);
// The slider's position as the control shows it: the field's value as a double.
double sliderPosition(const HandlerRow& row, const MyHomePageState& state);

// Lists: the items, and the value of the current item (the field's value).
std::vector<ListItem> listItems(const HandlerRow& row);
int listCurrentValue(const HandlerRow& row, const MyHomePageState& state);

// Check boxes: ticked while the field is true.
bool checkTicked(const HandlerRow& row, const MyHomePageState& state);

// Text fields: the text the field shows, its controller's text. A field without a controller
// keeps whatever was typed into it (it starts empty): nullopt, and the control leaves its text.
std::optional<std::string> fieldText(const HandlerRow& row, const MyHomePageState& state);

// Whether the control is shown (its row's visibility predicate, true without one).
bool controlShown(const HandlerRow& row, const MyHomePageState& state);

// ---- field access ---------------------------------------------------------------------------

// The field's value as a double (false/true as 0/1), or nullopt for an empty FieldRef.
std::optional<double> fieldValue(const FieldRef& field, const MyHomePageState& state);

// ---- registry -------------------------------------------------------------------------------

// Every row of every table (handler_tables.cpp lists the tables), in table order.
std::vector<const HandlerRow*> allHandlers();
// The row called `name`, or nullptr. Every name is unique across the tables.
const HandlerRow* findHandler(std::string_view name);

// ---- reaction options ------------------------------------------------------------------------

// The two reaction chips of the options panel's "Character" group, "Aggravate On" and
// "Spread On" (toggleDiyAggravate -> aggravateOn, toggleDiySpread -> spreadOn).
struct ReactionOption {
    std::string_view label;  // translation key
    const HandlerRow* row;
};
// The reaction chips shown for `character`: "Aggravate On" for an electro character,
// "Spread On" for a dendro one, both for "diy", none otherwise; in this order.
std::vector<ReactionOption> reactionOptionsShown(std::string_view character);

}  // namespace korvath
