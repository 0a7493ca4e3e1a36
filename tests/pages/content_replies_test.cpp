// Replies of the content server read into records, page counts and upload outcomes.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

#include "calculator/version_check.h"
#include "exchange/build_upload.h"
#include "exchange/content_server.h"
#include "pages/dbuild.h"
#include "pages/dvideo.h"

using namespace korvath;

namespace {

// A build text as the writer stores it, with its own key order and spacing.
const std::string kBuildText =
    R"({"character":"hutao","level":90,"Constellation":1,"weapon":"homa","weaponref":5,)"
    R"("artifactAselect":"witch","artifactBselect":"witch"})";

// One list item of a shared build; `attributes` is inserted as written.
std::string buildItem(int id, const std::string& attributes) {
    // The id sits beside an attributes object; the attributes are spliced in as raw text so cases
    // can also build malformed items.
    return R"({"id":)" + std::to_string(id) + R"(,"attributes":{)" + attributes + "}}";
}

// Dumping a JSON string escapes the build text's quotes, so it travels inside the item as a string
// that the reader must parse a second time.
std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// pageCount is spliced in raw so a case can send it as a quoted text or a fraction; its default of
// 3 is the count many failure cases expect to be read.
std::string listReply(const std::string& items, const std::string& pageCount = "3") {
    return R"({"data":[)" + items + R"(],"meta":{"pagination":{"page":1,"pageSize":24,"pageCount":)" + pageCount +
           R"(,"total":50}}})";
}

}  // namespace

