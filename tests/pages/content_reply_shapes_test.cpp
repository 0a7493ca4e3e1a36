// Replies of the content server in the size and shape a real server sends: a whole page of 24
// shared builds of about 6 KB each, an upload reply that echoes the stored build, and the
// shapes that must fail: an empty new id, a pagination or meta that is not an object.
#include <gtest/gtest.h>

#include <string>

#include "exchange/build_upload.h"
#include "pages/dbuild.h"
#include "pages/dvideo.h"
#include "shared_builds_page.h"

namespace korvath {
namespace {

TEST(ContentReplyShapes, AWholePageOfSharedBuildsIsRead) {
    const std::string body = testing::sharedBuildsPage().dump();
    ASSERT_GT(body.size(), 24u * 5500);
    const PanelListReply r = readPanelList(200, body);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.pagecount, 9);
    ASSERT_EQ(r.builds->size(), 24u);
    for (int n = 0; n < 24; ++n) {
        const DBuild& b = (*r.builds)[static_cast<std::size_t>(n)];
        EXPECT_EQ(b.id, std::to_string(4000 + n));
        EXPECT_EQ(b.buildinfo, testing::sharedBuildText(n)) << "the build text as stored";
        EXPECT_EQ(b.cons, n % 7);
        EXPECT_EQ(b.weaponref, 1 + n % 5);
        EXPECT_EQ(b.isofficial, n % 4 == 0);
    }
}

TEST(ContentReplyShapes, UploadRepliesWithTheStoredBuildOrAnEmptyId) {
    // The server answers with the build it stored, whole.
    nlohmann::json stored = testing::sharedBuildItem(3);
    stored["id"] = 57;
    const std::string echo = nlohmann::json{{"data", stored}, {"meta", nlohmann::json::object()}}.dump();
    ASSERT_GT(echo.size(), 5500u);
    const UploadReply created = readUploadReply(200, echo);
    EXPECT_EQ(created.kind, UploadReply::Kind::Created) << created.error;
    EXPECT_EQ(created.id, "57");

    for (const char* body : {R"({"data":{"id":""}})", R"({"data":{"id":null}})", R"({"data":{"id":{}}})"}) {
        const UploadReply r = readUploadReply(200, body);
        EXPECT_EQ(r.kind, UploadReply::Kind::Unreadable) << body;
        EXPECT_TRUE(r.id.empty()) << body;
    }
}

TEST(ContentReplyShapes, APaginationOrMetaThatIsNotAnObjectFails) {
    for (const char* meta : {R"({"pagination":[7]})", R"({"pagination":7})", R"({"pagination":"7"})",
                             R"({"pagination":null})", R"({"pagination":true})", R"([{"pagination":{"pageCount":7}}])",
                             R"("pagination")"}) {
        SCOPED_TRACE(meta);
        const std::string body = std::string(R"({"data":[],"meta":)") + meta + "}";
        const PanelListReply list = readPanelList(200, body);
        EXPECT_FALSE(list.ok());
        EXPECT_FALSE(list.pagecount.has_value());
        EXPECT_NE(list.error.find("meta"), std::string::npos) << list.error;
        const PageNumReply videos = readPageNum(200, body);
        EXPECT_FALSE(videos.ok);
        EXPECT_FALSE(videos.pagecount.has_value());
    }
    // "data" that is an object, not a list, fails after the count is read.
    const PanelListReply notAList = readPanelList(200, R"({"data":{"id":1},"meta":{"pagination":{"pageCount":2}}})");
    EXPECT_FALSE(notAList.ok());
    EXPECT_EQ(notAList.pagecount, 2);
}

}  // namespace
}  // namespace korvath
