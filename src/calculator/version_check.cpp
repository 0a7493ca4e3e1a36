/*
 * Reads the version text from a JSON reply and compares it with the app's own version as decimal
 * numbers. parseDecimal checks the number grammar itself before std::from_chars converts it, and
 * maps out-of-range values to infinity or zero. checkServerVersion walks data.attributes.version
 * and limits its length. It reports each outcome through VersionCheckResult and keeps the escaped
 * version text as a console line once that text has been read.
 */
#include "calculator/version_check.h"

#include <charconv>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "calculator/log_text.h"
#include "exchange/outside_json.h"

namespace korvath {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// The grammar is an optional sign, digits with at most one point and at least one digit, then an
// optional exponent that has digits. Anything left over, such as a trailing space, gives nullopt.
std::optional<double> parseDecimal(const std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t mantissaStart = i;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < n && isDigit(text[i])) ++i, ++intDigits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    const std::size_t mantissaEnd = i;

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        std::size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            // Accumulation stops once the exponent reaches a billion, so a long exponent string
            // cannot overflow the long long.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i, ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;

    // from_chars takes a '-' but no '+'; the grammar is already checked above.
    const char* first = text.data() + mantissaStart - (negative ? 1 : 0);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, text.data() + n, value, std::chars_format::general);
    if (ec == std::errc() && ptr == text.data() + n) return value;
    if (ec != std::errc::result_out_of_range) return std::nullopt;

    // Out of range: find the decimal magnitude of the first significant digit to tell an
    // overflow from an underflow.
    long long magnitude = 0;
    bool found = false;
    // For example, in "0.001e-400" the digits sit at powers 0, -1, -2 and -3, so the magnitude is
    // -3 and -3 + -400 < 0 gives 0.0. In "1e400" the sum is 0 + 400 > 0, which gives infinity.
    long long position = static_cast<long long>(intDigits) - 1;  // power of ten of each digit
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k) {
        if (text[k] == '.') continue;
        if (text[k] != '0') {
            magnitude = position;
            found = true;
            break;
        }
        --position;
    }
    // A mantissa with no nonzero digit gives a zero that keeps the mantissa's sign.
    if (!found) return negative ? -0.0 : 0.0;
    const double big = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -big : big;
}

VersionCheckResult VersionCheckResult::failure(std::string message) {
    VersionCheckResult r;
    r.error = std::move(message);
    return r;
}

VersionCheckResult VersionCheckResult::notConfigured() {
    VersionCheckResult r = failure("not configured");
    r.skipped = true;
    return r;
}

VersionCheckResult checkServerVersion(int status, const std::string& body, const std::string& appversion) {
    std::string decodeError;
    const std::optional<nlohmann::json> decoded = readOutsideJson(body, decodeError);
    if (!decoded) return VersionCheckResult::failure("The reply is not JSON: " + escapeForLog(decodeError));
    const nlohmann::json& reply = *decoded;
    // The JSON is decoded before the status is checked, so a non-JSON body fails with the decode
    // error whatever the status.
    if (status != 200) return VersionCheckResult::failure("Failed to load");

    const nlohmann::json* version = nullptr;
    if (reply.is_object()) {
        auto data = reply.find("data");
        if (data != reply.end() && data->is_object()) {
            auto attributes = data->find("attributes");
            if (attributes != data->end() && attributes->is_object()) {
                auto v = attributes->find("version");
                if (v != attributes->end()) version = &*v;
            }
        }
    }
    if (!version || !version->is_string())
        return VersionCheckResult::failure("The reply has no version text at data.attributes.version");

    const std::string text = version->get<std::string>();
    if (text.size() > kMaxVersionLength)
        return VersionCheckResult::failure("The server's version text is longer than " +
                                           std::to_string(kMaxVersionLength) + " characters");
    // These lines are attached to the success and to the two number failures below, but not to the
    // earlier failures.
    std::vector<std::string> lines{escapeForLog(text)};

    const auto server = parseDecimal(text);
    if (!server) {
        auto r = VersionCheckResult::failure("The server's version is not a decimal number: " + escapeForLog(text));
        r.consoleLines = std::move(lines);
        return r;
    }
    const auto app = parseDecimal(appversion);
    if (!app) {
        auto r = VersionCheckResult::failure("The app's version is not a decimal number: " + escapeForLog(appversion));
        r.consoleLines = std::move(lines);
        return r;
    }

    VersionCheckResult r;
    // The versions are compared as numbers, so "1.10" reads as 1.1 and counts as older than "1.9";
    // equal numbers mean no update.
    r.version = ServerVersion{text, *app < *server};
    r.consoleLines = std::move(lines);
    return r;
}

}  // namespace korvath
