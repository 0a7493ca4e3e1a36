/*
 * Turns the page state into the build text in two steps. exportdata gathers the fields listed in
 * buildrecordmembers into an ordered JSON object. encode then walks that object into compact JSON
 * itself rather than through the library's dump, so that doubles are written by doubleText and
 * non-finite values are refused. buildText chains the two steps.
 */
#include "exchange/build_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <variant>

#include "calculator/number_text.h"
#include "data/build_record_members.h"

namespace korvath {

using Json = nlohmann::ordered_json;

Json exportdata(const MyHomePageState& state) {
    Json record = Json::object();
    // The keys are distinct, so members are appended without the map's search for a key.
    Json::object_t::Container& members = record.get_ref<Json::object_t&>();
    // Reserving up front keeps the emplace_back calls in the loop from reallocating.
    members.reserve(buildrecordmembers.size());
    // Each member's field is a pointer-to-member held in a variant; visit calls the lambda with
    // that field's own type, so the JSON value keeps its kind (text, boolean, integer or double).
    for (const RecordMember& m : buildrecordmembers)
        std::visit([&](auto MyHomePageState::*field) { members.emplace_back(std::string(m.key), Json(state.*field)); },
                   m.field);
    return record;
}

namespace {

// A text in double quotes, escaped as RFC 8259 asks; UTF-8 is kept as it is.
void appendText(const std::string& text, std::string& out) {
    // A text of printable ASCII with no quote or backslash needs no escaping and is copied as it
    // is. Any other text goes through the library, which escapes control characters, keeps UTF-8
    // unescaped and, with replace, substitutes invalid UTF-8 instead of throwing.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void encode(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        // items() of an ordered_json object runs in insertion order, so members come out in the
        // record's order.
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            appendText(key, out);
            out += ':';
            encode(member, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& item : value) {
            if (!first) out += ',';
            first = false;
            encode(item, out);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float: {
        const double v = value.get<double>();
        // A NaN or infinity stops the whole text, so no partial build text is returned.
        if (!std::isfinite(v))
            throw std::domain_error("the build cannot be written out: one of its values is " + doubleText(v) +
                                    ", which a build text cannot hold");
        out += doubleText(v);
        break;
    }
    case Json::value_t::number_integer:
        out += std::to_string(value.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += std::to_string(value.get<std::uint64_t>());
        break;
    case Json::value_t::string:
        appendText(value.get_ref<const std::string&>(), out);
        break;
    default:
        // true, false and null.
        out += value.dump();
        break;
    }
}

}  // namespace

std::string encodeBuildText(const Json& record) {
    std::string out;
    // The buffer is reserved up front, so appending does not reallocate while the text stays
    // within that size.
    out.reserve(6144);
    encode(record, out);
    return out;
}

std::string buildText(const MyHomePageState& state) { return encodeBuildText(exportdata(state)); }

}  // namespace korvath
