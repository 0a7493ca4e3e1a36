#pragma once
// The content server's protocol, as far as every request shares it: the address form of a
// request, the reading of a reply (JSON first, then the status), list replies with their page
// count, and the typing rule by which a record takes its fields from a reply item.
// Widget-free; the requests are sent by exchange/ui/content_server_client.h.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "exchange/outside_json.h"

namespace korvath {

// Every list request asks for pages of this many items.
inline constexpr int kContentPageSize = 24;

// The path of the version read.
inline constexpr std::string_view kVersionTarget = "/api/version";

// A failed read of a content-server reply. The message is the one the reader gives: the JSON
// decoder's, "Failed to load" for a status other than 200, or a type or lookup error.
class ContentServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A path and query as written ("/api/dbuilds?sort[0]=...") in the form it travels in: the
// square brackets percent-encoded ("%5B", "%5D"), every other character as written.
std::string wireTarget(std::string_view target);

// A query value written into a request: characters outside the unreserved set of URIs are
// percent-encoded, so that the value cannot add query parts of its own. Character keys and
// page numbers pass unchanged.
std::string queryValue(std::string_view value);

// Decodes a reply body and checks its status, in this order: a body that is not JSON (or
// nested beyond kMaxJsonNesting, or holding a number beyond the range of a double) fails with
// "The reply is not JSON: " and the reason, whatever the status; then a status other than 200
// fails with "Failed to load".
nlohmann::json readContentReply(int status, std::string_view body);

// "meta"."pagination"."pageCount" of a list reply: nothing when it is absent or null. A
// missing "meta" or "pagination", or a count that is not an integer, fails.
std::optional<long long> readPageCount(const nlohmann::json& reply);

// The "data" array of a list reply; fails when it is missing or not an array.
const nlohmann::json& readListItems(const nlohmann::json& reply);

// The page count a pager shows for a reply's count: never below 1 (a server answers 0 when
// nothing matches, which is one empty page) and never beyond the range of an int.
int shownPageCount(long long pageCount);

// The typing rule of records: a key that is absent or null gives nothing; a value of another
// JSON type fails. An item that is not an object, or whose "attributes" is not an object,
// fails as well.
const nlohmann::json& itemAttributes(const nlohmann::json& item);
std::optional<std::string> optionalText(const nlohmann::json& object, const char* key);
std::optional<long long> optionalInteger(const nlohmann::json& object, const char* key);
std::optional<bool> optionalBoolean(const nlohmann::json& object, const char* key);

// The text form of an id: an integer in decimal, a text as it is, anything else as its JSON
// text.
std::string idText(const nlohmann::json& id);

}  // namespace korvath
