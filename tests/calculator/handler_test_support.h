#pragma once
// Test helpers for handler tables: the name of the field a row writes, the fields a run
// changed, and the rows of a table by kind.
#include <string>
#include <vector>

#include "../equipment/changed_fields.h"
#include "calculator/handlers.h"

namespace korvath::testing_support {

// The page-state name of a field reference ("" for none).
inline std::string fieldName(const FieldRef& ref) {
    static MyHomePageState probe;
    const void* target = std::visit(
        [](auto m) -> const void* {
            if constexpr (std::is_same_v<decltype(m), std::monostate>)
                return nullptr;
            else
                return &(probe.*m);
        },
        ref);
    std::string found;
    forEachField(probe, [&](std::string_view name, auto& field) {
        if (static_cast<const void*>(&field) == target) found = std::string(name);
    });
    return found;
}

inline std::string controllerName(TextController MyHomePageState::*c) {
    static MyHomePageState probe;
    std::string found;
    if (c == nullptr) return found;
    forEachField(probe, [&](std::string_view name, auto& field) {
        if (static_cast<const void*>(&field) == static_cast<const void*>(&(probe.*c))) found = std::string(name);
    });
    return found;
}

inline std::vector<const HandlerRow*> rowsOfKind(std::span<const HandlerRow> table, HandlerKind kind) {
    std::vector<const HandlerRow*> out;
    for (const auto& row : table)
        if (row.kind == kind) out.push_back(&row);
    return out;
}

inline std::vector<std::string> namesOf(std::span<const HandlerRow> table) {
    std::vector<std::string> out;
    for (const auto& row : table) out.emplace_back(row.name);
    return out;
}

// Runs `row` on `state` and returns the names of the fields it changed, in declaration order.
inline std::vector<std::string> fire(const HandlerRow& row, MyHomePageState& state, const HandlerArg& arg,
                                     bool* redraw = nullptr) {
    const MyHomePageState before = state;
    const bool r = runHandler(row, state, arg);
    if (redraw != nullptr) *redraw = r;
    return changedFields(before, state);
}

}  // namespace korvath::testing_support
