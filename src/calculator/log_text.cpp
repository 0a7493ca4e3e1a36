#include "calculator/log_text.h"

namespace korvath {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The code point of the invisible character at the front of `text` that is written as an escape
// (a C1 control, a bidirectional mark, embedding, override or isolate), with the length of its
// UTF-8 form; 0 when the text starts with anything else.
struct Hidden {
    char32_t code = 0;
    std::size_t length = 0;
};

Hidden hiddenAt(std::string_view text) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned b0 = byte(0), b1 = byte(1), b2 = byte(2);
    if (b0 == 0xc2 && b1 >= 0x80 && b1 <= 0x9f) return {char32_t(b1), 2};             // U+0080..U+009F
    if (b0 == 0xd8 && b1 == 0x9c) return {U'\u061c', 2};                                // arabic letter mark
    if (b0 != 0xe2) return {};
    if (b1 == 0x80 && (b2 == 0x8e || b2 == 0x8f)) return {char32_t(0x2000 + b2 - 0x80), 3};  // LRM, RLM
    if (b1 == 0x80 && b2 >= 0xaa && b2 <= 0xae) return {char32_t(0x2000 + b2 - 0x80), 3};   // LRE..RLO
    if (b1 == 0x81 && b2 >= 0xa6 && b2 <= 0xa9) return {char32_t(0x2040 + b2 - 0x80), 3};   // LRI..PDI
    return {};
}

}  // namespace

std::string escapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            } else if (const Hidden h = c >= 0xc2 ? hiddenAt(text.substr(i)) : Hidden{}; h.length) {
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(h.code >> shift) & 0xf];
                i += h.length - 1;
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
