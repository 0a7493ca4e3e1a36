/*
 * Turns decoding failures into messages a player can act on. textPlace converts a byte offset into
 * a line and a character column, counting the UTF-8 continuation bytes as part of their lead
 * character. undecodedBuildText chooses a message by the failure's reason and uses textPlace and
 * numberAt to say where reading stopped. notABuildRecord names the kind of JSON value that was
 * found instead of an object.
 */
#include "exchange/build_text_failure.h"

#include <algorithm>

namespace korvath {

namespace {

// A UTF-8 continuation byte has its top two bits set to 10.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool isJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string placeText(const TextPlace& p) {
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

// The number that starts at `offset`, at most 24 characters ("..." when cut).
std::string numberAt(std::string_view text, std::size_t offset) {
    std::size_t end = offset;
    while (end < text.size() && std::string_view("0123456789+-.eE").find(text[end]) != std::string_view::npos) ++end;
    const std::string_view number = text.substr(offset, end - offset);
    // Example: a run of 30 characters gives its first 24 characters followed by "...".
    return number.size() <= 24 ? std::string(number) : std::string(number.substr(0, 24)) + "...";
}

}  // namespace

TextPlace textPlace(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::size_t lineStart = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;  // npos + 1 is 0
    const std::string_view before = text.substr(0, lineStart);
    const std::string_view onTheLine = text.substr(lineStart, offset - lineStart);
    TextPlace place;
    place.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    // The characters that start before the byte, and then the one that holds it: the byte itself
    // unless it continues a character begun before it.
    place.column = static_cast<std::size_t>(
        std::count_if(onTheLine.begin(), onTheLine.end(), [](char c) { return !isContinuationByte(c); }));
    // A continuation byte's character was already counted through its lead byte on the line, so
    // the column stays. The exceptions are the end of the text (one past the last character) and a
    // stray continuation byte at the line start. In "ab\ncd" at offset 4, the column goes from 1
    // to 2.
    if (offset == text.size() || !isContinuationByte(text[offset]) || place.column == 0) ++place.column;
    return place;
}

std::string undecodedBuildText(std::string_view text, const JsonReadFailure& failure) {
    using Reason = JsonReadFailure::Reason;
    switch (failure.reason) {
    case Reason::NotJson:
        // Blank or empty text is reported before the offset is looked at.
        if (std::all_of(text.begin(), text.end(), isJsonBlank)) return "the text is empty: there is no build in it";
        // An offset at or past the end means the decoder ran out of input.
        if (failure.offset >= text.size())
            return "the text is cut short: it ends at " + placeText(textPlace(text, text.size())) +
                   " before the build is complete";
        return "the text is not a build: reading stopped at " + placeText(textPlace(text, failure.offset));
    case Reason::TooDeep:
        return "the text is not a build: its brackets are nested more than " + std::to_string(kMaxJsonNesting) +
               " deep";
    case Reason::NumberTooBig:
        // Without an offset inside the text there is no number to quote.
        if (failure.offset >= text.size()) return "the text is not a build: it holds a number too big to read";
        return "the text is not a build: the number " + numberAt(text, failure.offset) + " at " +
               placeText(textPlace(text, failure.offset)) + " is too big";
    case Reason::OutOfMemory:
        return "the text is too large to read";
    case Reason::Other:
        break;
    }
    return "the text could not be read as a build";
}

std::string notABuildRecord(const nlohmann::ordered_json& decoded) {
    std::string what;
    switch (decoded.type()) {
    case nlohmann::ordered_json::value_t::array: what = "a list"; break;
    case nlohmann::ordered_json::value_t::string: what = "a single text"; break;
    case nlohmann::ordered_json::value_t::boolean: what = "a single true or false"; break;
    case nlohmann::ordered_json::value_t::null: what = "null"; break;
    default: what = "a single number"; break;
    }
    return "the text is not a build: it is " + what + ", not a record in braces { }";
}

}  // namespace korvath
