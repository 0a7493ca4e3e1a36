/*
 * Checks typed number texts character by character and reads admitted ones with std::from_chars,
 * giving zero whenever the text is empty, unreadable or not read to its end.
 */
#include "calculator/input_forms.h"

#include <charconv>
#include <cstddef>

namespace korvath {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool wholeTextAdmitted(std::string_view text, int maxLength) {
    if (static_cast<int>(text.size()) > maxLength) return false;
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

bool decimalTextAdmitted(std::string_view text) {
    if (text.empty()) return true;
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == 0) return false;  // a leading digit is required
    // Example: "1234567" stops here, since seven leading digits exceed the limit of 6.
    if (i > static_cast<std::size_t>(kMaxDecimalDigitsBeforePoint)) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    std::size_t decimals = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++decimals;
    }
    // "12." passes with zero decimals; "1.234" fails on its third decimal.
    return i == text.size() && decimals <= 2;
}

int readWholeText(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    // Any error, a value beyond int included, or leftover text gives 0.
    if (r.ec != std::errc{} || r.ptr != end) return 0;
    return value;
}

double readDecimalText(std::string_view text) {
    if (text.empty()) return 0.0;
    double value = 0.0;
    const auto* end = text.data() + text.size();
    // Fixed format only, so "1e5" stops at 'e' and gives 0.0.
    const auto r = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (r.ec != std::errc{} || r.ptr != end) return 0.0;
    return value;
}

}  // namespace korvath
