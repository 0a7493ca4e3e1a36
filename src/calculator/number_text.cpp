#include "calculator/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace korvath {

std::string doubleText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0.0) return std::signbit(v) ? "-0.0" : "0.0";
    // The shortest digits that read back as v, as d.ddde±x; then laid out by the magnitude.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
    const auto e = sci.find('e');
    std::string digits(sci.substr(0, e));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int exp10 = 0;  // v = d.ddd x 10^exp10
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exp10);
    const int k = static_cast<int>(digits.size());
    const int n = exp10 + 1;  // v = 0.ddd x 10^n
    std::string out = std::signbit(v) ? "-" : "";
    if (n > 21 || n < -5) {
        // Exponent form: 1e+21, 1.5e-7.
        out += digits[0];
        if (k > 1) out.append(".").append(digits, 1);
        out += exp10 < 0 ? "e-" : "e+";
        out += std::to_string(exp10 < 0 ? -exp10 : exp10);
    } else if (n >= k) {
        // Whole: the digits, zeros up to the point, and ".0".
        out.append(digits).append(static_cast<size_t>(n - k), '0').append(".0");
    } else if (n > 0) {
        out.append(digits, 0, static_cast<size_t>(n)).append(".").append(digits, static_cast<size_t>(n));
    } else {
        out.append("0.").append(static_cast<size_t>(-n), '0').append(digits);
    }
    return out;
}

std::string intText(long long v) { return std::to_string(v); }

std::string fixedText(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxFixedDecimals) decimals = kMaxFixedDecimals;
    // Exact decimal expansion (to far more digits than a double carries), then round by hand.
    // The buffer holds the largest double's 309 whole digits, the point and every decimal.
    char buf[310 + kMaxFixedDecimals + 80];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, decimals + 80);
    std::string_view full(buf, static_cast<size_t>(r.ptr - buf));
    const auto point = full.find('.');
    std::string intPart(full.substr(0, point));
    std::string frac(full.substr(point + 1));
    std::string kept = frac.substr(0, static_cast<size_t>(decimals));
    const char next = frac[static_cast<size_t>(decimals)];
    const bool up = next >= '5';  // a tie (5 followed by zeros) goes away from zero as well
    std::string digits = intPart + kept;
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    // The whole digits, then the point and the kept decimals, appended in place.
    const size_t wholeDigits = digits.size() - static_cast<size_t>(decimals);
    std::string out(digits, 0, wholeDigits);
    if (decimals > 0) {
        out += '.';
        out.append(digits, wholeDigits, std::string::npos);
    }
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(v) && !allZero) out.insert(out.begin(), '-');
    return out;
}

std::string fixedTextKeepingSign(double v, int decimals) {
    std::string out = fixedText(v, decimals);
    if (std::signbit(v) && !std::isnan(v) && out.front() != '-') out.insert(out.begin(), '-');
    return out;
}

double roundedTo(double v, int decimals) {
    return std::strtod(fixedText(v, decimals).c_str(), nullptr);
}

}  // namespace korvath
