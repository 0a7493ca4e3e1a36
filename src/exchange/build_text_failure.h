#pragma once
// Why a pasted or opened text is no build record, in a player's words: the red failure bar
// shows them after "Error: ". The decoder's own message names its exception and quotes the
// text; a player is told instead where reading stopped, as a text editor counts it.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "exchange/outside_json.h"

namespace korvath {

// A place in a text: line and column, both counted from 1, the column in characters.
struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The place of the character that holds the byte at `offset`; at the text's end (offset = size),
// the place just after its last character.
TextPlace textPlace(std::string_view text, std::size_t offset);

// Why `text` did not decode: empty, cut short, not JSON at a place, nested too deep, a number
// too big.
std::string undecodedBuildText(std::string_view text, const JsonReadFailure& failure);

// Why a decoded value that is no JSON object is no build.
std::string notABuildRecord(const nlohmann::ordered_json& decoded);

}  // namespace korvath
