#pragma once
// Recommended videos of the content server: the `DVideo` record made from one list item, the
// video list request and the page-count request of the videos page, and the reading of their
// replies. Widget-free.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvath {

// One recommended video. A field whose key the reply left out (or gave null) has no value;
// an empty text is a value.
struct DVideo {
    std::optional<long long> id;                  // "attributes"."id" (not the item's own id)
    std::optional<std::string> title;             // "attributes"."title"
    std::optional<std::string> user;              // "attributes"."user", the video's author
    std::optional<std::string> videolink;         // "attributes"."videolink"
    std::optional<std::string> videoimagelink;    // "attributes"."videoimagelink", the cover
    std::optional<std::string> buildlink;         // "attributes"."dbuildlink"
    std::optional<std::string> description;       // "attributes"."description"

    // Makes the record from one item of a list reply; fails (ContentServerError) when the item
    // or its attributes are not objects or a field has a value of another type.
    static DVideo initItem(const nlohmann::json& item);
};

// The path and query of one page of recommended videos, newest first.
std::string dvideoListTarget(int page);

// The path and query that asks for the number of video pages (no page, no sort).
std::string pagenumTarget();

struct DVideoListReply {
    std::optional<std::vector<DVideo>> videos;  // in the reply's order; none on failure
    std::string error;                          // empty on success

    bool ok() const { return videos.has_value(); }
};

// Reads a reply of dvideoListTarget.
DVideoListReply readDVideoList(int status, std::string_view body);

struct PageNumReply {
    bool ok = false;
    std::optional<long long> pagecount;  // when the reply held one
    std::string error;                   // empty on success
};

// Reads a reply of pagenumTarget.
PageNumReply readPageNum(int status, std::string_view body);

}  // namespace korvath
