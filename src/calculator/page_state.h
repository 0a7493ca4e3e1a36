#pragma once
// The calculator's page state: every input, derived value and result of the calculator,
// as one record of public fields named as the build record names them.
//
// The fields themselves are listed once, in declaration order, in page_state_fields.inc
// (KORVATH_FIELD(type, name, initial value)); this header turns that list into the struct
// and into a name-based visitor.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvath {

// The editable text of one number input field; widgets bind to it.
struct TextController {
    std::string text;
};

// A cancellable subscription (the stream of incoming app links).
struct Subscription {
    std::function<void()> cancel;
};

// Tables from an int key (a level, a talent level, a party count) to a value. A key that is
// not present finds no value: readers use lookupInto and keep their previous value then.
using IntTable = std::map<int, int>;
using DoubleTable = std::map<int, double>;
// Artifact main-stat tables: star (4, 5) -> artifact level (1, 4, 8, 12, 16, 20) -> value.
using IntStarTable = std::map<int, IntTable>;
using DoubleStarTable = std::map<int, DoubleTable>;

// Character key of each showcased character; absent where the showcase has none.
using ShowcaseCharacterList = std::vector<std::optional<std::string>>;

struct MyHomePageState {
#define KORVATH_FIELD(type, name, init) type name = init;
#include "calculator/page_state_fields.inc"
#undef KORVATH_FIELD

    // Gives every field its initial value and builds the built-in tables (the "amos" weapon
    // tables, the reaction base damage, the artifact main-stat and the team-buff tables).
    MyHomePageState();
};

// Number of fields of MyHomePageState.
inline constexpr std::size_t kPageStateFieldCount = 0
#define KORVATH_FIELD(type, name, init) +1
#include "calculator/page_state_fields.inc"
#undef KORVATH_FIELD
    ;

// Calls f(std::string_view name, T& field) for every field, in declaration order. T is one of
// bool, int, double, std::string, TextController, IntTable, DoubleTable, IntStarTable,
// DoubleStarTable, std::optional<Subscription>, std::optional<nlohmann::ordered_json>,
// ShowcaseCharacterList; f must accept each of them (a generic lambda with if constexpr).
template <class F>
void forEachField(MyHomePageState& state, F&& f) {
#define KORVATH_FIELD(type, name, init) f(std::string_view(#name), state.name);
#include "calculator/page_state_fields.inc"
#undef KORVATH_FIELD
}

template <class F>
void forEachField(const MyHomePageState& state, F&& f) {
#define KORVATH_FIELD(type, name, init) f(std::string_view(#name), state.name);
#include "calculator/page_state_fields.inc"
#undef KORVATH_FIELD
}

// The field called `name` if it exists and has exactly the type T, else nullptr.
template <class T>
T* findField(MyHomePageState& state, std::string_view name) {
    T* found = nullptr;
    forEachField(state, [&](std::string_view fieldName, auto& field) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, T>) {
            if (found == nullptr && fieldName == name) found = &field;
        }
    });
    return found;
}

template <class T>
const T* findField(const MyHomePageState& state, std::string_view name) {
    return findField<T>(const_cast<MyHomePageState&>(state), name);
}

// Looks `key` up in `table`; when present, converts the value to V, stores it in `out` and
// returns true. When absent, leaves `out` unchanged and returns false.
template <class M, class V>
bool lookupInto(const M& table, int key, V& out) {
    const auto it = table.find(key);
    if (it == table.end()) return false;
    out = static_cast<V>(it->second);
    return true;
}

// The same for a table of tables (artifact main stats: star, then level).
template <class M, class V>
bool lookupInto(const std::map<int, M>& table, int outerKey, int innerKey, V& out) {
    const auto it = table.find(outerKey);
    if (it == table.end()) return false;
    return lookupInto(it->second, innerKey, out);
}

}  // namespace korvath
