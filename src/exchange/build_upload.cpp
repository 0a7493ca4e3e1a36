/*
 * Builds the upload request for the content server and reads its reply. The token is checked and
 * placed after "Bearer " in the Authorization header, and the build text travels as a JSON string
 * inside the body. readUploadReply turns a status and a body into an UploadReply, and any read or
 * shape error is caught as Unreadable.
 */
#include "exchange/build_upload.h"

#include <nlohmann/json.hpp>

#include "exchange/content_server.h"

namespace korvath {

using nlohmann::json;
using nlohmann::ordered_json;

bool isUsableUploadToken(std::string_view token) {
    if (token.empty()) return false;
    for (const char c : token)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

std::vector<std::pair<std::string, std::string>> uploadHeaders(std::string_view token) {
    return {{"content-type", "application/json; charset=UTF-8"}, {"Authorization", "Bearer " + std::string(token)}};
}

std::string uploadBody(std::string_view character, std::string_view buildtext) {
    ordered_json data = ordered_json::object();
    data["character"] = std::string(character);
    data["buildinfo"] = std::string(buildtext);
    ordered_json body = ordered_json::object();
    body["data"] = std::move(data);
    // With replace, invalid UTF-8 in the character or the build text is substituted instead of
    // throwing.
    return body.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

UploadReply readUploadReply(int status, std::string_view body) {
    UploadReply out;
    out.status = status;
    // Only 200 counts as success; any other status leaves the body unread.
    if (status != 200) {
        out.kind = UploadReply::Kind::Refused;
        return out;
    }
    try {
        // readContentReply throws ContentServerError for a body that is not JSON; its status check
        // passes here.
        const json reply = readContentReply(status, body);
        if (!reply.is_object()) throw ContentServerError("The reply is not a JSON object");
        auto data = reply.find("data");
        if (data == reply.end() || !data->is_object()) throw ContentServerError("The reply has no \"data\" object");
        auto id = data->find("id");
        // The id may be an integer or a string; idText renders either one as text.
        if (id == data->end() || !(id->is_number_integer() || id->is_string()))
            throw ContentServerError("The reply has no \"data\".\"id\"");
        out.id = idText(*id);
        if (out.id.empty()) throw ContentServerError("The reply's \"data\".\"id\" is empty");
        out.kind = UploadReply::Kind::Created;
    } catch (const std::exception& e) {
        out.kind = UploadReply::Kind::Unreadable;
        out.error = e.what();
    }
    return out;
}

}  // namespace korvath
