/*
 * Builds the parts of a showcase request: the UID check that gates it, the request path, and the
 * user-agent header value.
 */
#include "exchange/showcase_request.h"

namespace korvath {

bool isShowcaseUid(std::string_view uid) {
    // An empty UID, or one over ten characters, fails before any character is looked at.
    if (uid.empty() || uid.size() > kShowcaseUidMaxDigits) return false;
    for (const char c : uid)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string showcasePath(std::string_view uid) {
    std::string path = "/u/";
    path += uid;
    path += "/__data.json";
    return path;
}

std::string showcaseUserAgent(std::string_view appVersion, std::string_view operatingSystem) {
    std::string agent = "Korvath";
    agent += appVersion;
    agent += operatingSystem;
    return agent;
}

}  // namespace korvath
