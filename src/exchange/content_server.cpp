/*
 * Holds the reading and writing rules that content-server requests share. wireTarget and
 * queryValue percent-encode paths and query values through appendEscaped. readContentReply decodes
 * a body through readOutsideJson before it checks the status. The list helpers and the optional
 * readers walk a reply's objects and throw ContentServerError, naming the key and the JSON type
 * found, when the shape does not match.
 */
#include "exchange/content_server.h"

#include <climits>
#include <limits>

namespace korvath {

namespace {

using nlohmann::json;

const char* typeName(const json& value) { return value.type_name(); }

// Marked noreturn so that optionalInteger can end on this call without a return statement.
[[noreturn]] void wrongType(const char* key, const char* expected, const json& value) {
    throw ContentServerError(std::string("\"") + key + "\" is " + typeName(value) + ", expected " + expected);
}

// The value of key in object, or nullptr when it is absent or null.
const json* present(const json& object, const char* key) {
    auto it = object.find(key);
    // A null value counts as absent, so a field that a server sends as null gives nothing instead
    // of a type error.
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// These are the unreserved characters of URIs; every other byte is percent-encoded.
bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '%';
    // Example: '[' is 0x5B, so the high nibble 5 and the low nibble B give "%5B".
    out += hex[c >> 4];
    out += hex[c & 0xf];
}

}  // namespace

std::string wireTarget(std::string_view target) {
    std::string out;
    out.reserve(target.size() + 16);
    for (const char c : target) {
        // Only brackets are encoded here; "?", "=" and "&" stay as written, so the query's
        // structure is kept.
        if (c == '[' || c == ']')
            appendEscaped(out, static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

std::string queryValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        // Example: "a b&c" becomes "a%20b%26c", so the value cannot start a new query part.
        if (isUnreserved(c))
            out += ch;
        else
            appendEscaped(out, c);
    }
    return out;
}

json readContentReply(int status, std::string_view body) {
    std::string error;
    // JSON is decoded first, so a non-200 reply with a broken body reports the decoder's reason,
    // not "Failed to load".
    std::optional<json> reply = readOutsideJson(body, error);
    if (!reply) throw ContentServerError("The reply is not JSON: " + error);
    if (status != 200) throw ContentServerError("Failed to load");
    return std::move(*reply);
}

std::optional<long long> readPageCount(const json& reply) {
    if (!reply.is_object()) throw ContentServerError("The reply is not an object");
    auto meta = reply.find("meta");
    if (meta == reply.end() || !meta->is_object()) throw ContentServerError("The reply has no \"meta\" object");
    auto pagination = meta->find("pagination");
    if (pagination == meta->end() || !pagination->is_object())
        throw ContentServerError("The reply has no \"meta\".\"pagination\" object");
    // A pageCount that is absent or null gives nothing; any type other than an integer throws.
    return optionalInteger(*pagination, "pageCount");
}

const json& readListItems(const json& reply) {
    if (!reply.is_object()) throw ContentServerError("The reply is not an object");
    auto data = reply.find("data");
    if (data == reply.end() || !data->is_array()) throw ContentServerError("The reply has no \"data\" array");
    return *data;
}

int shownPageCount(long long pageCount) {
    // A count of 0 or a negative count still shows one page.
    if (pageCount < 1) return 1;
    if (pageCount > INT_MAX) return INT_MAX;
    return static_cast<int>(pageCount);
}

const json& itemAttributes(const json& item) {
    if (!item.is_object()) throw ContentServerError(std::string("An item is ") + typeName(item) + ", not an object");
    auto attributes = item.find("attributes");
    if (attributes == item.end() || !attributes->is_object())
        throw ContentServerError("An item has no \"attributes\" object");
    return *attributes;
}

std::optional<std::string> optionalText(const json& object, const char* key) {
    const json* v = present(object, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) wrongType(key, "a string", *v);
    return v->get<std::string>();
}

std::optional<long long> optionalInteger(const json& object, const char* key) {
    const json* v = present(object, key);
    if (!v) return std::nullopt;
    // The library treats unsigned numbers as integers too, so they are handled separately. A value
    // above the long long range fails instead of wrapping.
    if (v->is_number_integer() && !v->is_number_unsigned()) return v->get<long long>();
    if (v->is_number_unsigned()) {
        const auto u = v->get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return static_cast<long long>(u);
    }
    // Floats fail here even when their value is whole, such as 3.0.
    wrongType(key, "an integer", *v);
}

std::optional<bool> optionalBoolean(const json& object, const char* key) {
    const json* v = present(object, key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) wrongType(key, "a boolean", *v);
    return v->get<bool>();
}

std::string idText(const json& id) {
    if (id.is_string()) return id.get<std::string>();
    // Integers dump as their decimal digits, so 42 becomes "42". Any other type comes out as its
    // JSON text.
    return id.dump();
}

}  // namespace korvath
