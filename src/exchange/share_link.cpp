/*
 * Builds the share page's translation key from a site address with trailing slashes dropped, and
 * formats a build id through queryValue.
 */
#include "exchange/share_link.h"

#include "exchange/content_server.h"

namespace korvath {

std::string sharePageKey(std::string_view website) {
    while (!website.empty() && website.back() == '/') website.remove_suffix(1);
    return std::string(website) + "/build.html?id=";
}

std::string shareLinkId(std::string_view id) { return queryValue(id); }

}  // namespace korvath
