#pragma once
// The share link of a shared build: the web site's address followed by "/build.html?id=",
// which passes through the translation lookup as one key, and then the build's id.
// Widget-free.
#include <string>
#include <string_view>

namespace korvath {

// The translation key of the share page: the site's address (trailing "/" dropped) and
// "/build.html?id=".
std::string sharePageKey(std::string_view website);

// The id as it is appended to the link: an id of digits passes unchanged; any other character
// is percent-encoded, so that an id from the server stays one query value.
std::string shareLinkId(std::string_view id);

}  // namespace korvath
