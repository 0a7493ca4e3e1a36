#pragma once
// Test helper: the names of the page-state fields whose values differ between two states, so a
// test can say "this changed, and nothing else did".
#include <optional>
#include <string>
#include <vector>

#include "calculator/page_state.h"

namespace korvath::testing_support {

template <class T>
bool sameValue(const T& a, const T& b) {
    return a == b;
}
inline bool sameValue(const TextController& a, const TextController& b) { return a.text == b.text; }
inline bool sameValue(const std::optional<Subscription>& a, const std::optional<Subscription>& b) {
    return a.has_value() == b.has_value();
}

inline std::vector<std::string> changedFields(const MyHomePageState& before, const MyHomePageState& after) {
    std::vector<std::string> changed;
#define KORVATH_FIELD(type, name, init) \
    if (!sameValue(before.name, after.name)) changed.push_back(#name);
#include "calculator/page_state_fields.inc"
#undef KORVATH_FIELD
    return changed;
}

}  // namespace korvath::testing_support
