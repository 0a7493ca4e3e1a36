#pragma once
// The build record's writer: the record of the current set-up and its compact text, the build
// text that files, the clipboard and the content server carry.
#include <string>

#include <nlohmann/json.hpp>

#include "calculator/page_state.h"

namespace korvath {

// The record of the page state's current set-up: the 209 members of buildrecordmembers in
// their order, each holding its field's value with the field's kind (a text, a boolean, an
// integer or a double). Reads the state and changes nothing.
nlohmann::ordered_json exportdata(const MyHomePageState& state);

// A record as compact JSON: members in the record's order, no whitespace; integers as their
// digits; doubles always with a point or an exponent, in the shortest digits that read back
// as the same double (7.0, 0.30000000000000004, 0.000001, 100000000000000000000.0, 1e+21,
// 1.5e-7). Throws std::domain_error for a double that is not finite, which JSON cannot hold.
std::string encodeBuildText(const nlohmann::ordered_json& record);

// The build text of the current set-up: encodeBuildText(exportdata(state)). Throws
// std::domain_error as encodeBuildText does; its callers then save or send nothing.
std::string buildText(const MyHomePageState& state);

}  // namespace korvath
