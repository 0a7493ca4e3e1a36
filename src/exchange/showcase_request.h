#pragma once
// The request for a player's public showcase: which UIDs may be asked for, the path under
// the showcase service's address, and the one header the request carries.
#include <cstddef>
#include <string>
#include <string_view>

namespace korvath {

inline constexpr std::size_t kShowcaseUidMaxDigits = 10;

// True for 1 to 10 ASCII digits and nothing else. Only such a UID goes into a request path,
// is kept as the current UID or saved; the field, the saved preference and an import link
// are all held to it.
bool isShowcaseUid(std::string_view uid);

// "/u/" + uid + "/__data.json". A valid UID needs no percent-encoding.
std::string showcasePath(std::string_view uid);

// The value of the request's "user-agent" header: "Korvath", the app's version text and the
// operating system's lower-case name, joined with nothing between them ("Korvath2.4windows").
std::string showcaseUserAgent(std::string_view appVersion, std::string_view operatingSystem);

// How long the showcase service has to answer.
inline constexpr int kShowcaseTimeoutMs = 30000;

}  // namespace korvath
