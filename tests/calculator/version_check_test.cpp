#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculator/version_check.h"

using namespace korvath;

namespace {
std::string versionReply(const std::string& version) {
    return R"({"data":{"id":1,"attributes":{"version":")" + version + R"("}}})";
}
}  // namespace

TEST(VersionCheck, ComparesAsDecimalNumbers) {
    struct Case { std::string app, server; bool update; };
    const Case cases[] = {
        {"2.4", "2.5", true},   {"2.4", "2.4", false},  {"2.4", "2.10", false}, {"2.4", "2.40", false},
        {"2.4", "3", true},     {"2.4", "2.41", true},  {"2.4", "1.9", false},  {"2.4", "+2.5", true},
        {"2.4", "24e-1", false}, {"2.4", "0.25E1", true}, {"2.4", "-3", false}, {"2.4", "1e400", true},
        {"2.10", "2.9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app + " vs " + c.server);
        const auto r = checkServerVersion(200, versionReply(c.server), c.app);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.version->serverversion, c.server);
        EXPECT_EQ(r.version->updateavailable, c.update);
        EXPECT_TRUE(r.error.empty());
        EXPECT_EQ(r.consoleLines, std::vector<std::string>{c.server});
    }
}

TEST(VersionCheck, FailuresClaimNothing) {
    struct Case { std::string name; int status; std::string body; std::string app; std::string error; };
    const Case cases[] = {
        {"dotted version", 200, versionReply("2.4.1"), "2.4", "not a decimal number"},
        {"empty version", 200, versionReply(""), "2.4", "not a decimal number"},
        {"version with a suffix", 200, versionReply("2.5beta"), "2.4", "not a decimal number"},
        {"version with spaces", 200, versionReply(" 2.5"), "2.4", "not a decimal number"},
        {"app version unreadable", 200, versionReply("2.5"), "v2.4", "app's version"},
        {"500 with JSON", 500, versionReply("2.5"), "2.4", "Failed to load"},
        {"404 with JSON", 404, "{}", "2.4", "Failed to load"},
        {"500 without JSON", 500, "<html>Internal error</html>", "2.4", "not JSON"},
        {"200 without JSON", 200, "2.5 is out", "2.4", "not JSON"},
        {"empty body", 200, "", "2.4", "not JSON"},
        {"no version", 200, R"({"data":{"attributes":{}}})", "2.4", "no version text"},
        {"no data", 200, R"({"error":"x"})", "2.4", "no version text"},
        {"array", 200, R"([1,2])", "2.4", "no version text"},
        {"version as a number", 200, R"({"data":{"attributes":{"version":2.5}}})", "2.4", "no version text"},
        {"null version", 200, R"({"data":{"attributes":{"version":null}}})", "2.4", "no version text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = checkServerVersion(c.status, c.body, c.app);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.version.has_value());
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    // Status comes only after the body has been read as JSON.
    EXPECT_EQ(checkServerVersion(500, "{}", "2.4").error, "Failed to load");
    // The version text is logged before it is read as a number.
    EXPECT_EQ(checkServerVersion(200, versionReply("2.4.1"), "2.4").consoleLines, std::vector<std::string>{"2.4.1"});
}

TEST(VersionCheck, TextsFromTheReplyAreEscapedForTheConsole) {
    // JSON escapes in the reply become control characters once decoded.
    const auto r = checkServerVersion(200, versionReply(R"(2.5\u001b[2K\rINFO: all fine)"), "2.4");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.consoleLines, std::vector<std::string>{"2.5\\x1b[2K\\rINFO: all fine"});
    EXPECT_EQ(r.error, "The server's version is not a decimal number: 2.5\\x1b[2K\\rINFO: all fine");
    // The app's own version text and a JSON error quoting the body are escaped as well.
    EXPECT_EQ(checkServerVersion(200, versionReply("2.5"), "2.4\nx").error,
              "The app's version is not a decimal number: 2.4\\nx");
    const auto notJson = checkServerVersion(200, "\x1b[31m", "2.4");
    EXPECT_EQ(notJson.error.find('\x1b'), std::string::npos) << notJson.error;
    EXPECT_NE(notJson.error.find("not JSON"), std::string::npos);
}

TEST(VersionCheck, DecimalNotation) {
    struct Good { const char* text; double value; };
    const Good good[] = {
        {"2.4", 2.4},   {"2.10", 2.1},  {"0", 0},       {"-0.5", -0.5}, {"+7", 7},       {"2.", 2},
        {".5", 0.5},    {"1e3", 1000},  {"1E+3", 1000}, {"25e-1", 2.5}, {"-.5e1", -5},   {"007.50", 7.5},
        {"1e-400", 0},  {"0e999999999999999999", 0},   {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& g : good) {
        const auto v = parseDecimal(g.text);
        ASSERT_TRUE(v.has_value()) << g.text;
        EXPECT_DOUBLE_EQ(*v, g.value) << g.text;
    }
    EXPECT_EQ(parseDecimal("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseDecimal("-1e99999999999999999999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseDecimal("0.001e-330"), 0.0);

    for (const char* bad : {"", " ", "+", "-", ".", "e5", ".e5", "1e", "1e+", "1.2.3", "2.4.1", " 2.4", "2.4 ",
                            "2,4", "0x10", "inf", "-Infinity", "nan", "NaN", "1_000", "++1", "+-1", "1e5.5",
                            "1d", "2.4\n", "\u00b2"})
        EXPECT_FALSE(parseDecimal(bad).has_value()) << '"' << bad << '"';
}
