// The content server's requests, byte for byte: paths, query order, the filter and page, and
// the form in which the brackets travel.
#include <gtest/gtest.h>

#include <string>

#include "exchange/build_upload.h"
#include "exchange/content_server.h"
#include "exchange/share_link.h"
#include "pages/dbuild.h"
#include "pages/dvideo.h"

using namespace korvath;

// Targets are compared before the bracket encoding that wireTarget adds. The plain list puts
// pagination before the character filter, while the verified list puts the character filter, then
// verified, then pagination. "ALL" adds no character filter, but "diy" is filtered like any
// character. The sort's colon is already %3A.
TEST(ContentRequests, EveryRequestAsWritten) {
    struct Case { std::string name, target, expected; };
    const Case cases[] = {
        {"all builds, ALL, page 1", panelListTarget(1, "ALL"),
         "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=1&pagination[pageSize]=24"},
        {"all builds, hutao, page 12", panelListTarget(12, "hutao"),
         "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=12&pagination[pageSize]=24"
         "&filters[character][$eq]=hutao"},
        {"verified, ALL, page 2", vpanelListTarget(2, "ALL"),
         "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&filters[verified][$eq]=true&pagination[page]=2"
         "&pagination[pageSize]=24"},
        {"verified, hutao, page 3", vpanelListTarget(3, "hutao"),
         "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&filters[character][$eq]=hutao"
         "&filters[verified][$eq]=true&pagination[page]=3&pagination[pageSize]=24"},
        {"verified, diy", vpanelListTarget(1, "diy"),
         "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&filters[character][$eq]=diy"
         "&filters[verified][$eq]=true&pagination[page]=1&pagination[pageSize]=24"},
        {"videos, page 7", dvideoListTarget(7),
         "/api/d-videos?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=7&pagination[pageSize]=24"},
        {"video page count", pagenumTarget(), "/api/d-videos?populate=*&pagination[pageSize]=24"},
        {"version", std::string(kVersionTarget), "/api/version"},
        {"upload", std::string(kUploadTarget), "/api/dbuilds/"},
    };
    // Each row names its request, so a mismatch shows which one.
    for (const auto& c : cases) EXPECT_EQ(c.target, c.expected) << c.name;

    // A filter text that is not a key cannot add query parts of its own.
    EXPECT_EQ(panelListTarget(1, "a&b=c d"),
              "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=1&pagination[pageSize]=24"
              "&filters[character][$eq]=a%26b%3Dc%20d");
}

TEST(ContentRequests, BracketsTravelPercentEncodedAndNothingElseChanges) {
    // Only '[' and ']' become %5B and %5D; '$', '*', '=' and '&' keep their form.
    EXPECT_EQ(wireTarget(vpanelListTarget(3, "hutao")),
              "/api/dbuilds?populate=*&sort%5B0%5D=updatedAt%3Adesc&filters%5Bcharacter%5D%5B$eq%5D=hutao"
              "&filters%5Bverified%5D%5B$eq%5D=true&pagination%5Bpage%5D=3&pagination%5BpageSize%5D=24");
    // A target without brackets passes through unchanged.
    EXPECT_EQ(wireTarget("/api/version"), "/api/version");
    // An escape already present, such as %3A, is not encoded a second time.
    EXPECT_EQ(wireTarget("/a?x=%3A*$&y=[]"), "/a?x=%3A*$&y=%5B%5D");
}

TEST(ContentRequests, UploadHeadersAndBody) {
    // The token goes into the Authorization header after "Bearer " exactly as given.
    const auto headers = uploadHeaders("00ff");
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0], (std::pair<std::string, std::string>{"content-type", "application/json; charset=UTF-8"}));
    EXPECT_EQ(headers[1], (std::pair<std::string, std::string>{"Authorization", "Bearer 00ff"}));

    // The build text travels as a JSON string: quotes and backslashes escaped, the rest kept.
    EXPECT_EQ(uploadBody("hutao", R"({"character":"hutao","level":90,"stat1atkpercent":5.8})"),
              R"({"data":{"character":"hutao","buildinfo":"{\"character\":\"hutao\",\"level\":90,\"stat1atkpercent\":5.8}"}})");
    EXPECT_EQ(uploadBody("diy", "a\\b\n\"é"), "{\"data\":{\"character\":\"diy\",\"buildinfo\":\"a\\\\b\\n\\\"\xC3\xA9\"}}");

    struct Token { std::string text; bool usable; };
    // An empty token, or one with a space or a CR LF that would break the header line, is refused;
    // 256 plain characters are accepted.
    const Token tokens[] = {{"", false}, {"abc123", true}, {"ab c", false}, {"abc\r\nX-Evil: 1", false},
                            {std::string(256, 'f'), true}};
    for (const auto& t : tokens) EXPECT_EQ(isUsableUploadToken(t.text), t.usable) << t.text;
}

TEST(ContentRequests, ShareLinkParts) {
    EXPECT_EQ(sharePageKey("https://site.example"), "https://site.example/build.html?id=");
    // A trailing slash on the base is dropped, so the key never holds a double slash.
    EXPECT_EQ(sharePageKey("https://site.example/"), "https://site.example/build.html?id=");
    EXPECT_EQ(shareLinkId("57"), "57");
    // '#' and '&' are percent-encoded so the id stays one query value and cannot end the query or
    // add a parameter.
    EXPECT_EQ(shareLinkId("5#x&y"), "5%23x%26y");
}
