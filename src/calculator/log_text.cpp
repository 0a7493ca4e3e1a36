#include "calculator/log_text.h"

namespace korvath {

std::string escapeForLog(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 0xf];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string addressForLog(std::string_view url) {
    std::string_view rest = url;
    std::string prefix;
    // The authority starts after "scheme://" and ends at the first '/', '?' or '#'.
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        prefix = std::string(url.substr(0, scheme + 3));
        rest = url.substr(scheme + 3);
    }
    const auto authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        rest.remove_prefix(at + 1);
        prefix += "…@";
    }
    return escapeForLog(prefix + std::string(rest));
}

}  // namespace korvath
