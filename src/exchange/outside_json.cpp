#include "exchange/outside_json.h"

#include <exception>

namespace korvath {

namespace {

template <class Json>
std::optional<Json> readWithin(std::string_view text, std::string& error) {
    if (!jsonNestingWithin(text, kMaxJsonNesting)) {
        error = "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        // parse_error for a text that is not JSON, out_of_range for a number such as 1e999,
        // bad_alloc for a text too large to hold.
        error = e.what();
    } catch (...) {
        error = "the text could not be decoded";
    }
    return std::nullopt;
}

}  // namespace

bool jsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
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

std::optional<nlohmann::json> readOutsideJson(std::string_view text, std::string& error) {
    return readWithin<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> readOutsideOrderedJson(std::string_view text, std::string& error) {
    return readWithin<nlohmann::ordered_json>(text, error);
}

}  // namespace korvath
