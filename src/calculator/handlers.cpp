/*
 * Runs and reads handler rows against MyHomePageState. runHandler applies a row's beforeStep, then
 * the kind's own write (writeByKind), then its thenStep; the display queries (chipSelected,
 * slider, list, check and text helpers) read the same field back through fieldValue. The registry
 * flattens handlerTables() into allHandlers() and builds findHandler's name index once. This file
 * also owns the shared inert row and the two reaction chips.
 */
#include "calculator/handlers.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include "calculator/handler_tables.h"
#include "calculator/input_forms.h"
#include "calculator/number_text.h"
#include "data/character_table.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// Built in a constexpr lambda so the row can be constant-initialised; ChipShows::always() makes
// the shared chip selected unless a caller passes an override.
constexpr HandlerRow kInert = [] {
    HandlerRow r;
    r.name = "ignoreSelection";
    r.kind = HandlerKind::Inert;
    r.shows = ChipShows::always();
    return r;
}();

// ignoreSelection() and inertHandlerRows() both point into this array, so the row findHandler
// returns is the same object ignoreSelection() returns.
constexpr std::array kInertRows{kInert};

// reactionOptionsShown hands out pointers to these two elements by index: [0] is aggravate, [1] is
// spread.
constexpr std::array kReactionRows{
    toggle("toggleDiyAggravate", &S::aggravateOn),
    toggle("toggleDiySpread", &S::spreadOn),
};

template <class T>
T* fieldPtr(const FieldRef& field, S& state) {
    // Yields nullptr when the variant is empty or holds a member of another type; every case below
    // then skips its write.
    if (const auto* m = std::get_if<T S::*>(&field)) return &(state.**m);
    return nullptr;
}

// The kind's own write.
void writeByKind(const HandlerRow& row, S& state, const HandlerArg& arg) {
    // A row whose field type does not match its kind writes nothing here, with no error.
    switch (row.kind) {
    case HandlerKind::Switch:
    case HandlerKind::CheckBox:
        if (bool* f = fieldPtr<bool>(row.field, state)) *f = arg.on;
        break;
    case HandlerKind::DisplayOnly:
    case HandlerKind::Inert:
        break;
    case HandlerKind::Choice:
        if (int* f = fieldPtr<int>(row.field, state)) {
            // Example: value 5, field 5 under SetOrClear clears to 0; field 3 becomes 5. Under Set
            // the field is always set to 5.
            if (row.form == ChoiceForm::SetOrClear && *f == row.value)
                *f = 0;
            else
                *f = row.value;
        }
        break;
    case HandlerKind::Slider:
        // Positions are never negative: the cut toward zero is the whole part.
        if (int* f = fieldPtr<int>(row.field, state)) *f = static_cast<int>(std::trunc(arg.position));
        break;
    case HandlerKind::List:
        if (int* f = fieldPtr<int>(row.field, state)) *f = arg.item;
        break;
    case HandlerKind::Text:
        // The controller text is stored before parsing, so the field keeps the raw text even when
        // it reads as 0.
        if (row.controller != nullptr) (state.*row.controller).text = arg.text;
        if (row.textForm == TextForm::Whole) {
            if (int* f = fieldPtr<int>(row.field, state)) *f = readWholeText(arg.text);
        } else {
            if (double* f = fieldPtr<double>(row.field, state)) *f = readDecimalText(arg.text);
        }
        break;
    }
}

}  // namespace

const HandlerRow& ignoreSelection() { return kInertRows[0]; }

std::span<const HandlerRow> inertHandlerRows() { return kInertRows; }
std::span<const HandlerRow> reactionHandlerRows() { return kReactionRows; }

bool runHandler(const HandlerRow& row, S& state, const HandlerArg& arg) {
    // An inert row skips beforeStep and the kind's write, and returns false so the caller requests
    // no redraw.
    if (row.kind == HandlerKind::Inert) {
        if (row.thenStep != nullptr) row.thenStep(state, arg);
        return false;
    }
    if (row.beforeStep != nullptr) row.beforeStep(state, arg);
    writeByKind(row, state, arg);
    if (row.thenStep != nullptr) row.thenStep(state, arg);
    return true;
}

std::optional<double> fieldValue(const FieldRef& field, const S& state) {
    return std::visit(
        [&](auto m) -> std::optional<double> {
            // Bools and ints are widened to double so every display query compares one type.
            if constexpr (std::is_same_v<decltype(m), std::monostate>)
                return std::nullopt;
            else
                return static_cast<double>(state.*m);
        },
        field);
}