TEST(ContentReplies, SharedBuildsFromAListReply) {
    const std::string items =
        buildItem(57, R"("character":"hutao","buildinfo":)" + quoted(kBuildText) +
                          R"(,"official":true,"CNtitle":"Vape","CNinfo":"Melt team","verified":true)") +
        "," + buildItem(58, R"("character":"ganyu","buildinfo":"{\"Constellation\":0,\"weaponref\":1}")");
    // The page count comes from meta.pagination.pageCount, here 7.
    const PanelListReply r = readPanelList(200, listReply(items, "7"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.pagecount, 7);
    ASSERT_EQ(r.builds->size(), 2u);

    const DBuild& a = (*r.builds)[0];
    // A numeric id is kept as its decimal text.
    EXPECT_EQ(a.id, "57");
    EXPECT_EQ(a.character, "hutao");
    // cons, weapon, weaponref and both artifact sets come from the keys inside the build text,
    // "Constellation" giving cons, not from the item's attributes.
    EXPECT_EQ(a.cons, 1);
    EXPECT_EQ(a.weapon, "homa");
    EXPECT_EQ(a.weaponref, 5);
    EXPECT_EQ(a.artifactAselect, "witch");
    EXPECT_EQ(a.artifactBselect, "witch");
    // The build text is kept as received, not re-serialized, so its key order and spacing survive.
    EXPECT_EQ(a.buildinfo, kBuildText) << "the stored text, unchanged";
    // "official", "CNtitle" and "CNinfo" feed isofficial, cntitle and cninfo; "verified" has no
    // field checked here.
    EXPECT_EQ(a.isofficial, true);
    EXPECT_EQ(a.cntitle, "Vape");
    EXPECT_EQ(a.cninfo, "Melt team");

    // Keys the item or the build text leaves out have no value (neither "" nor false).
    const DBuild& b = (*r.builds)[1];
    EXPECT_EQ(b.id, "58");
    EXPECT_EQ(b.cons, 0);
    EXPECT_EQ(b.weaponref, 1);
    EXPECT_FALSE(b.weapon.has_value());
    EXPECT_FALSE(b.artifactAselect.has_value());
    EXPECT_FALSE(b.isofficial.has_value());
    EXPECT_FALSE(b.cntitle.has_value());
    EXPECT_FALSE(b.cninfo.has_value());

    // null counts as absent; an id given as text is kept as text.
    const PanelListReply n = readPanelList(
        200, listReply(R"({"id":"x9","attributes":{"character":null,"official":null,"buildinfo":"{\"weapon\":null}"}})"));
    ASSERT_TRUE(n.ok()) << n.error;
    EXPECT_EQ((*n.builds)[0].id, "x9");
    EXPECT_FALSE((*n.builds)[0].character.has_value());
    EXPECT_FALSE((*n.builds)[0].weapon.has_value());
}

TEST(ContentReplies, FailuresOfAListRead) {
    const std::string good = buildItem(1, R"("character":"hutao","buildinfo":)" + quoted(kBuildText));
    struct Case {
        std::string name;
        int status;
        std::string body;
        // Matched as a substring, so the wording around the key name may vary.
        std::string error;            // a part of the message
        // No value means the failure came before pageCount was read; a number means it was read
        // and a later step failed.
        std::optional<long long> count;  // the page count read before the failure
    };
    // In these rows a 404 with HTML reports "not JSON" while a 500 with JSON reports "Failed to
    // load", so the body is parsed before the status decides. pageCount must be a JSON integer,
    // buildinfo must be a string holding a JSON object, and a wrongly typed attribute or build key
    // names that key. One bad item after a good one still fails the whole list.
    const Case cases[] = {
        {"404 with an HTML body", 404, "<html><body>Not Found</body></html>", "not JSON", std::nullopt},
        {"500 with a JSON body", 500, R"({"error":{"status":500}})", "Failed to load", std::nullopt},
        {"200 with an empty body", 200, "", "not JSON", std::nullopt},
        {"no meta", 200, R"({"data":[]})", "meta", std::nullopt},
        {"no pagination", 200, R"({"data":[],"meta":{}})", "pagination", std::nullopt},
        {"page count as text", 200, listReply("", "\"3\""), "pageCount", std::nullopt},
        {"page count as a fraction", 200, listReply("", "3.0"), "pageCount", std::nullopt},
        {"no data", 200, R"({"meta":{"pagination":{"pageCount":2}}})", "data", 2},
        {"an item that is not an object", 200, listReply(good + ",5", "4"), "not an object", 4},
        {"no attributes", 200, listReply(R"({"id":3})", "4"), "attributes", 4},
        {"a missing buildinfo", 200, listReply(good + "," + buildItem(2, R"("character":"hutao")")), "buildinfo", 3},
        {"a buildinfo that is not JSON", 200, listReply(buildItem(2, R"("buildinfo":"{level:90}")")), "not JSON", 3},
        {"a buildinfo that is an array", 200, listReply(buildItem(2, R"("buildinfo":"[1,2]")")), "not a JSON object", 3},
        {"a buildinfo that is an object, not a text", 200, listReply(buildItem(2, R"("buildinfo":{"level":90})")),
         "buildinfo", 3},
        {"official as text", 200,
         listReply(buildItem(2, R"("official":"yes","buildinfo":)" + quoted(kBuildText))), "official", 3},
        {"character as a number", 200, listReply(buildItem(2, R"("character":46,"buildinfo":)" + quoted(kBuildText))),
         "character", 3},
        {"constellation as a fraction", 200,
         listReply(buildItem(2, R"("buildinfo":"{\"Constellation\":1.0}")")), "Constellation", 3},
        {"refinement as text", 200, listReply(buildItem(2, R"("buildinfo":"{\"weaponref\":\"5\"}")")), "weaponref", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelListReply r = readPanelList(c.status, c.body);
        EXPECT_FALSE(r.ok());
        // A failure yields no builds at all, not the items read before the bad one.
        EXPECT_FALSE(r.builds.has_value()) << "no part of a failed list";
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(r.pagecount, c.count);
    }
}

TEST(ContentReplies, EmptyDataStillCarriesItsPageCount) {
    // A count of 0 with empty data is accepted as it stands; raising it to at least one page is
    // left to shownPageCount.
    const PanelListReply r = readPanelList(200, listReply("", "0"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.builds->empty());
    EXPECT_EQ(r.pagecount, 0);

    // A pagination object without pageCount succeeds with no count, while a missing pagination
    // fails as the earlier table shows.
    const PanelListReply none = readPanelList(200, R"({"data":[],"meta":{"pagination":{}}})");
    ASSERT_TRUE(none.ok()) << none.error;
    EXPECT_FALSE(none.pagecount.has_value());
}

TEST(ContentReplies, PagersShowAtLeastOnePage) {
    struct Case { long long count; int shown; };
    // Counts below 1 become 1 and counts above INT_MAX become INT_MAX, so a long long count fits
    // the pager's int.
    const Case cases[] = {{0, 1}, {-4, 1}, {1, 1}, {7, 7}, {LLONG_MAX, INT_MAX}, {LLONG_MIN, 1}};
    for (const auto& c : cases) EXPECT_EQ(shownPageCount(c.count), c.shown) << c.count;
}

TEST(ContentReplies, AHugelyNestedBodyFailsAtOnce) {
    // 4 MiB of '[' must be refused as not JSON within 500 ms, which a depth check before parsing
    // allows.
    const std::string brackets(4 * 1024 * 1024, '[');
    const auto start = std::chrono::steady_clock::now();
    const PanelListReply r = readPanelList(200, brackets);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("not JSON"), std::string::npos) << r.error;
    EXPECT_LT(took, std::chrono::milliseconds(500));

    // Brackets inside texts are not nesting.
    EXPECT_TRUE(jsonNestingWithin(R"({"a":"[[[[[[\"[[[[["})", 2));
    // Three levels exceed the limit of 2.
    EXPECT_FALSE(jsonNestingWithin("[[[]]]", 2));
    // Depth falls back to 0 between the groups, so two groups of depth 2 stay within 2.
    EXPECT_TRUE(jsonNestingWithin("[[]][[]]", 2));
}

TEST(ContentReplies, VideosFromAListReply) {
    const std::string body =
        R"({"data":[)"
        R"({"id":1,"attributes":{"id":12,"title":"Guide","user":"Ann","videolink":"https://v.example/1",)"
        R"("videoimagelink":"https://i.example/1.jpg","dbuildlink":"","description":"How to"}},)"
        R"({"id":2,"attributes":{"title":"Other","user":"Bo","videolink":"https://v.example/2","description":null}})"
        R"(],"meta":{"pagination":{"pageCount":1}}})";
    const DVideoListReply r = readDVideoList(200, body);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.videos->size(), 2u);
    const DVideo& a = (*r.videos)[0];
    // The video's id is read from the attributes; the item's own id is ignored.
    EXPECT_EQ(a.id, 12) << "the attributes' id, not the item's";
    EXPECT_EQ(a.title, "Guide");
    EXPECT_EQ(a.user, "Ann");
    EXPECT_EQ(a.videolink, "https://v.example/1");
    EXPECT_EQ(a.videoimagelink, "https://i.example/1.jpg");
    // An empty string is a value, kept apart from an absent or null key.
    EXPECT_EQ(a.buildlink, "") << "an empty link is a link";
    EXPECT_EQ(a.description, "How to");
    const DVideo& b = (*r.videos)[1];
    // With no id in its attributes the video has none, even though its item carries id 2.
    EXPECT_FALSE(b.id.has_value());
    EXPECT_FALSE(b.buildlink.has_value());
    // A null description counts as absent, like a missing key.
    EXPECT_FALSE(b.description.has_value());
    EXPECT_FALSE(b.videoimagelink.has_value());

    struct Case { std::string name; int status; std::string body; std::string error; };
    // Wrong JSON types fail and name the key; the status and JSON rules match those of the build
    // list.
    const Case failures[] = {
        {"a title that is a number", 200, R"({"data":[{"id":1,"attributes":{"title":5}}]})", "title"},
        {"an id that is text", 200, R"({"data":[{"id":1,"attributes":{"id":"12"}}]})", "id"},
        {"500 with JSON", 500, R"({"data":[]})", "Failed to load"},
        {"404 with HTML", 404, "<html></html>", "not JSON"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        const DVideoListReply f = readDVideoList(c.status, c.body);
        EXPECT_FALSE(f.ok());
        EXPECT_NE(f.error.find(c.error), std::string::npos) << f.error;
    }
}

TEST(ContentReplies, VideoPageCount) {
    const PageNumReply seven = readPageNum(200, R"({"data":[],"meta":{"pagination":{"pageCount":7}}})");
    // ok is a plain field here, where the other replies offer an ok() method.
    EXPECT_TRUE(seven.ok);
    EXPECT_EQ(seven.pagecount, 7);
    // A null pageCount succeeds with no count rather than failing.
    const PageNumReply none = readPageNum(200, R"({"data":[],"meta":{"pagination":{"pageCount":null}}})");
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.pagecount.has_value());
    EXPECT_EQ(readPageNum(500, R"({"meta":{"pagination":{"pageCount":7}}})").error, "Failed to load");
    // A body without meta fails.
    EXPECT_FALSE(readPageNum(200, R"({"data":[]})").ok);
}

TEST(ContentReplies, UploadOutcome) {
    struct Case { std::string name; int status; std::string body; UploadReply::Kind kind; std::string id; };
    // Created needs status 200 and an integer data.id, which becomes text. Any other status, 201
    // included, is Refused without reading the body, so HTML under 403 is not Unreadable. A 200
    // whose body lacks that shape is Unreadable. id stays empty unless Created, and status is
    // echoed in every case.
    const Case cases[] = {
        {"200 with id 57", 200, R"({"data":{"id":57,"attributes":{"character":"hutao"}},"meta":{}})",
         UploadReply::Kind::Created, "57"},
        {"201 counts as a failure", 201, R"({"data":{"id":57}})", UploadReply::Kind::Refused, ""},
        {"403 with HTML, body unread", 403, "<html>Forbidden</html>", UploadReply::Kind::Refused, ""},
        {"200 that is not JSON", 200, "<html>ok</html>", UploadReply::Kind::Unreadable, ""},
        {"200 with an array", 200, "[1]", UploadReply::Kind::Unreadable, ""},
        {"200 without data", 200, R"({"id":57})", UploadReply::Kind::Unreadable, ""},
        {"200 without an id", 200, R"({"data":{}})", UploadReply::Kind::Unreadable, ""},
        {"200 with a fractional id", 200, R"({"data":{"id":5.7}})", UploadReply::Kind::Unreadable, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UploadReply r = readUploadReply(c.status, c.body);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.id, c.id);
    }
}

TEST(ContentReplies, VersionTextsBeyondFortyCharactersFail) {
    const auto reply = [](const std::string& v) { return R"({"data":{"attributes":{"version":")" + v + R"("}}})"; };
    // "2." plus 38 digits is exactly 40 characters, the longest accepted.
    const std::string forty = "2." + std::string(38, '5');
    const auto ok = checkServerVersion(200, reply(forty), "2.4");
    ASSERT_TRUE(ok.ok()) << ok.error;
    // Against the local "2.4", this version counts as an update.
    EXPECT_TRUE(ok.version->updateavailable);

    // One more character, 41 in all, fails.
    const auto tooLong = checkServerVersion(200, reply(forty + "5"), "2.4");
    EXPECT_FALSE(tooLong.ok());
    EXPECT_TRUE(tooLong.consoleLines.empty()) << "an overlong text is not written to the console";

    // What reaches the console cannot start a line of its own.
    const auto forged = checkServerVersion(200, reply("2.5\\nOK"), "2.4");
    ASSERT_EQ(forged.consoleLines.size(), 1u);
    EXPECT_EQ(forged.consoleLines[0], "2.5\\nOK");
}

TEST(ContentReplies, ACardIsShownOnlyWhenEveryPictureIsFound) {
    DBuild b;
    b.id = "1";
    b.character = "hutao";
    b.weapon = "homa";
    b.artifactAselect = "witch";
    b.artifactBselect = "blizzard";
    EXPECT_TRUE(isPanelCardShown(b));

    // A pointer to member lets each row change one optional field of a copy of the base build.
    struct Case { std::string name; std::optional<std::string> DBuild::*field; std::optional<std::string> value; bool shown; };
    // The character, the weapon and both artifact sets must each name a known picture, and an
    // absent one hides the card; "diy" as character and "bow" or "catalyst" as weapon are accepted
    // as custom entries.
    const Case cases[] = {
        {"a character of a later version", &DBuild::character, "newcomer", false},
        {"no character", &DBuild::character, std::nullopt, false},
        {"the custom character", &DBuild::character, "diy", true},
        {"an unknown first set", &DBuild::artifactAselect, "nosuchset", false},
        {"no second set", &DBuild::artifactBselect, std::nullopt, false},
        {"an unknown weapon", &DBuild::weapon, "nosuchweapon", false},
        {"a custom bow", &DBuild::weapon, "bow", true},
        {"a custom catalyst", &DBuild::weapon, "catalyst", true},
        {"no weapon", &DBuild::weapon, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // A fresh copy per row keeps every other field at the base build's shown values.
        DBuild changed = b;
        changed.*c.field = c.value;
        EXPECT_EQ(isPanelCardShown(changed), c.shown) << c.name;
    }
}
