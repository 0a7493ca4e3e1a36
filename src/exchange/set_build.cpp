/*
 * Turns a build text into page state in two steps. readBuildText refuses oversize text, decodes it
 * with the nesting guard, requires an object and looks up each member through a shared
 * key-to-position map built once. It then checks members in buildrecordmembers order for presence,
 * kind and table key, and stages the values. applyBuild writes the staged values through each
 * member's field pointer and refreshes the linked input texts, weapon tables, set switches and
 * sub-stat counts. setbuild runs both in order, so a refused text never reaches the state.
 */
#include "exchange/set_build.h"

#include <climits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "calculator/log_text.h"
#include "calculator/number_text.h"
#include "data/artifact_main_stat_tables.h"
#include "data/artifact_sets.h"
#include "data/character_level_tables.h"
#include "data/character_table.h"
#include "data/enemy_table.h"
#include "data/input_ranges.h"
#include "data/talent_tables.h"
#include "data/team_buff_tables.h"
#include "data/weapon_catalogue.h"
#include "equipment/artifact_stat_control.h"
#include "equipment/sub_stats.h"
#include "equipment/weapon_stat_control.h"
#include "exchange/build_text_failure.h"
#include "exchange/outside_json.h"

namespace korvath {

using Json = nlohmann::ordered_json;
using Value = StagedBuild::Value;

namespace {

// Position of each member in buildrecordmembers, by key.
const std::unordered_map<std::string_view, std::size_t>& memberIndex() {
    // Built once, on first use. Its keys view the members' own key texts, so buildrecordmembers
    // must outlive it. If a key appeared twice, emplace would keep the first position.
    static const auto index = [] {
        std::unordered_map<std::string_view, std::size_t> m;
        for (std::size_t i = 0; i < buildrecordmembers.size(); ++i) m.emplace(buildrecordmembers[i].key, i);
        return m;
    }();
    return index;
}

// At most `most` bytes of a text, cut between two UTF-8 characters, with "..." when cut.
std::string cut(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    // Steps back over continuation bytes (10xxxxxx) so the cut falls before a lead byte. Example:
    // "aé" is 61 C3 A9; with most = 2, text[2] = A9 is a continuation byte, so end becomes 1 and
    // the result is "a...". The "..." can make the result three bytes longer than most.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out(text.substr(0, end));
    return out.append("...");
}

// A text from the record as a failure message shows it: quoted, escaped, at most 40 bytes.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    // The text is cut before it is escaped, so escaping can make the shown part longer than 40
    // bytes.
    return out.append(escapeForLog(cut(text, 40))).append("\"");
}

// Names the kind of a value for messages that cannot show the value itself.
std::string kindName(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "a record";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_float: return "a number with a point or an exponent";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    default: return "an unknown value";
    }
}

// A value of the record as a failure message shows it.
std::string shown(const Json& v) {
    // Null, objects and arrays fall back to their kind name, so a message never prints a whole
    // nested record.
    switch (v.type()) {
    case Json::value_t::string: return quoted(v.get<std::string>());
    case Json::value_t::boolean: return v.get<bool>() ? "true" : "false";
    case Json::value_t::number_float: return doubleText(v.get<double>());
    case Json::value_t::number_integer: return std::to_string(v.get<std::int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(v.get<std::uint64_t>());
    default: return kindName(v);
    }
}

std::string_view expectedKind(RecordKind kind) {
    switch (kind) {
    case RecordKind::Text: return "a text in quotes";
    case RecordKind::Switch: return "true or false";
    case RecordKind::Integer: return "a whole number (no decimal point)";
    case RecordKind::Percent: return "a number";
    case RecordKind::Multiplier: return "a number";
    }
    // Reached only for a kind outside the enum's listed values.
    return "";
}

// The value of a present member, converted to its field's type; nothing when it does not fit,
// with the reason in `why`.
std::optional<Value> decodeValue(const RecordMember& m, const Json& v, std::string& why) {
    switch (m.kind) {
    case RecordKind::Text:
        if (v.is_string()) return Value(v.get<std::string>());
        break;
    case RecordKind::Switch:
        if (v.is_boolean()) return Value(v.get<bool>());
        break;
    case RecordKind::Integer:
        // nlohmann's is_number_integer is also true for unsigned values, so the unsigned case is
        // tested first; reading 3000000000 as int64 would pass, but as unsigned it is caught above
        // INT_MAX. A value such as 5.0 is stored as a float and is refused here.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT_MAX)) {
                why = "is " + shown(v) + ", which is out of range";
                return std::nullopt;
            }
            return Value(static_cast<int>(u));
        }
        if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            if (i < INT_MIN || i > INT_MAX) {
                why = "is " + shown(v) + ", which is out of range";
                return std::nullopt;
            }
            return Value(static_cast<int>(i));
        }
        break;
    case RecordKind::Percent:
    // Both kinds accept any number, integer or float.
    case RecordKind::Multiplier:
        // A whole number written without a point (another writer's 100 for 100.0) is the same
        // value: it is read as a double.
        if (v.is_number()) return Value(v.get<double>());
        break;
    }
    // The shared refusal for a value of the wrong kind, e.g. a Switch given "yes" gives: should be
    // true or false, not "yes".
    why = "should be " + std::string(expectedKind(m.kind)) + ", not " + shown(v);
    return std::nullopt;
}