bool chipSelected(const HandlerRow& row, const S& state, std::optional<ChipShows> override) {
    // A Choice row ignores its own shows rule and goes by its value; only an explicit override
    // replaces that.
    if (row.kind == HandlerKind::Choice && !override) {
        const auto v = fieldValue(row.field, state);
        return v && *v == static_cast<double>(row.value);
    }
    const ChipShows shows = override.value_or(row.shows);
    switch (shows.mode) {
    case ChipShows::Mode::OwnField: {
        const auto v = fieldValue(row.field, state);
        return v && *v != 0.0;
    }
    case ChipShows::Mode::Always:
        return true;
    case ChipShows::Mode::Never:
        return false;
    case ChipShows::Mode::Field:
        return shows.field != nullptr && state.*shows.field;
    case ChipShows::Mode::Predicate:
        return shows.predicate != nullptr && shows.predicate(state);
    }
    return false;
}

SliderRange sliderRange(const HandlerRow& row, const S& state) {
    return row.dynamicRange != nullptr ? row.dynamicRange(state) : row.range;
}

std::vector<int> sliderKeys(const HandlerRow& row, const S& state) {
    const SliderRange r = sliderRange(row, state);
    std::vector<int> keys;
    if (r.max < r.min) return keys;
    if (r.steps <= 0) {
        for (int v = r.min; v <= r.max; ++v) keys.push_back(v);
        return keys;
    }
    // Done in long long so max−min cannot overflow int. Example: min 0, max 10, steps 3 gives
    // k·10/3 cut down: keys 0, 3, 6, 10.
    const long long span = static_cast<long long>(r.max) - r.min;
    for (int k = 0; k <= r.steps; ++k) keys.push_back(r.min + static_cast<int>(k * span / r.steps));
    return keys;
}

int sliderIndex(const HandlerRow& row, const S& state) {
    const auto keys = sliderKeys(row, state);
    const auto v = fieldValue(row.field, state);
    if (keys.empty() || !v) return 0;
    int below = 0;
    // Example with keys 0, 3, 6, 10: field 6 returns 2; field 7 passes 0, 3 and 6 as lower, so
    // returns 2; field −1 returns 0.
    for (int k = 0; k < static_cast<int>(keys.size()); ++k) {
        if (static_cast<double>(keys[k]) == *v) return k;
        if (static_cast<double>(keys[k]) < *v) below = k;
    }
    return below;
}

double sliderPosition(const HandlerRow& row, const S& state) {
    return fieldValue(row.field, state).value_or(0.0);
}

std::vector<ListItem> listItems(const HandlerRow& row) {
    if (row.items != nullptr) {
        const auto span = row.items();
        return {span.begin(), span.end()};
    }
    std::vector<ListItem> out;
    // When lastItem is below firstItem the list is empty.
    for (int v = row.firstItem; v <= row.lastItem; ++v) out.push_back(ListItem{v, {}, {}});
    return out;
}

int listCurrentValue(const HandlerRow& row, const S& state) {
    return static_cast<int>(fieldValue(row.field, state).value_or(0.0));
}

bool checkTicked(const HandlerRow& row, const S& state) {
    const auto v = fieldValue(row.field, state);
    return v && *v != 0.0;
}

std::optional<std::string> fieldText(const HandlerRow& row, const S& state) {
    if (row.controller != nullptr) return (state.*row.controller).text;
    return std::nullopt;
}

bool controlShown(const HandlerRow& row, const S& state) {
    return row.visible == nullptr || row.visible(state);
}

std::vector<const HandlerRow*> allHandlers() {
    std::vector<const HandlerRow*> out;
    for (const auto table : handlerTables())
        for (const auto& row : table) out.push_back(&row);
    return out;
}

const HandlerRow* findHandler(std::string_view name) {
    // Built once on first call; emplace keeps the first row when two share a name.
    static const auto index = [] {
        std::unordered_map<std::string_view, const HandlerRow*> m;
        for (const HandlerRow* row : allHandlers()) m.emplace(row->name, row);
        return m;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

std::vector<ReactionOption> reactionOptionsShown(std::string_view character) {
    std::vector<ReactionOption> out;
    const CharacterInfo* info = findCharacter(character);
    const bool diy = character == "diy";
    // An unknown character has no info and an empty element, so it gets no chips unless it is
    // "diy".
    const std::string_view element = info != nullptr ? info->element : std::string_view{};
    if (diy || element == "electro") out.push_back({"Aggravate On", &kReactionRows[0]});
    if (diy || element == "dendro") out.push_back({"Spread On", &kReactionRows[1]});
    return out;
}

}  // namespace korvath
