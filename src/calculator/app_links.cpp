/*
 * Decides what an incoming app link asks for. classifyLink caps the length, then lower-cases and
 * logs the link, and matches it against the widget link and the import prefix. For an import link
 * the uid comes from uriQueryParameter, which splits the query on '&' and percent-decodes each key
 * and value through decodeQueryComponent. That decoder rejects bad escapes and, through
 * isValidUtf8, bytes that are not strict UTF-8. importUidFromLink runs the same uid extraction
 * without any logging.
 */
#include "calculator/app_links.h"

#include <cstdint>

#include "calculator/log_text.h"
#include "exchange/showcase_request.h"

namespace korvath {

namespace {

// Returns -1 for any character that is not a hex digit, and callers treat that as a malformed
// escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(const std::string& s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        std::uint32_t cp;
        std::uint32_t min;
        // The lead byte's high bits give the sequence length. min is the smallest code point that
        // length may encode, so 0xC0 0x80 (cp 0, below 0x80) is refused as overlong.
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            // Continuation bytes (10xxxxxx) and bytes from 0xF8 up cannot start a sequence.
            return false;
        }
        // The last continuation byte sits at i + extra, so that index must be below n.
        if (i + static_cast<std::size_t>(extra) >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::optional<std::string> decodeQueryComponent(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Two characters must follow the '%'. For "%4" at the end, i + 2 reaches the size and
            // the component is malformed.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    // Validity is checked on the decoded bytes, so "%C3%A9" passes while a lone "%C3" fails.
    if (!isValidUtf8(out)) return std::nullopt;
    return out;
}

std::optional<std::string> uriQueryParameter(const std::string& uri, const std::string& name, bool* malformed) {
    if (malformed) *malformed = false;
    const auto hash = uri.find('#');
    const auto q = uri.find('?');
    if (q == std::string::npos || q > hash) return std::nullopt;  // a '?' in the fragment starts no query
    const std::string query = uri.substr(q + 1, hash == std::string::npos ? std::string::npos : hash - q - 1);

    std::size_t pos = 0;
    // The <= lets the loop see the empty last part after a trailing '&' or an empty query. pos
    // then passes the size and the loop ends.
    while (pos <= query.size()) {
        auto amp = query.find('&', pos);
        if (amp == std::string::npos) amp = query.size();
        const std::string part = query.substr(pos, amp - pos);
        pos = amp + 1;
        if (part.empty()) continue;
        const auto eq = part.find('=');
        const auto key = decodeQueryComponent(part.substr(0, eq));
        // Only the first parameter whose decoded key matches is returned; a later duplicate is
        // never read.
        if (!key || *key != name) continue;  // a malformed key is not the one asked for either
        if (eq == std::string::npos) return std::string();
        auto value = decodeQueryComponent(part.substr(eq + 1));
        if (!value && malformed) *malformed = true;
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> importUidFromLink(const std::string& link) {
    auto uid = uriQueryParameter(link, "uid");
    if (!uid || !isShowcaseUid(*uid)) return std::nullopt;
    return uid;
}

LinkDecision classifyLink(const std::optional<std::string>& link) {
    LinkDecision d;
    if (!link || link->empty()) return d;
    if (link->size() > kMaxLinkLength) {
        d.consoleLines = {"link of " + std::to_string(link->size()) + " bytes is too long, ignored"};
        return d;
    }

    // Lower-casing comes before matching, so the comparisons below ignore ASCII case, and the uid
    // is read from the lower-cased text.
    d.link = lowerAscii(*link);
    d.consoleLines = {"handle link:", addressForLog(d.link)};

    if (d.link == kAppWidgetLink) {
        d.action = LinkAction::openAppWidgetPage;
    } else if (d.link.rfind(kImportLinkPrefix, 0) == 0) {
        bool malformed = false;
        auto uid = uriQueryParameter(d.link, "uid", &malformed);
        if (malformed) {
            d.consoleLines.push_back("malformed link query, ignored");
        } else if (uid && isShowcaseUid(*uid)) {
            d.action = LinkAction::importUid;
            d.uid = *uid;
        } else if (uid && !uid->empty()) {
            d.consoleLines.push_back("import link uid is not 1 to 10 digits, ignored");
        }
    } else {
        d.action = LinkAction::noHandler;
        d.consoleLines.push_back("no link handler valid");
    }
    return d;
}

}  // namespace korvath