template <std::size_t N>
bool oneOf(const std::array<int, N>& keys, int v) {
    for (int k : keys)
        if (k == v) return true;
    return false;
}

// Why a decoded value is not a key of its member's table, or nothing when it is.
std::optional<std::string> tableProblem(RecordCheck check, const Value& value) {
    // Each check reads the alternative its member's kind produces: table-name checks dereference t
    // and number checks dereference i. Each member's check must therefore match its kind.
    const int* i = std::get_if<int>(&value);
    const std::string* t = std::get_if<std::string>(&value);
    const auto refuse = [&](std::string_view what) {
        return std::optional<std::string>("is " + (i ? std::to_string(*i) : quoted(t ? *t : "")) + ", which is not " +
                                          std::string(what));
    };
    switch (check) {
    case RecordCheck::None:
        return std::nullopt;
    case RecordCheck::Character:
        if (findCharacter(*t) == nullptr) return refuse("a known character");
        return std::nullopt;
    case RecordCheck::Weapon:
        if (findWeapon(*t) == nullptr) return refuse("a known weapon");
        return std::nullopt;
    case RecordCheck::ArtifactSet:
        if (findArtifactSet(*t) == nullptr) return refuse("a known artifact set");
        return std::nullopt;
    case RecordCheck::CharacterLevel:
        // A negative index means the level is not a row of the level table.
        if (characterLevelIndex(*i) < 0) return refuse("a character level (1, 10, 20, ..., 90)");
        return std::nullopt;
    case RecordCheck::TalentLevel:
        if (*i < 1 || *i > kTalentLevelCount) return refuse("a talent level (1 to 15)");
        return std::nullopt;
    case RecordCheck::Constellation:
        if (!kConstellationRange.contains(*i)) return refuse("a constellation (0 to 6)");
        return std::nullopt;
    case RecordCheck::WeaponLevel:
        if (weaponLevelIndex(*i) < 0) return refuse("a weapon level (1, 5, 10, ..., 90)");
        return std::nullopt;
    case RecordCheck::Refinement:
        if (!kRefinementRange.contains(*i)) return refuse("a refinement (1 to 5)");
        return std::nullopt;
    case RecordCheck::ArtifactStar:
        if (!oneOf(artifactstars, *i)) return refuse("an artifact star (4 or 5)");
        return std::nullopt;
    case RecordCheck::ArtifactLevel:
        if (!oneOf(artifactlevels, *i)) return refuse("an artifact level (1, 4, 8, 12, 16 or 20)");
        return std::nullopt;
    case RecordCheck::SandsMainStat:
        if (!kSandsMainStatRange.contains(*i)) return refuse("a main stat of the sands (1 to 5)");
        return std::nullopt;
    case RecordCheck::GobletMainStat:
        if (!kGobletMainStatRange.contains(*i)) return refuse("a main stat of the goblet (1 to 12)");
        return std::nullopt;
    case RecordCheck::CircletMainStat:
        if (!kCircletMainStatRange.contains(*i)) return refuse("a main stat of the circlet (1 to 7)");
        return std::nullopt;
    case RecordCheck::EnemyLevel:
        if (!kEnemyLevelRange.contains(*i)) return refuse("an enemy level (1 to 100)");
        return std::nullopt;
    case RecordCheck::EnemyType:
        if (findEnemyType(*i) == nullptr) return refuse("an enemy type (1 to 138)");
        return std::nullopt;
    case RecordCheck::TeamTalentLevel:
        // Every team-buff table holds one value per talent level 1 to 15.
        if (*i < 1 || *i > static_cast<int>(bennetqbylevelvalues.size())) return refuse("a talent level (1 to 15)");
        return std::nullopt;
    case RecordCheck::PartyCount:
        // The bound is the length of the party-count table, so any key accepted here indexes
        // within it.
        if (*i < 1 || *i > static_cast<int>(yunjinbypartynumvalues.size()))
            return refuse("a number of elemental types (1 to 4)");
        return std::nullopt;
    }
    return std::nullopt;
}

// The build stays empty, so ok() is false.
BuildReadResult refused(std::string message) {
    BuildReadResult r;
    r.error = std::move(message);
    return r;
}

// The start of a member's failure: the build's "level".
std::string memberText(std::string_view key) {
    std::string out = "the build's \"";
    out.append(key).append("\"");
    return out;
}

}  // namespace

std::string buildTextTooLarge() {
    // Integer division in whole MB: 1024 * 1024 / (1024 * 1024) gives "over 1 MB".
    return "the text is too large to be a build: it is over " + std::to_string(kMaxBuildTextBytes / (1024 * 1024)) +
           " MB, and a build is a few KB";
}

