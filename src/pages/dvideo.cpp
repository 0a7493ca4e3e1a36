/*
 * Reads the content server's shared video list into DVideo records and reads its page count.
 * Unlike a build, a video reads "id" from the attributes as an integer and keeps "dbuildlink" as
 * buildlink. Both readers catch every exception and return its text, leaving videos without a
 * value or ok false.
 */
#include "pages/dvideo.h"

#include "exchange/content_server.h"

namespace korvath {

using nlohmann::json;

DVideo DVideo::initItem(const json& item) {
    const json& a = itemAttributes(item);
    DVideo v;
    v.id = optionalInteger(a, "id");
    v.title = optionalText(a, "title");
    v.user = optionalText(a, "user");
    v.videolink = optionalText(a, "videolink");
    v.videoimagelink = optionalText(a, "videoimagelink");
    v.buildlink = optionalText(a, "dbuildlink");
    v.description = optionalText(a, "description");
    return v;
}

std::string dvideoListTarget(int page) {
    return "/api/d-videos?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=" + std::to_string(page) +
           "&pagination[pageSize]=" + std::to_string(kContentPageSize);
}

// Neither a page number nor a sort order is sent, since only the page count of this reply is read.
std::string pagenumTarget() {
    return "/api/d-videos?populate=*&pagination[pageSize]=" + std::to_string(kContentPageSize);
}

DVideoListReply readDVideoList(int status, std::string_view body) {
    DVideoListReply out;
    try {
        const json reply = readContentReply(status, body);
        std::vector<DVideo> videos;
        for (const json& item : readListItems(reply)) videos.push_back(DVideo::initItem(item));
        out.videos = std::move(videos);
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    return out;
}

PageNumReply readPageNum(int status, std::string_view body) {
    PageNumReply out;
    try {
        out.pagecount = readPageCount(readContentReply(status, body));
        // ok is set only after readContentReply and readPageCount have both returned without
        // throwing.
        out.ok = true;
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    return out;
}

}  // namespace korvath
