#pragma once
// Shared builds of the content server: the `DBuild` record made from one list item, the two
// list requests of the Divuz Aduv page (all builds and verified builds, 24 a page, newest
// first, optionally of one character) and the reading of their replies. Widget-free.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvath {

// The character filter that asks for the builds of every character.
inline constexpr std::string_view kAllCharacters = "ALL";

// One shared build. Every field but `id` and `buildinfo` may have no value: the reply (or the
// build text) left the key out or gave null.
struct DBuild {
    std::string id;                                // the item's "id" in text form
    std::optional<std::string> character;          // "attributes"."character"
    std::optional<long long> cons;                 // "Constellation" of the build text
    std::optional<std::string> weapon;             // "weapon" of the build text
    std::optional<long long> weaponref;            // "weaponref" of the build text
    std::optional<std::string> artifactAselect;    // "artifactAselect" of the build text
    std::optional<std::string> artifactBselect;    // "artifactBselect" of the build text
    std::string buildinfo;                         // "attributes"."buildinfo" unchanged
    std::optional<bool> isofficial;                // "attributes"."official"
    std::optional<std::string> cntitle;            // "attributes"."CNtitle"
    std::optional<std::string> cninfo;             // "attributes"."CNinfo"

    // Makes the record from one item of a list reply. Fails (ContentServerError) when the item
    // or its attributes are not objects, when "buildinfo" is absent or not the JSON text of an
    // object, or when a field has a value of another type.
    static DBuild initItem(const nlohmann::json& item);
};

// The path and query of one page of all shared builds, newest first; "ALL" asks without a
// character filter, any other text adds it at the end. Written with plain brackets; see
// wireTarget for the form that travels.
std::string panelListTarget(int page, std::string_view character);

// The same for verified builds: the character filter stands ahead of the verified filter.
std::string vpanelListTarget(int page, std::string_view character);

// What a reply to one of the two list requests gave. The page count is read before any
// record is made, so a reply whose records fail still carries its count.
struct PanelListReply {
    std::optional<long long> pagecount;  // "pageCount" when the reply got that far and held one
    std::optional<std::vector<DBuild>> builds;  // the records in the reply's order; none on failure
    std::string error;                          // empty on success

    bool ok() const { return builds.has_value(); }
};

// Reads a reply of panelListTarget or vpanelListTarget (status and body text).
PanelListReply readPanelList(int status, std::string_view body);

// Whether a build's card is shown: its character, both sets and its weapon each have an entry
// in their picture tables. A field without a value finds nothing.
bool isPanelCardShown(const DBuild& build);

}  // namespace korvath
