#pragma once
// The upload of a build to the content server: the request (path, headers, body) and the
// reading of its reply. Widget-free; the upload is sent by exchange/ui/build_upload_ui.h.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath {

// The path of the upload request (with its closing "/").
inline constexpr std::string_view kUploadTarget = "/api/dbuilds/";

// Whether a text can serve as the upload token: not empty, and only visible ASCII characters
// (a token that could end a header line is no token).
bool isUsableUploadToken(std::string_view token);

// The upload's headers, in the order sent: "content-type" and "Authorization".
std::vector<std::pair<std::string, std::string>> uploadHeaders(std::string_view token);

// The upload's body: the compact JSON text (UTF-8) of {"data": {"character": character,
// "buildinfo": buildtext}}, the build text carried as a JSON string.
std::string uploadBody(std::string_view character, std::string_view buildtext);

// What the upload's reply says.
struct UploadReply {
    enum class Kind {
        Created,     // status 200 with a readable body: `id` is the new build's id
        Refused,     // any status but 200 (201 included): `status` says which
        Unreadable,  // status 200, but the body is not a JSON object with "data"."id"
    };
    Kind kind = Kind::Unreadable;
    int status = 0;
    std::string id;     // Created: the id in text form (an integer in decimal)
    std::string error;  // Unreadable: why
};

// Reads the upload's reply; the body is looked at only after a status of 200.
UploadReply readUploadReply(int status, std::string_view body);

}  // namespace korvath
