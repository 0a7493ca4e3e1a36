// The build record reader at its boundaries: the last required member missing or null, integers
// at the ends of int and one past them, a quoted value in a failure message at exactly its 40
// bytes, one byte over, and with a character of two or three bytes across the cut, and every
// control character through the writer (escaped in the text) and the reader (escaped in the
// message that names the refused value).
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "calculator/page_state.h"
#include "exchange/build_text.h"
#include "exchange/set_build.h"

namespace korvath {
namespace {

using Json = nlohmann::ordered_json;

// The record of a fresh page with one member's value replaced (written as JSON text).
std::string recordWith(const std::string& key, const std::string& valueText) {
    Json record = exportdata(MyHomePageState{});
    record[key] = Json::parse(valueText);
    return encodeBuildText(record);
}

// The same record with its value written into the text as it stands (numbers nlohmann would
// not keep as written).
std::string recordWithRaw(const std::string& key, const std::string& valueText) {
    std::string text = recordWith(key, "\"@\"");
    const std::string marker = "\"" + key + "\":\"@\"";
    text.replace(text.find(marker), marker.size(), "\"" + key + "\":" + valueText);
    return text;
}

bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

TEST(BuildRecordReaderBoundaries, TheLastRequiredMemberMustBePresent) {
    Json record = exportdata(MyHomePageState{});
    record.erase("stat5def");
    const BuildReadResult missing = readBuildText(encodeBuildText(record));
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "\"stat5def\" is missing from the build");

    EXPECT_EQ(readBuildText(recordWith("stat5def", "null")).error, "the build's \"stat5def\" is empty (null)");

    // The record fails as a whole: the state is as it was.
    MyHomePageState state;
    state.level = 90;
    const std::string before = buildText(state);
    EXPECT_FALSE(setbuild(state, encodeBuildText(record)).ok());
    EXPECT_EQ(buildText(state), before);

    // The first optional member may be left out.
    record = exportdata(MyHomePageState{});
    record.erase("enemylv");
    EXPECT_TRUE(readBuildText(encodeBuildText(record)).ok());
}

TEST(BuildRecordReaderBoundaries, IntegersAtTheEndsOfTheirRange) {
    struct Case {
        const char* key;
        const char* written;
        bool accepted;
        int stored;  // when accepted
    };
    const Case cases[] = {
        {"manualatk", "2147483647", true, INT_MAX},
        {"manualatk", "2147483648", false, 0},
        {"manualresdebuff", "-2147483648", true, INT_MIN},
        {"manualresdebuff", "-2147483649", false, 0},
        {"stat1EM", "2147483647", true, INT_MAX},
        {"stat1EM", "-2147483649", false, 0},
        {"stat1EM", "18446744073709551616", false, 0},  // beyond every integer the decoder keeps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.written);
        MyHomePageState state;
        const SetBuildResult r = setbuild(state, recordWithRaw(c.key, c.written));
        EXPECT_EQ(r.ok(), c.accepted) << r.error;
        if (c.accepted) {
            const int* field = findField<int>(state, c.key);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(*field, c.stored);
        } else {
            EXPECT_EQ(r.error.rfind("the build's \"" + std::string(c.key) + "\" ", 0), 0u) << r.error;
        }
    }
    // A typed value's box shows the stored number.
    MyHomePageState state;
    ASSERT_TRUE(setbuild(state, recordWithRaw("manualresdebuff", "-2147483648")).ok());
    EXPECT_EQ(state.manualresdebuffcontroller.text, "-2147483648");
}

TEST(BuildRecordReaderBoundaries, AQuotedValueIsCutAtFortyBytesBetweenCharacters) {
    const std::string a39(39, 'x');
    struct Case {
        const char* name;
        std::string value;
        std::string quoted;
    };
    const Case cases[] = {
        {"forty bytes", a39 + "y", "\"" + a39 + "y\""},
        {"forty-one bytes", a39 + "yz", "\"" + a39 + "y...\""},
        {"a two-byte character ending at byte forty", std::string(38, 'x') + "é", "\"" + std::string(38, 'x') + "é\""},
        {"a two-byte character across the cut", a39 + "é", "\"" + a39 + "...\""},
        {"a three-byte character across the cut", std::string(38, 'x') + "中", "\"" + std::string(38, 'x') + "...\""},
        {"a three-byte character ending at byte forty", std::string(37, 'x') + "中", "\"" + std::string(37, 'x') + "中\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BuildReadResult r = readBuildText(recordWith("character", Json(c.value).dump()));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, "the build's \"character\" is " + c.quoted + ", which is not a known character");
        EXPECT_TRUE(validUtf8(r.error));
    }
}

// The writer escapes each control character as JSON asks; the reader decodes it back and names
// the refused value with the character escaped again, so that no raw control character reaches
// a message.
TEST(BuildRecordReaderBoundaries, EveryControlCharacterIsEscapedByTheWriterAndInTheMessage) {
    for (int c = 0; c <= 0x7f; ++c) {
        if (c >= 0x20 && c != 0x7f) continue;
        SCOPED_TRACE("character " + std::to_string(c));
        MyHomePageState state;
        state.weapon = std::string("a") + static_cast<char>(c) + "b";
        const std::string text = buildText(state);

        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x", c);
        std::string written;
        switch (c) {
        case '\b': written = "\\b"; break;
        case '\f': written = "\\f"; break;
        case '\n': written = "\\n"; break;
        case '\r': written = "\\r"; break;
        case '\t': written = "\\t"; break;
        case 0x7f: written = "\x7f"; break;  // not a control character for JSON
        default: written = std::string("\\u00") + hex;
        }
        EXPECT_NE(text.find("\"weapon\":\"a" + written + "b\","), std::string::npos);
        for (const char ch : text)
            if (static_cast<unsigned char>(ch) < 0x20) ADD_FAILURE() << "a raw control character in the text";

        std::string shown;
        switch (c) {
        case '\n': shown = "\\n"; break;
        case '\r': shown = "\\r"; break;
        case '\t': shown = "\\t"; break;
        default: shown = std::string("\\x") + hex;
        }
        const BuildReadResult r = readBuildText(text);
        EXPECT_EQ(r.error, "the build's \"weapon\" is \"a" + shown + "b\", which is not a known weapon");
    }
}

}  // namespace
}  // namespace korvath
