/*
 * Imports one showcased character from the stored showcase reply in two steps.
 * stageShowcaseCharacter checks the slot, the app's character table and the reply entry, then
 * reads each of the five pieces' main stat and sub stats into a staged copy. Any unreadable part
 * returns a message and leaves the state untouched. applyShowcaseCharacter then writes the staged
 * character, the main-stat codes of sands, goblet and circlet, every sub-stat row and each slot's
 * switched-on count.
 */
#include "exchange/showcase_import.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/character_table.h"
#include "data/showcase_properties.h"
#include "exchange/showcase_slots.h"

namespace korvath {

namespace {

using Json = nlohmann::ordered_json;

// Indexed by piece number 0 to 4. Pieces 2 to 4 are the ones with a main stat read from the reply.
const char* const kPieceNames[kArtifactSlotCount] = {"flower", "plume", "sands", "goblet", "circlet"};

// The member `key` of `object`, or nullptr when it has none.
const Json* member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An int that fits the page state's int fields.
std::optional<int> wholeValue(const Json& v) {
    // is_number_integer is also true for unsigned values, so floats such as 5.0 are refused while
    // unsigned values go to their own branch. An unsigned 4294967296 gives nothing rather than
    // wrapping.
    if (!v.is_number_integer()) return std::nullopt;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

// Zero means the property has no code for this piece. Flower and plume always get zero.
int mainCodeFor(const ShowcaseProperty& p, int piece) {
    switch (piece) {
        case 2: return p.sandsMainCode;
        case 3: return p.gobletMainCode;
        case 4: return p.circletMainCode;
        default: return 0;
    }
}

// Stages piece `piece` (0 flower ... 4 circlet); an error text when it cannot be read.
std::optional<std::string> stagePiece(const Json& item, int piece, StagedArtifact& out) {
    const std::string name = kPieceNames[piece];
    if (!item.is_object()) return "the " + name + " is not an object";
    const Json* flat = member(item, "flat");
    if (!flat || !flat->is_object()) return "the " + name + " has no \"flat\" object";

    // A missing main-stat object is an error. An unknown or non-text mainPropId, or one with code
    // 0, leaves the staged main stat as it was.
    if (piece >= 2) {
        const Json* main = member(*flat, "reliquaryMainstat");
        if (!main || !main->is_object()) return "the " + name + " has no \"reliquaryMainstat\" object";
        const Json* id = member(*main, "mainPropId");
        if (id && id->is_string()) {
            if (const ShowcaseProperty* p = findShowcaseProperty(id->get_ref<const std::string&>())) {
                if (const int code = mainCodeFor(*p, piece)) out.mainstatcat = code;
            }
        }
    }

    const Json* subs = member(*flat, "reliquarySubstats");
    if (!subs || !subs->is_array()) return "the " + name + " has no \"reliquarySubstats\" list";
    for (const Json& entry : *subs) {
        if (!entry.is_object()) return "a sub stat of the " + name + " is not an object";
        const Json* id = member(entry, "appendPropId");
        // Entries without a text id, with an unknown property or with no sub-stat field are
        // skipped silently, not refused.
        if (!id || !id->is_string()) continue;
        const std::string& propId = id->get_ref<const std::string&>();
        const ShowcaseProperty* p = findShowcaseProperty(propId);
        if (!p || p->subStatField.empty()) continue;
        // Relies on every non-empty subStatField naming a sub stat. A repeated property overwrites
        // the earlier entry's value.
        const SubStat stat = *subStatOfField(p->subStatField);
        const Json* value = member(entry, "statValue");
        StagedSubStat& target = out.substats[static_cast<std::size_t>(stat)];
        // Whole sub stats need an integer within int, so 23.0 is refused. Other kinds take any
        // finite number.
        if (subStatRow(stat).kind == SubStatKind::Whole) {
            const auto whole = value ? wholeValue(*value) : std::nullopt;
            if (!whole) return "the " + name + ": " + propId + " needs a whole number";
            target = {true, static_cast<double>(*whole)};
        } else {
            if (!value || !value->is_number() || !std::isfinite(value->get<double>()))
                return "the " + name + ": " + propId + " needs a number";
            target = {true, value->get<double>()};
        }
    }
    return std::nullopt;
}

ShowcaseStageResult failed(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

ShowcaseStageResult stageShowcaseCharacter(const MyHomePageState& state, int slot) {
    // The slot must lie within both the state's list and kShowcaseSlotCount.
    if (slot < 0 || static_cast<std::size_t>(slot) >= state.showcasecharacters.size() || slot >= kShowcaseSlotCount)
        return failed("there is no showcase slot " + std::to_string(slot));
    const auto& key = state.showcasecharacters[static_cast<std::size_t>(slot)];
    if (!key) return failed("showcase slot " + std::to_string(slot) + " is empty");
    const CharacterInfo* info = findCharacter(*key);
    if (!info) return failed("\"" + *key + "\" is no character of this app");

    if (!state.showcasedata || !state.showcasedata->is_object()) return failed("there is no showcase reply");
    const Json* list = member(*state.showcasedata, "avatarInfoList");
    if (!list || !list->is_array() || list->size() <= static_cast<std::size_t>(slot))
        return failed("the showcase reply has no character at position " + std::to_string(slot));
    const Json& entry = (*list)[static_cast<std::size_t>(slot)];
    const auto entryKey = showcaseEntryCharacter(entry);
    if (!entryKey) return failed("the showcased character is not fully equipped");
    // The reply's entry at the slot must hold the same character key as the slot, so a reply that
    // changed order is refused.
    if (*entryKey != *key) return failed("the showcase reply holds another character at position " + std::to_string(slot));

    StagedShowcaseCharacter staged;
    staged.character = *key;
    staged.color = info->color;
    const Json& equip = entry.at("equipList");
    for (int piece = 0; piece < kArtifactSlotCount; ++piece) {
        if (auto error = stagePiece(equip[static_cast<std::size_t>(piece)], piece, staged.artifacts[static_cast<std::size_t>(piece)]))
            return failed(std::move(*error));
    }
    return {std::move(staged), {}};
}

void applyShowcaseCharacter(MyHomePageState& state, const StagedShowcaseCharacter& staged) {
    state.character = staged.character;
    // Flower and plume have no main-stat field, so their entries are null and their staged main
    // stat is never written.
    int* const kinds[kArtifactSlotCount] = {nullptr, nullptr, &state.artifact3mainstatcat,
                                            &state.artifact4mainstatcat, &state.artifact5mainstatcat};
    for (int piece = 0; piece < kArtifactSlotCount; ++piece) {
        const StagedArtifact& a = staged.artifacts[static_cast<std::size_t>(piece)];
        const int slot = piece + 1;
        // An empty staged main stat keeps the state's current one.
        if (kinds[piece] && a.mainstatcat) *kinds[piece] = *a.mainstatcat;
        // Every row is stored, not only the staged ones, so the piece's sub stats are replaced as
        // a whole.
        for (const SubStatRow& row : substatrows) {
            const StagedSubStat& s = a.substats[static_cast<std::size_t>(row.stat)];
            storeSubStat(state, slot, row.stat, s.on, s.value);
        }
        // Recounted after all rows of the slot are stored.
        syncSubStatCount(state, slot);
    }
}

}  // namespace korvath
