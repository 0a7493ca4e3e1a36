/*
 * Builds the content-server request targets for the shared-build lists and turns their replies
 * into DBuild records. An item's "buildinfo" attribute is itself JSON text, decoded with
 * readOutsideJson. The game fields come from that decoded object, while title, character and
 * official flag come from the item's attributes. readPanelList catches every exception, so a
 * failing reply becomes an error text instead of a throw.
 */
#include "pages/dbuild.h"

#include "data/artifact_sets.h"
#include "data/character_table.h"
#include "data/weapon_catalogue.h"
#include "exchange/content_server.h"

namespace korvath {

namespace {

using nlohmann::json;

// %3A is the percent-encoded colon of "updatedAt:desc", which sorts newest first.
constexpr std::string_view kBuildsPath = "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc";

std::string pageParts(int page) {
    return "&pagination[page]=" + std::to_string(page) + "&pagination[pageSize]=" + std::to_string(kContentPageSize);
}

// The character name goes through queryValue before it joins the query.
std::string characterFilter(std::string_view character) {
    return "&filters[character][$eq]=" + queryValue(character);
}

}  // namespace

DBuild DBuild::initItem(const json& item) {
    const json& attributes = itemAttributes(item);
    const std::optional<std::string> buildinfo = optionalText(attributes, "buildinfo");
    if (!buildinfo) throw ContentServerError("A shared build has no \"buildinfo\"");
    std::string error;
    const std::optional<json> decoded = readOutsideJson(*buildinfo, error);
    if (!decoded) throw ContentServerError("The \"buildinfo\" of a shared build is not JSON: " + error);
    const json& record = *decoded;
    if (!record.is_object()) throw ContentServerError("The \"buildinfo\" of a shared build is not a JSON object");

    DBuild b;
    // An item without "id" passes a null JSON value to idText.
    b.id = idText(item.contains("id") ? item.at("id") : json());
    b.character = optionalText(attributes, "character");
    b.cons = optionalInteger(record, "Constellation");
    b.weapon = optionalText(record, "weapon");
    b.weaponref = optionalInteger(record, "weaponref");
    b.artifactAselect = optionalText(record, "artifactAselect");
    b.artifactBselect = optionalText(record, "artifactBselect");
    b.buildinfo = *buildinfo;
    b.isofficial = optionalBoolean(attributes, "official");
    b.cntitle = optionalText(attributes, "CNtitle");
    b.cninfo = optionalText(attributes, "CNinfo");
    return b;
}

// Here the page parts come before the character filter. For example, page 2 with "ALL" gives
// kBuildsPath followed only by the two pagination parts.
std::string panelListTarget(int page, std::string_view character) {
    std::string t(kBuildsPath);
    t += pageParts(page);
    if (character != kAllCharacters) t += characterFilter(character);
    return t;
}

// The character filter and the verified filter go ahead of the page parts, in the reverse order to
// panelListTarget.
std::string vpanelListTarget(int page, std::string_view character) {
    std::string t(kBuildsPath);
    if (character != kAllCharacters) t += characterFilter(character);
    t += "&filters[verified][$eq]=true";
    t += pageParts(page);
    return t;
}

PanelListReply readPanelList(int status, std::string_view body) {
    PanelListReply out;
    try {
        const json reply = readContentReply(status, body);
        // The page count is set before any item is read. If one item throws, pagecount stays
        // filled while builds stays empty.
        out.pagecount = readPageCount(reply);
        std::vector<DBuild> builds;
        for (const json& item : readListItems(reply)) builds.push_back(DBuild::initItem(item));
        out.builds = std::move(builds);
    } catch (const std::exception& e) {
        // Any failure, whether in the reply, the page count or a single item, leaves builds
        // without a value and keeps only this text.
        out.error = e.what();
    }
    return out;
}

// The chain stops at the first field without a value, so a lookup never sees an empty optional.
bool isPanelCardShown(const DBuild& build) {
    return build.character && findCharacter(*build.character) && build.artifactAselect &&
           findSetImage(*build.artifactAselect) && build.artifactBselect && findSetImage(*build.artifactBselect) &&
           build.weapon && findWeaponImage(*build.weapon);
}

}  // namespace korvath