BuildReadResult readBuildText(std::string_view text) {
    // Checked before decoding, so the decoder never sees an oversize text.
    if (text.size() > kMaxBuildTextBytes) return refused(buildTextTooLarge());
    JsonReadFailure failure;
    std::optional<Json> decoded = readOutsideOrderedJson(text, failure);
    if (!decoded) {
        BuildReadResult r = refused(undecodedBuildText(text, failure));
        // The decoder's message, for the log, without the clauses that quote the text.
        std::string& words = r.decoderMessage = failure.message.substr(0, failure.message.find_first_of(";'"));
        while (!words.empty() && words.back() == ' ') words.pop_back();
        return r;
    }
    const Json& record = *decoded;
    // Any decoded value that is not an object, such as a list or a number, is refused here with
    // its own message.
    if (!record.is_object()) return refused(notABuildRecord(record));

    // Each member's value in the record, found in one pass over the record's keys.
    std::array<const Json*, kBuildRecordMemberCount> found{};
    const auto& index = memberIndex();
    for (const auto& [key, value] : record.items()) {
        const auto it = index.find(key);
        if (it != index.end()) found[it->second] = &value;
    }

    // Members are checked in buildrecordmembers order, whatever order the keys have in the text,
    // and the first failure returns at once.
    StagedBuild build;
    for (std::size_t n = 0; n < kBuildRecordMemberCount; ++n) {
        const RecordMember& m = buildrecordmembers[n];
        const Json* v = found[n];
        // Null counts as left out. A required member gets a different message for null than for a
        // missing key.
        if (v == nullptr || v->is_null()) {
            if (isRequiredRecordMember(n))
                return refused(v ? memberText(m.key).append(" is empty (null)")
                                 : std::string("\"").append(m.key).append("\" is missing from the build"));
            continue;  // left out: the field keeps its value
        }
        std::string why;
        std::optional<Value> decoded = decodeValue(m, *v, why);
        if (!decoded) return refused(memberText(m.key) + " " + why);
        // The value is stored before its table check. If the check fails, the whole staged build
        // is dropped with the refusal.
        const Value& value = build.values[n] = std::move(*decoded);
        if (auto problem = tableProblem(m.check, value)) return refused(memberText(m.key) + " " + *problem);
    }
    // Relies on member 0 being a required text member checked against the character table, so this
    // lookup cannot miss.
    build.theme = findCharacter(std::get<std::string>(build.values[0]))->color;
    return BuildReadResult{std::move(build), {}, {}};
}

void applyBuild(MyHomePageState& state, const StagedBuild& build) {
    state.manualset = true;
    for (std::size_t n = 0; n < kBuildRecordMemberCount; ++n) {
        const Value& value = build.values[n];
        // Monostate marks a member the record left out, so that field keeps its current value.
        if (std::holds_alternative<std::monostate>(value)) continue;
        const RecordMember& m = buildrecordmembers[n];
        // m.field holds a pointer to the state member. T is that member's type, and decodeValue
        // produced the matching alternative for the member's kind, so std::get<T> finds it.
        std::visit(
            [&](auto MyHomePageState::*field) {
                using T = std::remove_reference_t<decltype(state.*field)>;
                const T& v = std::get<T>(value);
                state.*field = v;
                // Only int and double fields have their input box text rewritten. Text and switch
                // fields change the field alone.
                if (m.controller == nullptr) return;
                if constexpr (std::is_same_v<T, int>) (state.*m.controller).text = intText(v);
                if constexpr (std::is_same_v<T, double>) (state.*m.controller).text = doubleText(v);
            },
            m.field);
    }
    // The weapon's tables and passive switches, and the set switches, follow the imported keys;
    // neither call writes a member of the record other than `weapon` itself.
    weaponstatcontrol(state, state.weapon);
    artifactstatcontrol(state, "", "");
    // Counts for slots 1 to kArtifactSlotCount, recounted after the imported sub-stat switches are
    // in place.
    for (int slot = 1; slot <= kArtifactSlotCount; ++slot) syncSubStatCount(state, slot);
}

SetBuildResult setbuild(MyHomePageState& state, std::string_view text) {
    BuildReadResult read = readBuildText(text);
    SetBuildResult result;
    // On failure, state is never passed on, so it stays as it was.
    if (!read.ok()) {
        result.error = std::move(read.error);
        result.decoderMessage = std::move(read.decoderMessage);
        return result;
    }
    applyBuild(state, *read.build);
    result.theme = read.build->theme;
    // The level is read back from the state after applyBuild.
    result.consoleLines = {intText(state.level), state.artifactAselect};
    // The key is fixed, so at() finds it. The value is monostate when the record left it out or
    // gave null.
    const auto& bennet = read.build->values[memberIndex().at("bennetbasicatk")];
    result.consoleLines.push_back(std::holds_alternative<int>(bennet) ? intText(std::get<int>(bennet)) : "null");
    return result;
}

}  // namespace korvath
