// Hostile and broken texts through every reader of JSON from outside the app: the build text,
// the content server's replies (lists, page count, upload, version, a shared build's
// "buildinfo") and the showcase reply. Each refuses the text with its own clear error, nothing
// is thrown, and an import changes nothing. Deep nesting used to run the decoder out of stack,
// and a number beyond the range of a double used to escape as an exception.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculator/page_state.h"
#include "calculator/version_check.h"
#include "exchange/build_text.h"
#include "exchange/build_upload.h"
#include "exchange/outside_json.h"
#include "exchange/set_build.h"
#include "exchange/showcase_slots.h"
#include "pages/dbuild.h"
#include "pages/dvideo.h"

using namespace korvath;

namespace {

// `depth` arrays inside an object: `depth` + 1 levels in all.
std::string nested(const std::string& prefix, int depth, bool closed = true) {
    return prefix + std::string(static_cast<std::size_t>(depth), '[') +
           (closed ? std::string(static_cast<std::size_t>(depth), ']') + "}" : std::string());
}

// A list reply with one shared build whose "buildinfo" is `buildinfo`.
std::string sharedBuildWith(const std::string& buildinfo) {
    return R"({"data":[{"id":1,"attributes":{"character":"hutao","buildinfo":)" + nlohmann::json(buildinfo).dump() +
           R"(}}],"meta":{"pagination":{"pageCount":1}}})";
}

struct Reader {
    const char* name;
    std::string words;  // what the reader's error says before the decoder's reason
    std::function<std::string(const std::string&)> error;  // empty when the text was accepted
};

std::vector<Reader> readers() {
    return {
        {"build text", "", [](const std::string& t) { return readBuildText(t).error; }},
        {"shared builds", "The reply is not JSON: ", [](const std::string& t) { return readPanelList(200, t).error; }},
        {"shared build's buildinfo", "The \"buildinfo\" of a shared build is not JSON: ",
         [](const std::string& t) { return readPanelList(200, sharedBuildWith(t)).error; }},
        {"videos", "The reply is not JSON: ", [](const std::string& t) { return readDVideoList(200, t).error; }},
        {"video page count", "The reply is not JSON: ", [](const std::string& t) { return readPageNum(200, t).error; }},
        {"upload reply", "The reply is not JSON: ", [](const std::string& t) { return readUploadReply(200, t).error; }},
        {"version reply", "The reply is not JSON: ",
         [](const std::string& t) { return checkServerVersion(200, t, "2.4").error; }},
        {"showcase reply", "the showcase reply is not JSON: ",
         [](const std::string& t) {
             std::string error;
             return readShowcaseReply(t, error) ? std::string() : error;
         }},
    };
}

TEST(OutsideJson, HostileTextsAreRefusedByEveryReaderWithItsOwnWords) {
    struct Case {
        std::string name;
        std::string text;
        std::string reason;       // in every reader's error, after its own words
        std::string buildReason;  // in the build text reader's, which speaks to the player
    };
    const std::string tooDeep = "its brackets are nested more than 32 deep";
    const Case cases[] = {
        {"33 levels", nested(R"({"a":)", 32), "nested deeper than 32 levels", tooDeep},
        {"1,000 levels", nested(R"({"a":)", 1000), "nested deeper than 32 levels", tooDeep},
        {"20,000 levels of a showcase reply, never closed", nested(R"({"playerInfo":)", 20000, false),
         "nested deeper than 32 levels", tooDeep},
        {"100,000 levels", nested(R"({"a":)", 100000), "nested deeper than 32 levels", tooDeep},
        {"1e999", R"({"data":1e999})", "number overflow parsing '1e999'", "the number 1e999 at line 1, column 9 is too big"},
        {"-1e999", R"({"data":{"id":1,"attributes":{"version":-1e999}}})", "number overflow parsing '-1e999'",
         "the number -1e999 at line 1, column 41 is too big"},
    };
    for (const Reader& reader : readers()) {
        const bool build = std::string(reader.name) == "build text";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.name);
            std::string error;
            ASSERT_NO_THROW(error = reader.error(c.text));
            EXPECT_EQ(error.rfind(reader.words, 0), 0u) << error;
            EXPECT_NE(error.find(build ? c.buildReason : c.reason), std::string::npos) << error;
        }
    }
}

TEST(OutsideJson, TextsThatAreNoObjectAreRefusedByEveryReader) {
    for (const Reader& reader : readers()) {
        for (const std::string text : {"[]", "5", "\"text\"", "null", "true", "[{\"data\":{}}]"}) {
            SCOPED_TRACE(std::string(reader.name) + ", " + text);
            std::string error;
            ASSERT_NO_THROW(error = reader.error(text));
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(OutsideJson, NestingUpToTheLimitIsDecoded) {
    std::string error;
    EXPECT_TRUE(readOutsideJson(nested("{\"a\":", kMaxJsonNesting - 1), error)) << error;
    EXPECT_FALSE(readOutsideOrderedJson(nested("{\"a\":", kMaxJsonNesting), error));
    EXPECT_EQ(error, "nested deeper than 32 levels");
    // Within the range of a double, a large number is a number.
    const auto big = readOutsideJson(R"({"data":1e308})", error);
    ASSERT_TRUE(big);
    EXPECT_EQ((*big)["data"].get<double>(), 1e308);
}

TEST(OutsideJson, AHostileBuildTextChangesNothing) {
    MyHomePageState source;
    source.character = "hutao";
    std::string record = buildText(source);
    const std::string level = "\"level\":80";
    const std::size_t at = record.find(level);
    ASSERT_NE(at, std::string::npos);

    struct Case {
        std::string name;
        std::string text;
        std::string error;  // the start of the reason
    };
    const Case cases[] = {
        {"1e999 as the level", std::string(record).replace(at, level.size(), "\"level\":1e999"),
         "the text is not a build: the number 1e999 at line 1, column " + std::to_string(at + 9) + " is too big"},
        {"a nested member", std::string(record).insert(record.size() - 1, "," + nested("\"x\":{\"a\":", 100000) + "}"),
         "the text is not a build: its brackets are nested more than 32 deep"},
        // A text past 1 MB is no build, even when it is one followed by blanks.
        {"a build and 1 MB of blanks", record + std::string(kMaxBuildTextBytes, ' '),
         "the text is too large to be a build: it is over 1 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyHomePageState s;
        s.character = "ayaka";
        const std::string before = buildText(s);
        const SetBuildResult r = setbuild(s, c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
        EXPECT_EQ(buildText(s), before);
    }
    // The same build without the blanks is taken.
    MyHomePageState s;
    EXPECT_TRUE(setbuild(s, record).ok());
    EXPECT_EQ(s.character, "hutao");
}

}  // namespace
