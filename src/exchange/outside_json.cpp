#include "exchange/outside_json.h"

#include <algorithm>
#include <exception>
#include <new>

namespace korvath {

namespace {

// Follows a JSON text one character at a time and tells which characters belong to a string
// (its quotes included), so that a scan for brackets or numbers can pass over strings.
class StringSkipper {
public:
    bool inString(char c) {
        if (inside_) {
            if (escaped_)
                escaped_ = false;
            else if (c == '\\')
                escaped_ = true;
            else if (c == '"')
                inside_ = false;
            return true;
        }
        inside_ = c == '"';
        return inside_;
    }

private:
    bool inside_ = false;
    bool escaped_ = false;
};

bool numberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Where the first number beyond the range of a double starts, strings skipped; the text's size
// when there is none. Only a number with an exponent, or of hundreds of digits, can be one.
std::size_t tooBigNumberAt(std::string_view text) {
    StringSkipper strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (strings.inString(c)) continue;
        if (c != '-' && (c < '0' || c > '9')) continue;
        std::size_t end = i;
        while (end < text.size() && numberChar(text[end])) ++end;
        const std::string_view number = text.substr(i, end - i);
        if (number.size() > 300 || number.find_first_of("eE") != std::string_view::npos) {
            try {
                const nlohmann::json decoded = nlohmann::json::parse(number);
                static_cast<void>(decoded);
            } catch (const nlohmann::json::out_of_range&) {
                return i;
            } catch (...) {
            }
        }
        i = end - 1;
    }
    return text.size();
}

template <class Json>
std::optional<Json> readWithin(std::string_view text, JsonReadFailure& failure) {
    using Reason = JsonReadFailure::Reason;
    if (!jsonNestingWithin(text, kMaxJsonNesting)) {
        failure = {Reason::TooDeep, 0, "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels"};
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The decoder counts the byte it stopped at from 1, one past the end when the text ended.
        failure = {Reason::NotJson, std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size()), e.what()};
    } catch (const nlohmann::json::out_of_range& e) {
        // While decoding, only a number such as 1e999 is out of range.
        failure = {Reason::NumberTooBig, tooBigNumberAt(text), e.what()};
    } catch (const std::bad_alloc& e) {
        failure = {Reason::OutOfMemory, 0, e.what()};
    } catch (const std::exception& e) {
        failure = {Reason::Other, 0, e.what()};
    } catch (...) {
        failure = {Reason::Other, 0, "the text could not be decoded"};
    }
    return std::nullopt;
}

template <class Json>
std::optional<Json> readWithin(std::string_view text, std::string& error) {
    JsonReadFailure failure;
    std::optional<Json> json = readWithin<Json>(text, failure);
    if (!json) error = std::move(failure.message);
    return json;
}

}  // namespace

bool jsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    StringSkipper strings;
    for (const char c : text) {
        if (strings.inString(c)) continue;
        switch (c) {
        case '[':
        case '{':
            if (++depth > maxDepth) return false;
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return true;
}

std::optional<nlohmann::ordered_json> readOutsideOrderedJson(std::string_view text, JsonReadFailure& failure) {
    return readWithin<nlohmann::ordered_json>(text, failure);
}

std::optional<nlohmann::json> readOutsideJson(std::string_view text, std::string& error) {
    return readWithin<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> readOutsideOrderedJson(std::string_view text, std::string& error) {
    return readWithin<nlohmann::ordered_json>(text, error);
}

}  // namespace korvath
