#pragma once
// The eight character slots of the UID import, filled from the showcase reply that the page
// state holds in `showcasedata`.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calculator/page_state.h"

namespace korvath {

inline constexpr int kShowcaseSlotCount = 8;

// The body of a showcase reply with status 200, decoded: a JSON object, or nothing and in
// `error` why not (not JSON, nested too deeply, a number beyond the range of a double, or a
// value that is not an object).
std::optional<nlohmann::ordered_json> readShowcaseReply(std::string_view body, std::string& error);

// The character key of one entry of a reply's `avatarInfoList`, when the entry counts: it is
// an object whose `equipList` is an array of exactly six items (five artifacts and the
// weapon). The key is the one `avataridtable` gives for its integer `avatarId`, or "diy" for
// an id that is not in the table, is absent or is not an integer. Nothing for an entry that
// does not count.
std::optional<std::string> showcaseEntryCharacter(const nlohmann::ordered_json& entry);

// Sets every slot i (0 to 7) of `showcasecharacters` from `showcasedata` alone: the character
// of entry i of its `avatarInfoList` when that entry counts, nothing otherwise (also when the
// reply is missing, is no object or has no `avatarInfoList` array). Entries after the eighth
// are not looked at. The list keeps its eight entries.
void fillShowcaseSlots(MyHomePageState& state);

}  // namespace korvath
