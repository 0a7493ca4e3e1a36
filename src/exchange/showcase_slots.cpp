/*
 * Decodes a showcase reply and turns its avatarInfoList into the eight slot keys.
 * readShowcaseReply takes a raw body and keeps only a JSON object. fillShowcaseSlots then reads
 * the reply stored in the page state and asks showcaseEntryCharacter, entry by entry, whether the
 * entry counts and which key it carries.
 */
#include "exchange/showcase_slots.h"

#include <cstdint>

#include "data/avatar_ids.h"
#include "exchange/outside_json.h"

namespace korvath {

std::optional<nlohmann::ordered_json> readShowcaseReply(std::string_view body, std::string& error) {
    std::optional<nlohmann::ordered_json> reply = readOutsideOrderedJson(body, error);
    if (!reply) {
        error = "the showcase reply is not JSON: " + error;
        return std::nullopt;
    }
    // A well-formed JSON array, string or number is refused here too; only an object is returned.
    if (!reply->is_object()) {
        error = std::string("the showcase reply is ") + reply->type_name() + ", not an object";
        return std::nullopt;
    }
    return reply;
}

std::optional<std::string> showcaseEntryCharacter(const nlohmann::ordered_json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto equip = entry.find("equipList");
    if (equip == entry.end() || !equip->is_array() || equip->size() != 6) return std::nullopt;
    const auto id = entry.find("avatarId");
    if (id != entry.end() && id->is_number_integer()) {
        // Ids past the signed range cannot be in the table.
        if (id->is_number_unsigned() && id->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return std::string("diy");
        // The int64 read is reached only for ids that fit that range, because larger unsigned ids
        // were turned into "diy" just above.
        if (auto key = characterOfAvatarId(id->get<std::int64_t>())) return std::string(*key);
    }
    return std::string("diy");
}

void fillShowcaseSlots(MyHomePageState& state) {
    const nlohmann::ordered_json* list = nullptr;
    if (state.showcasedata && state.showcasedata->is_object()) {
        const auto it = state.showcasedata->find("avatarInfoList");
        if (it != state.showcasedata->end() && it->is_array()) list = &*it;
    }
    auto& slots = state.showcasecharacters;
    // Resizing first keeps the loop below at exactly eight slots, whether the list held more
    // entries or fewer.
    if (slots.size() != kShowcaseSlotCount) slots.resize(kShowcaseSlotCount);
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = list && i < list->size() ? showcaseEntryCharacter((*list)[i]) : std::nullopt;
}

}  // namespace korvath
