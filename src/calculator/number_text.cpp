#include "calculator/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace korvath {

std::string doubleText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    const double a = std::fabs(v);
    char buf[64];
    std::to_chars_result r;
    const bool exponent = a != 0.0 && (a >= 1e21 || a < 1e-6);
    if (exponent)
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    else
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (exponent) {
        // "1.5e-07" -> "1.5e-7", "1e+21" stays; mantissa keeps its digits as printed
        auto e = s.find('e');
        std::string mant = s.substr(0, e);
        std::string ex = s.substr(e + 1);
        char sign = ex[0];
        std::string digits = ex.substr(1);
        while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
        return mant + "e" + sign + digits;
    }
    if (s.find('.') == std::string::npos) s += ".0";
    if (s == "-0.0") return "-0.0";
    return s;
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

double roundedTo(double v, int decimals) {
    return std::strtod(fixedText(v, decimals).c_str(), nullptr);
}

}  // namespace korvath
