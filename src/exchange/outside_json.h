#pragma once
// Decoding JSON that comes from outside the app: a reply of the content server or of the
// showcase service, a build text pasted or opened from a file. One rule for all of them: the
// nesting is counted before the text is decoded, so that a text of a hundred thousand "[" is
// refused at once instead of running the decoder's recursion out of stack; and every failure of
// the decoder (a syntax error, a number beyond the range of a double, memory) comes back as a
// message, never as an exception.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace korvath {

// The deepest nesting of arrays and objects an outside text may have. The replies and records
// the app reads are a handful of levels deep.
inline constexpr int kMaxJsonNesting = 32;

// True when the text has no more than maxDepth nested arrays and objects (strings skipped).
bool jsonNestingWithin(std::string_view text, int maxDepth);

// Why an outside text was not decoded.
struct JsonReadFailure {
    enum class Reason {
        TooDeep,       // nested deeper than kMaxJsonNesting
        NotJson,       // a syntax error, or the text ended early
        NumberTooBig,  // a number beyond the range of a double, such as 1e999
        OutOfMemory,
        Other,
    };
    Reason reason = Reason::Other;
    // NotJson: the byte at which reading stopped (the text's size when it ended early).
    // NumberTooBig: the byte at which the number starts (the text's size when not found).
    std::size_t offset = 0;
    // The decoder's own message, which may quote the text; "nested deeper than 32 levels" for
    // TooDeep.
    std::string message;
};

// The decoded text, or nothing and in `failure` why not.
std::optional<nlohmann::ordered_json> readOutsideOrderedJson(std::string_view text, JsonReadFailure& failure);

// The same with the failure as its message alone. The callers put their own words before it.
std::optional<nlohmann::json> readOutsideJson(std::string_view text, std::string& error);
std::optional<nlohmann::ordered_json> readOutsideOrderedJson(std::string_view text, std::string& error);

}  // namespace korvath
